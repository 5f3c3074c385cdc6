// The monsters-and-trucks games: each row's rounds over many seeds keep their ranges and rules and
// give every monster exactly one truck, never in its own row; a drop on a truck that has taken its
// monster is an ordinary wrong drop; and games left at any moment, the music still loading or a
// monster held, leave nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "games/math/trucks/MonstersAndTrucks.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct TrucksRule
{
    std::string_view name;
    std::function<bool(const std::vector<int>& targets)> targets;
    std::function<bool(const Equation& e, int target)> expression;
    bool newSubtrahends;
};

bool allDifferent(const std::vector<int>& v)
{
    return std::set<int>(v.begin(), v.end()).size() == v.size();
}

bool allWithin(const std::vector<int>& v, int lo, int hi, bool notEndingIn0)
{
    return std::all_of(v.begin(), v.end(),
                       [&](int t) { return within(t, lo, hi) && (!notEndingIn0 || t % 10 != 0); });
}

const TrucksRule rules[] = {
    {"MonstersAndTrucks_add_20NX",
     [](const std::vector<int>& t) { return allDifferent(t) && allWithin(t, 6, 19, false); },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && e.value() == t && e.a >= 1 && e.a < e.b;
     },
     false},
    {"MonstersAndTrucks_add_2d_by1dNX",
     [](const std::vector<int>& t) { return allDifferent(t) && allWithin(t, 21, 99, true); },
     [](const Equation& e, int t) {
         return e.op == Op::Plus && e.value() == t && within(e.b, 1, 9) && !carries(e) &&
                e.a / 10 == t / 10;
     },
     false},
    {"MonstersAndTrucks_sub_20NX",
     [](const std::vector<int>& t) {
         return allDifferent(t) && within(t[0], 1, 19) && within(t[1], 1, 17) &&
                within(t[2], 1, 17);
     },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && e.value() == t && e.a <= 20 && e.b >= 1;
     },
     true},
    {"MonstersAndTrucks_sub_2d_by1dNX",
     [](const std::vector<int>& t) { return allDifferent(t) && allWithin(t, 22, 98, true); },
     [](const Equation& e, int t) {
         return e.op == Op::Minus && e.value() == t && within(e.b, 0, 9) && !borrows(e) &&
                e.a / 10 == t / 10;
     },
     false},
};

TEST(MonstersAndTrucks, EveryRowKeepsItsRulesAndGivesEachMonsterOneTruck)
{
    auto rows = monstersAndTrucksVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonstersAndTrucksVariant& v = rows[i];
        const TrucksRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::map<int, std::set<std::string>> seenTexts;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            EquationPool p = drawTrucksRound(r, v);
            ASSERT_EQ(p.numArr.size(), 3U);
            ASSERT_EQ(p.quesArrIndex.size(), 3U);
            EXPECT_TRUE(rule.targets(p.numArr)) << v.name << " seed " << seed;
            std::vector<int> targets = p.numArr, subtrahends;
            for (size_t k = 0; k < 3; ++k) {
                // Each pick lies in its own target's slice.
                PoolSlice sl = p.slice(k);
                EXPECT_TRUE(within(p.quesArrIndex[k], sl.first, sl.last)) << v.name;
                Equation e;
                ASSERT_TRUE(readExpression(p.picked(k), &e)) << p.picked(k);
                EXPECT_TRUE(rule.expression(e, targets[k])) << v.name << ": " << p.picked(k);
                subtrahends.push_back(e.b);
                seenTexts[targets[k]].insert(p.picked(k));
            }
            if (rule.newSubtrahends) {
                EXPECT_TRUE(allDifferent(subtrahends)) << v.name << " seed " << seed;
            }
            std::array<int, 3> numbers = dealMonsters(r, p);
            for (size_t m = 0; m < 3; ++m) {
                int trucks = 0;
                for (size_t k = 0; k < 3; ++k) trucks += expressionValue(p.picked(k)) == numbers[m];
                EXPECT_EQ(trucks, 1) << v.name << ": monster " << numbers[m];
                EXPECT_NE(expressionValue(p.picked(m)), numbers[m]) << "in its own row";
            }
        }
        // What the rows show for a few targets, over all seeds.
        auto shows = [&](int t, std::set<std::string> all) {
            if (seenTexts.count(t)) {
                for (const std::string& s : seenTexts[t])
                    EXPECT_TRUE(all.count(s)) << v.name << ": " << t << " shows " << s;
            }
        };
        if (i == 0) {
            shows(6, {"1+5", "2+4"});
            shows(7, {"1+6", "2+5", "3+4"});
        } else if (i == 1) {
            shows(21, {"20+1"});
            shows(35, {"30+5", "31+4", "34+1"});
        } else if (i == 2) {
            shows(19, {"20-1"});
            shows(18, {"19-1", "20-2"});
        } else {
            shows(59, {"59-0"});
            shows(98, {"98-0", "99-1"});
        }
    }
}

TEST(MonstersAndTrucks, PoolRunsOfTheRows)
{
    struct Case
    {
        size_t row;
        std::vector<int> targets;
        std::vector<int> numRangeArr;
    } cases[] = {
        {0, {6, 7, 19}, {2, 5, 14}},     // 1+5 2+4 | 1+6 2+5 3+4 | 1+18 .. 9+10
        {1, {21, 34, 35}, {1, 3, 6}},    // 20+1 | 30+4 31+3 | 30+5 31+4 34+1
        {2, {1, 17, 19}, {19, 22, 23}},  // 2-1 .. 20-19 | 18-1 19-2 20-3 | 20-1
        {3, {29, 45, 98}, {1, 6, 8}},    // 29-0 | 45-0 .. 49-4 | 98-0 99-1
    };
    auto rows = monstersAndTrucksVariants();
    for (const Case& c : cases) {
        EquationPool p;
        p.numArr = c.targets;
        p.build(rows[c.row].pool);
        EXPECT_EQ(p.numRangeArr, c.numRangeArr) << rows[c.row].name;
    }
    EquationPool p;
    p.numArr = {35};
    p.build(rows[1].pool);
    EXPECT_EQ(p.quesArr, (std::vector<std::string>{"30+5", "31+4", "34+1"}));
}

TEST(MonstersAndTrucks, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(monstersAndTrucksVariants(), places);
}

// --- Games played ---

Clip stageOf(GameRun& g)
{
    return g.engine().stage();
}

// The truck whose expression equals the monster's number.
Clip truckFor(GameRun& g, const Clip& monster)
{
    int n = std::stoi(monster.at("mon.text1.txt").text());
    for (int k = 1; k <= 3; ++k) {
        Clip t = g.root().child("truck" + std::to_string(k));
        Clip txt = t.at("car.truckFrame").find("txt");
        if (txt && expressionValue(txt.text()) == n) return t;
    }
    return {};
}

void drag(GameRun& g, const Clip& monster, const Clip& truck)
{
    Clip stage = stageOf(g);
    g.engine().pointerDown(monster.bounds(stage).centre());
    g.run(50);
    Point to = truck.at("car.hittest").bounds(stage).centre();
    g.engine().pointerMove(to);
    g.run(50);
    g.engine().pointerUp(to);
    g.run(50);
}

size_t heard(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [&](const Engine::SoundRecord& r) {
        return r.file.find(part) != std::string::npos;
    }));
}

// The art the drops rely on, at 4:3 and 21:9: the trucks stand whole on the screen, a held
// monster never reaches the drop zones of two rows at once, and the longest sums, differences
// and numbers fit their fields.
TEST(MonstersAndTrucks, TheArtKeepsTheRowsApart)
{
    for (double width : {1024.0, 1792.0}) {
        SCOPED_TRACE(width);
        GameRun g("MonstersAndTrucks_sub_20NX", {.width = width});
        g.run(2500);
        Clip stage = stageOf(g), root = g.root();
        double held = 0.8 * root.child("monster1").bounds(stage).h;
        EXPECT_NEAR(held, 0.2 * Engine::H, 0.01 * Engine::H);
        std::vector<Rect> zones;
        for (int k = 1; k <= 3; ++k) {
            Clip truck = root.child("truck" + std::to_string(k));
            Rect r = truck.bounds(stage);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.right(), width);
            zones.push_back(truck.at("car.hittest").bounds(stage));
            Clip txt = truck.at("car.truckFrame.txt");
            for (std::string_view t : {"20-19", "99-1", "89+9"}) {
                txt.setText(t);
                EXPECT_LE(txt.textWidth(), txt.width()) << t;
            }
        }
        for (size_t k = 0; k + 1 < zones.size(); ++k)
            EXPECT_GT(zones[k + 1].y - zones[k].bottom(), held)
                << "rows " << k + 1 << ", " << k + 2;
        Clip number = root.child("monster1").at("mon.text1.txt");
        number.setText("99");
        EXPECT_LE(number.textWidth(), number.width());
    }
}

// A truck that has taken its monster shows no sum any more; a second monster dropped on it is
// refused as on any wrong truck: the error sounds and the monster is back at its start.
TEST(MonstersAndTrucks, ADropOnATruckThatHasBoardedIsAWrongDrop)
{
    for (std::string_view name :
         {"MonstersAndTrucks_add_20NX", "MonstersAndTrucks_sub_2d_by1dNX"}) {
        SCOPED_TRACE(name);
        GameRun g(name);
        g.run(2500);  // the trucks have arrived
        Clip first = g.root().child("monster1"), second = g.root().child("monster2");
        Clip truck = truckFor(g, first);
        ASSERT_TRUE(truck);
        drag(g, first, truck);
        ASSERT_FALSE(first.visible());
        ASSERT_FALSE(truck.at("car.truckFrame").find("txt"));
        Point start = second.position();
        size_t errors = heard(g, "SfxComputerError3");
        drag(g, second, truck);
        EXPECT_TRUE(second.visible());
        EXPECT_EQ(second.position(), start);
        EXPECT_EQ(heard(g, "SfxComputerError3"), errors + 1);
        for (const Problem& p : g.engine().problems())
            EXPECT_EQ(p.kind, Problem::Kind::MissingSound) << p.message;
        // It still boards its own truck.
        drag(g, second, truckFor(g, second));
        EXPECT_FALSE(second.visible());
    }
}

// A game played through: two rounds, then the end, once.
TEST(MonstersAndTrucks, TwoRoundsThenTheEnd)
{
    for (const MonstersAndTrucksVariant& v : monstersAndTrucksVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        for (int round = 0; round < 2; ++round) {
            for (int k = 1; k <= 3; ++k) {
                Clip m = g.root().child("monster" + std::to_string(k));
                ASSERT_TRUE(g.runUntil([&] { return bool(truckFor(g, m)) && m.x() > 0; }, 20000));
                g.run(2100);
                drag(g, m, truckFor(g, m));
                ASSERT_FALSE(m.visible()) << "round " << round;
            }
            EXPECT_EQ(g.ends(), 0);
        }
        ASSERT_TRUE(g.runUntil([&] { return g.ends() == 1; }, 30000));
        EXPECT_FALSE(g.home().visible());
        Clip finale = g.root().child("confettiFinal");
        EXPECT_GE(finale.totalFrames(), 15);
        EXPECT_TRUE(g.quiet());
    }
}

// Boards the three monsters of a round, each once the trucks stand.
void boardAll(GameRun& g)
{
    for (int k = 1; k <= 3; ++k) {
        Clip m = g.root().child("monster" + std::to_string(k));
        ASSERT_TRUE(g.runUntil([&] { return bool(truckFor(g, m)) && m.x() > 0; }, 20000));
        g.run(2100);
        drag(g, m, truckFor(g, m));
        ASSERT_FALSE(m.visible());
    }
}

// The instruction at the first arrival and every 7 s of quiet, the hint hand in round 1 alone,
// the trucks leaving 2.7 s after the last monster has boarded, and the round 2 instruction only
// after 7 s.
TEST(MonstersAndTrucks, TheRoundsRunOnTheirTimers)
{
    GameRun g("MonstersAndTrucks_add_20NX");
    Clip hand = g.root().child("Taphand"), truck1 = g.root().child("truck1");
    g.run(2100);
    EXPECT_TRUE(hand.visible());
    EXPECT_EQ(heard(g, "sort them correctly"), 1U);
    g.run(7000);
    EXPECT_EQ(heard(g, "sort them correctly"), 2U);
    boardAll(g);
    EXPECT_FALSE(hand.visible());
    double standing = truck1.x();
    g.run(2600);
    EXPECT_EQ(truck1.x(), standing);
    g.run(300);
    EXPECT_LT(truck1.x(), standing);
    // Round 2: the trucks arrive after the exit and the break.
    size_t said = heard(g, "sort them correctly");
    ASSERT_TRUE(g.runUntil(
        [&] {
            double x = truck1.x(), W = g.engine().width();
            return x > 0.5 * W && x < W && !g.engine().isTweening(truck1);
        },
        20000));
    EXPECT_FALSE(hand.visible());
    g.run(6800);
    EXPECT_EQ(heard(g, "sort them correctly"), said);
    g.run(400);
    EXPECT_EQ(heard(g, "sort them correctly"), said + 1);
}

// In the subtraction games a held monster rises above everything and stays there after a wrong
// drop, the trucks leave at an even speed, and the confetti fills 1.5 H, with the monsters back on
// the 4:3 screen to cheer at the end.
TEST(MonstersAndTrucks, TheSubtractionGamesDiffer)
{
    GameRun g("MonstersAndTrucks_sub_20NX");
    g.run(2500);
    Clip root = g.root(), m = root.child("monster1");
    Clip wrong;
    for (int k = 1; k <= 3; ++k) {
        Clip t = root.child("truck" + std::to_string(k));
        if (!(t == truckFor(g, m))) wrong = t;
    }
    drag(g, m, wrong);
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(root.indexOf(m), root.numChildren() - 1);
    boardAll(g);
    Clip truck1 = root.child("truck1");
    double from = truck1.x(), to = -truck1.width() / 2;
    ASSERT_TRUE(g.runUntil([&] { return truck1.x() < from; }, 4000));
    g.run(3000);
    EXPECT_NEAR(truck1.x(), (from + to) / 2, 0.03 * (from - to));
    boardAll(g);
    Clip finale = root.child("confettiFinal");
    ASSERT_TRUE(g.runUntil([&] { return finale.visible(); }, 20000));
    EXPECT_NEAR(finale.height(), 1.5 * Engine::H, 0.01 * Engine::H);
    ASSERT_TRUE(g.runUntil([&] { return finale.currentFrame() > 16; }, 2000));
    Clip company = finale.find("company");
    ASSERT_TRUE(company);
    Rect seen = company.bounds(stageOf(g));
    EXPECT_GE(seen.x, 0);
    EXPECT_LE(seen.right(), g.engine().width());
    EXPECT_GE(seen.y, 0);
    EXPECT_LE(seen.bottom(), Engine::H);
}

// Left before the music has loaded, the addition games start no music; left with a monster held,
// nothing follows the pointer and nothing more is heard.
TEST(MonstersAndTrucks, LeavingAtAnyMomentLeavesNothingRunning)
{
    {
        GameRun g("MonstersAndTrucks_add_2d_by1dNX");
        g.leave();
        EXPECT_TRUE(g.quiet());
        g.run(3000);
        EXPECT_EQ(heard(g, "Bg18"), 0U);
    }
    for (const MonstersAndTrucksVariant& v : monstersAndTrucksVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        g.run(2500);
        Clip stage = stageOf(g), m = g.root().child("monster2");
        g.engine().pointerDown(m.bounds(stage).centre());
        g.run(50);
        g.engine().pointerMove({0.5 * g.engine().width(), 0.5 * Engine::H});
        g.run(50);
        Point at = m.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove({10, 10});
        g.engine().pointerUp({10, 10});
        g.run(20000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(m.position(), at);
        EXPECT_EQ(g.ends(), 0);
    }
}

// The shell may leave before the movie has loaded, before setHome.
TEST(MonstersAndTrucks, LeavingBeforeTheMovieHasLoaded)
{
    checkLeavingBeforeSetHome(monstersAndTrucksVariants());
}

// Left during the round break, no second round starts.
TEST(MonstersAndTrucks, LeavingDuringTheRoundBreak)
{
    GameRun g("MonstersAndTrucks_sub_20NX");
    for (int k = 1; k <= 3; ++k) {
        Clip m = g.root().child("monster" + std::to_string(k));
        ASSERT_TRUE(g.runUntil([&] { return bool(truckFor(g, m)) && m.x() > 0; }, 20000));
        g.run(2100);
        drag(g, m, truckFor(g, m));
    }
    Clip victory = g.root().child("victoryAnimation");
    ASSERT_TRUE(g.runUntil([&] { return victory.visible(); }, 12000));
    g.leave();
    EXPECT_TRUE(g.quiet());
    Clip truck = g.root().child("truck1");
    Point at = truck.position();
    g.run(10000);
    EXPECT_EQ(truck.position(), at);
    EXPECT_EQ(g.ends(), 0);
}

}  // namespace
}  // namespace rz::games::math
