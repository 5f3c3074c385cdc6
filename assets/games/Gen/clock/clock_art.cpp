/*
 * Builds the parts that the clock games put together: dials, hands, caps, text fields, bursts and
 * score panels. Dial, hands and cap are drawn about the origin in shares of one radius, so parts
 * made with the same radius fit when placed at the same point. One helper gives the hand lengths
 * to both the visible hands and their clear touch areas. The angle lists feed handFrames, which
 * turns each angle into one frame. The star and the wrong mark begin with a clear shape that gives
 * them a size before they become visible.
 */
#include "games/Gen/clock/clock_art.h"

#include <fmt/format.h>
#include <cmath>

namespace rz::clockart {

namespace svg = kit::svg;

namespace {

// Only the first part gets the edge, so the path must yield at least one part.
movie::Shape outlined(std::string_view d, Color fillColour, Color edge, double edgeWidth)
{
    movie::Shape s = build::fill(d, fillColour);
    s.parts.front().stroke = movie::Paint{edge, std::nullopt};
    s.parts.front().strokeWidth = float(edgeWidth);
    return s;
}

// A hand pointing up from the origin: a tail behind the pivot, a rounded tip.
std::string handPath(double length, double width, double tail)
{
    // The sides narrow to 0.7 of the width near the tip. A quadratic curve goes only halfway to
    // its control point, so that point lies beyond the tip: with length 54 and width 15, the sides
    // end at -46.5, the control is at -60 and the tip comes to -53.25.
    double w = width / 2;
    return fmt::format("M {} {} L {} {} Q 0 {} {} {} L {} {} Q 0 {} {} {} Z", -w, tail, -w * 0.7,
                       -length + w, -length - w * 0.8, w * 0.7, -length + w, w, tail,
                       tail + w * 1.2, -w, tail);
}

double handLength(double r, bool minute)
{
    // The minute hand stops just short of the hour ticks, whose inner ends are at 0.9 r. For r =
    // 170 the lengths are 146.2 and 91.8.
    return minute ? 0.86 * r : 0.54 * r;
}

}  // namespace

SymbolId dial(MovieBuilder& mb, double r, DialLook look)
{
    using svg::circle, svg::fill, svg::line;
    double rim = r * 0.07;
    std::string body = circle({0, r * 0.04}, r + rim, fill(svg::darker(look.rim, 0.25)));
    body += circle({0, 0}, r + rim, fill(look.rim));
    body += circle({0, 0}, r, fill(look.face));
    for (int m = 0; m < 60; ++m) {
        // Sine for x and minus cosine for y put mark 0 at the top and run clockwise, as y grows
        // downwards: mark 15 is at 90 degrees, on the right.
        double a = m * 6 * M_PI / 180;
        bool hour = m % 5 == 0;
        double outer = r * 0.97, inner = hour ? r * 0.9 : r * 0.935;
        body += line({outer * std::sin(a), -outer * std::cos(a)},
                     {inner * std::sin(a), -inner * std::cos(a)},
                     hour ? pal::ink : svg::lighter(pal::ink, 0.45), hour ? r * 0.035 : r * 0.016);
    }
    double size = look.numberSize > 0 ? look.numberSize : r * 0.3;
    // numberRing is a share of r, while numberSize is in drawing units. By default the numbers
    // move inwards as they grow, to stay clear of the ticks: r = 170 and size 50 give 153 - 28 =
    // 125.
    double ring = look.numberRing > 0 ? r * look.numberRing : r * 0.9 - size * 0.56;
    for (int h = 1; h <= 12; ++h) {
        double a = h * 30 * M_PI / 180;
        // Text sits on its baseline; lift it by a third of its size to centre the digits.
        body += svg::text({ring * std::sin(a), -ring * std::cos(a) + size * 0.35},
                          std::to_string(h), size, pal::ink);
    }
    double out = r + rim + 2;
    // The extra height at the bottom makes room for the shadow disc, which is drawn 0.04 r lower
    // than the rim.
    return picture(mb, {-out, -out, 2 * out, 2 * out + r * 0.04}, body);
}

SymbolId hourHandShape(MovieBuilder& mb, double r)
{
    return mb.shape(outlined(handPath(handLength(r, false), r * 0.15, r * 0.12), hourColour,
                             pal::paper, r * 0.02));
}

SymbolId minuteHandShape(MovieBuilder& mb, double r)
{
    return mb.shape(outlined(handPath(handLength(r, true), r * 0.075, r * 0.16), minuteColour,
                             pal::paper, r * 0.018));
}

SymbolId capShape(MovieBuilder& mb, double r)
{
    movie::Shape s = build::ellipse({0, 0}, r * 0.085, r * 0.085, pal::ink);
    movie::Shape dot = build::ellipse({0, 0}, r * 0.04, r * 0.04, minuteColour);
    // The dot joins the same shape as a second part, after the dark disc, so that it is painted on
    // top.
    s.parts.push_back(dot.parts.front());
    return mb.shape(s);
}

SymbolId grabbable(MovieBuilder& mb, SymbolId hand, double r, bool minute)
{
    // These tails repeat the values in hourHandShape and minuteHandShape; change them together, or
    // the touch area no longer matches the hand.
    double length = handLength(r, minute), tail = minute ? r * 0.16 : r * 0.12;
    ClipBuilder c = mb.clip();
    // Clear but solid to the pointer, and no taller than the hand, so that code sizing the hand
    // by its height sizes the hand. The minute hand is caught by its outer part, beyond the hour
    // hand's reach, so that the hour hand can be caught even where the two lie on each other.
    Color clear{255, 255, 255, 0};
    if (minute) {
        // For r = 100, the wide part runs from -92 to -58, beyond the hour hand's end at -54.
        double w = r * 0.3, from = handLength(r, false) + r * 0.04;
        c.place(mb.shape(build::roundRect({-w / 2, -length - r * 0.06, w, length + r * 0.06 - from},
                                          w / 2, clear)));
        // The rest of the minute hand gets only a strip 0.08 r wide, which carries the clear area
        // down past the tail but leaves the hour hand's sides free to catch.
        c.place(mb.shape(
            build::roundRect({-r * 0.04, -from, r * 0.08, from + tail + r * 0.04}, 0, clear)));
    } else {
        double w = r * 0.36;
        c.place(mb.shape(build::roundRect({-w / 2, -length - r * 0.06, w, length + tail + r * 0.1},
                                          w / 2, clear)));
    }
    c.place(hand);
    return c;
}

// The list must not be empty, since its first angle sets the placement. Each later angle has a key
// on its own frame, so no frame shows an in-between position.
SymbolId handFrames(MovieBuilder& mb, SymbolId hand, const std::vector<double>& angles)
{
    ClipBuilder c = mb.clip({}, int(angles.size()));
    auto t = c.place(hand, {}, At(0, 0).rotate(angles.front()));
    for (size_t i = 1; i < angles.size(); ++i) t.key(int(i + 1), At(0, 0).rotate(angles[i]));
    return c;
}

std::vector<double> hourFrameAngles()
{
    std::vector<double> a;
    for (int h = 0; h <= 12; ++h) a.push_back(h * 30.0);
    return a;
}

std::vector<double> minuteFrameAngles()
{
    std::vector<double> a;
    // Stops before 60, which gives twelve angles: minute 45 is the tenth, 270 degrees on frame 10.
    for (int m = 0; m < 60; m += 5) a.push_back(m * 6.0);
    return a;
}

SymbolId field(MovieBuilder& mb, std::string_view text, double size, Color colour, Rect box,
               movie::Align align)
{
    movie::Text t;
    t.text = std::string(text);
    t.box = box;
    t.size = float(size);
    t.color = colour;
    t.align = align;
    t.bold = true;
    return mb.text(t);
}

SymbolId room(MovieBuilder& mb, Rect r)
{
    return mb.shape(build::roundRect(r, 0, Color{255, 255, 255, 0}));
}

SymbolId starBurst(MovieBuilder& mb, double seed, double size)
{
    using svg::fill, svg::path, svg::polygon, svg::starPoints;
    double r = size / 2;
    SymbolId big =
        picture(mb, {-r, -r, 2 * r, 2 * r},
                path(polygon(starPoints(5, {0, 0}, r * 0.62, r * 0.28)), fill(pal::sun),
                     " stroke=\"#f2a818\" stroke-width=\"6\" stroke-linejoin=\"round\""));
    SymbolId spark =
        picture(mb, {-r * 0.2, -r * 0.2, r * 0.4, r * 0.4},
                path(polygon(starPoints(4, {0, 0}, r * 0.2, r * 0.06)), fill(pal::rgb(0xFFF3B0))));
    ClipBuilder c = mb.clip({}, 18);
    // This clear square exists on frame 1 only and gives the burst its starting size while the
    // star is still transparent.
    c.place(room(mb, {-seed / 2, -seed / 2, seed, seed}), {}, At(), 1, 1);
    // The star's picture is `size` across, so scaling by seed / size makes it `seed` across: 40 /
    // 300 shrinks a star of 300 to 40, the same as the clear square.
    c.place(big, {}, At().scale(seed / size).fade(0))
        .key(2, At().scale(0.3))
        .key(8, At().scale(1.1).rotate(40), Ease::BackOut)
        .key(14, At().scale(1).rotate(60))
        .key(18, At().scale(0.6).rotate(80).fade(0), Ease::QuadIn)
        .refuseInput();
    for (int i = 0; i < 6; ++i) {
        double a = i * 60 * M_PI / 180;
        // The sparks fly out 60 degrees apart, the first straight up. With size 300 they reach 135
        // from the centre, then drift to 148.5 as they fade.
        Point far{std::sin(a) * r * 0.9, -std::cos(a) * r * 0.9};
        c.place(spark, {}, At().scale(0.2).fade(0), 1)
            .key(4, At().scale(0.4))
            .key(12, At(far.x, far.y).scale(1), Ease::QuadOut)
            .key(18, At(far.x * 1.1, far.y * 1.1).scale(0.3).fade(0))
            .refuseInput();
    }
    c.refuseInput();
    return c;
}

SymbolId wrongMark(MovieBuilder& mb, double seed, double size)
{
    using svg::circle, svg::fill, svg::path, svg::stroke;
    double r = size / 2;
    SymbolId mark =
        picture(mb, {-r, -r, 2 * r, 2 * r},
                circle({0, 0}, r * 0.9, fill(pal::wrong)) +
                    path(fmt::format("M{0} {0} L{1} {1} M{1} {0} L{0} {1}", -r * 0.38, r * 0.38),
                         stroke(pal::white, r * 0.22)));
    // Grows from its seed as starBurst does, then shakes 12 degrees each way before it fades out
    // on frame 20.
    ClipBuilder c = mb.clip({}, 20);
    c.place(room(mb, {-seed / 2, -seed / 2, seed, seed}), {}, At(), 1, 1);
    c.place(mark, {}, At().scale(seed / size).fade(0))
        .key(2, At().scale(0.4))
        .key(7, At().scale(1.1), Ease::BackOut)
        .key(9, At().rotate(-12))
        .key(11, At().rotate(12))
        .key(13, At().rotate(0))
        .key(20, At().scale(0.9).fade(0), Ease::QuadIn)
        .refuseInput();
    c.refuseInput();
    return c;
}

SymbolId scorePanel(MovieBuilder& mb, double width, double height, std::string_view fieldName,
                    std::string_view captionName)
{
    // The origin is the middle of the panel's top edge, not its centre, so the counter's pulse
    // below grows downwards from that edge.
    Rect face{-width / 2, 0, width, height};
    SymbolId art = picture(mb, svg::lippedBounds(face),
                           svg::lipped(face, height * 0.4, pal::paper, pal::paperLip));
    ClipBuilder inner = mb.clip();
    inner.place(
        field(mb, "0", height * 0.6, pal::ink, {-width / 2, height * 0.12, width, height * 0.8}),
        fieldName);
    ClipBuilder counter = mb.clip({}, 12);
    counter.place(inner, "scoreText2")
        .key(4, At().scale(1.25), Ease::QuadOut)
        .key(12, At().scale(1), Ease::QuadIn);
    ClipBuilder panel = mb.clip();
    panel.place(art);
    // Without a caption the counter is centred. With one, a panel 200 wide moves it 60 to the
    // right, and the caption takes the left 60 percent, from -100 to 20.
    panel.place(counter, "scoreText1", At(captionName.empty() ? 0 : width * 0.3, 0));
    if (!captionName.empty())
        panel.place(field(mb, "Score : 0", height * 0.5, pal::ink,
                          {-width / 2, height * 0.2, width * 0.6, height * 0.7}),
                    captionName);
    return panel;
}

}  // namespace rz::clockart
