#pragma once

// The spaceship games: a heading asks for a number, four spaceships carry a sum or a difference
// each, and the child taps the two whose value is that number. The cannon turns to the tapped ship
// and fires: a right ship explodes with a praise, a wrong one lets the ball drop with an error
// sound. Four rounds make a game.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

inline constexpr int spaceshipCount = 4;

// What a game's draws remember from round to round: the targets asked so far (by the rows that
// ask each only once) and the minuend of the latest right difference within 20.
struct SpaceshipHistory
{
    std::vector<int> targets;
    int lastMinuend = -1;
};

// A round: the target and the four ships' expressions, the two right ones among them.
struct SpaceshipRound
{
    int target = 0;
    std::array<Equation, spaceshipCount> ships{};
};

struct ShootTheSpaceshipsVariant
{
    std::string_view name;
    int (*target)(Random&, SpaceshipHistory&);
    Equation (*right)(Random&, int target, SpaceshipHistory&);
    Equation (*wrong)(Random&, int target);
    HomePlace home;
};

// The targets of the four rows.
int newTargetFrom5To20(Random& r, SpaceshipHistory& h);
int targetFrom25To85NotEndingIn0Or1(Random& r, SpaceshipHistory& h);
int newTargetFrom1To18(Random& r, SpaceshipHistory& h);
int newTargetFrom10To87(Random& r, SpaceshipHistory& h);

// Sums of two numbers from 1 to 19: equal to the target, or not and at most 20.
Equation sumWithin20Equal(Random& r, int target, SpaceshipHistory& h);
Equation sumWithin20Other(Random& r, int target);
// Sums of two numbers from 10 to 85 whose ones add up to 9 or less: equal to the target, or not
// and at most 99.
Equation twoDigitSumEqual(Random& r, int target, SpaceshipHistory& h);
Equation twoDigitSumOther(Random& r, int target);
// Differences within 20: a right one never starts with the latest right minuend; a wrong one is
// 1 to 19 less 0 to 19, positive and not the target.
Equation differenceWithin20Equal(Random& r, int target, SpaceshipHistory& h);
Equation differenceWithin20Other(Random& r, int target);
// A two-digit difference without borrowing whose value is `difference` (10 to 87): the
// minuend's ones, then its tens, drawn above the difference's.
Equation differenceByDigits(Random& r, int difference);
Equation twoDigitDifferenceEqual(Random& r, int target, SpaceshipHistory& h);
Equation twoDigitDifferenceOther(Random& r, int target);  // a value of 10 to 86

// The round: its target, two different right texts, two different wrong ones, shuffled.
SpaceshipRound drawSpaceshipRound(Random& r, const ShootTheSpaceshipsVariant& v,
                                  SpaceshipHistory& h);

// The heading, and the characters of it shown in red: [headingNumberFrom(target), end).
std::string spaceshipHeading(int target);
size_t headingNumberFrom(int target);

std::span<const ShootTheSpaceshipsVariant> shootTheSpaceshipsVariants();

class ShootTheSpaceships : public ArithmeticGame
{
  public:
    ShootTheSpaceships(Engine& e, const ShootTheSpaceshipsVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game sets its own rounds up
    int roundsPerGame() const override { return 4; }
    void teardown() override;

  private:
    void layout();
    void setgame();
    void startgame();
    void ins_sound();
    void ins_sound_comp();
    void sound_comp();
    void check(size_t k);
    void onEnter();
    void rightHit();
    void wrongHit();
    void blast_comp();
    void victoryAnimation_play();
    void restartTimer();
    void stopVoices();
    void arm(size_t k, bool on);
    int valueOf(size_t k) const;
    Point plateAt(size_t k) const;  // in the game area's units

    const ShootTheSpaceshipsVariant& v_;
    SpaceshipHistory history_;
    SpaceshipRound round_;
    Clip confity_, cannon_, heading_, bg_, tapHand_;
    std::array<Clip, spaceshipCount> ships_;
    std::array<bool, spaceshipCount> armed_{}, struck_{};
    std::vector<Clip> blackBallArr;
    std::vector<size_t> space_clicked, corr_sp;
    size_t curr_space = 0;
    Point currentCoordinate;
    double headingY_ = 0;
    int activity = 0, correct_ans = 0;
    bool available = true, yes = true, pl = true;
    int blastWatch_ = -1;
    Timer timer_ins_sound;
    Channel insChan, numChan, shootChan, victoryChan;
};

}  // namespace rz::games::math
