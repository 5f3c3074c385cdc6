#pragma once

// The small helpers every game may use: plain functions of their inputs.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace rz::games {

// A span to colour, as makeItBlue finds it.
struct Span
{
    int begin = 0, end = 0;
};

// Key words of a question are coloured this blue.
inline constexpr Color keyWordBlue{0, 0, 205, 255};

// floor(r * (max - min + 1)) + min, min whole; randomRange(a, a - 1) gives a. The upper bound may
// be real: randomRange(1, 3.3) gives 1, 2 and 3 a share of 1 / 3.3 each and 4 the rest.
int randomRange(Random& r, double min, double max);
// In place, from the last index down; returns the list it was given.
template <typename T>
std::vector<T>& ShuffleArray(Random& r, std::vector<T>& list)
{
    for (size_t i = list.size(); i-- > 0;) {
        size_t j = size_t(r.real() * double(i + 1));
        std::swap(list[i], list[j]);
    }
    return list;
}
// Equality by value, where a number equals its decimal text.
bool sameValue(std::string_view a, std::string_view b);
bool ChkIsNumPresent(std::string_view value, const std::vector<std::string>& list);
bool ChkIsNumPresent(int value, const std::vector<int>& list);
bool ChkIsWordPresent(std::string_view value, const std::vector<std::string>& list);
// The first and the last two characters, or all of a shorter text.
std::string_view firstTwo(std::string_view s);
std::string_view lastTwo(std::string_view s);
bool ChkIsFirstWordPresent(std::string_view word, const std::vector<std::string>& list);
bool ChkIsLastWordPresent(std::string_view word, const std::vector<std::string>& list);
std::string strip(std::string_view text, std::string_view mode);
// Returns the text without its "#" marks and the span between the first and the last mark.
std::string makeItBlue(std::string_view marked, Span* span);
std::string lowerCase(std::string_view s);

}  // namespace rz::games
