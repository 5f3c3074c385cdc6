#pragma once

// What a PNG or JPEG says of itself in its first bytes, read without decoding: the movie reader
// bounds a movie's pixels by it, and the painter refuses a picture too large before decoding it.

#include <optional>
#include <string>
#include <utility>

#include "engine/movie_data.h"

namespace rz::movie {

// PNG or JPEG by their first bytes; nothing for anything else.
std::optional<Blob::Kind> sniffBitmap(const std::string& bytes);

// Pixel size read from a PNG or JPEG header, without decoding.
std::optional<std::pair<int, int>> bitmapSize(const std::string& bytes);

}  // namespace rz::movie
