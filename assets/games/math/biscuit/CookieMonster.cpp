// The movie and sounds of the biscuit game: a kitchen with a hungry monster on the left, the
// target on a sign above the biscuits, three biscuits of three digits each, the four digit pieces
// on the table below, a sparkle for each biscuit, and a garland that comes down at the end.
//
// The monster clip holds three monsters of our own, each in five poses: idle, wrong, eating,
// victory and wanting food. Positions are in the backdrop's units about its middle.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

#include "content/content_class.h"
#include "games/math/biscuit/CookieMonster.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/cookies.h"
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

using games::math::CookieMonsterVariant;

struct Look
{
    std::string backdrop;
};

Look lookOf(const CookieMonsterVariant&, const content::Activity& a)
{
    return {wordArg(a, "backdrop", kit::backdropNames())};
}

// --- The scene's places ---

constexpr double biscuitRadius = 102;
constexpr std::array<Point, 3> biscuitAt = {{{-105, -40}, {125, -40}, {355, -40}}};
constexpr std::array<double, 4> pieceX = {-90, 80, 250, 420};
constexpr double pieceY = 250, pieceRadius = 56;
constexpr Point monsterFeet{-370, 330}, labelAt{125, -275};
constexpr double monsterScale = 1.3;
// The mouth, in the monster's units about its feet.
constexpr Point mouthInMonster{0, -150};
// The middle of the thought of a biscuit, in the same units: above the head, clear of biscuit 1.
constexpr Point thoughtAt{130, -430};

// The three biscuit looks, frames 1 to 3 of a biscuit and of the one being eaten.
constexpr std::array<kit::CookieKind, games::math::biscuitLooks> biscuitKinds = {
    kit::CookieKind::Golden, kit::CookieKind::Chocolate, kit::CookieKind::Iced};

// --- Biscuits ---

constexpr Color dent = pal::rgb(0xFFF6E2), dentEdge = pal::rgb(0xB9793A);

// A digit's place: a cream dent the digit sits in; it stays when its digit is missing.
SymbolId digitPlace(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-32, -40, 64, 80},
                    rect({-28, -36, 56, 72}, 18, fill(dent),
                         " stroke=\"" + hex(dentEdge) + "\" stroke-width=\"4\"")));
    c.place(kit::label(mb, "", 58, pal::ink, movie::Align::Centre, {-26, -36, 52, 72}, dent),
            "txt");
    return c;
}

// The target the biscuit turns into, on a golden disc; grown as it shows, it stays clear of the
// biscuit beside it.
SymbolId biscuitNumber(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-66, -66, 132, 132},
                    circle({0, 0}, 62, fill(pal::sun),
                           " stroke=\"" + hex(pal::orangeLip) + "\" stroke-width=\"6\"")));
    c.place(kit::label(mb, "", 84, pal::ink, movie::Align::Centre, {-58, -46, 116, 92}, pal::sun),
            "txt");
    return c;
}

SymbolId biscuitLook(MovieBuilder& mb, kit::CookieKind kind, double radius)
{
    return picture(mb, {-radius, -radius, 2 * radius, 2 * radius}, kit::cookie(kind, radius));
}

// A biscuit: its three looks on frames 1 to 3, its digit places `b1` to `b3` and the number
// `num3` it becomes.
SymbolId biscuit(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, games::math::biscuitLooks);
    for (int f = 1; f <= games::math::biscuitLooks; ++f) {
        c.place(biscuitLook(mb, biscuitKinds[size_t(f - 1)], biscuitRadius), {}, {}, f, f);
        c.stopAt(f);
    }
    SymbolId place = digitPlace(mb);
    for (int k = 0; k < 3; ++k) c.place(place, fmt::format("b{}", k + 1), At(-62 + 62.0 * k, 0));
    c.place(biscuitNumber(mb), "num3");
    return c;
}

// A digit piece: a round sugar drop with its digit.
SymbolId piece(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    const double r = pieceRadius;
    c.place(picture(mb, {-r - 4, -r - 4, 2 * r + 8, 2 * r + 16},
                    circle({0, 8}, r, fill(pal::orangeLip)) + circle({0, 0}, r, fill(pal::lemon)) +
                        circle({-18, -20}, 18, fill(pal::rgb(0xFFFFFF, 120)))));
    c.place(kit::label(mb, "", 72, pal::ink, movie::Align::Centre, {-44, -44, 88, 88}, pal::lemon),
            "txt");
    return c;
}

// The sparkle over a completed biscuit: a glow that has faded by the time the number shows, and
// stars that burst around it and twinkle, then fade.
constexpr int starFrames = 40;
SymbolId sparkle(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, starFrames);
    c.place(picture(mb, {-180, -180, 360, 360}, ""));
    c.place(picture(mb, {-150, -150, 300, 300}, circle({0, 0}, 140, fill(pal::rgb(0xFFF3B0, 90)))),
            {}, At(0, 0).scale(0.3).fade(0))
        .key(6, At(0, 0).scale(1).fade(1), Ease::QuadOut)
        .key(games::math::starShowsNumber, At(0, 0).scale(1.1).fade(0));
    SymbolId s = kit::star(mb, 70);
    for (int n = 0; n < 6; ++n) {
        double a = 2 * std::numbers::pi * n / 6 - std::numbers::pi / 2;
        At from(30 * std::cos(a), 30 * std::sin(a));
        At to(140 * std::cos(a), 140 * std::sin(a));
        c.place(s, {}, from.scale(0.3), 1 + n % 3, starFrames)
            .key(12 + n % 3, to.scale(1), Ease::BackOut)
            .key(starFrames, At(to.x, to.y).scale(0.8).rotate(90).fade(0));
    }
    c.stopAt(starFrames).refuseInput();
    return c;
}

// --- The monsters ---

struct MonsterDesign
{
    std::string_view shape, colour;
};
// Our own three: a green blob, an orange pear and a purple square one.
constexpr std::array<MonsterDesign, 3> monsters = {
    {{"blob", "green"}, {"pear", "orange"}, {"square", "purple"}}};

SymbolId act(MovieBuilder& mb, const MonsterDesign& d, std::string_view name)
{
    return kit::monsterAct(mb, d.shape, d.colour, name);
}

// Idle: it breathes and blinks.
constexpr int idleFrames = 48;
SymbolId idlePose(MovieBuilder& mb, const MonsterDesign& d)
{
    ClipBuilder c = mb.clip({}, idleFrames);
    c.place(act(mb, d, "idle"));
    return c;
}

// Wrong: it sighs and droops.
SymbolId wrongPose(MovieBuilder& mb, const MonsterDesign& d)
{
    ClipBuilder c = mb.clip({}, 40);
    c.place(act(mb, d, "droop"));
    c.label(1, "wrong").stopAt(40);
    return c;
}

// A biscuit of the given size in its three looks, one a frame: the one in the mouth and the one
// the monster thinks of (`bis`).
SymbolId biscuitLooks(MovieBuilder& mb, double radius)
{
    ClipBuilder c = mb.clip({}, games::math::biscuitLooks);
    for (int f = 1; f <= games::math::biscuitLooks; ++f) {
        c.place(biscuitLook(mb, biscuitKinds[size_t(f - 1)], radius), {}, {}, f, f);
        c.stopAt(f);
    }
    return c;
}

// Eating: the biscuit goes into the open mouth, three chomps scatter crumbs, then the monster
// hops with joy and burps on frame 85.
constexpr int eatingFrames = 96;
SymbolId eatingPose(MovieBuilder& mb, const MonsterDesign& d)
{
    ClipBuilder c = mb.clip({}, eatingFrames);
    c.place(act(mb, d, "eat"), {}, {}, 1, 40);
    c.place(act(mb, d, "cheer"), {}, {}, 41, eatingFrames);
    c.place(biscuitLooks(mb, 60), "bis", At(mouthInMonster.x, mouthInMonster.y), 1, 14)
        .key(10, At(mouthInMonster.x, mouthInMonster.y + 10).scale(0.6), Ease::QuadIn)
        .key(14, At(mouthInMonster.x, mouthInMonster.y + 20).scale(0.2).fade(0));
    SymbolId crumb = picture(mb, {-10, -10, 20, 20},
                             path("M-8 -4L0 -9L8 -3L6 6L-3 8L-9 3Z", fill(pal::rgb(0xC98A4E))));
    for (int n = 0; n < 6; ++n) {
        int from = 12 + 8 * (n % 3);
        double dx = (n % 2 == 0 ? -1 : 1) * (40 + 14 * n);
        c.place(crumb, {}, At(mouthInMonster.x, mouthInMonster.y + 20), from, from + 16)
            .key(from + 16, At(mouthInMonster.x + dx, mouthInMonster.y + 150).rotate(160).fade(0),
                 Ease::QuadIn);
    }
    // The burp: a puff above the head.
    c.place(picture(mb, {-40, -30, 80, 60}, ellipse({0, 0}, 36, 24, fill(pal::rgb(0xFFFFFF, 210)))),
            {}, At(40, -330).scale(0.2).fade(0), 84, eatingFrames)
        .key(90, At(60, -360).scale(1).fade(1), Ease::QuadOut)
        .key(eatingFrames, At(70, -380).scale(1.2).fade(0));
    c.label(1, "happy").stopAt(eatingFrames);
    return c;
}

// Victory: it jumps for joy among stars.
constexpr int victoryFrames = 44;
SymbolId victoryPose(MovieBuilder& mb, const MonsterDesign& d)
{
    ClipBuilder c = mb.clip({}, victoryFrames);
    c.place(act(mb, d, "cheer"));
    SymbolId s = kit::star(mb, 60);
    for (int n = 0; n < 4; ++n) {
        double x = n % 2 == 0 ? -150 : 150, y = -120.0 - 90 * (n / 2);
        c.place(s, {}, At(0, -150).scale(0.2), 2 + 4 * n, victoryFrames)
            .key(14 + 4 * n, At(x, y), Ease::BackOut);
    }
    c.label(1, "victory").stopAt(victoryFrames);
    return c;
}

// Wanting food: it idles under a thought of a biscuit, for ever; the game shows the round's look
// in the thought (`thought.bis`).
constexpr int wantFrames = 48;
SymbolId wantedFoodPose(MovieBuilder& mb, const MonsterDesign& d)
{
    ClipBuilder c = mb.clip({}, wantFrames);
    c.place(act(mb, d, "idle"));
    ClipBuilder thought = mb.clip();
    thought.place(picture(
        mb, {-104, -70, 184, 196},
        circle({-96, 118}, 6, fill(pal::white)) + circle({-78, 90}, 7, fill(pal::white)) +
            circle({-58, 62}, 9, fill(pal::white)) + circle({-38, 40}, 14, fill(pal::white)) +
            circle({8, -6}, 58, fill(pal::white))));
    thought.place(biscuitLooks(mb, 40), "bis", At(8, -6));
    // Above the head and clear of the first biscuit.
    c.place(thought, "thought", At(thoughtAt.x, thoughtAt.y))
        .key(wantFrames / 2, At(thoughtAt.x, thoughtAt.y - 12), Ease::SineInOut)
        .key(wantFrames, At(thoughtAt.x, thoughtAt.y), Ease::SineInOut);
    return c;
}

// Three monsters, each a run of six frames from 1, 7 and 13; the third waits for food on its
// sixth frame.
SymbolId monsterClip(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, games::math::monsterFrames);
    c.place(picture(mb, {-170, -380, 340, 400}, ""));
    for (size_t m = 0; m < monsters.size(); ++m) {
        const MonsterDesign& d = monsters[m];
        auto poses = games::math::posesOf(games::math::monsterFirstFrames[m]);
        SymbolId idle = idlePose(mb, d);
        c.place(idle, "idle", {}, poses.idle, poses.idle);
        c.place(wrongPose(mb, d), "wrong", {}, poses.wrong, poses.wrong);
        c.place(eatingPose(mb, d), "eating", {}, poses.eating, poses.eating);
        c.place(victoryPose(mb, d), "victory", {}, poses.victory, poses.victory);
        c.place(wantedFoodPose(mb, d), "wantedFood", {}, poses.wantedFood, poses.wantedFood);
        // The frame no pose takes shows the monster idling.
        int spare =
            poses.wantedFood == poses.victory + 1 ? poses.wantedFood + 1 : poses.victory + 1;
        c.place(idle, {}, {}, spare, spare);
    }
    for (int f = 1; f <= games::math::monsterFrames; ++f) c.stopAt(f);
    return c;
}

// --- The sign, the hands and the end ---

// The target on a wooden sign; `txtpanel` is a paper strip the game keeps hidden.
SymbolId targetSign(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    const Rect face{-110, -70, 220, 140};
    c.place(picture(mb, {-130, -90, 260, 190},
                    rect({-126, -86, 252, 180}, 30, fill(pal::trunk)) +
                        rect({-116, -76, 232, 160}, 24, fill(pal::wood))));
    c.place(picture(mb, lippedBounds(face), lipped(face, 22, pal::paper, pal::paperLip)));
    ClipBuilder panel = mb.clip();
    panel.place(picture(mb, {-100, 60, 200, 30}, rect({-100, 60, 200, 30}, 12, fill(pal::sun))));
    c.place(panel, "txtpanel");
    c.place(kit::label(mb, "", 110, pal::ink, movie::Align::Centre, {-100, -62, 200, 124}), "txt");
    return c;
}

// The still marker at a piece: a ring round it and a hand that points at it.
SymbolId marker(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-74, -74, 148, 148},
                    circle({0, 0}, 68, fill(pal::rgb(0xFFFFFF, 0)),
                           " stroke=\"" + hex(pal::coral) + "\" stroke-width=\"8\"")));
    c.place(kit::hintHand(mb), {}, At(30, 30));
    c.refuseInput();
    return c;
}

// The end: a garland of flags drops from the top edge, swings, and confetti falls; its origin is
// the middle of its top edge, and frame 1 holds its whole size. It hangs in two swags, tied up on
// either side of the target sign, so that the sign's number stays in sight: the game makes the
// garland 0.365 of the screen's height and the backdrop 1.01 of it, so the sign's span across
// the garland is the same on every screen shape.
constexpr double garlandHeight = 280;
constexpr int endFrames = 60;
constexpr double garlandUnit = (1.01 / kit::backdropSize.h) / (0.365 / garlandHeight);
constexpr double signHalfWidth = 130;
constexpr double signLeft = (labelAt.x - signHalfWidth) * garlandUnit - 30,
                 signRight = (labelAt.x + signHalfWidth) * garlandUnit + 30;

// A rope from `a` to `b` that sags `sag` in the middle, with its flags.
std::string swag(double a, double b, double sag, int flags)
{
    const Color colours[] = {pal::coral, pal::sun, pal::teal, pal::pink, pal::purple, pal::orange};
    const double top = 8;
    std::string art =
        path(fmt::format("M{} {}Q{} {} {} {}", num(a), num(top), num((a + b) / 2),
                         num(top + 2 * sag), num(b), num(top)),
             fill(pal::rgb(0, 0)), " stroke=\"" + hex(pal::trunk) + "\" stroke-width=\"6\"");
    for (int n = 0; n < flags; ++n) {
        double t = (n + 0.5) / flags, x = a + (b - a) * t, y = top + 4 * sag * t * (1 - t);
        art += path(fmt::format("M{} {}L{} {}L{} {}Z", num(x - 32), num(y), num(x + 32), num(y),
                                num(x), num(y + 84)),
                    fill(colours[size_t(n) % 6]));
    }
    return art;
}

SymbolId garland(MovieBuilder& mb)
{
    const double w = kit::backdropSize.w;
    ClipBuilder c = mb.clip({}, endFrames);
    c.place(picture(mb, {-w / 2, 0, w, garlandHeight}, ""));
    // Over the sign the rope runs straight along the top edge, between two knots.
    std::string art = swag(-w / 2, signLeft, 80, 11) + swag(signRight, w / 2, 70, 8) +
                      line({signLeft, 8}, {signRight, 8}, pal::trunk, 6);
    for (double x : {signLeft, signRight}) art += circle({x, 8}, 10, fill(pal::trunk));
    SymbolId bunting = picture(mb, {-w / 2, 0, w, 200}, art);
    c.place(bunting, {}, At(0, -200), 2, endFrames)
        .key(12, At(0, 0), Ease::BackOut)
        .key(24, At(0, 0).rotate(1))
        .key(36, At(0, 0).rotate(-1))
        .key(endFrames, At(0, 0));
    // Confetti falls on either side of the sign.
    const Color bits[] = {pal::coral, pal::sun, pal::teal, pal::pink, pal::purple, pal::orange};
    Scatter s(23);
    for (int n = 0; n < 30; ++n) {
        double x = s(-w / 2, w / 2 - (signRight - signLeft));
        if (x > signLeft - 40) x += signRight - signLeft + 80;
        int from = 6 + int(s(0, 20));
        SymbolId bit =
            picture(mb, {-16, -9, 32, 18}, rect({-16, -9, 32, 18}, 4, fill(bits[n % 6])));
        double drift = x < signLeft ? -s(0, 60) : s(0, 60);  // away from the sign
        c.place(bit, {}, At(x, 90), from, endFrames)
            .key(endFrames, At(x + drift, garlandHeight - 12).rotate(s(180, 540)).fade(0));
    }
    c.stopAt(endFrames).refuseInput();
    return c;
}

void biscuitMovie(MovieBuilder& mb, const CookieMonsterVariant&, const Look& look)
{
    ClipBuilder bg = mb.clip();
    bg.place(kit::backdrop(mb, look.backdrop));
    // The table the pieces lie on.
    bg.place(picture(mb, {-921.5, 170, 1843, 214},
                     rect({-921.5, 176, 1843, 208}, 0, fill(pal::wood)) +
                         rect({-921.5, 170, 1843, 16}, 6, fill(pal::trunk))));
    bg.place(monsterClip(mb), "monster", At(monsterFeet.x, monsterFeet.y).scale(monsterScale));
    bg.place(targetSign(mb), "label1", At(labelAt.x, labelAt.y));
    SymbolId b = biscuit(mb);
    for (size_t k = 0; k < 3; ++k)
        bg.place(b, fmt::format("biscuit{}", k + 1), At(biscuitAt[k].x, biscuitAt[k].y));
    SymbolId star = sparkle(mb);
    for (size_t k = 0; k < 3; ++k)
        bg.place(star, fmt::format("starAnim{}", k + 1), At(biscuitAt[k].x, biscuitAt[k].y))
            .refuseInput();
    SymbolId p = piece(mb);
    for (size_t k = 0; k < pieceX.size(); ++k)
        bg.place(p, fmt::format("bc{}", k + 1), At(pieceX[k], pieceY));
    bg.place(picture(mb, {-20, -20, 40, 40}, ""), "hittestobj",
             At(monsterFeet.x + monsterScale * mouthInMonster.x,
                monsterFeet.y + monsterScale * mouthInMonster.y))
        .refuseInput();
    bg.place(marker(mb), "hand2").refuseInput();
    bg.place(kit::hintHand(mb), "hand1").refuseInput();
    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    root.place(garland(mb), "ani2").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> biscuitSounds()
{
    return {music("Bg1.mp3", "Jungle Hop Pipes"),
            voice("add to make_______Tovian.mp3", "Add to make"),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/eating/EatingSwallowing1.mp3", "SfxEat"),
            sharedEffect("CommonSounds/eating/Burp2.mp3", "SfxBurp"),
            sharedEffect("CommonSounds/eating/Slurp15.mp3", "Slurp15"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::cookieMonsterVariants(), lookOf, biscuitMovie, biscuitSounds);

}  // namespace

}  // namespace rz::art
