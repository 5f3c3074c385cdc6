/*
 * Draws number charts from data: a bar chart, a pictograph and a fraction as pie, pizza or bar.
 * layoutBars() checks the data and works out the geometry that barChart() then draws, while the
 * other two check and lay out for themselves. Values or counts out of range throw
 * std::invalid_argument before any picture is made. Coordinates are centred on the origin with y
 * pointing down. The bar chart becomes a single picture, whereas the pictograph and the fraction
 * are clips in which every icon or part is placed separately.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::kit {

using namespace svg;
namespace pal = palette;

namespace {

constexpr Color barColours[] = {pal::coral,  pal::blue,   pal::sun,  pal::right,
                                pal::purple, pal::orange, pal::teal, pal::pink};
constexpr double labelSize = 32;

// The smallest round step that covers the largest value in at most six gridlines.
double niceStep(double maxValue)
{
    // The steps tried are 1, 2, 5, 10, 20, 50 and so on: 7 is too much for six steps of 1, so it
    // gets 2, and 45 gets 10. Values beyond 3e9 fall through to an exact sixth.
    for (double scale = 1; scale < 1e9; scale *= 10)
        for (double s : {1.0, 2.0, 5.0})
            if (maxValue <= s * scale * 6) return s * scale;
    return maxValue / 6;
}

}  // namespace

// The returned bars keep the order of the data, so bars[i] belongs to data[i]; barChart() relies
// on that.
BarLayout layoutBars(const std::vector<Datum>& data, Size size)
{
    if (data.empty()) throw std::invalid_argument("a bar chart needs data");
    double maxValue = 0;
    for (const Datum& d : data) {
        if (d.value < 0)
            throw std::invalid_argument(fmt::format("bar \"{}\" is below zero", d.label));
        maxValue = std::max(maxValue, d.value);
    }
    BarLayout l;
    // Raising the maximum to 1 gives all-zero data an axis from 0 to 1 and keeps axisMax from
    // being a zero divisor. A maximum of 7 gives step 2 and an axis up to 8.
    l.step = niceStep(std::max(maxValue, 1.0));
    l.axisMax = std::ceil(std::max(maxValue, 1.0) / l.step) * l.step;
    // Margins of 80 left, 30 right, 60 above and 70 below leave room for the labels; a 600 by 400
    // chart gets a plot of 490 by 270.
    l.plot = {-size.w / 2 + 80, -size.h / 2 + 60, size.w - 110, size.h - 60 - 70};
    double slot = l.plot.w / double(data.size()), barW = std::min(slot * 0.62, 110.0);
    for (size_t i = 0; i < data.size(); ++i) {
        double h = data[i].value / l.axisMax * l.plot.h;
        l.bars.push_back(
            {l.plot.x + slot * (double(i) + 0.5) - barW / 2, l.plot.bottom() - h, barW, h});
    }
    return l;
}

static std::string valueText(double v)
{
    // A value within 1e-9 of a whole number prints without decimals, so a tiny rounding error does
    // not show; 2.5 goes through num().
    return std::abs(v - std::round(v)) < 1e-9 ? std::to_string(long(std::lround(v))) : num(v);
}

SymbolId barChart(MovieBuilder& mb, const std::vector<Datum>& data, Size size)
{
    BarLayout l = layoutBars(data, size);
    Rect panel{-size.w / 2, -size.h / 2, size.w, size.h};
    std::string art = lipped(panel, 24, pal::paper, pal::paperLip);
    // The small allowance keeps the top gridline if rounding leaves the summed v a hair above
    // axisMax.
    for (double v = 0; v <= l.axisMax + 1e-9; v += l.step) {
        double y = l.plot.bottom() - v / l.axisMax * l.plot.h;
        if (v > 0) art += line({l.plot.x, y}, {l.plot.right(), y}, pal::rgb(0x2B2A4C, 40), 2);
        art += text({l.plot.x - 14, y + 11}, valueText(v), labelSize, pal::ink, "end");
    }
    for (size_t i = 0; i < data.size(); ++i) {
        const Rect& b = l.bars[i];
        Color c = barColours[i % std::size(barColours)];
        if (b.h > 0) {
            // Limiting the radius to the bar's height keeps the curves from starting below the
            // base: a bar 3 high gets a radius of at most 3.
            double rr = std::min({10.0, b.w / 4, b.h});
            art += path(fmt::format("M{0} {1}V{2}Q{0} {3} {4} {3}H{5}Q{6} {3} {6} {2}V{1}Z",
                                    num(b.x), num(b.bottom()), num(b.y + rr), num(b.y),
                                    num(b.x + rr), num(b.right() - rr), num(b.right())),
                        fill(c));
            art += rect({b.x + b.w * 0.62, b.y + 6, b.w * 0.22, std::max(0.0, b.h - 6)}, 0,
                        fill(darker(c, 0.12)));
        }
        art += text({b.x + b.w / 2, b.y - 10}, valueText(data[i].value), labelSize, pal::ink);
        art += text({b.x + b.w / 2, l.plot.bottom() + 44}, data[i].label, labelSize, pal::ink);
    }
    art += line({l.plot.x, l.plot.y - 10}, {l.plot.x, l.plot.bottom()}, pal::ink, 4) +
           line({l.plot.x, l.plot.bottom()}, {l.plot.right(), l.plot.bottom()}, pal::ink, 4);
    return picture(mb, lippedBounds(panel), art);
}

SymbolId pictograph(MovieBuilder& mb, const std::vector<Datum>& data, std::string_view name,
                    Size size)
{
    if (data.empty()) throw std::invalid_argument("a pictograph needs data");
    double most = 0;
    for (const Datum& d : data) {
        if (d.value < 0 || d.value != std::round(d.value))
            throw std::invalid_argument(
                fmt::format("pictograph row \"{}\" needs a whole count", d.label));
        most = std::max(most, d.value);
    }
    Rect panel{-size.w / 2, -size.h / 2, size.w, size.h};
    const double labelW = 170, rowH = (size.h - 40) / double(data.size());
    // An icon must fit both its row and, at the largest count, the width beside the labels. At 700
    // by 400 with three rows and a maximum of 5, that is the smaller of 106 and 96. The 1 avoids
    // dividing by zero when every count is 0.
    const double icon = std::min(rowH - 14, (size.w - labelW - 50) / std::max(1.0, most));
    std::string art = lipped(panel, 24, pal::paper, pal::paperLip);
    for (size_t i = 0; i < data.size(); ++i) {
        double y = panel.y + 20 + rowH * double(i);
        if (i % 2 == 0) art += rect({panel.x + 12, y, size.w - 24, rowH}, 14, fill(pal::skyPanel));
        art += text({panel.x + labelW - 16, y + rowH / 2 + 11}, data[i].label, labelSize, pal::ink,
                    "end");
    }
    art += line({panel.x + labelW, panel.y + 24}, {panel.x + labelW, panel.bottom() - 24}, pal::ink,
                3);
    build::ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(panel), art));
    for (size_t i = 0; i < data.size(); ++i) {
        double y = panel.y + 20 + rowH * double(i) + (rowH - icon) / 2;
        for (int k = 0; k < int(data[i].value); ++k)
            c.place(
                picture(mb, name, {panel.x + labelW + 16 + k * icon, y, icon * 0.92, icon * 0.92}));
    }
    return c;
}

SymbolId fraction(MovieBuilder& mb, int shaded, int parts, std::string_view style, double size)
{
    if (parts < 1 || parts > 24 || shaded < 0 || shaded > parts)
        throw std::invalid_argument(fmt::format("no fraction {} of {}", shaded, parts));
    if (style != "pie" && style != "pizza" && style != "bar")
        throw std::invalid_argument(fmt::format("no fraction style \"{}\"", style));
    const double r = size / 2;
    const Color edge = pal::ink;
    // Sectors run clockwise from the top: with four parts, the first goes from (0, -radius) to
    // (radius, 0).
    auto sector = [&](int i, double radius) {
        // A whole circle needs two half arcs, because an arc whose ends coincide draws nothing.
        if (parts == 1)
            return fmt::format("M{0} 0A{0} {0} 0 1 1 -{0} 0A{0} {0} 0 1 1 {0} 0Z", num(radius));
        double a0 = 2 * M_PI * i / parts - M_PI / 2, a1 = 2 * M_PI * (i + 1) / parts - M_PI / 2;
        return fmt::format("M0 0L{} {}A{} {} 0 {} 1 {} {}Z", num(radius * std::cos(a0)),
                           num(radius * std::sin(a0)), num(radius), num(radius),
                           a1 - a0 > M_PI ? 1 : 0, num(radius * std::cos(a1)),
                           num(radius * std::sin(a1)));
    };
    const std::string outline =
        " stroke=\"" + hex(edge) + "\" stroke-width=\"4\" stroke-linejoin=\"round\"";
    // Every part is a piece of its own, "shaded" or a plain "part", in the order they are drawn,
    // so that the parts can be counted as a child counts them.
    build::ClipBuilder c = mb.clip();
    auto piece = [&](Rect box, const std::string& art, bool isShaded) {
        c.place(picture(mb, box, art), isShaded ? "shaded" : "part");
    };
    if (style == "bar") {
        const double w = size * 1.4, h = size * 0.4, cell = w / parts;
        c.place(picture(mb, {-w / 2 - 6, -h / 2 - 6, w + 12, h + 18},
                        rect({-w / 2, -h / 2 + 6, w, h}, 8, fill(pal::shadow))));
        for (int i = 0; i < parts; ++i) {
            Rect cellBox{-w / 2 + cell * i, -h / 2, cell, h};
            piece({cellBox.x - 3, cellBox.y - 3, cellBox.w + 6, cellBox.h + 6},
                  rect(cellBox, 0, fill(i < shaded ? pal::orange : pal::paper), outline),
                  i < shaded);
        }
        return c;
    }
    // One box serves all parts of a round style, so they share an origin; its extra height holds
    // the shadow, which reaches down to r + 6.
    Rect whole{-r - 4, -r - 4, size + 8, size + 14};
    if (style == "pie") {
        c.place(picture(mb, whole, circle({0, 6}, r, fill(pal::shadow))));
        // The sector radius is 2 short so that the outline, 4 wide, ends at r.
        for (int i = 0; i < parts; ++i)
            piece(whole,
                  path(sector(i, r - 2), fill(i < shaded ? pal::orange : pal::paper), outline),
                  i < shaded);
        return c;
    }
    c.place(picture(mb, whole,
                    circle({0, 6}, r, fill(pal::shadow)) +
                        circle({0, 0}, r, fill(pal::rgb(0xE9EEF5))) +
                        circle({0, 0}, r * 0.9, fill(pal::rgb(0xF7F9FC)),
                               " stroke=\"#d5dde8\" stroke-width=\"3\"")));
    // Eaten slices leave a dashed outline on the plate; the slices left lie over them.
    for (int i = shaded; i < parts; ++i)
        piece(whole,
              path(sector(i, r * 0.86), fill(pal::rgb(0xFFFFFF, 0)),
                   " stroke=\"#c9d3e0\" stroke-width=\"3\" stroke-dasharray=\"8 8\""),
              false);
    // Here the unshaded parts are placed first, unlike in the other styles: 2 of 6 places outlines
    // 2 to 5, then slices 0 and 1.
    for (int i = 0; i < shaded; ++i) {
        // The topping sits on the slice's middle line, 0.45r from the centre, and shrinks as
        // slices narrow: its radius is 0.1r with six parts and 0.045r with 24.
        double mid = 2 * M_PI * (i + 0.5) / parts - M_PI / 2;
        piece(whole,
              path(sector(i, r * 0.86), fill(pal::rgb(0xE0A458)),
                   " stroke=\"#b9773a\" stroke-width=\"3\"") +
                  path(sector(i, r * 0.74), fill(pal::rgb(0xFFD25E))) +
                  circle({r * 0.45 * std::cos(mid), r * 0.45 * std::sin(mid)},
                         r * std::min(0.1, 0.6 / parts + 0.02), fill(pal::rgb(0xD9473D))),
              true);
    }
    return c;
}

}  // namespace rz::kit
