#include "games/math/jump/DererivIzi.h"

namespace rz::games::math {

namespace {

// A wrong sum of 11 to 20 that is not the target: 10 to 18 plus what keeps it within 20.
Equation wrongSumWithin20(Random& r, int target)
{
    return drawUntil<Equation>(
        [&] {
            int a = randomRange(r, 10, 18);
            return Equation{a, Op::Plus, randomRange(r, 1, 20 - a)};
        },
        [&](const Equation& e) { return e.value() != target; });
}

BrickProblem sumWithin20(Random& r, const BrickProblem&)
{
    int target = randomRange(r, 10, 20);
    int a = randomRange(r, 1, target);
    Equation first = wrongSumWithin20(r, target);
    return shuffledBricks(r, target,
                          {Equation{a, Op::Plus, target - a}, first, wrongSumWithin20(r, target)});
}

// The right pair comes first and the target is its sum.
BrickProblem twoDigitSum(Random& r, const BrickProblem&)
{
    Equation right = twoDigitSumWithoutCarry(r, TensDraw::ByQuotient);
    auto wrong = [&] {
        return drawUntil<Equation>([&] { return twoDigitSumWithoutCarry(r, TensDraw::ByQuotient); },
                                   [&](const Equation& e) { return e.value() != right.value(); });
    };
    Equation first = wrong();
    return shuffledBricks(r, right.value(), {right, first, wrong()});
}

int targetOtherThan(Random& r, int lo, int hi, const BrickProblem& previous)
{
    return drawUntil<int>([&] { return randomRange(r, lo, hi); },
                          [&](int t) { return t != previous.target; });
}

BrickProblem differenceWithin20(Random& r, const BrickProblem& previous)
{
    return differenceBricksWithin20(r, targetOtherThan(r, 8, 19, previous));
}

BrickProblem twoDigitDifference(Random& r, const BrickProblem& previous)
{
    int target = targetOtherThan(r, 25, 88, previous);
    int first = drawOther(r, 25, 89, {target});
    int second = drawOther(r, 25, 89, {target, first});
    // Every difference up to 89 has a two-digit pair within 99.
    auto pair = [&](int d) { return *subtractionWithDifference(r, d, 99); };
    Equation right = pair(target), one = pair(first);
    return shuffledBricks(r, target, {right, one, pair(second)});
}

// The model repeats the instruction 8 s after a wrong reaction and 1 s after a landing, and any
// tap cancels a pending repeat.
constexpr BrickJumpVariant variants[] = {
    {.name = "DererivIzi_add_20NX",
     .draw = sumWithin20,
     .spacing = Spacing::Spaced,
     .home = HomePlace::CornerInset,
     .homeSlideSeconds = 1},
    {.name = "DererivIzi_add_2d_by2dNX",
     .draw = twoDigitSum,
     .spacing = Spacing::Tight,
     .home = HomePlace::Corner,
     .homeSlideSeconds = 1},
    {.name = "DererivIzi_sub_20NX",
     .draw = differenceWithin20,
     .spacing = Spacing::Tight,
     .home = HomePlace::ByScreenShape,
     .homeSlideSeconds = 1},
    {.name = "DererivIzi_sub_2d_by2dNX",
     .draw = twoDigitDifference,
     .spacing = Spacing::Tight,
     .home = HomePlace::ByScreenShape,
     .homeSlideSeconds = 0},
};

}  // namespace

std::span<const BrickJumpVariant> dererivIziVariants()
{
    return variants;
}

ROZUV_GAME_VARIANTS(math, variants, BrickJump, RootAndHome)

}  // namespace rz::games::math
