// The balloon adventure's movie: a friend in a hot-air balloon, three panels of scenery that tile
// without end (sideways, or one above the other when the scene moves down), ten balloons or coins
// with their looks, burst, revealed card and pictures, the header bar and the celebration. The
// scenery is chosen by the activity's music, so activities that sound alike look alike.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "../drag/DragScene.h"
#include "../tap/quiz_art.h"
#include "content/content_class.h"
#include "games/Gen/scene/BalloonAdventure.h"
#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace svg = kit::svg;
namespace ba = games::balloon;

// build names them object1 to object10 and sets them 150 apart, from x -700 to x 650.
constexpr int objectCount = 10;
// The panels, the land and the decor are drawn in these measures with the origin in the middle: x
// runs from -921.5 to 921.5, and y from -384 at the top to 384 at the bottom.
constexpr double panelW = 1843, panelH = 768;
constexpr double objectY = -70;
constexpr double lookScale = 0.6;  // a balloon about 190 wide, a coin about 125
// The roar's keys in player are plain frame numbers up to 30 and must stay below boostFrames,
// where it ends. The bob turns halfway, at frame 24.
constexpr int bobFrames = 48, burstFrames = 10, boostFrames = 36;

// The things on the coins: the label each frame carries (and the voice it names) and its picture.
struct Thing
{
    // This text is the frame label, the words written under the picture and the source of the
    // voice file, so changing it changes all three. The picture has a name of its own: "fish" is
    // drawn from "tropical-fish".
    const char* name;
    const char* picture;
};
// The order gives the frames: dog is frame 1 and cow frame 11. The clip and the voices both follow
// the length of the list, so a new row needs no number changed elsewhere.
constexpr Thing livingThings[] = {{"dog", "dog"},
                                  {"cat", "cat"},
                                  {"rabbit", "rabbit"},
                                  {"tree", "deciduous-tree"},
                                  {"fish", "tropical-fish"},
                                  {"bird", "bird"},
                                  {"butterfly", "butterfly"},
                                  {"frog", "frog"},
                                  {"horse", "horse"},
                                  {"sunflower", "sunflower"},
                                  {"cow", "cow"}};
constexpr Thing nonLivingThings[] = {{"chair", "chair"},
                                     {"ball", "soccer-ball"},
                                     {"car", "automobile"},
                                     {"book", "green-book"},
                                     {"pencil", "pencil"},
                                     {"rock", "rock"},
                                     {"cup", "teacup-without-handle"},
                                     {"clock", "alarm-clock"},
                                     {"umbrella", "umbrella"},
                                     {"house", "house"},
                                     {"spoon", "spoon"}};

// What stands on the far ground of a scene that rises through the sky.
enum class Land
{
    // The position in this list seeds the scatter in airPanel: Meadow 3, Jungle 10, Seaside 17,
    // Towers 24. Reordering the names would move the birds and far balloons of the rising scenes.
    Meadow,
    Jungle,
    Seaside,
    Towers
};

// One scenery, by the music that goes with it.
struct Scenery
{
    // sceneryFor looks for music by exact text; tune is passed on with the music file in sounds.
    std::string_view music, tune;
    // The sky runs from skyTop down to skyLow, and far and near fill the two rows of hills. By the
    // sea the same two rows become the water, with boats, and the sand, with shells.
    Color skyTop, skyLow, far, near;
    // It counts for sideways scenes alone, where it also keeps farDecor and nearDecor out of the
    // panel, since the decor layers take their place.
    bool town;  // houses, trees and fences as decor layers over the panels
    Land land;
};
constexpr Scenery sceneries[] = {
    {"Gr1Bg39.mp3", "Counting Crickets", pal::rgb(0x6EC3F0), pal::rgb(0xCDEBFA), pal::rgb(0x9CD27A),
     pal::rgb(0x5DAE4B), false, Land::Meadow},
    {"Gr1Bg35.mp3", "Sunny Meadow", pal::rgb(0x7CC6EE), pal::rgb(0xD8F0FB), pal::rgb(0xA8D08D),
     pal::rgb(0x6BB85A), true, Land::Meadow},
    {"Gr1Bg38.mp3", "Jungle Hop", pal::rgb(0xF6B26B), pal::rgb(0xFDE7C2), pal::rgb(0xE0B070),
     pal::rgb(0xC98B45), false, Land::Jungle},
    {"Gr1Bg36.mp3", "Bubble Bounce", pal::rgb(0x58B7E8), pal::rgb(0xC7E9F8), pal::rgb(0x3A9AD9),
     pal::rgb(0xF1D7A0), false, Land::Seaside},
    {"Gr1Bg37.mp3", "Far Away Places", pal::rgb(0x7E6BC4), pal::rgb(0xF6C1C9), pal::rgb(0x9B7FC1),
     pal::rgb(0x6E5AA8), false, Land::Towers},
};

const Scenery& sceneryFor(std::string_view music)
{
    // An unknown music, or the empty one of an activity without a row, gets the first scenery, so
    // there is always something to draw. The reference stays good because the table lives as long
    // as the program.
    for (auto& s : sceneries) {
        if (s.music == music) return s;
    }
    return sceneries[0];
}

std::string cloud(double x, double y, double s)
{
    // A flat base with two bumps on it. At s 1 it reaches 90 to either side, 56 above y and 30
    // below, which tells how near a panel's side it may stand.
    return svg::ellipse({x, y}, 90 * s, 30 * s, svg::fill(pal::cloud)) +
           svg::ellipse({x - 30 * s, y - 22 * s}, 46 * s, 34 * s, svg::fill(pal::cloud)) +
           svg::ellipse({x + 34 * s, y - 16 * s}, 40 * s, 28 * s, svg::fill(pal::cloud));
}

// Rolling hills across a panel that repeat every 0.99 of its width, the step at which the game
// lays the panels side by side, so that the next panel's hills go on from where these are. They
// run on past both sides, so that the panel's edge cuts through the hill alone: a hill edge that
// met the sky's own edge would let the sky show through as a pale line down the join.
std::string hills(double y, double amplitude, int waves, double phase)
{
    // Three waves give a period of 0.99 * 1843 / 3 = 608.19. A panel step is then exactly three
    // periods, so the height at the next panel's left side is the height where it meets this one.
    // That needs a whole number of waves. The overhang on either side is a quarter period, here
    // about 152.
    const double l = -panelW / 2, period = 0.99 * panelW / waves, over = period / 4;
    std::vector<Point> top;
    // Eight points make a wave. The extra period / 8 in the limit makes sure that the last point
    // lies at or beyond the overhang, and not a step short of it.
    for (double x = l - over; x < l + panelW + over + period / 8; x += period / 8) {
        // The phase is a part of a whole turn: 0.25 starts the panel's left side on a crest. As y
        // grows downwards, the sine is subtracted to lift the hill.
        double a = 2 * 3.14159265358979 * ((x - l) / period + phase);
        top.push_back({x, y - amplitude * std::sin(a)});
    }
    // The open curve is closed into a shape by going down to y 394, ten below the panel's bottom
    // edge, and back under its first point, so that the sides and the underside of the shape stay
    // out of sight.
    return svg::smooth(top, false) + fmt::format("L{} {}L{} {}Z", svg::num(top.back().x),
                                                 svg::num(panelH / 2 + 10), svg::num(l - over),
                                                 svg::num(panelH / 2 + 10));
}

// Holds what the drawing methods share: the activity, the builder and the choices read from them.
// The fields are initialised in the order they are written, and coins and look read row, so they
// must stay after it. It keeps references alone to the activity and the builder and lives for one
// call of makeMovie.
struct Adventure
{
    const Activity& a;
    MovieBuilder& mb;
    // Null when there is no Game element or the name is unknown. The fields below allow for that:
    // coins is then false and look falls back to the first scenery.
    const ba::Activity* row = ba::activityOf(a.game ? a.game->attr("varient") : "");
    // Sets the whole make-up of the scene: panels of open air over a fixed land instead of panels
    // with their own sky and ground. The values left and right are drawn alike.
    bool down = a.game && a.game->attr("moveType") == "center";
    bool coins = row && row->list == ba::List::Pictures;
    const Scenery& look = sceneryFor(row ? row->music : "");

    // A panel 1843 by 768 around its centre; what crosses its sides meets the next panel's.
    SymbolId panel()
    {
        const double l = -panelW / 2, t = -panelH / 2;
        const Rect r{l, t, panelW, panelH};
        std::string body;
        // A rising scene has its sky and land in farLand, so its panels must not bring their own.
        if (down) return airPanel(r);
        // The parts are joined from back to front, as later shapes cover earlier ones: sky,
        // clouds, far decor, far hills, boats, near hills, near decor. The gradient is passed
        // apart from the body and is found by the name "sky".
        std::string defs = svg::linear("sky", {{0, look.skyTop}, {1, look.skyLow}});
        body = svg::rect(r, 0, svg::fill("sky"));
        for (auto [x, y, s] :
             {std::tuple{-640.0, -250.0, 1.0}, {-60.0, -300.0, 0.8}, {520.0, -230.0, 1.1}})
            body += cloud(x, y, s);
        if (!look.town) body += farDecor(l);
        body += svg::path(hills(170, 34, 3, 0), svg::fill(look.far));
        // The boats come after the far hills, which are the water here, and before the near ones,
        // so the sand can cover them but the water cannot.
        if (!look.town && look.land == Land::Seaside) {
            for (auto [x, y] : {std::pair{-560.0, 190.0}, {80.0, 200.0}, {640.0, 186.0}})
                body += sailboat({x, y});
        }
        // Five waves against the three of the far hills keep the two rows from running in step,
        // and both numbers are whole, so both rows still meet at the join.
        body += svg::path(hills(260, 18, 5, 0.25), svg::fill(look.near));
        if (!look.town) body += nearDecor(l);
        return svg::picture(mb, r, body, defs);
    }

    // What stands behind the far hills of a sideways scene, by its music's scenery, wholly inside
    // the panel so that nothing is cut where two panels meet.
    std::string farDecor(double l)
    {
        namespace sc = kit::scenery;
        // A fixed seed, and not a changing one, keeps the scenery the same from one build to the
        // next.
        svg::Scatter rnd(23);
        std::string s;
        switch (look.land) {
            case Land::Jungle:
                // The last palm stands at most 170 + 7 * 215 + 30 = 1705 from the left side of a
                // panel 1843 wide. They are set at y 215, lower than the lowest dip of the far
                // hills at 170 + 34 = 204, so the hills drawn next cover that line.
                for (int i = 0; i < 8; ++i)
                    s += sc::palm({l + 170 + i * 215 + rnd(-30, 30), 215}, rnd(150, 190),
                                  rnd(-25, 25));
                break;
            case Land::Towers:
                s += sc::mountain({-520, 40}, 520, 240, svg::lighter(look.far, 0.2), true);
                s += sc::mountain({380, 60}, 460, 200, svg::lighter(look.far, 0.1), true);
                break;
            case Land::Meadow:
                // The ninth tree stands at most 130 + 8 * 200 + 30 = 1760 from the left side.
                // Another one at this spacing would fall outside the panel.
                for (int i = 0; i < 9; ++i)
                    s += sc::tree({l + 130 + i * 200 + rnd(-30, 30), 190}, rnd(110, 140),
                                  svg::darker(look.far, 0.15));
                break;
            // Nothing is added here, as the boats have to be drawn after the far hills; panel does
            // that itself.
            case Land::Seaside:
                break;
        }
        return s;
    }

    // Bushes and flowers, or shells on the sand, along the near hills.
    std::string nearDecor(double l)
    {
        namespace sc = kit::scenery;
        svg::Scatter rnd(29);
        std::string s;
        // The last place is at most 90 + 11 * 150 + 25 = 1765 from the left side. The heights of
        // 300 to 340 lie below the near hills' lowest dip, 260 + 18 = 278, so everything stands on
        // the ground and not in the sky.
        for (int i = 0; i < 12; ++i) {
            const Point at{l + 90 + i * 150 + rnd(-25, 25), rnd(300, 340)};
            // By the sea each place gets a small white flower shape as its shell. Elsewhere every
            // third place, from the first on, has a bush, and the flowers between are yellow at
            // odd places and white at even ones.
            if (look.land == Land::Seaside)
                s += sc::flower(at, 8, pal::white);
            else if (i % 3 == 0)
                s += sc::bush(at, rnd(80, 110), svg::darker(look.near, 0.18));
            else
                s += sc::flower(at, 8, i % 2 ? pal::sun : pal::white);
        }
        return s;
    }

    // --- Rising through the sky ---

    // A panel of open air that the friend rises through: clouds, flocks of birds and far
    // balloons on nothing, so that the panels stack without a seam over the land behind them.
    SymbolId airPanel(Rect r)
    {
        // The scatter moves the birds and sizes the balloons by the scenery; the clouds are at
        // fixed places and look the same in each.
        svg::Scatter rnd(uint32_t(look.land) * 7 + 3);
        std::string body;
        for (auto [x, y, w] : {std::tuple{-720.0, -250.0, 230.0},
                               {-260.0, -290.0, 170.0},
                               {80.0, 40.0, 260.0},
                               {560.0, -170.0, 210.0},
                               {820.0, 200.0, 180.0},
                               {-560.0, 240.0, 200.0}})
            body += kit::scenery::cloud({x, y}, w);
        const Color birds[] = {pal::rgb(0x5B4A8C), pal::rgb(0x3F6FB5), pal::rgb(0x7A4E9C)};
        // Each flock is three birds 46 apart with the middle one 22 higher. The shifts of up to 6
        // are too small to let two of them change places.
        for (auto [x, y] : {std::pair{-450.0, -120.0}, {300.0, -300.0}, {640.0, 60.0}}) {
            for (int k = 0; k < 3; ++k)
                body += flyingBird({x + k * 46 + rnd(-6, 6), y + (k == 1 ? -22 : 0) + rnd(-5, 5)},
                                   rnd(16, 22), birds[size_t(k)]);
        }
        const Color far[] = {pal::teal, pal::coral, pal::sun};
        int n = 0;
        for (auto [x, y] : {std::pair{-820.0, -40.0}, {-60.0, -230.0}, {420.0, 280.0}})
            body += farBalloon({x, y}, rnd(22, 30), far[size_t(n++)]);
        // No sky is drawn under the body, so wherever nothing flies the land placed behind the
        // panels shows through.
        return svg::picture(mb, r, body);
    }

    static std::string flyingBird(Point c, double span, Color colour)
    {
        // Two arcs meet at c, one for each wing. The span counts for one wing: with 20 the bird is
        // 40 wide, and the bends are pulled towards points 12 above it. The line's thickness grows
        // with the span, so small birds do not look heavy.
        return svg::path(
            fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}", svg::num(c.x - span), svg::num(c.y),
                        svg::num(c.x - span / 2), svg::num(c.y - span * 0.6), svg::num(c.x),
                        svg::num(c.y), svg::num(c.x + span / 2), svg::num(c.y - span * 0.6),
                        svg::num(c.x + span), svg::num(c.y)),
            svg::stroke(colour, span * 0.22));
    }

    static std::string farBalloon(Point c, double rad, Color colour)
    {
        // The ropes come first, because their upper ends lie inside the envelope and are hidden by
        // it. Their lower ends, at 1.5 times the radius, are covered by the basket, which begins
        // at 1.45 and is drawn last.
        return svg::line({c.x - rad * 0.3, c.y + rad * 0.9}, {c.x - rad * 0.2, c.y + rad * 1.5},
                         pal::woodLip, 2.5) +
               svg::line({c.x + rad * 0.3, c.y + rad * 0.9}, {c.x + rad * 0.2, c.y + rad * 1.5},
                         pal::woodLip, 2.5) +
               svg::ellipse(c, rad, rad * 1.15, svg::fill(colour)) +
               svg::ellipse(c, rad * 0.4, rad * 1.15, svg::fill(svg::lighter(colour, 0.35))) +
               svg::rect({c.x - rad * 0.28, c.y + rad * 1.45, rad * 0.56, rad * 0.4}, 3,
                         svg::fill(pal::wood));
    }

    // A kite high over the land, its string running down behind the hills and its tail waving.
    static std::string kite(Point c, double size, Color colour, double lean)
    {
        // The point c is where the cross of the kite meets, not its middle: 0.4 of the height lies
        // above it and 0.6 below. The string starts at the lower tip and ends 6 times the size
        // below c, moved sideways by lean, so a negative lean sends it to the left.
        const double h = size, w = size * 0.7;
        std::string s =
            svg::path(fmt::format("M{} {}Q{} {} {} {}", svg::num(c.x), svg::num(c.y + h * 0.6),
                                  svg::num(c.x + lean * 0.4), svg::num(c.y + h * 3),
                                  svg::num(c.x + lean), svg::num(c.y + h * 6)),
                      svg::stroke(pal::rgb(0xFFFFFF, 200), 2.5));
        // Each of the four bends goes 22 down and comes back to the middle line, pulled 18 to the
        // left and to the right in turn.
        std::string tail = fmt::format("M{} {}", svg::num(c.x), svg::num(c.y + h * 0.6));
        for (int k = 1; k <= 4; ++k)
            tail += fmt::format("Q{} {} {} {}", svg::num(c.x + (k % 2 ? -18 : 18)),
                                svg::num(c.y + h * 0.6 + k * 22 - 11), svg::num(c.x),
                                svg::num(c.y + h * 0.6 + k * 22));
        s += svg::path(tail, svg::stroke(svg::darker(colour, 0.2), 3));
        // A bow sits at the end of each bend. Its corners are listed crosswise, so that the sides
        // cut each other and make two triangles instead of a box; sorting the points would lose
        // the bow.
        for (int k = 1; k <= 4; ++k)
            s += svg::path(svg::polygon({{c.x - 7, c.y + h * 0.6 + k * 22 - 4},
                                         {c.x + 7, c.y + h * 0.6 + k * 22 + 4},
                                         {c.x + 7, c.y + h * 0.6 + k * 22 - 4},
                                         {c.x - 7, c.y + h * 0.6 + k * 22 + 4}}),
                           svg::fill(k % 2 ? pal::sun : pal::white));
        // The body comes after string and tail to hide where they begin. A lighter quarter at the
        // upper right and a darker one at the lower left are then laid over it as folds.
        s += svg::path(svg::polygon({{c.x, c.y - h * 0.4},
                                     {c.x + w / 2, c.y},
                                     {c.x, c.y + h * 0.6},
                                     {c.x - w / 2, c.y}}),
                       svg::fill(colour));
        s += svg::path(svg::polygon({{c.x, c.y - h * 0.4}, {c.x + w / 2, c.y}, {c.x, c.y}}),
                       svg::fill(svg::lighter(colour, 0.3)));
        s += svg::path(svg::polygon({{c.x, c.y + h * 0.6}, {c.x - w / 2, c.y}, {c.x, c.y}}),
                       svg::fill(svg::darker(colour, 0.15)));
        return s;
    }

    // The land far below the rising friend, which stays where it is while the air goes by: the
    // sky, the sun, far hills with what the music's scenery has on them, and kites over them.
    SymbolId farLand()
    {
        namespace sc = kit::scenery;
        // Drawn to the same rectangle as a panel, but placed a single time by build, behind the
        // three panels.
        const double l = -panelW / 2, t = -panelH / 2;
        const Rect r{l, t, panelW, panelH};
        std::string defs = svg::linear("sky", {{0, look.skyTop}, {1, look.skyLow}});
        std::string body = svg::rect(r, 0, svg::fill("sky"));
        body += sc::sun({560, -200}, 78);
        svg::Scatter rnd(17);
        // A paler shade than the far colour itself, which leaves that colour for what stands on
        // these hills or for the water.
        body += svg::path(hills(200, 40, 3, 0.1), svg::fill(svg::lighter(look.far, 0.35)));
        switch (look.land) {
            case Land::Towers:
                // The mountains are centred at -560 and -160, since the skyline takes the right
                // half, from x 40 on.
                body += sc::mountain({-560, 120}, 520, 260, svg::lighter(look.far, 0.2), true);
                body += sc::mountain({-160, 150}, 440, 220, svg::lighter(look.far, 0.1), true);
                body += townSkyline(235, true);
                break;
            case Land::Jungle:
                // The ninth palm stands at most 140 + 8 * 200 + 30 = 1770 from the left side,
                // still inside the panel.
                for (int i = 0; i < 9; ++i)
                    body += sc::palm({l + 140 + i * 200 + rnd(-30, 30), 270}, rnd(130, 170),
                                     rnd(-30, 30));
                body += townSkyline(265, false);
                break;
            case Land::Seaside:
                // The far hills are only the coast here, so the water needs a band of its own,
                // from y 210 to 290. The boats' hulls end at 242 + 22 = 264 at the lowest and so
                // stay on it.
                body += svg::rect({l, 210, panelW, 80}, 0, svg::fill(look.far));
                for (auto [x, y] : {std::pair{-500.0, 238.0}, {120.0, 228.0}, {700.0, 242.0}})
                    body += sailboat({x, y});
                break;
            case Land::Meadow:
                body += townSkyline(250, false);
                break;
        }
        // Drawn after the skyline, palms and water, so that the near ground covers their lower
        // parts wherever it reaches up to them.
        body += svg::path(hills(300, 24, 5, 0.35), svg::fill(look.near));
        // The last tree stands at most 70 + 13 * 130 + 25 = 1785 from the left side. At y 330 or
        // more, trees and shells alike are lower than the hills' lowest dip, 300 + 24 = 324, and
        // so stand on the ground.
        for (int i = 0; i < 14; ++i)
            body +=
                look.land == Land::Seaside
                    ? sc::flower({l + 60 + i * 130 + rnd(-20, 20), rnd(330, 370)}, 7, pal::white)
                    : sc::tree({l + 70 + i * 130 + rnd(-25, 25), rnd(340, 372)}, rnd(70, 95),
                               svg::darker(look.near, 0.12));
        for (auto [x, y, colour, lean] : {std::tuple{-330.0, -190.0, pal::coral, 60.0},
                                          {140.0, -90.0, pal::teal, -50.0},
                                          {420.0, 20.0, pal::pink, 40.0}})
            body += kite({x, y}, 64, colour, lean);
        return svg::picture(mb, r, body, defs);
    }

    // A far town along the hills: houses of many colours, with towers and domes for the places
    // far away.
    std::string townSkyline(double base, bool towers)
    {
        namespace sc = kit::scenery;
        const Color walls[] = {pal::rgb(0xFFF1DC), pal::rgb(0xF7D9C4), pal::rgb(0xE8E0F5),
                               pal::rgb(0xFCE8B2)};
        const Color roofs[] = {pal::coral, pal::rgb(0x7E6BC4), pal::rgb(0xE58A4E), pal::teal};
        std::string s;
        // Seven houses stand between x 40 and 610. Their feet rise by 0, 6 and 12 in turn and
        // their heights change between 90 and 110, so the row does not look ruled. The roofs are
        // taken one place further on than the walls, which sets the pairs.
        for (int i = 0; i < 7; ++i) {
            const double x = 40 + i * 95;
            s += sc::house({x, base - (i % 3) * 6}, 80, 90 + (i % 2) * 20, walls[size_t(i % 4)],
                           roofs[size_t((i + 1) % 4)]);
        }
        if (towers) {
            // The towers come after the houses and stand in front of them. A dome of radius 34 is
            // centred on the top edge of each, and its spire reaches 10 down into the dome, so no
            // gap shows between them.
            for (double x : {250.0, 560.0}) {
                s += svg::rect({x - 24, base - 190, 48, 190}, 6, svg::fill(pal::rgb(0xFFF1DC)));
                s += svg::circle({x, base - 190}, 34, svg::fill(pal::rgb(0xF2A65A)));
                s += svg::rect({x - 3, base - 250, 6, 36}, 2, svg::fill(pal::rgb(0xF2A65A)));
                for (int k = 0; k < 3; ++k)
                    s += svg::rect({x - 8, base - 150 + k * 45, 16, 24}, 8,
                                   svg::fill(pal::rgb(0x6E5AA8)));
            }
        }
        return s;
    }

    static std::string sailboat(Point c)
    {
        // The point c is the middle of the deck, with the hull 22 below it and the mast 110 above.
        // The boat is not even about c: it reaches 60 to the left and, with its larger sail, 70 to
        // the right.
        return svg::path(fmt::format("M{} {}L{} {}L{} {}L{} {}Z", svg::num(c.x - 60), svg::num(c.y),
                                     svg::num(c.x + 60), svg::num(c.y), svg::num(c.x + 42),
                                     svg::num(c.y + 22), svg::num(c.x - 42), svg::num(c.y + 22)),
                         svg::fill(pal::coral)) +
               svg::rect({c.x - 3, c.y - 110, 6, 110}, 2, svg::fill(pal::woodLip)) +
               svg::path(
                   svg::polygon({{c.x + 6, c.y - 104}, {c.x + 6, c.y - 10}, {c.x + 70, c.y - 10}}),
                   svg::fill(pal::white)) +
               svg::path(
                   svg::polygon({{c.x - 6, c.y - 84}, {c.x - 6, c.y - 10}, {c.x - 50, c.y - 10}}),
                   svg::fill(pal::sun));
    }

    // The town's decor: houses, trees and a fence, one layer each, drawn over each panel. Four of
    // each stand at a quarter of the panels' step apart and wholly inside the panel, so that the
    // row goes on evenly across a join and nothing is cut at a panel's side.
    SymbolId decor(int layer)
    {
        // The step is 0.99 * 1843 / 4 = 456.14, so from the last house of one panel to the first
        // of the next is the same step again.
        const double l = -panelW / 2, apart = 0.99 * panelW / 4;
        std::string body;
        for (int i = 0; i < 4; ++i) {
            // Each layer is moved on by 120, which puts a tree and a fence after each house. The
            // last fence is centred 120 + 3 * 456.14 + 240 = 1728 from the left side, and its rail
            // ends 68 further on, still within 1843.
            double x = l + 120 + i * apart + layer * 120;
            if (layer == 0) {
                Color wall = i % 2 ? pal::rgb(0xF7E1B5) : pal::rgb(0xF3C6A5);
                body += svg::rect({x - 70, 150, 140, 120}, 6, svg::fill(wall));
                body += svg::path(fmt::format("M{} 155 L{} 85 L{} 155 Z", x - 86, x, x + 86),
                                  svg::fill(pal::coral));
                body += svg::rect({x - 20, 205, 40, 65}, 6, svg::fill(pal::woodLip));
            } else if (layer == 1) {
                body += svg::rect({x - 10, 190, 20, 80}, 4, svg::fill(pal::trunk));
                body += svg::circle({x, 170}, 52, svg::fill(pal::leaf));
            } else {
                // Five posts 26 apart take up 116, and the rail drawn over them runs 6 past the
                // first and 12 past the last.
                for (int p = 0; p < 5; ++p)
                    body += svg::rect({x - 60 + p * 26, 245, 12, 50}, 4, svg::fill(pal::woodLight));
                body += svg::rect({x - 66, 262, 134, 10}, 3, svg::fill(pal::woodLight));
            }
        }
        // The rectangle is a strip in the panel's own coordinates, from y 60 to 320, so a layer
        // lies right on its panel when both are put at the same point.
        return svg::picture(mb, {l, 60, panelW, 260}, body);
    }

    SymbolId balloonLook(Color colour, bool booster)
    {
        // The origin is near the middle of the balloon and not of the picture, because the string
        // hangs down to y 270. The highlight and the string are the same for all colours; the knot
        // is a darker mix of the colour.
        std::string body =
            svg::path("M0 150 C-160 140 -150 -160 0 -160 C150 -160 160 140 0 150 Z",
                      svg::fill(colour)) +
            svg::path("M-12 162 L0 150 L12 162 Z", svg::fill(svg::mix(colour, pal::ink, 0.2))) +
            svg::ellipse({-55, -80}, 22, 44, svg::fill(pal::rgb(0xFFFFFF, 110)),
                         " transform=\"rotate(20 -55 -80)\"") +
            svg::path("M0 162 C-20 200 20 230 0 270", svg::stroke(pal::ink, 4));
        // The booster differs in form as well as colour: a star, and three white lines at y -60,
        // -10 and 40 on its left, as if it were flying to the right.
        if (booster) {
            body +=
                svg::path(svg::polygon(svg::starPoints(5, {0, -10}, 80, 34)), svg::fill(pal::sun));
            for (int k = 0; k < 3; ++k)
                body +=
                    svg::line({-150.0, -60.0 + 50 * k}, {-110.0, -60.0 + 50 * k}, pal::white, 8);
        }
        return svg::picture(mb, {-160, -170, 320, 450}, body);
    }

    SymbolId coinLook(Color face, Color rim, bool booster)
    {
        // The face is 4 smaller than the rim and 6 higher, so the rim shows as an edge 10 thick at
        // the bottom and the coin looks solid. The face therefore rises to y -102, which the
        // picture's bounds of 104 still hold.
        std::string body = svg::circle({0, 0}, 100, svg::fill(rim)) +
                           svg::circle({0, -6}, 96, svg::fill(face)) +
                           svg::circle({0, -6}, 72, svg::fill(svg::mix(face, rim, 0.35))) +
                           svg::ellipse({-40, -50}, 18, 34, svg::fill(pal::rgb(0xFFFFFF, 120)),
                                        " transform=\"rotate(30 -40 -50)\"");
        if (booster)
            body +=
                svg::path(svg::polygon(svg::starPoints(5, {0, -6}, 60, 26)), svg::fill(pal::coral));
        return svg::picture(mb, {-104, -104, 208, 208}, body);
    }

    // The burst: sparks fly out and fade while the object's skin shrinks away.
    SymbolId burst(Color colour)
    {
        ClipBuilder c = mb.clip({}, burstFrames);
        std::string sparks;
        for (int k = 0; k < 10; ++k) {
            // Ten sparks at 36 degrees from each other, in two colours by turns. At a distance of
            // 120 with a radius of 16 they reach 136, inside the picture's 140.
            double ang = k * 36 * 3.14159265 / 180;
            sparks += svg::circle({120 * std::cos(ang), 120 * std::sin(ang)}, 16,
                                  svg::fill(k % 2 ? pal::sun : colour));
        }
        // The whole ring is scaled rather than each spark moved: its radius goes from 36 to 144
        // while it fades to nothing.
        c.place(svg::picture(mb, {-140, -140, 280, 280}, sparks), "sparks", At().scale(0.3))
            .key(1, At().scale(0.3))
            .key(burstFrames, At().scale(1.2).fade(0), Ease::QuadOut);
        c.place(svg::picture(mb, {-90, -90, 180, 180},
                             svg::path(svg::polygon(svg::starPoints(8, {0, 0}, 90, 40)),
                                       svg::fill(pal::white))),
                "flash", At().scale(0.6))
            .key(1, At().scale(0.6))
            .key(burstFrames, At().scale(1.3).fade(0));
        // Holds the clip on its last frame, where sparks and flash have faded out, so that one
        // burst is not followed by another.
        c.stopAt(burstFrames);
        return c;
    }

    // The revealed card: a paper face under the text field the game fills.
    SymbolId card()
    {
        return svg::picture(mb, svg::lippedBounds({-165, -52, 330, 104}),
                            svg::lipped({-165, -52, 330, 104}, 40, pal::paper, pal::paperLip));
    }

    // A picture clip: one frame per thing, labelled with its name, its name written under it.
    SymbolId pictures(std::span<const Thing> things)
    {
        ClipBuilder c = mb.clip({}, int(things.size()));
        SymbolId face =
            svg::picture(mb, svg::lippedBounds({-110, -110, 220, 220}),
                         svg::lipped({-110, -110, 220, 220}, 110, pal::paper, pal::sun));
        // One round face lies under all the frames; the picture and the word change over it.
        c.place(face, "face", {}, 1, int(things.size()));
        for (int f = 1; f <= int(things.size()); ++f) {
            const Thing& t = things[size_t(f - 1)];
            c.place(kit::picture(mb, t.picture, {-70, -96, 140, 120}), "art", {}, f, f);
            c.place(kit::label(mb, t.name, 34, pal::ink, movie::Align::Centre, {-104, 30, 208, 50}),
                    "name", {}, f, f);
            // The label is the thing's name, so a frame can be chosen by name without knowing its
            // number.
            c.label(f, t.name);
            c.stopAt(f);
        }
        return c;
    }

    // One object with all its states as frames: 1 the card, 2 the burst, 3 and 4 the picture
    // clips, 5 to 9 the plain looks, 10 the booster and 11 its puff. Code that goes to a frame by
    // number depends on this order, so a look added in the middle would shift the booster and the
    // puff.
    SymbolId inObject()
    {
        std::vector<SymbolId> looks;
        Color colours[] = {pal::coral, pal::blue, pal::sun, pal::right, pal::purple};
        // Rims and faces belong together by index, and the last two rims repeat the first two.
        Color rims[] = {pal::rgb(0xC9962A), pal::rgb(0x8E99A6), pal::rgb(0xA4642E),
                        pal::rgb(0xC9962A), pal::rgb(0x8E99A6)};
        Color faces[] = {pal::rgb(0xFFD24A), pal::rgb(0xDDE3EA), pal::rgb(0xE59A52),
                         pal::rgb(0xFFE27A), pal::rgb(0xC9D3DE)};
        for (int i = 0; i < 5; ++i)
            looks.push_back(coins ? coinLook(faces[i], rims[i], false)
                                  : balloonLook(colours[i], false));
        // The booster has to be added last, because the loop below gives the label "run" to the
        // last look.
        looks.push_back(coins ? coinLook(pal::rgb(0xFFD24A), pal::rgb(0xC9962A), true)
                              : balloonLook(pal::pink, true));
        // With six looks T is 5 + 6 = 11, one frame past the last look, and that frame is kept for
        // the puff.
        const int first = 5, T = first + int(looks.size());
        ClipBuilder c = mb.clip({}, T);
        c.place(card(), "card", {}, 1, 1);
        // The field is 316 by 60 inside a card of 330 by 104, so a full line of text keeps clear
        // of the card's edge.
        c.place(drag::textField(mb, 40, {-158, -30, 316, 60}), "txt", {}, 1, 1);
        c.place(burst(coins ? pal::sun : pal::coral), "burst", {}, 2, 2);
        if (coins) {
            c.place(pictures(livingThings), "living", {}, 3, 3);
            c.place(pictures(nonLivingThings), "nonLiving", {}, 4, 4);
        } else {
            // Empty clips stand in for the pictures, so that a balloon has the same children and
            // frame labels as a coin.
            c.place(mb.clip().id(), "living", {}, 3, 3);
            c.place(mb.clip().id(), "nonLiving", {}, 4, 4);
        }
        c.label(3, "living").label(4, "nonLiving");
        for (size_t i = 0; i < looks.size(); ++i) {
            int f = first + int(i);
            // The scale is put on the looks and the puff alone; the card, burst and pictures are
            // drawn at their full size.
            c.place(looks[i], "look", At().scale(lookScale), f, f);
            if (i + 1 == looks.size()) c.label(f, "run");
        }
        // The spent booster: a little puff where it was.
        c.place(svg::picture(mb, {-70, -40, 140, 80},
                             svg::ellipse({-30, 0}, 34, 26, svg::fill(pal::cloud)) +
                                 svg::ellipse({20, -6}, 42, 32, svg::fill(pal::cloud)) +
                                 svg::ellipse({0, 14}, 40, 22, svg::fill(pal::cloud))),
                "puff", At().scale(lookScale), T, T);
        // Each state must hold until another is asked for, so no frame runs on into the next.
        for (int f = 1; f <= T; ++f) c.stopAt(f);
        return c;
    }

    SymbolId object(SymbolId in, int phase)
    {
        ClipBuilder c = mb.clip({}, bobFrames);
        // Phase 0 starts low and rises by 10, phase 1 starts high and sinks by 10, so the two
        // kinds are always at opposite ends of the bob.
        const double lo = phase ? -10 : 0, hi = phase ? 0 : -10;
        // The first and last keys are equal, so the bob can repeat without a jump. For that it has
        // no stop, unlike the burst and the roar. The bob moves inObject within this clip and
        // leaves the position of the object itself free.
        c.place(in, "inObject", At(0, lo))
            .key(1, At(0, lo), Ease::SineInOut)
            .key(bobFrames / 2, At(0, hi), Ease::SineInOut)
            .key(bobFrames, At(0, lo));
        return c;
    }

    // The friend in a hot-air balloon: frame 1 calm, frame 3 boosted and cheering; `inPlayer`, on
    // both, is the burner's roar that a boost plays once. The friend stands tall in a wide basket,
    // its head and arms over the rim, so that a child sees it cheer.
    SymbolId player()
    {
        // The origin lies just under the throat of the envelope, which reaches up to y -290, while
        // the basket ends at 224. The point at which build places the player is therefore neither
        // the friend nor the middle of the whole.
        std::string envelope =
            svg::path("M0 -20 C-150 -40 -150 -290 0 -290 C150 -290 150 -40 0 -20 Z",
                      svg::fill(pal::orange)) +
            svg::path("M0 -20 C-60 -40 -60 -290 0 -290 C60 -290 60 -40 0 -20 Z",
                      svg::fill(pal::sun)) +
            svg::rect({-34, -34, 68, 22}, 8, svg::fill(pal::woodLip));
        SymbolId top = svg::picture(mb, {-150, -295, 300, 285}, envelope);
        // The ropes run outwards to x -104 and 104 at y 140, where the basket's rim, from 130 to
        // 150, covers their ends.
        SymbolId ropes = svg::picture(mb, {-112, -24, 224, 170},
                                      svg::line({-30, -16}, {-104, 140}, pal::woodLip, 5) +
                                          svg::line({30, -16}, {104, 140}, pal::woodLip, 5));
        SymbolId basket =
            svg::picture(mb, {-112, 128, 224, 100},
                         svg::rect({-100, 140, 200, 84}, 14, svg::fill(pal::wood)) +
                             svg::line({-100, 170}, {100, 170}, pal::woodLip, 4) +
                             svg::line({-100, 198}, {100, 198}, pal::woodLip, 4) +
                             svg::rect({-110, 130, 220, 20}, 8, svg::fill(pal::woodLip)));
        // The flame shoots up by frame 8, holds until 28 and sinks back to the small size it began
        // with. First and last frame look alike, so nothing jumps when the roar is played again.
        ClipBuilder roar = mb.clip({}, boostFrames);
        SymbolId flame = svg::picture(
            mb, {-40, -60, 80, 120},
            svg::path("M0 -60 C30 -20 40 20 0 60 C-40 20 -30 -20 0 -60 Z", svg::fill(pal::orange)) +
                svg::path("M0 -20 C15 0 18 25 0 45 C-18 25 -15 0 0 -20 Z", svg::fill(pal::sun)));
        roar.place(flame, "flame", At(0, 0).scale(0.3))
            .key(1, At(0, 0).scale(0.3))
            .key(8, At(0, -30).scale(0.9), Ease::QuadOut)
            .key(28, At(0, -30).scale(0.8))
            .key(boostFrames, At(0, 0).scale(0.3));
        // The lines are drawn left of the envelope, so they trail behind a friend who flies to the
        // right. They are clear at frame 1 and at the last frame and show during the boost alone.
        SymbolId lines = svg::picture(mb, {-290, -160, 120, 240},
                                      svg::line({-280, -140}, {-190, -140}, pal::white, 12) +
                                          svg::line({-280, -40}, {-180, -40}, pal::white, 12) +
                                          svg::line({-280, 60}, {-190, 60}, pal::white, 12));
        roar.place(lines, "speed", At().fade(0))
            .key(1, At().fade(0))
            .key(6, At().fade(1))
            .key(30, At().fade(1))
            .key(boostFrames, At().fade(0));
        roar.stopAt(boostFrames);

        ClipBuilder c = mb.clip({}, 3);
        // The order of placing is the order of depth: the friend comes after the ropes, and the
        // basket last, so that it hides the friend's lower part.
        c.place(top, "envelope", {}, 1, 3);
        c.place(ropes, "ropes", {}, 1, 3);
        c.place(roar, "inPlayer", {}, 1, 3);
        // Both acts have the name "monster" and share one place and scale, so the change at frame
        // 3 swaps the friend without moving it and leaves the name the same.
        c.place(friendAct("idle"), "monster", At(0, 176).scale(0.72), 1, 2);
        c.place(friendAct("cheer"), "monster", At(0, 176).scale(0.72), 3, 3);
        c.place(basket, "basket", {}, 1, 3);
        c.stopAt(1).stopAt(2).stopAt(3);
        return c;
    }

    // The friend's act, named on its clip as a friend's moments are.
    SymbolId friendAct(std::string_view act)
    {
        // The wrapper gives the act a label of its own, "idle" or "cheer", on a single stopped
        // frame; the act itself plays inside it as "body".
        ClipBuilder c = mb.clip();
        c.place(kit::monsterAct(mb, "egg", "purple", act), "body");
        c.label(1, act).stopAt(1);
        return c;
    }

    SymbolId hidePanel()
    {
        // The cover is white with an alpha of 1 in 255: too faint to be seen, yet a real shape
        // that touches can hit. Frames 2 to 4 have nothing on them.
        ClipBuilder c = mb.clip({}, 4);
        // Frame 1 covers the screen and takes the touches; the others let them through.
        c.place(svg::picture(mb, {-50, -50, 100, 100},
                             svg::rect({-50, -50, 100, 100}, 0, svg::fill(pal::rgb(0xFFFFFF, 1)))),
                "cover", {}, 1, 1);
        for (int f = 1; f <= 4; ++f) c.stopAt(f);
        return c;
    }

    // Puts the movie together from back to front. Everything but the objects and the hide panel
    // refuses input, so a touch passes through the scenery, the player and the header to an
    // object, unless the cover is up.
    void build()
    {
        ClipBuilder bg = mb.clip();
        if (down) bg.place(farLand(), "land").refuseInput();
        SymbolId p = panel();
        // The three panels are one symbol under three names, all placed at the origin; spreading
        // them out and moving them is left to the game.
        for (int i = 1; i <= 3; ++i) bg.place(p, fmt::format("bg{}", i)).refuseInput();
        if (look.town && !down) {
            SymbolId layers[] = {decor(0), decor(1), decor(2)};
            // In these names the first number is the panel and the second the layer: bg2_3 is the
            // fence of the second panel. They go over all three panels, so a layer is not hidden
            // by a neighbour's sky.
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                    bg.place(layers[j - 1], fmt::format("bg{}_{}", i, j)).refuseInput();
            }
        }
        bg.place(player(), "player", At(-600, 130)).refuseInput();
        SymbolId in = inObject();
        // Two symbols are enough for ten objects: neighbours take them in turn, so that one rises
        // while the next sinks. Both hold the same inner clip.
        const SymbolId bobbing[] = {object(in, 0), object(in, 1)};
        for (int i = 0; i < objectCount; ++i)
            bg.place(bobbing[i % 2], fmt::format("object{}", i + 1), At(-700 + 150 * i, objectY));

        // Frame 1 is empty and the scene stands on frame 2, so nothing of it is shown until the
        // clip is moved on.
        ClipBuilder area = mb.clip({}, 2);
        area.place(bg, "BG", {}, 2, 2);
        area.stopAt(1).stopAt(2);

        ClipBuilder header = mb.clip();
        header.place(drag::barArt(mb));
        header.place(drag::textField(mb, 56, {-600, 14, 1200, 76}), "question");

        ClipBuilder root = mb.clip();
        // Here too the order is depth: the header lies over the scene, the cover over both, and
        // the celebration on top of all, refusing input so that it blocks nothing below.
        root.place(area, "mainAct");
        root.place(header, "questionPanel").refuseInput();
        root.place(hidePanel(), "hidePanel");
        root.place(kit::finalCelebration(mb, {panelW, panelH}), "finalconfity").refuseInput();
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    // The Adventure is a temporary and ends with this line; what remains is what build has put
    // into the builder.
    Adventure{a, mb}.build();
}

// A word's voice says the word as the data writes it, as every game's voice of it does.
SoundNeed voice(std::string file, std::string words)
{
    return {SoundNeed::Kind::Voice, std::move(file), std::move(words), VoiceStyle::Tovian};
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    std::vector<SoundNeed> out;
    const ba::Activity* row = ba::activityOf(a.game ? a.game->attr("varient") : "");
    // Without a row there is nothing to go by, so the list stays empty; check is what reports the
    // unknown name.
    if (!row) return out;
    // The music is listed with the tune of the scenery that has it, so sound and look come from
    // the same row.
    out.push_back({SoundNeed::Kind::Music, std::string(row->music),
                   std::string(sceneryFor(row->music).tune)});
    // The bursts, as the effects they are made from.
    static const std::map<std::string_view, std::string_view> bursts = {
        {"CommonSounds/other sounds/BalloonBurst3.mp3", "SfxBalloonBurst"},
        {"CommonSounds/Sfx/asteroidspop.mp3", "SfxPop"},
        {"CommonSounds/Sfx/whitestaranimationnew.mp3", "whitestaranimationnew"}};
    // at throws for a key that is not in the map, so an activity with a new burst needs a line in
    // the map above.
    out.push_back(drag::effect(row->burst, bursts.at(row->burst)));
    // The files are keys and the texts are the words to be said. An instruction that an activity
    // row names or vowelInstruction returns must have its line here, since the lookup below throws
    // without one.
    static const std::map<std::string_view, std::string_view> instructions = {
        {"learn skip counting by..._Tovian.mp3", "Learn skip counting by"},
        {"learn words that blend with..._Tovian.mp3", "Learn words that blend with"},
        {"learn the long..._Tovian.mp3", "Learn the long"},
        {"learn the short..._Tovian.mp3", "Learn the short"},
        {"learn countries that belong in..._Tovian.mp3", "Learn countries that belong in"},
        {"learn sight words_Tovian.mp3", "Learn sight words"},
        {"learn words that rhyme with..._Tovian.mp3", "Learn words that rhyme with"},
        {"learn common nouns_Tovian.mp3", "Learn common nouns"},
        {"tap on the coins to reveal all living things_Tovian.mp3",
         "Tap on the coins to reveal all living things"},
        {"tap on the coins to reveal all non-living things_Tovian.mp3",
         "Tap on the coins to reveal all non-living things"},
        {"learn the words from the word family..._Tovian.mp3",
         "Learn the words from the word family"}};
    auto instruction = [&](std::string_view f) {
        out.push_back({SoundNeed::Kind::Voice, std::string(f), std::string(instructions.at(f)),
                       VoiceStyle::Tovian});
    };
    if (row->list == ba::List::Skip) {
        instruction(row->instruction);
        return out;  // the numbers are shared by every game
    }
    // These activities take their words from the tables at the top and not from the activity's
    // list. Any value other than "living" selects the non-living things.
    if (row->list == ba::List::Pictures) {
        instruction(row->instruction);
        for (auto& t : row->pictures == "living" ? std::span<const Thing>(livingThings)
                                                 : std::span<const Thing>(nonLivingThings))
            out.push_back(voice(games::voiceFile(t.name), t.name));
        return out;
    }
    // For vowels the instruction depends on each group's header, long or short, and is added in
    // the loop below.
    if (row->second != ba::Second::Vowel) instruction(row->instruction);
    auto groups = ba::groupsOf(
        a.game->children.empty() ? std::string() : a.game->children.front().attr("DisplayArray"));
    for (auto& g : groups) {
        for (size_t i = 0; i < g.size(); ++i) {
            const std::string& item = g[i];
            // Only a Header list treats its first item apart. In a Key or Common list the first
            // item gets a voice like the others.
            bool header = i == 0 && row->list == ba::List::Header;
            if (!header || row->list == ba::List::Key) {
                bool uk = row->list != ba::List::Common && item == "United Kingdom";
                out.push_back(voice(ba::itemVoice(item, row->list != ba::List::Common),
                                    uk ? "United Kingdom" : item));
            }
            if (row->list == ba::List::Key) continue;
            // What follows is the second voice, which belongs to a group's header alone.
            if (!header) continue;
            switch (row->second) {
                case ba::Second::SharedHeader:
                    // Here the file is named after the blend while the words come from blendSaid.
                    // check reports a header for which that gives nothing.
                    out.push_back({SoundNeed::Kind::Voice, games::voiceFile(games::lowerCase(item)),
                                   quiz::blendSaid(games::lowerCase(item), true),
                                   VoiceStyle::Tovian, false, true});
                    break;
                case ba::Second::Vowel: {
                    std::string w = ba::secondWord(item) + " words";
                    out.push_back(voice(games::voiceFile(games::lowerCase(w)), w));
                    // check reports a header for which vowelInstruction is empty, as the
                    // instructions have no line for an empty name. Several groups may add the same
                    // instruction; the duplicates go at the end.
                    instruction(ba::vowelInstruction(item));
                    break;
                }
                case ba::Second::Header: {
                    // The file keeps the hyphen while the voice does not say it: "-at" is said as
                    // "at". A header without a hyphen is said as it is.
                    std::string words = item.starts_with('-') ? item.substr(1) : item;
                    out.push_back(voice(games::voiceFile(games::lowerCase(item)), words));
                    break;
                }
                default:
                    break;
            }
        }
    }
    // A rhyme's key is any item of its group and is spoken after the instruction.
    std::sort(out.begin(), out.end(),
              [](const SoundNeed& x, const SoundNeed& y) { return x.file < y.file; });
    // unique drops a repeat only when it stands next to its like, which is why the list is sorted
    // by file first. A file wanted both as shared and as not shared is not a repeat. The sort also
    // moves the music and the burst, so the order of the result means nothing.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const SoundNeed& x, const SoundNeed& y) {
                              return x.file == y.file && x.shared == y.shared;
                          }),
              out.end());
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    std::vector<std::string> out;
    // Without the element or a known row the tests below have nothing to work on, so these two
    // return at once. Later problems are gathered, so that one run shows them all.
    if (!a.game) return {"it has no Game element"};
    const ba::Activity* row = ba::activityOf(a.game->attr("varient"));
    if (!row) return {fmt::format("no activity '{}'", a.game->attr("varient"))};
    std::string m = a.game->attr("moveType");
    if (m != "left" && m != "right" && m != "center")
        out.push_back(fmt::format("moveType '{}' is none of left, right, center", m));
    if (!a.picture.empty() && !kit::hasPicture(a.picture))
        out.push_back(fmt::format("no picture {}", a.picture));
    // These activities read no list: the numbers are shared and the pictures are fixed in this
    // file.
    if (row->list == ba::List::Skip || row->list == ba::List::Pictures) return out;
    // The comma adds the message first and then gives out as the value returned.
    if (a.game->children.empty()) return out.push_back("it has no list"), out;
    std::map<std::string, std::string, std::less<>> continent;
    // Maps each country to its continent, for the test that a group's countries belong to its
    // header.
    for (auto* c : sharedData("words/countries.xml").childrenNamed("country"))
        continent[c->attr("name")] = c->attr("continent");
    for (auto& g : ba::groupsOf(a.game->children.front().attr("DisplayArray"))) {
        size_t items = g.size() - (row->list == ba::List::Common ? 0 : 1);
        // A Common group has no header and needs enough items for all the reveals. Other groups
        // need one item besides the first, so a header with three words counts as 3 and a header
        // alone as 0.
        size_t least = row->list == ba::List::Common ? size_t(ba::commonReveals) : 1;
        if (g.empty() || items < least)
            out.push_back(fmt::format("a group has {} items, fewer than {}", items, least));
        // The tests below read g[0], so an empty group must be left here, after it has been
        // reported.
        if (g.empty()) continue;
        // Guards the lookup in sounds, which needs an instruction for each vowel header.
        if (row->second == ba::Second::Vowel && ba::vowelInstruction(g[0]).empty())
            out.push_back(fmt::format("'{}' is no long or short vowel", g[0]));
        if (row->second == ba::Second::SharedHeader &&
            quiz::blendSaid(games::lowerCase(g[0]), true).empty())
            out.push_back(fmt::format("'{}' is no blend", g[0]));
        // The kind of list is known from the instruction's file name alone, as in "learn countries
        // that belong in...". Renaming that file without the word would switch this test off.
        bool countries = row->instruction.find("countries") != std::string_view::npos;
        // The flag is part of the loop's condition, so other lists skip the loop. It starts at 1
        // because g[0] is the continent.
        for (size_t i = 1; countries && i < g.size(); ++i) {
            auto it = continent.find(g[i]);
            // A country missing from the shared data is reported in the same way as one on another
            // continent, so a misspelt name shows up here too.
            if (it == continent.end() || it->second != g[0])
                out.push_back(fmt::format("{} does not lie in {}", g[i], g[0]));
        }
    }
    return out;
}

ContentClass BalloonAdventureContent()
{
    // Ties the class name to the three steps. They share no state: each reads the activity's row
    // for itself, so a change in how the row is found must be made in Adventure, sounds and check
    // alike.
    return {"Gen_BalloonAdventure", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(BalloonAdventureContent)

}  // namespace rz::content
