#pragma once

// What the games' tables of activities share: the voices their rounds name, and finding an
// activity's row by its TYPE.

#include <ranges>
#include <string>
#include <string_view>

namespace rz::games {

enum class Folder
{
    Game,    // the game's sound folder
    Shared,  // CommonSounds/zz_Games/
};

struct Voice
{
    std::string name;  // the phrase; the file is the phrase followed by "_Tovian.mp3"
    Folder folder = Folder::Game;
    bool operator==(const Voice&) const = default;
};

// The row whose `type` is `type`; nullptr when the table holds none.
template <std::ranges::range Rows>
const std::ranges::range_value_t<Rows>* findActivity(const Rows& rows, std::string_view type)
{
    for (auto& r : rows) {
        if (r.type == type) return &r;
    }
    return nullptr;
}

}  // namespace rz::games
