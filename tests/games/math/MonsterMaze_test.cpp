// The monster-maze game: over many seeds the targets, the layouts and the boards keep their rules;
// which boxes are neighbours; a right path made quickly after a wrong one is not marked or
// cleared by the wrong one's feedback; and leaving mid-path or mid-walk leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>

#include "games/math/maze/MonsterMaze.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

constexpr const char* maze = "MonsterMaze_add_20NX";

TEST(MonsterMaze, TargetsLayoutsAndBoardsKeepTheirRules)
{
    std::set<int> targetsSeen;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        Random r{uint64_t(seed)};
        auto targets = drawMazeTargets(r);
        auto order = drawLayoutOrder(r);
        EXPECT_EQ(std::set<int>(targets.begin(), targets.end()).size(), 3U);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2}));
        for (int k = 0; k < mazeRounds; ++k) {
            int t = targets[size_t(k)];
            EXPECT_TRUE(within(t, 7, 20)) << t;
            targetsSeen.insert(t);
            const MazeLayout& layout = mazeLayouts()[size_t(order[size_t(k)])];
            auto board = mazeBoard(layout, t);
            // The layout's own path runs through neighbours from the first box to the last and
            // makes the target, its values falling from the first box on.
            EXPECT_EQ(layout.path.front(), 1);
            EXPECT_EQ(layout.path.back(), mazeBoxes);
            int sum = 0, previous = 100;
            for (size_t i = 0; i < layout.path.size(); ++i) {
                int v = board[size_t(layout.path[i] - 1)];
                if (i > 0) {
                    EXPECT_TRUE(mazeNeighbours(layout.path[i - 1], layout.path[i]));
                }
                EXPECT_LE(v, previous);
                EXPECT_TRUE(within(v, 1, 4));
                previous = v;
                sum += v;
            }
            EXPECT_EQ(sum, t);
            for (auto [box, n] : layout.others) EXPECT_EQ(board[size_t(box - 1)], n);
        }
    }
    EXPECT_EQ(targetsSeen.size(), 14U);  // every target from 7 to 20 comes up
    using Values = std::array<int, mazePathLength>;
    EXPECT_EQ(mazePathValues(7), (Values{2, 2, 1, 1, 1}));
    EXPECT_EQ(mazePathValues(10), (Values{3, 2, 2, 2, 1}));
    EXPECT_EQ(mazePathValues(14), (Values{3, 3, 3, 3, 2}));
    EXPECT_EQ(mazePathValues(15), (Values{3, 3, 3, 3, 3}));
    EXPECT_EQ(mazePathValues(17), (Values{4, 4, 3, 3, 3}));
    EXPECT_EQ(mazePathValues(20), (Values{4, 4, 4, 4, 4}));
}

TEST(MonsterMaze, NeighboursStandSideBySideInARowOrAColumn)
{
    auto neighboursOf = [](int box) {
        std::set<int> out;
        for (int b = 1; b <= mazeBoxes; ++b)
            if (mazeNeighbours(box, b)) out.insert(b);
        return out;
    };
    EXPECT_EQ(neighboursOf(6), (std::set<int>{3, 5, 9}));
    EXPECT_EQ(neighboursOf(2), (std::set<int>{1, 3, 5}));
    EXPECT_EQ(neighboursOf(5), (std::set<int>{2, 4, 6, 8}));
    EXPECT_EQ(neighboursOf(7), (std::set<int>{4, 8}));
}

// A game on its grid, played with a finger the way a child slides it.
class Grid
{
  public:
    explicit Grid(GameRun& g) : g_(g), bg_(g.root().child("bg")) {}

    Point boxMiddle(int b) const
    {
        return bg_.child("box" + std::to_string(b)).bounds(g_.engine().stage()).centre();
    }
    int number(int b) const { return std::stoi(bg_.at("box" + std::to_string(b) + ".txt").text()); }
    int target() const { return std::stoi(bg_.at("label1.txt").text()); }
    int frameOf(int b) const { return bg_.child("box" + std::to_string(b)).currentFrame(); }
    Clip monster() const { return bg_.child("mon"); }

    // The first path of neighbours from box 1 to box 9 whose sum is, or is not, the target.
    std::vector<int> path(bool right) const
    {
        std::vector<int> found, at{1};
        std::function<void(int)> walk = [&](int sum) {
            if (!found.empty()) return;
            if (at.back() == mazeBoxes) {
                if ((sum == target()) == right) found = at;
                return;
            }
            for (int b = 1; b <= mazeBoxes; ++b) {
                if (!mazeNeighbours(at.back(), b) || std::count(at.begin(), at.end(), b)) continue;
                at.push_back(b);
                walk(sum + number(b));
                at.pop_back();
            }
        };
        walk(number(1));
        return found;
    }
    // Down on the first box and along the path, the finger left down on the last.
    void slide(const std::vector<int>& boxes)
    {
        g_.engine().pointerMove(boxMiddle(boxes.front()));
        g_.engine().pointerDown(boxMiddle(boxes.front()));
        for (size_t k = 1; k < boxes.size(); ++k) g_.engine().pointerMove(boxMiddle(boxes[k]));
    }
    void lift(int box) { g_.engine().pointerUp(boxMiddle(box)); }

  private:
    GameRun& g_;
    Clip bg_;
};

size_t heardCount(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [&](const Engine::SoundRecord& r) {
        return r.file.find(part) != std::string::npos;
    }));
}

// The grid takes a finger once the hand's first pass has ended.
void waitForTheHand(GameRun& g)
{
    g.run(4200);
}

TEST(MonsterMaze, ARightPathSoonAfterAWrongOneIsNeitherMarkedNorClearedByIt)
{
    GameRun g(maze);
    Grid grid(g);
    waitForTheHand(g);
    std::vector<int> wrong = grid.path(false), right = grid.path(true);
    ASSERT_FALSE(wrong.empty());
    ASSERT_FALSE(right.empty());
    grid.slide(wrong);  // its feedback is due 700 ms later
    g.run(100);
    grid.lift(wrong.back());  // cleared at once
    g.run(100);
    grid.slide(right);
    g.run(300);
    grid.lift(right.back());
    g.run(2400);  // past both the wrong feedback and its reset
    EXPECT_EQ(heardCount(g, "Try again"), 0U);
    for (int b : right) EXPECT_EQ(grid.frameOf(b), 2) << b;
    EXPECT_EQ(grid.monster().currentLabel(), "walk");
    // A right path made after the wrong feedback, before its reset, is not cleared by that reset.
    GameRun late(maze);
    Grid again(late);
    waitForTheHand(late);
    again.slide(again.path(false));
    late.run(800);  // marked; the reset is due 1000 ms after the mark
    again.lift(again.path(false).back());
    late.run(100);
    std::vector<int> retry = again.path(true);
    again.slide(retry);
    late.run(1600);  // past the reset that was due, and into the walk
    for (int b : retry) EXPECT_EQ(again.frameOf(b), 2) << b;
    EXPECT_EQ(again.monster().currentLabel(), "walk");
    // A wrong path alone is marked and cleared.
    GameRun h(maze);
    Grid other(h);
    waitForTheHand(h);
    other.slide(other.path(false));
    h.run(800);
    EXPECT_EQ(heardCount(h, "Try again"), 1U);
    EXPECT_EQ(other.frameOf(1), 3);
    EXPECT_EQ(other.monster().currentLabel(), "wrong");
    h.run(1100);
    for (int b = 1; b <= mazeBoxes; ++b) EXPECT_NE(other.frameOf(b), 3) << b;
    EXPECT_EQ(other.monster().currentLabel(), "idle");
}

TEST(MonsterMaze, AMouseOverTheBoxesWithoutAPressEntersNothing)
{
    GameRun g(maze);
    Grid grid(g);
    waitForTheHand(g);
    size_t picks = heardCount(g, "Sfx pick");
    for (int b : {1, 4, 5}) g.engine().pointerMove(grid.boxMiddle(b));
    g.run(100);
    EXPECT_EQ(heardCount(g, "Sfx pick"), picks);
    // Before the hand's first pass has ended, a finger enters nothing either.
    GameRun early(maze);
    Grid young(early);
    early.run(1000);
    young.slide({1, 2, 3});
    early.run(100);
    EXPECT_EQ(heardCount(early, "Sfx pick"), 0U);
}

TEST(MonsterMaze, LeavingMidPathOrMidWalkLeavesNothingRunning)
{
    {
        GameRun g(maze);
        Grid grid(g);
        waitForTheHand(g);
        grid.slide({1, 2});
        g.leave();
        size_t asked = g.soundsAsked();
        g.engine().pointerMove(grid.boxMiddle(5));
        grid.lift(5);
        g.run(3000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_TRUE(g.quiet());
    }
    {
        GameRun g(maze);
        Grid grid(g);
        waitForTheHand(g);
        std::vector<int> right = grid.path(true);
        grid.slide(right);
        grid.lift(right.back());
        g.run(2200);  // on the way
        ASSERT_EQ(grid.monster().currentLabel(), "walk");
        g.leave();
        size_t asked = g.soundsAsked();
        Point at = grid.monster().position();
        g.run(6000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(grid.monster().position(), at);
        EXPECT_TRUE(g.quiet());
    }
}

TEST(MonsterMaze, TheBucketShowsTheFruitOfItsFrame)
{
    // The game puts the round's fruit on the bucket by the frame of `bucketframe1`, as it puts it
    // on the monster's mouth by the frame of `mango`: in both, each frame shows a fruit of its
    // own, not one fruit whatever the frame.
    GameRun g(maze);
    Clip monster = g.root().at("bg.mon");
    monster.gotoAndStop(6);
    const Clip holders[] = {g.root().at("bg.bucket.bucketframe1"),
                            monster.child("eating").child("mango")};
    for (const Clip& holder : holders) {
        SCOPED_TRACE(holder.name());
        std::vector<Clip> shown;
        for (int f = 1; f <= mazeFruits; ++f) {
            holder.gotoAndStop(f);
            for (const Clip& c : holder.children()) {
                if (c.name() != "s1" && c.name() != "s2") shown.push_back(c);
            }
            ASSERT_EQ(shown.size(), size_t(f)) << "frame " << f;
            EXPECT_EQ(shown.back().kind(), ClipKind::Picture) << "frame " << f;
            for (size_t k = 0; k + 1 < shown.size(); ++k)
                EXPECT_FALSE(shown[k] == shown.back()) << "frames " << k + 1 << " and " << f;
        }
    }
}

TEST(MonsterMaze, TheHomeButtonStandsInTheCorner)
{
    const HomePlace places[] = {HomePlace::Corner};
    checkHomePlaces(monsterMazeVariants(), places);
}

}  // namespace
}  // namespace rz::games::math
