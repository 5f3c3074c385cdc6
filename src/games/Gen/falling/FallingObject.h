#pragma once

// One item at a time falls towards three labelled boxes; the child steers it a lane left or right
// by releasing a touch beside it, so that it lands in the box it fits. Six right landings end the
// game. One class serves the fifteen activities of FallingObjectRounds.h.

#include <string>
#include <vector>

#include "games/Gen/falling/FallingObjectRounds.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_FallingObject : public GameBase
{
  public:
    using GameBase::GameBase;

    static constexpr int rightLandingsToWin = 6;

    // Sends "backFromAct" on the display root, and nothing else; the game itself never calls it.
    void nextLevel();

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::filesystem::path backgroundMusic() const override;
    // The celebration has the chime and the praise alone.
    Celebration gameEndCelebration() override;

  private:
    // --- Set-up ---
    void StartTheGame();
    void placingScaling();
    void generateQuestion();
    void writeLabels();
    void playInstruction();

    // --- An item ---
    void beginTween();
    void dress(const Clip& item, const std::string& content);
    void getTapHandLocation();
    int laneOf(double x) const;
    void taphand();
    void tweenhand();

    // --- Steering ---
    void onDown();
    void onDowntut(Point release);

    // --- Landing ---
    void onEnterFrame();
    void checkObjectY();
    void rightAns();
    void wrongAns();
    void starDone();
    void regenerateQuestion();
    void playConfitti();

    const falling::Activity* activity_ = nullptr;
    falling::Data data_;
    falling::Round round_;  // ansArray: round_.labels; ansArray1: round_.contents

    Clip bg, starAnim, TapHand, topheader, question;
    std::vector<Clip> boxAry, copyboxAry, shapeAry;
    double B = 0;                    // bg's height in mainAct, measured before anything is parked
    std::vector<double> itemHeight;  // by item clip, measured at the start

    Clip item_;  // the current item
    double itemH_ = 0;
    std::string current, prev = "10";
    double tweenx = 0;
    Clip currentBox;
    std::string removeAns, removeOption;
    int gameCounter = 0;
    int activity = 1;
    int FirstAct = 1;
    double time = 10.5;
    bool SwipeFlag = true;
    bool ClickSoundPlay = true;
    bool CheckRight = false;
    bool replacementDue_ = false;  // a right landing whose label and content are still to go
    bool ending_ = false;

    Tween fall_, hand_;
    int landingCheck_ = -1, sinkCheck_ = -1;
    VoiceChain instruction_, answerVoice_, answerTail_;
};

}  // namespace rz::games
