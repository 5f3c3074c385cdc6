#pragma once

// A memory game of times: three pairs of a time in digits and a clock showing it lie face down;
// the child turns two at a time. Two boards.

#include <array>
#include <string>
#include <vector>

#include "games/Gen/clock/clock_game.h"

namespace rz::games::clock {

class FlipTheCards : public ClockGame
{
  public:
    explicit FlipTheCards(Engine& engine) : ClockGame(engine) {}

    static constexpr std::array<std::string_view, 4> boxNameAry = {"One", "Two", "Three", "Four"};
    static constexpr std::array<std::string_view, 8> praise = {
        "Amazing!", "Bravo!",     "Excellent", "Good Job!",
        "Hurray",   "Nice Work!", "Perfect!",  "You did it"};
    static constexpr int faceUpFrame = 35, showFaceFrame = 19, turnDownFrame = 36;
    // "doxOneTxt" and "doxOnedox" both belong to the pair "One".
    static std::string pairName(std::string_view cardName);

  protected:
    void startGame() override;
    void buildRound() override { setCardFlip(); }
    int roundsPerGame() const override { return 2; }
    // Every round ends with the same celebration, the last one too.
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override { return roundEndCelebration(); }
    void teardown() override;
    double homeStartY() const override { return -(0.06 + 0.01) * _height - btnHome.height() / 2; }
    std::filesystem::path backgroundMusic() const override
    {
        return soundFolderFile("fliptheCardsBG.mp3");
    }
    // It stops only its own channels when it goes.
    bool stopsEverySoundAtTeardown() const override { return false; }

  private:
    void callSelectionScreen();
    void setCardFlip();
    void layoutCards();
    void onlyFirstTime();
    void showHand();
    void cardClickFlip(const Clip& card);
    void checkCardsFlip();
    void onMatch();
    void onMismatch();
    void shake(int swing);
    void resetAllCards();
    void addCardListener();
    void removeCardListener();
    void checkGameOver();

    Clip faceOf(const Clip& card) const { return card.child(card.name() + "1"); }

    Clip bg, tapHand, wrongAnim1, wrongAnim2, _star1, _star2, panel;
    std::vector<Clip> _mainCardArray, _cardLevelArray;
    std::vector<std::string> hours{hourAry.begin(), hourAry.end()};
    int randomCard = 1, _shakeCount = 0;
    Clip first_mc, second_mc;
    std::string _currentMc;
    bool first_clicked = false, firstTime = false, onBackClicked = false, watching = false;
    std::vector<std::string> goodSnd;
    Timer hintDelay;
};

}  // namespace rz::games::clock
