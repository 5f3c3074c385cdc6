#pragma once

// A game of a class started as the shell starts it, on its movie as the content build makes it,
// on a virtual clock: for tests that follow a game through its states and leave it anywhere.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/content_class.h"
#include "engine/engine.h"
#include "games/base/arithmetic.h"
#include "games/base/game.h"
#include "games/base/sounds.h"
#include "kit/table.h"
#include "movie/builder.h"

namespace rz::games::math {

// A game's table of variants names its classes, each row a class of its own.
using kit::namesOf;

// The activity of a class as data/activities declares it, with the look its movie is made in.
inline const content::Activity& declarationOf(std::string_view className)
{
    static const content::Catalogue declared =
        content::readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    auto it = std::find_if(declared.activities.begin(), declared.activities.end(),
                           [&](const content::Activity& a) { return a.className == className; });
    if (it == declared.activities.end())
        throw std::runtime_error("no activity of " + std::string(className));
    return *it;
}

// Sound folders for a run in which the game's sounds can be played: the files named, relative to
// the app folder and to the storage sound folder, exist (empty) for as long as this lives.
class SoundFolders
{
  public:
    SoundFolders(const std::vector<std::string>& appFiles,
                 const std::vector<std::string>& storageFiles)
    {
        // Tests of several checkouts may run at once on one machine: each folder is its own.
        dir_ = std::filesystem::temp_directory_path() /
               ("game-sounds-" + std::to_string(std::random_device{}()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::vector<std::filesystem::path> files;
        for (const std::string& f : appFiles) files.push_back(app() / f);
        for (const std::string& f : storageFiles)
            files.push_back(storage() / std::string(downloadSounds) / f);
        for (const auto& f : files) {
            std::filesystem::create_directories(f.parent_path());
            std::ofstream(f).put('\0');
        }
    }
    ~SoundFolders() { std::filesystem::remove_all(dir_); }
    SoundFolders(const SoundFolders&) = delete;
    SoundFolders& operator=(const SoundFolders&) = delete;
    std::filesystem::path app() const { return dir_ / "app"; }
    std::filesystem::path storage() const { return dir_ / "storage"; }

  private:
    std::filesystem::path dir_;
};

// The sounds of the games that ask for a number to be made under the drag-to-target music, all
// there (empty) so that each plays for its length: the music and "add to make" in the storage's
// sound folder; the numbers to 20, "Try again", both praise lists and the effects these games play
// in the app folder.
class MakeANumberSounds : public SoundFolders
{
  public:
    MakeANumberSounds() : SoundFolders(appFiles(), {"Bg18.mp3", "add to make_______Tovian.mp3"}) {}

  private:
    static std::vector<std::string> appFiles()
    {
        const std::string voices(sounds::sharedVoices);
        std::vector<std::string> files{std::string(sounds::tryAgain)};
        for (int n = 1; n <= 20; ++n) files.push_back(voices + numberVoiceName(n));
        for (const auto* praise : {&arithmeticPraise, &yoWords}) {
            for (const std::string& p : *praise) files.push_back(voices + p + ".mp3");
        }
        for (std::string_view e : {sounds::pick, sounds::star, sounds::cheer, sounds::burst})
            files.emplace_back(e);
        for (std::string_view e :
             {"Sfx/SfxBeep4.mp3", "whistle/Whistle2.mp3", "whistle/Whistle17.mp3"})
            files.push_back("CommonSounds/" + std::string(e));
        return files;
    }
};

class GameRun
{
  public:
    struct Options
    {
        double width = 1024;
        bool silent = false;  // no sound can be played
        // Where the app's and the storage's sounds are looked for; a sound found there lasts
        // 900 ms, one missing has ended at once.
        std::filesystem::path appDir = "/app", storageDir = "/storage";
        // How long a sound that is found lasts, when not 900 ms.
        std::function<double(const std::filesystem::path&)> soundLength;
        uint64_t seed = 1;  // the engine's random source
    };

    explicit GameRun(std::string_view className, Options o) : engine_(config(o))
    {
        const content::ContentClass* art = content::ContentRegistry::instance().find(className);
        const GameClass* cls = Registry::instance().findAnywhere(className);
        if (!art || !cls) throw std::runtime_error("no class " + std::string(className));
        build::MovieBuilder mb;
        art->movie(declarationOf(className), mb);
        movie_ = engine_.adopt(std::make_shared<movie::Movie>(mb.movie()));
        home_ = engine_.createClip("btnBack");
        home_.drawCircle({50, 50}, 50, Color::rgb(0xF28C28));
        home_.setHeight(0.12 * Engine::H);
        home_.setWidth(0.12 * Engine::H);
        game_ = cls->make(engine_);
        engine_.on(contentOver, shell_, [this] {
            ++ends_;
            leave();
        });
        engine_.stage().addChild(movie_.root());
        engine_.stage().addChild(home_);
        baseline_ = engine_.live();
        game_->setHome(movie_.root(), home_);
    }
    explicit GameRun(std::string_view className) : GameRun(className, Options{}) {}
    // As the shell does after a game: it unloads the movie.
    ~GameRun()
    {
        leave();
        movie_.unload();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    Engine& engine() { return engine_; }
    Clip root() const { return movie_.root(); }
    Clip home() const { return home_; }
    int ends() const { return ends_; }
    bool left() const { return left_; }

    // The shell's teardown; the movie stays loaded, so that its clips could still run.
    void leave()
    {
        if (left_) return;
        left_ = true;
        game_->removeAllStuff();
    }
    // Nothing of the game is armed any more.
    bool quiet() const { return engine_.live() == baseline_; }

    void run(Millis ms)
    {
        Millis until = engine_.now() + ms;
        while (engine_.now() < until) step();
    }
    // Runs until `done` holds, at most `ms`; false when it never did.
    template <typename F>
    bool runUntil(F done, Millis ms = 60000)
    {
        Millis until = engine_.now() + ms;
        while (!done()) {
            if (engine_.now() >= until) return false;
            step();
        }
        return true;
    }
    void tap(const Clip& c)
    {
        Point p = c.localToGlobal(c.localBounds().centre());
        engine_.pointerDown(p);
        engine_.pointerUp(p);
        step();
    }
    // The middle of a clip as the stage sees it.
    Point centreOf(const Clip& c) const { return c.bounds(engine_.stage()).centre(); }
    // A finger pressing on the piece's middle, moving to `to` and, unless told not to, letting go
    // there, with a moment between each step.
    void drag(const Clip& piece, Point to, bool release = true)
    {
        engine_.pointerDown(centreOf(piece));
        run(50);
        engine_.pointerMove(to);
        run(50);
        if (!release) return;
        engine_.pointerUp(to);
        run(50);
    }
    size_t soundsAsked() const { return engine_.soundLog().size(); }
    // How often a file of this name has been asked for, whichever folder it lies in.
    size_t timesAsked(std::string_view fileName) const
    {
        return size_t(std::count_if(engine_.soundLog().begin(), engine_.soundLog().end(),
                                    [&](const SoundRecord& r) {
                                        return std::filesystem::path(r.file).filename() == fileName;
                                    }));
    }

  private:
    static EngineConfig config(const Options& o)
    {
        EngineConfig c;
        c.screenWidth = o.width;
        c.appDir = o.appDir;
        c.storageDir = o.storageDir;
        c.seed = o.seed;
        bool silent = o.silent;
        c.soundLength = [silent, length = o.soundLength](const std::filesystem::path& f) {
            return silent ? -1.0 : length ? length(f) : 900.0;
        };
        return c;
    }
    void step()
    {
        Millis t = engine_.nextWake();
        if (!std::isfinite(t) || t > engine_.now() + 1000.0 / 24) t = engine_.now() + 1000.0 / 24;
        engine_.turn(t);
    }

    Engine engine_;
    Owner shell_;
    Movie movie_;
    Clip home_;
    std::unique_ptr<Game> game_;
    Engine::Live baseline_;
    int ends_ = 0;
    bool left_ = false;
};

}  // namespace rz::games::math
