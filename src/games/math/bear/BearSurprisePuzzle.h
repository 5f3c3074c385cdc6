#pragma once

// The bear's surprise: three equation rows lie over a picture and hide it, each with one number
// missing. The child drags number tiles onto the blanks; each right tile uncovers its row's strip
// of the picture, and three rounds later the confetti falls.
//
// The results, equations, blanks and tiles of a round are plain functions of a random source;
// each variant is a row of the family's table, and the game is one class over a row.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

inline constexpr int bearRows = 3, bearTiles = 5, bearRounds = 3, bearPictures = 10;

// Where a row's blank lies: the first operand, the second operand or the result.
enum class BlankAt
{
    First = 1,
    Second = 2,
    Result = 3
};

struct BearSurpriseVariant
{
    std::string_view name;
    Op op;
    // A round's results: a fresh shuffle of lo to hi, or three draws added to a pool that grows
    // over the game, then the whole pool shuffled. Rows take the first three entries.
    bool poolGrows;
    int resultLo, resultHi;
    // A row with result r, drawn knowing the blank values of the round's earlier rows.
    Equation (*equation)(Random&, int r, const std::vector<int>& blanks);
    // Whether the rule keeps a round's three blank values apart.
    bool distinctBlanks;
    int distractorLo, distractorHi;
    double starHeight;  // of the round's star, in screen heights
    HomePlace home;
    bool homeResized;  // to 0.08 H; else it keeps the size the shell gave it
};

// The rows of each variant. Within 20: a + b = r with a from 1 to 19 and b from 3 to 19, or
// a - b = r with a from r + 1 to 20; two-digit: no carry, no borrow. All but the two-digit sum
// refuse a row whose three numbers are all blank values already.
Equation sumWithin20Row(Random& r, int result, const std::vector<int>& blanks);
Equation differenceWithin20Row(Random& r, int result, const std::vector<int>& blanks);
Equation twoDigitSumRow(Random& r, int result, const std::vector<int>& blanks);
Equation twoDigitDifferenceRow(Random& r, int result, const std::vector<int>& blanks);

// The numbers of a row in place order: first operand, second operand, result.
std::array<int, 3> rowNumbers(const Equation& e);

// Where the blank of row `row` (1 to 3) lies. With distinct blanks: row 1 draws; row 2 draws
// when all its numbers are new, else takes the last new place; row 3 takes the first new one.
// Without, every row draws.
BlankAt blankPlace(Random& r, int row, const Equation& e, const std::vector<int>& blanks,
                   bool distinct);

struct BearRow
{
    Equation equation;
    BlankAt blank = BlankAt::Result;
    int result() const { return equation.value(); }
    int blankValue() const { return rowNumbers(equation)[size_t(blank) - 1]; }
};

struct BearRound
{
    std::array<BearRow, bearRows> rows;
    std::array<int, bearTiles> tiles{};  // in tile order, ans1 first
};

// One round: its results from `pool` (kept between rounds), its rows in order, then the tiles:
// the three blank values and two distractors, shuffled.
BearRound drawBearRound(Random& r, const BearSurpriseVariant& v, std::vector<int>& pool);

std::span<const BearSurpriseVariant> bearSurpriseVariants();

class BearSurprisePuzzle : public ArithmeticGame
{
  public:
    BearSurprisePuzzle(Engine& e, const BearSurpriseVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own three rounds
    int roundsPerGame() const override { return bearRounds; }
    void teardown() override;

  private:
    struct Row
    {
        Clip clip, hitOb;
        std::array<Clip, 5> parts;  // c1, plus, c2, equal, c3: the clips of its reveal
        std::array<Clip, 3> cells;  // c1, c2, c3
        int blankValue = 0;         // 0 once solved
        Clip blank;                 // the blank cell while open
    };

    void layout();
    void setGame();
    void createRow(size_t k, const BearRow& row);
    void startHint(const Clip& tile, const Clip& blankCell);
    void onPicked(const Clip& tile);
    void onDropped(const Clip& tile);
    void rightDrop(size_t k, const Clip& tile);
    void revealImage(size_t k);
    void armTiles(bool on);
    void blinkOpenBlanks();
    void startCheer();
    void timerListener();
    void startConfity();
    void playInstructionLater();
    void playBlinkingLater();

    const BearSurpriseVariant& v_;
    Clip bg_, image_, starAnim_, confity_, tapHand_;
    std::array<Row, bearRows> rows_;
    std::array<Clip, bearTiles> tiles_;
    BearRound round_;
    std::vector<int> pool_;
    std::string praise_;
    int count_ = 0, actCount_ = bearRounds - 1, randImage_ = 1;
    bool firstTime_ = true, instructionOn_ = true;
    int watch_ = -1;
    Dragging dragging_;
    HintHand hint_;
    Timer instructionTimer_, blinkTimer_, roundTimer_;
    Channel pick_, numberSpoken_, tryAgain_;
};

}  // namespace rz::games::math
