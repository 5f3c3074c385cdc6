#pragma once

// The falling-number games: three boxes stand side by side at the bottom of the scene, each with
// an equation on it, and number tiles fall from the top one at a time. The child steers each tile
// sideways, one lane per swipe or tap, into the box whose equation gives its number. The first
// tile is a guided example; six right landings win.
//
// The equations are plain functions of a random source; what the variants set apart is a row of
// the family's table.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// How the hint hand points the way during the guided example.
enum class FallingHint
{
    Slides,  // from the tile to the target lane, over and over
    Still,   // at the target lane, half a tile below the tile
};

// Which number a tile must not repeat.
enum class FallingRepeat
{
    Drawn,  // the value last drawn, also when the guided example showed another
    Shown,  // the number the last tile showed
};

struct FallingNumbersVariant
{
    std::string_view name;
    // The three equations of a game, their results distinct.
    std::array<Equation, 3> (*equations)(Random&);
    FallingHint hint;
    FallingRepeat repeat;
    HomePlace home;
};

// The equations of the table's rows, three to a game, their results distinct; a result that
// repeats one drawn before is drawn again.
// a + b = r with r 13..20 and a 6..r-1; a repeated r is drawn again from 14.
std::array<Equation, 3> sumsFrom13To20(Random& r);
// a 21..98 not ending in 9, plus b up to what keeps the ones within 9.
std::array<Equation, 3> twoDigitPlusOneDigitNoCarry(Random& r);
// a - b = r with r 13..20 and a r+1..20; for 20 that range is empty and a is 21, so 20 is 21-1.
std::array<Equation, 3> differencesFrom13To20(Random& r);
// A difference d of 23..98 not ending in 9, less b up to what keeps the minuend's ones within 9.
std::array<Equation, 3> twoDigitMinusOneDigitNoBorrow(Random& r);

std::span<const FallingNumbersVariant> fallingNumbersVariants();

// The lanes, as the boxes stand in the scene's child order.
enum Lane
{
    RightLane = 0,
    MiddleLane = 1,
    LeftLane = 2,
};

class FallingNumbers : public ArithmeticGame
{
  public:
    FallingNumbers(Engine& e, const FallingNumbersVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own tiles
    void teardown() override;

  private:
    void placingScaling();
    void startgame();
    void beginTween();
    void takeLanes();
    void laneTo(int lane);
    void taphand();
    void zoomInOut();
    void stopGuide();
    void armPresses();
    void disarmPresses();
    void onDown(const PointerEvent& e);
    void onDowntut(const PointerEvent& e);
    void guidedMove(bool swiped);
    void onEnterFrame();
    void stopLandingCheck();
    void checkAnswer(int box);
    void startConfity();
    Clip copyOf(const Clip& box) const;
    Clip tile() const { return shapeAry.front(); }

    const FallingNumbersVariant& v_;
    Clip bg_, starAnim_, blackScreen_, TapHand_, confity_;
    std::vector<Clip> boxAry, copyboxAry, shapeAry;
    std::vector<std::string> ansArray;
    std::vector<int> ansArray1;
    std::array<Point, 3> pts_{};  // the boxes on the screen: right, middle and left lane
    int lane_ = MiddleLane;
    int value_ = 0, prev = 10;
    int gameCounter = 0;
    int activity = 1;
    bool firstact = true;
    int OnlyOneTime = 1;
    Point pts;
    double tweenx = 0, prx = 1, pry = 1;
    int landing_ = -1;
    Channel click_;
};

}  // namespace rz::games::math
