// The block puzzles: over many seeds every layout's draws keep their ranges and sums, the blanks
// come one from each group and can always be worked out line by line, and the tiles offer each
// blank's number once; the layouts follow each other as the game wants; a game played through
// ends once; and a game left with a tile held leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/math/blocks/PuzzleBlocks.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

// A drawn block and its range.
struct Drawn
{
    int block, lo, hi;
};

struct LayoutRule
{
    int frame;
    std::vector<Drawn> drawn;
    int low, high;  // every block's value
};

struct VariantRule
{
    std::string_view name;
    std::vector<LayoutRule> layouts;
};

const VariantRule rules[] = {
    {"PuzzleBlocks_add_20NX",
     {{2, {{1, 3, 6}, {2, 3, 6}, {4, 5, 10}, {8, 3, 6}}, 1, 27},
      {3, {{1, 3, 6}, {2, 2, 4}, {4, 2, 4}, {6, 3, 6}}, 1, 20},
      {4, {{1, 7, 14}, {2, 3, 6}, {4, 3, 6}, {6, 4, 8}}, 1, 20},
      {5, {{1, 3, 6}, {2, 3, 6}, {4, 7, 14}, {6, 4, 8}}, 1, 20},
      {6, {{1, 5, 10}, {2, 5, 10}, {4, 5, 10}}, 1, 20},
      {7, {{1, 3, 6}, {2, 2, 2}, {4, 3, 6}, {6, 4, 8}}, 1, 20},
      {8, {{1, 3, 6}, {2, 2, 2}, {4, 3, 6}, {6, 4, 8}}, 1, 20},
      {9, {{1, 3, 6}, {2, 3, 6}, {3, 5, 10}, {4, 2, 4}}, 1, 20}}},
    {"PuzzleBlocks_add_2d_by2dNX",
     {{2, {{1, 10, 30}, {2, 10, 30}, {4, 10, 39}, {8, 10, 30}}, 10, 119},
      {3, {{1, 10, 30}, {2, 10, 30}, {4, 10, 30}, {6, 10, 30}}, 10, 120},
      {4, {{1, 10, 30}, {2, 10, 30}, {4, 10, 30}, {6, 10, 30}}, 10, 90},
      {5, {{1, 10, 30}, {2, 10, 30}, {4, 10, 30}, {6, 10, 30}}, 10, 90},
      {6, {{1, 10, 30}, {2, 10, 30}, {4, 10, 30}}, 10, 60},
      {7, {{1, 10, 30}, {2, 10, 15}, {4, 10, 30}, {6, 25, 30}}, 10, 90},
      {8, {{1, 10, 30}, {2, 10, 15}, {4, 10, 30}, {6, 25, 30}}, 10, 90},
      // c8 kept at 10 or more, as on every other two-digit grid.
      {9, {{1, 10, 30}, {2, 10, 30}, {3, 10, 30}, {4, 10, 30}}, 10, 90}}},
};

TEST(PuzzleBlocks, EveryLayoutKeepsItsRangesAndCanBeWorkedOutLineByLine)
{
    auto rows = puzzleBlocksVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const PuzzleBlocksVariant& v = rows[i];
        ASSERT_EQ(v.name, rules[i].name);
        for (const LayoutRule& lr : rules[i].layouts) {
            SCOPED_TRACE(std::string(v.name) + " layout " + std::to_string(lr.frame));
            const BlocksLayout& l = blocksLayout(lr.frame);
            ASSERT_EQ(l.frame, lr.frame);
            std::set<std::vector<int>> blankSets;
            for (uint64_t seed = 1; seed <= seeds; ++seed) {
                Random r(seed);
                BlocksPuzzle p = drawBlocksPuzzle(r, v, lr.frame);
                auto c = [&p](int k) { return p.values[size_t(k - 1)]; };
                for (const Drawn& d : lr.drawn) EXPECT_TRUE(within(c(d.block), d.lo, d.hi)) << seed;
                if (lr.frame == 2) {
                    const int gap = v.otherLow == 20 ? 10 : 1;
                    EXPECT_TRUE(within(c(6), gap, c(5) - gap)) << seed;
                }
                for (int k = 1; k <= maxBlocks; ++k) {
                    if (k <= l.blocks) {
                        EXPECT_TRUE(within(c(k), lr.low, lr.high)) << "c" << k << " " << c(k);
                    } else {
                        EXPECT_EQ(c(k), 0);
                    }
                }
                for (const BlockSum& s : l.sums) EXPECT_EQ(c(s.total), c(s.a) + c(s.b)) << seed;
                // One blank from each group, and a child can always find a line to start from.
                ASSERT_EQ(p.blanks.size(), l.groups.size());
                for (size_t g = 0; g < l.groups.size(); ++g)
                    EXPECT_TRUE(within(p.blanks[g], l.groups[g].first, l.groups[g].second));
                EXPECT_TRUE(solvableLineByLine(l, p.blanks)) << seed;
                blankSets.insert(p.blanks);
                // The tiles: all different, each blank's number once, the others from the
                // variant's range; the hint is the first group's number.
                EXPECT_EQ(p.tiles.size(), size_t(l.tiles));
                EXPECT_EQ(std::set<int>(p.tiles.begin(), p.tiles.end()).size(), p.tiles.size());
                std::set<int> needed;
                for (int b : p.blanks) needed.insert(c(b));
                for (int t : p.tiles)
                    EXPECT_TRUE(needed.count(t) || within(t, v.otherLow, v.otherHigh)) << t;
                for (int n : needed)
                    EXPECT_EQ(std::count(p.tiles.begin(), p.tiles.end(), n), 1) << n;
                EXPECT_EQ(p.hint, c(p.blanks.front()));
            }
            // Every solvable combination comes up.
            size_t combinations = 1;
            for (auto [lo, hi] : l.groups) combinations *= size_t(hi - lo + 1);
            EXPECT_EQ(blankSets.size(), combinations - (lr.frame == 9 ? 1 : 0));
        }
    }
}

// Of all the blanks the layouts can draw, only layout 9's c2, c4, c7 and c8 leave no line with a
// single blank; it is never drawn.
TEST(PuzzleBlocks, OnlyOneCombinationOfBlanksStalls)
{
    std::vector<std::pair<int, std::vector<int>>> stalled;
    for (const BlocksLayout& l : blocksLayouts()) {
        std::vector<std::vector<int>> all{{}};
        for (auto [lo, hi] : l.groups) {
            std::vector<std::vector<int>> longer;
            for (const auto& a : all)
                for (int b = lo; b <= hi; ++b) {
                    longer.push_back(a);
                    longer.back().push_back(b);
                }
            all = longer;
        }
        for (const auto& blanks : all)
            if (!solvableLineByLine(l, blanks)) stalled.push_back({l.frame, blanks});
    }
    const std::vector<std::pair<int, std::vector<int>>> expected{{9, {2, 4, 7, 8}}};
    EXPECT_EQ(stalled, expected);
}

// The first puzzle is the smallest grid; each later one differs from the one before it, and the
// third may repeat the first.
TEST(PuzzleBlocks, TheLayoutsOfAGame)
{
    std::set<int> seen;
    bool thirdAsFirst = false;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        Random r(seed);
        int first = nextLayout(r, 0), second = nextLayout(r, first), third = nextLayout(r, second);
        EXPECT_EQ(first, smallestLayout);
        EXPECT_NE(second, first);
        EXPECT_NE(third, second);
        thirdAsFirst = thirdAsFirst || third == first;
        for (int f : {second, third}) {
            EXPECT_TRUE(within(f, firstLayout, lastLayout));
            seen.insert(f);
        }
    }
    EXPECT_TRUE(thirdAsFirst);
    EXPECT_EQ(seen.size(), size_t(lastLayout - firstLayout + 1));
}

Point stagePoint(const Clip& c)
{
    return c.localToGlobal({0, 0});
}

void dragTo(GameRun& g, const Clip& tile, Point to, bool release = true)
{
    g.engine().pointerDown(stagePoint(tile));
    g.run(50);
    g.engine().pointerMove(to);
    g.run(50);
    if (release) {
        g.engine().pointerUp(to);
        g.run(50);
    }
}

std::vector<Clip> blanksOf(GameRun& g)
{
    std::vector<Clip> out;
    Clip bg = g.root().child("bg");
    for (int k = 1; k <= maxBlocks; ++k) {
        Clip c = bg.find("boxopt" + std::to_string(k));
        if (c && c.currentFrame() == 1) out.push_back(c);
    }
    return out;
}

Clip tileShowing(GameRun& g, const std::string& value, bool equal = true)
{
    Clip bg = g.root().child("bg");
    for (int k = 1; k <= 6; ++k) {
        Clip t = bg.find("ansopt" + std::to_string(k));
        if (t && t.visible() && (t.child("txt").text() == value) == equal) return t;
    }
    return {};
}

size_t heardTimes(GameRun& g, std::string_view part)
{
    return size_t(std::count_if(
        g.engine().soundLog().begin(), g.engine().soundLog().end(),
        [part](const SoundRecord& s) { return s.file.find(part) != std::string::npos; }));
}

// A whole game: a wrong tile on a blank says "Try again" and leaves it blank, a drop beside the
// grid is silent, a right tile fills its blank and stays on the shelf; three puzzles, the first
// on the smallest grid; the end comes once, after the celebration, with the home button hidden.
TEST(PuzzleBlocks, AGamePlayedThroughEndsOnce)
{
    for (const PuzzleBlocksVariant& v : puzzleBlocksVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        g.run(300);
        Clip bg = g.root().child("bg");
        EXPECT_EQ(bg.currentFrame(), smallestLayout);
        EXPECT_EQ(blanksOf(g).size(), 2u);
        for (int puzzle = 0; puzzle < puzzlesPerGame; ++puzzle) {
            ASSERT_TRUE(g.runUntil([&] { return !blanksOf(g).empty(); }, 10000));
            bool first = true;
            while (!blanksOf(g).empty()) {
                Clip blank = blanksOf(g).front();
                const std::string value = blank.child("txt").text();
                EXPECT_FALSE(blank.child("txt").visible());
                Clip right = tileShowing(g, value);
                ASSERT_TRUE(right) << value;
                const Point home = right.position();
                if (first) {
                    first = false;
                    Clip wrong = tileShowing(g, value, false);
                    size_t before = heardTimes(g, "Try again");
                    Point wrongHome = wrong.position();
                    dragTo(g, wrong, stagePoint(blank));
                    EXPECT_EQ(heardTimes(g, "Try again"), before + 1);
                    EXPECT_EQ(wrong.position(), wrongHome);
                    EXPECT_EQ(blank.currentFrame(), 1);
                    dragTo(g, right, {4, g.engine().height() / 2});
                    EXPECT_EQ(heardTimes(g, "Try again"), before + 1);
                    EXPECT_EQ(right.position(), home);
                }
                dragTo(g, right, stagePoint(blank));
                EXPECT_EQ(blank.currentFrame(), 2);
                EXPECT_TRUE(blank.child("txt").visible());
                EXPECT_EQ(right.position(), home);
                EXPECT_TRUE(right.visible());
                EXPECT_EQ(g.ends(), 0);
            }
            g.run(200);
        }
        EXPECT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 30000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_FALSE(g.home().visible());
        g.run(5000);
        EXPECT_EQ(g.ends(), 1);
    }
}

// The instruction comes at the start and 7 s after each of its ends until the first press on a
// tile, never after it; the hand shows only until then.
TEST(PuzzleBlocks, TheInstructionAndTheHintStopAtTheFirstPress)
{
    GameRun g("PuzzleBlocks_add_20NX");
    Clip hand = g.root().child("bg").child("tapHand");
    EXPECT_EQ(heardTimes(g, "Complete the equation"), 1u);
    g.run(3000);
    EXPECT_TRUE(hand.visible());
    ASSERT_TRUE(g.runUntil([&] { return heardTimes(g, "Complete the equation") == 2; }, 12000));
    Clip tile = tileShowing(g, "no such number", false);
    dragTo(g, tile, {4, 4});
    EXPECT_FALSE(hand.visible());
    g.run(30000);
    EXPECT_EQ(heardTimes(g, "Complete the equation"), 2u);
    EXPECT_FALSE(hand.visible());
}

// The art of every layout on the narrowest and the widest screen: the blocks, buttons and tiles
// and the hint's hand wherever it can point stay inside the 4:3 middle; tiles lie clear of the
// blocks; every number a layout can show fits its block.
TEST(PuzzleBlocks, TheArtOfEveryLayoutFits)
{
    for (double width : {1024.0, 2520.0 * 768 / 1080}) {
        SCOPED_TRACE(width);
        GameRun g("PuzzleBlocks_add_2d_by2dNX", {.width = width});
        g.run(100);
        Clip stage = g.engine().stage(), bg = g.root().child("bg");
        const double H = Engine::H, middle = width / 2;
        const Rect fourThree{middle - H * 2 / 3, 0, H * 4 / 3, H};
        auto inside = [&](const Rect& r) {
            return r.x >= fourThree.x && r.y >= 0 && r.right() <= fourThree.right() &&
                   r.bottom() <= H;
        };
        Clip hand = bg.child("tapHand");
        for (int frame = firstLayout; frame <= lastLayout; ++frame) {
            SCOPED_TRACE(frame);
            bg.gotoAndStop(frame);
            Rect grid = Rect::empty();
            std::vector<Point> ends;
            for (const Clip& c : bg.childrenNamedLike("box")) {
                EXPECT_TRUE(inside(c.bounds(stage))) << c.name();
                grid = grid.united(c.bounds(stage));
                if (c.name().find("boxopt") != std::string::npos) ends.push_back(c.position());
            }
            for (const Clip& t : bg.childrenNamedLike("ansopt")) {
                EXPECT_TRUE(inside(t.bounds(stage))) << t.name();
                EXPECT_FALSE(t.bounds(stage).intersects(grid)) << t.name();
                ends.push_back(t.position());
            }
            for (Point at : ends) {
                hand.moveTo(at);
                for (int f = 1; f <= hand.totalFrames(); ++f) {
                    hand.gotoAndStop(f);
                    EXPECT_TRUE(inside(hand.bounds(stage))) << at.x << "," << at.y << " " << f;
                }
            }
            Clip text = bg.child("boxopt1").child("txt");
            text.setText("120");
            EXPECT_LE(text.textWidth(), text.width());
        }
    }
}

// Leaving with a tile held: the release that follows does nothing, and nothing sounds again.
TEST(PuzzleBlocks, LeavingWithATileHeld)
{
    GameRun g("PuzzleBlocks_add_2d_by2dNX");
    g.run(500);
    Clip blank = blanksOf(g).front();
    Clip tile = tileShowing(g, blank.child("txt").text());
    dragTo(g, tile, stagePoint(blank), false);
    g.leave();
    EXPECT_TRUE(g.quiet());
    size_t asked = g.soundsAsked();
    g.engine().pointerUp(stagePoint(blank));
    g.run(20000);
    EXPECT_EQ(blank.currentFrame(), 1);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_EQ(g.ends(), 0);
}

// Leaving before the movie has come: nothing of the game is touched or left running.
TEST(PuzzleBlocks, LeavingBeforeTheMovie)
{
    Engine e(EngineConfig{});
    Engine::Live before = e.live();
    auto game = Registry::instance().findAnywhere("PuzzleBlocks_add_20NX")->make(e);
    game->removeAllStuff();
    EXPECT_EQ(e.live(), before);
    game.reset();
}

}  // namespace
}  // namespace rz::games::math
