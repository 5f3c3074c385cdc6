// Planets in a row: the eight planets outwards from the sun, two a verse, then all of them. The
// sizes are not to scale, but their order is true: Jupiter, Saturn, Uranus, Neptune, Earth,
// Venus, Mars, Mercury. The line is white on this dark sky.

#include <cctype>

#include "kit/motion.h"
#include "kit/scenery.h"
#include "kit/svg.h"
#include "songs/song_plan.h"

namespace rz::songs::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;

struct Body
{
    std::string_view name;
    double diameter;  // of the disc as drawn, in scene units
};
constexpr Body bodies[] = {
    {"mercury", 52},  {"venus", 82},   {"earth", 86},   {"mars", 64},
    {"jupiter", 210}, {"saturn", 170}, {"uranus", 116}, {"neptune", 110},
};

SymbolId planetArt(MovieBuilder& mb, const Body& b, double scale = 1)
{
    return holder(mb,
                  kit::planet(mb, b.name, b.diameter * scale / (2 * kit::planetRadius(b.name))));
}

// A planet of a verse: it hops when tapped and swells on the tick its line is sung. It never
// turns in the picture's plane, which would stand a ringed planet on end and swing its rings
// across its name.
ClipBuilder sungPlanet(MovieBuilder& mb, const Body& b, int tick, double scale)
{
    return sungThing(mb, planetArt(mb, b, scale), Move::Hop, Move::Puff, b.diameter * scale, {tick},
                     "PS_11_SfxStarSparkle");
}

// How much larger than in the row of all eight each verse draws its two; chosen so that the
// planets keep their true order of size from one scene to the next.
double verseScale(size_t firstLine)
{
    constexpr double scales[] = {1.6, 1.6, 1.0, 1.4};
    return scales[firstLine / 2];
}

// The friend who floats along, hopping when tapped; it stands where a scene leaves room.
SymbolId buddy(MovieBuilder& mb)
{
    auto c = mb.clip();
    c.place(kit::monster(mb, "egg", "teal"), {}, At(0, 110).scale(0.55));
    return loopThing(mb, c, Move::Hop, 170, "PS_4_SfxBoing");
}

// The planet's name under it, white on the dark sky.
SymbolId nameOf(MovieBuilder& mb, const Body& b)
{
    std::string n(b.name);
    n[0] = char(std::toupper(n[0]));
    return picture(mb, {-110, -24, 220, 48}, text({0, 14}, n, 36, pal::white));
}

// A transparent 3:2 ground for the scene clip, so that its bounds are the scene's whatever
// stands in it; the stars behind show through.
SymbolId frame(MovieBuilder& mb)
{
    return mb.shape(build::roundRect(sceneRect, 0, pal::rgb(0x1B1640, 1)));
}

ClipBuilder verse(MovieBuilder& mb, const SongPlan& plan, size_t firstLine)
{
    auto s = mb.clip();
    s.place(frame(mb));
    s.place(buddy(mb), "buddy_LOOP", At(0, 60));
    double k = verseScale(firstLine);
    for (size_t i = 0; i < 2; ++i) {
        const Body& b = bodies[firstLine + i];
        double x = i == 0 ? -220 : 220;
        s.place(sungPlanet(mb, b, plan.lineTick(firstLine + i), k),
                std::string(b.name) + "_TAP_ONLYR", At(x, -50));
        bool ringed = b.name == "saturn" || b.name == "uranus";
        s.place(nameOf(mb, b), {}, At(x, -50 + b.diameter * k * (ringed ? 0.95 : 0.72)));
    }
    return s;
}

SymbolId sunScene(MovieBuilder& mb, const SongPlan& plan)
{
    auto s = mb.clip();
    s.place(frame(mb));
    auto sun =
        loopThing(mb, holder(mb, kit::planet(mb, "sun", 300)), Move::Spin, 260, "PS_11_SfxWhoosh");
    s.place(sun, "sun_LOOP", At(-380, -10));
    double k = verseScale(0);
    s.place(sungPlanet(mb, bodies[0], plan.lineTick(0), k), "mercury_TAP_ONLYR", At(-110, -40));
    s.place(nameOf(mb, bodies[0]), {}, At(-110, 40));
    s.place(sungPlanet(mb, bodies[1], plan.lineTick(1), k), "venus_TAP_ONLYR", At(170, -40));
    s.place(nameOf(mb, bodies[1]), {}, At(170, 70));
    s.place(buddy(mb), "buddy_LOOP", At(420, 60));
    // It flies off to the right and does not come back.
    auto launch = mb.clip();
    auto rocket = mb.clip({}, 12);
    rocket.place(kit::picture(mb, "rocket", {-50, -50, 100, 100}), {}, At(0, 0).rotate(45))
        .key(6, At(0, -6).rotate(45), Ease::SineInOut)
        .key(12, At(0, 0).rotate(45), Ease::SineInOut);
    launch.place(rocket, "rocket_TAP_RUNP", At(40, 0));
    s.place(launch, "launch_INNER", At(sceneLeft, 150));
    return s;
}

SymbolId earthScene(MovieBuilder& mb, const SongPlan& plan)
{
    auto s = mb.clip();
    s.place(frame(mb));
    const Body& earth = bodies[2];
    const Body& mars = bodies[3];
    auto orbit = mb.clip({}, 96);
    orbit.label(1, "tapplay");
    double k = verseScale(2);
    orbit.place(sungPlanet(mb, earth, plan.lineTick(2), k), "earth_TAP_ONLYR", At(0, 0));
    auto moon =
        tapThing(mb, holder(mb, kit::planet(mb, "moon", 30 / (2 * kit::planetRadius("moon")))),
                 Move::Puff, 30, "PS_11_SfxPop");
    TrackBuilder path = orbit.place(moon, "moon_TAP", At(120, 0));
    for (int i = 1; i <= 8; ++i) {
        double a = 2 * M_PI * i / 8;
        path.key(i * 12, At(120 * std::cos(a), 50 * std::sin(a)), Ease::Linear);
    }
    s.place(orbit, "orbit_INNER", At(-200, -40));
    s.place(nameOf(mb, earth), {}, At(-200, 75));
    s.place(sungPlanet(mb, mars, plan.lineTick(3), k), "mars_TAP_ONLYR", At(220, -40));
    s.place(nameOf(mb, mars), {}, At(220, 60));
    s.place(buddy(mb), "buddy_LOOP", At(420, 60));
    return s;
}

SymbolId outerScene(MovieBuilder& mb, const SongPlan& plan)
{
    auto s = verse(mb, plan, 6);
    auto sky = mb.clip();
    auto comet = mb.clip({}, 1);
    comet.place(kit::picture(mb, "comet", {-60, -60, 120, 120}), {}, At(0, 0).rotate(-20));
    sky.place(comet, "comet_TAP_RUNN", At(900, 0));
    s.place(sky, "sky_INNER", At(sceneLeft, -200));
    return s;
}

SymbolId allPlanets(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(frame(mb));
    auto row = mb.clip({}, 72);
    row.label(1, "tapstop");
    double x = -360;
    int i = 0;
    for (const Body& b : bodies) {
        double size = b.diameter * 0.62;
        double room = b.name == "saturn" ? size * 1.08 : size / 2;  // its rings reach out
        x += room;
        double y = 12 * std::sin(i * 1.1);
        row.place(tapThing(mb, planetArt(mb, b, 0.62), Move::Hop, size, "PS_11_SfxPop"),
                  std::string(b.name) + "_TAP", At(x, y))
            .key(36, At(x, y - 10), Ease::SineInOut)
            .key(72, At(x, y), Ease::SineInOut);
        x += room + 12;
        ++i;
    }
    s.place(row, "row_INNER", At(40, -10));
    auto sun = mb.clip({}, 2);
    sun.place(holder(mb, kit::planet(mb, "sun", 260)), {}, At(0, 0), 1, 2);
    sun.label(1, "stop").label(2, "OPS_8_SfxWindChime4");
    s.place(sun, "sun_OS", At(-440, -10));
    s.place(buddy(mb), "buddy_LOOP", At(420, 90));
    return s;
}

// A string of twinkles that hangs from a top corner of the screen, whatever its shape.
SymbolId twinkles(MovieBuilder& mb, double phase)
{
    auto c = mb.clip({}, 48);
    for (int i = 0; i < 5; ++i) {
        double x = -130 + 65 * i, y = -10 + 18 * std::sin(i * 1.3 + phase);
        SymbolId star =
            picture(mb, {-14, -14, 28, 28}, kit::scenery::twinkle({0, 0}, 12, pal::sunHalo));
        kit::loopKeys(c, star, 48, [=](double t) {
            double w = 0.5 + 0.5 * std::sin(2 * M_PI * (t + 0.2 * i + phase));
            return At(x, y).scale(0.6 + 0.4 * w).fade(0.4 + 0.6 * w);
        });
    }
    return c;
}

}  // namespace

void planetsInARow(const SongPlan& plan, MovieBuilder& mb)
{
    auto root = mb.clip({}, 5);
    auto stars = mb.clip();
    stars.place(backdrop(mb, "space"));
    root.place(stars, "stars_PROB_C");
    // In the corner words B stands for the top edge.
    root.place(twinkles(mb, 0), "twinkleL_NS_BL");
    root.place(twinkles(mb, 0.5), "twinkleR_NS_BR");
    // The scene goes last in each frame: the last top-level clip set up chooses the line's colours.
    root.place(marker(mb), SongPlan::markerName(plan.sceneTick(2)), {}, 1, 1);
    root.place(sunScene(mb, plan), "space1_WB_C", {}, 1, 1);
    root.place(marker(mb), SongPlan::markerName(plan.sceneTick(4)), {}, 2, 2);
    root.place(earthScene(mb, plan), "space2_WB_C", {}, 2, 2);
    root.place(marker(mb), SongPlan::markerName(plan.sceneTick(6)), {}, 3, 3);
    root.place(verse(mb, plan, 4), "space3_WB_C", {}, 3, 3);
    root.place(marker(mb), SongPlan::markerName(plan.sceneTick(8)), {}, 4, 4);
    root.place(outerScene(mb, plan), "space4_WB_C", {}, 4, 4);
    root.place(allPlanets(mb), "space5_WB_C", {}, 5, 5);
    mb.setRoot(root);
}

}  // namespace rz::songs::art
