#pragma once

// What the games' tables of activities share: the voices their rounds name, and finding a row by
// its key.

#include <algorithm>
#include <functional>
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

// The first row whose `key` (a member, or any projection of a row) equals `value`; nullptr when
// the table holds none.
template <std::ranges::range Rows, class Value, class Key>
const std::ranges::range_value_t<Rows>* findRow(const Rows& rows, const Value& value, Key key)
{
    auto it = std::ranges::find(rows, value, key);
    return it == std::ranges::end(rows) ? nullptr : &*it;
}

// An activity's row, by its TYPE.
template <std::ranges::range Rows>
const std::ranges::range_value_t<Rows>* findActivity(const Rows& rows, std::string_view type)
{
    return findRow(rows, type, &std::ranges::range_value_t<Rows>::type);
}

}  // namespace rz::games
