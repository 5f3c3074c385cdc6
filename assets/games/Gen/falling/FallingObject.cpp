// The movies, voices and data checks of the falling-object game. The scene: a backdrop, three
// open crates on the ground (the back of each is its companion, the front its labelled box), an
// item that falls from under the header, a star, the hint hand, and two monsters who watch.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "content/content_class.h"
#include "games/Gen/falling/FallingObject.h"
#include "games/Gen/falling/FallingObjectRounds.h"
#include "games/Gen/tap/quiz_art.h"
#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

namespace falling = games::falling;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
using kit::svg::fill;
using kit::svg::lipped;
using kit::svg::lippedBounds;
using kit::svg::picture;

// The play area's measures, in the backdrop's units (768 high, origin at its centre).
constexpr double laneGap = 310;
constexpr double boxY = 262;
constexpr Size boxSize{290, 150};
// Well under a fifth of the play area, so that the first stop stays clear of the crates and the
// item can still be steered there.
constexpr double itemHeight = 140;

const falling::Activity& rowOf(const Activity& a)
{
    const falling::Activity* row =
        games::findActivity(falling::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) throw std::runtime_error("its TYPE names no activity of the falling-object game");
    return *row;
}

// The flags a CountryFlag activity shows, as its declaration names them.
std::vector<std::string> flagNames(const Activity& a)
{
    return games::splitAt(a.arg("flags"), ',');
}

const XmlElement* countryNamed(std::string_view name)
{
    for (auto* c : sharedData("words/countries.xml").childrenNamed("country")) {
        if (c->attr("name") == name) return c;
    }
    return nullptr;
}

std::string pictureOf(std::string_view word)
{
    for (auto* p : sharedData("words/pictures.xml").childrenNamed("picture")) {
        if (p->attr("word") == word) return p->attr("name");
    }
    return quiz::pictureName(word);
}

falling::Data dataFor(const Activity& a)
{
    const falling::Activity& row = rowOf(a);
    falling::Data d = falling::dataOf(row, *a.game);
    if (row.type == "CountryFlag") d.lists.set("WordArr", flagNames(a));
    return d;
}

// A fraction's name read as parts: "two thirds" is 2 of 3.
std::pair<int, int> fractionParts(std::string_view name)
{
    static const std::map<std::string, int, std::less<>> counts = {
        {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6}, {"seven", 7}};
    static const std::map<std::string, int, std::less<>> parts = {
        {"half", 2},  {"halves", 2}, {"third", 3}, {"thirds", 3}, {"quarter", 4}, {"quarters", 4},
        {"fifth", 5}, {"fifths", 5}, {"sixth", 6}, {"sixths", 6}, {"eighth", 8},  {"eighths", 8}};
    size_t space = name.find(' ');
    if (space == std::string_view::npos) return {0, 0};
    auto n = counts.find(name.substr(0, space));
    auto p = parts.find(name.substr(space + 1));
    if (n == counts.end() || p == parts.end() || n->second >= p->second) return {0, 0};
    return {n->second, p->second};
}

struct Scene
{
    const Activity& a;
    const falling::Activity& row;
    falling::Data data;
    MovieBuilder& mb;

    std::vector<std::string> pictured() const
    {
        std::vector<std::string> out;
        if (row.kind == falling::Kind::Category) {
            for (auto& [name, list] : data.lists) out.insert(out.end(), list.begin(), list.end());
        } else {
            out = data.list("WordArr");
        }
        return out;
    }

    Rect itemRoom() const
    {
        return {-itemHeight * 0.7, -itemHeight / 2, itemHeight * 1.4, itemHeight};
    }

    // The field that holds the content: seen on a word card, unseen on a picture.
    void placeContentField(ClipBuilder& o, Rect box, bool shown)
    {
        o.place(quiz::text(mb, "", 44, box), "txt", shown ? At() : At().fade(0));
    }

    // The part that lands: a thin strip at the item's foot.
    SymbolId hitArea()
    {
        return mb.shape(build::roundRect({-30, itemHeight / 2 - 14, 60, 14}, 4, Color{0, 0, 0, 0}));
    }

    SymbolId wordItem()
    {
        bool wide = row.kind == falling::Kind::Pairs || row.kind == falling::Kind::Category ||
                    row.kind == falling::Kind::VowelSound || row.kind == falling::Kind::Ending ||
                    row.kind == falling::Kind::Beginning;
        Size s{wide ? 224.0 : 150.0, 96};
        Rect face{-s.w / 2, -s.h / 2, s.w, s.h};
        ClipBuilder o = mb.clip();
        o.place(picture(mb, lippedBounds(face), lipped(face, 22, pal::lemon, pal::sun)));
        placeContentField(o, {face.x + 10, -30, face.w - 20, 60}, true);
        o.place(hitArea(), "hitObj");
        return o;
    }

    // A clock face whose hands the game turns: "big" for minutes, "small" for hours. Small as
    // it falls, it carries the quarter numbers only, at a size a child reads.
    SymbolId clockItem()
    {
        namespace svg = kit::svg;
        // Its shadow counts in its height, and the game stops the first item three heights
        // below the top: the face stays a little smaller than the pictures.
        const double r = 62, face = r * 0.88;
        std::string art = svg::softShadow({-r, 6 - r, 2 * r, 2 * r}, r) +
                          svg::circle({0, 5}, r, fill(pal::blueLip)) +
                          svg::circle({0, 0}, r, fill(pal::blue)) +
                          svg::circle({0, 0}, face, fill(pal::paper));
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6, outer = face - 5, inner = outer - (i % 3 ? 6 : 10);
            art += svg::line({std::sin(a) * inner, -std::cos(a) * inner},
                             {std::sin(a) * outer, -std::cos(a) * outer}, pal::ink, i % 3 ? 3 : 5);
        }
        const double size = kit::minTextSize, d = face - 21;
        for (int n : {12, 3, 6, 9}) {
            double a = n * M_PI / 6;
            art += svg::text({std::sin(a) * d, -std::cos(a) * d + size * 0.36}, std::to_string(n),
                             size, pal::ink);
        }
        auto hand = [&](double length, double width, Color c) {
            return picture(
                mb, {-width, -length - width, 2 * width, length + width * 2.5},
                svg::path(fmt::format("M0 {}V{}", svg::num(width * 0.8), svg::num(-length)),
                          svg::stroke(c, width)));
        };
        ClipBuilder o = mb.clip();
        o.place(picture(mb, {-r - 14, -r - 14, 2 * r + 28, 2 * r + 34}, art));
        o.place(hand(face * 0.5, 7, pal::ink), "small");
        o.place(hand(face * 0.78, 4.5, pal::coral), "big");
        o.place(picture(mb, {-7, -7, 14, 14}, svg::circle({0, 0}, 6, fill(pal::ink))));
        placeContentField(o, {-60, -30, 120, 60}, false);
        o.place(hitArea(), "hitObj");
        return o;
    }

    // A frame per name, each labelled with it and showing its picture.
    SymbolId pictureItem(const std::vector<std::string>& names)
    {
        ClipBuilder o = mb.clip({}, int(names.size()));
        Rect room = itemRoom();
        // Things and foods stand on a card, so that a small picture shows against any backdrop.
        if (row.kind == falling::Kind::Category) {
            Rect card{-70, -58, 140, 106};
            o.place(picture(mb, lippedBounds(card), lipped(card, 26, pal::paper, pal::paperLip)));
            room = {card.x + 10, card.y + 8, card.w - 20, card.h - 16};
        }
        for (size_t i = 0; i < names.size(); ++i) {
            int f = int(i) + 1;
            o.place(pictureFor(names[i], room), "picture", {}, f, f);
            o.label(f, names[i]).stopAt(f);
        }
        placeContentField(o, {-60, -30, 120, 60}, false);
        o.place(hitArea(), "hitObj");
        return o;
    }

    SymbolId pictureFor(const std::string& name, Rect room)
    {
        if (row.type == "CountryFlag") {
            const XmlElement* c = countryNamed(name);
            if (!c) throw std::runtime_error(fmt::format("no country named {}", name));
            return kit::flag(mb, c->attr("flag"),
                             {-room.h * 2 / 3, -room.h / 2, room.h * 4 / 3, room.h});
        }
        if (row.dress == falling::Dress::BothFrames) {
            auto [n, parts] = fractionParts(name);
            return kit::fraction(mb, n, parts, "pizza", room.h);
        }
        return kit::picture(mb, pictureOf(name), room);
    }

    // The front of a crate, with its label; for fractions a frame per fraction, showing it
    // written as numbers.
    SymbolId box()
    {
        Rect face{-boxSize.w / 2, -boxSize.h / 2 + 20, boxSize.w, boxSize.h - 20};
        bool frames = row.dress == falling::Dress::BothFrames;
        auto names = frames ? data.list("WordArr") : std::vector<std::string>{};
        ClipBuilder b = mb.clip({}, std::max<int>(1, int(names.size())));
        b.place(picture(mb, lippedBounds(face), lipped(face, 20, pal::orange, pal::orangeLip)));
        // Planks on the crate's front.
        b.place(picture(mb, {face.x, face.y, face.w, face.h},
                        kit::svg::rect({face.x + 14, face.y + 12, face.w - 28, face.h - 24}, 14,
                                       fill(pal::paper))));
        double textTop = face.y + (face.h - 60) / 2;
        for (size_t i = 0; i < names.size(); ++i) {
            int f = int(i) + 1;
            auto [n, parts] = fractionParts(names[i]);
            b.place(kit::label(mb, fmt::format("{}/{}", n, parts), 40, pal::blueLip,
                               movie::Align::Centre, {face.x + 20, face.y + 14, face.w - 40, 50}),
                    "written", {}, f, f);
            b.label(f, names[i]).stopAt(f);
            textTop = face.y + 62;
        }
        b.place(quiz::text(mb, "", 36, {face.x + 10, textTop, face.w - 20, frames ? 50.0 : 60.0}),
                "txt");
        return b;
    }

    // The inside of a crate, standing behind the item as it sinks in.
    SymbolId crateBack()
    {
        Rect back{-boxSize.w / 2 + 8, -boxSize.h / 2, boxSize.w - 16, 60};
        return picture(mb, lippedBounds(back),
                       lipped(back, 16, kit::svg::darker(pal::orange, 0.35), pal::orangeLip));
    }

    void build()
    {
        SymbolId item = row.dress == falling::Dress::Hands  ? clockItem()
                        : row.dress == falling::Dress::Text ? wordItem()
                                                            : pictureItem(pictured());
        requireClearFirstStop(item);
        ClipBuilder bg = mb.clip();
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        SymbolId crate = box(), back = crateBack();
        for (int i = 0; i < 3; ++i)
            bg.place(back, fmt::format("boxcopy{}", i), At((i - 1) * laneGap, boxY));
        for (int i = 0; i < 3; ++i) bg.place(item, fmt::format("object{}", i + 1), At(0, -200));
        for (int i = 0; i < 3; ++i)
            bg.place(crate, fmt::format("target{}", i), At((i - 1) * laneGap, boxY));
        bg.place(kit::star(mb, 170), "starAnim").refuseInput();
        bg.place(kit::hintHand(mb), "TapHand").refuseInput();
        quiz::requireWithinBackdrop(mb, bg);

        ClipBuilder act = mb.clip({}, 2);
        act.place(bg, "bg");
        // They watch from the hills on either side, inside a 4:3 screen, and let touches through
        // to the play area.
        act.place(kit::monster(mb, "egg", "purple"), "buddyLeft", At(-440, 150).scale(0.32))
            .refuseInput();
        act.place(kit::monster(mb, "tall", "teal"), "buddyRight", At(440, 150).scale(0.32))
            .refuseInput();
        act.stopAt(1).stopAt(2);

        ClipBuilder root = mb.clip();
        root.place(act, "mainAct");
        ClipBuilder header = mb.clipOf(quiz::header(mb, 1500));
        root.place(header, "topheader");
        root.place(kit::finalCelebration(mb, {1843, 768}), "victoryAnimation").refuseInput();
        mb.setRoot(root);
        // The two number activities leave the header as the movie has it.
        if (row.header.empty()) presetHeader(header);
    }

    // The game stops the first item three of its heights below the top of the play area; there
    // it must stand clear of the crates and high enough to be steered.
    void requireClearFirstStop(SymbolId item)
    {
        Rect b = kit::boundsOf(mb.movie(), item);
        double stop = -kit::backdropSize.h / 2 + 3 * b.h;
        double crateTop = boxY - boxSize.h / 2;
        if (stop + b.y + b.h >= crateTop)
            throw std::runtime_error(
                fmt::format("an item {:.0f} high would stop on the crates", b.h));
        // A release steers only while the item stands above 1 / 1.3 of the screen's height; the
        // play area is 1.05 H high and centred.
        if (0.5 + 1.05 * stop / kit::backdropSize.h > 1 / 1.3)
            throw std::runtime_error(
                fmt::format("an item {:.0f} high would stop too low to be steered", b.h));
    }

    void presetHeader(const ClipBuilder& header)
    {
        std::string says = row.kind == falling::Kind::Sum
                               ? "Swipe each number to the sum that makes it"
                               : "Swipe each sum to the box with its answer";
        SymbolId question = 0;
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols[header.id()].body).tracks) {
            if (t.name == "question") question = t.symbol;
        }
        ClipBuilder q = mb.clipOf(question);
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols[q.id()].body).tracks) {
            if (t.name == "txt") {
                auto& field = std::get<movie::Text>(mb.movie().symbols[t.symbol].body);
                field.text = says;
            }
        }
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    if (!a.game) throw std::runtime_error("it has no Game element");
    Scene{a, rowOf(a), dataFor(a), mb}.build();
}

// --- Voices ---

std::string spoken(const games::Voice& v)
{
    std::string s = v.name;
    while (s.ends_with(".")) s.pop_back();
    // Names of countries and capitals are voiced as they are written.
    for (auto* c : sharedData("words/countries.xml").childrenNamed("country")) {
        if (games::lowerCase(c->attr("name")) == s)
            return c->has("spoken") ? c->attr("spoken") : c->attr("name");
        if (c->has("capital") && games::lowerCase(c->attr("capital")) == s)
            return c->attr("capital");
    }
    return s;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const falling::Activity& row = rowOf(a);
    std::vector<SoundNeed> out;
    for (auto& v : falling::possibleVoices(row, dataFor(a))) {
        bool shared = v.folder == games::Folder::Shared;
        // The shared numbers and time words are declared once for every game.
        static const std::set<std::string, std::less<>> timeWords = {"o'clock", "quarter past",
                                                                     "half past", "quarter to"};
        if (shared && (games::wholeNumber(v.name) || timeWords.count(v.name))) continue;
        out.push_back(quiz::voiceNeed(v.name, shared, spoken(v)));
    }
    static const std::map<std::string_view, std::string_view> tunes = {
        {"Gr1Bg5.mp3", "Far Away Places"},
        {"Gr1Bg9.mp3", "Spelling Bee"},
        {"Gr1Bg11.mp3", "Toy Parade"},
        {"Gr1Bg18.mp3", "Word Wagon"},
    };
    out.push_back(
        {SoundNeed::Kind::Music, std::string(row.music), std::string(tunes.at(row.music))});
    out.push_back({SoundNeed::Kind::Effect, "CommonSounds/Sfx/swipefallingnumbers.mp3", "SfxWhoosh",
                   VoiceStyle::Tovian, false, true});
    return out;
}

// --- Checks ---

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const falling::Activity* row = games::findActivity(falling::activities(), a.game->attr("TYPE"));
    if (!row) return {"its TYPE names no activity of the falling-object game"};
    falling::Data d = dataFor(a);
    auto out = falling::checkData(*row, d);
    quiz::checkBackdrop(a.arg("backdrop", "meadow"), out);
    if (row->type == "CountryFlag") {
        for (auto& n : flagNames(a)) {
            const XmlElement* c = countryNamed(n);
            if (!c || !kit::hasFlag(c->attr("flag")))
                out.push_back(fmt::format("no flag for {}", n));
        }
    }
    if (row->dress == falling::Dress::ItemFrame && row->type != "CountryFlag") {
        for (auto& [name, list] : d.lists) {
            for (auto& w : list) {
                if (!kit::hasPicture(pictureOf(w)))
                    out.push_back(fmt::format("no picture for {}", w));
            }
        }
    }
    if (row->dress == falling::Dress::BothFrames) {
        std::set<std::pair<int, int>> values;
        for (auto& f : d.list("WordArr")) {
            auto [n, p] = fractionParts(f);
            if (p == 0) out.push_back(fmt::format("{} is no fraction's name", f));
            // Equivalent fractions would fit each other's boxes by the picture.
            int g = std::gcd(n, p);
            if (p && !values.insert({n / g, p / g}).second)
                out.push_back(fmt::format("{} equals another fraction of the list", f));
        }
    }
    if (row->kind == falling::Kind::Pairs) {
        bool capitals = row->type == "Capitals";
        for (auto& pair : d.list("WordArr")) {
            auto parts = games::splitAt(pair, '-');
            if (parts.size() != 2) continue;
            const XmlElement* c = countryNamed(capitals ? parts[0] : parts[1]);
            std::string fact =
                capitals ? (c ? c->attr("capital") : "") : (c ? c->attr("continent") : "");
            std::string said = capitals ? parts[1] : parts[0];
            if (fact != said)
                out.push_back(fmt::format("{} does not agree with the countries' list", pair));
        }
    }
    return out;
}

ContentClass FallingObjectContent()
{
    return {"Gen_FallingObject", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(FallingObjectContent)

}  // namespace rz::content
