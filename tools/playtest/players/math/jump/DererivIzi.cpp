/*
 * Puts four variants, two adding and two subtracting, under the one BrickJumpPlayer.
 */
#include "playtest/players/math/jump/BrickJumpPlayer.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

// The constant is there for its initialiser, which does the registering.
const bool registered =
    registerPlayers<BrickJumpPlayer>({"DererivIzi_add_20NX", "DererivIzi_add_2d_by2dNX",
                                      "DererivIzi_sub_20NX", "DererivIzi_sub_2d_by2dNX"});

}  // namespace
}  // namespace rz::play
