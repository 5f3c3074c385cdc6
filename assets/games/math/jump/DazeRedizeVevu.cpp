// The movies and sounds of the brick-jump family with one target for the whole game.

#include "content/content_class.h"
#include "games/math/jump/BrickJumpMovie.h"
#include "games/math/sounds.h"
#include "kit/palette.h"

namespace rz::art {

namespace {

namespace pal = kit::palette;

struct Row
{
    std::string_view name;
    BrickJumpLook look;
};

constexpr Row rows[] = {
    {"DazeRedizeVevu_add_20NX", {"blob", "purple", pal::peachPanel, pal::rgb(0xE9B37C), false}},
    {"DazeRedizeVevu_sub_20NX", {"egg", "teal", pal::rosePanel, pal::rgb(0xE8A7BD), false}},
};

const bool registered = [] {
    for (const Row& row : rows) {
        content::ContentRegistry::instance().add(
            content::ContentClass{std::string(row.name),
                                  [&row](const content::Activity&, build::MovieBuilder& mb) {
                                      brickJumpMovie(mb, row.look);
                                  },
                                  [](const content::Activity&) { return brickJumpSounds(); },
                                  {}});
    }
    return true;
}();

}  // namespace

}  // namespace rz::art
