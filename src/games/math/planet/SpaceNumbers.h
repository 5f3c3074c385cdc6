#pragma once

// The planet-orbit game: a sun in the middle of an orbit shows a number N, six numbered planets
// wait around it, and the child drags planets into the places of the orbit until the numbers in
// it add up to N. A tutorial that makes 9 comes first; then three rounds, the first guided by a
// hand and with only its two answer planets movable. A solved round turns the orbit for six
// seconds; after the third, confetti. A sum above N gets no answer: the child takes planets out
// again.
//
// A round's numbers are a plain function of a random source; the family has one class, a row of
// its table.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

inline constexpr int planetCount = 6, planetLooks = 8;

// The numbers of one round: six different planet numbers (2 to 10) and a target made of two of
// them at different places, never a planet's own number nor the previous round's target.
struct PlanetsRound
{
    std::array<int, planetCount> numbers{};
    int target = 0;
    int first = 0, second = 0;  // the two places (0 to 5) whose numbers make the target
};
PlanetsRound drawPlanetsRound(Random& r, int previousTarget);

struct SpaceNumbersVariant
{
    std::string_view name;
    HomePlace home;
};

std::span<const SpaceNumbersVariant> spaceNumbersVariants();

class SpaceNumbers : public ArithmeticGame
{
  public:
    SpaceNumbers(Engine& e, const SpaceNumbersVariant& v);

  protected:
    void startGame() override;  // the tutorial; play follows at its end
    void buildRound() override {}
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    // Start of play and rounds
    void callGame();
    void startRound();
    void TapTween();
    // The instruction and its repeat
    void sayInstruction();
    void numbersound();
    void activityStart();
    void quietInstruction();
    // A planet into the orbit, a planet out of it
    void Down(const Clip& planet);
    void Up(const Clip& planet);
    void DownInner(const Clip& slot);
    void InnerReleased(const Clip& slot);
    void UpInner(const Clip& slot);
    // Round end and game end
    void solved();
    void gooo();
    void stopTurning();
    void closeInput();
    void ConfityPlay();
    void EndGame();

    std::vector<Clip> inChildOrder(std::string_view word) const;
    int numberOf(const Clip& c) const;
    Point homeOf(const Clip& planet) const;

    const SpaceNumbersVariant& v_;
    bool setUp_ = false;
    Clip tutorial_, bg_, space_, orbit_, sun_, display_, tapHand_, getCenter_, victory_, confity_,
        resetButton_;
    std::vector<Clip> planets_;  // in the child order they had when play started
    std::vector<Point> homes_;   // each planet's own home, kept with it whatever its order
    PlanetsRound round_;
    Clip ans1, ans2;  // the planets that show the round's two answer numbers
    int Answer = 0, previousAnswer = 0, TotalSum = 0, Activitycount = 1;
    std::string yoSound;
    Dragging planetDrag_, slotDrag_;
    Timer tmrActivity, tmr3;
    Channel instruction_, number_;
    Tween hand_;
    int turning_ = -1;  // the frame handler that turns the orbit
};

}  // namespace rz::games::math
