/*
 * Draws random whole numbers, compares answer texts and trims, unmarks or lower-cases strings. The
 * string forms of the presence checks go through sameValue, which falls back on asNumber, so an
 * entry matches by its text or by its numeric value. The first and last word checks compare two
 * bytes at most, case included. Nothing is kept between calls.
 */
#include "games/base/helpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace rz::games {

int randomRange(Random& r, double min, double max)
{
    // The floor matters below zero: for -2 to 0 a draw of 0.5 gives -0.5, which becomes -1, where
    // the cast alone would give 0.
    return int(std::floor(r.real() * (max - min + 1) + min));
}

namespace {
std::optional<double> asNumber(std::string_view s)
{
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number, so "3a" and " 3" give none.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

std::string_view firstTwo(std::string_view s)
{
    return s.substr(0, std::min<size_t>(2, s.size()));
}

std::string_view lastTwo(std::string_view s)
{
    return s.size() < 2 ? s : s.substr(s.size() - 2);
}

bool sameValue(std::string_view a, std::string_view b)
{
    // Text is compared first, so words can match too; after that "3" equals "3.0".
    if (a == b) return true;
    auto x = asNumber(a), y = asNumber(b);
    return x && y && *x == *y;
}

bool ChkIsNumPresent(std::string_view value, const std::vector<std::string>& list)
{
    return std::any_of(list.begin(), list.end(), [&](auto& e) { return sameValue(value, e); });
}

bool ChkIsNumPresent(int value, const std::vector<int>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool ChkIsWordPresent(std::string_view value, const std::vector<std::string>& list)
{
    return ChkIsNumPresent(value, list);
}

bool ChkIsFirstWordPresent(std::string_view word, const std::vector<std::string>& list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](auto& e) { return firstTwo(e) == firstTwo(word); });
}

bool ChkIsLastWordPresent(std::string_view word, const std::vector<std::string>& list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](auto& e) { return lastTwo(e) == lastTwo(word); });
}

std::string strip(std::string_view text, std::string_view mode)
{
    if (mode == "lstrip") {
        size_t i = text.find_first_not_of(' ');
        return i == std::string_view::npos ? std::string() : std::string(text.substr(i));
    }
    if (mode == "rstrip") {
        size_t i = text.find_last_not_of(' ');
        return i == std::string_view::npos ? std::string() : std::string(text.substr(0, i + 1));
    }
    // Any other mode leaves the text as it is.
    return std::string(text);
}

std::string makeItBlue(std::string_view marked, Span* span)
{
    size_t first = marked.find('#'), last = marked.rfind('#');
    if (span) {
        if (first == std::string_view::npos) {
            *span = {};
        } else {
            *span = {int(first), int(last) - 1};
        }
    }
    std::string out;
    for (char c : marked) {
        if (c != '#') out += c;
    }
    return out;
}

std::string lowerCase(std::string_view s)
{
    std::string out(s);
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    for (char& c : out) c = char(std::tolower(uint8_t(c)));
    return out;
}

}  // namespace rz::games
