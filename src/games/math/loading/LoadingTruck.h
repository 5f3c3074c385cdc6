#pragma once

// The truck-loading games: a truck drives in, the board reads "Add to make  N", and the child
// loads one to three numbered boxes from the shelf onto the truck and taps Go. A load that adds up
// to N makes the truck honk and drive off with it; three trucks make a game, the first guided by a
// hand that leads the child through a pair planted on the shelf.
//
// The round's target, its planted pair and the shelf's numbers are plain functions of a random
// source, so that they are tested without a screen.

#include <array>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

struct LoadingTruckVariant
{
    std::string_view name;
    int lowestTarget, highestTarget;
    int highestOther;  // the shelf's other boxes show 1 to this
    HomePlace home;
};

inline constexpr int shelfBoxes = 5, truckSlots = 3, loadingRounds = 3;

// A target from the variant's range, drawn again while it equals the previous round's.
int drawTarget(Random& r, const LoadingTruckVariant& v, int previous);

// The pair planted on the shelf, which adds up to the target: the first from 1 to target - 1.
struct PlantedPair
{
    int first = 0, second = 0;
};
PlantedPair drawPair(Random& r, int target);

// The numbers on the shelf, in shelf order: every box a number of its own draw, then the pair put
// at two different places.
struct Shelf
{
    std::array<int, shelfBoxes> numbers{};
    int firstAt = 0, secondAt = 1;
};
Shelf dealShelf(Random& r, const LoadingTruckVariant& v, PlantedPair pair);

// A load is right when it is not empty and its numbers add up to the target.
bool loadIsRight(std::span<const int> load, int target);

std::span<const LoadingTruckVariant> loadingTruckVariants();

// The frames of the truck's body: at rest, its reaction to a wrong load, to a right one.
inline constexpr int truckAtRest = 1, truckWrong = 2, truckRight = 3;

class LoadingTruck : public ArithmeticGame
{
  public:
    LoadingTruck(Engine& e, const LoadingTruckVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    void teardown() override;

  private:
    void layout();
    void loadSounds();
    void restartInstructionTimer();
    void startRound();
    void arrived();
    void hintStep();
    void moveHand(const Clip& from, Point to);
    void onShelfDown(const Clip& box);
    void onShelfUp(const Clip& box);
    void onSlotDown(const Clip& slot);
    void onSlotUp(const Clip& slot);
    void armShelf(bool on);
    void armSlots(bool on);
    void check();
    void rightLoad();
    void wrongLoad();
    void truckLeaves();
    void roundEnd();
    void finalCelebration();
    void end();
    void removeInput();
    bool guided() const { return activityCount == 0; }
    bool onShelf(const Clip& box) const { return box.visible(); }
    std::vector<int> load() const;
    Clip slot(int k) const;
    Clip monster() const;

    const LoadingTruckVariant& v_;
    int activityCount = 0, Answer = 0, previousAns = 0, hitCount = 0;
    PlantedPair pair_;
    Shelf shelf_;
    bool wrongPlay = false, goArmed_ = false, ended_ = false;
    std::vector<Clip> optionArray;
    Clip bg_, pallet_, truck_, hitplace2_, goButton_, hand_, victory_, confity_, crane_;
    Dragging boxes_, slots_;
    std::filesystem::path praise_;
    Timer tmrActivity, handDelay_;
    Channel instruction_, wrong_, cheer_;
};

}  // namespace rz::games::math
