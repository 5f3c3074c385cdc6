#pragma once

// The child sets a clock to the hour in the time box; each right time brings a surprise gift out
// of the box, which flies into the gift counter. Three gifts, then confetti.

#include <array>
#include <string_view>
#include <vector>

#include "games/Gen/clock/clock_game.h"
#include "games/Gen/clock/hand_drag.h"

namespace rz::games::clock {

class SurpriseGift : public ClockGame
{
  public:
    explicit SurpriseGift(Engine& engine);

    // The sound of each gift, by its frame of gift1.
    static const std::array<std::string_view, 40> soundArray;

  protected:
    void startGame() override;
    void teardown() override;
    double homeStartY() const override;
    std::string_view musicName() const override { return "surpriseGiftBG.mp3"; }

  private:
    void placeEverything();
    void getLevelHrs();
    void setGame();
    void onRight();
    void onWrong();
    void show_gift();
    void giftFlies();
    void giftArrived();
    void at_gift_anim_lastframe();
    void theEnd();
    void setHandCopies(bool standIn);

    HandDrag hands;
    Clip levelpanel, bg, watch, action, time_Box, gift, giftcollect, giftanim, question, tapHand,
        confetti, cover;
    std::vector<std::string> levelHrs;
    int activityCount = 1, instrCount = 0, giftCount = 0, ranNumber = 2;
    Time asked;  // the round's time as it was set, for the voice that follows the instruction
    double giftScaleX = 1, giftScaleY = 1;
};

}  // namespace rz::games::clock
