// The movie and sounds of the basketball games: a court on a backdrop, the basket with the number
// on its backboard, four monsters in a row each holding a ball with a text plate, each with its own
// scoring and missing arc to the basket, the hint hand and the two celebrations.

#include <fmt/format.h>

#include <array>

#include "content/content_class.h"
#include "games/math/basketball/BasketballMonsters.h"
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

using games::math::BasketballMonstersVariant;

// What the declaration gives: the backdrop and the backboard's colour.
using Look = BackdropAndColour;

Look lookOf(const BasketballMonstersVariant&, const content::Activity& a)
{
    return backdropAndColour(a, "board");
}

// In the play area's units about its middle: the hoop's middle, the monsters' feet and where they
// hold the ball, above their feet.
constexpr Point hoop{0, -130};
constexpr double feetY = 340, holdY = -84, monsterStep = 250, monsterScale = 0.72;
constexpr double ballR = 64, ballTextSize = 36, numberSize = 84;
constexpr int throwFrames = 44, idleFrames = 40;

const std::array<std::pair<const char*, const char*>, 4> monsters = {
    {{"egg", "purple"}, {"blob", "green"}, {"tall", "blue"}, {"pear", "pink"}}};

// --- The ball ---

// An orange ball with its seams and a paper plate across it for the expression ("txt"). Frame 1
// is held, frame 2 flies, with a streak behind it.
SymbolId ball(MovieBuilder& mb)
{
    const Color skin = pal::rgb(0xF28C28), seam = pal::rgb(0x7A3B10);
    std::string body = circle({0, 0}, ballR, fill(skin)) +
                       path(fmt::format("M{} 0H{}", -ballR, ballR), stroke(seam, 4)) +
                       path(fmt::format("M0 {}V{}", -ballR, ballR), stroke(seam, 4)) +
                       path("M-44 -46Q-10 0 -44 46", stroke(seam, 4)) +
                       path("M44 -46Q10 0 44 46", stroke(seam, 4));
    const Rect plate{-ballR + 2, -ballTextSize * 0.7, 2 * ballR - 4, ballTextSize * 1.4};
    SymbolId held = picture(mb, {-ballR - 2, -ballR - 2, 2 * ballR + 4, 2 * ballR + 4},
                            body + rect(plate, 18, fill(pal::paper)));
    SymbolId flying = picture(mb, {-ballR - 60, -ballR - 2, 2 * ballR + 62, 2 * ballR + 4},
                              path("M-120 -20Q-80 0 -120 20", stroke(pal::rgb(0xFFFFFF, 160), 8)) +
                                  body + rect(plate, 18, fill(pal::paper)));
    ClipBuilder c = mb.clip({}, 2);
    c.place(held, {}, {}, 1, 1);
    c.place(flying, {}, {}, 2, 2);
    c.place(kit::label(mb, "", ballTextSize, pal::ink, movie::Align::Centre, plate), "txt");
    c.stopAt(1).stopAt(2);
    return c;
}

// --- The monsters ---

// Standing with the ball held up in front: the monster breathes, the ball bobs with it.
SymbolId idleBody(MovieBuilder& mb, SymbolId monster, SymbolId b)
{
    ClipBuilder c = mb.clip({}, idleFrames);
    c.place(monster, {}, At(0, 0).scale(monsterScale));
    c.place(b, "ball", At(0, holdY))
        .key(idleFrames / 2, At(0, holdY - 6), Ease::SineInOut)
        .key(idleFrames, At(0, holdY), Ease::SineInOut);
    return c;
}

// A throw from the monster's hands towards the hoop, `from` being the monster's place: a right one
// drops through the net, a wrong one strikes the rim on the cue frame and bounces off to the side.
SymbolId throwBody(MovieBuilder& mb, SymbolId act, SymbolId b, Point from, bool scores)
{
    const Point to{hoop.x - from.x, hoop.y - from.y};
    const double side = from.x < 0 ? -1 : 1;
    ClipBuilder c = mb.clip({}, throwFrames);
    c.label(1, scores ? "cheer" : "droop");
    c.place(act, {}, At(0, 0).scale(monsterScale));
    const int cue = games::math::basketballCueFrame;
    auto t = c.place(b, "ball", At(0, holdY));
    t.key(4, At(0, holdY - 40).scale(1.05), Ease::QuadOut);
    t.key(16, At(to.x * 0.6, to.y - 180).scale(0.8), Ease::QuadOut);
    if (scores) {
        t.key(cue, At(to.x, to.y - 10).scale(0.55), Ease::QuadIn);
        t.key(cue + 8, At(to.x, to.y + 90).scale(0.5), Ease::QuadIn);
        t.key(throwFrames, At(to.x, to.y + 120).scale(0.5).fade(0), Ease::Linear);
    } else {
        t.key(cue, At(to.x + side * 80, to.y - 30).scale(0.6), Ease::QuadIn);
        t.key(cue + 9, At(to.x + side * 220, to.y - 120).scale(0.62), Ease::QuadOut);
        t.key(throwFrames, At(to.x + side * 300, to.y + 60).scale(0.62).fade(0), Ease::QuadIn);
    }
    c.stopAt(throwFrames);
    return c;
}

// A monster: "idle" with its ball, the two throws and, after its goal, standing without one.
SymbolId basketballMonster(MovieBuilder& mb, const char* shape, const char* colour, Point at)
{
    SymbolId b = ball(mb);
    ClipBuilder after = mb.clip();
    after.place(kit::monsterAct(mb, shape, colour, "idle"), {}, At(0, 0).scale(monsterScale));
    ClipBuilder c = mb.clip({}, 4);
    c.place(idleBody(mb, kit::monsterAct(mb, shape, colour, "idle"), b), "c1", {}, 1, 1);
    c.place(throwBody(mb, kit::monsterAct(mb, shape, colour, "cheer"), b, at, true), "c1", {}, 2,
            2);
    c.place(throwBody(mb, kit::monsterAct(mb, shape, colour, "droop"), b, at, false), "c1", {}, 3,
            3);
    c.place(after, "c1", {}, 4, 4);
    c.label(1, "idle")
        .label(2, "right answer")
        .label(3, "wrong answer")
        .label(4, "idel after throw");
    c.stopAt(1).stopAt(2).stopAt(3).stopAt(4);
    return c;
}

// --- The basket ---

// The backboard in the declared colour with a paper plate for the number, the hoop with its origin
// at the hoop's middle, and the net. Subtraction games hold the number in a clip "t1", which
// pulses as the number is said.
SymbolId basket(MovieBuilder& mb, Color board, bool numberInClip)
{
    const Rect back{-150, -230, 300, 200}, plate{-100, -205, 200, 130};
    std::string art = rect({-14, -30, 28, 30}, 4, fill(pal::rgb(0x8A8FA3))) +
                      lipped(back, 18, board, darker(board, 0.25)) +
                      rect(plate, 16, fill(pal::paper));
    std::string net =
        path("M-66 6L-46 80L-16 86L16 86L46 80L66 6", stroke(pal::white, 5)) +
        path("M-40 8L-26 84M-14 10L-6 86M14 10L6 86M40 8L26 84", stroke(pal::white, 4)) +
        path("M-58 40H58", stroke(pal::white, 4));
    std::string rim = ellipse({0, 4}, 72, 14, stroke(pal::rgb(0xE5533D), 9));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-154, -234, 308, 330}, art + net + rim));
    const Rect field{-numberSize * 1.2, -numberSize * 0.65, numberSize * 2.4, numberSize * 1.3};
    SymbolId number = kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre, field);
    const Point middle{0, plate.y + plate.h / 2};
    if (numberInClip) {
        ClipBuilder t1 = mb.clip();
        t1.place(number, "txt");
        c.place(t1, "t1", At(middle.x, middle.y));
    } else {
        c.place(number, "txt", At(middle.x, middle.y));
    }
    return c;
}

// --- The scene ---

SymbolId playArea(MovieBuilder& mb, const BasketballMonstersVariant& row, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    // The court the monsters stand on, wider than any screen.
    c.place(picture(mb, {-930, feetY - 40, 1860, 84},
                    rect({-920, feetY - 30, 1840, 64}, 30, fill(pal::rgb(0xD9A066))) +
                        path(fmt::format("M-900 {}H900", feetY + 4), stroke(pal::white, 5))));
    c.place(basket(mb, look.colour, row.op == games::Op::Minus), "basket", At(hoop.x, hoop.y));
    for (int k = 0; k < 4; ++k) {
        const Point at{(k - 1.5) * monsterStep, feetY};
        c.place(basketballMonster(mb, monsters[size_t(k)].first, monsters[size_t(k)].second, at),
                fmt::format("char{}", k + 1), At(at.x, at.y));
    }
    c.place(kit::star(mb, 120), "starAnim", At(0, -300)).refuseInput();
    c.place(kit::hintHand(mb), "handAnim", At(0, 0)).refuseInput();
    return c;
}

void basketballMovie(MovieBuilder& mb, const BasketballMonstersVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(playArea(mb, row, look), "mainAct");
    root.place(kit::roundCelebration(mb, 768), "victoryAnim").refuseInput();
    if (row.smallFinale) {
        root.place(kit::roundCelebration(mb, 900), "confity").refuseInput();
    } else {
        root.place(celebrationWith(mb, "trophy"), "confity").refuseInput();
    }
    mb.setRoot(root);
}

std::vector<content::SoundNeed> basketballSounds()
{
    return {jungleHopMusic(),
            voice(games::math::basketballInstruction, "Tap on the basketballs which equal to"),
            sharedEffect(games::math::basketballThrow, "Whistle2"),
            sharedEffect(games::math::basketballGoal, "SfxWindChime10"),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime1.mp3", "SfxWindChime1"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::basketballMonstersVariants(), lookOf,
                                     basketballMovie, basketballSounds);

}  // namespace

}  // namespace rz::art
