#pragma once

// The balloon games: a heading shows a number, five balloons rise from below carrying a sum or a
// difference each, and the child pops every balloon that makes the number. A wrong balloon
// whistles, deflates and goes. When the last right one has popped the balloons fly away; three
// rounds, then confetti.
//
// The numbers are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

struct PopTheBalloonsVariant
{
    std::string_view name;
    // The round's target, given the targets this game has had.
    int (*target)(Random&, const std::vector<int>& used);
    // A balloon that makes the target, and one of the others.
    Equation (*right)(Random&, int target);
    Equation (*other)(Random&, int target);
    Spacing otherSpacing;  // how the others' labels are written; right ones are always spaced
    int looks;             // the balloon looks drawn from, frames 1 to `looks`
    double victoryHeight;  // of the round's celebration, in H
    double flyTo;          // the y every balloon flies away to, in screen pixels
    HomePlace home;
};

// Targets: each a draw again while it is one the game has had (or ends in 0, where said).
int targetFrom8To20(Random& r, const std::vector<int>& used);
int targetFrom45To99NotTens(Random& r, const std::vector<int>& used);
int targetFrom1To18(Random& r, const std::vector<int>& used);
int targetFrom22To87TensOnce(Random& r, const std::vector<int>& used);  // only tens never repeat

// Balloons within 20: right a + b with a from 3, others of 3 to 20 that fall short.
Equation sumMaking(Random& r, int target);
Equation sumBelow(Random& r, int target);
// Two-digit sums without carry, addends from 25; the others may happen to make the target.
Equation twoDigitSumMaking(Random& r, int target);
Equation twoDigitSumUpTo(Random& r, int target);
// Differences within 20, subtrahend from 1; others never make the target.
Equation differenceMaking(Random& r, int target);
Equation differenceOtherThan(Random& r, int target);
// Two-digit differences without borrowing, both numbers from 11.
Equation twoDigitDifferenceMaking(Random& r, int target);
Equation twoDigitDifferenceOtherThan(Random& r, int target);

inline constexpr int balloonCount = 5;

// One round's numbers: the target, the three slots that are drawn right, and each balloon's
// expression with its label. A balloon is right when its expression makes the target.
struct BalloonPuzzle
{
    int target = 0;
    std::array<int, 3> slots{};
    std::vector<Equation> expressions;
    std::vector<std::string> labels;
    bool right(size_t i) const { return expressions[i].value() == target; }
    int rightCount() const;
};

// The round's draws in the game's order: the target, the slots, then for each balloon whatever
// `beforeBalloon` draws (its height) followed by its expression.
BalloonPuzzle drawBalloonPuzzle(Random& r, const PopTheBalloonsVariant& v,
                                const std::vector<int>& used,
                                const std::function<void(int)>& beforeBalloon = {});

std::span<const PopTheBalloonsVariant> popTheBalloonsVariants();

inline constexpr int balloonLooks = 8;
inline constexpr Millis instructionRepeat = 7000;

class PopTheBalloons : public ArithmeticGame
{
  public:
    PopTheBalloons(Engine& e, const PopTheBalloonsVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void setGame();
    void startPuzzle();
    void risen();
    void press(size_t i);
    void blast(size_t i);
    void blastFrameCheck();
    void wrongClick(size_t i);
    void roundWon();
    void flownAway();
    void endSequence();
    void restartCountdown();
    void atStart2();
    void disarmAll();
    void stopWatch(int& id);

    const PopTheBalloonsVariant& v_;
    Clip bg_, problem_, blast_, victory_, confetti_;
    std::vector<Clip> loons_;
    std::vector<double> holt_;
    std::vector<bool> armed_;
    std::vector<int> wrongWatch_;
    std::vector<int> mainArr_;
    BalloonPuzzle puzzle_;
    int gameCounter_ = 0, rightCount_ = 0, tempballoon_ = 0, rising_ = 0;
    int blastWatch_ = -1;
    std::filesystem::path yoSound_, popall_;
    Channel instruction_;
    Timer soundDelay1_;
};

}  // namespace rz::games::math
