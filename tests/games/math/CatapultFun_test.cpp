// The catapult games: each row's draws over many seeds keep their ranges and rules and offer
// exactly one right fruit; the candidate lists of the two-digit rows; and games left with a fruit
// held or in flight leave nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "games/math/catapult/CatapultFun.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct CatapultRule
{
    std::string_view name;
    std::function<bool(const Equation&)> equation;
    // Where the wrong options lie for the answer, both ends included.
    std::function<std::pair<int, int>(int answer)> wrong;
    bool answerIsLargest;
};

const CatapultRule rules[] = {
    {"CatapultFun_add_20NX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.value(), 7, 20) && within(e.a, 1, 15) && e.b >= 1;
     },
     [](int ans) {
         return std::pair{5, ans - 1};
     },
     true},
    {"CatapultFun_add_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 10, 89) && within(e.b, 10, 89) && !carries(e) &&
                within(e.value(), 25, 99);
     },
     [](int ans) {
         return std::pair{ans - 2, ans + 3};
     },
     false},
    {"CatapultFun_sub_20NX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 6, 18) && within(e.a, 6, 20) &&
                within(e.b, 0, 14);
     },
     [](int ans) {
         return std::pair{1, ans - 1};
     },
     true},
    {"CatapultFun_sub_2d_by2dNX",
     [](const Equation& e) {
         int d = e.value();
         return e.op == Op::Minus && within(d, 25, 87) && within(d % 10, 1, 7) &&
                within(e.a, 35, 99) && within(e.b, 10, 74) && e.a % 10 != 0 && e.b % 10 != 9 &&
                e.b % 10 < e.a % 10 && e.b / 10 < e.a / 10;
     },
     [](int ans) {
         return std::pair{ans - 2, ans + 3};
     },
     false},
};

TEST(CatapultFun, EveryRowKeepsItsRangesAndOffersExactlyOneRightFruit)
{
    auto rows = catapultFunVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const CatapultFunVariant& v = rows[i];
        const CatapultRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> slots;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            CatapultProblem p = drawCatapultProblem(r, v);
            const Equation& e = p.equation;
            EXPECT_TRUE(rule.equation(e)) << v.name << ": " << expressionText(e, Spacing::Spaced);
            std::set<int> shown(p.options.begin(), p.options.end());
            EXPECT_EQ(shown.size(), 3U) << v.name << " seed " << seed;
            EXPECT_EQ(std::count(p.options.begin(), p.options.end(), p.answer()), 1) << v.name;
            auto [lo, hi] = rule.wrong(p.answer());
            for (size_t k = 0; k < 3; ++k) {
                if (p.options[k] == p.answer()) {
                    slots.insert(int(k));
                    continue;
                }
                EXPECT_TRUE(within(p.options[k], lo, hi)) << v.name << ": " << p.options[k];
            }
            if (rule.answerIsLargest) {
                EXPECT_EQ(*shown.rbegin(), p.answer()) << v.name;
            }
        }
        EXPECT_EQ(slots.size(), 3U) << v.name << ": the answer stands in every slot";
    }
}

TEST(CatapultFun, TwoDigitCandidates)
{
    struct Case
    {
        bool sum;
        int result;
        size_t count;
    } cases[] = {{true, 30, 2},  {true, 90, 8},   {true, 99, 80}, {true, 25, 6},
                 {false, 87, 3}, {false, 25, 35}, {false, 31, 54}};
    for (const Case& c : cases) {
        auto all = c.sum ? twoDigitSumsOf(c.result) : twoDigitDifferencesOf(c.result);
        EXPECT_EQ(all.size(), c.count) << (c.sum ? "sum " : "difference ") << c.result;
        for (const Equation& e : all) EXPECT_EQ(e.value(), c.result);
    }
    EXPECT_EQ(twoDigitDifferencesOf(87).front(), (Equation{97, Op::Minus, 10}));
    // The near options of the largest sums reach past 99.
    Random r(3);
    std::set<int> above;
    for (int i = 0; i < 400; ++i) {
        for (int w : nearTheAnswer(r, 99)) above.insert(w);
    }
    EXPECT_EQ(above, (std::set<int>{97, 98, 100, 101, 102}));
    // With the sum 7 the wrong options are 5 and 6.
    for (int i = 0; i < 50; ++i) {
        auto w = belowFrom5(r, 7);
        EXPECT_EQ(std::set<int>(w.begin(), w.end()), (std::set<int>{5, 6}));
    }
}

TEST(CatapultFun, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(catapultFunVariants(), places);
}

// The art meets the throws on every row at 4:3 and 21:9: the monster stands at its size with its
// right edge where the row puts it, the splat bursts where a miss on path 1 lands, and the
// catapult at rest stays clear of the first slot, so that a mere tap on a fruit is no drop, while
// it takes a fruit brought where the hint hand ends.
TEST(CatapultFun, TheArtMeetsTheThrows)
{
    for (const CatapultFunVariant& v : catapultFunVariants()) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(int(width)));
            const double W = width, H = Engine::H;
            GameRun g(v.name, {.width = width});
            g.run(1200);  // the fruits have zoomed in
            Clip stage = g.engine().stage(), monster = g.root().child("monster");
            ASSERT_EQ(monster.currentFrame(), 1);
            Rect m = monster.bounds(stage);
            EXPECT_NEAR(m.h, 0.4 * H, 0.01 * H);
            EXPECT_NEAR(m.right(), v.monsterX * W, 0.01 * H);
            Point miss = stage.globalToLocal(monster.child("wrongPoint1").localToGlobal({0, 0}));
            Rect splat = g.root().child("wrongans1").bounds(stage);
            EXPECT_TRUE(splat.contains(miss)) << miss.x << "," << miss.y;
            EXPECT_NEAR(splat.h, 0.1 * H, 0.01 * H);
            Rect catapult = g.root().child("correct").bounds(stage);
            EXPECT_LT(catapult.bottom(), g.root().child("opt1").bounds(stage).y);
            // A fruit brought where the hint hand ends is on the catapult, wherever it stands.
            EXPECT_TRUE(catapult.contains({0.2 * W, 0.61 * H}));
            // The two-digit rows reach three-digit wrong options.
            Clip number = g.root().child("opt1").child("txt");
            number.setText("102");
            EXPECT_LE(number.textWidth(), number.width());
        }
    }
}

// The fruit carrying the answer, once the options take presses.
Clip rightFruit(GameRun& g)
{
    Clip qtn = g.root().find("qtn");
    Equation e;
    std::string q = qtn ? qtn.child("txt").text() : "";
    if (q.size() < 4 || !readExpression(q.substr(0, q.size() - 4), &e)) return {};
    for (int k = 1; k <= 3; ++k) {
        Clip o = g.root().child("opt" + std::to_string(k));
        if (o.prop("armed") == "1" && o.child("txt").text() == std::to_string(e.value())) return o;
    }
    return {};
}

// Leaving with a fruit held, and leaving while it flies, leaves nothing running: no sound is
// asked for afterwards, and the flight and the zoom stop where they are.
TEST(CatapultFun, LeavingWithAFruitHeldOrInFlight)
{
    for (bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "in flight" : "held");
        GameRun g("CatapultFun_add_20NX");
        Clip stage = g.engine().stage();
        Clip fruit;
        ASSERT_TRUE(g.runUntil([&] { return bool(fruit = rightFruit(g)); }));
        g.run(1200);  // the zoom has ended
        Clip catapult = g.root().child("correct");
        g.engine().pointerDown(fruit.bounds(stage).centre());
        g.run(50);
        g.engine().pointerMove(catapult.bounds(stage).centre());
        g.run(50);
        if (flying) {
            g.engine().pointerUp(catapult.bounds(stage).centre());
            ASSERT_TRUE(g.runUntil([&] { return g.root().child("fruit").visible(); }, 3000));
            g.run(100);
        }
        Clip flown = g.root().child("fruit");
        Point at = flown.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove({10, 10});
        g.engine().pointerUp({10, 10});
        g.run(4000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(flown.position(), at);
        EXPECT_EQ(g.ends(), 0);
    }
}

// Leaving while the fruits still zoom in stops them where they are.
TEST(CatapultFun, LeavingDuringTheZoom)
{
    GameRun g("CatapultFun_sub_20NX");
    Clip opt = g.root().child("opt2");
    g.run(300);
    double scale = opt.scaleX();
    ASSERT_GT(scale, 0);
    g.leave();
    EXPECT_TRUE(g.quiet());
    g.run(2000);
    EXPECT_EQ(opt.scaleX(), scale);
}

}  // namespace
}  // namespace rz::games::math
