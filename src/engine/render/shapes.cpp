/*
 * Estimates what vector parts cost to rasterise, draws those a budget admits with Cairo, and gives
 * their bounds and hash. Budgeted drawing goes through plan(), which drops parts without ink,
 * prices the rest with partCost() and refuses what is too dear; drawParts() then charges the total
 * to the caller's DrawBudget before it draws anything. drawsAny() asks the same plan, so the two
 * agree on what is refused under one matrix. The budget and the Cairo context belong to the
 * caller, and nothing else is carried between calls.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/cairo_util.h"

namespace rz::render {
namespace {

// How many entries of `p` an op uses, as x, y pairs. The loops over a path stop at this count, so
// the unused entries never affect a check, a bound or a hash.
int operands(movie::PathCommand::Op op)
{
    switch (op) {
        case movie::PathCommand::Op::Move:
        case movie::PathCommand::Op::Line:
            return 2;
        case movie::PathCommand::Op::Cubic:
            return 6;
        case movie::PathCommand::Op::Close:
            return 0;
    }
    return 0;
}

// A single NaN would put the context into an error state, so a part with one draws nothing.
bool finite(const movie::ShapePart& part)
{
    for (const auto& c : part.path) {
        for (int i = 0; i < operands(c.op); ++i) {
            if (!std::isfinite(c.p[i])) return false;
        }
    }
    // Checked even when there is no stroke, so a NaN width also hides a part that is only filled.
    return std::isfinite(part.strokeWidth);
}

void buildPath(cairo_t* cr, const std::vector<movie::PathCommand>& path)
{
    cairo_new_path(cr);
    for (const auto& c : path) {
        switch (c.op) {
            case movie::PathCommand::Op::Move:
                cairo_move_to(cr, c.p[0], c.p[1]);
                break;
            case movie::PathCommand::Op::Line:
                cairo_line_to(cr, c.p[0], c.p[1]);
                break;
            case movie::PathCommand::Op::Cubic:
                cairo_curve_to(cr, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]);
                break;
            case movie::PathCommand::Op::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

// Whether a fill or stroke leaves any colour: a clear one (a hit area, say) is not drawn at all.
bool shows(const std::optional<movie::Paint>& paint)
{
    if (!paint) return false;
    // A gradient without stops counts as the solid colour, here and in setPaint(): the two must
    // agree, or a part could be judged by a paint it is not drawn with.
    if (!paint->gradient || paint->gradient->stops.empty()) return paint->color.a > 0;
    return std::any_of(paint->gradient->stops.begin(), paint->gradient->stops.end(),
                       [](const auto& stop) { return stop.second.a > 0; });
}

void setPaint(cairo_t* cr, const movie::Paint& paint)
{
    if (!paint.gradient || paint.gradient->stops.empty()) {
        setColor(cr, paint.color);
        return;
    }
    const auto& g = *paint.gradient;
    PatternPtr p(g.kind == movie::Gradient::Kind::Linear
                     ? cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1)
                     : cairo_pattern_create_radial(g.x0, g.y0, 0, g.x0, g.y0, g.r));
    auto stops = g.stops;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [at, c] : stops) {
        // Offsets outside the range go to its nearer end, 1.4 to 1; one that is not finite goes to
        // 0.
        double offset = std::isfinite(at) ? std::clamp(double(at), 0.0, 1.0) : 0.0;
        cairo_pattern_add_color_stop_rgba(p.get(), offset, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                          c.a / 255.0);
    }
    cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
    // The context takes its own reference, so the pattern outlives `p`.
    cairo_set_source(cr, p.get());
}

// Hashes the value's raw bytes, xor then multiply, so order matters. Pass scalars only: padding
// inside a struct could differ between equal values, which is why colours go in channel by
// channel.
template <typename T>
void mix(uint64_t& h, const T& v)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
}

void mixPaint(uint64_t& h, const std::optional<movie::Paint>& p)
{
    mix(h, p.has_value());
    if (!p) return;
    mix(h, p->color.r);
    mix(h, p->color.g);
    mix(h, p->color.b);
    mix(h, p->color.a);
    mix(h, p->gradient.has_value());
    if (!p->gradient) return;
    const auto& g = *p->gradient;
    mix(h, g.kind);
    for (float f : {g.x0, g.y0, g.x1, g.y1, g.r}) mix(h, f);
    for (const auto& [at, c] : g.stops) {
        mix(h, at);
        mix(h, c.r);
        mix(h, c.g);
        mix(h, c.b);
        mix(h, c.a);
    }
}

}  // namespace

double partCost(const movie::ShapePart& part, const Matrix& m)
{
    // Measured on the image surface: about 0.3 us a segment, 40 ns for each pixel of height an
    // edge spans, and 0.16 ns for each pair of segments, which is what crossings cost when
    // every one crosses every other.
    constexpr double perSegment = 3e-4, perPixel = 4e-5, perPair = 1.6e-7;
    constexpr double tolerance = 0.1;  // the context's default, in device pixels
    bool stroke = shows(part.stroke) && part.strokeWidth > 0;
    double width = 0;
    if (stroke) {
        double w = part.strokeWidth;
        // The pen grows with the matrix: the longer of its two transformed axes is taken, so 2
        // units under a scale of 3 by 1 count as 6 pixels.
        width = w * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    }
    double segments = 0, height = 0;
    double x = 0, y = 0, startX = 0, startY = 0;
    for (const auto& c : part.path) {
        // Slot 0 is the point the last command ended at, so px[0] to px[n] are all the points of
        // this one.
        double px[4] = {x}, py[4] = {y};
        int n = operands(c.op) / 2;
        for (int i = 0; i < n; ++i) {
            Point p = m.apply(Point{c.p[2 * i], c.p[2 * i + 1]});
            px[i + 1] = p.x;
            py[i + 1] = p.y;
        }
        if (c.op == movie::PathCommand::Op::Move) {
            x = startX = px[1];
            y = startY = py[1];
            continue;
        }
        // Closing is priced as a straight line back to where the subpath began, which is also
        // where the next command starts.
        if (c.op == movie::PathCommand::Op::Close) {
            px[1] = startX;
            py[1] = startY;
            n = 1;
        }
        // A cubic flattens into about as many lines as the square root of its second
        // differences over the tolerance.
        double lines = 1;
        // Only a cubic has three points. A bend of 120 pixels gives sqrt(0.75 * 120 / 0.1), about
        // 30 lines.
        if (n == 3) {
            double ax = px[0] - 2 * px[1] + px[2], ay = py[0] - 2 * py[1] + py[2];
            double bx = px[1] - 2 * px[2] + px[3], by = py[1] - 2 * py[2] + py[3];
            double bend = std::max(std::hypot(ax, ay), std::hypot(bx, by));
            lines = std::max(1.0, std::ceil(std::sqrt(0.75 * bend / tolerance)));
        }
        auto [top, bottom] = std::minmax_element(py, py + n + 1);
        double h = *bottom - *top;
        segments += stroke ? 2 * lines : lines;
        height += stroke ? 2 * (h + width) + 2 * lines * width : h;
        x = px[n];
        y = py[n];
    }
    // The squared term takes over in long paths: for 8000 segments the pairs alone cost 10.24 ms,
    // already more than partMs.
    return segments * perSegment + height * perPixel + segments * segments * perPair;
}

namespace {

// Whether the part leaves any ink at all.
bool drawable(const movie::ShapePart& part)
{
    bool shown = shows(part.fill) || (shows(part.stroke) && part.strokeWidth > 0);
    return shown && !part.path.empty() && finite(part);
}

// Which parts a budget lets be drawn under `m`, and what they cost together. A shape is drawn
// whole or not at all in a frame: one whose parts cost more together than a frame allows would
// otherwise be begun again every frame and never finished.
struct Plan
{
    std::vector<bool> drawn;
    double cost = 0;
    // Parts left out for their cost; those with no ink are not counted.
    int refused = 0;
};

Plan plan(const std::vector<movie::ShapePart>& parts, const Matrix& m)
{
    Plan p;
    p.drawn.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!drawable(parts[i])) continue;
        double cost = partCost(parts[i], m);
        // A NaN estimate fails this comparison and is refused with the dear ones.
        if (cost <= DrawBudget::partMs) {
            p.drawn[i] = true;
            p.cost += cost;
        } else {
            ++p.refused;
        }
    }
    // Four parts of 8 ms each pass singly but make 32 ms, so all four become refused and the cost
    // returns to 0. drawParts() then reports the shape as handled instead of deferring it for
    // ever.
    if (!(p.cost <= DrawBudget::frameMs)) {
        p.refused += int(std::count(p.drawn.begin(), p.drawn.end(), true));
        p.drawn.assign(parts.size(), false);
        p.cost = 0;
    }
    return p;
}

}  // namespace

bool drawParts(cairo_t* cr, const std::vector<movie::ShapePart>& parts, DrawBudget* budget)
{
    std::vector<bool> drawn;
    if (budget) {
        cairo_matrix_t cm;
        cairo_get_matrix(cr, &cm);
        Plan p = plan(parts, {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0});
        // Nothing has been drawn or charged yet, so the shape can simply be tried again, and a
        // cheaper one may still use what is left. A plan never costs more than frameMs, so an
        // unspent budget always admits it.
        if (p.cost > budget->left) {
            ++budget->deferred;
            return false;
        }
        budget->left -= p.cost;
        budget->refused += p.refused;
        drawn = std::move(p.drawn);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& part = parts[i];
        // Without a budget no cost is checked, and every part with ink is drawn.
        if (budget ? !drawn[i] : !drawable(part)) continue;
        bool fill = shows(part.fill), stroke = shows(part.stroke) && part.strokeWidth > 0;
        buildPath(cr, part.path);
        if (fill) {
            cairo_set_fill_rule(cr,
                                part.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            setPaint(cr, *part.fill);
            if (stroke) {
                // Filling normally consumes the path; it is kept here for the stroke, which goes
                // on top.
                cairo_fill_preserve(cr);
            } else {
                cairo_fill(cr);
            }
        }
        if (stroke) {
            cairo_set_line_width(cr, part.strokeWidth);
            setPaint(cr, *part.stroke);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
    return true;
}

bool drawsAny(const std::vector<movie::ShapePart>& parts, const Matrix& m)
{
    // Looks at the fixed limits and not at what a frame has left, so the answer for a shape
    // doesn't change as a frame is spent.
    Plan p = plan(parts, m);
    return std::find(p.drawn.begin(), p.drawn.end(), true) != p.drawn.end();
}

Rect partBounds(const movie::ShapePart& part)
{
    // Comes before the minima and maxima, which a NaN could slip through unnoticed.
    if (!finite(part)) return Rect::empty();
    bool stroke = shows(part.stroke) && part.strokeWidth > 0;
    if (!shows(part.fill) && !stroke) return Rect::empty();
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const auto& c : part.path) {
        for (int i = 0; i + 1 < operands(c.op); i += 2) {
            // Control points are enough, since a cubic never leaves their convex hull; the box may
            // be larger than the curve.
            l = std::min(l, double(c.p[i]));
            r = std::max(r, double(c.p[i]));
            t = std::min(t, double(c.p[i + 1]));
            b = std::max(b, double(c.p[i + 1]));
        }
    }
    // Still inverted when the path has no points, as with an empty one.
    if (!(l <= r && t <= b)) return Rect::empty();
    // Half the width suffices because drawParts() uses round joins and caps, which reach no
    // further; mitres could. Points from 0 to 10 with a stroke of 4 cover -2 to 12.
    double pad = stroke ? part.strokeWidth / 2.0 : 0.0;
    return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
}

Rect partsBounds(const std::vector<movie::ShapePart>& parts)
{
    Rect all = Rect::empty();
    for (const auto& part : parts) all = all.united(partBounds(part));
    return all;
}

uint64_t partsHash(const std::vector<movie::ShapePart>& parts)
{
    uint64_t h = 14695981039346656037ull;
    for (const auto& part : parts) {
        // The count marks where one part's commands end, so the same commands split differently
        // among parts feed different bytes to the hash.
        mix(h, part.path.size());
        for (const auto& c : part.path) {
            mix(h, c.op);
            for (int i = 0; i < operands(c.op); ++i) mix(h, c.p[i]);
        }
        mixPaint(h, part.fill);
        mixPaint(h, part.stroke);
        mix(h, part.strokeWidth);
        mix(h, part.evenOdd);
    }
    return h;
}

}  // namespace rz::render
