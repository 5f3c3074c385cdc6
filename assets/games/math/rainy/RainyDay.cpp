// The movie and sounds of the rainy-day games: an overcast backdrop under grey clouds with
// puddles, a layer of falling rain, the friend with the problem in a speech bubble (waiting,
// drooping, cheering), four umbrellas with a number each, plain or in rainbow colours once
// chosen right, a star, the small celebration between rounds and the final one.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/content_class.h"
#include "games/math/rainy/RainyDay.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

using games::math::RainyDayVariant;

// What the declaration gives: the backdrop and the friend, a kit monster.
using Look = BackdropAndMonster;

Look lookOf(const RainyDayVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

constexpr double halfW = kit::backdropSize.w / 2, halfH = kit::backdropSize.h / 2;

// --- The weather ---

// A grey cloud of overlapping puffs on a flat base, `w` across, its base's middle at `c`.
std::string rainCloud(Point c, double w, Color body)
{
    Color top = lighter(body, 0.25), under = darker(body, 0.12);
    double r = w / 5;
    return ellipse({c.x, c.y - 0.1 * r}, w / 2, 0.55 * r, fill(under)) +
           circle({c.x - 1.3 * r, c.y - 0.5 * r}, 0.9 * r, fill(body)) +
           circle({c.x - 0.2 * r, c.y - 1.1 * r}, 1.25 * r, fill(body)) +
           circle({c.x + 1.2 * r, c.y - 0.7 * r}, 1.0 * r, fill(body)) +
           circle({c.x - 0.4 * r, c.y - 1.45 * r}, 0.7 * r, fill(top)) +
           circle({c.x + 1.0 * r, c.y - 1.05 * r}, 0.5 * r, fill(top));
}

// The kit backdrop under an overcast wash, a bank of grey clouds along the top and puddles on
// the ground where the umbrellas stand.
SymbolId overcast(MovieBuilder& mb, std::string_view backdrop)
{
    std::string wash =
        rect({-halfW, -halfH, 2 * halfW, 2 * halfH}, 0, fill(pal::rgb(0x5B6E8C, 92)));
    std::string clouds;
    Scatter s(7);
    for (double x = -halfW - 60; x < halfW + 120; x += 210) {
        double w = s(260, 340);
        clouds += rainCloud({x + s(-30, 30), -halfH + s(70, 110)}, w, pal::rgb(0x8E9AAF));
    }
    for (double x = -halfW + 40; x < halfW; x += 300)
        clouds +=
            rainCloud({x + s(-40, 40), -halfH + s(150, 180)}, s(200, 250), pal::rgb(0xA9B3C4));
    // Where the backdrops have their sun.
    for (double x : {-410.0, 410.0}) clouds += rainCloud({x, -150}, 380, pal::rgb(0x9AA5B8));
    std::string puddles;
    for (double x : {-760.0, -480.0, -230.0, 40.0, 300.0, 560.0, 800.0}) {
        double w = s(110, 170), y = s(318, 352);
        puddles +=
            ellipse({x, y}, w, w * 0.16, fill(pal::rgb(0x7FA6C9, 210))) +
            ellipse({x - w * 0.2, y - w * 0.03}, w * 0.45, w * 0.05, fill(pal::rgb(0xDCEEFB, 170)));
    }
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, backdrop));
    c.place(picture(mb, {-halfW, -halfH, 2 * halfW, 2 * halfH}, wash + puddles + clouds));
    return c;
}

// Streaks of rain falling across the whole backdrop, round and round: each drop falls from the
// clouds to the ground over the loop and starts again at the top, unseen in between.
SymbolId rainLayer(MovieBuilder& mb)
{
    constexpr int loop = 24, drops = 110;
    constexpr double top = -halfH + 40, bottom = halfH - 30, drift = -60;
    SymbolId streak =
        picture(mb, {-8, -26, 16, 52}, line({4, -22}, {-4, 22}, pal::rgb(0xE8F4FF, 190), 5));
    ClipBuilder c = mb.clip({}, loop);
    c.place(backdropFrame(mb));
    Scatter s(11);
    auto at = [&](double x, int step) {
        double t = double(step) / loop;
        return At(x + drift * t, top + (bottom - top) * t);
    };
    for (int k = 0; k < drops; ++k) {
        double x = s(-halfW - drift + 10, halfW - 10);
        int phase = int(s(0, loop - 0.01));
        auto t = c.place(streak, {}, at(x, phase));
        if (phase > 0) {
            int wrap = loop - phase;
            t.key(wrap, at(x, loop - 1)).key(wrap + 1, at(x, 0));
            if (wrap + 1 < loop) t.key(loop, at(x, phase - 1));
        } else {
            t.key(loop, at(x, loop - 1));
        }
    }
    c.refuseInput();
    return c;
}

// --- The friend ---

// The speech bubble with the problem, its tail towards the friend on its left.
constexpr Rect bubbleFace{40, -130, 250, 130};
constexpr double problemSize = 58;

SymbolId speechBubble(MovieBuilder& mb)
{
    const Rect& r = bubbleFace;
    std::string tail =
        path(fmt::format("M{} {}L{} {}L{} {}Z", num(r.x + 20), num(r.y + r.h - 30), num(r.x - 34),
                         num(r.y + r.h + 8), num(r.x + 56), num(r.y + r.h - 2)),
             fill(pal::paper));
    return picture(mb, {r.x - 40, r.y - shadowReach, r.w + 40 + shadowReach, r.h + 50},
                   softShadow(r, 34) + tail + rect(r, 34, fill(pal::paper)));
}

// The problem's text field "txt" on the bubble.
SymbolId problemText(MovieBuilder& mb)
{
    const Rect& r = bubbleFace;
    return kit::label(mb, "", problemSize, pal::ink, movie::Align::Centre,
                      {r.x + 10, r.y + r.h / 2 - problemSize * 0.7, r.w - 20, problemSize * 1.4});
}

// Where the friend stands: its feet, so that the pose with the bubble is centred on the origin.
const At feet{-150, 150};

// Waiting, the problem in the bubble.
SymbolId idlePose(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "idle"), {}, feet);
    c.place(speechBubble(mb));
    c.place(problemText(mb), "txt");
    return c;
}

// A wrong umbrella: the friend droops and the bubble shakes its problem.
SymbolId wrongPose(MovieBuilder& mb, const Look& look)
{
    const int last = 36;
    ClipBuilder c = mb.clip({}, last);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "droop"), {}, feet);
    auto bubble = c.place(speechBubble(mb), {}, At(0, 0));
    auto text = c.place(problemText(mb), "txt", At(0, 0));
    for (int k = 1; k <= 4; ++k) {
        At a(k % 2 ? -10 : 10, 0);
        bubble.key(2 + 4 * k, a);
        text.key(2 + 4 * k, a);
    }
    bubble.key(22, At(0, 0));
    text.key(22, At(0, 0));
    c.label(1, "droop").stopAt(last);
    return c;
}

// A rainbow of six bands over two small clouds, about its middle, `r` its outer radius.
std::string rainbow(double r)
{
    const Color bands[] = {pal::coral, pal::orange, pal::sun, pal::right, pal::blue, pal::purple};
    const double band = r / 10;
    std::string art;
    for (int k = 0; k < 6; ++k) {
        double rk = r - band * (k + 0.5);
        art += path(fmt::format("M{} {}A{} {} 0 0 1 {} {}", num(-rk), num(r / 2), num(rk), num(rk),
                                num(rk), num(r / 2)),
                    stroke(bands[k], band + 1));
    }
    for (double x : {-0.7 * r, 0.7 * r})
        art += ellipse({x, r / 2}, 0.32 * r, 0.16 * r, fill(pal::cloud)) +
               circle({x + 0.08 * r, r / 2 - 0.12 * r}, 0.17 * r, fill(pal::cloud));
    return art;
}

// The right umbrella: the friend cheers and a rainbow rises in the bubble.
SymbolId rightPose(MovieBuilder& mb, const Look& look)
{
    const int last = 36;
    ClipBuilder c = mb.clip({}, last);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "cheer"), {}, feet);
    c.place(speechBubble(mb));
    const Rect& r = bubbleFace;
    const double x = r.x + r.w / 2, y = r.y + r.h / 2 + 6;
    c.place(picture(mb, {-100, -52, 200, 116}, rainbow(88)), {}, At(x, y).scale(0.2))
        .key(8, At(x, y).scale(1.1), Ease::BackOut)
        .key(14, At(x, y));
    c.label(1, "cheer").stopAt(last);
    return c;
}

// The friend on three frames: waiting, drooping and cheering, each a stop.
SymbolId player(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip({}, 3);
    c.place(idlePose(mb, look), "idle", {}, 1, 1);
    c.place(wrongPose(mb, look), "wrong", {}, 2, 2);
    c.place(rightPose(mb, look), "rights", {}, 3, 3);
    c.label(1, "idle").label(2, "wrong").label(3, "right");
    c.stopAt(1).stopAt(2).stopAt(3);
    return c;
}

// --- The umbrellas ---

// An open umbrella about its middle: the canopy of four panels between its ribs, the number on
// a round badge, the shaft and the hooked handle.
constexpr double canopyTop = -124, ribY = -36, half = 110;
constexpr double badgeY = -76, badgeR = 36, numberSize = 48;
const Rect umbrellaRect{-half - 6, -140, 2 * half + 12, 280};

// The panel between two rib ends, from the tip.
std::string panel(double x0, double x1, Color c)
{
    auto y = [](double x) { return ribY + 6 * (1 - std::abs(x) / half); };
    return path(fmt::format("M0 {}Q{} {} {} {}Q{} {} {} {}Q{} {} 0 {}Z", num(canopyTop),
                            num(0.95 * x0), num(canopyTop + 8), num(x0), num(y(x0)),
                            num((x0 + x1) / 2), num(std::min(y(x0), y(x1)) - 20), num(x1),
                            num(y(x1)), num(0.95 * x1), num(canopyTop + 8), num(canopyTop)),
                fill(c), " stroke=\"" + hex(darker(c, 0.25)) + "\" stroke-width=\"3\"");
}

std::string umbrellaArt(const std::array<Color, 4>& panels, Color handle)
{
    std::string art = ellipse({0, 128}, 70, 9, fill(pal::shadow)) +
                      line({0, ribY}, {0, 96}, pal::rgb(0x5A5A6E), 8) +
                      path("M0 96Q0 128 -24 128Q-44 128 -44 108", stroke(handle, 13));
    const double xs[] = {-half, -half / 2, 0, half / 2, half};
    for (int k = 0; k < 4; ++k) art += panel(xs[k], xs[k + 1], panels[size_t(k)]);
    art += rect({-4, canopyTop - 14, 8, 16}, 4, fill(pal::rgb(0x5A5A6E)));
    art += circle({0, badgeY}, badgeR + 4, fill(pal::rgb(0x2B2A4C, 40))) +
           circle({0, badgeY}, badgeR, fill(pal::paper));
    return art;
}

// Plain on frame 1, in rainbow panels on frame 2; the number "txt" stays across both.
SymbolId umbrella(MovieBuilder& mb, Color colour)
{
    Color other = lighter(colour, 0.35);
    ClipBuilder c = mb.clip({}, 2);
    c.place(picture(mb, umbrellaRect, umbrellaArt({colour, other, colour, other}, colour)), {}, {},
            1, 1);
    c.place(picture(mb, umbrellaRect,
                    umbrellaArt({pal::coral, pal::sun, pal::right, pal::blue}, pal::purple)),
            {}, {}, 2, 2);
    c.place(kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre,
                       {-badgeR, badgeY - numberSize * 0.7, 2 * badgeR, numberSize * 1.4}),
            "txt");
    c.stopAt(1).stopAt(2);
    return c;
}

// --- The scene ---

void rainyDayMovie(MovieBuilder& mb, const RainyDayVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(overcast(mb, look.backdrop), "bg");
    root.place(rainLayer(mb), "rain");
    root.place(player(mb, look), "player");
    const Color colours[] = {pal::coral, pal::blue, pal::teal, pal::purple};
    for (int k = 0; k < 4; ++k)
        root.place(umbrella(mb, colours[k]), fmt::format("umbrella{}", k + 1));
    root.place(kit::star(mb, 180), "starAnim").refuseInput();
    // Out of sight until the game brings it to the middle.
    root.place(smallCelebration(mb), "victoryAnimation", At(-4000, -4000)).refuseInput();
    // The sun comes out beside the friend, under its bubble, clear of it and of the umbrellas.
    root.place(celebrationWith(mb, "sun-with-face", {.at = {205, 0}, .size = 200}), "confity")
        .refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> rainyDaySounds()
{
    return {buildersMusic(),
            voice("tap on the correct umbrella_Tovian.mp3", "Tap on the correct umbrella!"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst")};
}

const bool registered =
    registerRows(games::math::rainyDayVariants(), lookOf, rainyDayMovie, rainyDaySounds);

}  // namespace

}  // namespace rz::art
