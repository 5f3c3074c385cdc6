// Every problem generator of the arithmetic games, over many seeds: its numbers keep their ranges
// and their carry rules, and exactly one option is right.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "games/base/arithmetic.h"
#include "games/math/jump/DazeRedizeVevu.h"
#include "games/math/jump/DererivIzi.h"
#include "games/math/shoot/RerozOzivade.h"
#include "games/math/shoot/RivorAdadi.h"
#include "games/math/shoot/ShootTheBubbles.h"

namespace rz::games::math {
namespace {

constexpr int seeds = 400;
constexpr int problemsPerGame = 5;

bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}
bool carries(const Equation& e)
{
    return e.a % 10 + e.b % 10 > 9 || e.a / 10 + e.b / 10 > 9;
}
bool borrows(const Equation& e)
{
    return e.a % 10 < e.b % 10 || e.a / 10 < e.b / 10;
}

// --- Brick jump ---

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

TEST(Generators, BricksKeepTheirRangesAndShowOneRightSum)
{
    std::vector<BrickJumpVariant> rows;
    for (auto& v : dererivIziVariants()) rows.push_back(v);
    for (auto& v : dazeRedizeVevuVariants()) rows.push_back(v);
    ASSERT_EQ(rows.size(), std::size(brickRules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BrickJumpVariant& v = rows[i];
        SCOPED_TRACE(v.name);
        const BrickRule& rule = brickRules[i];
        std::set<int> targets;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            BrickProblem p;
            for (int i = 0; i < problemsPerGame; ++i) {
                BrickProblem next = v.draw(r, p);
                if (i > 0 && rule.newTargetEachJump) {
                    EXPECT_NE(next.target, p.target);
                }
                if (i > 0 && rule.oneTargetPerGame) {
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

// --- Equations with three options ---

struct EquationRule
{
    std::function<bool(const Equation&)> equation;
    // The range the options lie in, for the answer.
    std::function<std::pair<int, int>(int answer)> options;
    bool newAnswerEachProblem = false;
};

auto fixed(int lo, int hi)
{
    return [lo, hi](int) { return std::pair{lo, hi}; };
}

// The rules of each table's rows, in its order: sums within 20, two-digit sums, differences within
// 20, and two-digit differences (with a one-digit subtrahend in the balloon game).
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

template <typename Variant>
void checkEquationRows(std::span<const Variant> rows, std::span<const EquationRule> rules)
{
    ASSERT_EQ(rows.size(), rules.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Variant& v = rows[i];
        SCOPED_TRACE(v.name);
        const EquationRule& rule = rules[i];
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            EquationProblem p;
            for (int i = 0; i < 3; ++i) {
                EquationProblem next = v.draw(r, p);
                const Equation& e = next.equation;
                std::string text = expressionText(e, Spacing::Spaced);
                EXPECT_TRUE(rule.equation(e)) << text;
                if (i > 0) {
                    EXPECT_NE(next.options.slot, p.options.slot) << text;
                }
                if (i > 0 && rule.newAnswerEachProblem) {
                    EXPECT_NE(next.answer(), p.answer()) << text;
                }
                auto [lo, hi] = rule.options(next.answer());
                std::set<int> values(next.options.values.begin(), next.options.values.end());
                EXPECT_EQ(values.size(), 3u) << text;
                EXPECT_EQ(next.options.values[size_t(next.options.slot)], next.answer()) << text;
                for (int o : next.options.values)
                    EXPECT_TRUE(within(o, lo, hi)) << text << ": " << o;
                p = next;
            }
        }
    }
}

TEST(Generators, EquationsKeepTheirRulesAndOfferOneRightOption)
{
    checkEquationRows(rivorAdadiVariants(), std::span(cannonRules));
    checkEquationRows(rerozOzivadeVariants(), std::span(balloonRules));
    checkEquationRows(shootTheBubblesVariants(), std::span(bubbleRules));
}

// The cannon's pose follows the aim: exactly straight up, 10 degrees and -50 degrees take the
// third.
TEST(RerozOzivade, ThePoseFollowsTheAim)
{
    const std::pair<double, int> cases[] = {{5, 1},   {9.9, 1}, {0, 3},   {10, 3}, {-0.1, 2},
                                            {-49, 2}, {-50, 3}, {-59, 3}, {40, 3}, {180, 3}};
    for (auto [degrees, pose] : cases) EXPECT_EQ(cannonPose(degrees), pose) << degrees;
}

// The brick texts read back as they were written, whichever way a row spaces them.
TEST(Generators, ExpressionsReadBackAsWritten)
{
    const Equation cases[] = {
        {7, Op::Plus, 5}, {57, Op::Plus, 34}, {20, Op::Minus, 1}, {10, Op::Plus, 0}};
    for (auto& e : cases) {
        for (Spacing s : {Spacing::Spaced, Spacing::Tight}) {
            Equation back;
            ASSERT_TRUE(readExpression(expressionText(e, s), &back)) << expressionText(e, s);
            EXPECT_EQ(back, e);
        }
    }
    EXPECT_EQ(expressionText({57, Op::Plus, 34}, Spacing::Tight), "57+34");
    EXPECT_EQ(expressionText({7, Op::Plus, 5}, Spacing::Spaced), "7 + 5");
}

// A real upper bound gives the top value only its share: randomRange(1, 3.3) gives 4 about 0.3 /
// 3.3 of the time, and an empty range gives its lower bound.
TEST(RandomRange, TakesRealAndEmptyBoundsAsTheyCome)
{
    Random r(7);
    std::map<int, int> seen;
    const int n = 33000;
    for (int i = 0; i < n; ++i) ++seen[randomRange(r, 1, 3.3)];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[4] / double(n), 0.3 / 3.3, 0.01);
    EXPECT_NEAR(seen[1] / double(n), 1 / 3.3, 0.01);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomRange(r, 20, 19), 20);
}

// The no-borrow picker offers every qualifying pair and none other.
TEST(Generators, SubtractionWithDifferenceOffersEveryPairWithoutBorrowing)
{
    struct Case
    {
        int d;
        std::set<std::pair<int, int>> pairs;
    } cases[] = {
        {89, {{99, 10}}},
        {88, {{98, 10}, {99, 11}}},
        {79, {{89, 10}, {99, 20}}},
        {87, {{97, 10}, {98, 11}, {99, 12}}},
    };
    for (auto& c : cases) {
        std::set<std::pair<int, int>> seen;
        Random r(3);
        for (int i = 0; i < 200; ++i) {
            auto e = subtractionWithDifference(r, c.d, 99);
            ASSERT_TRUE(e);
            seen.insert({e->a, e->b});
        }
        EXPECT_EQ(seen, c.pairs) << c.d;
    }
    Random r(1);
    EXPECT_FALSE(subtractionWithDifference(r, 90, 99));
    // 25 has 35 subtrahends: tens 1 to 7, ones 0 to 4.
    std::set<int> subtrahends;
    for (int i = 0; i < 4000; ++i) subtrahends.insert(subtractionWithDifference(r, 25, 99)->b);
    EXPECT_EQ(subtrahends.size(), 35u);
}

}  // namespace
}  // namespace rz::games::math
