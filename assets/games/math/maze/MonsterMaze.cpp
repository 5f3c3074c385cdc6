// The movie and sounds of the monster-maze game: a backdrop with the target on a sign at the top,
// the 3 x 3 grid of numbered boxes in the middle, the monster at the left of the grid's first
// row and the fruit bucket at the right of its last, the hint hand, the sparkles of a meal and the
// celebrations.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/maze/MonsterMaze.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/kit.h"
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

using games::math::MonsterMazeVariant;

// What the declaration gives: the backdrop and the monster.
using Look = BackdropAndMonster;

Look lookOf(const MonsterMazeVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// The grid, in the scene's units about its middle: boxes of `boxSize` a `step` apart.
constexpr double boxSize = 128, step = 150, gridY = 40, numberSize = 64;
constexpr Point monsterStart{-400, gridY - step + 60}, bucketAt{390, gridY + step + 40},
    hitAt{290, gridY + step + 60}, hitobjAt{300, gridY + step - 40};
constexpr double monsterScale = 0.5;

Point boxAt(int box)
{
    int row = (box - 1) / 3, col = (box - 1) % 3;
    return {(col - 1) * step, gridY + (row - 1) * step};
}

// A box: plain on frame 1, marked on frame 2, part of a wrong path on frame 3, its number on all.
SymbolId box(MovieBuilder& mb)
{
    const Rect r{-boxSize / 2, -boxSize / 2, boxSize, boxSize};
    const std::pair<Color, Color> faces[] = {{pal::paper, pal::paperLip},
                                             {pal::rgb(0xBDEB8F), pal::rgb(0x5E9E32)},
                                             {pal::rgb(0xF8B4B4), pal::rgb(0xC85A5A)}};
    ClipBuilder c = mb.clip({}, 3);
    for (int f = 1; f <= 3; ++f) {
        auto [face, lip] = faces[f - 1];
        c.place(picture(mb, lippedBounds(r), lipped(r, 24, face, lip)), {}, {}, f, f);
        c.stopAt(f);
    }
    c.place(kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre,
                       {r.x + 6, -numberSize * 0.65, r.w - 12, numberSize * 1.3}, pal::paper),
            "txt", {}, 1, 3);
    return c;
}

// The target on a sign: the number alone, large.
SymbolId targetSign(MovieBuilder& mb)
{
    const Rect r{-90, -60, 180, 120};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(r), lipped(r, 30, pal::lemon, pal::orangeLip)));
    c.place(kit::label(mb, "", 80, pal::ink, movie::Align::Centre, {r.x + 6, -52, r.w - 12, 104},
                       pal::lemon),
            "txt");
    return c;
}

// One act of the monster as a clip of `frames` frames, labelled where the friend's mood shows.
SymbolId act(MovieBuilder& mb, const Look& look, std::string_view name, int frames,
             std::string_view label = {})
{
    ClipBuilder c = mb.clip({}, frames);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, name), {}, At(0, 0));
    if (!label.empty()) c.label(1, label);
    return c;
}

// Walking: the monster bobs along, eight frames a step.
SymbolId walkAct(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip({}, 16);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "idle"), {}, At(0, 0))
        .key(4, At(0, -30).rotate(6), Ease::QuadOut)
        .key(8, At(0, 0), Ease::QuadIn)
        .key(12, At(0, -30).rotate(-6), Ease::QuadOut)
        .key(16, At(0, 0), Ease::QuadIn);
    return c;
}

// Thinking: idling, with a question mark in a bubble beside its head.
SymbolId thinkAct(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip({}, 40);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "idle"), {}, At(0, 0));
    c.place(picture(
        mb, {100, -400, 130, 130},
        circle({165, -335}, 62, fill(pal::white)) + circle({120, -260}, 14, fill(pal::white))));
    c.place(
        kit::label(mb, "?", 90, pal::ink, movie::Align::Centre, {115, -395, 100, 110}, pal::white));
    return c;
}

// Eating: it chomps, and the fruit it was after shows at its mouth from the seventh frame.
SymbolId eatAct(MovieBuilder& mb, const Look& look)
{
    const int last = 30;
    ClipBuilder c = mb.clip({}, last);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "eat"), {}, At(0, 0));
    c.place(fruitFrames(mb, {-60, -60, 120, 120}), "mango", At(0, -85).scale(0.01))
        .key(6, At(0, -85).scale(0.01))
        .key(7, At(0, -85).scale(1))
        .key(18, At(0, -85).scale(1))
        .key(last, At(0, -85).scale(0.2), Ease::QuadIn);
    c.label(1, "cheer");
    return c;
}

SymbolId monster(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip({}, 6);
    c.place(act(mb, look, "idle", 48), "ideal", {}, 1, 1);
    c.place(thinkAct(mb, look), "thinking", {}, 2, 2);
    c.place(act(mb, look, "droop", 48, "droop"), "wrong", {}, 3, 3);
    c.place(walkAct(mb, look), "run", {}, 4, 4);
    c.place(kit::star(mb, 120), "stars", At(190, -280), 4, 4);
    c.place(act(mb, look, "cheer", 48, "cheer"), "done", {}, 5, 5);
    c.place(eatAct(mb, look), "eating", {}, 6, 6);
    c.label(1, "idle")
        .label(2, "thinking")
        .label(3, "wrong")
        .label(4, "walk")
        .label(5, "done")
        .label(6, "eating");
    for (int f = 1; f <= 6; ++f) c.stopAt(f);
    return c;
}

// A glint on the fruit that twinkles for as long as it shows.
SymbolId glint(MovieBuilder& mb, double r)
{
    const int frames = 24;
    const std::string art = path(polygon(starPoints(4, {0, 0}, r, r * 0.3)), fill(pal::white)) +
                            circle({0, 0}, r * 0.25, fill(pal::sunHalo));
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-r, -r, 2 * r, 2 * r}, art), {}, At(0, 0).scale(0.55).fade(0.7))
        .key(frames / 2, At(0, 0).scale(1).rotate(45), Ease::SineInOut)
        .key(frames, At(0, 0).scale(0.55).rotate(90).fade(0.7), Ease::SineInOut);
    c.refuseInput();
    return c;
}

// The bucket of fruit: a wooden pail, the fruit on top (`bucketframe1`, showing the fruit of its
// own frame, with its two glints).
SymbolId bucket(MovieBuilder& mb)
{
    ClipBuilder fruit = mb.clip({}, fruitFrameCount);
    placeFruitFrames(mb, fruit, {-70, -150, 140, 140});
    fruit.place(glint(mb, 26), "s1", At(-60, -140), 1, fruitFrameCount);
    fruit.place(glint(mb, 20), "s2", At(62, -90), 1, fruitFrameCount);
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-90, -40, 180, 130},
                    path("M-85 -30L85 -30L65 85L-65 85Z", fill(pal::rgb(0xB0713A))) +
                        rect({-90, -40, 180, 22}, 10, fill(pal::rgb(0x8A5427))) +
                        rect({-75, 20, 150, 10}, 4, fill(pal::rgb(0x8A5427)))));
    c.place(fruit, "bucketframe1");
    return c;
}

SymbolId marker(MovieBuilder& mb)
{
    return picture(mb, {-4, -4, 8, 8}, "");
}

SymbolId scene(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    // The grid's board under the boxes.
    const double half = step + boxSize / 2 + 24;
    c.place(picture(
        mb, {-half, gridY - half, 2 * half, 2 * half},
        rect({-half, gridY - half, 2 * half, 2 * half}, 36, fill(pal::rgb(0xFFFFFF, 150)))));
    c.place(targetSign(mb), "label1", At(0, -300));
    // The flat-topped tree the monster waits on, its trunk standing on the ground.
    c.place(picture(
        mb, {monsterStart.x - 120, monsterStart.y - 30, 240, 210},
        path(fmt::format("M{} {}L{} {}L{} {}L{} {}Z", monsterStart.x - 22, monsterStart.y + 20,
                         monsterStart.x + 22, monsterStart.y + 20, monsterStart.x + 32,
                         monsterStart.y + 178, monsterStart.x - 32, monsterStart.y + 178),
             fill(pal::rgb(0x8A5427))) +
            ellipse({monsterStart.x, monsterStart.y + 14}, 116, 34, fill(pal::grassDark)) +
            ellipse({monsterStart.x, monsterStart.y + 4}, 110, 28, fill(pal::grass))));
    SymbolId b = box(mb);
    for (int k = 1; k <= games::math::mazeBoxes; ++k) {
        Point p = boxAt(k);
        c.place(b, fmt::format("box{}", k), At(p.x, p.y));
    }
    c.place(marker(mb), "hit", At(hitAt.x, hitAt.y));
    c.place(marker(mb), "hitobj", At(hitobjAt.x, hitobjAt.y));
    c.place(bucket(mb), "bucket", At(bucketAt.x, bucketAt.y));
    c.place(kit::star(mb, 200), "starAnim1", At(bucketAt.x, bucketAt.y - 80)).refuseInput();
    // The sparkle of the meal stands behind the monster, so that its eating shows.
    c.place(kit::star(mb, 170), "starAnim2", At(hitAt.x + 80, hitAt.y - 160)).refuseInput();
    c.place(monster(mb, look), "mon", At(monsterStart.x, monsterStart.y).scale(monsterScale))
        .refuseInput();
    c.place(kit::hintHand(mb), "hand1", At(boxAt(1).x, boxAt(1).y)).refuseInput();
    c.place(smallCelebration(mb), "victoryAnimation", At(0, gridY)).refuseInput();
    return c;
}

void monsterMazeMovie(MovieBuilder& mb, const MonsterMazeVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(scene(mb, look), "bg");
    root.place(celebrationWith(mb, "trophy"), "ani2").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> monsterMazeSounds()
{
    return {music("Bg3.mp3", "Monster Munch"), effect("cartoonwalk.mp3", "cartoonwalk"),
            voice("help the monster reach the fruits_Tovian.mp3",
                  "Help the monster reach the fruits!")};
}

const bool registered =
    registerRows(games::math::monsterMazeVariants(), lookOf, monsterMazeMovie, monsterMazeSounds);

}  // namespace

}  // namespace rz::art
