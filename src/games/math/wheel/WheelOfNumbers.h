#pragma once

// The wheel-of-numbers games: two number wheels spin while the lamps around them flash, and stop;
// the numbers under the two markers make a sum or a difference, and the child taps its value among
// four option buttons. Three rounds make a game.
//
// In the addition-within-20 game the wheels decide: the operands are whatever they stop on. In the
// others the round's problem is drawn before the spin and written onto the wheels where they stop.
// What decides a problem is here as plain functions of a random source; the game is one class over
// a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

inline constexpr int wheelLabels = 10;
using WheelValues = std::array<int, wheelLabels>;

// The differences the game has asked so far, oldest first.
using WheelHistory = std::vector<int>;

struct WheelOfNumbersVariant
{
    std::string_view name;
    Op op;
    // The ten values of each wheel, in label order, at the start of a game.
    WheelValues (*firstWheel)(Random&);
    WheelValues (*secondWheel)(Random&);
    // The round's problem, or none when the wheels decide it.
    Equation (*problem)(Random&, const WheelHistory&);
    int distractorFrom, distractorTo;
    // The labels keep what they show from spin to spin, rather than take a fresh arrangement.
    bool labelsStay;
    // The slower pace of the game the wheels decide: a wait before the spin, the options a moment
    // after the stop, a longer hold of the answer.
    bool unhurried;
    double finaleHeight;  // in H
    HomePlace home;
};

// The wheels' values.
WheelValues oneToTen(Random& r);
WheelValues tenFrom15To85(Random& r);
WheelValues tenFrom4To20(Random& r);
WheelValues tenFrom20To99(Random& r);
WheelValues onesWithFive(Random& r);  // 1 to 9, then 5
WheelValues onesWithSix(Random& r);   // 1 to 9, then 6

// The problems of the forced games.
Equation twoDigitPlusOnes(Random& r, const WheelHistory&);     // a 15..85 not ending in 0 or 9
Equation newDifferenceTo20(Random& r, const WheelHistory& h);  // d 1..18 not asked before
Equation twoDigitMinusOnes(Random& r, const WheelHistory& h);  // d 23..99 not ending in 9

// The four option values of a round: the answer and three different distractors from lo..hi,
// shuffled until the answer leaves `lastPosition`, which then holds the answer's index.
std::array<int, 4> wheelOptions(Random& r, int answer, int lo, int hi, int& lastPosition);

std::span<const WheelOfNumbersVariant> wheelOfNumbersVariants();

class WheelOfNumbers : public ArithmeticGame
{
  public:
    WheelOfNumbers(Engine& e, const WheelOfNumbersVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game sets its own rounds up
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void setgame();
    void spin_click_auto();
    void startSpinning();
    void spin();
    void spin_stop();
    void check_hit();
    void showOptions();
    void optionsGrown();
    void opt_click(size_t k);
    void rightAnswer();
    void answerShown();
    void wrongAnswer(size_t k);
    void ans_stop();
    void ins_sound();
    void restartInstructionTimer();
    void lampsAtRest();
    void writeLabels(const std::vector<Clip>& labels, const WheelValues& values);
    void arm(size_t k, bool on);
    // The label of the wheel under its marker: the last in child order whose box meets the
    // marker's.
    int underMarker(const std::vector<Clip>& labels, const Clip& marker) const;

    const WheelOfNumbersVariant& v_;
    Clip bg_, victoryAnimation_, confity_, taphand_, ans_out_;
    std::array<Clip, 2> wheel_ins_, hit_;
    std::vector<Clip> options_, lights1_, lights3_, Q1, Q2;
    std::vector<bool> armed_;
    std::vector<double> optionRest_;
    WheelValues Q1_num{}, Q2_num{};
    WheelHistory history_;
    Equation problem_;
    int answer_ = 0, activity = 1, changed = 1, lastPosition = -1;
    bool pl = true, spinArmed_ = false, firstSpinFrame_ = false, tapped_ = false;
    int spinHandler_ = -1;
    Timer myTimer, gameTimer, timer_stop_spin, timer_stop_ans;
    // What waits on a clock of its own: the music's load, the pause before a spin, the options'
    // coming and the end of their growth, the next round, and the re-arming of each shaken option.
    Timer musicLoad_, spinDelay_, growth_, grown_, nextRound_;
    std::vector<Timer> shakeEnds_;
    Channel instruction_, tryAgain_, praise_;
};

}  // namespace rz::games::math
