#pragma once

// What the arithmetic players read off the screen: numbers and short sums, worked out by the
// player itself.

#include <optional>
#include <string_view>

namespace rz::play {

// A whole number written in digits, blanks around it allowed.
std::optional<int> numberIn(std::string_view text);
// The value of "7 + 5", "57+34" or "20-1"; empty for anything else.
std::optional<int> valueOf(std::string_view expression);

}  // namespace rz::play
