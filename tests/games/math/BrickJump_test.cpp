// The brick-jump games of both tables: their draws over many seeds, their movies, and the games
// followed through their states on their own movies.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "games/base/arithmetic.h"
#include "games/math/jump/DazeRedizeVevu.h"
#include "games/math/jump/DererivIzi.h"
#include "tests/games/base/headless_game.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

// Both tables' rows, the new target's first.
const std::vector<BrickJumpVariant>& brickJumpRows()
{
    static const std::vector<BrickJumpVariant> rows = [] {
        std::vector<BrickJumpVariant> all;
        for (auto table : {dererivIziVariants(), dazeRedizeVevuVariants()})
            all.insert(all.end(), table.begin(), table.end());
        return all;
    }();
    return rows;
}

std::vector<std::string> brickJumpClasses()
{
    return namesOf(std::span(brickJumpRows()));
}

constexpr int problemsPerGame = 5;

struct BrickRule
{
    int targetLo, targetHi;
    bool newTargetEachJump;  // never the same as the jump before
    bool oneTargetPerGame;
    // What every right and every wrong brick must be.
    std::function<bool(const Equation&)> right, wrong;
    bool wrongResultsDiffer;  // the two wrong bricks have different results
    bool everyTarget = true;  // every target of the range comes up over many games
};

// Both families draw their differences within 20 alike.
bool rightDifferenceWithin20(const Equation& e)
{
    return e.op == Op::Minus && within(e.a, 9, 20) && e.b >= 1;
}
bool wrongDifferenceWithin20(const Equation& e)
{
    return e.op == Op::Minus && within(e.value(), 8, 19) && e.b >= 1 &&
           (e.a <= 19 || (e.a == 20 && e.b == 1));
}

// The rules of the jumping tables' rows, in their order: a new target for each jump with sums
// within 20, two-digit sums, differences within 20 and two-digit differences; then one target a
// game with sums and with differences within 20.
const BrickRule brickRules[] = {
    {10, 20, false, false,
     [](const Equation& e) { return e.op == Op::Plus && within(e.a, 1, 20) && e.b >= 0; },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 10, 18) && within(e.value(), 11, 20) && e.b >= 1;
     },
     false},
    {30, 99, false, false,
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e);
     },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e);
     },
     false, false},
    {8, 19, true, false, rightDifferenceWithin20, wrongDifferenceWithin20, true},
    {25, 88, true, false,
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 35, 99) && within(e.b, 10, 74) && !borrows(e);
     },
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 25, 89) && e.b >= 10 && e.a <= 99 &&
                !borrows(e);
     },
     true},
    {8, 20, false, true,
     [](const Equation& e) { return e.op == Op::Plus && within(e.a, 1, 20) && e.b >= 0; },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 8, 19) && within(e.value(), 9, 20) && e.b >= 1;
     },
     false},
    {8, 17, false, true, rightDifferenceWithin20, wrongDifferenceWithin20, true},
};

TEST(BrickJump, TheDrawsKeepTheirRangesAndShowOneRightSum)
{
    const std::vector<BrickJumpVariant>& rows = brickJumpRows();
    ASSERT_EQ(rows.size(), std::size(brickRules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BrickJumpVariant& v = rows[i];
        SCOPED_TRACE(v.name);
        const BrickRule& rule = brickRules[i];
        std::set<int> targets;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            BrickProblem p;
            for (int problem = 0; problem < problemsPerGame; ++problem) {
                BrickProblem next = v.draw(r, p);
                if (problem > 0 && rule.newTargetEachJump) {
                    EXPECT_NE(next.target, p.target);
                }
                if (problem > 0 && rule.oneTargetPerGame) {
                    EXPECT_EQ(next.target, p.target);
                }
                p = next;
                ASSERT_TRUE(within(p.target, rule.targetLo, rule.targetHi)) << p.target;
                targets.insert(p.target);
                int rights = 0;
                for (int b = 0; b < 3; ++b) {
                    const Equation& e = p.bricks[size_t(b)];
                    std::string text = expressionText(e, v.spacing);
                    if (e.value() == p.target) {
                        ++rights;
                        EXPECT_EQ(b, p.right) << text;
                        EXPECT_TRUE(rule.right(e)) << text;
                    } else {
                        EXPECT_TRUE(rule.wrong(e)) << text;
                    }
                }
                EXPECT_EQ(rights, 1) << "target " << p.target;
                if (rule.wrongResultsDiffer) {
                    std::set<int> results;
                    for (auto& e : p.bricks) results.insert(e.value());
                    EXPECT_EQ(results.size(), 3u);
                }
            }
        }
        // Over many games every target of the range comes up; the two-digit sums make their
        // smallest targets too rarely to count on, but always reach the largest.
        if (rule.everyTarget) {
            EXPECT_EQ(int(targets.size()), rule.targetHi - rule.targetLo + 1);
        } else {
            EXPECT_EQ(*targets.rbegin(), rule.targetHi);
        }
    }
}

// The backgrounds scroll down only while they are taller than H / 0.3; the world's slide picks
// children by words in their names; the character stands on its origin and jumps in clock1.
TEST(BrickJump, TheWorldScrollsTheRightWay)
{
    for (const std::string& cls : brickJumpClasses()) {
        SCOPED_TRACE(cls);
        for (double width : {1024.0, 1792.0}) {
            GameRun g(cls, {.width = width});
            Clip root = g.root();
            for (const char* bg : {"bg1", "bg2"})
                EXPECT_GT(root.child(bg).height(), Engine::H / 0.3) << bg << " at " << width;
            std::map<std::string, std::vector<std::string>> named;
            for (auto& kid : root.children()) {
                for (const char* word : {"level", "player", "bg", "ground"}) {
                    if (kid.name().find(word) != std::string::npos)
                        named[word].push_back(kid.name());
                }
            }
            EXPECT_EQ(named["level"], (std::vector<std::string>{"level11", "level12"}));
            EXPECT_EQ(named["player"], (std::vector<std::string>{"player"}));
            EXPECT_EQ(named["bg"], (std::vector<std::string>{"bg2", "bg1"}));
            EXPECT_EQ(named["ground"], (std::vector<std::string>{"ground"}));
            Clip player = root.child("player");
            Rect b = player.bounds(root);
            EXPECT_NEAR(b.bottom(), player.y(), 0.03 * Engine::H) << "the feet are the origin";
            player.gotoAndStop(2);
            EXPECT_GE(player.child("clock1").totalFrames(), 11);
        }
    }
}

TEST(BrickJump, EachRowPlacesTheHomeButton)
{
    const HomePlace newTarget[] = {HomePlace::CornerInset, HomePlace::Corner,
                                   HomePlace::ByScreenShape, HomePlace::ByScreenShape};
    const HomePlace oneTarget[] = {HomePlace::CornerInset, HomePlace::ByScreenShape};
    checkHomePlaces(dererivIziVariants(), std::span(newTarget));
    checkHomePlaces(dazeRedizeVevuVariants(), std::span(oneTarget));
}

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

// A game waiting for a tap lets the loop sleep: the world's watch over its birds, ground and tiles
// keeps no frame turning, before the first jump and after a landing has brought the world down.
TEST(BrickJump, AWaitingGameRests)
{
    for (const std::string& cls : brickJumpClasses()) {
        SCOPED_TRACE(cls);
        GameRun g(cls);
        g.run(2000);
        for (int jump = 0; jump < 2; ++jump) {
            test::runResting(g.engine(), 4, 1000);
            EXPECT_TRUE(resting(g.engine())) << jump;
            EXPECT_LT(test::runResting(g.engine(), 4, 1000), 48) << "frames turned in 4 s, of 96";
            ASSERT_TRUE(tapRightBrick(g));
        }
        EXPECT_FALSE(resting(g.engine()));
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
