/*
 * Names the effect behind a CommonSounds path, by a small table of exceptions or else by the
 * file's own name, and lists the voice files that together speak a clock time.
 */
#include "games/Gen/clock/clock_sounds.h"

#include <map>

namespace rz::clockart {

std::string effectFor(std::string_view path)
{
    // Files whose sound the generator makes under another name.
    static const std::map<std::string_view, std::string_view> renamed = {
        {"/boing/Boing1.mp3", "SfxBoing"},
        {"/eating/Burp2.mp3", "SfxBurp"},
        {"/eating/EatingSwallowing1.mp3", "SfxEat"},
        {"/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"},
    };
    if (auto it = renamed.find(path); it != renamed.end()) return std::string(it->second);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    // "/Sfx/SfxWindChime16.mp3" gives "SfxWindChime16".
    std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

std::vector<SoundNeed> timeVoices()
{
    static const char* const words[] = {"one",   "two",   "three", "four", "five",   "six",
                                        "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
    std::vector<SoundNeed> v;
    for (int h = 1; h <= 12; ++h) {
        SoundNeed n = voice(std::to_string(h) + ".mp3", words[h - 1]);
        // Set on the twelve hours only; the time words below keep the default.
        n.shortBeat = true;
        v.push_back(n);
    }
    v.push_back(voice("oclock.mp3", "o'clock"));
    v.push_back(voice("quarter past.mp3", "quarter past"));
    v.push_back(voice("half past.mp3", "half past"));
    v.push_back(voice("quarter to.mp3", "quarter to"));
    return v;
}

}  // namespace rz::clockart
