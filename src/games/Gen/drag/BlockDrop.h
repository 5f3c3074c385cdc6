#pragma once

// One block-drop engine in two skins: the child drags pieces (letters, numbers, symbols, words)
// onto a row of slots to finish a word, a comparison or a sequence, while a character reacts to
// every drop. The clumsy dino watches from the meadow after a windy intro; the train steams in
// before each round and out after it. What differs between the skins is the table in
// BlockDrop.cpp; the puzzles are BlockPuzzles.h.

#include <algorithm>
#include <string>
#include <vector>

#include "games/Gen/drag/BlockPuzzles.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

struct BlockSkin;

class BlockDrop : public GameBase
{
  public:
    BlockDrop(Engine& e, const BlockSkin& skin);

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::string_view musicAttribute() const override { return {}; }
    int roundsPerGame() const override { return std::max(1, myXML.intAttr("LOOP")); }
    // The home button hides through the celebrations instead.
    bool homeRestsBetweenRounds() const override { return false; }
    // Each plays over the character's own act, which brings the next round.
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;

  private:
    // --- Rounds ---
    void collect();
    void visibleBlockTrue();
    void visibleBlockFalse();
    void zoomingBlockTrue();
    void notRemoving();
    void growPieces();
    void clearRound();
    void setTaphand();
    void roundComplete();
    void wordComplete();

    // --- The character, polled every frame ---
    void noAddFrameNeeded();
    bool drives() const;  // whether noAddFrameNeeded could change anything now
    void intro();
    void dinoDriver();
    void trainDriver();
    void setState(std::string_view state);

    // --- Pieces ---
    void onDown(const Clip& piece);
    void onUp(const Clip& piece);
    bool refused(size_t slot, const Clip& piece) const;
    void rightDrop(size_t slot, const Clip& piece);
    void wrongDrop();

    Clip slot(int k) const;  // by the number in its name, 1 up
    Clip piece(int k) const;
    std::filesystem::path music() const;

    const BlockSkin& skin_;
    Dragging dragging_;
    HintHand hand_;
    const block::Kind* kind_ = nullptr;  // the TYPE's row; an empty one for a TYPE the skin lacks
    block::Puzzle round_;

    Clip question, character, introClip, tapHand, miniconfity, finalconfity;
    std::vector<Clip> aboveBlockArr, belowBlockArr;
    std::vector<double> forjusOneThgPosX, forjusOneThgPosX1;
    double cubeWidth = 1, cubeHeight = 1, modTxtAlpha = 1, questionY_ = 0;
    std::vector<std::string> wordListArr, allWords;
    std::vector<std::string> fillOrNot;
    std::vector<bool> fillOrNot1;
    int countMainWordGame = 0;
    bool isFirstTime = true, dontCome = false, whenIdleCome = false;
    bool zoomed_ = false, polling_ = true;
    int introFrame_ = 0, introUntil_ = 0;  // the intro's sound plays from frame 2 to introUntil_
    Channel introSound_;
    VoiceChain actSndChan;
};

class Gen_ClumsyDino : public BlockDrop
{
  public:
    explicit Gen_ClumsyDino(Engine& e);
};

class Gen_SpellingTrain : public BlockDrop
{
  public:
    explicit Gen_SpellingTrain(Engine& e);
};

}  // namespace rz::games
