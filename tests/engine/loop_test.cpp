#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "engine/window_loop.h"
#include "test_movies.h"

using namespace rz;

namespace {

struct Loop : ::testing::Test
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "rozuv-loop-test";
    Engine e{[] {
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

namespace {

// A scene that is still most of the time: a short animation at the start, a tween from a timer,
// then a tap that plays the animation again with a voice. A hint hand loops all the while,
// hidden but for the tween. What each step saw is logged.
struct StillScene
{
    Engine e{EngineConfig{.soundLength = [](const std::filesystem::path&) { return 500.0; }}};
    Owner owner;
    Movie movie;
    Clip flap, ball, hand;
    std::vector<std::string> log, hands;
    std::filesystem::path voice = std::filesystem::temp_directory_path() / "rozuv-still-voice.mp3";

    StillScene()
    {
        std::ofstream(voice) << "x";
        build::MovieBuilder mb;
        auto sq = test::box(mb, 10, 10);
        auto root = mb.clip("", 6);
        root.place(sq, "sq", build::At(0, 0)).key(6, build::At(60, 0));
        root.stopAt(6);
        mb.setRoot(root);
        auto pointer = mb.clip("hand", 7);
        pointer.place(sq, "finger", build::At(0, 0)).key(7, build::At(30, 0));
        movie = test::load(e, mb);
        flap = movie.root();
        e.stage().addChild(flap);
        hand = movie.create("hand");
        hand.hide();
        e.stage().addChild(hand);
        flap.onLastFrame(owner, [this] { note("flapped"); });
        ball = e.createClip("ball");
        e.stage().addChild(ball);
        // Paused from the start: it changes nothing while it waits.
        e.tweenTo(owner, ball, 1, {.alpha = 0}).pause();
        e.delay(owner, 1000, [this] {
            note("timer");
            hand.show();
            e.tweenTo(owner, ball, 0.25, {.x = 100}, {.onComplete = [this] {
                          note(fmt::format("tweened to {}", ball.x()));
                          hand.hide();
                      }});
        });
    }
    void note(const std::string& what)
    {
        log.push_back(fmt::format("{} at frame {}, {:.2f} ms", what, e.frameCount(), e.now()));
        hands.push_back(fmt::format("{}: hand on frame {}, finger at {}", what, hand.currentFrame(),
                                    hand.child("finger").x()));
    }
    void tap()
    {
        note("tap");
        flap.gotoAndPlay(1);
        e.play(owner, voice).onComplete(owner, [this] { note("voice"); });
    }
    // A loop on a virtual clock that wakes when the engine asks and for one tap. Returns its
    // number of turns.
    int run(bool sleeping, Millis tapAt, Millis end)
    {
        int turns = 0;
        bool tapped = false;
        for (Millis t = 0; t < end;) {
            Millis due = sleeping ? e.sleepUntil() : e.nextWake();
            t = std::min({due, tapped ? end : tapAt, end});
            if (sleeping) e.wokeAt(t);
            if (!tapped && t >= tapAt) {
                tap();
                tapped = true;
            }
            e.turn(t);
            ++turns;
        }
        note("end");
        return turns;
    }
};

}  // namespace

TEST(StillLoop, SleepsThroughStillFramesAndSeesWhatEveryFrameWouldSee)
{
    StillScene every, sleeping;
    int everyTurns = every.run(false, 2300, 4000);
    int sleepingTurns = sleeping.run(true, 2300, 4000);
    EXPECT_EQ(sleeping.log, every.log);
    EXPECT_EQ(sleeping.hands, every.hands);  // the hidden hand was stepped through the sleep
    EXPECT_EQ(sleeping.e.frameCount(), every.e.frameCount());
    EXPECT_EQ(sleeping.flap.child("sq").x(), every.flap.child("sq").x());
    EXPECT_GT(everyTurns, 96);
    EXPECT_LT(sleepingTurns, 30);
    // The tap comes between two frames and sees the clock of the last one, as it would.
    EXPECT_EQ(every.log, (std::vector<std::string>{
                             "flapped at frame 5, 166.67 ms",
                             "timer at frame 25, 1000.00 ms",
                             "tweened to 100 at frame 32, 1291.67 ms",
                             "tap at frame 56, 2291.67 ms",
                             "flapped at frame 61, 2500.00 ms",
                             "voice at frame 68, 2791.67 ms",
                             "end at frame 97, 4000.00 ms",
                         }));
}

// A clip playing where nothing of it shows lets the loop sleep, unless code runs on its frames
// or it masks what shows.
TEST(StillLoop, HiddenLoopsWaitUnlessTheyRunCodeOrMask)
{
    StillScene s;
    s.run(true, 2300, 4000);
    const Millis asleep = std::numeric_limits<Millis>::infinity();
    EXPECT_EQ(s.e.sleepUntil(), asleep);
    s.hand.setAlpha(0);
    s.hand.show();
    EXPECT_EQ(s.e.sleepUntil(), asleep);  // clear is as unseen as hidden
    s.hand.setFrameScript(3, s.owner, [] {});
    EXPECT_EQ(s.e.sleepUntil(), s.e.nextWake());
    s.hand.clearFrameScript(3);
    EXPECT_EQ(s.e.sleepUntil(), asleep);
    s.ball.setMask(s.hand);
    EXPECT_EQ(s.e.sleepUntil(), s.e.nextWake());
    s.ball.setMask({});
    s.hand.setAlpha(1);
    EXPECT_EQ(s.e.sleepUntil(), s.e.nextWake());  // shown
}

TEST_F(Loop, AStillEngineWakesOnlyForWhatIsDue)
{
    e.turn(t);
    EXPECT_EQ(e.sleepUntil(), std::numeric_limits<Millis>::infinity());
    EXPECT_EQ(e.nextWake(), t + 1000.0 / 24);  // headless runs still step every frame
    Timer tick = e.timer(owner, 300, 0, [] {});
    tick.start();
    EXPECT_EQ(e.sleepUntil(), t + 300);
    tick.stop();
    e.play(owner, dir / "voice.mp3");
    EXPECT_EQ(e.sleepUntil(), t + 500);  // its end
    e.stopAllSounds();

    // Anything a frame would move brings the frames back.
    Clip c = e.createClip("c");
    e.stage().addChild(c);
    int handler = e.onFrame(owner, [] {});
    EXPECT_EQ(e.sleepUntil(), e.nextWake());
    e.removeFrameHandler(handler);
    frames(1);
    EXPECT_EQ(e.sleepUntil(), std::numeric_limits<Millis>::infinity());
    Tween fade = e.tweenTo(owner, c, 1, {.alpha = 0});
    EXPECT_EQ(e.sleepUntil(), e.nextWake());
    fade.pause();
    EXPECT_EQ(e.sleepUntil(), std::numeric_limits<Millis>::infinity());
    fade.kill();

    // Work deferred outside a turn, as a loop's own callback may leave, is done at once.
    e.later([] {});
    EXPECT_EQ(e.sleepUntil(), e.now());
    e.turn(e.now());

    // Stopped frames are not counted: with a frame rate of 0 nothing was slept through.
    uint64_t before = e.frameCount();
    e.setFrameRate(0);
    e.wokeAt(e.now() + 5000);
    EXPECT_EQ(e.frameCount(), before);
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

namespace {

// A creature that breathes (a key every six frames) and blinks (closed on frame 42 of 72), and a
// cloud that drifts a unit a frame between two keys 240 frames apart, on a loop that wakes when
// the engine asks and turns as the window's loop does. What each turn showed is logged.
struct RestScene
{
    Engine e{EngineConfig{}};
    Owner owner;
    Movie movie;
    Clip creature, cloud, wave;
    struct Seen
    {
        Millis at;
        double breath, eye, cloudX, waveX;
    };
    std::vector<Seen> seen;

    explicit RestScene(Millis restAfter)
    {
        build::MovieBuilder mb;
        auto sq = test::box(mb, 10, 10);
        auto c = mb.clip("creature", 72);
        auto body = c.place(sq, "body", build::At(0, 0));
        for (int f = 7; f <= 72; f += 6)
            body.key(f, build::At(0, 0).scale(1, 1 + 0.025 * std::sin(f * 0.17)));
        c.place(sq, "eye", build::At(0, 0))
            .key(40, build::At(0, 0))
            .key(42, build::At(0, 0).scale(1, 0.1))
            .key(44, build::At(0, 0))
            .key(72, build::At(0, 0));
        auto w = mb.clip("wave", 12);
        w.place(sq, "hand", build::At(0, 0)).key(12, build::At(110, 0));
        w.stopAt(1).stopAt(12);
        auto sky = mb.clip("cloud", 240);
        sky.place(sq, "puff", build::At(0, 0)).key(240, build::At(239, 0));
        mb.setRoot(mb.clip());
        movie = test::load(e, mb);
        creature = movie.create("creature");
        cloud = movie.create("cloud");
        wave = movie.create("wave");
        e.stage().addChild(creature);
        e.stage().addChild(cloud);
        e.stage().addChild(wave);
        setRestAfter(e, restAfter);
    }
    // Until `end`, sleeping as the engine allows (or turning every frame), with a touch at
    // `touchAt`.
    int run(bool sleeping, Millis end, Millis touchAt = -1)
    {
        int turns = 0;
        for (Millis t = e.now(); t < end;) {
            t = std::min(sleeping ? e.sleepUntil() : e.nextWake(), end);
            if (touchAt >= 0 && t >= touchAt) {
                t = touchAt;
                touchAt = -1;
                e.wokeAt(t);
                e.pointerMove({500, 500});
            } else if (sleeping) {
                e.wokeAt(t);
            }
            e.turn(t);
            ++turns;
            seen.push_back({t, creature.child("body").scaleY(), creature.child("eye").scaleY(),
                            cloud.child("puff").x(), wave.child("hand").x()});
        }
        return turns;
    }
};

}  // namespace

// Breathing, blinking and drifting move in steps once nothing else has moved for a while, and
// the loop sleeps between steps; frames keep their number, a blink still shows, and a touch brings
// every frame back.
TEST(RestLoop, IdleLoopsMoveInStepsUntilInputCame)
{
    RestScene every(restAfterMs), resting(restAfterMs);
    const Millis rest = 10000, end = restAfterMs + rest;
    int everyTurns = every.run(false, end);
    int lively = resting.run(true, restAfterMs - 1);
    EXPECT_FALSE(rz::resting(resting.e));
    EXPECT_GE(lively, 71);  // every frame until it rests
    size_t from = resting.seen.size();
    int steps = resting.run(true, end);
    EXPECT_TRUE(rz::resting(resting.e));
    EXPECT_EQ(resting.e.frameCount(), every.e.frameCount());
    EXPECT_GT(everyTurns, 310);
    // A step every six frames, the breath's last key, and the blink's two keys every 72 frames.
    EXPECT_LE(steps, 4 * rest / 1000 * 15 / 12 + 2);
    EXPECT_GE(steps, 4 * rest / 1000);
    int blinks = 0;
    for (size_t k = from + 1; k < resting.seen.size(); ++k) {
        const auto& s = resting.seen[k];
        blinks += s.eye < 0.2 && resting.seen[k - 1].eye > 0.2;
        double step = std::round(s.cloudX / 6) * 6;
        EXPECT_TRUE(std::abs(s.cloudX - step) < 1e-9 || s.cloudX == 239)
            << "the cloud between steps at " << s.at;
    }
    EXPECT_EQ(blinks, 3);
    // A touch: every frame again, from the places every frame gives.
    from = resting.seen.size();
    resting.run(true, end + 1000, end + 100);
    every.run(false, end + 1000);
    EXPECT_FALSE(rz::resting(resting.e));
    EXPECT_GE(resting.seen.size() - from, 23u);
    EXPECT_EQ(resting.seen.back().cloudX, every.seen.back().cloudX);
    EXPECT_EQ(resting.seen.back().breath, every.seen.back().breath);
}

// What code starts at rest (a wave from a timer) plays at every frame, and the rest follows.
TEST(RestLoop, ClipsThatCodeStartsPlaySmoothly)
{
    RestScene s(restAfterMs);
    s.run(true, restAfterMs + 2000);
    ASSERT_TRUE(rz::resting(s.e));
    s.e.delay(s.owner, 500, [&] { s.wave.gotoAndPlay(2); });
    size_t from = s.seen.size();
    s.run(true, restAfterMs + 3000);
    std::vector<double> waved;
    for (size_t k = from; k < s.seen.size(); ++k) {
        double x = s.seen[k].waveX;
        if (x > 0 && (waved.empty() || x != waved.back())) waved.push_back(x);
    }
    EXPECT_EQ(waved.size(), 11u);  // frames 2 to 12, each shown
    EXPECT_EQ(waved.back(), 110);
    EXPECT_FALSE(rz::resting(s.e));
}
