// Mr Clock's jump from brick to brick.

#include <gtest/gtest.h>

#include <cmath>

#include "games/Gen/clock/MrClock.h"

namespace rz::games::clock {
namespace {

// Seven frames of the jump each take a step of a sixth of the distance; the seventh must not
// carry Mr Clock past the brick, whichever way he jumps and whatever the rounding leaves.
TEST(MrClockJump, SevenStepsEndOnTheBrick)
{
    for (double width : {1024.0, 1365.0, 1536.0, 1792.0}) {
        for (double share : {0.3, 0.5, 0.7}) {
            double x = width / 2, brick = width * share;
            double step = std::abs(brick - x) / 6;
            for (int frame = 13; frame <= 19; ++frame) {
                double next = jumpStep(x, brick, step);
                EXPECT_LE(std::abs(brick - next), std::abs(brick - x));
                x = next;
            }
            EXPECT_DOUBLE_EQ(x, brick) << "screen " << width << ", brick at " << share;
        }
    }
}

}  // namespace
}  // namespace rz::games::clock
