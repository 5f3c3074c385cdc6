#pragma once

// The app as one object: its window, sound, engine and shell, and the real-time loop that drives
// them. main() parses the flags and turns the loop; the window's smoke test does the same.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/audio.h"
#include "platform/window.h"
#include "shell/main_doc.h"

namespace rz::app {

struct Options
{
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::filesystem::path storage;   // empty: the user's data folder
    std::filesystem::path settings;  // empty: the built-in addresses
    std::filesystem::path appDir;    // empty: <exe>/../app
};

// The folder beside the program's own: <exe>/../app.
std::filesystem::path defaultAppDir();

class App
{
  public:
    // Throws std::runtime_error with one clear sentence naming what is missing: the app folder,
    // the display, the settings file, the storage folder or the main movie.
    explicit App(const Options& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // One turn: the window's events, the engine's due work, a picture when something changed,
    // then sleep until the next thing is due (at most `maxSleepMs`). False once the app has ended.
    bool step(double maxSleepMs = 250);
    bool running() const { return running_; }
    double now() const;

    Engine& engine() { return *engine_; }
    shell::MainDoc& doc() { return *doc_; }
    platform::Window& window() { return *window_; }
    // Writes what the window shows now.
    bool screenshot(const std::filesystem::path& png);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<platform::Window> window_;
    // Ends before the window, which may stop SDL as a whole, also when the start fails.
    std::unique_ptr<platform::AsyncAudio> audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<shell::MainDoc> doc_;
    bool running_ = true;
};

}  // namespace rz::app
