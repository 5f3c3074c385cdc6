#pragma once

// Saving what was drawn, for screenshots and contact sheets.

#include <filesystem>

#include "engine/render/renderer.h"

namespace rz {

// Writes the surface as an 8-bit RGBA PNG. False when the file cannot be written.
bool writePng(const Surface& surface, const std::filesystem::path& file);

}  // namespace rz
