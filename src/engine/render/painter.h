#pragma once

// Paints a display tree into a pixel buffer. The Renderer hands it the engine's stage; tools and
// tests hand it any tree of nodes. Library-free, like renderer.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/render/renderer.h"

namespace rz {
struct Node;
}

namespace rz::render {

// What the last paint did, leaf by leaf.
struct PaintStats
{
    int blits = 0;        // from a cached bitmap at a whole-pixel offset
    int rasterised = 0;   // drawn into a new cached bitmap
    int transformed = 0;  // a picture from a cached bitmap under rotation or zoom
    int vectors = 0;      // drawn from vectors
    int hidden = 0;       // not drawn, under opaque art drawn later
    int refused = 0;      // shape parts too costly to draw at all
    int deferred = 0;     // shape parts left for a later frame, past the frame's budget
    int decoded = 0;      // pictures decoded from their bytes
};

class Painter
{
  public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Fills the target with the bars' colour, the stage (stageWidth x stageHeight units, scaled by
    // `scale` with its top-left at `offset`) with paper, and draws `root` clipped to the stage.
    // When the target still holds what this painter drew last, only what changed is repainted.
    Repaint paint(const Node* root, const Surface& target, double scale, Point offset,
                  double stageWidth, double stageHeight, Target kept = Target::Fresh);

    void setCacheBudget(std::size_t bytes);
    std::size_t cacheBytes() const;
    std::size_t pictureBytes() const;  // of the decoded pictures held
    // How long one paint may wait for pictures drawn off the loop (SVG documents), which are
    // otherwise shown by a later paint; without a bound, each waits until it is ready or given up.
    void setPictureWait(double ms);
    void setCaching(bool on);  // off: every leaf from vectors, pictures from their documents
    void setReporter(std::function<void(const std::string&)> report);  // pictures that fail
    const PaintStats& stats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rz::render
