#pragma once

// Two monsters arrive wearing a category on their bellies, and the child feeds each the items that
// belong to it: a right item is eaten, a wrong one refused and sent back. Four items a round; the
// fifteen activities of FeedTheShapesRounds.h differ in what they sort and how they judge.

#include <string>
#include <vector>

#include "games/Gen/drag/FeedTheShapesRounds.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_FeedTheShapes : public GameBase
{
  public:
    explicit Gen_FeedTheShapes(Engine& e);

  protected:
    void startGame() override;
    void buildRound() override { setGame(); }
    void teardown() override;
    std::string_view musicAttribute() const override { return {}; }
    // LOOP counts the rounds that follow the first.
    int roundsPerGame() const override { return myXML.intAttr("LOOP") + 1; }

  private:
    // --- A round ---
    void setGame();
    void setQuestion();
    void textVisible();
    void onPlayerEnter();  // the arrival watch
    void activityComplete();
    void onPlayerExit();  // the departure watch

    // --- Drag and drop ---
    void onDown(const Clip& item);
    void onUp(const Clip& item);
    void fn_RightAns(const Clip& item);
    void fn_WrongAns(const Clip& item);
    // Each reaction ends its own monster and gives it back its own label.
    void happyCompleted(const Clip& monster, const std::string& label);
    void wrongCompleted(const Clip& monster, const std::string& label);
    void cutReactionShort();
    void armShownItems();

    static Clip label(const Clip& monster, std::string_view state);
    bool on(const Clip& monster, std::string_view label) const;

    const feed::Activity* activity_ = nullptr;
    feed::Lists lists_;
    feed::History history_;
    feed::Round round_;

    Dragging dragging_;
    int counter = 0;  // items eaten in this round
    std::vector<Clip> objArr, monstArr;
    Clip monsters, topheader, question;
    double questionY_ = 0;
    Clip CurrentMonster;
    std::string storeFrame;
    bool ClickSoundPlay = true;
    Channel arrivalSound_;
    int watch_ = -1;
};

}  // namespace rz::games
