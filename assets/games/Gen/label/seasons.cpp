// The picture scenes whose pictures carry their answers as frame labels. Seasons: two pictures a
// round over their places and four season labels. Flags by continent, on the same rounds: two
// flags with their countries' names and four continent labels. States of matter: three pictures
// and their three labels. Each picture holds a child named after what it shows, which is how a
// child who looks at it knows it.

#include <fmt/format.h>
#include <map>
#include <set>

#include "../drag/DragScene.h"
#include "games/base/game_base.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

constexpr std::string_view seasonNames[] = {"winter", "spring", "summer", "autumn"};
constexpr int boards = 3;

std::vector<Shown> shownThings(const Activity& a)
{
    std::string type = a.game ? a.game->attr("GameType") : "";
    std::vector<Shown> out;
    if (type == "FlagsAndContinent") {
        for (const XmlElement* c : sharedData("words/countries.xml").childrenNamed("country"))
            if (c->has("continent") && kit::hasFlag(c->attr("flag")))
                out.push_back({c->attr("flag"), "", c->attr("continent"), c->attr("name")});
        return out;
    }
    bool seasons = type == "ScienceSeasons";
    const XmlElement& list =
        sharedData(seasons ? "words/seasons.xml" : "words/states-of-matter.xml");
    for (const XmlElement* t : list.childrenNamed("thing"))
        out.push_back(
            {t->attr("word"), t->attr("picture"), t->attr(seasons ? "season" : "state"), ""});
    return out;
}

constexpr kit::Size pictureCard{250, 190};
constexpr kit::Size answerCard{280, 72};
// The plate of a country's name under its flag.
constexpr kit::Size captionPlate{300, 60};

// One clip a picture, a thing a frame, labelled with its answer.
SymbolId pictureClip(MovieBuilder& mb, const std::vector<Shown>& things)
{
    ClipBuilder mc = mb.clip({}, int(things.size()));
    mc.place(drag::panel(mb, pictureCard), "card");
    for (size_t i = 0; i < things.size(); ++i) {
        int f = int(i) + 1;
        const Shown& t = things[i];
        mc.label(f, t.answer);
        ClipBuilder shown = mb.clip();
        if (t.picture.empty()) {
            shown.place(kit::flag(mb, t.thing, {-104, -78, 208, 156}));
        } else {
            shown.place(kit::picture(mb, t.picture, {-82, -82, 164, 164}));
        }
        mc.place(shown, t.thing, {}, f, f);
        mc.stopAt(f);
    }
    return mc;
}

// The country's name under its flag, a frame a country, labelled with the name.
SymbolId captionClip(MovieBuilder& mb, const std::vector<Shown>& things)
{
    ClipBuilder mca = mb.clip({}, int(things.size()));
    for (size_t i = 0; i < things.size(); ++i) {
        int f = int(i) + 1;
        mca.label(f, things[i].caption);
        mca.place(namePlate(mb, things[i].caption, captionPlate), "name", {}, f, f);
        mca.stopAt(f);
    }
    return mca;
}

void drawTwoPictures(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    std::vector<Shown> things = shownThings(a);
    const bool flags = a.game && a.game->attr("GameType") == "FlagsAndContinent";
    bg.place(roundBoards(mb, {900, 400}, boards), "bg", At(0, -100));
    SymbolId picture = pictureClip(mb, things);
    constexpr double xs[] = {-220, 220};
    for (int k = 1; k <= 2; ++k) {
        double x = xs[k - 1];
        if (flags) {
            bg.place(captionClip(mb, things), fmt::format("mca{}", k), At(x, -50));
        } else {
            // A mat under each picture, in the colour of the round's board.
            bg.place(roundBoards(mb, {290, 230}, boards), fmt::format("mca{}", k), At(x, -175));
        }
        bg.place(picture, fmt::format("mc{}", k), At(x, -185));
        bg.place(dropPlace(mb, answerCard), fmt::format("target{}", k), At(x, 40));
    }
    // Season labels: at each frame of the board, the four seasons in another order. Continent
    // labels: empty, for the game to write.
    std::vector<SymbolId> labels;
    for (int k = 1; k <= 4; ++k) {
        if (flags) {
            labels.push_back(hitLabel(mb, answerCard, 1));
            continue;
        }
        ClipBuilder l = mb.clip({}, boards);
        l.place(drag::card(mb, answerCard), "card");
        for (int f = 1; f <= boards; ++f) {
            std::string_view season = seasonNames[size_t(k - 1 + f - 1) % std::size(seasonNames)];
            l.place(cardText(mb, season, answerCard), "txt", {}, f, f);
            l.stopAt(f);
        }
        labels.push_back(l);
    }
    for (int k = 1; k <= 4; ++k)
        bg.place(labels[size_t(k - 1)], fmt::format("object{}", k),
                 At(k % 2 ? -150 : 150, k <= 2 ? 180 : 270));
    bg.place(buddy(mb), "buddy", At(390, 300).scale(0.3));
}

void drawThreePictures(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    std::vector<Shown> things = shownThings(a);
    bg.place(roundBoards(mb, {950, 400}, boards), "bg", At(0, -82));
    SymbolId picture = pictureClip(mb, things);
    SymbolId label = hitLabel(mb, answerCard, boards);
    constexpr double xs[] = {-320, 0, 320};
    for (int k = 1; k <= 3; ++k) {
        double x = xs[k - 1];
        bg.place(picture, fmt::format("mc{}", k), At(x, -150));
        bg.place(dropPlace(mb, answerCard), fmt::format("target{}", k), At(x, 45));
        bg.place(label, fmt::format("object{}", k), At(x, 195));
    }
    bg.place(buddy(mb), "buddy", At(0, 352).scale(0.24));
}

void answerSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    std::set<std::string> said;
    for (const Shown& t : shownThings(a))
        if (said.insert(t.answer).second) out.push_back(voice(t.answer));
}

// At least `least` pictures carrying `answers` different answers or more; when a round shows
// every answer at once, three rounds of new pictures need three pictures of each.
void checkPictures(const std::vector<Shown>& things, std::vector<std::string>& out, size_t least,
                   int answers, bool roundShowsAll)
{
    if (things.size() < least)
        out.push_back(fmt::format("{} pictures are too few; it needs {}", things.size(), least));
    std::map<std::string, int> count;
    for (const Shown& t : things) {
        ++count[t.answer];
        if (!t.picture.empty() && !kit::hasPicture(t.picture))
            out.push_back(fmt::format("no picture called {}", t.picture));
        if (!fitsCard(t.answer, answerCard))
            out.push_back(fmt::format("{} is too long for its label", t.answer));
        if (!t.caption.empty() && !fitsCard(t.caption, captionPlate))
            out.push_back(fmt::format("{} is too long for its plate", t.caption));
    }
    if (int(count.size()) < answers)
        out.push_back(
            fmt::format("its pictures carry {} answers, not {} or more", count.size(), answers));
    if (roundShowsAll)
        for (const auto& [answer, n] : count)
            if (n < 3) out.push_back(fmt::format("only {} pictures show {}", n, answer));
}

void checkThings(const Activity& a, std::vector<std::string>& out)
{
    for (std::string& p : pictureProblems(a.game ? a.game->attr("GameType") : "", shownThings(a)))
        out.push_back(std::move(p));
}

}  // namespace

std::vector<std::string> pictureProblems(std::string_view gameType,
                                         const std::vector<Shown>& things)
{
    std::vector<std::string> out;
    if (gameType == "scienceStates") {
        checkPictures(things, out, 9, 3, true);
    } else if (gameType == "FlagsAndContinent") {
        checkPictures(things, out, 6, 4, false);
    } else {
        checkPictures(things, out, 8, 2, false);
        // Each board's four labels carry the four seasons, so a picture may show no other answer.
        for (const Shown& t : things)
            if (std::find(std::begin(seasonNames), std::end(seasonNames), t.answer) ==
                std::end(seasonNames))
                out.push_back(fmt::format("{} is no season", t.answer));
    }
    return out;
}

ROZUV_LABEL_SCENES(seasons, {"ScienceSeasons", drawTwoPictures, answerSounds, checkThings},
                   {"statesOfMatter", drawThreePictures, answerSounds, checkThings})

}  // namespace rz::content::label
