/*
 * Plays the app from code: a driver joins an engine, a fake device and the shell over a temporary
 * storage folder, then advances the virtual clock and injects pointer events. Taps, drags, the
 * back key and runUntil() pass time through run(), so waiting on real transfers is handled in one
 * place. Clips are looked up in the live display tree, and tap() checks them with the engine's hit
 * test before pressing. The promotion side is connected before the shell starts and released after
 * the shell is gone.
 */
#include "playtest/app_driver.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/http.h"
#include "promo/services.h"

namespace rz::play {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string tmpl = (fs::temp_directory_path() / "rozuv-shell-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, which is why the template is a mutable
    // string.
    path = mkdtemp(tmpl.data());
}

TempDir::~TempDir()
{
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
}

SilentPort::SilentPort()
{
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // The port is still zero at bind, so the system picks a free one and getsockname reads it
    // back. Nothing calls accept: the kernel completes connections from the listen backlog, and a
    // client then waits for a reply.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        throw std::runtime_error("no port on loopback");
    url = fmt::format("http://127.0.0.1:{}/", ntohs(a.sin_port));
}

SilentPort::~SilentPort()
{
    ::close(fd);
}

namespace {

EngineConfig configFor(const fs::path& appDir, const fs::path& storage, double width, uint64_t seed,
                       AudioOutput* audio, bool trueLengths)
{
    EngineConfig c;
    c.audio = audio;
    c.screenWidth = width;
    c.appDir = appDir;
    c.storageDir = storage;
    c.seed = seed;
    // Without an audio device a sound still takes time; a fixed length keeps runs short.
    c.soundLength = [trueLengths](const fs::path& f) {
        if (trueLengths) return platform::mp3DurationMs(platform::readFile(f).value_or(""));
        return f.string().find("/Music/") != std::string::npos ? 5000.0 : 400.0;
    };
    return c;
}

}  // namespace

// The engine's configuration reads storage.path, so storage must stay declared before engine in
// the class.
Driver::Driver(const fs::path& appDir, double width, int year,
               const std::function<void(const fs::path&)>& prepare,
               content::DownloadSetup downloads, const Settings* settings, uint64_t seed,
               AudioOutput* audio, bool trueSoundLengths)
    : engine(configFor(appDir, storage.path, width, seed, audio, trueSoundLengths))
{
    if (prepare) prepare(storage.path);
    if (settings) {
        services = std::make_unique<promo::LocalServices>(engine, device, *settings,
                                                          storage.path / "stores");
    } else {
        // No advert, configuration or promotion service: the promotion code keeps to this storage.
        promo::Services none;
        none.device = &device;
        none.storeDir = storage.path / "stores";
        promo::connect(engine, none);
    }
    device.year = year;
    device.resolution = {int(std::lround(width)), 768};
    device.immersive = true;
    shell::Host host{
        device, storage.path / "stores", {}, [this] { exited = true; }, std::move(downloads)};
    doc = std::make_unique<shell::MainDoc>(engine, host);
    doc->start();
}

Driver::~Driver()
{
    // The shell holds references into the engine and device, so it goes first; the promotion side
    // follows while the engine still exists. The storage folder, declared first, is removed last.
    doc.reset();
    if (services)
        services.reset();
    else
        promo::disconnect();
}

void Driver::run(double ms)
{
    double end = engine.now() + ms;
    // The cap counts turns within one call, so an app that keeps asking to wake without time
    // moving on ends in the throw below instead of hanging.
    for (int guard = 0; guard < 1000000; ++guard) {
        // While a transfer is in flight the clock waits for it, so that a run does not depend on
        // how fast the server is.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (services && promo::networkBusy() && std::chrono::steady_clock::now() < deadline) {
            services->http.poll();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Shares the deadline of the loop above, so both waits together hold up one turn for about
        // ten real seconds at most.
        while (settleEverything && std::chrono::steady_clock::now() < deadline) {
            const auto* downloads = doc ? doc->_downloadContent.get() : nullptr;
            bool unpacking = downloads && downloads->unzip().working();
            if (platform::Http::activeEverywhere() == 0 && !unpacking) break;
            platform::Http::pollEverywhere();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        double next = std::min(engine.nextWake(), end);
        // If the transfer outlasts the deadline, the clock moves in steps of at most 20 ms, so
        // polling resumes soon in virtual time.
        if (services && promo::networkBusy()) next = std::min(next, engine.now() + 20);
        engine.turn(next);
        if (next >= end) return;
    }
    throw std::runtime_error("the app never let the clock reach its next moment");
}

bool Driver::runUntil(const std::function<bool()>& done, double ms)
{
    // Time passes in whole 20 ms steps: with ms = 50 the clock may run 60. The check after the
    // loop catches a condition met by the last step.
    for (double t = 0; t < ms; t += 20) {
        if (done()) return true;
        run(20);
    }
    return done();
}

namespace {

void walk(const Clip& c, std::string_view name, std::vector<Clip>& out)
{
    // A hidden clip hides its whole subtree from the search, even children that are visible
    // themselves.
    if (!c.visible()) return;
    if (c.name() == name) out.push_back(c);
    for (auto& k : c.children()) walk(k, name, out);
}

}  // namespace

std::vector<Clip> Driver::findAll(std::string_view name) const
{
    std::vector<Clip> out;
    walk(engine.stage(), name, out);
    return out;
}

Clip Driver::find(std::string_view name) const
{
    auto all = findAll(name);
    return all.empty() ? Clip() : all.front();
}

bool Driver::onScreen(const Clip& c) const
{
    if (!c || !c.onStage()) return false;
    Rect b = c.bounds(Clip());
    Point m = b.centre();
    if (m.x < 0 || m.y < 0 || m.x > engine.width() || m.y > engine.height()) return false;
    // The hit may be a descendant of the clip, so the parents are climbed until the clip itself
    // turns up.
    for (Clip h = engine.hitTest(m); h; h = h.parent()) {
        if (h == c) return true;
    }
    return false;
}

void Driver::tap(const Clip& c)
{
    if (!c) throw std::runtime_error("nothing to tap");
    if (!onScreen(c)) throw std::runtime_error(c.path() + " is not where a finger can reach it");
    tapAt(c.bounds(Clip()).centre());
}

void Driver::tapAt(Point p)
{
    engine.pointerDown(p);
    run(60);
    engine.pointerUp(p);
    run(60);
}

void Driver::drag(Point from, Point by, double ms)
{
    engine.pointerDown(from);
    // A drag of 100 ms gives 2 steps, 80 ms of moves plus the final 20; anything under 80 ms still
    // makes one move.
    int steps = std::max(1, int(ms / 40));
    for (int i = 1; i <= steps; ++i) {
        run(40);
        engine.pointerMove({from.x + by.x * i / steps, from.y + by.y * i / steps});
    }
    run(20);
    engine.pointerUp({from.x + by.x, from.y + by.y});
}

void Driver::keep(const std::string& name)
{
    const char* dir = std::getenv("ROZUV_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    int w = int(engine.width()), h = int(engine.height());
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    Surface s{pixels.data(), w, h, w * 4};
    Renderer().draw(engine, s, 1.0, {0, 0});
    fs::path file = fs::path(dir) / fmt::format("{}-{}.png", name, w);
    if (!writePng(s, file)) throw std::runtime_error("cannot write " + file.string());
}

void Driver::back()
{
    engine.backKey();
    run(20);
}

}  // namespace rz::play
