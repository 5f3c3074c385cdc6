#pragma once

// The crate games: an equation with its middle number missing stands over a crate, two balls
// carry a number each, and the child taps the ball that holds the missing one. The ball rolls up
// to the crate; the right one fills the blank, a wrong one bounces back and the same problem
// comes again. Three right answers win.
//
// Play follows the timeline of the movie's `game` clip: the game sends it to its labels and
// watches, frame by frame, for the frame at which each stretch ends. What decides a problem is
// here as plain functions of a random source, each variant a row of the family's table.

#include <span>
#include <string_view>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// a + x = c or a - x = c, x being the number the child finds.
struct CrateNumbers
{
    int a = 0, x = 0, c = 0;
};

// How the side of the right ball is chosen for each new problem.
enum class CrateSide
{
    AtRandom,   // 1 or 2, afresh each time
    NeverSame,  // drawn again while it is the side of the problem before
};

struct PushTheCrateVariant
{
    std::string_view name;
    Op op;
    // The numbers of a new problem whose result is not `previousResult`.
    CrateNumbers (*numbers)(Random&, int previousResult);
    int wrongFrom, wrongTo;  // the other ball's number, both ends included
    CrateSide side;
    int sideBefore;  // the side a NeverSame row counts as the one before its first problem
    HomePlace home;
};

// The number generators of the table's rows.
CrateNumbers resultFrom13To20(Random& r, int previousResult);        // a 6..7, c 13..20
CrateNumbers twoDigitPlusOneDigit(Random& r, int previousResult);    // a 20..99, no carry
CrateNumbers from12To19LessAtLeast8(Random& r, int previousResult);  // a 12..19, x 8..a-1
CrateNumbers twoDigitLessOneDigit(Random& r, int previousResult);    // a 22..89, no borrow

// One problem as the child meets it.
struct CrateProblem
{
    CrateNumbers numbers;
    int wrong = 0;  // on the other ball: never x, never a
    int side = 1;   // the ball that carries x, 1 or 2
};

// What a game remembers of the problem solved before.
struct CrateHistory
{
    int result = 0;
    int side = 0;
};

// A new problem of the row after `before`, which it then describes.
CrateProblem drawCrateProblem(Random& r, const PushTheCrateVariant& v, CrateHistory& before);

std::span<const PushTheCrateVariant> pushTheCrateVariants();

class PushTheCrate : public ArithmeticGame
{
  public:
    PushTheCrate(Engine& e, const PushTheCrateVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own problems
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void layout();
    void restartInstructionTimer();
    void firstInstructionEnded();
    void setUpProblem();
    void arm(bool on);
    void moveHand();
    void stopHand();
    void tapped(int side);
    void pushEnded(int side);
    void rightEnded();
    void wrongEnded();
    void celebrate();
    void endGame();
    // One per-frame watcher at a time: it runs `then` once `game_` stands on `frame`.
    void watchFor(int frame, std::function<void()> then);
    void stopWatching();
    Clip ball(int side) const { return side == 1 ? ball1_ : ball2_; }
    Clip label(int side) const { return side == 1 ? option1_ : option2_; }

    const PushTheCrateVariant& v_;
    CrateHistory history_;
    CrateProblem problem_;
    Clip game_, clouds_, confity_, equation_, ball1_, ball2_, option1_, option2_, hand_;
    int ActivityCount = 1, previousCount = 0, flag = 0;
    bool instructionEnded_ = false;
    std::filesystem::path praise_;
    Timer tmrActivity;
    VoiceChain firstInstruction_;
    Channel instruction_;
    Tween handTween_;
    int watcher_ = -1;
};

}  // namespace rz::games::math
