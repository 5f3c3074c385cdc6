/*
 * Turns a shape's name, colour and size into a picture symbol, for flat shapes and for solids. Two
 * constant tables pair each name with a function that builds outlines around the origin, and the
 * public functions look a name up, add colours, edges and shadow, and hand the markup to
 * picture(). The same tables supply the lists of names, so a new row is both drawable and listed.
 * Round solids need more than flat faces: solid() repaints them with gradients, using measures
 * that must agree with their table rows.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"
#include "kit/table.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;

// Outlines in a box `s` across, centred on the origin.
struct PlaneShape
{
    std::string_view name;
    // A plain function pointer is enough because the lambdas in the table capture nothing, and it
    // lets the table be constexpr.
    std::string (*outline)(double s);
};

// Drawn as two half arcs, since an SVG arc that ends where it starts draws nothing. The minus sign
// is written in front of the formatted radius, so `rx` must not be negative.
std::string ovalOf(double rx, double ry)
{
    return fmt::format("M{0} 0A{0} {1} 0 1 1 -{0} 0A{0} {1} 0 1 1 {0} 0Z", num(rx), num(ry));
}

constexpr PlaneShape planeShapes[] = {
    {"circle", [](double s) { return ovalOf(s / 2, s / 2); }},
    {"square",
     [](double s) {
         return polygon({{-s * 0.42, -s * 0.42},
                         {s * 0.42, -s * 0.42},
                         {s * 0.42, s * 0.42},
                         {-s * 0.42, s * 0.42}});
     }},
    {"rectangle",
     [](double s) {
         return polygon(
             {{-s / 2, -s * 0.3}, {s / 2, -s * 0.3}, {s / 2, s * 0.3}, {-s / 2, s * 0.3}});
     }},
    {"triangle",
     [](double s) {
         // A polygon with an odd number of corners reaches further from its centre at a corner
         // than at the opposite side, so its centre is shifted to balance it in the box.
         return polygon(regular(3, {0, s * 0.1}, s * 0.55));
     }},
    {"pentagon",
     [](double s) {
         return polygon(regular(5, {0, s * 0.03}, s / 2));
     }},
    {"hexagon",
     [](double s) {
         // 30 degrees is half the step between a hexagon's corners, as 22.5 is for the octagon.
         return polygon(regular(6, {0, 0}, s / 2, 30));
     }},
    {"octagon",
     [](double s) {
         return polygon(regular(8, {0, 0}, s / 2, 22.5));
     }},
    {"oval", [](double s) { return ovalOf(s / 2, s * 0.32); }},
    {"rhombus",
     [](double s) {
         return polygon({{0, -s / 2}, {s * 0.34, 0}, {0, s / 2}, {-s * 0.34, 0}});
     }},
    {"star",
     [](double s) {
         return polygon(starPoints(5, {0, s * 0.04}, s / 2, s * 0.21));
     }},
    {"heart",
     [](double s) {
         // Two mirrored curves, from the bottom point up the left side to the notch and back down
         // the right. The control points at 0.62s lie outside the box, but the curve itself
         // reaches only about 0.36s sideways.
         return fmt::format("M0 {}C{} {} {} {} 0 {}C{} {} {} {} 0 {}Z", num(s * 0.42),
                            num(-s * 0.62), num(s * 0.02), num(-s * 0.3), num(-s * 0.52),
                            num(-s * 0.22), num(s * 0.3), num(-s * 0.52), num(s * 0.62),
                            num(s * 0.02), num(s * 0.42));
     }},
    {"semicircle",
     [](double s) {
         return fmt::format("M{0} {1}A{0} {0} 0 0 0 -{0} {1}Z", num(s / 2), num(s * 0.22));
     }},
    {"trapezium",
     [](double s) {
         return polygon({{-s * 0.28, -s * 0.27},
                         {s * 0.28, -s * 0.27},
                         {s / 2, s * 0.27},
                         {-s / 2, s * 0.27}});
     }},
    {"kite",
     [](double s) {
         return polygon({{0, -s / 2}, {s * 0.32, -s * 0.14}, {0, s / 2}, {-s * 0.32, -s * 0.14}});
     }},
    {"parallelogram",
     [](double s) {
         return polygon(
             {{-s * 0.3, -s * 0.27}, {s / 2, -s * 0.27}, {s * 0.3, s * 0.27}, {-s / 2, s * 0.27}});
     }},
};

// The order of the faces is the paint order, so nearer faces must come later. The tone is an index
// into the three colours in solid() and must stay from 0 to 2.
struct Solid
{
    std::string_view name;
    // Faces in back-to-front order, each with its tone: 0 light (top), 1 front, 2 side.
    std::vector<std::pair<std::string, int>> (*faces)(double s);
};

using Faces = std::vector<std::pair<std::string, int>>;

// A box seen from the front, a little from above and the right: w wide, h high, d deep.
Faces box(double w, double h, double d)
{
    // Depth is drawn as a shift of half of `d` right and 0.35d up, and the start point centres
    // front and shift together. A cube at s = 100 has sides of 60, so dx = 30 and dy = 21: it
    // spans -45 to 45 across and -40.5 to 40.5 down.
    double dx = d * 0.5, dy = d * 0.35, x0 = -(w + dx) / 2, y0 = (h + dy) / 2 - h;
    Point a{x0, y0}, b{x0 + w, y0}, c{x0 + w, y0 + h}, e{x0, y0 + h};
    Point a2{a.x + dx, a.y - dy}, b2{b.x + dx, b.y - dy}, c2{c.x + dx, c.y - dy};
    return {{polygon({a, a2, b2, b}), 0}, {polygon({b, b2, c2, c}), 2}, {polygon({a, b, c, e}), 1}};
}

constexpr Solid solids[] = {
    {"cube", [](double s) { return box(s * 0.6, s * 0.6, s * 0.6); }},
    {"cuboid", [](double s) { return box(s * 0.78, s * 0.45, s * 0.42); }},
    {"sphere",
     [](double s) {
         return Faces{{ovalOf(s * 0.42, s * 0.42), 1}};
     }},
    {"cylinder",
     [](double s) {
         double rx = s * 0.3, ry = s * 0.1, h = s * 0.62;
         std::string side = fmt::format("M{0} {1}V{2}A{0} {3} 0 0 0 {4} {2}V{1}Z", num(-rx),
                                        num(-h / 2), num(h / 2), num(ry), num(rx));
         // The side must be the first face and the lid the second; solid() picks them by index.
         return Faces{{side, 1},
                      {fmt::format("M{0} {1}A{0} {2} 0 1 1 -{0} {1}A{0} {2} 0 1 1 {0} {1}Z",
                                   num(rx), num(-h / 2), num(ry)),
                       0}};
     }},
    {"cone",
     [](double s) {
         double rx = s * 0.32, ry = s * 0.1, h = s * 0.7;
         return Faces{{fmt::format("M0 {}L{} {}A{} {} 0 0 1 {} {}Z", num(-h / 2), num(rx),
                                   num(h / 2), num(rx), num(ry), num(-rx), num(h / 2)),
                       1}};
     }},
    {"pyramid",
     [](double s) {
         Point apex{0, -s * 0.38}, l{-s * 0.38, s * 0.26}, f{s * 0.05, s * 0.36},
             r{s * 0.38, s * 0.22};
         return Faces{{polygon({apex, l, f}), 1}, {polygon({apex, f, r}), 2}};
     }},
    {"prism",
     [](double s) {
         Point a{-s * 0.4, s * 0.25}, b{s * 0.12, s * 0.25}, top{-s * 0.14, -s * 0.2};
         Point b2{b.x + s * 0.28, b.y - s * 0.16}, top2{top.x + s * 0.28, top.y - s * 0.16};
         return Faces{{polygon({top, top2, b2, b}), 2}, {polygon({a, b, top}), 1}};
     }},
};

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& planeShapeNames()
{
    static const std::vector<std::string> v = namesOf(planeShapes);
    return v;
}

bool drawnAsShape(std::string_view word)
{
    // Kite is refused here although it has a row in the table, so planeShape() can still draw it
    // by name. Other words must match a row exactly, case included.
    if (word == "kite") return false;
    auto& planes = planeShapeNames();
    auto& solids = solidNames();
    return std::find(planes.begin(), planes.end(), word) != planes.end() ||
           std::find(solids.begin(), solids.end(), word) != solids.end();
}

SymbolId planeShape(MovieBuilder& mb, std::string_view name, Color colour, double size)
{
    std::string d = named(planeShapes, name, "shape").outline(size);
    // A lip below, like every card and button, and a darker edge.
    std::string edge = fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                   hex(darker(colour, 0.25)), num(size * 0.03));
    std::string art =
        group(path(d, fill(darker(colour, 0.25)), edge), "translate(0 " + num(size * 0.04) + ")") +
        path(d, fill(colour), edge);
    // The lip hangs 0.04 of the size lower and half the edge adds 0.015, so the room is 16 units
    // deeper at the bottom against 10 elsewhere. At size 200 they need 11.
    return picture(mb, {-size / 2 - 10, -size / 2 - 10, size + 20, size + 26}, art);
}

const std::vector<std::string>& solidNames()
{
    static const std::vector<std::string> v = namesOf(solids);
    return v;
}

SymbolId solid(MovieBuilder& mb, std::string_view name, Color colour, double size)
{
    const Solid& s = named(solids, name, "solid");
    const Color tones[3] = {lighter(colour, 0.3), colour, darker(colour, 0.2)};
    std::string edge = fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                   hex(darker(colour, 0.4)), num(size * 0.018));
    std::string art =
        ellipse({size * 0.08, size * 0.41}, size * 0.4, size * 0.06, fill(pal::shadow));
    std::string defs;
    // Flat-faced solids are finished after this loop. For the sphere, cone and cylinder the
    // branches below assign `art` anew, which drops these faces and the first shadow.
    for (auto& [d, tone] : s.faces(size)) art += path(d, fill(tones[tone]), edge);
    if (name == "sphere") {
        // The gradient's id has to match the name given to fill(), and `defs` must reach picture()
        // along with the art.
        defs =
            radial("ball", {{0, lighter(colour, 0.45)}, {0.6, colour}, {1, darker(colour, 0.25)}},
                   0.35, 0.3);
        art = ellipse({0, size * 0.44}, size * 0.32, size * 0.05, fill(pal::shadow)) +
              path(ovalOf(size * 0.42, size * 0.42), fill("ball"), edge);
    }
    if (name == "cone" || name == "cylinder") {
        // These repeat the table's measures: the cone's height of 0.7 puts its base at 0.35, the
        // cylinder's 0.62 at 0.31. Change them together, or the front rim leaves the body.
        double rx = name == "cone" ? size * 0.32 : size * 0.3, ry = size * 0.1,
               y = name == "cone" ? size * 0.35 : size * 0.31;
        defs =
            linear("round", {{0, lighter(colour, 0.25)}, {0.45, colour}, {1, darker(colour, 0.25)}},
                   false);
        art = ellipse({0, size * 0.42}, size * 0.36, size * 0.06, fill(pal::shadow));
        auto faces = s.faces(size);
        art += path(faces[0].first, fill("round"), edge);
        // Only the cylinder has a second face, its lid, which keeps a flat light tone over the
        // shaded side.
        if (faces.size() > 1) art += path(faces[1].first, fill(tones[0]), edge);
        art +=
            path(fmt::format("M{0} {1}A{0} {2} 0 0 0 {3} {1}", num(-rx), num(y), num(ry), num(rx)),
                 edge + " fill=\"none\"");
    }
    return picture(mb, {-size / 2 - 10, -size / 2 - 10, size + 20, size + 20}, art, defs);
}

}  // namespace rz::kit
