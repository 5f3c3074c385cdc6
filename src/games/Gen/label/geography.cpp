/*
 * Holds the continent tables and the rules for two kinds of round. Each kind has a setup function
 * that draws frames and names and places the labels, a test that returns the place a dropped label
 * fits or an empty clip, and a handler for a right drop. The three share the Gen_Labelling object,
 * and a label's number ties them together: setup puts right answers on the low numbers and wrong
 * ones on the high, and the test judges by number alone. The index lists and the labels are
 * gathered on a game's first round and carried into later ones.
 */
#include "games/Gen/label/geography.h"

#include <algorithm>
#include <string>
#include <vector>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"

// The geography rounds: a continent's countries onto its map, and flags named by their countries
// or their capitals.

namespace rz::games::label {

namespace {

// Each name is both the text written on a label and the name of the sound played when that label
// lands, so a changed spelling changes both. A list needs at least three names, since labels 1 to
// 3 are taken as right by number.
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

// Row f - 1 belongs to frame f, and that same frame is set on the map, on "mc" and on the five
// labels, so reordering rows would pair names with the wrong map.
constexpr ContinentCountries continents[] = {
    {"Asia", asia},
    {"Africa", africa},
    {"North America", northAmerica},
    {"South America", southAmerica},
    {"Europe", europe},
};

}  // namespace

// The span views static tables, so it stays valid for the whole run.
std::span<const ContinentCountries> continentCountries()
{
    return continents;
}

}  // namespace rz::games::label

namespace rz::games {

using label::ContinentCountries;
using label::continentCountries;
using label::drawDifferent;
using label::framesOf;
using label::numbered;
using label::numberedNames;
using label::numberOf;

// --- Countries and continents ---

namespace {

// `n` names drawn from `list`, each taken out of it.
std::vector<std::string> drawNames(Gen_Labelling& g, std::vector<std::string_view>& list, int n)
{
    std::vector<std::string> out;
    // Stops early when the list runs out, so fewer than `n` names may come back. Erasing each
    // drawn name keeps one from appearing twice.
    for (int i = 0; i < n && !list.empty(); ++i) {
        int k = g.random(0, double(list.size()) - 1);
        out.emplace_back(list[size_t(k)]);
        list.erase(list.begin() + k);
    }
    return out;
}

void setLabelText(const Clip& object, const std::string& text)
{
    object.child("txt").setText(text);
}

constexpr std::string_view countriesPrompt = "Which countries belong in";

void countriesAndContinents(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 3;
    Clip bg = g.BG.child("bg");
    if (g.once) {
        g.bgIndex = framesOf(bg);
        g.gatherObjects(numberedNames("object", 5));
        g.once = false;
    }
    const auto table = continentCountries();
    // The clamp keeps f - 1 a valid row even if the map clip has more frames than the table has
    // rows.
    int f = std::clamp(g.drawFrom(g.bgIndex), 1, int(table.size()));
    bg.gotoAndStop(f);
    g.BG.child("mc").gotoAndStop(f);
    for (int k = 1; k <= 5; ++k) g.BG.child(numbered("object", k)).gotoAndStop(f);

    const ContinentCountries& asked = table[size_t(f - 1)];
    std::string prompt = std::string(countriesPrompt) + " ";
    // The two numbers mark where the continent stands in the question: for Asia, offset 26 and
    // length 4.
    g.writeQuestion(prompt + std::string(asked.continent), prompt.size(), asked.continent.size());
    g.instructionSoundArray = {std::string(countriesPrompt), std::string(asked.continent)};

    std::vector<std::string_view> own(asked.countries.begin(), asked.countries.end());
    std::vector<std::string> names = drawNames(g, own, 3);
    // Draws among the other four rows by skipping the asked one. With f = 2 the draw is 0 to 3: 0
    // stays 0, while 1, 2 and 3 become 2, 3 and 4, so row 1 never comes up.
    int other = g.random(0, double(table.size()) - 2);
    if (other >= f - 1) ++other;
    std::vector<std::string_view> others(table[size_t(other)].countries.begin(),
                                         table[size_t(other)].countries.end());
    // Appended after the three right names, so the wrong ones land on labels 4 and 5.
    for (std::string& n : drawNames(g, others, 2)) names.push_back(std::move(n));
    for (size_t k = 0; k < names.size(); ++k)
        setLabelText(g.BG.child(numbered("object", int(k) + 1)), names[k]);

    g.startInstruction();
    g.shuffleObjects(true);
    g.armObjects();
}

// Any of the continent's three labels fits any free place; the first free place its hit area
// overlaps takes it.
Clip countriesTarget(Gen_Labelling& g, const Clip& object)
{
    int k = numberOf(object, "object");
    // Labels 4 and 5 carry another continent's countries and fit nowhere.
    if (k < 1 || k > 3) return {};
    Clip hit = object.find("hit");
    if (!hit) hit = object;
    for (int t = 1; t <= 3; ++t) {
        Clip target = g.BG.child(numbered("target", t));
        if (g.canHitTarget[t - 1] && hit.hitTestObject(target)) return target;
    }
    return {};
}

void countriesRight(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    // The array counts from 0 and the places from 1. Clearing the entry keeps a second label off a
    // filled place.
    g.canHitTarget[numberOf(target, "target") - 1] = false;
    g.playSoundOf(Gen_Labelling::textOf(object));
}

// --- Flags ---

void flags(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 4;
    g.startInstruction();
    Clip bg = g.BG.child("bg");
    Clip first = g.BG.child("mc1");
    if (g.once) {
        g.mcIndex = framesOf(first);
        g.bgIndex = framesOf(bg);
        g.gatherObjects(numberedNames("object", 6));
        g.once = false;
    }
    bg.gotoAndStop(g.drawFrom(g.bgIndex));
    auto below = [&g](int k) { return g.random(0, k - 1); };
    auto itself = [](int f) { return std::to_string(f); };
    // Four flags not shown before in this game; flags shown before only when too few are left.
    std::vector<int> shown = drawDifferent(below, g.mcIndex, first.totalFrames(), 4, itself);
    // Flag K and label K stand on the same frame, which makes label K the right one. Erasing the
    // frame from mcIndex keeps the flag out of later draws from it.
    for (size_t k = 0; k < shown.size(); ++k) {
        g.BG.child(numbered("mc", int(k) + 1)).gotoAndStop(shown[k]);
        g.BG.child(numbered("object", int(k) + 1)).gotoAndStop(shown[k]);
        std::erase(g.mcIndex, shown[k]);
    }
    // Two extra labels of flags not on the screen, different from each other.
    std::vector<int> others;
    for (int f : framesOf(g.BG.child("object5")))
        if (std::find(shown.begin(), shown.end(), f) == shown.end()) others.push_back(f);
    std::vector<int> extras = drawDifferent(below, others, 0, 2, itself);
    // The extras go on labels 5 and 6, numbers that flagTarget never accepts.
    for (size_t k = 0; k < extras.size(); ++k)
        g.BG.child(numbered("object", int(k) + 5)).gotoAndStop(extras[k]);
    g.shuffleObjects(true);
    g.armObjects();
}

// Label K fits only flag K's place, the whole label tested.
Clip flagTarget(Gen_Labelling& g, const Clip& object)
{
    for (int k = 1; k <= 4; ++k) {
        Clip target = g.BG.child(numbered("target", k));
        if (object.hitTestObject(target) && numberOf(object, "object") == k) return target;
    }
    return {};
}

// No place needs marking as filled here, because only one label fits each. For capitals the
// label's own text is said; otherwise the frame label of the flag numbered like the place.
void flagRight(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    if (g.isType("FlagsAndCapital")) {
        g.playSoundOf(Gen_Labelling::textOf(object));
    } else {
        Clip flag = g.BG.child(numbered("mc", numberOf(target, "target")));
        g.playSoundOf(flag.frameLabel().value_or(""));
    }
}

}  // namespace

ROZUV_LABEL_FAMILIES(geography,
                     {"CountriesAndContinents", &countriesAndContinents, &countriesTarget,
                      &countriesRight},
                     {"Flags", &flags, &flagTarget, &flagRight})

}  // namespace rz::games
