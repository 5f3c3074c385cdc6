// Pieces that follow the finger and come home, and the hand that shows the way.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "games/base/drag.h"

namespace rz::games {
namespace {

// Both pieces are children of `box`, so `box.indexOf` tells how they stack: a at 0 and b at 1
// until something raises one. `drag` is declared after the engine, owner and log it uses, so it is
// destroyed before them.
struct DragFixture : ::testing::Test
{
    Engine e{EngineConfig{}};
    Owner owner;
    Clip box = e.createClip("box"), a = e.createClip("a"), b = e.createClip("b");
    std::vector<std::string> log;
    Dragging drag{e, owner, [this](const Clip& p) { log.push_back("pick " + p.name()); },
                  [this](const Clip& p) { log.push_back("drop " + p.name()); }};

    void SetUp() override
    {
        e.stage().addChild(box);
        for (auto* c : {&a, &b}) {
            c->drawRect({-40, -40, 80, 80}, Color::rgb(0x3D8BFD));
            box.addChild(*c);
        }
        a.moveTo({100, 100});
        b.moveTo({300, 100});
    }
    void press(Point p) { e.pointerDown(p); }
};

TEST_F(DragFixture, APieceFollowsTheFingerKeepingItsGrabAndRisesOverItsSiblings)
{
    drag.arm(a);
    drag.arm(b);
    // The press lands 10 right of and 10 above a's origin. That offset is kept, so a finger at
    // (410, 290) puts the piece at (400, 300).
    press({110, 90});
    EXPECT_EQ(drag.held(), a);
    EXPECT_EQ(box.indexOf(a), 1);
    e.pointerMove({410, 290});
    EXPECT_EQ(a.position(), (Point{400, 300}));
    e.pointerUp({410, 290});
    EXPECT_EQ(log, (std::vector<std::string>{"pick a", "drop a"}));
    EXPECT_FALSE(drag.held());
    drag.sendHome(a);
    EXPECT_EQ(a.position(), (Point{100, 100}));
}

TEST_F(DragFixture, TheReleaseCountsWhereverItHappensAndADisarmedPieceStays)
{
    drag.arm(a);
    press({300, 100});  // b is not armed
    e.pointerUp({300, 100});
    EXPECT_TRUE(log.empty());
    press({100, 100});
    e.pointerMove({5000, 100});
    // A cancelled pointer ends the drag through the same drop callback as a release, so the log
    // holds two lines from here on.
    e.pointerCancel();  // let go outside the window
    EXPECT_EQ(log.back(), "drop a");
    EXPECT_FALSE(a.dragging());
    drag.disarm(a);
    EXPECT_FALSE(drag.armed(a));
    press({100, 100});
    e.pointerUp({100, 100});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DragFixture, TheStackingOrderCanComeBackAtTheRelease)
{
    Dragging keeping(e, owner, {}, {}, DragOptions{.restoreOrder = true});
    keeping.arm(a);
    press({100, 100});
    EXPECT_EQ(box.indexOf(a), 1);
    e.pointerUp({100, 100});
    EXPECT_EQ(box.indexOf(a), 0);
    // Left armed, `keeping` would answer the next press as well and raise the piece that `flat`
    // must leave at index 0.
    keeping.disarm(a);
    // Or the piece stays in its place among its siblings while it is held.
    Dragging flat(e, owner, {}, {}, DragOptions{.raise = false});
    flat.arm(a);
    press({100, 100});
    EXPECT_TRUE(a.dragging());
    EXPECT_EQ(box.indexOf(a), 0);
    e.pointerUp({100, 100});
}

TEST_F(DragFixture, EndingTheOwnerMidDragLeavesNothingOnTheFinger)
{
    drag.arm(a);
    press({100, 100});
    ASSERT_TRUE(a.dragging());
    // Cancelling the owner ends the drag without calling drop, so the log keeps its one line and
    // the later move carries nothing.
    owner.cancelAll();
    EXPECT_FALSE(a.dragging());
    e.pointerMove({200, 200});
    e.pointerUp({200, 200});
    EXPECT_EQ(a.position(), (Point{100, 100}));
    EXPECT_EQ(log, (std::vector<std::string>{"pick a"}));
    EXPECT_EQ(e.live().pointerHandlers, 0u);
    EXPECT_EQ(e.live().drags, 0u);
}

TEST_F(DragFixture, TheHintHandShowsTheWayAgainAndAgainUntilStopped)
{
    Clip hand = e.createClip("hand");
    hand.drawRect({0, 0, 20, 20}, Color::rgb(0xFFD6B0));
    e.stage().addChild(hand);
    HintHand hint;
    hint.start(e, owner, hand,
               {.from =
                    [] {
                        return Point{0, 0};
                    },
                .to =
                    [] {
                        return Point{100, 0};
                    },
                .seconds = 1,
                .delay = 0.5});
    Millis t = 0;
    auto run = [&](Millis ms) {
        // `t` lives outside the lambda, so each run goes on from the last and may pass its end by
        // less than a frame: 400 ms takes ten turns, to about 417 ms.
        for (Millis end = t + ms; t < end;) e.turn(t += 1000.0 / 24);
    };
    run(400);
    EXPECT_DOUBLE_EQ(hand.x(), 0);  // waits at the piece first
    run(1150);
    // A pass is half a second of waiting and a second of travel, so about 1.58 s is early in the
    // second pass and about 2.58 s is well into its travel.
    EXPECT_LT(hand.x(), 10);  // arrived, and back at the piece for the next pass
    run(1000);
    EXPECT_GT(hand.x(), 20);
    EXPECT_FALSE(hand.mouseEnabled());
    hint.stop();
    EXPECT_FALSE(hand.visible());
    EXPECT_EQ(e.live().tweens, 0u);
}

}  // namespace
}  // namespace rz::games
