// The movie and sounds of the monsters-and-trucks games: a street of three lanes over the
// backdrop, three numbered monsters on the left, three trucks carrying their sums or differences
// on the right, the hint hand, the burst between the rounds and the confetti at the end.

#include <fmt/format.h>

#include <array>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "games/math/trucks/MonstersAndTrucks.h"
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

using games::math::MonstersAndTrucksVariant;

struct Look
{
    std::string backdrop;
};

Look lookOf(const MonstersAndTrucksVariant&, const content::Activity& a)
{
    return {wordArg(a, "backdrop", kit::backdropNames())};
}

// The three monster looks, on frames 1, 3 and 5 of a monster.
struct MonsterLook
{
    std::string_view shape, colour;
};
constexpr std::array<MonsterLook, 3> monsterLooks = {
    {{"egg", "purple"}, {"blob", "orange"}, {"tall", "green"}}};

const MonsterLook& lookOnFrame(int frame)
{
    return monsterLooks[size_t((frame - 1) / 2)];
}

// The body colours of the three trucks, one per frame of `car`.
const std::array<Color, 3> truckColours = {pal::coral, pal::blue, pal::teal};

// --- The monsters ---

// A monster, 300 high about its middle: each look idles on its frame and hangs its head on the
// next one; the badge with its number stays on every frame.
SymbolId monster(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 6);
    c.place(picture(mb, {-150, -160, 300, 320}, ""));
    for (int f : games::math::monsterLooks) {
        const MonsterLook& l = lookOnFrame(f);
        c.place(kit::monsterAct(mb, l.shape, l.colour, "idle"), "act", At(0, 150), f, f);
        c.place(kit::monsterAct(mb, l.shape, l.colour, "droop"), "act", At(0, 150), f + 1, f + 1);
        c.label(f + 1, "droop");
    }
    ClipBuilder text1 = mb.clip();
    // Large enough to read while the monster is held, shrunk.
    text1.place(
        kit::label(mb, "", 98, pal::ink, movie::Align::Centre, {-78, -58, 156, 116}, pal::paper),
        "txt");
    ClipBuilder badge = mb.clip();
    badge.place(
        picture(mb, {-84, -84, 168, 168},
                circle({0, 0}, 76, fill(pal::paperLip)) + circle({0, -4}, 74, fill(pal::paper))));
    badge.place(text1, "text1", At(0, -4));
    c.place(badge, "mon", At(0, 84));
    for (int f = 1; f <= 6; ++f) c.stopAt(f);
    return c;
}

// --- The trucks ---

// A truck is 600 by 320 about its middle and faces left: the cab on the left, the bed on the
// right, the wheels' bottoms on its lower edge.
constexpr double wheelY = 116, wheelR = 44;
constexpr std::array<double, 3> wheelX = {-210, 60, 210};

SymbolId wheel(MovieBuilder& mb)
{
    std::string art = circle({0, 0}, wheelR, fill(pal::ink)) +
                      circle({0, 0}, 24, fill(pal::stone)) + circle({0, 0}, 8, fill(pal::ink));
    for (int k = 0; k < 3; ++k) {
        double a = k * 60;
        art += "<g transform=\"rotate(" + std::to_string(a) + ")\">" +
               rect({-3, -22, 6, 44}, 2, fill(pal::ink)) + "</g>";
    }
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-wheelR, -wheelR, 2 * wheelR, 2 * wheelR}, art));
    return c;
}

// The wheels: at rest on frame 1, turning while it plays.
SymbolId tyres(MovieBuilder& mb)
{
    constexpr int frames = 8;
    SymbolId w = wheel(mb);
    ClipBuilder c = mb.clip({}, frames);
    for (size_t k = 0; k < wheelX.size(); ++k) {
        // The wheels turn to the left, the way the truck drives.
        auto t = c.place(w, k == 0 ? "tyre1" : "", At(wheelX[k], wheelY));
        for (int f = 2; f <= frames; ++f) t.key(f, At(wheelX[k], wheelY).rotate(-45.0 * (f - 1)));
    }
    return c;
}

// The cab and the chassis in a truck's colour, with a window, a lamp and a bumper.
SymbolId truckBody(MovieBuilder& mb, Color colour)
{
    Color lip = darker(colour, 0.25);
    std::string art =
        rect({-290, 60, 580, 44}, 14, fill(pal::stone)) +  // chassis
        path("M-290 100L-290 -40Q-290 -110 -220 -110L-150 -110L-130 -60L-130 100Z", fill(lip)) +
        path("M-282 92L-282 -36Q-282 -102 -218 -102L-156 -102L-138 -58L-138 92Z", fill(colour)) +
        path("M-262 -30Q-262 -86 -218 -86L-166 -86L-152 -36Z", fill(pal::skyPanel)) +  // window
        rect({-298, 40, 24, 30}, 8, fill(pal::sun)) +                                  // lamp
        rect({-304, 80, 40, 24}, 8, fill(pal::ink)) +                                  // bumper
        rect({-130, 40, 420, 30}, 6, fill(lip));                                       // bed floor
    return picture(mb, {-310, -120, 620, 240}, art);
}

// The board on the side of an empty truck, with the text field of its sum or difference, on
// frame 1 of the load.
void placeLoadBoard(MovieBuilder& mb, ClipBuilder& load)
{
    const Rect face{-118, -104, 400, 150};
    load.place(picture(mb, lippedBounds(face), lipped(face, 24, pal::paper, pal::paperLip)), {}, {},
               1, 1);
    load.place(
        kit::label(mb, "", 84, pal::ink, movie::Align::Centre, {-110, -86, 384, 112}, pal::paper),
        "txt", {}, 1, 1);
}

// The bed's side wall that hides a rider's feet.
SymbolId bedWall(MovieBuilder& mb, Color colour)
{
    return picture(mb, {-130, 10, 420, 56},
                   rect({-126, 14, 412, 46}, 12, fill(darker(colour, 0.25))) +
                       rect({-120, 20, 400, 34}, 10, fill(colour)));
}

// A monster of a look riding on the bed, its feet on the floor.
constexpr double riderScale = 0.62;
const At rider{84, 50};

// The boarding: the monster jumps onto the bed and cheers, then sits on frame 1.
SymbolId boarding(MovieBuilder& mb, const MonsterLook& l)
{
    constexpr int frames = 30;
    ClipBuilder c = mb.clip({}, frames);
    At sits = rider;
    sits.scale(riderScale);
    c.place(kit::monsterAct(mb, l.shape, l.colour, "idle"), {}, sits, 1, 1);
    At above = rider;
    above.moved(-40, -110).scale(riderScale);
    c.place(kit::monsterAct(mb, l.shape, l.colour, "cheer"), {}, above, 2, frames)
        .key(8, sits, Ease::QuadIn)
        .key(frames, sits);
    c.label(1, "idle").label(2, "cheer").stopAt(frames);
    return c;
}

SymbolId riding(MovieBuilder& mb, const MonsterLook& l)
{
    At sits = rider;
    sits.scale(riderScale);
    ClipBuilder c = mb.clip();
    c.place(kit::monsterAct(mb, l.shape, l.colour, "idle"), {}, sits);
    return c;
}

// The truck's load: frame 1 empty with its board; for each monster look a boarding frame and a
// riding frame. The wheels stay on every frame.
SymbolId truckFrame(MovieBuilder& mb)
{
    using games::math::boardingFrame;
    using games::math::ridingFrame;
    ClipBuilder c = mb.clip({}, games::math::truckLoadFrames);
    placeLoadBoard(mb, c);
    for (int look : games::math::monsterLooks) {
        const MonsterLook& l = lookOnFrame(look);
        int b = boardingFrame(look), r = ridingFrame(look);
        c.place(boarding(mb, l), "monThumbs", {}, b, b);
        // The frame between boarding and riding rides too.
        c.place(riding(mb, l), {}, {}, b + 1, r);
    }
    c.place(bedWall(mb, pal::wood), {}, {}, 2, games::math::truckLoadFrames);
    c.place(tyres(mb), "tyre");
    for (int f = 1; f <= games::math::truckLoadFrames; ++f) c.stopAt(f);
    return c;
}

// A truck in its three looks, one per frame, with its load and its drop zone.
SymbolId car(MovieBuilder& mb)
{
    SymbolId load = truckFrame(mb);
    ClipBuilder c = mb.clip({}, 3);
    for (int f = 1; f <= 3; ++f) c.place(truckBody(mb, truckColours[size_t(f - 1)]), {}, {}, f, f);
    c.place(load, "truckFrame");
    // The drop zone: the bed, kept low so that a monster never reaches two rows' zones.
    c.place(picture(mb, {-120, -70, 400, 130}, ""), "hittest");
    for (int f = 1; f <= 3; ++f) c.stopAt(f);
    return c;
}

SymbolId truck(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-300, -160, 600, 320}, ""));
    c.place(car(mb), "car");
    return c;
}

// --- The scene ---

// The backdrop with the three lanes the rows drive along: in its units about its middle, the
// backdrop is 1.01 H high.
SymbolId street(MovieBuilder& mb, const Look& look)
{
    const double h = 768 / 1.01;
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    std::string lanes;
    for (double row : {0.207, 0.535, 0.875}) {
        double top = (row + 0.06 - 0.5) * h, bottom = std::min(384.0, (row + 0.145 - 0.5) * h);
        lanes += rect({-921.5, top - 6, 1843, bottom - top + 6}, 0, fill(pal::stone)) +
                 rect({-921.5, top, 1843, bottom - top}, 0, fill(pal::rgb(0x8A8C99)));
        double mid = (top + bottom) / 2;
        for (double x = -900; x < 921; x += 120)
            lanes += rect({x, mid - 4, 60, 8}, 4, fill(pal::rgb(0xF4F1E8)));
    }
    c.place(picture(mb, {-921.5, -384, 1843, 768}, lanes));
    return c;
}

// The burst between the rounds, on a backdrop-sized frame so that it is sized by the screen.
SymbolId victory(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 41);
    c.place(backdropFrame(mb));
    c.place(smallCelebration(mb), {}, At(0, 0).scale(2), 2, 41);
    c.place(kit::star(mb, 220), {}, At(0, 0).scale(0.2), 2, 41)
        .key(12, At(0, 0).scale(1.1), Ease::BackOut)
        .key(41, At(0, -20).scale(1));
    c.stopAt(41).refuseInput();
    return c;
}

// The final celebration: the trucks have taken the monsters away, so the three come back to cheer
// under the trophy. It stays in sight when the subtraction games size it to 1.5 H at 4:3.
SymbolId finale(MovieBuilder& mb)
{
    ClipBuilder company = mb.clip();
    constexpr double feet = 232, scale = 0.5;
    for (int k = 0; k < 3; ++k) {
        const MonsterLook& l = monsterLooks[size_t(k)];
        company.place(kit::monsterAct(mb, l.shape, l.colour, "cheer"), {},
                      At(170.0 * (k - 1), feet).scale(scale));
    }
    return celebrationWith(mb, "trophy", {.at = {0, -70}, .size = 250}, company);
}

void trucksMovie(MovieBuilder& mb, const MonstersAndTrucksVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(street(mb, look), "bg");
    SymbolId t = truck(mb), m = monster(mb);
    for (int k = 1; k <= 3; ++k) root.place(t, fmt::format("truck{}", k));
    for (int k = 1; k <= 3; ++k) root.place(m, fmt::format("monster{}", k));
    root.place(kit::hintHand(mb), "Taphand").refuseInput();
    root.place(victory(mb), "victoryAnimation").refuseInput();
    root.place(finale(mb), "confettiFinal").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> trucksSounds()
{
    return {dragToTargetMusic(),
            sortThemCorrectly(),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime1.mp3", "SfxWindChime1"),
            sharedEffect("CommonSounds/Sfx/SfxComputerError3.mp3", "SfxComputerError3"),
            sharedEffect("CommonSounds/vehicle/TruckConstruction1.mp3", "TruckConstruction1"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::monstersAndTrucksVariants(), lookOf, trucksMovie, trucksSounds);

}  // namespace

}  // namespace rz::art
