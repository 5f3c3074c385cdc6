#pragma once

// The trampoline games: a jumper bounces on a trampoline under a row of numbered clouds that
// drifts from right to left. A tap makes it jump; a jump collects the cloud above it when that
// cloud's number still fits the round's equation, and the number fills its box in the row at the
// bottom. The addition game collects three different digits that add up to a target; the
// subtraction game collects a minuend and then the subtrahend that leaves the target, the first
// round guided. Three rounds make a game.
//
// What decides a round is here as plain functions of a random source; the game is one class
// over a row of the family's table.

#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

struct MathPlaygroundVariant
{
    std::string_view name;
    Op op;
    HomePlace home;
};

// The answers still open in a round: each an ordered tuple of the numbers to collect, a triple of
// addends or a pair (minuend, subtrahend), in the order they are collected.
using Answers = std::vector<std::vector<int>>;

// --- Addition ---
// Three different targets from 10 to 20.
std::vector<int> additionTargets(Random& r);
// Every ordered triple of different digits 1 to 9 that adds up to `target`, in lexicographic
// order.
Answers additionTriples(int target);
// The numbers on the clouds: every digit of a triple, then different numbers from 1 to 10 until
// there are `clouds`, shuffled.
std::vector<int> additionClouds(Random& r, int target, int clouds);

// --- Subtraction ---
// The target of the guided first round, its minuend given and its one subtrahend.
inline constexpr int guidedTarget = 18, guidedMinuend = 19, guidedSubtrahend = 1;
// The targets of rounds 2 and 3: two different numbers from 10 to 17.
std::vector<int> subtractionTargets(Random& r);
// The pairs (minuend, subtrahend) of minuends up to 19 with difference `target`, rising; of more
// than five a coin keeps the lower or the upper half.
Answers subtractionPairs(Random& r, int target);
// The numbers on the clouds: the pairs' numbers (at most eight), then different digits until
// there are `clouds`, shuffled. In the guided round the 1 then trades places with the number third
// from the end.
std::vector<int> subtractionClouds(Random& r, const Answers& pairs, int clouds, bool guided);

// Whether `n` can be collected at `place`: some open answer has it there.
bool fitsAt(const Answers& open, size_t place, int n);
// The open answers that have `n` at `place`.
Answers narrowed(const Answers& open, size_t place, int n);

std::span<const MathPlaygroundVariant> mathPlaygroundVariants();

class MathPlayground : public ArithmeticGame
{
  public:
    MathPlayground(Engine& e, const MathPlaygroundVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    void teardown() override;

  private:
    bool adding() const { return v_.op == Op::Plus; }
    bool guided() const { return !adding() && currGame == 0; }
    int picksPerRound() const { return adding() ? 3 : 2; }
    // Jumping or drooping: taps stay off until the act ends.
    bool midAct() const { return brinjal_.currentFrame() == 2 || brinjal_.currentFrame() == 3; }

    void layout();
    void setGame();
    void quesGen();
    void layoutRow(bool fade);
    void layoutClouds(bool fade);
    void startInstruction();
    void playInstruction();
    void restartReminder();
    void restartHandTimer();
    void onClick();
    void onEnter();
    void scroll();
    void watchAnimations();
    void rightPick(const Clip& cloud, int n);
    void wrongPick(const Clip& cloud);
    void shake(const Clip& cloud);
    void roundSolved();
    void zoomOut();
    void isCorrect();
    void gameOver();
    void frameOn();
    void frameOff();
    Clip slot(int c) const;
    int cloudNumber(const Clip& cloud) const;

    const MathPlaygroundVariant& v_;
    Clip bg_, trampoline_, brinjal_, marker_, txtMc_, tapHand_, starAnim_, victory_, victory1_,
        victoryEnd_, equal_, block_;
    std::vector<Clip> quesClip, ansClip;
    std::vector<Clip> collected_;  // this round's clouds taken, unseen but still in the row
    std::vector<int> randomArr, copyAns;
    Answers ansArr;
    int currGame = 0, col = 0, c = 1, count = 0, target_ = 0, position = 0;
    bool isTrue = false, playOnce = false, tapsOn_ = false;
    int frame_ = -1;
    std::filesystem::path yoSound;
    Timer reminder_, handTimer_, reading_;
    VoiceChain instruction_;
    Channel error_;
};

}  // namespace rz::games::math
