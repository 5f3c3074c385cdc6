// The movie and sounds of the crate games: a sunny yard with a wooden crate in the middle, the
// equation on a board above it, a ball on either side and the friend beside the right ball. A
// tapped ball rolls up to the crate and knocks; out of it jumps the number: the right one flies
// into the blank, a wrong one bounces off it and drops back in.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/crate/PushTheCrate.h"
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

using games::math::PushTheCrateVariant;

// What the declaration gives: the backdrop and the friend's shape and colour.
using Look = BackdropAndMonster;

Look lookOf(const PushTheCrateVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// --- The play clip's units: a thousandth of the screen's height once it is sized ---

// The room the play clip is sized by: 800 high, its origin 400 above the ground's edge and 400
// from the left edge of a 4:3 screen.
constexpr Rect playRoom{-380, -400, 1280, 800};
constexpr double groundY = 396, ballR = 75, ballY = groundY - ballR;
// The paper disc a ball carries its number on, and the number's size: as large as the equation's
// numbers allow two digits, so that the answer reads as well in the blank as on the ground.
constexpr double discR = 58, numberSize = 84;
constexpr Rect numberBox{-discR, -discR * 0.85, 2 * discR, 1.7 * discR};
constexpr double crateX = 200, crateW = 250, crateH = 240;
constexpr Point ball1At{-200, ballY}, ball2At{600, ballY}, friendAt{800, groundY};
constexpr Point equationAt{200, -285};
constexpr double blankX = -20;  // in the equation's units
constexpr Point blankAt{equationAt.x + blankX, equationAt.y};
constexpr Point crateMouth{crateX, groundY - crateH};

// The timeline of `game`: the waiting picture, the two pushes, the wrong and the right answer.
constexpr int push1 = 2, stop1 = 16, push2 = 17, stop2 = 31, wrongFrom = 32, wrongTo = 63,
              rightFrom = 64, lastFrame = 103;

// A beach ball about its middle, with a paper disc for its number.
std::string ballArt(Color a, Color b)
{
    std::string art = circle({0, 0}, ballR, fill(a));
    art += path(
        fmt::format("M0 {0}Q-{1} 0 0 {2}Q-{3} 0 0 {0}Z", -ballR, ballR * 1.25, ballR, ballR * 0.45),
        fill(b));
    art += path(
        fmt::format("M0 {0}Q{1} 0 0 {2}Q{3} 0 0 {0}Z", -ballR, ballR * 1.25, ballR, ballR * 0.45),
        fill(b));
    art += circle({0, 0}, discR, fill(pal::paper));
    art += circle({-36, -42}, 11, fill(pal::rgb(0xFFFFFF, 170)));
    art += circle({0, 0}, ballR - 2, stroke(darker(a, 0.3), 5));
    return art;
}

// The ball as a clip of its own, so that a press on it is a press on the ball.
SymbolId ballPicture(MovieBuilder& mb, Color a, Color b)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-ballR - 4, -ballR - 4, 2 * ballR + 8, 2 * ballR + 8}, ballArt(a, b)));
    return c;
}

// A ball's number, the text field "txt" on the ball's paper disc.
SymbolId numberOnBall(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre, numberBox, pal::paper),
            "txt");
    return c;
}

// A ball that carries its own number, for the answers that jump out of the crate.
SymbolId numberBall(MovieBuilder& mb, Color a, Color b)
{
    ClipBuilder c = mb.clip();
    c.place(ballPicture(mb, a, b));
    c.place(kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre, numberBox, pal::paper),
            "txt");
    return c;
}

// The equation board, 820 by 180 about its middle: the first number, the sign, the dashed blank,
// "=" and the result. The sign is drawn in each movie, so a sum and a difference differ in art.
SymbolId equationBoard(MovieBuilder& mb, games::Op op)
{
    const Rect face{-410, -90, 820, 180};
    constexpr double size = 96;
    auto field = [&](std::string_view text, double x, double w) {
        return kit::label(mb, text, size, pal::ink, movie::Align::Centre,
                          {x - w / 2, -size * 0.62, w, size * 1.24}, pal::paper);
    };
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 36, pal::paper, pal::woodLip, 12)));
    c.place(field("", -300, 170), "random1");
    c.place(field(games::sign(op), -165, 90));
    const Rect blank{blankX - 72, -72, 144, 144};
    c.place(picture(mb, {blank.x - 4, blank.y - 4, blank.w + 8, blank.h + 8},
                    rect(blank, 28, fill(pal::lemonPanel),
                         " stroke=\"#2b2a4c\" stroke-width=\"6\" stroke-dasharray=\"16 10\"")));
    c.place(field("=", 125, 90));
    c.place(field("", 280, 170), "Answer");
    return c;
}

// The crate, standing on its bottom middle: planks, a cross brace and a lid.
SymbolId crateBody(MovieBuilder& mb)
{
    const Rect r{-crateW / 2, -crateH, crateW, crateH};
    std::string art = rect(r, 10, fill(pal::woodLip));
    art += rect({r.x + 8, r.y + 8, r.w - 16, r.h - 16}, 6, fill(pal::wood));
    for (double y : {r.y + 70, r.y + 150})
        art += rect({r.x + 8, y, r.w - 16, 10}, 3, fill(pal::woodLip));
    art += path(fmt::format("M{} {}L{} {}", r.x + 20, r.y + 20, r.x + r.w - 20, r.y + r.h - 20),
                stroke(pal::woodLip, 16));
    for (double x : {r.x + 18, r.x + r.w - 18})
        for (double y : {r.y + 18, r.y + r.h - 18}) art += circle({x, y}, 6, fill(pal::ink));
    return picture(mb, {r.x, r.y, r.w, r.h}, art);
}

// The lid, hinged at its left end.
SymbolId crateLid(MovieBuilder& mb)
{
    const Rect r{0, -22, crateW + 16, 26};
    return picture(mb, {r.x - 2, r.y - 2, r.w + 4, r.h + 4},
                   rect(r, 8, fill(pal::woodLight)) + rect({0, -4, r.w, 8}, 4, fill(pal::woodLip)));
}

// The friend doing one act, labelled with its name, so that it shows what it feels.
SymbolId friendAct(MovieBuilder& mb, const Look& look, std::string_view act)
{
    ClipBuilder c = mb.clip();
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, act), {},
            At(0, 0).scale(0.78));
    c.label(1, act);
    return c;
}

// The hint hand: it comes down to tap over ten frames and rests pressed on frame 11.
SymbolId tapHand(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 12);
    c.place(kit::hintHand(mb), {}, At(24, 30).scale(1.1))
        .key(10, At(0, 0), Ease::QuadOut)
        .key(11, At(0, 4).scale(0.94))
        .key(12, At(0, 0));
    c.refuseInput();
    return c;
}

// A ball and its number: at rest, rolling to the crate on its own push, gone once an answer
// plays.
void placeBall(ClipBuilder& game, SymbolId art, SymbolId number, int side)
{
    Point from = side == 1 ? ball1At : ball2At;
    double stopX = side == 1 ? crateX - crateW / 2 - ballR : crateX + crateW / 2 + ballR;
    int push = side == 1 ? push1 : push2, stop = side == 1 ? stop1 : stop2;
    double turn = (stopX - from.x) / (2 * 3.14159 * ballR) * 360;
    const At rest = At(from.x, from.y);
    At gone = rest;
    gone.fade(0);
    auto ball = game.place(art, fmt::format("ball{}", side), rest);
    auto label = game.place(number, fmt::format("option{}", side), rest);
    ball.key(push, rest).key(stop, At(stopX, from.y).rotate(turn), Ease::QuadIn);
    label.key(push, rest).key(stop, At(stopX, from.y), Ease::QuadIn);
    for (build::TrackBuilder* t : {&ball, &label}) {
        // Back in its place for the other push; gone while an answer plays.
        if (stop + 1 < wrongFrom) t->key(stop + 1, rest).key(wrongFrom - 1, rest);
        t->key(wrongFrom, gone).key(lastFrame, gone);
    }
}

SymbolId playClip(MovieBuilder& mb, const PushTheCrateVariant& row, const Look& look)
{
    ClipBuilder g = mb.clip({}, lastFrame);
    g.place(picture(mb, playRoom, ""));
    // The crate knocks on each push's last frames and shakes as a wrong number bounces.
    auto crate = g.place(crateBody(mb), {}, At(crateX, groundY));
    crate.key(stop1 - 1, At(crateX, groundY))
        .key(stop1, At(crateX + 10, groundY).rotate(2))
        .key(push2, At(crateX, groundY))
        .key(stop2 - 1, At(crateX, groundY))
        .key(stop2, At(crateX - 10, groundY).rotate(-2))
        .key(wrongFrom, At(crateX, groundY));
    for (int k = 1; k <= 6; ++k)
        crate.key(wrongFrom + 2 * k, At(crateX + (k % 2 ? 8 : -8), groundY).rotate(k % 2 ? 3 : -3));
    crate.key(wrongFrom + 14, At(crateX, groundY)).key(rightFrom, At(crateX, groundY));
    // The lid flips open as a number jumps out and shuts behind it.
    const double lidX = crateX - crateW / 2 - 8, lidY = groundY - crateH + 4;
    auto lid = g.place(crateLid(mb), {}, At(lidX, lidY));
    for (int from : {wrongFrom, rightFrom}) {
        lid.key(from, At(lidX, lidY))
            .key(from + 3, At(lidX, lidY).rotate(-110), Ease::BackOut)
            .key(from + 22, At(lidX, lidY).rotate(-110))
            .key(from + 26, At(lidX, lidY), Ease::BounceOut);
    }
    g.place(equationBoard(mb, row.op), "equation", At(equationAt.x, equationAt.y));

    // A number comes up out of the crate, unseen until it clears the lid.
    At inCrate = At(crateMouth.x, crateMouth.y + 30).scale(0.6);
    inCrate.fade(0);
    const At atMouth = At(crateMouth.x, crateMouth.y - 50).scale(0.7);
    // The wrong number jumps towards the blank, bounces off its edge and drops back in.
    g.place(numberBall(mb, pal::purple, pal::pink), "wrgoption", inCrate, wrongFrom, wrongTo)
        .key(wrongFrom + 2, inCrate)
        .key(wrongFrom + 4, atMouth)
        .key(wrongFrom + 11, At(blankAt.x + 40, blankAt.y + 150).scale(0.95), Ease::QuadOut)
        .key(wrongFrom + 15, At(blankAt.x + 110, blankAt.y + 110).rotate(20), Ease::QuadOut)
        .key(wrongFrom + 23, atMouth, Ease::QuadIn)
        .key(wrongFrom + 26, inCrate)
        .key(wrongTo, inCrate);
    // The right number arcs up into the blank and settles there, with stars around it.
    g.place(numberBall(mb, pal::lemon, pal::orange), "option", inCrate, rightFrom, lastFrame)
        .key(rightFrom + 2, inCrate)
        .key(rightFrom + 4, atMouth)
        .key(rightFrom + 11, At(blankAt.x + 60, blankAt.y - 40).scale(1.05), Ease::QuadOut)
        .key(rightFrom + 17, At(blankAt.x, blankAt.y).scale(0.92), Ease::QuadIn)
        .key(rightFrom + 20, At(blankAt.x, blankAt.y).scale(0.92), Ease::Linear);
    for (Point p : {Point{-150, -95}, Point{150, -95}, Point{0, 150}})
        g.place(kit::star(mb, 90), {}, At(blankAt.x + p.x, blankAt.y + p.y), rightFrom + 16,
                lastFrame)
            .refuseInput();

    SymbolId number = numberOnBall(mb);
    placeBall(g, ballPicture(mb, pal::coral, pal::white), number, 1);
    placeBall(g, ballPicture(mb, pal::blue, pal::white), number, 2);

    // The friend waits beside the right ball, cheers a right number and droops at a wrong one.
    g.place(friendAct(mb, look, "idle"), "buddy", At(friendAt.x, friendAt.y), 1, stop2);
    g.place(friendAct(mb, look, "droop"), "buddy", At(friendAt.x, friendAt.y), wrongFrom, wrongTo);
    g.place(friendAct(mb, look, "cheer"), "buddy", At(friendAt.x, friendAt.y), rightFrom,
            lastFrame);

    // Out of the way until the game brings it to a ball, and inside the room at any size.
    g.place(tapHand(mb), "TapHand", At(crateX, -140)).refuseInput();
    g.label(push1, "ball1tap").label(stop1, "ball1stop");
    g.label(push2, "ball2tap").label(stop2, "ball2stop");
    g.label(wrongFrom, "wrongstart").label(wrongTo, "wrongend").label(rightFrom, "right");
    g.stopAt(1).stopAt(stop1).stopAt(stop2).stopAt(wrongTo).stopAt(lastFrame);
    return g;
}

// The yard's edge along the bottom: a sandy path over the grass, wide enough for 21:9.
SymbolId ground(MovieBuilder& mb)
{
    std::string art = rect({-1500, -150, 3000, 300}, 0, fill(pal::grassDark)) +
                      rect({-1500, -150, 3000, 36}, 18, fill(pal::grass)) +
                      rect({-1500, -118, 3000, 70}, 0, fill(pal::sand)) +
                      rect({-1500, -52, 3000, 10}, 0, fill(darker(pal::sand, 0.15)));
    for (int k = -14; k <= 14; ++k)
        art += kit::scenery::tuft({k * 104.0 + 30, -146}, 24, pal::grassDark);
    return picture(mb, {-1500, -170, 3000, 320}, art);
}

// Clouds that drift to and fro across the sky.
SymbolId clouds(MovieBuilder& mb)
{
    constexpr int frames = 240;
    std::string art;
    for (auto [x, y, w] : {std::tuple{-640.0, 60.0, 260.0},
                           {-160.0, -10.0, 200.0},
                           {300.0, 70.0, 300.0},
                           {700.0, 0.0, 220.0}})
        art += kit::scenery::cloud({x, y}, w);
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-800, -100, 1600, 200}, ""));
    c.place(picture(mb, {-800, -100, 1600, 200}, art), {}, At(-40, 0))
        .key(frames / 2, At(40, 0), Ease::SineInOut)
        .key(frames, At(-40, 0), Ease::SineInOut);
    c.refuseInput();
    return c;
}

void crateMovie(MovieBuilder& mb, const PushTheCrateVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(clouds(mb), "clouds");
    root.place(ground(mb), "ground");
    root.place(playClip(mb, row, look), "game");
    // The prize stands up to the right, clear of the crate and the completed equation.
    root.place(celebrationWith(mb, "trophy", {.at = {250, -10}, .size = 260}), "confity")
        .refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> crateSounds()
{
    return {bubbleBounceMusic(),
            voice(completeTheEquation, "Complete the equation!"),
            sharedEffect("CommonSounds/whistle/Whistle2.mp3", "Whistle2"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/emotions/UhohLady1.mp3", "UhohLady1"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::pushTheCrateVariants(), lookOf, crateMovie, crateSounds);

}  // namespace

}  // namespace rz::art
