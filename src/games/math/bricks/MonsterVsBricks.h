#pragma once

// The monster-versus-bricks games: an equation with one operand blank stands above a row of five
// numbered bricks, and the child taps the brick that holds the missing number. The monster runs
// under it and jumps: the right brick's number flies into the blank, the brick is bumped and the
// whole equation is read aloud; a wrong brick is bumped and the monster droops. Three problems
// make a game.
//
// What decides a problem is here as plain functions of a random source; the game is one class
// over a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

inline constexpr int bricksInARow = 5;
using BrickNumbers = std::array<int, bricksInARow>;

// What a game draws at its start and remembers from one problem to the next.
struct BumpHistory
{
    std::vector<int> results;  // the results of the game, where a row draws them up front
    size_t nextResult = 0;
    int previousResult = 0;  // the result of the problem before; 0 before the first
    int answerBrick = 0;     // the brick of the problem before's answer; 0 before the first
};

// One problem as the child meets it.
struct BumpProblem
{
    Equation equation;
    int blank = 0;          // the blank field: 0 hides a, 2 hides b
    BrickNumbers bricks{};  // on the bricks, in their child order
    int answerBrick = 0;
    int answer() const { return blank == 0 ? equation.a : equation.b; }
};

struct MonsterVsBricksVariant
{
    std::string_view name;
    Op op;
    // What the row draws once, as the game starts; none for most rows.
    void (*startOfGame)(Random&, BumpHistory&);
    Equation (*equation)(Random&, BumpHistory&);
    // The five numbers before they are shuffled, the answer first.
    BrickNumbers (*bricks)(Random&, const Equation&, int blank);
    HomePlace home;
    double finaleHeight;  // of the final celebration, in H
    // Whether the last step of the reading restarts the instruction's count as the others do.
    bool lastReadingStepRestartsInstruction;
};

// The rows' problems.
void threeResultsFrom10To19(Random& r, BumpHistory& h);             // three different, shuffled
Equation twoDigitPlusOneDigitNoCarry(Random& r, BumpHistory& h);    // a 21..98 not ending in 9
Equation differenceFrom10To19(Random& r, BumpHistory& h);           // the next result; a up to 20
Equation sumOfTwoFrom6To14(Random& r, BumpHistory& h);              // a != b, a + b <= 20
Equation twoDigitMinusOneDigitNoBorrow(Random& r, BumpHistory& h);  // c 21..98, new each time

// The rows' bricks.
BrickNumbers bothOperandsAndTwoDigitOthers(Random& r, const Equation& e, int blank);
BrickNumbers answerAndItsNeighbours(Random& r, const Equation& e, int blank);
BrickNumbers bothOperandsAndOthersFrom6To20(Random& r, const Equation& e, int blank);

// A whole problem of the row after those `h` remembers: the equation, the blank, the bricks
// shuffled until the answer leaves the brick of the problem before.
BumpProblem drawBumpProblem(Random& r, const MonsterVsBricksVariant& v, BumpHistory& h);

std::span<const MonsterVsBricksVariant> monsterVsBricksVariants();

class MonsterVsBricks : public ArithmeticGame
{
  public:
    MonsterVsBricks(Engine& e, const MonsterVsBricksVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own problems
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void layOut();
    void startProblem();
    void arm(const Clip& brick);
    void armBricks(bool on);
    // The instruction voice and its timer.
    void instructionDue();
    void restartInstructionTimer();
    // A tap and what follows it.
    void tapped(const Clip& brick);
    void judge();
    void watchFrame();
    void stopWatching();
    void flyNumber();
    void bump();
    void bumpedBack();
    void wrongHop();
    void wrongEnded();
    void readAloud();
    void roundCelebration();
    void finalCelebration();
    Clip monsterAct(int frame, std::string_view act);

    const MonsterVsBricksVariant& v_;
    BumpHistory history_;
    BumpProblem problem_;
    Clip bg_, question_, monster_, star_, victory_, confity_;
    std::vector<Clip> bricks_, fields_;
    Clip current_, flying_;
    int solved_ = 0;
    bool flown_ = false;
    int watch_ = -1;
    Timer instructionTimer_, wrongSound_, musicLoad_;
    Channel instruction_;
};

}  // namespace rz::games::math
