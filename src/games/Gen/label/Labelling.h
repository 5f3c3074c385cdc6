#pragma once

// The labelling game: the child drags labels (words, numbers, pictures) onto their places in a
// picture, a chart, a map or a sentence, round after round, and hears each right label spoken.
// One class serves the sixty-five activities of table.h; each row names the set-up routine of a
// family of rounds. A family is a unit of its own that registers its routines here: a set-up, a
// drop test and what a right drop shows and says. The drag, the feedback, the voices and the
// round's end are this frame's, shared by every family.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/Gen/label/table.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_Labelling;

namespace label {

// A set-up routine and its drop test.
struct Family
{
    std::string_view routine;
    // Sets up a round (nothing when no rounds are left) and arms the objects to drag.
    void (*setUp)(Gen_Labelling&);
    // The place a released object rightly lands on; an empty clip for a wrong drop.
    Clip (*rightTarget)(Gen_Labelling&, const Clip& object);
    // What a right drop shows and says. By default the object takes the target's place, the
    // target goes and the object's text is spoken.
    void (*onRight)(Gen_Labelling&, const Clip& object, const Clip& target) = nullptr;
    // What the family adds to a pick-up, and to a wrong drop's return.
    void (*onPick)(Gen_Labelling&, const Clip& object) = nullptr;
    void (*onWrong)(Gen_Labelling&, const Clip& object) = nullptr;
    // Whether every right drop starts the right sound again, also over one still playing.
    bool rightSoundEachTime = false;
};

void addFamily(const Family& f);
const Family* findFamily(std::string_view routine);

// Registers the families of a unit: ROZUV_LABEL_FAMILIES(charts, {...}, {...})
#define ROZUV_LABEL_FAMILIES(UNIT, ...)                                                      \
    namespace {                                                                              \
    const bool registeredLabelFamilies_##UNIT = [] {                                         \
        for (const auto& f : std::initializer_list<::rz::games::label::Family>{__VA_ARGS__}) \
            ::rz::games::label::addFamily(f);                                                \
        return true;                                                                         \
    }();                                                                                     \
    }

}  // namespace label

class Gen_Labelling : public GameBase
{
  public:
    explicit Gen_Labelling(Engine& e);

    // --- What the families work on ---
    const label::Row& row() const { return *row_; }
    const std::string& gameType() const { return gameType_; }
    bool isType(std::string_view t) const { return gameType_ == t; }

    int count = 3;     // rounds still to play, the current one included
    int hitCount = 0;  // right drops still needed in this round
    int toHit = 0;     // blanks still to fill, in the sentence games
    bool canHitTarget[6] = {true, true, true, true, true, true};
    std::vector<Clip> objectArray;
    std::vector<double> objectArrayX, objectArrayY;
    bool once = true;  // until a family's first round has gathered its objects and pools
    std::vector<int> bgIndex, mcIndex;
    std::vector<std::string> instructionSoundArray;
    std::vector<std::string> sndNames;
    // The sorting rounds' pools: the word list's groups and headers, the places' frames, the two
    // sections of pictures, and which section the first picture shows.
    std::vector<std::string> hashArray, blend, blend2;
    std::vector<int> targetIndex, a1, a2;
    int ran = 1;
    std::vector<std::string> doneArray;  // words or headers shown in this game; it only grows

    Clip BG, questionPanel, question;

    // The objects named, from BG, with their authored places, as the first round records them.
    void gatherObjects(const std::vector<std::string>& names);
    // Shuffles objectArray, again while it stays in its authored order when `leaveAuthored`, and
    // puts the object at place i on start place i.
    void shuffleObjects(bool leaveAuthored);
    void armObjects();
    // No object of objectArray is taken up again until it is armed anew.
    void disarmObjects();
    // A frame drawn from the pool and taken out of it.
    int drawFrom(std::vector<int>& pool);
    int random(int min, int max) { return randomRange(min, max); }
    template <typename T>
    void shuffle(std::vector<T>& list)
    {
        ShuffleArray(list);
    }
    // An attribute of the Game element's first child ("lines", "array"); "" when absent.
    std::string dataAttr(std::string_view name) const;
    // Where the object being dropped was picked up.
    Point pickedFrom() const { return dragging_.home(); }
    // The round state a family keeps beyond the frame's, made on first use.
    template <typename T>
    T& familyState()
    {
        if (!familyState_.has_value()) familyState_ = T{};
        return std::any_cast<T&>(familyState_);
    }
    // The question text with the span [begin, begin + length) in blue.
    void writeQuestion(const std::string& text, size_t begin = 0, size_t length = 0);
    // Starts the round's instruction chain from its first voice, the question dropping in.
    void startInstruction();
    // The label voice of a right drop.
    void playSoundOf(std::string_view name);
    // Silences the label voice (or the chain) still playing; it will not complete.
    void stopLabelVoice() { displaySoundChannel.stop(); }
    // Speaks sndNames one after another, from the first.
    void startChain();
    // The text of an object's field "txt".
    static std::string textOf(const Clip& object);
    // The word list: the attribute "array" of the Game element's first child element.
    std::string wordList() const;

  protected:
    void startGame() override;
    void buildRound() override;
    void teardown() override;
    std::string_view musicAttribute() const override { return {}; }
    bool homeRestsBetweenRounds() const override { return false; }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;

  private:
    void setGame();
    void applyRow();
    void runRoutine(std::string_view routine);

    // --- The drag ---
    void onDown(const Clip& object);
    void onUp(const Clip& object);
    void roundCheck();

    // --- Sounds ---
    // A sound whose completion may be let go of before it comes.
    struct Listened
    {
        Channel channel;
        std::shared_ptr<bool> attached;
        void detach();
        void stop();
    };
    // Plays on the channel, cutting what it played; `over` lets that play on, unheeded.
    void play(Listened& l, const std::filesystem::path& file, std::function<void()> done,
              bool over = false);
    void soundCompleted();
    void soundCompleted2();
    void playMultipleSoundOf();
    void instructionSoundPlay();
    void tweenInst();
    void roundEnd();
    std::filesystem::path labelVoice(std::string_view name, bool shared) const;

    const label::Row* row_ = nullptr;
    const label::Family* family_ = nullptr;
    std::string gameType_;
    Dragging dragging_;
    std::any familyState_;
    double questionY_ = 0;

    bool pickSndPlaying = false, rightSndPlaying = false, wrongSndPlaying = false;
    bool displaySoundPlaying = false, displaySoundPlaying2 = false;
    bool instructionSoundPlaying = false;
    int instIndex = -1, soundIndex = -1;
    Listened pickSndChan, rightSndChan, wrongSndChan, displaySoundChannel, instructionSoundChannel;
};

}  // namespace rz::games
