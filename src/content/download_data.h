#pragma once

// The content-pack engine: whether a pack is present in storage, and downloading one from the
// content server into storage. One object lives for the whole run.

#include <filesystem>
#include <string>
#include <string_view>

namespace rz {
class Engine;
}

namespace rz::content {

// The storage root of the packs, below the app's storage folder.
inline constexpr std::string_view swfPathString = "com.TamselZoradAvarod.download/";

// Whether a pack-name entry (one pack, "a$2,b$3" or "pack^movie") is present under `root`, the
// storage root. Only reads the folder.
bool checkingFileInDevice(const std::filesystem::path& root, std::string_view entry,
                          std::string_view expectedCount = {});

class DownloadDataDocClass
{
  public:
    explicit DownloadDataDocClass(Engine& engine);
    ~DownloadDataDocClass();
    DownloadDataDocClass(const DownloadDataDocClass&) = delete;
    DownloadDataDocClass& operator=(const DownloadDataDocClass&) = delete;

    bool checkingFileInDevice(std::string_view entry, std::string_view expectedCount = {}) const;

    // Starts downloading a pack into storage. Its end is "contentDownloadedForOther" on the
    // display root; a cancel on the panel is "againTryDownload".
    void DownloadFiles(std::string_view entry, bool downloadAll, bool showPanel,
                       std::string_view topic);
    void DownloadFilestory(std::string_view entry, std::string_view folder);

    // Going back from an item abandons the transfer in flight; an unpacking that has begun ends.
    void abandonTransfer();

    std::filesystem::path root() const;

  private:
    Engine& engine_;
};

}  // namespace rz::content
