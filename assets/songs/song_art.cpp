/*
 * Paints the backdrops that songs play in front of and builds the small clips that move when
 * tapped, sung or started by another clip. A backdrop is looked up by name and its function adds
 * layers to a Painter, back to front, before done() turns them into a symbol. The reacting clips
 * place their art on one track, let keyMove key the motion over a span of frames, and then label
 * the frames where spans begin. Those labels are the contract with whatever plays the clip, so
 * frame numbers and labels have to change together.
 */
#include "songs/song_art.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/motion.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::songs::art {

namespace {

using namespace kit::svg;
using namespace kit::scenery;
namespace pal = kit::palette;

// The edges of sceneRect, split out for the painting sums: R - L is its 1152 and Bottom - Top its
// 768. Some rectangles below write 1152 out, so a new scene size has to reach them too.
constexpr double L = -576, R = 576, Top = -384, Bottom = 384;
constexpr int loopFrames = 240;

// Painted back to front over one loop.
class Painter : public kit::LayeredScene
{
  public:
    explicit Painter(MovieBuilder& mb) : LayeredScene(mb, sceneRect, loopFrames) {}
};

// Each cloud is drawn around the origin and gets its place from the drift path. The phase grows by
// 0.37 from one cloud to the next, so that they do not all move in step.
void drifting(Painter& p, std::initializer_list<Point> at, double width)
{
    double phase = 0;
    for (Point c : at) {
        p.moving(cloud({0, 0}, width), cloudRoom({0, 0}, width), kit::drift(c, 30, phase));
        phase += 0.37;
    }
}

void swaying(Painter& p, Color c, std::initializer_list<Point> at)
{
    double phase = 0;
    for (Point b : at) {
        p.moving(tuft({0, 0}, 34, c), {-22, -36, 44, 38}, kit::sway(b, 6, phase));
        phase += 0.29;
    }
}

// Flowers grow with y, so that lower ones look nearer: the size runs from 6 at y0 to 10 at y1. The
// two heights must differ, as their difference is a divisor. Every third flower, starting with the
// first, is pink.
std::string flowers(uint32_t seed, int count, double y0, double y1)
{
    Scatter r(seed);
    std::string s;
    for (int i = 0; i < count; ++i) {
        // The braces matter: they fix the order of the two draws, x before y. In a plain function
        // call the order would be up to the compiler, and the same seed could scatter the flowers
        // differently.
        Point p{r(L + 20, R - 20), r(y0, y1)};
        s += flower(p, 6 + 4 * (p.y - y0) / (y1 - y0), i % 3 ? pal::white : pal::rgb(0xFFB3D1));
    }
    return s;
}

// Rolling green land under a plain sky, with nothing in it that a song counts.
void greenLand(Painter& p, double horizon)
{
    // Each ridge is filled down to Bottom, so the nearer ones must come later to cover the feet of
    // those behind.
    p.paint(path(ridge(L, R, horizon, Bottom, 40, 1.6, 0.1), fill(pal::hillFar)));
    p.paint(path(ridge(L, R, horizon + 70, Bottom, 30, 1.3, 0.55), fill(pal::grassLight)));
    p.paint(path(ridge(L, R, horizon + 170, Bottom, 14, 1.1, 0.2), fill("near")),
            linear("near", {{0, pal::grass}, {1, pal::grassDark}}));
}

SymbolId meadow(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::skyTop, pal::skyLow);
    greenLand(p, 40);
    p.paint(flowers(3, 26, 250, 370));
    swaying(p, pal::grassDark, {{-500, 300}, {-260, 250}, {40, 340}, {300, 260}, {520, 320}});
    return p.done();
}

SymbolId pond(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::skyTop, pal::skyLow);
    greenLand(p, -40);
    // The fill refers to its gradient by name, and the second argument defines it; the two names
    // must match.
    p.paint(ellipse({0, 150}, 560, 190, fill("water")) +
                ellipse({0, 140}, 520, 165, fill(pal::rgb(0x7FD0F0, 120))),
            linear("water", {{0, pal::sea}, {1, pal::rgb(0x2F8FCB)}}));
    // The motion captures x by value, so each streak keeps its own place after the loop has moved
    // on.
    for (double x : {-300.0, 60.0, 380.0}) {
        p.moving(ellipse({0, 0}, 46, 9, fill(pal::rgb(0xFFFFFF, 110))), {-48, -10, 96, 20},
                 [=](double t) {
                     return At(x + 20 * kit::wave(t, 2, x * 0.001), 200)
                         .fade(0.6 + 0.4 * kit::wave(t, 3));
                 });
    }
    p.paint(flowers(5, 12, 330, 375));
    swaying(p, pal::grassDark, {{-540, 280}, {540, 290}, {-420, 350}, {430, 355}});
    return p.done();
}

SymbolId garden(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::rgb(0x7ACCF7), pal::rgb(0xE4F6FF));
    p.paint(path(ridge(L, R, -20, Bottom, 30, 1.4, 0.3), fill(pal::hillFar)));
    p.paint(path(ridge(L, R, 120, Bottom, 12, 1.2, 0.7), fill("lawn")),
            linear("lawn", {{0, pal::grassLight}, {1, pal::grass}}));
    p.paint(fence(110, L, R, pal::rgb(0xF1E3C9)));
    p.paint(rect({L, 250, 1152, 140}, 0, fill(pal::rgb(0x8E6A4A))) +
            path(ridge(L, R, 250, Bottom, 6, 3, 0.2), fill(pal::rgb(0x7A5A3E))));
    return p.done();
}

SymbolId classroom(MovieBuilder& mb)
{
    Painter p(mb);
    p.paint(rect(sceneRect, 0, fill("wall")),
            linear("wall", {{0, pal::rgb(0xFFF1D6)}, {1, pal::rgb(0xFDE3C3)}}));
    p.paint(rect({L, 230, 1152, 160}, 0, fill(pal::rgb(0xE0A96D))) +
            rect({L, 226, 1152, 10}, 0, fill(pal::rgb(0xC98A4E))));
    for (double x = L + 40; x < R; x += 96)
        p.paint(line({x, 236}, {x, 384}, pal::rgb(0xD39A5E), 3));
    // The board's top stays below -244, the highest that a 21:9 screen shows of the scene; the
    // bunting above it is seen on narrower screens.
    p.paint(lipped({-470, -232, 940, 282}, 26, pal::rgb(0x3F7A5A), pal::rgb(0x9C6332), 14));
    p.paint(rect({-440, -206, 880, 228}, 14, fill(pal::rgb(0x4C8C68))));
    // Bunting: triangles on a string under the top edge.
    std::string bunting = path("M-560 -312Q0 -262 560 -312", stroke(pal::rgb(0xE6DCC3), 4));
    Color flags[] = {pal::coral, pal::sun, pal::teal, pal::purple, pal::orange, pal::blue};
    // The flags follow the sag of the string: near the middle the curve lies at -287 and the sixth
    // flag's top edge at about -286. The six colours go round twice.
    for (int i = 0; i < 12; ++i) {
        double x = -520 + i * 94, y = -308 + 22 * std::sin(M_PI * (i + 0.5) / 12);
        bunting += path(polygon({{x - 24, y}, {x + 24, y}, {x, y + 40}}), fill(flags[i % 6]));
    }
    p.paint(bunting);
    return p.done();
}

SymbolId skyOnly(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::rgb(0x5BB8F0), pal::rgb(0xDDF3FF));
    drifting(p, {{-430, -160}, {300, -190}, {520, -50}, {-520, -30}}, 150);
    p.paint(path(ridge(L, R, 120, Bottom, 22, 1.5, 0.35), fill(pal::rgb(0xC3E8D6))));
    p.paint(path(ridge(L, R, 185, Bottom, 14, 1.2, 0.8), fill(pal::grassLight)));
    p.paint(flowers(9, 14, 230, 370));
    return p.done();
}

SymbolId desert(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::rgb(0x6CC6F5), pal::rgb(0xFFF0CF));
    p.paint(sun({-190, -170}, 50));
    p.paint(path(ridge(L, R, 90, Bottom, 40, 1.3, 0.2), fill(pal::rgb(0xF3CF86))));
    p.paint(path(ridge(L, R, 190, Bottom, 24, 1.1, 0.6), fill("dune")),
            linear("dune", {{0, pal::sand}, {1, pal::rgb(0xE8BF73)}}));
    p.paint(cactus({500, 250}, 110) + rock({-500, 300}, 90, 50, pal::rgb(0xC99A62)));
    return p.done();
}

SymbolId hills(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::rgb(0x8FD3F7), pal::rgb(0xE8F7FF));
    p.paint(mountain({-330, -120}, 520, 300, pal::rgb(0x9DB8C9), false) +
            mountain({260, -160}, 640, 330, pal::rgb(0x8AA7BD), false));
    p.paint(path(ridge(L, R, 60, Bottom, 50, 1.6, 0.15), fill(pal::rgb(0x8CCB7A))));
    p.paint(path(ridge(L, R, 200, Bottom, 20, 1.2, 0.5), fill(pal::grass)));
    drifting(p, {{-480, -280}, {420, -300}}, 130);
    return p.done();
}

SymbolId harbour(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::rgb(0x58B7F2), pal::rgb(0xDFF4FF));
    drifting(p, {{-460, -250}, {380, -270}}, 140);
    // The sea ends at y 160, and the sand painted after it starts around 150, which hides the
    // straight lower edge.
    p.paint(rect({L, -40, 1152, 200}, 0, fill("sea")),
            linear("sea", {{0, pal::sea}, {1, pal::deepSea}}));
    for (double x : {-380.0, 120.0, 470.0}) {
        p.moving(path("M-40 0q20 -10 40 0t40 0", stroke(pal::rgb(0xFFFFFF, 150), 5)),
                 {-44, -10, 88, 14},
                 [=](double t) { return At(x + 24 * kit::wave(t, 2, x * 0.002), 40); });
    }
    p.paint(path(ridge(L, R, 150, Bottom, 10, 1.4, 0.3), fill(pal::sand)) +
            path(ridge(L, R, 250, Bottom, 8, 1.1, 0.6), fill(pal::rgb(0xE9C77E))));
    p.paint(palm({-500, 200}, 230, -8) + palm({520, 190}, 210, 10));
    return p.done();
}

SymbolId space(MovieBuilder& mb)
{
    Painter p(mb);
    p.sky(pal::rgb(0x1B1640), pal::rgb(0x3B2F7A));
    Scatter r(21);
    std::string dots =
        stars(r, 110, {L, Top, R - L, Bottom - Top}, 1.2, 3, pal::rgb(0xFFFFFF, 200));
    // The haze keeps one colour and only loses opacity towards its rim, so the circle shows no
    // edge against the sky.
    dots += circle({380, -150}, 220, fill("haze"));
    p.paint(dots, radial("haze", {{0, pal::rgb(0xB388FF, 70)}, {1, pal::rgb(0xB388FF, 0)}}));
    double phase = 0;
    // Naming Point on the first element gives the list its type; the bare braces after it could
    // not be deduced alone.
    for (Point c : {Point{-480, -200}, {-150, -300}, {200, -260}, {480, 40}, {-420, 200}}) {
        p.moving(twinkle({0, 0}, 14, pal::sunHalo), {-15, -15, 30, 30}, kit::glow(c, phase));
        phase += 0.23;
    }
    return p.done();
}

}  // namespace

// The match is exact. An unknown name throws instead of yielding an empty scene, so a new backdrop
// needs its row in the table as well as its function.
SymbolId backdrop(MovieBuilder& mb, std::string_view name)
{
    struct Entry
    {
        std::string_view name;
        SymbolId (*make)(MovieBuilder&);
    };
    static constexpr Entry all[] = {
        {"meadow", meadow},       {"pond", pond},       {"garden", garden},
        {"classroom", classroom}, {"sky", skyOnly},     {"desert", desert},
        {"hills", hills},         {"harbour", harbour}, {"space", space},
    };
    for (auto& e : all) {
        if (e.name == name) return e.make(mb);
    }
    throw std::invalid_argument(fmt::format("no song backdrop '{}'", name));
}

// Sets no key on `from`: the caller must already have the resting pose there, from place() or a
// key of its own. Inner keys sit at fractions of the span, so a Hop over frames 1 to 18 has keys
// on 6, 11, 14 and 18. Scales multiply those of `at`, which keeps a thing placed at another size
// in proportion. Only Hop and Loop use `size`, as the measure of how far they travel.
void keyMove(TrackBuilder t, int from, int to, Move move, At at, double size)
{
    auto frac = [&](double f) { return from + int(std::lround((to - from) * f)); };
    At rest = at;
    switch (move) {
        // Negative y is up: a thing of size 100 rises 45, lands, then sinks 4 while squashed.
        case Move::Hop:
            t.key(frac(0.3), At(at).moved(0, -0.45 * size).scale(at.sx * 0.95, at.sy * 1.06),
                  Ease::QuadOut);
            t.key(frac(0.6), At(at), Ease::QuadIn);
            t.key(frac(0.75), At(at).moved(0, 0.04 * size).scale(at.sx * 1.12, at.sy * 0.88),
                  Ease::QuadOut);
            break;
        case Move::Spin:
            t.key(frac(0.5), At(at).scale(at.sx * 1.15).rotate(180), Ease::QuadIn);
            t.key(frac(0.95), At(at).rotate(360), Ease::QuadOut);
            rest = At(at).rotate(0);
            break;
        case Move::Wiggle:
            // Each swing is smaller than the last, so the rocking dies away into the rest pose.
            t.key(frac(0.2), At(at).rotate(-14), Ease::SineInOut);
            t.key(frac(0.45), At(at).rotate(12), Ease::SineInOut);
            t.key(frac(0.7), At(at).rotate(-8), Ease::SineInOut);
            break;
        case Move::Puff:
            t.key(frac(0.35), At(at).scale(at.sx * 1.25, at.sy * 1.2), Ease::BackOut);
            t.key(frac(0.7), At(at).scale(at.sx * 0.94, at.sy * 0.97), Ease::QuadInOut);
            break;
        case Move::Loop:
            // Six of seven equal steps round a circle of radius 0.45 * size that has `at` at its
            // bottom; the closing key below makes the seventh. For size 100 the first step is
            // about 35 right and 17 up.
            for (int i = 1; i <= 6; ++i) {
                double a = 2 * M_PI * i / 7;
                t.key(frac(i / 7.0),
                      At(at).moved(0.45 * size * std::sin(a), -0.45 * size * (1 - std::cos(a))),
                      Ease::SineInOut);
            }
            break;
    }
    // The closing key brings the thing back to rest. A span of one frame gets none, as it would
    // land on the starting key.
    if (to > from) t.key(to, rest, Ease::QuadOut);
}

SymbolId holder(MovieBuilder& mb, SymbolId art)
{
    auto c = mb.clip();
    c.place(art);
    return c;
}

// The cue waits until frame 4 because the clip rests on frame 1, and a cue on a resting frame
// would sound again on every frame. A clip with a cue therefore needs at least 4 frames.
ClipBuilder tapThing(MovieBuilder& mb, SymbolId art, Move move, double size, std::string_view cue,
                     int frames)
{
    auto c = mb.clip({}, frames);
    keyMove(c.place(art, {}, At(0, 0)), 1, frames, move, At(0, 0), size);
    c.label(1, "stop");
    if (!cue.empty()) c.label(4, cue);
    return c;
}

ClipBuilder loopThing(MovieBuilder& mb, SymbolId art, Move move, double size, std::string_view cue)
{
    // Frames 1 to 24 are the idle bob and 25 to 56 the tap reaction. Both begin and end at the
    // origin, so going from one to the other does not jump.
    auto c = mb.clip({}, 56);
    TrackBuilder t = c.place(art, {}, At(0, 0));
    t.key(12, At(0, -0.03 * size).scale(1.02, 0.98), Ease::SineInOut);
    t.key(24, At(0, 0), Ease::SineInOut);
    t.key(25, At(0, 0));
    keyMove(t, 25, 56, move, At(0, 0), size);
    c.label(1, "idleStart").label(24, "idleStop").label(25, "tapStart");
    if (!cue.empty()) c.label(27, cue);
    return c;
}

// The tap takes frames 1 to 16 and each tick the next 24. Ticks {4, 9} give 64 frames, with label
// "4" on 17 and "9" on 41. With no ticks only the tap part is left.
ClipBuilder sungThing(MovieBuilder& mb, SymbolId art, Move tapped, Move sung, double size,
                      const std::vector<int>& ticks, std::string_view cue)
{
    const int tapFrames = 16, sungFrames = 24;
    auto c = mb.clip({}, tapFrames + sungFrames * int(ticks.size()));
    TrackBuilder t = c.place(art, {}, At(0, 0));
    keyMove(t, 1, tapFrames, tapped, At(0, 0), size);
    c.label(1, "stop");
    if (!cue.empty()) c.label(4, cue);
    for (size_t i = 0; i < ticks.size(); ++i) {
        int from = tapFrames + 1 + sungFrames * int(i);
        // Pins the rest pose on the section's first frame, the starting key that keyMove relies
        // on.
        t.key(from, At(0, 0));
        keyMove(t, from, from + sungFrames - 1, sung, At(0, 0), size);
        c.label(from, std::to_string(ticks[i]));
    }
    return c;
}

ClipBuilder startedThing(MovieBuilder& mb, SymbolId art, Move tapped, Move started, double size,
                         std::string_view starter, std::string_view cue)
{
    const int tapFrames = 16, startedFrames = 30;
    // 47 frames: the tap on 1 to 16, the started move on 17 to 46, and one more for "SYNCPLAY", so
    // that it comes after the move is over.
    auto c = mb.clip({}, tapFrames + startedFrames + 1);
    TrackBuilder t = c.place(art, {}, At(0, 0));
    keyMove(t, 1, tapFrames, tapped, At(0, 0), size);
    t.key(tapFrames + 1, At(0, 0));
    keyMove(t, tapFrames + 1, tapFrames + startedFrames, started, At(0, 0), size);
    c.label(1, "stop")
        .label(tapFrames + 1, starter)
        .label(tapFrames + startedFrames + 1, "SYNCPLAY");
    if (!cue.empty()) c.label(4, cue);
    return c;
}

// `at` goes both to the placing and to the move, so the art reacts where it stands. The cue is
// labelled without a check for empty, and both frames are taken as given: keep them within 1 to
// 24, and the cue off frame 1, where the clip rests.
ClipBuilder syncThing(MovieBuilder& mb, SymbolId art, Move move, double size, std::string_view cue,
                      int cueFrame, int syncFrame, At at)
{
    const int frames = 24;
    auto c = mb.clip({}, frames);
    keyMove(c.place(art, {}, at), 1, frames, move, at, size);
    c.label(1, "stop").label(cueFrame, cue).label(syncFrame, "SYNCPLAY");
    return c;
}

int tickAt(double seconds)
{
    // Rounds to the nearest half second, with ties going up: 1.2 s gives tick 2 and 1.25 s gives
    // tick 3.
    return int(std::floor(seconds * 2 + 0.5));
}

SymbolId marker(MovieBuilder& mb)
{
    return mb.clip();
}

// Shifts the art by minus the middle of `r`: for a rect at 10, 20 that is 100 by 40, the shift is
// -60, -40. `r` must be the rect the art was really drawn in, or it ends up off centre.
SymbolId centred(MovieBuilder& mb, SymbolId art, Rect r)
{
    auto c = mb.clip();
    c.place(art, {}, At(-(r.x + r.w / 2), -(r.y + r.h / 2)));
    return c;
}

SymbolId letterCard(MovieBuilder& mb, std::string_view letter, Color face, double size)
{
    // Everything scales from `size`, the card's height: 100 gives a face 140 wide with corners of
    // 16, a lip of 5 and a letter of 56.
    Rect f{-size * 0.7, -size / 2, size * 1.4, size};
    std::string body = lipped(f, size * 0.16, face, darker(face, 0.25), size * 0.05) +
                       text({0, size * 0.2}, letter, size * 0.56, pal::ink);
    // The bounds take the same lip depth as the body above; change both together, or the picture's
    // rect no longer fits the card.
    return picture(mb, lippedBounds(f, size * 0.05), body);
}

}  // namespace rz::songs::art
