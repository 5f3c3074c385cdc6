#pragma once

// Drawing and opening costs of real activities, each played to its end by its player while every
// frame is drawn at a tablet's resolution on one thread. Prints a JSON line per activity:
// {"id", "open_ms", "frame_ms_p50", "frame_ms_p99", "copy_ms"}.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "playtest/session.h"

namespace rz::play {

struct BenchOptions
{
    int width = 1920, height = 1080;  // pixels
    size_t frames = 0;                // 0: play to the end
    bool check = false;  // also paint every frame whole elsewhere; the pictures must agree
    bool rest = true;    // idle: let idle loops move in steps once at rest, as the window does
};

// 0 when every activity could be played (and, with `check`, every frame agreed).
int bench(const std::vector<const ActivityInfo*>& activities, const SessionOptions& opt,
          const BenchOptions& b);

// Opening times of the shell's screens in the whole app: the subjects screen, every topic
// screen of every subject, and a topic of `largeTopic` items made for the measurement from the
// catalogue's own items (in a copy of the app folder; no child ever sees it). Prints a JSON
// line per screen opened: {"screen", "from", "items", "open_ms", "copy_ms"}, where `open_ms` runs
// from the tap that opens it to its first drawn picture. 0 when every screen came up.
int benchScreens(const std::filesystem::path& appDir, const BenchOptions& b, int largeTopic = 40);

// What a screen costs at rest: opened, left for `settleMs` as a window loop runs it on the real
// clock (sleeping when the engine lets it), then measured over `measureMs`. An id is an activity
// or one of the shell's screens: "home", "subjects", "topic" (the first subject's first topic).
// Prints a JSON line per screen: {"id", "cpu_percent" (of one core, the whole process),
// "mpx_per_s" (megapixels repainted a second), "pictures_per_s", "wakes_per_s", "resting",
// "copy_ms"}. 0 when every screen came up.
int benchIdle(const std::vector<std::string>& ids, const std::vector<ActivityInfo>& activities,
              const SessionOptions& opt, const BenchOptions& b, double settleMs = 5000,
              double measureMs = 10000);

}  // namespace rz::play
