#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "test_movies.h"

using namespace rz;

namespace {

struct Loop : ::testing::Test
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "rozuv-loop-test";
    Engine e{[this] {
        EngineConfig c;
        c.soundLength = [](const std::filesystem::path& p) {
            return p.filename() == "bad.mp3" ? -1.0 : 500.0;
        };
        return c;
    }()};
    Owner owner;
    Millis t = 0;

    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        for (auto name : {"voice.mp3", "bad.mp3"}) std::ofstream(dir / name) << "x";
    }
    void runFor(Millis ms)
    {
        Millis end = t + ms;
        while (t < end) {
            t = std::min(end, std::max(t + 0.001, e.nextWake()));
            e.turn(t);
        }
    }
    int frames(int n)
    {
        int ran = 0;
        while (ran < n) {
            t = std::max(t, e.nextWake());
            ran += e.turn(t);
            t += 0.001;
        }
        return ran;
    }
};

}  // namespace

TEST_F(Loop, TimersFireByDeadlineThenArmingOrder)
{
    std::vector<int> order;
    e.delay(owner, 100, [&] { order.push_back(1); });
    e.delay(owner, 50, [&] { order.push_back(2); });
    e.delay(owner, 100, [&] { order.push_back(3); });
    Timer rep = e.timer(owner, 40, 3, [&] { order.push_back(9); });
    rep.start();
    rep.start();  // no effect while running
    runFor(200);
    EXPECT_EQ(order, (std::vector<int>{9, 2, 9, 1, 3, 9}));
    EXPECT_FALSE(rep.running());
    rep.reset();
    EXPECT_EQ(rep.count(), 0);

    // Nothing completes inside the call that started it, even with no delay.
    bool fired = false;
    e.delay(owner, 0, [&] { fired = true; });
    EXPECT_FALSE(fired);
    e.turn(t);
    EXPECT_TRUE(fired);
}

TEST_F(Loop, AFrameIsNeverSkippedHoweverLate)
{
    uint64_t before = e.frameCount();
    e.turn(t + 10000);  // ten seconds late
    EXPECT_EQ(e.frameCount(), before + 1);
    e.turn(t + 10000);
    EXPECT_EQ(e.frameCount(), before + 1);
    e.setFrameRate(0);
    bool timer = false;
    e.delay(owner, 10, [&] { timer = true; });
    e.turn(t + 20000);
    EXPECT_TRUE(timer);  // timers run while the frame rate is 0
    EXPECT_EQ(e.frameCount(), before + 1);
}

TEST_F(Loop, TweensEaseOverwriteAndComplete)
{
    Clip c = e.createClip("c");
    e.stage().addChild(c);
    bool done = false, firstDone = false;
    e.tweenTo(owner, c, 1.0, {.x = 100, .y = 50}, {.onComplete = [&] { firstDone = true; }});
    frames(6);
    EXPECT_GT(c.x(), 0);
    // Takes x from the first tween; the first keeps y and still completes.
    e.tweenTo(owner, c, 0.5, {.x = -100},
              {.ease = Easing::Linear, .onComplete = [&] { done = true; }});
    frames(30);
    EXPECT_TRUE(done);
    EXPECT_TRUE(firstDone);
    EXPECT_DOUBLE_EQ(c.x(), -100);
    EXPECT_DOUBLE_EQ(c.y(), 50);

    // A tween left with no property dies without its callback.
    bool silent = true;
    e.tweenTo(owner, c, 1.0, {.alpha = 0}, {.onComplete = [&] { silent = false; }});
    frames(2);
    e.tweenTo(owner, c, 0.2, {.alpha = 1});
    frames(30);
    EXPECT_TRUE(silent);

    // From: the start value shows at once, even while waiting for a delay.
    e.tweenFrom(owner, c, 0.5, {.scaleX = 0}, {.delay = 1});
    EXPECT_DOUBLE_EQ(c.scaleX(), 0);
    frames(60);
    EXPECT_DOUBLE_EQ(c.scaleX(), 1);

    // Duration 0 applies at once; its callback comes from the loop.
    bool zero = false;
    e.tweenTo(owner, c, 0, {.y = 7}, {.onComplete = [&] { zero = true; }});
    EXPECT_DOUBLE_EQ(c.y(), 7);
    EXPECT_FALSE(zero);
    frames(1);
    EXPECT_TRUE(zero);
}

TEST_F(Loop, SoundsTakeTheirLengthAndFailuresCompleteLater)
{
    bool ended = false, badEnded = false, stoppedEnded = false;
    e.play(owner, dir / "voice.mp3").onComplete(owner, [&] { ended = true; });
    Channel bad = e.play(owner, dir / "bad.mp3");
    bad.onComplete(owner, [&] { badEnded = true; });
    Channel missing = e.play(owner, dir / "absent_Tovian.mp3");
    Channel stopped = e.play(owner, dir / "voice.mp3");
    stopped.onComplete(owner, [&] { stoppedEnded = true; });
    EXPECT_FALSE(badEnded);
    runFor(100);
    EXPECT_TRUE(badEnded);
    EXPECT_FALSE(ended);
    EXPECT_NEAR(stopped.position(), 100, 1);
    stopped.stop();
    runFor(500);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(stoppedEnded);  // a stopped channel never completes
    int missingSounds = 0;
    for (auto& p : e.problems()) missingSounds += p.kind == Problem::Kind::MissingSound;
    EXPECT_EQ(missingSounds, 2);
    ASSERT_EQ(e.soundLog().size(), 4u);
    EXPECT_FALSE(e.soundLog()[2].found);
}

TEST_F(Loop, EndingTheOwnerCancelsEverything)
{
    Clip c = e.createClip("c");
    e.stage().addChild(c);
    int calls = 0;
    e.delay(owner, 10, [&] { ++calls; });
    e.tweenTo(owner, c, 0.1, {.x = 10}, {.onComplete = [&] { ++calls; }});
    e.onFrame(owner, [&] { ++calls; });
    e.on("done", owner, [&] { ++calls; });
    Channel ch = e.play(owner, dir / "voice.mp3");
    ch.onComplete(owner, [&] { ++calls; });
    owner.cancelAll();
    EXPECT_FALSE(ch.playing());
    e.dispatch("done");
    runFor(2000);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(c.x(), 0);
    EXPECT_TRUE(e.playingSounds().empty());
}

TEST_F(Loop, AMissingChildEndsOnlyItsHandler)
{
    Clip c = e.createClip("c");
    e.stage().addChild(c);
    int after = 0;
    e.onFrame(owner, [&] { c.child("ghost").hide(); });
    e.onFrame(owner, [&] { ++after; });
    frames(2);
    EXPECT_EQ(after, 2);
    ASSERT_FALSE(e.problems().empty());
    EXPECT_EQ(e.problems()[0].kind, Problem::Kind::MissingChild);
    EXPECT_NE(e.problems()[0].message.find("root.c"), std::string::npos);
}

TEST_F(Loop, EventsAndDeferredWork)
{
    std::vector<std::string> seen;
    Owner other;
    e.on("over", owner, [&] {
        seen.push_back("first");
        other.cancelAll();  // removed during the dispatch: does not fire
        e.later([&] { seen.push_back("later"); });
    });
    e.on("over", other, [&] { seen.push_back("second"); });
    e.dispatch("over");
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    e.turn(t + 1);
    EXPECT_EQ(seen.back(), "later");

    // Deferred work of an owner that ends before the turn does is dropped with it.
    auto gone = std::make_unique<Owner>();
    e.later(*gone, [&] { seen.push_back("gone"); });
    e.later(owner, [&] { seen.push_back("kept"); });
    gone.reset();
    e.turn(t + 2);
    EXPECT_EQ(seen.back(), "kept");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "gone"), 0);
}
