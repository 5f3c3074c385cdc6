#pragma once

// The biscuit game: a hungry monster waits by a number on a label. Three biscuits slide in, each
// with three digits that add up to the number, one of them missing; the child drags the missing
// digits onto them from four pieces, one of which fits nowhere. A completed biscuit sparkles,
// turns into the number, flies into the monster's mouth and is eaten. After the third the
// monster celebrates and a garland comes down.
//
// The problem is a plain function of a random source; the family's one variant is a row of its
// table.

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

struct CookieMonsterVariant
{
    std::string_view name;
    int lowest, highest;  // the target's range
};

std::span<const CookieMonsterVariant> cookieMonsterVariants();

// Every three-digit number whose digits lie from 1 to 9 and add up to n, ascending, of which only
// the first half stays (the smaller half of an odd count).
std::vector<int> biscuitNumbers(int n);

// Digit `place` (0 to 2, from the left) of a three-digit number.
int digitAt(int number, int place);

// Where biscuit k misses its digit: the second, the first and the third.
inline constexpr std::array<int, 3> missingPlace = {1, 0, 2};

// A round: the target, the three biscuits' numbers, the digit each misses, and a digit that
// completes none of them.
struct BiscuitRound
{
    int target = 0;
    std::array<int, 3> biscuits{}, missing{};
    int distractor = 0;
};

BiscuitRound drawBiscuitRound(Random& r, const CookieMonsterVariant& v);

// The monster clip holds three monsters, each a run of frames from its first.
inline constexpr std::array<int, 3> monsterFirstFrames = {1, 7, 13};
inline constexpr int monsterFrames = 18;
struct MonsterPoses
{
    int idle, wrong, eating, victory, wantedFood;
};
MonsterPoses posesOf(int firstFrame);
// Only the first two monsters slurp as they celebrate.
inline bool slurps(int firstFrame)
{
    return firstFrame != 13;
}

// The frames the game watches on the art's clips.
inline constexpr int burpFrame = 85, victoryEndFrame = 35;
inline constexpr int starHidesDigits = 10, starShowsNumber = 11, starHidesNumber = 35;
inline constexpr int biscuitLooks = 3;

class CookieMonster : public ArithmeticGame
{
  public:
    CookieMonster(Engine& e, const CookieMonsterVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // one round, run by the game itself
    void teardown() override;

  private:
    void layout();
    void collect();
    void startRound();
    void biscuitsArrived();
    void playInstruction(bool thenRepeat);
    void restartRepeat();
    void stopRepeat();
    void armPieces();
    void disarmPieces();
    void onDown(const Clip& piece);
    void onUp(const Clip& piece);
    void rightDrop(size_t k, const Clip& piece);
    void wrongDrop(size_t k);
    void starEnded(size_t k);
    void eat(size_t k);
    void eatingEnded();
    void pose(int frame, std::string_view act, std::function<void(const Clip&)> atEnd = {});
    void wantFood();
    void victory();
    void lastAni();
    void endClipEnded();

    const CookieMonsterVariant& v_;
    BiscuitRound round_;
    Dragging dragging_;
    HintHand hint_;
    Clip bg_, monster_, hand1_, hand2_, label_, mouth_, ani2_;
    std::array<Clip, 3> biscuits_, stars_;
    std::array<Point, 3> biscuitHome_{};
    std::vector<Clip> optionAry;
    std::vector<int> mon{monsterFirstFrames.begin(), monsterFirstFrames.end()};
    MonsterPoses poses_{};
    int firstFrame_ = 1, look_ = 1;
    int count = 0, counter1 = 0;
    bool flag = false;
    double pieceScale_ = 1;
    Timer tmr4;
    Channel instruction_, pick_, tryAgain_;
};

}  // namespace rz::games::math
