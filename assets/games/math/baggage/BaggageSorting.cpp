// The movie and sounds of the baggage-sorting games: a depot in town, a conveyor belt along the
// bottom with six bags riding it, three delivery trucks with numbers on their boxes, and a
// friend on the dock who cheers the right bags on.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/content_class.h"
#include "games/math/baggage/BaggageSorting.h"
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

using games::math::BaggageSortingVariant;

// What the declaration gives: the backdrop and the friend.
using Look = BackdropAndMonster;

Look lookOf(const BaggageSortingVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// --- The trucks ---

// A truck is 360 by 220 about its middle. Facing left (frame 1) its cab is at the left and its
// box at the right; facing right (frame 2) the other way round. The wheels stand alike on both.
constexpr double truckHalfW = 180, truckHalfH = 110, boxMiddle = 52, boxMiddleY = -30;
constexpr double wheelX = 112, wheelY = 72, wheelR = 36;

// The body of a truck facing left; `flip` mirrors it.
std::string truckBody(Color paint, bool flip)
{
    auto x = [flip](double v) { return flip ? -v : v; };
    auto box = [&](double x0, double x1, double y, double h) {
        return Rect{std::min(x(x0), x(x1)), y, std::abs(x1 - x0), h};
    };
    std::string s;
    // Chassis and bumpers.
    s += rect(box(-176, 176, 40, 26), 10, fill(pal::stone));
    // The cargo box, with its lip and a paper plate for the number.
    s += rect(box(-66, 176, -108, 150), 14, fill(darker(paint, 0.25)));
    s += rect(box(-62, 172, -108, 142), 14, fill(paint));
    for (double ribX : {-20.0, 124.0})
        s += rect(box(ribX, ribX + 6, -100, 126), 3, fill(darker(paint, 0.12)));
    // The cab: roof, window, door, headlight.
    s += path(fmt::format("M{} 44L{} -30Q{} -66 {} -66L{} -66L{} 44Z", num(x(-78)), num(x(-78)),
                          num(x(-80)), num(x(-112)), num(x(-140)), num(x(-176))),
              fill(darker(paint, 0.35)));
    s += path(fmt::format("M{} 44L{} -26Q{} -60 {} -60L{} -60L{} 44Z", num(x(-84)), num(x(-84)),
                          num(x(-86)), num(x(-114)), num(x(-140)), num(x(-172))),
              fill(pal::orange));
    s += path(fmt::format("M{} -6L{} -50L{} -50L{} -6Z", num(x(-96)), num(x(-96)), num(x(-132)),
                          num(x(-158))),
              fill(pal::skyPanel));
    s += rect(box(-132, -120, 4, 8), 3, fill(pal::ink));
    s += circle({x(-168), 24}, 8, fill(pal::sun));
    return s;
}

// Two wheels that turn while the clip plays; frame 1 is the wheels at rest.
SymbolId tyres(MovieBuilder& mb)
{
    constexpr int frames = 8;
    std::string art = circle({0, 0}, wheelR, fill(pal::ink)) +
                      circle({0, 0}, wheelR * 0.5, fill(pal::stone)) +
                      rect({-4, -wheelR * 0.5, 8, wheelR}, 2, fill(pal::ink)) +
                      rect({-wheelR * 0.5, -4, wheelR, 8}, 2, fill(pal::ink));
    SymbolId wheel = picture(mb, {-wheelR, -wheelR, 2 * wheelR, 2 * wheelR}, art);
    ClipBuilder c = mb.clip({}, frames);
    for (double wx : {-wheelX, wheelX}) {
        // A quarter turn over the loop looks like a full one: the spokes are a cross.
        c.place(wheel, {}, At(wx, wheelY)).key(frames, At(wx, wheelY).rotate(-78.75));
    }
    return c;
}

SymbolId truck(MovieBuilder& mb, Color paint)
{
    ClipBuilder c = mb.clip({}, 2);
    c.place(picture(mb, {-truckHalfW, -truckHalfH, 2 * truckHalfW, 2 * truckHalfH}, ""));
    // A soft shadow on the road under the wheels.
    c.place(picture(mb, {-170, 96, 340, 14}, ellipse({0, 103}, 170, 7, fill(pal::shadow))));
    for (int f = 1; f <= 2; ++f) {
        c.place(picture(mb, {-truckHalfW, -truckHalfH, 2 * truckHalfW, 2 * truckHalfH - 40},
                        truckBody(paint, f == 2)),
                {}, {}, f, f);
    }
    c.place(tyres(mb), "tyre");
    auto middle = [](int f) { return f == 1 ? boxMiddle : -boxMiddle; };
    const Rect plate{-70, -44, 140, 88};
    c.place(picture(mb, lippedBounds(plate), lipped(plate, 18, pal::paper, pal::paperLip)), {},
            At(middle(1), boxMiddleY))
        .key(2, At(middle(2), boxMiddleY));
    c.place(kit::label(mb, "", 76, pal::ink, movie::Align::Centre, {-68, -42, 136, 84}), "txt",
            At(middle(1), boxMiddleY))
        .key(2, At(middle(2), boxMiddleY));
    // The drop zone: a small box in the middle of the plate, so that a bag near the truck below
    // or above does not reach it.
    c.place(picture(mb, {-33, -33, 66, 66}, ""), "hitObj", At(middle(1), boxMiddleY))
        .key(2, At(middle(2), boxMiddleY));
    c.stopAt(1).stopAt(2);
    return c;
}

// --- The bags ---

// A bag is 320 by 200 about its middle, so that the front bag of a round stands whole on a 4:3
// screen; its four designs are frames 1 to 4.
std::string bagArt(int design)
{
    const Rect body{-156, -72, 312, 168};
    std::string s = rect({-54, -100, 108, 44}, 18, fill(pal::ink)) +
                    rect({-38, -88, 76, 26}, 10, fill(pal::paper));
    switch (design) {
        case 1:  // a red suitcase with two straps
            s += rect(body, 24, fill(darker(pal::coral, 0.2)));
            s += rect({body.x + 4, body.y, body.w - 8, body.h - 8}, 22, fill(pal::coral));
            for (double sx : {-110.0, 94.0})
                s += rect({sx, body.y, 16, body.h - 8}, 4, fill(pal::woodLip));
            break;
        case 2:  // a blue trunk with stripes and corners
            s += rect(body, 16, fill(pal::blueLip));
            s += rect({body.x + 4, body.y, body.w - 8, body.h - 8}, 14, fill(pal::blue));
            for (double sy : {-54.0, 70.0})
                s += rect({body.x + 4, sy, body.w - 8, 10}, 2, fill(lighter(pal::blue, 0.5)));
            for (double cx : {body.x + 4, body.right() - 28})
                s += rect({cx, body.y, 24, 24}, 6, fill(pal::sun));
            break;
        case 3:  // a green holdall with a zip
            s += rect(body, 60, fill(pal::leafDark));
            s += rect({body.x + 4, body.y, body.w - 8, body.h - 8}, 56, fill(pal::leaf));
            s += rect({-130, -64, 260, 8}, 4, fill(pal::leafDark));
            s += circle({136, -60}, 10, fill(pal::sun));
            break;
        default:  // a purple case covered in stickers
            s += rect(body, 24, fill(darker(pal::purple, 0.25)));
            s += rect({body.x + 4, body.y, body.w - 8, body.h - 8}, 22, fill(pal::purple));
            s += circle({-124, -40}, 18, fill(pal::lemon));
            s += path(polygon(starPoints(5, {124, -36}, 22, 10)), fill(pal::sun));
            s += circle({-120, 64}, 14, fill(pal::teal));
            s += rect({102, 52, 36, 24}, 6, fill(pal::pink));
            break;
    }
    return s;
}

SymbolId bag(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, games::math::bagDesigns);
    c.place(picture(mb, {-160, -100, 320, 200}, ""));
    for (int d = 1; d <= games::math::bagDesigns; ++d) {
        c.place(picture(mb, {-160, -100, 320, 200}, bagArt(d)), {}, {}, d, d);
        c.stopAt(d);
    }
    const Rect plate{-104, -44, 208, 96};
    c.place(picture(mb, lippedBounds(plate), lipped(plate, 20, pal::paper, pal::paperLip)));
    c.place(kit::label(mb, "", 64, pal::ink, movie::Align::Centre, {-100, -40, 200, 88}), "txt");
    return c;
}

// --- The belt ---

// The belt is drawn leftwards and upwards from its origin at its bottom right: 2800 by 450, of
// which the band takes the bottom and the rest is left clear for the scene.
constexpr double beltW = 2800, beltH = 450;

SymbolId beltFrame(MovieBuilder& mb)
{
    return picture(mb, {-beltW, -beltH, beltW, beltH}, "");
}

// The moving surface: cleats that travel 10 screen pixels (13 units) a frame and loop.
SymbolId beltSurface(MovieBuilder& mb)
{
    constexpr int frames = 8;
    constexpr double step = 13, period = frames * step;
    std::string cleats;
    for (double x = -beltW; x < period; x += period)
        cleats += rect({x, -64, 14, 36}, 4, fill(darker(pal::stone, 0.45)));
    SymbolId band = picture(mb, {-beltW, -64, beltW + period, 36}, cleats);
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-beltW, -70, beltW, 48},
                    rect({-beltW, -70, beltW, 48}, 0, fill(darker(pal::stone, 0.3)))));
    c.place(band).key(frames, At(-(frames - 1) * step, 0));
    return c;
}

SymbolId beltBase(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(beltFrame(mb));
    std::string base = rect({-beltW, -30, beltW, 30}, 0, fill(pal::ink));
    for (double x = -beltW + 60; x < 0; x += 140) base += circle({x, -18}, 12, fill(pal::stone));
    c.place(picture(mb, {-beltW, -30, beltW, 30}, base));
    c.place(beltSurface(mb), "belt");
    return c;
}

// The front rail, drawn over the bags' bottoms, with warning stripes.
SymbolId upperBelt(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(beltFrame(mb));
    std::string rail = rect({-beltW, -34, beltW, 34}, 0, fill(pal::sun));
    for (double x = -beltW; x < 0; x += 80)
        rail += path(
            fmt::format("M{} -34L{} -34L{} 0L{} 0Z", num(x), num(x + 36), num(x + 10), num(x - 26)),
            fill(pal::ink));
    rail += rect({-beltW, -38, beltW, 6}, 0, fill(darker(pal::sun, 0.3)));
    c.place(picture(mb, {-beltW, -38, beltW, 38}, rail));
    c.refuseInput();
    return c;
}

// --- Celebrations and the rest ---

// The star of a right drop, sized by its full burst on frame 1, where it shows nothing.
SymbolId starBurst(MovieBuilder& mb)
{
    constexpr int frames = 27;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-60, -60, 120, 120}, ""));
    c.place(kit::star(mb, 100), {}, {}, 2, frames);
    c.stopAt(frames).refuseInput();
    return c;
}

// A second layer of the celebration between rounds: stars popping round the middle, after an
// empty first frame that has the layer's full bounds.
SymbolId starsAround(MovieBuilder& mb)
{
    constexpr int frames = 36;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-250, -250, 500, 500}, ""));
    const Point at[] = {{-170, -120}, {170, -140}, {-190, 110}, {180, 120}, {0, -200}};
    for (size_t k = 0; k < std::size(at); ++k)
        c.place(kit::star(mb, 110), {}, At(at[k].x, at[k].y), int(2 + 3 * k), frames);
    c.stopAt(frames).refuseInput();
    return c;
}

SymbolId dimCover(MovieBuilder& mb)
{
    const Rect r{-kit::backdropSize.w / 2, -kit::backdropSize.h / 2, kit::backdropSize.w,
                 kit::backdropSize.h};
    return picture(mb, r, rect(r, 0, fill(Color::rgb(0x1B1530, 150))));
}

void baggageMovie(MovieBuilder& mb, const BaggageSortingVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy");
    root.place(beltBase(mb), "beltBase");
    const std::array<Color, 3> paints{pal::teal, pal::orange, pal::blue};
    for (size_t k = 0; k < paints.size(); ++k)
        root.place(truck(mb, paints[k]), fmt::format("truck{}", k + 1));
    SymbolId oneBag = bag(mb);
    for (int n = 1; n <= 6; ++n) root.place(oneBag, fmt::format("box{}", n));
    root.place(upperBelt(mb), "upperBelt").refuseInput();
    root.place(starBurst(mb), "starAnim").refuseInput();
    root.place(dimCover(mb), "blackScreen");
    root.place(kit::roundCelebration(mb, 500), "victoryAnimation").refuseInput();
    root.place(starsAround(mb), "victoryAnimation1").refuseInput();
    root.place(celebrationWith(mb, "trophy"), "victoryAnimationEnd").refuseInput();
    root.place(kit::hintHand(mb), "tapHand").refuseInput();
    root.stopAt(1);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> baggageSounds()
{
    return {dragToTargetMusic(),
            voice("sort the bags correctly_Tovian.mp3", "Sort the bags correctly!"),
            effect("stareffect.mp3", "stareffect"),
            sharedEffect("CommonSounds/Sfx/SfxComputerError3.mp3", "SfxComputerError3"),
            sharedEffect("CommonSounds/whistle/Whistle17.mp3", "Whistle17"),
            sharedEffect("CommonSounds/whistle/Whistle18.mp3", "Whistle18"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst")};
}

const bool registered =
    registerRows(games::math::baggageSortingVariants(), lookOf, baggageMovie, baggageSounds);

}  // namespace

}  // namespace rz::art
