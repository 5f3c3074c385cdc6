#pragma once

// SVG documents come from the server, and one small document can hold the rasteriser for
// minutes (blurs over a large area, a path of many crossing curves) in calls that cannot be cut
// short. So they are rasterised on worker threads, each from a parse of its own: the loop waits
// a little for a raster and otherwise shows the picture once it is ready. A raster that takes its
// worker's processor past a deadline is given up, and its picture shown as nothing; the worker is
// left to finish it while a fresh one serves the rest. The workers belong to the store of decoded
// pictures and end with it. Internal to render/.

#include <cairo.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/cairo_util.h"

namespace rz::render {

struct SvgJob;

// What the loop may still wait for pictures in one draw, and how many it left waiting.
struct PictureWait
{
    double leftMs = std::numeric_limits<double>::infinity();
    int pending = 0;
};

// The name the threads below carry.
inline constexpr const char* svgWorkerName = "rozuv-svg";

// The threads that rasterise for one store of pictures, started when first needed. When it goes,
// rasters not begun are dropped and its workers are joined, but for those left with a given-up
// raster: each of those ends, freeing what it drew, once its raster does.
class SvgWorkers
{
  public:
    SvgWorkers();
    ~SvgWorkers();
    SvgWorkers(const SvgWorkers&) = delete;
    SvgWorkers& operator=(const SvgWorkers&) = delete;

  private:
    friend class SvgRasters;
    struct Shared;
    void push(std::shared_ptr<SvgJob> job);
    std::shared_ptr<Shared> shared_;
};

// One SVG picture's rasters off the loop, and what they showed it to cost.
class SvgRasters
{
  public:
    static constexpr double deadlineMs = 1000;  // a raster taking more processor time is given up
    static constexpr double loopMs =
        20;  // one as quick, in processor time, is drawn on the loop too

    enum class State
    {
        Ready,
        Waiting,
        TooSlow,  // past the deadline: the picture is shown as nothing
        Failed,   // not drawn here: the document failed, or (on the loop) would be slow
    };

    // The document's bytes, which stay alive and unchanged for as long as `keep` is held.
    struct Source
    {
        const std::shared_ptr<const void>& keep;
        const std::string& bytes;
    };

    explicit SvgRasters(std::shared_ptr<SvgWorkers> workers);
    ~SvgRasters();
    SvgRasters(const SvgRasters&) = delete;
    SvgRasters& operator=(const SvgRasters&) = delete;

    // The document fitted into `viewport` under `m`, in a new w x h image: `out` when Ready.
    State raster(Source src, const Rect& viewport, const Matrix& m, int w, int h, PictureWait& wait,
                 SurfacePtr& out);

    // Whether it may be drawn on the loop under `m`: only where a raster at least as large
    // was quick.
    State onLoop(Source src, const Rect& viewport, const Matrix& m, PictureWait& wait);

  private:
    State await(const std::shared_ptr<SvgJob>& job, PictureWait& wait);
    std::shared_ptr<SvgJob> find(Source src, const Rect& viewport, const Matrix& m, int w, int h);

    std::shared_ptr<SvgWorkers> workers_;
    std::vector<std::shared_ptr<SvgJob>> jobs_;  // asked for and not yet taken
    double quickUpTo_ = 0;                       // the largest scale a raster was quick at
    double slowFrom_ = std::numeric_limits<double>::infinity();
    bool tooSlow_ = false;
};

}  // namespace rz::render
