#pragma once

// Keys for looping idle motion, sampled from a function of the loop's phase.

#include <functional>

#include "movie/builder.h"

namespace rz::kit {

// Places `symbol` in `clip` and keys it every `step` frames from `at(t)`, t in [0, 1) over the
// clip's `frames`. The last key is one step short of t = 1, so the loop joins without a jump.
inline build::TrackBuilder loopKeys(build::ClipBuilder& clip, build::SymbolId symbol, int frames,
                                    const std::function<build::At(double)>& at, int step = 6,
                                    std::string_view name = {})
{
    build::TrackBuilder t = clip.place(symbol, name, at(0), 1, frames);
    for (int f = 1 + step; f <= frames; f += step) t.key(f, at(double(f - 1) / frames));
    if ((frames - 1) % step) t.key(frames, at(double(frames - 1) / frames));
    return t;
}

}  // namespace rz::kit
