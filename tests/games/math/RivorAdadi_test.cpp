// The cannon game with three numbered cannons: its draws over many seeds, its movie, and the game
// played through on it.

#include <gtest/gtest.h>

#include "games/base/arithmetic.h"
#include "games/math/shoot/RivorAdadi.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

std::vector<std::string> classes()
{
    return namesOf(rivorAdadiVariants());
}

// The rules of the table's rows, in its order: sums within 20, two-digit sums, differences within
// 20, and two-digit differences.
const EquationRule cannonRules[] = {
    {[](const Equation& e) {
         return e.op == Op::Plus && within(e.value(), 8, 20) && within(e.a, 1, 19) && e.b >= 1;
     },
     fixed(8, 20)},
    {[](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e);
     },
     fixed(20, 99)},
    {[](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 10, 20) && within(e.b, 1, e.a - 9);
     },
     [](int d) {
         return std::pair{d - 5, d <= 15 ? d + 5 : 20};
     }},
    {[](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 35, 99) && within(e.b, 10, 74) &&
                within(e.value(), 25, 87) && !borrows(e);
     },
     [](int d) {
         return std::pair{d - 5, d + 5};
     }},
};

// The cannon that carries the missing number, while the last box still hides it.
Clip rivorCannon(GameRun& g)
{
    Equation e;
    std::string text;
    for (const char* b : {"box", "box2", "box3"}) text += g.root().at(b).child("textFields").text();
    if (!readExpression(text, &e) || g.root().child("box5").child("textFields").visible())
        return {};
    for (auto& can : g.root().child("container").childrenNamedLike("can")) {
        if (can.child("txt").text() == std::to_string(e.value())) return can;
    }
    return {};
}

// The small celebration stands 0.09 H high in the first cannon game alone; the sums keep the
// home button in the corner.
const double celebrationHeights[] = {0.09, 0.07, 0.07, 0.07};
const HomePlace homePlaces[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
ROZUV_SHOOTING_GAME_TESTS(RivorAdadi, rivorAdadiVariants, cannonRules, rivorCannon,
                          celebrationHeights, homePlaces)

TEST(RivorAdadi, TheRowStaysOnScreen)
{
    checkRowOnScreen(classes(), 0.44, 1 / 6.3, 5);
}

// The cannon game's final celebration covers the screen while the finished equation stays lit
// under it; its prize stands clear of every sign, so the child still reads the sum, and clear of
// the cloud, whose face would otherwise peek round it.
TEST(RivorAdadi, TheFinalPrizeLeavesTheEquationInSight)
{
    for (const std::string& cls : classes()) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(cls + " at " + std::to_string(int(width)));
            GameRun g(cls, {.width = width});
            Clip end = g.root().child("victoryAnimationEnd");
            ASSERT_TRUE(tapRightUntil(
                g, rivorCannon, [&] { return end.visible() && end.x() > 0; }, 5 * 60 * 1000));
            g.run(1000);  // the prize has popped up and rests
            Clip show = end.find("confity") ? end.child("confity") : end;
            Clip prize = show.children().back();
            Rect p = prize.bounds(Clip());
            EXPECT_GT(p.h, 0.2 * Engine::H);
            for (auto& box : g.root().childrenNamedLike("box")) {
                EXPECT_FALSE(p.intersects(box.child("textFields").bounds(Clip())))
                    << "the prize covers " << box.name();
            }
            Clip cloud = g.root().child("cloud");
            ASSERT_TRUE(cloud.visible());
            EXPECT_FALSE(p.intersects(cloud.bounds(Clip()))) << "the prize covers the cloud";
            EXPECT_TRUE(p.x >= 0 && p.y >= 0) << "the prize stands on the screen";
        }
    }
}

}  // namespace
}  // namespace rz::games::math
