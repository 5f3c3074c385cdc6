#pragma once

// What each arithmetic game's test checks of every row of its table: the draws keep their rules,
// the home button stands where the row says; and, for the shooting games, a game played through
// to its end, its small celebration and its teardown. Each game's own test gives its rules and how
// a child finds the right option.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "games/base/arithmetic.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {

inline bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}
inline bool carries(const Equation& e)
{
    return e.a % 10 + e.b % 10 > 9 || e.a / 10 + e.b / 10 > 9;
}
inline bool borrows(const Equation& e)
{
    return e.a % 10 < e.b % 10 || e.a / 10 < e.b / 10;
}

// Seeds that every table's draws are tried on.
inline constexpr int seeds = 400;

// --- Equations with three options ---

struct EquationRule
{
    std::function<bool(const Equation&)> equation;
    // The range the options lie in, for the answer.
    std::function<std::pair<int, int>(int answer)> options;
    bool newAnswerEachProblem = false;
};

inline auto fixed(int lo, int hi)
{
    return [lo, hi](int) { return std::pair{lo, hi}; };
}

// Each row's draws, over many seeds, keep the rule at the same place in `rules` and offer one
// right option, never in the slot of the problem before.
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
            for (int k = 0; k < 3; ++k) {
                EquationProblem next = v.draw(r, p);
                const Equation& e = next.equation;
                std::string text = expressionText(e, Spacing::Spaced);
                EXPECT_TRUE(rule.equation(e)) << text;
                if (k > 0) {
                    EXPECT_NE(next.options.slot, p.options.slot) << text;
                }
                if (k > 0 && rule.newAnswerEachProblem) {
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

// --- The home button ---

// At 16:9 and at exactly 1.8 the button stands 0.08 H high once it has slid in, in the game of
// row i at `places[i]`.
template <typename Variant>
void checkHomePlaces(std::span<const Variant> rows, std::span<const HomePlace> places)
{
    const double H = Engine::H;
    ASSERT_EQ(rows.size(), places.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        for (double width : {1366.0, 1.8 * H}) {
            SCOPED_TRACE(std::string(rows[i].name) + " at " + std::to_string(width));
            GameRun g(rows[i].name, {.width = width});
            g.run(1500);
            Point want = homePlace(places[i], width, H);
            EXPECT_NEAR(g.home().x(), want.x, 0.01);
            EXPECT_NEAR(g.home().y(), want.y, 0.01);
            EXPECT_NEAR(g.home().height(), 0.08 * H, 0.5);
        }
    }
}

// The shell may leave before the movie has loaded, before setHome: nothing runs on and nothing
// is heard.
template <typename Variant>
void checkLeavingBeforeSetHome(std::span<const Variant> rows)
{
    for (const Variant& v : rows) {
        SCOPED_TRACE(v.name);
        Engine e{EngineConfig{}};
        std::unique_ptr<Game> game = Registry::instance().findAnywhere(v.name)->make(e);
        Engine::Live before = e.live();
        game->removeAllStuff();
        e.turn(e.now() + 1000);
        EXPECT_EQ(e.live(), before);
        EXPECT_TRUE(e.soundLog().empty());
    }
}

// --- The shooting games played ---

// What a child taps for the right answer, when the screen offers it.
using RightOption = std::function<Clip(GameRun&)>;

// The answer of the equation on the board "pallet" of fields1 to fields5.
inline int boardAnswer(GameRun& g)
{
    Equation e;
    std::string text = g.root().at("pallet.fields1.txt").text() +
                       g.root().at("pallet.fields2.txt").text() +
                       g.root().at("pallet.fields3.txt").text();
    return readExpression(text, &e) ? e.value() : -1;
}

// Taps the right option every few frames until `done`; taps while nothing takes them go nowhere,
// as they would for a child.
inline bool tapRightUntil(GameRun& g, const RightOption& right, const std::function<bool()>& done,
                          Millis ms = 60000)
{
    int frames = 0;
    return g.runUntil(
        [&] {
            if (++frames % 6 == 0) {
                if (Clip c = right(g)) g.tap(c);
            }
            return done();
        },
        ms);
}

// Three right answers end the game, also when no voice can be played: a voice that cannot be
// played counts as ended, so the read-outs go on.
inline void checkThreeRightAnswersEnd(const std::vector<std::string>& classes,
                                      const RightOption& right)
{
    for (bool silent : {false, true}) {
        for (const std::string& cls : classes) {
            SCOPED_TRACE(cls + (silent ? ", silent" : ""));
            GameRun g(cls, {.silent = silent});
            ASSERT_TRUE(tapRightUntil(
                g, right, [&] { return g.ends() > 0; }, 5 * 60 * 1000));
            EXPECT_EQ(g.ends(), 1);
            EXPECT_FALSE(g.home().visible());
            EXPECT_TRUE(g.quiet());
        }
    }
}

// The celebration after a problem stands `heights[i]` H high in the game of row i.
inline void checkSmallCelebration(const std::vector<std::string>& classes, const RightOption& right,
                                  std::span<const double> heights)
{
    ASSERT_EQ(classes.size(), heights.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        SCOPED_TRACE(classes[i]);
        GameRun g(classes[i]);
        Clip small = g.root().child("victoryAnimation");
        // The movie holds it out of sight until the game brings it to the middle.
        ASSERT_TRUE(tapRightUntil(g, right, [&] { return small.visible() && small.x() > 0; }));
        EXPECT_NEAR(small.height(), heights[i] * Engine::H, 0.5);
    }
}

// Leaving at once, before the music has been heard, or in the middle of the read-out: from then
// on nothing sounds and nothing is armed, so no music can start over the menus.
inline void checkLeavingSilences(const std::vector<std::string>& classes, const RightOption& right)
{
    for (const std::string& cls : classes) {
        SCOPED_TRACE(cls);
        for (bool midway : {false, true}) {
            GameRun g(cls);
            if (midway) {
                int frames = 0;
                // The read-out has begun when the board or the box shows the answer.
                ASSERT_TRUE(tapRightUntil(g, right, [&] { return ++frames > 200 && !right(g); }));
            }
            g.leave();
            EXPECT_TRUE(g.quiet());
            size_t asked = g.soundsAsked();
            g.run(10000);
            EXPECT_EQ(g.soundsAsked(), asked);
            EXPECT_TRUE(g.engine().playingSounds().empty());
        }
    }
}

// The checks above as the tests of a shooting game's suite, for its table, the rules of its rows,
// how a child finds the right option, and in each row's game the small celebration's height and
// the home button's place:
//     ROZUV_SHOOTING_GAME_TESTS(RivorAdadi, rivorAdadiVariants, cannonRules, rivorCannon,
//                               celebrationHeights, homePlaces)
#define ROZUV_SHOOTING_GAME_TESTS(SUITE, VARIANTS, RULES, RIGHT, HEIGHTS, HOMES) \
    TEST(SUITE, TheDrawsKeepTheirRulesAndOfferOneRightOption)                    \
    {                                                                            \
        checkEquationRows(VARIANTS(), std::span(RULES));                         \
    }                                                                            \
    TEST(SUITE, ThreeRightAnswersEndTheGameWithOrWithoutSound)                   \
    {                                                                            \
        checkThreeRightAnswersEnd(namesOf(VARIANTS()), RIGHT);                   \
    }                                                                            \
    TEST(SUITE, TheSmallCelebrationHasItsRowsSize)                               \
    {                                                                            \
        checkSmallCelebration(namesOf(VARIANTS()), RIGHT, std::span(HEIGHTS));   \
    }                                                                            \
    TEST(SUITE, LeavingSilencesTheGameForGood)                                   \
    {                                                                            \
        checkLeavingSilences(namesOf(VARIANTS()), RIGHT);                        \
    }                                                                            \
    TEST(SUITE, EachRowPlacesTheHomeButton)                                      \
    {                                                                            \
        checkHomePlaces(VARIANTS(), std::span(HOMES));                           \
    }

// --- The movies ---

inline bool onScreen(GameRun& g, const Clip& c)
{
    for (Clip p = c; p; p = p.parent()) {
        if (!p.visible()) return false;
    }
    Rect b = c.bounds(Clip());
    return b.intersects({0, 0, g.engine().width(), g.engine().height()}) && b.w > 1 && b.h > 1;
}

// In a cannon game the equation row's `boxes` stay on screen at 4:3, each `boxHeight` H high and
// at most `widest` of the width across; cannons are not covered; hands and celebrations are out of
// sight until the game shows them.
inline void checkRowOnScreen(const std::vector<std::string>& classes, double boxHeight,
                             double widest, size_t boxes)
{
    for (const std::string& cls : classes) {
        SCOPED_TRACE(cls);
        GameRun g(cls);
        Clip root = g.root();
        for (const char* hidden : {"tapHand", "victoryAnimation", "victoryAnimationEnd"})
            EXPECT_FALSE(onScreen(g, root.child(hidden))) << hidden;
        g.run(3000);
        auto row = root.childrenNamedLike("box");
        ASSERT_EQ(row.size(), boxes);
        for (auto& b : row) {
            EXPECT_NEAR(b.height(), boxHeight * Engine::H, 1);
            EXPECT_LE(b.width(), widest * 1024);
            Rect r = b.bounds(Clip());
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.right(), 1024);
        }
        for (auto& can : root.child("container").childrenNamedLike("can")) {
            Clip hit = g.engine().hitTest(can.localToGlobal({0, 0}));
            bool onCannon = false;
            for (Clip p = hit; p; p = p.parent()) onCannon = onCannon || p == can;
            EXPECT_TRUE(onCannon) << "something covers " << can.name();
        }
    }
}

}  // namespace rz::games::math
