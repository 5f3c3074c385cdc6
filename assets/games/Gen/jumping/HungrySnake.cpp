// The movie of the hungry snake: a backdrop, the header band, a friendly head with a chain of
// body parts in the skin the activity names, fruits to eat, the question tiles and the confetti.

#include <fmt/format.h>

#include <map>

#include "content/content_class.h"
#include "games/Gen/drag/DragScene.h"
#include "games/Gen/jumping/HungrySnake.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;

// The art holds this many fruits, tiles and body parts; the data stays within them.
constexpr int fruitCount = 8, tileCount = 10, partCount = 8;
// The fruits' looks come round twice, so that a level may start on any of the first eight.
constexpr int fruitFrames = 16;
// headR and partR are radii, while the other three are full widths or heights. The head and the
// body parts are drawn round the origin, a fruit from its top-left corner and a tile from the
// middle of its left edge.
constexpr double headR = 100, partR = 60, fruitSize = 200, tileW = 140, tileH = 150;

// What a skin looks like: its body colours, what its head wears and its own face.
enum class Feature
{
    // A new feature needs its own case in wear(); without one the switch falls through to an empty
    // string and the head wears nothing.
    Fin,        // a shark's fin
    Spout,      // a whale's water spout
    Flippers,   // a dolphin's side flippers
    Tail,       // a fish's fan tail
    NoseCone,   // a rocket's cone and fins
    Dome,       // a spaceship's glass dome and ring
    Flame,      // a comet's tail of fire
    Cab,        // a truck's cab and wheels
    Hitch,      // a trailer's tow bar and wheels
    Spoiler,    // a racing car's spoiler and wheels
    Chimney,    // a train's funnel with its puff
    Bow,        // a kite's bow
    Crest,      // a dragon's spikes
    Horns,      // a little monster's horns
    Antennae,   // feelers on stalks
    Tongue,     // a snake's forked tongue, over the mouth
    Ears,       // round ears
    BigEars,    // large round ears with pink inside
    Tentacles,  // an octopus's curling arms
    Aerial,     // a robot's aerial and bolts
};

// face() tests for these one by one. Round has no test of its own: it is what remains when none of
// the others applies.
enum class Eyes
{
    Round,    // plain round eyes
    Big,      // large eyes with two sparkles
    Lashes,   // round eyes with lashes
    Goggles,  // eyes behind round windows
    Patches,  // eyes on dark patches
    One,      // a single big eye
};

// marks() draws the freckles, whiskers, spots and stripe. The teeth belong to the smile, so face()
// adds them together with the mouth.
enum class Mark
{
    None,
    Freckles,
    Whiskers,
    Spots,
    Stripe,  // a band across the brow
    Teeth,   // two front teeth under the smile
};

// One row of the skins table. The name is the key an activity gives in its "skin" argument, and it
// must match letter for letter.
struct Skin
{
    std::string_view name;
    // The belly colour serves for more than the belly: also the brow stripe, the rocket's cone,
    // the kite's bow and the dots on the body parts.
    Color body, belly;
    Feature feature;
    Eyes eyes;
    Mark mark;
};

// Rows are found by name, so their order is free; with two rows of one name the first would win.
// The table lives as long as the program, so pointers and references into it stay good.
constexpr Skin skins[] = {
    {"shark", pal::rgb(0x6FA8DC), pal::rgb(0xE8F3FB), Feature::Fin, Eyes::Round, Mark::Stripe},
    {"whale", pal::rgb(0x3D6FD9), pal::rgb(0xCFE0FF), Feature::Spout, Eyes::Big, Mark::Freckles},
    {"dolphin", pal::rgb(0x8FB8D8), pal::rgb(0xF0F7FC), Feature::Flippers, Eyes::Lashes,
     Mark::None},
    {"fish", pal::orange, pal::sunHalo, Feature::Tail, Eyes::Big, Mark::Stripe},
    {"rocket", pal::rgb(0xE4ECF5), pal::coral, Feature::NoseCone, Eyes::Goggles, Mark::None},
    {"spaceship", pal::purple, pal::lemon, Feature::Dome, Eyes::One, Mark::Spots},
    {"comet", pal::sun, pal::rgb(0xFFF7D6), Feature::Flame, Eyes::Lashes, Mark::Freckles},
    {"truck", pal::coral, pal::sunHalo, Feature::Cab, Eyes::Goggles, Mark::Teeth},
    {"trailer", pal::teal, pal::mintPanel, Feature::Hitch, Eyes::Round, Mark::Freckles},
    {"car", pal::blue, pal::skyPanel, Feature::Spoiler, Eyes::Big, Mark::Stripe},
    {"train", pal::right, pal::rightFace, Feature::Chimney, Eyes::Goggles, Mark::Freckles},
    {"kite", pal::pink, pal::rosePanel, Feature::Bow, Eyes::Lashes, Mark::Spots},
    {"dragon", pal::grass, pal::grassLight, Feature::Crest, Eyes::Big, Mark::Teeth},
    {"monster", pal::purple, pal::lilacPanel, Feature::Horns, Eyes::One, Mark::Teeth},
    {"caterpillar", pal::grassDark, pal::lemon, Feature::Antennae, Eyes::Big, Mark::Spots},
    {"snake", pal::right, pal::lemon, Feature::Tongue, Eyes::Round, Mark::Spots},
    {"bear", pal::wood, pal::peachPanel, Feature::Ears, Eyes::Round, Mark::None},
    {"mouse", pal::rgb(0xB8B8C8), pal::rosePanel, Feature::BigEars, Eyes::Big, Mark::Whiskers},
    {"panda", pal::rgb(0xF4F4F4), pal::rgb(0x3A3A48), Feature::Ears, Eyes::Patches, Mark::None},
    {"ladybird", pal::coral, pal::rgb(0x3A3A48), Feature::Antennae, Eyes::Lashes, Mark::Spots},
    {"octopus", pal::pink, pal::rosePanel, Feature::Tentacles, Eyes::Big, Mark::Freckles},
    {"robot", pal::stone, pal::skyPanel, Feature::Aerial, Eyes::Goggles, Mark::Teeth},
};

// Gives null for an unknown name. check() turns that into a message and skinOf() into an
// exception.
const Skin* skinNamed(std::string_view name)
{
    for (const Skin& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

// Ink tyres with stone hubs, one pair at x -105 and 105. The height is the caller's, because each
// vehicle sits differently: 60 for the cab, -20 for the trailer.
std::string wheels(double y)
{
    return circle({-105, y}, 32, fill(pal::ink)) + circle({105, y}, 32, fill(pal::ink)) +
           circle({-105, y}, 12, fill(pal::stone)) + circle({105, y}, 12, fill(pal::stone));
}

// What the head wears, drawn behind its face; the head faces down, so it lies toward -y.
std::string wear(const Skin& s)
{
    // The outline shade is worked out from the body colour, so a skin row needs no third colour.
    Color lip = darker(s.body, 0.25);
    switch (s.feature) {
        case Feature::Fin:
            // face() paints the body disc of radius 100 over this art, so the fin's base near y
            // -80 is hidden and what shows is the part beyond the rim, up to the tip at -170.
            return path("M-30 -80 L10 -170 L40 -70 Z", fill(lip));
        case Feature::Spout:
            return path("M0 -90 Q-10 -150 -60 -170 M0 -90 Q10 -150 60 -170 M0 -90 L0 -175",
                        stroke(pal::skyPanel, 16)) +
                   circle({0, -178}, 16, fill(pal::skyPanel));
        case Feature::Flippers:
            return path(
                       "M-85 0 Q-160 20 -150 80 Q-110 40 -80 40 Z M85 0 Q160 20 150 80 Q110 40 "
                       "80 40 Z",
                       fill(lip)) +
                   path("M-20 -90 Q10 -160 40 -90 Z", fill(lip));
        case Feature::Tail:
            return path("M0 -80 L-90 -170 Q0 -130 90 -170 Z", fill(pal::coral));
        case Feature::NoseCone:
            return path("M-70 -40 L0 -150 L70 -40 Z", fill(s.belly)) +
                   path("M-90 40 L-140 110 L-80 90 Z M90 40 L140 110 L80 90 Z", fill(s.belly));
        case Feature::Dome:
            // The ring is 150 wide to either side and the body covers its middle, so it seems to
            // pass behind the head and shows from about 100 to 150.
            return ellipse({0, 10}, 150, 36, fill(pal::lemon)) +
                   ellipse({0, -70}, 70, 60, fill(pal::rgb(0xBFE6FF, 220)));
        case Feature::Flame:
            return path(
                       "M-60 -60 Q-70 -150 -20 -190 Q-10 -130 0 -120 Q20 -180 60 -200 Q50 -120 "
                       "60 -60 Z",
                       fill(pal::orange)) +
                   path("M-30 -70 Q-30 -130 0 -150 Q20 -110 30 -70 Z", fill(pal::lemon));
        case Feature::Cab:
            return rect({-95, -140, 190, 90}, 20, fill(lip)) +
                   rect({-70, -130, 140, 50}, 12, fill(pal::skyPanel)) + wheels(60);
        case Feature::Hitch:
            return rect({-12, -170, 24, 90}, 8, fill(pal::stone)) +
                   circle({0, -172}, 20, fill(pal::ink)) + wheels(-20);
        case Feature::Spoiler:
            return rect({-120, -150, 240, 26}, 10, fill(pal::coral)) +
                   rect({-70, -130, 20, 50}, 4, fill(lip)) +
                   rect({50, -130, 20, 50}, 4, fill(lip)) + wheels(40);
        case Feature::Chimney:
            return rect({-30, -160, 60, 90}, 10, fill(pal::ink)) +
                   circle({-20, -185}, 26, fill(pal::cloud)) +
                   circle({20, -205}, 20, fill(pal::cloud)) + wheels(70);
        case Feature::Bow:
            return path("M0 -95 L-80 -150 L-80 -60 Z M0 -95 L80 -150 L80 -60 Z", fill(s.belly)) +
                   circle({0, -95}, 18, fill(lip));
        case Feature::Crest:
            return path("M-60 -70 L-50 -130 L-20 -90 L0 -150 L20 -90 L50 -130 L60 -70 Z",
                        fill(pal::orange));
        case Feature::Horns:
            return path("M-60 -70 L-80 -140 L-25 -90 Z M60 -70 L80 -140 L25 -90 Z",
                        fill(pal::lemon));
        case Feature::Antennae:
            // The feeler tips depend on the belly: a lemon belly, as the caterpillar's, gets coral
            // tips, and another, as the ladybird's, gets ink ones.
            return path("M-30 -85 Q-50 -140 -80 -150 M30 -85 Q50 -140 80 -150",
                        stroke(pal::ink, 8)) +
                   circle({-80, -150}, 16, fill(s.belly == pal::lemon ? pal::coral : pal::ink)) +
                   circle({80, -150}, 16, fill(s.belly == pal::lemon ? pal::coral : pal::ink));
        case Feature::Tongue:
            // The tongue has to lie over the mouth, so face() draws it after the smile and nothing
            // goes behind the head.
            return {};
        case Feature::Ears: {
            // A panda's ears are as dark as its eye patches.
            Color ear = s.eyes == Eyes::Patches ? pal::rgb(0x3A3A48) : lip;
            return circle({-75, -65}, 38, fill(ear)) + circle({75, -65}, 38, fill(ear));
        }
        case Feature::Tentacles: {
            // The arms are strokes 26 wide, and the discs of radius 14 at their ends round them
            // off.
            Color arm = darker(s.body, 0.15);
            return path(
                       "M-70 -50 Q-150 -90 -120 -160 M-30 -80 Q-60 -150 -20 -190 M30 -80 Q60 "
                       "-150 20 -190 M70 -50 Q150 -90 120 -160",
                       stroke(arm, 26)) +
                   circle({-120, -160}, 14, fill(arm)) + circle({-20, -190}, 14, fill(arm)) +
                   circle({20, -190}, 14, fill(arm)) + circle({120, -160}, 14, fill(arm));
        }
        case Feature::Aerial:
            return rect({-6, -170, 12, 80}, 4, fill(pal::ink)) +
                   circle({0, -172}, 20, fill(pal::coral)) +
                   rect({-120, -20, 30, 40}, 8, fill(lip)) + rect({90, -20, 30, 40}, 8, fill(lip));
        case Feature::BigEars:
            return circle({-85, -70}, 58, fill(lip)) + circle({85, -70}, 58, fill(lip)) +
                   circle({-85, -70}, 36, fill(pal::pink)) + circle({85, -70}, 36, fill(pal::pink));
    }
    return {};
}

// The marks on the face itself, over the belly.
std::string marks(const Skin& s)
{
    Color lip = darker(s.body, 0.25);
    switch (s.mark) {
        case Mark::None:
        case Mark::Teeth:
            // Teeth drawn here would come before the mouth, so face() adds them after the smile
            // line instead.
            return {};
        case Mark::Freckles:
            return circle({-72, 40}, 5, fill(lip)) + circle({-62, 54}, 5, fill(lip)) +
                   circle({-82, 56}, 5, fill(lip)) + circle({72, 40}, 5, fill(lip)) +
                   circle({62, 54}, 5, fill(lip)) + circle({82, 56}, 5, fill(lip));
        case Mark::Whiskers:
            return path("M-40 58 L-110 44 M-40 66 L-112 70 M40 58 L110 44 M40 66 L112 70",
                        stroke(pal::ink, 4)) +
                   ellipse({0, 50}, 14, 10, fill(pal::pink));
        case Mark::Spots:
            return circle({-55, -50}, 14, fill(lip)) + circle({50, -60}, 11, fill(lip)) +
                   circle({0, -75}, 9, fill(lip));
        case Mark::Stripe:
            // The stripe takes the belly colour to stand out from the body. Its ends at (92, -30)
            // lie about 97 from the centre, just inside the rim of 100.
            return path("M-92 -30 Q0 -60 92 -30", stroke(s.belly, 14));
    }
    return {};
}

// The face looking down the screen: frame 1 content, 2 sorry, 3 munching.
std::string face(const Skin& s, int frame)
{
    Color lip = darker(s.body, 0.25);
    // The order of drawing is the layering: what the head wears, body and belly, marks, eyes,
    // cheeks, then the mouth. Moving a step changes what covers what.
    std::string art = wear(s);
    // With headR 100 the path reads "M-100 0 A100 100 0 0 0 100 0". The last flag of 0 sends the
    // arc along the lower half, so the upper rim, where the worn art joins, gets no line.
    art +=
        circle({0, 0}, headR, fill(s.body)) + ellipse({0, 30}, 70, 55, fill(s.belly)) +
        path(fmt::format("M{} 0 A{} {} 0 0 0 {} 0", -headR, headR, headR, headR), stroke(lip, 6));
    art += marks(s);
    bool big = s.eyes == Eyes::Big;
    // These sizes are for paired eyes; a single eye uses its own 40 and 22 in the loop below.
    double eyeR = big ? 32 : 26, pupil = big ? 17 : 13;
    // The sides are multiplied by 40 to give the eye's x. A lone 0 puts one eye in the middle,
    // while -1 and 1 put a pair at -40 and 40.
    std::vector<double> sides =
        s.eyes == Eyes::One ? std::vector<double>{0} : std::vector<double>{-1.0, 1.0};
    for (double side : sides) {
        double x = side * 40, r = s.eyes == Eyes::One ? 40 : eyeR;
        if (s.eyes == Eyes::Patches) art += ellipse({x, 12}, 36, 30, fill(pal::rgb(0x3A3A48)));
        // Painted before the white of the eye, so a rim 10 wide is left round it. Two goggles of
        // radius 36 with centres 80 apart keep a gap of 8.
        if (s.eyes == Eyes::Goggles) art += circle({x, 10}, r + 10, fill(pal::stone));
        art += circle({x, 10}, r, fill(pal::white));
        // The sorry face has crosses for pupils, running from y 0 to 20 and so centred on the eye
        // at y 10.
        if (frame == 2) {
            art += path(fmt::format("M{} 0 L{} 20 M{} 20 L{} 0", x - 12, x + 12, x - 12, x + 12),
                        stroke(pal::ink, 6));
        } else {
            // The pupil sits at y 18, 8 below the middle of the eye, which makes the head look
            // down the way it faces.
            double p = s.eyes == Eyes::One ? 22 : pupil;
            art +=
                circle({x, 18}, p, fill(pal::ink)) + circle({x + 4, 13}, p / 3, fill(pal::white));
            if (big) art += circle({x - 6, 24}, 3, fill(pal::white));
        }
        // This stands outside the choice of pupil, so the lashes stay on the sorry face too.
        if (s.eyes == Eyes::Lashes)
            art += path(fmt::format("M{} -14 L{} -26 M{} -16 L{} -30 M{} -14 L{} -26", x - 16,
                                    x - 24, x, x, x + 16, x + 24),
                        stroke(pal::ink, 5));
    }
    for (double side : {-1.0, 1.0})
        art += circle({side * 70, 50}, 12, fill(pal::rgb(0xFF8FA0, 150)));
    if (frame == 3) {
        art += ellipse({0, 70}, 32, 24, fill(pal::rgb(0x8A2E3B))) +
               ellipse({0, 80}, 16, 8, fill(pal::coral));
    } else if (frame == 2) {
        art += path("M-25 82 Q0 62 25 82", stroke(pal::ink, 6));
    } else {
        // The teeth and the tongue hang on this smile and therefore show on frame 1 alone, not on
        // the sorry or munching mouth.
        art += path("M-28 62 Q0 88 28 62", stroke(pal::ink, 6));
        if (s.mark == Mark::Teeth)
            art += rect({-12, 70, 11, 12}, 2, fill(pal::white)) +
                   rect({1, 70, 11, 12}, 2, fill(pal::white));
        if (s.feature == Feature::Tongue)
            art += path("M0 76 L0 108 M0 108 L-10 120 M0 108 L10 120", stroke(pal::coral, 6));
    }
    return art;
}

// Builds a clip of three still faces, with an unseen touch area and a small burst of sparks laid
// over them.
SymbolId head(MovieBuilder& mb, const Skin& s)
{
    // The box runs from y -180 to 140, with more room above than below because the worn art
    // reaches toward -y.
    const Rect box{-160, -180, 320, 320};
    // Twelve frames: the sparks last to frame 11, and frame 12 is empty, so the burst leaves
    // nothing behind when it stops there.
    ClipBuilder inside = mb.clip({}, 12);
    SymbolId spark = picture(mb, {-20, -20, 40, 40},
                             path(polygon(starPoints(5, {0, 0}, 20, 8)), fill(pal::sun)));
    for (int i = 0; i < 3; ++i) {
        // The sparks start at x -60, 0 and 60 by the mouth. By frame 10 they have spread to -96, 0
        // and 96, sunk from y 90 to 150, grown to full size and faded out.
        double x = (i - 1) * 60;
        inside.place(spark, {}, At(x, 90).scale(0.2), 1, 11)
            .key(10, At(x * 1.6, 150).scale(1).rotate(90).fade(0));
    }
    inside.stopAt(12);
    inside.refuseInput();
    ClipBuilder h = mb.clip({}, 3);
    for (int f = 1; f <= 3; ++f) {
        // A face is placed on its own frame alone and the clip stops on each, so an expression
        // holds until the clip is sent to another frame.
        h.place(picture(mb, box, face(s, f)), {}, At(), f, f);
        h.stopAt(f);
    }
    // The head is the child's friend: it idles, droops at a wrong fruit and beams as it eats.
    h.label(1, "idle").label(2, "sad").label(3, "happy");
    // White with an alpha of 0, so it cannot be seen. It spans x -70 to 70 and y 20 to 110, the
    // region round the mouth, and goes by the name "hit".
    h.place(mb.shape(build::roundRect({-70, 20, 140, 90}, 0, Color{255, 255, 255, 0})), "hit");
    h.place(inside, "insideHead");
    return h;
}

// A body part: three looks, so that neighbouring parts differ.
SymbolId part(MovieBuilder& mb, const Skin& s)
{
    ClipBuilder p = mb.clip({}, 3);
    Color lip = darker(s.body, 0.25);
    for (int f = 1; f <= 3; ++f) {
        // Frames 1 and 3 keep the body colour and frame 2 is lighter. Frames 1 and 2 carry two
        // small dots, frame 3 one larger spot in the centre.
        Color c = f == 2 ? lighter(s.body, 0.15) : s.body;
        // The outline is 6 wide on a radius of 56, so it covers 53 to 59 and stays within the disc
        // of 60.
        std::string art =
            circle({0, 0}, partR, fill(c)) + circle({0, 0}, partR - 4, stroke(lip, 6));
        if (f == 3)
            art += circle({0, 0}, 22, fill(s.belly));
        else
            art += circle({-18, -16}, 12, fill(s.belly)) + circle({20, 14}, 9, fill(s.belly));
        p.place(picture(mb, {-partR - 4, -partR - 4, 2 * partR + 8, 2 * partR + 8}, art), {}, At(),
                f, f);
        p.stopAt(f);
    }
    return p;
}

// The fruits' art, one a frame, each drawn in a square from its top-left corner.
std::string fruitArt(int kind)
{
    const double c = fruitSize / 2;
    // The middle is (100, 108), lowered by 8 to leave room at the top for the leaf and stalk.
    const Point mid{c, c + 8};
    // The kind counts from 0 and wraps after eight: 8 is an apple again, just like 0. A kind of 7
    // falls to the default, the kiwi.
    switch (kind % 8) {
        case 0:  // apple
            return circle(mid, 82, fill(pal::coral)) +
                   path("M100 20 Q110 0 125 -2", stroke(pal::trunk, 8)) +
                   ellipse({128, 22}, 22, 11, fill(pal::leaf));
        case 1:  // orange
            return circle(mid, 82, fill(pal::orange)) + ellipse({108, 24}, 20, 10, fill(pal::leaf));
        case 2:  // lemon
            return ellipse(mid, 90, 70, fill(pal::lemon)) +
                   ellipse({150, 60}, 14, 8, fill(pal::leaf));
        case 3:  // plum
            return circle(mid, 80, fill(pal::purple)) + ellipse({105, 22}, 18, 9, fill(pal::leaf));
        case 4:  // melon
            return circle(mid, 84, fill(pal::grass)) + circle(mid, 64, fill(pal::grassLight));
        case 5:  // peach
            return circle(mid, 82, fill(pal::pink)) + ellipse({112, 22}, 20, 10, fill(pal::leaf));
        case 6:  // blueberry
            return circle(mid, 80, fill(pal::blue)) + circle({100, 36}, 12, fill(pal::blueLip));
        default:  // kiwi
            return circle(mid, 82, fill(pal::wood)) + circle(mid, 66, fill(pal::grassLight));
    }
}

SymbolId fruit(MovieBuilder& mb)
{
    ClipBuilder f = mb.clip({}, fruitFrames);
    for (int k = 1; k <= fruitFrames; ++k) {
        // Frames count from 1 and kinds from 0, hence k - 1. The pale, slightly see-through disc
        // lies over the fruit so that the word on it can be read.
        std::string art = fruitArt(k - 1) + circle({fruitSize / 2, fruitSize / 2 + 8}, 66,
                                                   fill(pal::rgb(0xFFFFFF, 215)));
        // A margin of 10 on every side, since the apple's stalk rises a little above y 0.
        f.place(picture(mb, {-10, -10, fruitSize + 20, fruitSize + 20}, art), {}, At(), k, k);
        f.stopAt(k);
    }
    // One text field serves all the frames. Its box runs from y 48 to 168, so its middle at 108
    // matches the centre of the fruit.
    f.place(drag::textField(mb, 100, {fruitSize / 2 - 110, fruitSize / 2 - 52, 220, 120},
                            movie::Align::Centre, pal::ink, pal::white),
            "label");
    return f;
}

// Fruits that carry a picture to name rather than a word: a frame for each plane shape, solid
// or clock time, labelled with what it shows, so that a level's options are frames in a row.
const std::vector<std::string>& clockNumbers()
{
    // Static, because the function returns a reference that callers keep using. The position in
    // the list is the frame number less one, and clockOf() must hold a time for each entry.
    static const std::vector<std::string> v = {"1", "2", "3", "4",  "5",  "6",
                                               "7", "8", "9", "10", "11", "12"};
    return v;
}

// The time each clock fruit shows, by its number: the times the answer voices tell.
kit::ClockTime clockOf(int n)
{
    static constexpr kit::ClockTime times[] = {{1, 0},  {2, 15}, {3, 30},  {4, 0},
                                               {5, 30}, {6, 15}, {7, 45},  {8, 0},
                                               {9, 30}, {10, 0}, {11, 15}, {12, 45}};
    // The number must be from 1 to 12, as nothing here tests it; for example 2 gives a quarter
    // past two. pictureFruit() keeps to this by counting through clockNumbers().
    return times[n - 1];
}

// The names stand in frame order. pictureFruit() builds its frames from this list and check()
// compares a level's options with the same list, so the two cannot drift apart. A kind other than
// "plane" or "solid" means the clocks.
const std::vector<std::string>& pictureNames(std::string_view kind)
{
    if (kind == "plane") return kit::planeShapeNames();
    if (kind == "solid") return kit::solidNames();
    return clockNumbers();
}

SymbolId pictureFruit(MovieBuilder& mb, std::string_view kind)
{
    const auto& names = pictureNames(kind);
    // Eight colours in turn for the shapes and solids: the ninth picture, with (9 - 1) % 8 = 0, is
    // coral again. The clocks do not use them.
    const Color colours[] = {pal::coral,  pal::blue,   pal::sun,  pal::right,
                             pal::purple, pal::orange, pal::pink, pal::teal};
    ClipBuilder f = mb.clip({}, int(names.size()));
    // The kit's drawings are placed at (100, 100), the middle of the square that a word fruit
    // fills from its corner, so both kinds of fruit sit alike.
    const At centre = At(fruitSize / 2, fruitSize / 2);
    for (int k = 1; k <= int(names.size()); ++k) {
        const std::string& n = names[size_t(k - 1)];
        SymbolId art = kind == "plane"   ? kit::planeShape(mb, n, colours[(k - 1) % 8], fruitSize)
                       : kind == "solid" ? kit::solid(mb, n, colours[(k - 1) % 8], fruitSize)
                                         : kit::analogClock(mb, clockOf(k), fruitSize, true);
        f.place(art, {}, centre, k, k);
        // The frame is named after its picture, so the order of the names is also the order in
        // which a level's options must come.
        f.label(k, n);
        f.stopAt(k);
    }
    // The same field, box and name as on a word fruit, so either kind can be handled in one way.
    f.place(drag::textField(mb, 100, {fruitSize / 2 - 110, fruitSize / 2 - 52, 220, 120},
                            movie::Align::Centre, pal::ink, pal::white),
            "label");
    return f;
}

// The fractions the fraction box shows, a frame each, named as the box's frames are.
constexpr std::pair<int, int> boxFractions[] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {2, 4}};

SymbolId fractionBox(MovieBuilder& mb)
{
    ClipBuilder b = mb.clip({}, int(std::size(boxFractions)));
    // Placed before the fractions so that the panel lies beneath them.
    b.place(drag::panel(mb, {300, 300}));
    for (int k = 1; k <= int(std::size(boxFractions)); ++k) {
        auto [shaded, parts] = boxFractions[k - 1];
        b.place(kit::fraction(mb, shaded, parts, "pizza", 250), {}, At(), k, k);
        // The pair is shaded parts, then all parts, so {2, 3} gives the label "2/3". The labels
        // are not reduced: 2/4 and 1/2 are separate frames.
        b.label(k, fmt::format("{}/{}", shaded, parts));
        b.stopAt(k);
    }
    return b;
}

// A question tile from its left edge: plain, read out, next to fill.
SymbolId tile(MovieBuilder& mb)
{
    ClipBuilder t = mb.clip({}, 3);
    // Both colour lists follow the frames, with the plain tile first, then the one read out, then
    // the one next to fill; f - 1 picks the entry.
    const Color faces[] = {pal::paper, pal::rightFace, pal::lemonPanel};
    const Color lips[] = {pal::paperLip, pal::rightLip, pal::sun};
    for (int f = 1; f <= 3; ++f) {
        // The lip runs from y -67 to 75 and the face over it from -75 to 63, so a strip of 12
        // shows below as the tile's edge. Both leave 4 free at the left and right.
        std::string art = rect({4, -tileH / 2 + 8, tileW - 8, tileH - 8}, 24, fill(lips[f - 1])) +
                          rect({4, -tileH / 2, tileW - 8, tileH - 12}, 24, fill(faces[f - 1]));
        t.place(picture(mb, {0, -tileH / 2, tileW, tileH}, art), {}, At(), f, f);
        t.stopAt(f);
    }
    // The text box spans y -69 to 57. Its middle at -6 is that of the face, not of the whole tile,
    // so the text sits centred on the face.
    t.place(drag::textField(mb, 104, {6, -tileH / 2 + 6, tileW - 12, tileH - 24},
                            movie::Align::Centre, pal::ink, pal::paper),
            "label");
    return t;
}

SymbolId header(MovieBuilder& mb)
{
    // The text lies two levels down, as "txt" within "question" within the header, and these names
    // are the path to it.
    ClipBuilder question = mb.clip();
    question.place(drag::barArt(mb, 1240));
    question.place(drag::textField(mb, 50, {-590, 14, 1180, 72}), "txt");
    ClipBuilder bar = mb.clip();
    bar.place(question, "question");
    return bar;
}

const Skin& skinOf(const Activity& a)
{
    const Skin* s = skinNamed(a.arg("skin"));
    // A movie cannot be drawn without a skin, so an unknown name stops the build here; check()
    // reports the same words as an ordinary message.
    if (!s) throw std::runtime_error(fmt::format("no snake skin is named {}", a.arg("skin")));
    return *s;
}

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    const Skin& s = skinOf(a);
    ClipBuilder main = mb.clip();
    // The instance names count from 1: Final1 to Final10 here, fruit1 to fruit8 and part1 to part8
    // below.
    for (int k = 1; k <= tileCount; ++k) main.place(tile(mb), fmt::format("Final{}", k));
    std::string kind = a.arg("fruits");
    // Without a "fruits" argument the fruits carry words; otherwise it names the kind of picture.
    // One symbol is built and then placed for all the fruits, and likewise for the body parts.
    SymbolId fr = kind.empty() ? fruit(mb) : pictureFruit(mb, kind), pt = part(mb, s);
    for (int k = 1; k <= fruitCount; ++k) main.place(fr, fmt::format("fruit{}", k));
    // Placed from the tail forward, with the head after them, so that the head lies over part1,
    // part1 over part2 and so on down the chain.
    for (int k = partCount; k >= 1; --k) main.place(pt, fmt::format("part{}", k));
    main.place(head(mb, s), "head");
    main.place(drag::field(mb, 40, {-100, -30, 200, 60}), "lvl");
    // The fraction box is there only when the argument is exactly "true".
    if (a.arg("fractionBox") == "true") main.place(fractionBox(mb), "blueBox");
    ClipBuilder root = mb.clip();
    // What is placed later lies on top: the backdrop comes first and the two celebrations last,
    // above the game and the header.
    root.place(kit::backdrop(mb, a.arg("backdrop")), "bg");
    root.place(main, "mainAct");
    root.place(header(mb), "topheader");
    root.place(kit::roundCelebration(mb, 760), "miniconfity");
    root.place(kit::finalCelebration(mb, {1400, 768}), "finalconfity");
    mb.setRoot(root);
}

// --- Sounds ---

std::vector<std::string> listOf(const XmlElement& o, std::string_view attribute)
{
    return games::splitAt(o.attr(attribute), ',');
}

// The file a value names inside the sound folder, as the build writes it there.
std::string inFolder(std::string_view value)
{
    // Just one leading slash is dropped: "/a/b.mp3" becomes "a/b.mp3".
    return value.starts_with('/') ? std::string(value.substr(1)) : std::string(value);
}

// Turns a file name into the words to speak. The endings are taken off from the outside in, so
// "cat(h)_Tovian.mp3" becomes "cat(h)_Tovian", then "cat(h)", then "cat"; in another order the
// inner ones would not be found.
std::string said(std::string name)
{
    if (name.ends_with(".mp3")) name.resize(name.size() - 4);
    if (name.ends_with("_Tovian")) name.resize(name.size() - 7);
    if (name.ends_with("(h)")) name.resize(name.size() - 3);
    return name;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    std::vector<SoundNeed> out;
    // The activity must have its Game element here, as it is used without a test; check() reports
    // one that lacks it.
    const XmlElement& g = *a.game;
    bool shared = a.arg("sharedVoices") == "true";
    auto voice = [&](std::string file, std::string text) {
        out.push_back({SoundNeed::Kind::Voice, std::move(file), std::move(text)});
    };
    auto effect = [&](std::string file, std::string recipe) {
        out.push_back({SoundNeed::Kind::Effect, std::move(file), std::move(recipe),
                       VoiceStyle::Tovian, false, true});
    };
    std::map<std::string, bool> seen;
    // True the first time a key comes and false after that, because std::exchange hands back the
    // old value while marking the key as seen. Levels often repeat a sound, and this keeps it from
    // being listed twice.
    auto once = [&](const std::string& key) { return !std::exchange(seen[key], true); };
    for (const XmlElement& o : g.children) {
        auto rwf = listOf(o, "rightwrongfinal");
        // Pads a short list to five items so that the indexes up to 4 below exist; a longer list
        // keeps its length. Item 0 is the eating sound, 1 the wrong answer, 3 the pair of
        // instructions and 4 the music.
        rwf.resize(std::max<size_t>(rwf.size(), 5));
        auto hash = rwf[3].find('#');
        std::string first = rwf[3].substr(0, hash);
        // The pair is split at the '#': "/a.mp3#/b.mp3" gives "/a.mp3" and "/b.mp3". Without a '#'
        // the whole item is the first instruction and the second is empty.
        std::string second = hash == std::string::npos ? "" : rwf[3].substr(hash + 1);
        if (once(first)) voice(inFolder(first), a.arg("instruction"));
        // The second instruction is a shared voice, but for the activities that say their own.
        if (!once(second)) {
        } else if (a.arg("instruction2Folder") == "own") {
            voice(inFolder(second), a.arg("instruction2"));
        } else {
            SoundNeed n{SoundNeed::Kind::Voice,
                        std::string(games::sounds::sharedVoices) + inFolder(second),
                        a.arg("instruction2")};
            n.shared = true;
            out.push_back(n);
        }
        if (once(rwf[4])) out.push_back({SoundNeed::Kind::Music, inFolder(rwf[4]), a.arg("tune")});
        // The folder depends on the game's name, so the key is the whole path and not the bare
        // item.
        std::string eat = std::string(games::snakeEatFolder(g.attr("name"))) + rwf[0];
        if (once(eat)) effect(eat, "SfxEat");
        // This item is joined on as it stands, without inFolder(), so the slash after the folder
        // has to come from the value itself.
        if (once(rwf[1])) effect("CommonSounds/y_activities" + rwf[1], "7_WrongAnswerSound");
        for (auto& h : listOf(o, "hitterSound")) {
            // An empty item names no sound, which is what a level without answer voices gives.
            if (h.empty() || !once(h)) continue;
            if (shared) {
                SoundNeed n{SoundNeed::Kind::Voice,
                            std::string(games::sounds::sharedVoices) + inFolder(h),
                            said(inFolder(h))};
                n.shared = true;
                // A voice whose words are a whole number, such as "7", is marked as a short beat.
                n.shortBeat = games::wholeNumber(n.text);
                if (n.shortBeat) n.text = said(inFolder(h));
                out.push_back(n);
            } else {
                voice(inFolder(h), said(inFolder(h)));
            }
        }
        // A level that is read out needs a voice for each letter on its tiles and one for the
        // whole word.
        if (o.attr("highlightLetterQues") == "true") {
            auto ans = listOf(o, "RIGHTANS");
            std::string word;
            size_t blank = 0;
            for (auto& item : games::splitAt(o.text, ',')) {
                // A blank takes the next answer in order: "c,_,t" with the answer "a" reads c, a,
                // t and builds "cat". A blank beyond the last answer adds nothing.
                std::string shown = item == "_" ? (blank < ans.size() ? ans[blank++] : "") : item;
                word += shown;
                std::string upper = shown;
                // The cast matters, because toupper is undefined for a negative char, which a byte
                // above 127 can be.
                for (char& c : upper) c = char(std::toupper(uint8_t(c)));
                // The prefix keeps a letter's key apart from that of a word of one letter, which
                // is looked up bare after the loop.
                if (!once("letter " + upper)) continue;
                SoundNeed n{SoundNeed::Kind::Voice,
                            std::string(games::sounds::sharedVoices) + upper + "_Tovian.mp3",
                            upper + "."};
                n.shared = true;
                out.push_back(n);
            }
            if (once(word)) voice(word + "_Tovian.mp3", word);
        }
    }
    // Outside the loop, since the chime belongs to the game as a whole and is needed once whatever
    // the levels hold.
    effect(std::string(games::sounds::chime), "SfxWindChime1");
    return out;
}

// Gathers one message for each problem found, and an empty list means the activity passes. These
// tests keep to the limits that makeMovie() and sounds() count on.
std::vector<std::string> check(const Activity& a)
{
    std::vector<std::string> out;
    if (!skinNamed(a.arg("skin")))
        out.push_back(fmt::format("no snake skin is named {}", a.arg("skin")));
    // Everything below reads the Game element, so the check ends here without it.
    if (!a.game) return {"it has no Game element"};
    const XmlElement& g = *a.game;
    if (g.children.empty()) out.push_back("it has no OBJECT");
    // With more OBJECTs than LOOP the game never reaches the last of them, so none are spare.
    if (g.intAttr("LOOP") != int(g.children.size()) || g.intAttr("LOOP") < 1)
        out.push_back("LOOP must be the number of OBJECTs, 1 or more");
    for (const XmlElement& o : g.children) {
        auto opts = listOf(o, "OPTIONS"), ans = listOf(o, "RIGHTANS"),
             q = games::splitAt(o.text, ',');
        if (int(opts.size()) > fruitCount)
            out.push_back("more options than fruits: " + o.attr("OPTIONS"));
        if (int(q.size()) > tileCount) out.push_back("more question items than tiles: " + o.text);
        // An answer must match an option letter for letter, or no fruit could be eaten for it.
        for (auto& x : ans)
            if (std::find(opts.begin(), opts.end(), x) == opts.end())
                out.push_back("an answer no fruit carries: " + x);
        bool readOut = o.attr("highlightLetterQues") == "true";
        // The clock quiz tells the time of its answer; the others say their answers' voices.
        bool timeVoices = g.attr("name") == "Rozuv1_SpaceTime";
        bool voiced = timeVoices || !o.attr("hitterSound").empty();
        // The order of the tests matters: the count comes first so that ans[0] exists, and the
        // number test comes before atoi. The range is that of clockOf().
        if (timeVoices && (ans.size() != 1 || !games::wholeNumber(ans[0]) ||
                           std::atoi(ans[0].c_str()) < 1 || std::atoi(ans[0].c_str()) > 12))
            out.push_back("the clock quiz asks for one time number from 1 to 12");
        if (!a.arg("fruits").empty()) {
            const auto& names = pictureNames(a.arg("fruits"));
            for (size_t m = 0; m < opts.size(); ++m) {
                // Option m must be what frame startno + m shows. With clocks, a startno of 3 and
                // the options 3, 4, 5, the frames 3, 4 and 5 agree. The range is tested before the
                // name, so names[frame - 1] is not read outside the list.
                size_t frame = size_t(o.intAttr("startno")) + m;
                if (frame < 1 || frame > names.size() || names[frame - 1] != opts[m])
                    out.push_back(fmt::format("fruit {} does not show {}", m + 1, opts[m]));
            }
        }
        // Equal means both or neither: a level with a read-out and voices fails, and so does one
        // with no way to end.
        if (readOut == voiced)
            out.push_back("a level must end by its read-out or by its voices, one of the two");
        // The clock quiz is left out because its voices come from the time and not from this list.
        if (voiced && !timeVoices && listOf(o, "hitterSound").size() != ans.size())
            out.push_back("one answer voice per answer: " + o.attr("RIGHTANS"));
        // A game of the type "random" need not have a blank for every answer; in the others
        // "c,_,t" goes with exactly one.
        if (g.attr("GameType") != "random" &&
            size_t(std::count(q.begin(), q.end(), "_")) != ans.size())
            out.push_back("one blank per answer in order: " + o.text);
        // sounds() reads the items up to index 4 and splits one of them at the '#', so both are
        // asked for here.
        if (listOf(o, "rightwrongfinal").size() != 5 ||
            o.attr("rightwrongfinal").find('#') == std::string::npos)
            out.push_back("rightwrongfinal needs five items and an instruction pair");
        // It is a frame number, and frames count from 1.
        if (o.intAttr("startno") < 1) out.push_back("startno must be 1 or more");
    }
    // makeMovie() places part1 to part8 and no more, so a longer snake would have no parts to
    // show.
    for (const XmlElement& o : g.children)
        if (o.intAttr("snakeLength") < 1 || o.intAttr("snakeLength") > partCount)
            out.push_back(fmt::format("the snake's length must be from 1 to {}", partCount));
    // A thumbnail is optional: an empty name passes, but one that is given must exist in the kit.
    if (!a.picture.empty() && !kit::hasPicture(a.picture))
        out.push_back(fmt::format("the thumbnail picture {} does not exist", a.picture));
    return out;
}

// Ties the class name that activities use to the three functions above: the movie, its sounds and
// the check.
ContentClass HungrySnakeContent()
{
    return {"Gen_HungrySnake", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(HungrySnakeContent)

}  // namespace rz::content
