// The movie and sounds of the fix-the-boats game: a bay under a sunny sky, three sailing boats
// bobbing on the water, the question on a board above them, and on the wooden jetty in front a
// tray of sail pieces, with a friend standing by.

#include <fmt/format.h>

#include <string>

#include "content/content_class.h"
#include "games/math/boats/FixTheBoats.h"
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

using games::math::FixTheBoatsVariant;

// What the declaration gives: the friend on the jetty.
struct Look
{
    std::string friendShape, friendColour;
};

Look lookOf(const FixTheBoatsVariant&, const content::Activity& a)
{
    return {wordArg(a, "monster", kit::monsterShapes()),
            wordArg(a, "colour", kit::monsterColours())};
}

// --- The sails and the pieces ---

// A sail is 100 by 218 about its middle, its straight edge along the mast and its curved one
// bellying out in the wind. The left sail's mast stands at its right, the right sail's at its left.
constexpr Rect sailBox{-50, -109, 100, 218};
constexpr double numberSize = 50;

std::string sailPath(bool left)
{
    double m = left ? 1 : -1;  // the side the mast stands on
    return fmt::format("M{} -109L{} 104L{} 104Q{} -40 {} -109Z", num(46 * m), num(46 * m),
                       num(-50 * m), num(-70 * m), num(46 * m));
}

// The whole sail: canvas with two seams and a darker hem.
SymbolId wholeSail(MovieBuilder& mb, bool left)
{
    double m = left ? 1 : -1;
    std::string art =
        path(sailPath(left), fill(pal::paper), " stroke=\"#C9BFA6\" stroke-width=\"4\"");
    for (double y : {-72.0, -20.0})
        art += line({46 * m, y}, {(46 - 60 * (109 + y) / 213) * m, y + 10}, pal::paperLip, 3);
    art += rect({left ? -50.0 : -46.0, 98, 96, 8}, 3, fill(pal::paperLip));
    // The edge that goes along the mast, in the mast's wood with its rings, so that the side a
    // sail belongs to shows at a glance.
    const double edge = left ? 36 : -46;
    art += rect({edge, -104, 10, 206}, 4, fill(pal::woodLip));
    for (double y : {-80.0, -30.0, 20.0, 70.0}) art += circle({edge + 5, y}, 3, fill(pal::paper));
    return picture(mb, sailBox, art);
}

// The sail shown as missing: its outline dashed on a pale ghost of canvas.
SymbolId missingSail(MovieBuilder& mb, bool left)
{
    std::string art = path(sailPath(left), fill(Color::rgb(0xFFFFFF, 80)),
                           " stroke=\"#FFFFFF\" stroke-width=\"5\" stroke-dasharray=\"14 10\"");
    return picture(mb, sailBox, art);
}

// Where a sail's number stands: low on the sail, where it is widest.
At numberAt(bool left)
{
    return At(left ? -6 : 6, 46);
}

SymbolId numberField(MovieBuilder& mb)
{
    return kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre, {-38, -32, 76, 64},
                      pal::paper);
}

// A boat's sail: whole on frame 1, missing on frame 2, with one number field on both.
SymbolId sail(MovieBuilder& mb, bool left)
{
    ClipBuilder c = mb.clip({}, 2);
    c.place(wholeSail(mb, left), {}, {}, 1, 1);
    c.place(missingSail(mb, left), {}, {}, 2, 2);
    c.place(numberField(mb), "txt", numberAt(left), 1, 2);
    c.stopAt(1).stopAt(2);
    return c;
}

// A piece in the tray: shaped as a left sail on frame 1 and as a right one on frame 2, with its
// number where the sail carries it.
SymbolId piece(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 2);
    c.place(wholeSail(mb, true), {}, {}, 1, 1);
    c.place(wholeSail(mb, false), {}, {}, 2, 2);
    c.place(numberField(mb), "txt", numberAt(true), 1, 2).key(2, numberAt(false), Ease::Hold);
    c.stopAt(1).stopAt(2);
    return c;
}

// --- The boats ---

struct HullColours
{
    Color hull, lip, stripe;
};
// The four looks a boat can take, one per frame of its body.
constexpr HullColours hullLooks[] = {
    {pal::coral, Color::rgb(0xC94A3D), pal::paper},
    {pal::blue, pal::blueLip, pal::sun},
    {pal::sun, Color::rgb(0xD9A514), pal::coral},
    {pal::teal, Color::rgb(0x1E968B), pal::paper},
};

SymbolId hull(MovieBuilder& mb, const HullColours& c)
{
    std::string art = path("M-150 -14L150 -14L112 50Q0 62 -112 50Z", fill(c.lip)) +
                      path("M-146 -14L146 -14L112 40Q0 52 -112 40Z", fill(c.hull)) +
                      path("M-140 2L140 2L132 14L-132 14Z", fill(c.stripe));
    for (double x : {-70.0, 0.0, 70.0})
        art += circle({x, 28}, 7, fill(pal::paper)) + circle({x, 28}, 4, fill(c.lip));
    // The pennant at the masthead takes the hull's colour.
    art += path("M6 -262L50 -250L6 -238Z", fill(c.hull));
    return picture(mb, {-152, -266, 304, 332}, art);
}

// The boat's body, its look on frames 1 to 4: mast, boom and hull, the two sails and the sparkle
// that plays when the boat is whole.
SymbolId boatBody(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 4);
    c.place(picture(mb, {-8, -266, 16, 256},
                    rect({-5, -262, 10, 252}, 4, fill(pal::woodLip)) +
                        rect({-3, -262, 4, 252}, 2, fill(pal::wood))));
    c.place(picture(mb, {-136, -22, 272, 12}, rect({-134, -20, 268, 8}, 4, fill(pal::woodLip))));
    for (int f = 1; f <= 4; ++f) {
        c.place(hull(mb, hullLooks[f - 1]), {}, {}, f, f);
        c.stopAt(f);
    }
    c.place(sail(mb, true), "lft", At(-56, -131));
    c.place(sail(mb, false), "rght", At(56, -131));
    c.place(kit::star(mb, 110), "star", At(0, -292)).refuseInput();
    return c;
}

// A boat that bobs and rocks on the swell for ever, its body riding the ripples at its waterline.
constexpr int bobFrames = 72;

SymbolId boat(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, bobFrames);
    std::string ripple = ellipse({0, 52}, 148, 14, fill(Color::rgb(0xFFFFFF, 70)));
    c.place(picture(mb, {-150, 36, 300, 32}, ripple));
    c.place(boatBody(mb), "boat_ins", At(0, 0).rotate(-1.2))
        .key(bobFrames / 2, At(0, -6).rotate(1.2), Ease::SineInOut)
        .key(bobFrames, At(0, 0).rotate(-1.2), Ease::SineInOut);
    return c;
}

// --- The scene ---

// The bay, a backdrop's size about its middle: sky, sun, clouds, a far island, the sea and the
// jetty along the bottom.
SymbolId bay(MovieBuilder& mb)
{
    const Rect all{-921.5, -384, 1843, 768};
    std::string defs = linear("sky", {{0, pal::skyTop}, {1, pal::skyLow}}) +
                       linear("sea", {{0, pal::sea}, {1, Color::rgb(0x2E8FCF)}});
    std::string art = rect({all.x, -384, all.w, 340}, 0, fill(std::string_view("sky"))) +
                      circle({640, -270}, 90, fill(pal::sunHalo)) +
                      circle({640, -270}, 62, fill(pal::sun));
    for (auto [x, y, s] : {std::tuple{-700.0, -300.0, 1.0},
                           {-180.0, -250.0, 0.7},
                           {330.0, -320.0, 0.8},
                           {820.0, -210.0, 0.6}}) {
        art += ellipse({x, y}, 70 * s, 26 * s, fill(pal::cloud)) +
               ellipse({x + 40 * s, y - 16 * s}, 46 * s, 30 * s, fill(pal::cloud)) +
               ellipse({x - 36 * s, y - 10 * s}, 36 * s, 22 * s, fill(pal::cloud));
    }
    art += path("M-880 -44Q-760 -120 -600 -44Z", fill(pal::hillFar)) +
           path("M520 -44Q640 -100 780 -44Z", fill(pal::hillFar)) +
           rect({all.x, -48, all.w, 250}, 0, fill(std::string_view("sea")));
    for (int row = 0; row < 5; ++row) {
        double y = -10 + row * 42;
        for (int k = -10; k <= 10; ++k) {
            double x = k * 96 + (row % 2) * 48;
            art += path(fmt::format("M{} {}q12 -8 24 0", num(x - 12), num(y)), "",
                        " fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.45\" "
                        "stroke-width=\"4\" stroke-linecap=\"round\"");
        }
    }
    // The jetty: planks with their gaps, a darker front edge and posts in the water.
    art += rect({all.x, 196, all.w, 188}, 0, fill(pal::wood));
    for (int k = 0; k < 4; ++k)
        art += rect({all.x, 240.0 + 44 * k, all.w, 4}, 0, fill(pal::woodLip));
    art += rect({all.x, 188, all.w, 14}, 0, fill(pal::woodLip));
    for (int k = -9; k <= 9; ++k) art += rect({k * 110.0 - 10, 170, 20, 22}, 4, fill(pal::woodLip));
    // A life ring hangs on the jetty's right.
    art += circle({450, 300}, 46, fill(pal::coral)) + circle({450, 300}, 24, fill(pal::wood)) +
           rect({444, 254, 12, 16}, 0, fill(pal::paper)) +
           rect({444, 330, 12, 16}, 0, fill(pal::paper)) +
           rect({404, 294, 16, 12}, 0, fill(pal::paper)) +
           rect({480, 294, 16, 12}, 0, fill(pal::paper));
    return picture(mb, all, art, defs);
}

// The question on a paper board, 640 by 84 about its middle.
SymbolId header(MovieBuilder& mb)
{
    const Rect face{-320, -42, 640, 84};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 30, pal::paper, pal::paperLip)));
    c.place(kit::label(mb, "", 52, pal::ink, movie::Align::Centre, {-300, -36, 600, 72}), "txt");
    return c;
}

// The tray on the jetty, 720 by 180 about its middle, with its four pieces at rest.
constexpr double pieceRest = 0.8;
constexpr double pieceX[] = {-258, -86, 86, 258};

SymbolId tray(MovieBuilder& mb)
{
    const Rect face{-360, -90, 720, 180};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 26, pal::woodLight, pal::woodLip)));
    for (int k = 0; k < 4; ++k)
        c.place(piece(mb), fmt::format("opt{}", k + 1), At(pieceX[k], 0).scale(pieceRest));
    return c;
}

constexpr double boatX[] = {-340, 0, 340};
constexpr double waterline = 85, trayY = 255;

// The scene is drawn 768 high but laid into `bg` at three quarters of that. The game moves the
// boats and the tray by shares of the scene's size on screen counted in `bg`'s own units, so a
// `bg` lower than the screen is what carries the tray wholly out of sight below the jetty, before
// it comes up and after a round is won.
constexpr double bgUnit = 0.75;

At inBg(double x, double y, double scale = 1)
{
    return At(x * bgUnit, y * bgUnit).scale(scale * bgUnit);
}

void boatsMovie(MovieBuilder& mb, const FixTheBoatsVariant&, const Look& look)
{
    ClipBuilder bg = mb.clip();
    bg.place(bay(mb), {}, inBg(0, 0));
    for (int k = 0; k < 3; ++k)
        bg.place(boat(mb), fmt::format("boat{}", k + 1), inBg(boatX[k], waterline));
    bg.place(header(mb), "head", inBg(0, -318));
    bg.place(tray(mb), "panel", inBg(0, trayY));
    bg.place(kit::monster(mb, look.friendShape, look.friendColour), "buddy", inBg(-440, 372, 0.5));
    bg.place(kit::star(mb, 90), "star", inBg(0, 0)).refuseInput();
    bg.place(kit::hintHand(mb), "tapHand", inBg(0, 0)).refuseInput();
    bg.place(celebrationWith(mb, "trophy"), "confity", inBg(0, 0)).refuseInput();
    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    mb.setRoot(root);
}

std::vector<content::SoundNeed> boatsSounds()
{
    return {dragToTargetMusic(),
            addToMake(),
            sharedEffect("CommonSounds/whistle/Whistle2.mp3", "Whistle2"),
            sharedEffect("CommonSounds/whistle/Whistle17.mp3", "Whistle17"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::fixTheBoatsVariants(), lookOf, boatsMovie, boatsSounds);

}  // namespace

}  // namespace rz::art
