#pragma once

// Pictures for the device's own views, drawn with Cairo and librsvg. Private to the platform.

#include <optional>
#include <string>
#include <string_view>

namespace rz::platform::raster {

// Pixels per screen unit of the pictures handed to NativeViews: sharp on a 1080p window.
inline constexpr double density = 2;

// The SVG drawn into a `w` x `h` picture (screen units), centred with its aspect kept, over
// `paper` (0xRRGGBB, or -1 for transparent); nullopt when it does not parse.
std::optional<std::string> svgToPng(std::string_view svg, double w, double h, long paper = -1);

// Whether the SVG parses, without drawing it.
bool parses(std::string_view svg);

// The same with a round close button in the top-right corner, `closeSize` wide and high.
std::optional<std::string> svgToPngWithClose(std::string_view svg, double w, double h, long paper,
                                             double closeSize);

}  // namespace rz::platform::raster
