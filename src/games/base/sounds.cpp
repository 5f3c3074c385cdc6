/*
 * Turns phrases, clock times and numbers into the names of voices. timeVoices and numberPhrases
 * return phrases without a speaker's ending, which voiceFile appends.
 */
#include "games/base/sounds.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "games/base/helpers.h"

namespace rz::games {

std::string voiceFile(std::string_view phrase, std::string_view ending)
{
    return std::string(phrase) + std::string(ending);
}

std::pair<std::string, std::string> timeVoices(std::string_view time)
{
    size_t colon = time.find(':');
    if (colon == std::string_view::npos) return {};
    std::string hour(time.substr(0, colon));
    std::string_view minutes = time.substr(colon + 1);
    if (minutes == "00") return {lowerCase(hour), "o'clock"};
    if (minutes == "15") return {"quarter past", hour};
    if (minutes == "30") return {"half past", hour};
    if (minutes == "45") {
        int h = std::atoi(hour.c_str());
        // The next hour on a twelve-hour clock: 3 gives 4, 11 gives 12 and 12 wraps to 1.
        return {"quarter to", std::to_string(h % 12 + 1)};
    }
    return {};
}

std::vector<std::string> numberPhrases(std::string_view s)
{
    if (s.empty()) return {};
    // Read as a number and truncated; a text that is not a number reads as 0.
    long value = 0;
    {
        double v = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && ptr == s.data() + s.size()) value = long(v);
    }
    bool digits = std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A sign or a decimal point fails the digit test, so "-5" and "2.5" stay whole, as does "000"
    // through its zero value.
    if (value == 0 || !digits) return {std::string(s)};
    std::string d(s);
    size_t n = d.size();
    if (n == 1) return {d};
    // 10 to 19 are one phrase, not a ten and a unit.
    if (n == 2 && d[0] == '1') return {d};
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) {
        // The number of digits still to the right, which is also the number of zeros the spoken
        // place needs.
        size_t place = n - 1 - i;
        // Three places with a one in the middle say the teens as one phrase.
        if (n == 3 && place == 1 && d[1] == '1') {
            out.push_back(d.substr(1));
            break;
        }
        // A zero is silent: "205" gives "200 with normal inflection" and "5".
        if (d[i] == '0') continue;
        if (place == 0) {
            out.emplace_back(1, d[i]);
        } else {
            out.push_back(std::string(1, d[i]) + std::string(place, '0') +
                          " with normal inflection");
        }
    }
    return out;
}

}  // namespace rz::games
