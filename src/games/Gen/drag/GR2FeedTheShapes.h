#pragma once

// The rozuv-2 feeding game: the child drags options onto the boxes or boards they belong to. A
// box's monster cheers at a right option and droops at a wrong one; in two-target mode the free
// monsters of the scene react together. The Game element picks one of four draws
// (GR2FeedTheShapesRounds.h); the game ends at once after its last round, with no celebration.

#include <string>
#include <vector>

#include "games/Gen/drag/GR2FeedTheShapesRounds.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_GR2FeedTheShapes : public GameBase
{
  public:
    explicit Gen_GR2FeedTheShapes(Engine& e);

  protected:
    void startGame() override;
    void buildRound() override { setQuestion(); }
    void teardown() override;
    std::string_view musicAttribute() const override { return "BGSOUND"; }
    double playAreaScale() const override { return 1.03; }
    std::string_view voiceEnding() const override { return pryl; }

  private:
    void setGame();
    void setQuestion();
    void textVisible();

    void onDown(const Clip& option);
    void onUp(const Clip& option);
    bool judge(const Clip& option, const Clip& target);
    void fn_RightAns(const Clip& option, const Clip& target);
    void fn_WrongAns(const Clip& option, const Clip& target);
    void react(const Clip& monster, std::string_view state, const Clip& option,
               std::function<void()> ended);
    void happyCompleted(const Clip& target);
    void wrongCompleted(const Clip& target);
    void MonsterEnterFrame();
    void roundOver();
    void activityComplete();
    void playWordVoice(const Clip& option, const Clip& target);
    void armAll(bool on);

    static Clip monsterOf(const Clip& target) { return target.find("monster"); }
    static std::string labelOf(const Clip& c) { return c.frameLabel().value_or(""); }
    static std::string innerText(const Clip& c);

    gr2feed::Setup setup_;
    gr2feed::Pool pool_;
    gr2feed::Round round_;
    Dragging dragging_;

    int Activity = 0, counter = 0, ifWrong = 0;
    std::vector<Clip> objArr, containerArray, boardArr, monsterArray, txt2;
    Clip question, matchAnim1, vicAnim;
    double questionY_ = 0;
    Clip CurrentMonster, fillBlank;
    std::string storeFrame;
    int monsterCounter = 0, monsterWatch_ = -1;
    Channel instructionVoice_, pickSound_, wordVoice_, oopsVoice_;
    std::vector<std::string> rightArray = rightArrayPhrases, oopsArray = oopsArrayPhrases;
};

}  // namespace rz::games
