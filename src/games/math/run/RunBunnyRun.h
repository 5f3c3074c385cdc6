#pragma once

// The bunny-run games: an equation of three numbers with one of them blank, three numbered
// options, and a rabbit that runs across the equation once the child drags the right number onto
// the blank. Three right answers make a game.
//
// What decides a problem is here as plain functions of a random source, with the variant record
// the family's table fills in; the game itself is one class over a row.

#include <array>
#include <span>
#include <string_view>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

// The three numbers of an equation in the order they stand: a, b and the result of a + b, or the
// minuend, the subtrahend and the difference.
using RunNumbers = std::array<int, 3>;

struct RunBunnyRunVariant
{
    std::string_view name;
    Op op;
    RunNumbers (*equation)(Random&);
    // One distractor for a blank that hides `answer`.
    int (*distractor)(Random&, int answer);
    HomePlace home;
};

// One problem as the child meets it.
struct RunProblem
{
    RunNumbers numbers{};          // on the signs, left to right
    int blank = 0;                 // the sign that is blank, 0 to 2
    int answer = 0;                // the number it hides
    std::array<int, 3> options{};  // on the option clips, in child order
    int answerOption = 0;          // the option that carries the answer
};

// The equations of the table's rows.
RunNumbers sumTo20(Random& r);                // c = 6..20, a = 1..c - 1, b = c - a
RunNumbers twoDigitPlusOneDigit(Random& r);   // a = 21..98 not ending in 9, no carry
RunNumbers differenceWithin20(Random& r);     // d = 1..19, m = d + 1..20
RunNumbers twoDigitMinusOneDigit(Random& r);  // d = 22..95 not ending in 0, no borrow

// The distractor rules of the table's rows.
int distractor3To20(Random& r, int answer);
int distractor11To99(Random& r, int answer);
int distractor1To20(Random& r, int answer);
int distractorNear(Random& r, int answer);  // 1..9 for a one-digit blank, else answer ± 4

// A whole problem of the variant: the equation, the blank drawn by shuffling the three signs, the
// two distractors (each drawn again while it repeats a number already chosen) and the options
// shuffled.
RunProblem drawRunProblem(Random& r, const RunBunnyRunVariant& v);

std::span<const RunBunnyRunVariant> runBunnyRunVariants();

class RunBunnyRun : public ArithmeticGame
{
  public:
    RunBunnyRun(Engine& e, const RunBunnyRunVariant& v);

  protected:
    void startGame() override;
    void buildRound() override { Gamestart(); }
    int roundsPerGame() const override { return 3; }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    void Gamestart();
    void restartTimer();
    void tutorialTimer();
    void tutorialSound();
    void dragHand();
    void onMouseDown(const Clip& option);
    void onMouseUp(const Clip& option);
    void wrongDrop();
    void rightDrop(const Clip& option);
    void run();
    void thumbsUp();
    void stopInstructionVoice();
    // The rabbit on one of its labels, with that label's animation playing from its start.
    Clip rabbitDoes(std::string_view label);

    const RunBunnyRunVariant& v_;
    RunProblem problem_;
    Clip starAnim_, victoryPopup_, rabbit_, dottedline_, handAnim_, targetObj_;
    std::vector<Clip> SignArr, objArr;
    Dragging options_;
    HintHand hand_;
    int activityCount = 1;
    bool isbool = true, hintShown_ = false;
    Timer tmr, timeOut;
    Channel instruction_, tryAgain_;
};

}  // namespace rz::games::math
