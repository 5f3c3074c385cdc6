#pragma once

// The card-sorting games: six face-down cards are dealt into one row in two groups of three and
// turn face up, each showing a sum or a difference; two target cards above show a number each
// over their drop zones, and the child drags every card onto the target it equals. A game has two
// rounds of two targets and three cards a target.
//
// The targets are drawn by plain functions of a random source, the cards' texts come from the
// equation pool; each variant is a row of the family's table.

#include <array>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"
#include "games/math/pool/EquationPool.h"

namespace rz::games::math {

struct SortTheCardsVariant
{
    std::string_view name;
    // The game's four different targets, in the order they were drawn.
    std::array<int, 4> (*targets)(Random&);
    PoolRule pool;
    HomePlace home;
    std::string_view instruction;  // in the sound folder
    // Whether round 2's cards take presses only once the last of them shows its face; otherwise
    // they do from the end of the deal, each as it turns face up.
    bool pressesAfterLastFlip;
};

// The target rules of the four rows.
std::array<int, 4> targets10To20(Random& r);
std::array<int, 4> targets23To99UnitsFrom3(Random& r);
std::array<int, 4> targets10To16(Random& r);  // the first never 16
std::array<int, 4> targets23To96UnitsTo6(Random& r);

// One round's deal: the pool of its two targets and the six texts in the cards' order, three
// different ones for each target, shuffled.
struct CardDeal
{
    EquationPool pool;
    std::array<std::string, 6> texts;
};
CardDeal dealCards(Random& r, const SortTheCardsVariant& v, int first, int second);

std::span<const SortTheCardsVariant> sortTheCardsVariants();

class SortTheCards : public ArithmeticGame
{
  public:
    SortTheCards(Engine& e, const SortTheCardsVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    int roundsPerGame() const override { return 2; }
    void teardown() override;

  private:
    void layout();
    void setGame();
    void onClick();
    void playAnim();
    void addListners();
    void onEnter();
    void playWhistle();
    void firstInstructionEnded();
    void startHint();
    void onDown(const Clip& card);
    void onUp(const Clip& card);
    void isCorrect(const Clip& target);
    void checkNextAct();
    void reset();
    void gameOver();
    bool showsFace(const Clip& card) const;
    Clip targetOfZone(const Clip& zone) const;
    int targetNumber(const Clip& target) const;

    const SortTheCardsVariant& v_;
    std::vector<int> numArr1;
    CardDeal deal_;
    std::vector<Clip> cards_, targets_;  // in child order: targets_[0] is ques2
    Clip carBg1_, carBg2_, tapHand1_, tapHand_, starAnim_, victory_, victory1_, victoryEnd_;
    Dragging dragging_;
    HintHand hint_;
    Timer whistle_;
    VoiceChain intro_, rightVoice_;
    Channel wrong_;
    std::filesystem::path praise_;
    int indice = 0, currGame = 0, correct = 0, count = 1, count1 = 1, sum = 0;
    bool isPlay = true, cardFlip = false, isTweenComplete = false;
    bool pressesOn_ = false, hintStarted_ = false, hintGone_ = false;
    int watcher_ = -1;
};

}  // namespace rz::games::math
