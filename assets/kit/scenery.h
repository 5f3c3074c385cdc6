#pragma once

// Pieces of scenery that backdrops and other art share: clouds, trees, flowers, houses, waves.
// Each returns SVG markup placed at the given point (a base point: the middle of the bottom).

#include <string>

#include "engine/geometry.h"
#include "kit/svg.h"

namespace rz::kit::scenery {

std::string cloud(Point c, double width);
// The room to draw a cloud of that width at `c` in: all of it, but the puffs that hang below its
// flat base.
Rect cloudRoom(Point c, double width);
std::string sun(Point c, double r);
std::string tree(Point base, double height, Color leaf);
std::string pine(Point base, double height, Color leaf, bool snowy);
std::string palm(Point base, double height, double lean);
std::string cactus(Point base, double height);
std::string flower(Point c, double r, Color petal);
std::string tuft(Point base, double height, Color c);
std::string bush(Point base, double width, Color c);
std::string house(Point base, double width, double height, Color wall, Color roof);
std::string fence(double y, double x0, double x1, Color c);
std::string mountain(Point peak, double width, double height, Color c, bool snowcap);
std::string rock(Point base, double width, double height, Color c);
std::string seaweed(Point base, double height, Color c);
std::string coral(Point base, double height, Color c);
std::string fish(Point c, double length, Color body, bool facingRight);
std::string bubble(Point c, double r);
std::string twinkle(Point c, double r, Color c2);
std::string crescent(Point c, double r, Color c2);
std::string snowflake(Point c, double r);
// `count` dots scattered over `area`, of radius rMin to rMax: a night sky's stars.
std::string stars(svg::Scatter& r, int count, Rect area, double rMin, double rMax, Color c);
std::string butterfly(Point c, double span, Color wing);

}  // namespace rz::kit::scenery
