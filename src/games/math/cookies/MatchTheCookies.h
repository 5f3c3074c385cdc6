#pragma once

// The cookie-matching games: eight cookies on a kitchen table, four showing a number and four a
// sum or a difference. The child taps a number and the cookie that makes it, in either order; a
// matching pair bursts and its number is spoken, a wrong pair wobbles and "Try again" plays. Four
// pairs make a round, two rounds a game.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// How an expression cookie carries its expression.
enum class CookieLabel
{
    OneText,    // "8+7" in its field `txt`
    TwoFields,  // the two numbers in `txt1` and `txt2`, the sign drawn between them
};

struct MatchTheCookiesVariant
{
    std::string_view name;
    Op op;
    // One pair whose result is none of `taken`.
    Equation (*pair)(Random&, const std::vector<int>& taken);
    CookieLabel label;
    HomePlace home;
};

// The pairs of the four rows, each drawn again while its result is taken.
// r from 10 to 20, then a from 6 to r - 1: r = a + b.
Equation sumFrom10To20(Random& r, const std::vector<int>& taken);
// d from 10 to 20 (drawn alone again), then the minuend from d to 20.
Equation differenceFrom10To20(Random& r, const std::vector<int>& taken);
// a from 20 to 89, then b's ones and tens digits so that no column carries; all three drawn again.
Equation twoDigitSumFrom30(Random& r, const std::vector<int>& taken);
// d from 20 to 87 (drawn alone again), then one of all its two-digit pairs up to 99 that borrow in
// no column, each equally likely.
Equation twoDigitDifferenceFrom20(Random& r, const std::vector<int>& taken);

inline constexpr int cookiePairs = 4;
// The movie holds this many cookies of each kind; only the first four play.
inline constexpr int cookiesInMovie = 15;

// A round: pair k is expression cookie k and result cookie k, which shows the pair's value; the
// four values differ. Result cookie k stands in column `columns[k]` (0 to 3).
struct CookieRound
{
    std::array<Equation, cookiePairs> pairs{};
    std::array<int, cookiePairs> columns{};
};

// The four pairs in turn, then the columns shuffled.
CookieRound drawCookieRound(Random& r, const MatchTheCookiesVariant& v);

// Where the cookies stand, as shares of W and H: expression cookie k in column k, low in the
// first and third columns; a result cookie in the other half of its column.
Point expressionSlot(int k);
Point resultSlot(int column);

std::span<const MatchTheCookiesVariant> matchTheCookiesVariants();

// The cookies' frames, one per state.
enum class CookieState
{
    Idle = 1,
    Tapped = 2,
    Wrong = 3,
    Burst = 4,
};

class MatchTheCookies : public ArithmeticGame
{
  public:
    MatchTheCookies(Engine& e, const MatchTheCookiesVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds on its cookies' animations
    void teardown() override;

  private:
    void setUpRound();
    void contentPlacing();
    void gamePlay();
    void showHint();
    void hintStep(size_t tapped);
    void pointHandAt(const Clip& cookie);
    void onTap(size_t i);
    void checkPairs();
    void judge(size_t held, size_t other);
    void matched(size_t a, size_t b);
    void wrongPair(size_t a, size_t b);
    void wrongEnded();
    void burstEnded();
    void wining();
    void roundCelebrationEnded();
    void finalCelebration();
    void gameOver();
    void arm(size_t i, bool on);
    void removelistener();
    void armPairCheck();
    void disarmPairCheck();
    // Sends cookie i to a state and writes its label there.
    void enter(size_t i, CookieState s);
    void writeLabel(size_t i, const Clip& numTxt) const;
    // The number a cookie stands for, read off its tapped label; -1 when it shows none.
    int shownValue(size_t i) const;
    CookieState stateOf(size_t i) const { return CookieState(cookies_[i].currentFrame()); }
    static bool isResult(size_t i) { return i < cookiePairs; }

    const MatchTheCookiesVariant& v_;
    CookieRound round_;
    // Result cookies 1 to 4, then expression cookies 1 to 4: the order the pair check scans.
    std::array<Clip, 2 * cookiePairs> cookies_;
    std::array<bool, 2 * cookiePairs> armed_{}, matched_{};
    std::vector<Clip> everyCookie_;  // both kinds, 1 to 15
    Clip bg_, tutorialBg_, victory_, conf_, hand_;
    int count_ = 0, totalCount_ = 0, totalActivity_ = 2;
    int tutorial_ = 0, tutoBg_ = 1;
    int held_ = -1;
    int pairCheck_ = -1;
};

}  // namespace rz::games::math
