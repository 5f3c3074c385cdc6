#pragma once

// The engine as games and the shell see it: the display root, the frame loop, timers, tweens,
// sounds, named events and movies. No library header comes through here.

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
#include "engine/geometry.h"
#include "engine/owner.h"

namespace rz {

namespace movie {
struct Movie;
}

using Millis = double;

// Uniform random numbers from one seeded source, so that a seed replays a run.
class Random
{
  public:
    explicit Random(uint64_t seed = 1);
    double real();     // [0, 1)
    int below(int n);  // [0, n), 0 when n <= 0
    uint64_t next();
    void seed(uint64_t s);

  private:
    uint64_t s_[4];
};

enum class Easing
{
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BounceIn,
    BounceOut,
    BackOut,
    ElasticOut,
    SineInOut,
};
double applyEasing(Easing e, double t);

struct TweenProps
{
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha, width, height;
    static TweenProps scale(double s) { return {.scaleX = s, .scaleY = s}; }
    static TweenProps at(Point p) { return {.x = p.x, .y = p.y}; }
};

struct TweenOptions
{
    Easing ease = Easing::QuadOut;
    double delay = 0;                 // seconds
    int repeat = 0;                   // extra runs from the start value; -1 repeats for ever
    std::vector<TweenProps> through;  // a curve through these points before the end value
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class Tween
{
  public:
    Tween() = default;
    void pause() const;
    void resume() const;
    void kill() const;  // no callback
    bool active() const;

    struct State;

  private:
    friend class Engine;
    explicit Tween(std::shared_ptr<State> s) : s_(std::move(s)) {}
    std::weak_ptr<State> s_;
};

class Timer
{
  public:
    Timer() = default;
    void start() const;  // no effect while running
    void stop() const;
    void reset() const;  // stops and sets the count to 0
    bool running() const;
    int count() const;

    struct State;

  private:
    friend class Engine;
    explicit Timer(std::shared_ptr<State> s) : s_(std::move(s)) {}
    std::shared_ptr<State> s_;
};

class Channel
{
  public:
    Channel() = default;
    void stop() const;
    bool playing() const;
    Millis position() const;
    Millis length() const;  // 0 until known
    // Runs once when the sound has played to its end; a stopped channel never completes.
    // A sound that cannot be played completes on a later turn.
    void onComplete(const Owner& owner, std::function<void()> f) const;
    explicit operator bool() const { return s_ != nullptr; }

    struct State;

  private:
    friend class Engine;
    explicit Channel(std::shared_ptr<State> s) : s_(std::move(s)) {}
    std::shared_ptr<State> s_;
};

struct PlayOptions
{
    Millis start = 0;
    double volume = 1;
};

// A movie loaded from the app folder or from storage. Clips made from it share its data.
class Movie
{
  public:
    Movie() = default;
    explicit operator bool() const { return data_ != nullptr; }
    Clip root() const { return root_; }
    Clip create(std::string_view exportName) const;  // throws MissingChild when unknown
    bool has(std::string_view exportName) const;
    void unload();  // stops and removes its clips; they run no more scripts
    const std::shared_ptr<const movie::Movie>& data() const { return data_; }

  private:
    friend class Engine;
    std::shared_ptr<const movie::Movie> data_;
    std::shared_ptr<struct MovieLife> life_;
    Clip root_;
    Engine* engine_ = nullptr;
};

struct MovieResult
{
    Movie movie;
    std::string error;  // empty on success
};

// Something the engine logged: a missing child, label or sound, a bad file.
struct Problem
{
    enum class Kind
    {
        MissingChild,
        MissingLabel,
        MissingSound,
        BadFile,
        Other
    } kind;
    std::string message;
};

// What the app hands the engine: outside facilities, so the same app runs headless.
class AudioOutput;

struct EngineConfig
{
    double screenWidth = 1024;  // stage units; the height is always 768
    std::filesystem::path appDir;
    std::filesystem::path storageDir;
    uint64_t seed = 1;
    AudioOutput* audio = nullptr;  // nullptr: silent, sounds still take their real length
    // How long a sound file plays, in ms; < 0 when it cannot be played. Asked once per file.
    std::function<double(const std::filesystem::path&)> soundLength;
    // Movies are read on worker threads. With this set, each turn first waits for the loads asked
    // for before it, so a run on a virtual clock does not depend on how fast the disk is; the app
    // clears it and takes each movie on the first turn after it is ready.
    bool awaitLoads = true;
};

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

    // Per-frame handlers, in the order added, after tweens and before frame scripts.
    int onFrame(const Owner& owner, std::function<void()> f);
    void removeFrameHandler(int id);

    // --- Named events on the display root ---
    void on(std::string_view event, const Owner& owner, std::function<void()> f);
    void off(std::string_view event, const Owner& owner);
    void dispatch(std::string_view event);  // synchronous

    // --- Timers ---
    Timer timer(const Owner& owner, Millis delay, int repeatCount, std::function<void()> onTick,
                std::function<void()> onDone = {});
    Timer delay(const Owner& owner, Millis ms, std::function<void()> f);  // started at once

    // Runs `f` at the end of this turn, after everything else (deferred teardown). With an owner,
    // `f` is dropped if the owner cancels first, as the object it calls may be gone by then.
    void later(std::function<void()> f);
    void later(const Owner& owner, std::function<void()> f);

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
    // Every sound asked for, in order, with whether it could be played (for the play test).
    struct SoundRecord
    {
        std::string file;
        bool found;
        uint64_t frame;
    };
    const std::vector<SoundRecord>& soundLog() const;
    std::vector<std::string> playingSounds() const;

    // --- Movies ---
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

    // --- Files ---
    const std::filesystem::path& appDir() const;
    const std::filesystem::path& storageDir() const;

    // --- Services ---
    Random& random();
    void report(Problem::Kind kind, std::string message);
    const std::vector<Problem>& problems() const;
    void clearProblems();
    AudioOutput* audio() const;

    // What is still armed, for checking that a teardown left nothing running.
    struct Live
    {
        size_t timers = 0, tweens = 0, frameHandlers = 0, sounds = 0, events = 0, backHandlers = 0;
        // Pointer handlers on the displayed tree, and whether a clip follows the pointer.
        size_t pointerHandlers = 0, drags = 0;
        bool operator==(const Live&) const = default;
    };
    Live live() const;

    // Runs a handler and turns MissingChild and other exceptions into a logged problem.
    void guard(const char* what, const std::function<void()>& f);

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// "Draw again until it differs" goes through here: at most `tries` draws, then the best found.
template <typename T, typename Draw, typename Accept>
T drawUntil(Draw draw, Accept accept, int tries = 200)
{
    T v = draw();
    for (int i = 1; i < tries && !accept(v); ++i) v = draw();
    return v;
}

}  // namespace rz
