#pragma once

// Small movies for the engine's tests.

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "movie/builder.h"

namespace rz::test {

inline constexpr Color red{255, 0, 0, 255};

// A box of the given size with its top-left corner at (0, 0).
inline build::SymbolId box(build::MovieBuilder& mb, double w, double h, Color c = red)
{
    return mb.shape(build::roundRect({0, 0, w, h}, 0, c));
}

inline Movie load(Engine& e, const build::MovieBuilder& mb)
{
    return e.adopt(movie::read(mb.bytes()));
}

}  // namespace rz::test
