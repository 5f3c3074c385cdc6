// The science diagrams: a bird, a fish, an apple cut open and a tree with their parts, the life
// cycle and the body of a butterfly, the water cycle, a volcano cut through, the organs of the
// five senses and the planets in their order from the sun and of their sizes. The drawings are
// computed in BG's units; each part keeps the outline its leader line ends in, so that what a label
// names is where it points.

#include <fmt/format.h>
#include <cmath>
#include <numbers>

#include "diagram.h"
#include "kit/palette.h"
#include "kit/svg.h"

namespace rz::content::label {

namespace {

using namespace kit::svg;
using diagram::Part;
using diagram::Sheet;
namespace pal = kit::palette;

// Where a drawing is made and where it stands: points of the drawing map to BG by `k` and then
// `o`, so that its art and its parts' outlines move together.
struct Placing
{
    Point o{0, 0};
    double k = 1;
    Point operator()(Point p) const { return {o.x + k * p.x, o.y + k * p.y}; }
    std::string art(std::string_view body) const
    {
        return group(body, fmt::format("translate({} {}) scale({})", num(o.x), num(o.y), num(k)));
    }
    std::string outline(std::vector<Point> p) const
    {
        for (Point& q : p) q = (*this)(q);
        return polygon(p);
    }
    std::string oval(Point c, double rx, double ry) const
    {
        return diagram::ellipsePath((*this)(c), rx * k, ry * k);
    }
    std::string box(Rect r) const
    {
        return outline({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
    }
};

Sheet sheet(std::string art, std::string defs, std::vector<Part> parts, bool onPanel = true)
{
    return {.art = std::move(art),
            .defs = std::move(defs),
            .parts = std::move(parts),
            .labelsOnPanel = onPanel};
}

// A paper board under a drawing, so that its lines read on any backdrop.
std::string board(Rect r, Color face)
{
    return lipped({r.x + 4, r.y + 4, r.w - 8, r.h - 8}, 28, face, pal::paperLip);
}

// A puffy cloud about `c`, `s` its scale.
std::string cloud(Point c, double s, Color face, Color shade)
{
    std::string out;
    const double xs[] = {-70, -25, 25, 70, 0}, ys[] = {10, -25, -30, 8, 15},
                 rs[] = {40, 50, 45, 38, 45};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i)
            out += circle({c.x + xs[i] * s, c.y + (ys[i] + (pass ? 0 : 7)) * s}, rs[i] * s,
                          fill(pass ? face : shade));
    return out;
}

// An arrow along a smooth line through `p`, its head at the last point.
std::string arrow(const std::vector<Point>& p, Color c, double width)
{
    Point a = p[p.size() - 2], b = p.back();
    double ang = std::atan2(b.y - a.y, b.x - a.x), h = width * 2.4;
    auto off = [&](double t, double r) {
        return Point{b.x + r * std::cos(ang + t), b.y + r * std::sin(ang + t)};
    };
    std::vector<Point> shaft(p.begin(), p.end() - 1);
    shaft.push_back(off(std::numbers::pi, h * 0.7));
    return path(smooth(shaft, false), stroke(c, width)) +
           path(polygon({b, off(std::numbers::pi * 0.8, h), off(-std::numbers::pi * 0.8, h)}),
                fill(c),
                fmt::format(" stroke=\"{}\" stroke-width=\"2\" stroke-linejoin=\"round\"", hex(c)));
}

std::string eye(Point c, double r)
{
    return circle(c, r, fill(pal::white)) + circle({c.x - r * 0.2, c.y}, r * 0.6, fill(pal::ink)) +
           circle({c.x - r * 0.4, c.y - r * 0.3}, r * 0.22, fill(pal::white));
}

// The drawing area of a diagram whose labels wait beside it, and of one whose labels wait below.
constexpr Rect besidePanel = diagram::drawing;
constexpr Rect aboveRow{-480, -290, 960, 500};

// A wide diagram's board: a face on its lip, and the scene's own window within it.
Rect window()
{
    return {aboveRow.x + 12, aboveRow.y + 12, aboveRow.w - 24, aboveRow.h - 24};
}
std::string wideBoard(Color face, Color lip, std::string_view scene)
{
    return lipped({aboveRow.x + 4, aboveRow.y + 4, aboveRow.w - 8, aboveRow.h - 8}, 28, face, lip) +
           rect(window(), 22, scene);
}

Sheet bird()
{
    const Placing at{{-35, 0}};
    const Color blueBody = pal::rgb(0x4A90E2), blueDark = pal::rgb(0x2F6DB5),
                breast = pal::rgb(0xF39C4A), legs = pal::rgb(0xC7772E);
    std::string s;
    // The branch it perches on.
    s += rect({-420, 214, 620, 30}, 15, fill(pal::trunk));
    s += path("M150 220Q180 185 215 175", stroke(pal::trunk, 12));
    s += path("M215 175Q232 145 210 122Q188 152 215 175Z", fill(pal::leaf));
    // Tail feathers, fanned down behind.
    const std::vector<Point> tail{{30, 60}, {235, 150}, {200, 212}, {15, 118}};
    s += path(polygon({{30, 60}, {235, 150}, {222, 182}, {20, 112}}), fill(blueDark));
    s += path(polygon({{30, 70}, {215, 185}, {195, 210}, {15, 118}}), fill(darker(blueDark, 0.15)));
    // Body, head, breast and belly.
    s += group(ellipse({0, 0}, 170, 108, fill(blueBody)), "translate(-90 40) rotate(22)");
    s += circle({-232, -72}, 80, fill(blueBody));
    s += group(ellipse({0, 0}, 95, 78, fill(breast)), "translate(-188 40) rotate(20)");
    s += group(ellipse({0, 0}, 70, 40, fill(pal::rgb(0xFDF1E3))), "translate(-120 115) rotate(20)");
    // The wing folded on the back, its flight feathers lined.
    const std::vector<Point> wing{{-175, -12}, {-90, -42}, {40, -8},
                                  {118, 88},   {30, 104},  {-160, 46}};
    s += path("M-175 -12C-90 -52 40 -10 118 88C30 106 -80 92 -160 46C-190 30 -195 0 -175 -12Z",
              fill(blueDark));
    for (int i = 0; i < 4; ++i) {
        double x = -60 + i * 42.0;
        s += path(fmt::format("M{} {}Q{} {} {} {}", num(x), num(-8 + i * 12.0), num(x + 30),
                              num(40 + i * 8.0), num(x + 70), num(78 + i * 4.0)),
                  stroke(lighter(blueDark, 0.35), 4));
    }
    // Beak and eye.
    const std::vector<Point> beak{{-302, -96}, {-380, -72}, {-302, -52}};
    s += path(polygon(beak), fill(pal::rgb(0xF5B82E)));
    s += line({-302, -74}, {-372, -72}, pal::rgb(0xB9781B), 3);
    s += eye({-255, -92}, 17);
    // Legs down to the branch, and the toes with their claws gripping it.
    for (double x : {-140.0, -62.0}) {
        double top = x < -100 ? 132 : 146;
        s += line({x + 8, top}, {x, 214}, legs, 9);
        s += path(fmt::format("M{0} 214q-24 0 -32 10M{0} 214q4 4 4 16M{0} 214q22 0 30 10", num(x)),
                  stroke(legs, 7));
        for (auto [dx, dy] : {std::pair{-32.0, 224.0}, {4.0, 230.0}, {30.0, 224.0}})
            s += circle({x + dx, dy}, 4.5, fill(pal::ink));
    }
    return sheet(board(besidePanel, pal::skyPanel) + at.art(s), "",
                 {{"beak", at.outline(beak), at({-352, -73}), {-365, -205}},
                  {"eye", at.oval({-255, -92}, 17, 17), at({-255, -92}), {-200, -232}},
                  {"wing", at.outline(wing), at({10, 40}), {95, -140}},
                  {"tail", at.outline(tail), at({196, 176}), {150, 40}},
                  {"legs",
                   at.outline({{-150, 130}, {-122, 130}, {-130, 212}, {-152, 212}}),
                   at({-136, 178}),
                   {-365, 150}}});
}

Sheet fish()
{
    const Placing at{{-40, 0}};
    const Color body = pal::rgb(0xFF9F43), fin = pal::rgb(0xF0762E), belly = pal::rgb(0xFFD7A0);
    std::string s;
    for (auto [x, y, r] : {std::tuple{-380.0, -40.0, 10.0},
                           {-395, -80, 7},
                           {-370, -110, 5},
                           {200, -150, 9},
                           {215, -180, 6}})
        s += circle({x, y}, r, stroke(pal::rgb(0x7FB8E6), 3));
    // Tail, back, belly and side fins behind and on the body.
    const std::vector<Point> tail{{135, 12}, {250, -95}, {226, 12}, {250, 118}};
    s += path(
        "M135 12C180 -20 215 -70 250 -95C236 -40 228 -5 226 12C228 30 236 64 250 118C215 "
        "92 180 44 135 12Z",
        fill(fin));
    const std::vector<Point> back{{-150, -96}, {-110, -168}, {-20, -175}, {70, -78}};
    s += path("M-150 -96C-110 -190 20 -190 70 -78Z", fill(fin));
    s += path("M-20 92C10 140 60 150 90 140C80 110 70 80 40 62Z", fill(fin));
    s += path(smooth({{-332, 22},
                      {-270, -66},
                      {-140, -104},
                      {10, -90},
                      {112, -36},
                      {150, 12},
                      {110, 58},
                      {0, 100},
                      {-150, 110},
                      {-270, 84}},
                     true),
              fill(body));
    s += path("M-300 60C-220 108 -80 112 40 90C-40 120 -180 124 -270 84Z", fill(belly));
    // Scales: rows of little arcs over the middle of the body.
    std::string scales;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 6; ++c) {
            double x = -120 + c * 38.0 + (row % 2) * 19, y = -54 + row * 34.0;
            if (x > 85 - std::abs(row - 1.5) * 20) continue;
            scales += fmt::format("M{} {}a17 17 0 0 0 34 0", num(x), num(y));
        }
    s += path(scales, stroke(pal::rgb(0xE07A22), 4));
    // Gill cover, side fin, eye and mouth.
    s += path("M-200 -62Q-160 20 -202 96", stroke(pal::rgb(0xC85A1C), 7));
    s += path("M-170 32C-120 20 -90 40 -80 70C-115 82 -150 70 -170 32Z", fill(fin));
    s += eye({-262, -12}, 22);
    s += path("M-330 24Q-314 38 -296 32", stroke(pal::rgb(0xA34712), 5));
    return sheet(
        board(besidePanel, pal::skyPanel) + at.art(s), "",
        {{"eye", at.oval({-262, -12}, 22, 22), at({-262, -12}), {-360, -150}},
         {"gills",
          at.outline({{-212, -62}, {-165, 20}, {-212, 96}, {-188, 96}, {-148, 20}, {-190, -62}}),
          at({-185, -22}),
          {-230, -238}},
         {"fin", at.outline(back), at({-40, -150}), {80, -236}},
         {"tail", at.outline(tail), at({228, 70}), {130, 210}},
         {"scales", at.box({-130, -70, 220, 130}), at({-30, 10}), {-80, 275}}});
}

Sheet lifeCycle()
{
    std::string s = board(besidePanel, pal::mintPanel);
    const Color leafC = pal::leaf, stage = pal::ink;
    // Eggs on a leaf.
    s += group(ellipse({0, 0}, 110, 48, fill(leafC)) + line({-100, 0}, {100, 0}, pal::leafDark, 4),
               "translate(-255 -118) rotate(-8)");
    for (auto [x, y] : {std::pair{-300.0, -128.0},
                        {-272, -138},
                        {-244, -130},
                        {-216, -140},
                        {-286, -104},
                        {-258, -110},
                        {-230, -104}})
        s += circle({x, y}, 12, fill(pal::rgb(0xFFF6D8)), " stroke=\"#d9c88f\" stroke-width=\"2\"");
    // A caterpillar on its twig.
    s += path("M-60 -72Q35 -90 150 -72", stroke(pal::trunk, 10));
    for (int i = 0; i < 7; ++i) {
        double x = -30 + i * 22.0, y = -98 - 14 * std::sin(i * 0.9);
        s += circle({x, y}, 17, fill(i % 2 ? pal::rgb(0x8ACB45) : pal::rgb(0x6FB434)));
        s += circle({x, y + 4}, 5, fill(pal::sun));
    }
    s += circle({134, -112}, 21, fill(pal::rgb(0x6FB434)));
    s += eye({142, -118}, 6);
    s += path("M128 -130q-8 -22 -22 -28M140 -132q2 -22 12 -30", stroke(stage, 3));
    // A chrysalis hanging from a twig.
    s += path("M-50 150Q35 140 130 156", stroke(pal::trunk, 10));
    s += line({40, 148}, {40, 166}, pal::trunk, 4);
    s += path("M40 164C74 176 78 232 56 274C48 290 32 290 24 274C2 232 6 176 40 164Z",
              fill(pal::rgb(0x7DBA5A)));
    s += path("M40 180C58 200 58 240 44 272", stroke(pal::rgb(0xB9DE9A), 4));
    s += circle({40, 196}, 3.5, fill(pal::sun)) + circle({50, 214}, 3.5, fill(pal::sun));
    // A butterfly.
    const Color wing = pal::rgb(0xF5922B), vein = pal::rgb(0x3B2A20);
    std::string w = path("M0 0C-40 -70 -110 -80 -118 -40C-124 -8 -80 12 0 6Z", fill(wing),
                         " stroke=\"#3b2a20\" stroke-width=\"6\"") +
                    path("M0 8C-60 20 -96 56 -74 84C-56 102 -20 78 0 16Z", fill(wing),
                         " stroke=\"#3b2a20\" stroke-width=\"6\"") +
                    path("M0 2L-96 -42M0 4L-70 -20M0 10L-70 64", stroke(vein, 3));
    for (auto [x, y] : {std::pair{-104.0, -36.0}, {-92, -58}, {-70, 80}})
        w += circle({x, y}, 5, fill(pal::white));
    s += group(w, "translate(-255 230)") + group(w, "translate(-255 230) scale(-1 1)");
    s += ellipse({-255, 240}, 9, 44, fill(vein)) + circle({-255, 190}, 11, fill(vein));
    s += path("M-259 182q-10 -30 -26 -38M-251 182q10 -30 26 -38", stroke(vein, 3));
    // The way round: egg, caterpillar, chrysalis, butterfly and eggs again.
    const Color way = pal::rgb(0x2E8B57);
    s += arrow({{-150, -120}, {-105, -126}, {-62, -120}}, way, 9);
    s += arrow({{165, -78}, {186, 10}, {182, 120}, {140, 218}}, way, 9);
    s += arrow({{-20, 232}, {-90, 240}, {-140, 234}}, way, 9);
    s += arrow({{-372, 200}, {-420, 90}, {-400, -30}, {-370, -80}}, way, 9);
    return sheet(
        s, "",
        {{"egg", diagram::ellipsePath({-258, -122}, 62, 32), {-258, -122}, {-255, -238}},
         {"caterpillar", diagram::ellipsePath({58, -106}, 104, 30), {80, -112}, {35, -238}},
         {"chrysalis", diagram::ellipsePath({40, 226}, 36, 64), {40, 220}, {35, 80}},
         {"butterfly", diagram::ellipsePath({-255, 236}, 120, 80), {-255, 218}, {-255, 80}}});
}

// A butterfly seen from above, wings open, the left half the right one mirrored.
Sheet butterflyParts()
{
    // Far enough left and small enough that its labels' places stand between its right wing
    // and the panel on a 4:3 screen, where the panel takes the width of "caterpillar".
    const Placing at{{-272, 72}, 0.86};
    const Color wing = pal::rgb(0xF5922B), border = pal::rgb(0x3B2A20);
    const std::string edge = " stroke=\"#3b2a20\" stroke-width=\"9\" stroke-linejoin=\"round\"";
    std::string half;
    half += path("M8 -80C60 -200 200 -230 195 -150C190 -80 120 -20 8 -30Z", fill(wing), edge);
    half += path("M8 -20C110 -20 170 40 150 110C130 170 60 170 8 40Z", fill(wing), edge);
    half += path("M10 -60L170 -160M10 -45L150 -90M10 -10L120 120M10 0L150 60", stroke(border, 4));
    for (auto [x, y, r] : {std::tuple{180.0, -160.0, 7.0},
                           {170, -120, 6},
                           {150, -190, 6},
                           {140, 120, 6},
                           {110, 145, 6},
                           {155, 80, 5}})
        half += circle({x, y}, r, fill(pal::white));
    std::string s = board(besidePanel, pal::lilacPanel);
    std::string b = half + group(half, "scale(-1 1)");
    b += path("M-5 -130Q-30 -175 -42 -200M5 -130Q30 -175 42 -200", stroke(border, 4));
    b += circle({-42, -202}, 8, fill(border)) + circle({42, -202}, 8, fill(border));
    b += ellipse({0, 30}, 13, 80, fill(pal::rgb(0x4A3326)));
    for (int i = 0; i < 5; ++i)
        b += line({-11, -10.0 + i * 22}, {11, -10.0 + i * 22}, pal::rgb(0x6B4C3A), 3);
    b += ellipse({0, -70}, 18, 32, fill(pal::rgb(0x3B2A20)));
    b += circle({0, -120}, 19, fill(pal::rgb(0x3B2A20)));
    b += circle({-8, -124}, 5, fill(pal::white)) + circle({8, -124}, 5, fill(pal::white));
    s += at.art(b);
    return sheet(s, "",
                 {{"antenna", at.box({12, -214, 42, 84}), at({27, -170}), {50, -215}},
                  {"head", at.oval({0, -120}, 19, 19), at({6, -112}), {50, -115}},
                  {"thorax", at.oval({0, -70}, 18, 32), at({8, -70}), {50, -15}},
                  {"abdomen", at.oval({0, 30}, 13, 80), at({4, 60}), {50, 105}},
                  {"wing",
                   at.outline({{8, -20}, {150, 10}, {150, 110}, {60, 150}, {8, 40}}),
                   at({100, 90}),
                   {50, 225}}});
}

Sheet apple()
{
    const Placing at{{-46.5, 24.5}, 0.85};
    const std::vector<Point> outer{{-110, -150}, {-30, -185}, {60, -150},   {110, -60},
                                   {115, 60},    {80, 160},   {0, 215},     {-70, 205},
                                   {-110, 192},  {-150, 205}, {-220, 215},  {-300, 160},
                                   {-335, 60},   {-330, -60}, {-280, -150}, {-190, -185}};
    std::vector<Point> inner;
    for (Point p : outer) inner.push_back({-110 + (p.x + 110) * 0.93, 22 + (p.y - 22) * 0.93});
    const std::vector<Point> core{{-110, -112}, {-78, -40},  {-56, 30},  {-80, 104},
                                  {-110, 140},  {-140, 104}, {-164, 30}, {-142, -40}};
    std::string s;
    // The stem and its leaf above the cut.
    s += path("M-112 -150Q-118 -200 -96 -236", stroke(pal::trunk, 14));
    s += path("M-100 -212C-70 -262 -10 -262 22 -236C-10 -200 -60 -192 -100 -212Z", fill(pal::leaf));
    s += path("M-96 -214Q-40 -236 16 -236", stroke(pal::leafDark, 4));
    // Skin, flesh, core and seeds.
    s += path(smooth(outer, true), fill(pal::rgb(0xD93A30)));
    s += path(smooth(inner, true), fill(pal::rgb(0xFFF1C9)));
    s += path(smooth(core, true), fill(pal::rgb(0xF6DE9A)),
              " stroke=\"#d9b564\" stroke-width=\"5\"");
    s += path("M-110 -140L-110 -112M-110 140L-110 185", stroke(pal::rgb(0xD9B564), 4));
    for (double x : {-128.0, -92.0})
        s +=
            group(path("M0 -26C14 -10 14 14 0 26C-14 14 -14 -10 0 -26Z", fill(pal::rgb(0x5A3418))) +
                      ellipse({-3, -6}, 3, 7, fill(pal::rgb(0x9A6A43))),
                  fmt::format("translate({} 22) rotate({})", num(x), x < -110 ? 12 : -12));
    return sheet(board(besidePanel, pal::peachPanel) + at.art(s), "",
                 {{"stem",
                   at.outline({{-124, -150}, {-112, -238}, {-88, -236}, {-100, -150}}),
                   at({-108, -200}),
                   {-300, -222}},
                  {"skin", at.box({96, -60, 22, 120}), at({111, -10}), {140, -60}},
                  {"flesh", at.box({20, 60, 70, 100}), at({55, 120}), {140, 120}},
                  // The seeds lie in the core: their outline comes after it, uppermost.
                  {"core", at.outline(core), at({-136, -30}), {-265, 288}},
                  {"seeds", at.box({-146, -6, 72, 56}), at({-92, 22}), {-60, 288}}});
}

Sheet tree()
{
    std::string s = board(besidePanel, pal::skyPanel);
    // The ground, cut away to show the roots.
    s += rect({-467, 150, 684, 201}, 0, fill(pal::rgb(0x8B5E3C)));
    s +=
        path("M-467 150H217V340Q217 351 190 351H-440Q-467 351 -467 340Z", fill(pal::rgb(0x8B5E3C)));
    s += rect({-467, 140, 684, 22}, 6, fill(pal::grass));
    const Color root = pal::rgb(0xE3B77B);
    s += path(
        "M-160 150C-200 200 -260 220 -320 250M-150 152C-170 220 -200 280 -240 320M-140 152C-138 "
        "220 -130 280 -110 330M-128 150C-90 200 -40 220 20 250M-122 150C-80 190 -20 200 60 200",
        stroke(root, 12));
    s += path(
        "M-250 215C-270 240 -280 270 -300 290M-180 260C-150 280 -150 300 -160 320M-60 "
        "215C-50 250 -40 270 -50 300M-20 230C0 260 10 280 40 300",
        stroke(root, 6));
    // Trunk with its bark lines and the branches.
    s += path("M-188 152C-176 70 -172 10 -174 -40L-128 -40C-130 10 -126 70 -112 152Z",
              fill(pal::trunk));
    s += path("M-160 130Q-158 60 -162 -10M-140 140Q-136 80 -144 20", stroke(darker(pal::trunk), 4));
    // The right branch reaches out below the crown, bare but for a tuft at its tip.
    s += path("M-134 -6Q-50 -14 30 -40", stroke(pal::trunk, 18));
    s += path("M-20 -24Q0 -44 -6 -64", stroke(pal::trunk, 9));
    s += group(ellipse({0, 0}, 22, 11, fill(pal::leaf)), "translate(32 -48) rotate(-25)") +
         group(ellipse({0, 0}, 20, 10, fill(pal::leafDark)), "translate(28 -28) rotate(20)");
    s += path("M-165 -15Q-220 -30 -270 -80", stroke(pal::trunk, 16));
    // The crown of leaves, and apples in it.
    const Color crown[] = {pal::leafDark, pal::leaf, pal::rgb(0x63C060)};
    const std::tuple<double, double, double> puffs[] = {{-150, -110, 80}, {-265, -140, 75},
                                                        {-35, -140, 75},  {-150, -180, 105},
                                                        {-210, -225, 62}, {-90, -225, 62}};
    const double drop = 14;
    for (int layer = 0; layer < 2; ++layer)
        for (auto [x, y, r] : puffs)
            s += circle({x + (layer ? 0 : 6), y + drop + (layer ? 0 : 8)}, r,
                        fill(crown[layer ? (int(x) % 3 == 0 ? 2 : 1) : 0]));
    for (auto [x, y] : {std::pair{-60.0, -190.0},
                        {-230, -140},
                        {-180, -235},
                        {-20, -120},
                        {-120, -130},
                        {-290, -180}})
        s += circle({x, y + drop}, 18, fill(pal::rgb(0xE23B3B))) +
             path(fmt::format("M{} {}q2 -8 8 -10", num(x), num(y + drop - 17)),
                  stroke(pal::trunk, 3));
    return sheet(
        s, "",
        {{"leaves", diagram::circlePath({-35, -140 + drop}, 75), {-10, -180}, {140, -235}},
         // The dot on the apple's right side, so that the apple shows beside it.
         {"fruit", diagram::circlePath({-20, -120 + drop}, 18), {-8, -118 + drop}, {140, -130}},
         {"branch",
          polygon({{-135, -18}, {30, -50}, {34, -32}, {-130, 4}}),
          {-34, -22},
          {140, -30}},
         {"trunk",
          polygon({{-188, 152}, {-174, -40}, {-128, -40}, {-112, 152}}),
          {-140, 90},
          {140, 75}},
         {"roots",
          polygon({{-320, 150}, {60, 150}, {60, 335}, {-320, 335}}),
          {10, 245},
          {140, 250}}});
}

Sheet waterCycle()
{
    std::string defs = linear("wsky", {{0, pal::skyTop}, {1, pal::skyLow}});
    std::string s = wideBoard(pal::skyLow, pal::paperLip, fill("wsky"));
    // The sun warms the sea.
    s += circle({-405, -215}, 52, fill(pal::sunHalo)) + circle({-405, -215}, 36, fill(pal::sun));
    // The sea on the left, and mountains on the right whose foot runs down into it, a river
    // between.
    s += path(
        "M-468 130Q-400 118 -330 130T-190 130T-50 130T70 134H108L40 198H-460Q-468 198 -468 "
        "190Z",
        fill(pal::sea));
    s += path("M40 198L250 0L330 50L420 10L468 40V190Q468 198 460 198Z", fill(pal::rgb(0x7BAE5A)));
    s += path("M250 0L218 30L236 26L250 40L266 24L282 30Z", fill(pal::snow));
    s += path("M40 198L250 0L170 198Z", fill(pal::rgb(0x8FC26B)));
    s += path("M230 150C170 170 120 150 60 178", stroke(pal::sea, 12));
    s +=
        path("M-440 160q20 -8 40 0M-300 170q20 -8 40 0M-160 158q20 -8 40 0", stroke(pal::white, 4));
    // The cloud with its rain over the mountain.
    s += cloud({130, -205}, 1.05, pal::white, pal::rgb(0xC9D6E3));
    for (int i = 0; i < 6; ++i) {
        double x = 80 + i * 24.0, y = -138 + (i % 2) * 22;
        s += line({x, y}, {x - 10, y + 34}, pal::blue, 6);
        s += line({x - 16, y + 52}, {x - 24, y + 78}, pal::blue, 6);
    }
    // Water rises from the sea as vapour, and cools into the cloud.
    const Color vapour = pal::rgb(0x2563C9);
    for (double x : {-400.0, -330.0, -260.0})
        s += arrow({{x, 105}, {x + 14, 60}, {x - 10, 10}, {x + 12, -40}, {x, -100}}, vapour, 6);
    s += arrow({{-250, -150}, {-150, -185}, {-40, -205}, {16, -205}}, vapour, 6);
    return sheet(s, defs,
                 {{"evaporation",
                   polygon({{-410, -100}, {-250, -100}, {-250, 105}, {-410, 105}}),
                   {-262, -50},
                   {-70, -80}},
                  {"condensation", diagram::circlePath({130, -205}, 90), {70, -215}, {-160, -245}},
                  {"precipitation",
                   polygon({{50, -140}, {200, -140}, {200, -40}, {50, -40}}),
                   {110, -80},
                   {324, -100}},
                  {"collection",
                   polygon({{-468, 130}, {70, 130}, {70, 198}, {-468, 198}}),
                   {-150, 165},
                   {-70, 60}}},
                 false);
}

Sheet volcano()
{
    std::string defs =
        linear("vsky", {{0, pal::rgb(0xF6C6A1)}, {1, pal::rgb(0xFDE9D2)}}) +
        radial("magma",
               {{0, pal::rgb(0xFFD43B)}, {0.6, pal::rgb(0xFF7A1A)}, {1, pal::rgb(0xD8361C)}});
    std::string s = wideBoard(pal::peachPanel, pal::paperLip, fill("vsky"));
    // The ground under the mountain, cut open.
    s +=
        path("M-468 100H468V190Q468 198 460 198H-460Q-468 198 -468 190Z", fill(pal::rgb(0x7A5638)));
    s += path("M-468 140Q-200 128 0 142T468 136", stroke(pal::rgb(0x6A4A30), 6));
    // The cone in its layers of old lava and ash, each laid along the slopes over the one before.
    const Color layers[] = {pal::rgb(0x9B6B4A), pal::rgb(0x86593C), pal::rgb(0xA8795A),
                            pal::rgb(0x8E6144)};
    s += path(polygon({{-50, -140}, {50, -140}, {360, 100}, {-360, 100}}), fill(layers[0]));
    for (int i = 1; i < 4; ++i) {
        // A line parallel to the flank, from the foot inwards up to the vent.
        const double foot = 360 - 62.0 * i, top = 100 - (foot - 22) * 240 / 310;
        s += path(polygon({{-foot, 100}, {-22, top}, {22, top}, {foot, 100}}),
                  fill(layers[size_t(i)]));
    }
    s += path("M-50 -140L-20 -120H20L50 -140Z", fill(pal::rgb(0x5C3D28)));
    // The magma chamber and the vent up to the crater.
    s += ellipse({0, 160}, 150, 34, fill("magma"));
    s += path("M-22 130C-18 60 -26 -40 -16 -124H16C26 -40 18 60 22 130Z", fill(pal::rgb(0xFF7A1A)));
    s += path("M-6 126C-4 60 -10 -40 -4 -122", stroke(pal::sun, 5));
    // Lava over the rim, running down the right flank.
    s += path(
        "M40 -140C46 -148 56 -148 62 -138L288 44C298 52 292 64 280 62L50 -126C42 -130 38 "
        "-134 40 -140Z",
        fill(pal::rgb(0xFF6A1A)));
    s += path("M56 -134L272 42", stroke(pal::sun, 5));
    // The ash rising from the crater into its cloud above.
    s += path("M-30 -136C-40 -150 -44 -165 -52 -180H40C36 -165 34 -150 26 -136Z",
              fill(pal::rgb(0x8D8A96)));
    s += cloud({-10, -222}, 1.05, pal::rgb(0x8D8A96), pal::rgb(0x6E6B78));
    s += circle({90, -250}, 30, fill(pal::rgb(0x8D8A96))) +
         circle({-110, -248}, 26, fill(pal::rgb(0x8D8A96)));
    return sheet(
        s, defs,
        {{"ash cloud", diagram::ellipsePath({-10, -225}, 120, 55), {-80, -220}, {-290, -240}},
         {"crater",
          polygon({{-50, -140}, {50, -140}, {20, -118}, {-20, -118}}),
          {30, -132},
          {270, -200}},
         {"lava",
          polygon({{38, -146}, {60, -146}, {296, 46}, {284, 68}, {46, -122}, {36, -134}}),
          {250, 24},
          {300, -80}},
         {"vent", polygon({{-22, 128}, {-18, -124}, {18, -124}, {22, 128}}), {0, 0}, {-300, -100}},
         {"magma chamber", diagram::ellipsePath({0, 160}, 150, 34), {-110, 162}, {-305, 30}}},
        false);
}

Sheet senses()
{
    std::string s = board(besidePanel, pal::lemonPanel);
    const Color skin = pal::rgb(0xF5C29A), skinDark = pal::rgb(0xE0A27A), hair = pal::rgb(0x5A3A22),
                shirt = pal::rgb(0x3D8BFD);
    // Shoulders, neck and the raised arm with its open hand.
    s += path("M-330 350V260C-330 190 -260 160 -200 156H-60C0 160 60 190 70 250V350Z", fill(shirt));
    s += rect({-162, 80, 64, 90}, 20, fill(skinDark));
    s += path("M40 240C60 200 80 170 96 150", stroke(shirt, 54));
    const std::string hand =
        "M70 170C60 120 66 80 78 62L86 10Q92 -2 100 10L104 56L112 -6Q118 -18 126 -6L126 54L138 "
        "-2Q146 -12 152 0L146 62L160 20Q168 10 174 22L160 100C156 150 130 180 100 184Z";
    // The thumb, on the side towards the head as on a raised left hand seen palm on.
    s += path("M68 146C54 132 40 108 30 88Q26 74 40 76C52 82 62 100 74 112Z", fill(skin),
              " stroke=\"#e0a27a\" stroke-width=\"3\"");
    s += path(hand, fill(skin), " stroke=\"#e0a27a\" stroke-width=\"3\"");
    // Head and hair, ears either side.
    s += ellipse({-272, -40}, 26, 40, fill(skinDark)) + ellipse({12, -40}, 26, 40, fill(skinDark));
    s += ellipse({-272, -40}, 14, 24, fill(pal::rgb(0xD88F66)));
    s += ellipse({12, -40}, 14, 24, fill(pal::rgb(0xD88F66)));
    s += circle({-130, -40}, 140, fill(skin));
    s += path(
        "M-272 -70C-280 -190 -180 -210 -130 -200C-60 -210 20 -170 12 -70C-10 -130 -60 -140 "
        "-90 -150C-120 -120 -200 -120 -272 -70Z",
        fill(hair));
    // Eyes, nose, cheeks, and the mouth open with the tongue out.
    s += eye({-180, -60}, 22) + eye({-80, -60}, 22);
    s += path("M-212 -98Q-180 -112 -150 -98M-110 -98Q-80 -112 -48 -98", stroke(hair, 6));
    s += path("M-130 -40C-140 -10 -150 4 -136 12Q-130 16 -118 12", stroke(skinDark, 7));
    s += circle({-212, 10}, 18, fill(pal::rgb(0xF7A8A0, 150))) +
         circle({-48, 10}, 18, fill(pal::rgb(0xF7A8A0, 150)));
    s += path("M-176 44Q-130 70 -84 44Q-94 86 -130 88Q-166 86 -176 44Z", fill(pal::rgb(0x8A2E2E)));
    s += path("M-154 62C-156 104 -104 104 -106 62Z", fill(pal::rgb(0xF27A8A)));
    s += line({-130, 66}, {-130, 88}, pal::rgb(0xD45A6A), 3);
    return sheet(s, "",
                 {{"eye", diagram::circlePath({-180, -60}, 22), {-180, -60}, {-380, -150}},
                  {"nose",
                   polygon({{-142, -40}, {-116, -40}, {-110, 16}, {-150, 16}}),
                   {-130, 0},
                   {-130, -245}},
                  {"ear", diagram::ellipsePath({12, -40}, 26, 40), {20, -40}, {130, -120}},
                  {"tongue",
                   polygon({{-156, 62}, {-104, 62}, {-110, 98}, {-150, 98}}),
                   {-136, 84},
                   {-380, 110}},
                  {"skin",
                   polygon({{66, -10}, {176, -10}, {176, 186}, {66, 186}}),
                   {110, 130},
                   {140, 280}}});
}

Sheet solarSystem()
{
    std::string s = wideBoard(pal::space, pal::night, fill(pal::space));
    const std::string defs = "<clipPath id=\"sky\">" + rect(window(), 22, "") + "</clipPath>";
    std::string sky;
    Scatter scatter(9);
    for (int i = 0; i < 70; ++i)
        sky += circle({scatter(-460, 460), scatter(-270, 190)}, scatter(1, 2.6),
                      fill(pal::rgb(0xFFFFFF, uint8_t(scatter(90, 230)))));
    // The sun at the left edge, and each planet's orbit round it.
    const Point sun{-610, -60};
    sky += circle(sun, 196, fill(pal::rgb(0xFFA62B))) + circle(sun, 176, fill(pal::rgb(0xFFC93B)));
    struct Planet
    {
        std::string_view name;
        double x, r;
        Color face, band;
        Point place;
    };
    const Planet planets[] = {
        {"Mercury", -382, 10, pal::rgb(0xB3A79A), pal::rgb(0x8E8376), {-385, -232}},
        {"Venus", -318, 19, pal::rgb(0xEBC78A), pal::rgb(0xD4A964), {-290, 130}},
        {"Earth", -246, 20, pal::rgb(0x3D8BFD), pal::rgb(0x4CB944), {-180, -232}},
        {"Mars", -178, 13, pal::rgb(0xD9603B), pal::rgb(0xB54A2A), {-80, 130}},
        {"Jupiter", -70, 46, pal::rgb(0xE2B98C), pal::rgb(0xB9825A), {30, -232}},
        {"Saturn", 90, 38, pal::rgb(0xEAD39C), pal::rgb(0xC9AE72), {135, 130}},
        {"Uranus", 236, 28, pal::rgb(0x9EE0E6), pal::rgb(0x7CC8D0), {245, -232}},
        {"Neptune", 360, 27, pal::rgb(0x4A6CF0), pal::rgb(0x3450C8), {378, 130}},
    };
    for (const Planet& p : planets)
        sky += circle(sun, p.x - sun.x, stroke(pal::rgb(0xFFFFFF, 60), 2));
    s += fmt::format("<g clip-path=\"url(#sky)\">{}</g>", sky);
    std::vector<Part> parts;
    for (const Planet& p : planets) {
        const Point c{p.x, sun.y};
        if (p.name == "Saturn") s += ellipse(c, p.r * 2, p.r * 0.55, stroke(pal::rgb(0xD8C08A), 7));
        s += circle(c, p.r, fill(p.face));
        s += path(
            fmt::format("M{} {}h{}", num(p.x - p.r * 0.8), num(sun.y - p.r * 0.25), num(p.r * 1.6)),
            stroke(p.band, std::max(3.0, p.r * 0.22)));
        if (p.name == "Saturn")
            s += path(fmt::format("M{} {}A{} {} 0 0 0 {} {}", num(p.x - p.r * 2), num(sun.y),
                                  num(p.r * 2), num(p.r * 0.55), num(p.x + p.r * 2), num(sun.y)),
                      stroke(pal::rgb(0xD8C08A), 7));
        // The leader's dot is as big as the smallest planets: on them it stands on the rim, on
        // the side of the label, so that the planet it names stays in sight.
        const double side = p.place.y < 0 ? -1 : 1;
        parts.push_back({std::string(p.name),
                         diagram::circlePath(c, p.r + 3),
                         {p.x, sun.y + side * std::min(p.r, 14.0)},
                         p.place});
    }
    return sheet(s, defs, parts, false);
}

std::vector<Sheet> one(Sheet s)
{
    return {std::move(s)};
}

}  // namespace

ROZUV_LABEL_DIAGRAMS(science, {"OldCodeBird", [] { return one(bird()); }},
                     {"OldCodeButterfly",
                      [] {
                          return std::vector{lifeCycle(), butterflyParts()};
                      }},
                     {"OldCodeFish", [] { return one(fish()); }},
                     {"OldCodeApple", [] { return one(apple()); }},
                     {"OldCodeTree", [] { return one(tree()); }},
                     {"OldCodeWater", [] { return one(waterCycle()); }},
                     {"OldCodeVolcano", [] { return one(volcano()); }},
                     {"OldCodeSenses", [] { return one(senses()); }},
                     {"OldCodeSolar", [] { return one(solarSystem()); }})

}  // namespace rz::content::label
