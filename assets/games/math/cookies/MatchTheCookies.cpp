// The movie and sounds of the cookie-matching games: a kitchen, a friendly monster in the corner,
// golden number cookies and iced chocolate cookies that carry the sums, a dim layer that lets
// the first pair shine while the hand shows it, a burst of stars after each round and a shower
// of confetti with a big cookie at the end.

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "content/content_class.h"
#include "games/math/cookies/MatchTheCookies.h"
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

using games::math::CookieLabel;
using games::math::MatchTheCookiesVariant;

// What the declaration gives: the kitchen and the friend in its corner.
using Look = BackdropAndMonster;

Look lookOf(const MatchTheCookiesVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// A cookie is 200 across about its middle.
constexpr double radius = 100;
constexpr Color dough = pal::rgb(0xE3A75B), doughEdge = pal::rgb(0xB9793A),
                chip = pal::rgb(0x5B3A24), cream = pal::rgb(0xFFF6E2), cocoa = pal::rgb(0x8A573A),
                icing = pal::rgb(0xFFE6F0), icingEdge = pal::rgb(0xF29BBE);

enum class Kind
{
    Result,
    Expression,
};

// The iced plate that carries a sum; two two-digit numbers with the sign between them need a
// wider one, still inside the cookie's rim.
constexpr Rect expressionPlate{-82, -48, 164, 96}, widePlate{-90, -48, 180, 96};

Rect plateOf(const MatchTheCookiesVariant& row)
{
    return row.label == CookieLabel::TwoFields ? widePlate : expressionPlate;
}

// The plate that carries a sum: pink icing.
std::string icedPlate(const Rect& plate)
{
    return rect(plate, 34, fill(icing), " stroke=\"" + hex(icingEdge) + "\" stroke-width=\"5\"");
}

// The cookie itself: a golden one with chocolate chips round a cream middle for a number, or a
// chocolate one with sprinkles round a pink iced plate for a sum. Bare, as it bursts, a golden one
// has chips in its middle too and a chocolate one no plate.
std::string cookieBody(Kind k, const MatchTheCookiesVariant& row, bool bare = false)
{
    const bool result = k == Kind::Result;
    std::string art =
        kit::cookie(result ? kit::CookieKind::Golden : kit::CookieKind::Chocolate, radius, bare);
    if (bare) return art;
    if (result) {
        art += circle({0, 0}, 62, fill(cream),
                      " stroke=\"" + hex(doughEdge) + "\" stroke-width=\"4\"");
    } else {
        art += icedPlate(plateOf(row));
    }
    return art;
}

SymbolId cookiePicture(MovieBuilder& mb, Kind k, const MatchTheCookiesVariant& row,
                       bool bare = false)
{
    return picture(mb, {-radius, -radius, 2 * radius, 2 * radius}, cookieBody(k, row, bare));
}

// The sign drawn between the two numbers of a two-digit sum, named for what it shows.
SymbolId drawnSign(MovieBuilder& mb, games::Op op)
{
    std::string bars = rect({-14, -4, 28, 8}, 4, fill(pal::ink));
    if (op == games::Op::Plus) bars += rect({-4, -14, 8, 28}, 4, fill(pal::ink));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-16, -16, 32, 32}, bars));
    return c;
}

// The clip "numTxt" with the label fields the game writes: `txt`, or `txt1` and `txt2` with the
// sign between them; on its own plate where the cookie under it has none.
SymbolId numTxt(MovieBuilder& mb, Kind k, const MatchTheCookiesVariant& row, bool plate = false)
{
    ClipBuilder c = mb.clip();
    if (plate) c.place(picture(mb, lippedBounds(plateOf(row)), icedPlate(plateOf(row))));
    if (k == Kind::Result) {
        c.place(kit::label(mb, "", 72, pal::ink, movie::Align::Centre, {-60, -46, 120, 92}, cream),
                "txt");
    } else if (row.label == CookieLabel::OneText) {
        c.place(kit::label(mb, "", 54, pal::ink, movie::Align::Centre, {-80, -36, 160, 72}, icing),
                "txt");
    } else {
        // Each number stands clear of the plate's rim and of the sign between them.
        c.place(kit::label(mb, "", 48, pal::ink, movie::Align::Centre, {-80, -34, 60, 68}, icing),
                "txt1");
        c.place(drawnSign(mb, row.op), row.op == games::Op::Plus ? "plusSign" : "minusSign");
        c.place(kit::label(mb, "", 48, pal::ink, movie::Align::Centre, {20, -34, 60, 68}, icing),
                "txt2");
    }
    return c;
}

// A cookie with its label, as the idle, tapped and wrong states show it.
SymbolId cookieFace(MovieBuilder& mb, Kind k, const MatchTheCookiesVariant& row)
{
    ClipBuilder c = mb.clip();
    c.place(cookiePicture(mb, k, row));
    c.place(numTxt(mb, k, row), "numTxt");
    return c;
}

// Tapped: lifted a little on a warm glow.
SymbolId tappedState(MovieBuilder& mb, SymbolId face)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-122, -122, 244, 244},
                    circle({0, 0}, 116, fill(pal::rgb(0xFFD43B, 150))) +
                        circle({0, 0}, 106, fill(pal::rgb(0xFFF3B0, 200)))));
    c.place(face, "tap1", At(0, -6).scale(1.06));
    return c;
}

// Wrong: a red ring flares while the cookie shakes its head, then all is still again; it lasts
// about as long as "Try again" is spoken.
constexpr int wrongFrames = 28;
SymbolId wrongState(MovieBuilder& mb, SymbolId face)
{
    ClipBuilder c = mb.clip({}, wrongFrames);
    c.place(picture(mb, {-118, -118, 236, 236},
                    circle({0, 0}, 110, fill(pal::rgb(0xE5533D, 0)),
                           " stroke=\"" + hex(pal::wrong) + "\" stroke-width=\"10\"")),
            {}, At(0, 0).fade(0))
        .key(3, At(0, 0).fade(1), Ease::QuadOut)
        .key(22, At(0, 0).fade(1))
        .key(wrongFrames, At(0, 0).fade(0), Ease::QuadOut);
    const double shakes[][2] = {{3, -14}, {7, 12}, {11, -10}, {15, 8}, {19, -5}, {23, 3}};
    auto t = c.place(face, "wrong1");
    for (auto [f, dx] : shakes) t.key(int(f), At(dx, 0).rotate(dx / 2), Ease::QuadOut);
    t.key(wrongFrames, At(0, 0), Ease::QuadOut);
    c.stopAt(wrongFrames);
    return c;
}

// Burst: the cookie swells and breaks into crumbs that fly out and fade among stars. A sum's
// cookie keeps its sum in sight as it rises and fades.
constexpr int burstFrames = 18;
SymbolId burstState(MovieBuilder& mb, Kind k, bool withLabel, const MatchTheCookiesVariant& row)
{
    ClipBuilder c = mb.clip({}, burstFrames);
    c.place(cookiePicture(mb, k, row, true), {}, At(0, 0))
        .key(4, At(0, 0).scale(1.12), Ease::QuadOut)
        .key(9, At(0, 0).scale(1.3).fade(0), Ease::QuadOut);
    const Color crumbColour = k == Kind::Result ? dough : cocoa;
    for (int n = 0; n < 8; ++n) {
        double a = 2 * std::numbers::pi * (n + 0.5) / 8;
        SymbolId crumb =
            picture(mb, {-18, -18, 36, 36},
                    path("M-14 -6L-2 -16L14 -8L12 10L-4 15L-15 6Z", fill(crumbColour)) +
                        circle({2, 0}, 4, fill(chip)));
        c.place(crumb, {}, At(30 * std::cos(a), 30 * std::sin(a)).scale(0.4), 4, burstFrames)
            .key(burstFrames, At(170 * std::cos(a), 170 * std::sin(a) + 30).rotate(200).fade(0),
                 Ease::QuadOut);
    }
    for (Point p : {Point{-90, -80}, Point{95, -60}, Point{10, 100}})
        c.place(kit::star(mb, 60), {}, At(p.x * 0.4, p.y * 0.4).scale(0.3), 3, burstFrames)
            .key(10, At(p.x, p.y).scale(1), Ease::QuadOut)
            .key(burstFrames, At(p.x * 1.2, p.y * 1.2).scale(0.8).fade(0));
    if (withLabel) {
        c.place(numTxt(mb, Kind::Expression, row, true), "numTxt", At(0, 0))
            .key(10, At(0, -20).scale(1.15), Ease::QuadOut)
            .key(burstFrames, At(0, -40).scale(1.2).fade(0));
    }
    c.stopAt(burstFrames).refuseInput();
    return c;
}

// A cookie of four frames: idle, tapped, wrong and burst.
SymbolId cookie(MovieBuilder& mb, Kind k, const MatchTheCookiesVariant& row)
{
    SymbolId face = cookieFace(mb, k, row);
    bool burstLabel = k == Kind::Expression && row.label == CookieLabel::OneText;
    ClipBuilder c = mb.clip({}, 4);
    c.place(face, "idle", {}, 1, 1);
    c.place(tappedState(mb, face), "tap", {}, 2, 2);
    c.place(wrongState(mb, face), "wrong", {}, 3, 3);
    c.place(burstState(mb, k, burstLabel, row), "burst", {}, 4, 4);
    for (int f = 1; f <= 4; ++f) c.stopAt(f);
    return c;
}

// The dim layer of the first round's hint, over the whole backdrop; touches go through it.
SymbolId tutorialLayer(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    const Rect r{-921.5, -384, 1843, 768};
    c.place(picture(mb, r, rect(r, 0, fill(pal::rgb(0x2B2A4C, 120)))));
    c.refuseInput();
    return c;
}

// The celebration after a round: a burst of confetti and stars about the middle.
SymbolId roundVictory(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 41);
    c.place(backdropFrame(mb));
    c.place(smallCelebration(mb), {}, {}, 2, 41);
    c.stopAt(41).refuseInput();
    return c;
}

void cookiesMovie(MovieBuilder& mb, const MatchTheCookiesVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy");
    SymbolId result = cookie(mb, Kind::Result, row), expression = cookie(mb, Kind::Expression, row);
    // Only the first four of each kind play; the others wait out of sight.
    for (int n = 1; n <= games::math::cookiesInMovie; ++n) {
        At at = n <= games::math::cookiePairs ? At() : At(-5000, -5000);
        root.place(result, fmt::format("obj{}", n), at);
        root.place(expression, fmt::format("cpy{}", n), at);
    }
    root.place(tutorialLayer(mb), "tutorial_bg").refuseInput();
    root.place(kit::hintHand(mb), "dragHand").refuseInput();
    root.place(roundVictory(mb), "victoryAnimation").refuseInput();
    root.place(celebrationWith(mb, "cookie"), "Conf").refuseInput();
    root.stopAt(1);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> cookiesSounds()
{
    return {music("Bg2.mp3", "Pots and Pans"),
            voice("match the pairs_Tovian.mp3", "Match the pairs!"),
            sharedEffect("CommonSounds/other sounds/BubbleBurst1.mp3", "BubblePop1"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime1.mp3", "SfxWindChime1"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::matchTheCookiesVariants(), lookOf, cookiesMovie, cookiesSounds);

}  // namespace

}  // namespace rz::art
