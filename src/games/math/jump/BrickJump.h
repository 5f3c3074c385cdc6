#pragma once

// The brick-jump game: a character stands at the bottom of a tall world, a platform with three
// bricks floats above, and each brick shows a short sum. The child taps the brick that equals the
// target; the character jumps onto it, the next platform rises above and the world slides down.
// Five right answers end the game. Two families play it: one with a new target for every jump,
// one with a single target for the whole game; their rows differ only as the variant says.

#include <array>
#include <span>
#include <string_view>

#include "games/base/arithmetic.h"
#include "games/base/climbing_world.h"

namespace rz::games::math {

// One jump's problem.
struct BrickProblem
{
    int target = 0;                    // 0 before the first problem of a game
    std::array<Equation, 3> bricks{};  // in the order they go onto o1, o2, o3
    int right = 0;                     // the brick that equals the target
};

// The right brick is the first whose value is the target.
int rightBrickOf(const std::array<Equation, 3>& bricks, int target);
// The right brick and the two wrong ones, shuffled onto o1, o2, o3.
BrickProblem shuffledBricks(Random& r, int target, std::array<Equation, 3> rightThenWrong);
// Differences within 20 for the target: the right one m - s with m from target + 1 to 20, and two
// wrong ones with other results of 8 to 19 (different from each other), m up to 19, or 20 - 1.
BrickProblem differenceBricksWithin20(Random& r, int target);

struct BrickJumpVariant
{
    std::string_view name;
    // Draws the next problem; `previous` holds the last one (target 0 before the first).
    BrickProblem (*draw)(Random&, const BrickProblem& previous);
    Spacing spacing;  // how the bricks write their sums
    HomePlace home;
    double homeSlideSeconds;  // the home button's slide in from above
    bool oneTarget = false;   // the target never changes: no number on the character, and the
                              // star and its chime follow the answer voice
    // The instruction's repeat after a wrong reaction and at a landing before the last, in ms;
    // 0 cancels the pending repeat and arms none.
    Millis repeatAfterWrong = 8000;
    Millis repeatAfterLanding = 1000;
    bool tapCancelsRepeat = true;  // a tap, and the celebration, cancel a pending repeat
};

class BrickJump : public ArithmeticGame
{
  public:
    BrickJump(Engine& e, const BrickJumpVariant& v);

  protected:
    void startGame() override;
    void buildRound() override { startProblem(); }
    int roundsPerGame() const override { return 5; }
    // A second's pause after each landing; after the last the character cheers first.
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    // Set-up, once.
    void layOut();
    void slideHomeIn();
    // One problem.
    void startProblem();
    void armBricks();
    void placeHand();
    void showHand();
    void onTap(int brick, Point at);
    void onRight(Point at);
    void onWrong(const Clip& brick, Point at);
    void endWrongReaction();
    void playStar(Point at);
    // The jump and the world.
    void jump();
    void jumpFrame();
    void land();
    void raiseNextPlatform();
    void afterLanding();
    void worldFrame();
    bool worldBusy() const;  // whether worldFrame could change anything now
    bool starEnds() const;

    Clip& currentPlatform() { return levels_[size_t(objectNo_ - 1)]; }
    std::array<Clip, 3> bricksOf(const Clip& platform) const;
    void setNumber(std::string_view clockName);  // the character's number display
    void disarmAll();
    bool wide() const { return _width / _height > 1.5; }

    const BrickJumpVariant& v_;
    ClimbingWorld world_{engine(), owner};
    Clip player_, numChangeStar_, star_, wrongAnim_, tapHand_, pallet_, panel_, scorePanel_,
        victory_;
    std::array<Clip, 2> levels_;
    BrickProblem problem_;
    Clip rightBrick_;
    int currLevel_ = 0, objectNo_ = 1;
    Point clickPoint_;
    double speedX_ = 0, speed_ = 0;
    int jumpHandler_ = -1;
    Channel tryAgain_;
    Timer firstInstruction_, handTimer_;
};

}  // namespace rz::games::math
