// The pretend-play airport's movie: two floors of one terminal, each 3000 wide and 1000 high
// around its centre. The ground floor has the bag belt and scanner, the security post, the jail
// and the police car, a bench and a shop; the upper floor the food court, the vending machine,
// the kitchen and the boarding gate. Everything that acts says so by the tags in its name.

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content/content_class.h"
#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace svg = kit::svg;

// Both floors share this size and put the origin at the centre, so x runs from -1500 to 1500 and y
// from -500 at the ceiling to 500 at the bottom.
constexpr double sceneW = 3000, sceneH = 1000;
// These come to -1500 and -500. The right edge has no name of its own; the loops below write it as
// -left, and the bottom as sceneH / 2.
constexpr double left = -sceneW / 2, top = -sceneH / 2;
// Where feet stand, and the belt's top.
constexpr double floorY = 330;
// Y grows downward, so the belt at 170 lies 160 above the floor line at 330, which is also the
// height of a suitcase.
constexpr double beltY = 170;
// How far above the belt a bag let go still lands on it.
constexpr double beltCatch = 140;
// The tray is a little taller than a traveller, who stands in it whole.
constexpr double trayH = 250;

constexpr Color steel = pal::rgb(0x9AA7B8);
constexpr Color steelDark = pal::rgb(0x5E6B7E);
constexpr Color rubber = pal::rgb(0x3B3F4C);
constexpr Color cream = pal::rgb(0xFFF6E4);

// Draws an SVG body into a picture symbol. The rect is in the body's own coordinates, so wherever
// it holds the point 0, 0 is the point that At later puts in place. Only the two hall pictures
// pass defs, for the gradient their bodies name.
SymbolId pic(MovieBuilder& mb, Rect r, const std::string& body, const std::string& defs = {})
{
    return svg::picture(mb, r, body, defs);
}

// A clip of one still picture.
ClipBuilder still(MovieBuilder& mb, SymbolId art)
{
    // The builder itself is returned, not a finished symbol, so a caller can use the result as a
    // symbol at once or, as the belt does, go on placing things in it.
    ClipBuilder c = mb.clip();
    c.place(art);
    return c;
}

// A clip of states, one picture a frame, each a rest; `labels` name the frames from 1.
ClipBuilder states(MovieBuilder& mb, const std::vector<SymbolId>& arts,
                   const std::vector<std::string>& labels = {})
{
    // The clip is as long as the list of pictures, so the list must hold at least one for there to
    // be a frame to rest on.
    ClipBuilder c = mb.clip({}, int(arts.size()));
    for (size_t i = 0; i < arts.size(); ++i) {
        // Frames count from 1 while the list counts from 0, and each picture spans a single frame.
        // For the cup, picture 0 fills frame 1 and picture 1 fills frame 2, with no overlap
        // between them.
        c.place(arts[i], {}, {}, int(i) + 1, int(i) + 1);
        c.stopAt(int(i) + 1);
        // The label list may be shorter than the pictures, and an empty string leaves its frame
        // unlabelled. The melon uses that to name just its chopped frame.
        if (i < labels.size() && !labels[i].empty()) c.label(int(i) + 1, labels[i]);
    }
    return c;
}

// An anchor: a small spot, clear to the eye, that code finds by name.
SymbolId spot(MovieBuilder& mb, double r = 12)
{
    // The fill has an alpha of 1 out of 255, not 0, so the anchor remains a painted shape with a
    // size and a place while it cannot be seen.
    return mb.shape(build::ellipse({0, 0}, r, r, Color{255, 255, 255, 1}));
}
SymbolId zone(MovieBuilder& mb, Rect r)
{
    // The same nearly clear white as a spot, but a rectangle with square corners. The rect is
    // relative to where the zone is placed, so one with a negative y and a bottom at 0 stands on
    // its placement point.
    return mb.shape(build::roundRect(r, 0, Color{255, 255, 255, 1}));
}

// Gives back raw SVG attributes, beginning with a space, to be appended to an element's own.
// Inside a scaled group the stroke scales too, so a width of 5 on an airliner drawn at half size
// shows as 2.5.
std::string outline(double w = 5)
{
    return fmt::format(R"( stroke="{}" stroke-width="{}" stroke-linejoin="round")",
                       svg::hex(pal::ink), w);
}

// --- Characters ---

struct Traveller
{
    // Both strings go to the monster kit to pick the body, and the shape also begins the
    // traveller's instance name on the floor.
    const char* shape;
    const char* colour;
};
// About ten travellers, jointed monsters of the family, each with the six places things go to.
constexpr Traveller travellers[] = {
    {"egg", "purple"}, {"blob", "orange"}, {"tall", "green"},  {"square", "blue"}, {"pear", "pink"},
    {"egg", "teal"},   {"blob", "yellow"}, {"tall", "orange"}, {"square", "pink"}, {"pear", "blue"},
};
// A monster is reckoned as 300 tall from its feet, so at this scale a traveller stands 216 high.
constexpr double charScale = 0.72;
// Whoever places a traveller subtracts this from the level its feet should reach: on the floor at
// 330 its centre goes to 220.
constexpr double charFoot = 110;  // the feet below the character's centre

// Builds a two-frame clip, standing on frame 1 and seated on frame 2, with six named spots laid
// over the body. The body has the same name in both frames, so code that looks for it finds it in
// either pose.
SymbolId character(MovieBuilder& mb, const Traveller& t)
{
    // One body symbol serves both poses; they differ only in the scale it is placed with.
    SymbolId body = kit::monster(mb, t.shape, t.colour);
    // The body is scaled about its feet, so both poses keep them 110 below the centre. Standing it
    // is 216 high; seated it is 300 x 0.72 x 0.84, about 181, and 4 percent wider.
    ClipBuilder c = mb.clip({}, 2);
    c.place(body, "body", At(0, charFoot).scale(charScale), 1, 1);
    // Seated: lower and a little wider, the knees bent under.
    c.place(body, "body", At(0, charFoot).scale(charScale * 1.04, charScale * 0.84), 2, 2);
    // Both frames stop, so a traveller holds its pose until it is sent to the other. Standing has
    // no label and is reached as frame 1.
    c.stopAt(1).stopAt(2).label(2, "_sit_");
    SymbolId dot = spot(mb);
    // The top of the standing head: 110 - 216 = -106. The hat spot is then at -92, the glasses at
    // -11, the phone at 4 and the mouth at 44.
    const double head = charFoot - 300 * charScale;
    c.place(dot, "hat", At(0, head + 14));
    c.place(dot, "_glass_", At(0, head + 95));
    c.place(dot, "mouth", At(0, head + 150));
    // The hands are fixed offsets, not worked out from charScale, so a new scale moves the head
    // spots by itself but leaves these to be set by hand.
    c.place(dot, "leftHand", At(-88, 40));
    c.place(dot, "rightHand", At(88, 40));
    c.place(dot, "cell", At(60, head + 110));
    return c;
}

// --- Things a child carries ---

// Stands on its wheels: its origin is where it touches the floor or the belt.
SymbolId suitcase(MovieBuilder& mb, Color c)
{
    // The box ends at y 0, which makes the bottom the origin: the same case can be put at beltY or
    // at floorY without any correction for its height.
    Rect r{-60, -160, 120, 160};
    return still(mb, pic(mb, r,
                         svg::rect({-40, -158, 80, 30}, 12, svg::fill(svg::darker(c, 0.3))) +
                             svg::rect({-28, -146, 56, 18}, 8, svg::fill(cream)) +
                             svg::rect({-56, -132, 112, 126}, 18, svg::fill(c), outline()) +
                             svg::line({-20, -120}, {-20, -18}, svg::darker(c, 0.25), 8) +
                             svg::line({20, -120}, {20, -18}, svg::darker(c, 0.25), 8) +
                             svg::circle({-36, -4}, 6, svg::fill(rubber)) +
                             svg::circle({36, -4}, 6, svg::fill(rubber))));
}

// Its origin lies inside the crown, 14 above the crown's lower edge, so it is placed by its middle
// and not by its foot. On the shop shelf, whose top is at -30, it is therefore put at -50.
SymbolId cap(MovieBuilder& mb, Color c)
{
    return still(mb, pic(mb, {-70, -40, 140, 64},
                         svg::path("M -48 14 C -48 -40 48 -40 48 14 Z", svg::fill(c), outline()) +
                             svg::path("M 20 6 L 66 14 L 62 22 L 14 18 Z",
                                       svg::fill(svg::darker(c, 0.2)), outline(4)) +
                             svg::circle({0, -26}, 7, svg::fill(pal::lemon))));
}

SymbolId glasses(MovieBuilder& mb, Color frame)
{
    // The lenses have an alpha of 200 out of 255, so the eyes of whoever wears them still show
    // through dimly. The bridge comes after them and covers the inner rims.
    return still(
        mb, pic(mb, {-60, -24, 120, 48},
                svg::circle({-28, 0}, 20, svg::fill(pal::rgb(0x2B2A4C, 200)),
                            fmt::format(R"( stroke="{}" stroke-width="7")", svg::hex(frame))) +
                    svg::circle({28, 0}, 20, svg::fill(pal::rgb(0x2B2A4C, 200)),
                                fmt::format(R"( stroke="{}" stroke-width="7")", svg::hex(frame))) +
                    svg::line({-8, -4}, {8, -4}, frame, 6) +
                    svg::circle({-34, -6}, 5, svg::fill(pal::white))));
}

SymbolId handbag(MovieBuilder& mb, Color c)
{
    // The strap is drawn before the bag, whose body then hides the strap's two ends.
    return still(
        mb, pic(mb, {-46, -60, 92, 110},
                svg::path("M -22 -10 C -22 -56 22 -56 22 -10", svg::stroke(svg::darker(c), 8)) +
                    svg::rect({-42, -14, 84, 60}, 14, svg::fill(c), outline()) +
                    svg::circle({0, 10}, 7, svg::fill(pal::sun))));
}

SymbolId umbrella(MovieBuilder& mb)
{
    // The whole drawing turns about the origin, and the box is a square centred there, so the
    // upside-down frame fits it as well as the upright one and the umbrella does not shift when it
    // changes state.
    auto open = [&](double rot) {
        return pic(mb, {-80, -80, 160, 160},
                   svg::group(svg::path("M -64 -10 C -64 -70 64 -70 64 -10 Q 42 -24 21 -10 Q 0 -24 "
                                        "-21 -10 Q -42 -24 -64 -10 Z",
                                        svg::fill(pal::coral), outline()) +
                                  svg::line({0, -10}, {0, 60}, pal::ink, 6) +
                                  svg::path("M 0 60 Q 0 74 -14 72", svg::stroke(pal::ink, 6)),
                              fmt::format("rotate({})", rot)));
    };
    return states(mb, {open(0), open(180)}, {"straight", "reverse"});
}

SymbolId phone(MovieBuilder& mb)
{
    // The three angles, -20, 12 and 0, become frames 1, 2 and 3. They have no labels, so their
    // order is what tells the poses apart and must be kept.
    auto art = [&](double rot) {
        return pic(mb, {-40, -40, 80, 80},
                   svg::group(svg::rect({-20, -34, 40, 68}, 8, svg::fill(pal::ink)) +
                                  svg::rect({-15, -27, 30, 50}, 4, svg::fill(pal::skyPanel)) +
                                  svg::circle({0, 28}, 3, svg::fill(pal::white)),
                              fmt::format("rotate({})", rot)));
    };
    // Lying about, at an ear, in its cradle.
    return states(mb, {art(-20), art(12), art(0)});
}

SymbolId cup(MovieBuilder& mb, Color drink)
{
    // The drink is set a little inside the white cup and painted between the cup and its rim, so a
    // margin of white stays round it. Emptying is simply a return to frame 1, which lacks that
    // shape.
    auto art = [&](bool full) {
        return pic(
            mb, {-30, -40, 60, 80},
            svg::path("M -24 -30 L 24 -30 L 18 34 L -18 34 Z", svg::fill(pal::white), outline(4)) +
                (full ? svg::path("M -21 -18 L 21 -18 L 17 30 L -17 30 Z", svg::fill(drink))
                      : std::string()) +
                svg::rect({-26, -36, 52, 8}, 3, svg::fill(pal::orange)));
    };
    return states(mb, {art(false), art(true)}, {"straight", "filled"});
}

SymbolId mug(MovieBuilder& mb, Color c)
{
    // The second state is a quarter turn about the mug's centre. The box is 88 square, so the
    // turned drawing needs no box of its own.
    auto art = [&](double rot) {
        return pic(
            mb, {-44, -44, 88, 88},
            svg::group(svg::rect({-26, -28, 44, 56}, 10, svg::fill(c), outline(4)) +
                           svg::path("M 18 -14 C 38 -14 38 14 18 14", svg::stroke(pal::ink, 6)),
                       fmt::format("rotate({})", rot)));
    };
    return states(mb, {art(0), art(90)}, {"straight", "hang"});
}

// The body comes before the rect here, the other way round from pic, so arguments cannot be copied
// from one call to the other unchanged.
SymbolId food(MovieBuilder& mb, const std::string& body, Rect r)
{
    return still(mb, pic(mb, r, body));
}
SymbolId burger(MovieBuilder& mb)
{
    // Painted from the top bun downward. The lowest edge is at y 32, which matters when the burger
    // is set on a plate.
    return food(mb,
                svg::path("M -40 -4 C -40 -44 40 -44 40 -4 Z", svg::fill(pal::orange), outline(4)) +
                    svg::rect({-44, -4, 88, 10}, 5, svg::fill(pal::leaf)) +
                    svg::rect({-40, 6, 80, 12}, 5, svg::fill(pal::trunk)) +
                    svg::rect({-40, 18, 80, 14}, 7, svg::fill(pal::orange), outline(4)),
                {-48, -40, 96, 76});
}
SymbolId apple(MovieBuilder& mb)
{
    return food(mb,
                svg::circle({0, 6}, 28, svg::fill(pal::coral), outline(4)) +
                    svg::path("M 0 -20 Q 4 -34 12 -38", svg::stroke(pal::trunk, 5)) +
                    svg::ellipse({14, -26}, 10, 5, svg::fill(pal::leaf)),
                {-34, -42, 68, 80});
}
SymbolId cake(MovieBuilder& mb)
{
    return food(
        mb,
        svg::path("M -34 26 L -34 -8 L 34 -22 L 34 26 Z", svg::fill(pal::pink), outline(4)) +
            svg::path("M -34 -8 L 34 -22", svg::stroke(pal::white, 8)) +
            svg::circle({8, -28}, 8, svg::fill(pal::coral)),
        {-40, -40, 80, 72});
}
SymbolId melon(MovieBuilder& mb)
{
    // The uncut melon is frame 1 and has no label; the stripes are strokes laid over the rind.
    SymbolId whole = pic(mb, {-50, -40, 100, 80},
                         svg::ellipse({0, 0}, 44, 32, svg::fill(pal::grassDark), outline(4)) +
                             svg::path("M -30 -18 Q 0 -4 30 -18 M -34 6 Q 0 18 34 6",
                                       svg::stroke(pal::grassLight, 5)));
    // Each half is a closed arc whose chord, 48 wide, is twice the radius of 24, so it is exactly
    // a half circle. The sweep flag of 0 makes it bulge downward, which puts the flat cut on top
    // and the seeds, at y 18, below the cut at 10.
    SymbolId chopped =
        pic(mb, {-60, -40, 120, 80},
            svg::path("M -54 10 A 24 24 0 0 0 -6 10 Z", svg::fill(pal::coral), outline(4)) +
                svg::path("M 6 10 A 24 24 0 0 0 54 10 Z", svg::fill(pal::coral), outline(4)) +
                svg::circle({-30, 18}, 3, svg::fill(pal::ink)) +
                svg::circle({30, 18}, 3, svg::fill(pal::ink)));
    return states(mb, {whole, chopped}, {"", "chopped"});
}

SymbolId crumbs(MovieBuilder& mb)
{
    // Frame 1 shows nothing; then bits fly out and fade.
    ClipBuilder c = mb.clip({}, 14);
    // One symbol is shared by all five bits; each gets its own path from the list below.
    SymbolId bit = mb.shape(build::ellipse({0, 0}, 6, 6, pal::lemon));
    const Point to[] = {{-40, -30}, {36, -34}, {-30, 30}, {42, 24}, {0, -46}};
    for (const Point& p : to) {
        // All bits start from the same point, hidden on frame 1 and in full view on frame 2.
        // Between frames 2 and 14 each slides to its own end, shrinks to 0.4 and fades away
        // together with the others.
        c.place(bit, {}, At(0, 0).fade(0), 1)
            .key(2, At(0, 0))
            .key(14, At(p.x, p.y).scale(0.4).fade(0));
    }
    // There is no stop on frame 14. Once set going, the clip runs through and comes round to the
    // empty frame 1, ready to be played again.
    c.stopAt(1);
    return c;
}

// --- The hall's furniture ---

// The belt's origin is where a bag's wheels rest on it. Above it lies an unseen catch, so that a
// bag let go a little over the belt is taken by it and falls onto it.
SymbolId belt(MovieBuilder& mb, double len)
{
    // The belt is measured from its left end, x 0 to len, where most of the other furniture is
    // centred. Whatever must sit at its middle has to add half the length.
    ClipBuilder b =
        still(mb, pic(mb, {0, -10, len, 60},
                      svg::rect({0, -6, len, 26}, 13, svg::fill(rubber)) +
                          svg::rect({10, 20, len - 20, 28}, 6, svg::fill(steel), outline(4))));
    // The catch runs from 140 above the belt down to 6 above it, which is exactly where the
    // rubber's upper edge begins.
    b.place(zone(mb, {0, -beltCatch, len, beltCatch - 6}));
    return b;
}

SymbolId rollers(MovieBuilder& mb, double len)
{
    // Twelve frames without a stop, so the marks keep moving for as long as the clip is left to
    // play.
    ClipBuilder c = mb.clip({}, 12);
    std::string marks;
    // One mark every 40. A belt of 640 gets 16 of them, at 20, 60 and so on up to 620.
    for (double x = 20; x < len - 10; x += 40) marks += svg::line({x, 0}, {x + 14, 0}, steel, 4);
    SymbolId art = pic(mb, {0, -6, len + 40, 12}, marks);
    // The marks travel 36 by frame 12, just short of their spacing of 40. The return to frame 1
    // therefore looks like one more small step of 4, and the loop shows no jerk. A different
    // spacing needs a different end point here.
    c.place(art, {}, At(0, 7), 1).key(12, At(36, 7));
    // The belt carries whatever it has caught: a bag falling onto it rides from the moment it is
    // let go, and drops off once past the rollers' end.
    c.place(zone(mb, {0, -beltCatch, len, beltCatch}), {}, {}, 1, 12);
    return c;
}

SymbolId scanner(MovieBuilder& mb)
{
    // The two states differ in the panel and the lamp alone. The lit one is given first, so the
    // clip's opening frame is the one labelled on.
    auto art = [&](bool on) {
        return pic(mb, {-130, -200, 260, 210},
                   svg::rect({-120, -190, 240, 190}, 24, svg::fill(pal::blue), outline()) +
                       svg::rect({-86, -120, 172, 120}, 14, svg::fill(rubber)) +
                       svg::rect({-70, -172, 140, 36}, 10,
                                 svg::fill(on ? pal::right : pal::skyPanel), outline(3)) +
                       svg::circle({0, -154}, 12, svg::fill(on ? pal::lemon : steel)));
    };
    // The labels must keep the same order as the pictures, since they are matched by position.
    return states(mb, {art(true), art(false)}, {"on", "off"});
}

// Built from back to front: the arch, the lamp, the traveller's spot, and then the pillars once
// more. Placing anything after the front pillars would put it before them.
SymbolId checkPost(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(pic(mb, {-120, -300, 240, 310},
                svg::path("M -110 0 L -110 -270 Q -110 -290 -90 -290 L 90 -290 Q 110 -290 110 -270 "
                          "L 110 0 L 80 0 L 80 -250 L -80 -250 L -80 0 Z",
                          svg::fill(steel), outline())));
    auto light = [&](bool on) {
        return pic(mb, {-30, -30, 60, 60},
                   svg::circle({0, 0}, 24, svg::fill(on ? pal::right : pal::wrong), outline(4)));
    };
    // The lamp is a clip of its own with the right colour on frame 1 and the wrong colour on frame
    // 2. It sits at -270, the middle of the arch's beam, which spans -290 to -250.
    c.place(states(mb, {light(true), light(false)}, {"on", "off"}), "_click_lightSwitch_",
            At(0, -270));
    // With charFoot at 110 this comes to -110, which puts a traveller's feet on the post's ground
    // line at 0.
    c.place(spot(mb), "cp", At(0, -110 + charFoot - 110));
    // The pillars again in front, so that a traveller stands inside the arch; presses go through
    // them to the traveller.
    ClipBuilder front = mb.clip();
    // The two bars repeat the arch's own legs, -110 to -80 and 80 to 110, so that the copy in
    // front cannot be told from the arch behind it. Change the legs in both places.
    front.place(pic(mb, {-120, -260, 240, 270},
                    svg::rect({-110, -252, 30, 252}, 6, svg::fill(steel), outline()) +
                        svg::rect({80, -252, 30, 252}, 6, svg::fill(steel), outline())));
    // Being in front, the pillars would otherwise receive the presses meant for whoever stands in
    // the arch.
    front.refuseInput();
    c.place(front, "pillars_top_cp_");
    return c;
}

// The door is drawn shut with 0 and open with 1, and every frame has the same box, wide enough to
// the left for the bars to slide, so the cell stays put while they move.
SymbolId jailDoor(MovieBuilder& mb)
{
    auto art = [&](double open) {
        std::string bars;
        for (int i = 0; i < 6; ++i) {
            // Six bars, 40 apart. Shut, they stand from -100 to 100 across the cell; open, all are
            // moved 180 to the left and stand from -280 to -80. The rail that carries them moves
            // by the same amount.
            double x = -100 + i * 40 - open * 180;
            bars += svg::line({x, -240}, {x, 0}, steelDark, 10);
        }
        // The order matters: the cell's back wall and the side panel come first, so the bars can
        // be seen passing over both.
        return pic(mb, {-330, -270, 460, 280},
                   svg::rect({-130, -262, 260, 262}, 10, svg::fill(pal::rgb(0xDCD6F7)), outline()) +
                       svg::rect({-300, -262, 170, 262}, 0, svg::fill(pal::lilacPanel)) + bars +
                       svg::rect({-130 - open * 180, -250, 220, 14}, 6, svg::fill(steelDark)));
    };
    // Shut; shut and at rest; opening; open and at rest.
    ClipBuilder c = states(mb, {art(0), art(0), art(1), art(1)}, {"", "stop", "open", "stop"});
    // At 110 above the floor, so a traveller centred on it has its feet on the ground line.
    c.place(spot(mb), "jail", At(0, -110));
    return c;
}

SymbolId policeCar(MovieBuilder& mb)
{
    // The box ends 10 below the origin and the wheels, centred at -16 with a radius of 26, reach
    // just that far.
    return still(mb, pic(mb, {-160, -130, 320, 140},
                         svg::path("M -150 -20 L -150 -60 Q -150 -74 -136 -76 L -80 -80 L -50 -120 "
                                   "L 60 -120 L 96 -80 L 140 -74 Q 154 -70 154 -56 L 154 -20 Z",
                                   svg::fill(pal::white), outline()) +
                             svg::rect({-150, -64, 304, 18}, 0, svg::fill(pal::blue)) +
                             svg::path("M -36 -110 L 48 -110 L 74 -80 L -58 -80 Z",
                                       svg::fill(pal::skyPanel), outline(3)) +
                             svg::rect({-14, -134, 28, 14}, 5, svg::fill(pal::wrong)) +
                             svg::circle({-90, -16}, 26, svg::fill(rubber)) +
                             svg::circle({90, -16}, 26, svg::fill(rubber)) +
                             svg::circle({-90, -16}, 10, svg::fill(steel)) +
                             svg::circle({90, -16}, 10, svg::fill(steel))));
}

SymbolId barrier(MovieBuilder& mb)
{
    // SVG applies the rotation before the translation, so the arm swings about its own left end
    // and is then carried up to the hinge, 120 above the foot. The negative angle of -80 raises
    // it, since y grows downward.
    auto art = [&](double rot) {
        return pic(
            mb, {-30, -300, 300, 310},
            svg::rect({-20, -140, 40, 140}, 8, svg::fill(pal::wrong), outline()) +
                svg::group(svg::rect({0, -12, 250, 24}, 12, svg::fill(pal::white), outline(4)) +
                               svg::rect({60, -12, 40, 24}, 0, svg::fill(pal::wrong)) +
                               svg::rect({160, -12, 40, 24}, 0, svg::fill(pal::wrong)),
                           fmt::format("translate(0 -120) rotate({})", rot)));
    };
    // The same four frames and labels as the jail door, each picture given twice: a pair for shut
    // and a pair for raised.
    return states(mb, {art(0), art(0), art(-80), art(-80)}, {"", "stop", "open", "stop"});
}

SymbolId cart(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(pic(mb, {-130, -200, 260, 210},
                svg::path("M 110 -190 L 96 -40 L -110 -40", svg::stroke(steelDark, 10)) +
                    svg::rect({-116, -50, 220, 20}, 8, svg::fill(steel), outline(4)) +
                    svg::circle({-90, -12}, 14, svg::fill(rubber)) +
                    svg::circle({70, -12}, 14, svg::fill(rubber))));
    // Two carrying places, 90 apart and numbered from 1 in the way the bench and the tray number
    // theirs. They move with the cart, being placed inside its clip.
    c.place(spot(mb), "mul1", At(-50, -130));
    c.place(spot(mb), "mul2", At(40, -130));
    return c;
}

// The chair stands on its origin. Besides the picture it holds an unseen zone over the cushion and
// two spots at different heights.
SymbolId chair(MovieBuilder& mb, Color c)
{
    ClipBuilder ch = mb.clip();
    ch.place(
        pic(mb, {-80, -180, 160, 190},
            svg::rect({-60, -170, 120, 110}, 22, svg::fill(c), outline()) +
                svg::rect({-70, -70, 140, 30}, 12, svg::fill(svg::darker(c, 0.15)), outline()) +
                svg::line({-54, -40}, {-54, 0}, steelDark, 10) +
                svg::line({54, -40}, {54, 0}, steelDark, 10)));
    // The zone covers the cushion exactly, y -70 to -30 over a cushion drawn from -70 to -40 with
    // 10 to spare below.
    ch.place(zone(mb, {-60, -70, 120, 40}), "mul", {});
    // A traveller sits with its feet on the cushion.
    ch.place(spot(mb), "cp", At(0, -50 - charFoot));
    // This spot is 50 below the traveller's, which lies at -50 - 110 = -160, and 40 above the
    // cushion's upper edge.
    ch.place(spot(mb), "other", At(0, -110));
    return ch;
}

// Three seats share one picture. Each has a zone and a spot with the same number, so the two names
// can be matched by their last digit.
SymbolId bench(MovieBuilder& mb)
{
    ClipBuilder b = mb.clip();
    b.place(pic(mb, {-260, -170, 520, 180},
                svg::rect({-220, -160, 440, 80}, 24, svg::fill(pal::teal), outline()) +
                    svg::rect({-220, -80, 440, 36}, 14, svg::fill(svg::darker(pal::teal, 0.15)),
                              outline()) +
                    svg::line({-190, -44}, {-190, 0}, steelDark, 12) +
                    svg::line({190, -44}, {190, 0}, steelDark, 12)));
    for (int i = 1; i <= 3; ++i) {
        // Seats are centred at -150, 0 and 150. The zones are 130 wide, which leaves a gap of 20
        // between neighbours, so a point cannot lie in two seats at once.
        double x = -150 + (i - 1) * 150;
        b.place(zone(mb, {-65, -90, 130, 60}), fmt::format("hit{}", i), At(x, 0));
        // Comes to -130, so a traveller's feet reach -20. That is 60 below the seat's upper edge
        // at -80, which lowers the body onto the bench instead of standing it on top.
        b.place(spot(mb), fmt::format("mul{}", i), At(x, -80 - charFoot + 60));
    }
    return b;
}

SymbolId escalator(MovieBuilder& mb, bool up)
{
    std::string steps;
    for (int i = 0; i < 8; ++i) {
        // Each step goes 45 across and 45 up, from -180, 0 to 135, -315, matching the slope of the
        // ramp drawn beneath.
        double x = -180 + i * 45, y = -i * 45;
        steps += svg::rect({x, y - 12, 48, 12}, 2, svg::fill(steel));
    }
    std::string body =
        svg::path(
            "M -240 0 L -190 0 L 170 -360 L 230 -360 L 230 -330 L -160 40 L "
            "-240 40 Z",
            svg::fill(steelDark), outline()) +
        steps + svg::path("M -240 -70 L -200 -70 L 160 -430 L 230 -430", svg::stroke(rubber, 18));
    // The other direction is the same drawing mirrored about x 0, so its foot is on the right and
    // its head on the left. The box, -260 to 250, is wide enough for both.
    return pic(mb, {-260, -450, 510, 510}, up ? body : svg::group(body, "scale(-1 1)"));
}

SymbolId arrowSign(MovieBuilder& mb, bool up)
{
    ClipBuilder c = mb.clip();
    // The two arrows have the same points with the sign of y turned round. The sign has one frame
    // and says which way the floor's escalator leads.
    c.place(pic(mb, {-70, -70, 140, 140},
                svg::circle({0, 0}, 62, svg::fill(pal::sun), outline()) +
                    svg::path(up ? "M 0 -36 L 32 4 L 12 4 L 12 36 L -12 36 L -12 4 L -32 4 Z"
                                 : "M 0 36 L 32 -4 L 12 -4 L 12 -36 L -12 -36 L -12 -4 L -32 -4 Z",
                              svg::fill(pal::ink))));
    return c;
}

// A departure board that flips to its next row when tapped; each flip ends on a "stop". It
// starts on its first row, and its last flip comes back to it.
SymbolId departureBoard(MovieBuilder& mb,
                        const std::vector<std::pair<std::string, std::string>>& rows)
{
    // Each row takes six frames: five of a flap turning and one of the finished text.
    const int flips = 6;
    // At least one row is needed, because the first frame reads row 0 without asking whether it
    // exists.
    const int n = int(rows.size());
    auto face = [&](int row, int flip) {
        std::string body = svg::rect({-190, -60, 380, 120}, 14, svg::fill(rubber), outline(4)) +
                           svg::rect({-176, -46, 352, 92}, 8, svg::fill(pal::ink));
        // A negative flip means a row at rest, with its text. From 0 upward it means a moving
        // flap, and then the row is not read at all.
        if (flip < 0) {
            // The place is set from its left end and the time from its right end, so both columns
            // keep straight edges whatever the length of the words.
            body += svg::text({-160, 16}, rows[row].first, 46, pal::lemon, "start");
            body += svg::text({170, 16}, rows[row].second, 42, pal::white, "end");
        } else {
            // The flap gets thinner and lighter as it turns: heights 40, 34, 28, 22 and 16, with
            // the share of lemon rising from 0.2 to 0.6.
            body += svg::rect({-160, -20.0 + flip * 4, 320, 40.0 - flip * 6}, 6,
                              svg::fill(svg::mix(pal::ink, pal::lemon, 0.2 + flip * 0.1)));
        }
        return pic(mb, {-200, -70, 400, 140}, body);
    };
    // The last row's face is the first's, and frame 1 holds no stop of its own: a board tapped
    // on its last row flips on round to its first row's rest, which the game stops it on.
    ClipBuilder c = mb.clip({}, 1 + n * flips);
    c.place(face(0, -1), {}, {}, 1, 1);
    for (int r = 1; r <= n; ++r) {
        // With three rows the groups begin at frames 2, 8 and 14, and their text rests are on 7,
        // 13 and 19. The remainder r % n makes the third group show row 0 again.
        const int first = 2 + (r - 1) * flips;
        for (int f = 0; f < flips - 1; ++f) c.place(face(r % n, f), {}, {}, first + f, first + f);
        c.place(face(r % n, -1), {}, {}, first + flips - 1, first + flips - 1);
        // This is a label and not a stop: the clip does not halt here of itself. The same label is
        // repeated on each row's resting frame.
        c.label(first + flips - 1, "stop");
    }
    return c;
}

SymbolId worldMapBoard(MovieBuilder& mb)
{
    // Each tap shows another part of the world picked out.
    const std::vector<std::vector<std::string>> picks = {
        {"France"}, {"Kenya"}, {"Japan"}, {"Brazil"}, {"Australia"}};
    // One clip is built for each pick, the wooden frame below and the map above, and the finished
    // clips then serve as the pictures of a states clip.
    std::vector<SymbolId> frames;
    for (auto& p : picks) {
        ClipBuilder f = mb.clip();
        f.place(pic(mb, {-190, -130, 380, 260},
                    svg::rect({-184, -124, 368, 248}, 18, svg::fill(pal::wood), outline())));
        // The map, 320 by 200, is inset by 24 on every side of the 368 by 248 board, so the wood
        // shows as a border.
        f.place(kit::worldMap(mb, {-160, -100, 320, 200}, p));
        frames.push_back(f);
    }
    return states(mb, frames);
}

SymbolId vendingMachine(MovieBuilder& mb)
{
    // The faces differ in the button's colour alone. Tea and juice take the same two colours the
    // cups on the upper floor are filled with.
    auto face = [&](Color lit) {
        return pic(mb, {-130, -420, 260, 430},
                   svg::rect({-120, -410, 240, 410}, 24, svg::fill(pal::coral), outline()) +
                       svg::rect({-96, -380, 192, 150}, 14, svg::fill(pal::skyPanel)) +
                       svg::circle({-50, -310}, 26, svg::fill(pal::trunk)) +
                       svg::circle({10, -310}, 26, svg::fill(pal::orange)) +
                       svg::circle({66, -310}, 20, svg::fill(pal::lemon)) +
                       svg::rect({60, -210, 40, 60}, 10, svg::fill(lit), outline(4)) +
                       svg::rect({-80, -150, 130, 120}, 12, svg::fill(rubber)));
    };
    ClipBuilder m =
        states(mb, {face(steel), face(pal::trunk), face(pal::orange)}, {"nothing", "tea", "juice"});
    // The pour: a stream from the spout, then a drip, ending on its last frame.
    ClipBuilder pour = mb.clip({}, 24);
    // The stream hangs from its origin, y 0 to 80, so stretching it in height makes it grow
    // downward from the spout.
    SymbolId stream = mb.shape(build::roundRect({-6, 0, 12, 80}, 6, pal::lemon));
    // Hidden on frame 1, it lengthens from frame 2 to 8, holds until 20, then shrinks to a tenth
    // while dropping 60 and fading out by 24.
    pour.place(stream, {}, At(0, 0).scale(1, 0).fade(0), 1)
        .key(2, At(0, 0).scale(1, 0.1))
        .key(8, At(0, 0).scale(1, 1))
        .key(20, At(0, 0).scale(1, 1))
        .key(24, At(0, 60).scale(1, 0.1).fade(0));
    // Frame 1 is the rest before a pour and frame 24 the rest after it. Both are blank, so the
    // stream is seen only in between.
    pour.stopAt(1).stopAt(24);
    // The pour lies in the machine's clip and moves with it. Fully grown, the stream ends 60 above
    // the floor.
    m.place(pour, "insideVendor", At(-15, -140));
    return m;
}

SymbolId hook(MovieBuilder& mb)
{
    return still(
        mb, pic(mb, {-30, -30, 60, 60},
                svg::path("M 0 -26 L 0 0 Q 0 16 14 16 Q 24 16 24 6", svg::stroke(steelDark, 8))));
}

// The hot plate is an ellipse centred on the top edge at -200. The spot is 20 higher, so a pan
// whose base is 16 below its own origin would meet the plate at -204.
SymbolId stove(MovieBuilder& mb)
{
    ClipBuilder s = mb.clip();
    s.place(pic(mb, {-140, -200, 280, 210},
                svg::rect({-130, -190, 260, 190}, 18, svg::fill(pal::white), outline()) +
                    svg::rect({-100, -150, 200, 100}, 10, svg::fill(rubber)) +
                    svg::ellipse({0, -200}, 80, 14, svg::fill(pal::wrong)) +
                    svg::circle({-60, -24}, 10, svg::fill(steelDark)) +
                    svg::circle({60, -24}, 10, svg::fill(steelDark))));
    s.place(spot(mb), "op", At(0, -220));
    return s;
}

SymbolId pan(MovieBuilder& mb)
{
    return still(mb, pic(mb, {-110, -40, 220, 60},
                         svg::path("M -70 -30 L 70 -30 Q 64 16 0 16 Q -64 16 -70 -30 Z",
                                   svg::fill(steelDark), outline()) +
                             svg::rect({68, -30, 40, 12}, 6, svg::fill(pal::ink))));
}

SymbolId knife(MovieBuilder& mb)
{
    return still(mb,
                 pic(mb, {-70, -20, 140, 40},
                     svg::path("M -66 -6 L 10 -14 L 10 8 L -60 8 Z", svg::fill(steel), outline(3)) +
                         svg::rect({10, -10, 56, 18}, 8, svg::fill(pal::trunk))));
}

SymbolId bin(MovieBuilder& mb)
{
    ClipBuilder b = mb.clip();
    b.place(
        pic(mb, {-70, -150, 140, 160},
            svg::path("M -60 -140 L 60 -140 L 48 0 L -48 0 Z", svg::fill(pal::right), outline()) +
                svg::line({-20, -120}, {-16, -20}, pal::grassDark, 6) +
                svg::line({20, -120}, {16, -20}, pal::grassDark, 6)));
    // The zone reaches 20 above and below the bin's rim at -140, and its centre is on the rim
    // itself.
    b.place(zone(mb, {-60, -20, 120, 40}), "lid", At(0, -140));
    return b;
}

SymbolId binLid(MovieBuilder& mb)
{
    // The lid's lower edge is 2 below its origin, so with the origin on the bin's rim it closes
    // the opening.
    return still(mb, pic(mb, {-70, -30, 140, 40},
                         svg::rect({-66, -20, 132, 22}, 10, svg::fill(pal::grassDark), outline(4)) +
                             svg::rect({-16, -30, 32, 12}, 6, svg::fill(pal::ink))));
}

SymbolId paperBall(MovieBuilder& mb)
{
    return still(mb, pic(mb, {-26, -26, 52, 52},
                         svg::path(svg::smooth(svg::regular(7, {0, 0}, 22, 10), true),
                                   svg::fill(pal::paper), outline(3))));
}

SymbolId plate(MovieBuilder& mb)
{
    return still(mb, pic(mb, {-70, -20, 140, 40},
                         svg::ellipse({0, 0}, 64, 14, svg::fill(pal::white), outline(4)) +
                             svg::ellipse({0, -2}, 40, 7, svg::fill(pal::skyPanel))));
}

// The origin is near the top and the legs end at y 150, so a table stands on the floor when placed
// at floorY - 150. It is a bare picture, placed without a name.
SymbolId table(MovieBuilder& mb, double w)
{
    // Each leg is 24 wide and 20 in from its end, which is where the 44 on the right comes from. A
    // table must be wide enough to keep the two apart.
    return pic(mb, {-w / 2 - 10, -20, w + 20, 180},
               svg::rect({-w / 2, -10, w, 30}, 10, svg::fill(pal::wood), outline()) +
                   svg::rect({-w / 2 + 20, 20, 24, 130}, 6, svg::fill(svg::darker(pal::wood))) +
                   svg::rect({w / 2 - 44, 20, 24, 130}, 6, svg::fill(svg::darker(pal::wood))));
}

SymbolId shelf(MovieBuilder& mb, double w)
{
    // The board's upper face is 10 above the origin; what stands on a shelf has to be placed with
    // that in mind.
    return pic(mb, {-w / 2 - 10, -16, w + 20, 40},
               svg::rect({-w / 2, -10, w, 24}, 8, svg::fill(pal::wood), outline(4)));
}

SymbolId cabinetDoor(MovieBuilder& mb)
{
    auto art = [&](double open) {
        // Opening is shown by narrowing: the panel goes from -90 to 90 when shut to a strip from
        // 70 to 100 when open, which uncovers the shelf behind it.
        return pic(mb, {-100, -130, 200, 140},
                   svg::rect({-90 + open * 160, -120, 180 - open * 150, 120}, 8,
                             svg::fill(svg::mix(pal::skyPanel, pal::white, 0.3)), outline(4)) +
                       svg::circle({70 - open * 0, -60}, 8, svg::fill(pal::ink)));
    };
    return states(mb, {art(0), art(0), art(1), art(1)}, {"", "stop", "open", "stop"});
}

// An airliner side on, `len` long about its centre, its nose to the right or the left, its tail
// and wings in the airline's colour.
std::string airliner(Point at, double len, Color livery, bool noseRight = true)
{
    // The outline below is drawn 300 long, from -150 to 150, so a length of 150 halves it.
    const double k = len / 300;
    // The scale works first and the translation after it, so the plane stays centred on the given
    // point. For a nose to the left the x scale is negative, which mirrors the drawing without
    // turning it upside down.
    return svg::group(
        svg::path("M -150 0 Q -150 -24 -120 -24 L 110 -24 Q 150 -20 150 0 Q 150 20 110 20 L -120 "
                  "20 Q -150 20 -150 0 Z",
                  svg::fill(pal::white), outline(5)) +
            svg::path("M -130 -22 L -150 -64 L -110 -64 L -80 -22 Z", svg::fill(livery),
                      outline(4)) +
            svg::path("M -30 6 L 40 50 L 70 50 L 30 6 Z", svg::fill(livery), outline(4)) +
            svg::rect({-100, -12, 190, 10}, 5, svg::fill(pal::skyPanel)) +
            svg::path("M 118 -16 Q 140 -14 144 -2 L 118 -2 Z", svg::fill(pal::ink)),
        fmt::format("translate({} {}) scale({} {})", svg::num(at.x), svg::num(at.y),
                    svg::num(noseRight ? k : -k), svg::num(k)));
}

SymbolId plane(MovieBuilder& mb, double len)
{
    // The box grows by the same factor as the airliner, so one set of numbers suits each length.
    const double s = len / 300;
    return pic(mb, {-160 * s, -70 * s, 320 * s, 120 * s}, airliner({0, 0}, len, pal::blue));
}

// The airplane outside the big window: it taxis, lifts off and comes back round.
SymbolId planeOutside(MovieBuilder& mb)
{
    // A loop of 240 frames with no stop, so the plane sets out again by itself.
    ClipBuilder c = mb.clip({}, 240);
    // It taxis 540 to the right by frame 100, then climbs 160, tilting, shrinking and fading out
    // by 180. Frame 181 brings it back while it is still invisible; without that key it would be
    // seen sliding backward as it faded in by 200. It then stands until the loop restarts.
    c.place(plane(mb, 260), {}, At(-380, 0), 1)
        .key(100, At(160, 0))
        .key(180, At(420, -160).rotate(-14).scale(0.6).fade(0))
        .key(181, At(-380, 0).fade(0))
        .key(200, At(-380, 0));
    return c;
}

// A toy plane on a stand: a tap makes it fly a loop to its own sound.
SymbolId toyPlane(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 30);
    // The poses at frames 8, 16 and 24 carry it right, up and left, with the tilt changing sign on
    // the way back. Frame 30 repeats the first pose, so the end of the flight joins its start
    // without a jump.
    c.place(plane(mb, 150), {}, At(0, -60), 1)
        .key(8, At(30, -110).rotate(-20))
        .key(16, At(0, -150).rotate(0))
        .key(24, At(-30, -110).rotate(20))
        .key(30, At(0, -60));
    c.place(pic(mb, {-40, -50, 80, 60},
                svg::rect({-6, -46, 12, 40}, 4, svg::fill(steelDark)) +
                    svg::rect({-36, -10, 72, 14}, 6, svg::fill(pal::ink))));
    // The last frame is marked by a label; the clip sets no stop of its own.
    c.label(30, "stop");
    return c;
}

SymbolId tray(MovieBuilder& mb)
{
    // The tray is measured from its bottom left corner, x 0 to 2400 and y -250 to 0.
    const double w = 2400;
    ClipBuilder t = mb.clip();
    t.place(pic(mb, {0, -trayH, w, trayH},
                svg::rect({0, -trayH, w, trayH}, 0, svg::fill(pal::rgb(0x5B7FD6))) +
                    svg::rect({0, -trayH, w, 14}, 0, svg::fill(pal::blueLip))),
            "hitarea");
    // Ten slots, one for each traveller of the list. They are counted from 0 here but their spots
    // are named from 1 to 10.
    for (int i = 0; i < 10; ++i) {
        // Slots are 168 wide and 220 apart, centred from 110 to 2090. A slot spans y -222 to -14.
        // A traveller centred at -122 has its feet at -12 and its head at -228, just under the
        // lip, which ends at -236.
        double x = 110 + i * 220;
        t.place(pic(mb, {-90, -110, 180, 220},
                    svg::rect({-84, -104, 168, 208}, 24, svg::fill(pal::rgb(0x7B9BE6)))),
                {}, At(x, -trayH / 2 + 7));
        // A traveller's middle: it stands on the slot's floor, its head below the tray's lip.
        t.place(spot(mb), fmt::format("mul{}", i + 1), At(x, -trayH / 2 + 3));
    }
    return t;
}

// --- The halls ---

// A window onto the apron: sky, far hills and the control tower, the runway and its lights,
// planes in the air, behind mullions.
std::string apronWindow(double x0, double x1, bool towerLeft)
{
    std::string s;
    // The glass spans y -390 to -30 on either floor; the caller chooses just the sides. Everything
    // within is placed from y0 or as a share of the width, so windows of different widths keep the
    // same horizon.
    const double y0 = top + 110, y1 = top + 470, w = x1 - x0;
    // Names a gradient by its id. The picture that holds this text must be given skyDefs, or the
    // name has nothing to refer to.
    s += svg::rect({x0, y0, w, y1 - y0}, 18, svg::fill("sky"));
    s += kit::scenery::cloud({x0 + 0.18 * w, y0 + 90}, 160);
    s += kit::scenery::cloud({x1 - 0.22 * w, y0 + 60}, 200);
    s += svg::path(svg::ridge(x0 + 4, x1 - 4, y0 + 250, y0 + 272, 18, 3, towerLeft ? 0.3 : 0.8),
                   svg::fill(pal::hillFar));
    // The tower: a shaft and its glass cab.
    const double tx = towerLeft ? x0 + 0.16 * w : x1 - 0.16 * w;
    // The shaft ends at y0 + 272 and the apron, painted later from y0 + 270, covers its foot. The
    // ridge is finished off in the same way.
    s += svg::rect({tx - 14, y0 + 130, 28, 142}, 4, svg::fill(pal::stone), outline(4));
    s += svg::path(
        svg::polygon(
            {{tx - 48, y0 + 100}, {tx + 48, y0 + 100}, {tx + 34, y0 + 136}, {tx - 34, y0 + 136}}),
        svg::fill(pal::skyPanel), outline(4));
    // The roof goes on after the glass cab, so it covers the cab's upper edge.
    s += svg::rect({tx - 40, y0 + 88, 80, 14}, 5, svg::fill(steelDark));
    // Far planes: one climbing away, one coming in to land.
    s += svg::group(
        airliner({0, 0}, 150, pal::coral),
        fmt::format("translate({} {}) rotate(-12)", svg::num(x0 + 0.42 * w), svg::num(y0 + 120)));
    s += airliner({x1 - 0.4 * w, y0 + 190}, 110, pal::purple, false);
    // The apron, the runway's centre line and its lights.
    s += svg::rect({x0 + 4, y0 + 270, w - 8, y1 - y0 - 274}, 0, svg::fill(pal::rgb(0x8E9AAE)));
    s += svg::rect({x0 + 4, y0 + 270, w - 8, 8}, 0, svg::fill(pal::grassDark));
    for (double x = x0 + 40; x < x1 - 60; x += 120)
        s += svg::rect({x, y0 + 318, 60, 8}, 4, svg::fill(pal::white));
    // The lights change colour at the middle of the window: one colour for the left half, another
    // for the right.
    for (double x = x0 + 30; x < x1 - 20; x += 60)
        s += svg::circle({x, y0 + 292}, 5, svg::fill(x < x0 + w / 2 ? pal::sun : pal::wrong));
    // The bars come after the scenery and so pass in front of it. They start 200 in and repeat
    // every 200.
    for (double x = x0 + 200; x < x1 - 10; x += 200)
        s += svg::line({x, y0 + 4}, {x, y1 - 4}, steelDark, 8);
    // The fill is fully clear, so this draws the frame's line alone, over the edges of all that
    // was painted before it.
    s += svg::rect({x0, y0, w, y1 - y0}, 18, svg::fill(Color{0, 0, 0, 0}), outline(10));
    s += svg::rect({x0 - 10, y1 - 6, w + 20, 18}, 6, svg::fill(steel), outline(4));
    return s;
}

// A framed travel poster: the sea, the mountains or a town.
std::string poster(Point c, int kind)
{
    // The point given is the poster's centre, and the sheet is 190 by 250 about it.
    const Rect r{c.x - 95, c.y - 125, 190, 250};
    // The picture is inset by 16 all round, which makes it 158 by 218. Like the windows, it is
    // filled with the gradient named sky and depends on the same defs.
    const Rect in{r.x + 16, r.y + 16, r.w - 32, r.h - 32};
    std::string s = svg::rect({r.x + 6, r.y + 8, r.w, r.h}, 14, svg::fill(pal::shadow));
    s += svg::rect(r, 14, svg::fill(pal::paper), outline(5));
    s += svg::rect(in, 8, svg::fill("sky"));
    const double base = in.y + in.h;
    // 0 is the sea and 1 the mountains; every other number gives the town.
    if (kind == 0) {
        s += kit::scenery::sun({in.x + 40, in.y + 44}, 24);
        s += svg::rect({in.x, base - 96, in.w, 50}, 0, svg::fill(pal::sea));
        s += svg::rect({in.x, base - 48, in.w, 48}, 8, svg::fill(pal::sand));
        s += kit::scenery::palm({in.x + in.w - 44, base - 20}, 150, -14);
    } else if (kind == 1) {
        s += kit::scenery::mountain({c.x - 25, base - 144}, 110, 110, pal::hillFar, true);
        s += kit::scenery::mountain({c.x + 30, base - 114}, 96, 80, pal::leaf, true);
        s += svg::rect({in.x, base - 34, in.w, 34}, 8, svg::fill(pal::grass));
    } else {
        s += kit::scenery::house({c.x - 40, base - 20}, 70, 90, pal::coral, pal::wood);
        s += kit::scenery::house({c.x + 38, base - 20}, 64, 120, pal::lemon, pal::blue);
        // The street is laid after the houses and starts 2 above their feet, so they appear to
        // stand in it.
        s += svg::rect({in.x, base - 22, in.w, 22}, 8, svg::fill(pal::stone));
        s += kit::scenery::cloud({c.x, in.y + 40}, 90);
    }
    // The border is drawn once more with a clear fill, so that its line lies over the scenery.
    s += svg::rect(in, 8, svg::fill(Color{0, 0, 0, 0}), outline(4));
    return s;
}

// A sign on the wall: a word, large enough to read.
std::string wallSign(Point c, std::string_view word, double width, Color back)
{
    // The width is given by the caller and not measured from the word, so a longer word needs a
    // wider sign.
    std::string s =
        svg::rect({c.x - width / 2, c.y - 40, width, 80}, 18, svg::fill(back), outline());
    // The baseline is put 16 below the centre, which brings letters of size 46 to about the middle
    // of the sign's height.
    s += svg::text({c.x, c.y + 16}, word, 46, pal::white);
    return s;
}

// The hall of a floor: its wall with pillars, panels and hanging lamps, its windows and its
// tiled floor.
std::string hall(Color wall, Color floor, std::initializer_list<std::pair<double, double>> windows)
{
    // Builds one long SVG string from back to front: wall, pillars, panelling, windows, ceiling
    // and lamps, then the floor. Each part may cover those before it, so their order is part of
    // the picture.
    std::string s;
    // Tells whether x falls within a window widened by the margin on both sides. With no windows
    // the answer is false for every x.
    auto inWindow = [&](double x, double margin) {
        for (auto [x0, x1] : windows)
            if (x > x0 - margin && x < x1 + margin) return true;
        return false;
    };
    s += svg::rect({left, top, sceneW, sceneH}, 0, svg::fill(wall));
    // Pillars between the windows, and the panelling low on the wall.
    for (double x = left + 150; x < -left; x += 450) {
        // A pillar reaches 36 to each side, so a margin of 60 leaves at least 24 between it and a
        // window. On the ground floor, with its window from 200 to 1420, those at 450, 900 and
        // 1350 are left out.
        if (inWindow(x, 60)) continue;
        s += svg::rect({x - 36, top + 70, 72, floorY - 80 - top - 70}, 0,
                       svg::fill(svg::darker(wall, 0.06)));
        // A lighter strip down the pillar's left side, 14 wide, suggests light on its edge.
        s += svg::rect({x - 36, top + 70, 14, floorY - 80 - top - 70}, 0,
                       svg::fill(svg::mix(wall, pal::white, 0.5)));
    }
    // The panelling runs from y 100 to 250, well below the windows, which end at -30, so it can
    // cross the whole wall without a break.
    s += svg::rect({left, floorY - 230, sceneW, 150}, 0, svg::fill(svg::darker(wall, 0.1)));
    for (double x = left + 40; x < -left - 100; x += 260)
        s += svg::rect({x, floorY - 210, 220, 110}, 12, svg::fill(svg::darker(wall, 0.04)));
    s += svg::rect({left, floorY - 240, sceneW, 14}, 0, svg::fill(svg::darker(wall, 0.25)));
    // A window that begins left of the centre has its tower near its left side, one that begins
    // right of it near its right side.
    for (auto [x0, x1] : windows) s += apronWindow(x0, x1, x0 < 0);
    // The ceiling, its strip lights and the lamps that hang from it.
    s += svg::rect({left, top, sceneW, 70}, 0, svg::fill(svg::darker(wall, 0.25)));
    for (double x = left + 60; x < -left; x += 240)
        s += svg::rect({x, top + 24, 120, 22}, 11, svg::fill(pal::sunHalo));
    // Lamps hang halfway between the pillar positions: those are at -1350 and -900, and the first
    // lamp is at -1125. They come after the windows, so they hang in front of the glass.
    for (double x = left + 375; x < -left; x += 450) {
        s += svg::line({x, top + 70}, {x, top + 104}, pal::ink, 4);
        s += svg::circle({x, top + 126}, 34, svg::fill(pal::rgb(0xFFF3B0, 110)));
        s += svg::path(fmt::format("M {} {} Q {} {} {} {} Z", x - 30, top + 122, x, top + 84,
                                   x + 30, top + 122),
                       svg::fill(pal::orange), outline(4));
        s += svg::circle({x, top + 124}, 8, svg::fill(pal::sun));
    }
    // The floor: big tiles, every other one a shade darker, and the skirting.
    const double fy = floorY - 80, rowH = 95;
    // The floor begins at 250, which is 80 above the line where feet stand, so travellers appear
    // to be out on the tiles and not against the wall.
    s += svg::rect({left, fy, sceneW, sceneH / 2 - fy}, 0, svg::fill(floor));
    int row = 0;
    for (double y = fy; y < sceneH / 2; y += rowH, ++row) {
        // Odd rows start half a tile further left, which staggers the joints. The loop begins
        // outside the scene by that amount, so no gap is left at the left edge.
        const double shift = row % 2 ? 100 : 0;
        int col = 0;
        for (double x = left - shift; x < -left; x += 200, ++col)
            if ((col + row) % 2 == 0)
                s += svg::rect({x, y, 200, rowH}, 0, svg::fill(svg::darker(floor, 0.05)));
        s += svg::line({left, y}, {-left, y}, svg::darker(floor, 0.12), 3);
    }
    // The skirting is painted last and spans 236 to 254, which hides the seam between the wall and
    // the floor at 250.
    s += svg::rect({left, fy - 14, sceneW, 18}, 0, svg::fill(svg::darker(wall, 0.35)));
    return s;
}

// Palms in pots where the wall meets the floor.
std::string planters(std::initializer_list<double> xs, Color pot)
{
    std::string s;
    // Pots stand at 270, a little below the wall's foot at 250, and so clearly on the floor.
    const double base = floorY - 60;
    for (double x : xs) {
        // The plant goes in first with its foot at base - 70. The pot, whose rim begins higher,
        // then covers it. The last argument changes sign at the centre, so plants on the two sides
        // mirror each other.
        s += kit::scenery::palm({x, base - 70}, 300, x < 0 ? 24 : -24);
        s += svg::path(fmt::format("M {} {} L {} {} L {} {} L {} {} Z", x - 48, base - 80, x + 48,
                                   base - 80, x + 34, base, x - 34, base),
                       svg::fill(pot), outline());
        s += svg::rect({x - 54, base - 92, 108, 20}, 8, svg::fill(svg::darker(pot, 0.15)),
                       outline(4));
    }
    return s;
}

std::string skyDefs()
{
    // The id must stay the same as the one the window and the poster fill with.
    return svg::linear("sky", {{0, pal::skyTop}, {1, pal::skyLow}});
}

void placeTravellers(ClipBuilder& s, MovieBuilder& mb, int first, int count, double x0, double dx)
{
    for (int i = 0; i < count; ++i) {
        // Nothing checks the range: first + count must not exceed the ten in the list. The ground
        // floor takes 0 to 4 and the upper floor 5 to 9, so each traveller appears once.
        const Traveller& t = travellers[first + i];
        // The index keeps the names apart where a shape comes twice: number 0 is
        // egg0_drag_char_all_ and number 5 is egg5_drag_char_all_.
        s.place(character(mb, t), fmt::format("{}{}_drag_char_all_", t.shape, first + i),
                At(x0 + i * dx, floorY - charFoot));
    }
}

// Pieces both floors have: the arrival spot, the escalator, the floor levels, the crumbs.
void commonParts(ClipBuilder& s, MovieBuilder& mb, bool up)
{
    // The escalator is near the right end going up and near the left end going down. Every offset
    // below turns its sign with the direction, as the drawing is mirrored too.
    const double ex = up ? 1150 : -1200;
    s.place(escalator(mb, up), {}, At(ex, floorY));
    // The zone lies over the foot of the stairs: at x 970 on the ground floor and at -1020 on the
    // upper one. It has the same name on both.
    s.place(zone(mb, {-90, -130, 180, 140}), "steps_goUpHit_", At(ex + (up ? -180 : 180), floorY));
    // A ride starts here with the feet on the floor, at x 950 going up and at -1000 going down.
    s.place(spot(mb), "startt", At(ex + (up ? -200 : 200), floorY - charFoot));
    // The far end is 400 across from the start and 360 higher, the height of the drawn ramp, and
    // it is higher on both floors.
    s.place(spot(mb), "endd", At(ex + (up ? 200 : -200), floorY - charFoot - 360));
    s.place(arrowSign(mb, up), "sign_changebtn_", At(ex + (up ? -260 : 260), 40));
    s.place(zone(mb, {-120, -150, 240, 160}), "_mf_af_apearhere_",
            At(ex + (up ? -420 : 420), floorY - 20));
    // A strip 8 thick across the whole width, centred on the floor line, so it covers y 326 to
    // 334.
    s.place(zone(mb, {-sceneW / 2, -4, sceneW, 8}), "floor_ground_actual_", At(0, floorY));
    // The clip rests on its empty first frame, so nothing is seen at the centre of the hall until
    // it is played.
    s.place(crumbs(mb), "crumbs_foodParticle_", At(0, 0));
}

SymbolId groundFloor(MovieBuilder& mb)
{
    // Things are placed from back to front. The hall is one flat picture at the bottom; what can
    // be touched or must move is a separate, mostly named piece above it.
    ClipBuilder s = mb.clip();
    s.place(pic(mb, {left, top, sceneW, sceneH},
                hall(pal::peachPanel, pal::rgb(0xE9E2D2), {{200, 1420}}) +
                    poster({-1300, -235}, 0) + wallSign({-770, -110}, "Bags", 200, pal::purple) +
                    wallSign({-60, -20}, "Security", 300, pal::blue) +
                    planters({130, 1330}, pal::teal),
                skyDefs()));
    // The plane lies above the hall picture, not behind its frame, so its path must stay within
    // the glass by itself. Its centre goes from 420 to 1220, and the window runs from 200 to 1420.
    s.place(planeOutside(mb), "airoplane", At(800, top + 400));
    commonParts(s, mb, true);

    // Check-in: the bag belt runs through the scanner.
    const double beltX0 = -900, beltLen = 640;
    s.place(pic(mb, {-190, -160, 380, 170},
                svg::rect({-180, -150, 360, 150}, 16, svg::fill(pal::wood), outline()) +
                    svg::text({0, -60}, "Check in", 48, pal::white)),
            {}, At(-1000, floorY));
    // The belt and its rollers are given the same origin and length, so the marks lie on the
    // rubber and the two catches overlap.
    s.place(belt(mb, beltLen), "belt_baggage_", At(beltX0, beltY));
    s.place(rollers(mb, beltLen), "rollers_stroller_", At(beltX0, beltY));
    // Covers x -630 to -490, which lies within the scanner's dark tunnel, -646 to -474, so a bag
    // is found there while it is inside.
    s.place(zone(mb, {-70, -130, 140, 130}), "xray_lightUp_", At(-560, beltY));
    // In the depth order, so that a bag riding through disappears into its tunnel.
    s.place(scanner(mb), "xray_scanner_all_", At(-560, beltY + 40));
    // The level a bag falls to over the belt: its wheels a little into the rubber.
    s.place(zone(mb, {-beltLen / 2, -4, beltLen, 8}), "beltTop_ground_",
            At(beltX0 + beltLen / 2, beltY + 8));
    // The first bag begins on the belt, the other two on the floor. All three use the wheels as
    // their origin, so the y given is the level they stand on.
    s.place(suitcase(mb, pal::purple), "bagA_bag_drag_canSit_all_", At(-800, beltY));
    s.place(suitcase(mb, pal::teal), "bagB_bag_drag_canSit_all_", At(-720, floorY + 110));
    s.place(suitcase(mb, pal::lemon), "bagC_bag_drag_canSit_all_", At(-160, floorY));

    // Security: walk through the arch to light it.
    s.place(zone(mb, {-80, -240, 160, 240}), "arch_cp_1_", At(-60, floorY));
    s.place(checkPost(mb), "arch_clickInside_checkpost_cpcp1_", At(-60, floorY));

    // The jail and the police car that waits behind the barrier.
    s.place(jailDoor(mb), "cell_jailDoor_click_multipleStops_", At(420, floorY));
    s.place(policeCar(mb), "car_policeCar_draglr_0_", At(260, floorY + 125));
    // Placed after the car and at the same depth on the floor, so the post and arm are drawn in
    // front of it.
    s.place(barrier(mb), "gate_carCanGo_click_multipleStops_", At(520, floorY + 125));

    // The bench by the window and a teddy to sit on it.
    s.place(bench(mb), "bench_bench_", At(820, floorY));
    s.place(still(mb, pic(mb, {-40, -60, 80, 70},
                          svg::circle({0, -24}, 24, svg::fill(pal::trunk), outline(4)) +
                              svg::circle({-20, -44}, 10, svg::fill(pal::trunk), outline(3)) +
                              svg::circle({20, -44}, 10, svg::fill(pal::trunk), outline(3)) +
                              svg::ellipse({0, 0}, 30, 18, svg::fill(pal::trunk), outline(4)))),
            "teddy_drag_onBench_all_", At(900, floorY - 20));

    // The shop: caps, glasses on the rack, a shelf behind a glass door, a souvenir, a vase.
    s.place(shelf(mb, 300), {}, At(-1250, -20));
    s.place(cap(mb, pal::coral), "capRed_drag_isHat_all_", At(-1340, -50));
    s.place(cap(mb, pal::blue), "capBlue_drag_isHat_all_", At(-1180, -50));
    s.place(shelf(mb, 300), {}, At(-1250, 120));
    // Each hook shares its point with a pair of glasses below, so both pairs begin the game on the
    // rack.
    s.place(hook(mb), "rackA_glassHit_", At(-1340, 90));
    s.place(hook(mb), "rackB_glassHit_", At(-1180, 90));
    s.place(glasses(mb, pal::purple), "specsA_drag_glasses_all_", At(-1340, 90));
    s.place(glasses(mb, pal::coral), "specsB_drag_glasses_all_", At(-1180, 90));
    s.place(still(mb, kit::monument(mb, "eiffel tower", 120)), "tower_drag_monument_all_",
            At(-1120, floorY + 60));
    // The shelf is wrapped in a clip to give it a spot on its upper face, 10 above its origin,
    // which moves with it.
    ClipBuilder shopShelf = mb.clip();
    shopShelf.place(shelf(mb, 220));
    shopShelf.place(spot(mb), "op", At(0, -10));
    // The cabinet's back goes in first. The shelf, the zone over it and the glass door then all
    // use the point -380, -40, so the shut door covers what stands on the shelf.
    s.place(pic(mb, {-130, -20, 260, 180},
                svg::rect({-120, -10, 240, 170}, 12, svg::fill(pal::lilacPanel), outline())),
            {}, At(-380, -180));
    s.place(shopShelf, "shelf_opop2_", At(-380, -40));
    s.place(zone(mb, {-110, -150, 220, 150}), "shelfSpot_op_2_onY_", At(-380, -40));
    s.place(cabinetDoor(mb), "glassDoor_itIsDoor_click_multipleStops_", At(-380, -40));
    s.place(still(mb, pic(mb, {-36, -90, 72, 100},
                          svg::path("M -16 -80 L 16 -80 L 12 -56 Q 34 -30 30 0 L -30 0 Q -34 -30 "
                                    "-12 -56 Z",
                                    svg::fill(pal::teal), outline(4)) +
                              svg::path("M -24 -24 Q 0 -12 24 -24", svg::stroke(pal::white, 5)))),
            "vase_drag_ceramic_canSit_all_", At(-470, floorY - 10));

    // The phone on its stand, a bag and an umbrella to hold, the waste bin.
    s.place(pic(mb, {-40, -10, 80, 220},
                svg::rect({-10, 0, 20, 200}, 6, svg::fill(steelDark)) +
                    svg::rect({-36, -6, 72, 20}, 8, svg::fill(pal::ink))),
            {}, At(1050, floorY - 200));
    // The cradle and the phone have the same centre, at y 90. The phone is 34 long below that, so
    // it ends at 124, the top of the stand.
    s.place(zone(mb, {-36, -40, 72, 80}), "cradle_hitPhone_", At(1050, floorY - 240));
    s.place(phone(mb), "phone_phone_drag_all_", At(1050, floorY - 240));
    s.place(handbag(mb, pal::pink), "purse_drag_hold_all_", At(560, floorY - 30));
    s.place(umbrella(mb), "umbrella_drag_hold_reverse_all_", At(1250, floorY - 70));
    s.place(bin(mb), "bin_bin_", At(-250, floorY + 110));
    s.place(binLid(mb), "lid_drag_binlid_all_", At(-120, floorY + 115));
    s.place(paperBall(mb), "paper_drag_waste_all_", At(-380, floorY + 100));

    // Boards, the map and the toy plane over the hall; the cart waits by the belt.
    ClipBuilder boards = mb.clip();
    boards.place(departureBoard(mb, {{"Paris", "9:00"}, {"Nairobi", "9:30"}, {"Tokyo", "10:15"}}),
                 "rowA_click_indicator_", At(0, -70));
    boards.place(departureBoard(mb, {{"Lima", "11:00"}, {"Sydney", "12:45"}, {"Rome", "13:20"}}),
                 "rowB_click_indicator_", At(0, 70));
    s.place(boards, "boards_clickInside_", At(-520, -330));
    s.place(worldMapBoard(mb), "map_click_mapper_", At(-1000, -300));
    s.place(toyPlane(mb), "toy_click_playAnimation_soundIs_plane_", At(-120, -280));
    s.place(cart(mb), "cart_draglr_2_", At(-1330, floorY + 120));

    // Placed after the furniture, so the travellers stand in front of it. They start 470 apart,
    // from -1300 to 580.
    placeTravellers(s, mb, 0, 5, -1300, 470);
    // The tray's origin is its bottom left corner, so this sets it into the corner of the scene,
    // and coming last it lies over everything else. The other floor places no tray.
    s.place(tray(mb), "tray_charPanel_", At(left, sceneH / 2));
    return s;
}

SymbolId upperFloor(MovieBuilder& mb)
{
    // Follows the same order as the ground floor: the flat hall, the shared pieces, the furniture,
    // and the travellers last.
    ClipBuilder s = mb.clip();
    s.place(pic(mb, {left, top, sceneW, sceneH},
                hall(pal::mintPanel, pal::rgb(0xDCE3EA), {{-1420, -300}, {640, 1380}}) +
                    kit::scenery::sun({-420, top + 190}, 50) + poster({500, -270}, 1) +
                    poster({-150, -310}, 2) + wallSign({-60, -135}, "Café", 240, pal::coral) +
                    planters({1080, 1320}, pal::coral),
                skyDefs()));
    // The plane at the boarding gate, seen through the window.
    s.place(plane(mb, 820), {}, At(-860, top + 380));
    // With false, the escalator is mirrored and stands at -1200, so its foot is at about -1000 and
    // its head toward the left wall.
    commonParts(s, mb, false);
    s.place(pic(mb, {-230, -80, 460, 90},
                svg::rect({-220, -70, 440, 80}, 16, svg::fill(pal::blue), outline()) +
                    svg::text({0, -14}, "Gate 7", 48, pal::white)),
            {}, At(-700, -420 + 70));

    // The café: the machine, its fill place, cups and mugs on hooks.
    s.place(vendingMachine(mb), "machine_vendor_", At(-60, floorY));
    // The machine stands at -60 and its spout is 15 to the left, hence -75. The full stream ends
    // at y 270, inside this zone, which spans 230 to 290. Moving the machine means moving the zone
    // too.
    s.place(zone(mb, {-30, -30, 60, 60}), "spout_fillHere_", At(-75, floorY - 70));
    // The drink's colour is the one the machine's button shows for tea, and the next cup's is the
    // one for juice. Both cups start empty on frame 1.
    s.place(cup(mb, pal::trunk), "cupTea_drag_fillable_tea_all_", At(140, floorY - 40));
    s.place(cup(mb, pal::orange), "cupJuice_drag_fillable_juice_all_", At(220, floorY - 40));
    s.place(shelf(mb, 260), {}, At(200, -160));
    // The first mug starts just under hook A, 30 lower, while hook B starts free and the second
    // mug stands elsewhere.
    s.place(hook(mb), "hookA_hangCupHit_", At(130, -130));
    s.place(hook(mb), "hookB_hangCupHit_", At(270, -130));
    s.place(mug(mb, pal::purple), "mugA_drag_hang_ceramic_all_", At(130, -100));
    s.place(mug(mb, pal::sun), "mugB_drag_hang_ceramic_all_", At(320, floorY - 40));

    // The kitchen: the stove and its pan, the chopping board and knife.
    s.place(stove(mb), "stove_stove_", At(520, floorY));
    s.place(pan(mb), "pan_drag_onStove_all_", At(700, floorY - 20));
    s.place(table(mb, 300), {}, At(880, floorY - 150));
    ClipBuilder counter = mb.clip();
    counter.place(
        still(mb, pic(mb, {-90, -20, 180, 40},
                      svg::rect({-84, -14, 168, 28}, 10, svg::fill(pal::wood), outline(4)))),
        "board_cuttingBoard_");
    // The table's upper face is at 170. The board, 28 thick and centred at 160, ends at 174 and so
    // rests on it without a gap.
    s.place(counter, "counter_choppingBoardInside_", At(850, floorY - 170));
    // The melon waits on the board for the knife, which lies at the table's end.
    s.place(melon(mb), "melon_drag_isfood_chopable_all_", At(880, floorY - 210));
    s.place(knife(mb), "knife_drag_knife_all_", At(990, floorY - 175));

    // The food court: tables with plates, chairs, food.
    ClipBuilder dinner = mb.clip();
    dinner.place(table(mb, 320));
    dinner.place(plate(mb), "plateA_plate_", At(-80, -20));
    // The burger's lowest edge is 32 below its origin, at -18 here, so it sits on the plate
    // centred at -20. The other plate starts empty.
    dinner.place(burger(mb), "burger_drag_isfood_all_", At(-80, -50));
    dinner.place(plate(mb), "plateB_plate_", At(80, -20));
    s.place(dinner, "dinner_draginside_", At(-680, floorY - 150));
    s.place(chair(mb, pal::orange), "chairA_chair_sit_", At(-900, floorY));
    s.place(chair(mb, pal::purple), "chairB_chair_sit_", At(-460, floorY));
    s.place(apple(mb), "apple_drag_isfood_all_", At(-1050, floorY + 105));
    s.place(cake(mb), "cake_drag_isfood_all_", At(-300, floorY + 110));
    s.place(bin(mb), "bin_bin_", At(360, floorY + 110));
    s.place(paperBall(mb), "wrapper_drag_waste_all_", At(480, floorY + 105));
    s.place(kit::analogClock(mb, {10, 0}, 180, true), "clock_stopAt_1_", At(300, -340));

    // The second half of the list, 520 apart from -1250 to 830.
    placeTravellers(s, mb, 5, 5, -1250, 520);
    return s;
}

void makeMovie(const Activity&, MovieBuilder& mb)
{
    // Both floors and both buttons are placed without a position, so they all lie on the same
    // origin and are told apart by name. Nothing here hides a floor or moves a button.
    ClipBuilder root = mb.clip();
    root.place(groundFloor(mb), "scene1");
    root.place(upperFloor(mb), "scene2");
    // The two buttons are the same disc with the arrow's y values turned round.
    SymbolId up = pic(mb, {-60, -60, 120, 120},
                      svg::circle({0, 0}, 54, svg::fill(pal::blue), outline()) +
                          svg::path("M -26 14 L 0 -18 L 26 14", svg::stroke(pal::white, 12)));
    SymbolId down = pic(mb, {-60, -60, 120, 120},
                        svg::circle({0, 0}, 54, svg::fill(pal::blue), outline()) +
                            svg::path("M -26 -14 L 0 18 L 26 -14", svg::stroke(pal::white, 12)));
    root.place(still(mb, up), "upbtn");
    root.place(still(mb, down), "downbtn");
    mb.setRoot(root);
}

// Shortens the list below: the first argument is the file's name and the second the recipe that
// goes with it. Both are copied into strings, so the need does not hang on the views passed in.
SoundNeed effect(std::string_view file, std::string_view recipe)
{
    return {SoundNeed::Kind::Effect, std::string(file), std::string(recipe)};
}

std::vector<SoundNeed> sounds(const Activity&)
{
    // The list is the same for every activity. File names are given exactly as written, spaces
    // included, so a change of spelling makes a different name.
    return {
        {SoundNeed::Kind::Music, "bgSound.mp3", "Far Away Places"},
        effect("drop.mp3", "boing hit2"),
        effect("ceramic_impact.mp3", "SfxSnap"),
        effect("wooden object impact.mp3", "SfxClick"),
        effect("character_pick.mp3", "Sfx pick"),
        effect("character picking sound reverse.mp3", "SfxPop"),
        effect("coffee_machine.mp3", "BubblesBoiling2"),
        effect("departure board.mp3", "SfxPageFlip"),
        effect("drinking.mp3", "Slurp3"),
        effect("eating.mp3", "SfxEat"),
        effect("escalator.mp3", "Spinner5"),
        effect("phone hang.mp3", "SfxBeep1"),
        effect("phone pick.mp3", "SfxBeep3"),
        effect("security_check.mp3", "SfxBeep4"),
        effect("trash.mp3", "SfxBalloonPop"),
        effect("trolley.mp3", "SfxClockTick"),
        // The tap animations' own sounds, by the names their art gives.
        effect("plane.mp3", "SfxWhoosh"),
    };
}

std::vector<std::string> check(const Activity& a)
{
    // Problems are collected, not returned at the first one, so an activity with both gets both
    // messages. An empty list means nothing was found.
    std::vector<std::string> out;
    if (a.ship != Shipping::Pack)
        out.push_back("it takes its sounds from a pack, so it ships as one");
    // An empty name is allowed and means no thumbnail is asked for; the kit is consulted only when
    // there is a name to look up.
    if (!a.picture.empty() && !kit::hasPicture(a.picture))
        out.push_back(fmt::format("the thumbnail picture {} does not exist", a.picture));
    return out;
}

ContentClass AirportContent()
{
    // Ties the name to the three functions above by position: the movie, then the sounds, then the
    // check.
    return {"PretendPlayAirport2", makeMovie, sounds, check};
}

}  // namespace

// Stands outside the unnamed namespace but in the same file, where the function above can still be
// seen.
ROZUV_CONTENT_CLASS(AirportContent)

}  // namespace rz::content
