// The trampoline games: over many seeds the targets, the answers and the clouds keep their ranges
// and rules; the games start and end without a single sound; and leaving mid-jump leaves nothing
// running.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/math/trampoline/MathPlayground.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

constexpr int clouds = 10;

bool distinct(const std::vector<int>& v)
{
    return std::set<int>(v.begin(), v.end()).size() == v.size();
}

TEST(MathPlayground, AdditionRoundsKeepTheirRules)
{
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        Random r(seed);
        std::vector<int> targets = additionTargets(r);
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_TRUE(distinct(targets));
        for (int t : targets) {
            ASSERT_TRUE(within(t, 10, 20)) << t;
            std::vector<int> numbers = additionClouds(r, t, clouds);
            ASSERT_EQ(numbers.size(), size_t(clouds));
            EXPECT_TRUE(distinct(numbers));
            Answers triples = additionTriples(t);
            std::set<int> digits;
            for (const auto& a : triples) {
                ASSERT_EQ(a.size(), 3u);
                EXPECT_EQ(a[0] + a[1] + a[2], t);
                EXPECT_TRUE(distinct(a));
                digits.insert(a.begin(), a.end());
            }
            for (int n : numbers) EXPECT_TRUE(within(n, 1, 10));
            // Every digit of an answer is on a cloud, and whatever is collected first, the row
            // still holds a way to finish it.
            for (int d : digits) EXPECT_EQ(std::count(numbers.begin(), numbers.end(), d), 1);
            EXPECT_FALSE(fitsAt(triples, 0, 10));
        }
    }
}

TEST(MathPlayground, TheAdditionPickRuleFollowsWhatIsCollected)
{
    // Target 10: 1 to 7 can start; after 7 a 5 no longer fits, 1 or 2 does, and the third is
    // what is left.
    Answers open = additionTriples(10);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(fitsAt(open, 0, d), d <= 7) << d;
    open = narrowed(open, 0, 7);
    EXPECT_FALSE(fitsAt(open, 1, 5));
    EXPECT_TRUE(fitsAt(open, 1, 1));
    EXPECT_TRUE(fitsAt(open, 1, 2));
    open = narrowed(open, 1, 2);
    for (int d = 1; d <= 10; ++d) EXPECT_EQ(fitsAt(open, 2, d), d == 1) << d;
    EXPECT_EQ(additionTriples(15).size(), 8u * 6u);  // eight sets of three digits
    EXPECT_EQ(additionTriples(20).front(), (std::vector<int>{3, 8, 9}));
}

TEST(MathPlayground, SubtractionRoundsKeepTheirRules)
{
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        Random r(seed);
        std::vector<int> targets = subtractionTargets(r);
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_TRUE(distinct(targets));
        for (int t : targets) {
            ASSERT_TRUE(within(t, 10, 17)) << t;
            Answers pairs = subtractionPairs(r, t);
            ASSERT_FALSE(pairs.empty());
            for (const auto& p : pairs) {
                EXPECT_EQ(p[0] - p[1], t);
                EXPECT_TRUE(within(p[0], t + 1, 19));
            }
            EXPECT_LE(pairs.size(), 5u);
            std::vector<int> numbers = subtractionClouds(r, pairs, clouds, false);
            ASSERT_EQ(numbers.size(), size_t(clouds));
            EXPECT_TRUE(distinct(numbers));
            // A subtrahend first is wrong; after a minuend only its own subtrahend is right.
            for (int n : numbers) {
                if (n <= 9) {
                    EXPECT_FALSE(fitsAt(pairs, 0, n)) << n;
                }
                if (!fitsAt(pairs, 0, n)) continue;
                Answers after = narrowed(pairs, 0, n);
                int right = 0;
                for (int m : numbers) right += fitsAt(after, 1, m) ? 1 : 0;
                EXPECT_EQ(right, 1) << t << " after " << n;
            }
        }
        // The guided round: 1 is the one number that fits, third from the end of the row.
        Answers guided = {{guidedMinuend, guidedSubtrahend}};
        std::vector<int> numbers = subtractionClouds(r, guided, clouds, true);
        EXPECT_TRUE(distinct(numbers));
        EXPECT_EQ(numbers[numbers.size() - 3], guidedSubtrahend);
        int fitting = 0;
        for (int n : numbers) fitting += fitsAt(guided, 1, n) ? 1 : 0;
        EXPECT_EQ(fitting, 1);
    }
}

TEST(MathPlayground, UpperPairsLeaveTheirNineteenOff)
{
    // Fourteen keeps all five pairs, whose last minuend is cut from the clouds with the cap of
    // eight numbers.
    Random r(3);
    Answers pairs = subtractionPairs(r, 14);
    ASSERT_EQ(pairs.size(), 5u);
    std::vector<int> numbers = subtractionClouds(r, pairs, clouds, false);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 19), 0);
}

// A tap on the jumper while a cloud is over it.
void jumpWhenOver(GameRun& g, const std::function<bool(int)>& fits, Millis within = 60000)
{
    Clip jumper = g.root().child("brinjal");
    ASSERT_TRUE(g.runUntil(
        [&] {
            if (jumper.currentFrame() != 1) return false;
            Clip hand = g.root().child("tapHand");
            if (hand.visible() && g.root().find("hitObj")) {
                g.tap(jumper);
                return jumper.currentFrame() != 1;
            }
            for (const Clip& c : g.root().childrenNamedLike("ques")) {
                if (c.alpha() < 1 || std::abs(c.x() - jumper.x()) > 0.03 * Engine::H) continue;
                std::string t = c.child("txt").text();
                if (t.empty() || !fits(std::stoi(t))) continue;
                g.tap(jumper);
                if (jumper.currentFrame() != 1) return true;
            }
            return false;
        },
        within));
}

TEST(MathPlayground, WithoutAnySoundTheFirstRoundStillStarts)
{
    // The instruction that cannot be played has ended at once: the addition's taps come on, the
    // subtraction's hint stops the clouds and the jump collects the 1.
    for (std::string_view name : {"MathPlayground_add_20NX", "MathPlayground_sub_20NX"}) {
        GameRun g(name, {.silent = true});
        bool adding = name.find("add") != std::string_view::npos;
        jumpWhenOver(g, [&](int n) { return adding ? n <= 9 : n == guidedSubtrahend; });
        Clip jumper = g.root().child("brinjal");
        EXPECT_EQ(jumper.currentFrame(), 2) << name;
        Clip first = g.root().child(adding ? "ans1" : "ans3");
        EXPECT_FALSE(first.child("txt").text().empty()) << name;
    }
}

TEST(MathPlayground, AJumpUnderACollectedCloudIsWrong)
{
    // The collected cloud stays in the row, unseen; when it comes round again over the eggplant,
    // a jump under it is refused and fills nothing.
    GameRun g("MathPlayground_add_20NX", {.silent = true});
    jumpWhenOver(g, [](int n) { return n <= 9; });
    g.run(1500);
    Clip jumper = g.root().child("brinjal"), collected;
    for (const Clip& c : g.root().childrenNamedLike("ques")) {
        if (c.alpha() < 0.01) collected = c;
    }
    ASSERT_TRUE(collected);
    ASSERT_TRUE(g.runUntil(
        [&] {
            return jumper.currentFrame() == 1 &&
                   std::abs(collected.x() - jumper.x()) < 0.03 * Engine::H;
        },
        120000));
    g.tap(jumper);
    EXPECT_EQ(jumper.currentFrame(), 3);
    EXPECT_TRUE(g.root().child("ans3").child("txt").text().empty());
}

TEST(MathPlayground, TheCloudsFadingInDoNotCutAJumpShort)
{
    // The subtraction's second round takes taps at once; a jump or droop begun while its clouds
    // fade in keeps taps off until it ends, although the fade ends first.
    GameRun g("MathPlayground_sub_20NX", {.silent = true});
    jumpWhenOver(g, [](int n) { return n == guidedSubtrahend; });
    Clip jumper = g.root().child("brinjal");
    Clip heading = g.root().child("txtMc").child("txt");
    ASSERT_TRUE(g.runUntil(
        [&] { return heading.text().find(std::to_string(guidedTarget)) == std::string::npos; },
        60000));
    g.tap(jumper);
    g.run(520);  // the clouds have faded in, the jump or droop has not ended
    const int pose = jumper.currentFrame();
    ASSERT_NE(pose, 1);
    const char* act = pose == 2 ? "jump" : "wrong";
    const int reached = jumper.find(act).currentFrame();
    g.tap(jumper);
    EXPECT_EQ(jumper.currentFrame(), pose);
    EXPECT_GE(jumper.find(act).currentFrame(), reached);
}

TEST(MathPlayground, EveryPlayOfTheBurstsShowsItsStarsOnTheScreen)
{
    // The star on a filled box and the two layers of a round's celebration play again and again:
    // each play brings its stars and confetti from their start, and at their widest they stay on
    // the screen.
    struct Burst
    {
        const char* name;
        int widest;
        double mostH;
    };
    const Burst bursts[] = {
        {"starAnim", 7, 0.3}, {"victoryAnimation1", 14, 0.8}, {"victoryAnimation", 14, 0.8}};
    GameRun g("MathPlayground_add_20NX", {.silent = true});
    g.run(3000);  // longer than any star of the movie lasts
    for (const Burst& b : bursts) {
        Clip burst = g.root().child(b.name);
        for (int play = 1; play <= 2; ++play) {
            SCOPED_TRACE(std::string(b.name) + ", play " + std::to_string(play));
            burst.show();
            burst.gotoAndPlay(1);
            ASSERT_TRUE(g.runUntil([&] { return burst.currentFrame() >= b.widest; }, 5000));
            int playing = 0;
            for (const Clip& star : burst.children()) {
                if (star.totalFrames() > 1 && star.isPlaying()) ++playing;
            }
            EXPECT_GT(playing, 0);
            EXPECT_LE(burst.height(), b.mostH * Engine::H);
            g.run(3000);
        }
    }
}

TEST(MathPlayground, LeavingMidJumpLeavesNothingRunning)
{
    for (std::string_view name : {"MathPlayground_add_20NX", "MathPlayground_sub_20NX"}) {
        GameRun g(name);
        jumpWhenOver(g, [](int) { return true; });
        g.run(100);
        g.leave();
        EXPECT_TRUE(g.quiet()) << name;
        g.run(2000);
        EXPECT_EQ(g.ends(), 0) << name;
    }
}

TEST(MathPlayground, LeavingBeforeTheMovieIsSafe)
{
    Engine e(EngineConfig{});
    for (std::string_view name : {"MathPlayground_add_20NX", "MathPlayground_sub_20NX"}) {
        auto game = Registry::instance().findAnywhere(name)->make(e);
        game->removeAllStuff();
    }
}

}  // namespace
}  // namespace rz::games::math
