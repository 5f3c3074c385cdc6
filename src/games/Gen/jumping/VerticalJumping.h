#pragma once

// A character climbs a tower of brick rows. Each question shows a row of three bricks with a text
// each; the child taps the one that answers the spoken and written question, and the character
// jumps onto it while the next row comes in above and the scene scrolls down. A wrong brick
// stops answering. One class serves the twenty activities of VerticalJumpingRounds.h; the Game
// element's TYPE picks one.

#include <array>
#include <string>
#include <vector>

#include "games/Gen/jumping/VerticalJumpingRounds.h"
#include "games/Gen/jumping/VerticalJumpingScene.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_VerticalJumping : public GameBase
{
  public:
    explicit Gen_VerticalJumping(Engine& e) : GameBase(e, Scene::OwnLayout) {}

  protected:
    void startGame() override;
    void buildRound() override { startActivity(); }
    void teardown() override;
    std::filesystem::path backgroundMusic() const override;
    int roundsPerGame() const override;
    bool homeRestsBetweenRounds() const override { return false; }
    Celebration roundEndCelebration() override { return {.pause = 1000}; }
    Celebration gameEndCelebration() override;

  private:
    // --- Set-up ---
    void begin();
    void placePicture(const Clip& c, double below);
    // --- A question ---
    void startActivity();
    void showQuestionPicture();
    void showLine();
    void spellOnPallet();
    void playInstr();
    void startActivity1();
    void writeSign();
    void showHand();
    // --- Taps ---
    void handleClick(const Clip& brick, Point stage);
    void fn_RightAns(const Clip& brick);
    void fn_WrongAns(Point stage);
    void stopWrongClock();
    // --- The climb ---
    void landing();

    std::filesystem::path voiceFile(const Voice& v) const;

    const jumping::Activity* activity_ = nullptr;
    jumping::Lists lists_;
    jumping::History history_;
    jumping::Question q_;

    jumping::VerticalJumpingScene scene_{engine(), owner};
    Clip topheader, question, player, tapHand, wrongAnim, pallet, picture_;
    std::vector<Clip> letterBlocks;
    double questionY_ = 0;
    int noOfActivity = 0;
    Clip currRightAns, currMC;
    VoiceChain instruction_, answerVoice_;
    Channel wrongSnd_, splashSnd_, rightSnd_, boingSnd_, wordSnd_;
    Timer tmr, tmrSpalsh;
};

}  // namespace rz::games
