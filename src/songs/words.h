#pragma once

// How song movies speak to the player: words inside instance names and frame labels, and numbers
// written into them. Matching is case-sensitive, anywhere in the name.

#include <cmath>
#include <string_view>

namespace rz::songs {

inline bool has(std::string_view name, std::string_view word)
{
    return name.find(word) != std::string_view::npos;
}

// A number as a movie writes one: blanks around it are allowed and an empty text reads 0, as the
// authoring tool has always read them. Anything else that is not wholly a number is NaN, which
// equals nothing.
double readNumber(std::string_view text);

// The text after the last "_" of a name, or the whole name when it has none.
std::string_view afterLastUnderscore(std::string_view name);

}  // namespace rz::songs
