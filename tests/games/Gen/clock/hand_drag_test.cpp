/*
 * Checks the geometry of dragging a clock's hands: the pointer's angle about the pivot, the
 * reading that follows when either hand is moved, and the rounding when it is let go. The minute
 * hand cases start from the hour hand's old angle, since the same pointer angle can mean different
 * hours.
 */
#include <gtest/gtest.h>

#include "games/Gen/clock/hand_drag.h"

namespace rz::games::clock {
namespace {

TEST(PointerAngle, IsClockwiseFromTwelve)
{
    Point pivot{400, 300};
    std::pair<Point, double> cases[] = {{{400, 100}, 0},   {{600, 300}, 90}, {{400, 500}, 180},
                                        {{200, 300}, 270}, {{400, 300}, 90}, {{500, 200}, 45}};
    for (auto& [p, a] : cases) EXPECT_NEAR(pointerAngle(p, pivot), a, 1e-9);
}

TEST(HandDrag, MinuteHandPullsTheHourHandAlong)
{
    // A minute is 6 degrees and moves the hour hand by half a degree: pointer 10 rounds to minute
    // 2, so the hands stand at 12 and 90 + 1 = 91.
    struct Case
    {
        double hourAngle, pointer;
        double hourAfter, minuteAfter;
        int h, m;
    } cases[] = {
        {0, 90, 7.5, 90, 12, 15},        // from the reset pose
        {0, 0, 0, 0, 12, 0},             //
        {0, 354, -0.5, 354, 11, 59},     // just short of twelve
        {102, 348, 119, 348, 3, 58},     //
        {102, 1, 90, 0, 3, 0},           // rounds to the nearest whole hour
        {102, 10, 91, 12, 3, 2},         //
        {92.5, 330, 117.5, 330, 3, 55},  // from five past three
        {90, 330, 87.5, 330, 2, 55},     // from three exactly
    };
    for (auto& c : cases) {
        HandReading r = moveMinuteHand(c.hourAngle, c.pointer);
        EXPECT_NEAR(r.hourAngle, c.hourAfter, 1e-9) << c.hourAngle << " -> " << c.pointer;
        EXPECT_NEAR(r.minuteAngle, c.minuteAfter, 1e-9);
        EXPECT_EQ(r.h, c.h);
        EXPECT_EQ(r.m, c.m);
    }
}

TEST(HandDrag, HourHandSetsTheMinuteItPasses)
{
    HandReading a = moveHourHand(95);
    EXPECT_NEAR(a.minuteAngle, 60, 1e-9);
    EXPECT_EQ((HourMinute{a.h, a.m}), (HourMinute{3, 10}));
    HandReading b = moveHourHand(89.9);  // minute 60 carries into the hour
    // A full turn may read as 360 or 0, so the angle is compared modulo 360.
    EXPECT_NEAR(std::fmod(b.minuteAngle, 360), 0, 1e-9);
    EXPECT_EQ((HourMinute{b.h, b.m}), (HourMinute{3, 0}));
}

TEST(HandDrag, ReleaseSnapsToFive)
{
    std::pair<HourMinute, HourMinute> cases[] = {
        {{3, 12}, {3, 10}}, {{3, 13}, {3, 15}},  {{3, 57}, {3, 55}},
        {{3, 58}, {4, 0}},  {{11, 59}, {12, 0}}, {{12, 58}, {1, 0}},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(snapToFive(in), out) << in.h << ":" << in.m;
}

}  // namespace
}  // namespace rz::games::clock
