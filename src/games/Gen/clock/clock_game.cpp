#include "games/Gen/clock/clock_game.h"

#include "games/base/clip_ref.h"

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

ClockGame::ClockGame(Engine& engine) : GameBase(engine)
{
    soundFile = appFile("CommonSounds");
    musicFile = engine.storageDir() / std::string(downloadSounds);
}

std::filesystem::path ClockGame::voice(std::string_view plainName) const
{
    return musicFile / std::string(plainName);
}

std::filesystem::path ClockGame::effect(std::string_view path) const
{
    return std::filesystem::path(soundFile.string() + std::string(path));
}

void ClockGame::setHome(Clip root, Clip home)
{
    _mainMc = root;
    btnHome = home;
    applyHomeButtonRule();
    if (btnHome) {
        double startY = homeStartY();
        btnHome.show();
        engine().tweenFromTo(owner, btnHome, 1, {.y = startY}, {.y = btnHome.y()});
    }
    bgloop(voice(musicName()));
    startGame();
}

void ClockGame::speakTime(Time t, std::function<void()> fnClockMinute)
{
    spoken_.stop();
    auto [first, second] = spokenTime(t);
    spoken_ = sayInOrder({voice(first), voice(second)}, std::move(fnClockMinute));
}

void ClockGame::celebrateAndEnd(const Clip& celebration)
{
    celebration.raise();
    celebration.show();
    celebration.gotoAndPlay(1);
    celebration.onLastFrame(owner, [this, party = ClipRef(celebration)] {
        (*party).clearFrameScript((*party).totalFrames());
        (*party).hide();
        dispatchEnd();
    });
}

void ClockGame::removeAllStuff()
{
    FlurryEvent = scoreReport(score);
    engine().dispatch(scoreEvent);
    spoken_.stop();
    if (stopsEverySoundAtTeardown()) engine().stopAllSounds();
    owner.cancelAll();
    teardown();
    _mainMc = Clip();
}

}  // namespace rz::games::clock
