// The movies and sounds of the brick-jump family with one target for the whole game.

#include "content/content_class.h"
#include "games/math/jump/BrickJumpMovie.h"
#include "games/math/rows.h"
#include "games/math/sounds.h"
#include "kit/palette.h"

namespace rz::art {

namespace {

namespace pal = kit::palette;

constexpr BrickJumpRow rows[] = {
    {"DazeRedizeVevu_add_20NX", {"blob", "purple", pal::peachPanel, pal::rgb(0xE9B37C), false}},
    {"DazeRedizeVevu_sub_20NX", {"egg", "teal", pal::rosePanel, pal::rgb(0xE8A7BD), false}},
};

const bool registered = registerRows(rows, brickJumpMovie, brickJumpSounds);

}  // namespace

}  // namespace rz::art
