// The wheel-of-numbers games: each row's wheels and problems over many seeds keep their ranges and
// rules and offer exactly one right button, never in the place of the round before; games played
// on the screen end once; the hint hand never follows a tap; and a teardown at any moment, mid-spin
// among them, leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/wheel/WheelOfNumbers.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct WheelRule
{
    std::string_view name;
    std::pair<int, int> firstWheel, secondWheel;  // the range of each wheel's values
    bool distinctSecond;                          // the second wheel's ten values all differ
    std::function<bool(const Equation&)> problem;
    std::pair<int, int> answers, distractors;
};

bool noCarry(const Equation& e)
{
    return e.a % 10 + e.b % 10 <= 9;
}

const WheelRule rules[] = {
    {"WheelOfNumbers_add_20NX",
     {1, 10},
     {1, 10},
     true,
     [](const Equation& e) { return within(e.a, 1, 10) && within(e.b, 1, 10); },
     {2, 20},
     {1, 20}},
    {"WheelOfNumbers_add_2d_by1dNX",
     {15, 85},
     {1, 9},
     false,
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 15, 85) && e.a % 10 != 0 && e.a % 10 != 9 &&
                within(e.b, 1, 9) && noCarry(e);
     },
     {16, 89},
     {15, 85}},
    {"WheelOfNumbers_sub_20NX",
     {4, 20},
     {4, 20},
     true,
     [](const Equation& e) {
         return e.op == Op::Minus && e.a <= 20 && e.b >= 1 && within(e.value(), 1, 18);
     },
     {1, 18},
     {1, 10}},
    {"WheelOfNumbers_sub_2d_by1dNX",
     {20, 99},
     {1, 9},
     false,
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.b, 1, 9) && e.b <= e.a % 10 &&
                within(e.value(), 23, 98) && e.value() % 10 != 9;
     },
     {23, 98},
     {10, 90}},
};

bool allWithin(const WheelValues& v, std::pair<int, int> range)
{
    return std::all_of(v.begin(), v.end(),
                       [&](int n) { return within(n, range.first, range.second); });
}

bool allDifferent(const WheelValues& v)
{
    return std::set<int>(v.begin(), v.end()).size() == v.size();
}

TEST(WheelOfNumbers, EveryRowKeepsItsRangesAndOffersExactlyOneRightButton)
{
    auto rows = wheelOfNumbersVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const WheelOfNumbersVariant& v = rows[i];
        const WheelRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            WheelValues first = v.firstWheel(r), second = v.secondWheel(r);
            SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed));
            EXPECT_TRUE(allWithin(first, rule.firstWheel) && allDifferent(first));
            EXPECT_TRUE(allWithin(second, rule.secondWheel));
            EXPECT_EQ(allDifferent(second), rule.distinctSecond);
            WheelHistory history;
            int lastPosition = -1;
            for (int round = 1; round <= 3; ++round) {
                // The wheels decide where the row draws no problem.
                Equation e = v.problem ? v.problem(r, history)
                                       : Equation{first[size_t(randomRange(r, 0, 9))], v.op,
                                                  second[size_t(randomRange(r, 0, 9))]};
                std::string text = expressionText(e, Spacing::Spaced);
                EXPECT_TRUE(rule.problem(e)) << text;
                int answer = e.value();
                EXPECT_TRUE(within(answer, rule.answers.first, rule.answers.second)) << text;
                if (v.name == "WheelOfNumbers_sub_20NX") {
                    EXPECT_EQ(std::count(history.begin(), history.end(), answer), 0) << text;
                }
                if (v.name == "WheelOfNumbers_sub_2d_by1dNX" && !history.empty()) {
                    EXPECT_NE(history.back(), answer) << text;
                }
                history.push_back(answer);
                int before = lastPosition;
                auto options =
                    wheelOptions(r, answer, v.distractorFrom, v.distractorTo, lastPosition);
                EXPECT_EQ(std::count(options.begin(), options.end(), answer), 1) << text;
                EXPECT_EQ(options[size_t(lastPosition)], answer) << text;
                EXPECT_NE(lastPosition, before) << text;
                EXPECT_EQ(std::set<int>(options.begin(), options.end()).size(), 4u) << text;
                for (int o : options) {
                    if (o == answer) continue;
                    EXPECT_TRUE(within(o, rule.distractors.first, rule.distractors.second))
                        << text << ": " << o;
                }
            }
        }
    }
}

// --- Played on the screen ---

Clip bgOf(GameRun& g)
{
    return g.root().child("bg");
}

std::vector<Clip> buttons(GameRun& g)
{
    std::vector<Clip> out;
    for (auto& c : bgOf(g).childrenNamedLike("opt")) {
        if (c.visible()) out.push_back(c);
    }
    return out;
}

// The number on the labels of a wheel that meet its marker, as the screen shows them.
std::vector<std::string> underMarker(GameRun& g, std::string_view wheel)
{
    Clip w = bgOf(g).child(wheel);
    Rect marker = w.child("hit").bounds(Clip());
    std::vector<std::string> out;
    for (auto& l : w.at("wheel_ins.wheel_txt").children()) {
        if (l.bounds(Clip()).intersects(marker)) out.push_back(l.text());
    }
    return out;
}

// The button that carries the answer, growing or grown.
Clip answerButton(GameRun& g)
{
    auto shown = buttons(g);
    auto a = underMarker(g, "wheel1"), b = underMarker(g, "wheel2");
    if (shown.size() != 4 || a.size() != 1 || b.size() != 1) return {};
    auto value = [](const std::string& t) { return std::stoi(t); };
    std::string sign = bgOf(g).child("sign").text();
    int answer = sign == "+" ? value(a[0]) + value(b[0]) : value(a[0]) - value(b[0]);
    for (auto& c : shown) {
        if (c.child("txt").text() == std::to_string(answer)) return c;
    }
    return {};
}

// The same once the buttons have fully grown; none before.
Clip rightButton(GameRun& g)
{
    auto shown = buttons(g);
    return shown.size() == 4 && shown[0].scaleX() >= 1 ? answerButton(g) : Clip();
}

Clip wrongButton(GameRun& g)
{
    Clip right = answerButton(g);
    for (auto& c : buttons(g)) {
        if (right && c != right) return c;
    }
    return {};
}

const auto names = namesOf(wheelOfNumbersVariants());

TEST(WheelOfNumbers, ThreeRightAnswersEndTheGameWithOrWithoutSound)
{
    checkThreeRightAnswersEnd(names, rightButton);
}

// After each stop one label lies under each marker, and the two make a problem of the row's rules:
// in the forced games the drawn operands, written where the wheels stopped.
TEST(WheelOfNumbers, TheLabelsUnderTheMarkersMakeTheRoundsProblem)
{
    for (uint64_t seed : {1, 2, 3}) {
        for (size_t i = 0; i < std::size(rules); ++i) {
            SCOPED_TRACE(std::string(rules[i].name) + " seed " + std::to_string(seed));
            GameRun g(rules[i].name);
            g.engine().random() = Random(seed);
            for (int round = 0; round < 3; ++round) {
                ASSERT_TRUE(g.runUntil([&] { return bool(rightButton(g)); }));
                auto a = underMarker(g, "wheel1"), b = underMarker(g, "wheel2");
                ASSERT_EQ(a.size(), 1u);
                ASSERT_EQ(b.size(), 1u);
                Equation e{std::stoi(a[0]), wheelOfNumbersVariants()[i].op, std::stoi(b[0])};
                EXPECT_TRUE(rules[i].problem(e)) << expressionText(e, Spacing::Spaced);
                g.tap(rightButton(g));
                ASSERT_TRUE(g.runUntil([&] { return buttons(g).empty(); }));
            }
        }
    }
}

// In the two-digit addition game the labels written at a stop stay through the next spin.
TEST(WheelOfNumbers, TwoDigitSumsKeepTheirLabelsFromSpinToSpin)
{
    GameRun g("WheelOfNumbers_add_2d_by1dNX");
    ASSERT_TRUE(g.runUntil([&] { return bool(rightButton(g)); }));
    auto texts = [&] {
        std::vector<std::string> out;
        for (auto& l : bgOf(g).at("wheel1.wheel_ins.wheel_txt").children()) out.push_back(l.text());
        return out;
    };
    auto before = texts();
    g.tap(rightButton(g));
    Clip turning = bgOf(g).at("wheel1.wheel_ins");
    ASSERT_TRUE(g.runUntil([&] { return turning.rotation() != 0 && buttons(g).empty(); }));
    EXPECT_EQ(texts(), before);
}

// The hand points at the first round's answer when the buttons have grown, but never after a tap,
// also one made while they grow.
TEST(WheelOfNumbers, TheHintHandComesOnlyBeforeTheFirstTap)
{
    for (const std::string& cls : names) {
        for (bool tapFirst : {false, true}) {
            SCOPED_TRACE(cls + (tapFirst ? ", tapped while growing" : ""));
            GameRun g(cls);
            Clip hand = bgOf(g).child("taphand");
            // The buttons take taps from the start of their growth.
            ASSERT_TRUE(g.runUntil([&] {
                auto b = buttons(g);
                return b.size() == 4 && b[0].scaleX() > 0 && b[0].scaleX() < 0.5;
            }));
            if (tapFirst) g.tap(wrongButton(g));
            g.run(1000);
            if (!tapFirst) {
                ASSERT_TRUE(bool(rightButton(g)));
                EXPECT_TRUE(hand.visible());
                EXPECT_NEAR(hand.x(), rightButton(g).x(), 0.01);
                g.tap(wrongButton(g));
            }
            EXPECT_FALSE(hand.visible());
            g.run(3000);
            EXPECT_FALSE(hand.visible());
        }
    }
}

// Quick wrong taps on two buttons say "Try again" once; the shaken button takes taps again after
// its shake.
TEST(WheelOfNumbers, WrongTapsShakeAndTryAgainWaitsForItsEnd)
{
    SoundFolders folders({std::string(sounds::tryAgain)}, {});
    GameRun g("WheelOfNumbers_sub_20NX",
              {.appDir = folders.app(), .storageDir = folders.storage()});
    ASSERT_TRUE(g.runUntil([&] { return bool(rightButton(g)); }));
    Clip right = rightButton(g);
    std::vector<Clip> wrong;
    for (auto& c : buttons(g)) {
        if (c != right) wrong.push_back(c);
    }
    auto tryAgains = [&] {
        const auto& log = g.engine().soundLog();
        return std::count_if(log.begin(), log.end(), [](const auto& s) {
            return s.file.find("Try again") != std::string::npos;
        });
    };
    double rest = wrong[0].x(), farthest = rest;
    g.tap(wrong[0]);
    g.tap(wrong[1]);
    EXPECT_EQ(tryAgains(), 1);
    // A shaken button takes no taps until it is back.
    g.tap(wrong[0]);
    g.runUntil(
        [&] {
            farthest = std::max(farthest, wrong[0].x());
            return false;
        },
        450);
    EXPECT_GT(farthest, rest + 5);
    EXPECT_LT(farthest, rest + 16);
    EXPECT_EQ(tryAgains(), 1);
    g.run(1000);
    EXPECT_NEAR(wrong[0].x(), rest, 0.01);
    g.tap(wrong[0]);
    EXPECT_EQ(tryAgains(), 2);
}

// The instruction is first heard at the first stop; left alone it comes back 7 s after that stop
// and then 7 s after each repeat has ended; a tap silences it and starts the 7 s again.
TEST(WheelOfNumbers, TheInstructionComesBackSevenSecondsAfterTheLastStopTapOrRepeat)
{
    const std::string instruction = "tap on the correct answer_Tovian.mp3";
    SoundFolders folders({}, {instruction});
    GameRun g("WheelOfNumbers_sub_20NX",
              {.appDir = folders.app(), .storageDir = folders.storage()});
    std::vector<Millis> heardAt;
    auto listen = [&] {
        if (g.timesAsked(instruction) > heardAt.size()) heardAt.push_back(g.engine().now());
    };
    auto playing = [&] {
        auto now = g.engine().playingSounds();
        return std::any_of(now.begin(), now.end(), [&](const std::string& f) {
            return f.find(instruction) != std::string::npos;
        });
    };
    // The buttons come with the stop.
    ASSERT_TRUE(g.runUntil([&] {
        listen();
        return buttons(g).size() == 4;
    }));
    Millis stop = g.engine().now();
    ASSERT_EQ(heardAt.size(), 1u);
    EXPECT_NEAR(heardAt[0], stop, 50);
    g.runUntil(
        [&] {
            listen();
            return heardAt.size() == 3 && playing();
        },
        16000);
    ASSERT_EQ(heardAt.size(), 3u);
    EXPECT_NEAR(heardAt[1] - stop, 7000, 50);
    EXPECT_NEAR(heardAt[2] - heardAt[1], 7000 + 900, 50);

    g.tap(wrongButton(g));
    Millis tapped = g.engine().now();
    EXPECT_FALSE(playing());
    ASSERT_TRUE(g.runUntil(
        [&] {
            listen();
            return heardAt.size() == 4;
        },
        9000));
    EXPECT_NEAR(heardAt[3] - tapped, 7000, 50);
}

// Leaving at once (the music still loading), mid-spin, mid-shake, with the answer showing and
// between rounds: nothing runs or sounds on, and no buttons come.
TEST(WheelOfNumbers, LeavingAtAnyMomentLeavesNothingRunning)
{
    using Moment = std::function<bool(GameRun&)>;
    const std::pair<const char*, Moment> moments[] = {
        {"at once", [](GameRun&) { return true; }},
        {"mid-spin",
         [](GameRun& g) {
             Clip turning = bgOf(g).at("wheel1.wheel_ins");
             if (!g.runUntil([&] { return turning.rotation() != 0; })) return false;
             g.run(300);
             return true;
         }},
        {"mid-shake",
         [](GameRun& g) {
             if (!g.runUntil([&] { return bool(rightButton(g)); })) return false;
             g.tap(wrongButton(g));
             return true;
         }},
        {"the answer showing",
         [](GameRun& g) {
             if (!g.runUntil([&] { return bool(rightButton(g)); })) return false;
             g.tap(rightButton(g));
             return bgOf(g).child("ans_out").isPlaying();
         }},
        {"between rounds",
         [](GameRun& g) {
             if (!g.runUntil([&] { return bool(rightButton(g)); })) return false;
             g.tap(rightButton(g));
             return g.runUntil([&] { return buttons(g).empty(); });
         }},
    };
    for (const std::string& cls : names) {
        for (const auto& [when, reach] : moments) {
            SCOPED_TRACE(cls + " " + when);
            GameRun g(cls);
            ASSERT_TRUE(reach(g));
            g.leave();
            EXPECT_TRUE(g.quiet());
            size_t asked = g.soundsAsked();
            g.run(8000);
            EXPECT_EQ(g.soundsAsked(), asked);
            EXPECT_TRUE(g.engine().playingSounds().empty());
            if (std::string_view(when) == "mid-spin") {
                EXPECT_TRUE(buttons(g).empty());
            }
        }
    }
}

TEST(WheelOfNumbers, LeavingBeforeTheMovieHasLoadedIsSafe)
{
    checkLeavingBeforeSetHome(wheelOfNumbersVariants());
}

TEST(WheelOfNumbers, EachRowPlacesTheHomeButton)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(wheelOfNumbersVariants(), std::span(places));
}

}  // namespace
}  // namespace rz::games::math
