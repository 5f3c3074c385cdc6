#include "app/app.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <spdlog/spdlog.h>

#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "promo/local_services.h"

namespace rz::app {

namespace fs = std::filesystem;

fs::path defaultAppDir()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    fs::path dir = ec ? fs::current_path() : self.parent_path();
    return (dir / ".." / "app").lexically_normal();
}

namespace {

// The desktop stands in for a phone: its screen is the window the app runs in.
class WindowDevice final : public platform::Device
{
  public:
    explicit WindowDevice(const platform::Window& w) : window_(w) {}
    std::string platformName() const override { return desktop_.platformName(); }
    std::string manufacturer() const override { return desktop_.manufacturer(); }
    std::string appVersion() const override { return desktop_.appVersion(); }
    platform::Resolution screenResolution() const override
    {
        return {window_.width(), window_.height()};
    }
    int localYear() const override { return desktop_.localYear(); }
    bool supportsImmersive() const override { return false; }
    bool openUrl(std::string_view url, std::string_view windowName) override
    {
        return desktop_.openUrl(url, windowName);
    }

  private:
    const platform::Window& window_;
    platform::DesktopDevice desktop_;
};

constexpr double slowTurnMs = 50;  // logged with --verbose

// Where stage units land in the window: scaled to fit, with bars beyond 4:3 and 21:9.
struct Fit
{
    double scale = 1;
    Point offset;
};

}  // namespace

struct App::Impl
{
    std::unique_ptr<WindowDevice> device;
    std::unique_ptr<promo::LocalServices> services;  // adverts, remote switch, analytics
    Renderer renderer;
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    double longestTurn = 0;
    Fit fit;
    bool redraw = true;
    bool shown = false;  // the first picture has been presented
    // In the background nobody sees the window: the app runs on, and draws all again on return.
    bool background = false;
};

App::App(const Options& o) : impl_(std::make_unique<Impl>())
{
    startFontSetUp();
    impl_->renderer.setPictureWait(Renderer::loopPictureWaitMs);
    // Loading the network library would compete with the start for the dynamic loader's lock.
    platform::Http::holdLoading(true);
    fs::path appDir = o.appDir.empty() ? defaultAppDir() : o.appDir;
    std::error_code ec;
    if (!fs::is_directory(appDir, ec))
        throw std::runtime_error("no app folder at " + appDir.string() +
                                 " (the content build makes it)");
    Settings settings;
    if (!o.settings.empty()) settings = Settings::load(o.settings);
    fs::path storage = o.storage.empty() ? platform::userDataDir() : o.storage;
    fs::create_directories(storage, ec);
    if (ec)
        throw std::runtime_error("cannot make the storage folder " + storage.string() + ": " +
                                 ec.message());

    platform::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    window_ = platform::Window::open(wo);
    audio_ = std::make_unique<platform::AsyncAudio>();
    impl_->device = std::make_unique<WindowDevice>(*window_);
    spdlog::debug("window open {:.0f} ms after the app began", now());

    EngineConfig cfg;
    cfg.screenWidth = Engine::H * window_->width() / std::max(1, window_->height());
    cfg.appDir = appDir;
    cfg.storageDir = storage;
    cfg.audio = audio_.get();
    cfg.seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    cfg.soundLength = [](const fs::path& f) {
        auto bytes = platform::readFile(f);
        return bytes ? platform::mp3DurationMs(*bytes) : -1.0;
    };
    // On the real clock a turn never waits for a movie: frames go on while it is read.
    cfg.awaitLoads = false;
    engine_ = std::make_unique<Engine>(cfg);
    impl_->services =
        std::make_unique<promo::LocalServices>(*engine_, *impl_->device, settings, storage);
    doc_ = std::make_unique<shell::MainDoc>(
        *engine_, shell::Host{*impl_->device, storage, settings.links, [this] { running_ = false; },
                              content::DownloadSetup{settings.content, settings.probes}});
    doc_->start();
    spdlog::debug("shell started {:.0f} ms after the app began", now());
}

App::~App()
{
    doc_.reset();
    impl_->services.reset();
    engine_.reset();
    platform::Http::holdLoading(false);
}

double App::now() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - impl_->t0)
        .count();
}

bool App::step(double maxSleepMs)
{
    Engine& e = *engine_;
    Fit& f = impl_->fit;
    auto toStage = [&](double x, double y) {
        return Point{(x - f.offset.x) / f.scale, (y - f.offset.y) / f.scale};
    };
    double began = now();
    e.wokeAt(began);
    bool unfinished = false;
    while (auto ev = window_->pollEvent()) {
        using T = platform::InputEvent::Type;
        switch (ev->type) {
            case T::PointerDown:
                e.pointerDown(toStage(ev->x, ev->y));
                break;
            case T::PointerMove:
                e.pointerMove(toStage(ev->x, ev->y));
                break;
            case T::PointerUp:
                e.pointerUp(toStage(ev->x, ev->y));
                break;
            case T::PointerCancel:
                e.pointerCancel();
                break;
            case T::Back:
                e.backKey();
                break;
            case T::Quit:
                running_ = false;
                break;
            // Minimising and restoring are the phone's background and foreground.
            case T::Deactivate:
                impl_->background = true;
                e.dispatch("deactivate");
                break;
            case T::Activate:
                impl_->background = false;
                impl_->redraw = true;
                e.dispatch("activate");
                break;
            case T::Resize:
            case T::Redraw:
                impl_->redraw = true;
                break;
        }
    }
    if (!running_) return false;
    e.turn(now());
    if (!impl_->background && (impl_->redraw || e.needsDraw())) {
        Surface s = window_->frame();
        if (impl_->redraw) {
            f.scale = std::min(s.width / e.width(), s.height / e.height());
            f.offset = {(s.width - e.width() * f.scale) / 2, (s.height - e.height() * f.scale) / 2};
            for (int y = 0; y < s.height; ++y)
                std::memset(s.pixels + size_t(y) * size_t(s.stride), 0, size_t(s.width) * 4);
        }
        Repaint r = impl_->renderer.draw(e, s, f.scale, f.offset,
                                         impl_->redraw ? Target::Fresh : Target::Kept);
        if (r.whole) {
            window_->present();
        } else if (!r.nothing()) {
            window_->present(r.rects);
        }
        if (e.frameCount() > 0 && !impl_->shown) {
            impl_->shown = true;
            spdlog::debug("first picture {:.0f} ms after the app began", now());
        }
        unfinished = r.unfinished;
        if (!unfinished) e.markDrawn();
        impl_->redraw = false;
    }
    // The first turn has drawn the first picture (unless the app began in the background).
    platform::Http::holdLoading(false);
    if (!running_) return false;
    // Turns that hold the loop past a frame or two, and the longest so far.
    double took = now() - began;
    if (took > slowTurnMs) spdlog::debug("a turn of {:.1f} ms", took);
    if (took > impl_->longestTurn) {
        impl_->longestTurn = took;
        spdlog::debug("longest turn so far {:.1f} ms", took);
    }
    double wait = std::clamp(e.sleepUntil() - now(), 0.0, maxSleepMs);
    // What a draw left for later is drawn a frame on, even on a still screen.
    if (unfinished) wait = std::min(wait, 1000.0 / std::max(e.frameRate(), 1.0));
    if (wait > 0) window_->waitEvent(wait);
    return running_;
}

bool App::screenshot(const fs::path& png)
{
    return writePng(window_->frame(), png);
}

}  // namespace rz::app
