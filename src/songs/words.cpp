/*
 * Reads numbers and name endings out of the text that song movies carry.
 */
#include "songs/words.h"

#include <charconv>
#include <limits>

namespace rz::songs {

double readNumber(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    // std::from_chars does not accept a leading plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing stops quietly at the first unusable character, so "12px" is caught by the end check;
    // "inf" parses and is caught by isfinite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

std::string_view afterLastUnderscore(std::string_view name)
{
    size_t at = name.rfind('_');
    return at == std::string_view::npos ? name : name.substr(at + 1);
}

}  // namespace rz::songs
