#pragma once

// The monster-maze game: a 3 x 3 grid of numbered boxes, a target number, and a monster that wants
// the fruit in the bucket beyond the grid. The child slides a finger from the first box through
// neighbouring boxes to the last; when the numbers passed add up to the target, the monster walks
// to the fruit and eats it. Three rounds, each on another of three fixed layouts, make a game.
//
// What decides a round is here as plain functions of a random source; the game itself is one
// class over a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

inline constexpr int mazeBoxes = 9, mazeRounds = 3, mazePathLength = 5, mazeFruits = 10;

// Boxes are numbered 1 to 9 row by row; box 1 is the start and box 9 the goal.
struct MazeLeg
{
    std::string_view to;  // the clip the monster walks to
    double seconds;
};

struct MazeLayout
{
    std::array<int, mazePathLength> path;       // boxes in the order the path runs
    std::array<std::pair<int, int>, 4> others;  // the box off the path and its fixed number
    std::vector<MazeLeg> walk;                  // the corners of the layout, then the fruit
};

std::span<const MazeLayout> mazeLayouts();

struct MonsterMazeVariant
{
    std::string_view name;
    HomePlace home;
};

// The three targets of a game: different whole numbers from 7 to 20.
std::array<int, mazeRounds> drawMazeTargets(Random& r);
// The order of the three layouts, each serving one round.
std::array<int, mazeRounds> drawLayoutOrder(Random& r);
// The five path values of a target, the first box's first: as even as five whole numbers can be,
// the larger ones first; 10 is 3, 2, 2, 2, 1.
std::array<int, mazePathLength> mazePathValues(int target);
// The numbers of boxes 1 to 9 (index 0 is box 1) for a layout and a target.
std::array<int, mazeBoxes> mazeBoard(const MazeLayout& layout, int target);
// Whether two boxes stand side by side in a row or a column.
bool mazeNeighbours(int a, int b);

std::span<const MonsterMazeVariant> monsterMazeVariants();

class MonsterMaze : public ArithmeticGame
{
  public:
    MonsterMaze(Engine& e, const MonsterMazeVariant& v);

  protected:
    void startGame() override;
    void buildRound() override { playgame(); }
    int roundsPerGame() const override { return mazeRounds; }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    void playgame();
    void setgame();
    void over(int box);
    void MouseDown();
    void Up_Mouse();
    void handtween();
    void onSecond();
    void onSecond2();
    void onSecond1();
    void box1com(size_t leg);
    void levelcomplete1();
    void levelcomplete();
    void bucketArrived();
    void bucketBack();
    void listenForPresses(bool on);
    void setReacting(const std::vector<int>& boxes);
    void noBoxReacts();
    void allBoxesTo(int frame);
    void monsterDoes(int frame, std::string_view act);
    void showHand();
    void restartReminder() { repeatInstructionIn(reminderAfter); }
    const MazeLayout& layout() const;

    static constexpr Millis reminderAfter = 7000, wrongAfter = 700, resetAfter = 1000,
                            walkAfter = 1500;

    const MonsterMazeVariant& v_;
    Clip bg_, ani2_, label_, mon_, bucket_, hand_, hit_, hitobj_, star1_, star2_, victory_;
    std::vector<Clip> boxes_;
    std::array<bool, mazeBoxes> reacting_{};
    std::array<int, mazeRounds> targets_{}, order_{};
    std::array<int, mazeBoxes> numbers_{};
    std::vector<int> boxWrongAry;
    int sum = 0, fruit_ = 1, handStep_ = 0;
    bool touched_ = false, pressed_ = false, listening_ = false, eaten_ = false;
    Point monHome_{}, bucketHome_{};
    double bucketScaleX_ = 1, bucketScaleY_ = 1;
    Timer wrongTimer_, resetTimer_, walkTimer_;
    Channel walk_, pick_, tryAgain_;
};

}  // namespace rz::games::math
