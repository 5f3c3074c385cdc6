#pragma once

// Cutting the texts of a Game element into their parts: lists joined by a mark, the part before
// a suffix, and the middle word of a label such as "5_apples_red-apple"; and what such a part
// holds: a whole number, a count of characters.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rz::games {

// "a,b,,c" at ',' -> {"a", "b", "", "c"}; an empty text gives one empty part.
inline std::vector<std::string> splitAt(std::string_view s, char by)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(by, start);
        out.emplace_back(s.substr(start, at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// The text up to the first `c`, or all of it.
inline std::string beforeFirst(std::string_view s, char c)
{
    return std::string(s.substr(0, s.find(c)));
}

// The part between the first and the second "_" (to the end when there is no second one); empty
// when there is no "_".
inline std::string betweenUnderscores(std::string_view label)
{
    size_t first = label.find('_');
    if (first == std::string_view::npos) return {};
    size_t second = label.find('_', first + 1);
    return std::string(label.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

// Digits alone, at least one: "0", "07" and "120", not "", "-3" or "2.5".
inline bool wholeNumber(std::string_view s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Characters, not bytes, of a UTF-8 text.
inline int characters(std::string_view s)
{
    int n = 0;
    for (char c : s) n += (uint8_t(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace rz::games
