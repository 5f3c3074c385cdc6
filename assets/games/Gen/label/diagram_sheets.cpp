// The diagrams of shapes, the body, the Earth, the face, two life cycles and the colour wheel.
// Each is drawn here part by part, true to what it shows, with the outline of every part its
// label names; the leader lines end on the parts.

#include <fmt/format.h>
#include <cmath>

#include "diagram.h"
#include "kit/svg.h"

namespace rz::content::label::diagram {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;

// A part drawn as its own outline, filled and edged in a colour.
std::string filled(std::string_view d, Color c, double edge = 4)
{
    return path(d, fill(c),
                fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                            hex(darker(c, 0.35)), num(edge)));
}

// --- Shapes: four on a diagram, each over its place ---

struct Shape
{
    std::string word;
    std::string outline;
    Point inside;  // where the leader ends
    Color colour;
};

constexpr double shapeR = 82;

Shape flatShape(std::string_view word, Point c)
{
    const double r = shapeR;
    if (word == "circle") return {"circle", circlePath(c, r), c, pal::coral};
    if (word == "oval") return {"oval", ellipsePath(c, r * 1.35, r * 0.8), c, pal::teal};
    if (word == "triangle")
        return {"triangle", polygon(regular(3, {c.x, c.y + r * 0.18}, r * 1.12)), c, pal::sun};
    if (word == "square") return {"square", polygon(regular(4, c, r * 1.05, 45)), c, pal::blue};
    if (word == "rectangle")
        return {"rectangle",
                polygon({{c.x - r * 1.4, c.y - r * 0.7},
                         {c.x + r * 1.4, c.y - r * 0.7},
                         {c.x + r * 1.4, c.y + r * 0.7},
                         {c.x - r * 1.4, c.y + r * 0.7}}),
                c, pal::purple};
    if (word == "pentagon") return {"pentagon", polygon(regular(5, c, r)), c, pal::pink};
    if (word == "hexagon") return {"hexagon", polygon(regular(6, c, r, 30)), c, pal::sun};
    if (word == "octagon") return {"octagon", polygon(regular(8, c, r, 22.5)), c, pal::coral};
    if (word == "star")
        return {"star",
                polygon(starPoints(5, {c.x, c.y + 8}, r * 1.1, r * 0.45)),
                {c.x, c.y + 8},
                pal::lemon};
    if (word == "rhombus")
        return {
            "rhombus",
            polygon({{c.x, c.y - r}, {c.x + r * 0.7, c.y}, {c.x, c.y + r}, {c.x - r * 0.7, c.y}}),
            c, pal::teal};
    if (word == "semicircle")
        return {
            "semicircle",
            fmt::format("M {} {} A {} {} 0 0 1 {} {} Z", num(c.x - r * 1.1), num(c.y + r * 0.45),
                        num(r * 1.1), num(r * 1.1), num(c.x + r * 1.1), num(c.y + r * 0.45)),
            {c.x, c.y},
            pal::blue};
    // A heart: two lobes above a point.
    Point t{c.x, c.y - r * 0.45};
    return {"heart",
            fmt::format("M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} Z", num(t.x), num(t.y),
                        num(c.x - r * 0.2), num(c.y - r * 1.15), num(c.x - r * 1.25),
                        num(c.y - r * 0.75), num(c.x - r * 0.95), num(c.y - r * 0.05),
                        num(c.x - r * 0.7), num(c.y + r * 0.45), num(c.x), num(c.y + r * 0.95),
                        num(c.x), num(c.y + r * 0.95)) +
                fmt::format(" M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} Z", num(t.x),
                            num(t.y), num(c.x + r * 0.2), num(c.y - r * 1.15), num(c.x + r * 1.25),
                            num(c.y - r * 0.75), num(c.x + r * 0.95), num(c.y - r * 0.05),
                            num(c.x + r * 0.7), num(c.y + r * 0.45), num(c.x), num(c.y + r * 0.95),
                            num(c.x), num(c.y + r * 0.95)),
            c, pal::pink};
}

Sheet shapeSheet(const std::vector<std::string_view>& words)
{
    // Two rows of two, each shape over its place.
    constexpr Point centres[] = {{-300, -160}, {60, -160}, {-300, 125}, {60, 125}};
    Sheet s;
    for (size_t i = 0; i < words.size() && i < std::size(centres); ++i) {
        Shape sh = flatShape(words[i], centres[i]);
        s.art += filled(sh.outline, sh.colour, 5);
        s.parts.push_back(
            {sh.word, sh.outline, sh.inside, {centres[i].x, centres[i].y + shapeR + 56}});
    }
    return s;
}

std::vector<Sheet> shapes()
{
    // A square is a rectangle and a rhombus too, so they are never on one diagram.
    return {shapeSheet({"circle", "triangle", "square", "pentagon"}),
            shapeSheet({"rectangle", "oval", "hexagon", "star"}),
            shapeSheet({"semicircle", "octagon", "heart", "rhombus"})};
}

// --- Colours: the painter's colour wheel and the rainbow ---

Point polar(Point c, double r, double degrees)
{
    const double a = degrees * M_PI / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// The ring between two radii from one angle to another (clockwise, in degrees from the right).
std::string ringPart(Point c, double inner, double outer, double from, double to)
{
    Point a = polar(c, outer, from), b = polar(c, outer, to);
    const int big = to - from > 180 ? 1 : 0;
    if (inner <= 0)
        return fmt::format("M {} {} L {} {} A {} {} 0 {} 1 {} {} Z", num(c.x), num(c.y), num(a.x),
                           num(a.y), num(outer), num(outer), big, num(b.x), num(b.y));
    Point d = polar(c, inner, to), e = polar(c, inner, from);
    return fmt::format("M {} {} A {} {} 0 {} 1 {} {} L {} {} A {} {} 0 {} 0 {} {} Z", num(a.x),
                       num(a.y), num(outer), num(outer), big, num(b.x), num(b.y), num(d.x),
                       num(d.y), num(inner), num(inner), big, num(e.x), num(e.y));
}

struct Hue
{
    std::string_view word;
    Color colour;
};

Sheet colourWheel()
{
    // Red, yellow and blue, and between each two the colour they make.
    constexpr Hue hues[] = {{"red", pal::rgb(0xE53935)},    {"orange", pal::rgb(0xFB8C00)},
                            {"yellow", pal::rgb(0xFDD835)}, {"green", pal::rgb(0x43A047)},
                            {"blue", pal::rgb(0x1E88E5)},   {"purple", pal::rgb(0x8E24AA)}};
    const Point c{0, -50};
    constexpr double radius = 165;
    Sheet s;
    s.labelsOnPanel = false;
    s.art = circle(c, radius + 10, fill(pal::paper),
                   fmt::format(" stroke=\"{}\" stroke-width=\"5\"", hex(pal::paperLip)));
    for (size_t i = 0; i < std::size(hues); ++i) {
        const double mid = -120 + 60.0 * double(i);
        std::string d = ringPart(c, 0, radius, mid - 30, mid + 30);
        s.art += path(d, fill(hues[i].colour),
                      " stroke=\"#FFFDF6\" stroke-width=\"4\" stroke-linejoin=\"round\"");
        const Point place{c.x + 318 * std::cos(mid * M_PI / 180),
                          c.y + 205 * std::sin(mid * M_PI / 180)};
        s.parts.push_back({std::string(hues[i].word), d, polar(c, radius * 0.62, mid), place});
    }
    return s;
}

Sheet rainbow()
{
    // From the outside in.
    constexpr Hue bands[] = {{"red", pal::rgb(0xE53935)},    {"orange", pal::rgb(0xFB8C00)},
                             {"yellow", pal::rgb(0xFDD835)}, {"green", pal::rgb(0x43A047)},
                             {"blue", pal::rgb(0x1E88E5)},   {"indigo", pal::rgb(0x3949AB)},
                             {"violet", pal::rgb(0x8E5BD9)}};
    const Point c{0, 150};
    constexpr double outer = 300, band = 30;
    Sheet s;
    s.labelsOnPanel = false;
    // A cloud at each foot.
    for (double x : {-outer + band * 3.5, outer - band * 3.5})
        s.art += circle({x - 40, c.y + 8}, 34, fill(pal::cloud)) +
                 circle({x + 8, c.y - 10}, 46, fill(pal::cloud)) +
                 circle({x + 54, c.y + 10}, 32, fill(pal::cloud));
    // Each band's place on the left or right in turn, level with the band's leader end.
    constexpr double leftX = -390, rightX = 390;
    for (size_t i = 0; i < std::size(bands); ++i) {
        const double r = outer - band * double(i);
        std::string d = ringPart(c, r - band, r, 180, 360);
        s.art.insert(0, path(d, fill(bands[i].colour)));
        const bool left = i % 2 == 0;
        const double angle = left ? 180 + 40 + 7 * double(i) : 360 - 40 - 7 * double(i);
        Point end = polar(c, r - band / 2, angle);
        Point place{left ? leftX : rightX, -235 + 62 * double(i)};
        s.parts.push_back({std::string(bands[i].word), d, end, place});
    }
    return s;
}

std::vector<Sheet> colours()
{
    return {colourWheel(), rainbow()};
}

// --- The Earth cut open: crust, mantle, outer and inner core, the crust drawn thicker than it
// is so that a child can see it ---

std::vector<Sheet> earthLayers()
{
    const Point c{-170, -25};
    constexpr double r = 230;
    struct Layer
    {
        std::string_view word;
        double radius;
        Color colour;
    };
    // The core's radius is a little over half the Earth's, the inner core's about a fifth.
    const Layer layers[] = {{"crust", r, pal::rgb(0x8D6E4A)},
                            {"mantle", r - 18, pal::rgb(0xE0662B)},
                            {"outer core", r * 0.546, pal::rgb(0xF6A623)},
                            {"inner core", r * 0.21, pal::rgb(0xFFE066)}};
    const Point places[] = {{270, -235}, {270, -105}, {270, 25}, {270, 155}};
    const double endAngles[] = {-62, -40, -30, -40};
    Sheet s;
    s.labelsOnPanel = false;
    // The surface, seas and land, with the quarter facing the viewer cut away.
    const Color land = pal::rgb(0x7CC95A);
    s.art = circle(c, r, fill(pal::rgb(0x3D8BFD))) +
            path(smooth({{c.x - 215, c.y - 50},
                         {c.x - 160, c.y - 150},
                         {c.x - 60, c.y - 205},
                         {c.x - 25, c.y - 120},
                         {c.x - 100, c.y - 50},
                         {c.x - 150, c.y + 30}},
                        true),
                 fill(land)) +
            path(smooth({{c.x - 200, c.y + 95},
                         {c.x - 100, c.y + 80},
                         {c.x + 40, c.y + 150},
                         {c.x - 30, c.y + 210},
                         {c.x - 170, c.y + 160}},
                        true),
                 fill(land)) +
            path(smooth({{c.x + 120, c.y + 60},
                         {c.x + 200, c.y + 50},
                         {c.x + 180, c.y + 120},
                         {c.x + 110, c.y + 130}},
                        true),
                 fill(land));
    for (size_t i = 0; i < std::size(layers); ++i) {
        const Layer& l = layers[i];
        std::string d = ringPart(c, 0, l.radius, -90, 0);
        s.art += path(d, fill(l.colour), " stroke=\"#2B2A4C\" stroke-width=\"2\"");
        const double inner = i + 1 < std::size(layers) ? layers[i + 1].radius : 0;
        s.parts.push_back(
            {std::string(l.word), d, polar(c, (l.radius + inner) / 2, endAngles[i]), places[i]});
    }
    return {s};
}

}  // namespace

ROZUV_LABEL_DIAGRAMS(sheets, {"OldCode2d", shapes}, {"OldCodeColor", colours},
                     {"OldCodeCore", earthLayers})

}  // namespace rz::content::label::diagram
