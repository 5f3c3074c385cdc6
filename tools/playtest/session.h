#pragma once

// One activity started as the shell starts it: its pack installed in a temporary storage folder,
// its movie loaded, the game made by its class and handed its root clip, home button and data
// under the class's form of the contract.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"
#include "games/base/game.h"
#include "songs/song_scene.h"

namespace rz::play {

struct ActivityInfo
{
    std::string id;
    std::string className;   // "song" for songs
    std::string type;        // the Game element's TYPE, or the song's type
    std::string pack;        // downloadname; empty when it ships in the app
    bool freeMovie = false;  // inappunlockswf "free"
    std::string topic;
};

// Every activity of the catalogue, both rozuvs, in catalogue order.
std::vector<ActivityInfo> listActivities(const std::filesystem::path& appDir);

struct SessionOptions
{
    std::filesystem::path appDir, siteDir;
    double width = 1024;  // stage units; the height is 768
    uint64_t seed = 1;
    bool silentSounds = false;     // every sound fails to decode
    AudioOutput* audio = nullptr;  // real sound, for playing by hand
};

class Session
{
  public:
    Session(const ActivityInfo& a, SessionOptions o);
    ~Session();

    // What the app has done before a child picks the item: the pack downloaded and unpacked, the
    // catalogue and the main movie read. Called by start() when it has not run.
    bool prepare(std::string* why);
    // Loads the movie and calls setHome. False with a reason when the activity cannot start.
    bool start(std::string* why);
    // One turn of the loop at the next due time; true when a frame ran.
    bool turn();
    void tearDown();  // what the shell does when the child leaves or the game ends

    Engine& engine() { return *engine_; }
    Clip home() const { return home_; }
    // What leaves when tapped, as the scene stands now: the game's home button, or the song
    // scene's, which comes and goes with the song.
    std::vector<Clip> leavingControls() const;
    int endEvents() const { return ends_; }
    // What the session itself keeps armed (its end listener), for telling what the game left.
    Engine::Live baseline() const { return baseline_; }
    bool tornDown() const { return !game_ && !songRunning(); }
    bool homeTapped() const { return homeTapped_; }
    const ActivityInfo& info() const { return info_; }

  private:
    void loadMainLibrary();
    void loadFinalConfetti();
    void playFinalConfetti();
    bool startSong();
    bool songRunning() const { return song_ && song_->rhymeClip(); }

    ActivityInfo info_;
    SessionOptions opt_;
    std::filesystem::path storage_;
    std::unique_ptr<Engine> engine_;
    Owner owner_;
    std::unique_ptr<games::Game> game_, dying_;
    Movie movie_, confettiMovie_;
    Clip finalconfetti_;
    Clip home_;
    std::optional<XmlElement> gameElement_;
    int ends_ = 0;
    Engine::Live baseline_;
    bool homeTapped_ = false;
    // A song runs in the song scene as the shell runs it; its end and its way back count as a
    // game's do.
    std::unique_ptr<songs::SongScene> song_;
    bool leaving_ = false;
    bool prepared_ = false;
    const games::GameClass* class_ = nullptr;
    std::vector<songs::SongRecord> records_;
};

}  // namespace rz::play
