#pragma once

// Pieces that the arithmetic games' movies share: the small celebration after a problem, the
// final one with a prize, full-height layers for the ground and the bushes in front.

#include <optional>
#include <string_view>

#include "movie/builder.h"

namespace rz::art {

// Grows from a seed `smallCelebrationSeed` across on frame 1 into a burst of confetti and stars;
// stops on frame 40.
inline constexpr double smallCelebrationSeed = 70;
build::SymbolId smallCelebration(build::MovieBuilder& mb);
// The same burst for a game that sizes it by its first frame to the burst's full size: frame 1
// shows nothing but holds the whole `size` square, the burst comes anew from frame 2.
build::SymbolId squareCelebration(build::MovieBuilder& mb, double size = 620);
// The celebration after a right answer, for a game that sizes it by its first frame to `height`
// of the screen: shown full height it stands on a backdrop-sized frame; shown small it is the
// burst alone, grown from its seed.
build::SymbolId roundCelebrationOfHeight(build::MovieBuilder& mb, double height);
// Where the prize of a final celebration stands, in a backdrop's units about its middle, and how
// large it is.
struct PrizePlace
{
    Point at{0, 0};
    double size = 300;
};
// Confetti rain over a backdrop's width with `prize` (a kit picture) popping up, in the middle
// unless a scene that stays in sight needs it elsewhere, and a `company` of friends joining it;
// all on the clip's own timeline, so that playing it from frame 1 plays all of it again.
build::SymbolId celebrationWith(build::MovieBuilder& mb, std::string_view prize,
                                PrizePlace place = {}, std::optional<build::SymbolId> company = {});
// A picture with nothing in it, as large as a backdrop, so that a layer sized by height keeps its
// art where it is drawn.
build::SymbolId backdropFrame(build::MovieBuilder& mb);
// The grass along the bottom that the cannons stand on, on a backdrop frame.
build::SymbolId groundLayer(build::MovieBuilder& mb);
// The five fields "fields1" to "fields5" of an equation board, each a clip with its text field
// "txt" of `size`, their middles `step` apart around x 0 at height `y`.
void placeEquationFields(build::MovieBuilder& mb, build::ClipBuilder& board, double size,
                         double step, double y);
// Ten fruits, one on each of frames 1 to 10 and each fitted into `r`, in the same order in every
// game that shows them.
inline constexpr int fruitFrameCount = 10;
build::SymbolId fruitFrames(build::MovieBuilder& mb, Rect r);
// The same ten fruits put on frames 1 to 10 of `c` itself, which stops on each: for a clip that
// shows a fruit by its own frame and holds other children beside it.
void placeFruitFrames(build::MovieBuilder& mb, build::ClipBuilder& c, Rect r);
// Bushes at the sides that shake from frame 2 to frame 20 and rest on frame 1.
build::SymbolId bushLayer(build::MovieBuilder& mb);

}  // namespace rz::art
