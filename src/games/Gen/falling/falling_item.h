#pragma once

// What the falling-object games read off a falling item: the names its picture frames go by, and
// the time a clock item shows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace rz::games {

// The labels of the clip's frames, each once, in frame order.
std::vector<std::string> fallingItemNames(const Clip& item);

struct ClockTime
{
    int hours = 0, minutes = 0;
};
// "3:30" -> {3, 30}; a text without a colon is all hours.
ClockTime clockTimeOf(std::string_view time);

}  // namespace rz::games
