#pragma once

// What the five time-telling games share: clock times and their texts, the true angles of a
// dial's hands, the spoken time, the score report, the home button's slide and the end.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"

namespace rz::games::clock {

// An hour from 1 to 12 and a minute.
struct Time
{
    int hour = 12;
    int minute = 0;
    friend bool operator==(const Time&, const Time&) = default;
};

inline constexpr std::array<std::string_view, 12> hourAry = {"01", "02", "03", "04", "05", "06",
                                                             "07", "08", "09", "10", "11", "12"};
// The whole hour, half past, quarter to, quarter past.
inline constexpr std::array<std::string_view, 4> minAry = {"00", "30", "45", "15"};

// "07:30"; with `spaced`, "07 : 30" as the balloons write it.
std::string timeText(Time t, bool spaced = false);
// Reads either form back; the hour loses its leading zero.
Time timeOf(std::string_view text);

// Degrees clockwise from 12. The hour hand moves half a degree a minute, the minute hand six.
struct HandAngles
{
    double hour = 0, minute = 0;
};
HandAngles handAngles(Time t);

// The voice files of a spoken time, in the order they are heard: "7.mp3", "oclock.mp3";
// "quarter to.mp3", "8.mp3".
std::array<std::string, 2> spokenTime(Time t);
// The report text for a score: empty for 0, else the band it falls in.
std::string scoreReport(int score);

inline constexpr std::string_view scoreEvent = "ZodudEvent";

// A clock game under the two-argument contract: its content is in code, its effects lie in the
// app's "CommonSounds", its music and voices in the download sound folder under plain names.
class ClockGame : public GameBase
{
  protected:
    // The games lay out their own scene; the home button slides in from above and takes taps
    // between rounds too.
    explicit ClockGame(Engine& engine) : GameBase(engine, Scene::OwnLayout) {}

    void applyHomeButtonRule() override;
    bool homeRestsBetweenRounds() const override { return false; }

    // Where the home button slides in from, worked out before the game lays itself out. Each
    // game also names its music, a file of the sound folder, through backgroundMusic.
    virtual double homeStartY() const = 0;

    Channel playVoice(std::string_view plainName) { return playSound(soundFolderFile(plainName)); }

    // Speaks the time; `fnClockMinute` runs when its last voice has ended. A newer spoken time
    // replaces one still under way.
    void speakTime(Time t, std::function<void()> fnClockMinute = {});

    // A celebration that comes up on top, plays from its first frame and is hidden at its end.
    Celebration celebrationOf(const Clip& c, std::vector<std::filesystem::path> sounds = {}) const
    {
        return {.shown = c, .sounds = std::move(sounds), .rewind = false};
    }

    // The score is reported as the game goes.
    void onLeaving() override;

    int score = 0;
    std::string FlurryEvent;

  private:
    VoiceChain spoken_;
};

}  // namespace rz::games::clock
