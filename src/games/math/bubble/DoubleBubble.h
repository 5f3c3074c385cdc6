#pragma once

// The double-bubble games: an equation of two operand bubbles, a sign, an equals sign and a
// result bubble, with one operand bubble empty. Four number bubbles wait in a tray below; the
// child drags the one that completes the equation into the empty bubble. Three right answers end
// the game with confetti and a cheer.
//
// The problems are plain functions of a random source and of what the previous round left, each
// variant a row of the family's table.

#include <array>
#include <span>
#include <string_view>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games::math {

// What one round leaves for the next one's draw.
struct BubbleMemory
{
    int previousAnswer = 0;
    int previousOption = 1;  // the slot of the previous right option, 1 to 4
};

// One round's numbers: the four tray bubbles (slots 1 to 4), the two operands and the slots
// they stand in.
struct BubbleProblem
{
    std::array<int, 4> options{};
    int question1 = 0, question2 = 0, randomAnswer = 0;
    int slot1 = 1, slot2 = 1;  // 1 to 4; equal when one bubble stands for both operands
    int blank = 1;             // 1: the first operand is missing, 2: the second
    int correct = 1;           // the slot of the blank's operand
    int missing() const { return blank == 1 ? question1 : question2; }
    int option(int slot) const { return options[size_t(slot - 1)]; }
};

// How a right answer is shown: the operands merge into the result, or the equation slides away.
enum class Presentation
{
    Merge,
    Slide,
};

struct DoubleBubbleVariant
{
    std::string_view name;
    Op op;
    // Fills a problem for a round whose blank is already drawn, and updates `memory`.
    void (*draw)(Random&, BubbleMemory& memory, BubbleProblem& p);
    Presentation presentation;
    double confityHeight, victoryHeight;  // in H
    HomePlace home;
};

// The generators of the table's rows.
void sumWithin20Bubbles(Random& r, BubbleMemory& m, BubbleProblem& p);
void differenceWithin20Bubbles(Random& r, BubbleMemory& m, BubbleProblem& p);
void twoDigitSumBubbles(Random& r, BubbleMemory& m, BubbleProblem& p);
void twoDigitDifferenceBubbles(Random& r, BubbleMemory& m, BubbleProblem& p);

// A whole round: the blank drawn (1 or 2), then the row's numbers.
BubbleProblem drawBubbleProblem(Random& r, const DoubleBubbleVariant& v, BubbleMemory& memory);

std::span<const DoubleBubbleVariant> doubleBubbleVariants();

class DoubleBubble : public ArithmeticGame
{
  public:
    DoubleBubble(Engine& e, const DoubleBubbleVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void layout();
    void round();
    void restartTimer();
    void armOptions(bool on);
    void startHint();
    Clip bubble(int which) const { return which == 1 ? qOne_ : qSecond_; }
    Point inRoot(const Clip& c) const;

    void picked(const Clip& option);
    void dropped(const Clip& option);
    void sendBack(const Clip& option);
    void wrongNumber();
    void rightDrop(const Clip& option);
    void arrived(const Clip& option);
    void watchMerge();
    void stopWatch();
    void starBurst();
    void burstEnded();
    void roundEnd();
    void celebrateTheEnd();
    void ended();

    const DoubleBubbleVariant& v_;
    BubbleMemory memory_;
    BubbleProblem problem_;
    Clip bg_, box_, question_, qOne_, qSecond_, plus_, equal_, answer_, animateAnswer_, tapHand_,
        victory_, confity_;
    std::vector<Clip> options_;  // slots 1 to 4
    Dragging dragging_;
    HintHand hint_;
    Point handTarget_;
    int activityCount_ = 0;
    bool wrongPlay_ = false, hintDone_ = false, burstStarted_ = false;
    int mergeWatch_ = -1;
    Timer tmrActivity_, pending_;
    VoiceChain firstInstruction_, told_, wrongVoice_, cheer_;
    Channel instruction_;
    std::filesystem::path praise_;
};

}  // namespace rz::games::math
