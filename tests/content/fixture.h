#pragma once

// What the pack tests stand on: a content server on loopback whose answers each test chooses,
// zip archives made in the test (hostile ones too), and the download engine on a virtual clock
// over a storage folder of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/download_data.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "zip_maker.h"

namespace httplib {
class Server;
}

namespace rz::test {

namespace fs = std::filesystem;

struct TempDir
{
    TempDir();
    ~TempDir();
    fs::path path;
};

void writeFile(const fs::path& p, std::string_view bytes);
std::string readAll(const fs::path& p);
// Every regular file and link under `dir`, relative, sorted.
std::vector<std::string> listTree(const fs::path& dir);

// A small movie that plays: a clip of `frames` frames at its root.
std::string movieBytes(int frames = 4);

// A whole pack as the content build makes it: its movie, a voice and a sound of its own folder.
std::string packZip(const std::string& pack, const std::string& movie);

enum class Serve
{
    Whole,
    NotFound,  // with an error page of its own
    CutOff,    // all but the last byte, then the connection closes
    Stall,     // half, then nothing
};

class PackServer
{
  public:
    PackServer();
    ~PackServer();

    std::string origin;  // "http://127.0.0.1:PORT"
    std::string webFolder() const { return origin + "/TamselZoradAvarod/"; }
    std::string bucket() const { return origin + "/bucket/"; }

    // `path` as requested, e.g. "/bucket/X_Purchase.zip".
    void put(const std::string& path, std::string bytes, Serve how = Serve::Whole);
    void probe(int site, bool up);
    // The lookup's answer; nullopt makes it fail.
    void answer(std::optional<std::string> body);
    std::vector<std::string> requests() const;
    std::vector<std::string> zipRequests() const;  // only the archives asked for
    void clearLog();

  private:
    struct File
    {
        std::string bytes;
        Serve how;
    };
    mutable std::mutex mutex_;
    std::map<std::string, File> files_;
    std::vector<std::string> log_;
    bool probes_[3] = {true, true, true};
    std::optional<std::string> answer_;
    std::atomic<bool> stopping_{false};
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

// The engine and one download engine over a fresh storage folder, with the main movie's panel
// art and a cover in the library.
class Rig
{
  public:
    explicit Rig(PackServer& server, std::string platform = "ANDROID",
                 content::FreeSpace freeSpace = {});
    ~Rig();

    TempDir dir;
    fs::path app, storage, outside;
    platform::FakeDevice device;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<content::DownloadDataDocClass> doc;
    std::vector<std::string> events;
    double now = 0;

    fs::path root() const { return storage / std::string(content::swfPathString); }
    // The engine's next start over the same storage.
    void restart(content::FreeSpace freeSpace = {});
    // Turns the loop on a virtual clock, 10 ms a turn, giving the network real time too.
    bool runUntil(const std::function<bool()>& done, double realSeconds = 10);
    void runFor(double realSeconds);
    int count(std::string_view event) const;

    Clip panel() const;  // the download panel on the display, or an empty handle
    Clip cover() const;
    void tap(const Clip& c);  // a press and release at its middle, as the child does

    // A whole pack already in storage, and a sentinel beside storage that nothing may touch.
    void seedOldPack();
    void expectCleanStorage(const std::string& why) const;

  private:
    void build(content::FreeSpace freeSpace);
    PackServer& server_;
    std::string platform_;
    Owner owner_;
};

}  // namespace rz::test
