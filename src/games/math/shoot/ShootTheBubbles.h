#pragma once

// The bubble archery game: an equation with "?" stands on a board, an archer on the left and three
// numbered bubbles on the right, one above the other. The child taps a bubble; the archer shoots
// an arrow along the arc for that bubble, the arrow flies under gravity frame by frame, and the
// bubble its tip touches decides. A right pop reads the equation aloud; three make a game.

#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

struct ShootTheBubblesVariant
{
    std::string_view name;
    EquationProblem (*draw)(Random&, const EquationProblem& previous);
    HomePlace home;
};

std::span<const ShootTheBubblesVariant> shootTheBubblesVariants();

// The launch angle in radians (negative is up) for the bubble of that number: the top bubble is
// number 1, the middle one 3, the bottom one 2, whose arc is flatter on a wide screen.
double launchAngle(int bubble, double width, double height);

class ShootTheBubbles : public ArithmeticGame
{
  public:
    ShootTheBubbles(Engine& e, const ShootTheBubblesVariant& v);

  protected:
    void startGame() override;
    void buildRound() override;
    int roundsPerGame() const override { return 3; }
    // Between problems the bubbles rise over the screen and clear again for the next.
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    void placeAtSlot(const Clip& bubble, int slot);
    void setQuestion();
    void armBubbles();
    void onBubble(const Clip& bubble);
    void flightFrame();
    void rightHit();
    void rightReaction();
    void wrongReaction();
    void readOut();

    const ShootTheBubblesVariant& v_;
    Clip bg_, player_, hand_, pallet_, transition_, confity_, victory_;
    std::vector<Clip> bubbles_, dots_;
    EquationProblem problem_;
    double pull_ = 50, angle_ = 0, counter_ = 0;
    Point bow_;
    bool isHit_ = false, isRight_ = false, instructed_ = false;
    int flightHandler_ = -1, watchHandler_ = -1;
};

}  // namespace rz::games::math
