#include "playtest/players/math/jump/BrickJumpPlayer.h"

namespace rz::play {
namespace {

const bool registered = [] {
    for (const char* name : {"DazeRedizeVevu_add_20NX", "DazeRedizeVevu_sub_20NX"})
        PlayerRegistry::instance().add({name, [] { return std::make_unique<BrickJumpPlayer>(); }});
    return true;
}();

}  // namespace
}  // namespace rz::play
