#pragma once

// The engine as games and the shell see it: the display root, the frame loop, timers, tweens,
// sounds, named events and movies. No library header comes through here. The types it hands out
// each have a header of their own, and all come with this one, so a game needs no other.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/engine_config.h"
#include "engine/geometry.h"
#include "engine/millis.h"
#include "engine/movie.h"
#include "engine/owner.h"
#include "engine/problem.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace rz {

class Engine
{
  public:
    static constexpr double H = 768;

    explicit Engine(EngineConfig cfg);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Screen ---
    Clip stage() const;
    double width() const;
    double height() const { return H; }
    void setScreenWidth(double w);

    // --- Loop ---
    // One turn: input, due timers, completions; then a frame when one is due.
    // Returns true when a frame ran.
    bool turn(Millis now);
    Millis now() const;
    Millis nextWake() const;  // when the next timer or frame is due
    // For a loop on the real clock: when it must turn next. Frames in which nothing can change
    // (no playhead moves, no tween runs, no per-frame handler listens) are not waited for, so a
    // still screen sleeps until a timer, a sound's end, a load or input.
    Millis sleepUntil() const;
    // Such a loop calls this on waking, before it hands in input: the still frames it slept
    // through are counted as if each had run, and the clock moves to the last of them.
    void wokeAt(Millis now);
    void setFrameRate(double fps);  // 0 stops frames; timers and events go on
    double frameRate() const;
    uint64_t frameCount() const;
    bool needsDraw() const;  // something visible changed since the last draw
    void markDrawn();

    // Per-frame handlers, in the order added, after tweens and before frame scripts. A handler
    // runs on every frame turned; with `needed`, a frame it says no to (asked before the frame,
    // and only while the owner lives) must be one the handler would leave as it is, so that a
    // still or resting screen may sleep through it.
    int onFrame(const Owner& owner, std::function<void()> f, std::function<bool()> needed = {});
    void removeFrameHandler(int id);

    // Runs `f` at the end of this turn, after everything else (deferred teardown). With an owner,
    // `f` is dropped if the owner cancels first, as the object it calls may be gone by then.
    void later(std::function<void()> f);
    void later(const Owner& owner, std::function<void()> f);

    // --- Named events on the display root ---
    void on(std::string_view event, const Owner& owner, std::function<void()> f);
    void off(std::string_view event, const Owner& owner);
    void dispatch(std::string_view event);  // synchronous

    // --- Timers ---
    Timer timer(const Owner& owner, Millis delay, int repeatCount, std::function<void()> onTick,
                std::function<void()> onDone = {});
    Timer delay(const Owner& owner, Millis ms, std::function<void()> f);  // started at once

    // --- Tweens ---
    Tween tweenTo(const Owner& owner, const Clip& c, double seconds, TweenProps to,
                  TweenOptions opt = {});
    Tween tweenFrom(const Owner& owner, const Clip& c, double seconds, TweenProps from,
                    TweenOptions opt = {});
    Tween tweenFromTo(const Owner& owner, const Clip& c, double seconds, TweenProps from,
                      TweenProps to, TweenOptions opt = {});
    void killTweensOf(const Clip& c);
    bool isTweening(const Clip& c) const;

    // --- Sound ---
    Channel play(const Owner& owner, const std::filesystem::path& file, PlayOptions opt = {});
    void preload(const std::filesystem::path& file);  // decode ahead; never blocks
    void stopAllSounds();
    void setVolume(double v);
    double volume() const;
    using SoundRecord = rz::SoundRecord;
    const std::vector<SoundRecord>& soundLog() const;  // every sound asked for, in order
    std::vector<std::string> playingSounds() const;

    // --- Movies and the library ---
    // Reads the file off the loop's thread; `done` runs on a later turn, in the order asked, unless
    // the owner ended first. A file that cannot be read gives an error and a BadFile problem.
    void loadMovie(const Owner& owner, const std::filesystem::path& file,
                   std::function<void(MovieResult)> done);
    MovieResult loadMovieNow(const std::filesystem::path& file);  // for tools and tests
    Movie adopt(std::shared_ptr<const movie::Movie> data);
    void setLibrary(const Movie& main);  // the main movie's art, made by name
    Clip createFromLibrary(std::string_view exportName) const;  // throws MissingChild
    bool libraryHas(std::string_view exportName) const;

    // --- Making clips in code ---
    Clip createClip(std::string_view name = {});
    Clip createText(std::string_view text, TextFormat fmt, Rect box = {0, 0, 0, 0});
    // `rect` is where it is drawn; an empty one takes a PNG's own size.
    Clip createPicture(const std::string& pngOrJpegBytes, Rect rect = {},
                       std::string_view name = {});

    // --- Input, from the platform or a player (stage units) ---
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    void pointerCancel();  // released outside the window
    void backKey();
    void onBackKey(const Owner& owner, std::function<void()> f);
    Clip hitTest(Point stagePoint) const;  // what a press there would target
    bool pointerHeld() const;

    // --- Files and services ---
    const std::filesystem::path& appDir() const;
    const std::filesystem::path& storageDir() const;
    Random& random();
    AudioOutput* audio() const;

    // --- Problems ---
    void report(Problem::Kind kind, std::string message);
    const std::vector<Problem>& problems() const;
    void clearProblems();
    // Runs a handler and turns MissingChild and other exceptions into a logged problem.
    void guard(const char* what, const std::function<void()>& f);

    // What is still armed, for checking that a teardown left nothing running.
    struct Live
    {
        size_t timers = 0, tweens = 0, frameHandlers = 0, sounds = 0, events = 0, backHandlers = 0;
        // Pointer handlers on the displayed tree, and whether a clip follows the pointer.
        size_t pointerHandlers = 0, drags = 0;
        bool operator==(const Live&) const = default;
    };
    Live live() const;

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace rz
