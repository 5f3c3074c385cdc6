/*
 * Registers BrickJumpPlayer for an addition and a subtraction game during static initialisation.
 */
#include "playtest/players/math/jump/BrickJumpPlayer.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

const bool registered =
    registerPlayers<BrickJumpPlayer>({"DazeRedizeVevu_add_20NX", "DazeRedizeVevu_sub_20NX"});

}  // namespace
}  // namespace rz::play
