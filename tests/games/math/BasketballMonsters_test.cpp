// The basketball games: each row's rounds over many seeds keep their ranges and rules and show
// exactly the right number of balls equal to the basket; a game played through judges every ball
// by the round it shows; a press held over from a round, or at leaving, judges nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/math/basketball/BasketballMonsters.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

std::string texts(const std::vector<Equation>& es)
{
    std::string out;
    for (const Equation& e : es) out += expressionText(e, Spacing::Tight) + " ";
    return out;
}

struct BasketRule
{
    std::string_view name;
    std::function<bool(int)> target;
    int (*rightCount)(int target);
    std::function<bool(const Equation&)> right, wrong;
};

const BasketRule rules[] = {
    {"BasketballMonsters_add_20NX", [](int t) { return within(t, 15, 20); },
     [](int t) { return std::array{4, 4, 6, 6, 8, 8}[size_t(t - 15)]; },
     [](const Equation& e) { return within(e.a, 6, 20) && within(e.b, 6, 20) && e.a != e.b; },
     [](const Equation& e) { return within(e.a, 10, 15) && within(e.b, 8, 14) && e.a != e.b; }},
    {"BasketballMonsters_add_2d_by1dNX", [](int t) { return within(t, 23, 99) && t % 10 >= 3; },
     [](int t) { return t % 10; },
     [](const Equation& e) { return within(e.a, 20, 99) && within(e.b, 1, 9) && !carries(e); },
     [](const Equation& e) {
         return within(e.a, 21, 98) && e.a % 10 != 9 && within(e.b, 1, 9) && !carries(e);
     }},
    {"BasketballMonsters_sub_20NX", [](int t) { return within(t, 1, 19); },
     [](int t) { return 21 - t; },
     [](const Equation& e) { return within(e.a, 1, 20) && within(e.b, 0, 19); },
     [](const Equation& e) { return within(e.a, 2, 19) && within(e.b, 1, e.a); }},
    {"BasketballMonsters_sub_2d_by1dNX",
     [](int t) { return within(t, 23, 98) && t % 10 != 0 && t % 10 != 9; },
     [](int t) { return 10 - t % 10; },
     [](const Equation& e) { return within(e.a, 23, 99) && within(e.b, 0, 9) && !borrows(e); },
     [](const Equation& e) { return within(e.a, 22, 99) && within(e.b, 1, 9); }},
};

TEST(BasketballMonsters, EveryRowKeepsItsRangesAndShowsExactlyTheRightBallsEqual)
{
    auto rows = basketballMonstersVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BasketballMonstersVariant& v = rows[i];
        const BasketRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> targets;
        bool twoRight = false;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            BasketballRound round = drawBasketballRound(r, v, 4);
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(round.target) + ": " +
                         texts(round.rights));
            ASSERT_TRUE(rule.target(round.target));
            targets.insert(round.target);
            std::vector<int> order = round.order;
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
            // Every right expression of the target is listed, once each.
            EXPECT_EQ(int(round.rights.size()), rule.rightCount(round.target));
            std::set<std::string> distinct;
            for (const Equation& e : round.rights) {
                EXPECT_EQ(e.op, v.op);
                EXPECT_EQ(e.value(), round.target);
                EXPECT_TRUE(rule.right(e)) << expressionText(e, Spacing::Tight);
                distinct.insert(expressionText(e, Spacing::Tight));
            }
            EXPECT_EQ(distinct.size(), round.rights.size());
            // Exactly the round's right monsters show the target, each a different expression;
            // the others show wrong ones of the row's rules.
            bool two = round.rights.size() == 2;
            twoRight |= two;
            EXPECT_EQ(round.rightMonsters(), two ? 2 : 3);
            EXPECT_EQ(round.secondWrong.has_value(), two);
            std::set<std::string> shownRight;
            for (size_t k = 0; k < 4; ++k) {
                Equation e = round.shown(k);
                bool right = k < size_t(round.rightMonsters());
                EXPECT_EQ(e.value() == round.target, right) << k;
                if (right) {
                    shownRight.insert(expressionText(e, Spacing::Tight));
                } else {
                    EXPECT_TRUE(rule.wrong(e)) << expressionText(e, Spacing::Tight);
                }
            }
            EXPECT_EQ(int(shownRight.size()), round.rightMonsters());
            if (round.secondWrong) {
                EXPECT_NE(round.secondWrong->value(), round.wrong.value());
            }
        }
        // Every target of the range comes up.
        int range = 0;
        for (int t = 1; t <= 99; ++t) range += rule.target(t);
        EXPECT_EQ(int(targets.size()), range) << v.name;
        EXPECT_EQ(twoRight, v.op == Op::Minus) << v.name;
    }
}

TEST(BasketballMonsters, TheRightExpressionsOfTheEdgeTargets)
{
    struct Case
    {
        std::vector<Equation> (*of)(int);
        int target;
        std::string expected;
    };
    const Case cases[] = {
        {sumsOfDifferentAddends, 15, "6+9 7+8 8+7 9+6 "},
        {sumsOfDifferentAddends, 16, "6+10 7+9 9+7 10+6 "},
        {twoDigitPlusOneDigitSums, 23, "20+3 21+2 22+1 "},
        {twoDigitPlusOneDigitSums, 99, "90+9 91+8 92+7 93+6 94+5 95+4 96+3 97+2 98+1 "},
        {differencesWithin20, 19, "19-0 20-1 "},
        {twoDigitMinusOneDigitDifferences, 58, "58-0 59-1 "},
        {twoDigitMinusOneDigitDifferences, 41, "41-0 42-1 43-2 44-3 45-4 46-5 47-6 48-7 49-8 "},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(c.of(c.target)), c.expected) << c.target;
    EXPECT_EQ(differencesWithin20(1).size(), 20U);
}

TEST(BasketballMonsters, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(basketballMonstersVariants(), places);
}

// --- A game played ---

int basketNumber(GameRun& g)
{
    Clip basket = g.root().at("mainAct.basket");
    Clip t1 = basket.find("t1");
    return std::stoi((t1 ? t1.child("txt") : basket.child("txt")).text());
}

std::string ballText(const Clip& monster)
{
    return monster.at("c1.ball.txt").text();
}

bool on(const Clip& monster, std::string_view label)
{
    return monster.currentLabel() == label;
}

std::vector<Clip> monstersOf(GameRun& g)
{
    return g.root().child("mainAct").childrenNamedLike("char");
}

// Waits until no throw runs and no celebration plays, then returns the standing monsters.
std::vector<Clip> standing(GameRun& g)
{
    Clip victory = g.root().child("victoryAnim");
    std::vector<Clip> out;
    g.runUntil([&] {
        auto all = monstersOf(g);
        bool busy = victory.visible() || std::any_of(all.begin(), all.end(), [](const Clip& m) {
                        return on(m, "right answer") || on(m, "wrong answer");
                    });
        return !busy;
    });
    for (const Clip& m : monstersOf(g))
        if (on(m, "idle")) out.push_back(m);
    return out;
}

std::optional<Clip> rightOne(GameRun& g, const std::vector<Clip>& monsters)
{
    int target = basketNumber(g);
    for (const Clip& m : monsters) {
        Equation e;
        if (readExpression(ballText(m), &e) && e.value() == target) return m;
    }
    return {};
}

// Plays a game through, tapping a ball that makes the basket's number each time the monsters
// stand; returns the number of right balls each round showed at its start, and counts the goals.
std::vector<int> playThrough(GameRun& g, int& goals)
{
    std::vector<int> rounds;
    std::string shown;
    goals = 0;
    while (g.ends() == 0) {
        std::vector<Clip> ready = standing(g);
        int target = basketNumber(g), rights = 0;
        std::string key = std::to_string(target);
        for (const Clip& m : ready) {
            Equation e;
            key += "|" + ballText(m);
            rights += readExpression(ballText(m), &e) && e.value() == target;
        }
        if (ready.size() == 4 && key != shown) {
            shown = key;
            rounds.push_back(rights);
        }
        std::optional<Clip> m = rightOne(g, ready);
        if (!m) break;
        std::string text = ballText(*m);
        g.tap(*m);
        g.run(20);
        EXPECT_TRUE(on(*m, "right answer")) << text;
        // The throw's own ball shows what was pressed.
        EXPECT_EQ(ballText(*m), text);
        if (++goals > 6) break;
        g.runUntil([&] { return on(*m, "idel after throw") || g.ends() > 0; });
        g.run(100);
    }
    g.run(8000);
    return rounds;
}

// Every ball that makes the basket's number scores, and every round shows as many as the round
// has right monsters: two rounds, three goals each, two in a round whose number has only two
// ways, and one end. A round that kept the sums of the round before would show them on monsters
// judged right by name.
TEST(BasketballMonsters, EveryBallIsJudgedByTheRoundItShows)
{
    for (const BasketballMonstersVariant& v : basketballMonstersVariants()) {
        bool sawTwoRight = false;
        for (uint64_t seed = 1; seed <= (v.op == Op::Minus ? 80U : 6U); ++seed) {
            GameRun g(v.name, {.seed = seed});
            SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed));
            int goals = 0;
            std::vector<int> rounds = playThrough(g, goals);
            ASSERT_EQ(rounds.size(), 2U);
            for (int r : rounds) EXPECT_TRUE(r == 3 || (r == 2 && v.op == Op::Minus)) << r;
            sawTwoRight |= rounds[0] == 2 || rounds[1] == 2;
            EXPECT_EQ(goals, rounds[0] + rounds[1]);
            EXPECT_EQ(g.ends(), 1);
        }
        if (v.op == Op::Minus) {
            EXPECT_TRUE(sawTwoRight) << v.name;
        }
    }
}

// A wrong ball misses, "Try again" is heard, and the monster stands again with its own ball.
TEST(BasketballMonsters, AWrongThrowGivesTheMonsterItsOwnBallBack)
{
    for (const BasketballMonstersVariant& v : basketballMonstersVariants()) {
        GameRun g(v.name);
        std::vector<Clip> ready = standing(g);
        int target = basketNumber(g);
        auto wrong = std::find_if(ready.begin(), ready.end(), [&](const Clip& m) {
            Equation e;
            return readExpression(ballText(m), &e) && e.value() != target;
        });
        ASSERT_NE(wrong, ready.end());
        std::string text = ballText(*wrong);
        g.tap(*wrong);
        g.run(20);
        EXPECT_TRUE(on(*wrong, "wrong answer")) << v.name;
        g.runUntil([&] { return on(*wrong, "idle"); });
        EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), 1U);
        EXPECT_EQ(ballText(*wrong), text) << v.name;
    }
}

// A press on the monster left standing in the first round's celebration, held into the second
// round, is dropped there: its release judges nothing and throws nothing.
TEST(BasketballMonsters, APressHeldIntoTheNextRoundIsDropped)
{
    GameRun g("BasketballMonsters_add_20NX");
    Clip victory = g.root().child("victoryAnim");
    for (int goal = 0; goal < 3; ++goal) {
        std::optional<Clip> m = rightOne(g, standing(g));
        ASSERT_TRUE(m);
        g.tap(*m);
        g.runUntil([&] { return on(*m, "idel after throw"); });
    }
    ASSERT_TRUE(g.runUntil([&] { return victory.visible(); }));
    std::vector<Clip> left;
    for (const Clip& m : monstersOf(g))
        if (on(m, "idle")) left.push_back(m);
    ASSERT_EQ(left.size(), 1U);
    Point at = left[0].at("c1").localToGlobal(left[0].at("c1.ball").position());
    g.engine().pointerDown(at);
    ASSERT_TRUE(g.runUntil([&] { return !victory.visible(); }));
    size_t whistles = g.timesAsked("Whistle2.mp3");
    g.engine().pointerUp(at);
    g.run(500);
    EXPECT_EQ(g.timesAsked("Whistle2.mp3"), whistles);
    for (const Clip& m : monstersOf(g)) EXPECT_TRUE(on(m, "idle")) << m.name();
}

// Leaving with a monster pressed: nothing runs after, and the release judges nothing.
TEST(BasketballMonsters, LeavingWithAPressHeldLeavesNothingRunning)
{
    GameRun g("BasketballMonsters_sub_2d_by1dNX");
    std::vector<Clip> ready = standing(g);
    ASSERT_FALSE(ready.empty());
    Point at = ready[0].at("c1").localToGlobal(ready[0].at("c1.ball").position());
    g.engine().pointerDown(at);
    g.run(50);
    g.leave();
    EXPECT_TRUE(g.quiet());
    size_t asked = g.soundsAsked();
    g.engine().pointerUp(at);
    g.run(3000);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_TRUE(on(ready[0], "idle"));
}

}  // namespace
}  // namespace rz::games::math
