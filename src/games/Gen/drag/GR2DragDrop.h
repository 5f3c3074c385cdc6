#pragma once

// The rozuv-2 card game: a header asks, a voice reads it, and the child drags cards onto answer
// slots, into the blanks of a word, onto a question picture or onto the cells of a grid. The
// characters cheer at a right card and shake their heads at a wrong one. What the activities
// draw and how they judge is GR2DragDropRounds.h; a round ends when its right cards have all
// settled, both their voices and their cheers.

#include <string>
#include <vector>

#include "games/Gen/drag/GR2DragDropRounds.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_GR2DragDrop : public GameBase
{
  public:
    explicit Gen_GR2DragDrop(Engine& e);

  protected:
    void startGame() override;
    void buildRound() override { startRound(); }
    void teardown() override;
    std::string_view musicAttribute() const override { return "bgSnd"; }
    std::string_view playAreaName() const override { return "bg"; }
    double playAreaScale() const override { return 1.03; }
    std::string_view voiceEnding() const override { return pryl; }

  private:
    // --- A round ---
    void startRound();
    void dealSlots();
    void dealCards();
    void setGameAnimation();
    void handAnimation();
    int quota() const;

    // --- Cards ---
    void onDown(const Clip& card);
    void onUp(const Clip& card);
    enum class Outcome
    {
        Right,
        Wrong,
        Miss
    };
    Outcome answerSlots(const Clip& card, Point& star);
    Outcome questionPicture(const Clip& card, Point& star);
    Outcome grid(const Clip& card, Point& star);
    void sayLabel();
    void sayRight(std::vector<std::filesystem::path> voices, bool wholeWord);

    // --- Reactions and settling ---
    void correctAnimation();
    void wrongAnimation();
    void onEnter1();
    void onEnter2();
    void cycle();
    void nextActivity();
    void armCards(bool on);
    void endWatches();

    std::vector<Clip> getArray(std::string_view prefix) const;
    static std::string face(const Clip& card);
    static std::string key(const Clip& card);

    dragdrop::Data data_;
    const dragdrop::Type* type_ = &dragdrop::typeOf("");
    dragdrop::History history_;
    dragdrop::Round round_;
    dragdrop::Rule rule_ = dragdrop::Rule::AnswerSlots;
    Dragging dragging_;
    HintHand hint_;

    Clip bg, starAnim, question, hand1, clipQues, clipImage, gridClip;
    std::vector<Clip> questionArr, ansSlots, optionArray, mainCharArray, answerArr;
    bool pairForm = false, handUsed = false, ended = false;
    int activityCount = 0, prepCounter = 0, correctCounter = 0, characterCounter = 0;
    int victoryWatch_ = -1, wrongWatch_ = -1;
    bool pickSoundPlaying = false;
    VoiceChain questionChain_, rightChain_;
    Channel wrongSound_, sideVoice_;
    std::vector<std::string> rightArray = rightArrayPhrases;
};

}  // namespace rz::games
