// The movie and sounds of the wheel-of-numbers games: two fairground number wheels on their
// stands, ringed with lamps, the sign between them and the answer's place after the equals sign;
// four number buttons below, a friend standing by, the hint hand and the two celebrations.

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "games/math/wheel/WheelOfNumbers.h"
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

using games::math::WheelOfNumbersVariant;

// What the declaration gives: the backdrop and the friend.
using Look = BackdropAndMonster;

Look lookOf(const WheelOfNumbersVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// A wheel, about its hub: the turning disc, its labels on a ring, the rim and its lamps. The
// labels stand radially, so that the one at the top is upright after any number of tenths of a
// turn; the marker's box reaches into that label's box and stays clear of its neighbours', whose
// boxes, turned by a tenth, begin 20 to the side of the middle.
constexpr double discR = 140, rimR = 160, labelR = 100, labelW = 60, labelH = 54, labelSize = 40;
constexpr double lampR = 150, lampSize = 8;
constexpr int lampsPerWheel = 16;
constexpr Rect markerBox{-14, -180, 28, 58};

// The row of the equation and the row of the buttons, in the scene's units about its middle.
constexpr double rowY = -70, wheelX[] = {-310, 60}, signX = -125, equalsX = 245, answerX = 390;
constexpr double optionY = 240, optionStep = 175, optionSize = 56;
constexpr Rect optionFace{-75, -55, 150, 110}, answerFace{-75, -60, 150, 120};

const Color wedgeColours[] = {pal::peachPanel, pal::skyPanel, pal::lemonPanel, pal::mintPanel,
                              pal::rosePanel};

Point onRing(double r, double degrees)
{
    double a = degrees * std::numbers::pi / 180;
    return {r * std::sin(a), -r * std::cos(a)};
}

std::string wedge(int k)
{
    std::vector<Point> pts{{0, 0}};
    for (int s = 0; s <= 12; ++s) pts.push_back(onRing(discR, k * 36 - 18 + s * 3));
    return path(polygon(pts), fill(wedgeColours[k % 5]));
}

SymbolId disc(MovieBuilder& mb)
{
    std::string body;
    for (int k = 0; k < games::math::wheelLabels; ++k) body += wedge(k);
    for (int k = 0; k < games::math::wheelLabels; ++k)
        body += line(onRing(36, k * 36 + 18), onRing(discR, k * 36 + 18), pal::white, 3);
    return picture(mb, {-discR, -discR, 2 * discR, 2 * discR}, body);
}

// The turning part: the disc and `wheel_txt`, its ten labels named after the wheel.
SymbolId turningPart(MovieBuilder& mb, int wheel)
{
    ClipBuilder labels = mb.clip();
    for (int k = 0; k < games::math::wheelLabels; ++k) {
        Point p = onRing(labelR, k * 36);
        SymbolId label =
            kit::label(mb, "", labelSize, pal::ink, movie::Align::Centre,
                       {-labelW / 2, -labelH / 2, labelW, labelH}, wedgeColours[k % 5]);
        labels.place(label, fmt::format("Q{}txt{}", wheel, k), At(p.x, p.y).rotate(k * 36));
    }
    ClipBuilder c = mb.clip();
    c.place(disc(mb));
    c.place(labels, "wheel_txt");
    return c;
}

// The stand, the rim behind the disc, the hub in front and the red marker at the top.
SymbolId wheel(MovieBuilder& mb, int number)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-90, 0, 180, 186},
                    path("M-22 0L22 0L40 150L-40 150Z", fill(pal::wood)) +
                        rect({-86, 146, 172, 36}, 14, fill(pal::woodLip))));
    c.place(picture(mb, {-rimR - 8, -rimR - 8, 2 * rimR + 16, 2 * rimR + 16},
                    circle({0, 6}, rimR, fill(pal::shadow)) +
                        circle({0, 0}, rimR, fill(pal::coral)) +
                        circle({0, 0}, discR + 4, fill(pal::white))));
    c.place(turningPart(mb, number), "wheel_ins");
    c.place(picture(mb, {-40, -40, 80, 80},
                    circle({0, 0}, 34, fill(pal::purple)) + circle({0, 0}, 16, fill(pal::lemon))));
    ClipBuilder marker = mb.clip();
    marker.place(picture(mb, markerBox,
                         path("M-14 -180L14 -180L0 -122Z", fill(pal::wrong)) +
                             circle({0, -171}, 5, fill(pal::white))));
    c.place(marker, "hit");
    return c;
}

// A lamp, 8 frames round and round: the first kind lights on frames 2 to 5, the second on 5 to
// 8, so that the two kinds chase each other as they play; at rest the first is lit on frame 3
// and the second dark on frame 1.
SymbolId lamp(MovieBuilder& mb, int litFrom, int litTo)
{
    const Rect r{-lampSize - 6, -lampSize - 6, 2 * lampSize + 12, 2 * lampSize + 12};
    SymbolId dark = picture(mb, r, circle({0, 0}, lampSize, fill(pal::rgb(0xB98A3A))));
    SymbolId lit = picture(mb, r,
                           circle({0, 0}, lampSize + 6, fill(pal::rgb(0xFFF3B0, 170))) +
                               circle({0, 0}, lampSize, fill(pal::sun)));
    ClipBuilder c = mb.clip({}, 8);
    for (int f = 1; f <= 8; ++f) c.place(f >= litFrom && f <= litTo ? lit : dark, {}, {}, f, f);
    return c;
}

SymbolId lights(MovieBuilder& mb)
{
    SymbolId first = lamp(mb, 2, 5), second = lamp(mb, 5, 8);
    ClipBuilder c = mb.clip();
    for (int w = 0; w < 2; ++w) {
        for (int k = 0; k < lampsPerWheel; ++k) {
            // None at the very top, where the marker stands.
            Point p = onRing(lampR, (k + 0.5) * 360.0 / lampsPerWheel);
            bool odd = k % 2 != 0;
            c.place(odd ? second : first, fmt::format("{}_{}_{}", odd ? "light3" : "light1", w, k),
                    At(wheelX[w] + p.x, rowY + p.y));
        }
    }
    c.refuseInput();
    return c;
}

// A round badge with a sign on it.
SymbolId badge(MovieBuilder& mb)
{
    return picture(mb, {-56, -56, 112, 120},
                   circle({0, 6}, 50, fill(pal::shadow)) + circle({0, 0}, 50, fill(pal::white)) +
                       circle({0, 0}, 44, fill(pal::skyPanel)));
}

SymbolId signText(MovieBuilder& mb, std::string_view s)
{
    return kit::label(mb, s, 72, pal::ink, movie::Align::Centre, {-44, -46, 88, 92}, pal::skyPanel);
}

SymbolId option(MovieBuilder& mb)
{
    const Rect face = optionFace;
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 26, pal::lemon, pal::orangeLip)));
    c.place(kit::label(mb, "", optionSize, pal::ink, movie::Align::Centre,
                       {face.x + 6, -optionSize * 0.65, face.w - 12, optionSize * 1.3}, pal::lemon),
            "txt");
    return c;
}

// Where the answer goes: an empty box with a question mark.
SymbolId answerPlace(MovieBuilder& mb)
{
    const Rect face = answerFace;
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 24, pal::paper, pal::paperLip)));
    c.place(kit::label(mb, "?", 64, pal::ink, movie::Align::Centre, {face.x, -42, face.w, 84},
                       pal::paper));
    return c;
}

// The answer's panel: nothing on frame 1; the panel pops up over the box, a star lands on it, and
// it stands on frame 24.
SymbolId answerOut(MovieBuilder& mb)
{
    const Rect face = answerFace;
    ClipBuilder ans = mb.clip();
    ans.place(picture(mb, lippedBounds(face), lipped(face, 24, pal::rightFace, pal::rightLip)));
    ans.place(kit::label(mb, "", 64, pal::ink, movie::Align::Centre, {face.x, -42, face.w, 84},
                         pal::rightFace),
              "txt");
    const int last = 24;
    ClipBuilder c = mb.clip({}, last);
    c.place(ans, "ans", At(0, 0).scale(0.3).fade(0))
        .key(2, At(0, 0).scale(0.3))
        .key(8, At(0, 0).scale(1.15), Ease::QuadOut)
        .key(12, At(0, 0), Ease::QuadIn);
    // The star lands on the panel's lower corner, over the grass and clear of the number; above
    // the panel it would melt into the sun of the sunny backdrops.
    c.place(kit::star(mb, 76), {}, At(-72, 52), 8, last);
    c.stopAt(last).refuseInput();
    return c;
}

SymbolId scene(MovieBuilder& mb, const WheelOfNumbersVariant& row, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    c.place(wheel(mb, 1), "wheel1", At(wheelX[0], rowY));
    c.place(wheel(mb, 2), "wheel2", At(wheelX[1], rowY));
    c.place(lights(mb), "lights");
    c.place(badge(mb), {}, At(signX, rowY));
    c.place(signText(mb, games::sign(row.op)), "sign", At(signX, rowY));
    c.place(badge(mb), {}, At(equalsX, rowY));
    c.place(signText(mb, "="), {}, At(equalsX, rowY));
    c.place(answerPlace(mb), {}, At(answerX, rowY));
    c.place(answerOut(mb), "ans_out", At(answerX, rowY));
    // Six option clips: the first and the last stand aside and are never shown.
    SymbolId button = option(mb);
    c.place(button, "opt0", At(-440, optionY));
    for (int k = 0; k < 4; ++k)
        c.place(button, fmt::format("opt{}", k + 1), At((k - 1.5) * optionStep, optionY));
    c.place(button, "opt5", At(440, optionY));
    c.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy",
            At(-425, 384).scale(0.55));
    // The hand rests in the middle; the game puts it on the right button.
    c.place(kit::hintHand(mb), "taphand").refuseInput();
    return c;
}

void wheelMovie(MovieBuilder& mb, const WheelOfNumbersVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(scene(mb, row, look), "bg");
    root.place(smallCelebration(mb), "victoryAnimation").refuseInput();
    // The trophy stands low between the two stands, where the buttons were, so that the wheels,
    // the answer and the friend stay in sight.
    root.place(celebrationWith(mb, "trophy", {.at = {-125, 240}, .size = 240}), "confity")
        .refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> wheelSounds()
{
    return {dragToTargetMusic(), tapOnTheCorrectAnswer(),
            sharedEffect("CommonSounds/whistle/Whistle1.mp3", "Whistle1"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::wheelOfNumbersVariants(), lookOf, wheelMovie, wheelSounds);

}  // namespace

}  // namespace rz::art
