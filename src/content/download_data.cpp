#include "content/download_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/device.h"
#include "platform/files.h"

namespace rz::content {

namespace fs = std::filesystem;

namespace {

PackPlaces placesOf(const Settings::Content& c)
{
    return {c.lookupUrl(), c.webFolderUrl(), c.bucketBase};
}

}  // namespace

DownloadDataDocClass::DownloadDataDocClass(Engine& engine, DownloadSetup setup)
    : engine_(engine),
      setup_(std::move(setup)),
      monitor_(http_, setup_.probes, setup_.probeSeconds),
      transfer_(http_, placesOf(setup_.content), setup_.stallSeconds),
      unpacker_(engine, setup_.freeSpace),
      panel_(engine, panelScreen(engine, setup_.device))
{
    // What a run that was killed while unpacking left behind goes first: its pack never got
    // into place, so nothing else refers to it.
    unpacker_.clearLeftovers(root());
    engine_.later([this] {
        if (auto xml = platform::readFile(engine_.appDir() / "filemanager.xml"))
            packs_.read(*xml);
        else
            spdlog::debug("filemanager.xml cannot be read");
    });
}

DownloadDataDocClass::~DownloadDataDocClass()
{
    stopNetwork();
}

fs::path DownloadDataDocClass::root() const
{
    return engine_.storageDir() / std::string(swfPathString);
}

bool DownloadDataDocClass::checkingFileInDevice(std::string_view name,
                                                std::string_view expectedCount) const
{
    return content::checkingFileInDevice(root(), name, expectedCount);
}

void DownloadDataDocClass::DownloadFiles(std::string_view name, bool downloadAll, bool showPanel,
                                         std::string_view topic)
{
    request({std::string(name), "", downloadAll, showPanel, std::string(topic)});
}

void DownloadDataDocClass::DownloadFilestory(std::string_view name, bool downloadAll,
                                             std::string_view kind)
{
    request({std::string(name), std::string(kind), downloadAll, true, ""});
}

// A request replaces the download in flight, without an event. One that comes while a pack is
// being unpacked waits for it: the unpacking is never disturbed.
void DownloadDataDocClass::request(Request r)
{
    if (stage_ == Stage::Unpacking) {
        if (r.withPanel) {
            panel_.addBgCoverForDownload();
            panel_.showProgress(packs_.displayName(r.name), [this] { cancelWaiting(); });
            panelForPending_ = true;
        } else if (panelForPending_) {
            panel_.takeDown();
            panelForPending_ = false;
        }
        pending_ = std::move(r);
        return;
    }
    bool hadPanel = panelIsActive();
    stopNetwork();
    active_.reset();
    stage_ = Stage::Idle;
    if (hadPanel && !r.withPanel) panel_.takeDown();
    begin(std::move(r));
}

void DownloadDataDocClass::begin(Request r)
{
    _getName = r.name;
    checkstory = r.kind;
    categoryClicked = r.topic;
    downloadingall = r.downloadAll;
    fileSizeByCode = 0;
    nPercent = 0;
    abandoned_ = false;
    zipFileStoragePath.clear();
    active_ = std::move(r);
    stage_ = Stage::Checking;
    if (active_->withPanel) {
        panel_.addBgCoverForDownload();
        panel_.showProgress(packs_.displayName(active_->name), [this] { cancelDownload(); });
    }
    if (!packFolder(root(), active_->name)) {
        // A name that could lead out of storage is never fetched.
        engine_.delay(owner_, 0, [this] { failDownload("a pack name that leaves its folder"); });
        return;
    }
    pollNetwork(true);
    monitor_.CheckConnection([this](bool available) { checkStatus(available); });
}

void DownloadDataDocClass::pollNetwork(bool on)
{
    pollOwner_.cancelAll();
    if (!on) return;
    engine_
        .timer(pollOwner_, 10, 0,
               [this] {
                   transfer_.tick();
                   http_.poll();
               })
        .start();
}

void DownloadDataDocClass::checkStatus(bool available)
{
    if (!available) return showNoInternetConn();
    stage_ = Stage::Transferring;
    zipFileStoragePath = unpackFolder(root(), active_->name) / (active_->name + ".zip");
    std::error_code ec;
    fs::create_directories(zipFileStoragePath.parent_path(), ec);
    platform::removeTree(zipFileStoragePath);
    platform::removeTree(zipFileStoragePath.string() + ".part");
    fs::path storage = root();
    // An archive far over the size the list declares is cut off as it arrives, not stored.
    std::optional<std::uint64_t> declared = packs_.declaredSize(active_->name);
    transfer_.start(
        active_->name, active_->kind == "StoryGames", zipFileStoragePath,
        [this, storage, declared]() -> std::optional<std::uint64_t> {
            auto room = setup_.freeSpace ? setup_.freeSpace(storage) : std::nullopt;
            if (!declared) return room;
            return std::min(room.value_or(UINT64_MAX), maxArchive(*declared));
        },
        {.onProgress = [this](std::uint64_t got, std::uint64_t total) { onProgress(got, total); },
         // A transfer that starts again can be cancelled again, even after it reached 100 %.
         .onRestart =
             [this] {
                 if (panelIsActive()) panel_.enableCancel();
             },
         .onLoaded = [this] { writeAirFile(); },
         .onNoRoom = [this] { failDownload("the pack does not fit in storage"); }});
}

void DownloadDataDocClass::onProgress(std::uint64_t received, std::uint64_t total)
{
    try {
        fileSizeByCode = total;
        nPercent = percentOf(received, total);
        if (total > 500 && panelIsActive()) panel_.addDownloadPanel(nPercent, total);
    } catch (const std::exception& e) {
        spdlog::debug("progress: {}", e.what());
    }
}

// The transfer wrote the archive beside the packs as it arrived; it is unpacked from there.
void DownloadDataDocClass::writeAirFile()
{
    stopNetwork();
    stage_ = Stage::Unpacking;
    UnpackJob job{active_->name,
                  zipFileStoragePath,
                  root(),
                  unpackFolder(root(), active_->name),
                  unpackWayFor(setup_.device ? setup_.device->platformName() : "ANDROID"),
                  packs_.declaredSize(active_->name)};
    unpacker_.start(
        std::move(job),
        [this] {
            if (panelIsActive()) panel_.disableCancel();
        },
        [this](bool ok, const std::string& why) {
            if (ok) return unzipFinished(true);
            failDownload(why);
        });
}

void DownloadDataDocClass::unzipFinished(bool)
{
    if (panelIsActive()) panel_.takeDown();
    std::string name = active_->name;
    bool announce = !abandoned_;
    active_.reset();
    stage_ = Stage::Idle;
    std::optional<Request> waiting = std::exchange(pending_, std::nullopt);
    bool waitingPanel = std::exchange(panelForPending_, false);
    if (announce) {
        downloadedName = name;
        engine_.dispatch(contentDownloadedForOther);
    }
    // The shell may have asked for another pack on hearing of this one; that request wins.
    if (waiting && stage_ == Stage::Idle) {
        begin(std::move(*waiting));
    } else if (waitingPanel && !panelIsActive()) {
        panel_.takeDown();
    }
}

void DownloadDataDocClass::showNoInternetConn()
{
    bool withPanel = panelIsActive();
    stopNetwork();
    active_.reset();
    stage_ = Stage::Idle;
    if (!withPanel) return;
    panel_.showNoInternetConn([] {}, [this] { engine_.dispatch(retryDownload); });
}

void DownloadDataDocClass::cancelDownload()
{
    stopNetwork();
    active_.reset();
    stage_ = Stage::Idle;
    panel_.takeDown();
    engine_.dispatch(againTryDownload);
}

void DownloadDataDocClass::cancelWaiting()
{
    pending_.reset();
    panelForPending_ = false;
    panel_.takeDown();
    engine_.dispatch(againTryDownload);
}

// A damaged archive, a full disk, a bad name: nothing of the pack stays, nothing is announced,
// and a child watching the panel is let go as after a cancel. An abandoned download's panel
// goes too, without a word.
void DownloadDataDocClass::failDownload(const std::string& why)
{
    spdlog::warn("download of {} failed: {}", active_ ? active_->name : "", why);
    bool withPanel = panelIsActive();
    bool announce = withPanel && !abandoned_;
    stopNetwork();
    if (!zipFileStoragePath.empty()) {
        platform::removeTree(zipFileStoragePath);
        platform::removeTree(zipFileStoragePath.string() + ".part");
    }
    active_.reset();
    stage_ = Stage::Idle;
    if (withPanel) panel_.takeDown();
    if (announce) engine_.dispatch(againTryDownload);
    if (stage_ == Stage::Idle) startWaiting();
}

void DownloadDataDocClass::startWaiting()
{
    if (!pending_) return;
    Request r = std::move(*pending_);
    pending_.reset();
    panelForPending_ = false;
    begin(std::move(r));
}

void DownloadDataDocClass::stopNetwork()
{
    monitor_.stop();
    transfer_.stop();
    pollNetwork(false);
    owner_.cancelAll();
}

void DownloadDataDocClass::abandonDownload()
{
    if (pending_) {
        if (panelForPending_) panel_.takeDown();
        pending_.reset();
        panelForPending_ = false;
    }
    if (stage_ == Stage::Unpacking) {
        abandoned_ = true;
        return;
    }
    if (stage_ == Stage::Idle) return;
    if (panelIsActive()) panel_.takeDown();
    stopNetwork();
    active_.reset();
    stage_ = Stage::Idle;
}

}  // namespace rz::content
