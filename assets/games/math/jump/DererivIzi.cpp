// The movies and sounds of the brick-jump family with a new target for every jump.

#include "content/content_class.h"
#include "games/math/jump/BrickJumpMovie.h"
#include "games/math/rows.h"
#include "games/math/sounds.h"
#include "kit/palette.h"

namespace rz::art {

namespace {

namespace pal = kit::palette;

constexpr BrickJumpRow rows[] = {
    {"DererivIzi_add_20NX", {"egg", "orange", pal::lemonPanel, pal::rgb(0xE5C65C), true}},
    {"DererivIzi_add_2d_by2dNX", {"tall", "blue", pal::mintPanel, pal::rgb(0x8CCFA9), true}},
    {"DererivIzi_sub_20NX", {"square", "green", pal::skyPanel, pal::rgb(0x8EBFE6), true}},
    {"DererivIzi_sub_2d_by2dNX", {"pear", "pink", pal::lilacPanel, pal::rgb(0xB6A6E8), true}},
};

const bool registered = registerRows(rows, brickJumpMovie, brickJumpSounds);

}  // namespace

}  // namespace rz::art
