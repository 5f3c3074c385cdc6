#pragma once

// Art the clock games share: true dials, hands a child can tell apart, marks and bursts, text
// fields, panels. Dials are drawn from the time they show, never by eye.

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::clockart {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

// The hour hand is short, wide and dark; the minute hand long, thin and coral.
inline constexpr Color hourColour = pal::ink;
inline constexpr Color minuteColour = Color::rgb(0xE8503A);

struct DialLook
{
    Color rim = pal::blue;
    Color face = pal::paper;
    double numberSize = 0;  // 0: a size that fits the dial
    double numberRing =
        0;  // where the numbers' centres lie, a share of r; 0: just inside the ticks
};

// A dial of radius r centred on the origin: rim, minute ticks, the numbers 1 to 12 where they
// belong, no hands.
SymbolId dial(MovieBuilder& mb, double r, DialLook look = {});
// Hands pointing at 12 that turn about the origin, drawn for a dial of radius r.
SymbolId hourHandShape(MovieBuilder& mb, double r);
SymbolId minuteHandShape(MovieBuilder& mb, double r);
SymbolId capShape(MovieBuilder& mb, double r);
// A hand with a wider clear area around it that a finger can catch; the same height as the hand.
SymbolId grabbable(MovieBuilder& mb, SymbolId hand, double r, bool minute);
// A clip whose frame i + 1 shows `hand` turned to angles[i].
SymbolId handFrames(MovieBuilder& mb, SymbolId hand, const std::vector<double>& angles);
// Frame h + 1 shows hour h, for h = 0 to 12 (frame 1 and 13 both at twelve).
std::vector<double> hourFrameAngles();
// Frame 1 + m / 5 shows minute m.
std::vector<double> minuteFrameAngles();

// A text field with an exact box; `name` is given at placement.
SymbolId field(MovieBuilder& mb, std::string_view text, double size, Color colour, Rect box,
               movie::Align align = movie::Align::Centre);

// Bursts that start as a seed of `seed` across, invisible on frame 1, so that code can size them
// by their first frame; they end empty on their last.
SymbolId starBurst(MovieBuilder& mb, double seed, double size);
SymbolId wrongMark(MovieBuilder& mb, double seed, double size);
// A lipped paper panel holding a counter: "scoreText1" > "scoreText2" > the field `fieldName`.
// With `captionName`, a caption field of that name stands beside the counter.
SymbolId scorePanel(MovieBuilder& mb, double width, double height, std::string_view fieldName,
                    std::string_view captionName = {});
// Something of the given bounds that shows nothing: room that a clip must keep.
SymbolId room(MovieBuilder& mb, Rect r);

// An SVG picture of `body` drawn into `rect`.
inline SymbolId picture(MovieBuilder& mb, Rect rect, std::string_view body,
                        std::string_view defs = {})
{
    return kit::svg::picture(mb, rect, body, defs);
}

}  // namespace rz::clockart
