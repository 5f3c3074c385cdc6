#pragma once

// The monsters-and-trucks games: three numbered monsters stand in three rows on the left, three
// trucks carrying a sum or a difference drive into the same rows on the right, and the child drags
// every monster onto the truck whose sum or difference equals its number. When all three ride,
// the trucks drive off to the left. Two rounds make a game.
//
// A round's problems come from the equation pool; how a variant draws its targets, lists its
// expressions and picks one per truck are rows of the family's table, plain functions of a random
// source.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"
#include "games/math/pool/EquationPool.h"

namespace rz::games::math {

struct MonstersAndTrucksVariant
{
    std::string_view name;
    // Fills numArr with the round's three different targets, in the order they were drawn.
    void (*targets)(Random&, EquationPool&);
    PoolRule pool;
    // Picks one expression per target into quesArrIndex, in target order.
    void (*pick)(Random&, EquationPool&);
    HomePlace home;
    bool musicWaitsForLoad;  // else it starts in the same step as its load
    bool raiseHeld;          // a picked-up monster goes above every other clip, for good
    Easing exitEase;
    int finaleFrame;  // the frame of confettiFinal it is sized on
    double finaleHeight;
};

// The targets of the four rows.
void sumsFrom6To19(Random& r, EquationPool& p);
void twoDigitSumsNotEndingIn0(Random& r, EquationPool& p);  // 21..99
void differencesTo19(Random& r, EquationPool& p);           // the first 1..19, the others 1..17
void twoDigitDifferencesNotEndingIn0(Random& r, EquationPool& p);  // 22..98
// One expression per target, each independent of the others.
void onePerTarget(Random& r, EquationPool& p);
// One expression per target, no two with the same subtrahend.
void onePerTargetNewSubtrahend(Random& r, EquationPool& p);

// A whole round's problem: targets, pool and picks.
EquationPool drawTrucksRound(Random& r, const MonstersAndTrucksVariant& v);

// The numbers dealt to the monsters: numArr shuffled until no monster stands in the row of the
// truck whose expression equals its number. Truck k carries the pick of the k-th target.
std::array<int, 3> dealMonsters(Random& r, EquationPool& p);

std::span<const MonstersAndTrucksVariant> monstersAndTrucksVariants();

// The monster looks are frames 1, 3 and 5 of a monster; each droops on the frame after its look.
inline constexpr std::array<int, 3> monsterLooks = {1, 3, 5};
// The frames of a truck's load for a monster of each look: boarding, then riding.
inline constexpr int emptyTruckFrame = 1;
int boardingFrame(int look);
int ridingFrame(int look);
inline constexpr int truckLoadFrames = 10;

class MonstersAndTrucks : public ArithmeticGame
{
  public:
    MonstersAndTrucks(Engine& e, const MonstersAndTrucksVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    void teardown() override;

  private:
    void layout();
    void setObjects();
    void loadSounds();
    void bgSound();
    void startRound();
    void setBox();
    void arrived();
    void playNarrationSound();
    void armNarration();
    void tapCheck();
    void onTapHandTween();
    void hideHand();
    void onDown(const Clip& monster);
    void onUp(const Clip& monster);
    void board(size_t monster, size_t truck);
    void droop(const Clip& monster);
    void monsterBye();
    void onTweenComplete();
    void starAnimation();
    void finalCelebration();
    Channel restart(Channel& last, const std::filesystem::path& file);
    size_t monsterIndex(const Clip& monster) const;
    Clip truckFrameOf(size_t truck) const;

    const MonstersAndTrucksVariant& v_;
    EquationPool pool_;
    std::vector<Clip> objArr, truckArr;
    std::vector<int> monsterNoArr{monsterLooks.begin(), monsterLooks.end()};
    std::array<int, 3> monsterNumbers_{};
    std::vector<int> sumArr;  // the trucks' values, in truck order
    std::array<int, 3> tookTruck_{-1, -1, -1}, ridingFrame_{};
    int truckCount = 0, gameCounter = 0;
    double referenceScale_ = 1;
    bool zoneTouched_ = false, handDone_ = false;
    Dragging dragging_;
    Clip bg_, hand_, victory_, finale_;
    Clip handMonster_;
    std::filesystem::path praise_;
    Timer narration_, roundEnd_, truckSoundTimer_, musicLoad_;
    Channel instruction_, pick_, chime_, breakChime_, number_, error_, truck_;
};

}  // namespace rz::games::math
