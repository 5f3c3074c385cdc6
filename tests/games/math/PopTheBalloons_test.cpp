// The balloon games: each row's rounds over many seeds keep their ranges and rules and make
// exactly the balloons that equal the target right; a game played through by taps ends once;
// presses during the rise do nothing, a wrong balloon whistles once; and a game left with a
// press held or a pop under way leaves nothing running.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "games/math/balloons/PopTheBalloons.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

int ones(int x)
{
    return x % 10;
}

struct BalloonRule
{
    std::string_view name;
    std::function<bool(int target, const std::vector<int>& before)> target;
    std::function<bool(const Equation&, int target)> right, other;
    Spacing otherSpacing;
    bool othersMayBeRight;
};

bool fresh(int t, const std::vector<int>& before)
{
    return std::find(before.begin(), before.end(), t) == before.end();
}

const BalloonRule rules[] = {
    {"PopTheBalloons_add_20NX",
     [](int t, const std::vector<int>& before) { return within(t, 8, 20) && fresh(t, before); },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && within(e.a, 3, t) && e.value() == t;
     },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && within(e.a, 3, 20) && within(e.b, 3, 20) && e.value() < t;
     },
     Spacing::Spaced, false},
    {"PopTheBalloons_add_2d_by2dNX",
     [](int t, const std::vector<int>& before) {
         return within(t, 45, 99) && ones(t) != 0 && fresh(t, before);
     },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && within(e.a, 25, t - 15) && within(e.b, 15, t - 25) &&
                !carries(e) && e.value() == t;
     },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && within(e.a, 25, t) && within(e.b, 25, t) && !carries(e) &&
                e.value() <= 99;
     },
     Spacing::Tight, true},
    {"PopTheBalloons_sub_20NX",
     [](int t, const std::vector<int>& before) { return within(t, 1, 18) && fresh(t, before); },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && within(e.a, t + 1, 20) && e.value() == t;
     },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && within(e.a, 1, 20) && within(e.b, 1, e.a) && e.value() != t;
     },
     Spacing::Spaced, false},
    {"PopTheBalloons_sub_2d_by2dNX",
     [](int t, const std::vector<int>& before) {
         return within(t, 22, 87) && (ones(t) != 0 || fresh(t, before));
     },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && within(e.a, t + 11, 99) && e.b >= 11 && !borrows(e) &&
                e.value() == t;
     },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && within(e.a, 11, 99) && within(e.b, 11, e.a) && !borrows(e) &&
                e.value() != t;
     },
     Spacing::Spaced, false},
};

// Three rounds of a game per seed: the targets keep their ranges and repeats, the three slots
// differ and carry right balloons, every balloon keeps its row's rule and its label reads back as
// its expression, and exactly the balloons that make the target are right.
TEST(PopTheBalloons, EveryRowKeepsItsRangesAndMakesExactlyTheEqualBalloonsRight)
{
    auto rows = popTheBalloonsVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t k = 0; k < rows.size(); ++k) {
        const PopTheBalloonsVariant& v = rows[k];
        const BalloonRule& rule = rules[k];
        ASSERT_EQ(v.name, rule.name);
        SCOPED_TRACE(v.name);
        std::set<int> extraRightTargets;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            std::vector<int> used;
            for (int round = 0; round < 3; ++round) {
                int asked = 0;
                BalloonPuzzle p = drawBalloonPuzzle(r, v, used, [&](int i) { asked += i; });
                EXPECT_EQ(asked, 0 + 1 + 2 + 3 + 4);
                EXPECT_TRUE(rule.target(p.target, used)) << p.target;
                used.push_back(p.target);
                std::set<int> slots(p.slots.begin(), p.slots.end());
                EXPECT_EQ(slots.size(), 3u);
                ASSERT_EQ(p.expressions.size(), size_t(balloonCount));
                for (size_t i = 0; i < p.expressions.size(); ++i) {
                    const Equation& e = p.expressions[i];
                    bool slot = slots.count(int(i)) > 0;
                    std::string text = p.labels[i];
                    Equation read;
                    ASSERT_TRUE(readExpression(text, &read)) << text;
                    EXPECT_EQ(read, e) << text;
                    EXPECT_EQ(text, expressionText(e, slot ? Spacing::Spaced : rule.otherSpacing));
                    EXPECT_TRUE(slot ? rule.right(e, p.target) : rule.other(e, p.target))
                        << p.target << ": " << text;
                    EXPECT_EQ(p.right(i), e.value() == p.target);
                    if (slot) {
                        EXPECT_TRUE(p.right(i)) << text;
                    }
                }
                if (rule.othersMayBeRight) {
                    EXPECT_GE(p.rightCount(), 3);
                    if (p.rightCount() > 3) {
                        EXPECT_GE(p.target, 55);
                        extraRightTargets.insert(p.target);
                    }
                } else {
                    EXPECT_EQ(p.rightCount(), 3);
                }
            }
        }
        if (rule.othersMayBeRight) {
            EXPECT_FALSE(extraRightTargets.empty());
        }
    }
}

// The narrow ends of the ranges: the only right balloons there are.
TEST(PopTheBalloons, RightBalloonsAtTheEdgesOfTheRanges)
{
    struct Case
    {
        Equation (*draw)(Random&, int);
        int target;
        std::set<std::string> labels;
    };
    const Case cases[] = {
        {sumMaking, 8, {"3 + 5", "4 + 4", "5 + 3", "6 + 2", "7 + 1", "8 + 0"}},
        {sumBelow, 8, {"3 + 3", "3 + 4", "4 + 3"}},
        {twoDigitSumMaking, 45, {"25 + 20", "30 + 15"}},
        {differenceMaking, 18, {"19 - 1", "20 - 2"}},
        {twoDigitDifferenceMaking, 87, {"98 - 11", "99 - 12"}},
        {twoDigitDifferenceMaking, 79, {"99 - 20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::set<std::string> seen;
        Random r(7);
        for (int k = 0; k < 400; ++k)
            seen.insert(expressionText(c.draw(r, c.target), Spacing::Spaced));
        EXPECT_EQ(seen, c.labels);
    }
}

TEST(PopTheBalloons, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(popTheBalloonsVariants(), places);
}

// The art meets the play in every row, at 4:3 and 21:9: the longest label fits its tag unshrunk;
// the hit area is narrower than the balloons' spacing; a pop stands on the body of the balloon it
// replaces; and a balloon flown away has left the screen whole.
TEST(PopTheBalloons, TheArtMeetsThePlay)
{
    for (const auto& v : popTheBalloonsVariants()) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(width));
            GameRun g(v.name, {.width = width});
            g.run(1500);
            Clip stage = g.engine().stage();
            Clip loon = g.root().child("Balloon1");
            Clip inside = loon.at("Inside1.Inside2");
            Clip text = inside.child("balloonText");
            text.setText("99 - 49");
            EXPECT_EQ(text.textScale(), 1);
            EXPECT_LT(inside.child("hitObject").bounds(stage).w, width / 6);
            Clip blast = g.root().child("blast");
            blast.moveTo(loon.position());
            EXPECT_TRUE(
                inside.child("hitObject").bounds(stage).contains(blast.bounds(stage).centre()));
            loon.setY(v.flyTo);
            EXPECT_LT(loon.bounds(stage).bottom(), 0);
        }
    }
}

// --- Played ---

std::vector<Clip> balloonsOf(GameRun& g)
{
    std::vector<Clip> out;
    for (const Clip& c : g.root().children()) {
        if (c.name().starts_with("Balloon")) out.push_back(c);
    }
    return out;
}

int targetOf(GameRun& g)
{
    std::string t = g.root().at("Problem.queText").text();
    return std::stoi(t.substr(0, t.size() - 2));
}

bool makesTarget(GameRun& g, const Clip& loon)
{
    Equation e;
    return readExpression(loon.at("Inside1.Inside2.balloonText").text(), &e) &&
           e.value() == targetOf(g);
}

// A visible balloon that makes the target, pressed down (and let go unless `hold`).
bool pressRight(GameRun& g, bool hold = false)
{
    for (const Clip& loon : balloonsOf(g)) {
        if (!loon.visible() || !makesTarget(g, loon)) continue;
        Point p = loon.at("Inside1.Inside2.balloonText").bounds(g.engine().stage()).centre();
        g.engine().pointerDown(p);
        if (!hold) g.engine().pointerUp(p);
        g.run(50);
        return true;
    }
    return false;
}

// Each row played by popping the right balloons as they come, with and without sound: three
// rounds with three targets, then the end, once, with the home button gone and the music
// stopped.
TEST(PopTheBalloons, AGamePoppedThroughEndsOnce)
{
    for (const auto& v : popTheBalloonsVariants()) {
        for (bool silent : {false, true}) {
            SCOPED_TRACE(std::string(v.name) + (silent ? " silent" : ""));
            GameRun g(v.name, {.silent = silent});
            std::set<std::string> headings;
            ASSERT_TRUE(g.runUntil(
                [&] {
                    headings.insert(g.root().at("Problem.queText").text());
                    if (g.ends() > 0) return true;
                    pressRight(g);
                    g.run(200);
                    return false;
                },
                90000));
            g.run(3000);
            EXPECT_EQ(g.ends(), 1);
            EXPECT_FALSE(g.home().visible());
            headings.erase("");
            EXPECT_GE(headings.size(), v.name.ends_with("sub_2d_by2dNX") ? 1u : 3u);
        }
    }
}

// A press while the balloons rise does nothing; a wrong balloon whistles once however often it is
// pressed and is gone at the end of its animation; the instruction comes back 7 s after the last
// press.
TEST(PopTheBalloons, PressesDuringTheRiseAndOnAWrongBalloon)
{
    GameRun g("PopTheBalloons_add_20NX");
    g.run(300);
    for (const Clip& loon : balloonsOf(g)) g.tap(loon.at("Inside1.Inside2.balloonText"));
    for (const Clip& loon : balloonsOf(g)) EXPECT_TRUE(loon.visible());
    EXPECT_EQ(g.timesAsked("BalloonBurst2.mp3") + g.timesAsked("Whistle5.mp3"), 0u);
    g.run(1500);
    Clip wrong;
    for (const Clip& loon : balloonsOf(g)) {
        if (!makesTarget(g, loon)) wrong = loon;
    }
    ASSERT_TRUE(wrong);
    size_t instructions = g.timesAsked("pop the balloons_Tovian.mp3");
    g.tap(wrong.at("Inside1.Inside2.balloonText"));
    g.tap(wrong.at("Inside1.Inside2.balloonText"));
    EXPECT_EQ(g.timesAsked("Whistle5.mp3"), 1u);
    EXPECT_TRUE(wrong.visible());
    g.run(1500);
    EXPECT_FALSE(wrong.visible());
    g.run(7000 - 1500 - 300);
    EXPECT_EQ(g.timesAsked("pop the balloons_Tovian.mp3"), instructions);
    g.run(600);
    EXPECT_EQ(g.timesAsked("pop the balloons_Tovian.mp3"), instructions + 1);
}

// Leaving with a press held on a right balloon, or while its pop or the fly-away is under way,
// leaves nothing running: nothing sounds, nothing moves and the game never ends.
TEST(PopTheBalloons, LeavingMidPressPopOrFlight)
{
    for (int moment : {0, 1, 2}) {
        SCOPED_TRACE(moment);
        GameRun g("PopTheBalloons_sub_2d_by2dNX");
        g.run(1500);
        if (moment == 2) {
            while (pressRight(g)) g.run(100);
            ASSERT_TRUE(
                g.runUntil([&] { return g.root().child("victoryAnimation").visible(); }, 3000));
            g.run(300);
        } else {
            ASSERT_TRUE(pressRight(g, moment == 0));
        }
        std::vector<Point> at;
        for (const Clip& loon : balloonsOf(g)) at.push_back(loon.position());
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerUp({10, 10});
        g.run(10000);
        EXPECT_EQ(g.soundsAsked(), asked);
        std::vector<Point> now;
        for (const Clip& loon : balloonsOf(g)) now.push_back(loon.position());
        EXPECT_EQ(now, at);
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
