#pragma once

// What the child sees of a download: the dim cover over the screen and the panel `MainProcBar`
// with the pack's name, a progress bar, the percentage, the size and a cancel button; the same
// panel turns into the no-connection alert with OK and Retry. The art is library art of the
// main movie; this class gives its named children their roles.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace rz::platform {
class Device;
}

namespace rz::content {

inline constexpr std::string_view noConnectionText = "No Internet Connection Found.\nPlease check.";
inline constexpr std::string_view noSpaceText =
    "Enough storage space is not available on your device.";

// The landscape screen the panel is laid out on: from the device's screen on the phones, else
// the display root's; W is the longer side.
struct PanelScreen
{
    double W = 1024, H = 768;
};
PanelScreen panelScreen(const Engine& engine, const platform::Device* device);

// "< 1 MB" below a mebibyte, else the whole mebibytes and " MB".
std::string sizeText(std::uint64_t bytes);
// Loaded of total as a whole percentage, halves up.
int percentOf(std::uint64_t loaded, std::uint64_t total);

class DownloadPanel
{
  public:
    DownloadPanel(Engine& engine, PanelScreen screen);
    ~DownloadPanel();
    DownloadPanel(const DownloadPanel&) = delete;
    DownloadPanel& operator=(const DownloadPanel&) = delete;

    void addBgCoverForDownload();
    void removeDownloadBg();
    // The progress look, with "Downloading " and the display name, and cancel enabled.
    void showProgress(std::string_view displayName, std::function<void()> onCancel);
    // A progress report of a transfer larger than 500 bytes.
    void addDownloadPanel(int percent, std::uint64_t total);
    void disableCancel();
    void enableCancel();  // a transfer that failed at 100 % starts again
    void showNoInternetConn(std::function<void()> ok, std::function<void()> retry);
    void removeProgress();
    // Panel and cover down together, as they always go.
    void takeDown();

    bool shown() const { return bool(_MainProgress); }
    bool cancelEnabled() const { return cancelEnabled_; }
    // Back on top of the display, cover and panel, over what was put there since.
    void raise();

    Clip bgCover;
    Clip _MainProgress;
    bool filesizeentered = false;

  private:
    Clip part(std::string_view name) const { return _MainProgress.child(name); }

    Engine& engine_;
    PanelScreen screen_;
    Owner owner_;  // the buttons' handlers
    std::function<void()> onCancel_;
    bool cancelEnabled_ = false;
};

// The shell's storage-space alert on the same art: the message and OK, over a cover. One at a
// time: an alert due while one is shown leaves the one on screen.
class SpaceAlert
{
  public:
    SpaceAlert(Engine& engine, PanelScreen screen);
    ~SpaceAlert();
    SpaceAlert(const SpaceAlert&) = delete;
    SpaceAlert& operator=(const SpaceAlert&) = delete;

    void lessSpaceAlert();
    void alertokclicked();
    bool shown() const { return bool(panel_); }
    const Clip& panel() const { return panel_; }
    void raise();

  private:
    Engine& engine_;
    PanelScreen screen_;
    Owner owner_;
    Clip cover_, panel_;
};

}  // namespace rz::content
