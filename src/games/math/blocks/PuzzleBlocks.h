#pragma once

// The block puzzles: a small crossword of sums, number blocks joined by "+" and "=" boxes so that
// every line of three blocks reads as a sum. Two to four blocks are blank; number tiles lie below
// the grid, and the child drags a tile onto a blank that takes its value. A game is three
// puzzles, the first always on the smallest grid, with a hand that shows the first move.
//
// The grids and their numbers are plain functions of a random source; each variant is a row of
// the family's table over one game class.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

// The layouts are frames 2 to 9 of the board; a layout has at most nine blocks.
inline constexpr int firstLayout = 2, lastLayout = 9, smallestLayout = 6;
inline constexpr int maxBlocks = 9;
inline constexpr int puzzlesPerGame = 3;

// total = a + b, by block numbers (1 to 9).
struct BlockSum
{
    int total = 0, a = 0, b = 0;
};

// Where a block stands in its grid: column and row.
struct GridPlace
{
    int col = 0, row = 0;
};

// A step of a layout's numbers, taken in order: a block drawn from lo to hi (with `under`, from
// lo up to that block's value less hi), one range for each variant, or a block made as the sum or
// the difference of two blocks known before it.
struct BlockStep
{
    enum class Kind
    {
        Draw,
        Sum,
        Difference
    };
    Kind kind = Kind::Draw;
    int block = 0;
    int a = 0, b = 0;                                    // what a sum or a difference is made of
    int smallLo = 0, smallHi = 0, bigLo = 0, bigHi = 0;  // the ranges of a draw
    int under = 0;
};

struct BlocksLayout
{
    int frame = 0;
    int blocks = 0;
    std::vector<BlockSum> sums;               // the sums the grid shows
    std::vector<std::pair<int, int>> groups;  // one blank is drawn from each
    std::vector<GridPlace> places;            // block k at places[k - 1]
    int tiles = 0;                            // number tiles below the grid
    std::vector<BlockStep> numbers;           // how its values are drawn and made
};

// The eight layouts, frame 2 first.
std::span<const BlocksLayout> blocksLayouts();
const BlocksLayout& blocksLayout(int frame);

// The values of blocks 1 to 9 (unused blocks 0).
using BlockValues = std::array<int, maxBlocks>;

// The draws of each layout: small numbers, or two-digit ones, every block 10 or more (drawn
// again until it is: only layout 9 could make less).
BlockValues smallBlockValues(Random& r, int frame);
BlockValues twoDigitBlockValues(Random& r, int frame);

// Whether a child can fill the blanks one by one, each time from a sum with one blank alone.
bool solvableLineByLine(const BlocksLayout& l, const std::vector<int>& blanks);

// One puzzle: its layout, the values, the blank blocks in group order and the values the tiles
// show, all different, in tile order. `hint` is the value of the first group's blank.
struct BlocksPuzzle
{
    int frame = 0;
    BlockValues values{};
    std::vector<int> blanks;
    std::vector<int> tiles;
    int hint = 0;
};

struct PuzzleBlocksVariant
{
    std::string_view name;
    BlockValues (*values)(Random&, int frame);
    int otherLow, otherHigh;  // the range of the tiles that fill no blank
    bool finaleOfTwoScenes;   // the final celebration on a scene drawn of two
};

// A puzzle on `frame`: its values, one blank from each group (drawn again when the blanks leave
// no sum with a single blank to start from, or stall later), then the tiles, shuffled.
BlocksPuzzle drawBlocksPuzzle(Random& r, const PuzzleBlocksVariant& v, int frame);

// The layout after `previous` (0 before the first puzzle): the smallest first, then any other
// than the one just played.
int nextLayout(Random& r, int previous);

std::span<const PuzzleBlocksVariant> puzzleBlocksVariants();

class PuzzleBlocks : public ArithmeticGame
{
  public:
    PuzzleBlocks(Engine& e, const PuzzleBlocksVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game sets its three puzzles up itself
    int roundsPerGame() const override { return 1; }
    void teardown() override;

  private:
    void placingScaling();
    void startgame();
    void startHint();
    void onDown(const Clip& tile);
    void onUp(const Clip& tile);
    void rightPlay(const Clip& cell);
    void wrongPlay();
    void starcomplete();
    void animationPlay();
    void endAnimationPlay();
    void levelLastFrame();

    const PuzzleBlocksVariant& v_;
    Clip bg_, star_, tapHand_, victory_, finale_, confity_;
    std::vector<Clip> optArray_, ansArray_;
    BlocksPuzzle puzzle_;
    int gameActivity_ = puzzlesPerGame - 1;
    int gameCounter_ = 0;
    int prevAns_ = 0;
    bool tweenHand_ = true;
    Dragging dragging_;
    HintHand hint_;
    Channel pick_, tryAgain_, numberSpoken_;
};

}  // namespace rz::games::math
