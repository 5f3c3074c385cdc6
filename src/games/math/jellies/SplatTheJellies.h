#pragma once

// The jelly games: a heading names a number, jellies carrying sums or differences fall down the
// screen in four lanes, and the child splats every jelly that equals the number. A right splat
// leaves a mark in the jelly's colour, a wrong tap shakes the jelly. Four splats end a round, two
// rounds a game.
//
// What decides a spawn is here as plain functions of a random source, with the variant record
// the family's table fills in; the game itself is one class over a row.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// A whole number from low to high, both included, each equally likely.
int getRandom(Random& r, int low, int high);

struct SplatTheJelliesVariant
{
    std::string_view name;
    Op op;
    // The round's target, never `previous`.
    int (*target)(Random&, int previous);
    // The expression a spawn shows when it is not forced right.
    Equation (*free)(Random&, int target);
    // A right expression.
    Equation (*forced)(Random&, int target);
    // Whether the free expression is drawn at every spawn, before the forced test.
    bool freeFirst;
    // Whether the heading's target is coloured, with one blank after it.
    bool colouredHeading;
    HomePlace home;
};

// What carries over from spawn to spawn for the whole game.
struct SpawnState
{
    int count = 0;  // spawns since the last right one
    int check = 1;  // the count at which a spawn is forced right: 1 or 2
    int lane = -1;  // the lane of the previous spawn
};

struct Spawn
{
    int lane = 0;
    Equation equation;
    bool forced = false;
};

// One spawn: the lane (never the previous one), then the expression by the variant's order of
// draws; a forced spawn draws `check` anew. The count starts afresh at every right expression.
Spawn drawSpawn(Random& r, const SplatTheJelliesVariant& v, SpawnState& s, int target);

// The targets and expressions of the table's rows.
int targetTo20(Random& r, int previous);                   // 6..20
int targetTwoDigitSum(Random& r, int previous);            // 15..85, ones digit 3..9
int targetDifferenceTo17(Random& r, int previous);         // 6..17
int targetTwoDigitDifference(Random& r, int previous);     // 22..88, never ending in 9
Equation freeSumTo20(Random& r, int target);               // 5..19 + 5..19
Equation forcedSumTo20(Random& r, int target);             // 1..target - 3 + the rest
Equation freeTwoDigitSum(Random& r, int target);           // 15..85 + 1..9
Equation forcedTwoDigitSum(Random& r, int target);         // the target less 1..o - 1, no carry
Equation freeDifferenceTo19(Random& r, int target);        // 6..19 - 6..minuend
Equation forcedDifferenceTo19(Random& r, int target);      // target + 1..19 - the rest
Equation freeTwoDigitDifference(Random& r, int target);    // no borrow, never the target
Equation forcedTwoDigitDifference(Random& r, int target);  // target + 1..8 - o, no borrow

// "Splat the jellies which equal to 15 ", and the characters shown blue: [from, to).
struct JellyHeading
{
    std::string text;
    int from = 0, to = 0;
};
JellyHeading jellyHeading(int target, bool coloured);

std::span<const SplatTheJelliesVariant> splatTheJelliesVariants();

class SplatTheJellies : public ArithmeticGame
{
  public:
    SplatTheJellies(Engine& e, const SplatTheJelliesVariant& v);

  protected:
    void startGame() override;
    void buildRound() override { onLoadComplete(); }
    int roundsPerGame() const override { return 2; }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    void onLoadComplete();
    void setLanes();
    void t();
    void spalStart(const Clip& jelly, Point stage);
    void anim(const std::string& colour, Point stage);
    void la(const Clip& splat);
    void degrade();
    void ins_sound();
    void ins_sound_comp();
    void goback();
    void stopVoices();
    void listen(const Clip& jelly);
    void release(const Clip& jelly);

    const SplatTheJelliesVariant& v_;
    SpawnState spawn_;
    int ans = 0, previousAnswer = 0, splat_count = 0, act_count = 0;
    bool pl = true;
    // The round's end has begun; the splat clips that end after it leave it be.
    bool ending_ = false;
    Clip head_, confity_, back_;
    std::vector<Clip> freePool, usedPool, animaArray;
    int fall_ = -1;
    Timer timer_ins_sound, tmr;
    VoiceChain instruction_, number_, tryAgain_;
};

}  // namespace rz::games::math
