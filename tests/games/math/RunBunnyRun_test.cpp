// The bunny-run games: each row's draws over many seeds keep their ranges and rules and offer
// exactly one right tile; the blank falls on every number; and leaving with a tile on the finger
// lets go of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/run/RunBunnyRun.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct RunRule
{
    std::string_view name;
    std::function<bool(const RunNumbers&)> equation;
    // Where a distractor of a blank that hides `answer` lies.
    std::function<std::pair<int, int>(int answer)> distractors;
};

bool noCarry(const RunNumbers& n)
{
    return n[0] % 10 + n[1] % 10 <= 9;
}

const RunRule rules[] = {
    {"RunBunnyRun_add_20NX",
     [](const RunNumbers& n) {
         return within(n[2], 6, 20) && within(n[0], 1, 19) && within(n[1], 1, 19) &&
                n[0] + n[1] == n[2];
     },
     fixed(3, 20)},
    {"RunBunnyRun_add_2d_by1dNX",
     [](const RunNumbers& n) {
         return within(n[0], 21, 98) && n[0] % 10 != 9 && within(n[1], 1, 9) &&
                within(n[2], 22, 99) && n[0] + n[1] == n[2] && noCarry(n);
     },
     fixed(11, 99)},
    {"RunBunnyRun_sub_20NX",
     [](const RunNumbers& n) {
         return within(n[0], 2, 20) && within(n[1], 1, 19) && within(n[2], 1, 19) &&
                n[0] - n[1] == n[2];
     },
     fixed(1, 20)},
    {"RunBunnyRun_sub_2d_by1dNX",
     [](const RunNumbers& n) {
         return within(n[2], 22, 95) && n[2] % 10 != 0 && n[0] / 10 == n[2] / 10 &&
                within(n[1], 0, 8) && n[0] - n[1] == n[2] && n[0] % 10 >= n[1];
     },
     [](int answer) {
         return answer < 10 ? std::pair{1, 9} : std::pair{answer - 4, answer + 4};
     }},
};

TEST(RunBunnyRun, EveryRowKeepsItsRangesAndOffersExactlyOneRightTile)
{
    auto rows = runBunnyRunVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const RunBunnyRunVariant& v = rows[i];
        const RunRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> blanks, answerTiles;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            RunProblem p = drawRunProblem(r, v);
            std::string text = std::to_string(p.numbers[0]) + std::string(sign(v.op)) +
                               std::to_string(p.numbers[1]) + "=" + std::to_string(p.numbers[2]);
            SCOPED_TRACE(std::string(v.name) + " " + text);
            EXPECT_TRUE(rule.equation(p.numbers));
            ASSERT_TRUE(within(p.blank, 0, 2));
            EXPECT_EQ(p.answer, p.numbers[size_t(p.blank)]);
            EXPECT_EQ(std::count(p.options.begin(), p.options.end(), p.answer), 1);
            EXPECT_EQ(p.options[size_t(p.answerOption)], p.answer);
            std::set<int> distinct(p.options.begin(), p.options.end());
            EXPECT_EQ(distinct.size(), 3U);
            auto [lo, hi] = rule.distractors(p.answer);
            for (int o : p.options) {
                if (o != p.answer) {
                    EXPECT_TRUE(within(o, lo, hi)) << o;
                }
            }
            blanks.insert(p.blank);
            answerTiles.insert(p.answerOption);
        }
        // Each number is the blank, and each tile carries the answer, in some problems.
        EXPECT_EQ(blanks.size(), 3U) << v.name;
        EXPECT_EQ(answerTiles.size(), 3U) << v.name;
    }
}

TEST(RunBunnyRun, EdgesOfTheDraws)
{
    // A blank 0 among the two-digit differences gets its others from 1 to 9; a subtrahend of 0 is
    // drawn; and a two-digit blank's others reach past 99 or below 22.
    const RunBunnyRunVariant& sub2d = runBunnyRunVariants()[3];
    bool zero = false, zeroBlank = false;
    for (int seed = 1; seed <= 4000 && !zeroBlank; ++seed) {
        Random r{uint64_t(seed)};
        RunProblem p = drawRunProblem(r, sub2d);
        zero = zero || p.numbers[1] == 0;
        if (p.answer == 0) {
            zeroBlank = true;
            for (int o : p.options) {
                if (o != 0) {
                    EXPECT_TRUE(within(o, 1, 9)) << o;
                }
            }
        }
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(zeroBlank);
    Random r(3);
    std::set<int> near;
    for (int i = 0; i < 400; ++i) near.insert(distractorNear(r, 99));
    EXPECT_EQ(*near.rbegin(), 103);
    EXPECT_EQ(*near.begin(), 95);
    // Within 20 a blank addend may be 1 while the others never go below 3.
    bool sawOne = false;
    for (int i = 0; i < 400 && !sawOne; ++i) sawOne = sumTo20(r)[0] == 1;
    EXPECT_TRUE(sawOne);
}

TEST(RunBunnyRun, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(runBunnyRunVariants(), places);
}

// The instruction comes at the start, then 10 s after the latest grab, release or new problem,
// and again every 10 s while nothing happens; the hint hand goes for good at the first grab.
TEST(RunBunnyRun, TheInstructionWaitsTenSecondsAfterTheChildsLastMove)
{
    GameRun g("RunBunnyRun_sub_20NX");
    auto instructions = [&] {
        const auto& log = g.engine().soundLog();
        return std::count_if(log.begin(), log.end(), [](const Engine::SoundRecord& r) {
            return r.file.find("Complete the equation") != std::string::npos;
        });
    };
    Clip stage = g.engine().stage();
    Clip mainAct = g.root().child("mainAct"), hand = mainAct.child("handAnim");
    EXPECT_EQ(instructions(), 1);
    g.run(1200);  // the rabbit has come in and the hand shows the way
    EXPECT_TRUE(hand.visible());
    g.run(4000);
    Clip tile = mainAct.child("obj1");
    Point at = tile.bounds(stage).centre();
    g.engine().pointerDown(at);
    g.run(50);
    EXPECT_FALSE(hand.visible());
    g.engine().pointerUp(at);  // beside the blank: back home, and the wait starts over
    g.run(9500);
    EXPECT_EQ(instructions(), 1);
    EXPECT_FALSE(hand.visible());
    g.run(600);
    EXPECT_EQ(instructions(), 2);
    g.run(10000);
    EXPECT_EQ(instructions(), 3);
}

// The rabbit comes in from beyond the left edge and runs off beyond the right one, on every screen
// shape.
TEST(RunBunnyRun, TheRabbitStartsAndEndsOffScreen)
{
    for (double width : {1024.0, 1366.0, 1792.0}) {
        GameRun g("RunBunnyRun_add_2d_by1dNX", {.width = width});
        Clip stage = g.engine().stage();
        Clip mainAct = g.root().child("mainAct"), rabbit = mainAct.child("rabbit");
        Rect in = rabbit.bounds(stage);
        EXPECT_LT(in.x + in.w, 0) << width;
        rabbit.setX(1.2 * mainAct.width());  // where the run-off ends
        EXPECT_GT(rabbit.bounds(stage).x, width) << width;
    }
}

// Leaving with a tile held: nothing follows the finger after, and its lift judges nothing.
TEST(RunBunnyRun, LeavingWithATileHeldLetsGoOfIt)
{
    GameRun g("RunBunnyRun_add_20NX");
    Clip stage = g.engine().stage();
    Clip mainAct = g.root().child("mainAct");
    Clip tile;
    ASSERT_TRUE(g.runUntil([&] {
        for (auto& t : mainAct.childrenNamedLike("obj")) {
            if (t.prop("armed") == "1") tile = t;
        }
        return bool(tile);
    }));
    Point at = tile.bounds(stage).centre();
    g.engine().pointerDown(at);
    g.run(50);
    g.engine().pointerMove({at.x + 40, at.y - 60});
    g.run(50);
    ASSERT_TRUE(tile.dragging());
    g.leave();
    EXPECT_TRUE(g.quiet());
    EXPECT_FALSE(tile.dragging());
    Point held = tile.position();
    size_t asked = g.soundsAsked();
    g.engine().pointerMove({at.x + 200, at.y - 200});
    g.engine().pointerUp({at.x + 200, at.y - 200});
    g.run(3000);
    EXPECT_EQ(tile.position(), held);
    EXPECT_EQ(g.soundsAsked(), asked);
}

}  // namespace
}  // namespace rz::games::math
