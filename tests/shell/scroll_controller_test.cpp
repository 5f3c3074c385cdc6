// The scroll controller on its own: a strip of buttons in a window, driven by a finger.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "shell/scroll_controller.h"

using namespace rz;
using namespace rz::shell;

namespace {

struct Scroll : ::testing::Test
{
    Engine e{EngineConfig{}};
    Owner owner;
    RectangleSprite box{e, 0xFFFFFF, 0, 0, 1024, 768, 0};
    Clip strip = e.createClip("strip");
    ScrollController sc{e};
    int taps = 0;

    // A strip `length` long of 100-wide buttons, in a 1024-wide window.
    void attach(double length, double ratio = 1)
    {
        e.stage().addChild(box);
        box.clip().addChild(strip);
        for (double x = 0; x + 100 <= length; x += 200) {
            Clip b = e.createClip("button");
            b.drawRect({0, 0, 100, 100}, Color{200, 0, 0, 255});
            b.moveTo({x, 300});
            b.onTap(owner, [this] { ++taps; });
            strip.addChild(b);
        }
        sc.verticalScrollingEnabled = false;
        sc.addScrollControll(strip, box, {0, 0, 1024, 768}, std::nullopt, 1, ratio);
    }
    double t = 0;
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) e.turn(t += 1000.0 / 24);
    }
    void drag(double from, double by, int steps)
    {
        e.pointerDown({from, 350});
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            e.pointerMove({from + by * i / steps, 350});
        }
        frames(1);
        e.pointerUp({from + by, 350});
    }
    double x() const { return sc.givescrollPosition().x; }
};

TEST_F(Scroll, TheExtentIsTheMeasuredWidthTimesTheRatio)
{
    attach(3000, 0.95);
    EXPECT_EQ(sc.extent().w, std::trunc(2900 * 0.95));
    EXPECT_EQ(sc.window().w, 1024);
}

TEST_F(Scroll, AFlingGlidesOnAndSlowsToRest)
{
    attach(4000);
    drag(800, -300, 6);
    double released = x();
    frames(12);
    double early = x() - released;
    frames(12);
    double late = x() - released - early;
    EXPECT_GT(early, 0);
    EXPECT_GT(early, late);
    frames(24 * 20);
    EXPECT_FALSE(sc.moving());
}

TEST_F(Scroll, PastAnEdgeTheWindowSpringsBackExactlyOntoIt)
{
    attach(4000);
    const struct
    {
        double from, by, edge;
    } cases[] = {{100, 400, 0}, {900, -6000, 3900 - 1024}};
    for (auto& c : cases) {
        drag(c.from, c.by, 12);
        frames(24 * 10);
        EXPECT_EQ(x(), c.edge);
        EXPECT_FALSE(sc.moving());
    }
}

TEST_F(Scroll, AShortStripMovesUnderTheFingerAndReturnsToZero)
{
    attach(600);
    e.pointerDown({500, 350});
    for (int i = 1; i <= 5; ++i) {
        frames(1);
        e.pointerMove({500 - 40.0 * i, 350});
    }
    frames(1);
    EXPECT_GT(x(), 0);
    e.pointerUp({300, 350});
    frames(24 * 5);
    EXPECT_EQ(x(), 0);
}

TEST_F(Scroll, ATapAtRestReachesTheButtonAndAPressDuringAGlideDoesNot)
{
    attach(4000);
    e.pointerDown({50, 350});
    e.pointerUp({50, 350});
    EXPECT_EQ(taps, 1);
    drag(900, -400, 4);
    frames(2);
    ASSERT_TRUE(sc.moving());
    double at = x();
    e.turn(t += 10);  // between two frames, as a finger comes
    e.pointerDown({500, 350});
    e.pointerUp({500, 350});
    EXPECT_EQ(taps, 1);
    frames(24);
    EXPECT_NEAR(x(), at, 60);  // the tap halted the glide
}

// As the window loop delivers them: an input event carries the clock of the turn before it, and
// the loop turns after it. A press that comes first after a frame thus bears that frame's time.
TEST_F(Scroll, AQuickTapHaltsAGlideWhereverItFallsBetweenFrames)
{
    attach(40000);
    const double period = 1000.0 / 24;
    auto eventAt = [&](double when, auto deliver) {
        while (t + period < when) frames(1);
        deliver();
        e.turn(when);
    };
    for (double after : {0.0, 1.0, 15.0, 30.0, 40.0}) {
        for (double held : {5.0, 20.0, 35.0, 49.0, 80.0}) {
            SCOPED_TRACE(fmt::format("{} ms after a frame, held {} ms", after, held));
            drag(900, -400, 4);
            frames(2);
            ASSERT_TRUE(sc.moving());
            const double frame = t;
            eventAt(frame + after, [&] { e.pointerDown({500, 350}); });
            eventAt(frame + after + held, [&] { e.pointerUp({500, 350}); });
            const double at = x();
            frames(24);
            EXPECT_EQ(x(), at);
            EXPECT_FALSE(sc.moving());
        }
    }
}

TEST_F(Scroll, AnAnimatedMoveRunsAtTheSpeedItsDistanceGives)
{
    attach(4000);
    sc.scrollTo({600, 0}, true);
    frames(24 * 3 / 2);
    EXPECT_NEAR(x(), 300, 10);
    frames(24 * 3 / 2 + 2);
    EXPECT_EQ(x(), 600);
    EXPECT_FALSE(sc.moving());
}

// A pack that arrives rebuilds the topic screen from inside a frame, which can end the strip's
// controller in the very turn its bars finish fading: nothing of the fade may run after it.
TEST_F(Scroll, EndingInTheTurnItsBarsFinishFadingIsSafe)
{
    e.stage().addChild(box);
    box.clip().addChild(strip);
    auto gone = std::make_unique<ScrollController>(e);
    gone->verticalScrollingEnabled = false;
    gone->addScrollControll(strip, box, {0, 0, 1024, 768}, std::nullopt, 1, 1);
    drag(800, -300, 6);
    for (int i = 0; i < 24 * 30 && gone; ++i) {
        // The turn in which the fade's delay fires is the turn it finishes in.
        size_t armed = e.live().timers;
        e.later([&, armed] {
            if (e.live().timers < armed) gone.reset();
        });
        frames(1);
    }
    EXPECT_FALSE(gone) << "the bars never faded";
    frames(24);
}

TEST_F(Scroll, DetachingShowsTheWholeContentAndReadsTheOrigin)
{
    attach(4000);
    sc.scrollTo({500, 0});
    EXPECT_EQ(x(), 500);
    sc.removeScrollControll();
    EXPECT_EQ(sc.givescrollPosition(), (Point{0, 0}));
    EXPECT_EQ(strip.width(), 3900);
    sc.removeScrollControll();
}

}  // namespace
