#pragma once

// The catapult game: a panel shows a sum or a difference, three fruits below carry a number each,
// and the child drags one onto the catapult. The catapult throws it at the monster: the right
// number flies into its mouth and is eaten, a wrong one misses, splats and its fruit comes back.
// Three right answers win.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string_view>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

// A problem and the three numbers on the fruits, the answer among them.
struct CatapultProblem
{
    Equation equation;
    std::array<int, 3> options{};  // fruit 1 to fruit 3
    int answer() const { return equation.value(); }
};

// How the ground strip is sized.
enum class GroundFit
{
    ByHeight,  // 0.27 H
    ByWidth,   // the screen's width
};

struct CatapultFunVariant
{
    std::string_view name;
    Equation (*problem)(Random&);
    std::array<int, 2> (*wrongOptions)(Random&, int answer);
    HomePlace home;
    GroundFit ground;
    double groundY, monsterX, catapultX;  // in H, W and W
    double victoryHeight, finaleHeight;   // of the two celebrations, in H
    std::string_view missVoice;           // under the app folder
};

// The problems of the four rows.
Equation sumFrom7To20(Random& r);                // sum 7..20, first addend 1..15
Equation twoDigitSumNoCarry(Random& r);          // sum 25..99, addends 10..89
Equation differenceFrom6To18(Random& r);         // difference 6..18, minuend up to 20
Equation twoDigitDifferenceNoBorrow(Random& r);  // difference 25..87, units 1..7
// Every a + b (or a - b) of two two-digit numbers with the given result and no carry (borrow),
// the first number ascending, then the second.
std::vector<Equation> twoDigitSumsOf(int sum);
std::vector<Equation> twoDigitDifferencesOf(int difference);

// Two distinct wrong options below the answer, from `from` (5 for sums, 1 for differences).
std::array<int, 2> belowFrom5(Random& r, int answer);
std::array<int, 2> belowFrom1(Random& r, int answer);
// Two distinct wrong options near the answer: answer - 2 to answer + 3, never the answer.
std::array<int, 2> nearTheAnswer(Random& r, int answer);

CatapultProblem drawCatapultProblem(Random& r, const CatapultFunVariant& v);

std::span<const CatapultFunVariant> catapultFunVariants();

// The kinds of fruit the options, the bucket and the flying fruit show, one per frame.
inline constexpr int fruitKinds = 10;

class CatapultFun : public ArithmeticGame
{
  public:
    CatapultFun(Engine& e, const CatapultFunVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own problems
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void layout();
    void startProblem();
    void sayProblem();
    void hintHand();
    void stopHint();
    void onPicked(const Clip& option);
    void onDropped(const Clip& option);
    void judge(const Clip& option);
    void watchCatapult();
    void release();
    void rightFlightEnded();
    void eaten();
    void missReaction();
    void missFlightEnded(int path);
    void rearm();
    void win();
    void winEnded();
    void finaleEnded();
    void stopWatch(int& id);
    Point stagePoint(const Clip& c) const;
    int optionValue(const Clip& option) const;

    const CatapultFunVariant& v_;
    CatapultProblem problem_;
    std::array<Clip, 3> options_;
    Clip monster_, catapult_, fruit_, qtn_, hand_, victory_, finale_, wrongans1_;
    std::array<Point, 3> slots_{};
    std::array<double, 3> optionScale_{};  // as laid out, which each problem zooms them up to
    Dragging dragging_;
    int temp1_ = 1, scorept_ = 0, flag_ = 0, missPath_ = 1;
    bool counter_ = false;
    Clip dropped_;
    Point pt1_, pt2_;
    int catapultWatch_ = -1, missWatch_ = -1, winWatch_ = -1;
    std::filesystem::path praise_;
    VoiceChain spoken_, eating_;
    Tween handTween_;
};

}  // namespace rz::games::math
