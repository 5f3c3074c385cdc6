#pragma once

// Small owners for Cairo and GLib objects, shared by the drawing code. Internal to render/.

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "engine/geometry.h"

namespace rz::render {

struct SurfaceFree
{
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree
{
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternFree
{
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
struct GObjectFree
{
    void operator()(void* o) const { g_object_unref(o); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using ContextPtr = std::unique_ptr<cairo_t, ContextFree>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternFree>;
template <typename T>
using GPtr = std::unique_ptr<T, GObjectFree>;

inline cairo_matrix_t toCairo(const Matrix& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Cairo puts a context into a permanent error state on a singular or non-finite matrix, which
// would blank the rest of the frame; such transforms draw nothing instead.
inline bool drawable(const Matrix& m)
{
    double det = m.a * m.d - m.b * m.c;
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(det) &&
           std::abs(det) > 1e-12;
}

inline void setMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
}

inline void setColor(cairo_t* cr, Color c, double alpha = 1)
{
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

inline Matrix translation(double x, double y)
{
    return {1, 0, 0, 1, x, y};
}

}  // namespace rz::render
