// The jelly games: each row's spawns over many seeds keep their ranges and rules, a right jelly
// comes at least every second spawn and never two in a lane; the heading; a round and the game end
// once however many splats play out after the fourth; a shaking jelly takes taps; and leaving with
// a finger on a jelly leaves nothing running.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "games/math/jellies/SplatTheJellies.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct JellyRule
{
    std::string_view name;
    std::pair<int, int> targets;
    std::function<bool(int target)> target;
    // A free expression, and a forced one, for `target`.
    std::function<bool(const Equation&, int target)> free, forced;
};

const JellyRule rules[] = {
    {"SplatTheJellies_add_20NX",
     {6, 20},
     [](int) { return true; },
     [](const Equation& e, int) { return within(e.a, 5, 19) && within(e.b, 5, 19); },
     [](const Equation& e, int t) { return within(e.a, 1, t - 3) && e.b >= 3; }},
    {"SplatTheJellies_add_2d_by1dNX",
     {15, 85},
     [](int t) { return t % 10 >= 3; },
     [](const Equation& e, int) { return within(e.a, 15, 85) && within(e.b, 1, 9); },
     [](const Equation& e, int t) {
         return within(e.b, 1, t % 10 - 1) && e.a / 10 == t / 10 && !carries(e);
     }},
    {"SplatTheJellies_sub_20NX",
     {6, 17},
     [](int) { return true; },
     [](const Equation& e, int) { return within(e.a, 6, 19) && within(e.b, 6, e.a); },
     [](const Equation& e, int t) { return within(e.a, t + 1, 19) && within(e.b, 1, 19 - t); }},
    {"SplatTheJellies_sub_2d_by1dNX",
     {22, 88},
     [](int t) { return t % 10 != 9; },
     [](const Equation& e, int t) {
         return within(e.a, 22, 89) && e.a % 10 != 0 && within(e.b, 1, 9) && !borrows(e) &&
                e.value() != t;
     },
     [](const Equation& e, int t) {
         return within(e.b, 1, std::max(1, 8 - t % 10)) && e.a / 10 == t / 10 && !borrows(e);
     }},
};

// Two rounds of forty spawns each, as a game draws them, over many seeds.
TEST(SplatTheJellies, EveryRowKeepsItsRangesAndShowsARightJellyAtLeastEverySecondSpawn)
{
    auto rows = splatTheJelliesVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SplatTheJelliesVariant& v = rows[i];
        const JellyRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> targets;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            SpawnState s{.check = getRandom(r, 1, 2)};
            int previous = 0, sinceRight = 0;
            for (int round = 0; round < 2; ++round) {
                int t = v.target(r, previous);
                SCOPED_TRACE(std::string(v.name) + " target " + std::to_string(t));
                EXPECT_NE(t, previous);
                EXPECT_TRUE(within(t, rule.targets.first, rule.targets.second) && rule.target(t));
                targets.insert(t);
                previous = t;
                for (int k = 0; k < 40; ++k) {
                    int lane = s.lane;
                    Spawn sp = drawSpawn(r, v, s, t);
                    SCOPED_TRACE(expressionText(sp.equation, Spacing::Tight));
                    EXPECT_EQ(sp.equation.op, v.op);
                    EXPECT_TRUE(within(sp.lane, 0, 3));
                    EXPECT_NE(sp.lane, lane);
                    EXPECT_TRUE(within(s.check, 1, 2));
                    if (sp.forced) {
                        EXPECT_EQ(sp.equation.value(), t);
                        EXPECT_TRUE(rule.forced(sp.equation, t));
                    } else {
                        EXPECT_TRUE(rule.free(sp.equation, t));
                    }
                    // Exactly the jellies that equal the target are right, and one comes at
                    // least every second spawn.
                    bool right = sp.equation.value() == t;
                    sinceRight = right ? 0 : sinceRight + 1;
                    EXPECT_LE(sinceRight, 1);
                    EXPECT_EQ(s.count, right ? 0 : sinceRight);
                }
            }
        }
        // Every target of the range comes up.
        int span = 0;
        for (int t = rule.targets.first; t <= rule.targets.second; ++t) span += rule.target(t);
        EXPECT_EQ(int(targets.size()), span) << v.name;
    }
}

TEST(SplatTheJellies, TheForcedTwoDigitDifferencesStopShortOfTheLastSubtrahend)
{
    // Target 30: 31-1 up to 38-8, never 39-9; targets 47 and 48: always one more, less 1.
    const auto& sub2d = splatTheJelliesVariants()[3];
    Random r(5);
    std::set<int> subtrahends;
    for (int i = 0; i < 2000; ++i) subtrahends.insert(sub2d.forced(r, 30).b);
    EXPECT_EQ(subtrahends, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int t : {47, 48}) {
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(sub2d.forced(r, t), (Equation{t + 1, Op::Minus, 1}));
    }
}

TEST(SplatTheJellies, TheHeadingColoursTheTargetWhereTheRowSays)
{
    struct Case
    {
        int target;
        bool coloured;
        std::string text;
        int from, to;
    };
    const Case cases[] = {
        {7, true, "Splat the jellies which equal to 7 ", 33, 35},
        {15, true, "Splat the jellies which equal to 15 ", 33, 35},
        {9, false, "Splat the jellies which equal to 9", 0, 0},
        {15, false, "Splat the jellies which equal to 15", 0, 0},
    };
    for (const Case& c : cases) {
        JellyHeading h = jellyHeading(c.target, c.coloured);
        EXPECT_EQ(h.text, c.text);
        EXPECT_EQ(h.from, c.from) << c.text;
        EXPECT_EQ(h.to, c.to) << c.text;
    }
}

TEST(SplatTheJellies, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(splatTheJelliesVariants(), places);
}

// --- A game run ---

int targetOf(GameRun& g)
{
    std::string text = g.root().at("head.txt").text();
    return std::stoi(text.substr(text.find("to ") + 3));
}

// The falling jellies wholly on screen whose expression equals the target, or does not.
std::vector<Clip> jelliesOnScreen(GameRun& g, bool right)
{
    std::vector<Clip> out;
    int t = targetOf(g);
    for (const Clip& j : g.root().childrenNamedLike("jelly")) {
        Rect b = j.bounds(g.engine().stage());
        Equation e;
        if (!j.visible() || j.alpha() < 1 || b.y < 0 || b.y + b.h > 0.9 * Engine::H) continue;
        if (readExpression(j.child("txt").text(), &e) && (e.value() == t) == right)
            out.push_back(j);
    }
    return out;
}

// Splats three right jellies one by one, then two more in the same moment, so that two splats
// play out after the fourth.
void splatFiveQuickly(GameRun& g)
{
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(g.runUntil([&] { return !jelliesOnScreen(g, true).empty(); }));
        g.tap(jelliesOnScreen(g, true)[0]);
    }
    ASSERT_TRUE(g.runUntil([&] { return jelliesOnScreen(g, true).size() >= 2; }));
    std::vector<Clip> two = jelliesOnScreen(g, true);
    g.tap(two[0]);
    g.tap(two[1]);
}

TEST(SplatTheJellies, EachRoundAndTheGameEndOnceHoweverManySplatsPlayOutAfterTheFourth)
{
    GameRun g("SplatTheJellies_add_20NX", {.seed = 7});
    const std::string instruction = "splat the jellies which equal to...._Tovian.mp3";
    int first = targetOf(g);
    splatFiveQuickly(g);
    size_t asked = g.timesAsked(instruction);
    g.run(2000);
    EXPECT_EQ(g.timesAsked(instruction), asked + 1);  // one round start
    EXPECT_NE(targetOf(g), first);
    splatFiveQuickly(g);
    ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }));
    g.run(3000);
    EXPECT_EQ(g.ends(), 1);
    EXPECT_EQ(g.timesAsked("BalloonBurst2.mp3"), 1U);
    EXPECT_EQ(g.timesAsked("Cheerkids1.mp3"), 1U);
}

// A wrong jelly tapped twice in quick succession shakes twice, also while it still shakes from the
// first tap, and "Try again" is said once.
TEST(SplatTheJellies, AShakingJellyTakesTaps)
{
    // "Try again" can be played, so that it lasts past the second tap.
    SoundFolders folders({std::string(sounds::tryAgain)}, {});
    GameRun g("SplatTheJellies_sub_20NX",
              {.appDir = folders.app(), .storageDir = folders.storage(), .seed = 3});
    ASSERT_TRUE(g.runUntil([&] { return !jelliesOnScreen(g, false).empty(); }));
    Clip jelly = jelliesOnScreen(g, false)[0];
    g.tap(jelly);
    g.run(150);
    ASSERT_TRUE(g.engine().isTweening(jelly));
    g.tap(jelly);
    g.run(150);
    EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), 1U);
    EXPECT_TRUE(jelly.visible());
    g.run(700);
    EXPECT_FALSE(g.engine().isTweening(jelly));
}

TEST(SplatTheJellies, LeavingWithAFingerOnAJellyLeavesNothingRunning)
{
    for (std::string_view name : namesOf(splatTheJelliesVariants())) {
        GameRun g(name);
        ASSERT_TRUE(g.runUntil([&] { return !jelliesOnScreen(g, true).empty(); })) << name;
        Clip jelly = jelliesOnScreen(g, true)[0];
        Point at = jelly.bounds(g.engine().stage()).centre();
        g.engine().pointerDown(at);
        g.run(50);
        g.leave();
        EXPECT_TRUE(g.quiet()) << name;
        size_t asked = g.soundsAsked();
        double y = jelly.y();
        g.engine().pointerUp(at);
        g.run(3000);
        EXPECT_EQ(jelly.y(), y) << name;
        EXPECT_EQ(g.soundsAsked(), asked) << name;
    }
}

}  // namespace
}  // namespace rz::games::math
