#include "games/math/jump/DazeRedizeVevu.h"

namespace rz::games::math {

namespace {

// The target is drawn once, for the first problem, and kept for the others.
int gameTarget(Random& r, int lo, int hi, const BrickProblem& previous)
{
    return previous.target != 0 ? previous.target : randomRange(r, lo, hi);
}

// A wrong sum: 8 to 19 plus 1 up to what keeps it within 20, never the target. The two wrong
// bricks are not compared with each other.
Equation wrongSum(Random& r, int target)
{
    return drawUntil<Equation>(
        [&] {
            int a = randomRange(r, 8, 19);
            return Equation{a, Op::Plus, randomRange(r, 1, 20 - a)};
        },
        [&](const Equation& e) { return e.value() != target; });
}

BrickProblem sumWithin20(Random& r, const BrickProblem& previous)
{
    int target = gameTarget(r, 8, 20, previous);
    int a = randomRange(r, 1, target);
    Equation first = wrongSum(r, target);
    return shuffledBricks(r, target,
                          {Equation{a, Op::Plus, target - a}, first, wrongSum(r, target)});
}

BrickProblem differenceWithin20(Random& r, const BrickProblem& previous)
{
    return differenceBricksWithin20(r, gameTarget(r, 8, 17, previous));
}

constexpr BrickJumpVariant variants[] = {
    {"DazeRedizeVevu_add_20NX", sumWithin20, Spacing::Spaced, HomePlace::CornerInset, 1, true, 8000,
     8000, false},
    {"DazeRedizeVevu_sub_20NX", differenceWithin20, Spacing::Tight, HomePlace::ByScreenShape, 1,
     true, 0, 0, false},
};

}  // namespace

std::span<const BrickJumpVariant> dazeRedizeVevuVariants()
{
    return variants;
}

ROZUV_GAME_VARIANTS(math, variants, BrickJump, RootAndHome)

}  // namespace rz::games::math
