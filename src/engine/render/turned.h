#pragma once

// Paints a bitmap turned or zoomed, bilinear, over an ARGB target: what Cairo's bilinear filter
// paints, within rounding, at about half its cost, since pixman turns pixels through its general
// path. Internal to render/.

#include <cairo.h>

#include "engine/geometry.h"

namespace rz::render {

// `source` under `m` (from its pixels to user space, with `cr`'s matrix set aside) painted with
// `alpha` over what `cr` draws into, as cairo_paint would. False, having painted nothing, where
// the context is one this does not handle: a clip that is not whole-pixel rectangles, another
// operator, a target other than an ARGB image.
bool paintTurned(cairo_t* cr, cairo_surface_t* source, const Matrix& m, double alpha);

}  // namespace rz::render
