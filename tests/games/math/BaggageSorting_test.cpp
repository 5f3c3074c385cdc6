// The baggage-sorting games: each row's rounds over many seeds keep their ranges and rules and
// give every bag exactly one truck; the runs of the pool at the edges of the ranges; and games
// played through a round, and left with a bag held.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "games/math/baggage/BaggageSorting.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct BaggageRule
{
    std::string_view name;
    int lowest, highest;  // truck numbers
    bool nineDifferentPerGame;
    std::function<bool(int target)> target;
    std::function<bool(const Equation&)> bag;
};

const BaggageRule rules[] = {
    {"BaggageSorting_add_20NX", 10, 20, false, [](int) { return true; },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 1, 19) && within(e.b, 1, 19) && e.a != e.b;
     }},
    {"BaggageSorting_add_2d_by1dNX", 22, 99, true, [](int t) { return t % 10 >= 2; },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 99) && within(e.b, 1, 9) && !carries(e);
     }},
    {"BaggageSorting_sub_20NX", 10, 17, false, [](int) { return true; },
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 1, 19) && within(e.b, 1, 19);
     }},
    {"BaggageSorting_sub_2d_by1dNX", 22, 97, true, [](int t) { return t % 10 <= 7; },
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.b, 1, 9) && !borrows(e) && e.a / 10 == e.value() / 10;
     }},
};

TEST(BaggageSorting, EveryRoundKeepsItsRangesAndGivesEachBagExactlyOneTruck)
{
    auto rows = baggageSortingVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BaggageSortingVariant& v = rows[i];
        const BaggageRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        SCOPED_TRACE(v.name);
        std::set<int> seen;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            std::vector<int> nine = v.gameTargets ? v.gameTargets(r) : std::vector<int>{};
            EXPECT_EQ(nine.size(), rule.nineDifferentPerGame ? 9U : 0U);
            std::set<int> ofTheGame;
            for (int round = 0; round < 3; ++round) {
                BaggageRound b = drawBaggageRound(r, v, nine, round);
                std::set<int> targets(b.targets.begin(), b.targets.end());
                EXPECT_EQ(targets.size(), 3U) << "seed " << seed;
                for (int t : b.targets) {
                    EXPECT_TRUE(within(t, rule.lowest, rule.highest) && rule.target(t)) << t;
                    ofTheGame.insert(t);
                    seen.insert(t);
                }
                std::map<int, std::set<std::string>> loads;
                for (const std::string& text : b.bags) {
                    Equation e;
                    ASSERT_TRUE(readExpression(text, &e)) << text;
                    EXPECT_EQ(expressionText(e, Spacing::Tight), text);
                    EXPECT_TRUE(rule.bag(e)) << text;
                    EXPECT_EQ(targets.count(e.value()), 1U) << text;
                    loads[e.value()].insert(text);
                }
                for (int t : b.targets) EXPECT_EQ(loads[t].size(), 2U) << "truck " << t;
            }
            if (rule.nineDifferentPerGame) {
                EXPECT_EQ(ofTheGame.size(), 9U) << "seed " << seed;
            }
        }
        // Every number of the range that the row allows comes up.
        int allowed = 0;
        for (int t = rule.lowest; t <= rule.highest; ++t) allowed += rule.target(t) ? 1 : 0;
        EXPECT_EQ(int(seen.size()), allowed);
    }
}

// The bags a truck may get, at the edges of each row's range.
TEST(BaggageSorting, TheBagsOfATruckAreEveryTextOfItsNumber)
{
    struct Case
    {
        size_t row;
        int target;
        size_t count;
        std::string first, last;
    } cases[] = {
        {0, 10, 8, "1+9", "9+1"},   {0, 20, 18, "1+19", "19+1"}, {0, 13, 12, "1+12", "12+1"},
        {1, 22, 2, "20+2", "21+1"}, {1, 45, 5, "40+5", "44+1"},  {1, 99, 9, "90+9", "98+1"},
        {2, 10, 9, "11-1", "19-9"}, {2, 17, 2, "18-1", "19-2"},  {3, 30, 9, "31-1", "39-9"},
        {3, 35, 4, "36-1", "39-4"}, {3, 97, 2, "98-1", "99-2"},
    };
    auto rows = baggageSortingVariants();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rows[c.row].name) + " " + std::to_string(c.target));
        EquationPool pool;
        pool.numArr = {c.target};
        pool.build(rows[c.row].pool);
        ASSERT_EQ(pool.quesArr.size(), c.count);
        EXPECT_EQ(pool.quesArr.front(), c.first);
        EXPECT_EQ(pool.quesArr.back(), c.last);
        EXPECT_EQ(std::count(pool.quesArr.begin(), pool.quesArr.end(),
                             std::to_string(c.target / 2) + "+" + std::to_string(c.target / 2)),
                  0);
    }
}

TEST(BaggageSorting, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(baggageSortingVariants(), places);
}

// The art meets what the game asks of it, on every row at 4:3 and 21:9: the belt reaches the
// left edge, the bags are wide enough that six of them fill more than a screen and the front one
// stands whole, the trucks stand at their height, the friend beside them within the screen, and
// the drop zones are so small that a held bag centred on one of the two right-hand trucks does not
// touch the other's.
TEST(BaggageSorting, TheArtMeetsThePlay)
{
    for (const BaggageSortingVariant& v : baggageSortingVariants()) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(int(width)));
            const double H = Engine::H;
            GameRun g(v.name, {.width = width});
            g.run(1500);  // the trucks have arrived
            Clip stage = g.engine().stage();
            EXPECT_LE(g.root().child("beltBase").bounds(stage).x, 0);
            EXPECT_LE(g.root().child("upperBelt").bounds(stage).x, 0);
            Rect bag = g.root().child("box1").bounds(stage);
            EXPECT_NEAR(bag.h, 0.2 * H, 0.005 * H);
            EXPECT_GE(bag.w, width / 7.4);
            EXPECT_GE(bag.x, -0.5);  // the front bag stands whole, above all at 4:3
            Clip top = g.root().child("truck1"), low = g.root().child("truck3");
            EXPECT_NEAR(top.bounds(stage).h, v.truckHeight * H, 0.005 * H);
            Rect zone = top.child("hitObj").bounds(stage);
            EXPECT_NEAR(zone.h, 0.3 * v.truckHeight * H, 0.01 * H);
            Rect friendAt = g.root().child("buddy").bounds(stage);
            // Its rim may reach past the truck's bumper, which stops a little short of its bounds.
            EXPECT_GE(friendAt.x, low.bounds(stage).right() - 0.01 * H);
            EXPECT_LE(friendAt.right(), width);
            EXPECT_GE(friendAt.h, 0.2 * H - 0.5);
            Rect held{0, 0, bag.w / 1.2, bag.h / 1.2};
            for (const Clip& onto : {top, low}) {
                Point c = onto.child("hitObj").bounds(stage).centre();
                held.x = c.x - held.w / 2;
                held.y = c.y - held.h / 2;
                const Clip& other = onto == top ? low : top;
                EXPECT_FALSE(held.intersects(other.child("hitObj").bounds(stage)));
            }
        }
    }
}

// --- A game played by touches ---

int bagValue(const Clip& bag)
{
    Equation e;
    return readExpression(bag.child("txt").text(), &e) ? e.value() : -1;
}

struct Touches
{
    GameRun& g;

    Clip stage() const { return g.engine().stage(); }
    std::vector<Clip> trucks() const { return g.root().childrenNamedLike("truck"); }
    Clip truckShowing(int n) const
    {
        for (const Clip& t : trucks()) {
            if (t.child("txt").text() == std::to_string(n)) return t;
        }
        return {};
    }
    // A bag that takes presses and shows, the leftmost.
    Clip bagToTake() const
    {
        Clip best;
        for (const Clip& b : g.root().childrenNamedLike("box")) {
            if (b.visible() && b.prop("armed") == "1" && b.x() > 0 &&
                b.x() < g.engine().width() - 100 && (!best || b.x() < best.x()))
                best = b;
        }
        return best;
    }
    Point zone(const Clip& truck) const { return truck.child("hitObj").bounds(stage()).centre(); }
    // Presses on the bag and brings it to `to`, without letting go.
    void hold(const Clip& bag, Point to)
    {
        g.engine().pointerDown(bag.bounds(stage()).centre());
        g.run(50);
        g.engine().pointerMove(to);
        g.run(50);
    }
    void drop(const Clip& bag, Point to)
    {
        hold(bag, to);
        g.engine().pointerUp(to);
        g.run(50);
    }
    bool trucksStand() const
    {
        for (const Clip& t : trucks()) {
            if (g.engine().isTweening(t)) return false;
        }
        return true;
    }
    // The bag to take once the trucks stand; none when it does not come in time.
    Clip nextBag(Millis ms = 4000)
    {
        Clip bag;
        g.runUntil([&] { return trucksStand() && (bag = bagToTake()); }, ms);
        return bag;
    }
    // Drops every bag of the round on its truck.
    void solveRound()
    {
        for (int n = 0; n < 6; ++n) {
            Clip bag = nextBag(8000);
            ASSERT_TRUE(bag);
            Clip truck = truckShowing(bagValue(bag));
            ASSERT_TRUE(truck) << bag.child("txt").text();
            drop(bag, zone(truck));
            ASSERT_FALSE(bag.visible()) << bag.child("txt").text() << " was refused";
        }
    }
};

size_t countHeard(GameRun& g, std::string_view part, size_t from = 0)
{
    const auto& log = g.engine().soundLog();
    size_t n = 0;
    for (size_t k = from; k < log.size(); ++k) n += log[k].file.find(part) != std::string::npos;
    return n;
}

// A wrong truck and a drop across two trucks are refused with the error sound; after a round the
// trucks leave and one celebration plays, while the empty belt runs on, and new trucks come.
TEST(BaggageSorting, ARoundPlayedThroughEndsInOneCelebration)
{
    for (const BaggageSortingVariant& v : baggageSortingVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.width = 1366});
        Touches t{g};
        Clip bag = t.nextBag();
        ASSERT_TRUE(bag);
        // Another truck, then between the top trucks, where both zones are touched.
        Clip wrong;
        for (const Clip& k : t.trucks()) {
            if (k.child("txt").text() != std::to_string(bagValue(bag))) wrong = k;
        }
        Point home = bag.position();
        size_t mark = g.soundsAsked();
        t.drop(bag, t.zone(wrong));
        EXPECT_TRUE(bag.visible());
        EXPECT_EQ(bag.position(), home);
        EXPECT_EQ(countHeard(g, "SfxComputerError3", mark), 1U);
        Clip top = g.root().child("truck1"), low = g.root().child("truck3");
        Point between = {(t.zone(top).x + t.zone(low).x) / 2, (t.zone(top).y + t.zone(low).y) / 2};
        t.drop(bag, between);
        EXPECT_TRUE(bag.visible());
        EXPECT_EQ(countHeard(g, "SfxComputerError3", mark), 2U);

        t.solveRound();
        if (HasFatalFailure()) return;
        mark = g.soundsAsked();
        ASSERT_TRUE(g.runUntil([&] { return g.root().child("victoryAnimation").visible(); }, 6000));
        EXPECT_EQ(countHeard(g, "stareffect", mark), 1U);
        // The belt has no bags of a round now: nothing rides it.
        std::vector<double> xs;
        for (const Clip& b : g.root().childrenNamedLike("box")) xs.push_back(b.x());
        g.run(500);
        for (size_t k = 0; k < xs.size(); ++k)
            EXPECT_EQ(g.root().childrenNamedLike("box")[k].x(), xs[k]);
        EXPECT_EQ(countHeard(g, "stareffect", mark), 1U);
        // The next round comes with its bags shown.
        ASSERT_TRUE(
            g.runUntil([&] { return !g.root().child("victoryAnimation").visible(); }, 6000));
        ASSERT_TRUE(t.nextBag());
    }
}

// Round 1 starts dimmed, with the front bag alone to take and the hand shown once the trucks
// stand; a drop over no truck is silent, a wrong drop leaves the hint on, with the hand above the
// bag again at its next stroke; the first right one ends it and starts the belt, which stands while
// a bag is held and runs again at every release. The instruction comes back 7 s after the round
// starts, then 7 s after it has ended or after the latest touch.
TEST(BaggageSorting, TheFirstRoundsHintAndTheInstructionsRepeats)
{
    GameRun g("BaggageSorting_add_20NX");
    Touches t{g};
    auto instructions = [&] { return countHeard(g, "sort the bags correctly"); };
    Clip root = g.root(), hand = root.child("tapHand"), cover = root.child("blackScreen");
    auto armed = [&] {
        int n = 0;
        for (const Clip& b : root.childrenNamedLike("box")) n += b.prop("armed") == "1";
        return n;
    };
    EXPECT_TRUE(cover.visible());
    EXPECT_FALSE(hand.visible());
    EXPECT_EQ(armed(), 1);
    g.run(1300);
    EXPECT_TRUE(hand.visible());
    EXPECT_EQ(instructions(), 1U);
    g.run(5600);  // 6.9 s
    EXPECT_EQ(instructions(), 1U);
    g.run(300);  // 7.2 s: the first repeat, which ends at 8.1 s
    EXPECT_EQ(instructions(), 2U);
    g.run(6600);  // 14.8 s
    EXPECT_EQ(instructions(), 2U);
    g.run(400);  // 15.2 s
    EXPECT_EQ(instructions(), 3U);

    Clip bag = t.bagToTake();
    ASSERT_TRUE(bag);
    Clip right = t.truckShowing(bagValue(bag)), wrong;
    for (const Clip& k : t.trucks()) {
        if (k != right) wrong = k;
    }
    Point home = bag.position();
    size_t mark = g.soundsAsked();
    t.drop(bag, {60, 250});  // over no truck: back home, with no sound
    EXPECT_EQ(bag.position(), home);
    EXPECT_EQ(countHeard(g, "SfxComputerError3", mark), 0U);
    t.drop(bag, t.zone(wrong));
    EXPECT_EQ(countHeard(g, "SfxComputerError3", mark), 1U);
    EXPECT_TRUE(cover.visible());
    EXPECT_TRUE(hand.visible());
    g.run(1100);  // the next stroke has begun
    EXPECT_GT(root.indexOf(hand), root.indexOf(bag));
    g.run(5700);  // 7 s after the release, less the stroke's 0.2 s
    EXPECT_EQ(instructions(), 3U);
    g.run(400);
    EXPECT_EQ(instructions(), 4U);

    t.drop(bag, t.zone(right));
    EXPECT_FALSE(bag.visible());
    EXPECT_FALSE(cover.visible());
    EXPECT_FALSE(hand.visible());
    EXPECT_EQ(armed(), 6);
    double before = bag.x();
    g.run(500);
    EXPECT_LT(bag.x(), before);
    // Held, a bag stops the belt; let go over no truck, it starts it again.
    Clip next = t.bagToTake();
    ASSERT_TRUE(next);
    t.hold(next, {60, 250});
    auto bags = root.childrenNamedLike("box");
    Clip last = *std::max_element(bags.begin(), bags.end(),
                                  [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
    before = last.x();
    g.run(500);
    EXPECT_EQ(last.x(), before);
    g.engine().pointerUp({60, 250});
    g.run(500);
    EXPECT_LT(last.x(), before);
}

// A bag wrapping round the belt comes back the row's distance behind the last bag.
TEST(BaggageSorting, AWrappingBagComesBackBehindTheLast)
{
    for (const BaggageSortingVariant& v : baggageSortingVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.width = 1024});
        Touches t{g};
        Clip bag = t.nextBag();
        ASSERT_TRUE(bag);
        t.drop(bag, t.zone(t.truckShowing(bagValue(bag))));  // the belt starts
        auto bags = g.root().childrenNamedLike("box");
        Clip front = *std::min_element(bags.begin(), bags.end(),
                                       [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
        double before = front.x();
        ASSERT_TRUE(g.runUntil(
            [&] {
                bool wrapped = front.x() > before;
                before = front.x();
                return wrapped;
            },
            20000));
        double last = -1e9;
        for (const Clip& b : bags) {
            if (b != front) last = std::max(last, b.x());
        }
        EXPECT_NEAR(front.x() - last, v.wrapGap * front.width(), 0.5);
    }
}

// Leaving with a bag held, during the hint and on a running belt, leaves nothing running: the
// finger lifted afterwards drops nothing and asks for no sound.
TEST(BaggageSorting, LeavingWithABagHeld)
{
    for (bool beltRuns : {false, true}) {
        SCOPED_TRACE(beltRuns ? "belt running" : "during the hint");
        GameRun g("BaggageSorting_sub_2d_by1dNX");
        Touches t{g};
        Clip bag = t.nextBag();
        ASSERT_TRUE(bag);
        if (beltRuns) {
            t.drop(bag, t.zone(t.truckShowing(bagValue(bag))));
            g.run(300);
            ASSERT_TRUE(bag = t.bagToTake());
        }
        Clip truck = t.truckShowing(bagValue(bag));
        t.hold(bag, {200, 200});
        Point at = bag.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove(t.zone(truck));
        g.engine().pointerUp(t.zone(truck));
        g.run(9000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(bag.position(), at);
        EXPECT_TRUE(bag.visible());
        EXPECT_EQ(g.ends(), 0);
    }
}

// The shell may leave before the movie has loaded, before setHome, or while the trucks drive off
// and the stars play after a round: nothing runs on, no sound is asked for and no round follows.
TEST(BaggageSorting, LeavingBeforeTheMovieAndBetweenRounds)
{
    checkLeavingBeforeSetHome(baggageSortingVariants());
    for (bool duringStars : {false, true}) {
        SCOPED_TRACE(duringStars ? "during the stars" : "as the trucks leave");
        GameRun g("BaggageSorting_add_2d_by1dNX");
        Touches t{g};
        t.solveRound();
        if (HasFatalFailure()) return;
        Clip stars = g.root().child("victoryAnimation");
        if (duringStars) {
            ASSERT_TRUE(g.runUntil([&] { return stars.visible(); }, 6000));
        }
        std::vector<std::string> shown;
        for (const Clip& k : t.trucks()) shown.push_back(k.child("txt").text());
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.run(8000);
        EXPECT_EQ(g.soundsAsked(), asked);
        for (size_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(t.trucks()[k].child("txt").text(), shown[k]);
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
