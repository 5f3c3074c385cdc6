// The dancing-monster games: each row's problems over many seeds keep their ranges and rules and
// offer exactly one right drum, never on the drum of the problem before; games played on the
// screen end once, with or without sound; the reading keeps the pace of its pulses; the home
// button stays until the final celebration; and leaving at any moment, the music still loading
// among them, leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/dance/DancingMonster.h"
#include "games/math/scenes.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct DanceRule
{
    std::string_view name;
    std::function<bool(const Equation&)> problem;
    // The wrong numbers a drum may carry, for the answer.
    std::function<std::pair<int, int>(int answer)> distractors;
    bool newAnswerEachProblem, differentAnswersInAGame;
};

const DanceRule rules[] = {
    {"DancingMonster_add_20NX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 6, 14) && within(e.b, 6, 14) && e.value() <= 20;
     },
     fixed(6, 20), false, false},
    {"DancingMonster_sub_20NX",
     [](const Equation& e) {
         int d = e.value();
         return e.op == Op::Minus && within(d, 10, 19) && within(e.a, d + 1, 20) && e.b >= 1 &&
                (d < 19 || e.a == 20);
     },
     [](int c) {
         return std::pair{c - 5, std::max(20, c + 5)};
     },
     true, true},
    {"DancingMonster_sub_2d_by1dNX",
     [](const Equation& e) {
         int d = e.value();
         return e.op == Op::Minus && within(d, 23, 98) && d % 10 != 9 && within(e.b, 1, 9) &&
                !borrows(e) && within(e.a, 24, 99);
     },
     [](int c) {
         return std::pair{c - 5, c + 5};
     },
     true, false},
    {"DancingMonster_add_2d_by1dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 21, 98) && e.a % 10 != 9 && within(e.b, 1, 9) &&
                !carries(e);
     },
     fixed(21, 99), false, false},
};

TEST(DancingMonster, EveryRowKeepsItsRangesAndOffersExactlyOneRightDrum)
{
    auto rows = dancingMonsterVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const DancingMonsterVariant& v = rows[i];
        const DanceRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> firstDrums;
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed));
            Random r{uint64_t(seed)};
            DanceHistory history;
            if (v.atStart) v.atStart(r, history);
            std::vector<int> answers;
            int answerDrum = 0;
            for (int round = 0; round < 3; ++round) {
                Equation e = v.problem(r, history);
                std::string text = expressionText(e, Spacing::Spaced);
                EXPECT_TRUE(rule.problem(e)) << text;
                int answer = e.value();
                if (rule.newAnswerEachProblem && !answers.empty()) {
                    EXPECT_NE(answers.back(), answer) << text;
                }
                if (rule.differentAnswersInAGame) {
                    EXPECT_EQ(std::count(answers.begin(), answers.end(), answer), 0) << text;
                }
                answers.push_back(answer);
                int before = answerDrum;
                auto drums = drumNumbers(r, v, answer, answerDrum);
                EXPECT_EQ(std::count(drums.begin(), drums.end(), answer), 1) << text;
                EXPECT_EQ(drums[size_t(answerDrum)], answer) << text;
                // The first problem's answer is never on the first drum, nor a later one's on
                // the drum of the one before.
                EXPECT_NE(answerDrum, before) << text;
                if (round == 0) firstDrums.insert(answerDrum);
                EXPECT_EQ(std::set<int>(drums.begin(), drums.end()).size(), 4u) << text;
                auto [lo, hi] = rule.distractors(answer);
                for (int n : drums) {
                    if (n == answer) continue;
                    EXPECT_TRUE(within(n, lo, hi)) << text << ": " << n;
                }
            }
        }
        EXPECT_EQ(firstDrums, (std::set<int>{1, 2, 3})) << v.name;
    }
}

// An answer the shuffle puts on the previous drum moves one drum along: to the next from the
// first two drums, to the previous from the last two. That neighbour then takes the answer about
// half the time (its own quarter and the moved quarter), each other drum about a quarter.
TEST(DancingMonster, AnAnswerOnThePreviousDrumMovesToItsNeighbour)
{
    const int neighbour[] = {1, 2, 1, 2};
    const int draws = 4000;
    for (const DancingMonsterVariant& v : dancingMonsterVariants()) {
        Random r{11};
        for (int before = 0; before < 4; ++before) {
            SCOPED_TRACE(std::string(v.name) + " after drum " + std::to_string(before + 1));
            int on[4] = {};
            for (int k = 0; k < draws; ++k) {
                int answerDrum = before;
                drumNumbers(r, v, 15, answerDrum);
                ++on[answerDrum];
            }
            EXPECT_EQ(on[before], 0);
            for (int d = 0; d < 4; ++d) {
                if (d == before) continue;
                double share = double(on[d]) / draws;
                EXPECT_NEAR(share, d == neighbour[before] ? 0.5 : 0.25, 0.04) << "drum " << d + 1;
            }
        }
    }
}

// The redraw of a repeated wrong number keeps near the answer, while the first draw may reach 20.
TEST(DancingMonster, TakeawaysWithin20RedrawRepeatsNearTheAnswer)
{
    std::set<int> firsts, agains;
    Random r{7};
    for (int k = 0; k < 2000; ++k) {
        firsts.insert(dance::nearOrUpTo20(r, 10, false));
        agains.insert(dance::nearOrUpTo20(r, 10, true));
    }
    EXPECT_EQ(*firsts.begin(), 5);
    EXPECT_EQ(*firsts.rbegin(), 20);
    EXPECT_EQ(*agains.begin(), 5);
    EXPECT_EQ(*agains.rbegin(), 15);
}

// --- Played on the screen ---

std::string fieldText(GameRun& g, int k)
{
    return g.root().at("question.t" + std::to_string(k) + ".txt" + std::to_string(k)).text();
}

// The drum a child taps, while the equation asks and the monster waits.
Clip drumWith(GameRun& g, bool right)
{
    if (fieldText(g, 5) != "?" || g.root().child("monster").currentFrame() != 1) return {};
    Equation e;
    if (!readExpression(fieldText(g, 1) + fieldText(g, 2) + fieldText(g, 3), &e)) return {};
    for (int k = 1; k <= 4; ++k) {
        Clip d = g.root().child("drum" + std::to_string(k));
        if ((d.child("txt").text() == std::to_string(e.value())) == right) return d;
    }
    return {};
}

Clip rightDrum(GameRun& g)
{
    return drumWith(g, true);
}

const auto names = namesOf(dancingMonsterVariants());

TEST(DancingMonster, ThreeRightAnswersEndTheGameWithOrWithoutSound)
{
    checkThreeRightAnswersEnd(names, rightDrum);
}

// The celebration between problems is sized on its first frame, the seed of its burst, to the
// row's height.
TEST(DancingMonster, TheCelebrationBetweenProblemsHasItsRowsSize)
{
    const double heights[] = {0.09, 0.07, 0.07, 0.07};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        GameRun g(names[i]);
        Clip small = g.root().child("victoryAnimation");
        ASSERT_TRUE(tapRightUntil(g, rightDrum, [&] { return small.isPlaying(); }));
        EXPECT_NEAR(small.scaleY() * art::smallCelebrationSeed, heights[i] * Engine::H, 0.5);
        EXPECT_NEAR(small.x(), g.engine().width() / 2, 0.01);
    }
}

TEST(DancingMonster, EachRowPlacesTheHomeButton)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape, HomePlace::Corner};
    checkHomePlaces(dancingMonsterVariants(), std::span(places));
}

// The reading goes by its pulses: a, the sign, b and "=" start 0.6 s apart and the answer after
// them, however long the voices last, and the answer stands in the equation as it is read.
TEST(DancingMonster, TheReadingKeepsThePaceOfItsPulses)
{
    for (double voice : {-1.0, 100.0, 3000.0}) {
        SCOPED_TRACE("voices of " + std::to_string(voice) + " ms");
        GameRun g("DancingMonster_add_2d_by1dNX",
                  {.soundLength = [voice](const std::filesystem::path&) { return voice; }});
        ASSERT_TRUE(g.runUntil([&] { return bool(rightDrum(g)); }));
        std::string a = fieldText(g, 1), b = fieldText(g, 3);
        g.tap(rightDrum(g));
        std::string answer = fieldText(g, 5);
        EXPECT_EQ(std::to_string(std::stoi(a) + std::stoi(b)), answer);
        std::vector<std::pair<std::string, Millis>> spoken;
        size_t seen = g.soundsAsked();
        g.runUntil(
            [&] {
                const auto& log = g.engine().soundLog();
                for (; seen < log.size(); ++seen)
                    spoken.emplace_back(std::filesystem::path(log[seen].file).filename().string(),
                                        g.engine().now());
                return g.root().child("victoryAnimation").isPlaying();
            },
            10000);
        std::vector<std::string> reading;
        std::vector<Millis> at;
        for (const auto& [file, when] : spoken) {
            if (file.find("_Tovian") == std::string::npos) continue;
            reading.push_back(file);
            at.push_back(when);
        }
        ASSERT_GE(reading.size(), 5u);
        const std::vector<std::string> want = {a + "_Tovian.mp3", "plus_Tovian.mp3",
                                               b + "_Tovian.mp3", "equals_Tovian.mp3",
                                               answer + "_Tovian.mp3"};
        EXPECT_EQ(std::vector<std::string>(reading.begin(), reading.begin() + 5), want);
        // Each half of a pulse ends on the frame after its time is up.
        for (size_t k = 1; k < 5; ++k) EXPECT_NEAR(at[k] - at[k - 1], 600, 2000.0 / 24) << k;
    }
}

// Wrong drums droop the monster each time, but "Try again" is not started again while it plays;
// the drums take taps again once the droop is over.
TEST(DancingMonster, WrongDrumsDroopAndTryAgainWaitsForItsEnd)
{
    SoundFolders folders({std::string(sounds::tryAgain)}, {});
    GameRun g("DancingMonster_sub_20NX",
              {.appDir = folders.app(),
               .storageDir = folders.storage(),
               .soundLength = [](const std::filesystem::path&) { return 6000.0; }});
    Clip monster = g.root().child("monster");
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(g.runUntil([&] { return bool(drumWith(g, false)); }));
        g.tap(drumWith(g, false));
        EXPECT_EQ(monster.currentFrame(), 2);
        // Taps during the droop go nowhere.
        g.tap(rightDrum(g) ? rightDrum(g) : g.root().child("drum1"));
        EXPECT_EQ(fieldText(g, 5), "?");
    }
    EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), 1u);
    g.run(7000);
    ASSERT_TRUE(g.runUntil([&] { return bool(drumWith(g, false)); }));
    g.tap(drumWith(g, false));
    EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), 2u);
}

// The home button is there through every problem and goes when the final celebration starts.
TEST(DancingMonster, TheHomeButtonStaysUntilTheFinalCelebration)
{
    GameRun g("DancingMonster_add_20NX");
    Clip confity = g.root().child("confity");
    bool homeWhilePlaying = true;
    ASSERT_TRUE(tapRightUntil(
        g, rightDrum,
        [&] {
            bool celebrating = confity.isPlaying();
            if (!celebrating) homeWhilePlaying = homeWhilePlaying && g.home().visible();
            return celebrating;
        },
        120000));
    EXPECT_TRUE(homeWhilePlaying);
    EXPECT_FALSE(g.home().visible());
}

// Leaving at once, while the music still loads, mid-reading, mid-droop and mid-celebration:
// nothing runs or sounds on, and the music never starts.
TEST(DancingMonster, LeavingAtAnyMomentLeavesNothingRunning)
{
    using Moment = std::function<bool(GameRun&)>;
    const std::pair<const char*, Moment> moments[] = {
        {"at once", [](GameRun&) { return true; }},
        {"mid-droop",
         [](GameRun& g) {
             if (!g.runUntil([&] { return bool(drumWith(g, false)); })) return false;
             g.tap(drumWith(g, false));
             return true;
         }},
        {"mid-reading",
         [](GameRun& g) {
             if (!g.runUntil([&] { return bool(rightDrum(g)); })) return false;
             g.tap(rightDrum(g));
             Clip t3 = g.root().at("question.t3");
             return g.runUntil([&] { return g.engine().isTweening(t3); });
         }},
        {"mid-celebration",
         [](GameRun& g) {
             Clip v = g.root().child("victoryAnimation");
             return tapRightUntil(g, rightDrum, [&] { return v.isPlaying(); });
         }},
    };
    for (const std::string& cls : names) {
        for (const auto& [when, reach] : moments) {
            SCOPED_TRACE(cls + " " + when);
            GameRun g(cls);
            ASSERT_TRUE(reach(g));
            bool musicBefore = g.timesAsked("Bg22.mp3") > 0;
            g.leave();
            EXPECT_TRUE(g.quiet());
            size_t asked = g.soundsAsked();
            g.run(12000);
            EXPECT_EQ(g.soundsAsked(), asked);
            EXPECT_TRUE(g.engine().playingSounds().empty());
            if (std::string_view(when) == "at once") {
                EXPECT_FALSE(musicBefore);
                EXPECT_EQ(g.timesAsked("Bg22.mp3"), 0u);
            }
        }
    }
}

TEST(DancingMonster, LeavingBeforeTheMovieHasLoadedIsSafe)
{
    checkLeavingBeforeSetHome(dancingMonsterVariants());
}

}  // namespace
}  // namespace rz::games::math
