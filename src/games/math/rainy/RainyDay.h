#pragma once

// The rainy-day games: a friend stands in the rain showing a sum or a difference, four umbrellas
// along the bottom carry a number each, and the child taps the one with the answer. A right
// umbrella changes its look for good and the friend cheers; a wrong one makes the friend droop
// and the problem stays. Three right answers win.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// The answers, and the numbers on the umbrellas, run from 6 to 19.
inline constexpr int rainyLowest = 6, rainyHighest = 19;
inline constexpr int rainyUmbrellas = 4;

// A problem and the four numbers on the umbrellas, the answer among them.
struct RainyProblem
{
    Equation equation;
    std::array<int, rainyUmbrellas> options{};  // by the round's order of the umbrellas
    int answer() const { return equation.value(); }
};

struct RainyDayVariant
{
    std::string_view name;
    // The problem whose value is the answer c.
    Equation (*problem)(Random&, int answer);
    double victoryHeight;  // of the celebration between rounds, in H
    HomePlace home;
};

// a from 6 to c - 1, b = c - a; an answer of 6 gives 6+0.
Equation sumWithFirstFrom6(Random& r, int answer);
// a from c + 1 to 19, b = a - c; an answer of 19 gives 20-1.
Equation differenceUpTo19(Random& r, int answer);

// A round's problem: an answer from 6 to 19 other than `previousAnswer`, its problem by the row,
// three other numbers of 6 to 19, all four distinct, and the four shuffled.
RainyProblem drawRainyProblem(Random& r, const RainyDayVariant& v, int previousAnswer);

std::span<const RainyDayVariant> rainyDayVariants();

class RainyDay : public ArithmeticGame
{
  public:
    RainyDay(Engine& e, const RainyDayVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own rounds
    void teardown() override;

  private:
    void placingScaling();
    void startgame();
    void addListener();
    void arm(bool on);
    void onclick(const Clip& umbrella);
    void rightTap(const Clip& umbrella);
    void wrongTap();
    void onwin();
    void onwrong();
    void animationPlay();
    void lastFrame();
    void startConfity();
    void stopConfity();

    const RainyDayVariant& v_;
    Clip bg_, rain_, player_, starAnim_, confity_;
    std::vector<Clip> umbrellaArray;
    RainyProblem problem_;
    int actCount = 2;
    int changeTheNo = 0;
    int checkAns = 0;
    int counterlistener = 0;
    std::string stortext;
    Clip currentObj;
    bool wrongplay = false;
    bool finishing_ = false;  // the final celebration has begun
    Channel tryAgain_;
};

}  // namespace rz::games::math
