/*
 * Writes a pixel surface to a PNG file by wrapping its memory in a cairo surface and streaming the
 * encoded data into a file stream. It returns true only if every step succeeds, the final close
 * included.
 */
#include "engine/render/png.h"

#include <cairo.h>

#include <fstream>

#include "engine/render/cairo_util.h"

namespace rz {

bool writePng(const Surface& surface, const std::filesystem::path& file)
{
    if (!surface.pixels || surface.width <= 0 || surface.height <= 0 ||
        surface.stride < surface.width * 4 || surface.stride % 4 != 0) {
        return false;
    }
    // Wraps the caller's pixels without copying them, so they must stay valid until `s` is gone.
    render::SurfacePtr s(cairo_image_surface_create_for_data(
        surface.pixels, CAIRO_FORMAT_ARGB32, surface.width, surface.height, surface.stride));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return false;
    // Opened only after the surface is accepted, because truncation empties an existing file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* o = static_cast<std::ofstream*>(closure);
        o->write(reinterpret_cast<const char*>(data), length);
        return *o ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    };
    if (cairo_surface_write_to_png_stream(s.get(), write, &out) != CAIRO_STATUS_SUCCESS)
        return false;
    // Buffered data may reach the disk only now, so the stream's state is read after closing.
    out.close();
    return bool(out);
}

}  // namespace rz
