// The movie and sounds of the catapult games: a meadow with a wooden catapult at the left, a
// hungry monster at the right, the question on a board at the top and three numbered fruits on
// the grass below.

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "content/content_class.h"
#include "games/math/catapult/CatapultFun.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

using games::math::CatapultFunVariant;

// What the declaration gives: the backdrop and the monster.
using Look = BackdropAndMonster;

Look lookOf(const CatapultFunVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// An option 200 across about its middle: the fruit with its number on a large badge below.
SymbolId option(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(fruitFrames(mb, {-80, -100, 160, 120}), "fruits");
    const Rect badge{-88, 4, 176, 92};
    c.place(picture(mb, lippedBounds(badge), lipped(badge, 34, pal::paper, pal::paperLip)));
    c.place(kit::label(mb, "", 86, pal::ink, movie::Align::Centre, {-86, 6, 172, 88}, pal::paper),
            "txt");
    return c;
}

// The question board, 680 by 160 about its middle.
SymbolId questionBoard(MovieBuilder& mb)
{
    const Rect face{-340, -72, 680, 144};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 40, pal::paper, pal::paperLip)));
    c.place(
        kit::label(mb, "", 80, pal::ink, movie::Align::Centre, {-320, -56, 640, 112}, pal::paper),
        "txt");
    return c;
}

// The catapult's timeline: it throws on `releaseAt` and rests again on its last frame.
constexpr int catapultFrames = 18, releaseAt = 8;
constexpr double armLength = 190;

// The catapult, 520 by 380 about its middle: a wheeled base, and an arm on a pivot that swings
// from resting low at the left over the top, throwing on "release".
SymbolId catapult(MovieBuilder& mb)
{
    const Point pivot{70, 60};
    ClipBuilder c = mb.clip({}, catapultFrames);
    c.place(picture(mb, {-260, -190, 520, 380}, ""));
    std::string base =
        rect({-125, 100, 360, 44}, 12, fill(pal::woodLip)) +
        rect({-121, 96, 352, 38}, 12, fill(pal::wood)) +
        path("M30 100L70 50L110 100Z", fill(pal::woodLip)) +
        circle({-85, 150}, 34, fill(pal::ink)) + circle({-85, 150}, 14, fill(pal::stone)) +
        circle({195, 150}, 34, fill(pal::ink)) + circle({195, 150}, 14, fill(pal::stone));
    // The base lies under the pivot and right of the resting bucket, so that the catapult stands
    // whole at a tenth of the screen's width.
    c.place(picture(mb, {-130, 40, 370, 150}, base));
    // The arm drawn pointing left from the pivot, the bucket at its end.
    std::string arm = rect({-armLength, -10, armLength + 16, 20}, 10, fill(pal::woodLight)) +
                      path("M-230 -16Q-210 34 -170 -16Z", fill(pal::woodLip)) +
                      circle({0, 0}, 14, fill(pal::woodLip));
    auto angleAt = [](int f) { return -18.0 + 118.0 * std::min(f - 1, releaseAt) / releaseAt; };
    auto bucket = [&](double deg) {
        double a = deg * std::numbers::pi / 180;
        return Point{pivot.x - 200 * std::cos(a), pivot.y - 200 * std::sin(a) - 8};
    };
    auto track = c.place(picture(mb, {-236, -20, 256, 60}, arm), {},
                         At(pivot.x, pivot.y).rotate(angleAt(1)));
    for (int f = 2; f <= releaseAt + 1; ++f)
        track.key(f, At(pivot.x, pivot.y).rotate(angleAt(f)), Ease::QuadIn);
    track.key(catapultFrames, At(pivot.x, pivot.y).rotate(angleAt(1)), Ease::QuadOut);
    c.place(picture(mb, {pivot.x - 16, pivot.y - 16, 32, 32}, circle(pivot, 16, fill(pal::ink))));
    // The fruit in the bucket, unseen at rest, rides up with the arm until the throw.
    Point rest = bucket(angleAt(1));
    auto inner = c.place(fruitFrames(mb, {-40, -40, 80, 80}), "innerfruit",
                         At(rest.x, rest.y).scale(0), 1, releaseAt - 1);
    for (int f = 2; f < releaseAt; ++f) {
        Point p = bucket(angleAt(f));
        inner.key(f, At(p.x, p.y), Ease::QuadIn);
    }
    Point out = bucket(angleAt(releaseAt));
    c.place(picture(mb, {-4, -4, 8, 8}, ""), "startMarker", At(out.x, out.y));
    c.label(releaseAt, "release").stopAt(1).stopAt(catapultFrames);
    return c;
}

// A monster act of `frames` frames that loops, with labels.
SymbolId act(MovieBuilder& mb, const Look& look, std::string_view name, int frames,
             std::initializer_list<std::pair<int, std::string_view>> labels)
{
    ClipBuilder c = mb.clip({}, frames);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, name), {}, At(0, 0));
    for (auto [f, l] : labels) c.label(f, l);
    return c;
}

// The monster, its origin at its right edge halfway up, 300 by 400: resting, eating, missing
// and winning on frames 1 to 4, with the points the throws aim at.
SymbolId monster(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip({}, 4);
    c.place(picture(mb, {-300, -200, 300, 400}, ""));
    const At stands = At(-165, 150);
    c.place(act(mb, look, "idle", 48, {}), "splat", stands, 1, 1);
    c.place(act(mb, look, "eat", 48, {}), "eat", stands, 2, 2);
    c.place(act(mb, look, "droop", 48, {{3, "UhohLady1"}}), "splat", stands, 3, 3);
    c.place(act(mb, look, "cheer", 40, {{2, "Boing1"}, {20, "Whistle3"}}), "win", stands, 4, 4);
    c.place(picture(mb, {-4, -4, 8, 8}, ""), "endPoint", At(-165, -60), 2, 2);
    c.place(picture(mb, {-4, -4, 8, 8}, ""), "wrongPoint1", At(-80, 10), 1, 1);
    // The two other misses fly over its head and fall short at its feet, inside its box, so
    // that the monster is sized by its body and not by the points.
    c.place(picture(mb, {-4, -4, 8, 8}, ""), "wrongPoint2", At(-40, -190), 1, 1);
    c.place(picture(mb, {-4, -4, 8, 8}, ""), "wrongPoint3", At(-296, 150), 1, 1);
    c.label(1, "idle").label(2, "happy").label(3, "sad").label(4, "victory");
    for (int f = 1; f <= 4; ++f) c.stopAt(f);
    return c;
}

// A juicy splat 100 across that bursts from the middle and fades. Its box is the full burst on
// every frame, so that it is sized by what it grows to.
SymbolId splat(MovieBuilder& mb)
{
    constexpr int frames = 16;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-60, -60, 120, 120}, ""));
    std::string drops = circle({0, 0}, 30, fill(pal::coral));
    for (int k = 0; k < 7; ++k) {
        double a = k * 2 * std::numbers::pi / 7;
        drops += circle({40 * std::cos(a), 40 * std::sin(a)}, 10, fill(pal::coral));
    }
    c.place(picture(mb, {-50, -50, 100, 100}, drops), {}, At(0, 0).scale(0.3))
        .key(5, At(0, 0).scale(1.1), Ease::QuadOut)
        .key(frames, At(0, 6).scale(1).fade(0.2));
    c.stopAt(frames).refuseInput();
    return c;
}

SymbolId ground(MovieBuilder& mb)
{
    std::string art = rect({-1500, -120, 3000, 270}, 0, fill(pal::grass)) +
                      rect({-1500, -150, 3000, 40}, 20, fill(pal::grassLight)) +
                      rect({-1500, 40, 3000, 110}, 0, fill(pal::grassDark));
    for (int k = -14; k <= 14; ++k)
        art += kit::scenery::tuft({k * 104.0 + 30, -116}, 26, pal::grassDark);
    return picture(mb, {-1500, -150, 3000, 300}, art);
}

void catapultMovie(MovieBuilder& mb, const CatapultFunVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root", 2);
    auto scene = [&](SymbolId s, std::string_view name) { root.place(s, name, {}, 2, 2); };
    scene(kit::backdrop(mb, look.backdrop), "bg");
    scene(ground(mb), "ground");
    // The header bar hangs from its top edge, so that half of it shows below the screen's top.
    const Rect bar{-2500, 0, 5000, 100};
    scene(picture(mb, bar, rect(bar, 0, fill(pal::woodLip))), "header_bg");
    scene(questionBoard(mb), "qtn");
    scene(catapult(mb), "correct");
    scene(monster(mb, look), "monster");
    for (int k = 1; k <= 3; ++k) scene(splat(mb), fmt::format("wrongans{}", k));
    for (int k = 1; k <= 3; ++k) scene(option(mb), fmt::format("opt{}", k));
    scene(fruitFrames(mb, {-50, -50, 100, 100}), "fruit");
    root.place(kit::hintHand(mb), "dragHand", {}, 2, 2).refuseInput();
    root.place(roundCelebrationOfHeight(mb, row.victoryHeight), "victoryAnimation", {}, 2, 2)
        .refuseInput();
    root.place(celebrationWith(mb, "trophy"), "ani2", {}, 2, 2).refuseInput();
    root.stopAt(1).stopAt(2);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> catapultSounds()
{
    return {music("Bg31.mp3", "Monster Munch"),
            sharedEffect("CommonSounds/whistle/Whistle19.mp3", "Whistle19"),
            sharedEffect("CommonSounds/whistle/Whistle18.mp3", "Whistle18"),
            sharedEffect("CommonSounds/eating/EatingSwallowing1.mp3", "SfxEat"),
            sharedEffect("CommonSounds/Sfx/SfxBeep4.mp3", "SfxBeep4"),
            sharedEffect("CommonSounds/boing/Boing1.mp3", "SfxBoing"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime1.mp3", "SfxWindChime1"),
            sharedEffect("CommonSounds/emotions/UhohLady1.mp3", "UhohLady1"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::catapultFunVariants(), lookOf, catapultMovie, catapultSounds);

}  // namespace

}  // namespace rz::art
