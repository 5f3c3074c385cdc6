/*
 * Adds text to a movie only once it is known to be readable: label() throws on small or faint text
 * before the builder is touched.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"

namespace rz::kit {

static double luminance(Color c)
{
    auto channel = [](uint8_t v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The WCAG ratio, the same in either order: 1 for equal colours, 21 for black on white. Alpha is
// ignored.
double contrast(Color a, Color b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SymbolId label(MovieBuilder& mb, std::string_view text, double size, Color colour, Align align,
               Rect box, Color background)
{
    if (size < minTextSize)
        throw std::invalid_argument(
            fmt::format("text \"{}\" is {} high, below {}", text, size, minTextSize));
    if (contrast(colour, background) < 4.5)
        throw std::invalid_argument(fmt::format("text \"{}\" has too little contrast", text));
    movie::Text t;
    t.text = std::string(text);
    t.box = box;
    t.size = float(size);
    t.color = colour;
    t.align = align;
    t.bold = true;
    // A box 72 high at size 50 stays on one line, as 72 is below 110.
    t.multiline = box.h > size * 2.2;
    return mb.text(std::move(t));
}

}  // namespace rz::kit
