/*
 * Puts library art on the engine's stage for a download: a dimming cover, a progress panel that
 * can turn into the no-connection alert, and a separate low-storage alert built from the same art.
 * In DownloadPanel, showProgress has to come first, because addDownloadPanel and
 * showNoInternetConn return at once while _MainProgress is empty. Button handlers are tied to
 * owner_, and teardown cancels them before it drops the clips. Both destructors run that teardown,
 * so the art leaves the display with its object.
 */
#include "content/download_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/sizing.h"
#include "platform/device.h"

namespace rz::content {

namespace {

Clip coverOver(Engine& engine, PanelScreen s)
{
    Clip cover = engine.createFromLibrary("cover");
    engine.stage().addChild(cover);
    scalingwidth(cover, 1, s.W);
    // Measured after the width has been fitted, so the height is stretched only when the cover
    // would still leave part of the screen bare.
    if (cover.height() < s.H) scalingheight(cover, 1, s.H);
    // Its middle at the screen's, wherever the art keeps its origin.
    Rect b = cover.bounds(engine.stage());
    // Shifts by the distance between the two centres: with W 1024 and the art's centre at x = 0,
    // the cover moves 512 to the right.
    cover.moveTo({cover.x() + s.W / 2 - b.centre().x, cover.y() + s.H / 2 - b.centre().y});
    return cover;
}

}  // namespace

PanelScreen panelScreen(const Engine& engine, const platform::Device* device)
{
    PanelScreen s{engine.width(), engine.height()};
    if (device && (device->platformName() == "IOS" || device->platformName() == "ANDROID")) {
        platform::Resolution r = device->screenResolution();
        // Sorting the sides makes the result the same however the device is held. With a stage 768
        // high, a 2000 x 1000 screen gives W = 768 * 2000 / 1000 = 1536. A shorter side of 0 keeps
        // the stage's own size and avoids the division.
        double longer = std::max(r.width, r.height), shorter = std::min(r.width, r.height);
        // The stage is always H high; the device's shape gives the width.
        if (shorter > 0) s = {engine.height() * longer / shorter, engine.height()};
    }
    if (s.H > s.W) std::swap(s.W, s.H);
    return s;
}

std::string sizeText(std::uint64_t bytes)
{
    // The division below drops the remainder, so 2097151 bytes, one short of two mebibytes, reads
    // "1 MB".
    if (bytes < 1048576) return "< 1 MB";
    return fmt::format("{} MB", bytes / 1048576);
}

int percentOf(std::uint64_t loaded, std::uint64_t total)
{
    // An unknown or empty total reads as 0 % instead of dividing by zero. Otherwise 2 of 3 gives
    // 66.67 + 0.5, floored to 67.
    if (total == 0) return 0;
    return int(std::floor(double(loaded) / double(total) * 100 + 0.5));
}

DownloadPanel::DownloadPanel(Engine& engine, PanelScreen screen) : engine_(engine), screen_(screen)
{}

DownloadPanel::~DownloadPanel()
{
    takeDown();
}

void DownloadPanel::addBgCoverForDownload()
{
    if (!bgCover) bgCover = coverOver(engine_, screen_);
}

void DownloadPanel::removeDownloadBg()
{
    if (bgCover) bgCover.removeFromParent();
    bgCover = Clip();
}

void DownloadPanel::showProgress(std::string_view displayName, std::function<void()> onCancel)
{
    // A panel already up is reused and keeps its first "Downloading" text; only the parts and the
    // cancel handler below are set again.
    if (!_MainProgress) {
        _MainProgress = engine_.createFromLibrary("MainProcBar");
        _MainProgress.setName("MainProgress");
        _MainProgress.gotoAndStop(1);
        engine_.stage().addChild(_MainProgress);
        scalingheight(_MainProgress, 1.05, screen_.H);
        if (_MainProgress.width() < screen_.W) scalingwidth(_MainProgress, 1, screen_.W);
        _MainProgress.moveTo({screen_.W / 2, screen_.H});
        part("procBar").setWidth(1);
        part("downloadingText1").setText(fmt::format("Downloading {}", displayName));
    }
    for (auto name : {"downloadingText2", "procBar", "OkBtn", "RetryBtn"}) part(name).hide();
    for (auto name : {"procBg", "proBorder", "cancelBtn"}) part(name).show();
    // Must be stored before enableCancel, which does nothing without a handler.
    onCancel_ = std::move(onCancel);
    enableCancel();
    Clip bar = part("mainProcBar");
    bar.gotoAndStop(50);
    bar.show();
    // procBar acts as the mask of mainProcBar, so widening it in addDownloadPanel uncovers more of
    // the bar.
    bar.setMask(part("procBar"));
}

void DownloadPanel::addDownloadPanel(int percent, std::uint64_t total)
{
    if (!_MainProgress) return;
    part("pertext").setText(fmt::format("{}%", percent));
    Clip bar = part("procBar");
    bar.show();
    // At 50 % of a procBg 400 wide the mask is 200 wide; a negative percentage is held at 0.
    bar.setWidth(std::max(0.0, percent * part("procBg").width() / 100));
    // Rounding makes percentOf return 100 for 999 of 1000, so cancel can go off slightly before
    // the last byte.
    if (percent >= 100) disableCancel();
    // The size is written once per panel, from the first report's total; removeProgress clears the
    // flag for the next panel.
    if (!filesizeentered) {
        filesizeentered = true;
        part("sizetext").setText(sizeText(total));
    }
}

void DownloadPanel::disableCancel()
{
    cancelEnabled_ = false;
    if (!_MainProgress) return;
    Clip cancel = part("cancelBtn");
    cancel.off(Pointer::Tap, owner_, "cancel");
    cancel.setAlpha(0.5);
}

void DownloadPanel::enableCancel()
{
    if (!_MainProgress || !onCancel_) return;
    cancelEnabled_ = true;
    Clip cancel = part("cancelBtn");
    cancel.setAlpha(1);
    cancel.onTap(
        owner_,
        [this] {
            // Detached first: the handler ends the download and takes this panel down.
            disableCancel();
            // Calls a copy, because taking the panel down clears onCancel_ and would destroy the
            // function while it is still running.
            if (auto f = onCancel_) f();
        },
        "cancel");
}

void DownloadPanel::showNoInternetConn(std::function<void()> ok, std::function<void()> retry)
{
    if (!_MainProgress) return;
    // Drops the cancel tap before the panel changes its role, leaving OK and Retry as the only
    // handlers on owner_.
    owner_.cancelAll();
    cancelEnabled_ = false;
    _MainProgress.gotoAndStop(2);
    part("downloadingText1").setText(noConnectionText);
    for (auto name : {"procBar", "procBg", "proBorder", "mainProcBar", "pertext", "sizetext",
                      "cancelBtn", "downloadingText2"}) {
        part(name).hide();
    }
    Clip okBtn = part("OkBtn"), retryBtn = part("RetryBtn");
    okBtn.show();
    retryBtn.show();
    okBtn.onTap(owner_, [this, ok] {
        takeDown();
        if (ok) ok();
    });
    retryBtn.onTap(owner_, [this, retry] {
        // The alert goes first, so a retry that calls showProgress builds a new panel instead of
        // reusing this one in its alert look.
        takeDown();
        if (retry) retry();
    });
}

void DownloadPanel::raise()
{
    // The cover is added before the panel; the other order would leave the panel underneath it.
    if (bgCover) engine_.stage().addChild(bgCover);
    if (_MainProgress) engine_.stage().addChild(_MainProgress);
}

void DownloadPanel::removeProgress()
{
    owner_.cancelAll();
    onCancel_ = nullptr;
    cancelEnabled_ = false;
    if (_MainProgress) _MainProgress.removeFromParent();
    _MainProgress = Clip();
    filesizeentered = false;
}

void DownloadPanel::takeDown()
{
    removeProgress();
    removeDownloadBg();
}

SpaceAlert::SpaceAlert(Engine& engine, PanelScreen screen) : engine_(engine), screen_(screen) {}

SpaceAlert::~SpaceAlert()
{
    alertokclicked();
}

void SpaceAlert::lessSpaceAlert()
{
    if (panel_) return;
    cover_ = coverOver(engine_, screen_);
    panel_ = engine_.createFromLibrary("MainProcBar");
    panel_.gotoAndStop(1);
    engine_.stage().addChild(panel_);
    scalingwidth(panel_, 1, screen_.W);
    panel_.moveTo({screen_.W / 2, screen_.H});
    Clip bar = panel_.child("mainProcBar");
    bar.gotoAndStop(1);
    bar.hide();
    panel_.child("downloadingText1").setText(noSpaceText);
    for (auto name : {"downloadingText2", "procBar", "procBg", "proBorder", "cancelBtn", "pertext"})
        panel_.child(name).hide();
    Clip ok = panel_.child("OkBtn");
    ok.show();
    ok.onTap(owner_, [this] { alertokclicked(); });
}

void SpaceAlert::raise()
{
    if (cover_) engine_.stage().addChild(cover_);
    if (panel_) engine_.stage().addChild(panel_);
}

void SpaceAlert::alertokclicked()
{
    owner_.cancelAll();
    if (panel_) panel_.removeFromParent();
    if (cover_) cover_.removeFromParent();
    // Emptying panel_ is what lets the next lessSpaceAlert through its first check.
    panel_ = cover_ = Clip();
}

}  // namespace rz::content
