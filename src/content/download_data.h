#pragma once

// The content-pack engine: whether a pack is present in storage, and the download of one pack
// at a time from the content server into storage, with its panel when the child asked for it.
// One object lives for the whole run.
//
// A download ends in exactly one of these ways: "contentDownloadedForOther" on the display root
// once the pack is wholly in place; "againTryDownload" after the child's cancel, or after a
// failure (a damaged archive, a full disk) while its panel was up; the no-connection alert, whose
// Retry sends "retryDownload"; or silence, for a quiet download that failed or was abandoned.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/connection_check.h"
#include "content/download_panel.h"
#include "content/pack_list.h"
#include "content/pack_names.h"
#include "content/pack_transfer.h"
#include "content/unpacker.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace rz::platform {
class Device;
}

namespace rz::content {

inline constexpr std::string_view contentDownloadedForOther = "contentDownloadedForOther";
inline constexpr std::string_view againTryDownload = "againTryDownload";
inline constexpr std::string_view retryDownload = "retryDownload";

// What the engine needs from around it.
struct DownloadSetup
{
    Settings::Content content;
    std::array<std::string, 3> probes = Settings::defaults().probes;
    const platform::Device* device = nullptr;  // the unpacking way and the panel's screen
    FreeSpace freeSpace = [](const std::filesystem::path& p) { return platform::freeSpace(p); };
    double stallSeconds = 30;  // a transfer that sends nothing this long has failed
    double probeSeconds = 10;  // a probe site that has not answered by then is not there
};

class DownloadDataDocClass
{
  public:
    explicit DownloadDataDocClass(Engine& engine, DownloadSetup setup = {});
    ~DownloadDataDocClass();
    DownloadDataDocClass(const DownloadDataDocClass&) = delete;
    DownloadDataDocClass& operator=(const DownloadDataDocClass&) = delete;

    bool checkingFileInDevice(std::string_view name, std::string_view expectedCount = {}) const;
    int findInArray2(std::string_view name) const { return packs_.findInArray2(name); }

    // An ordinary pack; with `showPanel` the cover and the progress panel go up.
    void DownloadFiles(std::string_view name, bool downloadAll, bool showPanel = false,
                       std::string_view topic = {});
    // A story-game pack, always with the panel; its failed transfers go back to the bucket.
    void DownloadFilestory(std::string_view name, bool downloadAll, std::string_view kind);
    // Drops the download in flight without a word; an unpacking under way ends, with its pack
    // whole, but sends no completion.
    void abandonDownload();

    std::filesystem::path root() const;
    bool busy() const { return stage_ != Stage::Idle || pending_.has_value(); }
    bool unpacking() const { return stage_ == Stage::Unpacking; }

    // The current download, as the shell and the panel read it.
    std::string _getName;
    std::string checkstory;       // "" for an ordinary pack, else the kind ("StoryGames")
    std::string categoryClicked;  // the topic the request came from; changes nothing
    bool downloadingall = false;  // changes nothing
    std::uint64_t fileSizeByCode = 0;
    int nPercent = 0;
    // The pack whose completion was announced last.
    std::string downloadedName;

    const PackList& packList() const { return packs_; }
    const ConnectionCheck& monitor() const { return monitor_; }
    const PackTransfer& transfer() const { return transfer_; }
    const Unpacker& unzip() const { return unpacker_; }
    const DownloadPanel& panel() const { return panel_; }
    // The panel back on top, over an item that came onto the display after it.
    void raisePanel() { panel_.raise(); }

  private:
    struct Request
    {
        std::string name;
        std::string kind;
        bool downloadAll = false;
        bool withPanel = false;
        std::string topic;
    };
    enum class Stage
    {
        Idle,
        Checking,
        Transferring,
        Unpacking,
    };

    void request(Request r);
    void begin(Request r);
    void pollNetwork(bool on);
    void checkStatus(bool available);
    void onProgress(std::uint64_t received, std::uint64_t total);
    void writeAirFile();
    void unzipFinished(bool ok);
    void showNoInternetConn();
    void cancelDownload();
    void cancelWaiting();
    void failDownload(const std::string& why);
    void stopNetwork();
    void startWaiting();
    bool panelIsActive() const { return active_ && active_->withPanel && !panelForPending_; }

    Engine& engine_;
    DownloadSetup setup_;
    Owner owner_;
    Owner pollOwner_;
    platform::Http http_;
    PackList packs_;
    ConnectionCheck monitor_;
    PackTransfer transfer_;
    Unpacker unpacker_;
    DownloadPanel panel_;

    Stage stage_ = Stage::Idle;
    std::optional<Request> active_;
    bool abandoned_ = false;
    std::filesystem::path zipFileStoragePath;
    std::optional<Request> pending_;  // asked for while an unpacking runs; starts after it
    bool panelForPending_ = false;
};

}  // namespace rz::content
