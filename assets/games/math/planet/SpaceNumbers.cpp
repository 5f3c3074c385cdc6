// The movie and sounds of the planet-orbit game: a starry sky, a smiling sun in the middle of a
// dotted orbit with four places on it, six numbered planets waiting at its sides, the question on
// a night-blue board above, and a friend watching from the corner. A short tutorial comes first,
// in which a hand carries a 4 and a 5 into the orbit around a sun of 9.

#include <fmt/format.h>

#include <string>

#include "content/content_class.h"
#include "games/math/planet/SpaceNumbers.h"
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

using games::math::SpaceNumbersVariant;

// What the declaration gives: the friend in the corner.
struct Look
{
    std::string friendShape, friendColour;
};

Look lookOf(const SpaceNumbersVariant&, const content::Activity& a)
{
    return {wordArg(a, "monster", kit::monsterShapes()),
            wordArg(a, "colour", kit::monsterColours())};
}

// --- The planets ---

// A planet is 116 across about its middle; its number sits on a pale face in the middle.
constexpr double planetR = 58, faceR = 38, numberSize = 46;

struct PlanetLook
{
    Color body, shade;
    enum Kind
    {
        Craters,
        Ring,
        Bands
    } kind;
};
// The eight looks a planet takes, one per frame.
const PlanetLook planetLooks[games::math::planetLooks] = {
    {pal::coral, Color::rgb(0xC94A3D), PlanetLook::Craters},
    {pal::blue, pal::blueLip, PlanetLook::Ring},
    {pal::teal, Color::rgb(0x1E968B), PlanetLook::Bands},
    {pal::purple, Color::rgb(0x6B4FA8), PlanetLook::Craters},
    {pal::orange, pal::orangeLip, PlanetLook::Ring},
    {pal::pink, Color::rgb(0xC2577F), PlanetLook::Bands},
    {pal::grass, pal::grassDark, PlanetLook::Ring},
    {pal::sun, Color::rgb(0xD9A514), PlanetLook::Craters},
};

SymbolId planetArt(MovieBuilder& mb, const PlanetLook& l)
{
    const double R = planetR;
    std::string art;
    const std::string ringBack =
        ellipse({0, 0}, R * 1.45, R * 0.36, fill(Color::rgb(0, 0)),
                fmt::format(" stroke=\"{}\" stroke-width=\"9\"", hex(lighter(l.body, 0.45))));
    if (l.kind == PlanetLook::Ring) art += group(ringBack, "rotate(-16)");
    art += circle({0, 0}, R, fill(l.shade)) + circle({-4, -4}, R - 5, fill(l.body));
    if (l.kind == PlanetLook::Craters) {
        for (auto [x, y, r] : {std::tuple{-30.0, -28.0, 9.0},
                               {34.0, -18.0, 7.0},
                               {26.0, 34.0, 10.0},
                               {-34.0, 28.0, 6.0}})
            art += circle({x, y}, r, fill(l.shade));
    }
    if (l.kind == PlanetLook::Bands) {
        art += path(fmt::format("M{} -34Q0 -42 {} -34", num(-46), num(46)), fill(Color::rgb(0, 0)),
                    fmt::format(" stroke=\"{}\" stroke-width=\"8\"", hex(l.shade)));
        art += path(fmt::format("M{} 36Q0 44 {} 36", num(-44), num(44)), fill(Color::rgb(0, 0)),
                    fmt::format(" stroke=\"{}\" stroke-width=\"8\"", hex(l.shade)));
    }
    // A shine at the top left.
    art += ellipse({-26, -36}, 12, 7, fill(Color::rgb(0xFFFFFF, 120)));
    if (l.kind == PlanetLook::Ring) {
        art += group(
            path(fmt::format("M{} 0A{} {} 0 0 0 {} 0", num(-R * 1.45), num(R * 1.45), num(R * 0.36),
                             num(R * 1.45)),
                 fill(Color::rgb(0, 0)),
                 fmt::format(" stroke=\"{}\" stroke-width=\"9\"", hex(lighter(l.body, 0.45)))),
            "rotate(-16)");
    }
    art += circle({0, 0}, faceR, fill(pal::paper));
    return picture(mb, {-R * 1.5, -R * 1.5, R * 3, R * 3}, art);
}

// A planet, or a place of the orbit when filled: its look on frames 1 to 8, its number on top.
SymbolId planet(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, games::math::planetLooks);
    for (int f = 1; f <= games::math::planetLooks; ++f) {
        c.place(planetArt(mb, planetLooks[f - 1]), {}, {}, f, f);
        c.stopAt(f);
    }
    c.place(kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre, {-36, -30, 72, 60}),
            "txt");
    return c;
}

// --- The orbit ---

constexpr double orbitR = 170, orbitY = 40;
// The places of the orbit, about its middle: left, top, right and bottom.
struct Place
{
    const char* name;
    double x, y;
};
constexpr Place places[] = {
    {"3", -orbitR, 0}, {"6", 0, -orbitR}, {"9", orbitR, 0}, {"12", 0, orbitR}};
// The planets' homes, three on each side, clear of every place.
constexpr double planetX = 390;
constexpr double planetY[] = {-170, -30, 110};

std::string orbitRing()
{
    return circle({0, 0}, orbitR, fill(Color::rgb(0, 0)),
                  " stroke=\"#FFFFFF\" stroke-opacity=\"0.55\" stroke-width=\"6\" "
                  "stroke-dasharray=\"4 14\" stroke-linecap=\"round\"");
}

// Where a planet may go: a pale dashed disc on the ring.
SymbolId placeMark(MovieBuilder& mb)
{
    return picture(mb, {-64, -64, 128, 128},
                   circle({0, 0}, planetR, fill(Color::rgb(0xFFFFFF, 40)),
                          " stroke=\"#FFFFFF\" stroke-width=\"5\" stroke-dasharray=\"12 9\""));
}

// A hand that shows the move; the game holds it on frame 11.
SymbolId hand(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 12);
    c.place(kit::hintHand(mb));
    c.stopAt(1);
    return c.refuseInput();
}

SymbolId sun(MovieBuilder& mb, std::string_view number)
{
    ClipBuilder c = mb.clip();
    c.place(kit::planet(mb, "sun", 200));
    c.place(picture(mb, {-56, -56, 112, 112}, circle({0, 0}, 52, fill(Color::rgb(0xFFF4C2)))));
    c.place(kit::label(mb, number, 68, pal::ink, movie::Align::Centre, {-50, -42, 100, 84},
                       Color::rgb(0xFFF4C2)),
            "txt");
    return c;
}

SymbolId heading(MovieBuilder& mb, std::string_view words)
{
    const Rect face{-300, -38, 600, 76};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 30, pal::night, pal::space)));
    c.place(kit::label(mb, words, 46, pal::white, movie::Align::Centre, {-290, -34, 580, 68},
                       pal::night),
            "txt");
    return c;
}

SymbolId orbit(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-180, -180, 360, 360}, orbitRing()));
    for (const Place& p : places)
        c.place(placeMark(mb), fmt::format("mark{}", p.name), At(p.x, p.y));
    for (const Place& p : places) c.place(planet(mb), fmt::format("earth{}", p.name), At(p.x, p.y));
    int k = 0;
    for (double side : {-1.0, 1.0}) {
        for (double y : planetY)
            c.place(planet(mb), fmt::format("option{}", ++k), At(side * planetX, y));
    }
    c.place(picture(mb, {-1, -1, 2, 2}, ""), "getCenter");
    c.place(hand(mb), "TapHand").refuseInput();
    return c;
}

// The playing field, 1000 by 600 about its middle: the question, the sun and the orbit.
SymbolId space(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-500, -300, 1000, 600}, ""));
    c.place(orbit(mb), "Orbit", At(0, orbitY));
    c.place(sun(mb, ""), "Sun", At(0, orbitY));
    c.place(heading(mb, ""), "Display", At(0, -262));
    return c;
}

// --- The sky ---

// A night sky a backdrop's size about its middle, with nothing in it that could pass for a planet
// of the game: stars, a soft glow, and the hills of a moon along the bottom.
SymbolId sky(MovieBuilder& mb)
{
    const Rect all{-921.5, -384, 1843, 768};
    const double L = all.x, R = all.right(), bottom = all.bottom();
    std::string defs =
        linear("night", {{0, pal::space}, {1, Color::rgb(0x3B2F7A)}}) +
        radial("haze", {{0, Color::rgb(0xB388FF, 80)}, {1, Color::rgb(0xB388FF, 0)}});
    std::string art = rect(all, 0, fill(std::string_view("night"))) +
                      circle({-560, -140}, 200, fill(std::string_view("haze"))) +
                      circle({620, -220}, 160, fill(std::string_view("haze")));
    // Stars scattered the same way on every build.
    uint32_t seed = 7;
    auto next = [&seed](double lo, double hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * double(seed >> 8) / double(1u << 24);
    };
    for (int k = 0; k < 110; ++k) {
        Point at{next(L, R), next(-380, 150)};
        art += circle(at, next(1.2, 3.2), fill(Color::rgb(0xFFFFFF, 200)));
    }
    for (Point at : {Point{-820, -300}, {-300, -330}, {250, -340}, {760, -120}, {-720, 40}})
        art += path(polygon(starPoints(4, at, 16, 5)), fill(pal::sunHalo));
    art += path(ridge(L, R, 150, bottom, 40, 2.4, 0.15), fill(Color::rgb(0x6F67A8))) +
           path(ridge(L, R, 185, bottom, 28, 1.7, 0.6), fill(Color::rgb(0x8F88C4))) +
           path(ridge(L, R, 230, bottom, 16, 1.3, 0.4), fill(Color::rgb(0xB9B3D6)));
    for (int k = 0; k < 12; ++k) {
        Point at{next(L + 40, R - 40), next(280, 360)};
        double rx = next(16, 36);
        art += ellipse(at, rx, rx * 0.35, fill(Color::rgb(0x9A93C0)));
    }
    return picture(mb, all, art, defs);
}

// --- The tutorial: a hand carries a 4 and then a 5 into the orbit of a sun of 9, which turns ---

constexpr int tutorialFrames = 168;
constexpr double tutorialHeight = 1.02;  // of the screen's height, as the game shows the tutorial

SymbolId numberedPlanet(MovieBuilder& mb, int look, std::string_view number)
{
    ClipBuilder c = mb.clip();
    c.place(planetArt(mb, planetLooks[look]));
    c.place(kit::label(mb, number, numberSize, pal::ink, movie::Align::Centre, {-36, -30, 72, 60}));
    return c;
}

SymbolId tutorial(MovieBuilder& mb)
{
    // In the backdrop's units: the field of play stands as in the game, at 0.8 of the height.
    constexpr double u = 768.0 / 600 * 0.8 / tutorialHeight * 1.01;
    ClipBuilder c = mb.clip({}, tutorialFrames);
    c.place(sky(mb));
    c.place(heading(mb, "Add to make 9"), {}, At(0, -262 * u).scale(u));
    // The orbit, empty, and then with the two planets in it, turning while they stay upright.
    const int inAt = 110, turnFrames = tutorialFrames - inAt + 1;
    ClipBuilder empty = mb.clip();
    empty.place(picture(mb, {-180, -180, 360, 360}, orbitRing()));
    empty.place(placeMark(mb), {}, At(-orbitR, 0));
    empty.place(placeMark(mb), {}, At(orbitR, 0));
    ClipBuilder full = mb.clip({}, turnFrames);
    full.place(picture(mb, {-180, -180, 360, 360}, orbitRing()));
    full.place(numberedPlanet(mb, 1, "4"), {}, At(-orbitR, 0))
        .key(turnFrames, At(-orbitR, 0).rotate(-150), Ease::Linear);
    full.place(numberedPlanet(mb, 4, "5"), {}, At(orbitR, 0))
        .key(turnFrames, At(orbitR, 0).rotate(-150), Ease::Linear);
    full.stopAt(turnFrames);
    c.place(empty, {}, At(0, orbitY * u).scale(u), 1, inAt - 1);
    c.place(full, {}, At(0, orbitY * u).scale(u), inAt)
        .key(tutorialFrames, At(0, orbitY * u).scale(u).rotate(150), Ease::Linear);
    c.place(sun(mb, "9"), {}, At(0, orbitY * u).scale(u));
    // The two planets travel from their homes to the places, each with the hand on it.
    const double lx = -planetX * u, ly = (orbitY - 30) * u, rx = planetX * u,
                 ry = (orbitY + 110) * u;
    const double px = -orbitR * u, py = orbitY * u, qx = orbitR * u;
    c.place(numberedPlanet(mb, 1, "4"), {}, At(lx, ly).scale(u), 1, 54)
        .key(24, At(lx, ly).scale(u))
        .key(54, At(px, py).scale(u), Ease::QuadOut);
    c.place(numberedPlanet(mb, 6, "8"), {}, At(lx, (orbitY - 170) * u).scale(u));
    c.place(numberedPlanet(mb, 2, "3"), {}, At(lx, (orbitY + 110) * u).scale(u));
    c.place(numberedPlanet(mb, 3, "7"), {}, At(rx, (orbitY - 170) * u).scale(u));
    c.place(numberedPlanet(mb, 5, "6"), {}, At(rx, (orbitY - 30) * u).scale(u));
    c.place(numberedPlanet(mb, 4, "5"), {}, At(rx, ry).scale(u), 1, 100)
        .key(70, At(rx, ry).scale(u))
        .key(100, At(qx, py).scale(u), Ease::QuadOut);
    // The planets in the orbit show from the frame they land.
    c.place(numberedPlanet(mb, 1, "4"), {}, At(px, py).scale(u), 55, inAt - 1);
    c.place(numberedPlanet(mb, 4, "5"), {}, At(qx, py).scale(u), 101, inAt - 1);
    c.place(kit::hintHand(mb), {}, At(lx, ly).scale(u), 14, 104)
        .key(24, At(lx, ly).scale(u))
        .key(54, At(px, py).scale(u), Ease::QuadOut)
        .key(64, At(rx, ry).scale(u), Ease::QuadInOut)
        .key(70, At(rx, ry).scale(u))
        .key(100, At(qx, py).scale(u), Ease::QuadOut)
        .refuseInput();
    // The burst of a solved round, as large as the game shows it: its seed 0.1 of the height.
    const double burst = 0.1 * 768 / tutorialHeight / smallCelebrationSeed;
    c.place(smallCelebration(mb), {}, At(0, 0).scale(burst), inAt, inAt + 39).refuseInput();
    c.stopAt(tutorialFrames);
    return c;
}

// --- The scene ---

void spaceNumbersMovie(MovieBuilder& mb, const SpaceNumbersVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root", 2);
    root.place(sky(mb), "bg", {}, 1, 1);
    root.place(space(mb), "space", {}, 1, 1);
    root.place(kit::monster(mb, look.friendShape, look.friendColour), "buddy", {}, 1, 1);
    // A button that does nothing: nothing of it shows.
    root.place(mb.clip(), "resetButton", {}, 1, 1);
    root.place(smallCelebration(mb), "victoryAnimation", {}, 1, 1).refuseInput();
    root.place(celebrationWith(mb, "trophy"), "confity", {}, 1, 1).refuseInput();
    root.place(tutorial(mb), "tutorial", {}, 2, 2).refuseInput();
    root.stopAt(1).stopAt(2);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> spaceNumbersSounds()
{
    return {dragToTargetMusic(),
            addToMake(),
            sharedEffect("CommonSounds/Sfx/SfxBeep4.mp3", "SfxBeep4"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::spaceNumbersVariants(), lookOf, spaceNumbersMovie,
                                     spaceNumbersSounds);

}  // namespace

}  // namespace rz::art
