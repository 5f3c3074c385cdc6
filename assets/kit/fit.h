#pragma once

// Measuring symbols while a movie is being built, to fit one thing into another.

#include "movie/builder.h"

namespace rz::kit {

// The bounds of a symbol's first frame in its own units.
Rect boundsOf(const movie::Movie& m, build::SymbolId id);
// Where to put something with `content` bounds so that it sits centred in `box`, scaled to fit.
build::At fitInto(Rect content, Rect box);

}  // namespace rz::kit
