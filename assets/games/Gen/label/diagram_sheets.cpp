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
    // Each band's place on the left or right in turn; the leaders of a side end on one ray from
    // the middle, the outer bands' highest, so that they run side by side and never cross.
    constexpr double leftYs[] = {-130, -40, 50, 140}, rightYs[] = {-90, 10, 110};
    for (size_t i = 0; i < std::size(bands); ++i) {
        const double r = outer - band * double(i);
        std::string d = ringPart(c, r - band, r, 180, 360);
        s.art.insert(0, path(d, fill(bands[i].colour)));
        const bool left = i % 2 == 0;
        Point end = polar(c, r - band / 2, left ? 205 : 335);
        Point place{left ? -390.0 : 390.0, left ? leftYs[i / 2] : rightYs[i / 2]};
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

// --- A face, from the front ---

std::string edged(std::string_view d, Color c, Color edge, double width = 3)
{
    return path(d, fill(c),
                fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                            hex(edge), num(width)));
}

std::vector<Sheet> face()
{
    const Color skin = pal::rgb(0xF4C7A1), shade = pal::rgb(0xDDA37A), hair = pal::rgb(0x6B4226),
                lips = pal::rgb(0xD9534F), iris = pal::rgb(0x4A7FD8), shirt = pal::rgb(0x4CB944);
    const Point head{-120, 45};
    Sheet s;
    // Shoulders and neck, the ears, the head, then what is on the face.
    s.art = path("M -300 360 C -290 300 -230 280 -165 275 L -75 275 C -10 280 50 300 60 360 Z",
                 fill(shirt)) +
            rect({-160, 195, 80, 90}, 10, fill(shade));
    const std::string leftEar = ellipsePath({-270, 55}, 24, 40);
    s.art += edged(leftEar, skin, shade) + edged(ellipsePath({30, 55}, 24, 40), skin, shade) +
             edged(ellipsePath(head, 150, 190), skin, shade);
    const std::string hairCap =
        "M -272 40 C -290 -235 50 -235 32 40 C 20 -40 -20 -85 -80 -92 C -130 -60 -200 -80 -240 "
        "-40 C -258 -15 -266 10 -272 40 Z";
    s.art += path(hairCap, fill(hair));
    const std::string leftBrow =
        "M -212 -18 C -195 -40 -155 -42 -138 -26 L -141 -16 C -160 -28 "
        "-192 -26 -209 -8 Z";
    s.art += path(leftBrow, fill(hair)) +
             path("M -28 -18 C -45 -40 -85 -42 -102 -26 L -99 -16 C -80 -28 -48 -26 -31 -8 Z",
                  fill(hair));
    for (double x : {-175.0, -65.0})
        s.art += edged(ellipsePath({x, 15}, 27, 17), pal::white, shade, 2) +
                 circle({x, 15}, 11, fill(iris)) + circle({x, 15}, 5, fill(pal::ink)) +
                 circle({x + 4, 11}, 2.5, fill(pal::white));
    const std::string nose =
        "M -120 28 C -124 50 -140 70 -140 84 C -132 94 -108 94 -100 84 C "
        "-100 70 -116 50 -120 28 Z";
    s.art += path(nose, fill(shade));
    const std::string mouth = "M -172 135 C -150 150 -90 150 -68 135 C -85 178 -155 178 -172 135 Z";
    s.art += edged(mouth, lips, pal::rgb(0xB23A36), 2) +
             path("M -160 142 C -140 150 -100 150 -80 142 L -84 148 C -100 154 -140 154 -156 148 Z",
                  fill(pal::white));
    const std::string chin = ellipsePath({-120, 210}, 55, 22);
    s.art += path("M -150 222 C -135 232 -105 232 -90 222", stroke(shade, 3));
    s.parts = {
        {"hair", hairCap, {-150, -98}, {-380, -215}},
        {"eyebrow", leftBrow, {-175, -28}, {-380, -95}},
        {"eye", ellipsePath({-65, 15}, 27, 17), {-65, 15}, {125, -130}},
        {"ear", leftEar, {-272, 62}, {-380, 155}},
        {"nose", nose, {-120, 72}, {125, 175}},
        {"mouth", mouth, {-125, 160}, {-380, 265}},
        {"chin", chin, {-112, 214}, {125, 285}},
    };
    return {s};
}

// --- Life cycles: four stages round a ring of arrows, each over its place ---

constexpr Point stageAt[] = {{-330, -125}, {80, -125}, {80, 160}, {-330, 160}};
constexpr double plateR = 88;

// The plates of the stages and the arrows from each stage to the next, clockwise.
std::string cycleArt()
{
    const Point c{-125, 18};
    std::string art;
    const Color arrow = pal::rgb(0xFF8A3D);
    constexpr double ring = 75;
    for (int i = 0; i < 4; ++i) {
        const double from = -135 + 90.0 * i + 22, to = -135 + 90.0 * (i + 1) - 34;
        Point a = polar(c, ring, from), b = polar(c, ring, to);
        art += path(fmt::format("M {} {} A {} {} 0 0 1 {} {}", num(a.x), num(a.y), num(ring),
                                num(ring), num(b.x), num(b.y)),
                    stroke(arrow, 10));
        // The head, along the ring at the arc's end.
        art += path(
            polygon({polar(c, ring, to + 16), polar(c, ring - 17, to), polar(c, ring + 17, to)}),
            fill(arrow));
    }
    for (Point p : stageAt)
        art += circle(p, plateR, fill(pal::paper),
                      fmt::format(" stroke=\"{}\" stroke-width=\"5\"", hex(pal::paperLip)));
    return art;
}

Sheet cycle(const std::vector<std::string_view>& words)
{
    Sheet s;
    s.art = cycleArt();
    for (size_t i = 0; i < words.size() && i < std::size(stageAt); ++i) {
        Point p = stageAt[i];
        s.parts.push_back({std::string(words[i]),
                           circlePath(p, plateR),
                           {p.x, p.y + 40},
                           {p.x, p.y + plateR + 58}});
    }
    return s;
}

std::vector<Sheet> henCycle()
{
    Sheet s = cycle({"egg", "hatching", "chick", "hen"});
    const char* pictures[] = {"egg", "hatching-chick", "baby-chick", "chicken"};
    for (size_t i = 0; i < 4; ++i) {
        Point p = stageAt[i];
        s.pictures.push_back({pictures[i], {p.x - 66, p.y - 66, 132, 132}});
    }
    return {s};
}

std::string frogspawn(Point c)
{
    std::string out;
    const Point eggs[] = {{-40, -22}, {-8, -34}, {26, -26}, {50, 0},  {-54, 8}, {-22, 2},
                          {12, -2},   {40, 30},  {-36, 36}, {-4, 30}, {24, 42}, {-60, -40}};
    for (Point e : eggs)
        out += circle({c.x + e.x, c.y + e.y}, 18, fill(pal::rgb(0xCFE8F3, 220)),
                      " stroke=\"#9CC9DC\" stroke-width=\"2\"") +
               circle({c.x + e.x, c.y + e.y}, 6, fill(pal::rgb(0x2B2A2A)));
    return out;
}

std::string tadpole(Point c)
{
    using kit::svg::num;
    const std::string tail = fmt::format(
        "M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} Z", num(c.x), num(c.y - 14), num(c.x + 30),
        num(c.y - 34), num(c.x + 52), num(c.y + 18), num(c.x + 78), num(c.y - 8), num(c.x + 55),
        num(c.y + 28), num(c.x + 28), num(c.y + 18), num(c.x), num(c.y + 14));
    return path(tail, fill(pal::rgb(0x6B6A52))) +
           path(ellipsePath({c.x - 22, c.y}, 34, 25), fill(pal::rgb(0x3E3D30))) +
           circle({c.x - 36, c.y - 8}, 5, fill(pal::white)) +
           circle({c.x - 37, c.y - 8}, 2.5, fill(pal::ink));
}

// A frog from above the side: its body, folded back legs, front legs and eyes; a froglet is
// smaller and still has its tail.
std::string frogArt(Point c, double k, bool tail)
{
    const Color skin = pal::rgb(0x5DB043), dark = pal::rgb(0x3A8F3F), belly = pal::rgb(0xD9F2B4);
    auto at = [&](double x, double y) { return Point{c.x + x * k, c.y + y * k}; };
    std::string out;
    if (tail)
        out += path(
            fmt::format("M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} Z", num(at(30, 5).x),
                        num(at(30, 5).y), num(at(60, 0).x), num(at(60, 0).y), num(at(80, 20).x),
                        num(at(80, 20).y), num(at(95, 8).x), num(at(95, 8).y), num(at(80, 30).x),
                        num(at(80, 30).y), num(at(55, 25).x), num(at(55, 25).y), num(at(28, 22).x),
                        num(at(28, 22).y)),
            fill(dark));
    // Back legs folded at the sides, front legs under the chin.
    for (double side : {-1.0, 1.0}) {
        Point knee = at(side * 42, 22);
        out += path(ellipsePath(knee, 22 * k, 16 * k), fill(skin),
                    " stroke=\"#3A8F3F\" stroke-width=\"2\"") +
               path(ellipsePath(at(side * 50, 40), 24 * k, 7 * k), fill(dark)) +
               path(ellipsePath(at(side * 16, 38), 7 * k, 12 * k), fill(dark));
    }
    out += path(ellipsePath(at(0, 10), 40 * k, 32 * k), fill(skin),
                " stroke=\"#3A8F3F\" stroke-width=\"2\"") +
           path(ellipsePath(at(0, 22), 24 * k, 16 * k), fill(belly));
    for (double side : {-1.0, 1.0})
        out += circle(at(side * 20, -20), 13 * k, fill(skin),
                      " stroke=\"#3A8F3F\" stroke-width=\"2\"") +
               circle(at(side * 20, -21), 8 * k, fill(pal::white)) +
               circle(at(side * 20, -21), 4.5 * k, fill(pal::ink));
    out += path(fmt::format("M {} {} Q {} {} {} {}", num(at(-16, 0).x), num(at(-16, 0).y),
                            num(at(0, 9).x), num(at(0, 9).y), num(at(16, 0).x), num(at(16, 0).y)),
                stroke(pal::rgb(0x2E6B30), 2.5));
    return out;
}

std::vector<Sheet> frogCycle()
{
    Sheet s = cycle({"frogspawn", "tadpole", "froglet", "frog"});
    s.art += frogspawn(stageAt[0]) + tadpole({stageAt[1].x - 8, stageAt[1].y}) +
             frogArt({stageAt[2].x - 14, stageAt[2].y - 4}, 0.85, true) +
             frogArt({stageAt[3].x, stageAt[3].y - 6}, 1.3, false);
    return {s};
}

// --- The skeleton, from the front, on a dark board as an X-ray shows it ---

std::vector<Sheet> skeleton()
{
    const double cx = -90;
    auto at = [cx](double x, double y) { return Point{cx + x, y}; };
    auto P = [&](double x, double y) { return num(cx + x) + " " + num(y); };
    const Color bone = pal::rgb(0xF4EEDC), edge = pal::rgb(0xBFB49A);
    const std::string boneEdge =
        fmt::format(" stroke=\"{}\" stroke-width=\"2\" stroke-linejoin=\"round\"", hex(edge));
    auto boneShape = [&](const std::string& d) { return path(d, fill(bone), boneEdge); };
    // A long bone between two ends: a shaft with a knob at each.
    auto longBone = [&](Point a, Point b, double w) {
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
        std::string d = polygon({{a.x + nx, a.y + ny},
                                 {b.x + nx, b.y + ny},
                                 {b.x - nx, b.y - ny},
                                 {a.x - nx, a.y - ny}});
        return std::pair{d, boneShape(d) + circle(a, w * 0.75, fill(bone), boneEdge) +
                                circle(b, w * 0.75, fill(bone), boneEdge)};
    };
    Sheet s;
    s.art = rect({cx - 132, -282, 264, 636}, 26, fill(pal::rgb(0x2E3A59)));
    // Arms, behind the ribs.
    for (double side : {-1.0, 1.0}) {
        s.art += longBone(at(side * 84, -148), at(side * 98, -40), 14).second;
        s.art += longBone(at(side * 96, -34), at(side * 104, 56), 7).second +
                 longBone(at(side * 104, -34), at(side * 114, 54), 6).second;
        s.art += path(ellipsePath(at(side * 112, 74), 13, 18), fill(bone), boneEdge);
    }
    // Ribs, seven a side, round from the spine to the breastbone.
    for (int i = 0; i < 7; ++i) {
        const double y = -138 + 17.0 * i;
        for (double k : {-1.0, 1.0})
            s.art += path(fmt::format("M {} C {} {} {}", P(k * 8, y), P(k * 70, y - 6),
                                      P(k * 80, y + 30), P(k * 40, y + 40 - 3.0 * i)),
                          stroke(bone, 7));
    }
    s.art += rect({cx - 7, -134, 14, 78}, 5, fill(bone), boneEdge);
    const std::string ribCage = ellipsePath(at(0, -86), 72, 62);
    // The spine, from the neck to the hips.
    const std::string spine = polygon({at(-10, -178), at(10, -178), at(10, 48), at(-10, 48)});
    for (double y = -178; y < 48; y += 13)
        s.art += rect({cx - 10, y, 20, 10}, 3, fill(bone), boneEdge);
    // Collarbones, from the top of the breastbone to the shoulders.
    const std::string leftCollar =
        fmt::format("M {} C {} {} {} L {} C {} {} {} Z", P(-6, -150), P(-30, -160), P(-60, -146),
                    P(-84, -160), P(-84, -150), P(-60, -136), P(-30, -150), P(-6, -140));
    s.art += boneShape(leftCollar) +
             boneShape(fmt::format("M {} C {} {} {} L {} C {} {} {} Z", P(6, -150), P(30, -160),
                                   P(60, -146), P(84, -160), P(84, -150), P(60, -136), P(30, -150),
                                   P(6, -140)));
    // The skull and jaw.
    const std::string skull = ellipsePath(at(0, -230), 36, 42);
    s.art +=
        boneShape(skull) +
        boneShape(fmt::format("M {} C {} {} {} C {} {} {} Z", P(-26, -210), P(-24, -180),
                              P(-10, -176), P(0, -176), P(10, -176), P(24, -180), P(26, -210))) +
        circle(at(-14, -234), 9, fill(pal::rgb(0x2E3A59))) +
        circle(at(14, -234), 9, fill(pal::rgb(0x2E3A59))) +
        path(polygon({at(0, -222), at(-5, -210), at(5, -210)}), fill(pal::rgb(0x2E3A59)));
    // The pelvis, with its two openings.
    const std::string pelvis = fmt::format(
        "M {} C {} {} {} L {} L {} C {} {} {} C {} {} {} C {} {} {} Z", P(-62, 55), P(-70, 90),
        P(-40, 115), P(-14, 110), P(0, 96), P(14, 110), P(40, 115), P(70, 90), P(62, 55), P(40, 70),
        P(20, 62), P(0, 62), P(-20, 62), P(-40, 70), P(-62, 55));
    s.art += boneShape(pelvis) + path(ellipsePath(at(-28, 96), 9, 7), fill(pal::rgb(0x2E3A59))) +
             path(ellipsePath(at(28, 96), 9, 7), fill(pal::rgb(0x2E3A59)));
    // Legs: thigh bones, kneecaps, shin bones, feet.
    std::string rightFemur;
    for (double side : {-1.0, 1.0}) {
        auto femur = longBone(at(side * 36, 104), at(side * 40, 226), 16);
        if (side > 0) rightFemur = femur.first;
        s.art += femur.second + circle(at(side * 40, 236), 9, fill(bone), boneEdge) +
                 longBone(at(side * 38, 248), at(side * 40, 328), 12).second +
                 longBone(at(side * 50, 250), at(side * 52, 326), 5).second +
                 path(ellipsePath(at(side * 50, 340), 22, 9), fill(bone), boneEdge);
    }
    s.parts = {
        {"skull", skull, at(12, -244), {100, -235}},
        {"collarbone", leftCollar, at(-46, -149), {-350, -150}},
        {"ribs", ribCage, at(-63, -74), {-350, -55}},
        {"spine", spine, at(0, 22), {-350, 35}},
        {"pelvis", pelvis, at(-42, 84), {-350, 125}},
        {"femur", rightFemur, at(38, 150), {100, 262}},
    };
    return {s};
}

// --- The organs inside the body, seen from the front: the body's right on the left ---

std::vector<Sheet> organs()
{
    const double cx = -120;
    auto at = [cx](double x, double y) { return Point{cx + x, y}; };
    auto P = [&](double x, double y) { return num(cx + x) + " " + num(y); };
    const Color skin = pal::rgb(0xF9DCC4), skinEdge = pal::rgb(0xDDA37A);
    const std::string thin = " stroke-width=\"2\" stroke-linejoin=\"round\"";
    auto organ = [&](const std::string& d, Color c) {
        return path(d, fill(c), fmt::format(" stroke=\"{}\"{}", hex(darker(c, 0.3)), thin));
    };
    Sheet s;
    s.art =
        rect({cx - 22, -196, 44, 40}, 8, fill(skin)) +
        path(fmt::format("M {} C {} {} {} L {} C {} {} {} L {} C {} {} {} L {} C {} {} {} Z",
                         P(-90, -140), P(-95, -158), P(-62, -166), P(-30, -166), P(30, -166),
                         P(62, -166), P(95, -158), P(90, -140), P(80, 60), P(85, 130), P(90, 170),
                         P(88, 205), P(-88, 205), P(-90, 170), P(-85, 130), P(-80, 60)),
             fill(skin), fmt::format(" stroke=\"{}\" stroke-width=\"4\"", hex(skinEdge))) +
        circle(at(0, -236), 46, fill(skin),
               fmt::format(" stroke=\"{}\" stroke-width=\"4\"", hex(skinEdge)));
    const std::string brain = ellipsePath(at(0, -246), 36, 24);
    s.art += organ(brain, pal::rgb(0xF2A7B8)) +
             path(fmt::format("M {} C {} {} {} M {} C {} {} {} M {} L {}", P(-24, -254),
                              P(-14, -262), P(-6, -240), P(4, -252), P(8, -236), P(16, -248),
                              P(24, -236), P(28, -250), P(0, -268), P(0, -224)),
                  stroke(pal::rgb(0xC97A8C), 2.5));
    // The windpipe, then the two lungs and the heart between them, a little to the body's left.
    s.art +=
        rect({cx - 6, -172, 12, 50}, 5, fill(pal::rgb(0xE9B7A6))) +
        path(fmt::format("M {} L {} M {} L {}", P(0, -124), P(-24, -108), P(0, -124), P(24, -108)),
             stroke(pal::rgb(0xE9B7A6), 9));
    const std::string lungs =
        ellipsePath(at(-44, -84), 32, 60) + " " + ellipsePath(at(44, -84), 30, 56);
    s.art += organ(lungs, pal::rgb(0xF48FB1));
    const Point h = at(14, -62);
    const std::string heart = fmt::format(
        "M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} "
        "Z",
        num(h.x), num(h.y - 10), num(h.x - 6), num(h.y - 28), num(h.x - 30), num(h.y - 24),
        num(h.x - 28), num(h.y - 4), num(h.x - 26), num(h.y + 12), num(h.x - 8), num(h.y + 24),
        num(h.x), num(h.y + 32), num(h.x + 8), num(h.y + 24), num(h.x + 26), num(h.y + 12),
        num(h.x + 28), num(h.y - 4), num(h.x + 30), num(h.y - 24), num(h.x + 6), num(h.y - 28),
        num(h.x), num(h.y - 10));
    s.art += organ(heart, pal::rgb(0xD32F2F));
    // Below the lungs: the liver on the body's right, the stomach on its left, the gut beneath.
    const std::string liver = fmt::format("M {} C {} {} {} C {} {} {} C {} {} {} Z", P(-78, -14),
                                          P(-62, -32), P(8, -30), P(22, -10), P(6, 10), P(-40, 26),
                                          P(-70, 20), P(-82, 16), P(-84, 2), P(-78, -14));
    s.art += organ(liver, pal::rgb(0x9C4A3A));
    const std::string stomach =
        fmt::format("M {} C {} {} {} C {} {} {} C {} {} {} C {} {} {} Z", P(22, -16), P(46, -30),
                    P(76, -8), P(66, 24), P(58, 46), P(24, 48), P(12, 30), P(26, 30), P(44, 18),
                    P(40, 4), P(36, -6), P(26, -6), P(22, -16));
    s.art += organ(stomach, pal::rgb(0xF6A57B));
    const std::string gut = polygon({at(-68, 46), at(68, 46), at(68, 156), at(-68, 156)});
    s.art +=
        path(fmt::format("M {} L {} L {} L {}", P(-56, 148), P(-56, 56), P(56, 56), P(56, 148)),
             stroke(pal::rgb(0xE08E6D), 16)) +
        path(smooth({at(-36, 76), at(30, 74), at(34, 94), at(-32, 96), at(-34, 116), at(32, 114),
                     at(30, 134), at(-20, 138)},
                    false),
             stroke(pal::rgb(0xF5B7A0), 11));
    s.parts = {
        {"brain", brain, at(10, -246), {100, -235}}, {"lungs", lungs, at(-50, -95), {-350, -110}},
        {"heart", heart, at(14, -56), {100, -75}},   {"liver", liver, at(-40, 0), {-350, 5}},
        {"stomach", stomach, at(50, 14), {100, 40}}, {"intestines", gut, at(-10, 95), {-350, 115}},
    };
    return {s};
}

}  // namespace

ROZUV_LABEL_DIAGRAMS(sheets, {"OldCode2d", shapes}, {"OldCodeColor", colours},
                     {"OldCodeCore", earthLayers}, {"OldCodeFace", face},
                     {"OldCodeFrog", frogCycle}, {"OldCodeChicken", henCycle},
                     {"OldCodeBones", skeleton}, {"OldCodeInner", organs})

}  // namespace rz::content::label::diagram
