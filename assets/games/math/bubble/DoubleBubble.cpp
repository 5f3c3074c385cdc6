// The movie and sounds of the double-bubble games: an undersea backdrop, the equation of soap
// bubbles across the upper half, a tray of four number bubbles below it, a monster friend in the
// front corner, the hint hand, the star burst after each right answer and the final confetti.

#include <fmt/format.h>

#include <array>

#include "content/content_class.h"
#include "games/math/bubble/DoubleBubble.h"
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

using games::Op;
using games::math::DoubleBubbleVariant;

// What the declaration gives: the backdrop and the friend.
using Look = BackdropAndMonster;

Look lookOf(const DoubleBubbleVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// The equation's row, in the units of `Question` about its middle: the operand bubbles, the
// signs and the result bubble, `step` apart.
constexpr double radius = 90, step = 145, numberSize = 84;
// The tray: its face, and its four bubbles `slotStep` apart.
constexpr double trayW = 780, trayH = 200, optionRadius = 82, slotStep = 188, optionSize = 72;
constexpr int mergeFrames = 56;

// A soap bubble `r` across its middle: a pale tinted face, a rim and two glints.
std::string bubbleBody(double r, Color tint)
{
    Color face = mix(pal::white, tint, 0.28), rim = darker(tint, 0.15);
    return circle({0, 0}, r, fill(face),
                  fmt::format(" stroke=\"{}\" stroke-width=\"6\"", hex(rim))) +
           circle({0, 0}, r - 10, fill(pal::rgb(0xFFFFFF, 60))) +
           ellipse({-r * 0.42, -r * 0.48}, r * 0.22, r * 0.12, fill(pal::rgb(0xFFFFFF, 220)),
                   " transform=\"rotate(-35)\"") +
           circle({r * 0.5, -r * 0.55}, r * 0.07, fill(pal::rgb(0xFFFFFF, 200)));
}

SymbolId bubblePicture(MovieBuilder& mb, double r, Color tint)
{
    return picture(mb, {-r - 4, -r - 4, 2 * r + 8, 2 * r + 8}, bubbleBody(r, tint));
}

// A bubble and its number's text field "txt", on frames first to last of `c`.
void placeNumberBubble(MovieBuilder& mb, ClipBuilder& c, double r, Color tint, double textSize,
                       int first = 1, int last = 0)
{
    c.place(bubblePicture(mb, r, tint), {}, {}, first, last);
    Color face = mix(pal::white, tint, 0.28);
    c.place(kit::label(mb, "", textSize, pal::ink, movie::Align::Centre,
                       {-r * 0.85, -textSize * 0.65, r * 1.7, textSize * 1.3}, face),
            "txt", {}, first, last);
}

SymbolId numberBubble(MovieBuilder& mb, double r, Color tint, double textSize)
{
    ClipBuilder c = mb.clip();
    placeNumberBubble(mb, c, r, tint, textSize);
    return c;
}

// An operand bubble: on frame 1 empty, a dashed ring waiting for its number; on frame 2 filled.
SymbolId operandBubble(MovieBuilder& mb, Color tint)
{
    ClipBuilder c = mb.clip({}, 2);
    c.place(picture(mb, {-radius - 4, -radius - 4, 2 * radius + 8, 2 * radius + 8},
                    circle({0, 0}, radius - 3, fill(pal::rgb(0xFFFFFF, 120)),
                           " stroke=\"#2b2a4c\" stroke-width=\"6\" stroke-dasharray=\"18 12\"")),
            {}, {}, 1, 1);
    placeNumberBubble(mb, c, radius, tint, numberSize, 2, 2);
    c.label(1, "empty").label(2, "filled").stopAt(1).stopAt(2);
    return c;
}

// The sign between the operands, labelled by what it means.
SymbolId operatorSign(MovieBuilder& mb, Op op)
{
    std::string bars = rect({-34, -10, 68, 20}, 10, fill(pal::ink));
    if (op == Op::Plus) bars += rect({-10, -34, 20, 68}, 10, fill(pal::ink));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-38, -38, 76, 76}, bars));
    c.label(1, op == Op::Plus ? "plus" : "minus");
    return c;
}

SymbolId equalsSign(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(
        mb, {-38, -38, 76, 76},
        rect({-34, -24, 68, 18}, 9, fill(pal::ink)) + rect({-34, 6, 68, 18}, 9, fill(pal::ink))));
    return c;
}

// The operands float together into the result: frames 1 to 24 they close in on the middle of the
// two, by 30 they are gone, and the result bubble pops up from 26 and settles by 44.
SymbolId mergeAnimation(MovieBuilder& mb, Color first, Color second, Color result)
{
    const double mid = -step;
    ClipBuilder c = mb.clip({}, mergeFrames);
    c.place(numberBubble(mb, radius, first, numberSize), "Q1", At(-2 * step, 0), 1, 30)
        .key(24, At(mid - 30, 0), Ease::QuadIn)
        .key(30, At(mid, 0).scale(0.4).fade(0));
    c.place(numberBubble(mb, radius, second, numberSize), "Q2", At(0, 0), 1, 30)
        .key(24, At(mid + 30, 0), Ease::QuadIn)
        .key(30, At(mid, 0).scale(0.4).fade(0));
    c.place(numberBubble(mb, radius * 1.1, result, numberSize), "ans", At(mid, 0).scale(0.3), 26)
        .key(36, At(mid, 0).scale(1.25), Ease::QuadOut)
        .key(44, At(mid, 0), Ease::SineInOut)
        .key(mergeFrames, At(mid, 0));
    c.stopAt(mergeFrames).refuseInput();
    return c;
}

SymbolId question(MovieBuilder& mb, const DoubleBubbleVariant& row)
{
    const Color first = pal::blue, second = pal::pink, result = pal::sun;
    ClipBuilder c = mb.clip();
    c.place(operandBubble(mb, first), "QOne", At(-2 * step, 0));
    c.place(operatorSign(mb, row.op), "plus", At(-step, 0));
    c.place(operandBubble(mb, second), "QSecond", At(0, 0));
    c.place(equalsSign(mb), "equal", At(step, 0));
    c.place(numberBubble(mb, radius, result, numberSize), "Answer", At(2 * step, 0));
    c.place(mergeAnimation(mb, first, second, result), "AnimateAnswer");
    return c;
}

// A sandy shelf with four bubbles resting in its hollows.
SymbolId tray(MovieBuilder& mb)
{
    const Rect face{-trayW / 2, -trayH / 2 + 20, trayW, trayH - 30};
    ClipBuilder c = mb.clip();
    c.place(picture(
        mb, {-trayW / 2, -trayH / 2, trayW, trayH},
        rect(face, 40, fill(pal::rgb(0xF3D9A4, 235)), " stroke=\"#c9a465\" stroke-width=\"6\"")));
    const std::array<Color, 4> tints = {pal::teal, pal::orange, pal::purple, pal::right};
    for (int k = 0; k < 4; ++k)
        c.place(numberBubble(mb, optionRadius, tints[size_t(k)], optionSize),
                fmt::format("option{}", k + 1), At((k - 1.5) * slotStep, 0));
    return c;
}

// The hand taps down from frame 1 to frame 11 and rests there.
SymbolId tapHand(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 16);
    c.place(kit::hintHand(mb), {}, At(0, -30)).key(11, At(0, 0), Ease::QuadIn).key(16, At(0, 0));
    c.stopAt(16).refuseInput();
    return c;
}

void doubleBubbleMovie(MovieBuilder& mb, const DoubleBubbleVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy");
    root.place(question(mb, row), "Question");
    root.place(tray(mb), "Box");
    root.place(tapHand(mb), "TapHand").refuseInput();
    root.place(smallCelebration(mb), "victoryAnimation").refuseInput();
    root.place(celebrationWith(mb, "trophy"), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> doubleBubbleSounds()
{
    return {bubbleBounceMusic(),
            effect("stareffect.mp3", "stareffect"),
            voice(completeTheEquation, "Complete the equation!"),
            sharedEffect("CommonSounds/other sounds/BubblesBoiling3.mp3", "BubblesBoiling3"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::doubleBubbleVariants(), lookOf, doubleBubbleMovie,
                                     doubleBubbleSounds);

}  // namespace

}  // namespace rz::art
