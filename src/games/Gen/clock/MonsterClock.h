#pragma once

// A monster sleeps in a clock. The child sets the hands to the hour in the time box; the monster
// wakes, the time is spoken, fruits drop in and the child feeds them to it. Three rounds.

#include <array>
#include <vector>

#include "games/Gen/clock/clock_game.h"
#include "games/Gen/clock/hand_drag.h"

namespace rz::games::clock {

class MonsterClock : public ClockGame
{
  public:
    explicit MonsterClock(Engine& engine);

    // The frame of the eating animation on which each monster burps, by the root frame it lives on.
    static int burpFrame(int rootFrame);

  protected:
    void startGame() override;
    void buildRound() override;
    int roundsPerGame() const override { return 3; }
    // The game goes straight on from one round to the next; at the end the monster is cheered.
    Celebration roundEndCelebration() override { return {}; }
    Celebration gameEndCelebration() override;
    void teardown() override;
    double homeStartY() const override;
    std::filesystem::path backgroundMusic() const override
    {
        return soundFolderFile("monsterClockBG.mp3");
    }

  private:
    enum class WatchFrame
    {
        Asleep = 1,
        Wrong = 2,
        WakingUp = 3,
        Eating = 6,
        Awake = 7
    };

    void layout();
    void chooseHours();
    void setGame();
    void onRightSetting();
    void onWrongSetting();
    void wakeUp();
    void afterSpokenTime();
    void dropFruits();
    void fruitsLanded();
    void onFruitDown(const Clip& fruit);
    void onFruitUp();
    void followWithEyes();
    void feed(const Clip& fruit);
    void roundEnd();

    void setClockTime();
    void resetClockTime();
    void showWatch(WatchFrame f);
    void snore();
    void stopReactionSounds();
    Clip action() const { return watch.child("action"); }
    Clip fruit(int k) const;

    HandDrag hands;
    Clip bg, watch, time_Box, tapHand, tapHand2, Level, popUp;
    std::vector<std::string> levelHrs;
    std::string currentTime;
    int tempVal = 0, ctrDrag = 0, randomMonster = 2;
    std::array<int, 4> randomFruit{};
    double fruitScaleX_ = 1, fruitScaleY_ = 1;
    bool bool1stTimeCheck = false, asleep_ = false;
    Clip dragObj;
    Point dragPt, pointer;
    int eyesId_ = -1;
    Channel snoreChannel_, wrongChannel_, eatingChannel_, burpChannel_;
};

}  // namespace rz::games::clock
