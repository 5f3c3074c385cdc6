#pragma once

// The rozuv-2 quiz with one right answer among the answer slots. A question names an item (a
// picture on the banner, a picture or word on the board, or words in the question line), a voice
// asks for the answer, and the monsters cheer or sulk. Everything an activity is comes from its
// Game element: the item lists in one of four forms, and how the question and the answer are
// spoken. Drawing a question and naming its voices are plain functions, tested without a screen.

#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"
#include "games/base/meanings.h"

namespace rz::games::gr2toca {

enum class Form
{
    TwoLists,     // each list a header, then its members; the header is asked
    FourColumns,  // four parallel lists; position p describes one thing
    Pairs,        // sets of question#answer entries
    Entries,      // sets of entries of up to four parts; the first is right
};

// What a TYPE makes of its lists, a row of the game's table.
struct Kind
{
    std::string_view type;
    Form oneList = Form::Pairs;  // the form of one list
    bool fourColumns = false;    // four parallel lists, whatever their number
    bool firstAsked = false;     // of two lists, the first alone is asked; the second is offered
};

// The Game element as the game reads it; every attribute is text, absent reads as empty.
struct Settings
{
    std::string name, TYPE, QUESTION, INSTRUCTION, SKIPADDINST, PlayNextInst, PlayNext2ndInst,
        MYINST, subInst, ANSChk, SKIPCLICKSND, LBLSND, replaceQes, REPLACETXT;
    int GAMERUN = 0;
    std::vector<std::string> texts;  // the ARR of every child, in document order
    Meanings also;                   // what the lists' words also are
    const Kind& kind() const;
    Form form() const;
};
Settings settingsOf(const XmlElement& game);

struct Question
{
    std::string Question1;                   // the question line
    std::string ContinueInst;                // the header added to the instruction
    std::string item;                        // the question item: banner or board label, or text
    std::string header;                      // the header of the list or set drawn
    std::vector<std::string> QuestionArray;  // the questions drawn (pairs)
    std::vector<std::string> optionArray;    // one per slot, the right one first
    std::string StoreRightAns;
    std::string trouble;  // what the data could not give, when a draw made do
};

// Draws a question for `slots` slots. `uniqueAns` holds the entries already asked in the game.
Question drawQuestion(const Settings& s, Random& r, int slots, std::vector<std::string>& uniqueAns);

// The instruction voice's phrase (before "_Pryl.mp3"); empty in the banner voice mode.
std::string instructionPhrase(const Settings& s, const Question& q);

// The part of a label between its first and second "_" ("5_apples_red-apple" -> "apples"), or
// the whole label when that part is missing or empty.
std::string labelPart(std::string_view label);
// The text after a label's first "_".
std::string afterFirstUnderscore(std::string_view label);

// The voices of the item spoken after the instruction: number phrases, or the word itself.
std::vector<std::string> nextInstructionPhrases(std::string_view next,
                                                std::string_view thirdInstruction);
// The banner voice mode: what the question line shows and the voices that say it.
struct BannerVoices
{
    std::string questionText;
    std::vector<std::string> phrases;
};
BannerVoices bannerVoices(const Settings& s, std::string_view header, std::string_view label);

// What a right answer says, by the slot's fixed text, its text or its frame label.
std::vector<std::string> answerPhrases(std::string_view fixedText, std::string_view slotText,
                                       std::string_view frameLabel, std::string_view rightAnswer);

// The one voice said before the praise, or nothing (SKIPCLICKSND "true" and "word").
std::string answerVoicePhrase(const Settings& s, std::string_view boardLabel,
                              std::string_view slotText, std::string_view rightAnswer);

// Reading from the start: the first "_" becomes `r`; further "_", every ":", "?" and "." go.
std::string remove_(std::string_view s, std::string_view r);
// Every ":" goes; the first "_" becomes `a` and then the first "?" goes; further "_" go.
std::string remove_2(std::string_view s, std::string_view a);

// Every voice any question can ask for (phrases before "_Pryl.mp3"), for the given slots: their
// kind decides the answer voices of the "word" mode. Labels of the board, where it has frames,
// are the question items.
std::vector<std::string> possiblePhrases(const Settings& s);

// What the data lacks for `slots` slots; empty when every question can be drawn as meant.
std::vector<std::string> checkData(const Settings& s, int slots);

}  // namespace rz::games::gr2toca

namespace rz::games {

class Gen_GR2TOCA : public GameBase
{
  public:
    using GameBase::GameBase;

  protected:
    void startGame() override;
    void buildRound() override { generateQuestion(); }
    void teardown() override;
    std::string_view musicAttribute() const override { return "BGSOUND"; }
    std::string_view playAreaName() const override { return "bg"; }
    double playAreaScale() const override { return 1.03; }
    std::string_view voiceEnding() const override { return pryl; }

  private:
    // --- A question ---
    void generateQuestion();
    void textVisible();
    void playInstr();
    void playNextInstr();
    void say(std::vector<std::string> phrases, std::function<void()> then = {});
    std::vector<std::filesystem::path> voicesOf(const std::vector<std::string>& phrases) const;

    // --- Taps ---
    void listen(bool on);
    void onClick(const Clip& slot);
    void fn_rightAnswer(const Clip& slot);
    void fn_WrongAnswer();
    void playArrSnd();
    void monstersTo(std::string_view label, bool play);
    void MonsterEnterFrame();
    void cycle();

    Clip textOf(const Clip& slot) const;  // the slot's _inner.txt, or none
    std::string fixedTextOf(const Clip& slot) const;
    std::string bannerLabel() const;

    gr2toca::Settings settings_;
    gr2toca::Question q;
    std::vector<std::string> uniqueAns, rightArray, oopsArray;
    int Activity = 0;
    std::string instSound, NextInstruction, thirdInstruction;
    bool hasThird_ = false;

    Clip bg, banner, board, questionText, tapHand, starAnim, vicAnim, hiddenInBanner;
    double questionY_ = 0;
    std::vector<Clip> ShapeArray, monsterArray;
    int soundAndChar = 0, monsterCounter = 0, monsterWatch_ = -1;
    bool isTrue = false;
    VoiceChain instruction_, answer_;
    Channel oops_, wrongEffect_, praiseVoice_;
};

}  // namespace rz::games
