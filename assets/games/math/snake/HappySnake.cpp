// The movie and sounds of the happy-snake games: a garden seen from above, the question on a
// board at the top, a snake of round parts with a friendly head, and three fruits carrying
// numbers on white badges.

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/snake/HappySnake.h"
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

using games::math::HappySnakeVariant;

// What the declaration gives: the backdrop and the snake's skin.
using Look = BackdropAndColour;

Look lookOf(const HappySnakeVariant&, const content::Activity& a)
{
    return backdropAndColour(a, "skin");
}

// The head, about its middle, 120 across and 130 long, its snout towards growing y. Frame 1 rests
// ("idle"), frame 2 eats with a wide open mouth ("happy"), frame 3 winces after a wrong fruit
// ("sad").
SymbolId head(MovieBuilder& mb, Color skin)
{
    const Rect box{-62, -62, 124, 130};
    const Color dark = darker(skin, 0.35), belly = lighter(skin, 0.45);
    std::string shape =
        path("M-56 -20C-60 -62 60 -62 56 -20C58 30 34 64 0 64C-34 64 -58 30 -56 -20Z", fill(dark)) +
        path("M-50 -20C-54 -56 54 -56 50 -20C52 26 30 58 0 58C-30 58 -52 26 -50 -20Z", fill(skin)) +
        ellipse({0, 30}, 26, 20, fill(belly)) + circle({-9, 48}, 3, fill(dark)) +
        circle({9, 48}, 3, fill(dark));
    auto eyes = [&](double lid) {
        std::string e;
        for (double x : {-24.0, 24.0}) {
            e += circle({x, -6}, 15, fill(pal::white)) + circle({x, -2}, 8, fill(pal::ink)) +
                 circle({x + 3, -6}, 3, fill(pal::white));
            if (lid > 0) e += rect({x - 16, -22, 32, lid}, 8, fill(skin));
        }
        return e;
    };
    std::string rest = shape + eyes(0) + path("M-14 60Q0 70 14 60", stroke(pal::ink, 4)) +
                       path("M0 64L0 80L-6 88M0 80L6 88", stroke(pal::coral, 4));
    std::string eat = shape +
                      path("M-20 -10Q-24 -22 -28 -10M20 -10Q24 -22 28 -10", stroke(pal::ink, 5)) +
                      path("M-22 40Q0 30 22 40Q20 72 0 74Q-20 72 -22 40Z", fill(pal::ink)) +
                      ellipse({0, 62}, 10, 7, fill(pal::coral));
    std::string sad = shape + eyes(12) + path("M-14 66Q0 56 14 66", stroke(pal::ink, 4)) +
                      path("M40 -34Q48 -22 40 -16Q32 -22 40 -34Z", fill(pal::skyLow));
    ClipBuilder c = mb.clip({}, 3);
    c.place(picture(mb, box, rest), {}, {}, 1, 1);
    c.place(picture(mb, box, eat), {}, {}, 2, 2);
    c.place(picture(mb, box, sad), {}, {}, 3, 3);
    c.label(1, "idle").label(2, "happy").label(3, "sad");
    for (int f = 1; f <= 3; ++f) c.stopAt(f);
    return c;
}

// A body part, a round scale 52 across about its middle: a spotted one and a plain one, so that
// the looks alternate along the body.
SymbolId part(MovieBuilder& mb, Color skin)
{
    const Rect box{-27, -27, 54, 54};
    const Color dark = darker(skin, 0.35);
    std::string base = circle({0, 0}, 26, fill(dark)) + circle({0, -1}, 23, fill(skin));
    ClipBuilder c = mb.clip({}, 2);
    c.place(picture(mb, box,
                    base + circle({0, -1}, 10, fill(pal::lemon)) +
                        circle({-3, -4}, 4, fill(lighter(pal::lemon, 0.5)))),
            {}, {}, 1, 1);
    c.place(picture(mb, box, base + circle({-7, -8}, 6, fill(lighter(skin, 0.4)))), {}, {}, 2, 2);
    c.stopAt(1).stopAt(2);
    return c;
}

// A fruit about its middle, 200 across: a different fruit on each frame, and its number on a
// white badge in front ("txtText"), wide enough for 101.
SymbolId fruit(MovieBuilder& mb)
{
    static constexpr std::string_view fruits[] = {"cherries", "red-apple", "tangerine", "grapes"};
    constexpr int frames = int(std::size(fruits));
    ClipBuilder c = mb.clip({}, frames);
    for (int k = 0; k < frames; ++k) {
        c.place(kit::picture(mb, fruits[size_t(k)], {-100, -112, 200, 200}), {}, {}, k + 1, k + 1);
        c.stopAt(k + 1);
    }
    // The field's box is taller than the badge: it holds the line's full height, so that the
    // number is drawn at its size.
    const Rect badge{-86, 4, 172, 104};
    c.place(picture(mb, lippedBounds(badge), lipped(badge, 44, pal::paper, pal::paperLip)));
    c.place(
        kit::label(mb, "", 90, pal::ink, movie::Align::Centre, {-90, -22, 180, 146}, pal::paper),
        "txtText");
    return c;
}

// The question board, hanging from its top middle, 680 across.
SymbolId questionDisplay(MovieBuilder& mb)
{
    const Rect face{-340, 10, 680, 150};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 44, pal::paper, pal::paperLip)));
    c.place(
        kit::label(mb, "", 88, pal::ink, movie::Align::Centre, {-320, 14, 640, 144}, pal::paper),
        "txt");
    return c;
}

// The second board, with the level and the question, which the games keep hidden.
SymbolId secondBoard(MovieBuilder& mb)
{
    const Rect face{-300, 0, 600, 160};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 40, pal::lemonPanel, pal::paperLip)));
    c.place(
        kit::label(mb, "", 40, pal::ink, movie::Align::Centre, {-280, 6, 560, 48}, pal::lemonPanel),
        "lvl");
    c.place(kit::label(mb, "", 80, pal::ink, movie::Align::Centre, {-280, 54, 560, 96},
                       pal::lemonPanel),
            "question");
    return c;
}

// Stars that burst out of the new tail part and fade, 16 frames; it rests on its last.
SymbolId starBurst(MovieBuilder& mb)
{
    constexpr int frames = 16, stars = 6;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-90, -90, 180, 180}, ""));
    const Color colours[] = {pal::lemon, pal::orange, pal::pink};
    for (int k = 0; k < stars; ++k) {
        double a = k * 2 * std::numbers::pi / stars;
        SymbolId s = picture(mb, {-18, -18, 36, 36},
                             path(polygon(starPoints(5, {0, 0}, 17, 7)), fill(colours[k % 3])));
        c.place(s, {}, At(0, 0).scale(0.3))
            .key(6, At(50 * std::cos(a), 50 * std::sin(a)).scale(1.1).rotate(40), Ease::QuadOut)
            .key(frames, At(70 * std::cos(a), 70 * std::sin(a)).scale(0.8).rotate(90).fade(0));
    }
    c.stopAt(frames).refuseInput();
    return c;
}

// A hand that shows how to steer: it presses, and sweeps in a curve as a finger leading the
// snake would. Lets presses through.
SymbolId steeringHint(MovieBuilder& mb)
{
    constexpr int frames = 60;
    ClipBuilder c = mb.clip({}, frames);
    c.place(kit::hintHand(mb), {}, At(0, 0).fade(0))
        .key(6, At(0, 0))
        .key(24, At(110, -70), Ease::SineInOut)
        .key(42, At(220, 10), Ease::SineInOut)
        .key(52, At(220, 10))
        .key(frames, At(220, 10).fade(0));
    c.refuseInput();
    return c;
}

void snakeMovie(MovieBuilder& mb, const HappySnakeVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root", 2);
    auto scene = [&](SymbolId s, std::string_view name, At at = {}) {
        return root.place(s, name, at, 1, 2);
    };
    scene(kit::backdrop(mb, look.backdrop), "bg");
    // The fruits and the body wait out of sight until the game lays them out.
    SymbolId f = fruit(mb);
    for (int k = 1; k <= 3; ++k) scene(f, fmt::format("fruit{}", k), At(-400, -400 - 300 * k));
    SymbolId p = part(mb, look.colour);
    for (int k = 15; k >= 1; --k) scene(p, fmt::format("part{}", k), At(-400, -400));
    scene(head(mb, look.colour), "head");
    scene(questionDisplay(mb), "disp");
    scene(secondBoard(mb), "questionBoard", At(0, -400));
    // Within the 4:3 middle at every screen shape, left of the snake and below it.
    root.place(steeringHint(mb), "tutorial", At(330, 560), 1, 2).refuseInput();
    root.place(starBurst(mb), "sitare", At(-400, -400), 1, 2).refuseInput();
    root.place(smallCelebration(mb), "victoryAnim", At(-400, -400), 1, 2).refuseInput();
    root.place(celebrationWith(mb, "trophy"), "confity", At(-2000, -2000), 1, 2).refuseInput();
    root.stopAt(1).stopAt(2);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> snakeSounds()
{
    return {music("Bg23.mp3", "Inch by Inch"),
            effect("click2 good.mp3", "SfxPop"),
            whatEqualsTo(),
            sharedEffect("CommonSounds/Sfx/SfxBeep3.mp3", "SfxBeep3"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::happySnakeVariants(), lookOf, snakeMovie, snakeSounds);

}  // namespace

}  // namespace rz::art
