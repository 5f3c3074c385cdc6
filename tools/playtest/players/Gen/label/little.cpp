// Reading a picture as a child does: the animal on the card and the name of its young, or the
// monument in its setting, its name and the country it stands in. The label that says it goes
// on the one place.

#include <fmt/format.h>
#include <optional>
#include <span>

#include "games/base/helpers.h"
#include "reading.h"

namespace rz::play::label {

namespace {

struct Known
{
    std::string_view thing, answer;
};

// The young of animals, as a child learns them.
constexpr Known young[] = {
    {"cow", "calf"},
    {"lion", "cub"},
    {"dog", "puppy"},
    {"cat", "kitten"},
    {"sheep", "lamb"},
    {"horse", "foal"},
    {"goat", "kid"},
    {"pig", "piglet"},
    {"kangaroo", "joey"},
    {"frog", "tadpole"},
    {"butterfly", "caterpillar"},
    {"duck", "duckling"},
    {"swan", "cygnet"},
    {"goose", "gosling"},
    {"owl", "owlet"},
    {"eagle", "eaglet"},
};

// Where famous monuments stand.
constexpr Known countries[] = {
    {"Eiffel Tower", "France"},          {"Leaning Tower of Pisa", "Italy"},
    {"Pyramids of Giza", "Egypt"},       {"Great Wall of China", "China"},
    {"Big Ben", "United Kingdom"},       {"Statue of Liberty", "USA"},
    {"Sydney Opera House", "Australia"}, {"Taj Mahal", "India"},
    {"Christ the Redeemer", "Brazil"},   {"Colosseum", "Italy"},
    {"Mount Rushmore", "USA"},
};

std::optional<std::string_view> knownOf(std::span<const Known> facts, std::string_view thing)
{
    for (const Known& k : facts)
        if (games::lowerCase(k.thing) == games::lowerCase(thing)) return k.answer;
    return std::nullopt;
}

bool pictureScene(Screen&, const Clip& bg)
{
    return bg.find("mc1") && bg.find("target1") && !bg.find("mc2");
}

// What the picture shows: the child of the picture named after it.
std::string shownIn(Screen& s, const Clip& picture)
{
    for (auto& c : picture.children()) {
        std::string n = c.name();
        if (!s.seen(c) || n == "card" || n == "name" || n.starts_with("instance")) continue;
        return n;
    }
    return {};
}

std::vector<Move> answerOfThePicture(Screen& s, const Clip& bg)
{
    Clip target = bg.child("target1");
    if (!s.seen(target)) return {};
    std::string thing = shownIn(s, bg.child("mc1"));
    if (thing.empty()) {
        s.fail("the picture shows nothing a child knows");
        return {};
    }
    // An animal asks for its young, a monument for its name or its country: whichever a label
    // offers.
    std::vector<std::string> answers{thing};
    if (auto y = knownOf(young, thing)) answers.emplace_back(*y);
    if (auto c = knownOf(countries, thing)) answers.emplace_back(*c);
    for (auto& l : seenLabels(s, bg))
        for (auto& a : answers)
            if (labelText(l) == a) return {{l, target}};
    s.fail(fmt::format("no label is right for {}", thing));
    return {};
}

}  // namespace

ROZUV_LABEL_READINGS(little, {"picture", pictureScene, answerOfThePicture})

}  // namespace rz::play::label
