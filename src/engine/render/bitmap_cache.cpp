#include "engine/render/bitmap_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace rz::render {

#if defined(__unix__) || defined(__APPLE__)
namespace {

// Pages straight from the system for `bytes` of lines `stride` bytes long. Those with dense lines
// are placed on huge page boundaries and the huge pages that hold dense lines are marked, which
// lets the system back them with huge pages: drawn over whole, each 4 KiB page would be faulted in
// on its own. A huge page of sparse lines would hold 2 MiB for a little ink.
void* takePages(std::size_t& bytes, int stride, int height, const DenseLines& dense)
{
    constexpr int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t huge = 2u << 20;
    std::vector<std::size_t> marked;  // the huge pages to mark, from the start
    if (dense && bytes >= huge) {
        for (std::size_t at = 0; at + huge <= bytes; at += huge) {
            int top = int(at / std::size_t(stride));
            int bottom = std::min(height, int((at + huge + std::size_t(stride) - 1) / stride));
            if (dense(top, bottom)) marked.push_back(at);
        }
    }
    if (!marked.empty()) {
        auto page = std::size_t(sysconf(_SC_PAGESIZE));
        bytes = (bytes + page - 1) / page * page;
        std::size_t span = bytes + huge;
        void* p = mmap(nullptr, span, PROT_READ | PROT_WRITE, flags, -1, 0);
        if (p == MAP_FAILED) return nullptr;
        auto start = reinterpret_cast<std::uintptr_t>(p);
        std::uintptr_t at = (start + huge - 1) / huge * huge;
        if (at > start) munmap(p, at - start);
        if (start + span > at + bytes)
            munmap(reinterpret_cast<void*>(at + bytes), start + span - at - bytes);
        for (std::size_t m : marked) madvise(reinterpret_cast<void*>(at + m), huge, MADV_HUGEPAGE);
        return reinterpret_cast<void*>(at);
    }
#else
    (void)stride;
    (void)height;
    (void)dense;
#endif
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

}  // namespace
#endif

SurfacePtr newBitmapSurface(int width, int height, const DenseLines& dense)
{
    if (width <= 0 || height <= 0) return nullptr;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    std::size_t bytes = std::size_t(stride) * std::size_t(height);
#if defined(__unix__) || defined(__APPLE__)
    constexpr std::size_t ownPages = 64u << 10;
    if (stride > 0 && bytes >= ownPages) {
        void* pixels = takePages(bytes, stride, height, dense);
        if (!pixels) return nullptr;
        SurfacePtr s(cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride));
        static const cairo_user_data_key_t key{};
        struct Pages
        {
            void* at;
            std::size_t bytes;
        };
        auto* pages = new Pages{pixels, bytes};
        auto unmap = [](void* p) {
            auto* pg = static_cast<Pages*>(p);
            munmap(pg->at, pg->bytes);
            delete pg;
        };
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
            cairo_surface_set_user_data(s.get(), &key, pages, unmap) != CAIRO_STATUS_SUCCESS) {
            unmap(pages);
            return nullptr;
        }
        return s;
    }
#endif
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;
}

SurfacePtr bitmapPart(cairo_surface_t* whole, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x + width > cairo_image_surface_get_width(whole) ||
        y + height > cairo_image_surface_get_height(whole)) {
        return nullptr;
    }
    int stride = cairo_image_surface_get_stride(whole);
    unsigned char* at = cairo_image_surface_get_data(whole) + ptrdiff_t(y) * stride + x * 4;
    SurfacePtr s(
        cairo_image_surface_create_for_data(at, CAIRO_FORMAT_ARGB32, width, height, stride));
    static const cairo_user_data_key_t key{};
    cairo_surface_t* kept = cairo_surface_reference(whole);
    auto release = [](void* p) { cairo_surface_destroy(static_cast<cairo_surface_t*>(p)); };
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s.get(), &key, kept, release) != CAIRO_STATUS_SUCCESS) {
        release(kept);
        return nullptr;
    }
    return s;
}

std::size_t ArtKeyHash::operator()(const ArtKey& k) const
{
    uint64_t h = std::hash<const void*>()(k.id);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(k.hash);
    mix(std::bit_cast<uint64_t>(k.sx));
    mix(std::bit_cast<uint64_t>(k.sy));
    if (!k.content.empty()) mix(std::hash<std::string>()(k.content));
    if (k.tileX >= 0) mix(uint64_t(uint32_t(k.tileX)) << 32 | uint32_t(k.tileY));
    return h;
}

const Bitmap* BitmapCache::find(const ArtKey& key, uint64_t frame)
{
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    auto e = it->second;
    if (e->owned && e->owner.expired()) {
        erase(e);
        return nullptr;
    }
    e->frame = frame;
    lru_.splice(lru_.begin(), lru_, e);
    return &e->bitmap;
}

const Bitmap* BitmapCache::touch(const ArtKey& key, uint64_t frame)
{
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second->frame = frame;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->bitmap;
}

void BitmapCache::dropUnseen(uint64_t frame, uint64_t frames)
{
    // Most recent first: the oldest are at the back.
    while (!lru_.empty() && lru_.back().frame + frames < frame) erase(std::prev(lru_.end()));
}

bool BitmapCache::makeRoom(std::size_t bytes, uint64_t frame)
{
    if (bytes > budget_) return false;
    // What the last frame showed is likely shown again: evicting it would only move the misses
    // to the next frame.
    while (bytes_ + bytes > budget_ && !lru_.empty() && lru_.back().frame + 1 < frame) {
        erase(std::prev(lru_.end()));
    }
    // Of what is not on the screen now, only the most recent is kept: enough for art that comes
    // and goes, while a screen that was left makes way for the next one at once. It is measured
    // by what it covers, so that a screenful of one colour counts as the screenful it is.
    std::size_t offScreen = 0;
    for (auto it = lru_.rbegin(); it != lru_.rend() && it->frame < frame; ++it) {
        offScreen += it->bitmap.area();
    }
    while (offScreen > offScreenBudget_ && !lru_.empty() && lru_.back().frame < frame) {
        ArtKey art = lru_.back().key;
        if (art.tileX < 0) {
            offScreen -= lru_.back().bitmap.area();
            erase(std::prev(lru_.end()));
            continue;
        }
        // Tiles share the pixels drawn for them: art cached in tiles goes as a whole.
        for (auto it = lru_.begin(); it != lru_.end();) {
            auto next = std::next(it);
            const ArtKey& k = it->key;
            if (it->frame < frame && k.tileX >= 0 && k.id == art.id && k.hash == art.hash &&
                k.sx == art.sx && k.sy == art.sy && k.content == art.content) {
                offScreen -= it->bitmap.area();
                erase(it);
            }
            it = next;
        }
    }
    return bytes_ + bytes <= budget_;
}

const Bitmap* BitmapCache::insert(ArtKey key, Bitmap bitmap, std::weak_ptr<const void> owner,
                                  uint64_t frame)
{
    if (auto it = entries_.find(key); it != entries_.end()) erase(it->second);
    bool owned = key.id != nullptr;
    bytes_ += bitmap.bytes();
    lru_.push_front({std::move(key), std::move(bitmap), std::move(owner), owned, frame});
    entries_.emplace(lru_.front().key, lru_.begin());
    return &lru_.front().bitmap;
}

void BitmapCache::erase(List::iterator it)
{
    bytes_ -= it->bitmap.bytes();
    entries_.erase(it->key);
    lru_.erase(it);
}

void BitmapCache::setBudget(std::size_t bytes)
{
    budget_ = bytes;
    while (bytes_ > budget_ && !lru_.empty()) erase(std::prev(lru_.end()));
}

void BitmapCache::dropUnowned()
{
    for (auto it = lru_.begin(); it != lru_.end();) {
        auto next = std::next(it);
        if (it->owned && it->owner.expired()) erase(it);
        it = next;
    }
}

void BitmapCache::clear()
{
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
}

}  // namespace rz::render
