// The column sorting scenes. Sight words: three word plates in a row, a place under each and three
// labels below; the plates show jumbles, or blends on the rounds that sort words by blend.
// Columns: two or three columns, each a header over two places, and the labels in a row below;
// the rhymes with pictures head each column with a picture of its header word. Labels and places
// are one clip: its frames but the last are the looks of a label, the last is an empty place.
// The words come from the activity's word list; the content build refuses a list whose words
// could sort more than one way, and sight words whose letters could spell a rude word.

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/columns.h"
#include "games/base/game_base.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using games::label::columns::Group;
namespace pal = kit::palette;
namespace columns = games::label::columns;

constexpr int looks = 3;
constexpr double wordText = 40;
constexpr kit::Size sightCard{250, 84};
constexpr kit::Size columnCard{210, 80};
constexpr kit::Size headerPlate{300, 96};
constexpr kit::Size narrowPlate{270, 96};  // three columns of headers
constexpr double headerText = 44;
constexpr kit::Size sightPlate{250, 100};  // a jumble or a blend over its place
constexpr double sightText = 50;
constexpr kit::Size picturePlate{300, 190};
constexpr kit::Size narrowCard{190, 80};  // three columns of labels

std::string typeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : std::string();
}

std::string listOf(const Activity& a)
{
    return a.game && !a.game->children.empty() ? a.game->children.front().attr("array") : "";
}

bool plainList(const Activity& a)
{
    return typeOf(a) == "sightWords01";
}

int columnsOf(const Activity& a)
{
    return typeOf(a) == "rhymingword02" ? 3 : 2;
}

// The plate a header stands on, in a scene of plates.
kit::Size headerOf(const Activity& a)
{
    if (plainList(a) || typeOf(a) == "Consonant Blends1") return sightPlate;
    return columnsOf(a) == 3 ? narrowPlate : headerPlate;
}

kit::Size cardOf(const Activity& a)
{
    if (plainList(a) || typeOf(a) == "Consonant Blends1") return sightCard;
    return columnsOf(a) == 3 ? narrowCard : columnCard;
}

// Every word a label can show.
std::vector<std::string> wordsOf(const Activity& a)
{
    if (plainList(a)) return columns::wordsOf(listOf(a));
    std::vector<std::string> out;
    for (const Group& g : columns::groupsOf(listOf(a)))
        out.insert(out.end(), g.words.begin(), g.words.end());
    return out;
}

// --- The pieces ---

// Labels and places: `looks` cards in soft colours, each with the text field "txt" and the part
// "hit" that must touch a place, and then the empty place.
SymbolId cardsAndPlace(MovieBuilder& mb, kit::Size size)
{
    const Color faces[] = {pal::paper, pal::skyPanel, pal::lemonPanel};
    ClipBuilder c = mb.clip({}, looks + 1);
    for (int f = 1; f <= looks; ++f)
        c.place(drag::panel(mb, size, faces[f - 1], pal::paperLip, 18), "card", {}, f, f);
    c.place(drag::textField(mb, wordText,
                            {-size.w / 2 + 8, -wordText * 0.7, size.w - 16, wordText * 1.4}),
            "txt", {}, 1, looks);
    c.place(mb.shape(build::roundRect({-size.w * 0.3, -size.h * 0.3, size.w * 0.6, size.h * 0.6}, 8,
                                      pal::rgb(0xFFFFFF, 0))),
            "hit", {}, 1, looks);
    c.place(dropPlace(mb, size), "place", {}, looks + 1, looks + 1);
    for (int f = 1; f <= looks + 1; ++f) c.stopAt(f);
    return c;
}

const Color plateFaces[] = {pal::lemon, pal::rgb(0xBFE3FF), pal::rgb(0xC9F0D6)};

// A plate for a header or a jumble, a colour a frame, its field "txt" for the game to fill.
SymbolId headerPlates(MovieBuilder& mb, kit::Size size, double textSize)
{
    ClipBuilder c = mb.clip({}, looks);
    for (int f = 1; f <= looks; ++f) {
        c.place(drag::panel(mb, size, plateFaces[f - 1], pal::paperLip), "plate", {}, f, f);
        c.stopAt(f);
    }
    c.place(drag::textField(mb, textSize,
                            {-size.w / 2 + 10, -textSize * 0.7, size.w - 20, textSize * 1.4},
                            movie::Align::Centre, pal::ink, plateFaces[0]),
            "txt");
    return c;
}

// The picture headers: a frame a group, its picture over its header word.
SymbolId pictureHeaders(MovieBuilder& mb, const std::vector<Group>& groups)
{
    ClipBuilder c = mb.clip({}, int(groups.size()));
    c.place(drag::panel(mb, picturePlate, pal::paper, pal::paperLip));
    for (size_t i = 0; i < groups.size(); ++i) {
        int f = int(i) + 1;
        const std::string& word = groups[i].header;
        c.place(kit::picture(mb, drag::pictureName(word), {-55, -88, 110, 110}), word, {}, f, f);
        c.place(
            kit::label(mb, word, headerText, pal::ink, movie::Align::Centre, {-140, 28, 280, 60}),
            "txt", {}, f, f);
        c.stopAt(f);
    }
    return c;
}

void drawSightWords(const Activity&, MovieBuilder& mb, ClipBuilder& bg)
{
    bg.place(roundBoards(mb, {940, 540}, looks), "bg", At(0, 40));
    SymbolId plate = headerPlates(mb, sightPlate, sightText);
    SymbolId card = cardsAndPlace(mb, sightCard);
    constexpr double xs[] = {-310, 0, 310};
    for (int k = 1; k <= 3; ++k) {
        bg.place(plate, fmt::format("mc{}", k), At(xs[k - 1], -170));
        bg.place(card, fmt::format("target{}", k), At(xs[k - 1], -30));
    }
    for (int k = 1; k <= 3; ++k) bg.place(card, fmt::format("object{}", k), At(xs[k - 1], 115));
    bg.place(buddy(mb), "buddy", At(0, 310).scale(0.4));
}

void drawColumns(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const int columns = columnsOf(a);
    const bool pictures = typeOf(a) == "rhymingwordimg";
    bg.place(roundBoards(mb, {940, 590}, looks), "bg", At(0, 45));
    const std::vector<double> xs =
        columns == 3 ? std::vector<double>{-300, 0, 300} : std::vector<double>{-240, 240};
    // Each column on a board of its own, under its header.
    const double headerY = pictures ? -178 : -195;
    const double firstPlace = pictures ? -40 : -85;
    SymbolId board = drag::panel(mb, {columns == 3 ? 280.0 : 400.0, 250}, pal::rgb(0xFFFFFF, 150),
                                 pal::rgb(0xFFFFFF, 0));
    SymbolId header = pictures ? pictureHeaders(mb, columns::groupsOf(listOf(a)))
                               : headerPlates(mb, headerOf(a), headerText);
    SymbolId card = cardsAndPlace(mb, cardOf(a));
    for (int k = 1; k <= columns; ++k) {
        double x = xs[size_t(k - 1)];
        bg.place(board, {}, At(x, firstPlace + 55));
        bg.place(header, fmt::format("mc{}", k), At(x, headerY));
        bg.place(card, fmt::format("target{}", 2 * k - 1), At(x, firstPlace));
        bg.place(card, fmt::format("target{}", 2 * k), At(x, firstPlace + 105));
    }
    // The labels in one row, or two rows of three.
    const int labels = 2 * columns;
    for (int i = 0; i < labels; ++i) {
        double x = columns == 3 ? -300 + 300.0 * (i % 3) : -345 + 230.0 * i;
        double y = columns == 3 ? 170 + 95.0 * (i / 3) : 185;
        bg.place(card, fmt::format("object{}", i / 2 + 1), At(x, y));
    }
    bg.place(
        buddy(mb), "buddy",
        At(columns == 3 ? 440 : 0, columns == 3 ? 215 : 322).scale(columns == 3 ? 0.26 : 0.28));
}

void wordSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    std::set<std::string> said;
    for (const std::string& w : wordsOf(a))
        if (said.insert(games::lowerCase(w)).second) out.push_back(voice(w));
}

// --- The checks ---

void check(const Activity& a, std::vector<std::string>& out)
{
    if (listOf(a).empty()) {
        out.push_back("its Game element has no word list");
        return;
    }
    std::vector<std::string> rude;
    for (const XmlElement* r : sharedData("words/rude-words.xml").childrenNamed("word"))
        rude.push_back(r->attr("text"));
    for (std::string& p : columns::listProblems(typeOf(a), listOf(a), rude))
        out.push_back(std::move(p));
    auto fits = [](const std::string& text, kit::Size size, double textSize) {
        // Andika's bold letters are a little over half as wide as they are high, on average.
        return double(text.size()) * 0.56 * textSize <= size.w - 16;
    };
    const kit::Size card = cardOf(a);
    for (const std::string& w : wordsOf(a)) {
        if (!fits(w, card, wordText)) out.push_back(fmt::format("{} is too long for its label", w));
        // A sight word's jumble stands on a plate, in larger letters.
        if (plainList(a) && !fits(w, sightPlate, sightText))
            out.push_back(fmt::format("a jumble of {} is too long for its plate", w));
    }
    if (plainList(a)) return;
    for (const Group& g : columns::groupsOf(listOf(a))) {
        // The picture headers write their word under the picture, as wide as a header plate.
        if (!fits(g.header, headerOf(a), headerText))
            out.push_back(fmt::format("{} is too long for its header", g.header));
        if (typeOf(a) == "rhymingwordimg" && !drag::hasPictureFor(g.header))
            out.push_back(fmt::format("no picture of {}", g.header));
    }
}

void drawScene(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    if (typeOf(a) == "sightWords01" || typeOf(a) == "Consonant Blends1") {
        drawSightWords(a, mb, bg);
    } else {
        drawColumns(a, mb, bg);
    }
}

}  // namespace

ROZUV_LABEL_SCENES(columns, {"sightWords01", drawScene, wordSounds, check},
                   {"consonantBlends", drawScene, wordSounds, check})

}  // namespace rz::content::label
