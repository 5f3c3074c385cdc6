#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace rz {

class Engine;

// A 32-bit premultiplied ARGB pixel buffer (native endian), as Cairo and SDL's window surface
// share it.
struct Surface
{
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
};

// Whether a target still holds the picture last drawn into it, so that only changes need drawing.
enum class Target
{
    Fresh,  // new, or its pixels were lost or changed by someone else
    Kept
};

// What a draw repainted, in pixels.
struct Repaint
{
    bool whole = false;
    std::vector<Rect> rects;  // `whole`: the target's own rectangle
    bool unfinished = false;  // art was left for the next draw, which should follow soon
    bool nothing() const { return rects.empty(); }
};

// Draws the engine's display tree into a surface at the window's real resolution.
class Renderer
{
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // `scale` is pixels per stage unit; stage (0, 0) lands at `offset` (bars lie outside).
    Repaint draw(Engine& engine, const Surface& target, double scale, Point offset,
                 Target kept = Target::Fresh);

    void setCacheBudget(std::size_t bytes);
    std::size_t cacheBytes() const;

    // How long one draw may wait for SVG pictures, which are rasterised off the caller's thread
    // and otherwise shown by a later draw (`Repaint::unfinished`). Without a bound, as for a
    // single picture taken, each is waited for until it is ready or given up.
    void setPictureWait(double ms);
    static constexpr double loopPictureWaitMs = 20;  // for a loop that keeps its frame rate

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Pango reads fontconfig's configuration and font caches on a thread of its own, and the first
// text laid out waits for it: starting that early lets it run beside the rest of the start.
void startFontSetUp();

}  // namespace rz
