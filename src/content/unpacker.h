#pragma once

// Unpacking a pack's archive into storage, so that a pack is either wholly there or not at all.
// The archive is unpacked aside into a working folder, checked, and only then moved into place,
// its sounds first and its pack folder last, each folder in one rename. Two ways, chosen by the
// device: entry by entry on the loop (at most 32 entries a frame, only movies, sounds and XML),
// or the whole archive at once off the loop, every file entry, as the phone's own unzip does.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/engine.h"

namespace rz::platform {
class ZipReader;
struct ZipEntry;
}  // namespace rz::platform

namespace rz::content {

enum class UnpackWay
{
    EntryByEntry,
    WholeArchive,
};
// iOS has its own unzip; everything else is unpacked entry by entry.
UnpackWay unpackWayFor(std::string_view platformName);

using FreeSpace = std::function<std::optional<std::uint64_t>(const std::filesystem::path&)>;

// The working folder under the storage root, and the clean-up of what a killed run left there.
inline constexpr std::string_view workFolder = ".unpacking";
void removeLeftovers(const std::filesystem::path& root);

struct UnpackJob
{
    std::string name;                   // the pack name the archive must carry
    std::filesystem::path archive;      // the stored archive
    std::filesystem::path root;         // the storage root, where the working folder lies
    std::filesystem::path destination;  // where the archive's paths are relative to
    UnpackWay way = UnpackWay::EntryByEntry;
};

class Unpacker
{
  public:
    static constexpr int entriesPerFrame = 32;

    Unpacker(Engine& engine, FreeSpace freeSpace);
    ~Unpacker();
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    // `started` runs once the archive has opened; `done` once, on a later turn, with whether the
    // pack is now in place. On failure nothing of it is left in storage.
    void start(UnpackJob job, std::function<void()> started,
               std::function<void(bool ok, std::string why)> done);
    bool running() const { return job_.has_value(); }
    // The whole-archive way's thread is still at work.
    bool working() const { return worker_.joinable() && !workerDone_; }

    int numFiles = 0;        // entries handled so far (entry by entry)
    bool unzipDone = false;  // the reader has read the whole archive

  private:
    void setupZipPC();
    void onEnterUnzipFrame();
    void setupZip();
    void onComplete2();
    void finish(bool ok, std::string why);

    Engine& engine_;
    FreeSpace freeSpace_;
    Owner owner_;
    std::optional<UnpackJob> job_;
    std::function<void()> started_;
    std::function<void(bool, std::string)> done_;
    std::unique_ptr<platform::ZipReader> zip_;
    std::filesystem::path work_;

    // The whole-archive way runs on a thread of its own and reports through these.
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::atomic<bool> stopWorker_{false};
    std::string workerError_;
};

}  // namespace rz::content
