#include <cmath>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::kit {

namespace {

using namespace svg;
using namespace scenery;
namespace pal = palette;

constexpr double bandHeight = climbingWorldSize.h / 4;

// A bird that flaps on a loop of 12 frames; code stops it on frame 1 and it glides.
SymbolId bird(MovieBuilder& mb, Color body)
{
    auto pose = [&](double lift) {
        std::string wings = path(fmt::format("M-26 {}Q-12 {} 0 2Q12 {} 26 {}", num(-lift),
                                             num(-lift - 10), num(-lift - 10), num(-lift)),
                                 stroke(darker(body, 0.2), 6));
        return wings + ellipse({0, 4}, 12, 8, fill(body)) + circle({10, 0}, 6, fill(body)) +
               path("M15 -1L22 1L15 3Z", fill(pal::orange)) + circle({11, -2}, 1.6, fill(pal::ink));
    };
    SymbolId up = picture(mb, {-30, -26, 60, 40}, pose(12));
    SymbolId down = picture(mb, {-30, -26, 60, 40}, pose(-8));
    build::ClipBuilder c = mb.clip({}, 12);
    c.place(up, {}, {}, 1, 6);
    c.place(down, {}, {}, 7, 12);
    return c;
}

SymbolId owl(MovieBuilder& mb)
{
    const Color body = pal::rgb(0xA9784F), belly = pal::rgb(0xEBD3B3);
    auto pose = [&](bool open) {
        std::string s = ellipse({0, 0}, 26, 32, fill(body)) + ellipse({0, 8}, 17, 20, fill(belly));
        s += path("M-22 -26L-14 -40L-8 -28ZM22 -26L14 -40L8 -28Z", fill(body));
        for (double x : {-10.0, 10.0}) {
            s += circle({x, -12}, 9, fill(pal::white));
            s += open
                     ? circle({x, -12}, 4.5, fill(pal::ink))
                     : path(fmt::format("M{} -12H{}", num(x - 6), num(x + 6)), stroke(pal::ink, 3));
        }
        return s + path("M-4 -4L0 3L4 -4Z", fill(pal::orange)) +
               path("M-10 31L-6 38M10 31L6 38", stroke(pal::orange, 4));
    };
    SymbolId awake = picture(mb, {-30, -44, 60, 86}, pose(true));
    SymbolId blink = picture(mb, {-30, -44, 60, 86}, pose(false));
    build::ClipBuilder c = mb.clip({}, 48);
    c.place(awake, {}, {}, 1, 44);
    c.place(blink, {}, {}, 45, 48);
    return c;
}

std::string balloon(Point c, double r, Color col)
{
    return path(fmt::format("M{} {}Q{} {} {} {}", num(c.x), num(c.y + r * 1.15), num(c.x - 8),
                            num(c.y + r * 1.8), num(c.x + 4), num(c.y + r * 2.6)),
                stroke(pal::rgb(0xFFFFFF, 200), 2.5)) +
           ellipse(c, r, r * 1.18, fill(col)) +
           path(fmt::format("M{} {}L{} {}L{} {}Z", num(c.x - 6), num(c.y + r * 1.22), num(c.x + 6),
                            num(c.y + r * 1.22), num(c.x), num(c.y + r * 1.1)),
                fill(darker(col, 0.2))) +
           ellipse({c.x - r * 0.35, c.y - r * 0.4}, r * 0.22, r * 0.32,
                   fill(pal::rgb(0xFFFFFF, 90)));
}

// A band of sky from `y0` down (the world's bottom is 0, up is negative), with clouds and balloons.
std::string skyBand(double y0, uint32_t seed, bool balloons)
{
    Scatter r(seed);
    std::string s = rect({0, y0, climbingWorldSize.w, bandHeight + 2}, 0, fill("g"));
    for (int i = 0; i < 4; ++i) {
        double w = r(150, 260);
        s += cloud({r(w / 2, climbingWorldSize.w - w / 2), y0 + r(w * 0.5, bandHeight - 20)}, w);
    }
    if (balloons) {
        const Color colours[] = {pal::coral, pal::sun, pal::teal, pal::pink};
        for (int i = 0; i < 2; ++i)
            s += balloon({r(80, climbingWorldSize.w - 80), y0 + r(80, bandHeight - 140)}, r(22, 32),
                         colours[size_t(seed + i) % 4]);
    }
    return s;
}

std::string bandDefs(Color top, Color low)
{
    return linear("g", {{0, top}, {1, low}});
}

// The bottom of the world: far hills, a line of trees and bushes, flowers.
std::string countryside()
{
    const double w = climbingWorldSize.w, b = 0;
    std::string s = path(ridge(0, w, b - 300, b + 2, 60, 1.5, 0.3), fill(pal::hillFar));
    s += mountain({180, b - 330}, 420, 240, pal::rgb(0xA7D3C6), true);
    s += mountain({820, b - 360}, 460, 270, pal::rgb(0x9FCCBE), true);
    s += path(ridge(0, w, b - 190, b + 2, 40, 2.1, 0.7), fill(pal::grassLight));
    for (double x : {60.0, 250.0, 760.0, 950.0}) s += tree({x, b - 150}, 170, pal::leaf);
    s += tree({470, b - 170}, 120, pal::leafDark) + pine({640, b - 160}, 150, pal::leafDark, false);
    s += path(ridge(0, w, b - 110, b + 2, 22, 1.3, 0.1), fill(pal::grass));
    s += bush({140, b - 70}, 120, pal::leaf) + bush({860, b - 60}, 140, pal::leafDark);
    Scatter r(11);
    for (int i = 0; i < 26; ++i)
        s += flower({r(20, w - 20), r(b - 90, b - 10)}, r(6, 10), i % 3 ? pal::white : pal::pink);
    return s;
}

}  // namespace

SymbolId climbingWorld(MovieBuilder& mb, int part)
{
    // Each quarter of the height is a picture of its own, so that what is off screen costs nothing.
    const Color bands[] = {pal::rgb(0x2F7ED8), pal::rgb(0x3F93E4), pal::rgb(0x56A9EE),
                           pal::rgb(0x74BFF4), pal::rgb(0x9AD3F8), pal::rgb(0xC2E6FC),
                           pal::rgb(0xDDF3FF)};
    build::ClipBuilder c = mb.clip();
    const double W = climbingWorldSize.w;
    // The repeating sky deepens to its middle and pales again, so that it meets the bottom part
    // and itself alike.
    const int repeating[][2] = {{3, 2}, {2, 1}, {1, 2}, {2, 3}};
    for (int i = 0; i < 4; ++i) {
        // Band 0 is the top of the part; the lower part ends in the palest sky.
        int shade = part == 0 ? 3 + i : i;
        int top = part == 2 ? repeating[i][0] : shade;
        int bottom = part == 2 ? repeating[i][1] : std::min(shade + 1, 6);
        double y0 = -climbingWorldSize.h + i * bandHeight;
        std::string body = skyBand(y0, uint32_t(part * 10 + i + 1), part != 0 || i < 2);
        if (part == 0 && i == 3) body += countryside();
        c.place(picture(mb, {0, y0, W, bandHeight + 2}, body, bandDefs(bands[top], bands[bottom])));
    }
    SymbolId flyer = bird(mb, part == 0 ? pal::rgb(0x5B7BD8) : pal::rgb(0xE86A8F));
    // The lowest stays in sight at every screen width, neither half above the top edge.
    // The repeating sky, which a game may widen to 2.4 times H, keeps it clear of a 0.1 H bar at
    // the top.
    const Point birds[] = {
        {740, part == 2 ? -340.0 : -390.0}, {720, -900}, {420, -1500}, {800, -2200}};
    int n = 0;
    for (Point p : birds) c.place(flyer, fmt::format("bird{}", ++n), At(p.x, p.y));
    if (part == 0) c.place(owl(mb), "owl1", At(250, -330));
    return c;
}

}  // namespace rz::kit
