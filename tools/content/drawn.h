#pragma once

// What a symbol really draws, found by drawing it. A picture's box leaves room around its art and
// a clip's bounds hold every child of its first frame, so bounds overstate what the child sees;
// a picture that stands for a measure is sized and checked by what it draws.

#include <cstdint>
#include <string_view>

#include "engine/geometry.h"
#include "engine/movie_data.h"

namespace rz::content {

// The box of the pixels that `symbol` draws on its first frame, in its own units; empty when it
// draws nothing. Good to about one pixel at `perUnit` pixels a unit.
Rect drawnBounds(const movie::Movie& m, uint32_t symbol, double perUnit = 4);
// The same for the child named `child` of the clip `clip` as the clip places it, in the clip's
// units. Throws when the clip has no such child on its first frame.
Rect drawnBounds(const movie::Movie& m, uint32_t clip, std::string_view child, double perUnit = 4);

}  // namespace rz::content
