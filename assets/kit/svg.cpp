#include "kit/svg.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "kit/palette.h"

namespace rz::kit::svg {

std::string num(double v)
{
    if (std::abs(v) < 0.005) return "0";
    std::string s = fmt::format("{:.2f}", v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

Color mix(Color a, Color b, double t)
{
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

std::string hex(Color c)
{
    return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

std::string fill(Color c)
{
    if (c.a == 0) return " fill=\"none\"";
    if (c.a == 255) return fmt::format(" fill=\"{}\"", hex(c));
    return fmt::format(" fill=\"{}\" fill-opacity=\"{}\"", hex(c), num(c.a / 255.0));
}

std::string fill(std::string_view paintServer)
{
    return fmt::format(" fill=\"url(#{})\"", paintServer);
}

std::string stroke(Color c, double width)
{
    std::string s = fmt::format(
        " fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\"",
        hex(c), num(width));
    if (c.a != 255) s += fmt::format(" stroke-opacity=\"{}\"", num(c.a / 255.0));
    return s;
}

std::string document(Rect v, std::string_view body, std::string_view defs)
{
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"{} {} {} {}\" width=\"{}\" "
        "height=\"{}\"><defs>{}</defs>{}</svg>",
        num(v.x), num(v.y), num(v.w), num(v.h), num(v.w), num(v.h), defs, body);
}

std::string rect(Rect r, double radius, std::string_view paint, std::string_view extra)
{
    return fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\"{}{}/>",
                       num(r.x), num(r.y), num(r.w), num(r.h), num(radius), paint, extra);
}

std::string circle(Point c, double r, std::string_view paint, std::string_view extra)
{
    return fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"{}{}/>", num(c.x), num(c.y), num(r),
                       paint, extra);
}

std::string ellipse(Point c, double rx, double ry, std::string_view paint, std::string_view extra)
{
    return fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\"{}{}/>", num(c.x), num(c.y),
                       num(rx), num(ry), paint, extra);
}

std::string path(std::string_view d, std::string_view paint, std::string_view extra)
{
    return fmt::format("<path d=\"{}\"{}{}/>", d, paint, extra);
}

std::string line(Point a, Point b, Color c, double width)
{
    return fmt::format("<path d=\"M{} {}L{} {}\"{}/>", num(a.x), num(a.y), num(b.x), num(b.y),
                       stroke(c, width));
}

std::string group(std::string_view body, std::string_view transform)
{
    return fmt::format("<g transform=\"{}\">{}</g>", transform, body);
}

std::string text(Point at, std::string_view s, double size, Color c, std::string_view anchor,
                 bool bold)
{
    std::string escaped;
    for (char ch : s) {
        if (ch == '&')
            escaped += "&amp;";
        else if (ch == '<')
            escaped += "&lt;";
        else if (ch == '>')
            escaped += "&gt;";
        else
            escaped += ch;
    }
    return fmt::format(
        "<text x=\"{}\" y=\"{}\" font-family=\"Andika\" font-size=\"{}\" font-weight=\"{}\" "
        "text-anchor=\"{}\"{}>{}</text>",
        num(at.x), num(at.y), num(size), bold ? "bold" : "normal", anchor, fill(c), escaped);
}

std::string polygon(const std::vector<Point>& pts)
{
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i)
        d += fmt::format("{}{} {}", i ? "L" : "M", num(pts[i].x), num(pts[i].y));
    return d + "Z";
}

std::string smooth(const std::vector<Point>& p, bool closed)
{
    size_t n = p.size();
    if (n < 3) return polygon(p);
    auto at = [&](long i) {
        if (closed) return p[size_t((i % long(n) + long(n)) % long(n))];
        return p[size_t(std::clamp<long>(i, 0, long(n) - 1))];
    };
    std::string d = fmt::format("M{} {}", num(p[0].x), num(p[0].y));
    long segments = long(closed ? n : n - 1);
    for (long i = 0; i < segments; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        Point c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        Point c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        d += fmt::format("C{} {} {} {} {} {}", num(c1.x), num(c1.y), num(c2.x), num(c2.y),
                         num(p2.x), num(p2.y));
    }
    return closed ? d + "Z" : d;
}

std::vector<Point> regular(int sides, Point c, double r, double rotationDegrees)
{
    std::vector<Point> pts;
    for (int i = 0; i < sides; ++i) {
        double a = (rotationDegrees + 360.0 * i / sides - 90) * M_PI / 180;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<Point> starPoints(int tips, Point c, double outer, double inner)
{
    std::vector<Point> pts;
    for (int i = 0; i < 2 * tips; ++i) {
        double a = (180.0 * i / tips - 90) * M_PI / 180;
        double r = i % 2 ? inner : outer;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::string ridge(double x0, double x1, double y, double bottom, double amplitude, double waves,
                  double phase)
{
    std::vector<Point> top;
    const int steps = std::max(8, int(waves * 6));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        double a = 2 * M_PI * (waves * t + phase);
        // Two waves of different length make hills that do not repeat too plainly.
        double h = std::sin(a) * 0.7 + std::sin(2.3 * a + 1.7) * 0.3;
        top.push_back({x0 + (x1 - x0) * t, y - amplitude * h});
    }
    std::string d = smooth(top, false);
    return d + fmt::format("L{} {}L{} {}Z", num(x1), num(bottom), num(x0), num(bottom));
}

static std::string stopsOf(const std::vector<std::pair<double, Color>>& stops)
{
    std::string s;
    for (auto& [offset, c] : stops)
        s += fmt::format("<stop offset=\"{}\" stop-color=\"{}\" stop-opacity=\"{}\"/>", num(offset),
                         hex(c), num(c.a / 255.0));
    return s;
}

std::string linear(std::string_view id, const std::vector<std::pair<double, Color>>& stops,
                   bool vertical)
{
    return fmt::format(
        "<linearGradient id=\"{}\" x1=\"0\" y1=\"0\" x2=\"{}\" y2=\"{}\">{}</linearGradient>", id,
        vertical ? 0 : 1, vertical ? 1 : 0, stopsOf(stops));
}

std::string radial(std::string_view id, const std::vector<std::pair<double, Color>>& stops,
                   double fx, double fy)
{
    return fmt::format("<radialGradient id=\"{}\" fx=\"{}\" fy=\"{}\">{}</radialGradient>", id,
                       num(fx), num(fy), stopsOf(stops));
}

namespace {

// Shadows fade as a blur of this deviation would, and end where such a blur has all but faded.
constexpr double softness = 5, reach = shadowReach;
// Below this, a round corner's solid part is too small to be worth patches of its own.
constexpr double minSolidCorner = 24;

// The shadow's strength at `d` outside its shape's edge (negative: inside), from 1 at the reach
// inside to 0 at the reach outside: the blur of a straight edge, which falls as erfc.
double strengthAt(double d)
{
    auto blur = [](double x) { return 0.5 * std::erfc(x / (softness * M_SQRT2)); };
    return std::clamp((blur(d) - blur(reach)) / (blur(-reach) - blur(reach)), 0.0, 1.0);
}

// Gradient stops of the fade, where offset 0 lies `inside` the edge and offset 1 at the reach.
std::string fadeStops(double inside)
{
    constexpr int n = 12;
    const double span = inside + reach, full = palette::shadow.a / 255.0;
    std::string stops;
    auto stop = [&](double d) {
        stops += fmt::format("<stop offset=\"{:.4f}\" stop-color=\"{}\" stop-opacity=\"{:.4f}\"/>",
                             (d + inside) / span, hex(palette::shadow), full * strengthAt(d));
    };
    if (inside <= reach) stop(-inside);
    for (int i = 0; i <= n; ++i) {
        double d = -reach + 2 * reach * i / n;
        if (d > -inside) stop(d);
    }
    return stops;
}

}  // namespace

std::string softShadow(Rect s, double radius)
{
    // Nine patches: four corners fading about the centres of their arcs, four edges fading across,
    // and a solid middle. They tile without antialiasing, so that no seam shows between them, and
    // their outer edges have faded to nothing.
    const double r = std::clamp(radius, 0.0, std::min(s.w, s.h) / 2);
    const double k = std::min(std::max(r, reach), std::min(s.w, s.h) / 2);
    const double xs[] = {s.x - reach, s.x + k, s.right() - k, s.right() + reach};
    const double ys[] = {s.y - reach, s.y + k, s.bottom() - k, s.bottom() + reach};
    // Shadows of one picture need ids of their own; the same shape gives the same ones.
    uint32_t h = 2166136261u;
    for (char c : fmt::format("{} {} {} {} {}", num(s.x), num(s.y), num(s.w), num(s.h), num(r)))
        h = (h ^ uint8_t(c)) * 16777619u;
    const std::string id = fmt::format("shadow{:08x}", h);

    std::string defs = fmt::format(
        "<radialGradient id=\"{0}r\">{1}</radialGradient>"
        "<linearGradient id=\"{0}l\">{2}</linearGradient>",
        id, fadeStops(r), fadeStops(reach));
    std::string patches;
    auto patch = [&](int col, int row, std::string_view paint) {
        Rect p{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
        if (p.w > 0 && p.h > 0) patches += rect(p, 0, paint);
    };
    for (int corner = 0; corner < 4; ++corner) {
        int col = corner % 2 ? 2 : 0, row = corner / 2 ? 2 : 0;
        Point c{col ? s.right() - r : s.x + r, row ? s.bottom() - r : s.y + r};
        defs += fmt::format(
            "<radialGradient id=\"{0}c{1}\" href=\"#{0}r\" gradientUnits=\"userSpaceOnUse\" "
            "cx=\"{2}\" cy=\"{3}\" r=\"{4}\"/>",
            id, corner, num(c.x), num(c.y), num(r + reach));
        std::string faded = fill(fmt::format("{}c{}", id, corner));
        // A round corner's fade starts the reach inside its arc and ends the reach outside: nearer
        // its centre the gradient gives the middle's colour, which is far cheaper to fill than to
        // work out pixel by pixel, and beyond its radius it gives nothing, which needs no filling.
        // Bands of the corner are filled solid, then faded, as far as those reach in the band.
        const double solid = r - reach, end = r + reach;
        if (solid < minSolidCorner) {
            patch(col, row, faded);
            continue;
        }
        const Rect whole{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
        const double outX = col ? 1 : -1, outY = row ? 1 : -1;
        // A rectangle `u` across and `v` up or down from the centre, outwards; reaching the end,
        // it ends on the patch's own edge. Its edges are rounded as the document writes numbers
        // before its size is taken, so that neighbours meet without a sliver between them.
        auto part = [&](double u0, double u1, double v0, double v1, std::string_view paint) {
            if (u1 <= u0 || v1 <= v0) return;
            double x0 = outX > 0 ? c.x + u0 : c.x - u1, x1 = outX > 0 ? c.x + u1 : c.x - u0;
            double y0 = outY > 0 ? c.y + v0 : c.y - v1, y1 = outY > 0 ? c.y + v1 : c.y - v0;
            if (u1 >= end) (outX > 0 ? x1 : x0) = outX > 0 ? whole.right() : whole.x;
            if (v1 >= end) (outY > 0 ? y1 : y0) = outY > 0 ? whole.bottom() : whole.y;
            auto written = [](double v) { return std::round(v * 100) / 100; };
            x0 = written(x0), x1 = written(x1), y0 = written(y0), y1 = written(y1);
            if (x1 > x0 && y1 > y0) patches += rect({x0, y0, x1 - x0, y1 - y0}, 0, paint);
        };
        constexpr int bands = 6;
        for (int b = 0; b < bands; ++b) {
            double v0 = end * b / bands, v1 = end * (b + 1) / bands;
            double in = v1 < solid ? std::sqrt(solid * solid - v1 * v1) : 0;
            double out = b == 0 ? end : std::sqrt(end * end - v0 * v0);
            part(0, in, v0, v1, fill(palette::shadow));
            part(in, out, v0, v1, faded);
        }
    }
    // Edges fade from the reach inside to the reach outside: top, bottom, left, right.
    const std::array<std::array<double, 4>, 4> across = {{
        {0, s.y + reach, 0, s.y - reach},
        {0, s.bottom() - reach, 0, s.bottom() + reach},
        {s.x + reach, 0, s.x - reach, 0},
        {s.right() - reach, 0, s.right() + reach, 0},
    }};
    const int cells[4][2] = {{1, 0}, {1, 2}, {0, 1}, {2, 1}};
    for (int e = 0; e < 4; ++e) {
        auto [x1, y1, x2, y2] = across[size_t(e)];
        defs += fmt::format(
            "<linearGradient id=\"{0}e{1}\" href=\"#{0}l\" gradientUnits=\"userSpaceOnUse\" "
            "x1=\"{2}\" y1=\"{3}\" x2=\"{4}\" y2=\"{5}\"/>",
            id, e, num(x1), num(y1), num(x2), num(y2));
        patch(cells[e][0], cells[e][1], fill(fmt::format("{}e{}", id, e)));
    }
    patch(1, 1, fill(palette::shadow));
    return defs + "<g shape-rendering=\"crispEdges\">" + patches + "</g>";
}

std::string lipped(Rect f, double radius, Color face, Color lipColour, double lip)
{
    Rect shadowRect{f.x + 2, f.y + lip + 4, f.w - 4, f.h};
    Rect lipRect{f.x, f.y + lip, f.w, f.h};
    return softShadow(shadowRect, radius) + rect(lipRect, radius, fill(lipColour)) +
           rect(f, radius, fill(face));
}

Rect lippedBounds(Rect f, double lip)
{
    const double air = 16;  // more than the shadow reaches, around the face and below its lip
    return {f.x - air, f.y - air, f.w + 2 * air, f.h + lip + 4 + 2 * air};
}

build::SymbolId picture(build::MovieBuilder& mb, Rect r, std::string_view body,
                        std::string_view defs)
{
    return mb.svg(document(r, body, defs), r);
}

double Scatter::operator()(double lo, double hi)
{
    s_ = s_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * double(s_ >> 8) / double(1u << 24);
}

}  // namespace rz::kit::svg
