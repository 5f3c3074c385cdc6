// The movie and sounds of the balloon games: a sky over the scene's ground with a friend standing
// in a corner, the heading with its number at the top, and five balloons on strings, each with
// its sum on a paper tag.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

#include "content/content_class.h"
#include "games/math/balloons/PopTheBalloons.h"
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

using games::math::PopTheBalloonsVariant;

using Look = BackdropAndMonster;

Look lookOf(const PopTheBalloonsVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// A balloon hangs from the end of its string, its origin, so that a balloon sent a little above
// the screen's top has left it whole. The body is an oval above the string.
constexpr double bodyY = -215, bodyRx = 112, bodyRy = 128, stringEnd = 28;
constexpr double balloonTop = bodyY - bodyRy, artMargin = 4;
constexpr double balloonHeight = stringEnd - balloonTop + 2 * artMargin;  // as the game sizes it
// The game sizes balloons and the pop by height and stands the pop where the balloon stood, so
// the pop's burst is drawn as far above its origin as the body is above the balloon's.
constexpr double balloonShare = 0.38, blastShare = 0.1, burstSize = 200;
constexpr double burstY = bodyY / balloonHeight * balloonShare / blastShare * burstSize;

constexpr std::array<Color, games::math::balloonLooks> looks = {
    pal::coral, pal::blue, pal::sun, pal::teal, pal::purple, pal::pink, pal::orange, pal::right};

// The body, its knot and its string, with a shine, in one colour.
std::string balloonArt(Color c)
{
    const double knot = bodyY + bodyRy;
    return path(fmt::format("M0 {}C-14 {} 14 {} 0 {}S-12 {} 0 {}", knot + 12, knot + 40, knot + 60,
                            knot + 78, stringEnd - 20, stringEnd),
                stroke(pal::ink, 3)) +
           path(fmt::format("M-12 {}L12 {}L0 {}Z", knot + 14, knot + 14, knot - 4),
                fill(darker(c))) +
           ellipse({0, bodyY}, bodyRx, bodyRy, fill(c)) +
           ellipse({0, bodyY + 6}, bodyRx - 6, bodyRy - 6, fill(c),
                   fmt::format(" stroke=\"{}\" stroke-width=\"6\" stroke-opacity=\"0.25\"",
                               hex(darker(c)))) +
           ellipse({-48, bodyY - 62}, 18, 34, fill(pal::rgb(0xFFFFFF, 140)),
                   fmt::format(" transform=\"rotate(30 -48 {})\"", bodyY - 62));
}

// The balloon's picture and its tag; at rest on frame 1, from frame 2 it lets out its air,
// whizzing round and shrinking away.
constexpr int deflateFrames = 20;
SymbolId inside2(MovieBuilder& mb, Color c)
{
    ClipBuilder in = mb.clip({}, deflateFrames);
    const Rect bounds{-bodyRx - artMargin, balloonTop - artMargin, 2 * (bodyRx + artMargin),
                      balloonHeight};
    const Rect tag{-104, bodyY - 44, 208, 88};
    SymbolId art = picture(
        mb, bounds,
        balloonArt(c) + rect(tag, 22, fill(pal::paper)) + rect(tag, 22, stroke(pal::paperLip, 4)));
    SymbolId text = kit::label(mb, "", 48, pal::ink, movie::Align::Centre,
                               {-100, bodyY - 40, 200, 80}, pal::paper);
    auto deflate = [](build::TrackBuilder t) {
        t.key(2, At(0, 0))
            .key(6, At(-24, -40).rotate(-16).scale(0.85), Ease::QuadOut)
            .key(10, At(28, -90).rotate(20).scale(0.65), Ease::SineInOut)
            .key(14, At(-22, -140).rotate(-24).scale(0.45), Ease::SineInOut)
            .key(18, At(12, -190).rotate(14).scale(0.25), Ease::SineInOut)
            .key(deflateFrames, At(0, -210).scale(0.15).fade(0));
    };
    deflate(in.place(art));
    deflate(in.place(text, "balloonText"));
    // The part of the balloon that must stay clear of its neighbour: the body, a little inside.
    in.place(picture(mb, {-96, balloonTop + 8, 192, 2 * bodyRy - 16}, ""), "hitObject");
    in.stopAt(1).stopAt(deflateFrames);
    return in;
}

// Swaying gently on its string, for ever.
constexpr int swayFrames = 72;
SymbolId inside1(MovieBuilder& mb, Color c)
{
    ClipBuilder in = mb.clip({}, swayFrames);
    in.place(inside2(mb, c), "Inside2", At(0, 0))
        .key(18, At(0, -6).rotate(3), Ease::SineInOut)
        .key(36, At(0, 0), Ease::SineInOut)
        .key(54, At(0, -6).rotate(-3), Ease::SineInOut)
        .key(swayFrames, At(0, 0), Ease::SineInOut);
    return in;
}

// A balloon in its eight looks, one per frame.
SymbolId balloon(MovieBuilder& mb, const std::array<SymbolId, games::math::balloonLooks>& inside)
{
    ClipBuilder c = mb.clip({}, games::math::balloonLooks);
    for (int f = 1; f <= games::math::balloonLooks; ++f) {
        c.place(inside[size_t(f - 1)], "Inside1", {}, f, f);
        c.stopAt(f);
    }
    return c;
}

// The pop: a flash and shreds of rubber flying out, drawn `burstY` above the origin. Frame 1
// holds the bounds the game sizes it by and shows nothing; the burst then flies out well beyond
// them, about as wide as the balloon was.
SymbolId blast(MovieBuilder& mb)
{
    constexpr int frames = 12;
    const double half = burstSize / 2;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-half, burstY - half, burstSize, burstSize}, ""));
    std::string flash;
    for (Point p : starPoints(8, {0, 0}, 60, 26)) flash += fmt::format("{},{} ", p.x, p.y);
    c.place(picture(mb, {-62, -62, 124, 124},
                    path("M" + flash + "Z", fill(pal::sun)) + circle({0, 0}, 22, fill(pal::white))),
            {}, At(0, burstY).scale(0.2), 2, frames)
        .key(5, At(0, burstY).scale(2.2).rotate(20), Ease::QuadOut)
        .key(frames, At(0, burstY).scale(2.6).rotate(30).fade(0));
    for (int k = 0; k < 7; ++k) {
        double a = k * 2 * std::numbers::pi / 7 + 0.3;
        Point to{170 * std::cos(a), burstY + 170 * std::sin(a)};
        c.place(picture(mb, {-14, -9, 28, 18},
                        path("M-14 -4L10 -9L14 6L-8 9Z", fill(looks[size_t(k)]))),
                {}, At(0, burstY).scale(0.8), 2, frames)
            .key(frames, At(to.x, to.y).scale(1.6).rotate(k * 50.0).fade(0), Ease::QuadOut);
    }
    c.stopAt(frames).refuseInput();
    return c;
}

// The heading: painted words and the number field, "Which make 15 ?".
SymbolId heading(MovieBuilder& mb)
{
    const Rect face{-390, -62, 780, 124};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 40, pal::paper, pal::paperLip)));
    c.place(kit::label(mb, "Which make", 72, pal::ink, movie::Align::Right, {-376, -58, 446, 116}));
    c.place(kit::label(mb, "", 72, pal::ink, movie::Align::Left, {86, -58, 290, 116}), "queText");
    return c;
}

// The sky and ground of the declared backdrop, with the friend on the ground in the front left
// corner of the middle 4:3.
SymbolId scene(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    c.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy",
            At(-392, 372).scale(0.58));
    return c;
}

// The end: confetti and a trophy over the whole backdrop, from frame 2. Frame 1 holds the
// backdrop's bounds and shows nothing, so the clip waits unseen until the game plays it and rests
// unseen when the game sends it back.
SymbolId finale(MovieBuilder& mb)
{
    constexpr int frames = 109;
    ClipBuilder c = mb.clip({}, frames);
    c.place(backdropFrame(mb));
    c.place(celebrationWith(mb, "trophy"), {}, {}, 2, frames);
    c.stopAt(1).stopAt(frames).refuseInput();
    return c;
}

void balloonsMovie(MovieBuilder& mb, const PopTheBalloonsVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root", 3);
    auto place = [&](SymbolId s, std::string_view name) { return root.place(s, name, {}, 3, 3); };
    place(scene(mb, look), "bg");
    std::array<SymbolId, games::math::balloonLooks> inside{};
    for (size_t k = 0; k < looks.size(); ++k) inside[k] = inside1(mb, looks[k]);
    SymbolId loon = balloon(mb, inside);
    for (int k = 1; k <= games::math::balloonCount; ++k) place(loon, fmt::format("Balloon{}", k));
    place(heading(mb), "Problem");
    place(blast(mb), "blast");
    place(roundCelebrationOfHeight(mb, row.victoryHeight), "victoryAnimation").refuseInput();
    place(finale(mb), "confettiFinal").refuseInput();
    root.stopAt(1).stopAt(3);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> balloonsSounds()
{
    return {music("Bg15.mp3", "Busy Bees"),
            voice("pop the balloons_Tovian.mp3", "Pop the balloons!"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/whistle/Whistle5.mp3", "Whistle5"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime1.mp3", "SfxWindChime1"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::popTheBalloonsVariants(), lookOf, balloonsMovie, balloonsSounds);

}  // namespace

}  // namespace rz::art
