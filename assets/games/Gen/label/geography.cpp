// The geography scenes of the labelling game. The countries round: a continent's map a frame of
// `bg`, five country labels and three places beside the map. The flag rounds: four flags a round,
// each over its place, and six labels naming countries or capitals, a flag a frame of each clip.
// Every picture holds a child named after what it shows (the continent, the flag's code), which
// is how a child who looks at it knows it.

#include <fmt/format.h>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/geography.h"
#include "games/base/game_base.h"
#include "kit/svg.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace geo = games::label;

constexpr std::string_view countriesPrompt = "Which countries belong in";

// --- Countries and continents ---

constexpr kit::Size countryCard{260, 72};

void drawCountries(const Activity&, MovieBuilder& mb, ClipBuilder& bg)
{
    const auto continents = geo::continentCountries();
    const int n = int(continents.size());
    ClipBuilder map = mb.clip({}, n);
    ClipBuilder plate = mb.clip({}, n);
    for (int f = 1; f <= n; ++f) {
        const std::string name(continents[size_t(f - 1)].continent);
        map.label(f, name);
        ClipBuilder shown = mb.clip();
        shown.place(kit::continentMap(mb, name, {-180, -180, 360, 360}));
        map.place(shown, name, At(0, 0), f, f);
        map.stopAt(f);
        plate.place(namePlate(mb, name, {300, 64}), name, {}, f, f);
        plate.stopAt(f);
    }
    bg.place(map, "bg", At(0, -70));
    bg.place(plate, "mc", At(0, 190));
    // The continent's places stand on a board of their own beside the map, both within the 4:3
    // middle.
    constexpr double board = 332;
    bg.place(drag::panel(mb, {countryCard.w + 30, 350}, pal::skyPanel), {}, At(board, -65));
    for (int k = 1; k <= 3; ++k)
        bg.place(dropPlace(mb, countryCard), fmt::format("target{}", k),
                 At(board, -170 + 105.0 * (k - 1)));
    SymbolId label = hitLabel(mb, countryCard, n);
    for (int k = 1; k <= 5; ++k)
        bg.place(label, fmt::format("object{}", k), At(-340, -205 + 92.0 * (k - 1)));
    bg.place(buddy(mb), "buddy", At(345, 300).scale(0.3));
}

void countrySounds(const Activity&, std::vector<SoundNeed>& out)
{
    out.push_back(voice(countriesPrompt));
    for (const geo::ContinentCountries& c : geo::continentCountries()) {
        out.push_back(voice(c.continent));
        for (std::string_view country : c.countries) out.push_back(countryVoice(country));
    }
}

void checkCountries(const Activity&, std::vector<std::string>& out)
{
    const std::vector<std::string>& mapped = kit::mappedContinents();
    std::set<std::string_view> seen;
    for (const geo::ContinentCountries& c : geo::continentCountries()) {
        if (std::find(mapped.begin(), mapped.end(), c.continent) == mapped.end())
            out.push_back(fmt::format("no map of {}", c.continent));
        for (std::string_view country : c.countries) {
            if (!seen.insert(country).second)
                out.push_back(fmt::format("{} stands in two lists", country));
            const XmlElement* fact = countryFacts(country);
            if (!fact || fact->attr("continent") != c.continent)
                out.push_back(fmt::format("{} lies in {} by the list, in {} by the facts", country,
                                          c.continent, fact ? fact->attr("continent") : "none"));
            if (!kit::onContinentMap(c.continent, country))
                out.push_back(
                    fmt::format("{} is not drawn on the map of {}", country, c.continent));
            if (!fitsCard(country, countryCard))
                out.push_back(fmt::format("{} is too long for its label", country));
        }
    }
}

// --- Flags ---

constexpr kit::Size flagCard{280, 72};

bool capitals(const Activity& a)
{
    return a.game && a.game->attr("GameType") == "FlagsAndCapital";
}

// The countries whose flags the round draws from, in the order of the facts: those with a
// capital for the capitals' round, and whose names fit their labels.
std::vector<const XmlElement*> flagCountries(const Activity& a)
{
    std::vector<const XmlElement*> out;
    for (const XmlElement* c : sharedData("words/countries.xml").childrenNamed("country")) {
        std::string text = capitals(a) ? c->attr("capital") : c->attr("name");
        if (!text.empty() && fitsCard(text, flagCard) && kit::hasFlag(c->attr("flag")))
            out.push_back(c);
    }
    return out;
}

void drawFlags(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    std::vector<const XmlElement*> countries = flagCountries(a);
    const int n = int(countries.size());
    // Four flags down the left, each with its place beside it; the labels down the right.
    bg.place(roundBoards(mb, {500, 500}, 3), "bg", At(-230, -35));
    std::vector<SymbolId> flags;
    for (const XmlElement* c : countries)
        flags.push_back(kit::flag(mb, c->attr("flag"), {-68, -51, 136, 102}));
    ClipBuilder mc = mb.clip({}, n);
    ClipBuilder label = mb.clip({}, n);
    label.place(drag::card(mb, flagCard), "card");
    for (int f = 1; f <= n; ++f) {
        const XmlElement* c = countries[size_t(f - 1)];
        mc.label(f, c->attr("name"));
        ClipBuilder shown = mb.clip();
        shown.place(flags[size_t(f - 1)]);
        mc.place(shown, c->attr("flag"), {}, f, f);
        mc.stopAt(f);
        label.place(cardText(mb, capitals(a) ? c->attr("capital") : c->attr("name"), flagCard),
                    "txt", {}, f, f);
        label.stopAt(f);
    }
    for (int k = 1; k <= 4; ++k) {
        double y = -215 + 120.0 * (k - 1);
        bg.place(mc, fmt::format("mc{}", k), At(-395, y));
        bg.place(dropPlace(mb, flagCard), fmt::format("target{}", k), At(-160, y));
    }
    for (int k = 1; k <= 6; ++k)
        bg.place(label, fmt::format("object{}", k), At(230, -225 + 95.0 * (k - 1)));
    bg.place(buddy(mb), "buddy", At(440, 300).scale(0.26));
}

void flagSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    for (const XmlElement* c : flagCountries(a))
        out.push_back(capitals(a) ? voice(c->attr("capital")) : countryVoice(c->attr("name")));
}

void checkFlags(const Activity& a, std::vector<std::string>& out)
{
    std::vector<const XmlElement*> countries = flagCountries(a);
    // Four new flags a round for three rounds, and two more for the extra labels.
    if (countries.size() < 14)
        out.push_back(fmt::format("{} flags are too few for three rounds of four and two others",
                                  countries.size()));
    std::set<std::string> continents;
    for (const XmlElement* c : countries) continents.insert(c->attr("continent"));
    if (continents.size() < 4)
        out.push_back(
            fmt::format("its flags come from {} continents, not four or more", continents.size()));
}

}  // namespace

ROZUV_LABEL_SCENES(geography,
                   {"CountriesAndContinents", drawCountries, countrySounds, checkCountries},
                   {"Flags", drawFlags, flagSounds, checkFlags})

}  // namespace rz::content::label
