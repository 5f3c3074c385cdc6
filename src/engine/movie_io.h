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

// What building a symbol with every child of every frame, to any depth, makes.
struct Expansion
{
    uint64_t instances = 0;
    uint64_t pathCommands = 0;
    uint64_t textBytes = 0;
};

// The largest expansion of any symbol of a checked movie, each figure on its own; figures past
// 2^62 read as 2^62.
Expansion largestExpansion(const Movie& movie);

// The pixels a movie's PNG and JPEG pictures take once decoded, from their headers.
struct BitmapPixels
{
    uint64_t total = 0;
    uint64_t largest = 0;
};
BitmapPixels bitmapPixels(const Movie& movie);

// The most any one shape asks to draw, each figure on its own.
struct ShapeSize
{
    uint64_t partCommands = 0;   // path commands of one part
    uint64_t shapeCommands = 0;  // of all its parts
    double strokeWidth = 0;
    double extent =
        0;  // the largest distance of a point or of the bounds from the origin, per axis
};

ShapeSize largestShape(const Movie& movie);

// Computes a shape's bounds from its paths and stroke.
Rect shapeBounds(const Shape& shape);

}  // namespace rz::movie
