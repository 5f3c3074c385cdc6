#pragma once

// A column of objects falls without end through the middle of the scene, and the child splats
// the ones that fit the question: a right tap bursts a splat where the object was and sends the
// object back to the top, a wrong tap shakes it. An object that leaves the bottom comes back
// above the top-most one, with new content where its activity asks for it. Three right splats
// (every object for sight words, four clocks) end the game. SplatQuiz.h holds the twenty
// activities.

#include <optional>
#include <string>
#include <vector>

#include "games/Gen/falling/SplatQuiz.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_Splat : public GameBase
{
  public:
    using GameBase::GameBase;

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::filesystem::path backgroundMusic() const override;
    Celebration gameEndCelebration() override;

  private:
    // --- Set-up ---
    void StartTheGame();
    void placingScaling();
    void generateQuestion();
    void placeJellis();

    // --- The instruction and its replay ---
    void loadInst();
    void onInstEnded();
    void restartWait();

    // --- The fall ---
    void Move();
    void recycle(const Clip& o);

    // --- Taps ---
    void listen(const Clip& o);
    void onClick(const Clip& o);
    void rightAns(const Clip& o);
    void shake(const Clip& o);
    void animComplete();
    void endSequence();
    void newWord();

    splat::Item itemOf(const Clip& o) const;
    void showItem(const Clip& o, const std::string& item) const;
    void setQuestion(const std::string& text, Span key);
    void say(const std::vector<Voice>& voices);
    static void turnHands(const Clip& face, std::string_view time);

    const splat::Activity* activity_ = nullptr;
    std::optional<splat::Quiz> quiz_;
    std::vector<std::string> soundArr;

    Clip bg, topPanell, finalconfity, box, question;
    double questionY_ = 0;
    std::vector<Clip> shapeAry, targetAry;
    double bgW = 0, bgH = 0;
    double location = 0, tempHeight = 0;  // L and S
    int splatCount = 0;
    Clip currentObj, currentTarget;
    bool rightFlag = true, wrongFlag = true;
    bool ending_ = false;
    double boxX_ = 0;

    std::vector<Voice> instruction_;
    VoiceChain instructionVoice_, answerVoice_;
    Timer instTimer, tmr, timer;
    bool hasWait_ = false, waitArmed_ = false;
    int fall_ = -1, watch_ = -1;
};

}  // namespace rz::games
