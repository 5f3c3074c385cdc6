// The bear's surprise: each row of the table keeps its results, equations, blanks and tiles over
// many seeds and three rounds; where the blanks go beside the blank values of earlier rows; a
// game in which no sound can be played still ends; and a game left with a tile on the finger
// leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "games/math/bear/BearSurprisePuzzle.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct BearRule
{
    std::string_view name;
    std::function<bool(const Equation&)> equation;
    int resultLo, resultHi;
    bool distinctBlanks;
    int distractorLo, distractorHi;
};

const BearRule rules[] = {
    {"BearSurprisePuzzle_add_20NX",
     [](const Equation& e) { return e.op == Op::Plus && within(e.a, 1, 17) && within(e.b, 3, 19); },
     5, 20, true, 5, 19},
    {"BearSurprisePuzzle_sub_20NX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 5, 20) && within(e.b, 1, 16);
     },
     4, 16, true, 8, 19},
    {"BearSurprisePuzzle_add_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && e.a >= 10 && e.b >= 10 && !carries(e) &&
                (e.value() % 10 <= 1 ? e.a % 10 == 0 : e.a <= 49 && e.b >= e.a);
     },
     20, 99, false, 20, 99},
    {"BearSurprisePuzzle_sub_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 21, 99) && within(e.b, 10, 89) && !borrows(e) &&
                (e.value() % 10 != 9 || e.b % 10 == 0);
     },
     10, 87, true, 20, 90},
};

TEST(BearSurprisePuzzle, EveryRowKeepsItsRulesAndEachBlankHasItsTiles)
{
    auto rows = bearSurpriseVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BearSurpriseVariant& v = rows[i];
        const BearRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> results;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            std::vector<int> pool;
            for (int round = 1; round <= bearRounds; ++round) {
                BearRound b = drawBearRound(r, v, pool);
                EXPECT_EQ(pool.size(), v.poolGrows ? size_t(3 * round) : size_t(16)) << v.name;
                std::multiset<int> blanks, tiles(b.tiles.begin(), b.tiles.end());
                std::set<int> resultsOfRound;
                for (const BearRow& row : b.rows) {
                    const Equation& e = row.equation;
                    EXPECT_TRUE(rule.equation(e)) << v.name << ": " << e.a << sign(e.op) << e.b;
                    EXPECT_TRUE(within(row.result(), rule.resultLo, rule.resultHi)) << v.name;
                    EXPECT_NE(std::find(pool.begin(), pool.end(), row.result()), pool.end());
                    blanks.insert(row.blankValue());
                    resultsOfRound.insert(row.result());
                    results.insert(row.result());
                }
                if (!v.poolGrows) {
                    EXPECT_EQ(resultsOfRound.size(), 3U) << v.name;
                }
                if (rule.distinctBlanks) {
                    EXPECT_EQ(std::set<int>(blanks.begin(), blanks.end()).size(), 3U) << v.name;
                    EXPECT_EQ(std::set<int>(tiles.begin(), tiles.end()).size(), 5U) << v.name;
                }
                // Each blank value is on as many tiles as blanks need it; the other two tiles
                // are distractors in their range that fit no blank.
                for (int n : blanks) EXPECT_EQ(tiles.count(n), blanks.count(n)) << v.name << n;
                int distractors = 0;
                for (int t : tiles) {
                    if (blanks.count(t) == 0) {
                        ++distractors;
                        EXPECT_TRUE(within(t, rule.distractorLo, rule.distractorHi)) << v.name << t;
                    }
                }
                EXPECT_EQ(distractors, 2) << v.name;
            }
        }
        EXPECT_EQ(*results.begin(), rule.resultLo) << v.name;
        EXPECT_EQ(*results.rbegin(), rule.resultHi) << v.name;
    }
}

// Where a later row's blank goes, beside the blank values of the rows before it. The places are
// never drawn here, so any seed gives them.
TEST(BearSurprisePuzzle, LaterBlanksTakeANewNumber)
{
    struct Case
    {
        int row;
        Equation e;
        std::vector<int> blanks;
        BlankAt at;
    };
    const Case cases[] = {
        {2, {4, Op::Plus, 5}, {9}, BlankAt::Second},
        {2, {9, Op::Plus, 3}, {9}, BlankAt::Result},
        {2, {3, Op::Plus, 9}, {9}, BlankAt::Result},
        {2, {12, Op::Minus, 6}, {6}, BlankAt::First},
        {2, {15, Op::Minus, 9}, {6}, BlankAt::Second},
        {3, {4, Op::Plus, 5}, {4, 9}, BlankAt::Second},
        {3, {4, Op::Plus, 9}, {4, 9}, BlankAt::Result},
        {3, {3, Op::Plus, 6}, {4, 9}, BlankAt::First},
        {3, {7, Op::Plus, 6}, {4, 9}, BlankAt::First},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random r{seed};
            EXPECT_EQ(blankPlace(r, c.row, c.e, c.blanks, true), c.at)
                << c.e.a << sign(c.e.op) << c.e.b << " row " << c.row;
        }
    }
    // A row whose three numbers are all blanks already is never drawn.
    for (uint64_t seed = 1; seed <= uint64_t(seeds); ++seed) {
        Random r{seed};
        EXPECT_NE(sumWithin20Row(r, 8, {4, 8}), (Equation{4, Op::Plus, 4}));
        EXPECT_NE(differenceWithin20Row(r, 7, {7, 14}), (Equation{14, Op::Minus, 7}));
    }
}

// Each row's home button and round star: the two-digit take-away keeps the button at the size
// the shell gave it and shows a small star; the take-aways move the button in on wide screens.
TEST(BearSurprisePuzzle, HomeButtonAndStarOfEachRow)
{
    const double H = Engine::H;
    struct Want
    {
        HomePlace place;
        double home, star;
    };
    const Want wants[] = {{HomePlace::Corner, 0.08, 1.01},
                          {HomePlace::ByScreenShape, 0.08, 1.0},
                          {HomePlace::Corner, 0.08, 1.01},
                          {HomePlace::ByScreenShape, 0.12, 0.1}};
    auto rows = bearSurpriseVariants();
    ASSERT_EQ(rows.size(), std::size(wants));
    for (size_t i = 0; i < rows.size(); ++i) {
        for (double width : {1024.0, 1.8 * H, 2520.0 * H / 1080}) {
            SCOPED_TRACE(std::string(rows[i].name) + " at " + std::to_string(width));
            GameRun g(rows[i].name, {.width = width});
            Point want = homePlace(wants[i].place, width, H);
            EXPECT_NEAR(g.home().x(), want.x, 0.01);
            EXPECT_NEAR(g.home().y(), want.y, 0.01);
            EXPECT_NEAR(g.home().height(), wants[i].home * H, 0.5);
            Clip star = g.root().child("starAnim");
            EXPECT_FALSE(star.visible());
            star.gotoAndStop(1);
            EXPECT_NEAR(star.height(), wants[i].star * H, 0.5);
        }
    }
}

// The tile that fills a row's open blank, read off the board as a child would.
struct Move
{
    Clip tile, target;
};

std::optional<Move> rightMove(GameRun& g)
{
    Clip bg = g.root().child("bg");
    for (int k = 1; k <= bearRows; ++k) {
        Clip row = bg.child("row" + std::to_string(k));
        std::array<std::string, 3> t;
        for (int c = 0; c < 3; ++c)
            t[size_t(c)] = row.child("c" + std::to_string(c + 1)).child("a1").child("txt").text();
        auto blank = std::find(t.begin(), t.end(), " ");
        if (blank == t.end()) continue;
        const bool plus = row.child("plus").child("a1").child("txt").text() == "+";
        auto n = [&](size_t c) { return std::stoi(t[c]); };
        int value = 0;
        switch (blank - t.begin()) {
            case 0:
                value = plus ? n(2) - n(1) : n(2) + n(1);
                break;
            case 1:
                value = plus ? n(2) - n(0) : n(0) - n(2);
                break;
            default:
                value = plus ? n(0) + n(1) : n(0) - n(1);
                break;
        }
        for (int a = 1; a <= bearTiles; ++a) {
            Clip tile = bg.child("ans" + std::to_string(a));
            if (tile.visible() && tile.child("txt").text() == std::to_string(value))
                return Move{tile, row.child("hitOb")};
        }
    }
    return std::nullopt;
}

void drag(GameRun& g, const Move& m, bool release = true)
{
    Clip stage = g.engine().stage();
    g.engine().pointerDown(m.tile.bounds(stage).centre());
    g.run(50);
    g.engine().pointerMove(m.target.bounds(stage).centre());
    g.run(50);
    if (release) g.engine().pointerUp(m.target.bounds(stage).centre());
}

// With no sound to be played, every number voice counts as ended: the rounds follow one
// another and the game ends once, as with sound.
TEST(BearSurprisePuzzle, AGameWithoutSoundStillEnds)
{
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        GameRun g("BearSurprisePuzzle_sub_2d_by2dNX", {.silent = silent});
        int drops = 0;
        while (g.ends() == 0 && drops < 40) {
            std::optional<Move> m;
            if (!g.runUntil([&] { return g.ends() > 0 || (m = rightMove(g)); }, 10000)) break;
            if (g.ends() > 0) break;
            g.run(800);  // the reveal before has ended
            drag(g, *m);
            ++drops;
            g.run(100);
        }
        g.run(10000);
        EXPECT_EQ(g.ends(), 1);
        EXPECT_LE(drops, 3 * bearRows * 2);
    }
}

// A wrong tile on a blank says "Try again" and comes back; while that voice plays, another
// wrong tile comes back silently; once it has ended, the next says it again.
TEST(BearSurprisePuzzle, WrongTilesSayTryAgainOneAtATime)
{
    const SoundFolders folders({"CommonSounds/zz_Games/Try again_Tovian.mp3"}, {});
    GameRun g("BearSurprisePuzzle_add_20NX", {.appDir = folders.app()});
    std::optional<Move> m;
    ASSERT_TRUE(g.runUntil([&] { return bool(m = rightMove(g)); }));
    g.run(500);
    Clip bg = g.root().child("bg");
    Clip wrong;
    for (int a = 1; a <= bearTiles && !wrong; ++a) {
        Clip tile = bg.child("ans" + std::to_string(a));
        if (!(tile == m->tile)) wrong = tile;
    }
    auto tryAgains = [&] {
        const auto& log = g.engine().soundLog();
        return std::count_if(log.begin(), log.end(), [](const Engine::SoundRecord& s) {
            return s.file.find("Try again") != std::string::npos;
        });
    };
    const Point home = wrong.position();
    const Move wrongMove{wrong, m->target};
    drag(g, wrongMove);
    g.run(50);
    EXPECT_EQ(tryAgains(), 1);
    EXPECT_EQ(wrong.position(), home);
    EXPECT_TRUE(wrong.visible());
    drag(g, wrongMove);
    g.run(50);
    EXPECT_EQ(tryAgains(), 1);
    g.run(1000);
    drag(g, wrongMove);
    g.run(50);
    EXPECT_EQ(tryAgains(), 2);
}

// Leaving with a tile on the finger leaves nothing running: no judgement, sound or end follows.
TEST(BearSurprisePuzzle, LeavingWithATileHeld)
{
    GameRun g("BearSurprisePuzzle_add_20NX");
    std::optional<Move> m;
    ASSERT_TRUE(g.runUntil([&] { return bool(m = rightMove(g)); }));
    // The hint hand glides from the tile with row 1's blank value towards that blank, until the
    // first press.
    Clip hand = g.root().child("bg").child("tapHand");
    g.run(2000);
    EXPECT_TRUE(hand.visible());
    EXPECT_NE(hand.position(), m->tile.position());
    drag(g, *m, false);
    EXPECT_FALSE(hand.visible());
    Point at = m->tile.position();
    g.leave();
    EXPECT_TRUE(g.quiet());
    size_t asked = g.soundsAsked();
    g.engine().pointerUp({10, 10});
    g.run(12000);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_EQ(m->tile.position(), at);
    EXPECT_EQ(g.ends(), 0);
}

// Leaving before the movie has come: nothing of the game is touched, left running or heard.
TEST(BearSurprisePuzzle, LeavingBeforeTheMovie)
{
    checkLeavingBeforeSetHome(bearSurpriseVariants());
}

}  // namespace
}  // namespace rz::games::math
