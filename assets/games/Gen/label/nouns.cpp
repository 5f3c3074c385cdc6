// The sorting scenes of two kinds: two cards over their places, each with a frame a thing of the
// first kind, a frame "blank", then a frame a thing of the second kind, and the kinds' labels.
// What the cards show comes from the activity: `first` and `second`, lists of words (nouns, and
// singular things whose plural adds "s") or of pictures (food, living things) or of shapes. Each
// frame holds a child named after what it shows, which is how a child who looks at it knows it.

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "../drag/DragScene.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

constexpr int boards = 3;
constexpr kit::Size itemCard{320, 250};
constexpr kit::Size kindCard{280, 76};

// The labels of the two kinds by GameType: their texts, and whether the label's frame names its
// voice (else its text does, or the game writes it).
struct Kinds
{
    std::string_view type, first, second;
    bool byFrame;
};
constexpr Kinds kinds[] = {
    {"commonpropernoun01", "common noun", "proper noun", true},
    {"scienceFood", "healthy", "unhealthy", false},
    {"Science - Living Nonliving", "living", "non-living", false},
    {"SingularvsPlurallayout", "singular", "plural", true},
    {"Math2d3d", "", "", false},
};

std::string typeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : std::string();
}

const Kinds* kindsOf(const Activity& a)
{
    for (const Kinds& k : kinds)
        if (k.type == typeOf(a)) return &k;
    return nullptr;
}

std::vector<std::string> listOf(const Activity& a, std::string_view name)
{
    std::vector<std::string> out;
    for (const std::string& w : games::splitAt(a.arg(std::string(name)), ','))
        if (!w.empty()) out.push_back(w);
    return out;
}

std::string pluralOf(const std::string& word)
{
    return word + "s";
}

// What a frame shows, as written or drawn: `name` is what the frame is labelled and its child
// called; `plural` draws three of the thing under its plural.
struct Item
{
    std::string name;
    bool plural = false;
};

std::vector<Item> sectionOf(const Activity& a, std::string_view list)
{
    std::vector<Item> out;
    const bool plurals = typeOf(a) == "SingularvsPlurallayout" && list == "second";
    for (const std::string& w : listOf(a, list)) out.push_back({w, plurals});
    return out;
}

SymbolId word(MovieBuilder& mb, std::string_view text, double y)
{
    return kit::label(mb, text, 48, pal::ink, movie::Align::Centre, {-150, y - 34, 300, 68},
                      pal::rgb(0xFFFFFF, 0));
}

// What one frame of an item card shows.
SymbolId itemArt(MovieBuilder& mb, std::string_view type, const Item& item)
{
    ClipBuilder shown = mb.clip();
    if (type == "Math2d3d") {
        bool flat =
            std::ranges::find(kit::planeShapeNames(), item.name) != kit::planeShapeNames().end();
        shown.place(flat ? kit::planeShape(mb, item.name, pal::blue, 170)
                         : kit::solid(mb, item.name, pal::orange, 180));
    } else if (type == "commonpropernoun01") {
        shown.place(word(mb, item.name, 0));
    } else if (type == "SingularvsPlurallayout") {
        std::string picture = drag::pictureName(item.name);
        int n = item.plural ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            double x = (i - (n - 1) / 2.0) * 92;
            shown.place(kit::picture(mb, picture, {x - 44, -100, 88, 88}), "thing");
        }
        shown.place(word(mb, item.plural ? pluralOf(item.name) : item.name, 62));
    } else {
        shown.place(kit::picture(mb, drag::pictureName(item.name), {-90, -95, 180, 180}));
    }
    return shown;
}

SymbolId itemClip(const Activity& a, MovieBuilder& mb)
{
    const std::string type = typeOf(a);
    std::vector<Item> frames = sectionOf(a, "first");
    frames.push_back({"blank"});
    for (const Item& i : sectionOf(a, "second")) frames.push_back(i);
    ClipBuilder mc = mb.clip({}, int(frames.size()));
    if (type == "commonpropernoun01") {
        // A card in another colour each round, the same for both words, and never the colour of
        // the board behind them (`roundBoards`).
        const Color faces[] = {pal::peachPanel, pal::rosePanel, pal::lilacPanel, pal::paper};
        ClipBuilder in = mb.clip({}, int(std::size(faces)));
        for (int f = 1; f <= int(std::size(faces)); ++f) {
            in.place(drag::panel(mb, itemCard, faces[f - 1]), {}, {}, f, f);
            in.stopAt(f);
        }
        mc.place(in, "inMc");
    } else {
        mc.place(drag::panel(mb, itemCard), "card");
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        int f = int(i) + 1;
        mc.label(f, frames[i].name);
        if (frames[i].name != "blank")
            mc.place(itemArt(mb, type, frames[i]), frames[i].name, {}, f, f);
        mc.stopAt(f);
    }
    return mc;
}

// A kind's label: its text on a card of the board's colour, a frame a board, the hit area over
// its middle; a label named by its frame carries the kind as the label of its one frame.
SymbolId kindLabel(MovieBuilder& mb, std::string_view text, bool byFrame)
{
    const Color faces[] = {pal::paper, pal::lemonPanel, pal::mintPanel};
    const int frames = byFrame ? 1 : boards;
    ClipBuilder c = mb.clip({}, frames);
    for (int f = 1; f <= frames; ++f) {
        c.place(drag::panel(mb, kindCard, faces[f - 1]), "card", {}, f, f);
        c.stopAt(f);
    }
    if (byFrame) c.label(1, std::string(text));
    c.place(cardText(mb, text, kindCard), "txt");
    c.place(mb.shape(build::roundRect(
                {-kindCard.w * 0.35, -kindCard.h * 0.3, kindCard.w * 0.7, kindCard.h * 0.6}, 8,
                pal::rgb(0xFFFFFF, 0))),
            "hit");
    return c;
}

void draw(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const Kinds& k = *kindsOf(a);
    const std::string type = typeOf(a);
    bg.place(roundBoards(mb, {860, 420}, boards), "bg", At(0, -90));
    SymbolId mc = itemClip(a, mb);
    constexpr double xs[] = {-200, 200};
    for (int n = 1; n <= 2; ++n) {
        double x = xs[n - 1];
        if (type == "scienceFood")
            bg.place(roundBoards(mb, {itemCard.w + 30, itemCard.h + 30}, boards),
                     fmt::format("mca{}", n), At(x, -150));
        bg.place(mc, fmt::format("mc{}", n), At(x, -150));
        bg.place(dropPlace(mb, kindCard), fmt::format("target{}", n), At(x, 55));
    }
    if (type == "Math2d3d") {
        SymbolId label = hitLabel(mb, kindCard, boards);
        for (int n = 1; n <= 3; ++n)
            bg.place(label, fmt::format("object{}", n), At(-310 + 310.0 * (n - 1), 205));
    } else {
        bg.place(kindLabel(mb, k.first, k.byFrame), "object1", At(-160, 205));
        bg.place(kindLabel(mb, k.second, k.byFrame), "object2", At(160, 205));
    }
    bg.place(buddy(mb, "orange"), "buddy", At(0, 352).scale(0.24));
}

void sounds(const Activity& a, std::vector<SoundNeed>& out)
{
    const Kinds& k = *kindsOf(a);
    if (typeOf(a) != "Math2d3d") {
        for (std::string_view kind : {k.first, k.second})
            out.push_back(kind == "non-living" ? voice("non living", kind) : voice(kind));
        return;
    }
    std::set<std::string> said;
    for (std::string_view list : {"first", "second"})
        for (const std::string& s : listOf(a, list))
            if (said.insert(s).second) out.push_back(voice(s));
}

// "baby" takes "babies"; "key" takes "keys".
bool consonantY(const std::string& w)
{
    return w.size() >= 2 && w.back() == 'y' &&
           std::string_view("aeiou").find(w[w.size() - 2]) == std::string_view::npos;
}

bool startsUpper(const std::string& w)
{
    return !w.empty() && w[0] >= 'A' && w[0] <= 'Z';
}

void check(const Activity& a, std::vector<std::string>& out)
{
    const Kinds* k = kindsOf(a);
    if (!k) {
        out.push_back(fmt::format("{} sorts no two kinds", typeOf(a)));
        return;
    }
    const std::string type = typeOf(a);
    std::vector<std::string> first = listOf(a, "first"), second = listOf(a, "second");
    // Three rounds take one thing of each kind, never one twice.
    for (auto [name, list] : {std::pair{"first", &first}, std::pair{"second", &second}})
        if (list->size() < 3)
            out.push_back(
                fmt::format("its {} kind has {} things, not 3 or more", name, list->size()));
    std::set<std::string> seen;
    for (const auto* list : {&first, &second})
        for (const std::string& w : *list) {
            if (w == "blank" || !seen.insert(games::lowerCase(w)).second)
                out.push_back(fmt::format("{} cannot stand in its list", w));
            if (type == "Math2d3d") {
                if (!kit::drawnAsShape(w))
                    out.push_back(fmt::format("{} is no shape the kit draws", w));
                if (!fitsCard(w, kindCard))
                    out.push_back(fmt::format("{} is too long for its label", w));
            } else if (type != "commonpropernoun01" && !drag::hasPictureFor(w)) {
                out.push_back(fmt::format("no picture for {}", w));
            }
        }
    auto isIn = [](const std::vector<std::string>& names, const std::string& n) {
        return std::ranges::find(names, n) != names.end();
    };
    if (type == "Math2d3d") {
        for (const std::string& w : first)
            if (!isIn(kit::planeShapeNames(), w)) out.push_back(fmt::format("{} is not flat", w));
        for (const std::string& w : second)
            if (!isIn(kit::solidNames(), w)) out.push_back(fmt::format("{} is not solid", w));
        // The third label names a shape of neither card; it must not also be one of them.
        const games::Meanings meanings = sharedMeanings();
        for (const std::string& x : seen)
            for (const std::string& y : seen)
                if (x != y && meanings.alsoIs(x, y))
                    out.push_back(fmt::format("a {} is also a {}", x, y));
    }
    if (type == "commonpropernoun01") {
        for (const std::string& w : first)
            if (startsUpper(w)) out.push_back(fmt::format("{} is written as a proper noun", w));
        for (const std::string& w : second)
            if (!startsUpper(w)) out.push_back(fmt::format("{} is written as a common noun", w));
    }
    if (type == "SingularvsPlurallayout") {
        // Each thing's plural adds "s" and differs from it, so that it shows one way only.
        static const std::set<std::string> same = {"sheep", "fish", "deer",  "moose", "mouse",
                                                   "child", "foot", "tooth", "goose", "person"};
        for (const auto* list : {&first, &second})
            for (const std::string& w : *list)
                if (same.contains(w) || w.ends_with('s') || w.ends_with('x') || w.ends_with("ch") ||
                    w.ends_with("sh") || consonantY(w))
                    out.push_back(fmt::format("{} takes no plain plural in \"s\"", w));
    }
}

}  // namespace

ROZUV_LABEL_SCENES(nouns, {"commonpropernoun01", draw, sounds, check})

}  // namespace rz::content::label
