/*
 * Paints the scenery that stands behind the games, one function for each named place, and hands it
 * out as movie symbols. A caller asks backdrop() for a name; the table near the end turns the name
 * into a painter, and backdropNames() reads the same table, so the two agree. Each painter makes a
 * Scene, covers the frame with a sky or a wall, adds still layers of SVG text and small moving
 * pieces, and returns what done() gives. The order of those calls is the depth: later layers lie
 * over earlier ones. Scattered details come from fixed seeds, and neighbouring movers get
 * different phases so that they do not move in step.
 */
#include <cmath>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/motion.h"
#include "kit/scenery.h"
#include "kit/svg.h"
#include "kit/table.h"

namespace rz::kit {

namespace {

using namespace svg;
using namespace scenery;
namespace pal = palette;
using build::At;

// The frame is centred on the origin, with y growing downwards: -921.5 + 1843 = 921.5 and -384 +
// 768 = 384.
constexpr Rect full{-921.5, -384, 1843, 768};
// The edges of `full` again, by hand, so the two lines change together. Some painters also write
// these numbers inside their path strings, such as the mesas of the desert, the cord of the
// classroom and the rays under water.
constexpr double L = -921.5, R = 921.5, Bottom = 384;

// A backdrop is painted back to front over one loop.
class Scene : public LayeredScene
{
  public:
    // Gives each backdrop the same frame and the same loop length, so that a painter chooses only
    // its layers and motions.
    explicit Scene(MovieBuilder& mb) : LayeredScene(mb, full, backdropFrames) {}
};

// Draws each cloud about the origin and leaves its place to the motion, so a point in the list is
// where the cloud drifts, not where its art is drawn.
void clouds(Scene& s, std::initializer_list<Point> at)
{
    // Each cloud starts 0.31 of phase after the one before it, which keeps the row from sliding as
    // one piece.
    double phase = 0;
    for (Point p : at) {
        // The width comes from x, so it varies between 140 and 200 yet stays the same at every
        // build. For x = -250: 250 * 0.013 = 3.25, which leaves 1.25, so w = 177.5; the clamp
        // below then lowers a y of -300 to -340 + 81.65 = -258.35.
        double w = 140 + 30 * std::fmod(std::abs(p.x) * 0.013, 2.0);
        // A cloud keeps a clear strip of sky above it, also in the corners that wide screens show.
        p.y = std::max(p.y, -340 + w * 0.46);
        s.moving(cloud({0, 0}, w), cloudRoom({0, 0}, w), drift(p, 36, phase));
        phase += 0.31;
    }
}

// The points are where the tufts stand: the art's box runs from 36 above the origin to 2 below it.
// The box is written for the fixed size 34 and has to grow with it.
void tufts(Scene& s, Color c, std::initializer_list<Point> at)
{
    double phase = 0;
    for (Point p : at) {
        s.moving(tuft({0, 0}, 34, c), {-22, -36, 44, 38}, sway(p, 6, phase));
        phase += 0.23;
    }
}

// Returns flowers as SVG text for the caller to put in a layer. They grow towards the viewer, from
// 7 at y0 to 11 at y1; with 215 and 370, one at 292.5 gets 9. The two heights must differ, since
// their difference is a divisor.
std::string flowersAlong(uint32_t seed, int count, double y0, double y1, Color petal)
{
    Scatter r(seed);
    std::string s;
    for (int i = 0; i < count; ++i) {
        // The braces fix the order of the two draws, x before y. As plain function arguments they
        // could be drawn in either order, and the same seed could give another layout with another
        // compiler.
        Point p{r(L + 20, R - 20), r(y0, y1)};
        // Flowers 0, 3, 6 and so on are pink and the others take the petal colour: 12 pink ones
        // among the 34 of the green country.
        s += flower(p, 7 + 4 * (p.y - y0) / (y1 - y0), i % 3 ? petal : pal::rgb(0xFFB3D1));
    }
    return s;
}

// The green rolling country that meadow, farm and park share.
void greenCountry(Scene& s, bool trees)
{
    // The three ridges lie at about -30, 50 and 160 and are each filled down to Bottom, so they
    // have to be painted from the farthest to the nearest; a far one painted late would bury the
    // nearer ones.
    s.sky(pal::skyTop, pal::skyLow).paint(sun({420, -240}, 62));
    clouds(s, {{-640, -270}, {-250, -300}, {160, -250}, {700, -290}});
    s.paint(path(ridge(L, R, -30, Bottom, 45, 2.2, 0.1), fill(pal::hillFar)));
    // The trees share the middle hill's layer, so the near hill and whatever a caller paints
    // afterwards come in front of them.
    std::string mid = path(ridge(L, R, 50, Bottom, 34, 1.6, 0.55), fill(pal::grassLight));
    if (trees) {
        for (double x : {-820.0, -610.0, 640.0, 830.0}) mid += tree({x, 90}, 190, pal::leaf);
        mid += tree({-470, 80}, 130, pal::leafDark) + tree({500, 78}, 140, pal::leafDark);
    }
    s.paint(mid);
    // The fill names the gradient that the second argument defines, so "near" has to be spelt
    // alike in both. The other gradient fills here are paired in the same way.
    s.paint(path(ridge(L, R, 160, Bottom, 16, 1.3, 0.2), fill("near")),
            linear("near", {{0, pal::grass}, {1, pal::grassDark}}));
    s.paint(flowersAlong(7, 34, 215, 370, pal::white));
}

SymbolId meadow(MovieBuilder& mb)
{
    Scene s(mb);
    // Has to come before the tufts and the butterfly, because its sky and hills cover the whole
    // frame.
    greenCountry(s, true);
    tufts(s, pal::grassDark,
          {{-760, 300}, {-380, 250}, {-120, 350}, {260, 245}, {560, 330}, {820, 270}});
    // Sweeps 80 to each side of x = -300 while it rises and falls 20 about y = -20, three times
    // for each sweep. Whole numbers of waves bring it back to its start when the loop ends.
    s.moving(
        butterfly({0, 0}, 40, pal::orange), {-22, -16, 44, 30},
        [](double t) { return At(-300 + 80 * wave(t, 1), -20 + 20 * wave(t, 3)); }, 4);
    return s.done();
}

SymbolId farm(MovieBuilder& mb)
{
    Scene s(mb);
    // Without trees, since those at -610 and -470 would stand behind the barn, whose roof spans
    // -735 to -455.
    greenCountry(s, false);
    std::string barn = rect({-720, -90, 250, 200}, 8, fill(pal::rgb(0xD9473D)));
    // The stroke has the roof's own colour and only rounds its corners and thickens it by 7 all
    // round. The roof overhangs the walls, at -720 and -470, by 15 on each side before that.
    barn += path(polygon({{-735, -80}, {-595, -185}, {-455, -80}}), fill(pal::rgb(0xA83A33)),
                 " stroke=\"#a83a33\" stroke-width=\"14\" stroke-linejoin=\"round\"");
    barn += rect({-640, -10, 90, 120}, 6, fill(pal::rgb(0xFFF4E0)));
    barn += path("M-640 -10L-550 110M-550 -10L-640 110", stroke(pal::rgb(0xD9473D), 10));
    barn += rect({-625, -65, 60, 40}, 6, fill(pal::rgb(0xFFF4E0)));
    // The silo and its cap share the middle -410 and the half width 35, so they move and widen
    // together.
    barn += rect({-445, -140, 70, 250}, 30, fill(pal::rgb(0xC9CED8)));
    barn += ellipse({-410, -140}, 35, 22, fill(pal::rgb(0x9AA3B5)));
    // The bales are 140 wide and 120 apart, so the second overlaps the first by 20 and they read
    // as one heap.
    for (double x : {580.0, 700.0}) {
        barn += ellipse({x, 100}, 70, 48, fill(pal::rgb(0xF2C14E)));
        barn += path(fmt::format("M{} 80Q{} 70 {} 80M{} 105Q{} 95 {} 105", x - 50, x, x + 50,
                                 x - 55, x, x + 55),
                     stroke(pal::rgb(0xD9A23A), 5));
    }
    // The fence comes in two runs that leave the middle, from -300 to 300, open.
    s.paint(barn).paint(fence(170, L, -300, pal::rgb(0xF1E3C9)) +
                        fence(170, 300, R, pal::rgb(0xF1E3C9)));
    tufts(s, pal::grassDark, {{-700, 320}, {-300, 280}, {100, 360}, {420, 290}, {760, 340}});
    // The berries are part of the bush's own art, so they bob with it.
    s.moving(bush({0, 0}, 80, pal::leaf) + circle({-14, -36}, 6, fill(pal::coral)) +
                 circle({16, -24}, 6, fill(pal::coral)),
             {-42, -58, 84, 62}, bob({-200, 150}, 1.5, 0));
    return s.done();
}

SymbolId beach(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::rgb(0x5BBDF4), pal::rgb(0xDDF4FF)).paint(sun({-430, -230}, 60));
    clouds(s, {{-700, -300}, {80, -280}, {620, -250}});
    // The sea reaches down to 190, well below the edge of the sand at about 150, give or take 14,
    // so no strip opens between them where the sand dips.
    s.paint(rect({L, -10, full.w, 200}, 0, fill("sea")),
            linear("sea", {{0, pal::rgb(0x2E9ED9)}, {1, pal::rgb(0x7FD3F0)}}));
    s.moving(path("M-30 0H30L22 16H-22Z", fill(pal::rgb(0xE5533D))) +
                 path("M0 -4V-70L36 -8Z", fill(pal::white)) +
                 path("M-4 -4V-60L-30 -8Z", fill(pal::rgb(0xFFE9A8))),
             {-32, -72, 68, 90}, drift({260, 8}, 60, 0.2), 8);
    // Three bands of foam at 50, 90 and 130, each shifted in shape and in phase. They are exactly
    // as wide as the frame, so they may only move up and down; a sideways motion would bare an
    // end.
    for (int row = 0; row < 3; ++row)
        s.moving(path(ridge(L, R, 0, 14, 6, 14, 0.3 * row), fill(pal::rgb(0xFFFFFF, 90))),
                 {L, -12, full.w, 26}, bob({0, 50.0 + 40 * row}, 4, row * 0.3), 8);
    s.paint(path(ridge(L, R, 150, Bottom, 14, 1.4, 0.7), fill("sand")),
            linear("sand", {{0, pal::sand}, {1, pal::rgb(0xF0C77E)}}));
    std::string things = palm({-760, 290}, 340, 60) + palm({780, 300}, 300, -50);
    things += path(polygon(starPoints(5, {-420, 330}, 26, 12)), fill(pal::coral),
                   " stroke=\"#ff6b5b\" stroke-width=\"8\" stroke-linejoin=\"round\"");
    things += path("M380 350a22 22 0 0 1 44 0Z", fill(pal::rgb(0xFFC0CB))) +
              path("M392 350l10 -20M402 350v-22M412 350l-10 -20", stroke(pal::rgb(0xE89AAE), 3));
    things += circle({560, 250}, 34, fill(pal::white));
    // The patches repeat the ball's middle (560, 250) and radius 34 inside their path text: 216 is
    // 250 - 34 and, in the blue one, 526 is 560 - 34. Moving the ball means changing all three
    // shapes.
    things += path("M560 216a34 34 0 0 1 0 68a16 34 0 0 0 0 -68Z", fill(pal::coral));
    things +=
        path("M526 250a34 34 0 0 0 68 0a34 14 0 0 1 -68 0Z", fill(pal::blue), " opacity=\"0.85\"");
    s.paint(things);
    return s.done();
}

SymbolId underWater(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::rgb(0x4CC3EC), pal::deepSea);
    // Each ray leans to the right and widens from 80 at the top to 140 at its foot, in white faint
    // enough to let the water through.
    std::string rays;
    for (double x : {-600.0, -250.0, 150.0, 520.0})
        rays += path(polygon({{x - 40, -384}, {x + 40, -384}, {x + 200, 200}, {x + 60, 200}}),
                     fill(pal::rgb(0xFFFFFF, 28)));
    s.paint(rays).paint(path(ridge(L, R, 120, Bottom, 60, 1.8, 0.3), fill(pal::rgb(0x2A6FB0))));
    // The last argument of fish goes with the direction of travel: true for this one, which swims
    // to the right, false for the next, which swims to the left. Change both together.
    s.moving(fish({0, 0}, 70, pal::rgb(0xFFB347), true), {-44, -30, 86, 60},
             travel({-860, -120}, {860, -150}, 0.1));
    s.moving(fish({0, 0}, 54, pal::pink, false), {-34, -24, 68, 46},
             travel({860, 20}, {-860, -10}, 0.6));
    s.paint(path(ridge(L, R, 250, Bottom, 16, 1.2, 0.1), fill("floor")),
            linear("floor", {{0, pal::rgb(0xF3D9A4)}, {1, pal::rgb(0xE2BE80)}}));
    s.paint(rock({-640, 270}, 180, 120, pal::rgb(0x7F8AA8)) +
            rock({690, 275}, 150, 90, pal::rgb(0x8A93AF)) + coral({-480, 300}, 110, pal::coral) +
            coral({470, 300}, 90, pal::pink));
    double phase = 0;
    for (double x : {-820.0, -560.0, -330.0, 320.0, 600.0, 840.0}) {
        s.moving(seaweed({0, 0}, 170, pal::rgb(0x3DAA6A)), {-30, -178, 60, 182},
                 sway({x, 330}, 5, phase, 3));
        phase += 0.17;
    }
    // The counter is used again for the bubbles, so it starts afresh and their timing does not
    // depend on how many seaweeds there are.
    phase = 0;
    for (double x : {-700.0, -420.0, -60.0, 250.0, 540.0, 780.0}) {
        s.moving(bubble({0, 0}, 12), {-14, -14, 28, 28}, travel({x, 330}, {x + 30, -340}, phase));
        phase += 0.37;
    }
    return s.done();
}

SymbolId space(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::space, pal::rgb(0x3B2F7A));
    Scatter r(11);
    std::string dots = stars(r, 90, {L, -380, R - L, 620}, 1.2, 3, pal::rgb(0xFFFFFF, 200));
    // Both stops of the haze have the same colour and only the alpha falls, from 90 to 0, so the
    // circle melts into the sky without an edge.
    dots += circle({-520, -120}, 160, fill("haze"));
    s.paint(dots, radial("haze", {{0, pal::rgb(0xB388FF, 90)}, {1, pal::rgb(0xB388FF, 0)}}));
    // A ringed planet well inside the 4:3 view and a small blue one that wide screens show, both
    // low enough to clear the topic screen's tab bar, which is deepest on a wide screen.
    std::string ringed = ellipse({400, -150}, 100, 22, stroke(pal::rgb(0xF5D491), 9)) +
                         circle({400, -150}, 52, fill(pal::rgb(0xE9A860))) +
                         path("M300 -150a100 22 0 0 0 200 0", stroke(pal::rgb(0xF5D491), 9));
    ringed += circle({720, -90}, 36, fill(pal::rgb(0x4FA3F7))) +
              path("M700 -110q15 -8 20 6t18 6q-4 18 -20 14z", fill(pal::rgb(0x69C26A)));
    // The order within the string puts the ring around the planet: the whole ellipse first, the
    // planet over it, then the lower half of the ellipse once more in front.
    s.paint(ringed);
    double phase = 0;
    for (Point p :
         {Point{-760, -40}, {-300, -300}, {-80, -180}, {220, -320}, {380, -60}, {820, -20}}) {
        s.moving(twinkle({0, 0}, 16, pal::sunHalo), {-17, -17, 34, 34}, glow(p, phase));
        phase += 0.27;
    }
    // The box has to hold the whole rocket: the nose at -44, the flame's tip at 40 and the fins at
    // 24 to each side lie within -46 to 42 and 26 to each side.
    s.moving(path("M0 -44C14 -30 16 -6 12 18H-12C-16 -6 -14 -30 0 -44Z", fill(pal::white)) +
                 circle({0, -14}, 8, fill(pal::blue)) +
                 path("M-12 8L-24 24H-10ZM12 8L24 24H10Z", fill(pal::coral)) +
                 path("M-8 20L0 40L8 20Z", fill(pal::orange)),
             {-26, -46, 52, 88}, bob({-250, -60}, 14, 0.1, 2));
    s.paint(path(ridge(L, R, 140, Bottom, 46, 2.4, 0.15), fill(pal::rgb(0x6F67A8))) +
            path(ridge(L, R, 175, Bottom, 30, 1.7, 0.6), fill(pal::rgb(0x8F88C4))));
    std::string ground = path(ridge(L, R, 220, Bottom, 18, 1.3, 0.4), fill(pal::rgb(0xB9B3D6)));
    // The craters have a generator of their own, so changing the number of stars does not move
    // them.
    Scatter c(5);
    for (int i = 0; i < 14; ++i) {
        // These ranges keep the craters on the ground and in the frame: the largest is 40 by 14 in
        // half sizes, so it spans at least 251 and at most 376 in height, and its side never
        // passes L or R.
        Point p{c(L + 40, R - 40), c(265, 362)};
        double rx = c(18, 40);
        ground += ellipse(p, rx, rx * 0.35, fill(pal::rgb(0x9A93C0)));
        // The floor of the crater is smaller and set lower, so the far rim shows thicker than the
        // near one. For rx = 40 the floor is 9.6 high in half size and 2.8 lower, which leaves 7.2
        // of rim above and 1.6 below.
        ground += ellipse({p.x, p.y + rx * 0.07}, rx * 0.8, rx * 0.24, fill(pal::rgb(0xA7A1CB)));
    }
    s.paint(ground);
    return s.done();
}

SymbolId town(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::skyTop, pal::skyLow).paint(sun({-380, -250}, 54));
    clouds(s, {{-720, -280}, {-80, -300}, {560, -270}});
    std::string far;
    Scatter r(3);
    // Towers 80 wide stand every 90. The last begins at 878.5 and runs past the right edge, so the
    // skyline does not stop short of it.
    for (double x = L; x < R; x += 90) {
        // Only the roof line varies: the rectangle starts at 60 - h and is h + 10 high, so every
        // tower ends at 70.
        double h = r(120, 260);
        far += rect({x, 60 - h, 80, h + 10}, 8, fill(pal::rgb(0xC3DDF0)));
        // The rows of windows follow the height. A tower of 120 has its top at -60 and gets rows
        // at -40, -4 and 32; one of 260 gets seven.
        for (double wy = 60 - h + 20; wy < 40; wy += 36)
            far += rect({x + 14, wy, 18, 18}, 3, fill(pal::rgb(0xE4F1FA))) +
                   rect({x + 46, wy, 18, 18}, 3, fill(pal::rgb(0xE4F1FA)));
    }
    s.paint(far);
    // Walls and roofs are read by the same index, so both lists need an entry for each of the six
    // houses.
    const Color walls[] = {pal::rgb(0xFFD58A), pal::rgb(0xFFB3A7), pal::rgb(0xBFE3A5),
                           pal::rgb(0xB9D7F7), pal::rgb(0xF7C8E0), pal::rgb(0xFFE7A3)};
    const Color roofs[] = {pal::rgb(0xE0604E), pal::rgb(0x7B6CD9), pal::rgb(0xE0604E),
                           pal::rgb(0x4C9BE8), pal::rgb(0xE58A3A), pal::rgb(0x5BAE6A)};
    std::string homes = rect({L, 130, full.w, 40}, 0, fill(pal::rgb(0x9ED27A)));
    for (int i = 0; i < 6; ++i) {
        // The houses stand at -800, -480 and so on to 800, with a tree halfway between two; the
        // last has none after it, as that tree would stand at 960, outside the frame.
        double x = -800 + 320 * i;
        homes += house({x, 140}, 190, 230 + 30 * (i % 2), walls[i], roofs[i]);
        if (i < 5) homes += tree({x + 160, 150}, 150, pal::leaf);
    }
    s.paint(homes);
    std::string street = rect({L, 160, full.w, 40}, 0, fill(pal::rgb(0xD9D4CB))) +
                         rect({L, 196, full.w, 10}, 0, fill(pal::rgb(0xB8B2A8)));
    street += path(ridge(L, R, 215, Bottom, 6, 1, 0), fill(pal::grass));
    for (double x : {-620.0, 0.0, 620.0}) {
        street += rect({x - 5, 40, 10, 150}, 5, fill(pal::rgb(0x5A5C7A)));
        street += circle({x, 40}, 16, fill(pal::rgb(0xFFE9A0)));
    }
    s.paint(street + flowersAlong(13, 20, 260, 370, pal::white));
    tufts(s, pal::grassDark, {{-500, 290}, {-150, 340}, {300, 300}, {700, 350}});
    return s.done();
}

SymbolId classroom(MovieBuilder& mb)
{
    Scene s(mb);
    Color wall = pal::rgb(0xFCEBD2);
    std::string room =
        rect(full, 0, fill(wall)) + rect({L, 60, full.w, 110}, 0, fill(pal::rgb(0xF4D7AE)));
    // The rail, from 54 to 66, covers the seam at 60 where the lower band of the wall begins.
    room += rect({L, 54, full.w, 12}, 0, fill(pal::rgb(0xD9B27E)));
    // The board's chalk keeps to its top corners and its lower edge, so that the middle, where
    // games set out their rows, stays clear.
    room += rect({-400, -300, 800, 340}, 18, fill(pal::woodLip)) +
            rect({-386, -288, 772, 312}, 10, fill(pal::rgb(0x3F7F63)));
    room += text({-290, -244}, "A B C", 44, pal::rgb(0xF3F7EE)) +
            text({290, -244}, "1 2 3", 44, pal::rgb(0xF3F7EE));
    room += path("M-360 10Q-320 -10 -280 10M280 10L300 -6L320 10L340 -6L360 10",
                 stroke(pal::rgb(0xFFE08A), 6));
    room += rect({-320, 30, 640, 16}, 6, fill(pal::woodLip));
    // The clock and the books hang at the right, beyond the play of a 4:3 screen and clear of
    // the settings panel, the topic screen's tabs and its cards, which start at the left; the
    // window, which may pass behind those cards, is at the left.
    room += rect({-866, -260, 230, 240}, 16, fill(pal::white)) +
            rect({-852, -246, 202, 212}, 8, fill("pane"));
    const Point clock{730, -180};
    room += circle(clock, 40, fill(pal::white)) +
            circle(clock, 34, fill(pal::white), " stroke=\"#2b2a4c\" stroke-width=\"5\"");
    // The marks start at the top and go clockwise, 30 degrees apart: h = 0 lies 26 above the
    // middle and h = 3 lies 26 to its right. The hands, one straight up and one to the right, show
    // three o'clock.
    for (int h = 0; h < 12; ++h) {
        double a = h * M_PI / 6;
        room += circle({clock.x + 26 * std::sin(a), clock.y - 26 * std::cos(a)}, 3, fill(pal::ink));
    }
    room += line(clock, {clock.x, clock.y - 22}, pal::ink, 5) +
            line(clock, {clock.x + 15, clock.y}, pal::ink, 6);
    // Six colours for six books; the flags below use them too, going round by i % 6.
    const Color spines[] = {pal::coral, pal::blue, pal::sun, pal::right, pal::purple, pal::orange};
    room += rect({600, -40, 260, 16}, 6, fill(pal::woodLip));
    // The books alternate between 80 and 70 high, and the top moves by the same 10, so all of them
    // stand at -40, on the shelf.
    for (int i = 0; i < 6; ++i)
        room += rect({610 + 40.0 * i, -120.0 + (i % 2) * 10, 32, 80.0 - (i % 2) * 10}, 5,
                     fill(spines[i]));
    s.paint(room, linear("pane", {{0, pal::skyTop}, {1, pal::skyLow}}));
    // The cloud has a layer of its own between the pane and the bars painted next, so it passes
    // behind the bars. Nothing here cuts it off at the window: 120 wide and drifting 20, it has to
    // fit in the pane, from -852 to -650.
    s.moving(cloud({0, 0}, 120), cloudRoom({0, 0}, 120), drift({-751, -120}, 20, 0));
    s.paint(rect({-860, -256, 218, 10}, 4, fill(pal::white)) +
            line({-751, -246}, {-751, -34}, pal::white, 8));
    for (int i = 0; i < 9; ++i) {
        double x = -860 + 215 * i;
        s.moving(path("M-26 0H26L0 46Z", fill(spines[i % 6])), {-27, -1, 54, 48},
                 sway({x, -372}, 5, i * 0.13, 3));
    }
    // Painted after the flags, so that the cord lies over their upper edges.
    s.paint(path("M-921.5 -374Q-620 -350 -320 -374T321 -374T921.5 -374", stroke(pal::woodLip, 4)));
    std::string floor = rect({L, 170, full.w, 214}, 0, fill(pal::rgb(0xD9A46C)));
    for (double y = 200; y < 384; y += 40) floor += line({L, y}, {R, y}, pal::rgb(0xC48E57), 4);
    floor += ellipse({0, 300}, 520, 70, fill(pal::rgb(0x8FC7F2))) +
             ellipse({0, 300}, 470, 54, fill(pal::rgb(0xB5DBF7)));
    floor += rect({620, 120, 200, 40}, 10, fill(pal::orange)) +
             rect({630, 160, 14, 140}, 6, fill(pal::orangeLip)) +
             rect({796, 160, 14, 140}, 6, fill(pal::orangeLip));
    floor +=
        path("M-760 150h90l-12 120h-66z", fill(pal::coral)) + tree({-715, 150}, 110, pal::leaf);
    s.paint(floor);
    return s.done();
}

SymbolId jungle(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::rgb(0x8ED9C9), pal::rgb(0xE6F8D8));
    std::string far = path(ridge(L, R, -40, Bottom, 60, 3.5, 0.2), fill(pal::rgb(0x9BCFA5)));
    for (double x : {-700.0, -380.0, -120.0, 230.0, 520.0, 800.0})
        far += tree({x, 30}, 260, pal::rgb(0x6DB87A));
    s.paint(far);
    std::string mid = path(ridge(L, R, 110, Bottom, 26, 2.3, 0.5), fill(pal::rgb(0x58A655)));
    for (double x : {-840.0, -560.0, 600.0, 860.0}) {
        mid += rect({x - 22, -384, 44, 520}, 18, fill(pal::rgb(0x8A5E3B)));
        mid += circle({x, -330}, 130, fill(pal::leafDark)) +
               circle({x - 60, -290}, 80, fill(pal::leaf));
    }
    s.paint(mid);
    double phase = 0;
    // Still stubs that join the vines to the top edge. A vine hangs from -378 and its line begins
    // 4 lower, at -374, just where the stub ends. Both loops must keep the same list of x.
    for (double x : {-700.0, -430.0, 420.0, 720.0})
        s.paint(line({x, -384}, {x, -374}, pal::rgb(0x3C8D46), 8));
    for (double x : {-700.0, -430.0, 420.0, 720.0}) {
        std::string vine = path("M0 4C18 60 -18 120 0 200", stroke(pal::rgb(0x3C8D46), 8));
        // Five leaves, from y = 30 to 190, whose x moves from -5 to 11. Each is turned about its
        // own middle, which is why the transform repeats the ellipse's centre.
        for (double y = 30; y < 200; y += 40)
            vine += ellipse({y / 10 - 8, y}, 16, 8, fill(pal::rgb(0x4FAE4E)),
                            fmt::format(" transform=\"rotate(30 {} {})\"", y / 10 - 8, y));
        // Hung a little below the top edge, so that swinging corners stay inside the bounds.
        s.moving(vine, {-30, 0, 60, 212}, sway({x, -378}, 4, phase, 2));
        phase += 0.29;
    }
    std::string near = path(ridge(L, R, 200, Bottom, 12, 1.5, 0.1), fill("floor"));
    // Draws a leaf lying along the x axis from the origin, then turns it and moves it to b. SVG
    // applies the last transform first, so the leaf turns about its base. The curve reaches only
    // half way to its control points: a leaf of 300 is 48 wide on each side of the rib.
    auto leafAt = [](Point b, double len, double deg, Color c) {
        return group(path(fmt::format("M0 0Q{0} {1} {2} 0Q{0} {3} 0 0Z", num(len * 0.5),
                                      num(-len * 0.32), num(len), num(len * 0.32)),
                          fill(c)) +
                         line({0, 0}, {len * 0.9, 0}, darker(c, 0.15), 4),
                     fmt::format("translate({} {}) rotate({})", num(b.x), num(b.y), num(deg)));
    };
    // Four leaves fan out of each lower corner, the right ones mirroring the left: d = -150 gives
    // -120 on the left and -180 + 150 - 30 = -60 on the right. Negative angles point upwards here.
    for (double d : {-150.0, -120.0, -95.0, -60.0})
        near += leafAt({-921, 384}, 300, d + 30, pal::leaf) +
                leafAt({921, 384}, 300, -180 - d - 30, pal::leafDark);
    near += flower({-600, 300}, 18, pal::coral) + flower({560, 320}, 16, pal::pink) +
            flower({-260, 340}, 12, pal::sun);
    s.paint(near, linear("floor", {{0, pal::rgb(0x6DBE56)}, {1, pal::rgb(0x4E9E44)}}));
    s.moving(
        butterfly({0, 0}, 44, pal::blue), {-24, -18, 48, 34},
        [](double t) { return At(260 + 90 * wave(t, 1), -60 + 25 * wave(t, 4)); }, 4);
    return s.done();
}

SymbolId snowScene(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::rgb(0x9CCBEF), pal::rgb(0xEAF6FF));
    clouds(s, {{-560, -300}, {380, -290}});
    s.paint(mountain({-520, -150}, 560, 260, pal::rgb(0xA9BEDC), true) +
            mountain({-80, -210}, 640, 320, pal::rgb(0x98B0D4), true) +
            mountain({480, -140}, 620, 250, pal::rgb(0xAFC3E0), true));
    std::string mid = path(ridge(L, R, 70, Bottom, 30, 1.5, 0.3), fill(pal::rgb(0xDDEBF8)));
    // The pines farther out stand slightly higher: y is 109.6 at x = -520 and 103.6 at x = -820.
    for (double x : {-820.0, -700.0, -520.0, 560.0, 700.0, 860.0})
        mid += pine({x, 120 - std::abs(x) * 0.02}, 170, pal::rgb(0x3F8F6B), true);
    s.paint(mid);
    std::string near = path(ridge(L, R, 170, Bottom, 14, 1.2, 0.6), fill("drift"));
    near += ellipse({-420, 330}, 120, 20, fill(pal::rgb(0xC9DCF0))) +
            ellipse({380, 300}, 150, 22, fill(pal::rgb(0xC9DCF0)));
    // All the parts of the snowman are placed from this point, so it can be moved by changing this
    // alone. The three balls overlap, and the scarf covers the join of the upper two.
    Point m{700, 330};
    near += circle({m.x, m.y - 50}, 60, fill(pal::white)) +
            circle({m.x, m.y - 140}, 44, fill(pal::white)) +
            circle({m.x, m.y - 205}, 32, fill(pal::white));
    near += circle({m.x - 11, m.y - 212}, 5, fill(pal::ink)) +
            circle({m.x + 11, m.y - 212}, 5, fill(pal::ink)) +
            path(fmt::format("M{} {}l34 6l-34 6z", m.x, m.y - 202), fill(pal::orange));
    near += path(fmt::format("M{} {}q30 14 60 0v16q-30 10 -60 0z", m.x - 30, m.y - 180),
                 fill(pal::coral));
    near += line({m.x - 40, m.y - 150}, {m.x - 95, m.y - 190}, pal::trunk, 7) +
            line({m.x + 40, m.y - 150}, {m.x + 95, m.y - 185}, pal::trunk, 7);
    s.paint(near, linear("drift", {{0, pal::snow}, {1, pal::rgb(0xD8E8F7)}}));
    Scatter r(9);
    // Each flake slides 40 to the left as it falls. The smallest x is L + 40, so even that flake
    // ends at L and not beyond it. The random phase spreads the flakes over the height of the
    // fall.
    for (int i = 0; i < 16; ++i) {
        double x = r(L + 40, R - 40);
        s.moving(snowflake({0, 0}, r(7, 12)), {-13, -13, 26, 26},
                 travel({x, -370}, {x - 40, 360}, r(0, 1)));
    }
    return s.done();
}

SymbolId nightScene(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::rgb(0x1E1F4B), pal::rgb(0x5A4E9E));
    Scatter r(21);
    std::string sky = stars(r, 60, {L, -380, R - L, 380}, 1.5, 3, pal::rgb(0xFFFFFF, 210));
    sky +=
        circle({460, -230}, 110, fill("moonGlow")) + crescent({460, -230}, 62, pal::rgb(0xFFF1B5));
    s.paint(sky, radial("moonGlow", {{0, pal::rgb(0xFFF1B5, 110)}, {1, pal::rgb(0xFFF1B5, 0)}}));
    double phase = 0;
    for (Point p : {Point{-720, -260}, {-400, -150}, {-120, -300}, {180, -200}, {760, -120}}) {
        s.moving(twinkle({0, 0}, 14, pal::sunHalo), {-15, -15, 30, 30}, glow(p, phase));
        phase += 0.21;
    }
    std::string hills = path(ridge(L, R, -10, Bottom, 44, 2, 0.3), fill(pal::rgb(0x3E4A8A)));
    hills += path(ridge(L, R, 70, Bottom, 30, 1.5, 0.7), fill(pal::rgb(0x2F6A6A)));
    for (double x : {-780.0, -600.0, 620.0, 820.0})
        hills += tree({x, 110}, 180, pal::rgb(0x25585A));
    hills += house({-400, 110}, 150, 190, pal::rgb(0x6B6FB0), pal::rgb(0x4A4C8A));
    // The lit windows lie evenly about the house's middle, -400, and have to move with it.
    hills += rect({-450, 10, 33, 33}, 4, fill(pal::rgb(0xFFE27A))) +
             rect({-383, 10, 33, 33}, 4, fill(pal::rgb(0xFFE27A)));
    s.paint(hills);
    s.paint(path(ridge(L, R, 170, Bottom, 14, 1.2, 0.15), fill(pal::rgb(0x2D7F5E))));
    phase = 0;
    for (Point p : {Point{-600, 200}, {-250, 260}, {150, 210}, {480, 280}, {760, 230}}) {
        // The motion captures p and phase by value, so each firefly keeps its own place and timing
        // although phase changes right after the call.
        s.moving(circle({0, 0}, 14, fill(pal::rgb(0xFFF59D, 90))) +
                     circle({0, 0}, 6, fill(pal::rgb(0xFFF59D))),
                 {-15, -15, 30, 30}, [p, phase](double t) {
                     // The fade runs between 0 and 1 and goes through four glows while the firefly
                     // crosses its path once.
                     return At(p.x + 30 * wave(t, 1, phase), p.y + 18 * wave(t, 3, phase))
                         .fade(0.5 + 0.5 * wave(t, 4, phase));
                 });
        phase += 0.23;
    }
    return s.done();
}

SymbolId desert(MovieBuilder& mb)
{
    Scene s(mb);
    s.sky(pal::rgb(0x7FC8F0), pal::rgb(0xFFE9C2)).paint(sun({-300, -230}, 70));
    clouds(s, {{-760, -300}, {520, -300}});
    std::string mesa = path("M-921.5 40V-60Q-900 -90 -860 -90H-640Q-610 -90 -600 -60L-560 40Z",
                            fill(pal::rgb(0xE79A68))) +
                       path("M440 40L480 -40Q490 -70 520 -70H700Q730 -70 740 -40L780 40Z",
                            fill(pal::rgb(0xE79A68)));
    s.paint(mesa + path(ridge(L, R, 40, Bottom, 30, 1.4, 0.25), fill(pal::rgb(0xF7CF8E))));
    s.paint(path(ridge(L, R, 120, Bottom, 24, 1.1, 0.65), fill(pal::rgb(0xF3C27A))) +
            cactus({-720, 200}, 200) + cactus({620, 170}, 150) +
            rock({-400, 200}, 90, 50, pal::rgb(0xC98E64)));
    s.paint(path(ridge(L, R, 210, Bottom, 10, 1.2, 0.4), fill("sand")) +
                rock({450, 330}, 70, 40, pal::rgb(0xC98E64)),
            linear("sand", {{0, pal::sand}, {1, pal::rgb(0xEFB96C)}}));
    s.moving(
        circle({0, 0}, 26, stroke(pal::rgb(0xB88A55), 5)) +
            path("M-18 -10Q0 10 18 -10M-14 12Q0 -8 16 14", stroke(pal::rgb(0xB88A55), 4)),
        {-30, -30, 60, 60},
        [](double t) {
            // The hops come from the absolute value, so the six waves give twelve, each 20 high.
            // Eight whole turns end at the starting angle. The weed is unseen until t = 0.04, full
            // from 0.14 to 0.84 and gone from 0.94, which hides its jump from the right end back
            // to the left.
            return At(-860 + 1720 * t, 300 - 20 * std::abs(wave(t, 6)))
                .rotate(360 * 8 * t)
                .fade(std::clamp(std::min(t - 0.04, 0.94 - t) / 0.1, 0.0, 1.0));
        },
        3);
    return s.done();
}

SymbolId kitchen(MovieBuilder& mb)
{
    Scene s(mb);
    std::string room = rect(full, 0, fill(pal::rgb(0xFFF3DF)));
    // Tiles of 54 on a grid of 60 leave joints of 6. The rows start at -60, 0 and 60, and the
    // counter, from 100 down, covers the foot of the last.
    for (double x = L; x < R; x += 60)
        for (double y = -60; y < 120; y += 60)
            room += rect({x + 3, y + 3, 54, 54}, 8, fill(pal::rgb(0xE3F1EC)));
    room += rect({-260, -300, 520, 260}, 18, fill(pal::white)) +
            rect({-246, -286, 492, 232}, 10, fill("pane"));
    room += cloud({-100, -150}, 140) + tree({140, -54}, 120, pal::leaf);
    room += line({0, -286}, {0, -54}, pal::white, 10);
    room += path("M-280 -320H280V-290Q140 -260 0 -296Q-140 -260 -280 -290Z", fill(pal::coral));
    room += rect({-290, -60, 580, 22}, 8, fill(pal::woodLip));
    room += path("M-120 -60h60l-8 -46h-44z", fill(pal::orange)) +
            circle({-90, -128}, 26, fill(pal::leaf)) + circle({-72, -112}, 20, fill(pal::leafDark));
    const Color jars[] = {pal::coral, pal::sun, pal::right, pal::blue};
    // The shelves stand wholly outside a 4:3 screen, so that none shows there as a stub, and
    // low enough that the home button of a wide screen covers no jar.
    const double shelf = -180;
    room += rect({-850, shelf, 320, 16}, 6, fill(pal::woodLip)) +
            rect({530, shelf, 320, 16}, 6, fill(pal::woodLip));
    for (int i = 0; i < 4; ++i) {
        double x = -820 + 80.0 * i;
        room += rect({x, shelf - 90, 64, 90}, 14, fill(pal::rgb(0xFFFFFF, 200))) +
                rect({x + 6, shelf - 60, 52, 56}, 10, fill(jars[i])) +
                rect({x - 2, shelf - 102, 68, 16}, 6, fill(pal::woodLip));
        // The right shelf takes the same four colours two places on, so the two shelves do not
        // match item by item.
        room += circle({576 + 78.0 * i, shelf - 40}, 34, fill(pal::rgb(0xC9CED8))) +
                circle({576 + 78.0 * i, shelf - 40}, 22, fill(jars[(i + 2) % 4]));
    }
    s.paint(room, linear("pane", {{0, pal::skyTop}, {1, pal::skyLow}}));
    // A still piece of cord from the ceiling. The swinging lamp hangs from -378 and its own cord
    // starts 2 lower, so the two overlap and no gap opens as it sways.
    s.paint(line({-400, -384}, {-400, -372}, pal::ink, 4));
    s.moving(line({0, 2}, {0, 120}, pal::ink, 4) +
                 path("M-60 170Q-56 120 0 116Q56 120 60 170Z", fill(pal::sun)) +
                 ellipse({0, 172}, 20, 8, fill(pal::rgb(0xFFF6C8))),
             {-62, 0, 124, 184}, sway({-400, -378}, 3, 0, 2));
    std::string counter = rect({L, 100, full.w, 30}, 0, fill(pal::rgb(0xC08A5A))) +
                          rect({L, 130, full.w, 254}, 0, fill(pal::rgb(0x8FB8DE)));
    // Eight doors, 210 wide with gaps of 20; the last ends at 918.5, just inside the frame.
    for (double x = L + 20; x < R; x += 230) {
        counter += rect({x, 150, 210, 214}, 14, fill(pal::rgb(0xA7CBEA)));
        // Soft round knobs: a dark bar would read as a minus beside the sums on the counter.
        counter += circle({x + 105, 178}, 10, fill(pal::rgb(0x6E8DB5)));
    }
    counter += rect({540, 40, 150, 70}, 16, fill(pal::rgb(0x5A6A8A))) +
               rect({520, 40, 190, 16}, 8, fill(pal::rgb(0x4A5878)));
    counter += rect({-700, 50, 40, 56}, 8, fill(pal::white)) +
               path("M-660 62q22 0 22 18t-22 18", stroke(pal::white, 8));
    s.paint(counter);
    // The steam starts above the pot's lid and spreads as it rises, from 16 apart to 25. Dividing
    // by 3.0 matters: in whole numbers i / 3 is 0 for all three, and the puffs would rise
    // together.
    for (int i = 0; i < 3; ++i)
        s.moving(circle({0, 0}, 16, fill(pal::rgb(0xFFFFFF, 170))), {-17, -17, 34, 34},
                 travel({615.0 + 16 * i, 30}, {600.0 + 25 * i, -150}, i / 3.0, 2));
    return s.done();
}

// A row of the table below. The painter is a plain function pointer, so the table can be constexpr
// and is ready before any code runs.
struct Setting
{
    std::string_view name;
    SymbolId (*make)(MovieBuilder&);
};

SymbolId park(MovieBuilder& mb)
{
    Scene s(mb);
    greenCountry(s, true);
    // The text is split between two numbers of one point, so the space before the first closing
    // quote is needed: without it 40 and 160 would join into 40160.
    std::string things = path(
        "M-40 160C-120 220 120 260 -40 300S-300 360 -320 384H320C260 340 200 300 260 250S40 200 40 "
        "160Z",
        fill(pal::rgb(0xEBD9B4)));
    things += rect({-760, 130, 200, 16}, 8, fill(pal::woodLight)) +
              rect({-760, 104, 200, 16}, 8, fill(pal::woodLight)) +
              rect({-740, 146, 14, 44}, 5, fill(pal::woodLip)) +
              rect({-594, 146, 14, 44}, 5, fill(pal::woodLip));
    things += ellipse({640, 180}, 170, 46, fill(pal::rgb(0x7CC4EA))) +
              ellipse({640, 176}, 150, 36, fill(pal::rgb(0x9ED8F5))) +
              ellipse({600, 170}, 50, 8, fill(pal::rgb(0xC6EBFB)));
    s.paint(things);
    // Drifts 40 about the pond's middle, (640, 160) against 640 for the ellipses, whose half
    // widths are 170 and 150, so it stays on the water.
    s.moving(path("M-18 0Q0 -14 18 0Q0 10 -18 0Z", fill(pal::white)) +
                 circle({14, -8}, 8, fill(pal::white)) +
                 path("M20 -8l8 3l-8 3z", fill(pal::orange)),
             {-20, -18, 50, 30}, drift({640, 160}, 40, 0));
    tufts(s, pal::grassDark, {{-700, 320}, {-420, 290}, {380, 300}, {760, 340}});
    return s.done();
}

// A new backdrop needs its painter defined above and a row here. The names are also the words that
// the activities' declarations use, so renaming one breaks the declarations that ask for it.
constexpr Setting settings[] = {
    {"meadow", meadow},  {"beach", beach},      {"under water", underWater}, {"space", space},
    {"farm", farm},      {"town", town},        {"classroom", classroom},    {"jungle", jungle},
    {"snow", snowScene}, {"night", nightScene}, {"desert", desert},          {"kitchen", kitchen},
    {"park", park},
};

}  // namespace

const std::vector<std::string>& backdropNames()
{
    // Built at the first call and kept for the whole run, so the reference stays valid and callers
    // that run during start-up get the full list too.
    static const std::vector<std::string> names = namesOf(settings);
    return names;
}

SymbolId backdrop(MovieBuilder& mb, std::string_view name)
{
    // Runs the painter anew at each call, so to show one backdrop in several places, keep the
    // returned id and place it again.
    return named(settings, name, "backdrop").make(mb);
}

}  // namespace rz::kit
