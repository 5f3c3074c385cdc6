#pragma once

// The skeleton every game class shares: screen metrics, the forms of setHome, the home-button
// rule, sound folders, the music loop, the round-end and final celebrations, teardown and the
// small helpers.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "games/base/game.h"
#include "platform/files.h"

namespace rz::games {

namespace sounds {
// Shared effects and voices of the app folder, relative to it.
inline constexpr std::string_view right = "CommonSounds/y_activities/2_RightAnswerSound.mp3";
inline constexpr std::string_view rightGR2 = "CommonSounds/y_activities/4_RightAnswerSound.mp3";
inline constexpr std::string_view wrong = "CommonSounds/y_activities/7_WrongAnswerSound.mp3";
inline constexpr std::string_view pick = "CommonSounds/Sfx/Sfx pick.mp3";
inline constexpr std::string_view chime = "CommonSounds/Sfx/SfxWindChime1.mp3";
inline constexpr std::string_view star = "CommonSounds/Sfx/SfxWindChime4.mp3";
inline constexpr std::string_view cheer = "CommonSounds/emotions/Cheerkids1.mp3";
inline constexpr std::string_view tryAgain = "CommonSounds/zz_Games/Try again_Tovian.mp3";
inline constexpr std::string_view sharedVoices = "CommonSounds/zz_Games/";
}  // namespace sounds

// The end-sequence praise, spoken from the shared voices.
inline const std::vector<std::string> praiseSet = {
    "Amazing!_Tovian",  "Bravo!_Tovian",    "brilliant_Tovian",  "excellent_Tovian",
    "fantastic_Tovian", "Good Job!_Tovian", "Nice Work!_Tovian", "Perfect!_Tovian"};

// The praise and encouragement of the rozuv-2 games, each spoken from the game's sound folder as
// the phrase followed by "_Pryl.mp3".
inline const std::vector<std::string> rightArrayPhrases = {
    "bravo!",    "brrrilliant!", "cool!", "fantastic!",  "good answer!",
    "good job!", "great job!",   "yay!",  "you did it!", "you're a quick learner!",
    "perfect!",  "very good!"};
inline const std::vector<std::string> oopsArrayPhrases = {
    "Good try!",  "Have another go!", "Look carefully!", "Oops!",
    "Try again!", "Uh oh!",           "You can do it!"};

// The storage root of the content packs and the sound folder that games without the flag use.
inline constexpr std::string_view storageRoot = "com.TamselZoradAvarod.download/";
inline constexpr std::string_view downloadSounds = "com.TamselZoradAvarod.download/DownloadSounds";

// A span to colour, as makeItBlue finds it.
struct Span
{
    int begin = 0, end = 0;
};

// Key words of a question are coloured this blue.
inline constexpr Color keyWordBlue{0, 0, 205, 255};

// --- Helpers every game may use (plain functions of their inputs) ---

// floor(r * (max - min + 1)) + min, min whole; randomRange(a, a - 1) gives a. The upper bound may
// be real: randomRange(1, 3.3) gives 1, 2 and 3 a share of 1 / 3.3 each and 4 the rest.
int randomRange(Random& r, double min, double max);
// In place, from the last index down; returns the list it was given.
template <typename T>
std::vector<T>& ShuffleArray(Random& r, std::vector<T>& list)
{
    for (size_t i = list.size(); i-- > 0;) {
        size_t j = size_t(r.real() * double(i + 1));
        std::swap(list[i], list[j]);
    }
    return list;
}
// Equality by value, where a number equals its decimal text.
bool sameValue(std::string_view a, std::string_view b);
bool ChkIsNumPresent(std::string_view value, const std::vector<std::string>& list);
bool ChkIsNumPresent(int value, const std::vector<int>& list);
bool ChkIsWordPresent(std::string_view value, const std::vector<std::string>& list);
bool ChkIsFirstWordPresent(std::string_view word, const std::vector<std::string>& list);
bool ChkIsLastWordPresent(std::string_view word, const std::vector<std::string>& list);
std::string strip(std::string_view text, std::string_view mode);
// Returns the text without its "#" marks and the span between the first and the last mark.
std::string makeItBlue(std::string_view marked, Span* span);
std::vector<std::string> splitList(std::string_view commaList);
std::string lowerCase(std::string_view s);

// A voice is its phrase followed by the speaker's ending: "cat" -> "cat_Tovian.mp3".
inline constexpr std::string_view tovian = "_Tovian.mp3";
inline constexpr std::string_view pryl = "_Pryl.mp3";
std::string voiceFile(std::string_view phrase, std::string_view ending = tovian);

// A time written "h:mm" with the minutes 00, 15, 30 or 45, read aloud in two shared voices:
// "3:00" -> {"3", "o'clock"}, "3:15" -> {"quarter past", "3"}, "12:45" -> {"quarter to", "1"}.
// Empty names for any other minutes.
std::pair<std::string, std::string> timeVoices(std::string_view time);

// A handler kept on a clip (a tap, a frame script) must not hold that clip, or the two keep each
// other, and the whole movie, alive after teardown. This wraps `f(clip)` holding the clip weakly;
// whatever arguments the handler is called with are ignored.
template <typename F>
auto holdingWeakly(const Clip& c, F f)
{
    std::weak_ptr<Node> weak = c.node();
    return [weak, f](auto&&...) {
        if (auto n = weak.lock()) f(Clip(n));
    };
}

// A number read aloud by place, highest first, as the rozuv-2 games name their number voices:
// "7" -> {"7"}, "15" -> {"15"}, "25" -> {"20 with normal inflection", "5"},
// "215" -> {"200 with normal inflection", "15"}. A text that is not a whole number other than 0
// is its own phrase ("0", "cat"); an empty text has none.
std::vector<std::string> numberPhrases(std::string_view text);

class GameBase : public Game
{
  public:
    explicit GameBase(Engine& engine);
    ~GameBase() override;

    // The generic games: their data element, and whether their sounds ship in the app.
    void setHome(Clip root, Clip home, const XmlElement& game, bool isFree) override;
    // A game with a data element whose every sound is shared.
    void setHome(Clip root, Clip home, const XmlElement& game) override;
    // A game that carries its content in code; its sounds come from the storage folder.
    void setHome(Clip root, Clip home) override;
    void removeAllStuff() override;

  protected:
    // --- What a class provides ---
    // The class's own preparation after the shared part of setHome, ending with its first round.
    virtual void startGame() = 0;
    // Builds the next round (called by nextLevel).
    virtual void buildRound() = 0;
    // Releases the class's own things; the owner's cancel already ends everything registered.
    virtual void teardown() {}
    // The music attribute's name in the Game element ("BGMP3", "bg", ...); empty: no music.
    virtual std::string_view musicAttribute() const { return "BGMP3"; }
    // The music setHome loops: by default the file the music attribute names in the sound folder.
    virtual std::filesystem::path backgroundMusic() const;
    // The play area's name and its scale in setHome; a class without one names none.
    virtual std::string_view playAreaName() const { return "mainAct"; }
    virtual double playAreaScale() const { return 1.05; }
    // Sizes and places the home button by the form of setHome the shell called; a class with its
    // own variant of the rule overrides it.
    virtual void applyHomeButtonRule();
    // Finds the round-end and final celebrations on the root and hides them; a class that sets
    // up its own does nothing here.
    virtual void findCelebrations(const Clip& root);

    // --- The rounds ---
    // A celebration, as the round loop plays it: after `pause` ms, `first` runs, the sounds start
    // and `shown` comes up; when `watched` reaches its last frame the game goes on.
    struct Celebration
    {
        Clip shown;    // none: no clip, the game goes straight on after the pause and the sounds
        Clip watched;  // the clip whose end ends it; none: `shown` itself
        std::vector<std::filesystem::path> sounds;
        double height = 0;     // > 0: scaled to this share of H and centred
        bool centred = false;  // centred at its present size
        bool onTop = true;     // moved above the root's other clips
        bool play = true;      // `watched` plays from its first frame
        bool rewind = true;    // `watched` back on its first frame at the end
        bool hide = true;      // `shown` hidden at the end
        enum class Home
        {
            Stays,
            Hidden,          // for the rest of the game
            HiddenThenBack,  // shown again at the end
        } home = Home::Stays;
        Millis pause = 0;
        std::function<void()> first;  // the class's last touches before it starts
        std::function<void()> atEnd;  // the class's tidying before the game goes on
    };
    // The number of rounds a game has; by default the Game element's LOOP.
    virtual int roundsPerGame() const { return myXML.intAttr("LOOP"); }
    // Whether the home button takes no taps from a round's end to the next round.
    virtual bool homeRestsBetweenRounds() const { return true; }
    // What plays between rounds and at the end; by default the confetti found on the root.
    virtual Celebration roundEndCelebration();
    virtual Celebration gameEndCelebration();

    // --- Shared steps ---
    void displaySettings();
    void setHomeTakesTaps(bool v);
    void bgloop(const std::filesystem::path& music);
    // A round is solved: counted in CurrentActivity, it leads to the next round or the end.
    void playConfity();
    void MiniConfettiAni();   // the round-end celebration, then nextLevel
    void nextLevel();         // the next round
    void endAnimationPlay();  // the final celebration, then the end event
    void playCelebration(Celebration c, std::function<void()> then);
    void dispatchEnd();  // as the very last step of the game
    // The Game element's TYPE names no activity of the class: that is logged, and as nothing
    // could be asked the item ends on the next turn rather than leave the child on an empty scene.
    void endForUnknownType(std::string_view className);
    void shakeTween(const Clip& c, int n, double offset = 16);
    // Grows the clip from nothing to the scale it has now; `done` runs once it is there.
    void popIn(const Clip& c, double seconds, std::function<void()> done = {});
    // The scene's characters (clips of the play area with "buddy" in their names) act out a
    // moment they have a label for, "cheer" at a right answer or "droop" at a wrong one, then go
    // back to idling.
    void buddiesAct(std::string_view label);
    // Moves a hint hand onto a clip: its fingertip, the hand's origin, on the clip's origin.
    void pointHintAt(const Clip& hand, const Clip& target) const;
    // The file of a voice in the game's sound folder, or in the shared voices.
    std::filesystem::path voiceInFolder(std::string_view phrase) const
    {
        return soundFolderFile(voiceFile(phrase, voiceEnding()));
    }
    // A voice named by what a movie shows; a name that would leave the folder plays nothing,
    // which counts as a voice that has ended.
    std::filesystem::path voiceFromMovie(std::string_view phrase) const
    {
        return platform::isPlainFileName(phrase) ? voiceInFolder(phrase) : std::filesystem::path();
    }
    std::filesystem::path sharedVoiceOf(std::string_view phrase) const
    {
        return sharedVoice(voiceFile(phrase));
    }
    // The rozuv-2 classes speak with another voice.
    virtual std::string_view voiceEnding() const { return tovian; }

    // --- Sounds ---
    std::filesystem::path appFile(std::string_view relative) const;
    std::filesystem::path soundFolderFile(std::string_view name) const;  // musicFile / name
    std::filesystem::path sharedVoice(std::string_view name) const;      // zz_Games / name
    Channel playSound(const std::filesystem::path& file);
    Channel playEffect(std::string_view appRelative) { return playSound(appFile(appRelative)); }
    // Plays the files one after another; `done` runs after the last (a file that cannot be
    // played counts as ended). Stopping the returned chain ends it without `done`.
    class VoiceChain
    {
      public:
        void stop();
        bool playing() const;

      private:
        friend class GameBase;
        std::shared_ptr<struct ChainState> s_;
    };
    VoiceChain sayInOrder(std::vector<std::filesystem::path> files,
                          std::function<void()> done = {});

    // --- Layout helpers ---
    void scalingheight(const Clip& c, double f) const;
    void scalingwidth(const Clip& c, double f) const;
    void placing(const Clip& c, double x, double y) const { c.moveTo({x, y}); }
    int randomRange(double min, double max)
    {
        return games::randomRange(engine().random(), min, max);
    }
    template <typename T>
    std::vector<T>& ShuffleArray(std::vector<T>& list)
    {
        return games::ShuffleArray(engine().random(), list);
    }
    const std::string& pickOne(const std::vector<std::string>& list);

    Owner owner;  // everything the game installs belongs to it

    double _width = 0, _height = 0;
    Clip _mainMc;
    Clip mainAct;
    Clip btnHome;
    XmlElement myXML;
    std::string typeOfGame;
    bool isFree = false;
    std::filesystem::path musicFile;  // the sound folder
    int CurrentActivity = 0;          // the rounds solved
    std::vector<std::string> optionFromXml;
    Channel musicChannel, chimeChannel;
    Timer roundTimer;  // a class's pending round timer, cancelled by playConfity
    Clip miniconfity, victoryAnimation;

    Contract form = Contract::RootHomeElementAndFolder;  // the form of setHome the shell called

  private:
    void setUp(Clip root, Clip home, const XmlElement* game, std::filesystem::path soundFolder);
    void startCelebration();
    void endCelebration();
    bool ended_ = false;
    Timer buddiesIdle_, celebrationPause_;
    // The celebration under way, held here rather than by the script on the clip it watches.
    Celebration celebration_;
    std::function<void()> afterCelebration_;
};

}  // namespace rz::games
