#pragma once

// Vector shapes: paths with solid or gradient fills and strokes. Internal to render/.

#include <cairo.h>

#include <vector>

#include "engine/movie_data.h"

namespace rz::render {

// What drawing shapes from movies may cost in one frame, in estimated milliseconds: a fill or
// stroke of many crossing curves, or of wide ones, holds the rasteriser for seconds in one call,
// so its cost is estimated before the call is made.
struct DrawBudget
{
    static constexpr double partMs = 10;   // a part estimated to cost more is never drawn
    static constexpr double frameMs = 30;  // parts past this wait for a later frame
    double left = frameMs;
    int refused = 0;   // parts over partMs
    int deferred = 0;  // parts that did not fit in what was left
};

// A pessimistic estimate of what drawing the part under `m`, to device pixels, costs in
// milliseconds: every flattened segment may cross every other.
double partCost(const movie::ShapePart& part, const Matrix& m);

// Whether any part would be drawn under `m` with a budget: a shape that costs too much is worth
// no bitmap.
bool drawsAny(const std::vector<movie::ShapePart>& parts, const Matrix& m);

// Draws the parts in order under the context's current matrix. With a budget, a part over a part's
// budget is left out, and all of them when together they are over a frame's; returns false when
// the shape waits for a frame with more left, so that the drawing is not kept as whole.
bool drawParts(cairo_t* cr, const std::vector<movie::ShapePart>& parts,
               DrawBudget* budget = nullptr);

// What the parts can cover in their own units: control points, plus half of each stroke. Clear
// fills and strokes cover nothing.
Rect partsBounds(const std::vector<movie::ShapePart>& parts);
// The same for one part: empty when it covers nothing.
Rect partBounds(const movie::ShapePart& part);

// A fingerprint of the parts, so that equal drawings made in code share a cached bitmap.
uint64_t partsHash(const std::vector<movie::ShapePart>& parts);

}  // namespace rz::render
