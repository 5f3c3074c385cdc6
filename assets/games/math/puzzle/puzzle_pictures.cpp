/*
 * Builds the five pictures of the jigsaw as SVG text: a scene's `defs` hold its gradients and its
 * `body` the shapes that refer to them by id. `scene` picks a builder by number, and each builder
 * appends shapes to the body from back to front, so the order of the statements decides what
 * covers what. Coordinates run from the picture's top left, y downwards, and each builder first
 * paints the full width and height so that no piece has a blank part. The puzzle moves the body
 * under a piece's outline and clips it there, so shapes may run past the picture's edge. It puts
 * the `defs` beside a clip path whose id is `cut`, so no gradient may take that id.
 */
#include "games/math/puzzle/puzzle_pictures.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "kit/palette.h"
#include "kit/svg.h"

namespace rz::art::puzzle {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;

Color c(uint32_t rgb, uint8_t a = 255)
{
    return Color::rgb(rgb, a);
}

const double W = pictureWidth, H = pictureHeight;

// The id must be the one the scene later hands to `fill` as a `string_view`; a `Color` there would
// paint one flat colour instead.
std::string skyGradient(std::string_view id, Color top, Color low)
{
    return linear(id, {{0, top}, {1, low}});
}

// `at` is the middle of the flat base, not of the whole cloud: the right puff reaches 46 * s above
// it, while the base reaches only 22 * s below.
std::string cloud(Point at, double s)
{
    return ellipse({at.x, at.y}, 46 * s, 22 * s, fill(pal::cloud)) +
           circle({at.x - 18 * s, at.y - 14 * s}, 22 * s, fill(pal::cloud)) +
           circle({at.x + 14 * s, at.y - 20 * s}, 26 * s, fill(pal::cloud));
}

// Twelve rays, 30 degrees apart, run from r + 8 to r + 24, just clear of the halo at r + 6. Allow
// for the rays when placing a sun: the farm's, with r = 40 at y = 72, reaches 64 up and so stays 8
// below the top edge.
std::string sun(Point at, double r)
{
    std::string rays;
    for (int k = 0; k < 12; ++k) {
        double a = k * std::numbers::pi / 6;
        rays += line({at.x + (r + 8) * std::cos(a), at.y + (r + 8) * std::sin(a)},
                     {at.x + (r + 24) * std::cos(a), at.y + (r + 24) * std::sin(a)}, pal::sun, 7);
    }
    return rays + circle(at, r + 6, fill(pal::sunHalo)) + circle(at, r, fill(pal::sun));
}

// `at` is the middle of the bloom, and the stem hangs 26 below it. The petals' middles lie 9 out
// and about 10.6 apart; with a radius of 7 they overlap into one bloom, and the yellow heart goes
// on last to cover where they meet.
std::string flower(Point at, Color petals)
{
    std::string s = line({at.x, at.y}, {at.x, at.y + 26}, pal::leafDark, 4);
    for (int k = 0; k < 5; ++k) {
        double a = k * 2 * std::numbers::pi / 5;
        s += circle({at.x + 9 * std::cos(a), at.y + 9 * std::sin(a)}, 7, fill(petals));
    }
    return s + circle(at, 6, fill(pal::sun));
}

std::string starfish(Point at, double r, Color col)
{
    return path(polygon(starPoints(5, at, r, r * 0.45)), fill(col)) +
           circle(at, r * 0.18, fill(lighter(col, 0.4)));
}

// --- 1. A farm: a red barn and its silo, an apple tree, a fence and flowers under the sun ---

Scene farm()
{
    Scene s;
    s.defs = skyGradient("sky", pal::skyTop, pal::skyLow);
    std::string& b = s.body;
    b += rect({0, 0, W, H}, 0, fill(std::string_view("sky")));
    b += sun({660, 72}, 40);
    b += cloud({150, 70}, 1.2) + cloud({420, 52}, 0.9);
    // Each nearer ridge starts lower, at 250, 300 and 390, and is filled down to H, so it hides
    // the foot of the one behind. Drawn in another order, the far hill would cover the near grass.
    b += path(ridge(0, W, 250, H, 22, 1.4, 0.1), fill(pal::hillFar));
    b += path(ridge(0, W, 300, H, 14, 1.1, 0.6), fill(pal::grass));
    b += path(ridge(0, W, 390, H, 8, 1.8, 0.3), fill(pal::grassLight));
    // The path from the barn door.
    b += path("M150 340L230 340L300 480L40 480Z", fill(c(0xE8C98E)));
    // The silo.
    const Color silo = c(0x8FA7C4);
    // The silo comes before the barn because the barn's roof overhangs its wall by 20, to x = 320,
    // and has to lie over the silo, which begins at x = 300.
    b += rect({300, 150, 64, 190}, 0, fill(silo));
    b += ellipse({332, 150}, 32, 24, fill(darker(silo)));
    for (int k = 0; k < 4; ++k)
        b += line({300, 190.0 + 40 * k}, {364, 190.0 + 40 * k}, darker(silo), 4);
    // The barn.
    const Color red = c(0xD94B3A), roof = c(0x9E2E26);
    b += rect({80, 180, 220, 160}, 0, fill(red));
    b += path("M60 190L190 96L320 190Z", fill(roof));
    b += path("M190 120L242 158L138 158Z", fill(pal::white));
    b += rect({170, 132, 40, 26}, 2, fill(c(0x5B3A29)));
    // The red door is inset by 8 at the left, right and top but ends at the same y = 340 as the
    // white frame, so the frame has no sill. The cross runs between the corners of the red part.
    b += rect({140, 250, 100, 90}, 0, fill(pal::white));
    b += rect({148, 258, 84, 82}, 0, fill(red));
    b += line({148, 258}, {232, 340}, pal::white, 8) + line({232, 258}, {148, 340}, pal::white, 8);
    b += rect({96, 210, 36, 30}, 0, fill(pal::white)) +
         rect({248, 210, 36, 30}, 0, fill(pal::white));
    b += rect({100, 214, 28, 22}, 0, fill(c(0x6EC3F5))) +
         rect({252, 214, 28, 22}, 0, fill(c(0x6EC3F5)));
    // The apple tree.
    b += rect({560, 210, 30, 140}, 8, fill(pal::trunk));
    // The dark circle goes first and the three lighter ones over it, which leaves dark leaf
    // showing at the rim as shade. The apples that follow all lie inside these circles; move them
    // with the crown.
    b += circle({575, 180}, 72, fill(pal::leafDark)) + circle({540, 200}, 50, fill(pal::leaf)) +
         circle({612, 196}, 52, fill(pal::leaf)) + circle({578, 150}, 50, fill(pal::leaf));
    for (Point p : {Point{540, 170}, Point{600, 150}, Point{620, 210}, Point{560, 225},
                    Point{585, 190}, Point{520, 215}})
        b += circle(p, 11, fill(pal::coral)) + circle({p.x + 3, p.y - 4}, 3, fill(pal::white));
    // The fence.
    for (double x = 380; x < W + 20; x += 46) b += rect({x, 318, 16, 74}, 3, fill(pal::woodLight));
    // The rails come after the posts to lie in front of them. They end at x = 770, a fixed number,
    // while the posts follow W.
    b += rect({370, 334, 400, 12}, 3, fill(pal::wood)) +
         rect({370, 366, 400, 12}, 3, fill(pal::wood));
    // Flowers in the grass.
    const Color petals[] = {pal::pink, pal::white, pal::purple, pal::coral, pal::lemon};
    // The colours repeat after five, so k = 5 is pink again, and odd flowers stand 22 lower. The
    // literal 330.0 makes the sum a double: an int worked out from k would be a narrowing
    // conversion inside the braces and would not compile.
    for (int k = 0; k < 9; ++k) b += flower({330.0 + 46 * k, 420.0 + 22 * (k % 2)}, petals[k % 5]);
    b += flower({40, 420}, pal::pink) + flower({85, 440}, pal::white);
    return s;
}

// --- 2. The seaside: a sailing boat, a lighthouse, a sand castle and a beach umbrella ---

Scene seaside()
{
    Scene s;
    s.defs = skyGradient("sky", pal::skyTop, pal::skyLow) +
             linear("sea", {{0, pal::sea}, {1, pal::deepSea}});
    std::string& b = s.body;
    b += rect({0, 0, W, H}, 0, fill(std::string_view("sky")));
    b += sun({110, 80}, 42);
    b += cloud({330, 60}, 1.0) + cloud({560, 40}, 0.8);
    // The point is the left wing tip, not the bird's middle: the two relative curves go 24 to the
    // right each, so the gull at 250 ends at 298.
    for (Point g : {Point{250, 120}, Point{290, 100}, Point{470, 130}})
        b += path(fmt::format("M{} {}q12 -12 24 0q12 -12 24 0", g.x, g.y), stroke(pal::ink, 4));
    b += rect({0, 230, W, 150}, 0, fill(std::string_view("sea")));
    // Odd rows start 40 further right, at 60 instead of 20, so that the waves of neighbouring rows
    // don't line up. Each wave is 56 long in a step of 110, and the last in a row may run over the
    // right edge.
    for (int row = 0; row < 4; ++row) {
        for (double x = 20 + 40 * (row % 2); x < W; x += 110)
            b += path(fmt::format("M{} {}q14 -10 28 0q14 -10 28 0", x, 260 + 30 * row),
                      stroke(c(0xFFFFFF, 150), 4));
    }
    // The lighthouse on its rock.
    b += path("M610 330Q600 290 640 280L720 280Q750 300 740 340Z", fill(pal::stone));
    b += path("M645 290L655 130L705 130L715 290Z", fill(pal::white));
    // The tower spreads from 50 wide at y = 130 to 70 at y = 290, so the terms in k make the lower
    // stripes a little wider. The first goes from 654 to 706 along its top, the last from 651.6 to
    // 708.4.
    for (int k = 0; k < 3; ++k) {
        double y = 150 + 50 * k;
        b += path(fmt::format("M{} {}L{} {}L{} {}L{} {}Z", 654 - 1.2 * k, y, 706 + 1.2 * k, y,
                              708 + 1.4 * k, y + 25, 652 - 1.4 * k, y + 25),
                  fill(pal::coral));
    }
    b += rect({650, 100, 60, 32}, 4, fill(pal::lemon)) +
         path("M642 100L680 70L718 100Z", fill(pal::coral));
    b += path("M650 112L560 90L560 134Z", fill(c(0xFFF3B0, 160)));
    // The sailing boat.
    b += path("M360 300L560 300L530 340L390 340Z", fill(c(0x8A4B2A)));
    b += rect({360, 296, 200, 10}, 3, fill(pal::white));
    b += rect({455, 120, 8, 180}, 3, fill(pal::woodLip));
    // The sails stop 5 short of the mast on either side, at 450 and 468 against a mast from 455 to
    // 463; the flag starts right at its edge.
    b += path("M450 130L450 290L350 290Z", fill(pal::white));
    b += path("M468 140L468 290L548 290Z", fill(pal::coral));
    b += path("M463 120L500 130L463 140Z", fill(pal::blue));
    // The beach.
    b += path(ridge(0, W, 380, H, 10, 1.2, 0.2), fill(pal::sand));
    // The sand castle.
    const Color castle = c(0xE2B866), castleDark = c(0xC99A45);
    b += rect({120, 360, 140, 80}, 0, fill(castle));
    b += rect({100, 330, 50, 110}, 0, fill(castle)) + rect({230, 330, 50, 110}, 0, fill(castle));
    // Three battlements for each tower, 14 wide with gaps of 3. They reach down to y = 334, 4 into
    // the tower that starts at 330, so no seam shows.
    for (double x : {100.0, 117.0, 134.0, 230.0, 247.0, 264.0})
        b += rect({x, 320, 14, 14}, 0, fill(castle));
    // The curve's control point is at y = 380, but the arch itself rises only halfway there from
    // 400, to y = 390.
    b += path("M170 440L170 400Q190 380 210 400L210 440Z", fill(castleDark));
    b += line({125, 330}, {125, 290}, pal::ink, 3) +
         path("M125 290L150 298L125 306Z", fill(pal::coral));
    // The bucket and spade.
    b += path("M320 400L360 400L354 450L326 450Z", fill(pal::blue)) +
         path("M322 402Q340 370 358 402", stroke(pal::ink, 3));
    b += line({380, 380}, {396, 440}, pal::woodLip, 5) +
         path("M388 436L404 436L406 462L392 466Z", fill(pal::teal));
    // The beach umbrella.
    b += line({560, 300}, {585, 450}, pal::ink, 6);
    // The canopy follows the pole because it hides the pole's upper end at y = 300. The two coral
    // panels then lie on the lemon shape and leave a lemon stripe between them.
    b += path("M470 330Q560 240 660 300Z", fill(pal::lemon));
    b += path("M470 330Q540 270 565 266L560 318Z", fill(pal::coral));
    b += path("M565 266Q620 262 660 300L612 306Z", fill(pal::coral));
    b += starfish({470, 440}, 22, pal::orange) + starfish({680, 430}, 18, pal::pink);
    return s;
}

// --- 3. Space: a rocket among the stars, a ringed planet, the Moon and the Earth ---

Scene space()
{
    Scene s;
    s.defs = linear("night", {{0, pal::space}, {1, c(0x3A2C6E)}}) +
             radial("earth", {{0, c(0x6FC3FF)}, {1, c(0x2563C9)}}, 0.35, 0.35);
    std::string& b = s.body;
    b += rect({0, 0, W, H}, 0, fill(std::string_view("night")));
    // One scatter serves all the stars, so adding a draw or changing the order moves every later
    // star. The opacity is drawn between 150 and 255 to fit the `uint8_t` it is cast to.
    Scatter r(7);
    for (int k = 0; k < 70; ++k) {
        Point p{r(0, W), r(0, H)};
        b += circle(p, r(1.5, 3.5), fill(c(0xFFFFFF, uint8_t(r(150, 255)))));
    }
    for (Point p :
         {Point{60, 300}, Point{300, 60}, Point{470, 420}, Point{710, 220}, Point{250, 400}})
        b += path(polygon(starPoints(4, p, 12, 3)), fill(pal::sunHalo));
    // The ringed planet: the back of its ring, the planet, the front of the ring.
    const std::string tilt = "rotate(-18 170 140)";
    // The ends are 220 apart, twice the radius of 110, so each arc is exactly half the ellipse.
    // Sweep flag 1 takes the upper half and 0, further down, the lower. Both halves turn about the
    // planet's middle, 170 140, and so still meet at the ends.
    b += group(path("M60 140A110 26 0 0 1 280 140", stroke(c(0xF2C879), 10)), tilt);
    b += circle({170, 140}, 58, fill(pal::orange));
    b += path("M118 120Q170 104 224 124", stroke(c(0xFFB070), 10)) +
         path("M114 152Q170 170 226 150", stroke(c(0xD9651E), 8));
    b += group(path("M60 140A110 26 0 0 0 280 140", stroke(c(0xF2C879), 10)), tilt);
    // The Moon.
    b += circle({640, 90}, 44, fill(c(0xE4E6EE)));
    b += circle({625, 78}, 10, fill(pal::stone)) + circle({655, 104}, 8, fill(pal::stone)) +
         circle({650, 70}, 5, fill(pal::stone));
    // The Earth.
    b += circle({610, 380}, 86, fill(std::string_view("earth")));
    // Nothing clips the land to the globe, so its points must stay within 86 of (610, 380); the
    // farthest, (680, 425), is about 83 away.
    b += path(smooth({{560, 330}, {600, 320}, {625, 350}, {600, 380}, {570, 372}}, true),
              fill(pal::grass)) +
         path(smooth({{620, 400}, {665, 385}, {680, 425}, {640, 450}}, true), fill(pal::grass));
    b += ellipse({585, 430}, 30, 10, fill(c(0xFFFFFF, 200))) +
         ellipse({650, 330}, 26, 8, fill(c(0xFFFFFF, 200)));
    // The rocket, flying up to the right.
    std::string rocket;
    // The rocket is drawn upright about its own origin. The flames start at y = 70 and the body,
    // drawn later, ends at 80, which hides their tops.
    rocket += path("M-34 70Q-40 120 0 150Q40 120 34 70Z", fill(pal::orange));
    rocket += path("M-20 70Q-22 105 0 126Q22 105 20 70Z", fill(pal::lemon));
    rocket += path("M-40 30L-72 90L-36 80Z", fill(pal::coral)) +
              path("M40 30L72 90L36 80Z", fill(pal::coral));
    rocket += path("M-40 80L-40 -40Q-40 -110 0 -140Q40 -110 40 -40L40 80Z", fill(pal::white));
    rocket += path("M-30 -86Q-18 -122 0 -140Q18 -122 30 -86Z", fill(pal::coral));
    rocket += circle({0, -30}, 22, fill(pal::stone)) + circle({0, -30}, 15, fill(c(0x6EC3F5)));
    rocket += rect({-40, 50, 80, 14}, 0, fill(pal::coral));
    rocket += line({0, 64}, {0, 80}, pal::coral, 8);
    // The rotation applies first, about the rocket's origin, and then the move. The nose at (0,
    // -140) thus ends up near (456, 116).
    b += group(rocket, "translate(390 240) rotate(28)");
    return s;
}

// --- 4. Under the sea: fish among seaweed and coral, a crab, shells and bubbles ---

std::string fish(Point at, double s, Color body, Color fin, bool striped, bool left)
{
    // The fish is drawn facing left, eye at x = -30 and tail at the right. Facing right, only the
    // x scale turns negative, which mirrors it without turning it upside down: at x = 520 and
    // scale 0.8 the eye lands at 544.
    std::string f;
    f += path("M40 0L72 -26L68 0L72 26Z", fill(fin));
    f += ellipse({0, 0}, 52, 32, fill(body));
    if (striped) {
        f += path("M-16 -30Q-6 0 -16 30L-4 31Q6 0 -4 -31Z", fill(pal::white));
        f += path("M16 -28Q26 0 16 28L26 24Q34 0 26 -24Z", fill(pal::white));
    }
    f += path("M-6 -30Q6 -50 24 -26Z", fill(fin));
    f += circle({-30, -8}, 9, fill(pal::white)) + circle({-32, -8}, 5, fill(pal::ink));
    f += path("M-50 8Q-42 12 -38 6", stroke(pal::ink, 3));
    return group(f, fmt::format("translate({} {}) scale({} {})", at.x, at.y, left ? s : -s, s));
}

Scene underSea()
{
    Scene s;
    s.defs = linear("water", {{0, c(0x5FD0E6)}, {1, c(0x1B5C9E)}});
    std::string& b = s.body;
    b += rect({0, 0, W, H}, 0, fill(std::string_view("water")));
    // Each shaft of light is 60 wide at the top and 100 at the bottom, leaning right: the one at
    // 80 goes from 80..140 to 140..240. They come straight after the water, so they lighten
    // nothing else.
    for (double x : {80.0, 300.0, 520.0})
        b += path(fmt::format("M{} 0L{} 0L{} 380L{} 380Z", x, x + 60, x + 160, x + 60),
                  fill(c(0xFFFFFF, 40)));
    b += path(ridge(0, W, 410, H, 12, 1.3, 0.4), fill(pal::sand));
    // Seaweed.
    auto weed = [&](double x, double top, Color col) {
        // The stalk grows from y = 470 in steps of 40 and stops at the last step that does not
        // pass `top`, so it can end lower than asked: a top of 200 gives 230. The sway depends on
        // y alone, which bends all the stalks alike.
        std::vector<Point> pts;
        for (double y = 470; y >= top; y -= 40) pts.push_back({x + 14 * std::sin(y / 30), y});
        b += path(smooth(pts, false), stroke(col, 14));
    };
    weed(40, 200, pal::leafDark);
    weed(80, 260, pal::leaf);
    weed(700, 180, pal::leaf);
    weed(660, 250, pal::leafDark);
    weed(330, 330, pal::leaf);
    // Coral.
    auto coral = [&](Point base, Color col) {
        // The numbered fields let the base's x serve the trunk and both branches. For a base of
        // (200, 440) the trunk rises to y = 360, and the branches end at (170, 370) and (228,
        // 345).
        b += path(fmt::format("M{0} {1}L{0} {2}M{0} {3}L{4} {5}M{0} {6}L{7} {8}", base.x, base.y,
                              base.y - 80, base.y - 30, base.x - 30, base.y - 70, base.y - 45,
                              base.x + 28, base.y - 95),
                  stroke(col, 14));
    };
    coral({200, 440}, pal::pink);
    coral({560, 445}, pal::coral);
    // The fish.
    b += fish({240, 170}, 1.1, pal::orange, c(0xD9651E), true, true);
    b += fish({520, 110}, 0.8, pal::lemon, pal::blue, false, false);
    b += fish({590, 290}, 0.7, pal::purple, pal::pink, false, true);
    b += fish({150, 320}, 0.6, pal::teal, c(0x1B8C82), false, false);
    // The crab.
    std::string crab = ellipse({0, 0}, 40, 26, fill(pal::coral));
    // `side` mirrors every x, so one body of code draws both halves; the double literals keep the
    // products valid inside the braces.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k)
            crab += line({side * 30.0, 8.0 + 6 * k}, {side * 56.0, 20.0 + 10 * k}, c(0xC9452F), 5);
        crab += line({side * 26.0, -14}, {side * 44.0, -40}, c(0xC9452F), 6);
        // The opening of the claw is a painted triangle, not a hole. It repeats the first colour
        // of the water gradient, so change the two together.
        crab += circle({side * 50.0, -48}, 14, fill(pal::coral)) +
                path(fmt::format("M{} -48L{} -56L{} -44Z", side * 50.0, side * 66.0, side * 64.0),
                     fill(c(0x5FD0E6)));
        crab += line({side * 10.0, -22}, {side * 12.0, -38}, pal::ink, 3) +
                circle({side * 12.0, -42}, 7, fill(pal::white)) +
                circle({side * 12.0, -42}, 3.5, fill(pal::ink));
    }
    crab += path("M-12 6Q0 14 12 6", stroke(pal::ink, 3));
    b += group(crab, "translate(420 432)");
    b += starfish({110, 445}, 20, pal::orange) + starfish({640, 450}, 16, pal::lemon);
    b += path("M470 460Q485 425 500 460Z", fill(pal::rosePanel)) +
         path("M478 460L485 432L492 460", stroke(pal::pink, 2));
    // Bubbles.
    for (Point p : {Point{180, 120}, Point{170, 90}, Point{185, 60}, Point{470, 80}, Point{480, 50},
                    Point{640, 200}, Point{650, 160}, Point{360, 250}, Point{350, 220}})
        b += circle(p, 7, stroke(c(0xFFFFFF, 200), 3));
    return s;
}

// --- 5. A house under a rainbow: a garden with a tree, flowers and a butterfly ---

Scene houseAndRainbow()
{
    Scene s;
    s.defs = skyGradient("sky", pal::skyTop, pal::skyLow);
    std::string& b = s.body;
    b += rect({0, 0, W, H}, 0, fill(std::string_view("sky")));
    const Color bands[] = {c(0xE5533D), pal::orange, pal::sun, pal::right, pal::blue, pal::purple};
    // The radii fall from 250 to 170 by 16 while the stroke is 17, so neighbouring bands overlap
    // by 1 and no sky shows between them. The feet stand at y = 330, where the clouds, the grass
    // and the house are drawn over them later.
    for (int k = 0; k < 6; ++k) {
        double r = 250 - 16 * k;
        b += path(fmt::format("M{} 330A{} {} 0 0 1 {} 330", 520 - r, r, r, 520 + r),
                  stroke(bands[k], 17));
    }
    b += cloud({270, 310}, 1.1) + cloud({760, 320}, 1.0) + cloud({120, 80}, 0.9);
    b += sun({680, 70}, 36);
    b += path(ridge(0, W, 320, H, 16, 1.2, 0.2), fill(pal::grass));
    b += path(ridge(0, W, 410, H, 8, 2, 0.7), fill(pal::grassLight));
    // The house.
    b += rect({90, 200, 230, 160}, 0, fill(c(0xFFE7A8)));
    // The chimney reaches down to y = 180, inside the roof's triangle, and is drawn before it, so
    // the slope cuts it off cleanly.
    b += rect({250, 110, 36, 70}, 0, fill(c(0xB5523B)));
    for (int k = 0; k < 3; ++k)
        b += circle({268.0 + 12 * k, 92.0 - 22 * k}, 10.0 + 4 * k, fill(c(0xFFFFFF, 200)));
    b += path("M70 210L205 110L340 210Z", fill(pal::coral));
    // The outline is left open, without a Z, so the stroke follows the two slopes and not the
    // eaves.
    b += path("M70 210L205 110L340 210", stroke(c(0xB5523B), 8));
    b += rect({175, 270, 60, 90}, 6, fill(pal::blue)) + circle({222, 318}, 5, fill(pal::sun));
    for (double x : {112.0, 258.0}) {
        b += rect({x, 232, 46, 46}, 4, fill(pal::white));
        b += rect({x + 5, 237, 36, 36}, 2, fill(c(0x6EC3F5)));
        b += line({x + 23, 237}, {x + 23, 273}, pal::white, 4) +
             line({x + 5, 255}, {x + 41, 255}, pal::white, 4);
    }
    b += circle({205, 165}, 18, fill(pal::white)) + circle({205, 165}, 12, fill(c(0x6EC3F5)));
    // The garden path and the stepping stones.
    for (int k = 0; k < 4; ++k)
        b +=
            ellipse({205.0 + 14 * k, 380.0 + 26 * k}, 30.0 + 4 * k, 10.0 + 2 * k, fill(pal::stone));
    // The tree.
    b += rect({592, 250, 26, 120}, 8, fill(pal::trunk));
    b += circle({605, 220}, 62, fill(pal::leafDark)) + circle({575, 240}, 42, fill(pal::leaf)) +
         circle({640, 235}, 44, fill(pal::leaf)) + circle({605, 190}, 44, fill(pal::leaf));
    // Flowers.
    const Color petals[] = {pal::pink, pal::purple, pal::white, pal::coral, pal::lemon};
    for (int k = 0; k < 6; ++k) b += flower({350.0 + 40 * k, 420.0 + 18 * (k % 2)}, petals[k % 5]);
    // Starting two colours further on gives this group white first, then coral, lemon and pink.
    for (int k = 0; k < 4; ++k)
        b += flower({30.0 + 40 * k, 415.0 + 20 * (k % 2)}, petals[(k + 2) % 5]);
    // This strip goes over the foot of the walls and the door at y = 360 to set the house in the
    // grass, and sticks out 10 on each side.
    b += rect({80, 355, 250, 10}, 3, fill(pal::grassDark));
    // The butterfly.
    std::string fly =
        ellipse({-16, -10}, 20, 16, fill(pal::pink)) + ellipse({16, -10}, 20, 16, fill(pal::pink)) +
        ellipse({-13, 12}, 14, 11, fill(pal::purple)) +
        ellipse({13, 12}, 14, 11, fill(pal::purple)) + ellipse({0, 0}, 5, 20, fill(pal::ink)) +
        path("M-2 -18Q-8 -34 -14 -36M2 -18Q8 -34 14 -36", stroke(pal::ink, 2.5));
    b += group(fly, "translate(470 250) rotate(-12)");
    return s;
}

}  // namespace

// The number counts from 1 and is the frame on which the pieces show the picture. Any number
// outside 1 to 4, not just 5, gives the house, so a sixth picture needs its own case. The text is
// built anew on each call; the puzzle calls once per picture and shares the result among its
// pieces.
Scene scene(int picture)
{
    switch (picture) {
        case 1:
            return farm();
        case 2:
            return seaside();
        case 3:
            return space();
        case 4:
            return underSea();
        default:
            return houseAndRainbow();
    }
}

}  // namespace rz::art::puzzle
