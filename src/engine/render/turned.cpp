/*
 * Blends a bitmap through an affine matrix straight into the target image's memory. paintTurned
 * first decides whether the context is one it can handle, then turns each clip rectangle into a
 * box of target pixels and hands it to paintRows. That walks the box row by row, maps target
 * pixels back into the source by the inverse matrix, and mixes four neighbours into one colour
 * laid over what is there. The colour arithmetic works on premultiplied pixels spread over a
 * 64-bit word, which relies on no lane ever growing past 16 bits.
 */
#include "engine/render/turned.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/cairo_util.h"

namespace rz::render {
namespace {

// A premultiplied pixel's four channels in 16-bit lanes, so that one multiply weighs all four.
constexpr uint64_t lanes = 0x00FF00FF00FF00FFull;

// From the top the lanes hold alpha, green, red and blue, so a shift right by 48 yields the alpha
// alone.
uint64_t spread(uint32_t p)
{
    return (uint64_t(p & 0xFF00FF00u) << 24 | (p & 0x00FF00FFu)) & lanes;
}

uint32_t gather(uint64_t v)
{
    return uint32_t(v >> 24 & 0xFF00FF00u) | uint32_t(v & 0x00FF00FFu);
}

// v * a / 255, rounded, in every lane.
uint64_t scaled(uint64_t v, uint32_t a)
{
    // The largest lane is 255 * 255 + 128 = 65153, so nothing carries into its neighbour. For v =
    // 255 and a = 128 the sum is 32768, adding its own high byte gives 32896, and the shift leaves
    // 128.
    uint64_t t = v * a + 0x0080008000800080ull;
    return (t + (t >> 8 & lanes)) >> 8 & lanes;
}

struct Pixels
{
    uint32_t* data;
    int width, height, stride;  // stride in pixels
    // Outside the bitmap everything reads as transparent, which fades the edges. A negative
    // coordinate becomes a huge unsigned number, so one comparison covers both ends.
    uint32_t at(int x, int y) const
    {
        return unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height)
                   ? data[std::ptrdiff_t(y) * stride + x]
                   : 0u;
    }
};

// Samples as pixman does: at pixel centres, on a 16.16 grid, with weights of 7 bits.
void paintRows(const Pixels& to, const Pixels& from, const Matrix& inv, uint32_t alpha, int x0,
               int y0, int x1, int y1)
{
    const auto du = int64_t(std::llround(inv.a * 65536)), dv = int64_t(std::llround(inv.b * 65536));
    for (int y = y0; y < y1; ++y) {
        // The source position of the row's first pixel centre. Taking off the last 0.5 makes whole
        // numbers fall on source pixel centres, so an identity matrix maps pixel 0 to exactly 0.
        double u0 = inv.a * (x0 + 0.5) + inv.c * (y + 0.5) + inv.tx - 0.5;
        double v0 = inv.b * (x0 + 0.5) + inv.d * (y + 0.5) + inv.ty - 0.5;
        // Only where the four samples can reach the source: -1 < u < width, likewise v.
        double lo = x0, hi = x1;
        // Narrows lo and hi to the steps k for which f + k * df lies between -1 and limit. With f
        // = -3, df = 0.5 and limit = 10, k runs from 4 to 26. The range is rounded outwards, and
        // the test inside the pixel loop drops what is too much.
        auto within = [&](double f, double df, double limit) {
            if (df == 0) {
                if (!(f > -1 && f < limit)) hi = lo;
                return;
            }
            double k0 = (-1 - f) / df, k1 = (limit - f) / df;
            if (k0 > k1) std::swap(k0, k1);
            lo = std::max(lo, x0 + std::floor(k0));
            hi = std::min(hi, x0 + std::ceil(k1) + 1);
        };
        within(u0, inv.a, from.width);
        within(v0, inv.b, from.height);
        if (!(lo < hi)) continue;
        int first = int(lo), last = int(hi);
        // Each row starts afresh from the exact position, so the rounding of du and dv adds up
        // over one row at most.
        auto u = int64_t(std::llround((u0 + inv.a * (first - x0)) * 65536));
        auto v = int64_t(std::llround((v0 + inv.b * (first - x0)) * 65536));
        uint32_t* row = to.data + std::ptrdiff_t(y) * to.stride;
        for (int x = first; x < last; ++x, u += du, v += dv) {
            // The shift rounds down for negatives too: -0.25 gives pixel -1 with a fraction of
            // 0.75, as the weights below expect.
            auto ix = int(u >> 16), iy = int(v >> 16);
            if (ix < -1 || iy < -1 || ix >= from.width || iy >= from.height) continue;
            uint32_t tl, tr, bl, br;
            if (ix >= 0 && iy >= 0 && ix + 1 < from.width && iy + 1 < from.height) {
                const uint32_t* p = from.data + std::ptrdiff_t(iy) * from.stride + ix;
                tl = p[0];
                tr = p[1];
                bl = p[from.stride];
                br = p[from.stride + 1];
            } else {
                tl = from.at(ix, iy);
                tr = from.at(ix + 1, iy);
                bl = from.at(ix, iy + 1);
                br = from.at(ix + 1, iy + 1);
            }
            if ((tl | tr | bl | br) == 0) continue;
            uint64_t s;
            if (tl == tr && tl == bl && tl == br) {
                // Inside flat art the four samples are one colour, which weighing gives back.
                if (alpha == 255 && tl >> 24 == 255) {
                    row[x] = tl;
                    continue;
                }
                s = spread(tl);
            } else {
                // Weights are even numbers out of 256: u = 2.75 gives wx = 192 for the right
                // sample and 64 for the left. As each pair adds up to 256, a lane reaches at most
                // 255 * 256, which still fits.
                uint32_t wx = uint32_t(u >> 8) & 0xFE, wy = uint32_t(v >> 8) & 0xFE;
                uint64_t top = (spread(tl) * (256 - wx) + spread(tr) * wx) >> 8 & lanes;
                uint64_t bottom = (spread(bl) * (256 - wx) + spread(br) * wx) >> 8 & lanes;
                s = (top * (256 - wy) + bottom * wy) >> 8 & lanes;
            }
            if (alpha < 255) s = scaled(s, alpha);
            uint32_t sa = uint32_t(s >> 48);
            if (sa == 255) {
                row[x] = gather(s);
            } else if (sa || s) {
                // Premultiplied colours are no larger than their alpha, so the sum stays within a
                // byte: with sa = 128 a target channel of 255 shrinks to 127, and 128 + 127 is
                // 255.
                row[x] = gather(s + scaled(spread(row[x]), 255 - sa));
            }
        }
    }
}

}  // namespace

bool paintTurned(cairo_t* cr, cairo_surface_t* source, const Matrix& m, double alpha)
{
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    // Inside a pushed group this is the group's own surface, whose device offset may differ from
    // zero.
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32) {
        return false;
    }
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (ox != std::floor(ox) || oy != std::floor(oy)) return false;
    // Where the clip keeps to whole pixels it is a list of rectangles, in user space.
    cairo_matrix_t user;
    // The list comes back in user space, so the matrix is set aside to get device units, and put
    // back before any return.
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &user);
    bool ok = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; ok && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        ok = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
             r.height == std::floor(r.height);
    }
    Matrix toTarget = translation(ox, oy) * m;
    Matrix inv = toTarget.inverted();
    if (!ok || !drawable(toTarget) || !drawable(inv)) {
        cairo_rectangle_list_destroy(clip);
        return false;
    }
    // Cairo must finish its pending drawing before the pixels are touched directly.
    cairo_surface_flush(target);
    cairo_surface_flush(source);
    Pixels to{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target)),
              cairo_image_surface_get_width(target), cairo_image_surface_get_height(target),
              cairo_image_surface_get_stride(target) / 4};
    Pixels from{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(source)),
                cairo_image_surface_get_width(source), cairo_image_surface_get_height(source),
                cairo_image_surface_get_stride(source) / 4};
    Rect reach = toTarget.apply(Rect{0, 0, double(from.width), double(from.height)});
    // An alpha of 0.5 becomes 128. At 0 the loop is skipped, yet the result is true, since there
    // is nothing to paint.
    auto a = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    for (int i = 0; i < clip->num_rectangles && a > 0; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        int x0 = std::max({0, int(r.x + ox), int(std::floor(reach.x)) - 1});
        int y0 = std::max({0, int(r.y + oy), int(std::floor(reach.y)) - 1});
        int x1 = std::min({to.width, int(r.x + ox + r.width), int(std::ceil(reach.right())) + 1});
        int y1 =
            std::min({to.height, int(r.y + oy + r.height), int(std::ceil(reach.bottom())) + 1});
        if (x0 >= x1 || y0 >= y1) continue;
        paintRows(to, from, inv, a, x0, y0, x1, y1);
        // Cairo adds the device offset to this rectangle itself, so it is taken off here.
        cairo_surface_mark_dirty_rectangle(target, int(x0 - ox), int(y0 - oy), x1 - x0, y1 - y0);
    }
    cairo_rectangle_list_destroy(clip);
    return true;
}

}  // namespace rz::render
