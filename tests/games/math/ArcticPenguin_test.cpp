// The penguin games: each row's draws over many seeds keep their ranges and rules and offer
// exactly one bubble for each digit of the result; the home button's place; each row's pace;
// answers given while the panel slides in; the four places of the bubbles survive a bubble held
// through the solve; and games left mid-drag or mid-flight leave nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "games/math/penguin/ArcticPenguin.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct PenguinRule
{
    std::string_view name;
    Op op;
    std::set<int> uppers, lowers, onesAnswers;
    bool tensIsOne;
    std::pair<int, int> firstDistractor, secondDistractor;
};

std::set<int> upperNumbers(int tensFrom, int tensTo, std::set<int> ones)
{
    std::set<int> out;
    for (int t = tensFrom; t <= tensTo; ++t) {
        for (int o : ones) out.insert(10 * t + o);
    }
    return out;
}

const PenguinRule rules[] = {
    // The sum's upper ones digit is drawn from 1 to 5, but only 1 to 3 stand.
    {"ArcticPenguin_add_20NX", Op::Plus, {11, 12, 13}, {6, 7, 8}, {7, 8, 9}, true, {2, 8}, {2, 8}},
    {"ArcticPenguin_sub_20NX",
     Op::Minus,
     {16, 17, 18},
     {1, 2, 3, 4, 5},
     {2, 3, 4, 5, 6, 7},
     true,
     {2, 8},
     {2, 8}},
    {"ArcticPenguin_add_2d_by1dNX",
     Op::Plus,
     upperNumbers(1, 9, {1, 2, 3}),
     {6, 7, 8},
     {7, 8, 9},
     false,
     {2, 5},
     {2, 8}},
    {"ArcticPenguin_sub_2d_by1dNX",
     Op::Minus,
     upperNumbers(1, 9, {6, 7, 8}),
     {1, 2, 3, 4, 5},
     {1, 2, 3, 4, 5, 6, 7},
     false,
     {2, 5},
     {2, 8}},
};

TEST(ArcticPenguin, EveryRowKeepsItsRangesAndOffersOneBubbleForEachDigit)
{
    auto rows = arcticPenguinVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const ArcticPenguinVariant& v = rows[i];
        const PenguinRule& rule = rules[i];
        SCOPED_TRACE(std::string(v.name));
        ASSERT_EQ(v.name, rule.name);
        EXPECT_EQ(v.op, rule.op);
        std::set<int> uppers, lowers, ones;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            int previous = 0;
            for (int n = 0; n < 3; ++n) {
                PenguinProblem p = v.problem(r, previous);
                Equation e{p.upper(), p.op, p.lower()};
                SCOPED_TRACE(expressionText(e, Spacing::Spaced));
                EXPECT_EQ(p.op, rule.op);
                EXPECT_EQ(p.r3, 0);
                EXPECT_TRUE(rule.uppers.count(p.upper()));
                EXPECT_TRUE(rule.lowers.count(p.lower()));
                EXPECT_TRUE(rule.onesAnswers.count(p.ans1));
                EXPECT_EQ(p.result(), e.value()) << "no carry, no borrow";
                EXPECT_EQ(p.ans2, p.r1);
                if (rule.tensIsOne) {
                    EXPECT_EQ(p.ans2, 1);
                }
                EXPECT_NE(p.ans1, p.ans2);
                EXPECT_NE(p.ans1, previous);
                auto [first, second] = v.distractors(r, p.ans1, p.ans2);
                EXPECT_TRUE(within(first, rule.firstDistractor.first, rule.firstDistractor.second));
                EXPECT_TRUE(
                    within(second, rule.secondDistractor.first, rule.secondDistractor.second));
                std::set<int> panel{p.ans1, p.ans2, first, second};
                EXPECT_EQ(panel.size(), 4U) << "four different digits, so one bubble each";
                uppers.insert(p.upper());
                lowers.insert(p.lower());
                ones.insert(p.ans1);
                previous = p.ans1;
            }
        }
        // Every number the rule allows comes up, but for the few the answers' rules forbid.
        for (int u : rule.uppers) {
            bool forbidden = v.op == Op::Plus && u % 10 == 3 && u / 10 == 9;  // 93 + 6 has 9 9
            EXPECT_EQ(uppers.count(u), forbidden ? 0U : 1U) << u;
        }
        EXPECT_EQ(lowers, rule.lowers);
        EXPECT_EQ(ones, rule.onesAnswers);
    }
}

TEST(ArcticPenguin, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::ByScreenShape, HomePlace::Corner,
                                HomePlace::ByScreenShape};
    checkHomePlaces(arcticPenguinVariants(), places);
}

// The art meets the game on every row at 4:3 and 21:9: the play area stands 1.01 H tall, so that
// its slides are a quarter of the screen, its backdrop covers the screen and its play stays in the
// central 4:3; the blown bubble ends on the launch point; the groups by name are exactly the
// game's; the markers stand on their blanks; the small celebration starts as a seed.
TEST(ArcticPenguin, TheArtMeetsTheGame)
{
    for (const ArcticPenguinVariant& v : arcticPenguinVariants()) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(int(width)));
            const double W = width, H = Engine::H;
            GameRun g(v.name, {.width = width});
            g.run(100);
            g.leave();
            Clip stage = g.engine().stage(), play = g.root().child("mainMc");
            EXPECT_NEAR(play.bounds(stage).h, 1.01 * H, 0.5);
            EXPECT_NEAR(play.scaleY() * slideDistance, 0.263 * H, 0.005 * H);
            Rect bg = play.child("bg").bounds(stage);
            EXPECT_LE(bg.x, 0);
            EXPECT_GE(bg.right(), W);
            for (std::string_view name :
                 {"p1", "panel", "o1buBoBd", "o1buBoU1", "o1buBoB3", "sign"}) {
                Rect r = play.child(name).bounds(stage);
                EXPECT_GE(r.x, W / 2 - 2 * H / 3) << name;
                EXPECT_LE(r.right(), W / 2 + 2 * H / 3) << name;
            }
            std::vector<std::string> effects, digits;
            for (const Clip& c : play.children()) {
                if (c.name().find('x') != std::string::npos) effects.push_back(c.name());
                if (c.name().find("o1buBo") != std::string::npos) digits.push_back(c.name());
            }
            EXPECT_EQ(effects, (std::vector<std::string>{"x2", "x3"}));
            EXPECT_EQ(digits.size(), 8U);
            EXPECT_EQ(bool(play.find("ch1")), v.pace.markers);
            if (v.pace.markers) {
                EXPECT_EQ(play.child("ch1").position(), play.child("o1buBoB3").position());
                EXPECT_EQ(play.child("ch2").position(), play.child("o1buBoB2").position());
            }
            EXPECT_GT(play.child("panel").totalFrames(), panelRestFrame);
            Clip p1 = play.child("p1");
            p1.gotoAndStop(2);
            Clip blow = p1.child("blow");
            ASSERT_GE(blow.totalFrames(), blowDigitFrame);
            blow.gotoAndStop(blow.totalFrames());
            Point end = centreIn(blow.child("o1buBoX1"), play),
                  launch = play.child("o1buBo").position();
            EXPECT_NEAR(end.x, launch.x, 2);
            EXPECT_NEAR(end.y, launch.y, 2);
            double seed = g.root().child("victoryAnimation").bounds(stage).h;
            EXPECT_TRUE(seed >= 0.05 * H && seed <= 0.09 * H) << seed;
        }
    }
}

// --- Games played ---

Clip play(GameRun& g)
{
    return g.root().child("mainMc");
}

Clip bubble(GameRun& g, int k)
{
    return play(g).child("panel").child("insidePanel").child("jp" + std::to_string(k));
}

// The bubble that shows `text`.
Clip bubbleShowing(GameRun& g, const std::string& text)
{
    for (int k = 1; k <= 4; ++k) {
        if (bubble(g, k).child("txt").text() == text) return bubble(g, k);
    }
    return {};
}

std::set<std::pair<double, double>> places(GameRun& g)
{
    std::set<std::pair<double, double>> out;
    for (int k = 1; k <= 4; ++k) out.insert({bubble(g, k).x(), bubble(g, k).y()});
    return out;
}

// Runs until the panel of the next problem has come to rest.
bool untilThePanelRests(GameRun& g)
{
    Clip panel = play(g).child("panel");
    if (!g.runUntil([&] { return panel.visible() && panel.currentFrame() == panelRestFrame; }))
        return false;
    g.run(2500);
    return true;
}

Point centre(GameRun& g, const Clip& c)
{
    return c.bounds(g.engine().stage()).centre();
}

void press(GameRun& g, const Clip& b, Point to)
{
    g.engine().pointerDown(centre(g, b));
    g.run(50);
    g.engine().pointerMove(to);
    g.run(50);
}

void drop(GameRun& g, const Clip& b, const Clip& onto)
{
    Point to = centre(g, onto);
    press(g, b, to);
    g.engine().pointerUp(to);
    g.run(100);
}

// The digits of the result, worked out from the column sum as it stands on the board.
struct Answer
{
    std::string ones, tens;
};

Answer answerOf(GameRun& g)
{
    Clip p = play(g);
    auto digit = [&](std::string_view name) {
        return std::stoi(p.child(name).child("txt").text());
    };
    const int r1 = digit("o1buBoU1"), r2 = digit("o1buBoU2"), r4 = digit("o1buBoD2");
    const bool plus = p.child("sign").currentLabel() == "plus";
    return {std::to_string(plus ? r2 + r4 : r2 - r4), std::to_string(r1)};
}

// Whether a file whose name holds `part` was asked for since the log held `since` records.
bool askedSince(GameRun& g, size_t since, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return std::any_of(log.begin() + long(since), log.end(), [&](const SoundRecord& r) {
        return r.file.find(part) != std::string::npos;
    });
}

// A wrong digit on the ones blank is refused with the penguin's droop and comes back; any digit
// on the tens blank before the ones digit comes back without a sound; the right digits solve it.
// A bubble then held through the solve is back on its place before the next shuffle, so the
// four places stay the same four.
TEST(ArcticPenguin, DropsAndABubbleHeldThroughTheSolve)
{
    for (std::string_view name : {"ArcticPenguin_add_20NX", "ArcticPenguin_sub_2d_by1dNX"}) {
        SCOPED_TRACE(std::string(name));
        GameRun g(name);
        ASSERT_TRUE(untilThePanelRests(g));
        const auto before = places(g);
        ASSERT_EQ(before.size(), 4U);
        Clip p = play(g);
        const auto [ones, tens] = answerOf(g);
        Clip onesBlank = p.child("o1buBoB3"), tensBlank = p.child("o1buBoB2");

        Clip tensBubble = bubbleShowing(g, tens);
        Point home = tensBubble.position();
        size_t asked = g.soundsAsked();
        drop(g, tensBubble, tensBlank);
        EXPECT_EQ(tensBubble.position(), home);
        EXPECT_TRUE(tensBubble.visible());
        EXPECT_TRUE(tensBlank.child("txt").text().empty());
        for (size_t k = asked; k < g.engine().soundLog().size(); ++k)
            EXPECT_NE(g.engine().soundLog()[k].file.find("Sfx pick.mp3"), std::string::npos);

        drop(g, tensBubble, onesBlank);
        EXPECT_EQ(p.child("p1").currentLabel(), "wrong");
        EXPECT_EQ(tensBubble.position(), home);
        EXPECT_TRUE(tensBubble.visible());
        EXPECT_TRUE(onesBlank.child("txt").text().empty());
        g.run(1500);

        drop(g, bubbleShowing(g, ones), onesBlank);
        EXPECT_EQ(onesBlank.child("txt").text(), ones);
        EXPECT_TRUE(tensBlank.visible() || p.child("ch2").visible());
        drop(g, tensBubble, tensBlank);
        EXPECT_EQ(p.child("p1").currentLabel(), "cheer");

        Clip other = bubble(g, 3);
        press(g, other, {40, 40});
        ASSERT_NE(other.position(), home);
        ASSERT_TRUE(g.runUntil([&] { return !g.root().child("victoryAnimation").visible(); }));
        EXPECT_EQ(places(g), before);
        g.engine().pointerUp({40, 40});
        ASSERT_TRUE(untilThePanelRests(g));
        EXPECT_EQ(places(g), before);
    }
}

// What the within-20 and the two-digit games do differently, row by row: how long the panel
// slides in, whether the open ones blank shows itself or a marker stands for it, whether a drop
// the blank takes pops (a wrong one too, before "Try again"), and whether the next problem starts
// halfway through the small celebration or at its end.
TEST(ArcticPenguin, EachRowKeepsItsPace)
{
    for (const ArcticPenguinVariant& v : arcticPenguinVariants()) {
        SCOPED_TRACE(std::string(v.name));
        GameRun g(v.name);
        Clip p = play(g), panel = p.child("panel"), onesBlank = p.child("o1buBoB3"),
             tensBlank = p.child("o1buBoB2");
        ASSERT_TRUE(g.runUntil([&] { return panel.visible(); }));
        const Millis shown = g.engine().now();
        ASSERT_TRUE(g.runUntil([&] { return !g.engine().isTweening(panel); }));
        EXPECT_NEAR(double(g.engine().now() - shown), 1000 * v.pace.slideSeconds, 100);
        EXPECT_EQ(onesBlank.visible(), !v.pace.markers);
        EXPECT_FALSE(tensBlank.visible());
        if (v.pace.markers) {
            EXPECT_TRUE(p.child("ch1").visible());
        }

        const auto [ones, tens] = answerOf(g);
        size_t asked = g.soundsAsked();
        drop(g, bubbleShowing(g, tens), onesBlank);
        EXPECT_EQ(askedSince(g, asked, "BubblePop3.mp3"), v.pace.dropPop);
        EXPECT_TRUE(askedSince(g, asked, "Try again_Tovian.mp3"));
        g.run(1500);
        asked = g.soundsAsked();
        drop(g, bubbleShowing(g, ones), onesBlank);
        EXPECT_EQ(tensBlank.visible(), !v.pace.markers);
        drop(g, bubbleShowing(g, tens), tensBlank);
        EXPECT_EQ(askedSince(g, asked, "BubblePop3.mp3"), v.pace.dropPop);
        EXPECT_TRUE(tensBlank.visible());

        Clip victory = g.root().child("victoryAnimation");
        ASSERT_TRUE(victory.visible());
        int last = 0;
        ASSERT_TRUE(g.runUntil([&] {
            if (victory.visible()) last = std::max(last, victory.currentFrame());
            return !victory.visible();
        }));
        const int frames = victory.totalFrames();
        if (v.pace.nextAtMiddle) {
            EXPECT_LE(last, frames / 2 + 1);
            EXPECT_GE(last, frames / 2 - 1);
        } else {
            EXPECT_GE(last, frames - 1);
        }
    }
}

// The bubbles take drops while the panel still slides in. A ones digit placed then sends the
// first problem's hint from the tens answer to the tens blank; a problem solved then has no hint
// at all, neither now nor in the problems after it.
TEST(ArcticPenguin, AnswersWhileThePanelSlidesIn)
{
    for (bool solve : {false, true}) {
        SCOPED_TRACE(solve ? "solved" : "ones placed");
        GameRun g("ArcticPenguin_add_20NX");
        Clip p = play(g), panel = p.child("panel"), arrow = p.child("tapArrow"),
             onesBlank = p.child("o1buBoB3"), tensBlank = p.child("o1buBoB2");
        ASSERT_TRUE(g.runUntil([&] { return panel.visible(); }));
        g.run(100);
        const auto [ones, tens] = answerOf(g);
        drop(g, bubbleShowing(g, ones), onesBlank);
        ASSERT_EQ(onesBlank.child("txt").text(), ones);
        if (solve) {
            drop(g, bubbleShowing(g, tens), tensBlank);
            ASSERT_EQ(p.child("p1").currentLabel(), "cheer");
        }
        ASSERT_TRUE(g.engine().isTweening(panel)) << "the drops came after the slide";
        ASSERT_TRUE(g.runUntil([&] { return !g.engine().isTweening(panel); }));
        if (!solve) {
            Point at = tensBlank.position();
            EXPECT_TRUE(g.runUntil(
                [&] {
                    return arrow.visible() && std::hypot(arrow.x() - at.x, arrow.y() - at.y) < 4;
                },
                2500));
            continue;
        }
        // Through the celebration and the whole of the next problem's blowing, until its panel
        // has come to rest.
        bool shown = arrow.visible(), hidden = false;
        EXPECT_TRUE(g.runUntil(
            [&] {
                shown |= arrow.visible();
                hidden |= !panel.visible();
                return hidden && panel.visible() && !g.engine().isTweening(panel);
            },
            20000));
        EXPECT_FALSE(shown);
    }
}

size_t instructionsAsked(GameRun& g)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [](const SoundRecord& r) {
        return r.file.find("help mr penguin answer the equation") != std::string::npos;
    }));
}

// The instruction comes again 7 s after the last touch of a bubble, and no more once the problem
// is solved.
TEST(ArcticPenguin, TheInstructionComesBackSevenSecondsAfterTheLastTouch)
{
    GameRun g("ArcticPenguin_add_2d_by1dNX");
    ASSERT_TRUE(untilThePanelRests(g));
    Clip p = play(g), b = bubble(g, 3);
    drop(g, b, b);
    size_t asked = instructionsAsked(g);
    g.run(6800);
    EXPECT_EQ(instructionsAsked(g), asked);
    g.run(400);
    EXPECT_EQ(instructionsAsked(g), asked + 1);
    const Answer a = answerOf(g);
    drop(g, bubbleShowing(g, a.ones), p.child("o1buBoB3"));
    drop(g, bubbleShowing(g, a.tens), p.child("o1buBoB2"));
    ASSERT_EQ(p.child("p1").currentLabel(), "cheer");
    asked = instructionsAsked(g);
    g.run(8000);
    EXPECT_EQ(instructionsAsked(g), asked);
}

// Leaving with a bubble held, or while a digit flies to its column, leaves nothing running: no
// sound is asked for afterwards, nothing moves on and no end follows.
TEST(ArcticPenguin, LeavingWithABubbleHeldOrADigitInFlight)
{
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "in flight");
        GameRun g("ArcticPenguin_sub_20NX");
        Clip moving;
        if (held) {
            ASSERT_TRUE(untilThePanelRests(g));
            moving = bubble(g, 1);
            press(g, moving, {300, 300});
        } else {
            moving = play(g).child("o1buBoU2");
            ASSERT_TRUE(g.runUntil([&] { return g.engine().isTweening(moving); }));
            g.run(100);
        }
        Point at = moving.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove({10, 10});
        g.engine().pointerUp({10, 10});
        g.run(6000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(moving.position(), at);
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
