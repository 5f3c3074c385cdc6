// The crate games: each row's draws over many seeds keep their ranges and rules and put the
// answer on exactly one ball; the sides of the right ball; and games played through the movie's
// timeline: the first problem waits for the instruction (or for none, when it cannot be heard),
// a wrong ball brings the same problem back, three right ones end the game once, and leaving
// mid-push or during the celebration leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/math/crate/PushTheCrate.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct CrateRule
{
    std::string_view name;
    std::function<bool(const CrateNumbers&)> numbers;
    int wrongFrom, wrongTo;
};

const CrateRule rules[] = {
    {"PushTheCrate_add_20NX",
     [](const CrateNumbers& n) {
         return within(n.c, 13, 20) && within(n.a, 6, 7) && n.a + n.x == n.c;
     },
     6, 20},
    {"PushTheCrate_add_2d_by1dNX",
     [](const CrateNumbers& n) {
         return within(n.a, 20, 99) && n.a % 10 != 9 && within(n.x, 1, 9) && n.a % 10 + n.x <= 9 &&
                n.a + n.x == n.c;
     },
     1, 9},
    {"PushTheCrate_sub_20NX",
     [](const CrateNumbers& n) {
         return within(n.a, 12, 19) && within(n.x, 8, n.a - 1) && n.a - n.x == n.c &&
                within(n.c, 1, 11);
     },
     1, 10},
    {"PushTheCrate_sub_2d_by1dNX",
     [](const CrateNumbers& n) {
         return within(n.a, 22, 89) && n.a % 10 != 0 && within(n.x, 1, n.a % 10) &&
                n.a - n.x == n.c && within(n.c, 20, 88);
     },
     1, 9},
};

TEST(PushTheCrate, EveryRowKeepsItsRangesAndPutsTheAnswerOnOneBall)
{
    auto rows = pushTheCrateVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const PushTheCrateVariant& v = rows[i];
        const CrateRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            CrateHistory before{0, v.sideBefore};
            int previousResult = 0;
            for (int k = 0; k < 3; ++k) {
                CrateProblem p = drawCrateProblem(r, v, before);
                const CrateNumbers& n = p.numbers;
                std::string text = std::to_string(n.a) + (v.op == Op::Plus ? " + " : " - ") +
                                   std::to_string(n.x) + " = " + std::to_string(n.c);
                SCOPED_TRACE(std::string(v.name) + ": " + text);
                EXPECT_TRUE(rule.numbers(n));
                EXPECT_NE(n.c, previousResult);
                EXPECT_TRUE(within(p.wrong, rule.wrongFrom, rule.wrongTo)) << p.wrong;
                EXPECT_NE(p.wrong, n.x);
                EXPECT_NE(p.wrong, n.a);
                EXPECT_TRUE(p.side == 1 || p.side == 2);
                EXPECT_EQ(before.result, n.c);
                previousResult = n.c;
            }
        }
    }
}

// The two-digit sum puts the answer on ball 2, 1, 2; the two-digit difference alternates after a
// first side drawn at random; the rows within 20 draw each side afresh.
TEST(PushTheCrate, TheSideOfTheRightBall)
{
    auto rows = pushTheCrateVariants();
    for (const PushTheCrateVariant& v : rows) {
        SCOPED_TRACE(v.name);
        std::set<std::vector<int>> orders;
        for (int seed = 1; seed <= 200; ++seed) {
            Random r{uint64_t(seed)};
            CrateHistory before{0, v.sideBefore};
            std::vector<int> sides;
            for (int k = 0; k < 3; ++k) sides.push_back(drawCrateProblem(r, v, before).side);
            orders.insert(sides);
        }
        if (v.name == "PushTheCrate_add_2d_by1dNX") {
            EXPECT_EQ(orders, (std::set<std::vector<int>>{{2, 1, 2}}));
        } else if (v.name == "PushTheCrate_sub_2d_by1dNX") {
            EXPECT_EQ(orders, (std::set<std::vector<int>>{{1, 2, 1}, {2, 1, 2}}));
        } else {
            EXPECT_EQ(orders.size(), 8U);
        }
    }
}

// A first number ending in 8 has the answer 1; 12 takes away 8 to 11.
TEST(PushTheCrate, TheTightestDraws)
{
    std::set<int> after12;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random r{uint64_t(seed)};
        CrateNumbers sum = twoDigitPlusOneDigit(r, 0);
        if (sum.a % 10 == 8) {
            EXPECT_EQ(sum.x, 1);
        }
        CrateNumbers less = from12To19LessAtLeast8(r, 0);
        if (less.a == 12) after12.insert(less.x);
    }
    EXPECT_EQ(after12, (std::set<int>{8, 9, 10, 11}));
}

TEST(PushTheCrate, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(pushTheCrateVariants(), places);
}

TEST(PushTheCrate, LeavingBeforeTheMovieHasLoaded)
{
    checkLeavingBeforeSetHome(pushTheCrateVariants());
}

// --- Games played ---

Clip gameOf(GameRun& g)
{
    return g.root().child("game");
}

// The ball a child taps for the answer, read off the board and the balls.
Clip ballWith(GameRun& g, bool right)
{
    Clip game = gameOf(g), eq = game.child("equation");
    int a = std::stoi(eq.child("random1").text()), c = std::stoi(eq.child("Answer").text());
    // The sign is drawn on the board as a text of its own.
    bool plus = true;
    for (const Clip& k : eq.children()) {
        if (k.isText() && k.text() == "-") plus = false;
    }
    int x = plus ? c - a : a - c;
    for (int side : {1, 2}) {
        bool carries =
            game.child("option" + std::to_string(side)).child("txt").text() == std::to_string(x);
        if (carries == right) return game.child("ball" + std::to_string(side));
    }
    return {};
}

// Every sound the game asks for, each lasting 900 ms.
class CrateSounds : public SoundFolders
{
  public:
    CrateSounds() : SoundFolders(appFiles(), storageFiles()) {}
    GameRun::Options options() const { return {.appDir = app(), .storageDir = storage()}; }
    // Every sound file of the game, by name.
    std::vector<std::string> names() const
    {
        std::vector<std::string> all = storageFiles();
        for (const std::string& f : appFiles())
            all.push_back(std::filesystem::path(f).filename().string());
        return all;
    }

  private:
    static std::vector<std::string> appFiles()
    {
        std::vector<std::string> files = {
            "CommonSounds/whistle/Whistle2.mp3", "CommonSounds/Sfx/SfxWindChime4.mp3",
            "CommonSounds/emotions/UhohLady1.mp3", "CommonSounds/other sounds/BalloonBurst2.mp3",
            "CommonSounds/emotions/Cheerkids1.mp3"};
        for (const std::string& name : yoWords)
            files.push_back("CommonSounds/zz_Games/" + name + ".mp3");
        return files;
    }
    static std::vector<std::string> storageFiles()
    {
        return {"Bg5.mp3", "Complete the equation_Tovian.mp3"};
    }
};

bool waiting(GameRun& g)
{
    return gameOf(g).currentFrame() == 1 && gameOf(g).child("ball1").visible();
}

// Taps the ball and waits for the push to begin; false when the tap was not taken.
bool push(GameRun& g, bool right)
{
    g.tap(ballWith(g, right));
    return gameOf(g).currentFrame() > 1;
}

// Presses before the first instruction has ended do nothing while the hand already moves over the
// right ball; its end arms the balls. With no sound at all, the balls take taps at once.
TEST(PushTheCrate, TheFirstProblemWaitsForTheInstruction)
{
    CrateSounds sounds;
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        GameRun::Options o = sounds.options();
        o.silent = silent;
        GameRun g("PushTheCrate_add_20NX", o);
        Clip hand = gameOf(g).child("TapHand");
        g.run(100);
        if (!silent) {
            EXPECT_TRUE(hand.visible());
            double x0 = hand.x();
            g.run(300);
            EXPECT_NE(hand.x(), x0);
            // It moves from the right ball by its own width.
            Clip right = ballWith(g, true);
            EXPECT_GT(hand.x(), right.x());
            EXPECT_LT(hand.x(), right.x() + hand.width());
            EXPECT_FALSE(push(g, true));
            g.run(600);
        }
        EXPECT_TRUE(push(g, true));
        EXPECT_FALSE(hand.visible());
    }
}

// A wrong ball brings back the same equation on the same balls, without the hand; three right
// answers end the game once, on the celebration, with the home button gone.
TEST(PushTheCrate, AWrongBallBringsTheSameProblemBackAndThreeRightOnesEnd)
{
    CrateSounds sounds;
    for (bool silent : {false, true}) {
        for (const PushTheCrateVariant& v : pushTheCrateVariants()) {
            SCOPED_TRACE(std::string(v.name) + (silent ? ", silent" : ""));
            GameRun::Options o = sounds.options();
            o.silent = silent;
            GameRun g(v.name, o);
            ASSERT_TRUE(g.runUntil([&] { return waiting(g) && push(g, false); }));
            Clip game = gameOf(g);
            auto shown = [&] {
                return game.child("equation").child("random1").text() + "|" +
                       game.child("equation").child("Answer").text() + "|" +
                       game.child("option1").child("txt").text() + "|" +
                       game.child("option2").child("txt").text();
            };
            std::string before = shown();
            ASSERT_TRUE(g.runUntil([&] { return game.currentLabel() == "wrongstart"; }, 3000));
            ASSERT_TRUE(g.runUntil([&] { return waiting(g); }, 5000));
            EXPECT_EQ(shown(), before);
            EXPECT_FALSE(game.child("TapHand").visible());
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE(g.runUntil([&] { return waiting(g) && push(g, true); }, 20000));
                ASSERT_TRUE(g.runUntil([&] { return game.currentLabel() == "right"; }, 3000));
            }
            ASSERT_TRUE(g.runUntil([&] { return g.root().child("confity").visible(); }, 10000));
            EXPECT_FALSE(g.home().visible());
            EXPECT_EQ(game.currentFrame(), game.totalFrames() - 1);
            ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 30000));
            EXPECT_EQ(g.ends(), 1);
            EXPECT_TRUE(g.quiet());
            // Only the sounds of the game's own table: no number or operator voice.
            for (const SoundRecord& r : g.engine().soundLog()) {
                std::string file = std::filesystem::path(r.file).filename().string();
                EXPECT_TRUE(std::ranges::count(sounds.names(), file) == 1) << file;
            }
        }
    }
}

// The instruction comes back 10 s after the last problem set-up or tap, and every 10 s after.
TEST(PushTheCrate, TheInstructionComesBackTenSecondsAfterTheLastStartOrTap)
{
    CrateSounds sounds;
    GameRun g("PushTheCrate_sub_20NX", sounds.options());
    auto said = [&] { return g.timesAsked("Complete the equation_Tovian.mp3"); };
    Millis start = g.engine().now();
    ASSERT_TRUE(g.runUntil([&] { return said() == 2; }, 11000));
    EXPECT_NEAR(double(g.engine().now() - start), 10000, 60);
    ASSERT_TRUE(g.runUntil([&] { return said() == 3; }, 11000));
    EXPECT_NEAR(double(g.engine().now() - start), 20000, 120);
    // A wrong ball 5 s later; the same problem is set up again after its sequence.
    g.run(5000);
    ASSERT_TRUE(push(g, false));
    ASSERT_TRUE(g.runUntil([&] { return waiting(g); }, 5000));
    Millis again = g.engine().now();
    ASSERT_TRUE(g.runUntil([&] { return said() == 4; }, 11000));
    EXPECT_NEAR(double(g.engine().now() - again), 10000, 60);
}

// Leaving before the first tap, mid-push, or during the celebration leaves nothing running: no
// sound is asked for afterwards, the hand stops where it is, the timeline's watchers are gone and
// no end comes.
TEST(PushTheCrate, LeavingBeforeTheFirstTapMidPushOrDuringTheCelebration)
{
    enum class Moment
    {
        BeforeTheFirstTap,
        MidPush,
        Celebrating
    };
    for (Moment m : {Moment::BeforeTheFirstTap, Moment::MidPush, Moment::Celebrating}) {
        SCOPED_TRACE(int(m));
        CrateSounds sounds;
        GameRun g("PushTheCrate_sub_2d_by1dNX", sounds.options());
        Clip game = gameOf(g), hand = game.child("TapHand");
        if (m == Moment::BeforeTheFirstTap) g.run(400);
        if (m == Moment::MidPush) {
            ASSERT_TRUE(g.runUntil([&] { return waiting(g) && push(g, true); }));
            g.run(200);
        }
        if (m == Moment::Celebrating) {
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE(g.runUntil([&] { return waiting(g) && push(g, true); }, 20000));
                ASSERT_TRUE(g.runUntil([&] { return game.currentLabel() == "right"; }, 3000));
            }
            ASSERT_TRUE(g.runUntil([&] { return g.root().child("confity").visible(); }, 10000));
        }
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        double handAt = hand.x();
        g.run(15000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(hand.x(), handAt);
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
