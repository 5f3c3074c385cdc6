#pragma once

// The picture puzzle: a picture cut into twenty jigsaw pieces, each carrying a number, and a board
// of twenty slots, each showing an addition. Five pieces at a time wait in the tray; the child
// drags each onto the slot whose addition makes its number, until the picture is whole.
//
// The numbers and additions are plain functions of a random source, each variant a row of the
// family's table; the game itself is one class over a row.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

// The board: five columns of four rows, pieces and slots numbered 1 to 20 row by row from the top
// left; five pictures to cut, one drawn per game; five places in the tray.
inline constexpr int puzzleColumns = 5, puzzleRows = 4, puzzlePieces = 20;
inline constexpr int puzzlePictures = 5, trayPlaces = 5;

// The numbers of a game in four groups of five, group g giving pieces and slots 5g - 4 to 5g.
using NumberGroups = std::array<std::vector<int>, 4>;

struct PicturePuzzleVariant
{
    std::string_view name;
    NumberGroups (*numbers)(Random&);  // the groups before shuffling
    Equation (*addition)(Random&, int n);
};

// The groups of the two rows: 1 to 5, 6 to 10, 11 to 15 and 16 to 20; or twenty different
// numbers from 20 to 99, five to a group.
NumberGroups oneToTwenty(Random& r);
NumberGroups twentyTwoDigitNumbers(Random& r);

// An addition x + y = n. Within 20: every ordered pair equally likely, a 0 addend only for n up
// to 3. Two-digit: for units 2 to 9, the smaller addend first, from 10 up, with no units carry;
// for units 0 or 1, a whole ten first, larger or smaller than the second.
Equation additionWithin20(Random& r, int n);
Equation twoDigitAdditionFor(Random& r, int n);

// A game's board: the number and the addition of each slot, slot 1 first. Piece k carries the
// number of slot k.
struct PuzzleBoard
{
    std::array<int, puzzlePieces> numbers{};
    std::array<Equation, puzzlePieces> additions{};
};
// The groups drawn and shuffled, group 1 first, then each slot's addition in slot order.
PuzzleBoard drawPuzzleBoard(Random& r, const PicturePuzzleVariant& v);

std::span<const PicturePuzzleVariant> picturePuzzleVariants();

class PicturePuzzle : public ArithmeticGame
{
  public:
    PicturePuzzle(Engine& e, const PicturePuzzleVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // one stretch of play, no rounds
    int roundsPerGame() const override { return 1; }
    void teardown() override;

  private:
    void layout();
    void nextTray();
    void startHint(const Clip& piece);
    void onPicked(const Clip& piece);
    void onDropped(const Clip& piece);
    bool onTheBoard(Point p) const;
    void placed(const Clip& piece, int k);
    void celebrate();
    void gameOver();
    void repeatInstructionLater();
    void instructionTick();

    const PicturePuzzleVariant& v_;
    Clip bg_, confetti_, tapArrow_;
    std::array<Clip, puzzlePieces> pieces_, slots_;
    std::array<Clip, trayPlaces> tray_;
    PuzzleBoard board_;
    std::vector<int> notOffered_;  // the pieces not yet in the tray, by number
    int placedCount_ = 0;
    int picture_ = 1;
    bool instructionOn_ = true;
    Dragging dragging_;
    HintHand hint_;
    Timer instructionTimer_;
    Channel pick_, numberSpoken_, tryAgain_;
};

}  // namespace rz::games::math
