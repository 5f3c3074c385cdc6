#pragma once

// The arithmetic games' movies come from two places: the game's own table of variants, for what
// the rules decide (a finale, a number on the character), and the activity's declaration, for the
// look (the backdrop, colours, the monster).

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "movie/builder.h"

namespace rz::art {

// A colour written "#rrggbb", as the declaration gives its `key`: six hex digits, no sign, space
// or prefix.
inline Color colourIn(std::string_view text, std::string_view key)
{
    uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    bool ok = text.size() == 7 && text[0] == '#' &&
              std::from_chars(text.data() + 1, end, rgb, 16) == std::from_chars_result{end, {}};
    if (!ok)
        throw std::runtime_error(
            fmt::format("{} must be a colour like #ffc0a0, not '{}'", key, text));
    return Color::rgb(rgb);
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

// A word the declaration must give, one of the kit's `names` (its backdrops, monsters, ...).
inline std::string wordArg(const content::Activity& a, std::string_view key,
                           const std::vector<std::string>& names)
{
    std::string v = wordArg(a, key);
    if (std::find(names.begin(), names.end(), v) == names.end())
        throw std::runtime_error(fmt::format("{} names no {} the kit has", v, key));
    return v;
}

// The look of a game whose declaration names its backdrop and the colour of its character (a
// skin, a fur) under `colourKey`.
struct BackdropAndColour
{
    std::string backdrop;
    Color colour;
};
BackdropAndColour backdropAndColour(const content::Activity& a, std::string_view colourKey);

// The look of a game whose friend is a kit monster: the backdrop, and the monster's shape and
// colour under "monster" and "colour".
struct BackdropAndMonster
{
    std::string backdrop, monsterShape, monsterColour;
};
BackdropAndMonster backdropAndMonster(const content::Activity& a);

// The look of a game whose only character is a kit monster, on a scene of the game's own: its
// shape and colour under "monster" and "colour".
struct MonsterLook
{
    std::string shape, colour;
};
MonsterLook monsterLook(const content::Activity& a);

// One content class for each row of a game's table, named as the row. `look` reads the row's look
// from the declaring activity and throws on a missing or bad attribute, so the catalogue's check
// reports it before any movie is made; the movie is made from the row and that look; every row
// asks for the same sounds.
template <typename Row, typename Look>
bool registerRows(std::span<const Row> rows, Look (*look)(const Row&, const content::Activity&),
                  void (*movie)(build::MovieBuilder&, const Row&, const Look&),
                  std::vector<content::SoundNeed> (*sounds)())
{
    for (const Row& row : rows) {
        content::ContentRegistry::instance().add(content::ContentClass{
            std::string(row.name),
            [&row, look, movie](const content::Activity& a, build::MovieBuilder& mb) {
                movie(mb, row, look(row, a));
            },
            [sounds](const content::Activity&) { return sounds(); },
            [&row, look](const content::Activity& a) -> std::vector<std::string> {
                try {
                    look(row, a);
                } catch (const std::exception& e) {
                    return {e.what()};
                }
                return {};
            }});
    }
    return true;
}

}  // namespace rz::art
