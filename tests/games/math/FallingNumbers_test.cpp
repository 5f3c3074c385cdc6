// The falling-number games: each row's equations over many seeds keep their ranges and rules;
// the guided example; which number a tile may not repeat; whole games steered by swipes, with a
// wrong landing and without sound; and a game left with a finger down leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "games/math/falling/FallingNumbers.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct FallingRule
{
    std::string_view name;
    std::function<bool(const Equation&)> keeps;
    int lowest, highest;  // of the results
    bool everyResult;     // each whole number between them comes up over the seeds
};

const FallingRule rules[] = {
    {"FallingNumbers_add_20NX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 6, e.value() - 1) && e.b >= 1;
     },
     13, 20, true},
    {"FallingNumbers_add_2d_by1dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 21, 98) && e.a % 10 != 9 && within(e.b, 1, 9) &&
                !carries(e);
     },
     22, 99, false},
    {"FallingNumbers_sub_20NX",
     [](const Equation& e) {
         // A difference of 20 is always 21-1.
         if (e.value() == 20) return e == Equation{21, Op::Minus, 1};
         return e.op == Op::Minus && within(e.a, e.value() + 1, 20) && e.b >= 1;
     },
     13, 20, true},
    {"FallingNumbers_sub_2d_by1dNX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 24, 99) && within(e.b, 1, 9) && !borrows(e) &&
                e.value() % 10 != 9;
     },
     23, 98, false},
};

TEST(FallingNumbers, EveryRowKeepsItsRangesAndDrawsThreeDistinctResults)
{
    auto rows = fallingNumbersVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const FallingRule& rule = rules[i];
        ASSERT_EQ(rows[i].name, rule.name);
        std::set<int> results;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            std::array<Equation, 3> drawn = rows[i].equations(r);
            std::set<int> distinct;
            for (const Equation& e : drawn) {
                std::string text = expressionText(e, Spacing::Tight);
                EXPECT_TRUE(rule.keeps(e)) << rule.name << ": " << text;
                EXPECT_TRUE(within(e.value(), rule.lowest, rule.highest))
                    << rule.name << ": " << text;
                distinct.insert(e.value());
                results.insert(e.value());
            }
            EXPECT_EQ(distinct.size(), 3U) << rule.name << " seed " << seed;
        }
        if (rule.everyResult) {
            EXPECT_EQ(int(results.size()), rule.highest - rule.lowest + 1) << rule.name;
        }
    }
}

TEST(FallingNumbers, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(fallingNumbersVariants(), places);
}

TEST(FallingNumbers, LeavingBeforeSetHome)
{
    checkLeavingBeforeSetHome(fallingNumbersVariants());
}

// --- A game as a child sees it ---

constexpr double H = Engine::H;

// The tile that falls now: the one tile moving.
Clip tileInPlay(GameRun& g)
{
    for (const Clip& c : g.root().childrenNamedLike("shape")) {
        if (g.engine().isTweening(c)) return c;
    }
    return {};
}

int numberOn(const Clip& c)
{
    return std::stoi(c.child("txt").text());
}

// The crates' copies from the left, with the value each equation gives.
struct Crate
{
    Clip copy;
    int value = 0;
};
std::vector<Crate> crates(GameRun& g)
{
    std::vector<Crate> out;
    for (const Clip& c : g.root().childrenNamedLike("copy")) {
        Equation e;
        EXPECT_TRUE(readExpression(c.child("txt").text(), &e)) << c.child("txt").text();
        out.push_back({c, e.value()});
    }
    std::sort(out.begin(), out.end(),
              [](const Crate& a, const Crate& b) { return a.copy.x() < b.copy.x(); });
    return out;
}

// The lane a tile stands in, counted from the left.
int laneOf(GameRun& g, const Clip& tile)
{
    std::vector<Crate> all = crates(g);
    for (int k = 0; k < 3; ++k) {
        if (std::abs(all[size_t(k)].copy.x() - tile.x()) < 0.5) return k;
    }
    return -1;
}

// A finger that presses on the sky and lets go `dx` further along, at once.
void swipe(GameRun& g, double dx)
{
    Point from{g.engine().width() / 2, 0.45 * H};
    g.engine().pointerDown(from);
    g.engine().pointerMove({from.x + dx / 2, from.y});
    g.engine().pointerUp({from.x + dx, from.y});
}

size_t heardCount(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [&](const SoundRecord& s) {
        return s.file.find(part) != std::string::npos;
    }));
}

constexpr std::string_view chime = "SfxWindChime4", tryAgain = "Try again",
                           instruction = "sort them";

// The guided example: the tile drops into the middle lane with the left crate's number and waits
// under the dim cover; presses during the drop are not taken; a tap right of it moves nothing but
// silences the instruction for good; a left swipe sends it into the left crate, which takes it.
TEST(FallingNumbers, TheGuidedExample)
{
    for (const FallingNumbersVariant& v : fallingNumbersVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        const double W = g.engine().width();
        g.run(400);
        Clip tile = tileInPlay(g);
        ASSERT_TRUE(tile);
        EXPECT_NEAR(tile.x(), W / 2, 0.5);
        swipe(g, -W / 5);
        g.run(50);
        EXPECT_NEAR(tile.x(), W / 2, 0.5) << "moved during the drop";
        g.run(800);
        ASSERT_FALSE(tileInPlay(g)) << "the example waits";
        EXPECT_NEAR(tile.y(), 0.02 * H + tile.height(), 0.5);
        std::vector<Crate> all = crates(g);
        EXPECT_EQ(numberOn(tile), all[0].value);
        Clip hand = g.root().child("TapHand"), cover = g.root().child("blackScreen");
        EXPECT_TRUE(hand.visible());
        EXPECT_TRUE(cover.visible());
        EXPECT_NEAR(hand.y(), tile.y() + tile.height() / 2, 0.5);
        if (v.hint == FallingHint::Still) {
            EXPECT_NEAR(hand.x(), all[0].copy.x(), 0.5);
        }
        // A tap right of the tile, and a tap too near on its left.
        for (double dx : {0.3 * H, -0.2 * H}) {
            g.engine().pointerDown({tile.x() + dx, tile.y()});
            g.engine().pointerUp({tile.x() + dx, tile.y()});
            g.run(100);
            EXPECT_NEAR(tile.x(), W / 2, 0.5);
        }
        size_t said = heardCount(g, instruction);
        g.run(9000);
        EXPECT_EQ(heardCount(g, instruction), said) << "the instruction came back";
        EXPECT_TRUE(cover.visible());
        swipe(g, -W / 10);
        g.run(50);
        EXPECT_EQ(laneOf(g, tile), 0);
        EXPECT_FALSE(hand.visible());
        EXPECT_FALSE(cover.visible());
        ASSERT_TRUE(g.runUntil([&] { return heardCount(g, chime) == 1; }, 2500));
        EXPECT_TRUE(g.root().child("bg").child("starAnim").visible());
        EXPECT_EQ(heardCount(g, tryAgain), 0U);
    }
}

// The guided example shows the left crate's number; in the two-digit subtraction the next tile
// never repeats it, in the others it only never repeats the number drawn for it, so that now and
// then the second tile carries the first one's number.
TEST(FallingNumbers, WhichNumberTheNextTileMayNotRepeat)
{
    for (const FallingNumbersVariant& v : fallingNumbersVariants()) {
        SCOPED_TRACE(v.name);
        int repeats = 0;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            GameRun g(v.name, {.seed = seed});
            g.run(1100);
            Clip first = g.root().childrenNamedLike("shape")[1];
            int shown = numberOn(first);
            swipe(g, -g.engine().width() / 10);
            Clip second;
            ASSERT_TRUE(g.runUntil([&] { return (second = tileInPlay(g)) && second != first; }));
            if (numberOn(second) == shown) ++repeats;
        }
        if (v.repeat == FallingRepeat::Shown) {
            EXPECT_EQ(repeats, 0);
        } else {
            EXPECT_GT(repeats, 0);
        }
    }
}

// After the first right landing, with the next tile in play and steered by swipes into the lane
// a case starts from.
struct SteeredTile
{
    std::unique_ptr<GameRun> game;
    Clip tile;
};
SteeredTile tileInLane(int lane)
{
    SteeredTile st{std::make_unique<GameRun>("FallingNumbers_add_20NX"), {}};
    GameRun& g = *st.game;
    const double W = g.engine().width();
    g.run(1100);
    swipe(g, -W / 10);
    EXPECT_TRUE(g.runUntil([&] { return heardCount(g, chime) == 1; }, 4000));
    EXPECT_TRUE(g.runUntil([&] { return bool(st.tile = tileInPlay(g)) && st.tile.y() > 0; }));
    for (int k = 0; k < 2 && st.tile && laneOf(g, st.tile) != lane; ++k)
        swipe(g, laneOf(g, st.tile) < lane ? W / 10 : -W / 10);
    return st;
}

// Swipes are told from taps by the finger's travel, taps by where they land beside the tile; a
// move that the edge of the scene stops falls through to the tap rules, and low down nothing
// moves the tile any more.
TEST(FallingNumbers, SwipesAndTaps)
{
    const double W = 1024;
    struct Case
    {
        const char* what;
        int from;                   // lane, counted from the left
        double pressDx, releaseDx;  // from the tile
        int to;
        std::string_view sound;  // of the move, empty for none
    } cases[] = {
        {"swipe left", 2, 0, -W / 10, 1, "Whistle19"},
        {"swipe right", 1, 0, W / 10, 2, "Whistle19"},
        {"a short swipe is a tap", 1, -0.30 * H, -0.35 * H, 0, "Sfx pick"},
        {"a tap too near", 1, -0.2 * H, -0.2 * H, 1, ""},
        {"a tap right in the right lane", 2, 0.3 * H, 0.3 * H, 2, ""},
        {"a left swipe in the left lane lands as a tap right", 0, 0.4 * H, 0.25 * H, 1, "Sfx pick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SteeredTile st = tileInLane(c.from);
        GameRun& g = *st.game;
        ASSERT_TRUE(st.tile);
        ASSERT_EQ(laneOf(g, st.tile), c.from);
        size_t whistles = heardCount(g, "Whistle19"), picks = heardCount(g, "Sfx pick");
        g.engine().pointerDown({st.tile.x() + c.pressDx, 0.45 * H});
        g.engine().pointerUp({st.tile.x() + c.releaseDx, 0.45 * H});
        g.run(50);
        EXPECT_EQ(laneOf(g, st.tile), c.to);
        EXPECT_EQ(heardCount(g, "Whistle19") - whistles, c.sound == "Whistle19" ? 1U : 0U);
        EXPECT_EQ(heardCount(g, "Sfx pick") - picks, c.sound == "Sfx pick" ? 1U : 0U);
    }
    // Below H / 1.3 neither a swipe nor a tap is taken.
    SteeredTile st = tileInLane(1);
    GameRun& g = *st.game;
    ASSERT_TRUE(g.runUntil([&] { return st.tile.y() > H / 1.3 + 1; }));
    size_t moves = heardCount(g, "Whistle19") + heardCount(g, "Sfx pick");
    swipe(g, -W / 10);
    g.engine().pointerDown({st.tile.x() + 0.3 * H, 0.45 * H});
    g.engine().pointerUp({st.tile.x() + 0.3 * H, 0.45 * H});
    g.run(50);
    EXPECT_EQ(laneOf(g, st.tile), 1);
    EXPECT_EQ(heardCount(g, "Whistle19") + heardCount(g, "Sfx pick"), moves);
}

// Steers every tile into its crate by swipes, but leaves the first after the example alone when
// `oneWrong`; returns once the game has ended or after a minute and a half.
void playThrough(GameRun& g, bool oneWrong)
{
    const double W = g.engine().width();
    int tiles = 0;
    Clip last;
    double lastY = 0;
    g.runUntil(
        [&] {
            if (g.ends() > 0) return true;
            Clip t = tileInPlay(g);
            if (!t) t = last;
            if (!t) return false;
            std::vector<Crate> all = crates(g);
            if (t != last || t.y() < lastY - 1) {
                // A later tile starts on the right, or in the middle when the right crate is
                // its own: never above its own crate.
                if (++tiles > 1) {
                    EXPECT_EQ(laneOf(g, t), all[2].value == numberOn(t) ? 1 : 2)
                        << "tile " << tiles << " starts in the wrong lane";
                }
            }
            last = t;
            lastY = t.y();
            if (oneWrong && tiles == 2) return false;
            if (t.y() > H / 1.3 - 0.05 * H) return false;
            int lane = laneOf(g, t), target = -1;
            for (int k = 0; k < 3; ++k) {
                if (all[size_t(k)].value == numberOn(t)) target = k;
            }
            if (lane >= 0 && target >= 0 && lane != target)
                swipe(g, target < lane ? -W / 10 : W / 10);
            return false;
        },
        90000);
}

// Six right landings end the game, a wrong one changing no count: the confetti plays with the
// home button hidden and the end comes once, also when no sound can be played.
TEST(FallingNumbers, SixRightLandingsEndTheGame)
{
    for (const FallingNumbersVariant& v : fallingNumbersVariants()) {
        for (bool silent : {false, true}) {
            SCOPED_TRACE(std::string(v.name) + (silent ? " silent" : ""));
            GameRun g(v.name, {.width = 1792, .silent = silent});
            playThrough(g, !silent);
            EXPECT_EQ(g.ends(), 1);
            EXPECT_EQ(heardCount(g, chime), 6U);
            EXPECT_EQ(heardCount(g, tryAgain), silent ? 0U : 1U);
            EXPECT_FALSE(g.home().visible());
            EXPECT_FALSE(g.root().child("confity").visible());
        }
    }
}

// Left with a finger down mid-swipe, and again after the release has been armed: nothing runs on,
// the tile stops where it is and the release moves nothing.
TEST(FallingNumbers, LeavingWithAFingerDown)
{
    GameRun g("FallingNumbers_sub_2d_by1dNX");
    g.run(1100);
    swipe(g, -g.engine().width() / 10);
    Clip tile;
    ASSERT_TRUE(g.runUntil([&] { return heardCount(g, chime) == 1; }, 4000));
    ASSERT_TRUE(g.runUntil([&] { return bool(tile = tileInPlay(g)) && tile.y() > 0; }, 4000));
    g.engine().pointerDown({g.engine().width() / 2, 0.45 * H});
    g.run(50);
    g.engine().pointerMove({g.engine().width() / 3, 0.45 * H});
    Point at = tile.position();
    g.leave();
    EXPECT_TRUE(g.quiet());
    size_t asked = g.soundsAsked();
    g.engine().pointerUp({g.engine().width() / 3, 0.45 * H});
    g.run(8000);
    EXPECT_EQ(tile.position(), at);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_EQ(g.ends(), 0);
}

}  // namespace
}  // namespace rz::games::math
