/*
 * Turns times, lengths and temperatures into symbols. Each function gathers its fixed art in one
 * SVG string, later pieces over earlier ones, and gives it to picture() with a box to hold it.
 * What must turn, or be read as text or as a level, is then placed over that art as a child of a
 * clip; the digital clock needs none and is a single picture. The ruler, thermometer and digital
 * clock reject values out of range before adding anything, while the analogue clock wraps its
 * time.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::kit {

using namespace svg;
namespace pal = palette;

// The remainder is taken twice because % keeps the sign in C++: -1 hours becomes 11. Minutes wrap
// without carrying, so 75 minutes count as 15 and leave the hour as it is. For 15:20, h is 3 and m
// is 20, which gives 100 degrees for the hour hand and 120 for the minute hand.
HandAngles handAngles(ClockTime t)
{
    int h = ((t.hours % 12) + 12) % 12, m = ((t.minutes % 60) + 60) % 60;
    return {h * 30.0 + m * 0.5, m * 6.0};
}

SymbolId analogClock(MovieBuilder& mb, ClockTime time, double diameter, bool quarters)
{
    const double r = diameter / 2, face = r * 0.86;
    std::string art = softShadow({-r, 8 - r, diameter, diameter}, r) +
                      circle({0, 6}, r, fill(pal::blueLip)) + circle({0, 0}, r, fill(pal::blue)) +
                      circle({0, 0}, face, fill(pal::paper));
    // Short ticks at the rim leave the numerals room to be large: a clock is often drawn small.
    for (int i = 0; i < 60; ++i) {
        // Six degrees a tick; each fifth one is twice as long and twice as thick.
        double a = i * M_PI / 30, outer = face - 6, inner = outer - (i % 5 ? r * 0.035 : r * 0.07);
        // Sine for x and minus cosine for y start at 12 and run clockwise, since y points down: i
        // = 15 lands at 3 o'clock.
        art += line({std::sin(a) * inner, -std::cos(a) * inner},
                    {std::sin(a) * outer, -std::cos(a) * outer}, pal::ink, i % 5 ? 2.5 : 5);
    }
    // The floor keeps label sizes readable on small clocks: with r = 100 the twelve numerals would
    // be 25 and are raised to 31, while the four quarter numerals are 48.
    const double numberSize = std::max(minTextSize, r * (quarters ? 0.48 : 0.25));
    for (int n = quarters ? 3 : 1; n <= 12; n += quarters ? 3 : 1) {
        // Larger numerals are pulled further in so that they clear the ticks. The 0.36 of the size
        // added to y below brings the digits' middle, not their baseline, onto the circle.
        double a = n * M_PI / 6, d = face - r * 0.12 - numberSize * (quarters ? 0.45 : 0.36);
        art += text({std::sin(a) * d, -std::cos(a) * d + numberSize * 0.36}, std::to_string(n),
                    numberSize, pal::ink);
    }
    // Hands point at 12 when unturned and turn about the origin.
    auto hand = [&](double length, double width, Color c) {
        // The box runs from one stroke width above the tip to one and a half below the pivot,
        // leaving room for the ends of the stroke and the short tail.
        return picture(
            mb, {-width, -length - width, 2 * width, length + width * 2.5},
            path(fmt::format("M0 {}V{}", num(width * 0.8), num(-length)), stroke(c, width)));
    };
    HandAngles a = handAngles(time);
    build::ClipBuilder clock = mb.clip();
    clock.place(picture(mb, {-r - 16, -r - 16, diameter + 32, diameter + 40}, art));
    clock.place(hand(face * 0.52, r * 0.085, pal::ink), "hourHand", At(0, 0).rotate(a.hour));
    clock.place(hand(face * 0.8, r * 0.05, pal::coral), "minuteHand", At(0, 0).rotate(a.minute));
    // Placed last so that the hub covers the point where both hands turn.
    clock.place(picture(
        mb, {-r * 0.08, -r * 0.08, r * 0.16, r * 0.16},
        circle({0, 0}, r * 0.07, fill(pal::ink)) + circle({0, 0}, r * 0.03, fill(pal::sun))));
    return clock;
}

namespace {

// Seven segments a..g, clockwise from the top, then the middle.
constexpr uint8_t digitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws one digit with its top left corner at `at`. Unlit segments are drawn too, in the `off`
// colour. A negative digit lights nothing; otherwise it must be 0 to 9, as it indexes the table.
std::string sevenSegment(int digit, Point at, double h, Color on, Color off)
{
    const double w = h * 0.55, t = h * 0.12, half = h / 2;
    struct Seg
    {
        double x, y;
        bool horizontal;
    };
    // The order must match the bits of digitSegments: bit i lights segs[i].
    const Seg segs[7] = {{w / 2, 0, true},   {w, half / 2, false},   {w, half * 1.5, false},
                         {w / 2, h, true},   {0, half * 1.5, false}, {0, half / 2, false},
                         {w / 2, half, true}};
    std::string s;
    for (int i = 0; i < 7; ++i) {
        bool lit = digit >= 0 && (digitSegments[digit] >> i) & 1;
        const Seg& g = segs[i];
        Point c{at.x + g.x, at.y + g.y};
        // Shortened by 1.2 thicknesses so that segments do not run into each other at the corners:
        // for h = 100 an upright one is 50 - 14.4 = 35.6 long.
        double len = (g.horizontal ? w : half) - t * 1.2;
        Point a = g.horizontal ? Point{c.x - len / 2, c.y} : Point{c.x, c.y - len / 2};
        Point b = g.horizontal ? Point{c.x + len / 2, c.y} : Point{c.x, c.y + len / 2};
        s += line(a, b, lit ? on : off, t);
    }
    return s;
}

}  // namespace

SymbolId digitalClock(MovieBuilder& mb, ClockTime time, double width)
{
    if (time.hours < 0 || time.hours > 23 || time.minutes < 0 || time.minutes > 59)
        throw std::invalid_argument(fmt::format("no time {}:{:02}", time.hours, time.minutes));
    const double h = width * 0.45, digitH = h * 0.5, digitW = digitH * 0.55, gap = digitH * 0.22;
    Rect body{-width / 2, -h / 2, width, h};
    Rect screen{body.x + 18, body.y + 18, body.w - 36, body.h - 36};
    const Color on = pal::rgb(0x7CF2B4), off = pal::rgb(0x7CF2B4, 28);
    std::string art = lipped(body, 28, pal::purple, pal::rgb(0x6A4CC9), 8) +
                      rect(screen, 16, fill(pal::rgb(0x1E1D3A)));
    // A leading zero hour is left dark but a zero in the minutes is shown: 9:05 gives -1, 9, 0, 5.
    const int digits[4] = {time.hours >= 10 ? time.hours / 10 : -1, time.hours % 10,
                           time.minutes / 10, time.minutes % 10};
    // Four digits, the three gaps between them, and 1.6 gaps more for the colon; the loop below
    // must advance x by the same amounts for the digits to stay centred.
    double total = 4 * digitW + 3 * gap + gap * 1.6;
    double x = -total / 2, y = -digitH / 2;
    for (int i = 0; i < 4; ++i) {
        art += sevenSegment(digits[i], {x, y}, digitH, on, off);
        x += digitW + gap;
        if (i == 1) {
            // x is already one gap past the second digit and the third will start at x + 1.6 gaps,
            // so 0.3 of a gap is the middle of that space.
            art += circle({x + gap * 0.3, y + digitH * 0.3}, digitH * 0.07, fill(on)) +
                   circle({x + gap * 0.3, y + digitH * 0.7}, digitH * 0.07, fill(on));
            x += gap * 1.6;
        }
    }
    return picture(mb, lippedBounds(body), art);
}

SymbolId ruler(MovieBuilder& mb, double cm, double u, RulerScales scales)
{
    // Each scale is dropped only when the other is asked for alone.
    const bool cms = scales != RulerScales::Inches, inches = scales != RulerScales::Centimetres;
    if (cm <= 0 || cm > 100 || u <= 0)
        throw std::invalid_argument(fmt::format("no ruler of {} cm", cm));
    // Both scales derive from u, which keeps them true to each other: 40 units a centimetre make
    // an inch 101.6.
    const double pad = 24, tail = 110, height = cms && inches ? 150 : 96, inch = 2.54 * u;
    // Starts at -pad so that x = 0 stays the zero mark; the tail leaves room for the unit's name.
    Rect body{-pad, 0, cm * u + pad + tail, height};
    const Color wood = pal::rgb(0xFFD76A);
    std::string art = lipped(body, 12, wood, pal::rgb(0xE3AE3C), 6);
    // Large enough to read at 0.04 H where a card shows the ruler at its smallest.
    const double numberSize = 41;
    // The numbers are text of their own, centred on their marks, so that a length can be read.
    std::vector<std::pair<std::string, Rect>> numbers;
    auto number = [&](int n, double x, double middle) {
        numbers.push_back({std::to_string(n), {x - 26, middle - 27, 52, 54}});
    };
    // Counts whole millimetres, so no error builds up along the ruler; rounding keeps the last
    // mark when cm * 10 falls just short of a whole number.
    for (int mm = 0; cms && mm <= int(std::round(cm * 10)); ++mm) {
        double x = mm * u / 10, len = mm % 10 == 0 ? 34 : mm % 5 == 0 ? 24 : 14;
        art += line({x, 0}, {x, len}, pal::ink, mm % 10 == 0 ? 3 : 2);
        int n = mm / 10;
        // Below 40 units a centimetre the odd numbers are left out to keep neighbours apart.
        if (mm % 10 == 0 && (u >= 40 || n % 2 == 0)) number(n, x, len + numberSize * 0.62);
    }
    // The small addition saves the last mark from rounding error: 2.54 cm must give 8 eighths, not
    // 7. A length of 10 cm gives 31.
    const int eighths = int(std::floor(cm * u / inch * 8 + 1e-6));
    for (int e = 0; inches && e <= eighths; ++e) {
        double x = e * inch / 8, len = e % 8 == 0 ? 34 : e % 4 == 0 ? 26 : e % 2 == 0 ? 18 : 11;
        art += line({x, height}, {x, height - len}, pal::ink, e % 8 == 0 ? 3 : 2);
        if (e % 8 == 0) number(e / 8, x, height - len - 8 - numberSize * 0.38);
    }
    if (cms) art += text({cm * u + tail - 10, 68}, "cm", numberSize, pal::ink, "end");
    if (inches) art += text({cm * u + tail - 10, height - 44}, "in", numberSize, pal::ink, "end");
    build::ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(body, 6), art));
    // Placed after the art so that they lie on it. The wood colour is passed because label()
    // checks the contrast against it.
    for (auto& [n, box] : numbers)
        c.place(label(mb, n, numberSize, pal::ink, movie::Align::Centre, box, wood), "mark");
    return c;
}

SymbolId thermometer(MovieBuilder& mb, double degrees, double low, double high, double height)
{
    // Written as a negation so that a bound that is not a number is refused as well.
    if (!(low < high) || degrees < low || degrees > high)
        throw std::invalid_argument(
            fmt::format("no thermometer showing {} between {} and {}", degrees, low, high));
    const double bulb = 42, tube = 26, top = -height + 40, bottomY = -bulb - 30;
    // Maps low to bottomY and high to 20 below the tube's top. With the default range and height,
    // -10 is at -72, 40 at -420 and 15 halfway, at -246.
    auto yOf = [&](double v) { return bottomY + (top + 20 - bottomY) * (v - low) / (high - low); };
    Rect board{-110, -height, 272, height + bulb + 34};
    std::string art = lipped(board, 30, pal::paper, pal::paperLip);
    art += rect({-tube / 2 - 8, top - 8, tube + 16, -top + 8}, tube / 2 + 8,
                fill(pal::rgb(0xDCE6F2))) +
           circle({0, 0}, bulb + 8, fill(pal::rgb(0xDCE6F2)));
    art += circle({0, 0}, bulb, fill(pal::wrong));
    std::vector<std::pair<int, double>> numbers;
    // Starts on the first whole degree in range, so low = -2.5 begins at -2. The tolerance keeps
    // the mark at high itself.
    for (double v = std::ceil(low); v <= high + 1e-9; v += 1) {
        int iv = int(std::lround(v));
        double y = yOf(v), len = iv % 10 == 0 ? 26 : iv % 5 == 0 ? 18 : 10;
        art += line({tube / 2 + 12, y}, {tube / 2 + 12 + len, y}, pal::ink, iv % 10 == 0 ? 3.5 : 2);
        if (iv % 10 == 0) numbers.push_back({iv, y});
    }
    art += text({-62, top + 30}, "°C", 40, pal::ink);
    // The red column and the numbers are pieces of their own: the level reads against them.
    Rect column{-tube / 2 + 4, yOf(degrees), tube - 8, -yOf(degrees)};
    build::ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(board), art));
    c.place(picture(mb, column, rect(column, 0, fill(pal::wrong))), "level");
    // The bulb's shine goes on after the column, which would otherwise cover part of it.
    c.place(picture(mb, {-24, -28, 24, 30},
                    ellipse({-12, -14}, 10, 14, fill(pal::rgb(0xFFFFFF, 120)))));
    // The scale's numbers read at 0.04 H where a card shows the thermometer at its smallest.
    for (auto& [n, y] : numbers)
        c.place(label(mb, std::to_string(n), 56, pal::ink, movie::Align::Left,
                      {tube / 2 + 40, y - 32, 104, 64}),
                "mark");
    return c;
}

}  // namespace rz::kit
