// The planet-orbit game: its rounds over many seeds keep their ranges and rules and can be solved
// by the two answer planets; a game played through with touches, planets going into the orbit and
// out again; planets that keep their own homes whatever order the drags leave them in; art that
// fits the play; and games left in the tutorial, mid-drag or before the movie leave nothing
// running.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "games/math/planet/SpaceNumbers.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

constexpr std::string_view game = "SpaceNumbers_add_20NX";

TEST(SpaceNumbers, RoundsKeepTheirRulesAndTheAnswerPlanetsMakeTheTarget)
{
    std::set<int> firstTargets, numbers;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        Random r(seed);
        int previous = 0;
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
            PlanetsRound p = drawPlanetsRound(r, previous);
            std::set<int> distinct(p.numbers.begin(), p.numbers.end());
            EXPECT_EQ(distinct.size(), size_t(planetCount));
            for (int n : p.numbers) EXPECT_TRUE(within(n, 2, 10));
            numbers.insert(p.numbers.begin(), p.numbers.end());
            EXPECT_TRUE(within(p.target, 5, 19));
            EXPECT_FALSE(distinct.contains(p.target));
            EXPECT_NE(p.target, previous);
            EXPECT_NE(p.first, p.second);
            EXPECT_EQ(p.numbers[size_t(p.first)] + p.numbers[size_t(p.second)], p.target);
            if (round == 0) firstTargets.insert(p.target);
            previous = p.target;
        }
    }
    EXPECT_EQ(numbers.size(), 9u);
    EXPECT_EQ(firstTargets.size(), 15u);  // 5 to 19, all of them
}

TEST(SpaceNumbers, TheHomeButtonStandsInTheCorner)
{
    const HomePlace places[] = {HomePlace::Corner};
    checkHomePlaces(spaceNumbersVariants(), places);
}

// --- A game on the screen ---

struct Scene
{
    Clip orbit, sun;
    std::vector<Clip> planets, slots, marks;
};

Scene sceneOf(GameRun& g)
{
    Scene s;
    Clip space = g.root().find("space");
    if (!space) return s;
    s.orbit = space.child("Orbit");
    s.sun = space.child("Sun");
    for (const Clip& c : s.orbit.children()) {
        if (c.name().find("option") != std::string::npos) s.planets.push_back(c);
        if (c.name().find("earth") != std::string::npos) s.slots.push_back(c);
        if (c.name().find("mark") != std::string::npos) s.marks.push_back(c);
    }
    return s;
}

bool playing(const Scene& s)
{
    if (!s.sun || s.sun.child("txt").text().empty() || s.orbit.rotation() != 0) return false;
    return std::any_of(s.planets.begin(), s.planets.end(),
                       [](const Clip& p) { return p.prop("armed") == "1"; });
}

int target(const Scene& s)
{
    return std::stoi(s.sun.child("txt").text());
}

int numberOf(const Clip& c)
{
    return std::stoi(c.child("txt").text());
}

// The first empty place of the orbit, by its mark.
Clip emptyPlace(const Scene& s)
{
    for (const Clip& m : s.marks) {
        bool covered = false;
        for (const Clip& slot : s.slots)
            covered |= slot.visible() && slot.x() == m.x() && slot.y() == m.y();
        if (!covered) return m;
    }
    return {};
}

Scene started(GameRun& g)
{
    Scene s;
    EXPECT_TRUE(g.runUntil(
        [&] {
            s = sceneOf(g);
            return playing(s);
        },
        20000));
    return s;
}

// Two planets outside the orbit whose numbers make `wanted`.
std::pair<Clip, Clip> pairMaking(const Scene& s, int wanted)
{
    for (const Clip& a : s.planets) {
        for (const Clip& b : s.planets) {
            if (a != b && a.visible() && b.visible() && numberOf(a) + numberOf(b) == wanted)
                return {a, b};
        }
    }
    return {};
}

TEST(SpaceNumbers, AGamePlayedThroughEndsOnceAfterThreeRounds)
{
    MakeANumberSounds files;
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        GameRun g(game, {.width = 1792,
                         .silent = silent,
                         .appDir = files.app(),
                         .storageDir = files.storage()});
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            Scene s = started(g);
            ASSERT_EQ(s.planets.size(), 6u);
            ASSERT_EQ(s.slots.size(), 4u);
            const int n = target(s);
            Clip hand = s.orbit.child("TapHand");
            EXPECT_EQ(hand.visible(), round == 1);
            // Round 1: only two planets come along, and they make the target.
            std::vector<Clip> movers;
            for (const Clip& p : s.planets) {
                if (p.prop("armed") == "1") movers.push_back(p);
            }
            if (round == 1) {
                ASSERT_EQ(movers.size(), 2u);
                EXPECT_EQ(numberOf(movers[0]) + numberOf(movers[1]), n);
                for (const Clip& p : s.planets) {
                    if (p == movers[0] || p == movers[1]) continue;
                    Point home = p.position();
                    g.drag(p, g.centreOf(emptyPlace(s)));
                    EXPECT_EQ(p.position(), home);
                    EXPECT_TRUE(p.visible());
                    break;
                }
            } else {
                EXPECT_EQ(movers.size(), 6u);
                // A planet put in and taken out again leaves the sum where it was; a tap on a
                // filled place leaves it filled.
                Clip first = s.planets[0];
                const int number = numberOf(first);
                g.drag(first, g.centreOf(emptyPlace(s)));
                EXPECT_FALSE(first.visible());
                Clip filled;
                for (const Clip& slot : s.slots) {
                    if (slot.visible()) filled = slot;
                }
                ASSERT_TRUE(filled);
                EXPECT_EQ(numberOf(filled), number);
                g.tap(filled);
                EXPECT_TRUE(filled.visible());
                g.drag(filled, {100, 100});
                EXPECT_FALSE(filled.visible());
                EXPECT_TRUE(first.visible());
                EXPECT_EQ(numberOf(first), number);
            }
            auto [a, b] = pairMaking(s, n);
            ASSERT_TRUE(a && b);
            g.drag(a, g.centreOf(emptyPlace(s)));
            EXPECT_EQ(s.orbit.rotation(), 0);
            g.drag(b, g.centreOf(emptyPlace(s)));
            // Solved: the orbit turns, the planets left outside go, and nothing takes presses.
            g.run(200);
            EXPECT_NE(s.orbit.rotation(), 0);
            for (const Clip& p : s.planets) EXPECT_FALSE(p.visible());
            for (const Clip& slot : s.slots) EXPECT_NE(slot.prop("armed"), "1");
            EXPECT_FALSE(hand.visible());
            g.run(3000);
            EXPECT_EQ(g.ends(), 0);
            if (round < 3) g.run(3000);
        }
        ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 30000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_FALSE(g.home().visible());
    }
}

// Each drag lifts a planet above the others, so the children's order no longer follows the
// planets' homes: a planet taken out of the orbit still comes back to a home of its own, and no
// two planets ever share a place.
TEST(SpaceNumbers, PlanetsKeepHomesOfTheirOwn)
{
    MakeANumberSounds files;
    GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
    Scene s = started(g);
    std::set<std::pair<double, double>> homes;
    for (const Clip& p : s.planets) homes.insert({p.x(), p.y()});
    ASSERT_EQ(homes.size(), 6u);
    // Round 1 is guided; the free rounds show it.
    Clip hand = s.orbit.child("TapHand");
    for (const Clip& p : s.planets) {
        if (p.prop("armed") == "1") g.drag(p, g.centreOf(emptyPlace(s)));
    }
    s = started(g);
    ASSERT_FALSE(hand.visible());
    const int n = target(s);
    // Three planets in that do not make the target, the last of the list first.
    std::vector<Clip> in;
    for (auto it = s.planets.rbegin(); it != s.planets.rend() && in.size() < 3; ++it) {
        int sum = 0;
        for (const Clip& c : in) sum += numberOf(c);
        if (sum + numberOf(*it) >= n) continue;
        g.drag(*it, g.centreOf(emptyPlace(s)));
        in.push_back(*it);
    }
    ASSERT_GE(in.size(), 2u);
    for (const Clip& slot : s.slots) {
        if (!slot.visible()) continue;
        g.drag(slot, {60, 400});
        std::set<std::pair<double, double>> at;
        for (const Clip& p : s.planets) {
            if (!p.visible()) continue;
            EXPECT_TRUE(homes.contains({p.x(), p.y()})) << p.name();
            EXPECT_TRUE(at.insert({p.x(), p.y()}).second) << p.name() << " shares a place";
        }
    }
    for (const Clip& p : s.planets) EXPECT_TRUE(p.visible());
}

// The instruction comes back 10 s after it was last said; a planet picked up puts the repeat off
// by its full time again; a solved round is quiet until the next round starts with it.
TEST(SpaceNumbers, TheInstructionRepeatsUntilTheRoundIsSolved)
{
    constexpr std::string_view instruction = "add to make_______Tovian.mp3";
    MakeANumberSounds files;  // every sound lasts 900 ms
    GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
    Scene s = started(g);
    const size_t first = g.timesAsked(instruction);
    g.run(10500);
    EXPECT_EQ(g.timesAsked(instruction), first);
    g.run(1000);
    EXPECT_EQ(g.timesAsked(instruction), first + 1);
    std::vector<Clip> movers;
    for (const Clip& p : s.planets) {
        if (p.prop("armed") == "1") movers.push_back(p);
    }
    ASSERT_EQ(movers.size(), 2u);
    // Said at 10.9 s, so next due at 21.8 s; a planet picked up at 13.5 s and let go where no
    // place takes it puts that off to 23.5 s.
    g.run(2000);
    g.drag(movers[0], {60, 400});
    g.run(9000);
    EXPECT_EQ(g.timesAsked(instruction), first + 1);
    g.run(1500);
    EXPECT_EQ(g.timesAsked(instruction), first + 2);
    for (const Clip& p : movers) g.drag(p, g.centreOf(emptyPlace(s)));
    ASSERT_NE(s.orbit.rotation(), 0);
    const size_t solvedAt = g.timesAsked(instruction);
    g.run(5500);
    EXPECT_EQ(g.timesAsked(instruction), solvedAt);
    g.run(1000);
    EXPECT_EQ(g.timesAsked(instruction), solvedAt + 1);
}

// A sum past the target gets no answer; taking the extra planet out again brings the orbit to the
// target, and that solves the round too.
TEST(SpaceNumbers, TakingAPlanetOutCanSolveTheRound)
{
    MakeANumberSounds files;
    GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
    Scene s = started(g);
    for (const Clip& p : s.planets) {
        if (p.prop("armed") == "1") g.drag(p, g.centreOf(emptyPlace(s)));
    }
    s = started(g);
    const int n = target(s);
    auto [a, b] = pairMaking(s, n);
    ASSERT_TRUE(a && b);
    Clip extra;
    for (const Clip& p : s.planets) {
        if (p != a && p != b) extra = p;
    }
    const int more = numberOf(extra);
    // The extra first: no two of the three make the target, and all three pass it.
    for (const Clip& p : {extra, a, b}) g.drag(p, g.centreOf(emptyPlace(s)));
    g.run(200);
    EXPECT_EQ(s.orbit.rotation(), 0);
    Clip filled;
    for (const Clip& slot : s.slots) {
        if (slot.visible() && numberOf(slot) == more) filled = slot;
    }
    ASSERT_TRUE(filled);
    g.drag(filled, {60, 400});
    g.run(200);
    EXPECT_NE(s.orbit.rotation(), 0);
    for (const Clip& slot : s.slots) EXPECT_NE(slot.prop("armed"), "1");
}

// The sky covers the widest screen; the planets stand inside the central 4:3, clear of every
// place of the orbit and on one side of its middle or the other, so that the hand knows where to
// go; the places the hand goes to are on the left and the right.
TEST(SpaceNumbers, TheArtFitsThePlay)
{
    for (double width : {1024.0, 1792.0}) {
        SCOPED_TRACE(width);
        GameRun g(game, {.width = width});
        Scene s = started(g);
        Clip stage = g.engine().stage();
        Rect sky = g.root().child("bg").bounds(stage);
        EXPECT_LE(sky.x, 0);
        EXPECT_GE(sky.right(), width);
        const double left = (width - 4.0 / 3 * Engine::H) / 2;
        Clip middle = s.orbit.child("getCenter");
        for (const Clip& p : s.planets) {
            Rect r = p.bounds(stage);
            EXPECT_GE(r.x, left) << p.name();
            EXPECT_LE(r.right(), width - left) << p.name();
            EXPECT_NE(p.x(), middle.x()) << p.name();
            for (const Clip& slot : s.slots) EXPECT_FALSE(p.hitTestObject(slot)) << p.name();
        }
        EXPECT_LT(s.orbit.child("earth3").x(), middle.x());
        EXPECT_GT(s.orbit.child("earth9").x(), middle.x());
    }
}

// Leaving during the tutorial, with a planet held, or before the movie has come leaves nothing
// running; the tutorial's end never starts play afterwards.
TEST(SpaceNumbers, LeavingAnywhereLeavesNothingRunning)
{
    MakeANumberSounds files;
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "planet held" : "in the tutorial");
        GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
        Clip planet;
        if (held) {
            Scene s = started(g);
            for (const Clip& p : s.planets) {
                if (p.prop("armed") == "1") planet = p;
            }
            g.drag(planet, {500, 300}, false);
            ASSERT_TRUE(planet.dragging());
        } else {
            g.run(1500);
            ASSERT_TRUE(g.root().find("tutorial"));
        }
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove({20, 20});
        g.engine().pointerUp({20, 20});
        g.run(15000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_TRUE(g.engine().playingSounds().empty());
        if (planet) {
            EXPECT_FALSE(planet.dragging());
        } else {
            Scene s = sceneOf(g);
            EXPECT_TRUE(s.sun && s.sun.child("txt").text().empty());
        }
        EXPECT_EQ(g.ends(), 0);
    }
    EngineConfig c;
    Engine e(c);
    Engine::Live before = e.live();
    auto g = Registry::instance().findAnywhere(game)->make(e);
    g->removeAllStuff();
    EXPECT_EQ(e.live(), before);
}

}  // namespace
}  // namespace rz::games::math
