/*
 * Draws a cannon whole or as separate barrel and body, plus two short effects for firing it, a
 * flash and a puff of smoke. The art functions return SVG text, and matching bounds are kept
 * beside them, so a change to a shape may need its bounds changed too. Barrel and body share one
 * origin, the point the barrel turns about, so the separate pieces line up when placed at the same
 * spot.
 */
#include <cmath>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::kit {

using namespace svg;
namespace pal = palette;

namespace {

std::string barrelArt(Color c, double degrees)
{
    Color dark = darker(c, 0.25);
    std::string barrel = rect({-34, -150, 68, 150}, 18, fill(dark)) +
                         rect({-28, -146, 56, 140}, 14, fill(c)) +
                         rect({-18, -140, 12, 120}, 6, fill(pal::rgb(0xFFFFFF, 90))) +
                         rect({-42, -162, 84, 30}, 14, fill(dark)) +
                         ellipse({0, -150}, 26, 9, fill(pal::rgb(0x2B2A4C, 200)));
    return group(barrel, fmt::format("rotate({})", num(degrees)));
}

std::string bodyArt(Color body)
{
    Color dark = darker(body, 0.25), light = lighter(body, 0.35);
    std::string art = rect({-100, 40, 200, 46}, 22, fill(pal::woodLip)) +
                      rect({-100, 34, 200, 40}, 20, fill(pal::wood));
    for (double x : {-70.0, 70.0})
        art += circle({x, 78}, 24, fill(pal::ink)) + circle({x, 78}, 11, fill(pal::stone));
    return art + circle({0, 6}, 85, fill(dark)) + circle({0, 0}, 85, fill(body)) +
           circle({-30, -32}, 22, fill(pal::rgb(0xFFFFFF, 80))) + circle({0, 0}, 62, fill(light));
}

constexpr Rect bodyBounds{-100, -85, 200, 195};

// The carriage and the barrel as it is turned, and nothing more.
Rect barrelBounds(double degrees)
{
    // Turns the corners of the unrotated barrel box with the same angle as barrelArt and boxes the
    // result, with one unit of slack. At 90 degrees the corner (-42, -162) goes to (162, -42), and
    // the bounds run from -1 to 163 across and -43 to 43 down.
    Rect r = Rect::empty();
    double a = degrees * M_PI / 180;
    for (Point p : {Point{-42, -162}, Point{42, -162}, Point{-42, 0}, Point{42, 0}}) {
        Point q{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
        r = r.united({q.x - 1, q.y - 1, 2, 2});
    }
    return r;
}

}  // namespace

SymbolId cannon(MovieBuilder& mb, Color body, double barrelDegrees)
{
    // The barrel comes first so that the round body covers its lower end at any angle.
    return picture(mb, bodyBounds.united(barrelBounds(barrelDegrees)),
                   barrelArt(body, barrelDegrees) + bodyArt(body));
}

SymbolId cannonBarrel(MovieBuilder& mb, double barrelDegrees)
{
    return picture(mb, barrelBounds(barrelDegrees), barrelArt(pal::stone, barrelDegrees));
}

SymbolId cannonBody(MovieBuilder& mb, Color body)
{
    return picture(mb, bodyBounds, bodyArt(body));
}

SymbolId muzzleFlash(MovieBuilder& mb)
{
    SymbolId burst =
        picture(mb, {-60, -60, 120, 120},
                path(polygon(starPoints(8, {0, 0}, 56, 26)), fill(pal::sun)) +
                    path(polygon(starPoints(8, {0, 0}, 34, 16)), fill(pal::rgb(0xFFF6D0))));
    build::ClipBuilder c = mb.clip({}, 8);
    // The burst overshoots to 1.1 by frame 3, then shrinks and fades. The clip stops on frame 8,
    // where nothing is visible, so the flash shows once per play.
    c.place(burst, {}, At(0, 0).scale(0.3))
        .key(3, At(0, 0).scale(1.1).rotate(15), Ease::QuadOut)
        .key(8, At(0, 0).scale(0.6).rotate(30).fade(0), Ease::QuadIn);
    c.stopAt(8).refuseInput();
    return c;
}

SymbolId smokePuff(MovieBuilder& mb, int frames)
{
    SymbolId puff = picture(mb, {-60, -50, 120, 100},
                            circle({-22, 8}, 30, fill(pal::rgb(0xEEF1F6))) +
                                circle({18, 4}, 36, fill(pal::rgb(0xF7F8FB))) +
                                circle({0, -18}, 30, fill(pal::rgb(0xFFFFFF))));
    build::ClipBuilder c = mb.clip({}, frames);
    // The halving is in whole frames, so 9 frames put the middle key at 4. Lengths of 4 or more
    // keep that key after the first frame.
    c.place(puff, {}, At(0, 0).scale(0.2).fade(0.9))
        .key(frames / 2, At(0, -20).scale(1), Ease::QuadOut)
        .key(frames, At(0, -40).scale(1.3).fade(0), Ease::QuadIn);
    c.stopAt(frames).refuseInput();
    return c;
}

}  // namespace rz::kit
