#pragma once

// Unpacking a pack's archive into storage, so that a pack is either wholly there or not at all.
// The archive is unpacked aside into a working folder, checked, and only then moved into place,
// its sounds first and its pack folder last, each folder in one rename. All of it runs on a
// thread of its own that the loop polls, so no turn waits for a large entry or for thousands of
// files. Two ways, chosen by the device: entry by entry (only movies, sounds and XML), or the
// whole archive, every file entry, as the phone's own unzip does. Before anything is written, an
// archive's entries and what they inflate to are held to the size the pack list declares and to
// the free space, which keeps its reserve.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/engine.h"

namespace rz::content {

enum class UnpackWay
{
    EntryByEntry,
    WholeArchive,
};
// iOS has its own unzip; everything else is unpacked entry by entry.
UnpackWay unpackWayFor(std::string_view platformName);

using FreeSpace = std::function<std::optional<std::uint64_t>(const std::filesystem::path&)>;

// What storage keeps free whatever a pack asks: the device needs it more than a game does.
inline constexpr std::uint64_t storageReserve = 220ull * 1048576;

// What an archive of a declared size may hold. A zip entry costs over 76 bytes of headers and our
// packs inflate to under 4 times their archive, so an honest pack stays well inside both; no
// pack may hold more than 131,072 entries, whose directory alone costs tens of MB to read.
std::uint64_t maxEntries(std::optional<std::uint64_t> declaredSize);
// The archive itself may outgrow its declared size a little, should the list lag behind a pack.
std::uint64_t maxArchive(std::uint64_t declaredSize);
std::uint64_t maxInflated(std::optional<std::uint64_t> declaredSize);

// The working folder under the storage root.
inline constexpr std::string_view workFolder = ".unpacking";

struct UnpackJob
{
    std::string name;                   // the pack name the archive must carry
    std::filesystem::path archive;      // the stored archive
    std::filesystem::path root;         // the storage root, where the working folder lies
    std::filesystem::path destination;  // where the archive's paths are relative to
    UnpackWay way = UnpackWay::EntryByEntry;
    std::optional<std::uint64_t> declaredSize;  // the pack list's size of the archive
    // Runs on the unpacking thread before each step of the move into place (each sound, each
    // pack folder, then the step that makes it final), so that a test can end the process there.
    std::function<void(std::size_t step)> beforeMove;
};

class Unpacker
{
  public:
    Unpacker(Engine& engine, FreeSpace freeSpace);
    ~Unpacker();
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    // Clears what a killed run left under `root`: stray archives at once; the working folder and
    // the sounds of a pack whose move into place never ended on the thread, which may have
    // thousands of files to remove. The next unpacking waits for it, turn by turn.
    void clearLeftovers(const std::filesystem::path& root);
    // `started` runs at once; `done` once, on a later turn, with whether the pack is now in place.
    // On failure nothing of it is left in storage.
    void start(UnpackJob job, std::function<void()> started,
               std::function<void(bool ok, std::string why)> done);
    bool running() const { return job_.has_value(); }
    // The thread is still at work, unpacking or clearing.
    bool working() const { return worker_.joinable() && !workerDone_; }

    int numFiles = 0;        // entries handled so far, as the loop last saw
    bool unzipDone = false;  // the reader has read the archive's directory

  private:
    void setupZip();           // starts the job's thread, either way
    void onEnterUnzipFrame();  // the loop's look at the thread
    void onComplete2();        // the thread has ended
    std::string unpackAll(const UnpackJob& job, const std::filesystem::path& work,
                          std::optional<std::uint64_t> room);
    void finish(bool ok, std::string why);

    Engine& engine_;
    FreeSpace freeSpace_;
    Owner owner_;
    std::optional<UnpackJob> job_;
    std::function<void()> started_;
    std::function<void(bool, std::string)> done_;
    std::filesystem::path work_;

    // The unpacking thread reports through these; its error is read only once it is done.
    std::thread worker_;
    bool unpacking_ = false;  // the thread at work is the job's, not the clearing
    std::atomic<bool> workerDone_{false};
    std::atomic<bool> stopWorker_{false};
    std::atomic<bool> opened_{false};
    std::atomic<int> handled_{0};
    std::string workerError_;
};

}  // namespace rz::content
