// The movies between two items: each covers the whole screen at its middle, so the next item is
// set up out of sight, and uncovers it again. The child `bg` ends the transition on its last
// frame; its first frame already has its full size, which the shell scales to 1.1 H.

#include <fmt/format.h>
#include <cmath>

#include "kit/svg.h"
#include "shell/shell_art.h"

namespace rz::shellart {

namespace pal = kit::palette;
namespace svg = kit::svg;
using movie::Ease;

namespace {

constexpr int frames = 36;  // a second and a half
constexpr double W = maxW, half = frames / 2.0;
const Rect area{-W / 2, -H / 2, W, H};

// The frame of the whole transition: nothing to see, but it holds the size still.
build::ClipBuilder frame(MovieBuilder& mb)
{
    auto bg = mb.clip({}, frames);
    bg.place(svg::picture(mb, area, svg::rect(area, 0, svg::fill(Color{0, 0, 0, 0}))), "frame",
             At(0, 0), 1, frames);
    bg.stopAt(frames);
    return bg;
}

SymbolId disc(MovieBuilder& mb, double r, Color c)
{
    return svg::picture(mb, {-r, -r, 2 * r, 2 * r}, svg::circle({0, 0}, r, svg::fill(c)));
}

// Bubbles of every colour swell until they fill the screen, then shrink away.
void bubbles(MovieBuilder& mb)
{
    auto bg = frame(mb);
    const Color colours[] = {pal::blue, pal::teal, pal::purple, pal::pink, pal::sun, pal::orange};
    svg::Scatter s(11);
    for (int i = 0; i < 28; ++i) {
        double x = -W / 2 + (i % 7 + 0.5) * W / 7 + s(-40, 40);
        double y = -H / 2 + (i / 7 + 0.5) * H / 4 + s(-30, 30);
        int start = 1 + int(s(0, 8));
        bg.place(disc(mb, 190, colours[i % 6]), fmt::format("bubble{}", i), At(x, y).scale(0.02), 1,
                 frames)
            .key(start, At(x, y).scale(0.02))
            .key(int(half), At(x, y).scale(1.05), Ease::BackOut)
            .key(int(half) + 4, At(x, y).scale(1.05))
            .key(frames - int(s(0, 6)), At(x, y).scale(0.02), Ease::QuadIn);
    }
    setRootTo(mb, bg, "bg");
}

// Two stage curtains close from the sides and open again.
void curtain(MovieBuilder& mb)
{
    auto bg = frame(mb);
    std::string folds;
    for (int i = 0; i < 8; ++i) {
        double x = i * (W / 2) / 8;
        folds += svg::rect({x, 0, W / 16, H}, 0,
                           svg::fill(i % 2 ? pal::coral : svg::darker(pal::coral, 0.15)));
    }
    SymbolId left = svg::picture(mb, {0, 0, W / 2 + 20, H},
                                 folds + svg::rect({W / 2 - 6, 0, 26, H}, 8, svg::fill(pal::sun)));
    bg.place(left, "left", At(-W, -H / 2), 1, frames)
        .key(int(half), At(-W / 2, -H / 2), Ease::QuadOut)
        .key(int(half) + 4, At(-W / 2, -H / 2))
        .key(frames, At(-W, -H / 2), Ease::QuadIn);
    bg.place(left, "right", At(W, -H / 2).scale(-1, 1), 1, frames)
        .key(int(half), At(W / 2, -H / 2).scale(-1, 1), Ease::QuadOut)
        .key(int(half) + 4, At(W / 2, -H / 2).scale(-1, 1))
        .key(frames, At(W, -H / 2).scale(-1, 1), Ease::QuadIn);
    setRootTo(mb, bg, "bg");
}

// A rainbow of bands sweeps across from the left and away to the right.
void rainbow(MovieBuilder& mb)
{
    auto bg = frame(mb);
    const Color bands[] = {pal::coral, pal::orange, pal::sun, pal::right, pal::blue, pal::purple};
    double bandH = H / 6;
    std::string body;
    for (int i = 0; i < 6; ++i)
        body += svg::rect({0, i * bandH, W + 200, bandH + 1}, 0, svg::fill(bands[i]));
    body += svg::path(fmt::format("M {} 0 Q {} {} {} {} L {} {} L {} 0 Z", W + 200, W + 320, H / 2,
                                  W + 200, H, W + 200, H, W + 200),
                      svg::fill(bands[2]));
    SymbolId sweep = svg::picture(mb, {0, 0, W + 330, H}, body);
    bg.place(sweep, "sweep", At(-W * 1.5 - 330, -H / 2), 1, frames)
        .key(int(half), At(-W / 2 - 100, -H / 2), Ease::QuadOut)
        .key(int(half) + 4, At(-W / 2 - 100, -H / 2))
        .key(frames, At(W / 2 + 40, -H / 2), Ease::QuadIn);
    setRootTo(mb, bg, "bg");
}

// Stars rain down thick enough to hide the screen, a monster cheering among them.
void stars(MovieBuilder& mb)
{
    auto bg = frame(mb);
    std::string night = svg::rect(area, 0, svg::fill(pal::rgb(0x2A2F6B)));
    SymbolId sky = svg::picture(mb, area, night);
    bg.place(sky, "night", At(0, -H), 1, frames)
        .key(int(half) - 2, At(0, 0), Ease::QuadOut)
        .key(int(half) + 4, At(0, 0))
        .key(frames, At(0, H), Ease::QuadIn);
    svg::Scatter s(5);
    for (int i = 0; i < 24; ++i) {
        double x = s(-W / 2 + 60, W / 2 - 60);
        double y = s(-H / 2 + 60, H / 2 - 60);
        bg.place(kit::star(mb, s(50, 90)), fmt::format("star{}", i), At(x, y - H).fade(0), 1,
                 frames)
            .key(int(half) - 2, At(x, y), Ease::QuadOut)
            .key(int(half) + 4, At(x, y))
            .key(frames, At(x, y + H).fade(0), Ease::QuadIn);
    }
    bg.place(kit::monster(mb, "blob", "yellow"), "buddy", At(0, H), 1, frames)
        .key(int(half), At(0, 200), Ease::BackOut)
        .key(int(half) + 4, At(0, 200))
        .key(frames, At(0, H + 300), Ease::QuadIn);
    setRootTo(mb, bg, "bg");
}

}  // namespace

const std::vector<Transition>& transitions()
{
    static const std::vector<Transition> all = {
        {"bubbles", bubbles}, {"curtain", curtain}, {"rainbow", rainbow}, {"stars", stars}};
    return all;
}

}  // namespace rz::shellart
