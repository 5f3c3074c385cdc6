#pragma once

// Looping idle motion: keys sampled from a function of the loop's phase, the usual motions, and
// a looping scene painted back to front.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "kit/svg.h"
#include "movie/builder.h"

namespace rz::kit {

// Where a moving thing stands at phase t in [0, 1).
using Motion = std::function<build::At(double)>;

// Places `symbol` in `clip` and keys it every `step` frames from `at(t)`, t in [0, 1) over the
// clip's `frames`. The last key is one step short of t = 1, so the loop joins without a jump.
inline build::TrackBuilder loopKeys(build::ClipBuilder& clip, build::SymbolId symbol, int frames,
                                    const Motion& at, int step = 6, std::string_view name = {})
{
    build::TrackBuilder t = clip.place(symbol, name, at(0), 1, frames);
    for (int f = 1 + step; f <= frames; f += step) t.key(f, at(double(f - 1) / frames));
    if ((frames - 1) % step) t.key(frames, at(double(frames - 1) / frames));
    return t;
}

inline double wave(double t, int cycles, double phase = 0)
{
    return std::sin(2 * M_PI * (t * cycles + phase));
}

// Back and forth along x, `cycles` times a loop.
inline Motion drift(Point p, double dx, double phase, int cycles = 1)
{
    return [=](double t) { return build::At(p.x + dx * wave(t, cycles, phase), p.y); };
}
// Rocking about the base point.
inline Motion sway(Point p, double degrees, double phase, int cycles = 4)
{
    return [=](double t) { return build::At(p.x, p.y).rotate(degrees * wave(t, cycles, phase)); };
}
inline Motion bob(Point p, double dy, double phase, int cycles = 2)
{
    return [=](double t) { return build::At(p.x, p.y + dy * wave(t, cycles, phase)); };
}
inline Motion glow(Point p, double phase, int cycles = 3)
{
    return [=](double t) {
        double w = 0.5 + 0.5 * wave(t, cycles, phase);
        return build::At(p.x, p.y).scale(0.7 + 0.3 * w).fade(0.35 + 0.65 * w);
    };
}
// From `a` to `b` once a loop, fading in and out, invisible while it jumps back.
inline Motion travel(Point a, Point b, double phase, int cycles = 1)
{
    return [=](double t) {
        double u = std::fmod(t * cycles + phase, 1.0);
        double alpha = std::clamp(std::min(u - 0.04, 0.94 - u) / 0.1, 0.0, 1.0);
        return build::At(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u).fade(alpha);
    };
}

// A looping scene filling `extent`, painted back to front; still layers between moving things
// become one picture.
class LayeredScene
{
  public:
    LayeredScene(build::MovieBuilder& mb, Rect extent, int frames)
        : mb_(mb), extent_(extent), frames_(frames), clip_(mb.clip({}, frames))
    {}

    LayeredScene& sky(Color top, Color low)
    {
        return paint(svg::rect(extent_, 0, svg::fill("sky")),
                     svg::linear("sky", {{0, top}, {1, low}}));
    }
    LayeredScene& paint(std::string_view markup, std::string_view defs = {})
    {
        body_ += markup;
        defs_ += defs;
        return *this;
    }
    // Something small that moves, drawn around its own origin within `extent`.
    LayeredScene& moving(std::string_view markup, Rect extent, const Motion& motion, int step = 6)
    {
        flush();
        loopKeys(clip_, svg::picture(mb_, extent, markup), frames_, motion, step);
        return *this;
    }
    build::SymbolId done()
    {
        flush();
        return clip_;
    }

  private:
    void flush()
    {
        if (body_.empty()) return;
        clip_.place(svg::picture(mb_, extent_, body_, defs_));
        body_.clear();
        defs_.clear();
    }
    build::MovieBuilder& mb_;
    Rect extent_;
    int frames_;
    build::ClipBuilder clip_;
    std::string body_, defs_;
};

}  // namespace rz::kit
