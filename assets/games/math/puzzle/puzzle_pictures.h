#pragma once

// The five pictures of the picture puzzle, each a whole scene drawn into the board's rectangle
// (0, 0) to (pictureWidth, pictureHeight): a farm, the seaside, space, under the sea and a house
// under a rainbow.

#include <string>

namespace rz::art::puzzle {

inline constexpr double pictureWidth = 780, pictureHeight = 480;

struct Scene
{
    std::string defs;  // gradients, with ids of their own
    std::string body;
};

// Pictures 1 to 5.
Scene scene(int picture);

}  // namespace rz::art::puzzle
