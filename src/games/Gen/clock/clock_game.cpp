/*
 * Turns clock times into text, hand angles and voice file names, reads texts back into times, and
 * gives the clock games the home button's slide, the spoken time and the score report. The free
 * functions keep no state. The methods share the score and one voice chain, which speakTime
 * replaces and onLeaving stops.
 */
#include "games/Gen/clock/clock_game.h"

#include <fmt/format.h>
#include <charconv>

namespace rz::games::clock {

std::string timeText(Time t, bool spaced)
{
    return spaced ? fmt::format("{:02} : {:02}", t.hour, t.minute)
                  : fmt::format("{:02}:{:02}", t.hour, t.minute);
}

Time timeOf(std::string_view text)
{
    // from_chars does not skip spaces, so they are cut off first; text that is no number gives 0.
    auto number = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        int v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {number(text), 0};
    return {number(text.substr(0, colon)), number(text.substr(colon + 1))};
}

HandAngles handAngles(Time t)
{
    return {t.hour % 12 * 30 + t.minute * 0.5, t.minute * 6.0};
}

std::array<std::string, 2> spokenTime(Time t)
{
    auto hourVoice = [](int h) { return fmt::format("{}.mp3", h); };
    switch (t.minute) {
        case 15:
            return {"quarter past.mp3", hourVoice(t.hour)};
        case 30:
            return {"half past.mp3", hourVoice(t.hour)};
        case 45:
            // 7:45 is a quarter to 8, and after 12 the hour wraps to 1.
            return {"quarter to.mp3", hourVoice(t.hour % 12 + 1)};
        default:
            return {hourVoice(t.hour), "oclock.mp3"};
    }
}

std::string scoreReport(int score)
{
    if (score <= 0) return {};
    if (score <= 100) return "Score 0-100";
    if (score <= 200) return "Score 100-200";
    if (score <= 300) return "Score 200-300";
    if (score <= 400) return "Score 300-400";
    return "Score above 400";
}

void ClockGame::applyHomeButtonRule()
{
    GameBase::applyHomeButtonRule();
    if (!btnHome) return;
    double startY = homeStartY();
    btnHome.show();
    // The slide ends at the y the button has now, so it must already stand in its place.
    engine().tweenFromTo(owner, btnHome, 1, {.y = startY}, {.y = btnHome.y()});
}

void ClockGame::speakTime(Time t, std::function<void()> fnClockMinute)
{
    spoken_.stop();
    auto [first, second] = spokenTime(t);
    spoken_ =
        sayInOrder({soundFolderFile(first), soundFolderFile(second)}, std::move(fnClockMinute));
}

void ClockGame::onLeaving()
{
    // Set before the dispatch, since the event carries only its name.
    FlurryEvent = scoreReport(score);
    engine().dispatch(scoreEvent);
    spoken_.stop();
}

}  // namespace rz::games::clock
