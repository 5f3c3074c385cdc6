#pragma once

// The rocket games: a rocket at the left of a space scene that scrolls by, a target number on a
// banner at the top, and asteroids flying in from the right along two lanes, each carrying a sum
// or a difference. A tap fires the rocket's beam: an asteroid that equals the target bursts, any
// other shakes and flies on. The first right asteroid to reach the marker freezes the scene while
// a hand points at it, so the first tap is a right one. Enough hits end the game.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

struct SpaceRocketVariant
{
    std::string_view name;
    int (*target)(Random&);
    // The equation of one right asteroid, and of one wrong one, for the target.
    Equation (*right)(Random&, int target);
    Equation (*wrong)(Random&, int target);
    int (*hitsNeeded)(int target);
    HomePlace home;
    // Whether every tap also lets the oldest asteroid in flight take taps, so that one launched
    // before the hint can still be shot.
    bool tapArmsOldest;
};

// The targets and equations of the four rows.
int differenceTarget20(Random& r);                   // 6..17
int differenceTarget2d(Random& r);                   // 25..95, ones digit 1 to 7
int sumTarget20(Random& r);                          // 5..20
int sumTarget2d(Random& r);                          // 25..99, ones digit 3 to 9
Equation differenceWithin20(Random& r, int t);       // a - b = t, a up to 20
Equation otherDifferenceWithin20(Random& r, int t);  // a - b of 2..19 but t, a up to 20
Equation differenceBy1d(Random& r, int t);           // t + k - k, up to the next ten
Equation otherDifferenceBy1d(Random& r, int t);      // the same for another of 20..95
Equation sumWithin20(Random& r, int t);              // a + b = t, a from 3
Equation otherSumWithin20(Random& r, int t);         // a + b of 2..20 but t
Equation sumBy1d(Random& r, int t);                  // (t - j) + j, j up to the ones digit
Equation otherSumBy1d(Random& r, int t);             // the same for another of 20..99

// The game's problem: the target and the equations of the five right and five wrong asteroids.
inline constexpr int asteroidCount = 10, groupSize = 5;
struct RocketProblem
{
    int target = 0;
    std::array<Equation, asteroidCount> equations{};  // right ones first
    int hitsNeeded = 8;
};
RocketProblem drawRocketProblem(Random& r, const SpaceRocketVariant& v);

std::span<const SpaceRocketVariant> spaceRocketVariants();

// The looks an asteroid takes, one per frame of its "num".
inline constexpr int asteroidLooks = 8;

class SpaceRocket : public ArithmeticGame
{
  public:
    SpaceRocket(Engine& e, const SpaceRocketVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // one round, played by its own launches
    void teardown() override;

  private:
    // The hint: waiting for a right asteroid at the marker, frozen on it, or over.
    enum class Hint
    {
        Waiting,
        Frozen,
        Given
    };
    struct Asteroid
    {
        Clip clip;
        double scaleX = 1, scaleY = 1;
        bool inFlight = false, shaking = false;
    };

    void layout();
    void launch();
    void move();
    void scroll();
    void freeze();
    void startMoving();
    void stopMoving();
    void startScrolling();
    void stopScrolling();
    void onTap(size_t index);
    void shake(Asteroid& a);
    void fireAt(const Asteroid& a);
    void land(Asteroid& a);
    void takeTaps(const Asteroid& a, bool v) const;
    void endPlay();
    void celebrate();
    size_t indexOf(const Clip& c) const;

    const SpaceRocketVariant& v_;
    RocketProblem problem_;
    std::array<Asteroid, asteroidCount> asteroids_;
    std::vector<size_t> inFlight_;  // in launch order
    std::array<double, 2> lanes_{};
    std::array<Clip, 3> panels_;
    Clip rocket_, light_, blast_, hand_, victory_, confity_, hitpoint_;
    Hint hint_ = Hint::Waiting;
    size_t hinted_ = 0;
    int launches_ = 0, lastLane_ = -1, hits_ = 0;
    bool lastWasRight_ = false, ended_ = false;
    Timer launchTimer_, pairedLaunch_;
    int moving_ = -1, scrolling_ = -1;
};

}  // namespace rz::games::math
