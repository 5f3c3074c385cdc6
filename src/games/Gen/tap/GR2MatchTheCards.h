#pragma once

// The rozuv-2 card matching game. Each round deals face-up cards in pairs, one showing a picture
// and one its word (or, with numbers, a thermometer or clock and its value); the child taps a
// card, then its partner. A right pair is spoken and vanishes, a wrong one rocks. When every pair
// is found a character dances with its sound cues and the next round is dealt. How pairs are
// drawn and what a right pair says are plain functions, tested without a screen.

#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"
#include "games/base/meanings.h"

namespace rz::games::gr2match {

// What a TYPE deals, a row of the game's table.
struct Kind
{
    std::string_view type;
    bool newPictures = false;  // a picture dealt once is not dealt again in the game
    bool newTexts = false;     // the pairs of a round differ in their texts too
    bool numbers = false;      // the number variant: clocks or thermometers and their values
};

// What a pair says when it is matched, by the SUBTYPE.
enum class PairVoice
{
    CardText,      // the text card's word
    PictureLabel,  // the picture's label
    Praise,        // a word of praise
};

struct Settings
{
    std::string bgSnd, TYPE, SUBTYPE, QUESTION, transitionSnd;
    int LOOP = 0;
    std::string ARR;  // of the first child named OPTION
    Meanings also;    // what the items' words also are
    const Kind& kind() const;
    PairVoice pairVoice() const;
};
Settings settingsOf(const XmlElement& game);

struct Item
{
    std::string key;   // a frame label of every card's picture side
    std::string text;  // what the text card shows, up to its first "_"
    bool operator==(const Item&) const = default;
};
// The items of the alternative `set` (0 or 1) of the ARR text.
std::vector<Item> itemsOf(const Settings& s, int set);

// The question as a round shows it. With one "#" an alternative is chosen once for the game.
struct Shown
{
    std::string text;
    Span blue;  // empty when nothing is coloured
};
Shown showQuestion(std::string& questionMain, int& flagForQuestion, Random& r);

// The round's pairs for `pairs` pairs: "NoRepeat" draws again while a text repeats in the round or
// a picture in the game; "Repeat" while a picture repeats in the game; every kind while a pair's
// picture or text also is another's of the round (a square's picture would match "rectangle").
// `used` holds the pictures of the game so far and grows by the round's.
struct Deal
{
    std::vector<Item> pairs;
    std::string trouble;
};
Deal dealPairs(const Settings& s, const std::vector<Item>& items, int pairs,
               std::vector<std::string>& used, Random& r);

// The number variant: three frame numbers from 1 to `frames` - 1, new in the game, the later
// ones with last digits unlike the first two of the round.
struct NumberDeal
{
    std::vector<int> frames;
    std::string trouble;
};
NumberDeal dealNumbers(int frames, std::vector<int>& used, Random& r);

// The voices that name a right pair, as phrases (before "_Pryl.mp3").
std::vector<std::string> numberPairPhrases(std::string_view imageLabel);
std::vector<std::string> pairPhrases(const Settings& s, std::string_view cardText,
                                     std::string_view imageLabel, Random& r);
inline constexpr std::string_view thermometerPhrase = "tap on the thermometer showing __°c2";

// What the data lacks for `cards` cards, also to keep apart on every board the pairs that one
// picture or name could both match; `numberFrames` is the picture side's frame count in the
// number variant.
std::vector<std::string> checkData(const Settings& s, int cards, int numberFrames);

}  // namespace rz::games::gr2match

namespace rz::games {

class Gen_GR2MatchTheCards : public GameBase
{
  public:
    using GameBase::GameBase;

  protected:
    void startGame() override;
    void buildRound() override { startRound(); }
    void teardown() override;
    std::string_view musicAttribute() const override { return "bgSnd"; }
    std::string_view playAreaName() const override { return "bg"; }
    double playAreaScale() const override { return 1.03; }
    std::string_view voiceEnding() const override { return pryl; }
    void applyHomeButtonRule() override;

  private:
    void getArray();
    void startRound();
    void deal();
    void listen(bool on);
    void onClick(const Clip& card);
    void rightPair(const Clip& first, const Clip& second);
    void wrongPair(const Clip& first, const Clip& second);
    void correctAnimation(const Clip& anim, const Clip& card);
    void wrongAnimation(const Clip& card, bool last);
    void playWords(std::vector<std::string> phrases);
    void characterAnimation();
    void characterSound();

    static bool isPictureCard(const Clip& card);
    static Clip textField(const Clip& card);

    gr2match::Settings settings_;
    bool maths = false;
    int activityCount = 0, m_FlagForQuestion = 0, doneCount = 0;
    std::string questionMain;
    std::vector<std::string> uniqueFrameArray, rightSoundArray;
    std::vector<int> usedFrames;
    std::vector<Clip> optionArray, matchAnims;
    Clip question, mainChar1, tempOption;
    double questionY_ = 0;
    std::string tempText;
    bool flag = false;
    int cueWatch_ = -1;
    Channel questionVoice_, cueSound_;
    VoiceChain words_;
};

}  // namespace rz::games
