/*
 * Draws everyday objects as SVG markup, at a length and thickness the caller gives. measuredObject
 * looks the name up in the drawers table, calls the function found there and hands its markup to
 * picture with a view around it. The drawers share one frame, with x running along the length from
 * 0 and y = 0 on the middle line, so the view is worked out without knowing which object it holds.
 * The list of names comes from the same table, so a new object needs just a function and a row.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"
#include "kit/table.h"

namespace rz::kit {

using namespace svg;
namespace pal = palette;

namespace {

constexpr Color outline = pal::ink;

// The stroke lies half inside and half outside the shape's edge, so the outline reaches 1.5 beyond
// the numbers a drawer computes. The margin of 4 in measuredObject leaves room for it.
std::string edged(Color c)
{
    return fill(c) + " stroke=\"" + hex(outline) +
           "\" stroke-width=\"3\" stroke-linejoin=\"round\"";
}

// Each drawer fills [0, L] along x, centred on y = 0, `t` thick.
std::string pencil(double L, double t)
{
    // The tip takes 14% of the length but at most 2.2 thicknesses: with t = 20, L = 200 gives 28
    // and L = 500 gives 44 instead of 70. Behind it the barrel ends at 0.86 L, and the bands of
    // 0.05 L and 0.09 L bring the total to L.
    double h = t / 2, tip = std::min(0.14 * L, 2.2 * t), lead = tip * 0.35;
    return path(fmt::format("M{0} {1}L{2} {3}L{2} {4}Z", num(tip), num(-h), num(0.0), num(0.0),
                            num(h)),
                edged(pal::rgb(0xF2C894))) +
           path(fmt::format("M0 0L{0} {1}L{0} {2}Z", num(lead), num(-h * lead / tip),
                            num(h * lead / tip)),
                fill(outline)) +
           rect({tip, -h, L * 0.86 - tip, t}, 0, edged(pal::sun)) +
           line({tip, 0}, {L * 0.86, 0}, pal::rgb(0xE0A800), 3) +
           rect({L * 0.86, -h, L * 0.05, t}, 0, edged(pal::stone)) +
           rect({L * 0.91, -h, L * 0.09, t}, std::min(h, L * 0.04), edged(pal::pink));
}

std::string crayon(double L, double t)
{
    // As with the pencil, the cap by thickness keeps a long crayon from growing a needle point.
    // The pale wrapper is painted last, over the middle 60% of the barrel.
    double h = t / 2, tip = std::min(0.16 * L, 1.6 * t);
    return path(fmt::format("M{0} {1}L{2} {3}L{2} {4}L{0} {5}Z", num(tip), num(-h), num(tip * 0.15),
                            num(-h * 0.3), num(h * 0.3), num(h)),
                edged(pal::blue)) +
           rect({tip, -h, L - tip, t}, std::min(h, L * 0.05), edged(pal::blue)) +
           rect({tip + (L - tip) * 0.18, -h, (L - tip) * 0.6, t}, 0, edged(pal::skyPanel));
}

std::string paintbrush(double L, double t)
{
    // The handle starts at hair + ferrule, so the three pieces meet without a gap when either
    // share changes.
    double h = t / 2, hair = 0.22 * L, ferrule = 0.12 * L;
    return path(fmt::format("M0 0Q{0} {1} {2} {1}L{2} {3}Q{0} {3} 0 0Z", num(hair * 0.4),
                            num(-h * 0.9), num(hair), num(h * 0.9)),
                edged(pal::rgb(0x5B4636))) +
           rect({hair, -h * 0.8, ferrule, t * 0.8}, 3, edged(pal::stone)) +
           path(fmt::format("M{0} {1}L{2} {3}Q{4} 0 {2} {5}L{0} {6}Z", num(hair + ferrule),
                            num(-h * 0.6), num(L - h * 0.4), num(-h * 0.4), num(L), num(h * 0.4),
                            num(h * 0.6)),
                edged(pal::coral));
}

// A teaspoon: an egg-shaped bowl with its shine, a neck, and a handle that widens to a rounded
// end.
std::string spoon(double L, double t)
{
    // The handle starts at 0.92 of the bowl, a little inside it, and is painted first so that the
    // bowl covers the joint.
    double h = t / 2, bowl = std::min(0.34 * L, 2.4 * t), neck = h * 0.12, end = h * 0.34;
    const Color steel = pal::rgb(0xC3CCD8), light = pal::rgb(0xE8EDF3), shade = pal::rgb(0xA7B2C2);
    std::string handle = path(
        fmt::format("M{0} {1}L{2} {3}Q{4} {3} {4} 0Q{4} {5} {2} {5}L{0} {6}Z", num(bowl * 0.92),
                    num(-neck), num(L - end), num(-end), num(L), num(end), num(neck)),
        edged(steel));
    std::string cup =
        path(fmt::format("M{0} 0C{1} {2} {3} {4} 0 0C{3} {5} {1} {6} {0} 0Z", num(bowl),
                         num(bowl * 0.75), num(-h * 1.05), num(-bowl * 0.02), num(-h * 1.02),
                         num(h * 1.02), num(h * 1.05)),
             edged(steel));
    std::string hollow = ellipse({bowl * 0.42, 0}, bowl * 0.32, h * 0.62, fill(shade));
    std::string shine = ellipse({bowl * 0.34, -h * 0.3}, bowl * 0.16, h * 0.16, fill(light)) +
                        rect({bowl * 1.3, -end * 0.25, (L - end - bowl * 1.3) * 0.7, end * 0.3},
                             end * 0.15, fill(light));
    return handle + cup + hollow + shine;
}

std::string key(double L, double t)
{
    // The ring spans 0 to 2r and the shaft starts under it at 1.6r. The cap at 0.2 L keeps the
    // ring below half of a short, thick key: L = 100 and t = 60 give r = 20, not 30.
    double h = t / 2, r = std::min(h, L * 0.2);
    std::string teeth = rect({L - r * 1.2, 0, r * 0.35, h * 0.75}, 1, edged(pal::sun)) +
                        rect({L - r * 0.55, 0, r * 0.35, h * 0.55}, 1, edged(pal::sun));
    // The teeth come first so that the shaft hides their upper ends. The hole is a disc in the
    // paper colour, not a real opening.
    return teeth + rect({r * 1.6, -h * 0.18, L - r * 1.6, h * 0.36}, 2, edged(pal::sun)) +
           circle({r, 0}, r, edged(pal::sun)) + circle({r, 0}, r * 0.42, fill(pal::paper));
}

std::string paperclip(double L, double t)
{
    // The ends of each arc lie one diameter apart: 2h on the right, and from -h to 0.4h, which is
    // 1.4h, on the left for a radius of 0.7h. Change a radius and its end point together, or the
    // bend is no longer a half circle.
    double h = t * 0.32, w = std::max(1.0, L);
    // Both bends turn outwards, so that the clip reaches from 0 to its length.
    std::string d = fmt::format("M{0} {1}H{2}A{3} {3} 0 0 0 {2} {4}H{5}A{6} {6} 0 0 0 {5} {7}H{8}",
                                num(w * 0.25), num(h), num(w - h), num(h), num(-h), num(h * 0.7),
                                num(h * 0.7), num(h * 0.4), num(w * 0.8));
    return path(d, stroke(pal::rgb(0x6F7C91), std::max(3.0, t * 0.1)));
}

// A carrot lying with its tip at 0, as it is measured: a tapering root with rings and a rounded
// shoulder, its leaves trimmed to a short green crown, so that nearly all of its length is root.
std::string carrot(double L, double t)
{
    // The stalks start at top - crown, inside the root, which is painted over their lower ends.
    double h = t / 2, top = L * 0.93, crown = L - top;
    std::string stalks;
    const double spread[] = {-0.55, 0.0, 0.55};
    for (int i = 0; i < 3; ++i) {
        double dy = spread[i] * h, w = h * (i == 1 ? 0.26 : 0.2);
        double reach = i == 1 ? L : L - crown * 0.2;
        stalks += path(fmt::format("M{0} {1}L{2} {3}Q{4} {5} {2} {6}L{0} {7}Z", num(top - crown),
                                   num(dy * 0.4 - w), num(reach - w * 0.6), num(dy - w), num(reach),
                                   num(dy), num(dy + w), num(dy * 0.4 + w)),
                       edged(i == 1 ? pal::leaf : pal::leafDark));
    }
    std::string root =
        path(fmt::format("M0 0C{0} {1} {2} {3} {4} {5}Q{6} 0 {4} {7}C{2} {8} {0} {9} 0 0Z",
                         num(top * 0.3), num(-h * 0.3), num(top * 0.72), num(-h * 1.02), num(top),
                         num(-h * 0.86), num(top + h * 0.28), num(h * 0.86), num(h * 1.02),
                         num(h * 0.3)),
             edged(pal::orange));
    std::string rings;
    for (double u : {0.3, 0.48, 0.66, 0.82}) {
        double x = top * u, half = h * (0.25 + 0.7 * u);
        // Picks the rings at 0.3 and 0.66 for the upper side, leaving 0.48 and 0.82 for the lower,
        // so that the marks alternate along the root.
        bool upper = u < 0.4 || (u > 0.6 && u < 0.7);
        double y0 = upper ? -half * 0.8 : half * 0.1, y1 = upper ? -half * 0.1 : half * 0.8;
        rings += path(fmt::format("M{0} {1}Q{2} {3} {0} {4}", num(x), num(y0), num(x + h * 0.18),
                                  num((y0 + y1) / 2), num(y1)),
                      stroke(pal::rgb(0xC9621E), std::max(2.0, t * 0.05)));
    }
    return stalks + root + rings;
}

std::string straw(double L, double t)
{
    double h = t * 0.22;
    std::string s = rect({0, -h, L, h * 2}, h, edged(pal::paper));
    // A stripe is drawn only if it ends before L. With L = 100 and t = 20, h is 4.4 and the
    // stripes start at 8.8, 22 and so on up to 88. The inset of 1.5 keeps them off the inner half
    // of the outline.
    for (double x = h * 2; x + h < L; x += h * 3)
        s += rect({x, -h + 1.5, h, h * 2 - 3}, 0, fill(pal::coral));
    return s;
}

struct Drawer
{
    const char* name;
    std::string (*draw)(double, double);
};
constexpr Drawer drawers[] = {{"pencil", pencil}, {"crayon", crayon}, {"paintbrush", paintbrush},
                              {"spoon", spoon},   {"key", key},       {"paperclip", paperclip},
                              {"carrot", carrot}, {"straw", straw}};

}  // namespace

const std::vector<std::string>& measuredObjectNames()
{
    static const std::vector<std::string> names = namesOf(drawers);
    return names;
}

// The object's zero stays at x = 0 of the symbol, with the margin to its left: length 100 and
// thickness 20 give a view from (-4, -14), 108 by 28.
SymbolId measuredObject(MovieBuilder& mb, std::string_view name, double length, double thickness)
{
    if (length <= 0) throw std::invalid_argument(fmt::format("a {} must have a length", name));
    return picture(mb, {-4, -thickness / 2 - 4, length + 8, thickness + 8},
                   named(drawers, name, "measured object").draw(length, thickness));
}

}  // namespace rz::kit
