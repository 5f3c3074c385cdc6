#pragma once

// Drives the whole app headless: an engine on a virtual clock, the shell on an app folder, and a
// child's fingers at screen positions found by reading the display tree. The shell's tests and the
// soak run share it; what goes wrong throws std::runtime_error.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "promo/local_services.h"
#include "shell/main_doc.h"

namespace rz::play {

// A folder of its own under the system's temporary folder, removed at the end.
struct TempDir
{
    TempDir();
    ~TempDir();
    std::filesystem::path path;
};

// A port on loopback that takes connections and never answers.
struct SilentPort
{
    SilentPort();
    ~SilentPort();
    int fd = -1;
    std::string url;  // "http://127.0.0.1:PORT/"
};

class Driver
{
  public:
    // `prepare` fills the storage folder before the app starts.
    // `downloads` says where packs come from. With `services`, the app's local services are
    // connected to the addresses it gives, as the desktop app connects them; without, no outside
    // service is there.
    // `seed` is the engine's random source; `audio`, where sounds are heard (none: silent).
    // Sounds take a short fixed time unless `trueSoundLengths` gives them their files' lengths.
    Driver(const std::filesystem::path& appDir, double width, int year = 2024,
           const std::function<void(const std::filesystem::path&)>& prepare = {},
           content::DownloadSetup downloads = {}, const Settings* services = nullptr,
           uint64_t seed = 7, AudioOutput* audio = nullptr, bool trueSoundLengths = false);
    ~Driver();

    TempDir storage;
    Engine engine;
    platform::FakeDevice device;
    std::unique_ptr<promo::LocalServices> services;
    std::unique_ptr<shell::MainDoc> doc;
    bool exited = false;
    // Before each turn, every transfer and unpacking finishes in real time, so that a run does not
    // depend on how fast the machine is; a transfer then takes no time on the virtual clock.
    bool settleEverything = false;

    // Runs the virtual clock forward by `ms`, turn by turn; throws when the app never lets the
    // clock reach its next moment.
    void run(double ms);
    // Runs until `done` holds, at most `ms`; false when it never did.
    bool runUntil(const std::function<bool()>& done, double ms = 20000);

    // The first visible clip of that name, depth first from the top of the display.
    Clip find(std::string_view name) const;
    std::vector<Clip> findAll(std::string_view name) const;
    // A press and release at the middle of the clip as it shows; throws when something else lies
    // on top there.
    void tap(const Clip& c);
    void tapAt(Point p);
    // A finger that moves `by` over `ms`, with a move every frame, then lets go.
    void drag(Point from, Point by, double ms);
    void back();
    // With ROZUV_SCREENSHOT_DIR set, writes what the screen shows as <name>-<width>.png there.
    void keep(const std::string& name);

    std::string scene() const { return doc->currentScene(); }
    const std::string& activity() const { return shell::MainDoc::current_activity; }
    bool onScreen(const Clip& c) const;
};

}  // namespace rz::play
