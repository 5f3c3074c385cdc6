#pragma once

// Small builders of SVG markup, shared by every kit item: numbers, paints, basic shapes, smooth
// outlines, gradients and the lipped card face. Every picture is one self-contained document.

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "movie/builder.h"

namespace rz::kit::svg {

std::string num(double v);
Color mix(Color a, Color b, double t);        // t = 0 is a, 1 is b
inline Color darker(Color c, double t = 0.2)  // towards the ink, as shade and lips are
{
    return mix(c, Color{43, 42, 76, c.a}, t);
}
inline Color lighter(Color c, double t = 0.3)
{
    return mix(c, Color{255, 255, 255, c.a}, t);
}
std::string hex(Color c);
// ` fill="#rrggbb"` with an opacity when the colour is translucent; "none" for alpha 0.
std::string fill(Color c);
std::string fill(std::string_view paintServer);  // url(#id)
// A round-capped outline: ` fill="none" stroke=... stroke-width=...`.
std::string stroke(Color c, double width);

std::string document(Rect view, std::string_view body, std::string_view defs = {});

std::string rect(Rect r, double radius, std::string_view paint, std::string_view extra = {});
std::string circle(Point c, double r, std::string_view paint, std::string_view extra = {});
std::string ellipse(Point c, double rx, double ry, std::string_view paint,
                    std::string_view extra = {});
std::string path(std::string_view d, std::string_view paint, std::string_view extra = {});
std::string line(Point a, Point b, Color c, double width);
std::string group(std::string_view body, std::string_view transform);
// Andika text; `anchor` is start, middle or end.
std::string text(Point at, std::string_view s, double size, Color c,
                 std::string_view anchor = "middle", bool bold = true);

// Path data.
std::string polygon(const std::vector<Point>& pts);
std::string smooth(const std::vector<Point>& pts, bool closed);  // Catmull-Rom through the points
std::vector<Point> regular(int sides, Point c, double r, double rotationDegrees = 0);
std::vector<Point> starPoints(int tips, Point c, double outer, double inner);
// A ridge across [x0, x1] around `y`, closed down to `bottom`: hills, dunes, waves, drifts.
std::string ridge(double x0, double x1, double y, double bottom, double amplitude, double waves,
                  double phase);

// Gradient definitions (object bounding box units); `stops` are offset/colour pairs.
std::string linear(std::string_view id, const std::vector<std::pair<double, Color>>& stops,
                   bool vertical = true);
std::string radial(std::string_view id, const std::vector<std::pair<double, Color>>& stops,
                   double fx = 0.5, double fy = 0.5);

// The soft shadow of a rounded rectangle (a circle when it is a square with half its side for
// radius), in the kit's shadow colour. It fades out as a blur of the shape would, but with
// gradients rather than a filter, which costs many times the shape itself to draw.
std::string softShadow(Rect shape, double radius);
// How far a soft shadow reaches beyond its shape; pictures leave this much room around it.
inline constexpr double shadowReach = 11;

// Paper face on a darker lip with a soft shadow: cards, boards, bars.
std::string lipped(Rect face, double radius, Color faceColour, Color lipColour, double lip = 8);
// Room a lipped face needs around it for its lip and shadow.
Rect lippedBounds(Rect face, double lip = 8);

// Adds a picture drawn into `rect` and returns its symbol.
build::SymbolId picture(build::MovieBuilder& mb, Rect rect, std::string_view body,
                        std::string_view defs = {});

// A repeatable scatter of numbers, so that the same build makes the same art.
class Scatter
{
  public:
    explicit Scatter(uint32_t seed) : s_(seed * 2654435761u + 1) {}
    double operator()(double lo, double hi);

  private:
    uint32_t s_;
};

}  // namespace rz::kit::svg
