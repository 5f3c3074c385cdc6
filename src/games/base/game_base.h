#pragma once

// The skeleton every game class shares: screen metrics, the forms of setHome, the home-button
// rule, sound folders, the music loop, the round loop with its celebrations, and teardown.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "games/base/game.h"
#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "platform/files.h"

namespace rz::games {

class GameBase : public Game
{
  public:
    // Whether the class finds its scene on the root (its play area and celebrations), or lays out
    // its own.
    enum class Scene
    {
        Found,
        OwnLayout,
    };
    explicit GameBase(Engine& engine, Scene scene = Scene::Found);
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
    // As the game is torn down, before anything of it stops.
    virtual void onLeaving() {}
    // Whether the teardown silences the whole app, or only what the owner plays.
    virtual bool stopsEverySoundAtTeardown() const { return true; }
    // The music attribute's name in the Game element ("BGMP3", "bg", ...); empty: no music.
    virtual std::string_view musicAttribute() const { return "BGMP3"; }
    // The music setHome loops: by default the file the music attribute names in the sound folder.
    virtual std::filesystem::path backgroundMusic() const;
    // The play area's name and its scale in setHome, for a class that finds its scene.
    virtual std::string_view playAreaName() const { return "mainAct"; }
    virtual double playAreaScale() const { return 1.05; }
    // Sizes and places the home button by the form of setHome the shell called; a class with its
    // own variant of the rule overrides it.
    virtual void applyHomeButtonRule();

    // --- The rounds ---
    // A celebration, as the round loop plays it: after `pause` ms the sounds start, `shown` comes
    // up and `watched` plays from its first frame; at its last frame the game goes on. One that
    // starts while another plays puts the other away first, without its `atEnd`.
    struct Celebration
    {
        Clip shown;    // none: no clip, the game goes straight on after the pause and the sounds
        Clip watched;  // the clip whose end ends it; none: `shown` itself
        std::vector<std::filesystem::path> sounds;
        double height = 0;     // > 0: scaled to this share of H and centred
        bool centred = false;  // centred at its present size
        bool onTop = true;     // moved above the root's other clips
        bool rewind = true;    // `watched` back on its first frame at the end
        bool hide = true;      // `shown` hidden at the end
        enum class Home
        {
            Stays,
            Hidden,          // for the rest of the game
            HiddenThenBack,  // shown again at the end
        } home = Home::Stays;
        Millis pause = 0;
        std::function<void()> atEnd;  // the class's tidying before the game goes on
    };
    // The number of rounds a game has; by default the Game element's LOOP.
    virtual int roundsPerGame() const { return myXML.intAttr("LOOP"); }
    // Whether the home button takes no taps from a round's end to the next round.
    virtual bool homeRestsBetweenRounds() const { return true; }
    // Where a class acts as a round or the game ends (plays its chime or cheer, arms or cancels
    // repeats, takes taps away, sets its clips going), returning the celebration that then plays.
    // By default the chime or cheer, with the confetti found on the root.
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
    void dispatchEnd();       // as the very last step of the game
    // The Game element's TYPE names no activity of the class: that is logged, and as nothing
    // could be asked the item ends on the next turn rather than leave the child on an empty scene.
    void endForUnknownType(std::string_view className);
    // Jerks the clip to the right n times from its place, `offset` plus up to 5 more, and slides it
    // back; `done` runs once it is back.
    void shakeTween(const Clip& c, int n, double offset = 16, std::function<void()> done = {});
    // Grows the clip from nothing to the scale it has now; `done` runs once it is there.
    void popIn(const Clip& c, double seconds, std::function<void()> done = {});
    // The scene's characters (clips of the play area, or of the root of a scene laid out by its
    // game, with "buddy" in their names) act out a
    // moment they have a label for, "cheer" at a right answer or "droop" at a wrong one, then go
    // back to idling. A class whose characters stand deeper names the clip that holds them.
    void buddiesAct(std::string_view label, const Clip& holder = {});
    // The same for characters that stand in several clips, such as two that run in on their own.
    void buddiesAct(std::string_view label, std::initializer_list<Clip> holders);
    // In a scene laid out by its game: stands the root's "buddy" on the floor in a front corner
    // of the central 4:3, `share` of the screen's height tall, so that every shape shows it.
    Clip standBuddy(double share, bool left = true) const;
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
    void playCelebration(Celebration c, std::function<void()> then);
    void startCelebration();
    void endCelebration();
    void putAway(const Celebration& c);
    // The round-end and final celebrations of a found scene, hidden until they play.
    void findCelebrations(const Clip& root);
    Scene scene_;
    bool ended_ = false;
    Timer buddiesIdle_, celebrationPause_;
    // The celebration under way, held here rather than by the script on the clip it watches;
    // `watching_` is that clip once it plays.
    Celebration celebration_;
    Clip watching_;
    std::function<void()> afterCelebration_;
};

}  // namespace rz::games
