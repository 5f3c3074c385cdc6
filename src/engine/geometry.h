/*
 * Provides plain value types for positions, boxes, affine transforms and colours, with no shared
 * state. Boxes grow from Rect::empty() through united(), and Matrix carries points or whole boxes
 * from one space to another. Transforms chain with operator*, and inverted() leads back the other
 * way, for example from stage units to a node's own.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rz {

struct Point
{
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Rect
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Rect empty()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return {inf, inf, -inf, -inf};
    }
    // The negated test counts NaN sizes as empty too. A box of zero width and height is not empty,
    // so single points can be united into a larger box.
    bool isEmpty() const { return !(w >= 0 && h >= 0) || std::isinf(x); }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const
    {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    bool intersects(const Rect& o) const
    {
        return !isEmpty() && !o.isEmpty() && x <= o.right() && o.x <= right() && y <= o.bottom() &&
               o.y <= bottom();
    }
    Rect united(const Rect& o) const
    {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        // {0, 0, 2, 2} and {5, 1, 1, 1} give {0, 0, 6, 2}: the gap between them is covered as
        // well.
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix
{
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double sx, double sy, double rotationDegrees)
    {
        double r = rotationDegrees * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {sx * cs, sx * sn, -sy * sn, sy * cs, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Matrix inverted() const
    {
        // A transform that squashes the plane has no inverse. The all-zero matrix returned then
        // sends every point to (0, 0), so a caller to whom that matters must test the determinant
        // itself.
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    Rect apply(const Rect& r) const
    {
        if (r.isEmpty()) return r;
        // The result is the box around the four moved corners, so a square turned by 45 degrees
        // comes back wider than it was.
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                      apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool isAxisAligned() const { return b == 0 && c == 0; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

struct Color
{
    uint8_t r = 0, g = 0, b = 0, a = 255;
    // 0xFF8000 gives r 255, g 128, b 0; bits above the low 24 are dropped by the casts.
    static constexpr Color rgb(uint32_t v, uint8_t alpha = 255)
    {
        return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), alpha};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace rz
