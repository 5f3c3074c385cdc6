#pragma once

// Rasterised art at one device scale, blitted at whole-pixel offsets while it keeps that scale.
// Least recently used bitmaps go first when the byte budget is reached; bitmaps used in the
// current or the last frame are never evicted for another, so frames that need more than the
// budget draw the rest from vectors instead of thrashing. Of the art not on the screen now only
// a little is kept, and none for long, so that the cache holds about what the screen shows.
// Internal to render/.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/cairo_util.h"

namespace rz::render {

// Whether the lines from `top` to `bottom` of a new surface will have nearly all of their pixels
// written (a band of a backdrop's tiles) rather than a few here and there.
using DenseLines = std::function<bool(int top, int bottom)>;

// A clear ARGB surface for the cache. Large ones take their pages straight from the system and
// give them back when they are evicted, so that a screen that was left leaves no holes in the
// heap for the next one to grow around. Their dense lines take huge pages where the system offers
// them: a fault for every 4 KiB page cost as much as drawing a backdrop's sky. Sparse lines keep
// small pages, so that a little ink holds a little memory. Null when it cannot be made.
SurfacePtr newBitmapSurface(int width, int height, const DenseLines& dense = {});

// A rectangle of `whole` as a surface of its own that shares its pixels: the whole stays while
// any of its parts does. Null when it cannot be made.
SurfacePtr bitmapPart(cairo_surface_t* whole, int x, int y, int width, int height);

struct ArtKey
{
    const void* id = nullptr;  // symbol or picture bytes; null when `hash` and `content` say it
    uint64_t hash = 0;
    double sx = 0, sy = 0;  // device pixels per unit
    std::string content;
    int tileX = -1, tileY = -1;  // one tile of art cached in parts; -1 for the whole of it
    bool operator==(const ArtKey&) const = default;
};

struct ArtKeyHash
{
    std::size_t operator()(const ArtKey& k) const;
};

// Without a surface, either art cached in tiles, with the extent it has as a whole, or a tile
// with nothing in it.
struct Bitmap
{
    SurfacePtr surface;
    int x0 = 0, y0 = 0;  // its top-left, in device pixels from the art's origin
    int width = 0, height = 0;
    // A part of it that is fully opaque, in its own pixels: copied rather than blended.
    int opaqueX = 0, opaqueY = 0, opaqueW = 0, opaqueH = 0;
    // Every pixel is the same: `surface` is that one pixel, repeated over the whole.
    bool oneColour = false;
    // A part of a larger surface counts its own pixels only.
    std::size_t bytes() const
    {
        if (!surface) return 0;
        return std::size_t(cairo_image_surface_get_width(surface.get())) * 4 *
               std::size_t(cairo_image_surface_get_height(surface.get()));
    }
    // What it covers, in the bytes of a bitmap that size: the measure of art off the screen.
    std::size_t area() const { return surface ? std::size_t(width) * 4 * height : 0; }
};

class BitmapCache
{
  public:
    // `owner` keeps `key.id` alive; a bitmap whose owner is gone is never returned.
    const Bitmap* find(const ArtKey& key, uint64_t frame);
    // Evicts bitmaps used neither in `frame` nor in the one before until `bytes` more would fit;
    // false when they cannot.
    bool makeRoom(std::size_t bytes, uint64_t frame);
    // Marks a bitmap as shown in `frame` without drawing it; like `find`, but whatever its owner.
    const Bitmap* touch(const ArtKey& key, uint64_t frame);
    // Evicts bitmaps not used nor touched in the last `frames` frames.
    void dropUnseen(uint64_t frame, uint64_t frames);
    const Bitmap* insert(ArtKey key, Bitmap bitmap, std::weak_ptr<const void> owner,
                         uint64_t frame);

    void setBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    void dropUnowned();
    void clear();

  private:
    struct Entry
    {
        ArtKey key;
        Bitmap bitmap;
        std::weak_ptr<const void> owner;
        bool owned = false;  // keyed by an id that `owner` must keep alive
        uint64_t frame = 0;
    };
    using List = std::list<Entry>;
    void erase(List::iterator it);

    List lru_;  // most recent first
    std::unordered_map<ArtKey, List::iterator, ArtKeyHash> entries_;
    std::size_t budget_ = 64u << 20;
    std::size_t offScreenBudget_ = 8u << 20;  // a screenful at 1920x1080, by area
    std::size_t bytes_ = 0;
};

}  // namespace rz::render
