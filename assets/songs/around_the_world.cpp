// Around the world: take off, then France, Egypt, China and Australia, a scene each with its
// flag, its name and its landmark, and home again with every flag.

#include "kit/svg.h"
#include "songs/song_plan.h"

namespace rz::songs::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;

// The country's name on a sign that hangs from the top edge of the screen.
SymbolId nameSign(MovieBuilder& mb, std::string_view name)
{
    // The text size stays 46 whatever the length of the name, so check a longer country name
    // against the 300 units of this face.
    Rect f{-150, -40, 300, 80};
    std::string s = lipped(f, 20, pal::paper, pal::paperLip) + text({0, 15}, name, 46, pal::ink);
    // One box serves both calls: the picture's extent and the box it is centred by have to agree,
    // and it must allow for the lip as well as the face.
    Rect b = lippedBounds(f);
    return centred(mb, picture(mb, b, s), b);
}

// Two clips are nested so that the bob and the flight stay apart: `plane` moves about its own
// origin, and `flight` holds it at a fixed spot. A scene that uses this has to place it at
// `sceneLeft`, as both do now, because the plane's x counts from there.
SymbolId flier(MovieBuilder& mb)
{
    auto flight = mb.clip();
    // Its origin is the scene's left edge, which is where the runner wraps round from.
    auto plane = mb.clip({}, 24);
    // Frame 24 repeats the pose of frame 1, so the bob can start over without a jump. Halfway, the
    // plane is 10 units higher and turned by 4 degrees.
    plane.place(kit::picture(mb, "airplane", {-60, -60, 120, 120}), {}, At(0, 0).rotate(-40))
        .key(12, At(0, -10).rotate(-36), Ease::SineInOut)
        .key(24, At(0, 0).rotate(-40), Ease::SineInOut);
    flight.place(plane, "plane_TAP_RUNN", At(860, 0));
    return flight;
}

// Without a starter the flag is a plain tap thing. With one, it becomes a started thing tied to
// the instance of that name, which must match, letter for letter, the name the scene places that
// instance under.
SymbolId flagThing(MovieBuilder& mb, std::string_view code, std::string_view starter = {})
{
    SymbolId art = holder(mb, kit::flag(mb, code, {-75, -56, 150, 112}));
    if (starter.empty()) return tapThing(mb, art, Move::Wiggle, 150, "PS_11_SfxWhoosh");
    return startedThing(mb, art, Move::Wiggle, Move::Puff, 150, starter, "PS_11_SfxWhoosh");
}

// The inner clip shifts the monster 110 down and shrinks it to 0.55, so that the scenes place the
// buddy by a point on its body and not by the monster's own origin.
SymbolId buddy(MovieBuilder& mb)
{
    auto c = mb.clip();
    c.place(kit::monster(mb, "blob", "orange"), {}, At(0, 110).scale(0.55));
    return loopThing(mb, c, Move::Hop, 170, "PS_4_SfxBoing");
}

SymbolId takeOff(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "sky"));
    s.place(flier(mb), "flight_INNER", At(sceneLeft, -120));
    auto globe =
        syncThing(mb, kit::picture(mb, "globe-showing-europe-africa", {-110, -110, 220, 220}),
                  Move::Spin, 220, "PS_11_SfxStarSparkle", 5, 14);
    s.place(globe, "globe_SYNC", At(140, 0));
    // The bag refers to the globe by its instance name, "globe_SYNC". Renaming the globe means
    // changing the string here too.
    s.place(startedThing(mb, holder(mb, kit::picture(mb, "luggage", {-55, -55, 110, 110})),
                         Move::Hop, Move::Hop, 110, "globe_SYNC", "PS_1_SfxSnap"),
            "bag_TAP", At(-130, 130));
    s.place(buddy(mb), "buddy_LOOP", At(-330, 60));
    return s;
}

SymbolId france(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "meadow"));
    // The offset at the end is half the height asked of the monument, 180 for 360; the opera house
    // has 100 for 200 in the same way. Change the two numbers together, or the art shifts against
    // its origin.
    auto tower = syncThing(mb, kit::monument(mb, "eiffel tower", 360), Move::Wiggle, 200,
                           "PS_8_SfxWindChime1", 5, 12, At(0, 180));
    s.place(tower, "tower_SYNC", At(-40, -20));
    s.place(flagThing(mb, "fr", "tower_SYNC"), "flag_TAP", At(-330, -95));
    s.place(tapThing(mb, holder(mb, kit::picture(mb, "croissant", {-50, -50, 100, 100})),
                     Move::Spin, 100, "PS_5_SfxEat"),
            "croissant_TAP", At(300, 110));
    s.place(buddy(mb), "buddy_LOOP", At(-290, 80));
    return s;
}

SymbolId egypt(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "desert"));
    // The pyramids get a bare holder, without a move or a sound, unlike the things wrapped by
    // `tapThing` or `loopThing`.
    s.place(holder(mb, kit::monument(mb, "pyramids of giza", 240)), "pyramids_DISABLE",
            At(60, 100));
    s.place(flagThing(mb, "eg"), "flag_TAP", At(-330, -95));
    auto camel = loopThing(mb, holder(mb, kit::picture(mb, "camel", {-80, -80, 160, 160})),
                           Move::Hop, 160, "PS_4_SfxBoing");
    s.place(camel, "camel_LOOP", At(330, 70));
    s.place(buddy(mb), "buddy_LOOP", At(-290, 80));
    return s;
}

SymbolId china(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "hills"));
    s.place(holder(mb, kit::monument(mb, "great wall of china", 230)), "wall_DISABLE", At(60, 60));
    s.place(flagThing(mb, "cn"), "flag_TAP", At(-330, -95));
    s.place(tapThing(mb, holder(mb, kit::picture(mb, "panda", {-70, -70, 140, 140})), Move::Hop,
                     140, "PS_5_SfxEat"),
            "panda_TAP", At(330, 100));
    s.place(buddy(mb), "buddy_LOOP", At(-290, 80));
    return s;
}

SymbolId australia(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "harbour"));
    auto opera = syncThing(mb, kit::monument(mb, "sydney opera house", 200), Move::Puff, 200,
                           "PS_8_SfxWindChime4", 5, 12, At(0, 100));
    s.place(opera, "opera_SYNC", At(40, 30));
    s.place(flagThing(mb, "au"), "flag_TAP", At(-330, -95));
    // The kangaroo is tied to the opera house by the name "opera_SYNC", while the koala below is
    // an ordinary tap thing.
    s.place(startedThing(mb, holder(mb, kit::picture(mb, "kangaroo", {-70, -70, 140, 140})),
                         Move::Hop, Move::Hop, 200, "opera_SYNC", "PS_4_SfxBoing"),
            "kangaroo_TAP", At(330, 110));
    s.place(tapThing(mb, holder(mb, kit::picture(mb, "koala", {-55, -55, 110, 110})), Move::Wiggle,
                     110, "PS_5_SfxEat"),
            "koala_TAP", At(-200, 140));
    return s;
}

SymbolId homeAgain(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "sky"));
    s.place(flier(mb), "flight_INNER", At(sceneLeft, -150));
    // The flags drift together on this clip's 96 frames: 16 units up by frame 48 and back by frame
    // 96, where the loop closes on the starting pose.
    auto row = mb.clip({}, 96);
    row.label(1, "tapplay");
    const char* codes[] = {"fr", "eg", "cn", "au"};
    for (int i = 0; i < 4; ++i) {
        // The four flags stand at -300, -100, 100 and 300, centred on the row's origin. A fifth
        // code needs a new start and step as well as a new loop bound.
        double x = -300 + 200 * i;
        row.place(flagThing(mb, codes[i]), std::string("flag") + codes[i] + "_TAP", At(x, 0))
            .key(48, At(x, -16), Ease::SineInOut)
            .key(96, At(x, 0), Ease::SineInOut);
    }
    s.place(row, "flags_INNER", At(0, -30));
    s.place(
        tapThing(mb,
                 holder(mb, kit::picture(mb, "globe-showing-europe-africa", {-70, -70, 140, 140})),
                 Move::Spin, 140, "PS_11_SfxTada"),
        "globe_TAP", At(0, 130));
    s.place(buddy(mb), "buddy_LOOP", At(-360, 90));
    return s;
}

}  // namespace

void aroundTheWorld(const SongPlan& plan, MovieBuilder& mb)
{
    // One row of the table below for each frame of the root: how to build the scene, what its sign
    // says and when to leave it.
    struct Scene
    {
        SymbolId (*make)(MovieBuilder&);
        std::string_view name;  // on the sign, when the scene is a country
        size_t nextLine;        // the line that the next scene comes in for
    };
    const Scene scenes[] = {
        {takeOff, "", 2},    {france, "France", 3},       {egypt, "Egypt", 4},
        {china, "China", 5}, {australia, "Australia", 6}, {homeAgain, "", 0},
    };
    // The root's length comes from the table, so a new row adds its own frame.
    const int count = int(std::size(scenes));
    auto root = mb.clip({}, count);
    for (int f = 1; f <= count; ++f) {
        const Scene& sc = scenes[f - 1];
        // The range f to f keeps each scene on a single frame. Frames count from 1 and the table
        // from 0, so France, at index 1, becomes "world2_C" on frame 2 with "sign2_NS_TC" above
        // it.
        root.place(sc.make(mb), "world" + std::to_string(f) + "_C", {}, f, f);
        if (!sc.name.empty())
            root.place(nameSign(mb, sc.name), "sign" + std::to_string(f) + "_NS_TC", {}, f, f);
        // The tick at which to move on travels in the marker's instance name. Frames 1 to 5 get a
        // marker; the last has nothing to move on to.
        if (f < count)
            root.place(marker(mb), SongPlan::markerName(plan.sceneTick(sc.nextLine, 4.2)), {}, f,
                       f);
    }
    mb.setRoot(root);
}

}  // namespace rz::songs::art
