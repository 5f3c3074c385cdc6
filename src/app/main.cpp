// The app: a window with mouse, touch and sound, the engine on the real clock, and the shell.
//
//     rozuv [--window WxH] [--fullscreen] [--storage DIR] [--settings FILE] [--verbose]

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "shell/main_doc.h"

namespace fs = std::filesystem;
using namespace rz;

namespace {

fs::path exeDir()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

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

// Where stage units land in the window: scaled to fit, bars outside 4:3 to 21:9.
struct Fit
{
    double scale = 1;
    Point offset;
};

Fit fit(const platform::Window& w, const Engine& e)
{
    Fit f;
    f.scale = std::min(w.width() / e.width(), w.height() / e.height());
    f.offset = {(w.width() - e.width() * f.scale) / 2, (w.height() - e.height() * f.scale) / 2};
    return f;
}

void clear(const Surface& s)
{
    for (int y = 0; y < s.height; ++y) std::memset(s.pixels + size_t(y) * size_t(s.stride), 0, size_t(s.width) * 4);
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "rozuv: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Tamsel Rozuv 2: learning games for children of six to eight"};
    std::string windowSize = "1280x720";
    bool fullscreen = false, verbose = false, version = false;
    fs::path storage, settingsFile;
    cli.add_option("--window", windowSize, "window size in pixels, WxH")->default_str("1280x720");
    cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    cli.add_option("--storage", storage, "where downloads and records are kept")
        ->default_str("the user's data folder");
    cli.add_option("--settings", settingsFile, "the settings file (JSON)");
    cli.add_flag("--verbose", verbose, "log what the app does");
    cli.add_flag("--version", version, "print the version and stop");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (version) {
        std::printf("rozuv %s\n", platform::DesktopDevice().appVersion().c_str());
        return 0;
    }
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);

    std::smatch m;
    if (!std::regex_match(windowSize, m, std::regex(R"((\d{2,5})x(\d{2,5}))")))
        return fail("--window wants WIDTHxHEIGHT, such as 1280x720, not '" + windowSize + "'");
    platform::WindowOptions wo;
    wo.width = std::stoi(m[1]);
    wo.height = std::stoi(m[2]);
    wo.fullscreen = fullscreen;

    fs::path appDir = (exeDir() / ".." / "app").lexically_normal();
    std::error_code ec;
    if (!fs::is_regular_file(appDir / std::string(shell::mainMoviePath), ec))
        return fail("no app folder at " + appDir.string() + " (build the content first)");

    Settings settings;
    if (!settingsFile.empty()) {
        try {
            settings = Settings::load(settingsFile);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
    }
    if (storage.empty()) storage = platform::userDataDir();
    fs::create_directories(storage, ec);
    if (ec) return fail("cannot make the storage folder " + storage.string() + ": " + ec.message());

    std::unique_ptr<platform::Window> window;
    try {
        window = platform::Window::open(wo);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    auto audio = platform::SdlAudio::open();

    EngineConfig cfg;
    cfg.screenWidth = Engine::H * window->width() / std::max(1, window->height());
    cfg.appDir = appDir;
    cfg.storageDir = storage;
    cfg.audio = audio.get();
    cfg.seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    cfg.soundLength = [](const fs::path& f) {
        auto bytes = platform::readFile(f);
        return bytes ? platform::mp3DurationMs(*bytes) : -1.0;
    };
    Engine engine(cfg);
    Renderer renderer;
    WindowDevice device(*window);

    bool running = true;
    std::unique_ptr<shell::MainDoc> doc;
    try {
        doc = std::make_unique<shell::MainDoc>(
            engine, shell::Host{device, storage, settings.links, [&] { running = false; }});
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    doc->start();

    auto t0 = std::chrono::steady_clock::now();
    auto now = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    };
    Fit f = fit(*window, engine);
    bool redraw = true;
    auto toStage = [&](double x, double y) {
        return Point{(x - f.offset.x) / f.scale, (y - f.offset.y) / f.scale};
    };
    while (running) {
        while (auto ev = window->pollEvent()) {
            using T = platform::InputEvent::Type;
            switch (ev->type) {
                case T::PointerDown:
                    engine.pointerDown(toStage(ev->x, ev->y));
                    break;
                case T::PointerMove:
                    engine.pointerMove(toStage(ev->x, ev->y));
                    break;
                case T::PointerUp:
                    engine.pointerUp(toStage(ev->x, ev->y));
                    break;
                case T::PointerCancel:
                    engine.pointerCancel();
                    break;
                case T::Back:
                    engine.backKey();
                    break;
                case T::Quit:
                    running = false;
                    break;
                case T::Deactivate:
                    engine.dispatch("deactivate");
                    break;
                case T::Activate:
                    engine.dispatch("activate");
                    break;
                case T::Resize:
                case T::Redraw:
                    redraw = true;
                    break;
            }
        }
        if (!running) break;
        engine.turn(now());
        if (redraw || engine.needsDraw()) {
            Surface s = window->frame();
            if (redraw) {
                f = fit(*window, engine);
                clear(s);
            }
            renderer.draw(engine, s, f.scale, f.offset);
            window->present();
            engine.markDrawn();
            redraw = false;
        }
        double wait = std::clamp(engine.nextWake() - now(), 0.0, 250.0);
        if (wait > 0) window->waitEvent(wait);
    }
    doc.reset();
    return 0;
}
