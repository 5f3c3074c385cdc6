#pragma once

// The baggage-sorting game: six bags, each showing a sum or a difference, ride a conveyor belt
// along the bottom of the screen, and three trucks, each showing a number, stand above it. The
// child drags every bag onto the truck whose number is its value. When the six are loaded the
// trucks drive away and new ones come; three rounds win.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"
#include "games/math/pool/EquationPool.h"

namespace rz::games::math {

struct BaggageSortingVariant
{
    std::string_view name;
    PoolRule pool;
    // The three numbers of every round, drawn as the round starts; or none, when the game draws
    // nine different numbers once (`gameTargets`) and each round takes the next three.
    std::vector<int> (*roundTargets)(Random&);
    std::vector<int> (*gameTargets)(Random&);
    double thirdTruckX;  // in W; the third truck stands at 0.61 H
    double truckHeight;  // in H
    HomePlace home;
    double beltX;             // where the belt's right end stands, in W
    double wrapGap;           // a bag that wraps comes back this many widths behind the last
    bool raisesCelebrations;  // the round's stars and the finale come up above the belt
};

// Three different numbers of lo..hi, the later ones drawn again while they repeat one, shuffled.
std::vector<int> threeFrom10To20(Random& r);
std::vector<int> threeFrom10To17(Random& r);
// Nine different numbers of 22..99, none ending in 0 or 1 (sums without carrying), or in 8 or 9
// (differences without borrowing), shuffled.
std::vector<int> nineForSums(Random& r);
std::vector<int> nineForDifferences(Random& r);

// One round's problem: the three truck numbers and the six bag texts, two for each truck, in
// the order of the bags.
struct BaggageRound
{
    std::array<int, 3> targets{};
    std::array<std::string, 6> bags;
};
// Round `round` (0 to 2) of a game whose nine numbers are `gameTargets` (empty for a row that
// draws each round's numbers).
BaggageRound drawBaggageRound(Random& r, const BaggageSortingVariant& v,
                              const std::vector<int>& gameTargets, int round);

std::span<const BaggageSortingVariant> baggageSortingVariants();

// The bag designs, one per frame of a bag.
inline constexpr int bagDesigns = 4;

class BaggageSorting : public ArithmeticGame
{
  public:
    BaggageSorting(Engine& e, const BaggageSortingVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void layout();
    void setGame();
    void placeBox();
    void startHint();
    void stopHint();
    void trucksArrived();
    void beltOn();
    void beltOff();
    void onEnter();
    void onDown(const Clip& bag);
    void onUp(const Clip& bag);
    void isCorrect();
    void playVictoryAnim();
    void reset();
    void gameOver();
    void repeatInstruction();
    void setTyres(bool turning);
    Clip truckShowing(int value) const;
    Point onRoot(const Clip& c) const;

    const BaggageSortingVariant& v_;
    std::array<Clip, 3> truckArr_;
    std::array<Clip, 6> boxArr_;
    std::vector<Clip> boxArr1_;  // the belt, front bag first
    Clip beltBase_, belt_, upperBelt_, starAnim_, blackScreen_, tapHand_, victory_, victory1_,
        victoryEnd_;
    std::vector<int> numArr1_;  // the game's nine numbers, where the row draws them at once
    BaggageRound round_;
    std::vector<int> frameArr_;
    int track_ = 0, currGame_ = 1, bagCount_ = 0, exitsLeft_ = 0;
    bool isFirstTrue_ = false;
    int sum_ = 0;
    Clip hinted_;
    int childIndex_ = -1;
    std::filesystem::path yoSound_;
    Dragging dragging_;
    HintHand hand_;
    int beltWatch_ = -1;
    Timer myTimer_, myTimer1_;
    Channel instructionChannel_, error_;
};

}  // namespace rz::games::math
