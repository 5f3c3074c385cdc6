// The shooting games followed through their states on their own movies.

#include <gtest/gtest.h>

#include <set>

#include "games/base/arithmetic.h"
#include "games/math/shoot/ShootTheBubbles.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

int boardAnswer(GameRun& g)
{
    Equation e;
    std::string text = g.root().at("pallet.fields1.txt").text() +
                       g.root().at("pallet.fields2.txt").text() +
                       g.root().at("pallet.fields3.txt").text();
    return readExpression(text, &e) ? e.value() : -1;
}

// What a child taps for the right answer in each family, when the screen offers it.
struct Family
{
    std::vector<std::string> classes;
    std::function<Clip(GameRun&)> rightOption;
};

Clip rivorCannon(GameRun& g)
{
    Equation e;
    std::string text;
    for (const char* b : {"box", "box2", "box3"}) text += g.root().at(b).child("textFields").text();
    if (!readExpression(text, &e) || g.root().child("box5").child("textFields").visible())
        return {};
    for (auto& can : g.root().child("container").childrenNamedLike("can")) {
        if (can.child("txt").text() == std::to_string(e.value())) return can;
    }
    return {};
}

Clip balloon(GameRun& g)
{
    if (g.root().at("pallet.fields5.txt").text() != "?") return {};
    for (auto& b : g.root().childrenNamedLike("box")) {
        if (b.currentFrame() == 1 && b.child("textFields").text() == std::to_string(boardAnswer(g)))
            return b;
    }
    return {};
}

Clip bubble(GameRun& g)
{
    if (g.root().at("pallet.fields5.txt").text() != "?") return {};
    for (const char* name : {"opt1", "opt2", "opt3"}) {
        Clip b = g.root().child(name);
        if (b.at("abc.bub.txt").text() == std::to_string(boardAnswer(g))) return b;
    }
    return {};
}

const Family families[] = {
    {namesOf(rivorAdadiVariants()), rivorCannon},
    {namesOf(rerozOzivadeVariants()), balloon},
    {namesOf(shootTheBubblesVariants()), bubble},
};

// The archery table's rows: sums within 20, two-digit sums, differences within 20, two-digit
// differences.
const std::vector<std::string>& bubbleClasses = families[2].classes;

// Taps the right option every few frames until the game ends; taps while nothing takes them go
// nowhere, as they would for a child.
bool playToTheEnd(GameRun& g, const std::function<Clip(GameRun&)>& right)
{
    int frames = 0;
    return g.runUntil(
        [&] {
            if (++frames % 6 == 0) {
                if (Clip c = right(g)) g.tap(c);
            }
            return g.ends() > 0;
        },
        5 * 60 * 1000);
}

// Three right answers end every shooting game, also when no voice can be played: a voice that
// cannot be played counts as ended, so the read-outs go on.
TEST(Shooting, ThreeRightAnswersEndTheGameWithOrWithoutSound)
{
    for (bool silent : {false, true}) {
        for (const Family& f : families) {
            for (const std::string& cls : f.classes) {
                SCOPED_TRACE(cls + (silent ? ", silent" : ""));
                GameRun g(cls, {.silent = silent});
                ASSERT_TRUE(playToTheEnd(g, f.rightOption));
                EXPECT_EQ(g.ends(), 1);
                EXPECT_FALSE(g.home().visible());
                EXPECT_TRUE(g.quiet());
            }
        }
    }
}

// The celebration after a problem has its class's height: 0.09 H in the first cannon game, 0.07 H
// in every other.
TEST(Shooting, TheSmallCelebrationHasItsClassSize)
{
    for (const Family& f : families) {
        for (const std::string& cls : f.classes) {
            SCOPED_TRACE(cls);
            GameRun g(cls);
            Clip small = g.root().child("victoryAnimation");
            int frames = 0;
            ASSERT_TRUE(g.runUntil([&] {
                if (++frames % 6 == 0) {
                    if (Clip c = f.rightOption(g)) g.tap(c);
                }
                // The movie holds it out of sight until the game brings it to the middle.
                return small.visible() && small.x() > 0;
            }));
            double want = cls == families[0].classes.front() ? 0.09 : 0.07;
            EXPECT_NEAR(small.height(), want * Engine::H, 0.5);
        }
    }
}

// The cannon game's final celebration covers the screen while the finished equation stays lit
// under it; its prize stands clear of every sign, so the child still reads the sum, and clear of
// the cloud, whose face would otherwise peek round it.
TEST(Shooting, TheFinalPrizeLeavesTheEquationInSight)
{
    for (const std::string& cls : families[0].classes) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(cls + " at " + std::to_string(int(width)));
            GameRun g(cls, {.width = width});
            Clip end = g.root().child("victoryAnimationEnd");
            int frames = 0;
            ASSERT_TRUE(g.runUntil(
                [&] {
                    if (++frames % 6 == 0) {
                        if (Clip c = rivorCannon(g)) g.tap(c);
                    }
                    return end.visible() && end.x() > 0;
                },
                5 * 60 * 1000));
            g.run(1000);  // the prize has popped up and rests
            Clip show = end.find("confity") ? end.child("confity") : end;
            Clip prize = show.children().back();
            Rect p = prize.bounds(Clip());
            EXPECT_GT(p.h, 0.2 * Engine::H);
            for (auto& box : g.root().childrenNamedLike("box")) {
                EXPECT_FALSE(p.intersects(box.child("textFields").bounds(Clip())))
                    << "the prize covers " << box.name();
            }
            Clip cloud = g.root().child("cloud");
            ASSERT_TRUE(cloud.visible());
            EXPECT_FALSE(p.intersects(cloud.bounds(Clip()))) << "the prize covers the cloud";
            EXPECT_TRUE(p.x >= 0 && p.y >= 0) << "the prize stands on the screen";
        }
    }
}

// Leaving at once, before the music has been heard, or in the middle of the read-out: from then
// on nothing sounds and nothing is armed, so no music can start over the menus.
TEST(Shooting, LeavingSilencesTheGameForGood)
{
    for (const Family& f : families) {
        for (const std::string& cls : f.classes) {
            SCOPED_TRACE(cls);
            for (bool midway : {false, true}) {
                GameRun g(cls);
                if (midway) {
                    int frames = 0;
                    ASSERT_TRUE(g.runUntil([&] {
                        if (++frames % 6 == 0) {
                            if (Clip c = f.rightOption(g)) g.tap(c);
                        }
                        // The read-out has begun when the board or the box shows the answer.
                        return !f.rightOption(g) && frames > 200;
                    }));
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
}

// The verdict is what the arrow's tip touches, so the art decides whether a right tap is right:
// every bubble's arc must touch that bubble and no other, on every screen shape.
TEST(ShootTheBubbles, EveryArcTouchesTheAimedBubbleOnEveryScreen)
{
    for (double width : {1024.0, 1152.0, 1153.0, 1280.0, 1366.0, 1536.0, 1792.0}) {
        for (const char* aimed : {"opt1", "opt2", "opt3"}) {
            SCOPED_TRACE(std::to_string(int(width)) + " " + aimed);
            GameRun g(bubbleClasses[0], {.width = width});
            g.run(200);
            Clip archer = g.root().child("player");
            g.tap(g.root().child(aimed));
            ASSERT_EQ(archer.currentLabel(), "shooting");
            std::set<std::string> popped;
            ASSERT_TRUE(g.runUntil([&] {
                for (const char* name : {"opt1", "opt2", "opt3"}) {
                    if (g.root().child(name).currentFrame() > 1) popped.insert(name);
                }
                std::string now = archer.currentLabel().value_or("");
                return now == "right" || now == "wrong";
            }));
            EXPECT_EQ(popped, std::set<std::string>{aimed});
        }
    }
}

// The bottom bubble's arc is flatter only on screens wider than 3:2; the others never change.
TEST(ShootTheBubbles, TheLaunchAngleFollowsTheBubbleAndTheScreen)
{
    const double H = Engine::H;
    struct Case
    {
        int bubble;
        double width, radians;
    } cases[] = {{1, 1024, -0.68},    {1, 1792, -0.68},       {3, 1024, -0.48}, {3, 1792, -0.48},
                 {2, 1.5 * H, -0.18}, {2, 1.5 * H + 1, -0.3}, {2, 1024, -0.18}};
    for (auto& c : cases)
        EXPECT_EQ(launchAngle(c.bubble, c.width, H), c.radians) << c.bubble << " at " << c.width;
}

// Leaving during a flight or the transition between problems: the bubbles take no more taps and
// no frame script of the game runs when its clip reaches the frame.
TEST(ShootTheBubbles, LeavingDisarmsTheBubblesAndTheFrameScripts)
{
    {
        GameRun g(bubbleClasses[2]);
        g.run(200);
        g.tap(bubble(g));
        g.run(200);
        g.leave();
        Clip archer = g.root().child("player");
        archer.gotoAndStop("idle");
        size_t asked = g.soundsAsked();
        for (const char* name : {"opt1", "opt2", "opt3"}) g.tap(g.root().child(name));
        g.run(3000);
        EXPECT_EQ(archer.currentLabel(), "idle");
        EXPECT_EQ(g.soundsAsked(), asked);
    }
    {
        GameRun g(bubbleClasses[1]);
        int frames = 0;
        Clip cover = g.root().child("transitioneffects");
        ASSERT_TRUE(g.runUntil([&] {
            if (++frames % 6 == 0) {
                if (Clip c = bubble(g)) g.tap(c);
            }
            return cover.visible();
        }));
        std::string board = g.root().at("pallet.fields1.txt").text();
        g.leave();
        size_t asked = g.soundsAsked();
        g.run(5000);
        EXPECT_TRUE(cover.visible());
        EXPECT_EQ(cover.currentFrame(), 1);
        EXPECT_EQ(g.root().at("pallet.fields1.txt").text(), board);
        EXPECT_EQ(g.soundsAsked(), asked);
    }
}

}  // namespace
}  // namespace rz::games::math
