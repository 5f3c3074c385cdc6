#pragma once

// The cannon game: five boxes show an equation whose last box is empty, three cannons below carry
// a number each. The child taps the cannon with the missing number; it turns, shoots its number
// into the last box, and the equation is read aloud box by box. Three problems make a game.

#include <span>
#include <string_view>
#include <vector>

#include "games/math/shoot/CannonGame.h"

namespace rz::games::math {

// How the final celebration runs.
enum class RivorFinale
{
    ConfettiOnAFrame,  // a random one of its two frames, whose "confity" plays to its end
    OwnTimeline,       // the clip itself plays to its end
};

struct RivorAdadiVariant
{
    std::string_view name;
    // The next problem: its equation, its options and their slot.
    EquationProblem (*draw)(Random&, const EquationProblem& previous);
    double celebrationHeight;  // of the small celebration, in H
    RivorFinale finale;
    HomePlace home;
};

std::span<const RivorAdadiVariant> rivorAdadiVariants();

class RivorAdadi : public CannonGame
{
  public:
    RivorAdadi(Engine& e, const RivorAdadiVariant& v);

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
    void popNextCannon();
    void armCannons();
    void showHint();
    void onCannon(const Clip& cannon);
    void onRight(const Clip& cannon, Point aim);
    void onWrong(const Clip& cannon);
    void readOut();
    void prepareForNext();

    const RivorAdadiVariant& v_;
    std::vector<Clip> boxes_, cannons_;
    EquationProblem problem_;
    int nextCannon_ = 0;
    bool popped_ = false, hinted_ = false;
    Timer listenerTimer_, handTimer_;
};

}  // namespace rz::games::math
