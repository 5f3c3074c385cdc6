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

// A drawing made about its own origin and placed at `origin`: its points, and the same as path
// data ("x y").
struct Offset
{
    // The middle of the drawing in BG's units; the shape code gives offsets from here, so changing
    // it moves all that is drawn through `at` and `P` together.
    Point origin;
    // For helpers that take points, such as polygon or ellipsePath.
    Point at(double x, double y) const { return {origin.x + x, origin.y + y}; }
    // Both coordinates in one string, so a single {} in a path template takes a whole point: with
    // the origin at (-90, 0), P(8, -138) gives x -82 and y -138.
    std::string P(double x, double y) const { return num(origin.x + x) + " " + num(origin.y + y); }
};

// A part drawn as its own outline, filled and edged in a colour.
std::string filled(std::string_view d, Color c, double edge = 4)
{
    // The edge is derived from the fill, 0.35 darker. SVG centres a stroke on its path, so an edge
    // of 4 reaches 2 units beyond the outline that the part itself carries.
    return path(d, fill(c),
                fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                            hex(darker(c, 0.35)), num(edge)));
}

// --- Shapes: four on a diagram, each over its place ---

struct Shape
{
    // Copied into the Part by shapeSheet, so it is what the label shows; flatShape sets it itself
    // instead of passing on its argument.
    std::string word;
    std::string outline;
    // Must lie within `outline`. It is the cell's centre except for the star, whose own centre is
    // lower.
    Point inside;  // where the leader ends
    Color colour;
};

constexpr double shapeR = 82;

// Finds a shape by its word and draws it around `c`. The heart has no test of its own: it is what
// remains after the others, so a word that matches none of them comes back as a heart, with
// "heart" as its word. A new shape needs its test above that point.
Shape flatShape(std::string_view word, Point c)
{
    const double r = shapeR;
    if (word == "circle") return {"circle", circlePath(c, r), c, pal::coral};
    if (word == "oval") return {"oval", ellipsePath(c, r * 1.35, r * 0.8), c, pal::teal};
    // A triangle's centre is nearer to its sides than to its corners, so it is lowered by 0.18 r,
    // 14.76 units, to sit better in its cell. The leader still ends at the unshifted `c`, which is
    // inside: the nearest side is 45.92 units from the triangle's centre.
    if (word == "triangle")
        return {"triangle", polygon(regular(3, {c.x, c.y + r * 0.18}, r * 1.12)), c, pal::sun};
    // The 45 degree turn lays the sides level; without it the square would stand on a corner and
    // look like the rhombus.
    if (word == "square") return {"square", polygon(regular(4, c, r * 1.05, 45)), c, pal::blue};
    // Twice as wide as it is high, 229.6 by 114.8, so that it can't be taken for a square.
    if (word == "rectangle")
        return {"rectangle",
                polygon({{c.x - r * 1.4, c.y - r * 0.7},
                         {c.x + r * 1.4, c.y - r * 0.7},
                         {c.x + r * 1.4, c.y + r * 0.7},
                         {c.x - r * 1.4, c.y + r * 0.7}}),
                c, pal::purple};
    if (word == "pentagon") return {"pentagon", polygon(regular(5, c, r)), c, pal::pink};
    // 30 is half of the 60 degrees between two corners, which puts the middle of a side where a
    // corner would be. The octagon's 22.5 is half of its 45 in the same way.
    if (word == "hexagon") return {"hexagon", polygon(regular(6, c, r, 30)), c, pal::sun};
    if (word == "octagon") return {"octagon", polygon(regular(8, c, r, 22.5)), c, pal::coral};
    // The star is centred 8 units low and the leader's end goes down with it; change both 8s
    // together.
    if (word == "star")
        return {"star",
                polygon(starPoints(5, {c.x, c.y + 8}, r * 1.1, r * 0.45)),
                {c.x, c.y + 8},
                pal::lemon};
    // The diagonals differ, 164 high and 114.8 wide; equal ones would make a square on its corner.
    if (word == "rhombus")
        return {
            "rhombus",
            polygon({{c.x, c.y - r}, {c.x + r * 0.7, c.y}, {c.x, c.y + r}, {c.x - r * 0.7, c.y}}),
            c, pal::teal};
    // The arc's radius is half the chord, 90.2 of 180.4, so it is exactly half a circle. The sweep
    // flag of 1 takes it over the top from the left end to the right, and Z closes the flat side,
    // 36.9 units below `c`.
    if (word == "semicircle")
        return {
            "semicircle",
            fmt::format("M {} {} A {} {} 0 0 1 {} {} Z", num(c.x - r * 1.1), num(c.y + r * 0.45),
                        num(r * 1.1), num(r * 1.1), num(c.x + r * 1.1), num(c.y + r * 0.45)),
            {c.x, c.y},
            pal::blue};
    // A heart: two lobes above a point.
    Point t{c.x, c.y - r * 0.45};
    // Two closed halves that share the dip `t` and the tip 77.9 units below `c`. The second is the
    // first with the sign of its x offsets turned, so an edit to one half must be made in the
    // other too.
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

// Fills the cells row by row in the order of the words. Fewer than four words leave cells empty;
// words past the fourth are dropped without notice.
Sheet shapeSheet(const std::vector<std::string_view>& words)
{
    // Two rows of two, each shape over its place.
    constexpr Point centres[] = {{-280, -160}, {80, -160}, {-280, 125}, {80, 125}};
    Sheet s;
    for (size_t i = 0; i < words.size() && i < std::size(centres); ++i) {
        Shape sh = flatShape(words[i], centres[i]);
        s.art += filled(sh.outline, sh.colour, 5);
        // The place is 82 + 56 = 138 units below the shape's centre. With labels 62 high its top
        // edge is 107 below, 25 clear of the nominal radius. In the upper row a place ends at y
        // -160 + 138 + 31 = 9, and a circle in the lower row would start at 125 - 82 = 43.
        s.parts.push_back(
            {sh.word, sh.outline, sh.inside, {centres[i].x, centres[i].y + shapeR + 56}});
    }
    return s;
}

// The twelve words here are all that flatShape can draw, each used once. Circle and oval are kept
// apart as well.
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
    // BG's y grows downward, so angles run clockwise: 0 is to the right, 90 below, -90 or 270 at
    // the top. The angles in ringPart, the wheel, the Earth and the cycle arrows rely on this.
    const double a = degrees * M_PI / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// The ring between two radii from one angle to another (clockwise, in degrees from the right).
std::string ringPart(Point c, double inner, double outer, double from, double to)
{
    // `from` must be less than `to`, and the span less than 360 degrees: SVG leaves out an arc
    // whose two ends coincide, so a full ring can't be made in one call.
    Point a = polar(c, outer, from), b = polar(c, outer, to);
    // SVG's large-arc flag. Two points on a circle are joined by a short and a long arc; without
    // the flag a span over 180 degrees would take the short one.
    const int big = to - from > 180 ? 1 : 0;
    // With no inner radius the piece is a wedge from the centre, two straight sides and one arc.
    // The colour wheel and the Earth's layers use this form.
    if (inner <= 0)
        return fmt::format("M {} {} L {} {} A {} {} 0 {} 1 {} {} Z", num(c.x), num(c.y), num(a.x),
                           num(a.y), num(outer), num(outer), big, num(b.x), num(b.y));
    // The inner edge is walked backwards, from `to` to `from`, so that the outline closes without
    // crossing itself. That is why the second arc has a sweep flag of 0 where the first has 1.
    Point d = polar(c, inner, to), e = polar(c, inner, from);
    return fmt::format("M {} {} A {} {} 0 {} 1 {} {} L {} {} A {} {} 0 {} 0 {} {} Z", num(a.x),
                       num(a.y), num(outer), num(outer), big, num(b.x), num(b.y), num(d.x),
                       num(d.y), num(inner), num(inner), big, num(e.x), num(e.y));
}

// An entry's position in its array matters as much as its contents: it sets the wedge's angle on
// the wheel, and the band's radius and place on the rainbow.
struct Hue
{
    std::string_view word;
    Color colour;
};

// Six equal wedges, each with its place outside the rim in the same direction as the wedge, so the
// leaders run outward like spokes and don't cross.
Sheet colourWheel()
{
    // Red, yellow and blue, and between each two the colour they make.
    constexpr Hue hues[] = {{"red", pal::rgb(0xE53935)},    {"orange", pal::rgb(0xFB8C00)},
                            {"yellow", pal::rgb(0xFDD835)}, {"green", pal::rgb(0x43A047)},
                            {"blue", pal::rgb(0x1E88E5)},   {"purple", pal::rgb(0x8E24AA)}};
    const Point c{0, -50};
    // The paper disc behind is 10 units larger and shows as a rim; the places below are measured
    // to clear it.
    constexpr double radius = 165;
    Sheet s;
    // Yellow's place is centred at x 318, past the right edge of `drawing` (-475 + 700 = 225)
    // where the panel would stand, so the labels wait beneath.
    s.labelsOnPanel = false;
    s.art = circle(c, radius + 10, fill(pal::paper),
                   fmt::format(" stroke=\"{}\" stroke-width=\"5\"", hex(pal::paperLip)));
    for (size_t i = 0; i < std::size(hues); ++i) {
        // The middle of the wedge, which reaches 30 degrees to either side. Red is centred on -120
        // and runs from -150 to -90; yellow, the third, is centred on 0, straight to the right.
        const double mid = -120 + 60.0 * double(i);
        std::string d = ringPart(c, 0, radius, mid - 30, mid + 30);
        s.art += path(d, fill(hues[i].colour),
                      " stroke=\"#FFFDF6\" stroke-width=\"4\" stroke-linejoin=\"round\"");
        // The places lie on an ellipse, wider than high because labels are too. Red and orange
        // come out at x -159 and 159, both at y -227.5, which leaves 318 units between their
        // middles.
        const Point place{c.x + 318 * std::cos(mid * M_PI / 180),
                          c.y + 205 * std::sin(mid * M_PI / 180)};
        // 0.62 of the radius, 102.3 units out, is past the middle of the wedge, where it is broad
        // enough for the leader's dot.
        s.parts.push_back({std::string(hues[i].word), d, polar(c, radius * 0.62, mid), place});
    }
    return s;
}

// The labels stay on the panel, the default, since the places are kept within `drawing`.
Sheet rainbow()
{
    // From the outside in.
    constexpr Hue bands[] = {{"red", pal::rgb(0xE53935)},    {"orange", pal::rgb(0xFB8C00)},
                             {"yellow", pal::rgb(0xFDD835)}, {"green", pal::rgb(0x43A047)},
                             {"blue", pal::rgb(0x1E88E5)},   {"indigo", pal::rgb(0x3949AB)},
                             {"violet", pal::rgb(0x8E5BD9)}};
    // The centre of the circles the bands belong to. It lies below the visible bow, whose ends
    // stop 20 degrees above the horizontal through it.
    const Point c{-125, 60};
    // Seven bands of 20 take the radius from 200 down to 60. An eighth would still fit, but would
    // need its own entry in `places`.
    constexpr double outer = 200, band = 20;
    // The bow as it stands in the sky, its two ends in the air. Every leader ends at the end of
    // its own band and comes to it from below, where no band is, so that none crosses another
    // band or another place: red, yellow and blue end on the right, the others on the left.
    constexpr double from = 200, to = 340, endIn = 3;
    // In the order of `bands`, read by the same index. They step down and inward, right and left
    // in turn, as the bands get smaller, and violet's is last, beneath the middle.
    constexpr Point places[] = {{142, 60},  {-390, 60},  {60, 140},  {-330, 140},
                                {-40, 220}, {-250, 220}, {-130, 300}};
    Sheet s;
    for (size_t i = 0; i < std::size(bands); ++i) {
        // The band's outer edge: 200 for red, 80 for violet, whose inner edge is then 60.
        const double r = outer - band * double(i);
        std::string d = ringPart(c, r - band, r, from, to);
        s.art += path(d, fill(bands[i].colour));
        // Even indexes go to the right, except violet at 6, which the second test sends to the
        // left.
        const bool right = i % 2 == 0 && i < 6;
        // Half a band in from the outer edge and 3 degrees in from the cut end, so the dot sits on
        // the colour and not on its border. Red's is at radius 190 and 337 degrees, about (50,
        // -14).
        Point end = polar(c, r - band / 2, right ? to - endIn : from + endIn);
        s.parts.push_back({std::string(bands[i].word), d, end, places[i]});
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
    // The globe reaches x 60 on its right, which leaves room for leaders to the column of places
    // at x 270.
    const Point c{-170, -25};
    constexpr double r = 230;
    struct Layer
    {
        std::string_view word;
        // The layer's outer radius. The inner one isn't stored: it is the next layer's, so the
        // layers must be listed from the outside in.
        double radius;
        Color colour;
    };
    // The core's radius is a little over half the Earth's, the inner core's about a fifth.
    const Layer layers[] = {{"crust", r, pal::rgb(0x8D6E4A)},
                            {"mantle", r - 18, pal::rgb(0xE0662B)},
                            {"outer core", r * 0.546, pal::rgb(0xF6A623)},
                            {"inner core", r * 0.21, pal::rgb(0xFFE066)}};
    // In the order of the layers, 130 units apart for labels 62 high. The leaders' ends also go
    // down from layer to layer, so the lines don't cross.
    const Point places[] = {{270, -235}, {270, -105}, {270, 25}, {270, 155}};
    // Each must lie between -90 and 0, the quarter that is cut open; elsewhere the leader would
    // end on the sea or the land.
    const double endAngles[] = {-62, -40, -30, -40};
    Sheet s;
    // The places at x 270 are beyond the right edge of `drawing`, 225, where the panel would
    // otherwise be.
    s.labelsOnPanel = false;
    // The surface, seas and land, with the quarter facing the viewer cut away.
    const Color land = pal::rgb(0x7CC95A);
    // Nothing is really cut out: the whole globe is painted first, and the wedges that follow
    // cover its upper right quarter. The land is placed outside that quarter.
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
    // Largest first. A layer is painted as a full wedge down to the centre and the next covers its
    // inner part, leaving a band to be seen; in the reverse order the crust would hide everything.
    for (size_t i = 0; i < std::size(layers); ++i) {
        const Layer& l = layers[i];
        std::string d = ringPart(c, 0, l.radius, -90, 0);
        s.art += path(d, fill(l.colour), " stroke=\"#2B2A4C\" stroke-width=\"2\"");
        // The innermost layer has none inside it, so its band goes down to the centre.
        const double inner = i + 1 < std::size(layers) ? layers[i + 1].radius : 0;
        // The leader ends halfway through the visible band: the crust's at (230 + 212) / 2 = 221,
        // the inner core's at 48.3 / 2 = 24.15.
        s.parts.push_back(
            {std::string(l.word), d, polar(c, (l.radius + inner) / 2, endAngles[i]), places[i]});
    }
    return {s};
}

// --- A face, from the front ---

std::string edged(std::string_view d, Color c, Color edge, double width = 3)
{
    // As `filled`, but with the edge colour given, for features that share the tone of the skin
    // around them.
    return path(d, fill(c),
                fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                            hex(edge), num(width)));
}

std::vector<Sheet> face()
{
    const Color skin = pal::rgb(0xF4C7A1), shade = pal::rgb(0xDDA37A), hair = pal::rgb(0x6B4226),
                lips = pal::rgb(0xD9534F), iris = pal::rgb(0x4A7FD8), shirt = pal::rgb(0x4CB944);
    // Used for the head's ellipse alone. The other features have their own coordinates, so
    // changing this point would move the head out from under them.
    const Point head{-120, 45};
    Sheet s;
    // Shoulders and neck, the ears, the head, then what is on the face.
    s.art = path("M -300 360 C -290 300 -230 280 -165 275 L -75 275 C -10 280 50 300 60 360 Z",
                 fill(shirt)) +
            rect({-160, 195, 80, 90}, 10, fill(shade));
    // Kept by name because it is also the part's outline; the ear on the other side is drawn but
    // has no label.
    const std::string leftEar = ellipsePath({-270, 55}, 24, 40);
    // The ears go on before the head, whose ellipse then covers their inner sides and makes them
    // look attached behind it.
    s.art += edged(leftEar, skin, shade) + edged(ellipsePath({30, 55}, 24, 40), skin, shade) +
             edged(ellipsePath(head, 150, 190), skin, shade);
    const std::string hairCap =
        "M -272 40 C -290 -235 50 -235 32 40 C 20 -40 -20 -85 -80 -92 C -130 -60 -200 -80 -240 "
        "-40 C -258 -15 -266 10 -272 40 Z";
    s.art += path(hairCap, fill(hair));
    const std::string leftBrow =
        "M -212 -18 C -195 -40 -155 -42 -138 -26 L -141 -16 C -160 -28 "
        "-192 -26 -209 -8 Z";
    // The other brow is this one mirrored about x -120, the middle of the face: x becomes -240 -
    // x, so -212 turns into -28. Change the two together.
    s.art += path(leftBrow, fill(hair)) +
             path("M -28 -18 C -45 -40 -85 -42 -102 -26 L -99 -16 C -80 -28 -48 -26 -31 -8 Z",
                  fill(hair));
    // From the back forward: white, iris, pupil, then a glint up and to the right in both eyes.
    // The "eye" part repeats the ellipse of the one at x -65, so its figures must follow any
    // change here.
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
    // This ellipse isn't painted. It marks the area that counts as the chin, while the art shows
    // just the short curve drawn within it.
    const std::string chin = ellipsePath({-120, 210}, 55, 22);
    s.art += path("M -150 222 C -135 232 -105 232 -90 222", stroke(shade, 3));
    // Where a feature comes in pairs one is labelled: the brow and ear on the left, the eye on the
    // right, which spreads the leaders over both sides. On each side the places go down in the
    // order of the features, at least 90 units apart for labels 62 high.
    s.parts = {
        {"hair", hairCap, {-150, -98}, {-380, -215}},
        {"eyebrow", leftBrow, {-175, -28}, {-380, -95}},
        {"eye", ellipsePath({-65, 15}, 27, 17), {-65, 15}, {125, -130}},
        {"ear", leftEar, {-266, 62}, {-380, 65}},
        {"nose", nose, {-120, 72}, {125, 175}},
        {"mouth", mouth, {-125, 160}, {-380, 155}},
        {"chin", chin, {-112, 214}, {125, 285}},
    };
    return {s};
}

// --- Life cycles: four stages round a ring of arrows, each over its place ---

constexpr Point stageAt[] = {{-290, -125}, {80, -125}, {80, 160}, {-290, 160}};
// The plate is also the part's outline, and the label's place is measured from its rim. The upper
// plates end at y -37 and the lower ones start at 72; the upper labels stand between, from -10 to
// 52.
constexpr double plateR = 88;

// The plates of the stages and the arrows from each stage to the next, clockwise.
std::string cycleArt()
{
    // The middle of the four stages, (-105, 18).
    const Point c{(stageAt[0].x + stageAt[1].x) / 2, 18};
    std::string art;
    const Color arrow = pal::rgb(0xFF8A3D);
    // Small enough to stay clear of the plates: their nearest points are about 145 units from the
    // centre, and the arrowheads reach 62 + 17 = 79.
    constexpr double ring = 62;
    for (int i = 0; i < 4; ++i) {
        // The quarter turns start at -135, towards the first stage. The first arc runs from -113
        // to -79 and its head's tip is 16 degrees further, at -63; the second starts at -23, which
        // leaves a gap between the arrows.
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
    // Callers add their pictures to the art after this, so that they lie on the plates.
    for (Point p : stageAt)
        art += circle(p, plateR, fill(pal::paper),
                      fmt::format(" stroke=\"{}\" stroke-width=\"5\"", hex(pal::paperLip)));
    return art;
}

// The frame that the hen and the frog share. The words go clockwise from the upper left, the way
// the arrows turn, and those past the fourth are dropped. The stages are still empty here.
Sheet cycle(const std::vector<std::string_view>& words)
{
    Sheet s;
    s.art = cycleArt();
    for (size_t i = 0; i < words.size() && i < std::size(stageAt); ++i) {
        Point p = stageAt[i];
        // The leader ends 40 units below the plate's centre, well inside its radius of 88, and the
        // place is straight beneath it at 88 + 58 = 146, so the line is short and upright.
        s.parts.push_back({std::string(words[i]),
                           circlePath(p, plateR),
                           {p.x, p.y + 40},
                           {p.x, p.y + plateR + 58}});
    }
    return s;
}

// A hen standing, facing left: a round brown body with its tail raised, the red comb and
// wattle, the beak and the yellow legs.
std::string henArt(Point c)
{
    const Offset o{c};
    const Color body = pal::rgb(0xB5651D), wing = pal::rgb(0x8E4A12), red = pal::rgb(0xE53935),
                beak = pal::rgb(0xF5B321), leg = pal::rgb(0xE8A317);
    // Painted from the back forward, which alone decides what covers what: the body hides the tops
    // of the legs and the root of the tail, and the head goes over the body.
    std::string out;
    // A leg is three strokes, the shaft and two toes from its foot; the front toe is the longer,
    // 10 units to the left against 6 to the right.
    for (double x : {-6.0, 12.0})
        out += path(fmt::format("M {} L {} M {} L {} M {} L {}", o.P(x, 30), o.P(x, 54), o.P(x, 54),
                                o.P(x - 10, 58), o.P(x, 54), o.P(x + 6, 58)),
                    stroke(leg, 4));
    // The tail, raised behind.
    out += path(fmt::format("M {} C {} {} {} C {} {} {} Z", o.P(26, -4), o.P(40, -30), o.P(54, -40),
                            o.P(58, -34), o.P(60, -10), o.P(50, 14), o.P(30, 20)),
                fill(wing));
    out += path(ellipsePath(o.at(6, 8), 42, 30), fill(body));
    out += path(fmt::format("M {} C {} {} {} C {} {} {} Z", o.P(-8, 2), o.P(10, -6), o.P(32, 0),
                            o.P(34, 14), o.P(22, 26), o.P(0, 22), o.P(-8, 2)),
                fill(wing));
    // The head, with its comb, wattle, beak and eye.
    out +=
        path(fmt::format("M {} C {} {} {} C {} {} {} Z", o.P(-36, -4), o.P(-46, -20), o.P(-40, -38),
                         o.P(-26, -38), o.P(-14, -38), o.P(-12, -18), o.P(-18, -2)),
             fill(body));
    out += path(fmt::format("M {} C {} {} {} C {} {} {} C {} {} {} Z", o.P(-38, -36), o.P(-40, -46),
                            o.P(-32, -48), o.P(-30, -42), o.P(-28, -52), o.P(-20, -50),
                            o.P(-20, -42), o.P(-14, -46), o.P(-10, -40), o.P(-16, -34)),
                fill(red));
    out += path(
        fmt::format("M {} C {} {} {} Z", o.P(-42, -20), o.P(-46, -8), o.P(-38, -6), o.P(-36, -18)),
        fill(red));
    // The point to the left is what makes the hen face that way.
    out += path(polygon({o.at(-40, -28), o.at(-54, -24), o.at(-40, -20)}), fill(beak));
    out += circle(o.at(-30, -28), 3, fill(pal::ink));
    return out;
}

std::vector<Sheet> henCycle()
{
    // The order of the words sets the plates, and the pictures below must follow it.
    Sheet s = cycle({"egg", "hatching", "chick", "hen"});
    // Three names for the first three stages, matched by index. The kit's pictures aren't used for
    // the fourth, the hen, which is drawn by henArt.
    const char* pictures[] = {"egg", "hatching-chick", "baby-chick"};
    for (size_t i = 0; i < std::size(pictures); ++i) {
        Point p = stageAt[i];
        // A square of 132 centred on the plate, hence the 66 taken from both coordinates.
        s.pictures.push_back({pictures[i], {p.x - 66, p.y - 66, 132, 132}});
    }
    s.art += henArt({stageAt[3].x + 4, stageAt[3].y - 8});
    return {s};
}

std::string frogspawn(Point c)
{
    std::string out;
    // Offsets from the plate's centre, irregular so that the eggs look like a clump.
    const Point eggs[] = {{-40, -22}, {-8, -34}, {26, -26}, {50, 0},  {-54, 8}, {-22, 2},
                          {12, -2},   {40, 30},  {-36, 36}, {-4, 30}, {24, 42}, {-60, -40}};
    // An egg is finished, jelly and dark centre, before the next begins, so later ones lie over
    // their neighbours: the one at (24, 42) is 20 units from the one at (40, 30) and partly covers
    // it.
    for (Point e : eggs)
        out += circle({c.x + e.x, c.y + e.y}, 18, fill(pal::rgb(0xCFE8F3, 220)),
                      " stroke=\"#9CC9DC\" stroke-width=\"2\"") +
               circle({c.x + e.x, c.y + e.y}, 6, fill(pal::rgb(0x2B2A2A)));
    return out;
}

std::string tadpole(Point c)
{
    using kit::svg::num;
    // Starts and ends at x `c.x`, 14 units above and below the middle. The body painted next is
    // about 19 units high to either side there, so it hides the open root of the tail.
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
    // `k` scales the frog about `c`. The outlines keep their width of 2 at any size.
    const Color skin = pal::rgb(0x5DB043), dark = pal::rgb(0x3A8F3F), belly = pal::rgb(0xD9F2B4);
    // Scales positions, not lengths, so a radius has to be multiplied by `k` where it is used; one
    // left out would keep its size while the rest of the frog changes.
    auto at = [&](double x, double y) { return Point{c.x + x * k, c.y + y * k}; };
    std::string out;
    // First, so that the body covers the place where the tail joins it.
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
        // `side` mirrors the x offsets, so one set of figures serves both legs.
        Point knee = at(side * 42, 22);
        out += path(ellipsePath(knee, 22 * k, 16 * k), fill(skin),
                    " stroke=\"#3A8F3F\" stroke-width=\"2\"") +
               path(ellipsePath(at(side * 50, 40), 24 * k, 7 * k), fill(dark)) +
               path(ellipsePath(at(side * 16, 38), 7 * k, 12 * k), fill(dark));
    }
    // Over the inner parts of the legs, which then seem to come out from beneath it.
    out += path(ellipsePath(at(0, 10), 40 * k, 32 * k), fill(skin),
                " stroke=\"#3A8F3F\" stroke-width=\"2\"") +
           path(ellipsePath(at(0, 22), 24 * k, 16 * k), fill(belly));
    // After the body, because the eyes straddle its top edge: they are centred 20 k above `c` and
    // the body ends at 22 k.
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
    // In the order of the words. The tadpole and the froglet are moved left, by 8 and 14 units, to
    // make room for their tails. The froglet's body is 68 units wide at 0.85, the frog's 104 at
    // 1.3.
    s.art += frogspawn(stageAt[0]) + tadpole({stageAt[1].x - 8, stageAt[1].y}) +
             frogArt({stageAt[2].x - 14, stageAt[2].y - 4}, 0.85, true) +
             frogArt({stageAt[3].x, stageAt[3].y - 6}, 1.3, false);
    return {s};
}

// --- The skeleton, from the front, on a dark board as an X-ray shows it ---

std::vector<Sheet> skeleton()
{
    const double cx = -90;
    // The origin's y is 0, so x offsets are from the spine while y figures are BG's own.
    const Offset o{{cx, 0}};
    const Color bone = pal::rgb(0xF4EEDC), edge = pal::rgb(0xBFB49A);
    const std::string boneEdge =
        fmt::format(" stroke=\"{}\" stroke-width=\"2\" stroke-linejoin=\"round\"", hex(edge));
    auto boneShape = [&](const std::string& d) { return path(d, fill(bone), boneEdge); };
    // A long bone between two ends: a shaft with a knob at each.
    auto longBone = [&](Point a, Point b, double w) {
        // The two ends must differ: `len` divides below, and a length of 0 would put no numbers
        // into the path.
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Half the width, at right angles to the bone. For an upright bone 14 wide this is (-7,
        // 0), and the corners are 7 units to either side of its axis.
        const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
        std::string d = polygon({{a.x + nx, a.y + ny},
                                 {b.x + nx, b.y + ny},
                                 {b.x - nx, b.y - ny},
                                 {a.x - nx, a.y - ny}});
        // The first of the pair is the shaft's outline, for a part; the second is the drawing,
        // with the knobs. A knob's radius is 0.75 of the width, so it stands out beyond the shaft:
        // 12 against 8 for the thigh.
        return std::pair{d, boneShape(d) + circle(a, w * 0.75, fill(bone), boneEdge) +
                                circle(b, w * 0.75, fill(bone), boneEdge)};
    };
    Sheet s;
    // The board spans x -222 to 42. The places are centred at x -350, 128 units from its left
    // edge, which limits how wide a label can be without touching it.
    s.art = rect({cx - 132, -282, 264, 636}, 26, fill(pal::rgb(0x2E3A59)));
    // Arms, behind the ribs.
    for (double side : {-1.0, 1.0}) {
        // The drawing alone is wanted from longBone here, since the arms have no label.
        s.art += longBone(o.at(side * 84, -148), o.at(side * 98, -40), 14).second;
        s.art += longBone(o.at(side * 96, -34), o.at(side * 104, 56), 7).second +
                 longBone(o.at(side * 104, -34), o.at(side * 114, 54), 6).second;
        s.art += path(ellipsePath(o.at(side * 112, 74), 13, 18), fill(bone), boneEdge);
    }
    // Ribs, seven a side, round from the spine to the breastbone.
    for (int i = 0; i < 7; ++i) {
        // Ribs start 17 units apart, from -138 to -36. Their drop shrinks by 3 a rib, from 40 to
        // 22, so the front ends draw closer together lower down.
        const double y = -138 + 17.0 * i;
        for (double k : {-1.0, 1.0})
            s.art += path(fmt::format("M {} C {} {} {}", o.P(k * 8, y), o.P(k * 70, y - 6),
                                      o.P(k * 80, y + 30), o.P(k * 40, y + 40 - 3.0 * i)),
                          stroke(bone, 7));
    }
    // After the ribs, so that it covers their strokes where they pass behind it.
    s.art += rect({cx - 7, -134, 14, 78}, 5, fill(bone), boneEdge);
    // Not painted: one ellipse round the whole cage, so that the gaps between the ribs belong to
    // the part as well.
    const std::string ribCage = ellipsePath(o.at(0, -86), 72, 62);
    // The spine, from the neck to the hips.
    const std::string spine =
        polygon({o.at(-10, -178), o.at(10, -178), o.at(10, 48), o.at(-10, 48)});
    // Blocks 10 high every 13 units, which leaves gaps of 3. There are eighteen, the last from 43
    // to 53. The strip above isn't painted; it gives the spine one unbroken outline.
    for (double y = -178; y < 48; y += 13)
        s.art += rect({cx - 10, y, 20, 10}, 3, fill(bone), boneEdge);
    // Collarbones, from the top of the breastbone to the shoulders.
    const std::string leftCollar = fmt::format(
        "M {} C {} {} {} L {} C {} {} {} Z", o.P(-6, -150), o.P(-30, -160), o.P(-60, -146),
        o.P(-84, -160), o.P(-84, -150), o.P(-60, -136), o.P(-30, -150), o.P(-6, -140));
    s.art += boneShape(leftCollar) +
             boneShape(fmt::format("M {} C {} {} {} L {} C {} {} {} Z", o.P(6, -150), o.P(30, -160),
                                   o.P(60, -146), o.P(84, -160), o.P(84, -150), o.P(60, -136),
                                   o.P(30, -150), o.P(6, -140)));
    // The skull and jaw.
    const std::string skull = ellipsePath(o.at(0, -230), 36, 42);
    // The jaw is added over the skull. The eye sockets and nose are painted in the board's colour
    // to look like holes, so they must change with it, as must the openings of the pelvis.
    s.art +=
        boneShape(skull) +
        boneShape(fmt::format("M {} C {} {} {} C {} {} {} Z", o.P(-26, -210), o.P(-24, -180),
                              o.P(-10, -176), o.P(0, -176), o.P(10, -176), o.P(24, -180),
                              o.P(26, -210))) +
        circle(o.at(-14, -234), 9, fill(pal::rgb(0x2E3A59))) +
        circle(o.at(14, -234), 9, fill(pal::rgb(0x2E3A59))) +
        path(polygon({o.at(0, -222), o.at(-5, -210), o.at(5, -210)}), fill(pal::rgb(0x2E3A59)));
    // The pelvis, with its two openings.
    const std::string pelvis =
        fmt::format("M {} C {} {} {} L {} L {} C {} {} {} C {} {} {} C {} {} {} Z", o.P(-62, 55),
                    o.P(-70, 90), o.P(-40, 115), o.P(-14, 110), o.P(0, 96), o.P(14, 110),
                    o.P(40, 115), o.P(70, 90), o.P(62, 55), o.P(40, 70), o.P(20, 62), o.P(0, 62),
                    o.P(-20, 62), o.P(-40, 70), o.P(-62, 55));
    s.art += boneShape(pelvis) + path(ellipsePath(o.at(-28, 96), 9, 7), fill(pal::rgb(0x2E3A59))) +
             path(ellipsePath(o.at(28, 96), 9, 7), fill(pal::rgb(0x2E3A59)));
    // Legs: thigh bones, kneecaps, shin bones, feet.
    std::string leftFemur;
    for (double side : {-1.0, 1.0}) {
        auto femur = longBone(o.at(side * 36, 104), o.at(side * 40, 226), 16);
        // One thigh bone is labelled, the one on the side of the places. Its leader ends at offset
        // (-38, 150), close to the shaft's axis, which is at -37.5 there.
        if (side < 0) leftFemur = femur.first;
        // The kneecap at 236 fills the space between the thigh bone, which ends at 226, and the
        // shin, which starts at 248.
        s.art += femur.second + circle(o.at(side * 40, 236), 9, fill(bone), boneEdge) +
                 longBone(o.at(side * 38, 248), o.at(side * 40, 328), 12).second +
                 longBone(o.at(side * 50, 250), o.at(side * 52, 326), 5).second +
                 path(ellipsePath(o.at(side * 50, 340), 22, 9), fill(bone), boneEdge);
    }
    // Every place on the left of the board, clear of it.
    s.parts = {
        {"skull", skull, o.at(-20, -252), {-350, -245}},
        {"collarbone", leftCollar, o.at(-46, -149), {-350, -150}},
        {"ribs", ribCage, o.at(-63, -74), {-350, -55}},
        {"spine", spine, o.at(0, 22), {-350, 35}},
        {"pelvis", pelvis, o.at(-42, 84), {-350, 125}},
        {"femur", leftFemur, o.at(-38, 150), {-350, 215}},
    };
    return {s};
}

// --- The organs inside the body, seen from the front: the body's right on the left ---

std::vector<Sheet> organs()
{
    const double cx = -136;
    const Offset o{{cx, 0}};
    const Color skin = pal::rgb(0xF9DCC4), skinEdge = pal::rgb(0xDDA37A);
    const std::string thin = " stroke-width=\"2\" stroke-linejoin=\"round\"";
    // An organ's edge is its own colour 0.3 darker, so neighbours of a similar tone stay distinct.
    auto organ = [&](const std::string& d, Color c) {
        return path(d, fill(c), fmt::format(" stroke=\"{}\"{}", hex(darker(c, 0.3)), thin));
    };
    Sheet s;
    // The neck goes first. It runs from y -196 to -156, past the top of the trunk at -166 and the
    // bottom of the head at -190, and both are painted over its ends so that no gap shows.
    s.art = rect({cx - 22, -196, 44, 40}, 8, fill(skin)) +
            path(fmt::format("M {} C {} {} {} L {} C {} {} {} L {} C {} {} {} L {} C {} {} {} Z",
                             o.P(-90, -140), o.P(-95, -158), o.P(-62, -166), o.P(-30, -166),
                             o.P(30, -166), o.P(62, -166), o.P(95, -158), o.P(90, -140),
                             o.P(80, 60), o.P(85, 130), o.P(90, 170), o.P(88, 205), o.P(-88, 205),
                             o.P(-90, 170), o.P(-85, 130), o.P(-80, 60)),
                 fill(skin), fmt::format(" stroke=\"{}\" stroke-width=\"4\"", hex(skinEdge))) +
            circle(o.at(0, -236), 46, fill(skin),
                   fmt::format(" stroke=\"{}\" stroke-width=\"4\"", hex(skinEdge)));
    const std::string brain = ellipsePath(o.at(0, -246), 36, 24);
    s.art +=
        organ(brain, pal::rgb(0xF2A7B8)) +
        path(fmt::format("M {} C {} {} {} M {} C {} {} {} M {} L {}", o.P(-24, -254),
                         o.P(-14, -262), o.P(-6, -240), o.P(4, -252), o.P(8, -236), o.P(16, -248),
                         o.P(24, -236), o.P(28, -250), o.P(0, -268), o.P(0, -224)),
             stroke(pal::rgb(0xC97A8C), 2.5));
    // The windpipe, then the two lungs and the heart between them, a little to the body's left.
    s.art += rect({cx - 6, -172, 12, 50}, 5, fill(pal::rgb(0xE9B7A6))) +
             path(fmt::format("M {} L {} M {} L {}", o.P(0, -124), o.P(-24, -108), o.P(0, -124),
                              o.P(24, -108)),
                  stroke(pal::rgb(0xE9B7A6), 9));
    // Two ellipses in one path, so the pair is a single part with a single label; the leader ends
    // on the left one.
    const std::string lungs =
        ellipsePath(o.at(-44, -84), 32, 60) + " " + ellipsePath(o.at(44, -84), 30, 56);
    s.art += organ(lungs, pal::rgb(0xF48FB1));
    // 14 units to the right of the middle as seen, the body's left. The heart's points are
    // measured from here, so this moves it whole, but its leader's end in `parts` is given
    // separately.
    const Point h = o.at(14, -62);
    const std::string heart = fmt::format(
        "M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} "
        "Z",
        num(h.x), num(h.y - 10), num(h.x - 6), num(h.y - 28), num(h.x - 30), num(h.y - 24),
        num(h.x - 28), num(h.y - 4), num(h.x - 26), num(h.y + 12), num(h.x - 8), num(h.y + 24),
        num(h.x), num(h.y + 32), num(h.x + 8), num(h.y + 24), num(h.x + 26), num(h.y + 12),
        num(h.x + 28), num(h.y - 4), num(h.x + 30), num(h.y - 24), num(h.x + 6), num(h.y - 28),
        num(h.x), num(h.y - 10));
    // After the lungs, because it overlaps them and must stay in view.
    s.art += organ(heart, pal::rgb(0xD32F2F));
    // Below the lungs: the liver on the body's right, the stomach on its left, the gut beneath.
    const std::string liver =
        fmt::format("M {} C {} {} {} C {} {} {} C {} {} {} Z", o.P(-78, -14), o.P(-62, -32),
                    o.P(8, -30), o.P(22, -10), o.P(6, 10), o.P(-40, 26), o.P(-70, 20), o.P(-82, 16),
                    o.P(-84, 2), o.P(-78, -14));
    s.art += organ(liver, pal::rgb(0x9C4A3A));
    const std::string stomach =
        fmt::format("M {} C {} {} {} C {} {} {} C {} {} {} C {} {} {} Z", o.P(22, -16),
                    o.P(46, -30), o.P(76, -8), o.P(66, 24), o.P(58, 46), o.P(24, 48), o.P(12, 30),
                    o.P(26, 30), o.P(44, 18), o.P(40, 4), o.P(36, -6), o.P(26, -6), o.P(22, -16));
    // After the liver, so that it lies on top where the two meet.
    s.art += organ(stomach, pal::rgb(0xF6A57B));
    // Not painted: a box round both tubes, so that the spaces between the loops count as the part.
    // The outer tube, 16 wide along x -56 and 56, reaches 64 to either side, inside the box's 68.
    const std::string gut = polygon({o.at(-68, 46), o.at(68, 46), o.at(68, 156), o.at(-68, 156)});
    // The wide tube makes an arch, open below, and the narrow one winds back and forth within it.
    s.art += path(fmt::format("M {} L {} L {} L {}", o.P(-56, 148), o.P(-56, 56), o.P(56, 56),
                              o.P(56, 148)),
                  stroke(pal::rgb(0xE08E6D), 16)) +
             path(smooth({o.at(-36, 76), o.at(30, 74), o.at(34, 94), o.at(-32, 96), o.at(-34, 116),
                          o.at(32, 114), o.at(30, 134), o.at(-20, 138)},
                         false),
                  stroke(pal::rgb(0xF5B7A0), 11));
    // Three places on either side, at least 110 units apart, each about 120 units from the body's
    // side. The organs take the side they lie towards, except the brain, which has the free space
    // at the upper right.
    s.parts = {
        {"brain", brain, o.at(10, -246), {80, -235}},
        {"lungs", lungs, o.at(-50, -95), {-350, -110}},
        {"heart", heart, o.at(14, -56), {80, -75}},
        {"liver", liver, o.at(-40, 0), {-350, 5}},
        {"stomach", stomach, o.at(50, 14), {80, 40}},
        {"intestines", gut, o.at(-10, 95), {-350, 115}},
    };
    return {s};
}

}  // namespace

// Runs while the program's static objects are set up. It hands over the functions themselves, not
// their sheets. A new diagram needs its function above and a pair here, whose string must match
// the activity's GameType exactly, or sheetsOf finds nothing for it.
ROZUV_LABEL_DIAGRAMS(sheets, {"OldCode2d", shapes}, {"OldCodeColor", colours},
                     {"OldCodeCore", earthLayers}, {"OldCodeFace", face},
                     {"OldCodeFrog", frogCycle}, {"OldCodeChicken", henCycle},
                     {"OldCodeBones", skeleton}, {"OldCodeInner", organs})

}  // namespace rz::content::label::diagram
