// The equation pool of the drag-to-target games: runs in order, halving, empty runs and slices,
// the value of a text, and distinct picks inside a slice.

#include <gtest/gtest.h>

#include <set>

#include "games/math/pool/EquationPool.h"

namespace rz::games::math {
namespace {

// Both operands 1 to 19, i != j.
const PoolRule sumsOfTwoDifferent{
    .op = Op::Plus,
    .leftFrom = [](int) { return 1; },
    .leftTo = [](int) { return 19; },
    .rightFrom = [](int) { return 1; },
    .rightTo = [](int) { return 19; },
    .accepts = [](int i, int j) { return i != j; },
};

// `last` is the index of the final text itself, so the end iterator needs one more. An empty slice
// must therefore have `last` one below `first`, which makes both iterators equal and the result an
// empty vector.
std::vector<std::string> runOf(const EquationPool& p, size_t k)
{
    PoolSlice s = p.slice(k);
    return {p.quesArr.begin() + s.first, p.quesArr.begin() + s.last + 1};
}

TEST(EquationPool, RunsAreInOperandOrderAndHalvingKeepsTheSmallerFirst)
{
    EquationPool p;
    p.numArr = {7};
    p.build(sumsOfTwoDifferent);
    // The left operand may go up to 19, but for 7 the right one would drop below 1 after 6+1, so
    // the run stops there.
    EXPECT_EQ(p.quesArr, (std::vector<std::string>{"1+6", "2+5", "3+4", "4+3", "5+2", "6+1"}));

    PoolRule halved = sumsOfTwoDifferent;
    halved.halving = true;
    EquationPool q;
    q.numArr = {7, 12, 19};
    q.build(halved);
    // These are running totals, not sizes. 7 keeps 3 of 6 texts; 12 keeps 5 of 10, as 6+6 is
    // refused, giving 8; 19 keeps 9 of 18, giving 17.
    EXPECT_EQ(q.numRangeArr, (std::vector<int>{3, 8, 17}));
    EXPECT_EQ(runOf(q, 0), (std::vector<std::string>{"1+6", "2+5", "3+4"}));
    EXPECT_EQ(runOf(q, 1), (std::vector<std::string>{"1+11", "2+10", "3+9", "4+8", "5+7"}));
}

TEST(EquationPool, HalvingKeepsTheFirstHalfAndTheLastOfAnOddRun)
{
    // Target 100 + n has the run 1+(99 + n), 2+(98 + n), ..., n+100: n texts, one per left operand.
    const PoolRule run{
        .op = Op::Plus,
        .leftFrom = [](int) { return 1; },
        .leftTo = [](int t) { return t - 100; },
        .rightFrom = [](int) { return 0; },
        .rightTo = [](int) { return 200; },
        .halving = true,
    };
    struct Case
    {
        int length;
        std::vector<int> keptLeftOperands;
    };
    // An odd run keeps its length halved and rounded down, plus its last text: 5 keeps 1, 2 and
    // then 5, while 1 has an empty first half and keeps only its last.
    const Case cases[] = {{0, {}}, {1, {1}}, {2, {1}}, {3, {1, 3}}, {4, {1, 2}}, {5, {1, 2, 5}}};
    for (const Case& c : cases) {
        EquationPool p;
        // The second target has a run of three, halved to its first and last texts. When the
        // length is 3 both targets are 103, and each still gets a slice of its own.
        p.numArr = {100 + c.length, 103};
        p.build(run);
        std::vector<std::string> expected;
        for (int i : c.keptLeftOperands)
            expected.push_back(poolText(i, Op::Plus, 100 + c.length - i));
        EXPECT_EQ(runOf(p, 0), expected) << "run of " << c.length;
        // The target after it keeps its own slice.
        EXPECT_EQ(runOf(p, 1), (std::vector<std::string>{"1+102", "3+100"}))
            << "run of " << c.length;
        EXPECT_EQ(p.numRangeArr[0], int(expected.size()));
    }
}

TEST(EquationPool, ATargetWithoutPairsHasAnEmptySliceAndARightRangeMayBeEmpty)
{
    // Two-digit less one-digit without borrowing: j from 1 to the units digit of i.
    const PoolRule noBorrow{
        .op = Op::Minus,
        .leftFrom = [](int t) { return t; },
        .leftTo = [](int) { return 99; },
        .rightFrom = [](int) { return 1; },
        .rightTo = [](int i) { return i % 10; },
    };
    EquationPool p;
    p.numArr = {29, 20, 3};
    p.build(noBorrow);
    // 29 would need a units digit above 9; 20 comes from 21-1 to 29-9; 3 from 4-1 to 9-6.
    EXPECT_TRUE(p.slice(0).empty());
    // A target without texts still adds its total, so later slices keep the position of their
    // target in `numArr`.
    EXPECT_EQ(p.numRangeArr[0], 0);
    EXPECT_EQ(runOf(p, 1), (std::vector<std::string>{"21-1", "22-2", "23-3", "24-4", "25-5", "26-6",
                                                     "27-7", "28-8", "29-9"}));
    // 10-7 is left out because a left operand of 10 allows j only from 1 to 0, an empty range that
    // yields nothing.
    EXPECT_EQ(runOf(p, 2), (std::vector<std::string>{"4-1", "5-2", "6-3", "7-4", "8-5", "9-6"}));
}

TEST(EquationPool, TextsAreReadBackByTheirSign)
{
    EXPECT_EQ(expressionValue("35-0"), 35);
    EXPECT_EQ(expressionValue("9+10"), 19);
    EXPECT_EQ(rightOperand("15-3"), 3);
    EXPECT_EQ(poolText(12, Op::Plus, 5), "12+5");
    EXPECT_FALSE(randumGenerate(4, {}));
    EXPECT_TRUE(randumGenerate(4, {1, 4}));
}

TEST(EquationPool, PicksStayInsideTheirSliceAndDistinctPicksDiffer)
{
    PoolRule halved = sumsOfTwoDifferent;
    halved.halving = true;
    // Picks are indexes into the whole `quesArr`, so the three slices cover 0 to 2, 3 to 7 and 8
    // to 16 without overlap.
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        EquationPool p;
        p.numArr = {7, 12, 19};
        p.build(halved);
        // The slice for 7 holds just three texts, so three distinct picks must use it up; this is
        // the tightest case.
        for (size_t k = 0; k < 3; ++k) p.pickDistinct(r, k, 3);
        // Stops here on a wrong count, since the loops below index nine picks.
        ASSERT_EQ(p.quesArrIndex.size(), 9u);
        for (size_t n = 0; n < 9; ++n) {
            // Picks are appended target by target, three each: n = 5 gives k = 1, the target 12.
            size_t k = n / 3;
            EXPECT_EQ(expressionValue(p.picked(n)), p.numArr[k]);
            PoolSlice s = p.slice(k);
            EXPECT_GE(p.quesArrIndex[n], s.first);
            EXPECT_LE(p.quesArrIndex[n], s.last);
        }
        for (size_t k = 0; k < 3; ++k) {
            // A set drops repeats, so a size of 3 shows that the three picks of this target
            // differ.
            std::set<int> mine(p.quesArrIndex.begin() + std::ptrdiff_t(3 * k),
                               p.quesArrIndex.begin() + std::ptrdiff_t(3 * k + 3));
            EXPECT_EQ(mine.size(), 3u);
        }
        seen.insert(p.quesArrIndex.begin(), p.quesArrIndex.end());
        p.clear();
        EXPECT_TRUE(p.quesArr.empty() && p.numRangeArr.empty() && p.quesArrIndex.empty());
    }
    EXPECT_EQ(seen.size(), 17u);  // every index of every slice comes up
}

}  // namespace
}  // namespace rz::games::math
