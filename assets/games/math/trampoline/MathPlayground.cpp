// The movie and sounds of the trampoline games: a backdrop, a trampoline with an eggplant on it
// that idles, jumps, droops and cheers, a row of ten numbered clouds, the equation boxes, the
// heading, the hint hand, a star for a filled box and the celebrations.

#include <cmath>

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "games/math/trampoline/MathPlayground.h"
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
using games::math::MathPlaygroundVariant;

// What the declaration gives: the backdrop and the eggplant's skin.
using Look = BackdropAndColour;

Look lookOf(const MathPlaygroundVariant&, const content::Activity& a)
{
    return backdropAndColour(a, "skin");
}

constexpr int cloudCount = 10;

// A text field "txt" centred on the origin, in a box `w` wide.
SymbolId field(MovieBuilder& mb, double size, double w, Color ink, Color under)
{
    return kit::label(mb, "", size, ink, movie::Align::Centre,
                      {-w / 2, -size * 0.65, w, size * 1.3}, under);
}

// --- The clouds and the boxes ---

// A fluffy cloud 200 across and 120 high about its middle, its number in "txt". Ten of them, two
// widths apart, reach well beyond the widest screen, so that each wraps out of sight.
SymbolId cloud(MovieBuilder& mb)
{
    const Color white = pal::white, shade = pal::rgb(0xD6E6F5);
    std::string body = ellipse({0, 22}, 96, 36, fill(shade)) + circle({-52, 4}, 40, fill(white)) +
                       circle({-6, -18}, 52, fill(white)) + circle({48, -2}, 44, fill(white)) +
                       ellipse({0, 22}, 94, 32, fill(white));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-100, -70, 200, 130}, body));
    c.place(field(mb, 64, 130, pal::ink, white), "txt", At(0, 4));
    return c;
}

// A box of the equation, 120 square, its text in "txt".
SymbolId box(MovieBuilder& mb, Color face, Color lip)
{
    const Rect r{-56, -56, 112, 112};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(r), lipped(r, 22, face, lip)));
    c.place(field(mb, 68, 104, pal::ink, face), "txt");
    return c;
}

// The heading's panel, its text in "txt".
SymbolId heading(MovieBuilder& mb)
{
    // The panel hugs the text, so that at the heading's height the words are as large as they
    // can be.
    const double size = 70;
    const Rect r{-460, -size * 0.55, 920, size * 1.1};
    ClipBuilder c = mb.clip();
    c.place(picture(
        mb, r, rect(r, size * 0.55, fill(pal::paper), " stroke=\"#e6dcc3\" stroke-width=\"4\"")));
    c.place(kit::label(mb, "", size, pal::ink, movie::Align::Centre,
                       {-450, -size * 0.55, 900, size * 1.1}, pal::paper),
            "txt");
    return c;
}

// Where the subtraction's first cloud must stand: a dashed ring above the jumper, drawn right of
// its origin so that the game centres it by its width.
SymbolId marker(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {0, -50, 100, 100},
                    circle({50, 0}, 44, fill(pal::rgb(0xFFFFFF, 60)),
                           " stroke=\"#f28c28\" stroke-width=\"6\" stroke-dasharray=\"12 9\"")));
    c.refuseInput();
    return c;
}

// --- The trampoline ---

// 440 across and 300 high about its middle; its bed lies 130 above the middle, where the jumper
// lands.
SymbolId trampoline(MovieBuilder& mb)
{
    const Color frame = pal::rgb(0x2F6FD6), pad = pal::rgb(0xF25C54), leg = pal::rgb(0x33415C);
    std::string legs;
    for (double x : {-170.0, -60.0, 60.0, 170.0})
        legs += path(fmt::format("M{} -120L{} 140", x, x * 1.08), stroke(leg, 16));
    std::string springs;
    for (int k = -5; k <= 5; ++k)
        springs += line({k * 36.0, -146}, {k * 37.5, -112}, pal::rgb(0x9AA5B1), 5);
    std::string body = legs + ellipse({0, -130}, 214, 38, fill(pad)) + springs +
                       ellipse({0, -132}, 178, 24, fill(pal::rgb(0x1F2A44))) +
                       path("M-214 -130A214 38 0 0 0 214 -130", stroke(frame, 12)) +
                       ellipse({0, 146}, 200, 10, fill(pal::rgb(0x000000, 40)));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-220, -170, 440, 320}, body));
    return c;
}

// --- The eggplant ---

// It stands on its feet 230 below its origin, its leaves reaching 70 above it.
std::string eggplantBody(Color skin)
{
    const Color leaf = pal::rgb(0x3FA34D), shine = lighter(skin, 0.35);
    return ellipse({-30, 222}, 30, 10, fill(pal::rgb(0x7A4A22))) +
           ellipse({30, 222}, 30, 10, fill(pal::rgb(0x7A4A22))) +
           line({-26, 190}, {-30, 218}, pal::rgb(0x7A4A22), 10) +
           line({26, 190}, {30, 218}, pal::rgb(0x7A4A22), 10) +
           ellipse({0, 96}, 82, 112, fill(skin)) + ellipse({-34, 70}, 14, 44, fill(shine)) +
           path("M-44 -10Q-60 -40 -20 -30Q0 -70 20 -30Q60 -40 44 -10Q0 10 -44 -10Z", fill(leaf)) +
           rect({-8, -70, 16, 44}, 6, fill(leaf));
}

std::string eggplantFace(bool sad)
{
    std::string mouth = sad ? path("M-22 102Q0 84 22 102", stroke(pal::ink, 6))
                            : path("M-24 88Q0 114 24 88", stroke(pal::ink, 6));
    std::string brows =
        sad ? line({-40, 44}, {-18, 34}, pal::ink, 5) + line({40, 44}, {18, 34}, pal::ink, 5)
            : std::string();
    return circle({-24, 58}, 14, fill(pal::white)) + circle({24, 58}, 14, fill(pal::white)) +
           circle({-22, sad ? 62.0 : 58.0}, 7, fill(pal::ink)) +
           circle({26, sad ? 62.0 : 58.0}, 7, fill(pal::ink)) + brows + mouth +
           circle({-48, 86}, 10, fill(pal::rgb(0xFF8FC0, 120))) +
           circle({48, 86}, 10, fill(pal::rgb(0xFF8FC0, 120)));
}

const Rect eggplantRect{-90, -70, 180, 300};

SymbolId eggplant(MovieBuilder& mb, Color skin, bool sad, std::string_view arms = {})
{
    return picture(mb, eggplantRect, eggplantBody(skin) + eggplantFace(sad) + std::string(arms));
}

std::string armsDown(Color skin)
{
    Color arm = darker(skin, 0.15);
    return path("M-78 100Q-104 130 -96 156", stroke(arm, 14)) +
           path("M78 100Q104 130 96 156", stroke(arm, 14));
}

std::string armsUp(Color skin)
{
    Color arm = darker(skin, 0.15);
    return path("M-76 80Q-110 40 -112 0", stroke(arm, 14)) + circle({-112, -4}, 12, fill(arm)) +
           path("M76 80Q110 40 112 0", stroke(arm, 14)) + circle({112, -4}, 12, fill(arm));
}

// Waiting: a gentle bounce on the bed.
SymbolId idleAct(MovieBuilder& mb, Color skin)
{
    ClipBuilder c = mb.clip({}, 32);
    c.place(eggplant(mb, skin, false, armsDown(skin)), {}, At(0, 0))
        .key(16, At(0, 0).scale(1.04, 0.96), Ease::SineInOut)
        .key(32, At(0, 0), Ease::SineInOut);
    return c;
}

// A jump up under the clouds and back onto the bed.
SymbolId jumpAct(MovieBuilder& mb, Color skin)
{
    const int last = 20;
    ClipBuilder c = mb.clip({}, last);
    c.place(eggplant(mb, skin, false, armsUp(skin)), {}, At(0, 0).scale(1.05, 0.92))
        .key(3, At(0, -40).scale(0.96, 1.06), Ease::QuadOut)
        .key(10, At(0, -130), Ease::QuadOut)
        .key(18, At(0, 0).scale(1.06, 0.92), Ease::QuadIn)
        .key(last, At(0, 0));
    c.stopAt(last);
    return c;
}

// A cloud that does not fit: it shakes its head, brows down; it droops.
SymbolId wrongAct(MovieBuilder& mb, Color skin)
{
    const int last = 24;
    ClipBuilder c = mb.clip({}, last);
    auto t = c.place(eggplant(mb, skin, true, armsDown(skin)), {}, At(0, 0));
    for (int k = 1; k <= 5; ++k) t.key(k * 4, At(k % 2 ? -10 : 10, 6).rotate(k % 2 ? -6 : 6));
    t.key(last, At(0, 0));
    c.stopAt(last);
    return c;
}

// A round solved: arms up, a hop and a star; it cheers.
SymbolId correctAct(MovieBuilder& mb, Color skin)
{
    const int last = 30;
    ClipBuilder c = mb.clip({}, last);
    c.place(eggplant(mb, skin, false, armsUp(skin)), {}, At(0, 0))
        .key(8, At(0, -50).scale(1.05), Ease::QuadOut)
        .key(16, At(0, 0), Ease::QuadIn)
        .key(last, At(0, 0));
    c.place(kit::star(mb, 70), {}, At(0, -110), 8, last);
    c.stopAt(last);
    return c;
}

// What a jump reaches: from just above the jumper up past the row of clouds, whichever cloud is
// over it or over the marker, also one that has risen as it was collected. Nothing of it shows.
SymbolId reach(MovieBuilder& mb)
{
    const Rect r{-56, -410, 112, 210};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, r, rect(r, 0, fill(pal::rgb(0xFFFFFF, 0)))));
    return c;
}

SymbolId jumper(MovieBuilder& mb, Color skin)
{
    ClipBuilder c = mb.clip({}, 4);
    c.place(idleAct(mb, skin), "idle", {}, 1, 1);
    c.place(jumpAct(mb, skin), "jump", {}, 2, 2);
    c.place(reach(mb), "hitObj", {}, 2, 2);
    c.place(wrongAct(mb, skin), "wrong", {}, 3, 3);
    c.place(correctAct(mb, skin), "correct", {}, 4, 4);
    c.label(1, "idle").label(2, "jump").label(3, "wrong").label(4, "right");
    c.stopAt(1).stopAt(2).stopAt(3).stopAt(4);
    return c;
}

// --- Bursts ---

// A star on a box just filled: frame 1 shows nothing but holds a small square, by which the game
// sizes it; the star comes anew on frame 2 at each play, grows and fades.
SymbolId starBurst(MovieBuilder& mb)
{
    const int last = 16;
    ClipBuilder c = mb.clip({}, last);
    c.place(picture(mb, {-20, -20, 40, 40}, ""), {}, {}, 1, 1);
    c.place(kit::star(mb, 100), {}, At(0, 0).scale(0.6), 2, last)
        .key(7, At(0, 0).scale(0.9).rotate(20), Ease::QuadOut)
        .key(last, At(0, 0).scale(1).rotate(35).fade(0), Ease::QuadIn);
    c.stopAt(last);
    return c;
}

// The inner layer of a round's celebration: a ring of stars that opens out from the middle.
// Frame 1 shows nothing but holds the ring's whole square; the stars come anew on frame 2.
SymbolId starRing(MovieBuilder& mb)
{
    const int last = 36;
    const double reach = 300, half = reach + 60;
    ClipBuilder c = mb.clip({}, last);
    c.place(picture(mb, {-half, -half, 2 * half, 2 * half}, ""), {}, {}, 1, 1);
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159265 / 4;
        c.place(kit::star(mb, 70), {}, At(0, 0).scale(0.3), 2, last)
            .key(14, At(260 * std::cos(a), 260 * std::sin(a)).rotate(90), Ease::QuadOut)
            .key(last, At(reach * std::cos(a), reach * std::sin(a)).rotate(140).fade(0));
    }
    c.stopAt(last);
    return c;
}

void mathPlaygroundMovie(MovieBuilder& mb, const MathPlaygroundVariant& row, const Look& look)
{
    const bool adding = row.op == Op::Plus;
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(trampoline(mb), "trampoline");
    SymbolId aCloud = cloud(mb);
    for (int k = 1; k <= cloudCount; ++k) root.place(aCloud, fmt::format("ques{}", k));
    SymbolId number = box(mb, pal::paper, pal::paperLip);
    SymbolId sign = box(mb, pal::skyPanel, pal::blueLip);
    // The boxes in the order the game lays them out: the slots "ans1", "ans3" and "ans5" of the
    // addition end up left to right, as do the subtraction's minuend, sign and subtrahend.
    if (adding) {
        for (int k : {3, 4, 5, 2, 1}) root.place(k % 2 ? number : sign, fmt::format("ans{}", k));
    } else {
        for (int k : {2, 3, 1}) root.place(k == 2 ? sign : number, fmt::format("ans{}", k));
        root.place(sign, "Equal");
        root.place(box(mb, pal::lemon, pal::orangeLip), "block");
        root.place(marker(mb), "hitObj");
    }
    root.place(jumper(mb, look.colour), "brinjal");
    root.place(heading(mb), "txtMc");
    root.place(kit::hintHand(mb), "tapHand").refuseInput();
    root.place(starBurst(mb), "starAnim").refuseInput();
    root.place(starRing(mb), "victoryAnimation1").refuseInput();
    root.place(squareCelebration(mb), "victoryAnimation").refuseInput();
    // The trophy stands beside the eggplant, so that the friend is seen cheering to the end.
    root.place(celebrationWith(mb, "trophy", {.at = {-290, -10}, .size = 260}),
               "victoryAnimationEnd")
        .refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> mathPlaygroundSounds()
{
    return {dragToTargetMusic(), voice("jump to collect the correct numbers_Tovian.mp3",
                                       "Jump to collect the correct numbers!")};
}

const bool registered = registerRows(games::math::mathPlaygroundVariants(), lookOf,
                                     mathPlaygroundMovie, mathPlaygroundSounds);

}  // namespace

}  // namespace rz::art
