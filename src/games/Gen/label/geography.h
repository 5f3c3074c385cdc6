#pragma once

// What the countries-and-continents game knows: the continents it asks, in the order of its map's
// frames, and the countries of each that it writes on its labels.

#include <span>
#include <string_view>

namespace rz::games::label {

struct ContinentCountries
{
    std::string_view continent;  // as the question shows it and its voice is named
    std::span<const std::string_view> countries;
};

// Asia, Africa, North America, South America, Europe: frames 1 to 5 of the map. No country lies
// in two lists, and none lies on two continents.
std::span<const ContinentCountries> continentCountries();

}  // namespace rz::games::label
