/*
 * Turns the bytes of an SVG, PNG or JPEG into a Decoded, draws it through cairo, and keeps decoded
 * pictures for reuse between frames. A failed decode comes back as a Decoded with its error set,
 * which the store keeps like a good one. PictureStore looks a picture up by the address of its
 * bytes, then by their content, and decodes only when both miss. Its frame counter, advanced by
 * endFrame, decides which entries are old enough to evict.
 */
#include "engine/render/pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/node.h"

namespace rz::render {
namespace {

constexpr int maxSide = 8192;
// 16,777,216 pixels, a tighter limit than maxSide squared: 8192x2048 just passes, 8192x2049 is
// refused.
constexpr int64_t maxPixels = 16ll << 20;

// Takes over `e` and frees it, so the caller must not use its pointer afterwards. The message is
// copied first; a null error, or one with no message, gives `fallback`.
std::string gerror(GError* e, const char* fallback)
{
    std::string s = e && e->message ? e->message : fallback;
    if (e) g_error_free(e);
    return s;
}

Decoded decodeSvg(const std::string& bytes, const std::shared_ptr<SvgWorkers>& workers)
{
    Decoded d;
    // The stream borrows the string's memory (no destroy function), which is enough because the
    // document is read to its end before this returns.
    GPtr<GInputStream> in(
        g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr));
    GError* err = nullptr;
    // No base file: references outside the document itself cannot be resolved.
    RsvgHandle* h =
        rsvg_handle_new_from_stream_sync(in.get(), nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
    if (!h) {
        d.error = gerror(err, "not an SVG document");
        return d;
    }
    d.svg.reset(h);
    d.rasters = std::make_unique<SvgRasters>(workers);
    double w = 0, h2 = 0;
    // Without a size in pixels, as when width and height are percentages, both stay 0 and the
    // picture still counts as decoded. pictureArea then gives an empty area unless the caller
    // supplies a rect.
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &h2) && std::isfinite(w) &&
        std::isfinite(h2)) {
        d.width = w;
        d.height = h2;
    }
    return d;
}

Decoded decodeBitmap(const std::string& bytes)
{
    Decoded d;
    auto size = bitmapSize(bytes);
    auto kind = sniffBitmap(bytes);
    if (!size || !kind) {
        d.error = "not a PNG or JPEG picture";
        return d;
    }
    auto [w, h] = *size;
    // Checked on the size from the header, before the loader can allocate any pixels.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide || int64_t(w) * h > maxPixels) {
        d.error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        return d;
    }
    GError* err = nullptr;
    GPtr<GdkPixbufLoader> loader(
        gdk_pixbuf_loader_new_with_type(*kind == movie::Blob::Kind::Png ? "png" : "jpeg", &err));
    if (!loader) {
        d.error = gerror(err, "no decoder");
        return d;
    }
    bool wrote = gdk_pixbuf_loader_write(
        loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &err);
    if (!wrote) {
        d.error = gerror(err, "damaged picture");
        // A loader has to be closed before its last reference goes. No error slot is passed, since
        // gerror has already freed `err`.
        gdk_pixbuf_loader_close(loader.get(), nullptr);
        return d;
    }
    // Closing tells the loader that the data has ended, so a truncated file can still fail here
    // after a successful write.
    if (!gdk_pixbuf_loader_close(loader.get(), &err)) {
        d.error = gerror(err, "damaged picture");
        return d;
    }
    // Borrowed from the loader, so it is neither unreferenced here nor used once `loader` is gone.
    GdkPixbuf* pb = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!pb || gdk_pixbuf_get_bits_per_sample(pb) != 8 || gdk_pixbuf_get_n_channels(pb) < 3) {
        d.error = "damaged picture";
        return d;
    }
    int pw = gdk_pixbuf_get_width(pb), ph = gdk_pixbuf_get_height(pb);
    // The limits are applied again to the size really decoded, which sizes the surface and the
    // copy below.
    if (pw > maxSide || ph > maxSide || int64_t(pw) * ph > maxPixels) {
        d.error = "picture too large";
        return d;
    }
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        d.error = "out of memory for a picture";
        return d;
    }
    cairo_surface_flush(s.get());
    int channels = gdk_pixbuf_get_n_channels(pb);
    bool alpha = gdk_pixbuf_get_has_alpha(pb);
    int srcStride = gdk_pixbuf_get_rowstride(pb);
    const guchar* src = gdk_pixbuf_read_pixels(pb);
    unsigned char* dst = cairo_image_surface_get_data(s.get());
    int dstStride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < ph; ++y) {
        // Rows are found through each side's own stride, as either may pad its rows.
        const guchar* in = src + ptrdiff_t(y) * srcStride;
        auto* out = reinterpret_cast<uint32_t*>(dst + ptrdiff_t(y) * dstStride);
        for (int x = 0; x < pw; ++x, in += channels) {
            uint32_t a = alpha ? in[3] : 255;
            // Cairo's ARGB32 wants colour multiplied by alpha, here rounded to nearest: c=200 with
            // a=128 gives (25600+127)/255 = 100. A full 255 gives exactly `a`, so colour never
            // exceeds alpha, and opaque pixels keep their values.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
        }
    }
    cairo_surface_mark_dirty(s.get());
    d.image = std::move(s);
    d.width = pw;
    d.height = ph;
    return d;
}

std::size_t imageBytes(const Decoded& d)
{
    // SVG documents and failed pictures count as nothing against the budget.
    if (!d.image) return 0;
    return std::size_t(cairo_image_surface_get_stride(d.image.get())) *
           std::size_t(cairo_image_surface_get_height(d.image.get()));
}

}  // namespace

Decoded decode(const std::string& bytes, movie::Blob::Kind kind,
               const std::shared_ptr<SvgWorkers>& workers)
{
    switch (kind) {
        case movie::Blob::Kind::Svg:
            return decodeSvg(bytes, workers);
        case movie::Blob::Kind::Png:
        case movie::Blob::Kind::Jpeg:
            return decodeBitmap(bytes);
        case movie::Blob::Kind::Mp3:
            break;
    }
    Decoded d;
    d.error = "not a picture";
    return d;
}

Rect pictureArea(const Decoded& d, const Rect& rect)
{
    if (rect.w > 0 && rect.h > 0) return rect;
    return {0, 0, d.width, d.height};
}

bool drawPicture(cairo_t* cr, const Decoded& d, const Rect& rect)
{
    if (!d.ok()) return false;
    Rect r = pictureArea(d, rect);
    // An empty area is a success with nothing to draw, not a failure. Written as a negation so
    // that NaN sizes end here too.
    if (!(r.w > 0 && r.h > 0)) return true;
    if (d.svg) {
        RsvgRectangle viewport{r.x, r.y, r.w, r.h};
        GError* err = nullptr;
        if (!rsvg_handle_render_document(d.svg.get(), cr, &viewport, &err)) {
            if (err) g_error_free(err);
            return false;
        }
        return true;
    }
    if (!d.image || !(d.width > 0 && d.height > 0)) return false;
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    // From here on units are image pixels: a 200-wide image in a 100-wide rect is scaled by 0.5.
    // The check above rules out a division by zero.
    cairo_scale(cr, r.w / d.width, r.h / d.height);
    cairo_set_source_surface(cr, d.image.get(), 0, 0);
    // Repeats the border pixels outwards, so that filtering at a scaled edge does not blend in
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, d.width, d.height);
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
}

// A hit costs one address lookup; the bytes are hashed only for a new entry. The returned
// reference points into the entry, so it holds until that entry is erased by a later get, endFrame
// or dropUnowned.
const std::shared_ptr<Decoded>& PictureStore::get(const std::shared_ptr<const void>& owner,
                                                  const std::string& bytes, movie::Blob::Kind kind,
                                                  bool& fresh)
{
    auto it = entries_.find(&bytes);
    fresh = false;
    if (it != entries_.end()) {
        const auto& o = it->second.owner;
        // The same address under another owner is another picture.
        if (!o.expired() && !o.owner_before(owner) && !owner.owner_before(o)) {
            it->second.used = frame_;
            return it->second.picture;
        }
        entries_.erase(it);
    }
    fresh = true;
    const std::size_t hash = std::hash<std::string>()(bytes);
    std::shared_ptr<Decoded> picture;
    auto [first, last] = byContent_.equal_range(hash);
    for (auto s = first; s != last && !picture; ++s) {
        const Source& src = s->second;
        // `src.bytes` is a bare pointer that is good only while its owner lives, so expiry is
        // tested before the string is read.
        if (src.kind != kind || src.owner.expired()) continue;
        // Equal hashes only nominate a candidate; the full comparison keeps a collision from
        // showing the wrong picture.
        if (auto p = src.picture.lock(); p && *src.bytes == bytes) picture = std::move(p);
    }
    bool decoded = !picture;
    if (decoded) {
        picture = std::make_shared<Decoded>(decode(bytes, kind, workers_));
        ++decodes_;
        byContent_.emplace(hash, Source{&bytes, owner, kind, picture});
    }
    auto& e = entries_[&bytes];
    e.owner = owner;
    e.picture = std::move(picture);
    e.used = frame_;
    // Sharing adds no pixels, so only a decode can pass the budget. The new entry carries the
    // current frame and cannot be evicted here.
    if (decoded) evict();
    return e.picture;
}

std::size_t PictureStore::bytes() const
{
    std::size_t n = 0;
    // Each decoded picture has one source, as long as it lives.
    for (auto& [hash, src] : byContent_) {
        if (auto p = src.picture.lock()) n += imageBytes(*p);
    }
    return n;
}

std::size_t PictureStore::evict()
{
    const std::size_t before = bytes();
    std::size_t held = before;
    if (held <= budget_) return 0;
    std::vector<std::pair<uint64_t, const void*>> order;
    for (auto& [key, e] : entries_) {
        // In frame 5 an entry last used in frame 3 may go (3+1 < 5), while one used in frame 4
        // stays. The total can therefore remain above the budget.
        if (e.used + 1 < frame_) order.emplace_back(e.used, key);
    }
    // Least recently used first; the address only breaks ties.
    std::sort(order.begin(), order.end());
    for (auto& [used, key] : order) {
        if (held <= budget_) break;
        auto it = entries_.find(key);
        // Shared pixels go only with the last entry that holds them.
        if (it->second.picture.use_count() == 1) held -= imageBytes(*it->second.picture);
        entries_.erase(it);
    }
    return before - held;
}

std::size_t PictureStore::endFrame()
{
    // Evicts before the counter moves, so that the frame being closed still counts as the current
    // one.
    std::size_t freed = evict();
    ++frame_;
    return freed;
}

// Entries go first: erasing them can release the last hold on a picture, whose source then counts
// as expired in the second pass.
void PictureStore::dropUnowned()
{
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
    std::erase_if(byContent_, [](const auto& kv) {
        return kv.second.owner.expired() || kv.second.picture.expired();
    });
}

}  // namespace rz::render

namespace rz {

// Works from the size bitmapSize reports, without decoding pixels; a missing or non-positive size
// gives the empty rect.
Rect display::bitmapRect(const std::string& pngOrJpeg)
{
    auto size = render::bitmapSize(pngOrJpeg);
    if (!size || size->first <= 0 || size->second <= 0) return Rect::empty();
    return {0, 0, double(size->first), double(size->second)};
}

}  // namespace rz
