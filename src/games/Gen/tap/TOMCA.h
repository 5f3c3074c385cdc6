#pragma once

// Tap on all the correct answers: the header and a voice ask for a kind of thing (even numbers,
// numbers above forty, 2D shapes, words with a blend) and the child taps every object of that
// kind. Wrong taps only mark the object. The eighteen activities are a table over four draws;
// the draws are plain functions of the data and a random source, tested without a screen.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"
#include "games/base/meanings.h"
#include "games/base/table.h"

namespace rz::games::tomca {

// Marked objects show a plain, a right and a wrong frame; picture objects have a frame per word.
enum class Look
{
    Marked,
    Picture
};

enum class Draw
{
    EvenOdd,    // the first list is a range; even or odd numbers in it
    Threshold,  // the first list is a range of tens; numbers above or below one of them
    Lists,      // right words from the first list, wrong ones from the second
    Blend,      // a list per blend: the blend, then its words
};

struct Activity
{
    std::string_view type;
    Look look;
    Draw draw;
};

// The table, whose rows `findActivity` finds by TYPE.
std::span<const Activity> activities();

// What a round reads of the Game element.
struct Data
{
    std::vector<std::vector<std::string>> lists;  // OPTIONS of each child, split at commas
    std::string Question, Question2;
    Meanings also;  // what the lists' words also are
};
Data dataOf(const XmlElement& game);

struct Round
{
    int rights = 0;                        // R: how many objects are right
    std::vector<std::string> optionArray;  // the right values, then the wrong ones
    std::vector<std::string> Array1;       // what counts as right in the word activities
    std::string ODDEVENTYPE;               // "EVEN", "ODD", "above", "below"
    int MultipleOF = 0;                    // N of the threshold activity
    std::string header;
    Span key;  // the coloured part of the header, in characters
    std::vector<Voice> instArr;
    std::string trouble;  // what the data could not give, when a draw made do
};

// `objects` is the number of objects in the movie.
Round drawRound(const Activity& a, Random& r, const Data& d, int objects);

// Whether an object showing `value` (its frame label or its text) is right this round.
bool isRight(const Activity& a, const Round& round, std::string_view value);

// The voice an object names itself with when it is tapped right.
Voice objectVoice(const Activity& a, std::string_view value);

// Every voice any round can ask for: instructions and the objects' own voices.
std::vector<Voice> possibleVoices(const Activity& a, const Data& d);

// What the data lacks for `objects` objects and `loop` rounds; empty when it is enough.
std::vector<std::string> checkData(const Activity& a, const Data& d, int objects, int loop);

}  // namespace rz::games::tomca

namespace rz::games {

class Gen_TOMCA : public GameBase
{
  public:
    using GameBase::GameBase;

  protected:
    void startGame() override;
    void buildRound() override { generateRound(); }
    void teardown() override;
    std::string_view musicAttribute() const override { return "bg"; }
    std::string_view playAreaName() const override { return "bg"; }
    // The home button rests between rounds, but takes taps through the final celebration.
    bool homeRestsBetweenRounds() const override { return CurrentActivity < roundsPerGame(); }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;

  private:
    void generateRound();
    void showHeader();
    void playInstructions();
    void showObjects();
    void takeTaps(bool on);
    void onPress(const Clip& object);
    void onRight(const Clip& object, const std::string& value);
    void onWrong(const Clip& object);
    void checkWrongMarks();
    void roundSolved();
    std::string valueOf(const Clip& object) const;

    const tomca::Activity* activity_ = nullptr;
    tomca::Data data_;
    tomca::Round round_;

    Clip finalconfity, topheader, question;
    double questionY_ = 0;
    std::vector<Clip> ShapeArray;
    int ClickCounter = 0;
    bool wrongPlaying_ = false;
    Clip lastWrong_;  // the object whose wrong mark the per-frame check waits for
    int wrongCheck_ = -1;
    Channel wrongSound_, rightVoice_, praise_;
    VoiceChain instruction_;
};

}  // namespace rz::games
