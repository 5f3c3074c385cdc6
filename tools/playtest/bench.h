#pragma once

// Drawing and opening costs of real activities, each played to its end by its player while every
// frame is drawn at a tablet's resolution on one thread. Prints a JSON line per activity:
// {"id", "open_ms", "frame_ms_p50", "frame_ms_p99", "copy_ms"}.

#include <cstddef>
#include <vector>

#include "playtest/session.h"

namespace rz::play {

struct BenchOptions
{
    int width = 1920, height = 1080;  // pixels
    size_t frames = 0;                // 0: play to the end
    bool check = false;  // also paint every frame whole elsewhere; the pictures must agree
};

// 0 when every activity could be played (and, with `check`, every frame agreed).
int bench(const std::vector<const ActivityInfo*>& activities, const SessionOptions& opt,
          const BenchOptions& b);

}  // namespace rz::play
