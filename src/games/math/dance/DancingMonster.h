#pragma once

// The dancing-monster games: an equation with its answer missing stands at the top, a monster in
// the middle, and four drums around it carry four numbers. A tap on the drum with the answer beats
// it and sets the monster dancing; the equation is then read aloud piece by piece, each piece
// pulsing as it is spoken. A wrong drum makes the monster droop while "Try again" sounds. Three
// solved problems make a game.
//
// What decides a problem is here as plain functions of a random source; the game is one class
// over a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// What a game remembers from problem to problem: the differences it drew at its start and the
// next one to use, and the previous problem's answer.
struct DanceHistory
{
    std::vector<int> differences;
    size_t next = 0;
    int previousAnswer = 0;
};

struct DancingMonsterVariant
{
    std::string_view name;
    Op op;
    // What the game draws before its first problem; none for most rows.
    void (*atStart)(Random&, DanceHistory&);
    Equation (*problem)(Random&, DanceHistory&);
    // One wrong number for a drum; `again` when the draw before it was already on a drum.
    int (*distractor)(Random&, int answer, bool again);
    double victoryHeight;  // of the celebration between problems, in H
    HomePlace home;
};

namespace dance {

// The problems of the table's rows.
Equation sumWithin20(Random& r, DanceHistory&);         // a, b 6..14, a + b <= 20
void threeDifferences(Random& r, DanceHistory& h);      // three different differences 10..19
Equation nextDifference(Random& r, DanceHistory& h);    // a from d + 1 to 19 (20 for d = 19)
Equation twoDigitLessOnes(Random& r, DanceHistory& h);  // d 23..98, not ending in 9, no borrow
Equation twoDigitPlusOnes(Random& r, DanceHistory& h);  // a 21..98, not ending in 9, no carry

// The wrong numbers of the table's rows.
int from6To20(Random& r, int answer, bool again);
int nearOrUpTo20(Random& r, int answer, bool again);  // c - 5..20, again c - 5..c + 5
int near(Random& r, int answer, bool again);          // c - 5..c + 5
int from21To99(Random& r, int answer, bool again);

}  // namespace dance

// The four drums' numbers: the answer and three different wrong numbers, shuffled; when the
// answer lands on the drum of the problem before (`answerDrum`), it moves one drum along, to the
// next from the first two drums and to the previous from the last two. `answerDrum` then names
// the answer's drum.
std::array<int, 4> drumNumbers(Random& r, const DancingMonsterVariant& v, int answer,
                               int& answerDrum);

std::span<const DancingMonsterVariant> dancingMonsterVariants();

class DancingMonster : public ArithmeticGame
{
  public:
    DancingMonster(Engine& e, const DancingMonsterVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game sets its own rounds up
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void placingScaling();
    void startgame();
    void onclick(size_t k);
    void onwrong();
    void drumcomplete();
    void readStep(size_t step);
    void readingDone();
    void animationPlay();
    void lastFrame();
    void startConfity();
    void stopConfity();
    void arm(bool on);
    Clip field(size_t k) const;  // t1 to t5 of the question

    const DancingMonsterVariant& v_;
    Clip question_, monster_, victoryAnimation_, confity_, currentObj;
    std::vector<Clip> drumArray;
    std::array<int, 4> optArray{};
    Equation problem_;
    DanceHistory history_;
    int checkAns = 0, index = 0, actCount = 2;
    bool armed_ = false, wrongplay = false;
    Channel tryAgain_;
    Timer musicLoad_;
};

}  // namespace rz::games::math
