#pragma once

// The three-type jumping quiz: a monster climbs rows of three bricks by the sums, missing letters
// or letters of a word that the banner at the top asks for. It has no music and no spoken
// instruction; its voices are the answer after a right tap and "Try again" after a wrong one. At
// the end it hands the celebration to the shell.

#include <array>
#include <string>
#include <vector>

#include "games/Gen/jumping/VerticalJumpingRounds.h"
#include "games/Gen/jumping/VerticalJumpingScene.h"
#include "games/base/game_base.h"

namespace rz::games {

class K_VerticalJumping : public GameBase
{
  public:
    explicit K_VerticalJumping(Engine& e) : GameBase(e, Scene::OwnLayout) {}

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::string_view musicAttribute() const override { return {}; }

  private:
    void setUpScene();
    void startActivity();
    void showBanner();
    void showBlocks(const std::string& word);
    void startActivity1();
    void placeHand(const Clip& brick);
    void handleClick(const Clip& brick, Point stage);
    void fn_RightAns(const Clip& brick);
    void fn_WrongAns(Point stage);
    void stopWrongClock();
    void landing();
    void onGameOver();
    void onFrame();
    bool needsFrame() const;
    void writeSign();

    const jumping::Activity* activity_ = nullptr;
    jumping::Lists lists_;
    jumping::History history_;
    jumping::Question q_;

    jumping::VerticalJumpingScene scene_{engine(), owner};
    Clip player, pallet, panel, _star, NumChangeStar, wrongAnim, tapHand;
    std::vector<Clip> letterBlocks;
    int noOfActivity = 0;
    Clip currRightAns, currMC;
    Channel rightChime_;
    Timer tmr, startactTimer, tmr1;
};

}  // namespace rz::games
