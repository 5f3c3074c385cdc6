// The movie and sounds of the penguin games: a snowy bay with a penguin on an ice floe at the left,
// a column sum on an ice board at the right, the answer row's tray below its rule, and the panel
// of four digit bubbles at the bottom.

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "content/content_class.h"
#include "games/math/penguin/ArcticPenguin.h"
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

using games::Op;
using games::math::ArcticPenguinVariant;

// What the declaration gives: the backdrop and the colour of the penguin's scarf.
using Look = BackdropAndColour;

Look lookOf(const ArcticPenguinVariant&, const content::Activity& a)
{
    return backdropAndColour(a, "scarf");
}

// --- Where things stand, in the play area's units about its middle ---

// The column sum: its two columns and its rows.
constexpr double tensX = 120, onesX = 250, signX = 24;
constexpr double upperY = -262, lowerY = -142, ruleY = -78, answerY = 8;
constexpr double bubbleR = 50, digitSize = 72;
// The penguin stands with its feet here; the bubble it blows ends at `launchAt` from its feet.
constexpr Point penguinAt{-330, 236}, launchAt{190, -318};
// The panel of digit bubbles and their places in it.
constexpr Point panelAt{185, 290};
constexpr double panelStep = 112;

const Color navy = pal::rgb(0x2E3A5E), beak = pal::rgb(0xFFA62B), beakDark = pal::rgb(0xE07E12),
            iceFace = pal::rgb(0xEAF6FF), iceLip = pal::rgb(0xA7CDEB),
            bubbleRim = pal::rgb(0x6FB7E8);

// --- Bubbles ---

// A soap bubble `r` in radius about the origin, filled with its gradient, with a shine at its upper
// left.
std::string bubbleArt(double r, Color rim)
{
    return circle({0, 0}, r, fill("bubbleFill")) + circle({0, 0}, r - 2, stroke(rim, 5)) +
           path(fmt::format("M{} {}A{} {} 0 0 1 {} {}", -0.62 * r, -0.18 * r, 0.66 * r, 0.66 * r,
                            -0.2 * r, -0.64 * r),
                stroke(pal::white, 7)) +
           circle({0.5 * r, 0.5 * r}, 0.09 * r, fill(pal::rgb(0xFFFFFF, 200)));
}

std::string bubbleDefs(Color tint)
{
    return radial("bubbleFill", {{0, pal::white}, {0.75, lighter(tint, 0.55)}, {1, tint}}, 0.38,
                  0.32);
}

// A bubble that shows a digit in its field "txt".
SymbolId digitBubble(MovieBuilder& mb, Color tint, Color rim)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-bubbleR - 4, -bubbleR - 4, 2 * bubbleR + 8, 2 * bubbleR + 8},
                    bubbleArt(bubbleR, rim), bubbleDefs(tint)));
    const double w = 1.5 * bubbleR;
    c.place(kit::label(mb, "", digitSize, pal::ink, movie::Align::Centre,
                       {-w / 2, -digitSize * 0.62, w, digitSize * 1.24}, lighter(tint, 0.55)),
            "txt");
    return c;
}

// --- The penguin ---

enum class Face
{
    Idle,
    Blowing,
    Sad,
    Glad
};

// The penguin stands on its feet at the origin, about 300 high, facing right, in a scarf.
std::string penguinArt(Face face, Color scarf)
{
    const bool sad = face == Face::Sad, glad = face == Face::Glad, blowing = face == Face::Blowing;
    std::string art;
    // Feet, then the flippers behind the body when they hang, in front when they wave.
    art += ellipse({-34, -8}, 36, 13, fill(beak)) + ellipse({42, -8}, 36, 13, fill(beak));
    std::string flippers =
        glad ? path("M-70 -170Q-150 -250 -128 -290Q-96 -250 -56 -196Z", fill(navy)) +
                   path("M84 -170Q164 -250 146 -292Q110 -252 72 -198Z", fill(navy))
        : sad ? path("M-78 -176Q-118 -90 -96 -52Q-70 -96 -62 -160Z", fill(navy)) +
                    path("M90 -176Q126 -90 104 -52Q80 -96 74 -160Z", fill(navy))
              : path("M-80 -178Q-140 -110 -118 -74Q-80 -110 -62 -156Z", fill(navy)) +
                    path("M92 -178Q150 -110 128 -74Q92 -110 76 -156Z", fill(navy));
    art += flippers;
    art += ellipse({4, -124}, 96, 118, fill(navy));                // body
    art += ellipse({16, -112}, 68, 96, fill(pal::rgb(0xFFFDF6)));  // belly
    art += ellipse({10, -236}, 70, 64, fill(navy));                // head
    art += path("M-22 -262Q16 -292 60 -258Q78 -226 58 -200Q20 -184 -12 -204Q-40 -232 -22 -262Z",
                fill(pal::rgb(0xFFFDF6)));  // face
    // Scarf, its end hanging at the back.
    art += path("M-62 -196Q10 -168 82 -196L86 -174Q10 -144 -66 -174Z", fill(scarf)) +
           path("M-50 -180L-86 -112L-58 -106L-30 -172Z", fill(darker(scarf, 0.15)));
    // Eyes.
    if (glad) {
        art += path("M0 -246Q12 -260 24 -246", stroke(pal::ink, 6)) +
               path("M40 -246Q52 -260 64 -246", stroke(pal::ink, 6));
    } else {
        double y = sad ? -238 : -244;
        art += circle({12, y}, 10, fill(pal::ink)) + circle({52, y}, 10, fill(pal::ink)) +
               circle({15, y - 4}, 3.5, fill(pal::white)) +
               circle({55, y - 4}, 3.5, fill(pal::white));
        if (sad)
            art += line({-2, -254}, {22, -263}, pal::ink, 5) +
                   line({42, -263}, {66, -254}, pal::ink, 5) +
                   path("M14 -228Q8 -216 14 -210Q20 -216 14 -228Z", fill(pal::rgb(0x7CC4F2)));
    }
    // Cheeks, round when it blows.
    double cheek = blowing ? 16 : 10;
    art += circle({-2, -216}, cheek, fill(pal::rgb(0xFF8FC0, blowing ? 170 : 120))) +
           circle({70, -216}, cheek, fill(pal::rgb(0xFF8FC0, blowing ? 170 : 120)));
    // Beak: closed, pursed round to blow, or open to cheer.
    if (blowing) {
        art += ellipse({86, -222}, 16, 13, fill(beak)) + ellipse({92, -222}, 7, 6, fill(beakDark));
    } else if (glad) {
        art += path("M60 -238L104 -229L60 -221Z", fill(beak)) +
               path("M60 -224L92 -221L60 -213Z", fill(pal::rgb(0xC8443A))) +
               path("M60 -216L96 -213L60 -204Z", fill(beakDark));
    } else if (sad) {
        art += path("M60 -230L92 -214L60 -210Z", fill(beak));
    } else {
        art += path("M62 -234L104 -224L62 -212Z", fill(beak)) +
               line({64, -223}, {96, -223}, beakDark, 3);
    }
    return art;
}

const Rect penguinRect{-150, -312, 320, 320};

SymbolId penguinPicture(MovieBuilder& mb, Face face, Color scarf)
{
    return picture(mb, penguinRect, penguinArt(face, scarf));
}

// Waiting: a slow breath, in 36 frames.
SymbolId idleAct(MovieBuilder& mb, Color scarf)
{
    ClipBuilder c = mb.clip({}, 36);
    c.place(penguinPicture(mb, Face::Idle, scarf), {}, At(0, 0))
        .key(18, At(0, 0).scale(1.02, 1.04), Ease::SineInOut)
        .key(36, At(0, 0), Ease::SineInOut);
    return c;
}

// Blowing: the bubble swells at the beak until `blowDigitFrame`, where it gets its digit, then
// floats off to the launch point, which it reaches on the last frame.
SymbolId blowAct(MovieBuilder& mb, Color scarf)
{
    constexpr int last = 26;
    ClipBuilder c = mb.clip({}, last);
    c.place(penguinPicture(mb, Face::Blowing, scarf), {}, At(0, 0))
        .key(games::math::blowDigitFrame, At(0, 0).scale(1.0, 0.97), Ease::SineInOut)
        .key(last, At(0, 0), Ease::SineInOut);
    const int grown = games::math::blowDigitFrame;
    c.place(digitBubble(mb, pal::skyPanel, bubbleRim), "o1buBoX1", At(112, -222).scale(0.12))
        .key(grown, At(150, -236).scale(1), Ease::QuadOut)
        .key(last, At(launchAt.x, launchAt.y), Ease::SineInOut);
    c.stopAt(last);
    return c;
}

// A wrong digit: the penguin droops and shakes its head.
SymbolId wrongAct(MovieBuilder& mb, Color scarf)
{
    constexpr int last = 30;
    ClipBuilder c = mb.clip({}, last);
    auto t = c.place(penguinPicture(mb, Face::Sad, scarf), {}, At(0, 0));
    for (int k = 1; k <= 6; ++k) t.key(k * 4, At(0, 4).rotate(k % 2 ? -6 : 6), Ease::SineInOut);
    t.key(last, At(0, 0));
    c.stopAt(last);
    return c;
}

// A solved problem: it jumps with its flippers up, and stars pop around it.
SymbolId cheerAct(MovieBuilder& mb, Color scarf)
{
    constexpr int last = 32;
    ClipBuilder c = mb.clip({}, last);
    c.place(penguinPicture(mb, Face::Glad, scarf), {}, At(0, 0))
        .key(7, At(0, -56).scale(1.04), Ease::QuadOut)
        .key(14, At(0, 0).scale(1.03, 0.96), Ease::QuadIn)
        .key(20, At(0, -30), Ease::QuadOut)
        .key(26, At(0, 0), Ease::QuadIn)
        .key(last, At(0, 0));
    c.place(kit::star(mb, 60), {}, At(-120, -300), 6, last);
    c.place(kit::star(mb, 50), {}, At(150, -320), 10, last);
    c.stopAt(last);
    return c;
}

// The penguin: idle, blowing, wrong and cheering on frames 1 to 4.
SymbolId penguin(MovieBuilder& mb, Color scarf)
{
    ClipBuilder c = mb.clip({}, 4);
    c.place(idleAct(mb, scarf), "idle", {}, 1, 1);
    c.place(blowAct(mb, scarf), "blow", {}, 2, 2);
    c.place(wrongAct(mb, scarf), "wrong", {}, 3, 3);
    c.place(cheerAct(mb, scarf), "rights", {}, 4, 4);
    c.label(1, "idle").label(2, "blow").label(3, "wrong").label(4, "cheer");
    for (int f = 1; f <= 4; ++f) c.stopAt(f);
    return c;
}

// The ice floe it stands on, its top at y 0.
SymbolId floe(MovieBuilder& mb)
{
    std::string art = path("M-190 0Q-200 40 -160 62L150 66Q196 40 184 0Q0 -16 -190 0Z",
                           fill(pal::rgb(0xB9DDF6))) +
                      path("M-196 -2Q0 -22 190 -2Q170 18 0 20Q-170 18 -196 -2Z", fill(pal::white)) +
                      path("M-120 30L-80 52M60 34L100 56", stroke(pal::rgb(0x8EC3EA), 5));
    return picture(mb, {-204, -24, 408, 96}, art);
}

// --- The column sum ---

// The ice board behind the sum, with the rule under the lower number; the answer row's tray sits
// inside it with room to spare below and to the right.
SymbolId board(MovieBuilder& mb)
{
    const Rect face{-80, -336, 428, 440};
    std::string art = lipped(face, 36, iceFace, iceLip);
    art += rect({-50, ruleY - 6, 370, 12}, 6, fill(pal::ink));
    return picture(mb, lippedBounds(face), art);
}

// The sign before the lower number, drawn, its frame labelled with what it means.
SymbolId sign(MovieBuilder& mb, Op op)
{
    const double s = 34, w = 12;
    std::string art = rect({-s, -w / 2, 2 * s, w}, w / 2, fill(pal::ink));
    if (op == Op::Plus) art += rect({-w / 2, -s, w, 2 * s}, w / 2, fill(pal::ink));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-s - 2, -s - 2, 2 * s + 4, 2 * s + 4}, art));
    c.label(1, op == Op::Plus ? "plus" : "minus").refuseInput();
    return c;
}

// The tray of the answer row, with a dashed place for each digit.
SymbolId tray(MovieBuilder& mb)
{
    const Rect face{tensX - 78, answerY - 66, onesX - tensX + 156, 132};
    std::string art = lipped(face, 40, pal::lemonPanel, pal::rgb(0xE8D27A));
    for (double x : {tensX, onesX})
        art += circle({x, answerY}, bubbleR - 4, fill(pal::rgb(0xFFFFFF, 170)),
                      " stroke=\"#2b2a4c\" stroke-width=\"5\" stroke-dasharray=\"14 10\"");
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), art));
    c.refuseInput();
    return c;
}

// The marker of the blank that waits: a ring that pulses around its place.
SymbolId marker(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 24);
    c.place(picture(mb, {-64, -64, 128, 128}, circle({0, 0}, 58, stroke(pal::orange, 8))), {},
            At(0, 0).scale(0.94))
        .key(12, At(0, 0).scale(1.06).fade(0.6), Ease::SineInOut)
        .key(24, At(0, 0).scale(0.94), Ease::SineInOut);
    c.refuseInput();
    return c;
}

// Stars that burst around the answer row; nothing shows on frame 1.
SymbolId answerSparkle(MovieBuilder& mb)
{
    constexpr int last = 30;
    ClipBuilder c = mb.clip({}, last);
    c.place(picture(mb, {-4, -4, 8, 8}, ""));
    const Point at[] = {{-150, -40}, {150, -50}, {-110, 60}, {130, 60}, {0, -80}};
    for (size_t k = 0; k < std::size(at); ++k)
        c.place(kit::star(mb, k == 4 ? 70 : 56), {}, At(0, 0).scale(0.3), 2 + int(k), last)
            .key(10 + int(k), At(at[k].x, at[k].y), Ease::QuadOut);
    c.stopAt(last).refuseInput();
    return c;
}

// Snowflakes that fly out around the penguin and fade; nothing shows on frame 1.
SymbolId snowBurst(MovieBuilder& mb)
{
    constexpr int last = 30;
    ClipBuilder c = mb.clip({}, last);
    c.place(picture(mb, {-4, -4, 8, 8}, ""));
    SymbolId flake = picture(mb, {-22, -22, 44, 44}, kit::scenery::snowflake({0, 0}, 20));
    for (int k = 0; k < 8; ++k) {
        double a = k * std::numbers::pi / 4;
        c.place(flake, {}, At(0, 0).scale(0.4), 2, last)
            .key(16, At(170 * std::cos(a), 150 * std::sin(a)).rotate(90), Ease::QuadOut)
            .key(last, At(200 * std::cos(a), 180 * std::sin(a)).rotate(140).fade(0));
    }
    c.stopAt(last).refuseInput();
    return c;
}

// The panel of the four digit bubbles: at rest from frame 1 to `panelRestFrame`, from there it
// sinks and fades away.
SymbolId panel(MovieBuilder& mb)
{
    constexpr int last = 24;
    const int rest = games::math::panelRestFrame;
    const Rect face{-2 * panelStep - 20, -76, 4 * panelStep + 40, 152};
    ClipBuilder inside = mb.clip();
    for (int k = 0; k < 4; ++k)
        inside.place(digitBubble(mb, pal::mintPanel, pal::rgb(0x5CC08E)),
                     fmt::format("jp{}", k + 1), At((k - 1.5) * panelStep, 0));
    ClipBuilder c = mb.clip({}, last);
    c.place(picture(mb, lippedBounds(face), lipped(face, 44, iceFace, iceLip)), {}, At(0, 0))
        .key(rest, At(0, 0))
        .key(last - 1, At(0, 24).scale(0.9).fade(0));
    c.place(inside, "insidePanel", At(0, 0))
        .key(rest, At(0, 0))
        .key(last - 1, At(0, 24).scale(0.6).fade(0), Ease::QuadIn);
    c.label(1, "open").label(rest + 1, "closing").stopAt(last);
    return c;
}

// --- The movie ---

void penguinMovie(MovieBuilder& mb, const ArcticPenguinVariant& row, const Look& look)
{
    ClipBuilder play = mb.clip();
    play.place(kit::backdrop(mb, look.backdrop), "bg");
    play.place(floe(mb), {}, At(penguinAt.x, penguinAt.y));
    play.place(board(mb));
    play.place(sign(mb, row.op), "sign", At(signX, lowerY));
    play.place(tray(mb), "o1buBoBd");
    if (row.pace.markers) {
        play.place(marker(mb), "ch1", At(onesX, answerY));
        play.place(marker(mb), "ch2", At(tensX, answerY));
    }
    SymbolId number = digitBubble(mb, pal::skyPanel, bubbleRim);
    SymbolId blank = digitBubble(mb, pal::rgb(0xFFF6D0), pal::orange);
    play.place(penguin(mb, look.colour), "p1", At(penguinAt.x, penguinAt.y));
    play.place(blank, "o1buBoB2", At(tensX, answerY));
    play.place(blank, "o1buBoB3", At(onesX, answerY));
    play.place(number, "o1buBoU1", At(tensX, upperY));
    play.place(number, "o1buBoU2", At(onesX, upperY));
    play.place(number, "o1buBoD1", At(tensX, lowerY));
    play.place(number, "o1buBoD2", At(onesX, lowerY));
    play.place(picture(mb, {-4, -4, 8, 8}, ""), "o1buBo",
               At(penguinAt.x + launchAt.x, penguinAt.y + launchAt.y));
    play.place(answerSparkle(mb), "x2", At((tensX + onesX) / 2, answerY));
    play.place(snowBurst(mb), "x3", At(penguinAt.x + 10, penguinAt.y - 170));
    play.place(panel(mb), "panel", At(panelAt.x, panelAt.y));
    play.place(kit::hintHand(mb), "tapArrow").refuseInput();

    ClipBuilder root = mb.clip("root");
    root.place(play, "mainMc");
    root.place(smallCelebration(mb), "victoryAnimation").refuseInput();
    root.place(celebrationWith(mb, "fish"), "confetti").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> penguinSounds()
{
    return {music("Bg20.mp3", "Bubble Bounce Marimba"),
            voice("help mr penguin answer the equation_Tovian.mp3",
                  "Help Mr Penguin answer the equation!"),
            sharedEffect("CommonSounds/other sounds/BubblePop1.mp3", "BubblePop1"),
            sharedEffect("CommonSounds/other sounds/BubblePop3.mp3", "BubblePop3"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst")};
}

const bool registered =
    registerRows(games::math::arcticPenguinVariants(), lookOf, penguinMovie, penguinSounds);

}  // namespace

}  // namespace rz::art
