// The scenes of two pictures and their words, and of two fractions. Words: a board that changes
// with the round, two pictures each over its place, and the labels below, written by the game
// with the word that the picture's frame carries; each picture holds a child named after what it
// shows, which is how a child who looks at it knows it. Fractions: two drawn fractions whose
// parts are pieces to count, and labels that write a fraction in numbers on each frame.

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/shapes.h"
#include "games/base/game_base.h"
#include "games/base/sounds.h"
#include "label_art.h"
#include "scene.h"
#include "shapes_art.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace sh = games::label::shapes;

constexpr int boards = 3;
constexpr kit::Size pictureCard{250, 200};
constexpr kit::Size wordCard{260, 72};

std::string_view listOf(std::string_view type)
{
    if (type == "3dShapes") return "words/solids.xml";
    if (type == "body covering") return "words/body-coverings.xml";
    if (type == "sciencerecycling") return "words/recycling.xml";
    if (type == "scienceFoodtaste") return "words/tastes.xml";
    return "words/animal-homes.xml";
}

std::vector<std::string> split(const std::string& s)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < s.size()) {
        size_t comma = s.find(',', at);
        if (comma == std::string::npos) comma = s.size();
        if (comma > at) out.push_back(s.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

std::vector<Thing> thingsOf(std::string_view type)
{
    std::vector<Thing> out;
    for (const XmlElement* t : sharedData(listOf(type)).childrenNamed("thing"))
        out.push_back({t->attr("word"), t->attr("picture"), t->attr("solid"), t->attr("answer"),
                       split(t->attr("alsoFits"))});
    return out;
}

// The solids come twice, each in two colours, so that a game of three rounds shows six
// pictures; the other lists are as they stand.
std::vector<Thing> framesOf(std::string_view type)
{
    std::vector<Thing> things = thingsOf(type);
    if (type != "3dShapes") return things;
    std::vector<Thing> twice = things;
    twice.insert(twice.end(), things.begin(), things.end());
    return twice;
}

// The homes' frames: each group of 13 takes the list from another place on, so that the groups
// differ and none depends on the board behind it; the frames between groups show nothing.
std::vector<std::optional<Thing>> homeFrames(const std::vector<Thing>& things)
{
    std::vector<std::optional<Thing>> frames(size_t(sh::groups * sh::groupStride - 1));
    if (things.empty()) return frames;
    for (int g = 1; g <= sh::groups; ++g) {
        std::vector<int> group = sh::homeGroup(g);
        for (size_t i = 0; i < group.size(); ++i)
            frames[size_t(group[i] - 1)] = things[(size_t(g - 1) * 4 + i) % things.size()];
    }
    return frames;
}

constexpr Color solidColours[] = {pal::orange, pal::teal, pal::purple, pal::coral, pal::blue};

// One clip a picture, a thing a frame, labelled with its word.
SymbolId pictureClip(MovieBuilder& mb, const std::vector<std::optional<Thing>>& frames)
{
    ClipBuilder mc = mb.clip({}, int(frames.size()));
    mc.place(drag::panel(mb, pictureCard), "card");
    for (size_t i = 0; i < frames.size(); ++i) {
        int f = int(i) + 1;
        mc.stopAt(f);
        if (!frames[i]) continue;
        const Thing& t = *frames[i];
        mc.label(f, t.answer);
        ClipBuilder shown = mb.clip();
        if (!t.solid.empty()) {
            shown.place(kit::solid(
                mb, t.solid,
                solidColours[(i + i / std::size(solidColours)) % std::size(solidColours)], 170));
        } else {
            shown.place(kit::picture(mb, t.picture, {-82, -82, 164, 164}));
        }
        mc.place(shown, t.word, {}, f, f);
    }
    return mc;
}

std::vector<std::optional<Thing>> pictureFrames(std::string_view type)
{
    if (type == "animal home") return homeFrames(thingsOf(type));
    std::vector<std::optional<Thing>> out;
    for (Thing& t : framesOf(type)) out.emplace_back(std::move(t));
    return out;
}

// Two pictures over their places on a board, their labels in a row below.
void drawWords(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const std::string type = gameTypeOf(a);
    const bool homes = type == "animal home";
    const bool mats = type == "sciencerecycling" || type == "scienceFoodtaste";
    const int backs = homes ? sh::groups : boards;
    bg.place(roundBoards(mb, {900, 390}, backs), "bg", At(0, -95));
    SymbolId picture = pictureClip(mb, pictureFrames(type));
    constexpr double xs[] = {-220, 220};
    for (int k = 1; k <= 2; ++k) {
        double x = xs[k - 1];
        if (mats)
            bg.place(roundBoards(mb, {290, 240}, backs), fmt::format("mca{}", k), At(x, -178));
        bg.place(picture, fmt::format("mc{}", k), At(x, -185));
        bg.place(dropPlace(mb, wordCard), fmt::format("target{}", k), At(x, 40));
    }
    SymbolId label = hitLabel(mb, wordCard, backs);
    const int labels = homes ? 2 : 3;
    for (int k = 1; k <= labels; ++k) {
        double x = labels == 2 ? xs[k - 1] : -310 + 310.0 * (k - 1);
        bg.place(label, fmt::format("object{}", k), At(x, 185));
    }
    bg.place(buddy(mb), "buddy", At(0, 356).scale(0.42));
}

void wordSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    std::set<std::string> said;
    for (const Thing& t : thingsOf(gameTypeOf(a)))
        if (said.insert(games::lowerCase(t.answer)).second) out.push_back(voice(t.answer));
}

}  // namespace

std::vector<std::string> wordProblems(std::string_view type, const std::vector<Thing>& things)
{
    std::vector<std::string> out;
    std::set<std::string> answers;
    for (const Thing& t : things) {
        answers.insert(games::lowerCase(t.answer));
        if (t.solid.empty() && !kit::hasPicture(t.picture))
            out.push_back(fmt::format("no picture called {}", t.picture));
        if (!t.solid.empty() && std::find(kit::solidNames().begin(), kit::solidNames().end(),
                                          t.solid) == kit::solidNames().end())
            out.push_back(fmt::format("no solid called {}", t.solid));
        if (!fitsCard(t.answer, wordCard))
            out.push_back(fmt::format("{} is too long for its label", t.answer));
    }
    for (const Thing& t : things)
        for (const std::string& also : t.alsoFits)
            if (answers.contains(games::lowerCase(also)))
                out.push_back(fmt::format("{} also fits the {}", also, t.word));
    const bool homes = type == "animal home";
    // Three rounds of two pictures: six pictures with two words, or a third for the extra label.
    if (answers.size() < (homes ? 2u : 3u))
        out.push_back(fmt::format("its pictures carry {} words, not {} or more", answers.size(),
                                  homes ? 2 : 3));
    std::map<std::string, int> count;
    for (const Thing& t : things) ++count[games::lowerCase(t.answer)];
    int most = 0;
    for (const auto& [w, n] : count) most = std::max(most, n);
    const int pictures =
        homes ? std::min<int>(sh::groupSize, int(things.size())) : int(things.size());
    // Each round needs a picture whose word is not the most common one.
    if (pictures - std::min(most, pictures) < 3 || pictures < 6)
        out.push_back(fmt::format("{} pictures cannot make three rounds of two words", pictures));
    if (homes && int(things.size()) < sh::groupSize)
        out.push_back(
            fmt::format("{} homes are too few for a group of {}", things.size(), sh::groupSize));
    return out;
}

// --- Fractions ---

namespace {

void checkWords(const Activity& a, std::vector<std::string>& out)
{
    for (std::string& p : wordProblems(gameTypeOf(a), framesOf(gameTypeOf(a))))
        out.push_back(std::move(p));
}

constexpr kit::Size fractionCard{150, 150};
constexpr double fractionText = 44;

// The fraction of each frame, in the order of its voices.
struct Fraction
{
    int shaded, parts;
};
constexpr Fraction fractions[] = {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {1, 4}};

SymbolId fractionPictures(MovieBuilder& mb)
{
    ClipBuilder mc = mb.clip({}, int(std::size(fractions)));
    mc.place(drag::panel(mb, pictureCard), "card");
    for (size_t i = 0; i < std::size(fractions); ++i) {
        int f = int(i) + 1;
        mc.label(f, std::string(sh::fractionVoices[i]));
        mc.place(kit::fraction(mb, fractions[i].shaded, fractions[i].parts, "pie", 160), "fraction",
                 At(0, -4), f, f);
        mc.stopAt(f);
    }
    return mc;
}

// A label that writes the fraction of each frame as a child writes it: the shaded parts over
// the parts, in fields "top" and "bottom" with a bar between.
SymbolId fractionLabel(MovieBuilder& mb)
{
    const double w = fractionCard.w, h = fractionCard.h;
    ClipBuilder c = mb.clip({}, int(std::size(fractions)));
    c.place(drag::card(mb, fractionCard), "card");
    c.place(mb.shape(build::roundRect({-w * 0.35, -h * 0.3, w * 0.7, h * 0.6}, 8,
                                      pal::rgb(0xFFFFFF, 0))),
            "hit");
    c.place(mb.shape(build::roundRect({-30, -3, 60, 6}, 3, pal::ink)), "bar");
    for (size_t i = 0; i < std::size(fractions); ++i) {
        int f = int(i) + 1;
        auto number = [&](int n, double y) {
            return kit::label(mb, std::to_string(n), fractionText, pal::ink, movie::Align::Centre,
                              {-w / 2 + 10, y, w - 20, fractionText * 1.3});
        };
        c.place(number(fractions[i].shaded, -8 - fractionText * 1.3), "top", {}, f, f);
        c.place(number(fractions[i].parts, 6), "bottom", {}, f, f);
        c.stopAt(f);
    }
    return c;
}

void drawFractions(const Activity&, MovieBuilder& mb, ClipBuilder& bg)
{
    bg.place(roundBoards(mb, {900, 430}, boards), "bg", At(0, -78));
    SymbolId picture = fractionPictures(mb);
    constexpr double xs[] = {-220, 220};
    for (int k = 1; k <= 2; ++k) {
        bg.place(picture, fmt::format("mc{}", k), At(xs[k - 1], -175));
        bg.place(dropPlace(mb, fractionCard), fmt::format("target{}", k), At(xs[k - 1], 30 + 10));
    }
    SymbolId label = fractionLabel(mb);
    for (int k = 1; k <= 3; ++k)
        bg.place(label, fmt::format("object{}", k), At(-260 + 260.0 * (k - 1), 215));
    bg.place(buddy(mb), "buddy", At(415, 350).scale(0.42));
}

void fractionSounds(const Activity&, std::vector<SoundNeed>& out)
{
    for (std::string_view v : sh::fractionVoices) {
        SoundNeed n = voice(v, sh::fractionSaid(v));
        n.file = std::string(games::sounds::sharedVoices) + n.file;
        n.shared = true;
        out.push_back(std::move(n));
    }
}

// What a fraction's voice says in numbers: "two-third" is 2 of 3.
std::optional<Fraction> numbersOf(std::string_view voice)
{
    static const std::map<std::string, int, std::less<>> counts = {
        {"one", 1}, {"two", 2}, {"three", 3}};
    static const std::map<std::string, int, std::less<>> parts = {
        {"half", 2}, {"third", 3}, {"fourth", 4}};
    if (voice == "half") return Fraction{1, 2};
    size_t dash = voice.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto c = counts.find(voice.substr(0, dash));
    auto p = parts.find(voice.substr(dash + 1));
    if (c == counts.end() || p == parts.end()) return std::nullopt;
    return Fraction{c->second, p->second};
}

void checkFractions(const Activity&, std::vector<std::string>& out)
{
    for (size_t i = 0; i < std::size(fractions); ++i) {
        auto said = numbersOf(sh::fractionVoices[i]);
        if (!said || said->shaded != fractions[i].shaded || said->parts != fractions[i].parts)
            out.push_back(fmt::format("frame {} says {} but shows {} of {}", i + 1,
                                      sh::fractionVoices[i], fractions[i].shaded,
                                      fractions[i].parts));
    }
}

}  // namespace

ROZUV_LABEL_SCENES(shapes, {"dShapes", drawWords, wordSounds, checkWords},
                   {"fraction", drawFractions, fractionSounds, checkFractions})

}  // namespace rz::content::label
