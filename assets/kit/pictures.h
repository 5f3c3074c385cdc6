#pragma once

// Country outlines from the world atlas package, for the map and the globe.

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace rz::kit {

struct Ring
{
    int country = -1;           // index into the names, or -1
    std::vector<Point> points;  // longitude, latitude in degrees
};

// Every ring of every country in a world-atlas file ("countries-110m.json", "land-110m.json").
std::vector<Ring> countryOutlines(std::string_view file, std::vector<std::string>* names = nullptr);

}  // namespace rz::kit
