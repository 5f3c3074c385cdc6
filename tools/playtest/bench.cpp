#include "playtest/bench.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "engine/render/renderer.h"
#include "engine/window_loop.h"
#include "engine/xml.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "playtest/app_driver.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace rz::play {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t checkBudget = size_t(1) << 30;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto rank = size_t(std::ceil(p / 100 * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

double round3(double v)
{
    return std::round(v * 1000) / 1000;
}

// A window's frame buffer: drawn into frame after frame, as the real window keeps its surface.
class Frame
{
  public:
    Frame(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h)), copy_(px_.size()) {}
    Surface surface() { return {reinterpret_cast<uint8_t*>(px_.data()), w_, h_, w_ * 4}; }
    // The median of a few plain copies of the whole buffer.
    double copyMs()
    {
        std::vector<double> t;
        for (int i = 0; i < 9; ++i) {
            auto start = Clock::now();
            std::memcpy(copy_.data(), px_.data(), px_.size() * sizeof(uint32_t));
            t.push_back(msSince(start));
        }
        return percentile(t, 50);
    }

    // How far this picture strays from the other beyond rounding: the largest amount by which a
    // colour channel lies outside what the other shows around that pixel. Art may land half a
    // pixel apart when one painter blits a bitmap where the other draws vectors, which depends
    // on what each one's cache holds; a stale or missing piece of art is far outside.
    int differenceTo(const Frame& o) const
    {
        int worst = 0;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                uint32_t a = px_[size_t(y) * w_ + x];
                if (a == o.px_[size_t(y) * w_ + x]) continue;
                for (int shift = 0; shift < 32; shift += 8) {
                    int v = int(a >> shift & 255), lo = 255, hi = 0;
                    for (int yy = std::max(0, y - 1); yy <= std::min(h_ - 1, y + 1); ++yy) {
                        for (int xx = std::max(0, x - 1); xx <= std::min(w_ - 1, x + 1); ++xx) {
                            int u = int(o.px_[size_t(yy) * w_ + xx] >> shift & 255);
                            lo = std::min(lo, u);
                            hi = std::max(hi, u);
                        }
                    }
                    worst = std::max({worst, lo - v, v - hi});
                }
            }
        }
        return worst;
    }

  private:
    int w_, h_;
    std::vector<uint32_t> px_, copy_;
};

// What the process holds in memory now, in MiB (Linux), for telling a leak over many items.
double residentMiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

struct Figures
{
    double openMs = 0, p50 = 0, p99 = 0, copyMs = 0;
    std::string error;     // it could not be played
    std::string mismatch;  // with `check`: the first frame whose two pictures differ
};

// One renderer and one frame for the whole run, as the app keeps them from item to item.
Figures benchOne(const ActivityInfo& a, SessionOptions opt, const BenchOptions& b,
                 Renderer& renderer, Frame& frame)
{
    Figures f;
    opt.width = stageWidthFor(b.width, b.height);
    Session s(a, opt);
    const PlayerClass* pc = PlayerRegistry::instance().find(a.className);
    if (!pc) {
        f.error = "no player for " + a.className;
        return f;
    }
    if (!s.prepare(&f.error)) return f;

    Target kept = Target::Fresh;
    StageFit fit = StageFit::of(s.engine().width(), b.width, b.height);
    Engine& e = s.engine();
    // With `check`, a second renderer paints every frame whole, and the two must agree.
    std::optional<Frame> wholeFrame;
    std::optional<Renderer> wholeRenderer;
    if (b.check) {
        wholeFrame.emplace(b.width, b.height);
        wholeRenderer.emplace();
        // Where a full cache must choose, a bitmap lands on whole pixels and vectors do not, and
        // the two painters' caches hold different art: with room for everything they choose alike
        // and differ only by what drawing in part changes.
        renderer.setCacheBudget(checkBudget);
        wholeRenderer->setCacheBudget(checkBudget);
    }
    auto draw = [&] {
        renderer.draw(e, frame.surface(), fit.scale, fit.offset, kept);
        kept = Target::Kept;
        e.markDrawn();
    };
    auto compare = [&] {
        if (!b.check) return;
        wholeRenderer->draw(e, wholeFrame->surface(), fit.scale, fit.offset);
        int d = frame.differenceTo(*wholeFrame);
        // Smoothing of thin lines differs by a few tens between a bitmap and vectors.
        if (d > 32 && f.mismatch.empty())
            f.mismatch = fmt::format("frame {} drawn in part strays from the whole by {}",
                                     e.frameCount(), d);
    };

    auto launched = Clock::now();
    if (!s.start(&f.error)) return f;
    while (!s.turn() && e.now() < 60000) {
    }
    draw();
    f.openMs = msSince(launched);
    compare();

    auto player = pc->make();
    Screen screen(
        e, [&s] { return s.leavingControls(); }, false, opt.seed ^ 0x5eedull);
    std::vector<double> times;
    double pending = 0;  // turns without a frame count towards the next frame
    const Millis timeLimit = 20 * 60 * 1000.0;
    while (s.endEvents() == 0 && !s.homeTapped() && e.now() < timeLimit &&
           (b.frames == 0 || times.size() < b.frames)) {
        auto start = Clock::now();
        bool ran = s.turn();
        bool drawn = ran && e.needsDraw();
        if (drawn) draw();
        pending += msSince(start);
        if (drawn) compare();
        if (!ran && e.frameRate() > 0) continue;
        // The gesture's pointer events are the game's input, handled as the window would hand
        // them over; only the player's thinking stays out of the figure.
        start = Clock::now();
        screen.step();
        times.push_back(pending + msSince(start));
        pending = 0;
        if (screen.playersTurn()) e.guard("the player", [&] { player->frame(screen); });
        if (!screen.failures().empty()) break;
    }
    f.p50 = percentile(times, 50);
    f.p99 = percentile(times, 99);
    f.copyMs = frame.copyMs();
    return f;
}

}  // namespace

int bench(const std::vector<const ActivityInfo*>& activities, const SessionOptions& opt,
          const BenchOptions& b)
{
    int failed = 0, played = 0;
    Renderer renderer;
    Frame frame(b.width, b.height);
    for (const ActivityInfo* a : activities) {
        Figures f = benchOne(*a, opt, b, renderer, frame);
        spdlog::info("{} played, {:.1f} MiB resident, {:.1f} MiB allocated", ++played,
                     residentMiB(), double(platform::allocatedBytes()) / (1 << 20));
        if (!f.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", a->id.c_str(), f.error.c_str());
            ++failed;
            continue;
        }
        if (!f.mismatch.empty()) {
            std::fprintf(stderr, "%s: %s\n", a->id.c_str(), f.mismatch.c_str());
            ++failed;
        }
        nlohmann::json j{{"id", a->id},
                         {"open_ms", round3(f.openMs)},
                         {"frame_ms_p50", round3(f.p50)},
                         {"frame_ms_p99", round3(f.p99)},
                         {"copy_ms", round3(f.copyMs)}};
        std::puts(j.dump().c_str());
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}

namespace {

XmlElement* childNamed(XmlElement& e, std::string_view name)
{
    for (auto& c : e.children) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

// Fills `into` with links to everything in the app folder but the catalogue, which gets one more
// Math topic before the others: `items` buttons taken in turn from every topic of the rozuv, on
// the first Math topic's background and tab.
bool makeMeasuringFolder(const fs::path& appDir, const fs::path& into, int items,
                         std::string& error)
{
    auto text = platform::readFile(appDir / "mainbuttons.xml");
    if (!text) {
        error = "cannot read " + (appDir / "mainbuttons.xml").string();
        return false;
    }
    XmlElement root = parseXml(*text);
    XmlElement* rozuv = childNamed(root, "Rozuv2");
    XmlElement* mathSection = rozuv ? childNamed(*rozuv, "SectionMath") : nullptr;
    XmlElement* math = mathSection ? childNamed(*mathSection, "category") : nullptr;
    XmlElement* first = math ? childNamed(*math, "subpanel") : nullptr;
    if (!first) {
        error = "the catalogue has no Math topic";
        return false;
    }
    std::vector<XmlElement> buttons;
    for (auto& section : rozuv->children) {
        const XmlElement* category = section.child("category");
        if (!category) continue;
        for (auto* topic : category->childrenNamed("subpanel")) {
            for (auto* group : topic->childrenNamed("innersubpanel")) {
                for (auto* b : group->childrenNamed("button")) buttons.push_back(*b);
            }
        }
    }
    if (buttons.empty()) {
        error = "the catalogue has no items";
        return false;
    }
    XmlElement group{"innersubpanel", {}, {}, {}};
    for (int i = 0; i < items; ++i) group.children.push_back(buttons[size_t(i) % buttons.size()]);
    XmlElement topic{"subpanel", first->attributes, {std::move(group)}, {}};
    for (auto& [k, v] : topic.attributes) {
        if (k == "categoryname") v = fmt::format("{} items", items);
    }
    math->children.insert(math->children.begin() + (first - math->children.data()),
                          std::move(topic));

    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(appDir, ec)) {
        if (entry.path().filename() == "mainbuttons.xml") continue;
        fs::create_symlink(fs::absolute(entry.path()), into / entry.path().filename(), ec);
        if (ec) {
            error = "cannot link " + entry.path().string() + ": " + ec.message();
            return false;
        }
    }
    if (ec || !platform::writeFileAtomic(into / "mainbuttons.xml", toXml(root))) {
        error = "cannot write the measuring catalogue";
        return false;
    }
    return true;
}

// The whole app on one renderer and one frame buffer, as the real window keeps them, timing
// each screen from what opens it to its first picture.
class ScreenTimer
{
  public:
    // `trueSoundLengths`: sounds last as long as in the app, for measuring a screen at rest.
    ScreenTimer(const fs::path& appDir, const BenchOptions& b, Renderer& renderer, Frame& frame,
                bool trueSoundLengths = false)
        : app(appDir, stageWidthFor(b.width, b.height), 2024, {}, {}, nullptr, 7, nullptr,
              trueSoundLengths),
          renderer_(renderer),
          frame_(frame),
          fit_(StageFit::of(app.engine.width(), b.width, b.height))
    {}

    Driver app;

    // Milliseconds from `open` until `up` holds and the screen has been drawn; negative when it
    // never came up.
    double time(const std::function<void()>& open, const std::function<bool()>& up)
    {
        auto start = Clock::now();
        open();
        if (!app.runUntil(up, 60000)) return -1;
        renderer_.draw(app.engine, frame_.surface(), fit_.scale, fit_.offset, kept_);
        kept_ = Target::Kept;
        app.engine.markDrawn();
        return msSince(start);
    }

    // The home screen as a child sees it before any tap: drawn, and a second or so of its
    // animation played, so that what it already paid for is not counted to the next screen.
    void showHome()
    {
        time([] {}, [] { return true; });
        for (int i = 0; i < 60; ++i) {
            app.run(1000.0 / 60);
            time([] {}, [] { return true; });
        }
    }

    bool subjectsUp() const
    {
        const auto& strip = app.doc->category.homebgbtn;
        return strip && strip.onStage() && !app.doc->covers.loadingShown();
    }
    bool topicUp() const { return app.doc->topic.shown() && !app.doc->covers.loadingShown(); }

    // As a tap on a tab does.
    void switchTopic(int k)
    {
        app.doc->topic.removeTopicContent();
        app.doc->catalogue.topicnumber = k;
        app.doc->topic.openingcategory(0);
    }

  private:
    Renderer& renderer_;
    Frame& frame_;
    StageFit fit_;
    Target kept_ = Target::Fresh;
};

}  // namespace

int benchScreens(const fs::path& appDir, const BenchOptions& b, int largeTopic)
{
    Renderer renderer;
    Frame frame(b.width, b.height);
    int failed = 0;
    // `from`: what opened the screen, "home", "tile" (a subject's), "tab" or "topic" (its home
    // button).
    auto report = [&](const std::string& screen, std::string_view from, std::optional<size_t> items,
                      double ms) {
        if (ms < 0) {
            std::fprintf(stderr, "%s: the screen never came up\n", screen.c_str());
            ++failed;
            return;
        }
        nlohmann::json j{{"screen", screen},
                         {"from", from},
                         {"open_ms", round3(ms)},
                         {"copy_ms", round3(frame.copyMs())}};
        if (items) j["items"] = *items;
        std::puts(j.dump().c_str());
        std::fflush(stdout);
    };
    auto topicName = [](const ScreenTimer& t) {
        const auto& cat = t.app.doc->catalogue;
        return cat.categoryclicked + "/" + cat.individualcatclicked;
    };
    auto reachHome = [](ScreenTimer& t) {
        if (t.app.runUntil([&] { return t.app.activity() == "HomeScreen"; })) return true;
        std::fprintf(stderr, "the app never reached its home screen\n");
        return false;
    };

    {
        ScreenTimer t(appDir, b, renderer, frame);
        if (!reachHome(t)) return 1;
        t.showHome();
        report("subjects", "home", std::nullopt,
               t.time([&] { t.app.doc->home.gotoSelection(); }, [&] { return t.subjectsUp(); }));
        for (const shell::Subject& s : shell::subjects) {
            Clip tile = t.app.find(s.tile);
            if (!tile) {
                std::fprintf(stderr, "no subject tile %s\n", std::string(s.tile).c_str());
                ++failed;
                continue;
            }
            double ms =
                t.time([&] { t.app.doc->category.opencat(tile); }, [&] { return t.topicUp(); });
            report(topicName(t), "tile", t.app.doc->catalogue.items.size(), ms);
            if (ms < 0) break;
            for (int k = 1; k < int(t.app.doc->catalogue.topics.size()); ++k) {
                ms = t.time([&] { t.switchTopic(k); }, [&] { return t.topicUp(); });
                report(topicName(t), "tab", t.app.doc->catalogue.items.size(), ms);
                if (ms < 0) break;
            }
            report("subjects", "topic", std::nullopt,
                   t.time([&] { t.app.doc->topic.backtocatfromgames(); },
                          [&] { return t.subjectsUp(); }));
        }
    }

    TempDir folder;
    std::string error;
    if (!makeMeasuringFolder(appDir, folder.path, largeTopic, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    ScreenTimer t(folder.path, b, renderer, frame);
    if (!reachHome(t)) return 1;
    t.showHome();
    t.time([&] { t.app.doc->home.gotoSelection(); }, [&] { return t.subjectsUp(); });
    // The large topic from the subject's tile, with nothing of it seen before, and again from its
    // tab after another topic.
    Clip tile = t.app.find("Math_g2");
    if (!tile) {
        std::fprintf(stderr, "no subject tile Math_g2\n");
        return 1;
    }
    double ms = t.time([&] { t.app.doc->category.opencat(tile); }, [&] { return t.topicUp(); });
    report(topicName(t), "tile", t.app.doc->catalogue.items.size(), ms);
    if (ms < 0) return 1;
    if (t.time([&] { t.switchTopic(1); }, [&] { return t.topicUp(); }) < 0) {
        std::fprintf(stderr, "the topic after the large one never came up\n");
        return 1;
    }
    ms = t.time([&] { t.switchTopic(0); }, [&] { return t.topicUp(); });
    report(topicName(t), "tab", t.app.doc->catalogue.items.size(), ms);
    const std::string made = fmt::format("Math/{} items", largeTopic);
    if (ms >= 0 &&
        (topicName(t) != made || t.app.doc->catalogue.items.size() != size_t(largeTopic))) {
        std::fprintf(stderr, "the tab opened %s with %zu items instead of %s\n",
                     topicName(t).c_str(), t.app.doc->catalogue.items.size(), made.c_str());
        return 1;
    }
    return failed == 0 ? 0 : 1;
}

namespace {

// Processor time of the whole process so far, every thread's, in ms.
double processMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

struct IdleFigures
{
    double cpuPercent = 0, mpxPerS = 0, picturesPerS = 0, wakesPerS = 0;
    bool resting = false;
};

// Runs the engine on the real clock as the window loop does: it wakes when the engine asks,
// turns, and draws what changed; input never comes.
IdleFigures runAtRest(Engine& e, Renderer& renderer, Frame& frame, const BenchOptions& b,
                      double settleMs, double measureMs)
{
    const StageFit fit = StageFit::of(e.width(), b.width, b.height);
    setRestAfter(e, b.rest ? restAfterMs : 0);
    Target kept = Target::Fresh;
    const Millis base = e.now();
    const auto start = Clock::now();
    auto clock = [&] { return base + msSince(start); };
    const Millis from = base + settleMs, to = from + measureMs;
    double cpuFrom = 0, pixels = 0;
    int pictures = 0, wakes = 0;
    bool measuring = false;
    for (Millis now = clock(); now < to; now = clock()) {
        if (!measuring && now >= from) {
            measuring = true;
            cpuFrom = processMs();
        }
        e.wokeAt(now);
        e.turn(now);
        if (kept == Target::Fresh || e.needsDraw()) {
            Repaint r = renderer.draw(e, frame.surface(), fit.scale, fit.offset, kept);
            kept = Target::Kept;
            e.markDrawn();
            if (measuring && !r.nothing()) {
                ++pictures;
                for (const Rect& rect : r.rects) pixels += rect.w * rect.h;
            }
        }
        wakes += measuring;
        Millis next = std::min({e.sleepUntil(), clock() + 250, measuring ? to : from});
        double wait = next - clock();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    }
    IdleFigures f;
    double seconds = measureMs / 1000;
    f.cpuPercent = (processMs() - cpuFrom) / measureMs * 100;
    f.mpxPerS = pixels / 1e6 / seconds;
    f.picturesPerS = pictures / seconds;
    f.wakesPerS = wakes / seconds;
    f.resting = resting(e);
    return f;
}

}  // namespace

int benchIdle(const std::vector<std::string>& ids, const std::vector<ActivityInfo>& activities,
              const SessionOptions& opt, const BenchOptions& b, double settleMs, double measureMs)
{
    Renderer renderer;
    Frame frame(b.width, b.height);
    int failed = 0;
    auto report = [&](const std::string& id, const IdleFigures& f) {
        nlohmann::json j{{"id", id},
                         {"cpu_percent", round3(f.cpuPercent)},
                         {"mpx_per_s", round3(f.mpxPerS)},
                         {"pictures_per_s", round3(f.picturesPerS)},
                         {"wakes_per_s", round3(f.wakesPerS)},
                         {"resting", f.resting},
                         {"copy_ms", round3(frame.copyMs())}};
        std::puts(j.dump().c_str());
        std::fflush(stdout);
    };
    auto fail = [&](const std::string& id, const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", id.c_str(), why.c_str());
        ++failed;
    };
    for (const std::string& id : ids) {
        if (id == "home" || id == "subjects" || id == "topic") {
            ScreenTimer t(opt.appDir, b, renderer, frame, true);
            bool up = t.app.runUntil([&] { return t.app.activity() == "HomeScreen"; });
            if (up && id != "home") {
                t.app.doc->home.gotoSelection();
                up = t.app.runUntil([&] { return t.subjectsUp(); });
            }
            if (up && id == "topic") {
                Clip tile = t.app.find(shell::subjects[0].tile);
                up = bool(tile);
                if (up) t.app.doc->category.opencat(tile);
                up = up && t.app.runUntil([&] { return t.topicUp(); });
            }
            if (!up) {
                fail(id, "the screen never came up");
                continue;
            }
            report(id, runAtRest(t.app.engine, renderer, frame, b, settleMs, measureMs));
            continue;
        }
        auto a = std::find_if(activities.begin(), activities.end(),
                              [&](const ActivityInfo& x) { return x.id == id; });
        if (a == activities.end()) {
            fail(id, "no such activity or screen");
            continue;
        }
        SessionOptions o = opt;
        o.width = stageWidthFor(b.width, b.height);
        Session s(*a, o);
        std::string error;
        if (!s.start(&error)) {
            fail(id, error);
            continue;
        }
        report(id, runAtRest(s.engine(), renderer, frame, b, settleMs, measureMs));
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace rz::play
