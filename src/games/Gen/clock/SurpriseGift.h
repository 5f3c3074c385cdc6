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

    // The sound of each gift, by its frame of gift1, in the app folder.
    static constexpr std::array<std::string_view, 40> soundArray = {
        "CommonSounds/instruments/Guitar5.mp3",
        "CommonSounds/other sounds/Spinner5.mp3",
        "CommonSounds/instruments/Trumpet5.mp3",
        "CommonSounds/Sfx/Sfx4.mp3",
        "CommonSounds/laugh/LaughGirl1.mp3",
        sounds::boing,
        "CommonSounds/instruments/Xlyophone5.mp3",
        "CommonSounds/instruments/Drum4.mp3",
        "CommonSounds/instruments/Voilin5.mp3",
        "CommonSounds/Sfx/Sfx4.mp3",
        sounds::pick,
        "CommonSounds/animals/DogSingleBark1.mp3",
        "CommonSounds/laugh/LaughGirl3.mp3",
        "CommonSounds/vehicle/CarHorn2.mp3",
        "CommonSounds/animals/CatMeow4.mp3",
        "CommonSounds/laugh/LaughGirl1.mp3",
        "CommonSounds/Sfx/Sfx4.mp3",
        "CommonSounds/laugh/LaughBoy1.mp3",
        sounds::pick,
        "CommonSounds/Sfx/Sfx4.mp3",
        "CommonSounds/instruments/Bells1.mp3",
        "CommonSounds/instruments/Bells1.mp3",
        sounds::pick,
        "CommonSounds/laugh/LaughBoy3.mp3",
        "CommonSounds/laugh/LaughBoy1.mp3",
        sounds::pick,
        "CommonSounds/Sfx/Sfx4.mp3",
        "CommonSounds/Sfx/SfxBeep4.mp3",
        "CommonSounds/Sfx/SfxBeep3.mp3",
        sounds::boing,
        "CommonSounds/Sfx/SfxBeep1.mp3",
        sounds::pick,
        "CommonSounds/Sfx/Sfx4.mp3",
        sounds::pick,
        "CommonSounds/eating/EatingSwallowing1.mp3",
        "CommonSounds/Sfx/Sfx4.mp3",
        "CommonSounds/vehicle/CycleBell1.mp3",
        "CommonSounds/Sfx/SfxRadioFrequency1.mp3",
        "CommonSounds/vehicle/ShipHorn1.mp3",
        "CommonSounds/Sfx/Sfx4.mp3",
    };

  protected:
    void startGame() override;
    void buildRound() override { setGame(); }
    int roundsPerGame() const override { return 3; }
    // The gift's flight is each round's reward; confetti ends the game.
    Celebration roundEndCelebration() override { return {}; }
    Celebration gameEndCelebration() override;
    void teardown() override;
    double homeStartY() const override;
    std::filesystem::path backgroundMusic() const override
    {
        return soundFolderFile("surpriseGiftBG.mp3");
    }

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
    void setHandCopies(bool standIn);

    HandDrag hands;
    Clip levelpanel, bg, watch, action, time_Box, gift, giftcollect, giftanim, question, tapHand,
        confetti, cover;
    std::vector<std::string> levelHrs;
    int giftCount = 0, ranNumber = 2;
    Time asked_;  // the round's time as it was set, for the voice that follows the instruction
    double giftScaleX_ = 1, giftScaleY_ = 1;
};

}  // namespace rz::games::clock
