/*
 * Turns a cookie kind and a radius into a string of SVG markup. The art is built in one fixed
 * space about the origin by appending layers from back to front: the edged disc, the shine, the
 * pieces round the rim, then those in the middle if asked for. The radius matters only at the end,
 * where the finished art is wrapped in a scaling group.
 */
#include "kit/cookies.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "kit/palette.h"
#include "kit/svg.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;

constexpr Color dough = pal::rgb(0xE3A75B), doughEdge = pal::rgb(0xB9793A),
                chip = pal::rgb(0x5B3A24), cocoa = pal::rgb(0x8A573A),
                cocoaEdge = pal::rgb(0x643C26), shortbread = pal::rgb(0xF2C98A),
                shortbreadEdge = pal::rgb(0xC99A55), icing = pal::rgb(0xFFB3D1),
                icingEdge = pal::rgb(0xF28DB8);

// Starts with a space because callers append it to an element's attributes. Turning about p, not
// the origin, keeps the piece where it was drawn.
std::string rotated(double degrees, Point p)
{
    return fmt::format(" transform=\"rotate({} {} {})\"", num(degrees), num(p.x), num(p.y));
}

}  // namespace

std::string cookie(CookieKind kind, double radius, bool bare)
{
    // Drawn for a radius of 100, then scaled.
    const double k = radius / 100;
    std::string art;
    switch (kind) {
        case CookieKind::Golden:
            art = circle({0, 0}, 96, fill(dough),
                         " stroke=\"" + hex(doughEdge) + "\" stroke-width=\"6\"");
            break;
        case CookieKind::Chocolate:
            art = circle({0, 0}, 96, fill(cocoa),
                         " stroke=\"" + hex(cocoaEdge) + "\" stroke-width=\"6\"");
            break;
        case CookieKind::Iced:
            art = circle({0, 0}, 96, fill(shortbread),
                         " stroke=\"" + hex(shortbreadEdge) + "\" stroke-width=\"6\"") +
                  path(
                      "M-84 -10Q-90 -70 -40 -84Q0 -94 40 -84Q90 -70 84 -10Q88 18 70 24Q60 "
                      "50 42 30Q30 70 8 40Q-10 72 -26 38Q-46 64 -56 30Q-80 40 -84 -10Z",
                      fill(icing), " stroke=\"" + hex(icingEdge) + "\" stroke-width=\"4\"");
            break;
    }
    art += circle({-26, -30}, 70, fill(pal::rgb(0xFFFFFF, 28)));
    Scatter s(kind == CookieKind::Golden ? 7 : kind == CookieKind::Chocolate ? 11 : 5);
    const Color sprinkles[] = {pal::sun, pal::teal, pal::pink, pal::white, pal::blue};
    for (int n = 0; n < 11; ++n) {
        // Steps of about 32.7 degrees; a shift of up to 0.3 of a step leaves neighbours at least
        // 23 degrees apart.
        double a = 2 * std::numbers::pi * (n + s(0, 0.3)) / 11;
        double r = s(78, 86);
        Point p{r * std::cos(a), r * std::sin(a)};
        switch (kind) {
            case CookieKind::Golden:
                art += ellipse(p, 9, 7, fill(chip), rotated(a * 57.3, p));
                break;
            case CookieKind::Chocolate:
                // 57.3 turns radians into degrees; the extra 90 lays the sprinkle's long side
                // along the rim instead of across it.
                art += rect({p.x - 8, p.y - 3, 16, 6}, 3, fill(sprinkles[n % 5]),
                            rotated(a * 57.3 + 90, p));
                break;
            case CookieKind::Iced:
                // y grows downwards, so the low part of the rim, below the icing's sides, gets no
                // pearls.
                if (p.y < 20) art += circle(p, 6, fill(pal::white));
                break;
        }
    }
    if (bare) {
        for (Point p : {Point{-30, -20}, Point{25, -32}, Point{-8, 24}, Point{36, 20}}) {
            if (kind == CookieKind::Golden) art += ellipse(p, 10, 8, fill(chip));
            if (kind == CookieKind::Iced) art += circle(p, 6, fill(pal::white));
        }
    }
    // Radius 100 needs no group; radius 50 gives scale(0.5).
    if (k == 1) return art;
    return fmt::format("<g transform=\"scale({})\">{}</g>", num(k), art);
}

}  // namespace rz::kit
