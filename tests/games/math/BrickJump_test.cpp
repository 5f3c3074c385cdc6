// The brick-jump games followed through their states on their own movies.

#include <gtest/gtest.h>

#include <tuple>

#include "games/base/arithmetic.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

// Taps the brick of the current platform whose sum is the target, as a child would.
bool tapRightBrick(GameRun& g)
{
    int target = std::stoi(g.root().at("panel.anstxts.anstxt.txt").text());
    for (const char* level : {"level11", "level12"}) {
        for (const char* o : {"o1", "o2", "o3"}) {
            Clip b = g.root().at(level).child(o);
            Equation e;
            if (b.visible() && readExpression(b.at("txt.txt1").text(), &e) && e.value() == target) {
                g.tap(b);
                return true;
            }
        }
    }
    return false;
}

// A 3:2 screen still takes the narrow spacing: the first platform 1.3 of the character's height
// above the bottom, the next 1.1 of it above the one landed on; anything wider takes 1.15 and 0.9.
TEST(BrickJump, ThePlatformsSpreadByTheScreenShape)
{
    const double H = Engine::H;
    for (auto [width, first, between] : {std::tuple{1.5 * H, 1.3, 1.1}, {1.5 * H + 1, 1.15, 0.9}}) {
        SCOPED_TRACE(width);
        GameRun g(brickJumpClasses().front(), {.width = width});
        Clip player = g.root().child("player"), first11 = g.root().child("level11");
        const double ph = player.height();
        EXPECT_NEAR(first11.y(), H - first * ph, 0.01);
        g.run(200);
        ASSERT_TRUE(tapRightBrick(g));
        Clip next = g.root().child("level12");
        ASSERT_TRUE(g.runUntil([&] { return next.visible(); }));
        // Both platforms slide down together after the landing, so their distance holds.
        EXPECT_NEAR(first11.y() - next.y(), first11.height() + between * ph, 0.01);
    }
}

// Leaving while something slides must stop it where it is: the world's slide after a landing and
// the home button's slide in from above.
TEST(BrickJump, LeavingStopsEverySlide)
{
    for (const std::string& cls : brickJumpClasses()) {
        SCOPED_TRACE(cls);
        {
            GameRun g(cls);
            g.run(200);
            ASSERT_TRUE(tapRightBrick(g));
            Clip player = g.root().child("player");
            ASSERT_TRUE(g.runUntil([&] { return g.engine().isTweening(player); }));
            g.run(300);
            g.leave();
            EXPECT_TRUE(g.quiet());
            double y = player.y();
            g.run(3000);
            EXPECT_EQ(player.y(), y);
        }
        {
            GameRun g(cls);
            g.run(100);
            if (!g.engine().isTweening(g.home())) continue;  // a row without the slide
            g.leave();
            EXPECT_TRUE(g.quiet());
            double y = g.home().y();
            g.run(2000);
            EXPECT_EQ(g.home().y(), y);
        }
    }
}

// Five right taps end the game, also when no voice can be played: the read-outs wait for voices
// that count as ended.
TEST(BrickJump, FiveRightTapsEndTheGameWithOrWithoutSound)
{
    for (bool silent : {false, true}) {
        for (const std::string& cls : brickJumpClasses()) {
            SCOPED_TRACE(std::string(cls) + (silent ? ", silent" : ""));
            GameRun g(cls, {.silent = silent});
            for (int jump = 0; jump < 5; ++jump) {
                ASSERT_TRUE(g.runUntil([&] {
                    Clip player = g.root().child("player");
                    return player.currentFrame() == 1 && tapRightBrick(g);
                })) << "jump "
                    << jump;
            }
            ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }));
            EXPECT_EQ(g.ends(), 1);
            EXPECT_FALSE(g.home().visible());
            EXPECT_TRUE(g.quiet());
        }
    }
}

}  // namespace
}  // namespace rz::games::math
