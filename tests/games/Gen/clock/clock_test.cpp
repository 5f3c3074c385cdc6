#include <gtest/gtest.h>

#include "games/Gen/clock/BalloonPopping.h"
#include "games/Gen/clock/FlipTheCards.h"
#include "games/Gen/clock/MrClock.h"
#include "games/Gen/clock/clock_game.h"

namespace rz::games::clock {
namespace {

TEST(SpokenTime, NamesTheHourAfterAPartAndBeforeOclock)
{
    struct Case
    {
        Time t;
        std::array<std::string, 2> voices;
    } cases[] = {
        {{12, 0}, {"12.mp3", "oclock.mp3"}},
        {{7, 15}, {"quarter past.mp3", "7.mp3"}},
        {{7, 45}, {"quarter to.mp3", "8.mp3"}},
        {{12, 45}, {"quarter to.mp3", "1.mp3"}},
        {timeOf("01:30"), {"half past.mp3", "1.mp3"}},
        {timeOf("08:45"), {"quarter to.mp3", "9.mp3"}},
    };
    for (auto& c : cases) EXPECT_EQ(spokenTime(c.t), c.voices) << timeText(c.t);
}

TEST(TimeText, ReadsBackBothForms)
{
    EXPECT_EQ(timeText({7, 0}), "07:00");
    EXPECT_EQ(timeText({12, 30}, true), "12 : 30");
    EXPECT_EQ(timeOf("03 : 15"), (Time{3, 15}));
    EXPECT_EQ(timeOf("10:45"), (Time{10, 45}));
}

TEST(ScoreReport, FallsInItsBand)
{
    std::pair<int, const char*> cases[] = {{0, ""},
                                           {5, "Score 0-100"},
                                           {100, "Score 0-100"},
                                           {101, "Score 100-200"},
                                           {400, "Score 300-400"},
                                           {401, "Score above 400"}};
    for (auto& [score, text] : cases) EXPECT_EQ(scoreReport(score), text) << score;
}

// The hour hand of a true dial has moved on by half a degree for every minute; a clock that
// points it straight at the hour at half past three shows a time that does not exist.
TEST(HandAngles, HourHandTakesItsShareOfTheMinutes)
{
    struct Case
    {
        Time t;
        double hour, minute;
    } cases[] = {
        {{3, 0}, 90, 0},     {{3, 30}, 105, 180}, {{3, 15}, 97.5, 90},
        {{12, 30}, 15, 180}, {{12, 0}, 0, 0},     {{11, 45}, 352.5, 270},
    };
    for (auto& c : cases) {
        HandAngles a = handAngles(c.t);
        EXPECT_DOUBLE_EQ(a.hour, c.hour) << timeText(c.t);
        EXPECT_DOUBLE_EQ(a.minute, c.minute) << timeText(c.t);
    }
}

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

TEST(BalloonLabels, HoldTheHourAsOftenAsAskedAndOtherHoursOnce)
{
    Random r(7);
    for (int hour : {1, 6, 12}) {
        for (int copies : {2, 3, 4}) {
            auto list = balloonHours(r, hour, copies);
            ASSERT_EQ(list.size(), 7u);
            EXPECT_EQ(std::count(list.begin(), list.end(), hour), copies);
            std::vector<int> others;
            for (int h : list) {
                EXPECT_GE(h, 1);
                EXPECT_LE(h, 12);
                if (h != hour) others.push_back(h);
            }
            std::sort(others.begin(), others.end());
            EXPECT_EQ(std::adjacent_find(others.begin(), others.end()), others.end());
        }
    }
}

TEST(FlipTheCards, PairNameIsTheMiddleOfTheCardName)
{
    EXPECT_EQ(FlipTheCards::pairName("doxOneTxt"), "One");
    EXPECT_EQ(FlipTheCards::pairName("doxThreedox"), "Three");
}

}  // namespace
}  // namespace rz::games::clock
