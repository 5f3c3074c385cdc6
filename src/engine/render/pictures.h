#pragma once

// Pictures decoded once per file: SVG kept as a parsed document, PNG and JPEG as premultiplied
// pixels. Movies are downloaded, so SVG is read with no base address (nothing outside the bytes
// can be loaded) and bitmaps are refused above a size limit before they are decoded.
// Internal to render/.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/movie_data.h"
#include "engine/picture_header.h"
#include "engine/render/cairo_util.h"
#include "engine/render/svg_rasters.h"

namespace rz::render {

struct Decoded
{
    GPtr<RsvgHandle> svg;
    std::unique_ptr<SvgRasters> rasters;  // with `svg`: what is drawn of it off the loop
    SurfacePtr image;
    double width = 0, height = 0;  // natural size; 0 when an SVG has none
    std::string error;             // why it cannot be drawn; empty when it can
    bool ok() const { return error.empty(); }
};

using movie::bitmapSize;
using movie::sniffBitmap;

// SVG documents are rasterised by `workers`.
Decoded decode(const std::string& bytes, movie::Blob::Kind kind,
               const std::shared_ptr<SvgWorkers>& workers);

// Draws the picture fitted into `rect` under the context's matrix (an SVG keeps its aspect ratio
// inside the rect; a bitmap fills it). False when nothing could be drawn.
bool drawPicture(cairo_t* cr, const Decoded& d, const Rect& rect);

// Where a picture lands: `rect`, or its natural size at the origin when `rect` is empty.
Rect pictureArea(const Decoded& d, const Rect& rect);

class PictureStore
{
  public:
    // The decoded picture for `bytes`, which `owner` keeps alive. Equal bytes of another owner
    // share one decoded picture: a topic's thumbnails are movies of their own drawn from the same
    // art, and each would otherwise parse it again. `fresh` tells whether these bytes are new to
    // the store, so that a failure is reported once for each.
    // Past the budget of decoded pixels, the pictures drawn least lately are let go (and decoded
    // again when they are drawn again), so that the movies loaded at once cannot fill memory; but
    // never one drawn in this frame or the last, since a screen showing more than the budget
    // would otherwise decode them all again every frame. What one screen shows is bounded by the
    // movies' own pixel limit and by how many icons a screen holds.
    const std::shared_ptr<Decoded>& get(const std::shared_ptr<const void>& owner,
                                        const std::string& bytes, movie::Blob::Kind kind,
                                        bool& fresh);

    void dropUnowned();  // forgets pictures whose movie or node is gone
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const;  // of the decoded pixels held
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    // Closes a frame: past the budget, lets go of what was not drawn in it nor in the one before.
    // Returns the bytes let go.
    std::size_t endFrame();
    uint64_t decodes() const { return decodes_; }  // pictures decoded, in all

  private:
    struct Entry
    {
        std::weak_ptr<const void> owner;
        std::shared_ptr<Decoded> picture;
        uint64_t used = 0;  // the frame it was last asked for in
    };
    // Where a decoded picture's bytes can be compared: those of an owner that still holds it.
    struct Source
    {
        const std::string* bytes = nullptr;
        std::weak_ptr<const void> owner;
        movie::Blob::Kind kind{};
        std::weak_ptr<Decoded> picture;
    };
    // Shared with each SVG picture's rasters: joined when the store and they are gone.
    std::shared_ptr<SvgWorkers> workers_ = std::make_shared<SvgWorkers>();
    std::unordered_map<const void*, Entry> entries_;
    std::unordered_multimap<std::size_t, Source> byContent_;  // by the hash of the bytes
    // Beside what the screen shows: what is kept for a screen seen again, a scroll back.
    std::size_t budget_ = 24u << 20;
    uint64_t frame_ = 1;
    uint64_t decodes_ = 0;
    std::size_t evict();
};

}  // namespace rz::render
