#pragma once

// Vector shapes: paths with solid or gradient fills and strokes. Internal to render/.

#include <cairo.h>

#include <vector>

#include "engine/movie_data.h"

namespace rz::render {

// Draws the parts in order under the context's current matrix.
void drawParts(cairo_t* cr, const std::vector<movie::ShapePart>& parts);

// What the parts can cover in their own units: control points, plus half of each stroke. Clear
// fills and strokes cover nothing.
Rect partsBounds(const std::vector<movie::ShapePart>& parts);
// The same for one part: empty when it covers nothing.
Rect partBounds(const movie::ShapePart& part);

// A fingerprint of the parts, so that equal drawings made in code share a cached bitmap.
uint64_t partsHash(const std::vector<movie::ShapePart>& parts);

}  // namespace rz::render
