/*
 * Builds reward animations as clips that stop on their last frame: a popping star, a burst of
 * confetti and a long confetti rain with stars, an optional prize and an optional extra clip. The
 * private helpers draw still pictures, which the clips place again and again with keyed position,
 * scale, rotation and fade. Random values are drawn in sequence from a Scatter with a constant
 * seed, so an added or reordered draw changes the layout of what follows. The keys have to fit
 * within the clip's declared length.
 */
#include <cmath>

#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;
using build::At;

constexpr Color confettiColours[] = {pal::coral,  pal::sun,  pal::blue,   pal::right,
                                     pal::purple, pal::pink, pal::orange, pal::teal};

// Pieces of confetti: strips, dots, squiggles and little stars, about 24 across.
std::vector<SymbolId> confetti(MovieBuilder& mb)
{
    std::vector<SymbolId> pieces;
    for (size_t i = 0; i < std::size(confettiColours); ++i) {
        Color c = confettiColours[i];
        std::string art;
        // Eight colours over four forms give eight pieces, not every combination: strips are coral
        // and purple, dots sun and pink.
        switch (i % 4) {
            case 0:
                art = rect({-6, -11, 12, 22}, 3, fill(c));
                break;
            case 1:
                art = circle({0, 0}, 8, fill(c));
                break;
            case 2:
                art = path("M-10 4Q-5 -8 0 0T10 -4", stroke(c, 6));
                break;
            default:
                art = path(polygon(starPoints(5, {0, 0}, 11, 5)), fill(c));
                break;
        }
        pieces.push_back(picture(mb, {-13, -13, 26, 26}, art));
    }
    return pieces;
}

SymbolId starArt(MovieBuilder& mb, double size)
{
    double r = size / 2;
    std::string d = polygon(starPoints(5, {0, 0}, r, r * 0.48));
    std::string rounded = " stroke-linejoin=\"round\" stroke-width=\"" + num(r * 0.16) + "\"";
    std::string art =
        path(d, fill(pal::rgb(0xF2A818)),
             " transform=\"translate(0 " + num(r * 0.08) + ")\" stroke=\"#f2a818\"" + rounded) +
        path(d, fill(pal::sun), " stroke=\"#ffd43b\"" + rounded) +
        ellipse({-r * 0.2, -r * 0.25}, r * 0.12, r * 0.2, fill(pal::rgb(0xFFFFFF, 150)),
                " transform=\"rotate(30)\"");
    // The box reaches 1.1r up and 1.2r down, leaving room for the outline and for the darker copy
    // set 0.08r lower: at size 110 it runs from -60.5 to 66.
    return picture(mb, {-r * 1.1, -r * 1.1, r * 2.2, r * 2.3}, art);
}

SymbolId sparkle(MovieBuilder& mb, double r)
{
    return picture(mb, {-r, -r, 2 * r, 2 * r},
                   path(polygon(starPoints(4, {0, 0}, r, r * 0.3)), fill(pal::white)) +
                       circle({0, 0}, r * 0.25, fill(pal::sunHalo)));
}

// Real bounds on frame 1 with nothing to see: code measures and places celebrations by them.
SymbolId frameOf(MovieBuilder& mb, Rect r)
{
    return picture(mb, r, "");
}

}  // namespace

SymbolId star(MovieBuilder& mb, double size)
{
    build::ClipBuilder c = mb.clip({}, 26);
    c.place(starArt(mb, size), {}, At(0, 0).scale(0.1).fade(0))
        .key(8, At(0, 0).scale(1.25).rotate(20), Ease::BackOut)
        .key(12, At(0, 0).scale(1).rotate(0), Ease::QuadOut)
        .key(20, At(0, 0).scale(1), Ease::Linear)
        .key(26, At(0, 0).scale(1.3).fade(0), Ease::QuadIn);
    SymbolId spark = sparkle(mb, size * 0.22);
    for (int i = 0; i < 5; ++i) {
        // Five directions 72 degrees apart, starting straight up. The sparks end at 0.75 of the
        // size, outside the star's radius of 0.5: for size 100 they are 30 out at frame 6 and
        // finish at 75.
        double a = (i * 72 - 90) * M_PI / 180, d = size * 0.75;
        c.place(spark, {}, At(0, 0).scale(0.2).fade(0), 4)
            .key(6, At(std::cos(a) * d * 0.4, std::sin(a) * d * 0.4).scale(0.8))
            .key(16, At(std::cos(a) * d, std::sin(a) * d).scale(0.3).rotate(90).fade(0),
                 Ease::QuadOut);
    }
    c.stopAt(26).refuseInput();
    return c;
}

SymbolId roundCelebration(MovieBuilder& mb, double size)
{
    const int frames = 40;
    const double half = size / 2, margin = 20;
    build::ClipBuilder c = mb.clip({}, frames);
    c.place(frameOf(mb, {-half, -half, size, size}));
    std::vector<SymbolId> pieces = confetti(mb);
    Scatter r(17);
    // Everything starts as a seed at the centre and flies out, so a small burst grows too.
    const double s = std::clamp(size / 320, 0.3, 1.8);
    for (int i = 0; i < 48; ++i) {
        // The square root spreads the pieces evenly over the area instead of crowding the middle,
        // and the lower limit of 0.08 keeps the reach above 28% of the usable radius.
        double a = r(0, 2 * M_PI), reach = std::sqrt(r(0.08, 1)) * (half - margin * s);
        Point out{std::cos(a) * reach, std::sin(a) * reach * 0.8 - half * 0.1};
        double spin = r(-540, 540), fall = r(0.06, 0.16) * half;
        // Launches are staggered over the first few frames; the flight key at f0 + 11 still falls
        // well before the settling key at frame 35.
        int f0 = 1 + int(r(0, 4));
        Point rest{out.x, std::min(out.y + fall, half - margin * s)};
        c.place(pieces[size_t(i) % pieces.size()], {}, At(0, 0).scale(0.1).fade(0), 1)
            .key(f0, At(0, 0).scale(0.1).fade(0))
            .key(f0 + 1, At(0, 0).scale(0.3 * s))
            .key(f0 + 11, At(out.x * 0.85, out.y * 0.85).scale(s).rotate(spin * 0.4), Ease::QuadOut)
            .key(frames - 5, At(rest.x, rest.y).scale(s).rotate(spin), Ease::SineInOut)
            .key(frames, At(rest.x, rest.y).scale(s * 0.6).rotate(spin).fade(0), Ease::QuadIn);
    }
    SymbolId spark = sparkle(mb, 16);
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3, d = (half - margin * s) * 0.55;
        c.place(spark, {}, At(0, 0).scale(0.1).fade(0), 1)
            .key(3, At(0, 0).scale(0.3 * s))
            .key(14, At(std::cos(a) * d, std::sin(a) * d).scale(1.4 * s).rotate(90), Ease::QuadOut)
            .key(24, At(std::cos(a) * d, std::sin(a) * d).scale(0.2 * s).rotate(180).fade(0),
                 Ease::QuadIn);
    }
    c.stopAt(frames).refuseInput();
    return c;
}

SymbolId finalCelebration(MovieBuilder& mb, Size size, std::string_view prize, Point at,
                          double prizeSize, std::optional<SymbolId> company)
{
    const int frames = 108;
    const double hw = size.w / 2, hh = size.h / 2, margin = 34;
    build::ClipBuilder c = mb.clip({}, frames);
    c.place(frameOf(mb, {-hw, -hh, size.w, size.h}));
    std::vector<SymbolId> pieces = confetti(mb);
    Scatter r(29);
    // Rain: pieces enter at the top in waves and flutter down to the bottom.
    for (int i = 0; i < 120; ++i) {
        double sway = r(20, 50), spin = r(-720, 720), s = r(1.4, 2.2);
        // Keeping x a full sway plus the margin from the sides lets the flutter swing without
        // entering the margin: at width 1000 and sway 50, x stays within 416 of the centre and the
        // swing within 466.
        double x = r(-hw + margin + sway, hw - margin - sway), start = r(2, 50),
               fallFrames = r(40, 60);
        // The fall is cut to end by frame 106, which leaves two frames for the fade below.
        int f0 = int(start), f1 = std::min(frames - 2, int(start + fallFrames));
        auto tb =
            c.place(pieces[size_t(i) % pieces.size()], {}, At(x, -hh + margin).scale(s).fade(0), 1);
        // The hidden pose is keyed again at f0 so that the piece waits unseen; otherwise it would
        // fade in gradually from frame 1.
        tb.key(f0, At(x, -hh + margin).scale(s).fade(0)).key(f0 + 1, At(x, -hh + margin).scale(s));
        for (int k = 1; k <= 3; ++k) {
            double u = k / 3.0;
            // With f0 = 20 and f1 = 70 the three keys land on frames 37, 53 and 70, swinging
            // right, left and right.
            int f = f0 + 1 + int((f1 - f0 - 1) * u);
            tb.key(f,
                   At(x + sway * (k % 2 ? 1 : -1), -hh + margin + (size.h - 2 * margin) * u)
                       .scale(s)
                       .rotate(spin * u),
                   Ease::SineInOut);
        }
        tb.key(std::min(frames, f1 + 2), At(x, hh - margin).scale(s).rotate(spin).fade(0));
    }
    // Stars pop up over the scene, one after another.
    SymbolId bigStar = starArt(mb, 110);
    for (int i = 0; i < 9; ++i) {
        Point p{r(-hw * 0.75, hw * 0.75), r(-hh * 0.6, hh * 0.6)};
        // The last star starts at 4 + 8 * 9 = 76 and is gone at 106, within the 108 frames;
        // another star or a wider spacing would need a longer clip.
        int f0 = 4 + i * 9;
        c.place(bigStar, {}, At(p.x, p.y).scale(0.1).fade(0), 1)
            .key(f0, At(p.x, p.y).scale(0.1).fade(0))
            .key(f0 + 8, At(p.x, p.y).scale(r(0.7, 1.1)).rotate(r(-25, 25)), Ease::BackOut)
            .key(f0 + 22, At(p.x, p.y).scale(0.9), Ease::Linear)
            .key(f0 + 30, At(p.x, p.y - 20).scale(0.4).fade(0), Ease::QuadIn);
    }
    if (!prize.empty()) {
        const double half = prizeSize / 2;
        c.place(kit::picture(mb, prize, {-half, -half, prizeSize, prizeSize}), {},
                At(at.x, at.y + 40).scale(0.2).fade(0))
            .key(10, At(at.x, at.y).scale(1.1), Ease::BackOut)
            .key(16, At(at.x, at.y), Ease::QuadOut)
            .key(96, At(at.x, at.y - 10).scale(1.05), Ease::SineInOut)
            .key(frames, At(at.x, at.y - 10).scale(1.05));
    }
    // Placed last so that it lies over the rest, from the frame where the prize has settled.
    if (company) c.place(*company, "company", {}, 16, frames);
    c.stopAt(frames).refuseInput();
    return c;
}

}  // namespace rz::kit
