/*
 * Renders SVG text into PNG bytes with librsvg on a Cairo image surface. Both public renderers go
 * through draw(), which paints the paper, the SVG and then the optional close button, and encodes
 * the surface into a string. Nothing is kept between calls, and a failure to parse, render or
 * encode comes back as nullopt.
 */
#include "platform/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace rz::platform::raster {

namespace {

struct SurfaceFree
{
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree
{
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo hands the PNG over in pieces; `out` is the string that draw() passes along, so they
// collect there in order.
cairo_status_t appendBytes(void* out, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, long rgb, double alpha = 1)
{
    // Each byte of 0xRRGGBB becomes a fraction of 255: 0x2B2A4C gives 43, 42 and 76, so about
    // 0.17, 0.16 and 0.30.
    cairo_set_source_rgba(cr, double((rgb >> 16) & 255) / 255, double((rgb >> 8) & 255) / 255,
                          double(rgb & 255) / 255, alpha);
}

// A round button with a cross, in ink on paper, the way the app's own close buttons look.
void drawClose(cairo_t* cr, double x, double y, double size)
{
    // For a size of 40 the radius is 14.4, and the shadow, 1.7 lower, ends at about 36.1, still
    // inside the square.
    const double r = size * 0.36, cx = x + size / 2, cy = y + size / 2;
    cairo_arc(cr, cx, cy + r * 0.12, r, 0, 2 * M_PI);
    setColour(cr, 0x1E1D38, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, 0x2B2A4C);
    cairo_fill(cr);
    const double a = r * 0.45;
    cairo_set_line_width(cr, r * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, 0xFFFDF6);
    cairo_move_to(cr, cx - a, cy - a);
    cairo_line_to(cr, cx + a, cy + a);
    cairo_move_to(cr, cx + a, cy - a);
    cairo_line_to(cr, cx - a, cy + a);
    cairo_stroke(cr);
}

std::optional<std::string> draw(std::string_view svg, double w, double h, long paper,
                                double closeSize)
{
    // At least one pixel each way: a width of 0.2 would otherwise round from 0.4 to 0.
    const int pw = std::max(1, int(std::lround(w * density)));
    const int ph = std::max(1, int(std::lround(h * density)));
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return std::nullopt;
    }
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
    // Without paper the new surface stays as Cairo creates it, fully transparent.
    if (paper >= 0) {
        setColour(cr.get(), paper);
        cairo_paint(cr.get());
    }
    // In pixels, because the context is not scaled yet.
    RsvgRectangle viewport{0, 0, double(pw), double(ph)};
    const bool ok = rsvg_handle_render_document(handle, cr.get(), &viewport, &error);
    // Released before the check, so that both outcomes free it.
    g_object_unref(handle);
    if (!ok) {
        if (error) g_error_free(error);
        return std::nullopt;
    }
    if (closeSize > 0) {
        cairo_save(cr.get());
        // drawClose() gets screen units: with w 320 and closeSize 40 the button starts at 280,
        // which is pixel 560 of 640.
        cairo_scale(cr.get(), density, density);
        drawClose(cr.get(), w - closeSize, 0, closeSize);
        cairo_restore(cr.get());
    }
    cairo_surface_flush(surface.get());
    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return png;
}

}  // namespace

bool parses(std::string_view svg)
{
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (error) g_error_free(error);
    if (!handle) return false;
    g_object_unref(handle);
    return true;
}

std::optional<std::string> svgToPng(std::string_view svg, double w, double h, long paper)
{
    return draw(svg, w, h, paper, 0);
}

std::optional<std::string> svgToPngWithClose(std::string_view svg, double w, double h, long paper,
                                             double closeSize)
{
    return draw(svg, w, h, paper, closeSize);
}

}  // namespace rz::platform::raster
