// The movie and sounds of the jelly games: a backdrop, the heading bar across the top, eight
// jellies of eight colours with their expression fields, fifty splats of one white shape that the
// game tints in the colour of the jelly, the sponge that wipes the marks, a monster friend in the
// front corner and the final confetti.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "content/content_class.h"
#include "games/math/jellies/SplatTheJellies.h"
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

using games::math::SplatTheJelliesVariant;

using Look = BackdropAndMonster;

Look lookOf(const SplatTheJelliesVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// A jelly stands 200 high about its middle and 170 across, so that at 0.3 H it stays narrower
// than a fifth of a 4:3 screen.
constexpr double jellyW = 170, jellyH = 200, exprSize = 46;
// The splat's art, with the frame it keeps from its first frame on.
constexpr double splatSize = 220;
constexpr int splatFrames = 12;
// The heading bar, scaled by the game to the screen's width.
constexpr double barW = 1700, barH = 120, headingSize = 74;

// The jelly colours, in the order of their numbers.
constexpr std::array<uint32_t, 8> jellyColours = {0xFF4600, 0xFF0000, 0xFFEE00, 0x7215FF,
                                                  0xFF00C4, 0x00FF00, 0x0000FF, 0xA10000};

// A wobbly dome with a frilled skirt, a shine, two eyes and a smile; the expression sits on a
// pale belly patch so that it reads on every colour.
std::string jellyBody(Color c)
{
    Color rim = darker(c, 0.25), shine = pal::rgb(0xFFFFFF, 150);
    std::string body = path(
        "M-78 40C-86 -40 -50 -96 0 -96C50 -96 86 -40 78 40"
        "Q68 62 52 50Q38 72 22 54Q6 76 -10 54Q-26 74 -40 52Q-58 68 -78 40Z",
        fill(c), fmt::format(" stroke=\"{}\" stroke-width=\"5\"", hex(rim)));
    std::string face =
        ellipse({-34, -62}, 12, 20, fill(shine)) + circle({-24, -34}, 9, fill(pal::white)) +
        circle({24, -34}, 9, fill(pal::white)) + circle({-22, -33}, 5, fill(pal::ink)) +
        circle({26, -33}, 5, fill(pal::ink)) + path("M-12 -16Q0 -6 12 -16", stroke(pal::ink, 4));
    std::string belly = rect({-62, -4, 124, 50}, 22, fill(pal::rgb(0xFFFFFF, 215)));
    return body + face + belly;
}

SymbolId jelly(MovieBuilder& mb, Color c)
{
    ClipBuilder j = mb.clip();
    j.place(picture(mb, {-jellyW / 2, -jellyH / 2, jellyW, jellyH}, jellyBody(c)));
    j.place(kit::label(mb, "", exprSize, pal::ink, movie::Align::Centre,
                       {-60, 21 - exprSize * 0.65, 120, exprSize * 1.3}, pal::white),
            "txt");
    j.stopAt(1);
    return j;
}

// One splat of paint, white so that a tint gives it any colour: a blob with a ring of drops,
// bursting from a small seed to its full size. The empty frame around it holds the full size
// from the first frame on.
std::string splatBody()
{
    std::string drops;
    for (int k = 0; k < 9; ++k) {
        double a = k * 40 * 3.14159265 / 180;
        double d = 70 + (k % 3) * 14, r = 10 + (k % 2) * 6;
        drops += circle({d * std::cos(a), d * std::sin(a)}, r, fill(pal::white));
    }
    return path(
               "M0 -62C30 -70 44 -40 60 -30C78 -18 66 10 58 28C48 52 22 66 0 60"
               "C-26 68 -50 50 -58 28C-70 4 -72 -24 -50 -40C-36 -56 -20 -58 0 -62Z",
               fill(pal::white)) +
           drops;
}

SymbolId splat(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, splatFrames);
    c.place(picture(mb, {-splatSize / 2, -splatSize / 2, splatSize, splatSize}, ""));
    c.place(picture(mb, {-splatSize / 2, -splatSize / 2, splatSize, splatSize}, splatBody()), {},
            At().scale(0.15))
        .key(5, At().scale(1.15), Ease::QuadOut)
        .key(8, At().scale(0.95), Ease::SineInOut)
        .key(splatFrames, At(), Ease::SineInOut);
    c.stopAt(splatFrames).refuseInput();
    return c;
}

// The heading bar: a band of sky blue with a darker lip and the heading's field across it.
SymbolId heading(MovieBuilder& mb)
{
    const Rect r{-barW / 2, -barH / 2, barW, barH};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(r), lipped(r, 30, pal::skyPanel, pal::blueLip)));
    c.place(kit::label(mb, "", headingSize, pal::ink, movie::Align::Centre,
                       {-barW / 2 + 40, -headingSize * 0.65, barW - 80, headingSize * 1.3},
                       pal::skyPanel),
            "txt");
    c.refuseInput();
    return c;
}

// The sponge that wipes the marks: a yellow block with its pores under a green scrubbing layer.
SymbolId sponge(MovieBuilder& mb)
{
    std::string pores;
    for (auto [x, y, r] : std::array<std::array<double, 3>, 7>{{{-30, 4, 6},
                                                                {-8, 16, 5},
                                                                {18, 2, 7},
                                                                {34, 20, 5},
                                                                {-20, 28, 4},
                                                                {6, 30, 4},
                                                                {-40, 24, 4}}})
        pores += circle({x, y}, r, fill(pal::rgb(0xD9A900)));
    std::string body = rect({-56, -34, 112, 26}, 10, fill(pal::rgb(0x3FA34D))) +
                       rect({-56, -14, 112, 54}, 12, fill(pal::rgb(0xFFD23F))) + pores +
                       path("M-44 -40Q-30 -52 -16 -40", stroke(pal::rgb(0x9BE7FF), 5)) +
                       path("M10 -44Q24 -56 38 -44", stroke(pal::rgb(0x9BE7FF), 5));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-60, -60, 120, 104}, body));
    return c;
}

void splatTheJelliesMovie(MovieBuilder& mb, const SplatTheJelliesVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy");
    SymbolId mark = splat(mb);
    for (int n = 1; n <= 50; ++n) root.place(mark, fmt::format("anima{}", n), At(-1000, -1000));
    for (size_t k = 0; k < jellyColours.size(); ++k)
        root.place(jelly(mb, Color::rgb(jellyColours[k])), fmt::format("jelly{}", k + 1),
                   At(-1000, -1000));
    // The sponge keeps the place and size it is drawn with, below the home button.
    root.place(sponge(mb), "back", At(70, 250));
    root.place(heading(mb), "head");
    root.place(celebrationWith(mb, "trophy"), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> splatTheJelliesSounds()
{
    return {buildersMusic(),
            voice("splat the jellies which equal to...._Tovian.mp3",
                  "Splat the jellies which equal to"),
            sharedEffect("CommonSounds/other sounds/Splat1.mp3", "Splat1"),
            sharedEffect("CommonSounds/Sfx/SfxSurfaceWipe1.mp3", "SfxSurfaceWipe1"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::splatTheJelliesVariants(), lookOf,
                                     splatTheJelliesMovie, splatTheJelliesSounds);

}  // namespace

}  // namespace rz::art
