// The movies and sounds of the bubble archery game.
//
// What the arrow touches decides the verdict, so the archer's geometry is part of the rules: the
// archer's first frame is 350 high, which the game scales to 0.4 H and places so that the bow's
// pivot stands at (0.3 H, 0.79 H) on screen; the arrow's tip is a square 0.02 H across, 0.08 H
// ahead of the arrow's origin; the bubbles are squares about their middles. With the game's launch
// angles every arc then touches the aimed bubble first, on every screen from 4:3 to 21:9.

#include <fmt/format.h>
#include <algorithm>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/shoot/ShootTheBubbles.h"
#include "games/math/sounds.h"
#include "kit/fit.h"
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

// The archer's first frame, in its own units, and the bow's pivot in it (see above).
constexpr Rect archerFrame{-170, -120, 280, 350};
constexpr Point bowPivot{66.5, 78.75};
// In the archer's units: 0.02 H and 0.08 H on screen over the archer's scale of 0.4 H / 350.
constexpr double tipSize = 0.02 * 350 / 0.4, tipAhead = 0.08 * 350 / 0.4;
constexpr int dots = 60;  // a flight lasts at most 60 / 0.8 frames

using games::math::ShootTheBubblesVariant;

// What the declaration gives: the backdrop and the archer, a monster of a shape and a colour.
struct Look
{
    std::string backdrop;
    std::string monsterShape, monsterColour;
};

Look lookOf(const ShootTheBubblesVariant&, const content::Activity& a)
{
    return {wordArg(a, "backdrop", kit::backdropNames()),
            wordArg(a, "monster", kit::monsterShapes()),
            wordArg(a, "monsterColour", kit::monsterColours())};
}

// The bow with its string pulled back by `pull` (0 to 1), or bent by `twang` as it rings.
SymbolId bowPicture(MovieBuilder& mb, double pull, double twang = 0)
{
    std::string bow = path("M-6 -78Q46 0 -6 78", stroke(pal::woodLip, 13)) +
                      path("M-6 -78Q46 0 -6 78", stroke(pal::wood, 8)) +
                      rect({8, -12, 16, 24}, 6, fill(pal::coral));
    double nock = -6 - 44 * pull;
    bow += path(fmt::format("M-6 -78Q{} 0 -6 78", num(nock * 2 + 6 + twang)),
                stroke(pal::rgb(0xFFFFFF, 235), 3));
    return picture(mb, {-60, -86, 100, 172}, bow);
}

// Pulled on frames 96 to 100, ringing from 101 to its last, 112; at rest before.
SymbolId bow(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 112);
    c.place(bowPicture(mb, 0), {}, {}, 1, 95);
    c.place(bowPicture(mb, 1), {}, {}, 96, 100);
    int f = 101;
    for (double twang : {18.0, -14.0, 10.0, -7.0, 4.0, -2.0}) {
        c.place(bowPicture(mb, 0, twang), {}, {}, f, f + 1);
        f += 2;
    }
    c.stopAt(112);
    return c;
}

// The drawing hand, at the string: back with it while pulled.
SymbolId hands(MovieBuilder& mb, Color skin)
{
    SymbolId mitten =
        picture(mb, {-20, -20, 40, 40},
                circle({0, 0}, 17, fill(darker(skin, 0.2))) + circle({-2, -2}, 15, fill(skin)));
    ClipBuilder c = mb.clip({}, 112);
    c.place(mitten, {}, At(-6, 0))
        .key(95, At(-6, 0))
        .key(96, At(-50, 0), Ease::Hold)
        .key(100, At(-50, 0))
        .key(103, At(-6, 0), Ease::QuadOut)
        .key(112, At(-6, 0));
    c.stopAt(112);
    return c;
}

// The arrow points along +x from its origin; its tip, `head`, is the part tested against bubbles.
SymbolId arrow(MovieBuilder& mb)
{
    ClipBuilder head = mb.clip();
    head.place(picture(
        mb, {-tipSize / 2, -tipSize / 2, tipSize, tipSize},
        path(polygon({{-tipSize / 2, -tipSize / 2}, {tipSize / 2, 0}, {-tipSize / 2, tipSize / 2}}),
             fill(pal::stone))));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-74, -14, 140, 28},
                    rect({-62, -3, tipAhead + 62 - tipSize / 2, 6}, 3, fill(pal::woodLip)) +
                        path("M-72 -12L-52 0L-72 12L-62 0Z", fill(pal::coral)) +
                        path("M-60 -12L-40 0L-60 12L-50 0Z", fill(pal::rgb(0xFF8FA3)))));
    c.place(head, "head", At(tipAhead, 0));
    return c;
}

SymbolId archer(MovieBuilder& mb, const Look& look)
{
    auto act = [&](std::string_view name) {
        return kit::monsterAct(mb, look.monsterShape, look.monsterColour, name);
    };
    ClipBuilder p = mb.clip({}, 5);
    p.label(1, "idle").label(2, "shooting").label(3, "waitng").label(4, "right").label(5, "wrong");
    for (int f = 1; f <= 5; ++f) p.stopAt(f);
    p.place(picture(mb, archerFrame, ""));
    // The monster stands inside the frame, whatever its shape, its shadow on the frame's bottom.
    SymbolId idle = act("idle");
    Rect b = kit::boundsOf(mb.movie(), idle);
    double fit = std::min({1.0, 290 / b.h, 240 / b.w});
    const Point feet{-40, archerFrame.bottom() - 4 - b.bottom() * fit};
    p.place(idle, {}, At(feet.x, feet.y).scale(fit), 1, 3);
    p.place(act("cheer"), "rightAnswer", At(feet.x, feet.y).scale(fit), 4, 4);
    p.place(act("droop"), "wrongAnswer", At(feet.x, feet.y).scale(fit), 5, 5);
    SymbolId resting = bowPicture(mb, 0);
    p.place(resting, {}, At(bowPivot.x, bowPivot.y), 1, 1);
    p.place(bow(mb), "bow", At(bowPivot.x, bowPivot.y), 2, 2);
    p.place(resting, {}, At(bowPivot.x, bowPivot.y), 3, 5);
    p.place(hands(mb, pal::rgb(0xFFD6B0)), "hands", At(bowPivot.x, bowPivot.y), 2, 2);
    // One instance through every frame, so that what the game hid stays hidden.
    p.place(arrow(mb), "arrow", {}, 1, 5);
    p.place(kit::hintHand(mb), "tapHand", At(-100, 0).scale(0.5), 1, 5).refuseInput();
    SymbolId dot = picture(mb, {-3, -3, 6, 6}, circle({0, 0}, 3, fill(pal::white)));
    for (int i = 1; i <= dots; ++i) p.place(dot, fmt::format("dot{}", i), {}, 1, 5);
    return p;
}

// A bubble, square about its middle: frame 1 whole, then it pops and stops, empty, on frame 14.
SymbolId bubble(MovieBuilder& mb, Color tint)
{
    SymbolId ball =
        picture(mb, {-100, -100, 200, 200},
                circle({0, 0}, 96, fill(pal::rgb(0xFFFFFF, 70))) +
                    circle({0, 0}, 92, fill(mix(tint, pal::white, 0.55))) +
                    circle({0, 0}, 92, fill(pal::rgb(0xFFFFFF, 0)),
                           fmt::format(" stroke=\"{}\" stroke-width=\"6\"", hex(tint))) +
                    ellipse({-42, -46}, 22, 14, fill(pal::rgb(0xFFFFFF, 200)),
                            " transform=\"rotate(-35 -42 -46)\"") +
                    circle({50, 44}, 8, fill(pal::rgb(0xFFFFFF, 160))));
    Color face = mix(tint, pal::white, 0.55);
    ClipBuilder bub = mb.clip();
    bub.place(kit::label(mb, "", 64, pal::ink, movie::Align::Centre, {-80, -42, 160, 84}, face),
              "txt");
    ClipBuilder abc = mb.clip();
    abc.place(bub, "bub");
    SymbolId drop =
        picture(mb, {-12, -12, 24, 24}, circle({0, 0}, 10, fill(mix(tint, pal::white, 0.3))));
    ClipBuilder c = mb.clip({}, 14);
    c.place(ball, {}, {}, 1, 12)
        .key(4, At(0, 0).scale(1.15), Ease::QuadOut)
        .key(8, At(0, 0).scale(1.3).fade(0), Ease::QuadIn);
    c.place(abc, "abc", {}, 1, 10).key(6, At(0, 0).scale(1.1)).key(10, At(0, 0).scale(0.6).fade(0));
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        c.place(drop, {}, At(std::cos(a) * 60, std::sin(a) * 60).fade(0), 3, 13)
            .key(4, At(std::cos(a) * 70, std::sin(a) * 70))
            .key(12, At(std::cos(a) * 130, std::sin(a) * 130 + 30).scale(0.5).fade(0.3),
                 Ease::QuadOut)
            .key(13, At(std::cos(a) * 134, std::sin(a) * 134 + 36).scale(0.4).fade(0.15));
    }
    c.stopAt(14);
    return c;
}

// The board with fields1 to fields5, each with "txt".
SymbolId board(MovieBuilder& mb)
{
    const Rect face{-330, -62, 660, 124};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 32, pal::paper, pal::paperLip)));
    placeEquationFields(mb, c, 78, 128, 0);
    return c;
}

// Bubbles rise to cover the screen (frame 1's effects) and float away again (frame 2's).
SymbolId transition(MovieBuilder& mb)
{
    const Rect full{-921.5, -384, 1843, 768};
    Scatter r(23);
    struct Ball
    {
        Point at;
        double radius;
        Color c;
    };
    std::vector<Ball> balls;
    const Color tints[] = {pal::skyPanel, pal::rgb(0xCDE9FB), pal::lilacPanel, pal::mintPanel};
    for (int i = 0; i < 46; ++i)
        balls.push_back(
            {{r(full.x, full.right()), r(full.y, full.bottom())}, r(110, 190), tints[i % 4]});
    SymbolId wash = picture(mb, full, rect(full, 0, fill(pal::rgb(0xDCEEFB))));
    auto effects = [&](bool rising) {
        ClipBuilder e = mb.clip({}, 24);
        e.place(wash, {}, At(0, 0).fade(rising ? 0 : 1))
            .key(rising ? 16 : 6, At(0, 0).fade(rising ? 0 : 1))
            .key(rising ? 24 : 14, At(0, 0).fade(rising ? 1 : 0));
        for (auto& b : balls) {
            SymbolId pic = picture(mb, {-b.radius, -b.radius, 2 * b.radius, 2 * b.radius},
                                   circle({0, 0}, b.radius - 2, fill(b.c)) +
                                       circle({-b.radius * 0.4, -b.radius * 0.4}, b.radius * 0.18,
                                              fill(pal::rgb(0xFFFFFF, 170))));
            double delay = r(0, 8);
            if (rising) {
                e.place(pic, {}, At(b.at.x, b.at.y + 900))
                    .key(1 + int(delay), At(b.at.x, b.at.y + 900))
                    .key(int(delay) + 16, At(b.at.x, b.at.y), Ease::QuadOut)
                    .key(24, At(b.at.x, b.at.y));
            } else {
                e.place(pic, {}, At(b.at.x, b.at.y))
                    .key(1 + int(delay), At(b.at.x, b.at.y))
                    .key(int(delay) + 16, At(b.at.x, b.at.y - 1000).fade(0.6), Ease::QuadIn)
                    .key(24, At(b.at.x, b.at.y - 1000).fade(0));
            }
        }
        e.stopAt(24).refuseInput();
        return e;
    };
    ClipBuilder c = mb.clip({}, 2);
    c.place(picture(mb, full, ""));
    c.place(effects(true), "effects", {}, 1, 1);
    c.place(effects(false), "effects", {}, 2, 2);
    c.stopAt(1).stopAt(2).refuseInput();
    return c;
}

SymbolId finale(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(celebrationWith(mb, "trophy"), "cheer");
    c.refuseInput();
    return c;
}

void shootTheBubblesMovie(MovieBuilder& mb, const ShootTheBubblesVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg", At(512, 384));
    root.place(archer(mb, look), "player", At(172, 538));
    // The child order gives the slots: opt1 on top, opt3 in the middle, opt2 at the bottom.
    root.place(bubble(mb, pal::blue), "opt1", At(870, 192));
    root.place(bubble(mb, pal::pink), "opt3", At(870, 384));
    root.place(bubble(mb, pal::teal), "opt2", At(870, 576));
    root.place(board(mb), "pallet", At(512, 56));
    root.place(kit::hintHand(mb), "hand", At(900, 260)).refuseInput();
    root.place(smallCelebration(mb), "victoryAnimation", At(-400, 0)).refuseInput();
    root.place(transition(mb), "transitioneffects", At(-2000, 384)).refuseInput();
    root.place(finale(mb), "confity", At(-2000, 384)).refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> shootTheBubblesSounds()
{
    return {music("Bg20.mp3", "Bubble Bounce Marimba"),
            voice(completeTheEquation, "Complete the equation!"),
            sharedEffect("CommonSounds/other sounds/BubblePop1.mp3", "BubblePop1"),
            sharedEffect("CommonSounds/other sounds/BubblesBoiling2.mp3", "BubblesBoiling2"),
            sharedEffect("CommonSounds/whistle/Whistle18.mp3", "Whistle18")};
}

const bool registered = registerRows(games::math::shootTheBubblesVariants(), lookOf,
                                     shootTheBubblesMovie, shootTheBubblesSounds);

}  // namespace

}  // namespace rz::art
