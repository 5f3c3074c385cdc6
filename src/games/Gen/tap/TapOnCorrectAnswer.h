#pragma once

// A voice asks a question, the header shows it, and the child taps the one right option among two
// to five. One class serves the 38 activities of rounds.h; the Game element's TYPE picks one.

#include <string>
#include <vector>

#include "games/Gen/tap/rounds.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_TapOnCorrectAnswer : public GameBase
{
  public:
    using GameBase::GameBase;

  protected:
    void startGame() override;
    void buildRound() override { generateQuestion(); }
    void teardown() override;

  private:
    // --- A round ---
    void generateQuestion();
    void showQuestion();
    void showOptions();
    void collectShapes();
    void addtaphand();
    void playInstr();

    // --- Taps ---
    void addListener();
    void removeListener();
    void listen(const Clip& option);
    void onClick(const Clip& option);
    bool isRight(const Clip& option) const;
    void fn_rightAnswer2(const Clip& option);
    void fn_WrongAnswer2(const Clip& option);
    void fn_rightAnswer(const Clip& option);
    void fn_WrongAnswer(const Clip& option);
    void rightAnimComplete();
    void wrongAnimComplete();
    void playStar(Point at);
    void playWordSound();

    Clip optionText(const Clip& option) const;

    const tap::Activity* activity_ = nullptr;
    tap::Data data_;
    tap::History history_;
    tap::Round round_;  // optionArray, Question1, the voices of this round

    Clip bg, star, QuestionBox, TapHand, topheader, question;
    double questionY_ = 0;
    std::vector<Clip> ShapeArray;

    std::string Question, CheckRightAnswer;
    Clip currentObject, currentObjectRight, currentObjectWrong;
    bool answered_ = false;
    VoiceChain instruction_, answerVoice_;
    Channel wrongSound_;
    int rightCheck_ = -1, wrongCheck_ = -1;  // the per-frame checks of the option animations
};

}  // namespace rz::games
