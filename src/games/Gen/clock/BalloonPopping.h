#pragma once

// A clock tells a time and shrinks into the corner; balloons labelled with times rise, and the
// child pops the ones that show the clock's time. Three rounds: o'clock, half past, quarter past.

#include <array>
#include <string>
#include <vector>

#include "games/Gen/clock/clock_game.h"

namespace rz::games::clock {

// The balloons' labels for a clock hour: `copies` times the hour, the rest other hours, seven in
// all, none of the others repeated.
std::vector<int> balloonHours(Random& r, int hour, int copies);

class BalloonPopping : public ClockGame
{
  public:
    explicit BalloonPopping(Engine& engine) : ClockGame(engine) {}

    static constexpr std::array<int, 3> roundMinutes = {0, 30, 15};
    static constexpr int balloonCount = 7;
    static constexpr std::array<std::string_view, 6> praise = {
        "Amazing!", "Perfect!", "Good Job!", "Nice Work!", "Bravo!", "You did it"};

  protected:
    void startGame() override;
    void buildRound() override;
    int roundsPerGame() const override { return 3; }
    // Every round ends with the same celebration, the last one too.
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;
    double homeStartY() const override;
    std::filesystem::path backgroundMusic() const override
    {
        return soundFolderFile("balloonpoppingtimeBG.mp3");
    }

  private:
    void onPlayBtnClick();
    void callSetGame();
    void SetClockTIme();
    void setHands(const Clip& clock);
    void fnClockMinute();
    void clockEndAnim();
    void GenerateNumber();
    void setLanes();
    void fallTheShape();
    void onClick(const Clip& balloon);
    void EnterFrame();
    void AgainStart();
    void label(const Clip& balloon, int hour) const;
    int getRandom(int low, int high);

    Clip bg, Cl, Cl1, victAnim, levelpanel, Life, gameOverPanel;
    std::vector<Clip> balloons, freePool, usedPool;
    std::vector<int> RadomNumber, RadomNumber1;
    int random = 0, Counter = 0, wrongClicked = 0;
    int actualHour = 12, actualMinute = 0, rNo = -1;
    double increaseSpeed = 110;
    std::vector<std::string> victoryArray;
    std::string roundPraise_;
    Timer launchTimer, roundEndDelay_;
    int fallId_ = -1, watchId_ = -1;
};

}  // namespace rz::games::clock
