// The movie and sounds of the truck-loading games: a building site with a crane over the
// backdrop, the heading board, a friendly truck with three load places, five numbered crates on a
// shelf at the right, the Go button, the hint hand, the burst after a right load and the confetti
// at the end.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/content_class.h"
#include "games/math/loading/LoadingTruck.h"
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

using games::math::LoadingTruckVariant;

struct Look
{
    std::string backdrop;
    Color truck;
};

Look lookOf(const LoadingTruckVariant&, const content::Activity& a)
{
    return {wordArg(a, "backdrop", kit::backdropNames()), colourArg(a, "truck")};
}

const Color wood = pal::rgb(0xD99A5B), woodLip = pal::rgb(0xA8693A), steel = pal::rgb(0x8A8C99);

// --- The crates ---

// The numbers a crate can show: k on frame k, each a stop.
SymbolId numberClip(MovieBuilder& mb)
{
    constexpr int frames = 19;
    ClipBuilder c = mb.clip({}, frames);
    for (int k = 1; k <= frames; ++k) {
        c.place(kit::label(mb, std::to_string(k), 84, pal::ink, movie::Align::Centre,
                           {-56, -48, 112, 96}, pal::paper),
                {}, {}, k, k);
        c.stopAt(k);
    }
    return c;
}

// A wooden crate 150 across about its middle, its number on a paper patch.
SymbolId crate(MovieBuilder& mb, SymbolId number)
{
    std::string art =
        rect({-75, -75, 150, 150}, 14, fill(woodLip)) + rect({-69, -69, 138, 138}, 10, fill(wood)) +
        line({-62, -62}, {62, 62}, woodLip, 8) + line({-62, 62}, {62, -62}, woodLip, 8) +
        rect({-58, -50, 116, 100}, 14, fill(pal::paperLip)) +
        rect({-54, -48, 108, 92}, 12, fill(pal::paper));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-75, -75, 150, 150}, art));
    c.place(number, "count", At(0, -2));
    return c;
}

// --- The truck ---

// The truck is 640 by 360 about its middle and faces left: the cab on the left with the face of
// the friend, the bed on the right with three load places, the wheels' bottoms on its lower edge.
constexpr double wheelY = 134, wheelR = 46;
constexpr std::array<double, 3> wheelX = {-220, 50, 230};
constexpr std::array<double, 3> slotX = {-40, 100, 240};
constexpr double slotY = -22, slotScale = 0.8;

SymbolId wheel(MovieBuilder& mb)
{
    std::string art = circle({0, 0}, wheelR, fill(pal::ink)) +
                      circle({0, 0}, 26, fill(pal::stone)) + circle({0, 0}, 9, fill(pal::ink));
    for (int k = 0; k < 3; ++k)
        art += group(rect({-3, -24, 6, 48}, 2, fill(pal::ink)), fmt::format("rotate({})", k * 60));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-wheelR, -wheelR, 2 * wheelR, 2 * wheelR}, art));
    return c;
}

// A wheel at rest on frame 1 that turns, leftwards, while it plays.
SymbolId tyre(MovieBuilder& mb)
{
    constexpr int frames = 8;
    ClipBuilder c = mb.clip({}, frames);
    auto t = c.place(wheel(mb));
    for (int f = 2; f <= frames; ++f) t.key(f, At(0, 0).rotate(-45.0 * (f - 1)));
    return c;
}

std::string truckBodyArt(Color colour)
{
    Color lip = darker(colour, 0.25);
    return rect({-300, 66, 600, 44}, 14, fill(pal::stone)) +  // chassis
           path("M-305 104L-305 -80Q-305 -160 -230 -160L-150 -160L-110 -70L-110 104Z", fill(lip)) +
           path("M-297 96L-297 -76Q-297 -152 -228 -152L-156 -152L-118 -68L-118 96Z", fill(colour)) +
           path("M-282 -66Q-282 -136 -226 -136L-164 -136L-134 -66Z", fill(pal::skyPanel)) +
           rect({-312, 40, 26, 30}, 8, fill(pal::sun)) +  // lamp
           rect({-318, 80, 44, 26}, 8, fill(pal::ink)) +  // bumper
           rect({-110, 40, 420, 32}, 6, fill(lip)) +      // bed floor
           rect({-114, -30, 16, 100}, 6, fill(lip)) + rect({298, -30, 16, 100}, 6, fill(lip));
}

// The friend's face on the cab: eyes in the windscreen, a mouth above the bumper.
std::string eyes(double lift, double lid)
{
    std::string art;
    for (double x : {-246.0, -180.0}) {
        art += ellipse({x, -96 + lift}, 24, 28, fill(pal::white)) +
               circle({x - 4, -92 + lift}, 12, fill(pal::ink)) +
               circle({x - 8, -98 + lift}, 4, fill(pal::white));
        if (lid > 0) art += rect({x - 26, -126 + lift, 52, lid}, 10, fill(pal::rgb(0x9FC7E6)));
    }
    return art;
}

SymbolId face(MovieBuilder& mb, std::string_view mood)
{
    std::string art;
    if (mood == "happy") {
        art = eyes(0, 0) + path("M-262 10Q-214 64 -166 10Z", fill(pal::ink)) +
              path("M-240 30Q-214 50 -188 30Q-214 40 -240 30Z", fill(pal::coral));
    } else if (mood == "sad") {
        art = eyes(10, 24) + path("M-252 44Q-214 14 -176 44", stroke(pal::ink, 9));
    } else {
        art = eyes(0, 0) + path("M-250 20Q-214 48 -178 20", stroke(pal::ink, 9));
    }
    return picture(mb, {-280, -130, 130, 190}, art);
}

// Frame 2's reaction: the truck's face sighs and it shakes its head, then holds still.
SymbolId sigh(MovieBuilder& mb)
{
    constexpr int frames = 30;
    ClipBuilder c = mb.clip({}, frames);
    auto f = c.place(face(mb, "sad"));
    f.key(4, At(-8, 0)).key(8, At(8, 0)).key(12, At(-8, 0)).key(16, At(6, 4)).key(frames, At(0, 6));
    c.stopAt(frames);
    return c;
}

// Frame 3's reaction: a big smile that bobs up twice.
SymbolId grin(MovieBuilder& mb)
{
    constexpr int frames = 24;
    ClipBuilder c = mb.clip({}, frames);
    c.place(face(mb, "happy"))
        .key(6, At(0, -14), Ease::QuadOut)
        .key(12, At(0, 0), Ease::QuadIn)
        .key(18, At(0, -14), Ease::QuadOut)
        .key(frames, At(0, 0), Ease::QuadIn);
    c.stopAt(frames);
    return c;
}

// The truck's body: at rest on frame 1, its reaction to a wrong load on frame 2 (the child `mon`),
// to a right one on frame 3. The wheels stay on every frame.
SymbolId body(MovieBuilder& mb, Color colour)
{
    using namespace games::math;
    ClipBuilder c = mb.clip({}, 3);
    c.place(picture(mb, {-320, -165, 640, 280}, truckBodyArt(colour)));
    c.place(face(mb, "calm"), {}, {}, truckAtRest, truckAtRest);
    c.place(sigh(mb), "mon", {}, truckWrong, truckWrong);
    c.place(grin(mb), {}, {}, truckRight, truckRight);
    SymbolId t = tyre(mb);
    for (size_t k = 0; k < wheelX.size(); ++k)
        c.place(t, fmt::format("tyre{}", k + 1), At(wheelX[k], wheelY));
    c.label(truckAtRest, "idle").label(truckWrong, "droop").label(truckRight, "cheer");
    for (int f = 1; f <= 3; ++f) c.stopAt(f);
    return c;
}

SymbolId truck(MovieBuilder& mb, Color colour, SymbolId box)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-320, -180, 640, 360}, ""));
    c.place(body(mb, colour), "monster");
    // Where a crate is taken on: the bed and the air above it, clear of the shelf.
    c.place(picture(mb, {-120, -180, 440, 252}, ""), "Hitplace");
    c.place(picture(mb, {-126, -110, 452, 190},
                    rect({-116, -100, 432, 172}, 22, fill(pal::rgb(0xFFF3B0, 90))) +
                        rect({-116, -100, 432, 172}, 22, stroke(pal::sun, 10))),
            "Outline")
        .refuseInput();
    for (size_t k = 0; k < slotX.size(); ++k)
        c.place(box, fmt::format("box{}", k + 1), At(slotX[k], slotY).scale(slotScale));
    return c;
}

// --- The scene ---

// A tower crane at the left of the site, its hook swinging gently over the truck's stand.
SymbolId hook(MovieBuilder& mb)
{
    constexpr int frames = 48;
    std::string art = line({0, 0}, {0, 150}, pal::ink, 5) +
                      path("M0 150L0 176Q0 196 -18 196Q-32 196 -32 182", stroke(steel, 9)) +
                      rect({-14, 140, 28, 20}, 5, fill(pal::sun));
    ClipBuilder swing = mb.clip({}, frames);
    swing.place(picture(mb, {-40, 0, 80, 200}, art))
        .key(frames / 2, At(0, 0).rotate(6), Ease::QuadInOut)
        .key(frames, At(0, 0), Ease::QuadInOut);
    ClipBuilder c = mb.clip();
    c.place(swing);
    return c;
}

SymbolId crane(MovieBuilder& mb)
{
    const Color yellow = pal::rgb(0xE0A800);
    std::string mast;
    for (double y = -250; y < 300; y += 40)
        mast +=
            line({-18, y}, {18, y + 40}, pal::sun, 5) + line({18, y}, {-18, y + 40}, pal::sun, 5);
    std::string art = mast + rect({-26, -250, 8, 550}, 3, fill(yellow)) +
                      rect({18, -250, 8, 550}, 3, fill(yellow)) +
                      rect({-130, -272, 470, 22}, 4, fill(yellow)) +     // jib
                      rect({-130, -262, 60, 44}, 6, fill(pal::stone)) +  // counterweight
                      rect({-34, -326, 68, 56}, 8, fill(pal::coral)) +   // cab
                      rect({-24, -316, 48, 28}, 6, fill(pal::skyPanel)) +
                      rect({-60, 284, 120, 20}, 4, fill(pal::stone));  // footing
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-130, -326, 470, 630}, art));
    c.place(hook(mb), "hook", At(310, -252));
    return c;
}

// The crate rack (`Hitplace2`) is 250 high with its origin 75 below its top rail; the game sizes
// it to a quarter of the screen's height and stands its origin at that height and 1/2.2 of it
// again. The backdrop is 1.01 of the screen's height about the screen's middle. So the rack's
// feet stand this far below the backdrop's middle, in its units, on every screen shape.
constexpr double rackTop = -75, rackHeight = 250, rackOfScreen = 0.25, backdropOfScreen = 1.01;
constexpr double rackFeetY =
    (rackOfScreen * (1 + 1 / 2.2) + rackOfScreen * (rackHeight + rackTop) / rackHeight - 0.5) *
    kit::backdropSize.h / backdropOfScreen;
constexpr double groundY = 300;

// The scaffold the rack stands on: a plank deck at the rack's feet on steel poles braced down to
// the ground, with a ladder at its left end. The rack's place follows the screen's width, so the
// deck runs from left of where it stands on a 4:3 screen to the right edge of the widest one.
std::string scaffoldArt(double left, double right)
{
    const Color pole = steel, poleDark = darker(steel, 0.3), plank = pal::woodLight;
    const double deck = rackFeetY - 2, deckDepth = 24, mid = (deck + groundY) / 2;
    std::string poles, braces;
    std::vector<double> xs;
    for (double x = left + 40; x < right; x += 150) xs.push_back(x);
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        double a = xs[k], b = xs[k + 1];
        bool up = k % 2 == 0;
        braces +=
            line({a, up ? groundY - 6 : mid}, {b, up ? mid : groundY - 6}, poleDark, 6) +
            line({a, up ? mid : deck + deckDepth}, {b, up ? deck + deckDepth : mid}, poleDark, 6);
    }
    for (double x : xs) {
        poles += rect({x - 7, deck, 14, groundY - deck}, 3, fill(pole)) +
                 rect({x - 18, groundY - 8, 36, 10}, 3, fill(poleDark));  // base plate
    }
    std::string rails = rect({left + 30, mid - 5, right - left, 10}, 4, fill(pole));
    std::string planks = rect({left, deck, right - left, deckDepth}, 4, fill(pal::woodLip)) +
                         rect({left + 4, deck + 3, right - left, 12}, 3, fill(plank));
    for (double x = left + 30; x < right; x += 60)
        planks += line({x, deck + 3}, {x, deck + 15}, pal::woodLip, 3);
    // The warning stripes along the deck's front, then the ladder.
    std::string stripes;
    for (double x = left + 6; x < right; x += 40)
        stripes += path(
            fmt::format("M{} {}L{} {}L{} {}L{} {}Z", num(x), num(deck + 24), num(x + 18),
                        num(deck + 24), num(x + 28), num(deck + 16), num(x + 10), num(deck + 16)),
            fill(pal::ink));
    std::string ladder = rect({left - 12, deck - 30, 10, groundY - deck + 28}, 4, fill(pal::sun)) +
                         rect({left + 26, deck - 30, 10, groundY - deck + 28}, 4, fill(pal::sun));
    for (double y = deck + 10; y < groundY - 10; y += 34)
        ladder += rect({left - 6, y, 36, 7}, 3, fill(darker(pal::sun, 0.2)));
    return braces + poles + rails + planks +
           rect({left + 4, deck + 16, right - left, 8}, 2, fill(pal::sun)) + stripes + ladder;
}

// The site's odds and ends on the ground between the crane and the scaffold: a stack of bricks,
// a sand heap with a spade, and two cones.
std::string yardArt()
{
    const Color brick = pal::rgb(0xC8553D), mortar = pal::rgb(0xE9C9A8);
    std::string art = path("M-360 300Q-318 226 -262 236Q-214 246 -190 300Z", fill(pal::sand)) +
                      path("M-330 300Q-300 262 -262 266", stroke(darker(pal::sand, 0.15), 6)) +
                      line({-250, 296}, {-226, 196}, pal::trunk, 8) +
                      path("M-236 190L-212 196L-216 176Q-226 168 -234 176Z", fill(steel));
    art += rect({-186, 214, 128, 86}, 4, fill(mortar));
    for (int row = 0; row < 4; ++row) {
        double y = 216 + 21 * row, shift = row % 2 == 0 ? 0 : 20;
        for (double x = -184 + shift - (row % 2 == 0 ? 0 : 40); x < -60; x += 40) {
            double x0 = std::max(x, -184.0), x1 = std::min(x + 38, -60.0);
            if (x1 > x0) art += rect({x0, y, x1 - x0, 19}, 2, fill(brick));
        }
    }
    for (double x : {-30.0, 10.0}) {
        art += path(fmt::format("M{} 296L{} 226L{} 226L{} 296Z", num(x - 18), num(x - 5),
                                num(x + 5), num(x + 18)),
                    fill(pal::orange)) +
               rect({x - 12, 250, 24, 10}, 2, fill(pal::white)) +
               rect({x - 24, 292, 48, 8}, 3, fill(pal::orangeLip));
    }
    return art;
}

// The backdrop with the site's ground, the crane, the yard and the scaffold, in the backdrop's
// units about its middle (1.01 H high).
SymbolId site(MovieBuilder& mb, const Look& look)
{
    const double w = kit::backdropSize.w, h = kit::backdropSize.h;
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    std::string ground = rect({-w / 2, groundY, w, h / 2 - groundY}, 0, fill(pal::rgb(0xB08A5E))) +
                         rect({-w / 2, groundY - 4, w, 10}, 0, fill(pal::rgb(0x8E6C46)));
    c.place(picture(mb, {-w / 2, -h / 2, w, h}, ground + yardArt() + scaffoldArt(-110, w / 2)));
    c.place(crane(mb), "crane", At(-440, 0));
    return c;
}

// The heading board at the top, with the text field the game writes the target into.
SymbolId pallet(MovieBuilder& mb)
{
    const Rect face{-360, -70, 720, 140};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 30, pal::paper, pal::paperLip)));
    c.place(
        kit::label(mb, "", 70, pal::ink, movie::Align::Centre, {-340, -48, 680, 96}, pal::paper),
        "txt");
    return c;
}

// The rack the crates stand on, at the bottom of the area where a crate is taken off the truck; it
// stands on the scaffold drawn in the backdrop.
SymbolId unloading(MovieBuilder& mb)
{
    std::string art =
        rect({-372, -75, 744, 14}, 4, fill(woodLip)) +  // top rail
        rect({-372, -75, 16, 250}, 4, fill(woodLip)) + rect({356, -75, 16, 250}, 4, fill(woodLip)) +
        rect({-370, 161, 740, 14}, 4, fill(woodLip)) + rect({-370, 150, 740, 14}, 4, fill(wood));
    return picture(mb, {-375, rackTop, 750, rackHeight}, art);
}

// The Go button: a green button that squashes and springs back when pressed; its word is a clip.
SymbolId goButton(MovieBuilder& mb)
{
    constexpr int frames = 12;
    const Color green = pal::rgb(0x237A36);
    ClipBuilder word = mb.clip();
    word.place(
        kit::label(mb, "Go", 96, pal::white, movie::Align::Centre, {-80, -76, 160, 152}, green));
    ClipBuilder face = mb.clip();
    face.place(picture(mb, {-86, -86, 172, 180},
                       circle({0, 8}, 82, fill(darker(green, 0.3))) +
                           circle({0, 0}, 80, fill(green)) +
                           circle({-26, -30}, 18, fill(pal::rgb(0xFFFFFF, 70)))));
    face.place(word, "txt");
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-86, -86, 172, 180}, ""));
    c.place(face, "txt")
        .key(4, At(0, 6).scale(0.86), Ease::QuadOut)
        .key(9, At(0, -2).scale(1.05), Ease::QuadOut)
        .key(frames, At(0, 0));
    c.stopAt(1).stopAt(frames);
    return c;
}

void loadingMovie(MovieBuilder& mb, const LoadingTruckVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(site(mb, look), "bg");
    root.place(unloading(mb), "Hitplace2", At(-2000, 0));
    SymbolId box = crate(mb, numberClip(mb));
    root.place(truck(mb, look.truck, box), "truck", At(-2000, 0));
    // Out of sight until the first truck stands.
    for (int k = 1; k <= games::math::shelfBoxes; ++k)
        root.place(box, fmt::format("option{}", k), At(-2000, 0));
    root.place(pallet(mb), "pallet", At(512, 80));
    root.place(goButton(mb), "GoButton", At(900, 680));
    root.place(kit::hintHand(mb), "TapHand", At(-2000, 0)).refuseInput();
    root.place(smallCelebration(mb), "victoryAnimation").refuseInput();
    root.place(celebrationWith(mb, "trophy"), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> loadingSounds()
{
    return {buildersMusic(),
            voice("Load the boxes on the truck_Tovian.mp3", "Load the boxes on the truck"),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/vehicle/TruckHorn1.mp3", "TruckHorn1"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::loadingTruckVariants(), lookOf, loadingMovie, loadingSounds);

}  // namespace

}  // namespace rz::art
