#include "games/Gen/label/geography.h"

namespace rz::games::label {

namespace {

constexpr std::string_view asia[] = {"China",   "India",    "Japan",       "Thailand", "Nepal",
                                     "Vietnam", "Pakistan", "South Korea", "Mongolia"};
constexpr std::string_view africa[] = {"Kenya",   "Nigeria",      "Ghana",   "Ethiopia",
                                       "Morocco", "South Africa", "Tanzania"};
constexpr std::string_view northAmerica[] = {"USA",     "Canada",    "Mexico",  "Cuba",
                                             "Jamaica", "Guatemala", "Honduras"};
constexpr std::string_view southAmerica[] = {"Brazil",    "Argentina", "Peru",    "Colombia",
                                             "Venezuela", "Bolivia",   "Uruguay", "Paraguay"};
constexpr std::string_view europe[] = {"Germany", "Italy",   "Ireland", "Norway",
                                       "Sweden",  "Poland",  "Greece",  "Switzerland",
                                       "Austria", "Finland", "Belgium"};

constexpr ContinentCountries continents[] = {
    {"Asia", asia},
    {"Africa", africa},
    {"North America", northAmerica},
    {"South America", southAmerica},
    {"Europe", europe},
};

}  // namespace

std::span<const ContinentCountries> continentCountries()
{
    return continents;
}

}  // namespace rz::games::label
