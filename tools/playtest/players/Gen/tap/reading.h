#pragma once

// Reading what measures and tells the time, as a child reads it off the picture: a clock by its
// hands, a thermometer or a jug by where its column or water stands against the numbers beside it.

#include <optional>
#include <string>
#include <string_view>

#include "playtest/player.h"

namespace rz::play::reading {

// The time a clock face inside `c` shows, "h:mm" on a twelve-hour dial; empty when it has none.
std::string clockTime(const Clip& c);

// The value at the top of the piece named `piece` inside `c` (a column, the water), read against
// the numbers written beside it; none when the picture has no such piece or too few numbers.
std::optional<double> levelOf(const Clip& c, std::string_view piece);

// The first text inside `c` that can be seen and is not empty.
std::string visibleText(Screen& s, const Clip& c);

}  // namespace rz::play::reading
