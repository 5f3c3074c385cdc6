#pragma once

// A fisher sits in a boat above fishes that carry answers. The child drags the hook onto a fish
// and lets go: a right fish is hooked, reeled in and pulled out of the water, a wrong one makes
// the fisher sigh. A complete question brings a win and the boat rows on to the next one; the
// last ends in confetti. The mechanic (GAMENO) and the content variant (COUNTGAMENO) are
// fishing_rules.h.

#include <optional>
#include <string>
#include <vector>

#include "games/Gen/falling/fishing_rules.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_CatchTheFishes : public GameBase
{
  public:
    explicit Gen_CatchTheFishes(Engine& e);

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::string_view musicAttribute() const override { return {}; }

  private:
    // --- Questions ---
    const fishing::Question* current() const;
    void setUpQuestion();
    void forInitialization();
    void parallexEffectOff();
    void sayFollowUps();
    std::filesystem::path sayable(const fishing::Voice& v) const;

    // --- The hook and the line ---
    Clip an() const;
    Clip hook() const { return an().child("pnt2"); }
    void goRandomStopFish();  // draws the line and arms the hook
    void armHook();
    void wire();
    void clearLine();
    void strDrag(const Clip& h);
    void stpDrag(const Clip& h);
    void rightCatch(const Clip& h, const Clip& fish, const fishing::Judgement& j);
    void ani();

    // --- The fisher ---
    void sendPlayer(std::string_view label);
    bool on(std::string_view label) const;
    bool anAtEnd() const;
    void onAddFrame();
    void firstSayIt();
    void questionWin();
    void finalCelebration();
    void nextLevel1();
    void rowing();
    void parallexEffect();
    void restartCount();
    void timerMethod();

    fishing::Setting setting_;
    std::vector<fishing::Question> questions_;
    const fishing::Variant* variant_ = nullptr;
    int loop_ = 0;
    Color lineColor;
    double lineLength = 0;
    std::vector<int> jumbleQuestion;
    int countOption = 0;
    std::vector<Clip> arr;
    int currFishframe = 1;
    int countTheGameNo1 = 0;
    int pulled_ = 0;
    size_t count = 0;  // the next letter of the spelling mechanic
    bool onlyOneAtLast = true;
    bool boltruFor1BG = false;
    bool thisOneThreeTime = false;
    bool questionDone_ = false;  // the hook rests until the next set-up
    bool finished_ = false;
    std::optional<fishing::Voice> instruction_;

    Dragging dragging_;
    Clip player, line, bg, bg1, tapArrow, picture, question, question1, confity;
    double questionTextY_ = 0;
    Timer replay_;
    int onAddFrame_ = -1, onEnter_ = -1, parallax_ = -1;
    Channel instructionChannel, replayChannel, rowingChannel, wrongChannel, starChannel,
        whistleChannel, cheerChannel, firstCheerChannel, catchChannel, praiseChannel;
    VoiceChain followUps_;
};

}  // namespace rz::games
