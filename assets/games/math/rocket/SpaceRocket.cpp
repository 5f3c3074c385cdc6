// The movie and sounds of the rocket games: deep space scrolling by in three panels, a rocket at
// the left with a friend under its glass dome, the target on a banner at the top, and ten rocky
// asteroids that carry their equations on a pale face, with the beam, the burst, the hint hand
// and the confetti.

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>

#include "content/content_class.h"
#include "games/math/rocket/SpaceRocket.h"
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

using games::math::SpaceRocketVariant;

// What the declaration gives: the friend who flies the rocket.
using Look = MonsterLook;

Look lookOf(const SpaceRocketVariant&, const content::Activity& a)
{
    return monsterLook(a);
}

// Where a clip waits before the game first moves it: left of and above every screen.
const At offScreen = At(-2400, -1200);

// --- Space ---

const Color spaceTop = Color::rgb(0x141033), spaceLow = Color::rgb(0x2B2360);

// One panel of space, a backdrop's size about its middle, its stars kept clear of the edges so
// that the panels tile. Each has a planet of its own.
SymbolId spacePanel(MovieBuilder& mb, int which)
{
    const double w = kit::backdropSize.w, h = kit::backdropSize.h;
    const Rect box{-w / 2, -h / 2, w, h};
    std::string art = rect(box, 0, fill(std::string_view("space")));
    Scatter s(uint32_t(41 + which * 7));
    for (int k = 0; k < 150; ++k) {
        Point p{s(-w / 2 + 8, w / 2 - 8), s(-h / 2 + 8, h / 2 - 8)};
        double r = s(0.8, 2.6);
        art += circle(p, r, fill(Color::rgb(0xFFFFFF, uint8_t(s(110, 255)))));
    }
    // A few bright stars with four points.
    for (int k = 0; k < 6; ++k) {
        Point p{s(-w / 2 + 40, w / 2 - 40), s(-h / 2 + 40, h / 2 - 40)};
        art += path(polygon(starPoints(4, p, s(9, 14), 2.5)), fill(Color::rgb(0xFFF6C8)));
    }
    // A faint cloud of stardust.
    Point dust{s(-500, 500), s(-200, 200)};
    art += ellipse(dust, 300, 130, fill(std::string_view("dust1")));
    art += ellipse({dust.x + 140, dust.y + 40}, 200, 90, fill(std::string_view("dust2")));
    ClipBuilder c = mb.clip();
    c.place(picture(
        mb, box, art,
        linear("space", {{0, spaceTop}, {0.55, Color::rgb(0x1F1A4A)}, {1, spaceLow}}) +
            radial("dust1", {{0, Color::rgb(0x8E6BD8, 70)}, {1, Color::rgb(0x8E6BD8, 0)}}) +
            radial("dust2", {{0, Color::rgb(0xD86BB4, 60)}, {1, Color::rgb(0xD86BB4, 0)}})));
    static constexpr const char* planets[] = {"saturn", "earth", "jupiter"};
    static constexpr Point places[] = {{520, -230}, {-420, 250}, {180, 260}};
    static constexpr double sizes[] = {230, 150, 200};
    c.place(kit::planet(mb, planets[which], sizes[which]), {},
            At(places[which].x, places[which].y));
    if (which == 1) c.place(kit::planet(mb, "moon", 70), {}, At(-560, -250));
    return c;
}

// A full-scene layer with the hint marker: a tall strip right of the middle that crosses both
// lanes, in the layer's units (it is shown 1.01 H high about the screen's middle).
SymbolId markerLayer(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(backdropFrame(mb));
    c.place(picture(mb, {-10, -230, 20, 560}, ""), "hitpoint", At(140, 0));
    c.refuseInput();
    return c;
}

// --- The rocket ---

// A flame at the tail that flickers for ever.
SymbolId flame(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 6);
    std::string art = path("M0 -26Q-60 -20 -110 0Q-60 20 0 26Z", fill(pal::orange)) +
                      path("M0 -14Q-40 -10 -70 0Q-40 10 0 14Z", fill(pal::sun));
    auto t = c.place(picture(mb, {-112, -28, 114, 56}, art), {}, At(0, 0));
    t.key(3, At(0, 0).scale(0.75, 1.1)).key(6, At(0, 0));
    return c;
}

// The rocket, nose to the right, about 400 by 230; its origin, where the beam leaves, is in its
// body ahead of the dome. The friend under the dome is "buddy".
SymbolId rocket(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(flame(mb), {}, At(-196, 10));
    const Color body = Color::rgb(0xF3F1FA), bodyShade = Color::rgb(0xC9C4DE), trim = pal::coral,
                trimDark = Color::rgb(0xC94A3D);
    std::string back =
        // The fins, above and below the tail.
        path("M-190 -30L-240 -100L-170 -100L-110 -36Z", fill(trimDark)) +
        path("M-190 50L-240 120L-170 120L-110 56Z", fill(trimDark)) +
        // The glass dome, behind the friend.
        circle({-40, -62}, 70, fill(Color::rgb(0x7FC8F0, 150)));
    c.place(picture(mb, {-244, -134, 260, 258}, back));
    c.place(kit::monster(mb, look.shape, look.colour), "buddy", At(-40, -22).scale(0.36));
    std::string front =
        path("M-200 -40Q-40 -58 110 -30Q190 -14 204 10Q190 34 110 50Q-40 78 -200 60Z",
             fill(bodyShade)) +
        path("M-200 -40Q-40 -58 110 -30Q180 -16 196 6Q120 20 -200 26Z", fill(body)) +
        // The nose cone and the stripe.
        path("M130 -26Q190 -12 204 10Q190 32 130 46Q150 10 130 -26Z", fill(trim)) +
        rect({-150, -44, 26, 100}, 8, fill(trim)) +
        // Portholes.
        circle({40, 10}, 18, fill(trimDark)) + circle({40, 10}, 12, fill(Color::rgb(0x7FC8F0))) +
        circle({86, 10}, 14, fill(trimDark)) + circle({86, 10}, 9, fill(Color::rgb(0x7FC8F0))) +
        // The shine on the dome.
        path("M-92 -100Q-76 -124 -46 -128", fill(Color::rgb(0, 0)),
             " stroke=\"#FFFFFF\" stroke-opacity=\"0.8\" stroke-width=\"8\" "
             "stroke-linecap=\"round\"");
    c.place(picture(mb, {-204, -134, 412, 218}, front));
    return c;
}

// The beam: a bar from its origin along its x axis, 100 long and 10 thick, that flashes and
// fades in "lig".
SymbolId beam(MovieBuilder& mb)
{
    ClipBuilder lig = mb.clip({}, 12);
    std::string art = rect({0, -5, 100, 10}, 0, fill(Color::rgb(0xFF5C8A))) +
                      rect({0, -2, 100, 4}, 0, fill(Color::rgb(0xFFFFFF)));
    lig.place(picture(mb, {0, -5, 100, 10}, art), {}, At(0, 0))
        .key(7, At(0, 0))
        .key(12, At(0, 0).fade(0));
    lig.stopAt(12).refuseInput();
    ClipBuilder c = mb.clip();
    c.place(lig, "lig");
    c.refuseInput();
    return c;
}

// --- The asteroids ---

// An asteroid's look: its rock colour, and where its craters lie.
struct RockLook
{
    Color rock;
    int seed;
};
const RockLook rockLooks[games::math::asteroidLooks] = {
    {Color::rgb(0x8A7F78), 1}, {Color::rgb(0xA0643F), 2}, {Color::rgb(0x6F7A8C), 3},
    {Color::rgb(0x8B6AA8), 4}, {Color::rgb(0x5F8A6E), 5}, {Color::rgb(0xB07A4F), 6},
    {Color::rgb(0x7D6B5D), 7}, {Color::rgb(0x5E6F9E), 8},
};

// A lumpy rock 300 by 200 about its middle with a pale face for the equation.
constexpr double rockW = 150, rockH = 100;

std::string rockArt(const RockLook& l, bool face)
{
    Scatter s(uint32_t(l.seed * 13));
    std::vector<Point> edge;
    for (int k = 0; k < 12; ++k) {
        double a = k * 2 * std::numbers::pi / 12, r = s(0.88, 1.0);
        edge.push_back({rockW * r * std::cos(a), (rockH - 4) * r * std::sin(a)});
    }
    std::string art = path(smooth(edge, true), fill(darker(l.rock, 0.35)));
    std::vector<Point> top;
    for (const Point& p : edge) top.push_back({p.x * 0.96 - 4, p.y * 0.94 - 5});
    art += path(smooth(top, true), fill(l.rock));
    for (int k = 0; k < 5; ++k) {
        double a = s(0, 2 * std::numbers::pi);
        Point p{0.8 * rockW * std::cos(a), 0.72 * rockH * std::sin(a)};
        double r = s(9, 16);
        art += circle(p, r, fill(darker(l.rock, 0.3))) +
               circle({p.x - 2, p.y - 2}, r - 4, fill(lighter(l.rock, 0.12)));
    }
    if (!face) return art;
    art += ellipse({0, 2}, 118, 50, fill(darker(pal::paper, 0.12)));
    art += ellipse({0, 0}, 116, 47, fill(pal::paper));
    return art;
}

// The looks on frames 1 to 8, each a stop; on an asteroid with a pale face and the equation's
// field "n" on top, on a burst the bare rock.
SymbolId asteroidLooks(MovieBuilder& mb, bool face)
{
    ClipBuilder c = mb.clip({}, games::math::asteroidLooks);
    for (int f = 1; f <= games::math::asteroidLooks; ++f) {
        c.place(
            picture(mb, {-rockW, -rockH, 2 * rockW, 2 * rockH}, rockArt(rockLooks[f - 1], face)),
            {}, {}, f, f);
        c.stopAt(f);
    }
    if (face)
        c.place(kit::label(mb, "", 60, pal::ink, movie::Align::Centre, {-112, -38, 224, 76}), "n");
    return c;
}

// An asteroid in flight: it bobs a little and trails dust behind it.
SymbolId asteroid(MovieBuilder& mb, SymbolId looks)
{
    constexpr int frames = 24;
    ClipBuilder c = mb.clip({}, frames);
    std::string dust;
    for (int k = 0; k < 4; ++k)
        dust += circle({150.0 + 26 * k, (k % 2 ? 10.0 : -12.0)}, 12.0 - 2 * k,
                       fill(Color::rgb(0xD8D0F0, uint8_t(120 - 25 * k))));
    c.place(picture(mb, {130, -30, 140, 60}, dust), {}, At(0, 0))
        .key(12, At(8, 0).fade(0.5))
        .key(frames, At(0, 0));
    c.place(looks, "num", At(0, 0)).key(12, At(0, -4)).key(frames, At(0, 0));
    return c;
}

// The burst of a hit asteroid, 240 across on its first frame: a flash, the rock in its look
// breaking into four pieces that fly apart, and sparks thrown far beyond.
SymbolId burst(MovieBuilder& mb)
{
    constexpr int frames = 18;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-120, -120, 240, 240}, ""));
    std::string flash = circle({0, 0}, 100, fill(std::string_view("flash")));
    c.place(picture(mb, {-100, -100, 200, 200}, flash,
                    radial("flash", {{0, Color::rgb(0xFFFFFF)},
                                     {0.45, Color::rgb(0xFFE27A, 220)},
                                     {1, Color::rgb(0xFF9B4A, 0)}})),
            {}, At(0, 0).scale(0.3), 2)
        .key(5, At(0, 0).scale(1.5), Ease::QuadOut)
        .key(12, At(0, 0).scale(1.8).fade(0));
    // The rock in its look comes apart: it swells and fades while its shards fly off.
    c.place(asteroidLooks(mb, false), "num", At(0, 0).scale(0.7))
        .key(6, At(0, 0).scale(0.85).fade(0), Ease::QuadOut);
    for (int k = 0; k < 6; ++k) {
        double a = (k + 0.5) * 2 * std::numbers::pi / 6, dx = std::cos(a), dy = std::sin(a);
        c.place(picture(mb, {-30, -30, 60, 60},
                        path(polygon({{-28, -20}, {6, -30}, {28, -4}, {12, 26}, {-22, 20}}),
                             fill(Color::rgb(0x6F6660)))),
                {}, At(40 * dx, 30 * dy).scale(0.8).rotate(40 * k), 2)
            .key(frames, At(190 * dx, 150 * dy).scale(0.5).rotate(40 * k + 160).fade(0),
                 Ease::QuadOut);
    }
    std::string sparks;
    for (int k = 0; k < 10; ++k) {
        double a = k * 2 * std::numbers::pi / 10;
        sparks += path(polygon(starPoints(5, {130 * std::cos(a), 130 * std::sin(a)}, 24, 10)),
                       fill(k % 2 ? pal::sun : pal::coral));
    }
    c.place(picture(mb, {-160, -160, 320, 320}, sparks), {}, At(0, 0).scale(0.2), 2)
        .key(9, At(0, 0).scale(1.4), Ease::QuadOut)
        .key(frames, At(0, 0).scale(1.6).fade(0));
    c.stopAt(frames).refuseInput();
    return c;
}

// --- The banner ---

// The target's banner, hanging from its top middle: 115 high, the target in "que"'s "q_text".
SymbolId banner(MovieBuilder& mb)
{
    const Rect face{-150, 6, 300, 96};
    ClipBuilder c = mb.clip();
    std::string art = lipped(face, 30, Color::rgb(0xFFF6C8), pal::orangeLip) +
                      path(polygon(starPoints(5, {-112, 54}, 24, 10)), fill(pal::orange)) +
                      path(polygon(starPoints(5, {112, 54}, 24, 10)), fill(pal::orange));
    c.place(picture(mb, {-160, 0, 320, 115}, art));
    ClipBuilder que = mb.clip();
    que.place(kit::label(mb, "", 76, pal::ink, movie::Align::Centre, {-80, 12, 160, 84},
                         Color::rgb(0xFFF6C8)),
              "q_text");
    c.place(que, "que");
    return c;
}

// The pacing clip of the end: nothing to see, looping on its own timeline.
SymbolId pacing(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 30);
    c.place(backdropFrame(mb));
    c.refuseInput();
    return c;
}

void rocketMovie(MovieBuilder& mb, const SpaceRocketVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    for (int k = 0; k < 3; ++k)
        root.place(spacePanel(mb, k), fmt::format("bg{}", k + 1), At(512, 384));
    root.place(beam(mb), "light", offScreen);
    root.place(rocket(mb, look), "rocket", At(256, 384));
    SymbolId rock = asteroid(mb, asteroidLooks(mb, true));
    for (int k = 1; k <= games::math::asteroidCount; ++k)
        root.place(rock, fmt::format("star{}", k), offScreen);
    root.place(burst(mb), "blast", offScreen);
    root.place(markerLayer(mb), "bg10", At(512, 384));
    root.place(banner(mb), "question", At(512, 8));
    root.place(kit::hintHand(mb), "hand1", offScreen).refuseInput();
    root.place(pacing(mb), "victoryAnimation", At(512, 384)).refuseInput();
    root.place(celebrationWith(mb, "glowing-star"), "confity", At(512, 384)).refuseInput();
    root.stopAt(1);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> rocketSounds()
{
    return {bunnyAndRocketMusic(),
            voice("Shoot the asteroid which equals to ....._Tovian.mp3",
                  "Shoot the asteroid which equals to"),
            sharedEffect("CommonSounds/Sfx/Sfx8.mp3", "Sfx8"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/Sfx/SfxComputerError3.mp3", "SfxComputerError3"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::spaceRocketVariants(), lookOf, rocketMovie, rocketSounds);

}  // namespace

}  // namespace rz::art
