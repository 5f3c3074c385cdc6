// Reading the labelling game's picture scenes: the map shows a continent, a flag or a picture
// shows a thing (each names what it shows in its child), and the child knows where each country
// lies, its capital and flag, and what belongs to a season or a state of matter.

#include <fmt/format.h>

#include "facts.h"
#include "reading.h"

namespace rz::play::label {

namespace {

// What a picture shows: the name of its child that is not its card.
std::string shownIn(const Clip& picture)
{
    for (const Clip& c : picture.children())
        if (!c.name().empty() && c.name() != "card") return c.name();
    return {};
}

Clip numbered(const Clip& bg, std::string_view stem, int k)
{
    return bg.find(fmt::format("{}{}", stem, k));
}

// A label still to place: seen and not lying on a filled place.
std::vector<Clip> freeLabels(Screen& s, const Clip& bg)
{
    std::vector<Clip> filled;
    for (const Clip& t : bg.childrenNamedLike("target"))
        if (!t.visible()) filled.push_back(t);
    std::vector<Clip> out;
    for (const Clip& l : seenLabels(s, bg)) {
        bool placed = false;
        for (const Clip& t : filled)
            placed = placed || (std::abs(t.x() - l.x()) < 1 && std::abs(t.y() - l.y()) < 1);
        if (!placed) out.push_back(l);
    }
    return out;
}

// The labels whose text is `wanted`, each onto `target`.
void onto(Screen& s, const Clip& bg, const std::string& wanted, const Clip& target,
          std::vector<Move>& out)
{
    if (wanted.empty() || !target || !target.visible()) return;
    for (const Clip& l : freeLabels(s, bg))
        if (labelText(l) == wanted) out.push_back({l, target});
}

// A wrong move for a child who tries one first: a label that no right move uses onto a place,
// else a label onto a place that is not its own.
std::optional<Move> wrongOf(Screen& s, const Clip& bg, const std::vector<Move>& right)
{
    if (right.empty()) return std::nullopt;
    auto isRight = [&](const Clip& l, const Clip* t) {
        for (const Move& m : right)
            if (m.label == l && (!t || m.onto == *t)) return true;
        return false;
    };
    std::vector<Clip> places;
    for (const Clip& t : bg.childrenNamedLike("target"))
        if (s.seen(t)) places.push_back(t);
    for (bool anyLabel : {false, true})
        for (const Clip& l : freeLabels(s, bg)) {
            if (!anyLabel && isRight(l, nullptr)) continue;
            for (const Clip& t : places)
                if (!isRight(l, &t)) return Move{l, t};
        }
    return std::nullopt;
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
    return bg.find("mc2") && bg.find("mca2") && !bg.find("mc3");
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

bool threePictureScene(Screen&, const Clip& bg)
{
    // Three pictures of things, each solid, liquid or gas.
    Clip first = bg.find("mc1");
    return bg.find("mc3") && !bg.find("mc4") && first && !stateOf(shownIn(first)).empty();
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
