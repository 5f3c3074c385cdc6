/*
 * Answers simple knowledge questions by exact lookup in fixed tables: a country's continent or
 * capital, the country a flag code stands for, the season a thing goes with and the state of
 * matter of a thing. The country questions share one table, searched by name or by flag code,
 * while the season and state questions each keep a small word table of their own and share one
 * search. A key that no row holds gives an empty string, so callers must take an empty answer as
 * "not known". Nothing here changes at run time, so calls may come in any order.
 */
#include "facts.h"

#include <array>
#include <span>

namespace rz::play::label {

namespace {

// One row of the country table. The views point at string literals, which last as long as the
// program, so rows own nothing.
struct Country
{
    // Rows fill these by position and all four have the same type, so two swapped values in a row
    // would still compile and give wrong answers.
    std::string_view name, flag, continent, capital;
};

// Names and flag codes are the search keys and must each stay unique, since a search stops at the
// first match. The row order carries no meaning for the lookups. Countries of Central America and
// the Caribbean, such as Panama and Cuba, are filed under North America.
constexpr Country countries[] = {
    {"Algeria", "dz", "Africa", "Algiers"},
    {"Angola", "ao", "Africa", "Luanda"},
    {"Argentina", "ar", "South America", "Buenos Aires"},
    {"Australia", "au", "Oceania", "Canberra"},
    {"Austria", "at", "Europe", "Vienna"},
    {"Bahamas", "bs", "North America", "Nassau"},
    {"Bangladesh", "bd", "Asia", "Dhaka"},
    {"Barbados", "bb", "North America", "Bridgetown"},
    {"Belgium", "be", "Europe", "Brussels"},
    {"Belize", "bz", "North America", "Belmopan"},
    {"Bhutan", "bt", "Asia", "Thimphu"},
    {"Bolivia", "bo", "South America", ""},
    {"Botswana", "bw", "Africa", "Gaborone"},
    {"Brazil", "br", "South America", "Brasilia"},
    {"Cambodia", "kh", "Asia", "Phnom Penh"},
    {"Cameroon", "cm", "Africa", "Yaounde"},
    {"Canada", "ca", "North America", "Ottawa"},
    {"Chile", "cl", "South America", "Santiago"},
    {"China", "cn", "Asia", "Beijing"},
    {"Colombia", "co", "South America", "Bogota"},
    {"Costa Rica", "cr", "North America", "San Jose"},
    {"Croatia", "hr", "Europe", "Zagreb"},
    {"Cuba", "cu", "North America", "Havana"},
    {"Czechia", "cz", "Europe", "Prague"},
    {"Denmark", "dk", "Europe", "Copenhagen"},
    {"Dominica", "dm", "North America", "Roseau"},
    {"Ecuador", "ec", "South America", "Quito"},
    {"Egypt", "eg", "Africa", "Cairo"},
    {"El Salvador", "sv", "North America", "San Salvador"},
    {"Ethiopia", "et", "Africa", "Addis Ababa"},
    {"Finland", "fi", "Europe", "Helsinki"},
    {"France", "fr", "Europe", "Paris"},
    {"Germany", "de", "Europe", "Berlin"},
    {"Ghana", "gh", "Africa", "Accra"},
    {"Greece", "gr", "Europe", "Athens"},
    {"Grenada", "gd", "North America", "St. George's"},
    {"Guatemala", "gt", "North America", "Guatemala City"},
    {"Guyana", "gy", "South America", "Georgetown"},
    {"Haiti", "ht", "North America", "Port-au-Prince"},
    {"Honduras", "hn", "North America", "Tegucigalpa"},
    {"Hungary", "hu", "Europe", "Budapest"},
    {"Iceland", "is", "Europe", "Reykjavik"},
    {"India", "in", "Asia", "New Delhi"},
    {"Ireland", "ie", "Europe", "Dublin"},
    {"Italy", "it", "Europe", "Rome"},
    {"Jamaica", "jm", "North America", "Kingston"},
    {"Japan", "jp", "Asia", "Tokyo"},
    {"Jordan", "jo", "Asia", "Amman"},
    {"Kenya", "ke", "Africa", "Nairobi"},
    {"Laos", "la", "Asia", "Vientiane"},
    {"Madagascar", "mg", "Africa", "Antananarivo"},
    {"Malaysia", "my", "Asia", "Kuala Lumpur"},
    {"Mali", "ml", "Africa", "Bamako"},
    {"Mexico", "mx", "North America", "Mexico City"},
    {"Mongolia", "mn", "Asia", "Ulaanbaatar"},
    {"Morocco", "ma", "Africa", "Rabat"},
    {"Namibia", "na", "Africa", "Windhoek"},
    {"Nepal", "np", "Asia", "Kathmandu"},
    {"Netherlands", "nl", "Europe", "Amsterdam"},
    {"Nicaragua", "ni", "North America", "Managua"},
    {"Nigeria", "ng", "Africa", "Abuja"},
    {"Norway", "no", "Europe", "Oslo"},
    {"Oman", "om", "Asia", "Muscat"},
    {"Pakistan", "pk", "Asia", "Islamabad"},
    {"Panama", "pa", "North America", "Panama City"},
    {"Paraguay", "py", "South America", "Asuncion"},
    {"Peru", "pe", "South America", "Lima"},
    {"Philippines", "ph", "Asia", "Manila"},
    {"Poland", "pl", "Europe", "Warsaw"},
    {"Portugal", "pt", "Europe", "Lisbon"},
    {"Romania", "ro", "Europe", "Bucharest"},
    {"Rwanda", "rw", "Africa", "Kigali"},
    {"Saint Lucia", "lc", "North America", "Castries"},
    {"Saudi Arabia", "sa", "Asia", "Riyadh"},
    {"Senegal", "sn", "Africa", "Dakar"},
    {"Singapore", "sg", "Asia", "Singapore"},
    {"South Africa", "za", "Africa", "Pretoria"},
    {"South Korea", "kr", "Asia", "Seoul"},
    {"Spain", "es", "Europe", "Madrid"},
    {"Sri Lanka", "lk", "Asia", ""},
    {"Suriname", "sr", "South America", "Paramaribo"},
    {"Sweden", "se", "Europe", "Stockholm"},
    {"Switzerland", "ch", "Europe", "Bern"},
    {"Tanzania", "tz", "Africa", "Dodoma"},
    {"Thailand", "th", "Asia", "Bangkok"},
    {"Tunisia", "tn", "Africa", "Tunis"},
    {"Uganda", "ug", "Africa", "Kampala"},
    {"United Kingdom", "gb", "Europe", "London"},
    {"Uruguay", "uy", "South America", "Montevideo"},
    {"USA", "us", "North America", "Washington, D.C."},
    {"Venezuela", "ve", "South America", "Caracas"},
    {"Vietnam", "vn", "Asia", "Hanoi"},
    {"Zambia", "zm", "Africa", "Lusaka"},
    {"Zimbabwe", "zw", "Africa", "Harare"},
};

// Finds a row by its full name, or gives null, which callers must check before reading a field.
// The pointer leads into the constant table, so it stays valid and must not be freed.
const Country* country(std::string_view name)
{
    // The comparison is exact, capitals and spaces included: "USA" finds its row, "usa" does not.
    for (const Country& c : countries)
        if (c.name == name) return &c;
    return nullptr;
}

// A row of the word tables: the word to look up and the group it belongs to.
struct Thing
{
    std::string_view word, kind;
};

// Taking a span lets tables of different lengths share this search, such as the 17 seasons rows
// and the 13 states rows. The answer is a copy, so it does not depend on the table.
std::string kindOf(std::span<const Thing> things, std::string_view word)
{
    for (const Thing& t : things)
        if (t.word == word) return std::string(t.kind);
    return {};
}

}  // namespace

std::string continentOf(std::string_view name)
{
    const Country* c = country(name);
    // The null check comes first because an unlisted name has no row to read from.
    return c ? std::string(c->continent) : std::string();
}

std::string capitalOf(std::string_view name)
{
    const Country* c = country(name);
    return c ? std::string(c->capital) : std::string();
}

// Runs the table the other way, from code to name: "jp" gives "Japan". Codes are stored in lower
// case, so "JP" gives an empty string.
std::string countryOfFlag(std::string_view code)
{
    for (const Country& c : countries)
        if (c.flag == code) return std::string(c.name);
    return {};
}

std::string seasonOf(std::string_view thing)
{
    // Keys may be two words and must match whole: "maple leaf" gives "autumn", but "leaf" alone
    // gives nothing. Being static, the table is not rebuilt on each call.
    static constexpr Thing seasons[] = {
        {"snowman", "winter"},    {"skier", "winter"},       {"sled", "winter"},
        {"ice skate", "winter"},  {"mittens", "winter"},     {"beach", "summer"},
        {"ice cream", "summer"},  {"swimmer", "summer"},     {"watermelon", "summer"},
        {"sunglasses", "summer"}, {"blossom", "spring"},     {"tulip", "spring"},
        {"chick", "spring"},      {"fallen leaf", "autumn"}, {"maple leaf", "autumn"},
        {"chestnut", "autumn"},   {"pumpkin", "autumn"},
    };
    return kindOf(seasons, thing);
}

std::string stateOf(std::string_view thing)
{
    // The same substance may stand under several words, each with its own state: "ice" is solid,
    // "water" liquid and "steam" gas.
    static constexpr Thing states[] = {
        {"rock", "solid"},   {"ice", "solid"},    {"key", "solid"},   {"book", "solid"},
        {"coin", "solid"},   {"water", "liquid"}, {"milk", "liquid"}, {"tea", "liquid"},
        {"honey", "liquid"}, {"juice", "liquid"}, {"steam", "gas"},   {"air", "gas"},
        {"helium", "gas"},
    };
    return kindOf(states, thing);
}

}  // namespace rz::play::label
