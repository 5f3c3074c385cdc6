#include "facts.h"

#include <array>
#include <span>

namespace rz::play::label {

namespace {

struct Country
{
    std::string_view name, flag, continent, capital;
};

constexpr Country countries[] = {
    {"Argentina", "ar", "South America", "Buenos Aires"},
    {"Australia", "au", "Oceania", "Canberra"},
    {"Austria", "at", "Europe", "Vienna"},
    {"Belgium", "be", "Europe", "Brussels"},
    {"Bolivia", "bo", "South America", ""},
    {"Brazil", "br", "South America", "Brasilia"},
    {"Canada", "ca", "North America", "Ottawa"},
    {"Chile", "cl", "South America", "Santiago"},
    {"China", "cn", "Asia", "Beijing"},
    {"Colombia", "co", "South America", "Bogota"},
    {"Cuba", "cu", "North America", "Havana"},
    {"Egypt", "eg", "Africa", "Cairo"},
    {"Ethiopia", "et", "Africa", "Addis Ababa"},
    {"Finland", "fi", "Europe", "Helsinki"},
    {"France", "fr", "Europe", "Paris"},
    {"Germany", "de", "Europe", "Berlin"},
    {"Ghana", "gh", "Africa", "Accra"},
    {"Greece", "gr", "Europe", "Athens"},
    {"Guatemala", "gt", "North America", "Guatemala City"},
    {"Honduras", "hn", "North America", "Tegucigalpa"},
    {"India", "in", "Asia", "New Delhi"},
    {"Ireland", "ie", "Europe", "Dublin"},
    {"Italy", "it", "Europe", "Rome"},
    {"Jamaica", "jm", "North America", "Kingston"},
    {"Japan", "jp", "Asia", "Tokyo"},
    {"Kenya", "ke", "Africa", "Nairobi"},
    {"Mexico", "mx", "North America", "Mexico City"},
    {"Mongolia", "mn", "Asia", "Ulaanbaatar"},
    {"Morocco", "ma", "Africa", "Rabat"},
    {"Nepal", "np", "Asia", "Kathmandu"},
    {"Nigeria", "ng", "Africa", "Abuja"},
    {"Norway", "no", "Europe", "Oslo"},
    {"Pakistan", "pk", "Asia", "Islamabad"},
    {"Panama", "pa", "North America", "Panama City"},
    {"Paraguay", "py", "South America", "Asuncion"},
    {"Peru", "pe", "South America", "Lima"},
    {"Poland", "pl", "Europe", "Warsaw"},
    {"South Africa", "za", "Africa", "Pretoria"},
    {"South Korea", "kr", "Asia", "Seoul"},
    {"Spain", "es", "Europe", "Madrid"},
    {"Sweden", "se", "Europe", "Stockholm"},
    {"Switzerland", "ch", "Europe", "Bern"},
    {"Tanzania", "tz", "Africa", "Dodoma"},
    {"Thailand", "th", "Asia", "Bangkok"},
    {"Uganda", "ug", "Africa", "Kampala"},
    {"United Kingdom", "gb", "Europe", "London"},
    {"Uruguay", "uy", "South America", "Montevideo"},
    {"USA", "us", "North America", "Washington, D.C."},
    {"Venezuela", "ve", "South America", "Caracas"},
    {"Vietnam", "vn", "Asia", "Hanoi"},
};

const Country* country(std::string_view name)
{
    for (const Country& c : countries)
        if (c.name == name) return &c;
    return nullptr;
}

struct Thing
{
    std::string_view word, kind;
};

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
    return c ? std::string(c->continent) : std::string();
}

std::string capitalOf(std::string_view name)
{
    const Country* c = country(name);
    return c ? std::string(c->capital) : std::string();
}

std::string countryOfFlag(std::string_view code)
{
    for (const Country& c : countries)
        if (c.flag == code) return std::string(c.name);
    return {};
}

std::string seasonOf(std::string_view thing)
{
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
    static constexpr Thing states[] = {
        {"rock", "solid"},   {"ice", "solid"},    {"key", "solid"},   {"book", "solid"},
        {"coin", "solid"},   {"water", "liquid"}, {"milk", "liquid"}, {"tea", "liquid"},
        {"honey", "liquid"}, {"juice", "liquid"}, {"steam", "gas"},   {"air", "gas"},
        {"helium", "gas"},
    };
    return kindOf(states, thing);
}

}  // namespace rz::play::label
