/*
 * Two pure reads: one sorts and thins a clip's frame labels, the other cuts a time text at its
 * first colon.
 */
#include "games/Gen/falling/falling_item.h"

#include <algorithm>
#include <cstdlib>

namespace rz::games {

std::vector<std::string> fallingItemNames(const Clip& item)
{
    auto labels = item.labels();
    // Stable, so labels on the same frame keep their order.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [frame, label] : labels) {
        if (std::find(names.begin(), names.end(), label) == names.end()) names.push_back(label);
    }
    return names;
}

ClockTime clockTimeOf(std::string_view time)
{
    std::string s(time);
    size_t colon = s.find(':');
    ClockTime t;
    // A text ":30" gives {0, 30}, as atoi reads empty text as 0.
    t.hours = std::atoi(s.substr(0, colon).c_str());
    if (colon != std::string::npos) t.minutes = std::atoi(s.c_str() + colon + 1);
    return t;
}

}  // namespace rz::games
