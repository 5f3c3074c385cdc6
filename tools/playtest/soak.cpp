#include "playtest/soak.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "games/base/game_base.h"
#include "platform/native_views.h"
#include "playtest/app_driver.h"
#include "site_server.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ROZUV_SANITIZED 1
#endif

namespace rz::play {

namespace fs = std::filesystem;

namespace {

// What a crash names, written from a signal or sanitizer callback, so kept in plain globals.
volatile uint64_t crashSeed = 0, crashFrame = 0;

void sayWhereWeCrashed()
{
    char line[160];
    int n = std::snprintf(line, sizeof line,
                          "soak: crashed at seed %llu, frame %llu (rozuv-playtest soak --seed %llu "
                          "--frames %llu)\n",
                          static_cast<unsigned long long>(crashSeed),
                          static_cast<unsigned long long>(crashFrame),
                          static_cast<unsigned long long>(crashSeed),
                          static_cast<unsigned long long>(crashFrame + 1));
    // Nothing is left to do about a failed write at this point.
    if (n > 0 && ::write(2, line, size_t(n)) < 0) return;
}

#ifdef ROZUV_SANITIZED
// The sanitizers report the crash themselves, then call this.
void watchForCrashes()
{
    __sanitizer_set_death_callback(sayWhereWeCrashed);
}
#else
void onCrash(int sig)
{
    sayWhereWeCrashed();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void watchForCrashes()
{
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onCrash);
}
#endif

// A handler that never returns stops the clock for good; a watch on the side says where, since
// nothing else can.
std::atomic<int64_t> lastTurnAt{0};  // steady clock, in seconds
constexpr int64_t stuckSeconds = 120;

int64_t secondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class Watchdog
{
  public:
    Watchdog()
    {
        lastTurnAt = secondsNow();
        thread_ = std::thread([this] {
            std::unique_lock lock(m_);
            while (!cv_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
                if (secondsNow() - lastTurnAt <= stuckSeconds) continue;
                std::fprintf(stderr, "soak: a hang at seed %llu, frame %llu: no turn in %lld s\n",
                             static_cast<unsigned long long>(crashSeed),
                             static_cast<unsigned long long>(crashFrame),
                             static_cast<long long>(stuckSeconds));
                std::_Exit(3);
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

// The built site names the local server's usual address; ours listens where it got a port.
constexpr std::string_view builtOrigin = "http://127.0.0.1:8642";

// A copy of the site in `to`, its lists pointing at `origin`. The packs are linked, not copied.
void copySite(const fs::path& from, const fs::path& to, const std::string& origin)
{
    for (auto& f : fs::recursive_directory_iterator(from)) {
        fs::path out = to / fs::relative(f.path(), from);
        if (f.is_directory()) {
            fs::create_directories(out);
            continue;
        }
        auto ext = f.path().extension();
        if (ext == ".xml" || ext == ".json" || ext == ".html" || ext == ".txt") {
            std::ifstream in(f.path(), std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), {}};
            for (size_t at = 0; (at = text.find(builtOrigin, at)) != std::string::npos;
                 at += origin.size())
                text.replace(at, builtOrigin.size(), origin);
            std::ofstream(out, std::ios::binary) << text;
            continue;
        }
        std::error_code ec;
        fs::create_hard_link(f.path(), out, ec);
        if (ec) fs::copy_file(f.path(), out, fs::copy_options::overwrite_existing);
    }
}

// The site server in a thread of its own, which can go away and come back on the same port.
// Its port lies below the system's range for outgoing connections, so that no connection of the
// app's takes it while the server is away; a socket of ours holds it then without listening, so
// that connections are refused.
class Server
{
  public:
    Server(fs::path root, uint64_t seed) : root_(std::move(root)), seed_(seed) {}
    ~Server()
    {
        stop();
        release();
    }

    // False with the reason in `why` when the server cannot listen.
    bool start(std::string* why = nullptr)
    {
        if (up()) return true;
        for (int attempt = 0; attempt < 200; ++attempt) {
            int port = port_ ? port_ : 20000 + int((seed_ * 7919 + uint64_t(attempt)) % 12000);
            auto s = std::make_unique<site::SiteServer>(root_, "127.0.0.1");
            release();
            try {
                s->bind(port);
            } catch (const std::exception& e) {
                if (why) *why = e.what();
                if (port_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            port_ = port;
            origin_ = s->origin();
            server_ = std::move(s);
            thread_ = std::thread([this] { server_->serve(); });
            return true;
        }
        return false;
    }
    void stop()
    {
        if (!up()) return;
        server_->stop();
        thread_.join();
        server_.reset();
        hold();
    }
    bool up() const { return bool(server_); }
    const std::string& origin() const { return origin_; }

  private:
    void hold()
    {
        held_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(held_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port_));
        if (::bind(held_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) release();
    }
    void release()
    {
        if (held_ >= 0) ::close(held_);
        held_ = -1;
    }

    fs::path root_;
    uint64_t seed_;
    int port_ = 0;
    int held_ = -1;
    std::string origin_;
    std::unique_ptr<site::SiteServer> server_;
    std::thread thread_;
};

struct Failure
{
    std::string why;
};

constexpr double H = 768;
constexpr double chunkMs = 250;
// Every this many frames the child's own controls must lead back to the home screen.
constexpr uint64_t homeCheckEvery = 12000;
// A screen that shows exactly the same thing this long while the child keeps touching it is stuck.
constexpr double stuckMs = 5 * 60 * 1000;

class Soak
{
  public:
    explicit Soak(const SoakOptions& o)
        : o_(o), rng_(o.seed), server_(siteDir_.path, o.seed ^ uint64_t(::getpid()))
    {
        crashSeed = o.seed;
        if (std::string why; !server_.start(&why))
            throw std::runtime_error("the site server found no port: " + why);
        copySite(o.siteDir, siteDir_.path, server_.origin());
        setAds(pick(2) == 0);
        const std::string& origin = server_.origin();
        settings_.content.webHost = origin;
        settings_.content.bucketBase = origin + "/bucket/";
        settings_.probes = {origin + "/probe/1", origin + "/probe/2", origin + "/probe/3"};
        settings_.links.siteBase = origin;
        settings_.remoteConfig.url = origin + "/config.json";
        settings_.promo.storeBase = origin + "/promo/";
    }

    ~Soak() { quit(); }

    SoakResult run()
    {
        try {
            launch();
            while (frames() < o_.frames) {
                act();
                if (frames() >= nextHomeCheck_) {
                    steerHome();
                    nextHomeCheck_ = frames() + homeCheckEvery;
                }
            }
            steerHome();
        } catch (const Failure& f) {
            r_.ok = false;
            r_.failure = f.why;
            // With ROZUV_SCREENSHOT_DIR set, the screen it was found on.
            if (app_) app_->keep(fmt::format("soak-{}-{}", o_.seed, frames()));
        }
        r_.frames = frames();
        r_.digest = digest_;
        if (app_) r_.packs = packsInStorage();
        return r_;
    }

  private:
    uint64_t frames() const { return framesBefore_ + (app_ ? app_->engine.frameCount() : 0); }

    [[noreturn]] void fail(const std::string& why) { throw Failure{why}; }

    // --- The random source of the input, and what it was used for ---

    uint64_t pick(uint64_t n)
    {
        uint64_t v = std::uniform_int_distribution<uint64_t>(0, n - 1)(rng_);
        note(v);
        return v;
    }
    double between(double lo, double hi)
    {
        double v = std::uniform_real_distribution<double>(lo, hi)(rng_);
        note(uint64_t(v * 16));
        return v;
    }
    Point anywhere() { return {between(0, app_->engine.width()), between(0, H)}; }
    // The middle of a clip on screen, picked at random among those shown now.
    Point somethingShown()
    {
        std::vector<Rect> shown;
        std::vector<Clip> todo{app_->engine.stage()};
        while (!todo.empty()) {
            Clip c = todo.back();
            todo.pop_back();
            if (!c.visible()) continue;
            Rect b = c.bounds(Clip());
            Point m = b.centre();
            if (c != app_->engine.stage() && b.w > 0 && b.h > 0 && m.x >= 0 && m.y >= 0 &&
                m.x <= app_->engine.width() && m.y <= H)
                shown.push_back(b);
            for (auto& k : c.children()) todo.push_back(k);
        }
        uint64_t i = pick(1u << 20);
        return shown.empty() ? anywhere() : shown[i % shown.size()].centre();
    }
    void note(uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            digest_ ^= (v >> (8 * i)) & 0xff;
            digest_ *= 0x100000001b3ull;
        }
    }
    void note(std::string_view s)
    {
        for (char c : s) note(uint64_t(uint8_t(c)));
    }

    // --- Starting and ending the app ---

    // A start of the app on what the last one left in storage, at a screen shape of its own.
    void launch()
    {
        static constexpr double widths[] = {1024, 1152, 1366, 1536, 1792};
        double width = widths[pick(std::size(widths))];
        auto bring = [this](const fs::path& storage) {
            if (!kept_) return;
            for (auto& f : fs::directory_iterator(kept_->path))
                fs::rename(f.path(), storage / f.path().filename());
            kept_.reset();
        };
        content::DownloadSetup downloads{settings_.content, settings_.probes};
        app_ = std::make_unique<Driver>(o_.appDir, width, 2024, bring, downloads, &settings_,
                                        o_.seed + uint64_t(r_.starts));
        app_->settleEverything = true;
        ++r_.starts;
        lastLook_ = 0;
        checkProblems();
    }

    // The app ends, as when the system takes it away; its storage stays for the next start.
    void quit()
    {
        if (!app_) return;
        framesBefore_ += app_->engine.frameCount();
        app_->doc.reset();
        kept_ = std::make_unique<TempDir>();
        for (auto& f : fs::directory_iterator(app_->storage.path))
            fs::rename(f.path(), kept_->path / f.path().filename());
        app_.reset();
    }

    int packsInStorage() const
    {
        std::error_code ec;
        int n = 0;
        for (auto& f :
             fs::directory_iterator(app_->storage.path / std::string(games::storageRoot), ec))
            n += f.is_directory() && f.path().filename().string().ends_with("_Purchase");
        return n;
    }

    void restart()
    {
        quit();
        launch();
    }

    void setAds(bool on)
    {
        std::ofstream(siteDir_.path / "config.json")
            << (on ? R"({"show_ads": true})" : R"({"show_ads": false})");
    }

    // --- Time passing, and what is checked as it does ---

    void wait(double ms)
    {
        for (double t = 0; t < ms; t += chunkMs) {
            Engine& e = app_->engine;
            uint64_t before = e.frameCount();
            crashFrame = frames();
            lastTurnAt = secondsNow();
            try {
                app_->run(std::min(chunkMs, ms - t));
            } catch (const std::exception& ex) {
                fail(fmt::format("a hang: {}", ex.what()));
            }
            checkProblems();
            if (app_->exited) {
                note("exit");
                restart();
                continue;
            }
            if (e.frameRate() > 0 && e.frameCount() == before && ms - t >= chunkMs)
                fail(fmt::format("a hang: no frame ran in {} ms at {} frames a second", chunkMs,
                                 e.frameRate()));
            look();
            elapsed_ += std::min(chunkMs, ms - t);
        }
    }

    void checkProblems()
    {
        Engine& e = app_->engine;
        for (auto& p : e.problems()) {
            switch (p.kind) {
                case Problem::Kind::MissingChild:
                case Problem::Kind::MissingLabel:
                case Problem::Kind::MissingSound:
                    fail(fmt::format("logged in {}: {}", app_->activity(), p.message));
                default:
                    // Logged and gone past; worth reading, but no fault of the run's.
                    if (r_.logged.size() < 20) r_.logged.insert(p.message);
                    break;
            }
        }
        e.clearProblems();
    }

    // What the screen shows, in brief: every visible clip's name, frame and place.
    uint64_t signature() const
    {
        uint64_t h = 0xcbf29ce484222325ull;
        auto mix = [&h](uint64_t v) {
            h ^= v;
            h *= 0x100000001b3ull;
        };
        std::vector<Clip> todo{app_->engine.stage()};
        while (!todo.empty()) {
            Clip c = todo.back();
            todo.pop_back();
            if (!c.visible()) continue;
            mix(std::hash<std::string>()(c.name()));
            mix(uint64_t(c.currentFrame()));
            mix(uint64_t(int64_t(std::lround(c.x()))));
            mix(uint64_t(int64_t(std::lround(c.y()))));
            mix(uint64_t(std::lround(c.alpha() * 100)));
            for (auto& k : c.children()) todo.push_back(k);
        }
        return h;
    }

    void look()
    {
        std::string activity = app_->activity();
        std::string scene = app_->scene();
        if (activity != lastActivity_) {
            if (activity == "GameScreen") {
                ++r_.games;
                played_.insert(app_->doc->launcher.gameclicked);
                r_.activities = int(played_.size());
            }
            note(activity);
            ++r_.screens[activity];
            lastActivity_ = activity;
        }
        if (scene != lastScene_) {
            if (scene == "LoadNRRhymes") ++r_.songs;
            lastScene_ = scene;
        }
        if (elapsed_ - lastLook_ < 2000) return;
        lastLook_ = elapsed_;
        uint64_t s = signature();
        // An advert waits for its corner, which random fingers can miss for a long time.
        if (s != lastSignature_ || advert()) {
            lastSignature_ = s;
            lastChange_ = elapsed_;
        } else if (elapsed_ - lastChange_ > stuckMs) {
            fail(
                fmt::format("a hang: {} ({}) showed the same for {} minutes under the child's "
                            "input",
                            activity, scene, stuckMs / 60000));
        }
    }

    // --- The child ---

    void press(Point p, double holdMs)
    {
        Engine& e = app_->engine;
        e.pointerMove(p);
        e.pointerDown(p);
        wait(holdMs);
        if (app_ && app_->engine.pointerHeld()) app_->engine.pointerUp(p);
    }

    void act()
    {
        uint64_t r = pick(1000);
        Engine& e = app_->engine;
        if (r < 300) {
            press(anywhere(), between(30, 300));
            wait(between(0, 1500));
        } else if (r < 450) {
            // Fingers go for what they see: the middle of something shown, however small.
            press(somethingShown(), between(30, 300));
            wait(between(0, 1500));
        } else if (r < 600) {
            Point from = anywhere(), to = anywhere();
            int steps = int(between(2, 30));
            e.pointerMove(from);
            e.pointerDown(from);
            for (int i = 1; i <= steps && app_->engine.pointerHeld(); ++i) {
                wait(40);
                app_->engine.pointerMove(
                    {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            }
            wait(20);
            if (app_->engine.pointerHeld()) app_->engine.pointerUp(to);
            wait(between(0, 1000));
        } else if (r < 650) {
            // Small hands hammer one place.
            Point p = anywhere();
            int n = int(between(2, 8));
            for (int i = 0; i < n; ++i) press({p.x + between(-8, 8), p.y + between(-8, 8)}, 30);
            wait(between(0, 1000));
        } else if (r < 670) {
            // A finger that slides off the screen.
            Point p = anywhere();
            e.pointerDown(p);
            wait(between(40, 400));
            if (app_->engine.pointerHeld()) app_->engine.pointerCancel();
            wait(200);
        } else if (r < 740) {
            e.backKey();
            wait(between(20, 1500));
        } else if (r < 760) {
            // Away to another app and back.
            e.dispatch("deactivate");
            wait(between(200, 20000));
            if (app_) app_->engine.dispatch("activate");
            wait(500);
        } else if (r < 770) {
            setAds(pick(2) == 0);
            ++r_.adSwitches;
            wait(500);
        } else if (r < 785) {
            if (server_.up()) {
                server_.stop();
                ++r_.serverCuts;
            } else if (std::string why; !server_.start(&why)) {
                fail("the site server could not come back: " + why);
            }
            wait(500);
        } else if (r < 788) {
            restart();
            wait(500);
        } else {
            wait(between(200, 8000));
        }
    }

    Clip advert() const
    {
        return app_->services ? app_->services->views.clipOf(platform::view::interstitial) : Clip();
    }

    bool atHome() const
    {
        return app_->activity() == "HomeScreen" && app_->scene() == "HomeScreen" && !advert() &&
               !app_->doc->covers.loadingShown();
    }

    // Whether a press at the clip's middle would land on it, and not on something over it.
    bool reachable(const Clip& c) const
    {
        if (!app_->onScreen(c)) return false;
        for (Clip hit = app_->engine.hitTest(c.bounds(Clip()).centre()); hit; hit = hit.parent()) {
            if (hit == c) return true;
        }
        return false;
    }

    // The first of the child's own ways back that a finger can reach now, overlays first.
    Clip wayBack() const
    {
        for (auto name : {"cancelBtn", "OkBtn", "closeBtn"}) {
            for (auto& c : app_->findAll(name)) {
                if (reachable(c)) return c;
            }
        }
        shell::MainDoc& d = *app_->doc;
        for (const Clip& c : {d.songScene.homeButton(), d.launcher.gameHomeBtn,
                              d.settings.backfromsett, d.topic.backtocat, d.category.tempHomeBtn}) {
            if (reachable(c)) return c;
        }
        return {};
    }

    // The child wants to go home, with the home buttons and the back key only.
    void steerHome()
    {
        ++r_.homeChecks;
        if (app_->engine.pointerHeld()) app_->engine.pointerUp({0, 0});
        std::string path;
        for (int step = 0; step < 40; ++step) {
            if (atHome()) {
                note("home");
                return;
            }
            std::string where = app_->activity() + "/" + app_->scene();
            if (path.empty() || !path.ends_with(where)) path += (path.empty() ? "" : " > ") + where;
            if (app_->activity() == "SplashScreen" || app_->activity() == "_") {
                wait(1000);
                continue;
            }
            if (Clip ad = advert()) {
                Rect box = ad.bounds(app_->engine.stage());
                press({box.x + box.w - 10, box.y + 10}, 60);
            } else if (Clip c = wayBack()) {
                press(c.bounds(Clip()).centre(), 60);
            } else {
                app_->engine.backKey();
            }
            int startsBefore = r_.starts;
            wait(2000);
            if (r_.starts != startsBefore)
                fail(fmt::format("on the way home the app ended, from {}", where));
        }
        fail("the home buttons and the back key no longer lead home: " + path);
    }

    SoakOptions o_;
    std::mt19937_64 rng_;
    uint64_t digest_ = 0xcbf29ce484222325ull;
    TempDir siteDir_;
    Server server_;
    Settings settings_;
    std::unique_ptr<Driver> app_;
    std::unique_ptr<TempDir> kept_;
    uint64_t framesBefore_ = 0;
    uint64_t nextHomeCheck_ = homeCheckEvery;
    double elapsed_ = 0, lastLook_ = 0, lastChange_ = 0;
    uint64_t lastSignature_ = 0;
    std::string lastActivity_, lastScene_;
    std::set<std::string> played_;
    SoakResult r_;
};

}  // namespace

SoakResult soak(const SoakOptions& o)
{
    watchForCrashes();
    Watchdog watch;
    Soak s(o);
    return s.run();
}

int soakCommand(const SoakOptions& o)
{
    auto t0 = std::chrono::steady_clock::now();
    SoakResult r = soak(o);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    nlohmann::json j{{"seed", o.seed},
                     {"frames", r.frames},
                     {"ok", r.ok},
                     {"seconds", std::round(seconds * 10) / 10},
                     {"starts", r.starts},
                     {"home_checks", r.homeChecks},
                     {"games", r.games},
                     {"activities", r.activities},
                     {"songs", r.songs},
                     {"packs", r.packs},
                     {"screens", r.screens},
                     {"logged", r.logged},
                     {"server_cuts", r.serverCuts},
                     {"ad_switches", r.adSwitches},
                     {"digest", fmt::format("{:016x}", r.digest)}};
    if (!r.ok) {
        j["failure"] = r.failure;
        j["again"] = fmt::format("rozuv-playtest soak --seed {} --frames {}", o.seed, r.frames + 1);
    }
    std::puts(j.dump().c_str());
    return r.ok ? 0 : 1;
}

}  // namespace rz::play
