#pragma once

// The kit's named tables (backdrops, buttons, monsters, shapes, ...) are plain arrays of rows with
// a `name`; these look a row up and list the names, so each table is written once.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace rz::kit {

// The row called `name`; `what` names the kind of thing in the error ("no backdrop called ...").
template <typename T, size_t N>
const T& named(const T (&table)[N], std::string_view name, std::string_view what)
{
    for (const T& t : table)
        if (t.name == name) return t;
    throw std::invalid_argument(fmt::format("no {} called \"{}\"", what, name));
}

// The names in the table's order; a game's table of variants, exported as a span, lists its
// classes so.
template <typename T>
std::vector<std::string> namesOf(std::span<const T> table)
{
    std::vector<std::string> v;
    v.reserve(table.size());
    for (const T& t : table) v.emplace_back(t.name);
    return v;
}

template <typename T, size_t N>
std::vector<std::string> namesOf(const T (&table)[N])
{
    return namesOf(std::span<const T>(table));
}

}  // namespace rz::kit
