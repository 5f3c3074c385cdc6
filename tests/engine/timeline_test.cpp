#include <gtest/gtest.h>

#include "test_movies.h"

using namespace rz;
using namespace rz::build;

namespace {

struct Fixture : ::testing::Test
{
    Engine e{EngineConfig{}};
    Owner owner;
    Millis t = 0;

    // Runs exactly one frame.
    void frame()
    {
        t += 1000.0 / e.frameRate();
        while (!e.turn(t)) t += 1;
    }
};

// A root of 10 frames: "a" on 1-4, nothing on 5, another "a" on 6-10; "keep" everywhere,
// sliding from x 0 to 90.
Movie timeline(Engine& e)
{
    MovieBuilder mb;
    auto sq = test::box(mb, 10, 20);
    auto kid = mb.clip("kid", 3);
    kid.place(sq, "shape");
    auto root = mb.clip("", 10);
    root.place(kid, "a", {}, 1, 4);
    root.place(kid, "a", {}, 6, 10);
    root.place(kid, "keep", At(0, 0)).key(10, At(90, 0));
    root.label(1, "start").label(6, "second").label(6, "  ").stopAt(8);
    mb.setRoot(root);
    return test::load(e, mb);
}

}  // namespace

using Timeline = Fixture;

TEST_F(Timeline, PlaysLoopsAndStopsOnMarks)
{
    Movie m = timeline(e);
    e.stage().addChild(m.root());
    Clip root = m.root();
    EXPECT_EQ(root.currentFrame(), 1);
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_EQ(root.currentFrame(), 8);  // stopped by the mark
    frame();
    EXPECT_EQ(root.currentFrame(), 8);
    Clip kid = root.child("keep");
    EXPECT_TRUE(kid.isPlaying());  // children play on inside a stopped parent
    root.gotoAndPlay(10);
    frame();
    EXPECT_EQ(root.currentFrame(), 1);  // loops
}

TEST_F(Timeline, ChildrenPersistOnlyWhileTheirSpanLasts)
{
    Movie m = timeline(e);
    Clip root = m.root();
    Clip a = root.child("a");
    a.setProp("mark", "given");
    a.setAlpha(0.5);
    root.gotoAndStop(3);
    EXPECT_EQ(root.child("a"), a);  // same instance, keeps what code gave it
    EXPECT_EQ(root.child("a").alpha(), 0.5);
    root.gotoAndStop(5);
    EXPECT_FALSE(root.find("a"));
    root.gotoAndStop(6);
    Clip again = root.child("a");
    EXPECT_NE(again, a);  // another child of the same name comes back fresh
    EXPECT_EQ(again.currentFrame(), 1);
    EXPECT_EQ(again.prop("mark"), "");

    // Goto is synchronous: the new frame's children can be measured at once.
    EXPECT_DOUBLE_EQ(again.height(), 20);
}

TEST_F(Timeline, KeyframesMoveUntilCodeTakesOver)
{
    Movie m = timeline(e);
    Clip root = m.root();
    root.gotoAndStop(10);
    EXPECT_DOUBLE_EQ(root.child("keep").x(), 90);
    root.gotoAndStop(4);
    EXPECT_DOUBLE_EQ(root.child("keep").x(), 30);
    root.child("keep").setX(500);
    root.gotoAndStop(9);
    EXPECT_DOUBLE_EQ(root.child("keep").x(), 500);
}

TEST_F(Timeline, GotoBoundsLabelsAndScripts)
{
    Movie m = timeline(e);
    Clip root = m.root();
    root.gotoAndStop(0);
    EXPECT_EQ(root.currentFrame(), 1);
    root.gotoAndStop(99);
    EXPECT_EQ(root.currentFrame(), 10);
    root.gotoAndStop("second");
    EXPECT_EQ(root.currentFrame(), 6);
    EXPECT_EQ(root.frameLabel(), "second");
    root.gotoAndStop(7);
    EXPECT_FALSE(root.frameLabel());
    EXPECT_EQ(root.currentLabel(), "second");  // the nearest before; on a frame the first wins
    EXPECT_THROW(root.gotoAndStop("nowhere"), MissingChild);

    int runs = 0;
    root.setFrameScript(3, owner, [&] {
        ++runs;
        root.clearFrameScript(3);  // from inside itself
    });
    root.gotoAndStop(3);
    root.gotoAndStop(3);  // the current frame: no script
    root.gotoAndStop(1);
    root.gotoAndStop(3);
    EXPECT_EQ(runs, 1);

    int played = 0;
    root.setFrameScript(2, owner, [&] { ++played; });
    root.gotoAndPlay(1);
    e.stage().addChild(root);
    frame();
    EXPECT_EQ(played, 1);
    owner.cancelAll();
    root.gotoAndPlay(1);
    frame();
    EXPECT_EQ(played, 1);  // an ended owner's script runs no more
}

TEST_F(Timeline, PlayOnceActsOnceAtTheLastFrameAndHoldsNothing)
{
    Movie m = timeline(e);
    Clip root = m.root();
    e.stage().addChild(root);
    Clip kid = root.child("keep");  // three frames, looping
    std::vector<int> seenAt;
    kid.playOnce(owner, [&](const Clip& c) { seenAt.push_back(c.currentFrame()); });
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(seenAt, std::vector<int>{3});  // the script went with its first run

    // The script does not keep its clip: once nothing else holds it, it is gone.
    std::weak_ptr<Node> weak;
    {
        Clip other = root.child("a");
        weak = other.node();
        other.onceAt(2, owner, [](const Clip&) {});
        root.removeChild(other);
    }
    EXPECT_TRUE(weak.expired());
}

TEST_F(Timeline, RemovedChildrenReturnWithTheNextGoto)
{
    Movie m = timeline(e);
    Clip root = m.root();
    Clip keep = root.child("keep");
    root.removeChild(keep);
    e.stage().addChild(root);
    root.play();
    frame();
    EXPECT_FALSE(root.find("keep"));
    root.gotoAndStop(5);
    Clip back = root.child("keep");
    EXPECT_NE(back, keep);
}

TEST_F(Timeline, UnloadedMoviesRunNoScripts)
{
    Movie m = timeline(e);
    Clip kid = m.root().child("keep");
    int runs = 0;
    kid.setFrameScript(2, owner, [&] { ++runs; });
    e.stage().addChild(m.root());
    Clip held = m.root();
    m.unload();
    e.stage().addChild(held);  // even when someone puts it back
    frame();
    EXPECT_EQ(runs, 0);
}

TEST_F(Timeline, SizesRotationAndSpaces)
{
    MovieBuilder mb;
    auto sq = test::box(mb, 100, 50);
    auto root = mb.clip();
    root.place(sq, "sq", At(10, 10));
    mb.setRoot(root);
    Movie m = test::load(e, mb);
    Clip r = m.root();
    EXPECT_DOUBLE_EQ(r.width(), 100);
    r.setHeight(100);
    EXPECT_DOUBLE_EQ(r.scaleY(), 2);
    EXPECT_DOUBLE_EQ(r.width(), 100);
    r.setRotation(270);
    EXPECT_DOUBLE_EQ(r.rotation(), -90);
    r.setRotation(180);
    EXPECT_DOUBLE_EQ(r.rotation(), 180);
    r.setRotation(0);
    r.moveTo({100, 0});
    e.stage().addChild(r);
    Point g = r.child("sq").localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(g.x, 110);
    EXPECT_DOUBLE_EQ(g.y, 20);
    Rect b = r.child("sq").bounds(e.stage());
    EXPECT_DOUBLE_EQ(b.h, 100);

    // Hidden children count in bounds; overlap works hidden and off screen.
    Clip far = e.createClip("far");
    far.drawRect({0, 0, 10, 10}, test::red);
    far.moveTo({-5000, -5000});
    far.hide();
    e.stage().addChild(far);
    Clip near = e.createClip("near");
    near.drawRect({0, 0, 10, 10}, test::red);
    near.moveTo({-4995, -4995});
    e.stage().addChild(near);
    EXPECT_TRUE(far.hitTestObject(near));
}
