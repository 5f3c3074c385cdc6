// The bubble archery game: its draws over many seeds, its movie and the flight of its arrow, and
// the game played through on it.

#include <gtest/gtest.h>

#include <set>

#include "games/base/arithmetic.h"
#include "games/math/shoot/ShootTheBubbles.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

std::vector<std::string> classes()
{
    return namesOf(shootTheBubblesVariants());
}

// The rules of the table's rows, in its order: sums within 20, two-digit sums, differences within
// 20, and two-digit differences; a new answer each time for the last.
const EquationRule bubbleRules[] = {
    {[](const Equation& e) {
         return e.op == Op::Plus && within(e.value(), 8, 20) && within(e.a, 2, e.value() - 1);
     },
     fixed(8, 20)},
    {[](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e);
     },
     fixed(20, 99)},
    {[](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 10, 19) && within(e.a, 11, 20) &&
                within(e.b, 1, 10);
     },
     fixed(10, 20)},
    {[](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 20, 89) && within(e.b, 10, 79) &&
                within(e.value(), 10, 79) && !borrows(e);
     },
     [](int d) {
         return std::pair{d - 5, d + 5};
     },
     true},
};

// The bubble that carries the missing number, while the board asks for it.
Clip bubble(GameRun& g)
{
    if (g.root().at("pallet.fields5.txt").text() != "?") return {};
    for (const char* name : {"opt1", "opt2", "opt3"}) {
        Clip b = g.root().child(name);
        if (b.at("abc.bub.txt").text() == std::to_string(boardAnswer(g))) return b;
    }
    return {};
}

// The sums keep the home button in the corner.
const double celebrationHeights[] = {0.07, 0.07, 0.07, 0.07};
const HomePlace homePlaces[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
ROZUV_SHOOTING_GAME_TESTS(ShootTheBubbles, shootTheBubblesVariants, bubbleRules, bubble,
                          celebrationHeights, homePlaces)

// The arrow's tip and the bow's release are the art's part of the flight.
TEST(ShootTheBubbles, TheArcherHasItsBowAndTip)
{
    // Each row's archer is its own monster.
    for (const std::string& cls : classes()) {
        SCOPED_TRACE(cls);
        GameRun g(cls);
        Clip player = g.root().child("player");
        // The flight's geometry: the archer's first frame is 350 high and its bow's pivot stands at
        // (0.3 H, 0.79 H) on screen.
        player.gotoAndStop(1);
        EXPECT_NEAR(player.localBounds().h, 350, 0.5);
        player.gotoAndStop("shooting");
        Point pivot = player.child("bow").localToGlobal({0, 0});
        EXPECT_NEAR(pivot.x, 0.3 * Engine::H, 1);
        EXPECT_NEAR(pivot.y, 0.79 * Engine::H, 1);
        EXPECT_GE(player.child("bow").totalFrames(), 100);
        EXPECT_GE(player.child("hands").totalFrames(), 100);
        Clip head = player.at("arrow.head");
        EXPECT_NEAR(head.height() * player.scaleY(), 0.02 * Engine::H, 0.5);
        for (const char* b : {"opt1", "opt2", "opt3"}) {
            Clip bubble = g.root().child(b);
            EXPECT_EQ(bubble.currentFrame(), 1);
            bubble.gotoAndStop(bubble.totalFrames());
            EXPECT_FALSE(bubble.isPlaying()) << "the pop stops on its last frame";
        }
        EXPECT_EQ(player.childrenNamedLike("dot").size(), 60u);
    }
}

// The verdict is what the arrow's tip touches, so the art decides whether a right tap is right:
// every bubble's arc must touch that bubble and no other, on every screen shape.
TEST(ShootTheBubbles, EveryArcTouchesTheAimedBubbleOnEveryScreen)
{
    // Each row's archer is its own monster, with its own bow.
    for (const std::string& cls : classes()) {
        for (double width : {1024.0, 1152.0, 1153.0, 1280.0, 1366.0, 1536.0, 1792.0}) {
            for (const char* aimed : {"opt1", "opt2", "opt3"}) {
                SCOPED_TRACE(cls + " at " + std::to_string(int(width)) + " " + aimed);
                GameRun g(cls, {.width = width});
                g.run(200);
                Clip archer = g.root().child("player");
                g.tap(g.root().child(aimed));
                ASSERT_EQ(archer.currentLabel(), "shooting");
                std::set<std::string> popped;
                ASSERT_TRUE(g.runUntil([&] {
                    for (const char* name : {"opt1", "opt2", "opt3"}) {
                        if (g.root().child(name).currentFrame() > 1) popped.insert(name);
                    }
                    std::string now = archer.currentLabel().value_or("");
                    return now == "right" || now == "wrong";
                }));
                EXPECT_EQ(popped, std::set<std::string>{aimed});
            }
        }
    }
}

// The bottom bubble's arc is flatter only on screens wider than 3:2; the others never change.
TEST(ShootTheBubbles, TheLaunchAngleFollowsTheBubbleAndTheScreen)
{
    const double H = Engine::H;
    struct Case
    {
        int bubble;
        double width, radians;
    } cases[] = {{1, 1024, -0.68},    {1, 1792, -0.68},       {3, 1024, -0.48}, {3, 1792, -0.48},
                 {2, 1.5 * H, -0.18}, {2, 1.5 * H + 1, -0.3}, {2, 1024, -0.18}};
    for (auto& c : cases)
        EXPECT_EQ(launchAngle(c.bubble, c.width, H), c.radians) << c.bubble << " at " << c.width;
}

// Leaving during a flight or the transition between problems: the bubbles take no more taps and
// no frame script of the game runs when its clip reaches the frame.
TEST(ShootTheBubbles, LeavingDisarmsTheBubblesAndTheFrameScripts)
{
    for (const std::string& cls : classes()) {
        SCOPED_TRACE(cls);
        {
            GameRun g(cls);
            g.run(200);
            g.tap(bubble(g));
            g.run(200);
            g.leave();
            Clip archer = g.root().child("player");
            archer.gotoAndStop("idle");
            size_t asked = g.soundsAsked();
            for (const char* name : {"opt1", "opt2", "opt3"}) g.tap(g.root().child(name));
            g.run(3000);
            EXPECT_EQ(archer.currentLabel(), "idle");
            EXPECT_EQ(g.soundsAsked(), asked);
        }
        {
            GameRun g(cls);
            Clip cover = g.root().child("transitioneffects");
            ASSERT_TRUE(tapRightUntil(g, bubble, [&] { return cover.visible(); }));
            std::string board = g.root().at("pallet.fields1.txt").text();
            g.leave();
            size_t asked = g.soundsAsked();
            g.run(5000);
            EXPECT_TRUE(cover.visible());
            EXPECT_EQ(cover.currentFrame(), 1);
            EXPECT_EQ(g.root().at("pallet.fields1.txt").text(), board);
            EXPECT_EQ(g.soundsAsked(), asked);
        }
    }
}

}  // namespace
}  // namespace rz::games::math
