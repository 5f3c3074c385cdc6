// Reading the labelling game's picture scenes: the map shows a continent, a flag or a picture
// shows a thing (each names what it shows in its child), and the child knows where each country
// lies, its capital and flag, and what belongs to a season or a state of matter.

#include <fmt/format.h>

#include "facts.h"
#include "reading.h"

namespace rz::play::label {

namespace {

Clip numbered(const Clip& bg, std::string_view stem, int k)
{
    return bg.find(fmt::format("{}{}", stem, k));
}

// --- The continent's countries ---

bool continentScene(Screen&, const Clip& bg)
{
    Clip map = bg.find("bg");
    return map && bg.find("mc") && bg.find("object5") && !bg.find("object6") &&
           map.children().size() == 1;
}

std::vector<Move> countriesOfTheMap(Screen& s, const Clip& bg)
{
    std::string continent = shownIn(bg.child("bg"));
    std::vector<Move> out;
    for (const Clip& l : freeLabels(s, bg)) {
        if (continentOf(labelText(l)) != continent) continue;
        for (int k = 1; k <= 3; ++k) {
            Clip t = numbered(bg, "target", k);
            if (t && t.visible()) out.push_back({l, t});
        }
    }
    return out;
}

// --- Flags ---

bool flagScene(Screen&, const Clip& bg)
{
    return bg.find("mc4") && bg.find("object6");
}

std::vector<Move> namesOfTheFlags(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (int k = 1; k <= 4; ++k) {
        std::string country = countryOfFlag(shownIn(bg.child(fmt::format("mc{}", k))));
        Clip target = numbered(bg, "target", k);
        onto(s, bg, country, target, out);
        onto(s, bg, capitalOf(country), target, out);
    }
    return out;
}

// --- Two pictures: seasons, or flags by continent ---

bool twoPictureScene(Screen&, const Clip& bg)
{
    return bg.find("mc2") && bg.find("mca2") && !bg.find("mc3") && bg.find("object4");
}

std::vector<Move> answersOfTwo(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (int k = 1; k <= 2; ++k) {
        std::string thing = shownIn(bg.child(fmt::format("mc{}", k)));
        std::string country = countryOfFlag(thing);
        onto(s, bg, country.empty() ? seasonOf(thing) : continentOf(country),
             numbered(bg, "target", k), out);
    }
    return out;
}

// --- Three pictures: states of matter ---

// Three pictures and no words on them: the plates of the sorting scenes carry text.
bool threePictureScene(Screen&, const Clip& bg)
{
    // Three pictures of things, each solid, liquid or gas.
    Clip first = bg.find("mc1");
    return first && !first.find("txt") && bg.find("mc3") && !bg.find("mc4") &&
           !stateOf(shownIn(first)).empty();
}

std::vector<Move> statesOfThree(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (int k = 1; k <= 3; ++k)
        onto(s, bg, stateOf(shownIn(bg.child(fmt::format("mc{}", k)))), numbered(bg, "target", k),
             out);
    return out;
}

}  // namespace

ROZUV_LABEL_READINGS(
    geography,
    {"countries of a continent", continentScene, countriesOfTheMap,
     [](Screen& s, const Clip& bg) { return wrongOf(s, bg, countriesOfTheMap(s, bg)); }},
    {"flags", flagScene, namesOfTheFlags,
     [](Screen& s, const Clip& bg) { return wrongOf(s, bg, namesOfTheFlags(s, bg)); }},
    {"two pictures", twoPictureScene, answersOfTwo,
     [](Screen& s, const Clip& bg) { return wrongOf(s, bg, answersOfTwo(s, bg)); }},
    {"three pictures", threePictureScene, statesOfThree,
     [](Screen& s, const Clip& bg) { return wrongOf(s, bg, statesOfThree(s, bg)); }})

}  // namespace rz::play::label
