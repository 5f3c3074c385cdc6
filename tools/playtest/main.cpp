// The play test: starts any activity under the real game contract and has its class's player
// finish it, headless on the virtual clock.
//
//     rozuv-playtest list
//     rozuv-playtest solve ID [--seed N] [--size WxH] [--mistakes] [--monkey FRAMES] [--shots DIR]
//     rozuv-playtest leave ID --frame N [--held] [--heard FILE] [--seed N]
//     rozuv-playtest bench [ID...] [--frames N] [--size WxH] [--check]
//     rozuv-playtest bench --screens [--size WxH]
//     rozuv-playtest bench --idle ID... [--size WxH] [--no-rest]
//     rozuv-playtest soak [--seed N] [--frames N]

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/window_loop.h"
#include "platform/audio.h"
#include "platform/memory.h"
#include "platform/window.h"
#include "playtest/bench.h"
#include "playtest/friends.h"
#include "playtest/legibility.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/soak.h"

namespace fs = std::filesystem;
using namespace rz;
using namespace rz::play;

namespace {

// The folder of the running program, from the link Linux keeps for each process; where the link
// can't be read the working folder stands in, and the default app and site folders are then sought
// from there.
fs::path exeDir()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : p.parent_path();
}

double widthFor(const std::string& size)
{
    // The stage's width in its own units: the height is fixed at Engine::H, so only the ratio
    // counts, and 1024x768 and 2048x1536 give the same width. Both numbers must be read and be
    // above 0, which also keeps the division sound.
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
        throw CLI::ValidationError("--size", "expects WxH, such as 1024x768");
    return Engine::H * double(w) / double(h);
}

// Null when no activity has the id. The pointer leads into `all`, so the list must outlive it and
// not be changed meanwhile.
const ActivityInfo* findActivity(const std::vector<ActivityInfo>& all, const std::string& id)
{
    for (auto& a : all) {
        if (a.id == id) return &a;
    }
    return nullptr;
}

// What the screen shows now, at one pixel per stage unit.
struct Picture
{
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    // Points into `pixels` without owning them, so it is good only while this Picture lives; a row
    // is w * 4 bytes, four to a pixel.
    Surface surface() { return {pixels.data(), w, h, w * 4}; }
};

Picture picture(Engine& e)
{
    Picture p{int(std::lround(e.width())), int(std::lround(e.height())), {}};
    p.pixels.resize(size_t(p.w) * size_t(p.h) * 4);
    static Renderer r;  // one for the run, so pictures are decoded once
    r.draw(e, p.surface(), 1.0, {0, 0});
    return p;
}

void shot(Engine& e, const fs::path& file)
{
    Picture p = picture(e);
    writePng(p.surface(), file);
}

struct Result
{
    bool finished = false;
    uint64_t frames = 0;
    int right = 0, wrong = 0;
    std::vector<std::string> errors;
};

// Problems the engine logged that fail a play test.
void collectProblems(Engine& e, bool soundsMayFail, std::vector<std::string>& errors)
{
    for (auto& p : e.problems()) {
        // Under --silent a missing sound is expected; each other kind of problem still counts.
        if (soundsMayFail && p.kind == Problem::Kind::MissingSound) continue;
        errors.push_back(p.message);
    }
    // Cleared so that a later call adds only what was logged since: solve() and leave() collect
    // once before the quiet check and once after.
    e.clearProblems();
}

// After a teardown: ten seconds on, nothing of the game may run or sound.
void checkQuiet(Session& s, const Engine::Live& before, std::vector<std::string>& errors)
{
    Engine& e = s.engine();
    // Counted first, so that only an end event arriving during these ten seconds is a fault, not
    // the one that ended the game.
    int ends = s.endEvents();
    Millis until = e.now() + 10000;
    while (e.now() < until) s.turn();
    Engine::Live now = e.live();
    if (!(now == before)) {
        // The difference has to be signed: 3 timers before and 1 now print as -2, where size_t
        // would wrap to a huge number.
        auto d = [](size_t a, size_t b) { return int64_t(a) - int64_t(b); };
        errors.push_back(fmt::format(
            "still running after teardown: {} timers, {} tweens, {} frame handlers, {} sounds, {} "
            "event handlers, {} pointer handlers, {} drags",
            d(now.timers, before.timers), d(now.tweens, before.tweens),
            d(now.frameHandlers, before.frameHandlers), d(now.sounds, before.sounds),
            d(now.events, before.events), d(now.pointerHandlers, before.pointerHandlers),
            d(now.drags, before.drags)));
    }
    if (s.endEvents() != ends) errors.push_back("an end event after teardown");
}

// Plays one activity to its end and prints its JSON line. Starting and playing go ahead only while
// `errors` is empty, so an activity without a player or one that fails to start still prints a
// line, with the reason in it. Once the loop is over the order matters: counts are read, problems
// collected, the game torn down if it was left, and only then is the quiet check run.
int solve(const ActivityInfo& a, SessionOptions opt, bool mistakes, int monkeyFrames,
          const fs::path& shots, const std::vector<uint64_t>& shotFrames, bool refuseSmallText)
{
    Result r;
    nlohmann::json friendSeen, smallTexts = nlohmann::json::array();
    Session s(a, opt);
    std::string why;
    const PlayerClass* pc = PlayerRegistry::instance().find(a.className);
    if (!pc) r.errors.push_back("no player for " + a.className);
    if (r.errors.empty() && !s.start(&why)) r.errors.push_back(why);
    if (r.errors.empty()) {
        Engine& e = s.engine();
        Engine::Live before = s.baseline();
        auto player = pc->make();
        Screen screen(
            e, [&s] { return s.leavingControls(); }, mistakes, opt.seed ^ 0x5eedull);
        screen.randomInput(monkeyFrames);
        int shotsTaken = 0, lastRight = 0, lastWrong = 0;
        bool wrongShot = false, rightShot = false;
        std::optional<uint64_t> wrongAt, rightAt;
        Picture lastScene;
        Legibility legibility;
        Friends friends;
        if (!shots.empty()) fs::create_directories(shots);
        // 28800 frames, which is twenty minutes at 24 frames a second. The clock has its own limit
        // below, since with the frame rate at 0 turns can go on without frames.
        const uint64_t limit = 24 * 60 * 20;  // twenty minutes of play
        const Millis timeLimit = 20 * 60 * 1000.0;
        while (s.endEvents() == 0 && !s.homeTapped() && e.frameCount() < limit &&
               e.now() < timeLimit) {
            // While the frame rate is 0 (a paused song) the child still acts, turn by turn.
            if (!s.turn() && e.frameRate() > 0) continue;
            screen.step();
            if (screen.playersTurn()) e.guard("the player", [&] { player->frame(screen); });
            legibility.look(e);
            friends.look(screen.stage(), [&](const Clip& c) { return screen.seen(c); });
            if (!shots.empty()) {
                // Pictures a moment after the start and after each first answer, when the scene
                // has settled and the reaction to the answer plays.
                if (shotsTaken == 0 && e.frameCount() >= 48) {
                    shot(e, shots / (a.id + "-start.png"));
                    shotsTaken = 1;
                }
                // Set once, at the first wrong answer: one given at frame 100 is pictured in the
                // first pass at frame 120 or later, and further wrong answers leave it alone.
                if (!wrongAt && screen.wrongs() > lastWrong) wrongAt = e.frameCount() + 20;
                if (!rightAt && screen.rights() > lastRight) rightAt = e.frameCount() + 20;
                if (!wrongShot && wrongAt && e.frameCount() >= *wrongAt) {
                    wrongShot = true;
                    shot(e, shots / (a.id + "-wrong.png"));
                }
                if (!rightShot && rightAt && e.frameCount() >= *rightAt) {
                    rightShot = true;
                    shot(e, shots / (a.id + "-right.png"));
                }
                // Only the frames asked for; the number is padded to five digits, so frame 120
                // ends in -00120.png and the files sort in order of play.
                if (std::find(shotFrames.begin(), shotFrames.end(), e.frameCount()) !=
                    shotFrames.end())
                    shot(e, shots / fmt::format("{}-{:05}.png", a.id, e.frameCount()));
                // Updated after the comparisons above, which would otherwise never see a count
                // rise.
                lastRight = screen.rights();
                lastWrong = screen.wrongs();
                for (auto& name : screen.takeShots()) shot(e, shots / (a.id + "-" + name + ".png"));
                // The game is gone once it has ended, so its last scene is the one kept here.
                if (e.frameCount() % 12 == 0 && s.endEvents() == 0) lastScene = picture(e);
            }
            if (!screen.failures().empty()) break;
        }
        if (!shots.empty() && s.endEvents() > 0 && !lastScene.pixels.empty())
            writePng(lastScene.surface(), shots / (a.id + "-end.png"));
        // Read before the teardown and the quiet check, whose turns would run the frame count on.
        r.frames = e.frameCount();
        r.right = screen.rights();
        r.wrong = screen.wrongs();
        for (auto& f : screen.failures()) r.errors.push_back(f);
        // A game that never ends is finished when its player, done, leaves as a child would: the
        // shell tears it down, and from then on nothing of it may run.
        const bool leftDone = s.homeTapped() && screen.leavesWhenDone() && s.endEvents() == 0;
        if (s.homeTapped() && !leftDone) r.errors.push_back("the home button was tapped");
        // Said only when nothing else went wrong, as an earlier error already explains why the
        // play stopped.
        if (s.endEvents() == 0 && !leftDone && r.errors.empty())
            r.errors.push_back("the game did not end");
        collectProblems(e, opt.silentSounds, r.errors);
        if (leftDone) s.tearDown();
        if (s.endEvents() > 0 || leftDone) checkQuiet(s, before, r.errors);
        // Checked after the quiet seconds, so a second end event that comes late is counted too.
        if (s.endEvents() > 1) r.errors.push_back(fmt::format("{} end events", s.endEvents()));
        collectProblems(e, opt.silentSounds, r.errors);
        r.finished = leftDone || s.endEvents() == 1;
        friendSeen = {
            {"seen", friends.seen}, {"cheered", friends.cheered}, {"drooped", friends.drooped}};
        for (auto& f : friends.faults(r.right, r.wrong)) r.errors.push_back(f);
        // The report carries the small texts either way; --allow-small-text only keeps them out of
        // the errors.
        smallTexts = legibility.faults();
        if (refuseSmallText) {
            for (auto& f : legibility.faults()) r.errors.push_back(f);
        }
    }
    nlohmann::json j{{"id", a.id},       {"finished", r.finished}, {"frames", r.frames},
                     {"right", r.right}, {"wrong", r.wrong},       {"errors", r.errors}};
    if (!friendSeen.is_null()) j["friend"] = friendSeen;
    if (!smallTexts.empty()) j["small texts"] = smallTexts;
    std::puts(j.dump().c_str());
    // An activity that came to its end can still fail, for instance over a friend that never
    // drooped.
    return r.finished && r.errors.empty() ? 0 : 1;
}

// Leaves at a frame, or, when `held`, at the first moment after it that the player holds a piece
// down: the child goes back with a finger still on the screen, which then moves and lifts. With a
// sound `heard`, the child leaves half a second after that sound first starts past the frame: in
// the middle of what it goes with.
int leave(const ActivityInfo& a, SessionOptions opt, uint64_t atFrame, bool held,
          const std::string& heard)
{
    std::vector<std::string> errors;
    Session s(a, opt);
    std::string why;
    const PlayerClass* pc = PlayerRegistry::instance().find(a.className);
    // A class without a player is no error here: `player` is then null and the loop only turns the
    // game until the frame to leave at.
    if (!s.start(&why)) errors.push_back(why);
    if (errors.empty()) {
        Engine& e = s.engine();
        Screen screen(
            e, [&s] { return s.leavingControls(); }, false, opt.seed);
        auto player = pc ? pc->make() : nullptr;
        // 7200 frames past the one asked for, five minutes at 24 a second: with --frame 100 the
        // wait for a held piece or a sound gives up at 7300.
        const uint64_t limit = atFrame + 24 * 60 * 5;
        std::optional<double> heardAt;
        // Nothing before the frame counts, and a sound takes precedence over `held`, which is
        // looked at only when no sound was named.
        auto leaving = [&] {
            if (e.frameCount() < atFrame) return false;
            if (!heard.empty()) {
                // Stamped once, at the first pass that finds the sound; the half second runs on
                // the engine's clock, so 10000 ms leads to leaving at 10500 or the first pass
                // after.
                if (!heardAt) {
                    const auto all = screen.heard();
                    if (std::find(all.begin(), all.end(), heard) != all.end()) heardAt = e.now();
                }
                return (heardAt && e.now() >= *heardAt + 500) || e.frameCount() >= limit;
            }
            // Without `held` the frame alone decides; with it the screen has to be busy and the
            // pointer down as well, or the limit reached.
            return !held || (screen.busy() && e.pointerHeld()) || e.frameCount() >= limit;
        };
        // A game that ends by itself also stops the wait; the two complaints after the loop are
        // then held back, as there was nothing left to leave.
        while (!leaving() && s.endEvents() == 0 && e.now() < 20 * 60 * 1000.0) {
            if (!s.turn() && e.frameRate() > 0) continue;
            screen.step();
            if (player && screen.playersTurn())
                e.guard("the player", [&] { player->frame(screen); });
        }
        if (held && !e.pointerHeld() && s.endEvents() == 0)
            errors.push_back("the player never held a piece down");
        if (!heard.empty() && !heardAt && s.endEvents() == 0)
            errors.push_back("the player never brought about " + heard);
        s.tearDown();
        // Stepping the screen on after the teardown lets a gesture under way go on over a game
        // that is gone.
        for (int i = 0; i < 6; ++i) {
            s.turn();
            screen.step();
        }
        // A finger still down after those six turns is lifted at the middle of the screen, so the
        // release is tried as well.
        if (e.pointerHeld()) e.pointerUp({e.width() / 2, e.height() / 2});
        collectProblems(e, opt.silentSounds, errors);
        checkQuiet(s, s.baseline(), errors);
        // Stricter than the quiet check, which compares with the baseline: here no sound at all
        // may play, not even one the baseline has.
        if (!e.playingSounds().empty()) errors.push_back("sound after teardown");
        collectProblems(e, opt.silentSounds, errors);
    }
    nlohmann::json j{{"id", a.id}, {"frame", atFrame}, {"held", held}, {"errors", errors}};
    if (!heard.empty()) j["heard"] = heard;
    std::puts(j.dump().c_str());
    return errors.empty() ? 0 : 1;
}

// Returns 2 when no window opens, 1 when the activity does not start and 0 once the window loop is
// over.
int open(const ActivityInfo& a, SessionOptions opt, const std::string& size)
{
    int w = 1024, h = 768;
    std::sscanf(size.c_str(), "%dx%d", &w, &h);
    std::unique_ptr<platform::Window> window;
    try {
        window = platform::Window::open({w, h, false, "Tamsel Rozuv 2 - " + a.id});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    auto audio = platform::SdlAudio::open();
    // Only a borrowed pointer goes to the session: `audio` is declared before `s`, so it is
    // destroyed after it.
    opt.audio = audio.get();
    // The window may come out another size than asked, so the width taken from --size is replaced
    // by one from the window itself.
    opt.width = stageWidthFor(window->width(), window->height());
    Session s(a, opt);
    std::string why;
    if (!s.start(&why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    runInWindow(s.engine(), *window,
                {.keepRunning = [&] { return s.endEvents() == 0 && !s.homeTapped(); }});
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // As the app does, so that the benchmark's memory is the app's.
    platform::returnLargeBlocksToTheSystem();
    CLI::App cli{"Plays any activity with its player, headless"};
    cli.require_subcommand(1);
    // Both folders are looked for next to the program's own folder: a program in build/bin gives
    // build/app and build/site.
    fs::path appDir = exeDir().parent_path() / "app";
    fs::path siteDir = exeDir().parent_path() / "site";
    bool verbose = false;
    cli.add_option("--app", appDir, "the app folder");
    cli.add_option("--site", siteDir, "the site folder with the packs");
    cli.add_flag("--verbose", verbose, "log what the engine logs");

    auto* list = cli.add_subcommand("list", "a line per activity: id, class, type");
    // Shared by several subcommands; only one runs, so a value given to one can't reach another,
    // and the defaults here hold for each that doesn't take the option.
    std::string id, size = "1024x768";
    uint64_t seed = 1, frame = 0;
    bool mistakes = false, silent = false;
    int monkey = 0;
    fs::path shots;
    auto* solveCmd = cli.add_subcommand("solve", "the player plays the activity to its end");
    solveCmd->add_option("id", id)->required();
    solveCmd->add_option("--seed", seed);
    solveCmd->add_option("--size", size);
    solveCmd->add_flag("--mistakes", mistakes, "answer wrongly first in each round");
    solveCmd->add_option("--monkey", monkey, "frames of random input first");
    solveCmd->add_option("--shots", shots,
                         "save pictures of the start, a wrong and a right answer, the end");
    solveCmd->add_flag("--silent", silent, "every sound fails to decode");
    bool allowSmallText = false;
    solveCmd->add_flag("--allow-small-text", allowSmallText,
                       "only report texts resting below 0.04 of the screen's height, not fail");
    std::vector<uint64_t> shotFrames;
    solveCmd->add_option("--shot-frames", shotFrames, "with --shots, also these frames")
        ->delimiter(',');
    auto* openCmd = cli.add_subcommand("open", "play the activity by hand in a window");
    openCmd->add_option("id", id)->required();
    openCmd->add_option("--size", size, "the window's size, WxH");
    auto* leaveCmd =
        cli.add_subcommand("leave", "tear the game down at a frame; nothing may run on");
    leaveCmd->add_option("id", id)->required();
    leaveCmd->add_option("--frame", frame)->required();
    leaveCmd->add_option("--seed", seed);
    leaveCmd->add_option("--size", size);
    bool held = false;
    leaveCmd->add_flag("--held", held, "leave while the player holds a piece down");
    std::string heard;
    leaveCmd->add_option("--heard", heard, "leave half a second after this sound starts");
    auto* benchCmd = cli.add_subcommand("bench", "frame and opening times at 1920x1080, as JSON");
    std::vector<std::string> benchIds;
    BenchOptions benchOpt;
    std::string benchSize = "1920x1080";
    benchCmd->add_option("ids", benchIds, "activities; all when none is given");
    benchCmd->add_option("--frames", benchOpt.frames, "stop each after this many frames");
    benchCmd->add_option("--size", benchSize, "the frame buffer's size in pixels, WxH");
    benchCmd->add_option("--seed", seed);
    benchCmd->add_flag("--check", benchOpt.check,
                       "also paint each frame whole; fail where partial drawing differs");
    bool screens = false;
    benchCmd->add_flag("--screens", screens,
                       "time the subjects screen and every topic screen instead, and a topic of "
                       "40 items made from the catalogue's own");
    bool idle = false;
    benchCmd->add_flag("--idle", idle,
                       "the processor share and repainted area of each screen at rest, over 10 s "
                       "after 5 s; an id is an activity, home, subjects or topic");
    bool awake = false;
    benchCmd->add_flag("--no-rest", awake,
                       "with --idle, every frame turns as it would before any input");
    auto* soakCmd = cli.add_subcommand(
        "soak", "the whole app with the local server under a child's random input");
    uint64_t soakFrames = 100000;
    soakCmd->add_option("--seed", seed);
    soakCmd->add_option("--frames", soakFrames, "frames to run, over every start of the app");
    CLI11_PARSE(cli, argc, argv);
    spdlog::set_level(verbose ? spdlog::level::info : spdlog::level::err);

    try {
        // Runs before the list of activities is read, as it is handed only the folders, the seed
        // and the frames.
        if (*soakCmd) return soakCommand({appDir, siteDir, seed, soakFrames});
        auto all = listActivities(appDir);
        if (*list) {
            for (auto& a : all)
                std::printf("%s\t%s\t%s\n", a.id.c_str(), a.className.c_str(), a.type.c_str());
            return 0;
        }
        if (*benchCmd && screens) {
            // Called for its check alone: a size that is not WxH throws and ends in the catch
            // below with 2, so the sscanf after it fills both fields.
            widthFor(benchSize);
            std::sscanf(benchSize.c_str(), "%dx%d", &benchOpt.width, &benchOpt.height);
            return benchScreens(appDir, benchOpt);
        }
        if (*benchCmd && idle) {
            benchOpt.rest = !awake;
            widthFor(benchSize);
            std::sscanf(benchSize.c_str(), "%dx%d", &benchOpt.width, &benchOpt.height);
            return benchIdle(benchIds, all, SessionOptions{appDir, siteDir, 1024, seed}, benchOpt);
        }
        if (*benchCmd) {
            std::vector<const ActivityInfo*> chosen;
            for (auto& i : benchIds) {
                chosen.push_back(findActivity(all, i));
                if (!chosen.back()) {
                    std::fprintf(stderr, "no activity %s\n", i.c_str());
                    return 2;
                }
            }
            if (benchIds.empty()) {
                for (auto& a : all) chosen.push_back(&a);
            }
            widthFor(benchSize);  // refuses a size that is not WxH
            std::sscanf(benchSize.c_str(), "%dx%d", &benchOpt.width, &benchOpt.height);
            return bench(chosen, SessionOptions{appDir, siteDir, 1024, seed}, benchOpt);
        }
        // Reached only by solve, leave and open, which each require an id.
        const ActivityInfo* a = findActivity(all, id);
        if (!a) {
            std::fprintf(stderr, "no activity %s in %s\n", id.c_str(),
                         (appDir / "mainbuttons.xml").c_str());
            return 2;
        }
        SessionOptions opt{appDir, siteDir, widthFor(size), seed, silent};
        // The flag allows and solve() refuses, hence the negation.
        if (*solveCmd) return solve(*a, opt, mistakes, monkey, shots, shotFrames, !allowSmallText);
        if (*leaveCmd) return leave(*a, opt, frame, held, heard);
        if (*openCmd) return open(*a, opt, size);
    } catch (const std::exception& e) {
        // A bad --size for solve, leave or open lands here too, since widthFor() throws outside
        // CLI11's own parsing.
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}
