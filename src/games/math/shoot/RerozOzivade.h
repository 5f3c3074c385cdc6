#pragma once

// The balloon cannon game: a board at the top shows an equation with "?" for its last number,
// three numbered balloons land in a row and one cannon stands below. The child taps the balloon
// with the missing number; the cannon takes the pose that faces it and shoots it, and the
// equation is read aloud. Three problems make a game.

#include <span>
#include <string_view>
#include <vector>

#include "games/math/shoot/CannonGame.h"

namespace rz::games::math {

struct RerozOzivadeVariant
{
    std::string_view name;
    // The next problem; its answer is never the previous one's, nor its slot.
    EquationProblem (*draw)(Random&, const EquationProblem& previous);
    HomePlace home;
};

std::span<const RerozOzivadeVariant> rerozOzivadeVariants();

// The cannon's pose for an aim `degrees` clockwise from straight up: 1 nearly straight up and to
// the right, 2 up and to the left, 3 for everything else.
int cannonPose(double degrees);

class RerozOzivade : public CannonGame
{
  public:
    RerozOzivade(Engine& e, const RerozOzivadeVariant& v);

  protected:
    void startGame() override;
    void buildRound() override;
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    void scalingObjects();
    void playGame();
    void placingObjects();
    void boxesLanded();
    void raiseCannon();
    void armBoxes();
    void onBox(const Clip& box);
    void aimAndFire(const Clip& box);
    void hit();
    void readOut();
    void prepareForNext();

    const RerozOzivadeVariant& v_;
    Clip pallet_;
    std::vector<Clip> boxes_, cannons_;
    EquationProblem problem_;
    Clip tapped_, cannon_;
    int colour_ = 1, nextCannon_ = 0;
    bool instructed_ = false;
    Timer handTimer_, readTimer_;
};

}  // namespace rz::games::math
