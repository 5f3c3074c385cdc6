#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/cairo_util.h"

namespace rz::render {
namespace {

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
        double offset = std::isfinite(at) ? std::clamp(double(at), 0.0, 1.0) : 0.0;
        cairo_pattern_add_color_stop_rgba(p.get(), offset, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                          c.a / 255.0);
    }
    cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p.get());
}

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

void drawParts(cairo_t* cr, const std::vector<movie::ShapePart>& parts)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& part : parts) {
        if (part.path.empty() || !finite(part)) continue;
        bool fill = shows(part.fill), stroke = shows(part.stroke) && part.strokeWidth > 0;
        if (!fill && !stroke) continue;
        buildPath(cr, part.path);
        if (fill) {
            cairo_set_fill_rule(cr,
                                part.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            setPaint(cr, *part.fill);
            if (stroke) {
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
}

Rect partBounds(const movie::ShapePart& part)
{
    if (!finite(part)) return Rect::empty();
    bool stroke = shows(part.stroke) && part.strokeWidth > 0;
    if (!shows(part.fill) && !stroke) return Rect::empty();
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const auto& c : part.path) {
        for (int i = 0; i + 1 < operands(c.op); i += 2) {
            l = std::min(l, double(c.p[i]));
            r = std::max(r, double(c.p[i]));
            t = std::min(t, double(c.p[i + 1]));
            b = std::max(b, double(c.p[i + 1]));
        }
    }
    if (!(l <= r && t <= b)) return Rect::empty();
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
