// The running-monsters games: each row's draws over many games keep their ranges and offer
// exactly one right sign, never in the place of the round before; a game of right taps ends once,
// with or without sound; a wrong sign shakes without taking taps, and "Try again" is not said over
// itself; and a game left in the middle of a shake leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "games/math/race/RunningMonsters.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct RaceRule
{
    std::string_view name;
    std::function<bool(const Equation&)> addends;
    int sumFrom, sumTo;
    bool sumsDiffer;  // within a game
    int othersFrom, othersTo;
    bool everySumComes;  // over the seeds; the two-digit sums at the ends are rare
};

const RaceRule rules[] = {
    {"RunningMonsters_add_20NX",
     [](const Equation& e) { return within(e.a, 1, 19) && within(e.b, 1, 19); }, 5, 20, true, 8, 20,
     true},
    {"RunningMonsters_add_2d_by2dNX",
     [](const Equation& e) { return within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e); },
     30, 99, false, 20, 99, false},
};

TEST(RunningMonsters, EachRowKeepsItsRangesAndOffersOneRightSign)
{
    auto rows = runningMonstersVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const RaceRule& rule = rules[i];
        ASSERT_EQ(rows[i].name, rule.name);
        SCOPED_TRACE(rule.name);
        std::set<int> sums;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            std::vector<int> earlier;
            std::set<int> sumsOfGame;
            int slot = -1;
            for (int round = 0; round < raceRounds; ++round) {
                RaceProblem p = drawRaceProblem(r, rows[i], earlier, slot);
                const Equation& e = p.equation;
                std::string text = expressionText(e, Spacing::Spaced);
                EXPECT_EQ(e.op, Op::Plus);
                EXPECT_TRUE(rule.addends(e)) << text;
                EXPECT_TRUE(within(p.sum(), rule.sumFrom, rule.sumTo)) << text;
                EXPECT_NE(p.slot, slot) << text;
                ASSERT_TRUE(within(p.slot, 0, raceOptions - 1)) << text;
                EXPECT_EQ(p.options[size_t(p.slot)], p.sum()) << text;
                std::set<int> values(p.options.begin(), p.options.end());
                EXPECT_EQ(values.size(), size_t(raceOptions)) << text;
                for (int k = 0; k < raceOptions; ++k) {
                    if (k == p.slot) continue;
                    EXPECT_TRUE(within(p.options[size_t(k)], rule.othersFrom, rule.othersTo))
                        << text << ": " << p.options[size_t(k)];
                }
                sumsOfGame.insert(p.sum());
                sums.insert(p.sum());
                slot = p.slot;
            }
            if (rule.sumsDiffer) {
                EXPECT_EQ(sumsOfGame.size(), size_t(raceRounds));
            }
        }
        if (rule.everySumComes) {
            EXPECT_EQ(sums.size(), size_t(rule.sumTo - rule.sumFrom + 1));
        }
    }
}

// b's tens digit is drawn up to 9 - a / 10 with the quotient unrounded: for a = 47 the digits 1 to
// 4 come up alike and 5, the largest that does not carry, three tenths as often.
TEST(RunningMonsters, TheTopTensDigitOfTheSecondAddendComesLessOften)
{
    std::map<int, int> tens;
    Random r(7);
    std::vector<int> earlier;
    int draws = 0;
    while (draws < 4000) {
        Equation e = twoDigitPairWithoutCarry(r, earlier);
        if (e.a != 47) continue;
        ++draws;
        ++tens[e.b / 10];
    }
    EXPECT_EQ(tens.size(), 5u);
    for (int d = 1; d <= 4; ++d) EXPECT_NEAR(tens[d] / double(draws), 1 / 4.3, 0.025) << d;
    EXPECT_NEAR(tens[5] / double(draws), 0.3 / 4.3, 0.015);
}

// --- A game played ---

// The sum of the numbers the runners hold up, as a child reads them.
int heldUpSum(GameRun& g)
{
    Clip bg = g.root().child("bg");
    return std::stoi(bg.at("mon1.txt").text()) + std::stoi(bg.at("mon2.txt").text());
}

std::vector<Clip> signs(GameRun& g)
{
    return g.root().child("bg").childrenNamedLike("opt");
}

Clip signWith(GameRun& g, bool right)
{
    int sum = heldUpSum(g);
    for (const Clip& s : signs(g)) {
        if ((s.child("txt").text() == std::to_string(sum)) == right) return s;
    }
    return {};
}

bool open(GameRun& g)
{
    auto label = g.root().child("bg").currentLabel();
    return label == "start" || label == "stop";
}

// What the game needs of its scene: 201 frames with the four labels in order before frame 200,
// and on every frame the same four signs in the same places, with the runners and the board.
TEST(RunningMonsters, TheSceneKeepsItsSignsOnEveryFrame)
{
    for (const std::string& cls : namesOf(runningMonstersVariants())) {
        SCOPED_TRACE(cls);
        GameRun g(cls);
        Clip bg = g.root().child("bg");
        ASSERT_EQ(bg.totalFrames(), 201);
        int last = 0;
        for (const char* label : {"start", "stop", "win", "txt"}) {
            int f = bg.frameOfLabel(label);
            EXPECT_GT(f, last) << label;
            EXPECT_LT(f, 200) << label;
            last = f;
        }
        std::vector<Clip> first = signs(g);
        ASSERT_EQ(first.size(), size_t(raceOptions));
        std::vector<Point> places;
        for (const Clip& s : first) places.push_back(s.position());
        for (int f = 1; f <= bg.totalFrames(); ++f) {
            bg.gotoAndStop(f);
            std::vector<Clip> now = signs(g);
            ASSERT_EQ(now, first) << "frame " << f;
            for (size_t k = 0; k < now.size(); ++k) {
                EXPECT_EQ(now[k].position(), places[k]) << "frame " << f;
            }
            for (const char* name : {"mon1.txt", "mon2.txt", "ans.txt", "tapHand"})
                EXPECT_NO_THROW(bg.at(name)) << name << " on frame " << f;
        }
    }
}

TEST(RunningMonsters, FourRightAnswersEndTheGameOnceWithOrWithoutSound)
{
    for (bool silent : {false, true}) {
        for (const std::string& cls : namesOf(runningMonstersVariants())) {
            SCOPED_TRACE(cls + (silent ? ", silent" : ""));
            GameRun g(cls, {.silent = silent});
            int stars = 0;
            Clip star = g.root().child("starAnim");
            bool wasShown = false;
            int frames = 0;
            ASSERT_TRUE(g.runUntil(
                [&] {
                    if (star.visible() && !wasShown) ++stars;
                    wasShown = star.visible();
                    if (++frames % 6 == 0 && open(g)) g.tap(signWith(g, true));
                    return g.ends() > 0;
                },
                3 * 60 * 1000));
            EXPECT_EQ(g.ends(), 1);
            // Three stars between the rounds, none with the final celebration.
            EXPECT_EQ(stars, raceRounds - 1);
            EXPECT_FALSE(g.home().visible());
            EXPECT_TRUE(g.quiet());
        }
    }
}

TEST(RunningMonsters, AWrongSignShakesWithoutTakingTapsAndTryAgainIsNotSaidOverItself)
{
    // "Try again" lasts, so that a second wrong sign meets it still playing.
    MakeANumberSounds sounds;
    GameRun g("RunningMonsters_add_20NX", {.appDir = sounds.app(), .storageDir = sounds.storage()});
    Clip hand = g.root().at("bg.tapHand");
    EXPECT_TRUE(hand.visible());
    Clip wrong = signWith(g, false), right = signWith(g, true);
    double rest = wrong.x();
    g.tap(wrong);
    EXPECT_FALSE(hand.visible());
    double farthest = rest;
    for (int frame = 0; frame < 8; ++frame) {
        g.run(40);
        farthest = std::max(farthest, wrong.x());
    }
    // Four jerks of 11 to 16 to the right.
    EXPECT_GT(farthest, rest + 5);
    EXPECT_LT(farthest, rest + 16);
    EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), 1u);
    // The shaking sign ignores a tap; another wrong one is heard, but not "Try again" anew.
    g.tap(wrong);
    EXPECT_EQ(g.timesAsked("Sfx pick.mp3"), 1u);
    for (const Clip& s : signs(g)) {
        if (s != wrong && s != right) {
            g.tap(s);
            break;
        }
    }
    EXPECT_EQ(g.timesAsked("Sfx pick.mp3"), 2u);
    EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), 1u);
    g.run(1000);
    EXPECT_NEAR(wrong.x(), rest, 0.01);
    EXPECT_TRUE(open(g));
    // Back at rest it takes taps again.
    g.tap(wrong);
    EXPECT_EQ(g.timesAsked("Sfx pick.mp3"), 3u);
    g.run(1000);
    g.tap(right);
    g.run(100);
    EXPECT_EQ(g.root().child("bg").currentLabel(), "win");
    EXPECT_EQ(g.timesAsked(numberVoiceName(heldUpSum(g))), 1u);
}

// A right sign taken while the monsters still run in starts the win at once; it silences a
// "Try again" under way, says the sum, and a praise follows once the sum has been said.
TEST(RunningMonsters, ARightSignWhileRunningInStopsTryAgainAndThePraiseFollowsTheSum)
{
    MakeANumberSounds sounds;
    GameRun g("RunningMonsters_add_20NX", {.appDir = sounds.app(), .storageDir = sounds.storage()});
    Clip bg = g.root().child("bg");
    ASSERT_EQ(bg.currentLabel(), "start");
    auto playing = [&](std::string_view name) {
        auto now = g.engine().playingSounds();
        return std::any_of(now.begin(), now.end(),
                           [&](const std::string& f) { return f.find(name) != std::string::npos; });
    };
    auto praises = [&] {
        size_t n = 0;
        for (const std::string& p : arithmeticPraise) n += g.timesAsked(p + ".mp3");
        return n;
    };
    g.tap(signWith(g, false));
    ASSERT_TRUE(playing("Try again"));
    const std::string sum = numberVoiceName(heldUpSum(g));
    g.tap(signWith(g, true));
    EXPECT_FALSE(playing("Try again"));
    EXPECT_EQ(g.timesAsked(sum), 1u);
    g.run(100);
    EXPECT_EQ(bg.currentLabel(), "win");
    EXPECT_EQ(praises(), 0u);
    g.run(900);
    EXPECT_EQ(praises(), 1u);
    EXPECT_EQ(g.timesAsked(sum), 1u);
}

// The instruction comes back 7 s after the start, and 7 s after the last tap when the child
// taps in between.
TEST(RunningMonsters, TheInstructionComesBackSevenSecondsAfterTheLastTap)
{
    GameRun g("RunningMonsters_add_20NX");
    const char* instruction = "tap on the correct answer_Tovian.mp3";
    EXPECT_EQ(g.timesAsked(instruction), 1u);
    g.run(5000);
    g.tap(signWith(g, false));
    g.run(6500);
    EXPECT_EQ(g.timesAsked(instruction), 1u);
    g.run(1000);
    EXPECT_EQ(g.timesAsked(instruction), 2u);
}

// Left in the middle of a shake, with "Try again" and the instruction playing, or while the
// monsters cheer: nothing runs on.
TEST(RunningMonsters, LeavingMidShakeOrMidWinLeavesNothingRunning)
{
    for (bool afterRight : {false, true}) {
        SCOPED_TRACE(afterRight ? "mid win" : "mid shake");
        GameRun g("RunningMonsters_add_2d_by2dNX");
        g.run(500);
        g.tap(signWith(g, !afterRight));
        g.run(200);
        Clip shaken = signWith(g, false);
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        double x = shaken.x();
        g.run(5000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_NEAR(shaken.x(), x, 0.001);
    }
}

TEST(RunningMonsters, LeavingBeforeTheMovieHasLoadedIsSilent)
{
    checkLeavingBeforeSetHome(runningMonstersVariants());
}

}  // namespace
}  // namespace rz::games::math
