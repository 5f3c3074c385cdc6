// The rocket games: each row's draws over many seeds keep their ranges and rules; the hint freeze
// holds through a launch that falls within it; after the last hit no asteroid comes and no tap
// counts; which asteroids launched before the hint may be shot; and leaving at any moment leaves
// nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/rocket/SpaceRocket.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

int ones(int n)
{
    return n % 10;
}

struct RocketRule
{
    std::string_view name;
    int lowest, highest;  // the targets' range
    std::function<bool(int t)> target;
    std::function<bool(const Equation&, int t)> right, wrong;
    std::function<int(int t)> hits;
};

const RocketRule rules[] = {
    {"SpaceRocket_sub_20NX", 6, 17, [](int t) { return within(t, 6, 17); },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && within(e.a, 1, 20) && within(e.b, 0, 20) && e.value() == t;
     },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && within(e.a, 1, 20) && within(e.b, 1, 20) &&
                within(e.value(), 2, 19) && e.value() != t;
     },
     [](int t) {
         return t == 17 ? 5 : t == 16 ? 6 : t == 15 ? 7 : 8;
     }},
    {"SpaceRocket_sub_2d_by1dNX", 25, 95,
     [](int t) { return within(t, 25, 95) && ones(t) != 0 && ones(t) < 8; },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && e.value() == t && within(e.b, 0, 10 - ones(t));
     },
     [](const Equation& e, int t) {
         int d = e.value();
         return e.op == Op::Minus && within(d, 20, 95) && ones(d) != 0 && d != t &&
                within(e.b, 0, 10 - ones(d));
     },
     [](int) { return 8; }},
    {"SpaceRocket_add_20NX", 5, 20, [](int t) { return within(t, 5, 20); },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && within(e.a, 3, t - 1) && e.b >= 1 && e.value() == t;
     },
     [](const Equation& e, int t) {
         int s = e.value();
         bool small = (s == 2 && e.a == 2) || (s == 3 && e.a == 3);
         return e.op == Op::Plus && within(s, 2, 20) && s != t &&
                (small || (within(e.a, 3, s - 1) && e.b >= 1));
     },
     [](int) { return 8; }},
    {"SpaceRocket_add_2d_by1dNX", 25, 99, [](int t) { return within(t, 25, 99) && ones(t) > 2; },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && e.value() == t && within(e.b, 1, ones(t)) && !carries(e);
     },
     [](const Equation& e, int t) {
         int s = e.value();
         return e.op == Op::Plus && within(s, 20, 99) && ones(s) > 2 && s != t &&
                within(e.b, 1, ones(s)) && !carries(e);
     },
     [](int) { return 8; }},
};

TEST(SpaceRocket, EveryRowKeepsItsRangesAndRules)
{
    auto rows = spaceRocketVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SpaceRocketVariant& v = rows[i];
        const RocketRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> targets;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            RocketProblem p = drawRocketProblem(r, v);
            SCOPED_TRACE(std::string(v.name) + " target " + std::to_string(p.target));
            EXPECT_TRUE(rule.target(p.target));
            targets.insert(p.target);
            for (int k = 0; k < asteroidCount; ++k) {
                const Equation& e = p.equations[size_t(k)];
                SCOPED_TRACE(expressionText(e, Spacing::Tight));
                EXPECT_TRUE(k < groupSize ? rule.right(e, p.target) : rule.wrong(e, p.target));
                // Every equation reads back as it is written, also the three-digit ones.
                Equation back;
                ASSERT_TRUE(readExpression(expressionText(e, Spacing::Tight), &back));
                EXPECT_EQ(back, e);
            }
            EXPECT_EQ(p.hitsNeeded, rule.hits(p.target));
        }
        // The draws reach the ends of the target's range.
        EXPECT_EQ(*targets.begin(), rule.lowest);
        EXPECT_EQ(*targets.rbegin(), rule.highest);
        EXPECT_GT(targets.size(), 10u);
    }
    // The narrowest cases: 17 within 20 has four right equations, 95 reaches 100-5.
    Random r{7};
    std::set<std::string> at17, at95;
    for (int k = 0; k < 400; ++k) {
        at17.insert(expressionText(differenceWithin20(r, 17), Spacing::Tight));
        at95.insert(expressionText(differenceBy1d(r, 95), Spacing::Tight));
    }
    EXPECT_EQ(at17, (std::set<std::string>{"17-0", "18-1", "19-2", "20-3"}));
    EXPECT_TRUE(at95.count("100-5") && at95.count("95-0"));
    EXPECT_EQ(at95.size(), 6u);
}

// --- The game played ---

Clip star(GameRun& g, int k)
{
    return g.root().child("star" + std::to_string(k));
}

int target(GameRun& g)
{
    return std::stoi(g.root().at("question.que.q_text").text());
}

int valueOn(const Clip& asteroid)
{
    Equation e;
    readExpression(asteroid.at("num.n").text(), &e);
    return e.value();
}

// Whether a tap on the asteroid's middle would reach it.
bool takesTaps(GameRun& g, const Clip& a)
{
    for (Clip c = g.engine().hitTest(g.centreOf(a)); c; c = c.parent()) {
        if (c == a) return true;
    }
    return false;
}

bool onTheScreen(GameRun& g, const Clip& a)
{
    Rect b = a.bounds(Clip());
    return a.visible() && b.x > 0 && b.right() < g.engine().width();
}

bool handOnScreen(GameRun& g)
{
    return onScreen(g, g.root().child("hand1"));
}

// Taps a right asteroid that takes taps; false when none is on the screen.
bool shootOne(GameRun& g)
{
    for (int k = 1; k <= asteroidCount; ++k) {
        Clip a = star(g, k);
        if (valueOn(a) == target(g) && onTheScreen(g, a) && takesTaps(g, a)) {
            g.tap(a);
            return true;
        }
    }
    return false;
}

size_t heardSince(GameRun& g, size_t from, std::string_view name)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin() + long(from), log.end(), [&](const auto& s) {
        return s.file.find(name) != std::string::npos;
    }));
}

// At this width the first right asteroid reaches the marker between a timer launch and the
// right one that follows it 700 ms later.
constexpr double pairInTheFreeze = 1300;

TEST(SpaceRocket, TheFreezeHoldsThroughALaunchWithinIt)
{
    for (const SpaceRocketVariant& v : spaceRocketVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.width = pairInTheFreeze});
        ASSERT_TRUE(g.runUntil([&] { return handOnScreen(g); }, 20000));
        const double W = g.engine().width(), step = 0.015 * Engine::H;
        const Clip hand = g.root().child("hand1");
        int hinted = 0;
        for (int k = 1; k <= groupSize; ++k) {
            if (star(g, k).bounds(Clip()).contains(hand.position())) hinted = k;
        }
        ASSERT_GT(hinted, 0);
        auto positions = [&] {
            std::vector<double> out;
            for (int k = 1; k <= asteroidCount; ++k) out.push_back(star(g, k).x());
            for (int k = 1; k <= 3; ++k)
                out.push_back(g.root().child("bg" + std::to_string(k)).x());
            return out;
        };
        const std::vector<double> frozen = positions();
        g.run(1200);
        std::vector<double> xs = positions();
        // The right asteroid paired with the last wrong one has come in right of the screen;
        // everything that was in flight has moved on by that one step; the panels stood still.
        int came = 0;
        for (size_t k = 0; k < size_t(asteroidCount); ++k) {
            SCOPED_TRACE("star" + std::to_string(k + 1));
            if (frozen[k] <= 0 && xs[k] > W) {
                ++came;
                EXPECT_LT(k, size_t(groupSize));
                EXPECT_NEAR(xs[k], 1.5 * W - step, 1e-6);
            } else if (xs[k] != frozen[k]) {
                EXPECT_NEAR(frozen[k] - xs[k], step, 1e-6);
            }
        }
        EXPECT_EQ(came, 1) << "no launch fell within the freeze";
        EXPECT_NEAR(frozen[size_t(hinted - 1)] - xs[size_t(hinted - 1)], step, 1e-6);
        for (size_t k = asteroidCount; k < xs.size(); ++k) EXPECT_EQ(xs[k], frozen[k]);
        EXPECT_EQ(hand.position(), star(g, hinted).position());
        g.run(4000);
        EXPECT_EQ(positions(), xs) << "the scene moved during the freeze";
        // Only the asteroid under the hand takes taps, and it is a right one.
        int tappable = 0;
        for (int k = 1; k <= asteroidCount; ++k) {
            Clip a = star(g, k);
            if (!onTheScreen(g, a) || !takesTaps(g, a)) continue;
            ++tappable;
            EXPECT_EQ(valueOn(a), target(g));
            EXPECT_TRUE(a.bounds(Clip()).contains(g.root().child("hand1").position()));
        }
        EXPECT_EQ(tappable, 1);
        // After the tap the launches go on: the game can be played to its end.
        ASSERT_TRUE(shootOne(g));
        EXPECT_FALSE(handOnScreen(g));
        EXPECT_TRUE(g.runUntil(
            [&] {
                shootOne(g);
                return g.ends() == 1;
            },
            180000));
    }
}

TEST(SpaceRocket, AsteroidsLaunchedBeforeTheHintTakeTapsOnlyWhereATapArmsTheOldest)
{
    for (const SpaceRocketVariant& v : spaceRocketVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.width = pairInTheFreeze});
        ASSERT_TRUE(g.runUntil([&] { return handOnScreen(g); }, 20000));
        // The wrong asteroid launched just before the freeze, still right of the screen.
        Clip early;
        for (int k = groupSize + 1; k <= asteroidCount; ++k) {
            if (star(g, k).x() > 0) early = star(g, k);
        }
        ASSERT_TRUE(early);
        ASSERT_TRUE(shootOne(g));
        // The right one launched during the freeze takes taps; shooting it makes the early one
        // the oldest in flight at a tap.
        ASSERT_TRUE(g.runUntil([&] { return shootOne(g); }, 10000));
        ASSERT_TRUE(onTheScreen(g, early));
        EXPECT_EQ(takesTaps(g, early), v.tapArmsOldest);
    }
}

TEST(SpaceRocket, AfterTheLastHitNothingIsLaunchedAndTapsDoNothing)
{
    auto rows = spaceRocketVariants();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        GameRun g(rows[i].name, {.width = 1366});
        ASSERT_TRUE(g.runUntil([&] { return handOnScreen(g); }, 20000));
        const int needed = rules[i].hits(target(g));
        // The last hit comes just after a wrong asteroid has been launched, while the right one
        // that follows it is still due.
        auto pairDue = [&] {
            for (int k = groupSize + 1; k <= asteroidCount; ++k) {
                if (star(g, k).x() > 1.45 * g.engine().width()) return true;
            }
            return false;
        };
        int hits = 0;
        ASSERT_TRUE(g.runUntil(
            [&] {
                if (hits == needed - 1 && !pairDue()) return false;
                size_t before = g.soundsAsked();
                if (shootOne(g) && heardSince(g, before, "SfxWindChime4") > 0) ++hits;
                return hits == needed;
            },
            180000));
        const size_t atEnd = g.soundsAsked();
        // The asteroids shrink away; a tap on one of them fires nothing.
        for (int k = 1; k <= asteroidCount; ++k) {
            Clip a = star(g, k);
            if (onTheScreen(g, a)) g.tap(a);
        }
        EXPECT_EQ(heardSince(g, atEnd, "Sfx8"), 0u);
        EXPECT_TRUE(g.home().visible());
        g.run(1600);
        std::vector<double> xs;
        for (int k = 1; k <= asteroidCount; ++k) {
            EXPECT_FALSE(star(g, k).visible()) << "star" << k << " came after the end";
            xs.push_back(star(g, k).x());
        }
        // Nor does any fly on unseen.
        g.run(500);
        for (int k = 1; k <= asteroidCount; ++k) EXPECT_EQ(star(g, k).x(), xs[size_t(k - 1)]);
        EXPECT_TRUE(g.runUntil([&] { return g.ends() == 1; }, 10000));
    }
}

TEST(SpaceRocket, ALaunchThatFindsItsWholeGroupInFlightIsSkipped)
{
    GameRun g("SpaceRocket_sub_20NX");
    ASSERT_TRUE(g.runUntil([&] { return handOnScreen(g); }, 20000));
    ASSERT_TRUE(shootOne(g));
    // Every wrong asteroid is held back by taps, each again as soon as its shake is over.
    auto wrongInSight = [&] {
        int n = 0;
        for (int k = groupSize + 1; k <= asteroidCount; ++k) {
            Clip a = star(g, k);
            if (!onTheScreen(g, a)) continue;
            ++n;
            if (takesTaps(g, a)) g.tap(a);
        }
        return n;
    };
    ASSERT_TRUE(g.runUntil([&] { return wrongInSight() == groupSize; }, 60000));
    // The next timer launch finds no wrong asteroid free and is skipped, sending no right one in
    // its place; the right one 700 ms after it still comes, so rights come once a tick.
    std::vector<uint64_t> rightsLaunched;
    std::vector<bool> wasOff(asteroidCount + 1, false);
    for (int k = 1; k <= groupSize; ++k) wasOff[size_t(k)] = star(g, k).x() > g.engine().width();
    g.runUntil(
        [&] {
            wrongInSight();
            for (int k = 1; k <= groupSize; ++k) {
                bool off = star(g, k).x() > g.engine().width();
                if (off && !wasOff[size_t(k)]) rightsLaunched.push_back(g.engine().frameCount());
                wasOff[size_t(k)] = off;
            }
            return false;
        },
        8000);
    EXPECT_EQ(wrongInSight(), groupSize);
    ASSERT_GE(rightsLaunched.size(), 2u);
    for (size_t k = 1; k < rightsLaunched.size(); ++k)
        EXPECT_EQ(rightsLaunched[k] - rightsLaunched[k - 1], 84u)
            << "3500 ms at 24 frames a second";
}

TEST(SpaceRocket, AGameWithoutSoundEnds)
{
    GameRun g("SpaceRocket_sub_2d_by1dNX", {.width = 2520.0 / 1080 * Engine::H, .silent = true});
    ASSERT_TRUE(g.runUntil([&] { return handOnScreen(g); }, 30000));
    EXPECT_TRUE(g.runUntil(
        [&] {
            shootOne(g);
            return g.ends() == 1;
        },
        240000));
}

TEST(SpaceRocket, LeavingAtAnyMomentLeavesNothingRunning)
{
    // Waiting, frozen, playing, a wrong asteroid mid-shake, shrinking away, celebrating.
    enum class When
    {
        Waiting,
        Frozen,
        Shaking,
        Ending,
        Celebrating
    };
    for (When when :
         {When::Waiting, When::Frozen, When::Shaking, When::Ending, When::Celebrating}) {
        SCOPED_TRACE(int(when));
        GameRun g("SpaceRocket_add_20NX");
        g.run(1000);
        if (when != When::Waiting) {
            ASSERT_TRUE(g.runUntil([&] { return handOnScreen(g); }));
        }
        if (when == When::Shaking) {
            ASSERT_TRUE(shootOne(g));
            ASSERT_TRUE(g.runUntil([&] {
                for (int k = groupSize + 1; k <= asteroidCount; ++k) {
                    Clip a = star(g, k);
                    if (onTheScreen(g, a) && takesTaps(g, a)) {
                        g.tap(a);
                        return true;
                    }
                }
                return false;
            }));
            g.run(200);
            bool shaking = false;
            for (int k = groupSize + 1; k <= asteroidCount; ++k)
                shaking |= g.engine().isTweening(star(g, k));
            ASSERT_TRUE(shaking);
        }
        if (when == When::Ending || when == When::Celebrating) {
            ASSERT_TRUE(g.runUntil(
                [&] {
                    shootOne(g);
                    return !g.home().visible() || g.engine().isTweening(star(g, 1)) ||
                           g.engine().isTweening(star(g, 2));
                },
                180000));
            if (when == When::Celebrating) {
                ASSERT_TRUE(g.runUntil([&] { return !g.home().visible(); }, 5000));
            }
        }
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t heard = g.soundsAsked();
        g.run(5000);
        EXPECT_EQ(g.soundsAsked(), heard);
        EXPECT_EQ(g.ends(), 0);
    }
}

TEST(SpaceRocket, HomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::ByScreenShape, HomePlace::ByScreenShape,
                                HomePlace::CornerInset, HomePlace::CornerInset};
    checkHomePlaces(spaceRocketVariants(), std::span(places));
    checkLeavingBeforeSetHome(spaceRocketVariants());
}

}  // namespace
}  // namespace rz::games::math
