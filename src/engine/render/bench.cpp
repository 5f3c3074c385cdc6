// Milliseconds per frame for a full-screen scene at 1920x1080: a layered backdrop and 30
// pictures, drawn from vectors, from the bitmap cache, moving, and turning.
//
//   rozuv-render-bench [frames] [part of a case's name]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/render/painter.h"

using namespace rz;

namespace {

constexpr int screenW = 1920, screenH = 1080;
constexpr double k = 0.5523;  // cubic handle length of a quarter circle

movie::PathCommand cmd(movie::PathCommand::Op op, std::initializer_list<float> p)
{
    // Values fill p from the front in the order the operation reads them: six for a cubic (two
    // handles, then the end point), two for a move or line, none for a close.
    movie::PathCommand c{op};
    int i = 0;
    for (float v : p) c.p[i++] = v;
    return c;
}

// Four cubics, one per quarter, starting and ending at the rightmost point. Each handle is k times
// the radius, so a radius of 100 gives handles of 55.23.
std::vector<movie::PathCommand> ellipse(float cx, float cy, float rx, float ry)
{
    using Op = movie::PathCommand::Op;
    float kx = float(k) * rx, ky = float(k) * ry;
    return {cmd(Op::Move, {cx + rx, cy}),
            cmd(Op::Cubic, {cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry}),
            cmd(Op::Cubic, {cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy}),
            cmd(Op::Cubic, {cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry}),
            cmd(Op::Cubic, {cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy}),
            cmd(Op::Close, {})};
}

movie::Paint solid(uint32_t rgb)
{
    return {Color::rgb(rgb), {}};
}

movie::Paint linear(float x0, float y0, float x1, float y1, uint32_t a, uint32_t b)
{
    // The radius slot stays 0 for a linear gradient; radial below leaves the second point at 0
    // instead. Both return a default flat colour beside the gradient.
    movie::Gradient g{movie::Gradient::Kind::Linear, x0, y0, x1, y1, 0, {}};
    g.stops = {{0.f, Color::rgb(a)}, {1.f, Color::rgb(b)}};
    return {Color{}, g};
}

movie::Paint radial(float cx, float cy, float r, uint32_t a, uint32_t b)
{
    movie::Gradient g{movie::Gradient::Kind::Radial, cx, cy, 0, 0, r, {}};
    g.stops = {{0.f, Color::rgb(a)}, {1.f, Color::rgb(b)}};
    return {Color{}, g};
}

// Builds 53 parts from back to front: sky, sun, 24 cloud puffs, three hills and 24 dots. Sizes are
// in stage units, and the positions of clouds and dots assume a width near the 1843 that makeScene
// passes.
movie::Shape backdrop(double w, double h)
{
    using Op = movie::PathCommand::Op;
    movie::Shape s;
    auto fw = float(w), fh = float(h);
    s.parts.push_back({{cmd(Op::Move, {0, 0}), cmd(Op::Line, {fw, 0}), cmd(Op::Line, {fw, fh}),
                        cmd(Op::Line, {0, fh}), cmd(Op::Close, {})},
                       linear(0, 0, 0, fh, 0x7EC8F2, 0xDFF4FF),
                       {},
                       0,
                       false});
    s.parts.push_back({ellipse(fw * 0.8f, 130, 70, 70),
                       radial(fw * 0.8f, 130, 70, 0xFFF6A0, 0xFFC93C),
                       {},
                       0,
                       false});
    for (int i = 0; i < 8; ++i) {
        float cx = 120 + 230.f * i, cy = 110 + 40.f * (i % 3);
        for (int j = 0; j < 3; ++j) {
            // Puffs sit 40 apart with a horizontal radius of 46, so the three overlap into one
            // cloud. The middle one is raised by 12.
            s.parts.push_back({ellipse(cx + 40.f * j, cy - 12.f * (j % 2), 46, 30),
                               solid(0xFFFFFF),
                               {},
                               0,
                               false});
        }
    }
    uint32_t hills[] = {0x8FD694, 0x5FBF6A, 0x3FA452};
    for (int layer = 0; layer < 3; ++layer) {
        // With a height of 768 the base lines fall at about 422, 515 and 607, so each later hill
        // starts lower and leaves the earlier one showing above it.
        float base = fh * (0.55f + 0.12f * layer);
        std::vector<movie::PathCommand> p{cmd(Op::Move, {0, fh}), cmd(Op::Line, {0, base})};
        for (int i = 0; i < 8; ++i) {
            // Both handles are lifted by bump, so a crest rises three quarters of it: 50, 70 and
            // 90 give 37.5, 52.5 and 67.5. Adding layer shifts the pattern, so crests of
            // neighbouring hills differ in height at the same x.
            float x0 = fw * i / 8, x1 = fw * (i + 1) / 8, bump = 50.f + 20.f * ((i + layer) % 3);
            p.push_back(cmd(Op::Cubic, {x0 + (x1 - x0) / 3, base - bump, x0 + 2 * (x1 - x0) / 3,
                                        base - bump, x1, base}));
        }
        p.push_back(cmd(Op::Line, {fw, fh}));
        p.push_back(cmd(Op::Close, {}));
        s.parts.push_back({p, solid(hills[layer]), solid(0x2B2A4C), 3, false});
    }
    for (int i = 0; i < 24; ++i) {
        float x = 40 + 76.f * i, y = fh - 60 - 20.f * (i % 4);
        s.parts.push_back(
            {ellipse(x, y, 10, 10), solid(i % 2 ? 0xFF7AA8 : 0xFFD23F), {}, 0, false});
    }
    return s;
}

// A round face with a gradient, eyes and a smile, as vector parts and as an SVG document.
movie::Shape faceShape(uint32_t colour)
{
    using Op = movie::PathCommand::Op;
    movie::Shape s;
    s.parts.push_back({ellipse(80, 84, 76, 72), solid(0x00000022 >> 8), {}, 0, false});
    // Alpha is set on the part just pushed, so this must stay directly after it. 40 of 255 is
    // about the 0.16 opacity that faceSvg gives the same shadow.
    s.parts.back().fill->color.a = 40;
    s.parts.push_back(
        {ellipse(80, 80, 74, 74), radial(60, 60, 90, 0xFFFFFF, colour), solid(0x2B2A4C), 4, false});
    for (float x : {56.f, 104.f}) {
        s.parts.push_back({ellipse(x, 66, 11, 14), solid(0x2B2A4C), {}, 0, false});
        s.parts.push_back({ellipse(x + 4, 61, 4, 4), solid(0xFFFFFF), {}, 0, false});
    }
    s.parts.push_back({{cmd(Op::Move, {46, 98}), cmd(Op::Cubic, {60, 128, 100, 128, 114, 98})},
                       {},
                       solid(0x2B2A4C),
                       6,
                       false});
    return s;
}

// Keep the coordinates and colours in step with faceShape, or the vector and SVG cases no longer
// draw the same picture. The text is well under the buffer's 1600 bytes; snprintf would silently
// cut a longer one and leave broken markup.
std::string faceSvg(uint32_t colour)
{
    char buf[1600];
    std::snprintf(
        buf, sizeof buf,
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<defs><radialGradient id="g" cx="60" cy="60" r="90" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#%06x"/></radialGradient></defs>
<ellipse cx="80" cy="84" rx="76" ry="72" fill="#000" fill-opacity="0.16"/>
<circle cx="80" cy="80" r="74" fill="url(#g)" stroke="#2B2A4C" stroke-width="4"/>
<ellipse cx="56" cy="66" rx="11" ry="14" fill="#2B2A4C"/><circle cx="60" cy="61" r="4" fill="#fff"/>
<ellipse cx="104" cy="66" rx="11" ry="14" fill="#2B2A4C"/><circle cx="108" cy="61" r="4" fill="#fff"/>
<path d="M46 98 C60 128 100 128 114 98" fill="none" stroke="#2B2A4C" stroke-width="6" stroke-linecap="round"/>
</svg>)svg",
        unsigned(colour));
    return buf;
}

// What one case draws. The things are the 30 pictures without the backdrop, so the steps in main
// move only those.
struct Scene
{
    std::shared_ptr<movie::Movie> movie = std::make_shared<movie::Movie>();
    std::shared_ptr<Node> root = std::make_shared<Node>();
    std::vector<std::shared_ptr<Node>> things;
    // The stage is 768 units high and as wide as the screen's shape asks: about 1365.33, which at
    // measure's scale of 1.40625 is 1920 pixels.
    double stageW = 768.0 * screenW / screenH;
};

// The node keeps a pointer into the movie's symbols, so push every symbol before the first call; a
// later push could move them. The kind follows from what the symbol's body holds.
std::shared_ptr<Node> child(const Scene& s, const std::shared_ptr<Node>& parent, uint32_t symbol)
{
    auto n = std::make_shared<Node>();
    n->movie = s.movie;
    n->symbol = &s.movie->symbols[symbol];
    n->kind = std::holds_alternative<movie::Picture>(n->symbol->body) ? ClipKind::Picture
                                                                      : ClipKind::Shape;
    n->parent = parent;
    parent->children.push_back(n);
    return n;
}

Scene makeScene(bool svg)
{
    Scene s;
    const uint32_t colours[] = {0xFFB347, 0x7AD7F0, 0xB5E48C, 0xF78FB3, 0xC3A6FF, 0xFFE66D};
    // The backdrop must be symbol 0 and the six faces 1 to 6, in either mode, because the child
    // calls below use those numbers.
    s.movie->symbols.push_back({"", backdrop(768 * 2.4, 768)});
    for (uint32_t c : colours) {
        if (svg) {
            s.movie->blobs.push_back({movie::Blob::Kind::Svg, faceSvg(c)});
            // The blob goes in first, so its index is the size less one. The box matches the 160
            // by 160 view box of the document.
            s.movie->symbols.push_back(
                {"", movie::Picture{uint32_t(s.movie->blobs.size() - 1), {0, 0, 160, 160}}});
        } else {
            s.movie->symbols.push_back({"", faceShape(c)});
        }
    }
    auto bg = child(s, s.root, 0);
    // Centres the wider backdrop: (1365.33 - 1843.2) / 2 puts its left edge about 239 units off
    // the stage, and as much hangs over on the right.
    bg->x = (s.stageW - 768 * 2.4) / 2;
    for (int i = 0; i < 30; ++i) {
        // Six faces against five scales repeat only after 30, so no two pictures share both colour
        // and scale, and a bitmap cached for one scale does not serve another picture. Ten columns
        // 125 apart hold art 128 to 160 wide, so neighbours overlap a little.
        auto n = child(s, s.root, 1 + i % 6);
        n->x = 60 + (i % 10) * 125.0;
        n->y = 80 + (i / 10) * 220.0;
        n->scaleX = n->scaleY = 0.8 + 0.05 * (i % 5);
        s.things.push_back(n);
    }
    return s;
}

// Average milliseconds per frame, the step's own work included. The first paint runs before the
// clock starts, so one-time work there is not counted. frames divides the total and must be at
// least 1, which main ensures.
double measure(render::Painter& p, Scene& s, int frames, const std::function<void(int)>& step,
               render::PaintStats* last = nullptr)
{
    std::vector<uint32_t> pixels(size_t(screenW) * screenH);
    // The surface borrows the vector's memory, so pixels must outlive every paint into it. A line
    // is 1920 * 4 = 7680 bytes.
    Surface target{reinterpret_cast<uint8_t*>(pixels.data()), screenW, screenH, screenW * 4};
    double scale = double(screenH) / 768;
    p.paint(s.root.get(), target, scale, {0, 0}, s.stageW, 768);  // fills the cache
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        step(f);
        p.paint(s.root.get(), target, scale, {0, 0}, s.stageW, 768);
    }
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (last) *last = p.stats();
    return took.count() / frames;
}

}  // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is not a number, which the clamp turns into a single frame.
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::string only = argc > 2 ? argv[2] : "";
    std::printf("%dx%d, backdrop + 30 pictures, %d frames each\n\n", screenW, screenH, frames);

    {
        std::vector<uint32_t> a(size_t(screenW) * screenH, 1), b(a.size());
        auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            // Changing the source each round, and printing a copied value below, gives the copies
            // a visible result, so they are not simply optimised away. The time is a yardstick for
            // the cases: about 7.9 MiB moved per frame.
            a[f % a.size()] = f;
            std::memcpy(b.data(), a.data(), a.size() * 4);
        }
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%-44s %7.3f ms  (checksum %u)\n", "one plain frame copy",
                    took.count() / frames, b[frames % b.size()]);
    }

    auto still = [](int) {};
    // The returned step holds a reference to the Scene, which must outlive it; the same goes for
    // turner and zoomer.
    auto mover = [](Scene& s) {
        return [&s](int f) {
            for (std::size_t i = 0; i < s.things.size(); ++i) {
                // Odd and even frames nearly cancel, so pictures jitter at fractional positions
                // and hardly drift: the slowest gains 0.08 in x per two frames, 8 units over 200.
                // Scale stays put, unlike in zoomer.
                s.things[i]->x += (f % 2 ? 0.37 : -0.29) * (1 + double(i % 3));
                s.things[i]->y += (f % 2 ? 0.21 : -0.17);
            }
        };
    };
    auto turner = [](Scene& s) {
        return [&s](int) {
            for (std::size_t i = 0; i < s.things.size(); ++i)
                s.things[i]->rotation += 3 + double(i % 4);
        };
    };
    auto zoomer = [](Scene& s) {
        return [&s](int f) {
            // Replaces the scales from makeScene with one shared by all pictures, swinging between
            // 0.4 and 1.0 about every 126 frames, so nearly every frame asks for a new scale.
            for (auto& n : s.things) n->scaleX = n->scaleY = 0.7 + 0.3 * std::sin(f * 0.05);
        };
    };

    struct Case
    {
        const char* name;
        bool svg;
        bool caching;
        int mode;  // 0 still, 1 moving, 2 turning, 3 zooming
        // Divides the frame count for a slow case: 200 becomes 20. The result is still per frame,
        // so it compares with the others.
        int frameDivisor;
    };
    const Case cases[] = {
        {"vector pictures, all from vectors", false, false, 0, 1},
        {"vector pictures, cache, still", false, true, 0, 1},
        {"vector pictures, cache, moving", false, true, 1, 1},
        {"vector pictures, turning (vectors)", false, true, 2, 1},
        {"vector pictures, zooming (vectors)", false, true, 3, 1},
        {"SVG pictures, cache, still", true, true, 0, 1},
        {"SVG pictures, cache, moving", true, true, 1, 1},
        {"SVG pictures, turning (scaled bitmaps)", true, true, 2, 1},
        {"SVG pictures, zooming (scaled bitmaps)", true, true, 3, 1},
        {"SVG pictures, no cache (document each frame)", true, false, 0, 10},
    };
    for (const auto& c : cases) {
        // A case-sensitive substring match: "SVG" runs five cases and "turning" two. The plain
        // copy above runs regardless.
        if (std::string(c.name).find(only) == std::string::npos) continue;
        // A new scene and painter for each case, so moved nodes and cached bitmaps do not carry
        // over into the next.
        Scene s = makeScene(c.svg);
        render::Painter p;
        p.setCaching(c.caching);
        std::function<void(int)> step = still;
        if (c.mode == 1) step = mover(s);
        if (c.mode == 2) step = turner(s);
        if (c.mode == 3) step = zoomer(s);
        render::PaintStats st;
        double ms = measure(p, s, std::max(1, frames / c.frameDivisor), step, &st);
        std::printf(
            "%-44s %7.3f ms  (blits %d, new bitmaps %d, scaled %d, vectors %d; cache %.1f MiB)\n",
            c.name, ms, st.blits, st.rasterised, st.transformed, st.vectors,
            double(p.cacheBytes()) / (1 << 20));
    }
    return 0;
}
