// The times, spoken times, score bands and hand angles that every clock game shares.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rz::games::clock
