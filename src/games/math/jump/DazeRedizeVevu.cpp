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

// With one target the character carries no number; neither a tap nor the celebration cancels a
// pending repeat.
constexpr BrickJumpVariant variants[] = {
    {.name = "DazeRedizeVevu_add_20NX",
     .draw = sumWithin20,
     .spacing = Spacing::Spaced,
     .home = HomePlace::CornerInset,
     .homeSlideSeconds = 1,
     .oneTarget = true,
     .repeatAfterWrong = 8000,
     .repeatAfterLanding = 8000,
     .tapCancelsRepeat = false},
    {.name = "DazeRedizeVevu_sub_20NX",
     .draw = differenceWithin20,
     .spacing = Spacing::Tight,
     .home = HomePlace::ByScreenShape,
     .homeSlideSeconds = 1,
     .oneTarget = true,
     .repeatAfterWrong = 0,
     .repeatAfterLanding = 0,
     .tapCancelsRepeat = false},
};

}  // namespace

std::span<const BrickJumpVariant> dazeRedizeVevuVariants()
{
    return variants;
}

ROZUV_GAME_VARIANTS(math, variants, BrickJump, RootAndHome)

}  // namespace rz::games::math
