// The monster-versus-bricks games: each row's draws over many seeds keep their ranges and rules
// and put exactly one right number on the bricks, never on the brick of the answer before; a game
// plays to its end with or without sound; the instruction's count after the reading differs by
// row; and leaving, at once or in the middle of a jump, leaves nothing running or sounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/bricks/MonsterVsBricks.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct BumpRule
{
    std::string_view name;
    std::function<bool(const Equation&)> equation;
    // Whether the five bricks are what the row puts beside the answer.
    std::function<bool(const BumpProblem&, const std::multiset<int>&)> bricks;
};

bool count(const std::multiset<int>& s, int lo, int hi, size_t n)
{
    return size_t(std::count_if(s.begin(), s.end(), [&](int v) { return within(v, lo, hi); })) == n;
}

// The answer, the number next to it on the side away from the blank's neighbours, and three of
// the numbers below it (a blank) or one-digit numbers (b blank).
bool neighbours(const BumpProblem& p, const std::multiset<int>& s)
{
    const Equation& e = p.equation;
    if (p.blank == 0) return s.count(e.a - 1) == 1 && count(s, e.a - 5, e.a - 2, 3);
    std::multiset<int> others = s;
    others.erase(e.b);
    others.erase(e.b + 1);
    return s.count(e.b + 1) == 1 && count(others, 1, 9, 3);
}

const BumpRule rules[] = {
    {"MonsterVsBricks_add_2d_by1dNX",
     [](const Equation& e) {
         return within(e.a, 21, 98) && e.a % 10 != 9 && within(e.b, 1, 9) && !carries(e) &&
                within(e.value(), 22, 99);
     },
     // a and b whichever is blank, another one-digit number and two further two-digit ones.
     [](const BumpProblem& p, const std::multiset<int>& s) {
         return s.count(p.equation.a) == 1 && s.count(p.equation.b) == 1 && count(s, 1, 9, 2) &&
                count(s, 21, 99, 3);
     }},
    {"MonsterVsBricks_sub_20NX",
     [](const Equation& e) {
         return within(e.value(), 10, 19) && within(e.a, e.value() + 1, 20) &&
                (e.a <= 19 || e.value() == 19) && within(e.b, 1, 9);
     },
     neighbours},
    {"MonsterVsBricks_add_20NX",
     [](const Equation& e) {
         return within(e.a, 6, 14) && within(e.b, 6, 14) && e.a != e.b && within(e.value(), 13, 20);
     },
     [](const BumpProblem& p, const std::multiset<int>& s) {
         return s.count(p.equation.a) == 1 && s.count(p.equation.b) == 1 && count(s, 6, 20, 5);
     }},
    {"MonsterVsBricks_sub_2d_by1dNX",
     [](const Equation& e) {
         return within(e.value(), 21, 98) && e.value() % 10 != 9 && within(e.b, 1, 9) &&
                !borrows(e);
     },
     neighbours},
};

TEST(MonsterVsBricks, TheDrawsKeepTheirRulesAndOfferOneRightBrick)
{
    auto rows = monsterVsBricksVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonsterVsBricksVariant& v = rows[i];
        ASSERT_EQ(v.name, rules[i].name);
        SCOPED_TRACE(v.name);
        std::set<int> blanks;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            BumpHistory h;
            if (v.startOfGame) v.startOfGame(r, h);
            std::set<int> results;
            int before = 0;
            for (int k = 0; k < 3; ++k) {
                BumpProblem p = drawBumpProblem(r, v, h);
                const Equation& e = p.equation;
                std::string text =
                    expressionText(e, Spacing::Spaced) + " blank " + std::to_string(p.blank);
                EXPECT_EQ(e.op, v.op);
                EXPECT_TRUE(rules[i].equation(e)) << text;
                std::multiset<int> s(p.bricks.begin(), p.bricks.end());
                EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 5u) << text;
                EXPECT_EQ(s.count(p.answer()), 1u) << text;
                EXPECT_EQ(p.bricks[size_t(p.answerBrick)], p.answer()) << text;
                EXPECT_NE(p.answerBrick, before) << text;
                EXPECT_TRUE(rules[i].bricks(p, s)) << text;
                // The two differences never repeat a result: one across the game, the other
                // from one problem to the next.
                if (v.op == Op::Minus) {
                    if (v.startOfGame) {
                        EXPECT_TRUE(results.insert(e.value()).second) << text;
                    } else if (k > 0) {
                        EXPECT_NE(e.value(), *results.rbegin()) << text;
                        results = {e.value()};
                    } else {
                        results = {e.value()};
                    }
                }
                blanks.insert(p.blank);
                before = p.answerBrick;
            }
        }
        EXPECT_EQ(blanks, (std::set<int>{0, 2}));
    }
}

// The edges the rules close in on: 20 - 1 = 19 is the one problem for a result of 19.
TEST(MonsterVsBricks, AResultOf19Is20Less1)
{
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random r(seed);
        BumpHistory h{.results = {19}};
        Equation e = differenceFrom10To19(r, h);
        EXPECT_EQ(e, (Equation{20, Op::Minus, 1}));
    }
}

// --- Games played ---

// The brick a child taps: the one carrying the operand the board leaves blank, or, with
// `wrongFirst`, another.
Clip brickFor(GameRun& g, bool wrongFirst = false)
{
    Clip bg = g.root().child("bg"), board = bg.child("question");
    Clip a = board.child("txt1"), b = board.child("txt3");
    if (a.visible() == b.visible() || g.root().child("bg").child("monster").currentFrame() != 1)
        return {};
    Equation e;
    std::string shown = a.text() + board.child("txt2").text() + b.text();
    readExpression(shown, &e);
    int c = std::stoi(board.child("txt5").text());
    int missing = !a.visible() ? (e.op == Op::Plus ? c - e.b : c + e.b)
                               : (e.op == Op::Plus ? c - e.a : e.a - c);
    for (const Clip& brick : bg.childrenNamedLike("box")) {
        bool carries =
            brick.currentFrame() == 1 && brick.child("txt").text() == std::to_string(missing);
        if (carries != wrongFirst && brick.currentFrame() == 1) return brick;
    }
    return {};
}

TEST(MonsterVsBricks, ThreeRightBricksEndTheGameWithOrWithoutSound)
{
    checkThreeRightAnswersEnd(namesOf(monsterVsBricksVariants()),
                              [](GameRun& g) { return brickFor(g); });
}

// A wrong brick: the monster fails under it, the wrong sound comes once 100 ms after, and the
// same numbers stay on the same bricks, which take taps again.
TEST(MonsterVsBricks, AWrongBrickKeepsTheProblem)
{
    for (const std::string& cls : namesOf(monsterVsBricksVariants())) {
        SCOPED_TRACE(cls);
        GameRun g(cls);
        Clip bg = g.root().child("bg"), monster = bg.child("monster");
        g.run(300);
        auto numbers = [&] {
            std::vector<std::string> n;
            for (const Clip& b : bg.childrenNamedLike("box")) n.push_back(b.child("txt").text());
            return n;
        };
        const auto before = numbers();
        Clip wrong = brickFor(g, true);
        ASSERT_TRUE(wrong);
        g.tap(wrong);
        ASSERT_TRUE(g.runUntil([&] { return monster.currentFrame() == 3; }, 1000));
        EXPECT_NEAR(monster.x(), wrong.x(), 0.01);
        EXPECT_EQ(g.timesAsked("boing hit.mp3"), 0u);
        g.run(150);
        EXPECT_EQ(g.timesAsked("boing hit.mp3"), 1u);
        ASSERT_TRUE(g.runUntil([&] { return monster.currentFrame() == 1; }, 5000));
        EXPECT_EQ(numbers(), before);
        Clip right = brickFor(g);
        ASSERT_TRUE(right);
        g.tap(right);
        EXPECT_TRUE(g.runUntil([&] { return monster.currentFrame() == 2; }, 1000));
    }
}

// The instruction first comes 100 ms after the start, or 100 ms after a tap made before then, and
// again every 10 s while the child does nothing.
TEST(MonsterVsBricks, TheInstructionComesAfterItsFirstDelayAndThenEvery10s)
{
    const std::string_view instruction = "Complete the equation_Tovian.mp3";
    for (bool tapFirst : {false, true}) {
        SCOPED_TRACE(tapFirst ? "tapped within the first delay" : "untouched");
        GameRun g(namesOf(monsterVsBricksVariants()).front());
        Millis from = g.engine().now();
        if (tapFirst) {
            g.run(40);
            from = g.engine().now();
            // The right brick: a wrong one would restart the count again as it is judged.
            Clip right = brickFor(g);
            ASSERT_TRUE(right);
            g.tap(right);
        }
        ASSERT_TRUE(g.runUntil([&] { return g.timesAsked(instruction) > 0; }, 1000));
        EXPECT_NEAR(g.engine().now() - from, 100, 1);
        if (tapFirst) continue;
        Millis first = g.engine().now();
        ASSERT_TRUE(g.runUntil([&] { return g.timesAsked(instruction) > 1; }, 11000));
        EXPECT_NEAR(g.engine().now() - first, 10000, 1);
    }
}

// The final celebration stands as high as its row says, the home button goes, and no instruction
// comes while it plays.
TEST(MonsterVsBricks, TheFinalCelebrationHasItsRowsHeight)
{
    const double heights[] = {1.01, 2, 1.01, 1.01};
    auto rows = monsterVsBricksVariants();
    ASSERT_EQ(rows.size(), std::size(heights));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        GameRun g(rows[i].name);
        Clip confity = g.root().child("confity");
        ASSERT_TRUE(tapRightUntil(
            g, [](GameRun& run) { return brickFor(run); }, [&] { return confity.visible(); },
            5 * 60 * 1000));
        EXPECT_NEAR(confity.height(), heights[i] * Engine::H, 0.5);
        EXPECT_FALSE(g.home().visible());
        size_t asked = g.timesAsked("Complete the equation_Tovian.mp3");
        ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 20000));
        EXPECT_EQ(g.timesAsked("Complete the equation_Tovian.mp3"), asked);
    }
}

// Every sound the games play, there (empty) so that each plays for its length.
class BricksSounds : public SoundFolders
{
  public:
    BricksSounds() : SoundFolders(appFiles(), {"Bg7.mp3", "Complete the equation_Tovian.mp3"}) {}

  private:
    static std::vector<std::string> appFiles()
    {
        const std::string voices(sounds::sharedVoices);
        std::vector<std::string> files;
        for (int n = 1; n <= 99; ++n) files.push_back(voices + numberVoiceName(n));
        for (Op op : {Op::Plus, Op::Minus})
            files.push_back(voices + std::string(operatorVoiceName(op)));
        files.push_back(voices + std::string(equalsVoiceName));
        for (const std::string& p : arithmeticPraise) files.push_back(voices + p + ".mp3");
        for (std::string_view e :
             {sounds::pick, sounds::star, sounds::boing, sounds::chime, sounds::cheer})
            files.emplace_back(e);
        files.emplace_back("CommonSounds/boing/boing hit.mp3");
        return files;
    }
};

// The reading waits for each voice; the instruction's count restarts at its first four steps in
// every row, and at the fifth too in the rows that say so. With a long "equals", a timer last
// restarted at the fourth step comes due while the result is read out.
TEST(MonsterVsBricks, TheLastReadingStepRestartsTheInstructionByRow)
{
    for (const MonsterVsBricksVariant& v : monsterVsBricksVariants()) {
        SCOPED_TRACE(v.name);
        BricksSounds folders;
        GameRun g(v.name, {.appDir = folders.app(),
                           .storageDir = folders.storage(),
                           .soundLength = [](const std::filesystem::path& f) {
                               return f.filename() == "equals_Tovian.mp3" ? 9500.0 : 900.0;
                           }});
        Clip victory = g.root().child("victoryAnimation");
        ASSERT_TRUE(tapRightUntil(
            g, [](GameRun& run) { return brickFor(run); },
            [&] { return g.timesAsked("equals_Tovian.mp3") > 0; }));
        size_t asked = g.timesAsked("Complete the equation_Tovian.mp3");
        // The movie holds it out of sight until the game brings it to the middle.
        ASSERT_TRUE(g.runUntil([&] { return victory.visible() && victory.x() > 0; }, 15000));
        ASSERT_TRUE(g.runUntil([&] { return !victory.visible(); }, 5000));
        size_t during = g.timesAsked("Complete the equation_Tovian.mp3") - asked;
        EXPECT_EQ(during, v.lastReadingStepRestartsInstruction ? 0u : 1u);
    }
}

// Leaving at once, before the music has loaded, or while the monster is in the air with the
// number on its way: from then on nothing is armed and nothing sounds, the music included.
TEST(MonsterVsBricks, LeavingAtOnceOrMidJumpSilencesTheGame)
{
    for (const std::string& cls : namesOf(monsterVsBricksVariants())) {
        for (bool midJump : {false, true}) {
            SCOPED_TRACE(cls + (midJump ? ", mid-jump" : ", at once"));
            GameRun g(cls);
            if (midJump) {
                Clip monster = g.root().child("bg").child("monster");
                g.run(300);
                g.tap(brickFor(g));
                ASSERT_TRUE(g.runUntil(
                    [&] {
                        return monster.currentFrame() == 2 &&
                               monster.child("jump").currentFrame() >= 8;
                    },
                    2000));
            }
            g.leave();
            EXPECT_TRUE(g.quiet());
            size_t asked = g.soundsAsked();
            g.run(15000);
            EXPECT_EQ(g.soundsAsked(), asked);
            EXPECT_TRUE(g.engine().playingSounds().empty());
            if (!midJump) {
                EXPECT_EQ(g.timesAsked("Bg7.mp3"), 0u);
            }
            EXPECT_EQ(g.ends(), 0);
        }
    }
}

TEST(MonsterVsBricks, LeavingBeforeTheMovieHasLoadedIsQuiet)
{
    checkLeavingBeforeSetHome(monsterVsBricksVariants());
}

TEST(MonsterVsBricks, EachRowPlacesTheHomeButton)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::ByScreenShape, HomePlace::Corner,
                                HomePlace::ByScreenShape};
    checkHomePlaces(monsterVsBricksVariants(), std::span(places));
}

}  // namespace
}  // namespace rz::games::math
