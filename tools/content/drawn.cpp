/*
 * Measures what a symbol paints by rendering it and scanning the pixels. Both drawnBounds
 * overloads come down to one track, which drawnTrack puts alone in a temporary clip, draws on
 * blank paper and boxes in, converting pixels back to units.
 */
#include "content/drawn.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace rz::content {

namespace {

// Draws a clip made of `track` alone onto the stage's paper and finds what differs from it.
Rect drawnTrack(const movie::Movie& m, const movie::Track& track, double perUnit)
{
    // The extra symbol goes into a copy, which leaves the caller's movie as it was.
    auto copy = std::make_shared<movie::Movie>(m);
    movie::Clip alone;
    alone.tracks.push_back(track);
    // Cuts the track down to a single key on frame 1, the frame that gets drawn.
    alone.tracks.back().first = alone.tracks.back().last = 1;
    alone.tracks.back().keys.resize(1);
    alone.tracks.back().keys[0].frame = 1;
    copy->symbols.push_back({"", alone});
    copy->root = uint32_t(copy->symbols.size() - 1);

    Engine engine(EngineConfig{});
    Clip shown = engine.adopt(copy).root();
    engine.stage().addChild(shown);
    Rect box = shown.localBounds();
    if (box.isEmpty() || box.w <= 0 || box.h <= 0) return Rect::empty();
    // A pixel of paper on every side, so that the first one is paper.
    const double pad = 2 / perUnit;
    int w = int(std::ceil((box.w + 2 * pad) * perUnit)),
        h = int(std::ceil((box.h + 2 * pad) * perUnit));
    // Multiplied as doubles, because the product of two large ints could overflow before the test.
    if (double(w) * h > 64e6) throw std::runtime_error("too large to draw for its measure");
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    shown.moveTo({pad - box.x, pad - box.y});
    Renderer().draw(engine, {reinterpret_cast<uint8_t*>(px.data()), w, h, w * 4}, perUnit, {});
    // The corner pixel defines paper, so art painted in exactly that colour counts as nothing
    // drawn.
    const uint32_t paper = px[0];
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (px[size_t(y) * size_t(w) + size_t(x)] == paper) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Rect::empty();
    // Undoes the shift made before drawing: with box.x -5, 4 pixels a unit and pad 0.5, pixel 2
    // maps to -5 - 0.5 + 0.5 = -5.
    auto at = [&](int pixel, double origin) { return origin - pad + pixel / perUnit; };
    return {at(left, box.x), at(top, box.y), (right + 1 - left) / perUnit,
            (bottom + 1 - top) / perUnit};
}

}  // namespace

Rect drawnBounds(const movie::Movie& m, uint32_t symbol, double perUnit)
{
    movie::Track t;
    t.symbol = symbol;
    t.keys.push_back({});
    return drawnTrack(m, t, perUnit);
}

Rect drawnBounds(const movie::Movie& m, uint32_t clip, std::string_view child, double perUnit)
{
    // A symbol that is not a clip makes std::get throw before any child is compared.
    for (const movie::Track& t : std::get<movie::Clip>(m.symbols.at(clip).body).tracks) {
        if (t.name == child && t.first == 1 && !t.keys.empty()) return drawnTrack(m, t, perUnit);
    }
    throw std::runtime_error(fmt::format("no child {} to measure", child));
}

}  // namespace rz::content
