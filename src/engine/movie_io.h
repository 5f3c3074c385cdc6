#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/movie_data.h"

namespace rz::movie {

struct FormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Serialises a movie. Throws FormatError when it breaks a limit or refers to a missing symbol.
std::string write(const Movie& movie);

// Parses and checks a whole movie: every index, count, depth and string; symbol cycles are refused.
// Throws FormatError with a message saying what is wrong.
std::shared_ptr<const Movie> read(std::string_view bytes);

// Computes a shape's bounds from its paths and stroke.
Rect shapeBounds(const Shape& shape);

}  // namespace rz::movie
