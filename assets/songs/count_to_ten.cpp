// Count to ten: the sky (a sun, two clouds, three kites), the pond (four frogs, five fish, six
// ducks), the garden (seven bees, eight butterflies, nine flowers, ten trees). What the song
// counts is on the screen exactly that many times.

#include <fmt/format.h>

#include "kit/scenery.h"
#include "kit/svg.h"
#include "songs/song_plan.h"

namespace rz::songs::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;

// The diamond is drawn first, then two darker triangles over opposite quarters, then the spars, so
// the order of the parts matters.
SymbolId kite(MovieBuilder& mb)
{
    std::string s = path(polygon({{0, -60}, {40, 0}, {0, 70}, {-40, 0}}), fill(pal::coral)) +
                    path(polygon({{0, -60}, {40, 0}, {0, 0}}), fill(pal::rgb(0xF04B3A))) +
                    path(polygon({{0, 70}, {-40, 0}, {0, 0}}), fill(pal::rgb(0xF04B3A))) +
                    line({0, -60}, {0, 70}, pal::rgb(0xB23A2E), 3) +
                    line({-40, 0}, {40, 0}, pal::rgb(0xB23A2E), 3) +
                    path("M0 70q-12 14 0 26t0 26", stroke(pal::ink, 3)) +
                    path(polygon({{-10, 86}, {0, 94}, {-10, 102}}), fill(pal::sun)) +
                    path(polygon({{10, 106}, {0, 114}, {10, 122}}), fill(pal::teal));
    // The tail starts at 70 and falls 26 twice, ending at 122; the box reaches from -64 to 126 and
    // leaves a small margin. A longer tail needs a taller box.
    return picture(mb, {-44, -64, 88, 190}, s);
}

// The duck faces right. Later parts cover earlier ones, so the glint must follow the eye and the
// eye the head. The beak reaches x = 60, just inside the box, which ends at 62.
SymbolId yellowDuck(MovieBuilder& mb)
{
    Color body = pal::rgb(0xFFD43B), shade = pal::rgb(0xF2B518);
    std::string s = ellipse({0, 14}, 40, 24, fill(body)) +
                    path("M-40 10q-14 -16 -2 -22q8 10 14 14z", fill(body)) +
                    ellipse({6, 20}, 22, 11, fill(shade)) + circle({26, -16}, 19, fill(body)) +
                    path("M42 -14q16 2 18 8q-10 6 -20 2z", fill(pal::orange)) +
                    circle({31, -21}, 4, fill(pal::ink)) + circle({32, -22}, 1.4, fill(pal::white));
    return picture(mb, {-56, -38, 118, 78}, s);
}

SymbolId lilyPads(MovieBuilder& mb)
{
    std::string s;
    // The same four x positions are used for the frogs in `pondScene`, so that a frog sits on each
    // pad. The pads are 112 wide and 100 apart, so neighbours overlap a little.
    for (double x : {-150.0, -50.0, 50.0, 150.0}) {
        s += ellipse({x, 0}, 56, 18, fill(pal::leafDark)) +
             ellipse({x, -3}, 52, 15, fill(pal::leaf)) +
             path(fmt::format("M{} -3l30 -8l-4 12z", num(x)), fill(pal::rgb(0x3FA0D8)));
    }
    return picture(mb, {-210, -22, 420, 44}, s);
}

SymbolId reeds(MovieBuilder& mb)
{
    std::string s;
    for (int i = 0; i < 6; ++i) {
        // The remainder runs 0, 1, 2 and repeats, which gives heights of 170, 200 and 230 twice
        // over. The tallest reed's head tops out at -240, the upper edge of the picture's box.
        double x = -50 + i * 20, h = 170 + 30 * ((i * 37) % 3);
        s += path(fmt::format("M{} 0q-6 {} {} {}", num(x), num(-h / 2), num(x + (i % 2 ? 6 : -6)),
                              num(-h)),
                  stroke(pal::leafDark, 7));
        s += rect({x - 6 + (x < 0 ? -4 : 0), -h - 10, 12, 38}, 6, fill(pal::rgb(0x8B5A3C)));
    }
    return picture(mb, {-80, -240, 160, 244}, s);
}

// A fringe of grass along the bottom edge of every screen, under the lyric line. No flowers: the
// song counts them.
SymbolId front(MovieBuilder& mb)
{
    std::string s = path(kit::svg::ridge(-576, 576, -8, 25, 6, 3, 0.4), fill(pal::grassDark));
    // The tufts run from -560 to 555.5, inside the ridge's ends at -576 and 576, and their sizes
    // cycle through 24, 29 and 34 so that the fringe looks uneven.
    for (int i = 0; i < 24; ++i)
        s += kit::scenery::tuft({-560 + i * 48.5, 22}, 24 + (i % 3) * 5, pal::grass);
    return centred(mb, picture(mb, {-576, -25, 1152, 50}, s), {-576, -25, 1152, 50});
}

// This is only the placed monster; `sky` wraps it to make it hop.
SymbolId buddy(MovieBuilder& mb)
{
    auto c = mb.clip();
    c.place(kit::monster(mb, "egg", "purple"), {}, At(0, 150).scale(0.7));
    return c;
}

// The sky: one sun that starts the three kites, two drifting clouds, and a singer.
SymbolId sky(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "meadow"));
    SymbolId sunArt = picture(mb, {-110, -110, 220, 220}, kit::scenery::sun({0, 0}, 70));
    auto sun = syncThing(mb, sunArt, Move::Spin, 200, "PS_11_SfxStarSparkle", 6, 12);
    // The kites below name this instance as their starter, so the two strings must stay the same.
    s.place(sun, "sun_SYNC", At(-380, -120));

    // Both clouds share this 120-frame drift. They move 60 units towards each other by frame 60,
    // to -90 and 0, and return by frame 120, so the loop has no jump.
    auto clouds = mb.clip({}, 120);
    clouds.label(1, "tapplay");
    // The room and the cloud take the same centre and size. Change them together, or the box no
    // longer fits the art.
    SymbolId cloudArt =
        picture(mb, kit::scenery::cloudRoom({0, 0}, 180), kit::scenery::cloud({0, 0}, 180));
    auto puff = tapThing(mb, cloudArt, Move::Puff, 180, "PS_11_SfxPop");
    clouds.place(puff, "cloud1_TAP", At(-150, -140))
        .key(60, At(-90, -140), Ease::SineInOut)
        .key(120, At(-150, -140), Ease::SineInOut);
    clouds.place(puff, "cloud2_TAP", At(60, -20))
        .key(60, At(0, -20), Ease::SineInOut)
        .key(120, At(60, -20), Ease::SineInOut);
    s.place(clouds, "clouds_INNER");

    SymbolId kiteArt = kite(mb);
    // The kites loop within the band that a 21:9 screen shows of the scene.
    auto flier =
        startedThing(mb, kiteArt, Move::Wiggle, Move::Loop, 110, "sun_SYNC", "PS_11_SfxWhoosh");
    s.place(flier, "kite1_TAP", At(200, -90).scale(0.8));
    s.place(flier, "kite2_TAP", At(410, -70).scale(0.8));
    s.place(flier, "kite3_TAP", At(310, 30).scale(0.8));

    s.place(loopThing(mb, buddy(mb), Move::Hop, 210, "PS_4_SfxBoing"), "buddy_LOOP", At(-150, 30));
    return s;
}

// The pond: four frogs on lily pads, five fish that leap on the side tapped, six ducks.
SymbolId pondScene(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "pond"));

    // The squash is keyed on the pads' track alone: the frogs are a second child of the same clip
    // and keep their shape while the pads give way beneath them.
    auto lily = mb.clip({}, 24);
    TrackBuilder pads = lily.place(lilyPads(mb), {}, At(0, 30));
    pads.key(8, At(0, 30).scale(1.06, 0.9), Ease::QuadOut).key(24, At(0, 30), Ease::SineInOut);
    auto frogs = mb.clip();
    auto frog =
        tapThing(mb, kit::picture(mb, "frog", {-42, -40, 84, 80}), Move::Hop, 120, "PS_4_SfxBoing");
    // These x positions, -150 to 150 in steps of 100, repeat those in `lilyPads`.
    for (int i = 0; i < 4; ++i)
        frogs.place(frog, "frog" + std::to_string(i + 1) + "_TAP_M", At(-150 + 100 * i, 0));
    lily.place(frogs, "frogs_MULTI");
    lily.label(1, "stop");
    s.place(lily, "lily_INNER", At(-250, 150));

    SymbolId fishArt = kit::picture(mb, "tropical-fish", {-34, -26, 68, 52});
    auto school = mb.clip({}, 48);
    const Point spots[] = {{-60, -20}, {0, -34}, {60, -16}, {-30, 24}, {40, 22}};
    // Each fish swings about its own spot: the first goes from -60 to -160 at frame 12, to 40 at
    // frame 36 and home at frame 48. The labels below mark those two extremes, so they must move
    // with the keys.
    for (int i = 0; i < 5; ++i) {
        Point p = spots[i];
        school.place(fishArt, {}, At(p.x, p.y))
            .key(12, At(p.x - 100, p.y), Ease::SineInOut)
            .key(36, At(p.x + 100, p.y), Ease::SineInOut)
            .key(48, At(p.x, p.y), Ease::SineInOut);
    }
    school.label(12, "ONLEFT").label(36, "ONRIGHT");
    auto fish = mb.clip({}, 26);
    // The two areas meet at x = 0, one covering -170 to 0 and the other 0 to 170, so there is no
    // gap between them. The fish are placed after them and lie on top.
    auto side = [&](double x) {
        auto a = mb.clip();
        a.place(mb.shape(build::roundRect({x, -70, 170, 140}, 40, pal::rgb(0xFFFFFF, 1))));
        return a;
    };
    fish.place(side(-170), "ONLEFT");
    fish.place(side(0), "ONRIGHT");
    // Two equal leaps of 120 units, frames 2 to 13 and 14 to 25, each five frames up and six down.
    // The keys at 2 and 14 hold the school at rest; without them each rise would start a frame
    // early.
    fish.place(school, "school_SYNCINNER")
        .key(2, At(0, 0))
        .key(7, At(0, -120), Ease::QuadOut)
        .key(13, At(0, 0), Ease::QuadIn)
        .key(14, At(0, 0))
        .key(19, At(0, -120), Ease::QuadOut)
        .key(25, At(0, 0), Ease::QuadIn);
    // The labels follow the keys above: a side's name where its leap starts, at 2 and 14, and the
    // pop three frames later, at 5 and 17. Frame 26 comes just after the second landing.
    fish.label(1, "stop").label(2, "ONLEFT").label(5, "PS_11_SfxPop").label(14, "ONRIGHT");
    fish.label(17, "PS_11_SfxPop").label(26, "ONLEFT");
    s.place(fish, "fish_SYNC_D", At(240, 180));

    auto ducks = mb.clip({}, 96);
    ducks.label(1, "tapstop");
    auto duck = tapThing(mb, yellowDuck(mb), Move::Wiggle, 90, "PS_11_SfxClick");
    // The ducks start 120 apart, from -300 to 300, and are 118 wide as drawn. They all drift by
    // the same 40 units, so the spacing holds throughout.
    for (int i = 0; i < 6; ++i) {
        double x = -300 + 120 * i;
        ducks.place(duck, "duck" + std::to_string(i + 1) + "_TAP", At(x, 0))
            .key(48, At(x + 40, 4), Ease::SineInOut)
            .key(96, At(x, 0), Ease::SineInOut);
    }
    s.place(ducks, "ducks_INNER", At(0, 20));
    s.place(holder(mb, reeds(mb)), "reeds_DISABLE", At(500, 230));
    return s;
}

// The garden: ten trees along the fence, nine flowers that ring, eight butterflies, seven bees
// that fly their loop when the song sings of them.
SymbolId gardenScene(MovieBuilder& mb, int beeTick)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "garden"));
    SymbolId treeArt =
        picture(mb, {-52, -124, 104, 126}, kit::scenery::tree({0, 0}, 122, pal::leaf));
    auto tree = tapThing(mb, treeArt, Move::Wiggle, 122, "PS_11_SfxWhoosh");
    // A second clip with the same art and settings, because a label belongs to the symbol: put on
    // `tree`, "PLAYANOTHER" would appear in every tree.
    auto calling = tapThing(mb, treeArt, Move::Wiggle, 122, "PS_11_SfxWhoosh");
    calling.label(8, "PLAYANOTHER");
    for (int i = 0; i < 10; ++i) {
        // Index 4 is the fifth tree, at x = -50, right below the bird. The bird names
        // "tree5_TAP_ASYNC" as its starter, so the special name, the special clip and that string
        // belong together.
        std::string name = i == 4 ? "tree5_TAP_ASYNC" : "tree" + std::to_string(i + 1) + "_TAP";
        s.place(i == 4 ? calling : tree, name, At(-450 + 100 * i, 95));
    }
    auto bird = startedThing(mb, kit::picture(mb, "bird", {-36, -32, 72, 64}), Move::Hop,
                             Move::Loop, 200, "tree5_TAP_ASYNC", "OPS_11_SfxWhoosh");
    s.place(bird, "bird_TAP", At(-50, -20));

    const char* blooms[] = {"tulip", "blossom", "sunflower"};
    // Each flower has its own two-frame clip, since the picture and the chime vary with the index.
    // Three kinds make three flowers each, and the chimes alternate. The row is offset by 50 from
    // the trees, so the flowers stand between the trunks.
    for (int i = 0; i < 9; ++i) {
        auto f = mb.clip({}, 2);
        f.place(kit::picture(mb, blooms[i % 3], {-40, -40, 80, 80}), {}, At(0, 0), 1, 2);
        f.label(1, "stop").label(2, i % 2 ? "OPS_8_SfxWindChime4" : "OPS_8_SfxWindChime1");
        s.place(f, "flower" + std::to_string(i + 1) + "_OS", At(-400 + 100 * i, 150));
    }

    auto fly = tapThing(mb, kit::picture(mb, "butterfly", {-32, -30, 64, 60}), Move::Loop, 120,
                        "PS_11_SfxStarSparkle", 20);
    // The butterflies fill x from -460 to 16 and the bees below fill 100 to 460, in the same two
    // alternating heights, so adding to either group soon runs it into the other.
    for (int i = 0; i < 8; ++i)
        s.place(fly, "bfly" + std::to_string(i + 1) + "_TAP",
                At(-460 + 68 * i, i % 2 ? -90 : -160));

    auto bee = sungThing(mb, kit::picture(mb, "honeybee", {-30, -28, 60, 56}), Move::Wiggle,
                         Move::Loop, 140, {beeTick}, "PS_11_SfxClick");
    for (int i = 0; i < 7; ++i)
        s.place(bee, "bee" + std::to_string(i + 1) + "_TAP_ONLYR",
                At(100 + 60 * i, i % 2 ? -90 : -160));
    return s;
}

}  // namespace

void countToTen(const SongPlan& plan, MovieBuilder& mb)
{
    auto root = mb.clip({}, 3);
    root.place(sky(mb), "sky_C", {}, 1, 1);
    root.place(marker(mb), SongPlan::markerName(plan.sceneTick(4)), {}, 1, 1);
    root.place(pondScene(mb), "pond_C", {}, 2, 2);
    root.place(marker(mb), SongPlan::markerName(plan.sceneTick(8)), {}, 2, 2);
    root.place(gardenScene(mb, plan.lineTick(8)), "garden_C", {}, 3, 3);
    // Placed last and without a frame range, the grass lies over all three scenes.
    root.place(holder(mb, front(mb)), "front_WIDE_BC");
    mb.setRoot(root);
}

}  // namespace rz::songs::art
