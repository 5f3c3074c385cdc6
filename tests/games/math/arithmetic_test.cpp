// The arithmetic that every arithmetic game shares: expressions written and read back, the random
// draws, the pairs without borrowing, and the home button's places.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/base/arithmetic.h"

namespace rz::games::math {
namespace {

TEST(HomePlace, TheWideScreenPlaceStartsAtExactly18)
{
    const double H = Engine::H;
    EXPECT_EQ(homePlace(HomePlace::ByScreenShape, 1.8 * H, H), (Point{0.03 * H, 0.02 * H}));
    EXPECT_EQ(homePlace(HomePlace::ByScreenShape, 1366, H), (Point{0.01 * H, 0.01 * H}));
    EXPECT_EQ(homePlace(HomePlace::CornerInset, 1.8 * H, H), (Point{0.02 * H, 0.01 * H}));
    EXPECT_EQ(homePlace(HomePlace::Corner, 2.33 * H, H), (Point{0.01 * H, 0.01 * H}));
}

// The brick texts read back as they were written, whichever way a row spaces them.
TEST(Headings, AddToMakeColoursTheNumberAndTheBlankBesideIt)
{
    auto coloured = [](int n) {
        return addToMakeHeading(n).substr(addToMakeFrom, addToMakeTo - addToMakeFrom);
    };
    EXPECT_EQ(addToMakeHeading(14), "Add to make 14 ");
    EXPECT_EQ(coloured(14), " 14");
    EXPECT_EQ(coloured(9), " 9 ");
}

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
