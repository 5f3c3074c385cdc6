// The cannon game with three numbered balloons and one cannon: its draws over many seeds, its
// movie, and the game played through on it.

#include <gtest/gtest.h>

#include "games/base/arithmetic.h"
#include "games/math/shoot/RerozOzivade.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

std::vector<std::string> classes()
{
    return namesOf(rerozOzivadeVariants());
}

// The rules of the table's rows, in its order: sums within 20, two-digit sums, differences within
// 20, and two-digit differences with a one-digit subtrahend; never the answer before.
const EquationRule balloonRules[] = {
    {[](const Equation& e) {
         return e.op == Op::Plus && within(e.value(), 8, 20) && within(e.a, 1, e.value());
     },
     fixed(8, 20), true},
    {[](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e);
     },
     fixed(20, 99), true},
    {[](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 10, 19) && within(e.a, 11, 20) &&
                within(e.b, 1, 10);
     },
     fixed(10, 19), true},
    {[](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 23, 98) && e.value() % 10 != 9 &&
                within(e.b, 1, 9) && within(e.a, 24, 99) && e.a / 10 == e.value() / 10 &&
                !borrows(e);
     },
     [](int d) {
         return std::pair{d - 5, std::min(d + 5, 99)};
     },
     true},
};

// The cannon's pose follows the aim: exactly straight up, 10 degrees and -50 degrees take the
// third.
TEST(RerozOzivade, ThePoseFollowsTheAim)
{
    const std::pair<double, int> cases[] = {{5, 1},   {9.9, 1}, {0, 3},   {10, 3}, {-0.1, 2},
                                            {-49, 2}, {-50, 3}, {-59, 3}, {40, 3}, {180, 3}};
    for (auto [degrees, pose] : cases) EXPECT_EQ(cannonPose(degrees), pose) << degrees;
}

// The balloon that carries the missing number, while the board asks for it.
Clip balloon(GameRun& g)
{
    if (g.root().at("pallet.fields5.txt").text() != "?") return {};
    for (auto& b : g.root().childrenNamedLike("box")) {
        if (b.currentFrame() == 1 && b.child("textFields").text() == std::to_string(boardAnswer(g)))
            return b;
    }
    return {};
}

// The sums keep the home button in the corner.
const double celebrationHeights[] = {0.07, 0.07, 0.07, 0.07};
const HomePlace homePlaces[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
ROZUV_SHOOTING_GAME_TESTS(RerozOzivade, rerozOzivadeVariants, balloonRules, balloon,
                          celebrationHeights, homePlaces)

TEST(RerozOzivade, TheRowStaysOnScreen)
{
    checkRowOnScreen(classes(), 0.77, 1 / 3.9, 3);
}

}  // namespace
}  // namespace rz::games::math
