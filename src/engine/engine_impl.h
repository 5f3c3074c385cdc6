#pragma once

// The engine's state, shared by its parts. Internal: games see engine.h only.

#include <deque>
#include <map>

#include "engine/engine.h"
#include "engine/movie_loader.h"
#include "engine/node.h"

namespace rz {

struct Timer::State
{
    Engine* engine = nullptr;
    OwnerRef owner;
    Millis delay = 0;
    int repeat = 1;  // 0: for ever
    int count = 0;
    bool running = false;
    Millis due = 0;
    uint64_t armed = 0;  // arming order, for ties
    std::function<void()> onTick, onDone;
};

struct Tween::State
{
    OwnerRef owner;
    std::weak_ptr<Node> target;
    double duration = 0, delay = 0, elapsed = 0;
    int repeat = 0;
    Easing ease = Easing::QuadOut;
    bool started = false, paused = false, dead = false;
    // Per property (x, y, scaleX, scaleY, rotation, alpha): from, to and the curve between.
    struct Prop
    {
        bool used = false;
        bool fromGiven = false;
        double from = 0, to = 0;
        std::vector<double> through;
    };
    Prop props[6];
    std::optional<double> width, height, fromWidth, fromHeight;
    std::vector<TweenProps> through;
    std::function<void()> onStart, onComplete;
};

struct Channel::State
{
    Engine* engine = nullptr;
    OwnerRef owner;
    std::string file;
    Millis startedAt = 0;  // engine time when position 0 + offset played
    Millis offset = 0;
    Millis length = 0;
    bool playing = true;
    bool failed = false;  // could not be played: completes on a later turn
    int voice = -1;
    std::vector<std::pair<OwnerRef, std::function<void()>>> onComplete;
};

struct MovieLifeRef;

struct Engine::Impl
{
    explicit Impl(Engine& self, EngineConfig c);

    Engine& self;
    EngineConfig cfg;
    double screenW;
    std::shared_ptr<Node> stage;

    Millis now = 0;
    double fps = 24;
    Millis nextFrameAt = 0;
    uint64_t frames = 0;
    bool dirty = true;
    // Rest, for a loop on the real clock that asks for it (restAfter > 0): once for that long no
    // input came and nothing moved but timelines that run no code, their tracks move
    // only on frames whose number is a whole number of restStep (quick moves key by key), and the
    // loop sleeps between steps.
    static constexpr int restStep = 6;
    Millis restAfter = 0;
    Millis activeAt = 0;   // the last input, or waking with more moving than idle loops
    int movingAtRest = 0;  // playheads of idle loops moving where they show, at the last waking
    bool resting = false;
    Random rng;
    uint64_t instanceCounter = 0;

    struct FrameHandler
    {
        int id;
        OwnerRef owner;
        std::function<void()> fn;
        std::function<bool()> needed;  // none: always
        bool removed = false;
    };
    std::vector<std::shared_ptr<FrameHandler>> frameHandlers;
    int nextHandlerId = 1;

    struct EventHandler
    {
        std::string name;
        OwnerRef owner;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<EventHandler>> eventHandlers;

    std::vector<std::shared_ptr<Timer::State>> timers;  // armed ones
    uint64_t armSeq = 0;

    std::vector<std::shared_ptr<Tween::State>> tweens;

    std::vector<std::shared_ptr<Channel::State>> channels;
    std::map<std::string, Millis> soundLengths;  // < 0: cannot be played
    std::vector<SoundRecord> soundLog;
    double volume = 1;

    // Movie loads in the order asked; each is read on a worker and delivered on a later turn.
    struct PendingLoad
    {
        std::shared_ptr<MovieJob> job;
        OwnerRef owner;
        std::function<void(MovieResult)> done;
    };
    std::deque<PendingLoad> loads;
    MovieLoader loader;
    std::vector<std::function<void()>> endOfTurn;

    Movie library;

    // Input.
    std::vector<std::weak_ptr<Node>> pressPath;  // target first, up to the stage
    std::vector<std::weak_ptr<Node>> hoverPath;
    bool held = false;
    Point pointer;
    struct Drag
    {
        std::weak_ptr<Node> node;
        Point grab;
        bool lockCentre = false;
        std::optional<Rect> bounds;
    } drag;
    std::vector<std::pair<OwnerRef, std::function<void()>>> backHandlers;

    std::vector<Problem> problems;

    // Frame scripts due in this frame's script phase.
    std::vector<std::pair<std::weak_ptr<Node>, int>> scriptQueue;
    int scriptDepth = 0;

    // Parts of a turn.
    Millis wake(bool forFrames) const;
    // Whether a frame would change nothing that shows or runs. Clips that play where nothing of
    // them shows leave a frame still; the roots of those parts go to `unseen`, for
    // catchUpUnseen to step through the frames slept.
    bool still(std::vector<std::shared_ptr<Node>>* unseen = nullptr) const;
    // Still, Idle (what moves is parts whose playheads can wait: their roots go to `waiting`,
    // those that show also to `shown`, and the playheads moving in these to `moving`) or Busy.
    enum class Motion
    {
        Still,
        Idle,
        Busy
    };
    Motion motion(std::vector<std::shared_ptr<Node>>* waiting,
                  std::vector<const Node*>* shown = nullptr, int* moving = nullptr) const;
    // At rest: frames until a track of these parts next moves a step, appears or goes.
    double framesToStep(const std::vector<const Node*>& shown) const;
    void stir();  // input: every frame turns again
    void catchUpUnseen(std::vector<std::shared_ptr<Node>> roots, uint64_t missed);  // counts them
    void runFrame();
    void advancePlayheads(const std::vector<std::shared_ptr<Node>>& all);
    void advance(const std::shared_ptr<Node>& n, std::vector<std::shared_ptr<Node>>& out);
    void updateTweens(double dt);
    void updateSounds();
    void runTimers();
    void deliverLoads();
    const PendingLoad* nextLoad() const;  // the first load still wanted
    MovieResult resultOf(MovieFile f);    // adopted here, on the loop's thread
    void startTween(Tween::State& t);
    void applyTween(Tween::State& t, double p);

    void runScript(Node& n, int frame);
    Millis soundLength(const std::string& file);

    // Input helpers.
    std::shared_ptr<Node> hit(const std::shared_ptr<Node>& n, Point stagePt, const Matrix& m) const;
    std::shared_ptr<Node> resolveTarget(const std::shared_ptr<Node>& candidate) const;
    void dispatchPointer(Pointer kind, const std::vector<std::shared_ptr<Node>>& path,
                         const std::shared_ptr<Node>& target, Point p);
    std::vector<std::shared_ptr<Node>> pathOf(const std::shared_ptr<Node>& target) const;
    void updateDrag(Point p);
};

// The engine behind a node (nodes of tests may have none).
inline Engine::Impl* implOf(const Node& n)
{
    return n.engine ? &n.engine->impl() : nullptr;
}

}  // namespace rz
