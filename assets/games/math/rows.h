#pragma once

// The arithmetic games' movies come from two places: the game's own table of variants, for what
// the rules decide (a finale, a number on the character), and the activity's declaration, for the
// look (the backdrop, colours, the monster).

#include <fmt/format.h>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "movie/builder.h"

namespace rz::art {

// A colour written "#rrggbb", as the declaration gives its `key`.
inline Color colourIn(const std::string& text, std::string_view key)
{
    char* end = nullptr;
    unsigned long rgb =
        text.size() == 7 && text[0] == '#' ? std::strtoul(text.c_str() + 1, &end, 16) : 0;
    if (!end || *end)
        throw std::runtime_error(
            fmt::format("{} must be a colour like #ffc0a0, not '{}'", key, text));
    return Color::rgb(uint32_t(rgb));
}

inline Color colourArg(const content::Activity& a, std::string_view key)
{
    return colourIn(a.arg(key), key);
}

// A word the declaration must give.
inline std::string wordArg(const content::Activity& a, std::string_view key)
{
    std::string v = a.arg(key);
    if (v.empty()) throw std::runtime_error(fmt::format("the declaration gives no {}", key));
    return v;
}

// One content class for each row of a game's table, named as the row, its movie made from the
// row and the declaring activity; every row asks for the same sounds.
template <typename Row>
bool registerRows(std::span<const Row> rows,
                  void (*movie)(build::MovieBuilder&, const Row&, const content::Activity&),
                  std::vector<content::SoundNeed> (*sounds)())
{
    for (const Row& row : rows) {
        content::ContentRegistry::instance().add(
            content::ContentClass{std::string(row.name),
                                  [&row, movie](const content::Activity& a,
                                                build::MovieBuilder& mb) { movie(mb, row, a); },
                                  [sounds](const content::Activity&) { return sounds(); },
                                  {}});
    }
    return true;
}

}  // namespace rz::art
