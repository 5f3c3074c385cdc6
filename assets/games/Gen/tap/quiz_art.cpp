/*
 * Builds the shared pieces of the quiz movies as symbols in the caller's MovieBuilder, and
 * describes the voices those quizzes need. Small drawings such as the badge and the glow are made
 * first, then placed by name and keyed over frames in clips, and each builder returns the finished
 * symbol's id. Words become pictures by one route: a shape or solid of the kit is tried first,
 * then a flat picture under its translated name. The two backdrop checks differ in how they fail,
 * one collecting messages and the other throwing.
 */
#include "games/Gen/tap/quiz_art.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <map>

#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "kit/fit.h"
#include "kit/svg.h"

namespace rz::content::quiz {

namespace pal = kit::palette;
using namespace kit::svg;
using build::Ease;

SymbolId text(MovieBuilder& mb, std::string_view s, double size, Rect box, Color colour, Color on)
{
    return kit::label(mb, s, size, colour, movie::Align::Centre, box, on);
}

SymbolId face(MovieBuilder& mb, Size s, Look look, double radius)
{
    Color f = pal::paper, lip = pal::paperLip;
    if (look == Look::Right) f = pal::rightFace, lip = pal::rightLip;
    if (look == Look::Wrong) f = pal::wrongFace, lip = pal::wrongLip;
    if (look == Look::Picked) f = pal::rgb(0xFFF3B5), lip = pal::rgb(0xE9CF6B);
    // The corner radius is capped at a fifth of the height so that low cards don't turn into
    // pills: with the default 24, a card 100 high gets 20, while one 200 high keeps 24.
    Rect r{-s.w / 2, -s.h / 2, s.w, s.h};
    return picture(mb, lippedBounds(r), lipped(r, std::min(radius, s.h * 0.2), f, lip));
}

SymbolId badge(MovieBuilder& mb, bool right)
{
    std::string mark = right ? path("M-13 1L-4 10L14 -10", stroke(pal::white, 8))
                             : path("M-10 -10L10 10M10 -10L-10 10", stroke(pal::white, 8));
    // The bounds reach 34 below the centre but only 30 above, because the shadow disc sits 4 lower
    // than the badge and ends at 31.
    return picture(mb, {-30, -30, 60, 64},
                   circle({0, 4}, 27, fill(pal::shadow)) + circle({0, 0}, 27, fill(pal::white)) +
                       circle({0, 0}, 22, fill(right ? pal::right : pal::wrong)) + mark);
}

namespace {

// A ring and a wash over a card face, in the right or wrong colour.
SymbolId glowOver(MovieBuilder& mb, Size s, bool right)
{
    // The ring runs 5 units outside the card on every side. Its stroke of 7 spreads another 3.5
    // beyond that, which is why the picture's bounds below grow by 4 more.
    Rect r{-s.w / 2 - 5, -s.h / 2 - 5, s.w + 10, s.h + 10};
    Color ring = right ? pal::right : pal::wrong;
    Color wash = right ? pal::rgb(0x4CB944, 40) : pal::rgb(0xE5533D, 40);
    return picture(mb, {r.x - 4, r.y - 4, r.w + 8, r.h + 8},
                   rect(r, 26, fill(wash)) + rect(r, 26, stroke(ring, 7)));
}

}  // namespace

SymbolId rightMark(MovieBuilder& mb, Size s, bool glow)
{
    ClipBuilder c = mb.clip({}, 14);
    if (glow) c.place(glowOver(mb, s, true)).key(1, At().fade(0)).key(5, At(), Ease::QuadOut);
    // The top right corner, 12 units in from both edges, with y growing downwards: a card of 200
    // by 280 puts the tick at (88, -128). Each key below repeats this point, since a bare At()
    // would send the badge to the card's centre.
    Point corner{s.w / 2 - 12, -s.h / 2 + 12};
    c.place(badge(mb, true), "tick", At(corner.x, corner.y).scale(0.2))
        .key(6, At(corner.x, corner.y).scale(1.2), Ease::BackOut)
        .key(10, At(corner.x, corner.y));
    // The sparkle sits on the corner facing the tick, clear of the word.
    c.place(kit::star(mb, 60), "sparkle", At(-s.w / 2 + 16, -s.h / 2 + 12), 1, 14);
    // Without this stop the clip would loop and the tick would pop again and again.
    c.stopAt(14);
    c.refuseInput();
    return c;
}

SymbolId wrongMark(MovieBuilder& mb, Size s, bool glow)
{
    ClipBuilder c = mb.clip({}, 18);
    if (glow) {
        c.place(glowOver(mb, s, false))
            .key(1, At().fade(0))
            .key(4, At(), Ease::QuadOut)
            .key(14, At())
            .key(18, At().fade(0.6));
    }
    Point corner{s.w / 2 - 12, -s.h / 2 + 12};
    auto cross = c.place(badge(mb, false), "cross", At(corner.x, corner.y).scale(0.2));
    cross.key(5, At(corner.x, corner.y).scale(1.15), Ease::BackOut);
    // The swings fall on frames 7 and 8, 10 and 11, 13 and 14, first to -14 degrees and then to
    // 14. The last key on frame 18 brings the cross upright, so more swings would need a later
    // last key and a longer clip.
    for (int i = 0; i < 3; ++i) {
        cross.key(7 + 3 * i, At(corner.x, corner.y).rotate(-14), Ease::SineInOut)
            .key(8 + 3 * i, At(corner.x, corner.y).rotate(14), Ease::SineInOut);
    }
    cross.key(18, At(corner.x, corner.y), Ease::SineInOut);
    c.stopAt(18);
    c.refuseInput();
    return c;
}

std::string pictureName(std::string_view word)
{
    // Words whose flat picture goes by another name.
    static const std::map<std::string, std::string, std::less<>> drawnAs = {
        {"apple", "red-apple"},
        {"tree", "deciduous-tree"},
        {"flower", "tulip"},
        {"ball", "soccer-ball"},
        {"car", "automobile"},
        {"book", "closed-book"},
        {"cup", "teacup-without-handle"},
        {"clock", "alarm-clock"},
        {"lettuce", "leafy-green"},
        {"ice cream", "soft-ice-cream"},
        {"kiwi", "kiwi-fruit"},
        {"orange", "tangerine"},
        {"ladybird", "lady-beetle"},
        {"sheep", "ewe"},
        {"peas", "pea-pod"},
        {"hen", "hen"},
        {"chick", "baby-chick"},
        {"bee", "honeybee"},
        {"ant", "ant"},
        {"sunny", "sun"},
        {"rainy", "cloud-with-rain"},
        {"snowy", "snowman"},  // snow falling on a snowman; the cloud's two flakes read as blobs
        {"cloudy", "cloud"},
        {"windy", "wind-face"},
        {"stormy", "cloud-with-lightning-and-rain"},
        {"kitten", "cat"},
        {"puppy", "dog"},
        {"balloon", "balloon"},
        {"bubble", "bubbles"},
        {"juice", "beverage-box"},
        {"milk", "glass-of-milk"},
        {"water", "droplet"},
        {"stone", "rock"},
        {"brick", "brick"},
        {"spoon", "spoon"},
        {"drum", "drum"},
        {"umbrella", "umbrella"},
        {"egg", "egg"},
        {"cake", "birthday-cake"},
        {"sock", "socks"},
    };
    // A listed word returns at once, so only unlisted ones reach the spelling rule below, by which
    // "Polar Bear" becomes "polar-bear".
    if (auto it = drawnAs.find(word); it != drawnAs.end()) return it->second;
    std::string name(word);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c == ' ' ? '-' : char(std::tolower(uint8_t(c))); });
    return name;
}

namespace {
bool isShape(std::string_view w)
{
    auto& p = kit::planeShapeNames();
    return kit::drawnAsShape(w) && std::find(p.begin(), p.end(), w) != p.end();
}
bool isSolid(std::string_view w)
{
    auto& s = kit::solidNames();
    return kit::drawnAsShape(w) && std::find(s.begin(), s.end(), w) != s.end();
}
}  // namespace

bool hasPictureFor(std::string_view word)
{
    // These tests must stay in step with the choices in wordPicture, or a word could be accepted
    // here and then have nothing to draw.
    return isShape(word) || isSolid(word) || kit::hasPicture(pictureName(word));
}

SymbolId wordPicture(MovieBuilder& mb, std::string_view word, Rect box)
{
    if (isShape(word) || isSolid(word)) {
        static const Color colours[] = {pal::blue,   pal::coral,  pal::sun, pal::teal,
                                        pal::purple, pal::orange, pal::pink};
        // The colour comes from the word's letters, so a word has the same colour in every movie.
        // For the letters "ab" the sum is 97 * 31 + 98 = 3105, and 3105 % 7 = 4 picks purple.
        // Overflow on a long word merely wraps, as size_t is unsigned.
        size_t h = 0;
        for (char ch : word) h = h * 31 + uint8_t(ch);
        Color c = colours[h % std::size(colours)];
        SymbolId s =
            isShape(word) ? kit::planeShape(mb, word, c, 200) : kit::solid(mb, word, c, 200);
        // The shape is drawn at a nominal 200 and then measured, so its real bounds decide the
        // scale and position that fit it into the box.
        ClipBuilder holder = mb.clip();
        holder.place(s, "shape", kit::fitInto(kit::boundsOf(mb.movie(), s), box));
        return holder;
    }
    return kit::picture(mb, pictureName(word), box);
}

SymbolId header(MovieBuilder& mb, double width)
{
    // The kit's bar hangs from the top edge; the question that slides onto it is ours.
    ClipBuilder h = mb.clip();
    h.place(kit::headerBar(mb, "", width), "bar");
    // The field gets a clip of its own so that the question can move while the bar stays still.
    ClipBuilder q = mb.clip();
    q.place(text(mb, "", 72, {-width / 2 + 24, 8, width - 48, 84}), "txt");
    h.place(q, "question");
    return h;
}

SymbolId questionLine(MovieBuilder& mb, std::string_view holder)
{
    Rect bar{-470, -40, 940, 84};
    ClipBuilder q = mb.clip();
    q.place(picture(mb, lippedBounds(bar), lipped(bar, 28, pal::paper, pal::paperLip)));
    SymbolId txt = text(mb, "", 46, {-450, -31, 900, 62});
    // The holder decides the path to the field: empty makes "txt" a direct child of the line,
    // while a name puts one more clip between them.
    if (holder.empty()) {
        q.place(txt, "txt");
    } else {
        ClipBuilder h = mb.clip();
        h.place(txt, "txt");
        q.place(h, holder);
    }
    return q;
}

SymbolId actingMonster(MovieBuilder& mb, std::string_view shape, std::string_view colour)
{
    // The kit's monster holds one child per act; each becomes the "pirate" of a frame here.
    SymbolId whole = kit::monster(mb, shape, colour);
    // The first three tracks are taken by position as idle, cheer and droop, so this relies on the
    // order in which the kit's monster places its children. A different order would pass the count
    // check and swap the acts.
    auto& tracks = std::get<movie::Clip>(mb.movie().symbols[whole].body).tracks;
    if (tracks.size() < 3) throw std::runtime_error("the kit's monster has no acts to play");
    SymbolId idle = tracks[0].symbol, cheer = tracks[1].symbol, droop = tracks[2].symbol;
    ClipBuilder m = mb.clip({}, 3);
    // All three children share one name but each lives on a single frame, so looking up "pirate"
    // finds the act of the current frame.
    m.place(idle, "pirate", {}, 1, 1);
    m.place(cheer, "pirate", {}, 2, 2);
    m.place(droop, "pirate", {}, 3, 3);
    m.label(1, "idle").label(2, "victory").label(3, "wrong");
    m.stopAt(1).stopAt(2).stopAt(3);
    return m;
}

SymbolId rockWithMonster(MovieBuilder& mb, std::string_view shape, std::string_view colour)
{
    Color stone = pal::stone;
    std::string art =
        path(smooth({{-150, 0}, {-120, -70}, {-40, -95}, {60, -90}, {135, -60}, {150, 0}}, false) +
                 " Z",
             fill(stone)) +
        path(smooth({{-150, 0}, {-110, -40}, {0, -30}, {110, -45}, {150, 0}}, false) + " Z",
             fill(darker(stone, 0.15))) +
        path(smooth({{-118, -66}, {-40, -100}, {60, -95}, {128, -62}}, false),
             stroke(pal::grass, 14));
    ClipBuilder r = mb.clip();
    r.place(picture(mb, {-160, -110, 320, 120}, art));
    // The feet rest at -80, a little below the rock's crest near -95, so the monster stands in the
    // grass and not on its edge.
    r.place(actingMonster(mb, shape, colour), "monster", At(0, -80).scale(0.8));
    return r;
}

void requireWithinBackdrop(MovieBuilder& mb, SymbolId playArea)
{
    Rect b = kit::boundsOf(mb.movie(), playArea);
    Size d = kit::backdropSize;
    // The backdrop is centred on the origin, and one unit of slack on each side absorbs rounding:
    // a width of 1000 would allow x from -501 to 501.
    if (b.x < -d.w / 2 - 1 || b.y < -d.h / 2 - 1 || b.right() > d.w / 2 + 1 ||
        b.bottom() > d.h / 2 + 1)
        throw std::runtime_error(fmt::format("the play area reaches past the backdrop: {} {} {} {}",
                                             b.x, b.y, b.w, b.h));
}

void checkBackdrop(std::string_view name, std::vector<std::string>& out)
{
    auto& backdrops = kit::backdropNames();
    if (std::find(backdrops.begin(), backdrops.end(), name) == backdrops.end())
        out.push_back(fmt::format("there is no backdrop {}", name));
}

// A number in the shared voices has its text replaced by its name, so callers may pass an empty
// text for it. Outside the shared voices the caller's text stands, though the short beat is still
// set.
SoundNeed voiceNeed(const std::string& name, bool shared, std::string text)
{
    SoundNeed n;
    n.file = games::voiceFile(name);
    n.text = std::move(text);
    n.shortBeat = games::wholeNumber(name);
    if (shared) {
        n.file = std::string(games::sounds::sharedVoices) + n.file;
        n.shared = true;
        // The shared numbers are declared once for every game, as plain digits.
        if (n.shortBeat) n.text = name;
    }
    return n;
}

std::string blendSaid(std::string_view words, bool shared)
{
    // Testing the first character keeps two-digit numbers such as "12" from being read as blends.
    if (!shared || words.size() != 2 || !std::isalpha(uint8_t(words[0]))) return {};
    return fmt::format("{}, {}", char(std::toupper(words[0])), char(std::toupper(words[1])));
}

}  // namespace rz::content::quiz
