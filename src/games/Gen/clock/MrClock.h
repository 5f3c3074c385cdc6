#pragma once

// Mr Clock climbs a tower of bricks: the child taps the brick whose time matches his face, he
// jumps onto it, the next row appears above and the scene scrolls down. Five times, then a cheer.

#include <array>
#include <vector>

#include "games/Gen/clock/clock_game.h"
#include "games/base/climbing_world.h"

namespace rz::games::clock {

// One frame of the jump's travel: a step toward where it ends that stops there, so that no
// rounding remainder carries Mr Clock past the brick.
double jumpStep(double x, double brickX, double step);

class MrClock : public ClockGame
{
  public:
    explicit MrClock(Engine& engine) : ClockGame(engine) {}

    // The times of each level, in this order before they are shuffled.
    static const std::array<std::array<std::string_view, 12>, 5> levelTables;

  protected:
    void startGame() override;
    // The next row appears above the one reached and the hour hand turns on to the new time.
    void buildRound() override;
    int roundsPerGame() const override { return 5; }
    Celebration roundEndCelebration() override { return {}; }
    Celebration gameEndCelebration() override;
    void teardown() override;
    double homeStartY() const override;
    std::filesystem::path backgroundMusic() const override
    {
        return soundFolderFile("mrClockBG.mp3");
    }

  private:
    void onLevelSelection();
    void setPosition();
    void startLevel();
    void startRows();
    void startActivity();   // draws the time the next brick row asks for
    void startActivity1();  // shows that time on Mr Clock and arms the row's bricks
    void placeHint();
    void showHand();
    void handleClick(const Clip& brick, Point tap);
    void onRightBrick(const Clip& brick, Point tap);
    void onWrongBrick(Point tap);
    void aimJumpAt(const Clip& jump, double brickY);
    void onClockEnter();
    void checkTransition();
    void onBirdEnterFrame();  // each frame: also scrolls the world and runs the score panel
    void onBirdFly(const Clip& bird);

    Clip row(int objectNumber) const;
    Clip activeRow() const { return row(objectNo); }
    std::vector<Clip> bricksOf(const Clip& row) const;
    void setFace(const Clip& faceHolder, Time t) const;
    double rowGap(double factorNarrow, double factorWide) const;

    ClimbingWorld world_{engine(), owner};
    Clip player, tapHand, _star, wrongAnim, scorePanel, pointsMc, Life;
    int levelNo = 1, _currLevel = 0, objectNo = 1;
    bool levelCleared = false, HandRotating = false;
    std::vector<std::string> optionsArr;
    std::string rightAns;
    int hour = 0, minute = 0, lastTime = 0;
    Clip currRightAns, turningHand;
    std::vector<Clip> otherBricks;
    Point clickPoint;
    double speedX = 0, speed = 0;
    double liftTarget_ = 0, liftStep_ = 0;  // the jump clip's own rise or fall, in Mr Clock's units
    double playerHeight_ = 0;  // as laid out standing; the jump's frames have other bounds
    Timer hintTimer;
    Channel instruction;
    int clockEnterId_ = -1, birdEnterId_ = -1;
};

}  // namespace rz::games::clock
