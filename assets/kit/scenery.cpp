/*
 * Builds small drawings by joining the SVG markup of filled and stroked shapes into one string.
 * SVG paints in document order with y growing downwards, so what is appended later covers what
 * came before, and heights are subtracted from the base point. Several pieces get their shaded
 * edge by painting a darker copy slightly lower and then the real one over it. Sizes are mostly
 * fractions of the width, height or radius passed in, but some pieces keep a few measures in fixed
 * units, so their proportions change with size. Nothing is kept between calls.
 */
#include "kit/scenery.h"

#include <cmath>

#include <fmt/format.h>

#include "kit/palette.h"
#include "kit/svg.h"

namespace rz::kit::scenery {

using namespace svg;
namespace pal = palette;

std::string cloud(Point c, double w)
{
    auto puffs = [&](double dy, Color col) {
        std::string s =
            rect({c.x - w * 0.5, c.y - w * 0.14 + dy, w, w * 0.14}, w * 0.07, fill(col));
        s += circle({c.x - w * 0.26, c.y - w * 0.12 + dy}, w * 0.17, fill(col));
        s += circle({c.x + 0.02 * w, c.y - w * 0.2 + dy}, w * 0.25, fill(col));
        s += circle({c.x + w * 0.3, c.y - w * 0.1 + dy}, w * 0.15, fill(col));
        return s;
    };
    // The tinted copy has to come first; being 0.04w lower, it shows only as a strip under the
    // main one.
    return puffs(w * 0.04, pal::rgb(0xD6ECFA)) + puffs(0, pal::cloud);
}

Rect cloudRoom(Point c, double w)
{
    return {c.x - w * 0.5, c.y - w * 0.46, w, w * 0.5};
}

// `r` is the radius of the solid disc alone. The halos reach 1.5r, so a caller needs that much
// room, and they go first because they would otherwise cover the disc.
std::string sun(Point c, double r)
{
    return circle(c, r * 1.5, fill(pal::rgb(0xFFF6C8, 150))) +
           circle(c, r * 1.22, fill(pal::rgb(0xFFF0A0, 190))) + circle(c, r, fill(pal::sun)) +
           circle({c.x - r * 0.3, c.y - r * 0.3}, r * 0.28, fill(pal::rgb(0xFFFFFF, 70)));
}

// The top circle of the crown ends at 0.7h + 0.3h, exactly `h`. The trunk runs up to 0.55h, well
// past the crown's lower edge, so its upper end is hidden in the leaves.
std::string tree(Point b, double h, Color leaf)
{
    Color dark = darker(leaf, 0.18);
    std::string s =
        rect({b.x - h * 0.06, b.y - h * 0.55, h * 0.12, h * 0.55}, h * 0.04, fill(pal::trunk));
    auto crown = [&](double dy, Color col) {
        return circle({b.x, b.y - h * 0.7 + dy}, h * 0.3, fill(col)) +
               circle({b.x - h * 0.21, b.y - h * 0.52 + dy}, h * 0.22, fill(col)) +
               circle({b.x + h * 0.22, b.y - h * 0.54 + dy}, h * 0.22, fill(col));
    };
    s += crown(h * 0.05, dark) + crown(0, leaf);
    s += circle({b.x - h * 0.1, b.y - h * 0.82}, h * 0.11, fill(lighter(leaf, 0.25)));
    return s;
}

// Tiers are painted from the bottom up, each one overlapping the tip of the tier below; the trunk
// comes first so that the lowest tier covers its top.
std::string pine(Point b, double h, Color leaf, bool snowy)
{
    std::string s =
        rect({b.x - h * 0.05, b.y - h * 0.2, h * 0.1, h * 0.2}, h * 0.02, fill(pal::trunk));
    for (int tier = 0; tier < 3; ++tier) {
        // Heights above the base, tier by tier: 0.12h to 0.55h, 0.34h to 0.75h, 0.56h to 0.95h.
        // Each base lies below the previous tip, which keeps the tiers joined; changing one step
        // without the other can open gaps.
        double top = b.y - h * (0.55 + 0.2 * tier), base = b.y - h * (0.12 + 0.22 * tier);
        double half = h * (0.34 - 0.07 * tier);
        std::vector<Point> tri{{b.x, top}, {b.x + half, base}, {b.x - half, base}};
        // The stroke has the colour of the fill, so its round joins soften the corners. It also
        // adds 0.025h around the triangle.
        s += path(polygon(tri), fill(tier % 2 ? leaf : darker(leaf, 0.1)),
                  fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                              hex(tier % 2 ? leaf : darker(leaf, 0.1)), num(h * 0.05)));
        if (snowy) {
            // The outer corners use 0.45 of both the half width and the tier's height, which puts
            // them right on the sloping sides. The points between them, at 0.38 and 0.5, make the
            // ragged lower edge.
            std::vector<Point> cap{{b.x, top},
                                   {b.x + half * 0.45, top + (base - top) * 0.45},
                                   {b.x + half * 0.15, top + (base - top) * 0.38},
                                   {b.x - half * 0.1, top + (base - top) * 0.5},
                                   {b.x - half * 0.45, top + (base - top) * 0.45}};
            s += path(polygon(cap), fill(pal::snow),
                      fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                  hex(pal::snow), num(h * 0.04)));
        }
    }
    return s;
}

// `lean` is a sideways distance in drawing units, not a fraction of `h`; a negative value leans
// the trunk left.
std::string palm(Point b, double h, double lean)
{
    Point top{b.x + lean, b.y - h};
    std::string trunkPath =
        fmt::format("M{} {}Q{} {} {} {}", num(b.x), num(b.y), num(b.x + lean * 0.1),
                    num(b.y - h * 0.6), num(top.x), num(top.y));
    std::string s = path(trunkPath, stroke(pal::rgb(0xB7834F), h * 0.09));
    // Evaluates the trunk's own quadratic curve at t = 1/7 to 6/7 to lay the bark rings on it,
    // leaving out both ends. The control point (lean * 0.1, 0.6h) must stay the same as in the
    // path above, or the rings drift off the trunk.
    for (int i = 1; i < 7; ++i) {
        double t = i / 7.0;
        double x = (1 - t) * (1 - t) * b.x + 2 * t * (1 - t) * (b.x + lean * 0.1) + t * t * top.x;
        double y = (1 - t) * (1 - t) * b.y + 2 * t * (1 - t) * (b.y - h * 0.6) + t * t * top.y;
        s += ellipse({x, y}, h * 0.05, h * 0.012, fill(pal::rgb(0x8F6136)));
    }
    const double angles[] = {-160, -120, -60, -20, 20, 200};
    for (double a : angles) {
        double r = a * M_PI / 180, len = h * 0.55;
        // The tip is lowered by 0.35 of the length and the middle raised by 0.12, which makes the
        // frond arch. At -20 degrees the sine gives -0.34, so the tip ends about level with the
        // top of the trunk.
        Point tip{top.x + len * std::cos(r), top.y + len * std::sin(r) + len * 0.35};
        Point mid{top.x + len * 0.5 * std::cos(r), top.y + len * 0.5 * std::sin(r) - len * 0.12};
        // At right angles to the frond's direction. The path goes out on one side of `mid` and
        // returns on the other, which gives the blade its width.
        Point nrm{-std::sin(r) * len * 0.13, std::cos(r) * len * 0.13};
        std::string d = fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Z", num(top.x), num(top.y),
                                    num(mid.x - nrm.x), num(mid.y - nrm.y), num(tip.x), num(tip.y),
                                    num(mid.x + nrm.x), num(mid.y + nrm.y), num(top.x), num(top.y));
        // Angles beyond 90 degrees either way point left, and those fronds get the darker green.
        s += path(d, fill(a < -90 || a > 90 ? pal::leafDark : pal::leaf));
    }
    s += circle({top.x - h * 0.03, top.y + h * 0.04}, h * 0.04, fill(pal::rgb(0x7A4E2A)));
    s += circle({top.x + h * 0.04, top.y + h * 0.05}, h * 0.04, fill(pal::rgb(0x8F5E33)));
    return s;
}

// The parts are strokes along centre lines, so half a stroke lies on each side of the coordinates.
// The stem stops w/2 short of `h` to leave room for a rounded end.
std::string cactus(Point b, double h)
{
    Color g = pal::rgb(0x52A35A);
    double w = h * 0.2;
    std::string s =
        path(fmt::format("M{} {}V{}", num(b.x), num(b.y), num(b.y - h + w / 2)), stroke(g, w));
    // Each arm starts on the stem's centre line, so its join is hidden inside the stem, then runs
    // sideways and turns up.
    s += path(fmt::format("M{} {}H{}V{}", num(b.x), num(b.y - h * 0.42), num(b.x - h * 0.28),
                          num(b.y - h * 0.68)),
              stroke(g, w * 0.75));
    s += path(fmt::format("M{} {}H{}V{}", num(b.x), num(b.y - h * 0.3), num(b.x + h * 0.26),
                          num(b.y - h * 0.6)),
              stroke(g, w * 0.75));
    s += path(
        fmt::format("M{} {}V{}", num(b.x - w * 0.18), num(b.y - h * 0.05), num(b.y - h + w * 0.6)),
        stroke(lighter(g, 0.25), w * 0.12));
    return s;
}

// Petals reach 0.62r + 0.45r = 1.07r, slightly past `r`. Their inner edges lie 0.17r from the
// centre, so the 0.38r middle, painted last, covers them.
std::string flower(Point c, double r, Color petal)
{
    std::string s;
    for (Point p : regular(5, c, r * 0.62)) s += circle(p, r * 0.45, fill(petal));
    return s + circle(c, r * 0.38, fill(pal::sun));
}

std::string tuft(Point b, double h, Color c)
{
    std::string s;
    // Each row holds a sideways offset in fixed units and a lean as a fraction of half the height.
    // For h = 40 the left blade leans -0.9 * 20 = -18, so its tip is 27 left of the base point.
    const double blades[][2] = {{-9, -0.9}, {0, 0.15}, {9, 0.8}};
    for (auto& bl : blades) {
        double x = b.x + bl[0], lean = bl[1] * h * 0.5;
        // Blades are 10 units wide at the foot whatever the height, so a small tuft looks stouter.
        // The middle blade, the one with offset 0, gets the full height and the others 0.8 of it.
        s += path(fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Z", num(x - 5), num(b.y),
                              num(x + lean * 0.3 - 1), num(b.y - h * 0.55), num(x + lean),
                              num(b.y - h * (bl[0] == 0 ? 1.0 : 0.8)), num(x + lean * 0.3 + 3),
                              num(b.y - h * 0.5), num(x + 5), num(b.y)),
                  fill(c));
    }
    return s;
}

// Spans exactly `w` and rises 0.6w. The bar along the bottom fills the gaps between the circles,
// and the left circle dips 0.05w below the base point.
std::string bush(Point b, double w, Color c)
{
    auto lumps = [&](double dy, Color col) {
        return circle({b.x - w * 0.25, b.y - w * 0.2 + dy}, w * 0.25, fill(col)) +
               circle({b.x + w * 0.05, b.y - w * 0.3 + dy}, w * 0.3, fill(col)) +
               circle({b.x + w * 0.3, b.y - w * 0.18 + dy}, w * 0.2, fill(col)) +
               rect({b.x - w * 0.45, b.y - w * 0.2 + dy, w * 0.9, w * 0.2}, w * 0.1, fill(col));
    };
    return lumps(w * 0.04, darker(c, 0.15)) + lumps(0, c) +
           circle({b.x - w * 0.02, b.y - w * 0.42}, w * 0.1, fill(lighter(c, 0.25)));
}

std::string house(Point b, double w, double h, Color wall, Color roof)
{
    double wallTop = b.y - h * 0.62;
    // The walls go 4 units below the base line, so the house sinks slightly into the ground it
    // stands on.
    std::string s = rect({b.x - w / 2, wallTop, w, h * 0.62 + 4}, 6, fill(wall));
    // The chimney comes before the roof, which hides its foot: it starts at 0.68h, while the roof
    // line above it lies between about 0.79h and 0.88h.
    s += rect({b.x + w * 0.18, b.y - h * 0.98, w * 0.14, h * 0.3}, 4, fill(darker(roof, 0.1)));
    std::vector<Point> roofPts{
        {b.x - w * 0.58, wallTop + 6}, {b.x, b.y - h}, {b.x + w * 0.58, wallTop + 6}};
    s += path(
        polygon(roofPts), fill(roof),
        fmt::format(" stroke=\"{}\" stroke-width=\"12\" stroke-linejoin=\"round\"", hex(roof)));
    s += rect({b.x - w * 0.12, b.y - h * 0.36, w * 0.24, h * 0.36}, w * 0.1,
              fill(darker(wall, 0.35)));
    for (double side : {-1.0, 1.0}) {
        // Window size follows the house's width, but the frame and bars are a fixed 4 units. The
        // pane is 0.22w - 8 across, 36 at w = 200, so `w` has to be well above 37 for a pane to
        // remain.
        Rect win{b.x + side * w * 0.32 - w * 0.11, b.y - h * 0.5, w * 0.22, w * 0.22};
        s += rect(win, 5, fill(pal::rgb(0xFFFFFF)));
        s += rect({win.x + 4, win.y + 4, win.w - 8, win.h - 8}, 3, fill(pal::rgb(0x9FD8F7)));
        s += line({win.x + win.w / 2, win.y + 4}, {win.x + win.w / 2, win.bottom() - 4}, pal::white,
                  4);
        s += line({win.x + 4, win.y + win.h / 2}, {win.right() - 4, win.y + win.h / 2}, pal::white,
                  4);
    }
    return s;
}

// `y` is the ground line; rails and pickets have fixed sizes, and only the length varies.
std::string fence(double y, double x0, double x1, Color c)
{
    std::string s = rect({x0, y - 52, x1 - x0, 10}, 5, fill(darker(c, 0.08))) +
                    rect({x0, y - 26, x1 - x0, 10}, 5, fill(darker(c, 0.08)));
    // Pickets are 18 wide, and the 10 unit inset keeps them within the rails' ends. From 0 to 200
    // they stand at 10, 56, 102 and 148; a span of 20 or less gets rails only.
    for (double x = x0 + 10; x < x1 - 10; x += 46) {
        s += path(fmt::format("M{} {}V{}L{} {}L{} {}V{}Z", num(x - 9), num(y), num(y - 62), num(x),
                              num(y - 72), num(x + 9), num(y - 62), num(y)),
                  fill(c));
    }
    return s;
}

// Unlike the pieces placed by their base, this hangs from its peak, with the foot at p.y + h. The
// two points beside the peak sit higher than a straight slope would, giving a blunter summit.
std::string mountain(Point p, double w, double h, Color c, bool snowcap)
{
    std::vector<Point> pts{{p.x - w / 2, p.y + h},
                           {p.x - w * 0.08, p.y + h * 0.06},
                           p,
                           {p.x + w * 0.08, p.y + h * 0.06},
                           {p.x + w / 2, p.y + h}};
    std::string s = path(polygon(pts), fill(c),
                         fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                     hex(c), num(w * 0.03)));
    // The shaded side stays inside the outline because its straight right edge runs below the
    // shoulder. The snow is painted after it and so covers both sides.
    std::vector<Point> shade{p, {p.x + w / 2, p.y + h}, {p.x + w * 0.1, p.y + h}};
    s += path(polygon(shade), fill(darker(c, 0.1)));
    if (snowcap) {
        std::vector<Point> cap{p,
                               {p.x + w * 0.15, p.y + h * 0.3},
                               {p.x + w * 0.06, p.y + h * 0.25},
                               {p.x, p.y + h * 0.33},
                               {p.x - w * 0.07, p.y + h * 0.24},
                               {p.x - w * 0.15, p.y + h * 0.3}};
        s += path(polygon(cap), fill(pal::snow),
                  fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                              hex(pal::snow), num(w * 0.03)));
    }
    return s;
}

// The outline is passed through smooth(), so the listed points are a guide for a curve, not sharp
// corners.
std::string rock(Point b, double w, double h, Color c)
{
    std::vector<Point> pts{{b.x - w / 2, b.y},
                           {b.x - w * 0.42, b.y - h * 0.6},
                           {b.x - w * 0.1, b.y - h},
                           {b.x + w * 0.3, b.y - h * 0.85},
                           {b.x + w * 0.5, b.y - h * 0.2},
                           {b.x + w * 0.45, b.y}};
    return path(smooth(pts, true), fill(c)) +
           ellipse({b.x - w * 0.12, b.y - h * 0.7}, w * 0.14, h * 0.1, fill(lighter(c, 0.2)));
}

// Four curves of h/4 each return to b.x, with control points 18 units to alternate sides. A
// quadratic curve reaches half of that, so the sway is 9 units at every height.
std::string seaweed(Point b, double h, Color c)
{
    std::string d = fmt::format("M{} {}", num(b.x), num(b.y));
    for (int i = 1; i <= 4; ++i)
        d += fmt::format("Q{} {} {} {}", num(b.x + (i % 2 ? 18 : -18)),
                         num(b.y - h * (i - 0.5) / 4), num(b.x), num(b.y - h * i / 4));
    return path(d, stroke(c, h * 0.1)) + path(d, stroke(lighter(c, 0.25), h * 0.025));
}

std::string coral(Point b, double h, Color c)
{
    // Numbered arguments let the branches share coordinates, so their order matters. The stem
    // comes first, then the left branch, the right one, and a twig that starts within the left
    // branch's stroke.
    std::string d = fmt::format(
        "M{0} {1}V{2}M{0} {3}Q{4} {3} {4} {5}M{0} {6}Q{7} {6} {7} {8}M{4} {9}L{10} {11}", num(b.x),
        num(b.y), num(b.y - h), num(b.y - h * 0.45), num(b.x - h * 0.35), num(b.y - h * 0.85),
        num(b.y - h * 0.3), num(b.x + h * 0.35), num(b.y - h * 0.75), num(b.y - h * 0.65),
        num(b.x - h * 0.5), num(b.y - h * 0.75));
    return path(d, stroke(c, h * 0.13)) + circle({b.x, b.y - h}, h * 0.07, fill(lighter(c, 0.3)));
}

std::string fish(Point c, double len, Color body, bool right)
{
    // Every sideways offset is multiplied by this sign, which mirrors the fish. `c` is the middle
    // of the body: the tail reaches 0.6 of the length behind it and the nose 0.4 ahead.
    double s = right ? 1 : -1;
    std::string tail = polygon({{c.x - s * len * 0.35, c.y},
                                {c.x - s * len * 0.6, c.y - len * 0.2},
                                {c.x - s * len * 0.6, c.y + len * 0.2}});
    return path(tail, fill(darker(body, 0.15)),
                fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                            hex(darker(body, 0.15)), num(len * 0.06))) +
           ellipse(c, len * 0.4, len * 0.24, fill(body)) +
           path(fmt::format("M{} {}Q{} {} {} {}", num(c.x - s * len * 0.05), num(c.y - len * 0.2),
                            num(c.x + s * len * 0.05), num(c.y - len * 0.42),
                            num(c.x + s * len * 0.15), num(c.y - len * 0.18)),
                fill(darker(body, 0.15))) +
           circle({c.x + s * len * 0.22, c.y - len * 0.05}, len * 0.07, fill(pal::white)) +
           circle({c.x + s * len * 0.24, c.y - len * 0.05}, len * 0.04, fill(pal::ink));
}

std::string bubble(Point c, double r)
{
    return circle(c, r, fill(pal::rgb(0xFFFFFF, 60)),
                  fmt::format(" stroke=\"#ffffff\" stroke-opacity=\"0.8\" stroke-width=\"{}\"",
                              num(r * 0.15))) +
           circle({c.x - r * 0.35, c.y - r * 0.35}, r * 0.22, fill(pal::rgb(0xFFFFFF, 220)));
}

std::string twinkle(Point c, double r, Color col)
{
    return path(polygon(starPoints(4, c, r, r * 0.3)), fill(col));
}

std::string crescent(Point c, double r, Color col)
{
    return path(fmt::format("M{0} {1}A{2} {2} 0 1 0 {0} {3}A{4} {2} 0 1 1 {0} {1}Z", num(c.x),
                            num(c.y - r), num(r), num(c.y + r), num(r * 0.72)),
                fill(col));
}

// Dots are placed by their centres, so one near the border can stick out of `area` by its radius.
// Each dot makes three calls on the caller's `r`; a count of zero or less gives an empty string.
std::string stars(Scatter& r, int count, Rect area, double rMin, double rMax, Color c)
{
    std::string dots;
    for (int i = 0; i < count; ++i)
        dots += circle({r(area.x, area.right()), r(area.y, area.bottom())}, r(rMin, rMax), fill(c));
    return dots;
}

std::string snowflake(Point c, double r)
{
    std::string d;
    // Three full diameters, 60 degrees apart, make the six arms.
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        d += fmt::format("M{} {}L{} {}", num(c.x - r * std::cos(a)), num(c.y - r * std::sin(a)),
                         num(c.x + r * std::cos(a)), num(c.y + r * std::sin(a)));
    }
    return path(d, stroke(pal::white, r * 0.28)) + circle(c, r * 0.3, fill(pal::white));
}

// The upper wings meet exactly at c.x and the lower ones stop 0.02 of the span short of it; the
// body goes last to cover the seam.
std::string butterfly(Point c, double span, Color wing)
{
    std::string s;
    for (double side : {-1.0, 1.0}) {
        s += ellipse({c.x + side * span * 0.24, c.y - span * 0.12}, span * 0.24, span * 0.2,
                     fill(wing));
        s += ellipse({c.x + side * span * 0.18, c.y + span * 0.14}, span * 0.16, span * 0.13,
                     fill(darker(wing, 0.12)));
    }
    return s + ellipse(c, span * 0.05, span * 0.26, fill(pal::ink));
}

}  // namespace rz::kit::scenery
