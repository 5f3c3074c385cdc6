// The frame loop and the services it drives: timers, tweens, sounds, named events and movies.

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>

#include "engine/audio_output.h"
#include "engine/engine_impl.h"
#include "engine/movie_io.h"

namespace rz {

namespace {

// How often a loop that does not wait for loads looks whether one is ready.
constexpr Millis loadPollMs = 4;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Easing

double applyEasing(Easing e, double t)
{
    // Pinning t here matters to the curves below: CircIn would take the root of a negative number
    // past 1, and the Expo cases compare t with exactly 0 and 1 to hit their ends.
    t = std::clamp(t, 0.0, 1.0);
    auto bounceOut = [](double u) { return movie::ease(movie::Ease::BounceOut, u); };
    switch (e) {
        case Easing::Linear:
            return t;
        case Easing::QuadIn:
            return t * t;
        case Easing::QuadOut:
            return t * (2 - t);
        case Easing::QuadInOut:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::CubicOut:
            return 1 - std::pow(1 - t, 3);
        case Easing::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Easing::CircOut:
            return std::sqrt((2 - t) * t);
        case Easing::CircInOut:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Easing::ExpoIn:
            // The power alone gives 2^-10, about 0.001, at t = 0, so a tween would start with a
            // small jump. The test pins the end to exactly 0; ExpoOut and ExpoInOut pin theirs for
            // the same reason.
            return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Easing::ExpoOut:
            return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Easing::ExpoInOut:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Easing::BounceIn:
            return 1 - bounceOut(1 - t);
        case Easing::BounceOut:
            return bounceOut(t);
        case Easing::BounceInOut:
            // Each half runs the bounce at double speed and half height. At t = 0.25 the first
            // gives (1 - bounceOut(0.5)) / 2, at t = 0.75 the second gives (1 + bounceOut(0.5)) /
            // 2; the two add up to 1, so the curve is symmetric about its middle.
            return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
        case Easing::BackOut:
            return movie::ease(movie::Ease::BackOut, t);
        case Easing::ElasticOut:
            return movie::ease(movie::Ease::ElasticOut, t);
        case Easing::SineInOut:
            return 0.5 - 0.5 * std::cos(M_PI * t);
    }
    return t;
}

// ---------------------------------------------------------------------------------------------
// Engine

Engine::Impl::Impl(Engine& e, EngineConfig c) : self(e), cfg(std::move(c)), rng(cfg.seed)
{
    // The stage height is fixed at H; only the width follows the screen, held between the 4:3 and
    // 21:9 shapes. setScreenWidth applies the same limits, so change both together.
    screenW = std::clamp(cfg.screenWidth, H * 4 / 3, H * 21 / 9);
    stage = std::make_shared<Node>();
    stage->engine = &e;
    stage->name = "root";
}

// Impl receives *this while impl_ is still unset. Its constructor may store the engine's address,
// as it does for the stage, but must not call an Engine method that reads impl_.
Engine::Engine(EngineConfig cfg) : impl_(std::make_unique<Impl>(*this, std::move(cfg))) {}

Engine::~Engine()
{
    // Both steps must run while impl_ still exists: Channel::stop asks the engine for its audio
    // output, which is read through impl_. Emptying the stage here also releases its nodes before
    // the services around them go.
    stopAllSounds();
    impl_->stage->children.clear();
}

Clip Engine::stage() const
{
    return Clip(impl_->stage);
}
double Engine::width() const
{
    return impl_->screenW;
}
void Engine::setScreenWidth(double w)
{
    impl_->screenW = std::clamp(w, H * 4 / 3, H * 21 / 9);
    impl_->dirty = true;
}

Millis Engine::now() const
{
    return impl_->now;
}
double Engine::frameRate() const
{
    return impl_->fps;
}
uint64_t Engine::frameCount() const
{
    return impl_->frames;
}
bool Engine::needsDraw() const
{
    return impl_->dirty;
}
void Engine::markDrawn()
{
    impl_->dirty = false;
}

void Engine::setFrameRate(double fps)
{
    auto& i = *impl_;
    // Only a start from standstill sets a new frame time, since the old one may lie far in the
    // past. At 25 frames a second the first frame comes 40 ms from now. A change between two
    // running rates keeps the frame already scheduled and uses the new period after it.
    if (fps > 0 && i.fps <= 0) i.nextFrameAt = i.now + 1000.0 / fps;
    i.fps = std::max(0.0, fps);
}

// For a loop that wakes for each frame whether or not anything moves. sleepUntil is the
// counterpart that leaves out frames nobody would see.
Millis Engine::nextWake() const
{
    return impl_->wake(true);
}

// The loop may sleep through frames when motion finds nothing that needs them. A time returned by
// this call therefore relies on wokeAt being called on waking, which counts the frames slept
// through.
Millis Engine::sleepUntil() const
{
    auto& i = *impl_;
    // Work deferred outside a turn (by a callback of the loop's own) waits for no frame.
    if (!i.endOfTurn.empty()) return i.now;
    std::vector<std::shared_ptr<Node>> waiting;
    std::vector<const Node*> shown;
    int moving = 0;
    Impl::Motion m = i.motion(&waiting, &shown, &moving);
    // A clip that code started or showed since the last waking plays smoothly.
    if (m != Impl::Motion::Idle || !i.resting || i.fps <= 0 || moving > i.movingAtRest)
        return i.wake(m != Impl::Motion::Still);
    // nextFrameAt is already the first of the frames counted, hence the minus one. With a 40 ms
    // period and 5 frames to the next visible step, the wake comes 160 ms after nextFrameAt. When
    // no step is ahead the count is infinite and only timers, loads and sounds end the sleep.
    double frames = i.framesToStep(shown);
    Millis step = i.nextFrameAt + (frames - 1) * 1000.0 / i.fps;
    return std::max(i.now, std::min(i.wake(false), step));
}

// Starts the wait for rest over: wokeAt lets the engine rest again only once restAfter has passed
// since activeAt.
void Engine::Impl::stir()
{
    resting = false;
    activeAt = now;
}

// Belongs before turn for the same waking. turn moves nextFrameAt past the present, after which
// the test on nextFrameAt below would find no frame slept through and the count would fall behind.
void Engine::wokeAt(Millis now)
{
    auto& i = *impl_;
    std::vector<std::shared_ptr<Node>> waiting;
    int moving = 0;
    Impl::Motion m = i.motion(&waiting, nullptr, &moving);
    // More playheads moving where they show than at the last waking: code started an
    // animation, which plays smoothly.
    if (m == Impl::Motion::Busy || i.restAfter <= 0 || moving > i.movingAtRest) {
        i.resting = false;
        i.activeAt = now;
    } else if (m == Impl::Motion::Idle && now - i.activeAt >= i.restAfter) {
        i.resting = true;
    }
    // Stored on every waking, at rest or not, because sleepUntil compares the next count with it
    // to notice an animation started in between.
    i.movingAtRest = moving;
    bool sleeps = m == Impl::Motion::Still || (m == Impl::Motion::Idle && i.resting);
    if (i.fps <= 0 || now <= i.nextFrameAt || !sleeps) return;
    // A still frame only counts: the frames slept through keep their number and their times.
    // At rest the parts that move are stepped through them as a frame would.
    double period = 1000.0 / i.fps;
    // With a 40 ms period, nextFrameAt 100 and now 230, 130 / 40 rounds up to 4: the frames at
    // 100, 140, 180 and 220 are counted and the next is due at 260. Waking at exactly 220 gives 3,
    // so the frame at 220 is left for turn to run in full.
    auto missed = uint64_t(std::ceil((now - i.nextFrameAt) / period));
    i.catchUpUnseen(std::move(waiting), missed);
    i.nextFrameAt += double(missed) * period;
    // The clock moves to the last frame counted, 220 in the first case above, and never backwards.
    // turn then brings it to the real time.
    i.now = std::max(i.now, i.nextFrameAt - period);
    // A full frame sweeps these lists itself. The frames counted here skip that, so the sweep is
    // done once for all of them.
    std::erase_if(i.tweens, [](auto& t) { return t->dead; });
    std::erase_if(i.frameHandlers, [](auto& h) { return h->removed; });
}

// Takes the earliest of the next frame, if asked for, the next load, the running timers and the
// ends of playing sounds. Infinity means nothing is pending.
Millis Engine::Impl::wake(bool forFrames) const
{
    Millis wake = std::numeric_limits<Millis>::infinity();
    if (forFrames && fps > 0) wake = nextFrameAt;
    // When loads are awaited, deliverLoads blocks until the job is done, so there is no point in
    // sleeping first. Otherwise a finished job wakes the loop at once and an unfinished one is
    // polled.
    if (const auto* load = nextLoad()) {
        // Without waiting, the loop looks in now and then until the worker is done.
        if (cfg.awaitLoads || loader.finished(*load->job)) return now;
        wake = std::min(wake, now + loadPollMs);
    }
    for (auto& t : timers) {
        if (t->running) wake = std::min(wake, t->due);
    }
    for (auto& c : channels) {
        // A sound ends when the part after its start offset has played: one of 5000 ms begun at
        // offset 2000 when the clock read 10000 ends at 13000. A failed one has nothing to play
        // and is due at once, so that its callbacks still run.
        if (c->playing)
            wake = std::min(wake, c->failed ? now : c->startedAt + c->length - c->offset);
    }
    // Anything overdue becomes now, so a caller never gets a time in the past.
    return std::max(wake, now);
}

namespace {

// A playhead that a frame moves, as runFrame finds them.
bool moves(const Node& n)
{
    // Must agree with the tests in advancePlayheads. If that one moved a playhead this one
    // overlooks, the loop could sleep through frames that change something.
    return n.kind == ClipKind::Clip && n.playing && !n.removedByTimeline && n.totalFrames() > 1;
}

// Nothing of a hidden or clear node is drawn, unless it is a mask, which is drawn hidden.
bool unseenNode(const Node& n)
{
    return (!n.visible || !(n.alpha > 0)) && !n.isMask;
}

// Whether the playheads of a part that does not show may wait and be stepped later: no code
// runs on its frames and no mask in it is drawn elsewhere. Adds to `playing` those that move.
bool canWait(const Node& n, int& playing)
{
    if (!n.scripts.empty() || n.isMask) return false;
    // Adds 0 or 1. The walk stops at the first part that cannot wait, so the count is complete
    // only when the result is true; callers read it only then.
    playing += moves(n);
    return std::all_of(n.children.begin(), n.children.end(),
                       [&](const auto& c) { return !c || canWait(*c, playing); });
}

}  // namespace

// Fills `unseen` only on a true result, and then with hidden parts alone: a waiting part that
// shows would have made the state Idle.
bool Engine::Impl::still(std::vector<std::shared_ptr<Node>>* unseen) const
{
    std::vector<std::shared_ptr<Node>> waiting;
    if (motion(&waiting) != Motion::Still) return false;
    if (unseen) *unseen = std::move(waiting);
    return true;
}

// Busy means a frame must run in full, Idle that only parts able to wait are moving where they
// show, Still that nothing visible moves. Busy returns at once, so the lists and the count are
// then only partly filled and must not be taken as complete.
Engine::Impl::Motion Engine::Impl::motion(std::vector<std::shared_ptr<Node>>* waiting,
                                          std::vector<const Node*>* shown, int* moving) const
{
    // A paused tween of a living owner and target is the one kind a frame leaves as it is.
    for (auto& t : tweens) {
        if (!t->dead && !(t->paused && t->owner.alive() && !t->target.expired()))
            return Motion::Busy;
    }
    // A handler without a `needed` test keeps the loop running every frame. One whose owner is
    // gone counts as work too, because it takes a frame to mark it removed and drop it.
    for (auto& h : frameHandlers) {
        if (!h->removed && (!h->needed || !h->owner.alive() || h->needed())) return Motion::Busy;
    }
    // The playheads a frame would move. A hint hand that loops while hidden changes nothing on
    // the screen: it is stepped through the frames slept when the loop wakes, before any code
    // can look at it or show it. A part that shows and runs no code may wait only at rest.
    Motion m = Motion::Still;
    // Pointers to the tree's own shared pointers spare a copy per node. They stay valid because
    // nothing changes the tree during the walk.
    std::vector<const std::shared_ptr<Node>*> todo{&stage};
    while (!todo.empty()) {
        const std::shared_ptr<Node>& n = *todo.back();
        todo.pop_back();
        int playing = 0;
        // A subtree that can wait is taken whole and not entered further. One that cannot is
        // split: the node itself must not be moving, and its children are then judged one by one.
        if (canWait(*n, playing)) {
            if (!playing) continue;
            if (waiting) waiting->push_back(n);
            if (unseenNode(*n)) continue;
            m = Motion::Idle;
            if (shown) shown->push_back(n.get());
            if (moving) *moving += playing;
            continue;
        }
        if (moves(*n)) return Motion::Busy;
        for (auto& c : n->children) {
            if (c) todo.push_back(&c);
        }
    }
    return m;
}

namespace {

// Frames from `n`'s frame, shown as the screen's frame `screenFrame`, until one at which a track
// of its own moves a step at rest, appears or goes; infinity when none does while it plays.
double framesToStep(const Node& n, uint64_t screenFrame)
{
    const movie::Clip* c = n.clipSymbol();
    if (!c || !moves(n)) return std::numeric_limits<double>::infinity();
    int total = n.totalFrames();
    auto shows = [](const movie::Track& t, int f) { return f >= int(t.first) && f <= int(t.last); };
    // Looks one lap ahead at most, wrapping as the playhead does: with 10 frames, frame 10 is
    // followed by 10 % 10 + 1 = 1. Each frame is compared with the one before it, not with the
    // start, so the first change found is the next visible step.
    for (int d = 1, prev = n.frame; d <= total; ++d) {
        int f = prev % total + 1;
        for (const auto& t : c->tracks) {
            if (shows(t, f) != shows(t, prev)) return d;
            // The screen's frame number moves ahead together with the playhead, since a track's
            // place at rest depends on both.
            auto at = [&t, screenFrame](int frame, int ahead) {
                return display::placement(
                    t, display::restFrame(t, frame, Engine::Impl::restStep, screenFrame + ahead));
            };
            if (shows(t, f) && !display::samePlace(at(f, d), at(prev, d - 1))) return d;
        }
        // Tested after the tracks, because arriving on the stop frame can itself be a visible
        // step. Beyond it the clip stands still and nothing more can change.
        if (std::find(c->stops.begin(), c->stops.end(), uint32_t(f)) != c->stops.end()) break;
        prev = f;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace

// Takes the minimum over the shown parts and everything visible inside them, as the free function
// looks only at a clip's own tracks and not at what its children do. The rz:: in front of that
// call is needed because this member hides the name.
double Engine::Impl::framesToStep(const std::vector<const Node*>& shown) const
{
    double frames = std::numeric_limits<double>::infinity();
    std::vector<const Node*> todo = shown;
    while (!todo.empty()) {
        const Node* n = todo.back();
        todo.pop_back();
        if (unseenNode(*n)) continue;
        frames = std::min(frames, rz::framesToStep(*n, this->frames));
        for (auto& c : n->children) {
            if (c) todo.push_back(c.get());
        }
    }
    return frames;
}

void Engine::Impl::catchUpUnseen(std::vector<std::shared_ptr<Node>> roots, uint64_t missed)
{
    // Counted as they are stepped: at rest, where a track stands depends on the frame's number.
    const uint64_t last = frames + missed;
    for (uint64_t k = 0; k < missed && !roots.empty(); ++k) {
        ++frames;
        // Gathered anew for each frame, as stepping a playhead can change which children exist.
        std::vector<std::shared_ptr<Node>> all;
        for (auto& r : roots) advance(r, all);
        advancePlayheads(all);
        // A clip that reaches a frame marked to stop stops; the rest step on.
        std::erase_if(roots, [](const auto& r) {
            int playing = 0;
            return !canWait(*r, playing) || !playing;
        });
    }
    // The loop ends early once no root has anything left to step, but the frames still passed.
    // With 100 missed and the last root stopping after 3, the counter must still rise by 100.
    frames = last;
}

// Each callback of the loop runs through here, so one that throws becomes a Problem and the rest
// of the turn goes on. Only exceptions derived from std::exception are caught.
void Engine::guard(const char* what, const std::function<void()>& f)
{
    try {
        f();
    } catch (const MissingChild& e) {
        std::string msg = e.what();
        // A missing label and a missing child arrive as the same exception type and differ only in
        // how the message starts. Whoever rewords the message where it is thrown must change this
        // test too.
        auto kind = msg.rfind("missing label", 0) == 0 ? Problem::Kind::MissingLabel
                                                       : Problem::Kind::MissingChild;
        report(kind, fmt::format("{} (in {})", msg, what));
    } catch (const std::exception& e) {
        report(Problem::Kind::Other, fmt::format("{}: {}", what, e.what()));
    }
}

void Engine::report(Problem::Kind kind, std::string message)
{
    // Logged before the message is moved into the list, after which the string can no longer be
    // used. The list grows until clearProblems.
    spdlog::warn("{}", message);
    impl_->problems.push_back({kind, std::move(message)});
}

const std::vector<Problem>& Engine::problems() const
{
    return impl_->problems;
}
void Engine::clearProblems()
{
    impl_->problems.clear();
}
Random& Engine::random()
{
    return impl_->rng;
}
AudioOutput* Engine::audio() const
{
    return impl_->cfg.audio;
}
const std::filesystem::path& Engine::appDir() const
{
    return impl_->cfg.appDir;
}
const std::filesystem::path& Engine::storageDir() const
{
    return impl_->cfg.storageDir;
}

// Counts what could still act: entries already flagged or whose owner is gone are left out even if
// they have not been swept from their lists. Pointer handlers are counted only on nodes reachable
// from the stage.
Engine::Live Engine::live() const
{
    auto& i = *impl_;
    Live l;
    for (auto& t : i.timers) l.timers += t->running && t->owner.alive();
    for (auto& t : i.tweens) l.tweens += !t->dead && t->owner.alive();
    for (auto& h : i.frameHandlers) l.frameHandlers += !h->removed && h->owner.alive();
    for (auto& c : i.channels) l.sounds += c->playing;
    for (auto& h : i.eventHandlers) l.events += !h->removed && h->owner.alive();
    for (auto& h : i.backHandlers) l.backHandlers += h.first.alive();
    std::function<void(const Node&)> walk = [&](const Node& n) {
        for (auto& h : n.listeners) l.pointerHandlers += !h->removed && h->owner.alive();
        for (auto& c : n.children) walk(*c);
    };
    walk(*i.stage);
    l.drags = i.drag.node.expired() ? 0 : 1;
    return l;
}

void Engine::later(std::function<void()> f)
{
    impl_->endOfTurn.push_back(std::move(f));
}

void Engine::later(const Owner& owner, std::function<void()> f)
{
    // The owner is tested when the work runs, not when it is queued, so an owner that goes away in
    // between silently cancels it.
    later([alive = OwnerRef(owner), f = std::move(f)] {
        if (alive.alive()) f();
    });
}

// Finished loads, ended sounds and due timers come before the frame, so what their callbacks
// change is already in place when the frame runs. Deferred work comes last and sees the result of
// all of it. Returns whether a frame ran.
bool Engine::turn(Millis now)
{
    auto& i = *impl_;
    i.now = std::max(i.now, now);

    i.deliverLoads();
    i.updateSounds();
    i.runTimers();

    bool framed = false;
    if (i.fps > 0 && i.now >= i.nextFrameAt) {
        i.runFrame();
        framed = true;
        // Late frames are not made up for: the next one comes a whole period after this one.
        i.nextFrameAt += 1000.0 / i.fps;
        // With a 40 ms period and a frame due at 100, a turn at 107 sets the next to 140 and keeps
        // the rhythm. A turn at 150 would find 140 already past, so the next is set to 190.
        if (i.nextFrameAt <= i.now) i.nextFrameAt = i.now + 1000.0 / i.fps;
    }

    // Taken out of the list before any of it runs: work that defers more work appends to the fresh
    // list, which waits for the next turn instead of extending this one.
    auto deferred = std::move(i.endOfTurn);
    i.endOfTurn.clear();
    for (auto& f : deferred) guard("deferred work", f);
    return framed;
}

// Moves nothing itself: it lists a subtree, parents before children. The shared pointers keep the
// listed nodes alive while playheads move, and children built during that step are not in the
// list, so they first advance on the next frame.
void Engine::Impl::advance(const std::shared_ptr<Node>& n, std::vector<std::shared_ptr<Node>>& out)
{
    out.push_back(n);
    for (auto& c : n->children) advance(c, out);
}

void Engine::Impl::runScript(Node& n, int frame)
{
    auto it = n.scripts.find(frame);
    if (it == n.scripts.end() || !n.scriptsAlive()) return;
    if (!it->second.owner.alive()) {
        n.scripts.erase(it);
        return;
    }
    // Depths 0 to 32 pass, so up to 33 scripts can be running inside one another. The next is
    // reported and skipped, which stops scripts that keep triggering each other before the stack
    // runs out.
    if (scriptDepth > 32) {
        self.report(Problem::Kind::Other, "frame scripts nested too deep");
        return;
    }
    auto fn = it->second.fn;  // the script may replace or clear itself
    ++scriptDepth;
    self.guard("a frame script", fn);
    --scriptDepth;
}

void Engine::Impl::runFrame()
{
    ++frames;
    // 1. Every playhead advances by one; children are built.
    std::vector<std::shared_ptr<Node>> all;
    advance(stage, all);
    scriptQueue.clear();
    advancePlayheads(all);
    // 2. Tweens.
    updateTweens(1.0 / fps);
    // 3. Per-frame handlers, in the order added.
    auto handlers = frameHandlers;
    // Runs over a copy, so a handler may add or remove others. One added now first runs next
    // frame; one removed now is still in the copy but is skipped, because the copy shares the
    // flag.
    for (auto& h : handlers) {
        if (h->removed) continue;
        if (!h->owner.alive()) {
            h->removed = true;
            continue;
        }
        self.guard("a frame handler", h->fn);
    }
    std::erase_if(frameHandlers, [](auto& h) { return h->removed; });
    // 4. Frame scripts of the frames just reached.
    auto queue = std::move(scriptQueue);
    scriptQueue.clear();
    for (auto& [w, frame] : queue) {
        auto n = w.lock();
        // A frame handler or an earlier script may have moved this clip since it was queued. Its
        // script runs only if the clip still exists and still stands on that frame.
        if (n && n->frame == frame) runScript(*n, frame);
    }
}

void Engine::Impl::advancePlayheads(const std::vector<std::shared_ptr<Node>>& all)
{
    for (auto& n : all) {
        // The flags are read when the node's turn comes, not when the list was gathered, so what
        // an earlier step in this loop changed is respected.
        if (n->kind != ClipKind::Clip || !n->playing || n->removedByTimeline) continue;
        int total = n->totalFrames();
        if (total <= 1) continue;
        int next = n->frame >= total ? 1 : n->frame + 1;
        display::gotoFrame(*n, next, false);
        if (n->scripts.count(next)) scriptQueue.emplace_back(n, next);
    }
}

// `needed` only tells motion whether the loop may sleep. When a frame does run, the handler is
// called whatever `needed` would say.
int Engine::onFrame(const Owner& owner, std::function<void()> f, std::function<bool()> needed)
{
    auto& i = *impl_;
    auto h = std::make_shared<Impl::FrameHandler>();
    h->id = i.nextHandlerId++;
    h->owner = owner;
    h->fn = std::move(f);
    h->needed = std::move(needed);
    i.frameHandlers.push_back(h);
    return h->id;
}

// Only flags the handler, since a frame may be running through the list right now. The entry is
// dropped at the end of that pass or on waking.
void Engine::removeFrameHandler(int id)
{
    for (auto& h : impl_->frameHandlers) {
        if (h->id == id) h->removed = true;
    }
}

// --- Named events ---

void Engine::on(std::string_view event, const Owner& owner, std::function<void()> f)
{
    auto h = std::make_shared<Impl::EventHandler>();
    h->name = std::string(event);
    h->owner = owner;
    h->fn = std::move(f);
    impl_->eventHandlers.push_back(std::move(h));
}

// Removes every handler this owner has for the event, however often it registered. The entries
// leave the list on the next dispatch of any event.
void Engine::off(std::string_view event, const Owner& owner)
{
    OwnerRef ref(owner);
    for (auto& h : impl_->eventHandlers) {
        if (h->name == event && h->owner == ref) h->removed = true;
    }
}

void Engine::dispatch(std::string_view event)
{
    // The copy lets a handler call on, off or dispatch itself. Handlers added during the event do
    // not hear it; those removed before their turn are skipped through the shared flag.
    auto handlers = impl_->eventHandlers;
    for (auto& h : handlers) {
        if (h->removed || h->name != event) continue;
        if (!h->owner.alive()) {
            h->removed = true;
            continue;
        }
        guard(h->name.c_str(), h->fn);
    }
    std::erase_if(impl_->eventHandlers, [](auto& h) { return h->removed || !h->owner.alive(); });
}

// --- Timers ---

void Timer::start() const
{
    if (!s_ || s_->running || !s_->owner.alive()) return;
    auto& i = s_->engine->impl();
    s_->running = true;
    s_->due = i.now + std::max(0.0, s_->delay);
    s_->armed = ++i.armSeq;
    // A stopped timer can still be in the list until runTimers next sweeps it, and adding it twice
    // would leave two entries for one state.
    if (std::find(i.timers.begin(), i.timers.end(), s_) == i.timers.end()) i.timers.push_back(s_);
}

void Timer::stop() const
{
    if (s_) s_->running = false;
}

void Timer::reset() const
{
    if (!s_) return;
    s_->running = false;
    s_->count = 0;
}

bool Timer::running() const
{
    return s_ && s_->running;
}
int Timer::count() const
{
    return s_ ? s_->count : 0;
}

Timer Engine::timer(const Owner& owner, Millis delay, int repeatCount, std::function<void()> onTick,
                    std::function<void()> onDone)
{
    auto s = std::make_shared<Timer::State>();
    s->engine = this;
    s->owner = owner;
    s->delay = delay;
    // Zero, or anything below it, means ticking without end, as runTimers looks for a last tick
    // only when repeat is above 0.
    s->repeat = std::max(0, repeatCount);
    s->onTick = std::move(onTick);
    s->onDone = std::move(onDone);
    return Timer(s);
}

// The handle may be ignored: the engine's list keeps a started timer alive until it has fired or
// its owner is gone.
Timer Engine::delay(const Owner& owner, Millis ms, std::function<void()> f)
{
    Timer t = timer(owner, ms, 1, std::move(f));
    t.start();
    return t;
}

void Engine::Impl::runTimers()
{
    // Due timers by deadline, ties in arming order. A timer armed while this runs with no delay
    // fires in this turn too, within a bound, so a chain of them cannot hang the loop.
    for (int budget = 10000; budget > 0; --budget) {
        // Swept on every pass and not once per turn, because the handler just run may have stopped
        // timers or ended their owners.
        std::erase_if(timers, [](auto& t) { return !t->running || !t->owner.alive(); });
        std::shared_ptr<Timer::State> best;
        for (auto& t : timers) {
            if (t->due > now) continue;
            if (!best || t->due < best->due || (t->due == best->due && t->armed < best->armed))
                best = t;
        }
        if (!best) return;
        ++best->count;
        bool last = best->repeat > 0 && best->count >= best->repeat;
        if (last) {
            best->running = false;
        } else {
            // Counted from the old deadline, not from now, so small delays in the loop do not add
            // up. The step is at least 1 ms, so a repeating timer with no delay cannot stay due
            // for ever within one turn.
            best->due += std::max(1.0, best->delay);
            // After a long gap only one tick is made up for. With a delay of 100, due at 1000 and
            // now 1350, it fires, is due at 1100, is moved up to 1350, fires once more and is then
            // due at 1450: two ticks, not four.
            if (best->due < now) best->due = now;
            best->armed = ++armSeq;
        }
        auto keep = best;  // the handler may drop the last handle
        if (keep->onTick) self.guard("a timer", keep->onTick);
        // Tested again after onTick, which may have ended the owner. The timer is already marked
        // as not running, so either callback can start it again.
        if (last && keep->onDone && keep->owner.alive()) self.guard("a timer", keep->onDone);
    }
}

// --- Tweens ---

namespace {

// These values index the props of a tween, and makeTween, startTween, applyTween and tweenFromTo
// all loop up to a literal 6. A new property needs those bounds raised as well as a case in
// propOf, readProp and writeProp.
enum PropIndex
{
    PX,
    PY,
    PSX,
    PSY,
    PROT,
    PALPHA
};

std::optional<double> propOf(const TweenProps& p, int i)
{
    switch (i) {
        case PX:
            return p.x;
        case PY:
            return p.y;
        case PSX:
            return p.scaleX;
        case PSY:
            return p.scaleY;
        case PROT:
            return p.rotation;
        case PALPHA:
            return p.alpha;
    }
    return std::nullopt;
}

double readProp(const Node& n, int i)
{
    switch (i) {
        case PX:
            return n.x;
        case PY:
            return n.y;
        case PSX:
            return n.scaleX;
        case PSY:
            return n.scaleY;
        case PROT:
            return n.rotation;
        case PALPHA:
            return n.alpha;
    }
    return 0;
}

void writeProp(const std::shared_ptr<Node>& n, int i, double v)
{
    Clip c(n);
    switch (i) {
        case PX:
            c.setX(v);
            break;
        case PY:
            c.setY(v);
            break;
        case PSX:
            c.setScaleX(v);
            break;
        case PSY:
            c.setScaleY(v);
            break;
        case PROT:
            c.setRotation(v);
            break;
        case PALPHA:
            c.setAlpha(v);
            break;
    }
}

// Width and height tween as the scale that gives them.
void resolveSize(Tween::State& t, const std::shared_ptr<Node>& n, bool isFrom)
{
    Clip c(n);
    Rect lb = c.localBounds();
    // A width of 300 on a clip whose own bounds are 120 wide becomes a scale of 2.5. A clip with
    // no extent has no scale that would give the size, so the request is dropped.
    auto apply = [&](std::optional<double> want, int idx, double extent) {
        if (!want || extent <= 0) return;
        auto& p = t.props[idx];
        p.used = true;
        double s = *want / extent;
        if (isFrom) {
            p.fromGiven = true;
            p.from = s;
        } else {
            p.to = s;
        }
    };
    if (isFrom) {
        apply(t.fromWidth, PSX, lb.w);
        apply(t.fromHeight, PSY, lb.h);
    } else {
        apply(t.width, PSX, lb.w);
        apply(t.height, PSY, lb.h);
    }
}

Tween::State* makeTween(Engine::Impl& i, const Owner& owner, const Clip& c, double seconds,
                        const TweenProps* from, const TweenProps* to, TweenOptions& opt)
{
    auto t = std::make_shared<Tween::State>();
    t->owner = owner;
    t->target = c.node();
    t->duration = std::max(0.0, seconds);
    t->delay = std::max(0.0, opt.delay);
    t->repeat = opt.repeat;
    t->ease = opt.ease;
    t->through = std::move(opt.through);
    t->onStart = std::move(opt.onStart);
    t->onComplete = std::move(opt.onComplete);
    for (int k = 0; k < 6; ++k) {
        auto f = from ? propOf(*from, k) : std::nullopt;
        auto v = to ? propOf(*to, k) : std::nullopt;
        if (!f && !v) continue;
        auto& p = t->props[k];
        p.used = true;
        if (f) {
            p.fromGiven = true;
            p.from = *f;
        }
        // A property given only a start runs to the value the clip has when the tween is made.
        p.to = v ? *v : readProp(*c.node(), k);
        // Way points count only for properties that also have a start or an end; one named in
        // `through` alone never gets here and is ignored.
        for (auto& th : t->through) {
            if (auto q = propOf(th, k)) p.through.push_back(*q);
        }
    }
    if (to) {
        t->width = to->width;
        t->height = to->height;
    }
    if (from) {
        t->fromWidth = from->width;
        t->fromHeight = from->height;
    }
    i.tweens.push_back(t);
    // The engine's list owns the tween. The bare pointer is only for the caller to finish setting
    // it up, before anything can sweep the list.
    return t.get();
}

// Catmull-Rom through the given points, uniform in the eased parameter.
double curveValue(double from, const std::vector<double>& through, double to, double e)
{
    std::vector<double> pts{from};
    pts.insert(pts.end(), through.begin(), through.end());
    pts.push_back(to);
    size_t segs = pts.size() - 1;
    // From 0 through 50 to 100 there are two segments. At e = 0.75, s is 1.5, so k = 1 and u =
    // 0.5, halfway between 50 and 100. The missing neighbour after 100 is 100 itself, and the
    // result is 78.125.
    double s = e * double(segs);
    // At e = 1 the floor would name a segment past the last; the limit keeps the last one with u =
    // 1. An easing that overshoots gives u above 1 there, or below 0 in the first segment, and the
    // curve carries on beyond its end point.
    size_t k = std::min(segs - 1, size_t(std::max(0.0, std::floor(s))));
    double u = s - double(k);
    double p0 = pts[k == 0 ? 0 : k - 1], p1 = pts[k], p2 = pts[k + 1];
    double p3 = pts[std::min(pts.size() - 1, k + 2)];
    return 0.5 * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
}

}  // namespace

// Called once the delay is over and not when the tween is made, so start values that were not
// given are those the clip has by then.
void Engine::Impl::startTween(Tween::State& t)
{
    auto n = t.target.lock();
    if (!n) return;
    t.started = true;
    for (int k = 0; k < 6; ++k) {
        auto& p = t.props[k];
        if (p.used && !p.fromGiven) p.from = readProp(*n, k);
    }
    resolveSize(t, n, false);
    // Take over the shared properties of running tweens of the same target.
    for (auto& other : tweens) {
        // A tween still waiting for its delay keeps its properties, and takes them over itself
        // when it starts.
        if (other.get() == &t || other->dead || !other->started || other->target.lock() != n)
            continue;
        bool any = false;
        for (int k = 0; k < 6; ++k) {
            // If the old tween moves x and alpha and the new one only x, the old one goes on with
            // alpha. It dies only when nothing is left to it.
            if (t.props[k].used) other->props[k].used = false;
            any = any || other->props[k].used;
        }
        if (!any) other->dead = true;  // dies without its callback
    }
    if (t.onStart) self.guard("a tween start", t.onStart);
}

void Engine::Impl::applyTween(Tween::State& t, double p)
{
    auto n = t.target.lock();
    if (!n) return;
    double e = applyEasing(t.ease, p);
    for (int k = 0; k < 6; ++k) {
        auto& pr = t.props[k];
        if (!pr.used) continue;
        double v = pr.through.empty() ? pr.from + (pr.to - pr.from) * e
                                      : curveValue(pr.from, pr.through, pr.to, e);
        // Lands exactly on the end value, whatever rounding or the easing curve leaves at 1.
        if (p >= 1) v = pr.to;
        writeProp(n, k, v);
    }
}

// Time advances by the nominal length of a frame, not by the clock, so late or dropped frames
// stretch a tween and do not make it jump.
void Engine::Impl::updateTweens(double dt)
{
    // The copy lets callbacks make new tweens, which first move on the next frame.
    auto list = tweens;
    for (auto& t : list) {
        if (t->dead) continue;
        if (!t->owner.alive() || t->target.expired()) {
            t->dead = true;
            continue;
        }
        if (t->paused) continue;
        t->elapsed += dt;
        // Adding up fractions can fall just short: ten steps of 0.1 give slightly less than 1.
        // Without the slack such a tween would start a frame late. The tiny negative progress this
        // can cause is clamped in applyEasing.
        if (t->elapsed + 1e-9 < t->delay) continue;
        if (!t->started) {
            startTween(*t);
            // The start callback may have killed this very tween.
            if (t->dead) continue;
        }
        double p = t->duration <= 0 ? 1 : std::min(1.0, (t->elapsed - t->delay) / t->duration);
        applyTween(*t, p);
        if (p < 1) continue;
        // A negative repeat runs without end. A positive one counts the extra rounds, so 2 plays
        // the tween three times and onComplete comes only after the last.
        if (t->repeat != 0) {
            if (t->repeat > 0) --t->repeat;
            // Back to the end of the delay and not to zero, so the delay is waited only before the
            // first round.
            t->elapsed = t->delay;
            applyTween(*t, 0);
            continue;
        }
        // Marked dead before the callback, so code in onComplete already sees the tween as
        // inactive and isTweening does not count it.
        t->dead = true;
        if (t->onComplete) self.guard("a tween end", t->onComplete);
    }
    std::erase_if(tweens, [](auto& t) { return t->dead; });
}

Tween Engine::tweenTo(const Owner& owner, const Clip& c, double seconds, TweenProps to,
                      TweenOptions opt)
{
    return tweenFromTo(owner, c, seconds, {}, to, std::move(opt));
}

Tween Engine::tweenFrom(const Owner& owner, const Clip& c, double seconds, TweenProps from,
                        TweenOptions opt)
{
    // The start value shows at once; the tween runs to the values the clip has now.
    Clip target = c;
    TweenProps to;
    Node& n = *target.node();
    if (from.x) to.x = n.x;
    if (from.y) to.y = n.y;
    if (from.scaleX) to.scaleX = n.scaleX;
    if (from.scaleY) to.scaleY = n.scaleY;
    if (from.rotation) to.rotation = n.rotation;
    if (from.alpha) to.alpha = n.alpha;
    if (from.width) to.width = target.width();
    if (from.height) to.height = target.height();
    return tweenFromTo(owner, c, seconds, from, to, std::move(opt));
}

Tween Engine::tweenFromTo(const Owner& owner, const Clip& c, double seconds, TweenProps from,
                          TweenProps to, TweenOptions opt)
{
    if (!c) throw MissingChild("tweening an empty clip handle");
    bool hasFrom = from.x || from.y || from.scaleX || from.scaleY || from.rotation || from.alpha ||
                   from.width || from.height;
    auto* t = makeTween(*impl_, owner, c, seconds, hasFrom ? &from : nullptr, &to, opt);
    if (hasFrom) {
        // Show the start value now, even while the tween waits for its delay.
        resolveSize(*t, c.node(), true);
        for (int k = 0; k < 6; ++k) {
            if (t->props[k].used && t->props[k].fromGiven) writeProp(c.node(), k, t->props[k].from);
        }
    }
    // A Tween handle holds its state weakly, so the shared pointer has to be found in the list
    // again; makeTween returned only a bare one.
    std::shared_ptr<Tween::State> sp;
    for (auto& s : impl_->tweens) {
        if (s.get() == t) sp = s;
    }
    if (seconds <= 0 && t->delay <= 0) {
        // Duration 0 applies at once; its callbacks still come from the loop.
        impl_->startTween(*t);
        impl_->applyTween(*t, 1);
        // The tween stays in the list, already started. On the next frame updateTweens finds its
        // progress at 1 and, with no repeat, calls onComplete then.
        t->elapsed = 0;
    }
    return Tween(sp);
}

void Tween::pause() const
{
    if (auto s = s_.lock()) s->paused = true;
}
void Tween::resume() const
{
    if (auto s = s_.lock()) s->paused = false;
}
// The clip stays where it is and onComplete is not called. Like pause and resume, this does
// nothing once the tween has ended, since the state is then gone.
void Tween::kill() const
{
    if (auto s = s_.lock()) s->dead = true;
}
bool Tween::active() const
{
    auto s = s_.lock();
    return s && !s->dead;
}

void Engine::killTweensOf(const Clip& c)
{
    for (auto& t : impl_->tweens) {
        if (t->target.lock() == c.node()) t->dead = true;
    }
}

bool Engine::isTweening(const Clip& c) const
{
    for (auto& t : impl_->tweens) {
        if (!t->dead && t->target.lock() == c.node()) return true;
    }
    return false;
}

// --- Sound ---

Millis Engine::Impl::soundLength(const std::string& file)
{
    // Each file is looked up once and the answer kept, even -1. A file that was missing at first
    // therefore stays missing for this engine, also if it appears later.
    auto it = soundLengths.find(file);
    if (it != soundLengths.end()) return it->second;
    Millis len = -1;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        // Without a function to measure lengths each file counts as missing, since play treats a
        // negative length that way.
        len = cfg.soundLength ? cfg.soundLength(file) : -1;
    }
    soundLengths.emplace(file, len);
    return len;
}

Channel Engine::play(const Owner& owner, const std::filesystem::path& file, PlayOptions opt)
{
    auto& i = *impl_;
    auto s = std::make_shared<Channel::State>();
    s->engine = this;
    s->owner = owner;
    s->file = file.string();
    Millis len = i.soundLength(s->file);
    i.soundLog.push_back({s->file, len >= 0, i.frames});
    if (len < 0) {
        report(Problem::Kind::MissingSound, fmt::format("missing sound {}", s->file));
        // A missing sound still gets a channel that counts as playing until the next updateSounds,
        // so code waiting for its end is called and does not hang.
        s->failed = true;
    } else {
        s->length = len;
        s->offset = std::clamp(opt.start, 0.0, len);
        s->startedAt = i.now;
        // Without an audio output nothing is heard, but the channel runs and ends at the same
        // times, because those come from the engine's clock.
        if (i.cfg.audio) s->voice = i.cfg.audio->start(file, s->offset, opt.volume);
    }
    // Held weakly, so the owner's cancel list does not keep every channel it ever played alive.
    std::weak_ptr<Channel::State> w = s;
    OwnerRef(owner).onCancel([w] {
        if (auto c = w.lock()) Channel(c).stop();
    });
    i.channels.push_back(s);
    return Channel(s);
}

void Engine::Impl::updateSounds()
{
    auto list = channels;
    for (auto& c : list) {
        if (!c->playing) continue;
        if (!c->owner.alive()) {
            Channel(c).stop();
            continue;
        }
        bool done = c->failed || now >= c->startedAt + c->length - c->offset;
        if (!done) continue;
        // Cleared before the callbacks run, so a callback that stops this channel has no effect
        // and one it adds to it is dropped.
        c->playing = false;
        auto callbacks = std::move(c->onComplete);
        c->onComplete.clear();
        for (auto& [owner, f] : callbacks) {
            if (owner.alive()) self.guard("a sound end", f);
        }
    }
    std::erase_if(channels, [](auto& c) { return !c->playing; });
}

// The callbacks are thrown away: a sound that is stopped never reports its end. Stopping one that
// has already ended does nothing.
void Channel::stop() const
{
    if (!s_ || !s_->playing) return;
    s_->playing = false;
    s_->onComplete.clear();
    if (s_->voice >= 0) {
        if (auto* a = s_->engine->audio()) a->stop(s_->voice);
    }
}

bool Channel::playing() const
{
    return s_ && s_->playing;
}

// Reckoned from the clock and the start offset, not asked of the audio output. It goes on counting
// after stop, up to the length.
Millis Channel::position() const
{
    if (!s_ || s_->failed) return 0;
    Millis pos = s_->offset + (s_->engine->now() - s_->startedAt);
    return std::clamp(pos, 0.0, s_->length);
}

Millis Channel::length() const
{
    return s_ ? s_->length : 0;
}

// On a channel that has ended or was stopped the callback is dropped, not called at once.
void Channel::onComplete(const Owner& owner, std::function<void()> f) const
{
    if (!s_ || !s_->playing) return;
    s_->onComplete.emplace_back(OwnerRef(owner), std::move(f));
}

void Engine::preload(const std::filesystem::path& file)
{
    // The length lookup comes first even without an audio output, so it is already stored when the
    // sound is played.
    if (impl_->soundLength(file.string()) >= 0 && impl_->cfg.audio) impl_->cfg.audio->preload(file);
}

void Engine::stopAllSounds()
{
    auto list = impl_->channels;
    for (auto& c : list) Channel(c).stop();
    impl_->channels.clear();
    if (impl_->cfg.audio) impl_->cfg.audio->stopAll();
}

void Engine::setVolume(double v)
{
    impl_->volume = std::clamp(v, 0.0, 1.0);
    if (impl_->cfg.audio) impl_->cfg.audio->setMasterVolume(impl_->volume);
}

double Engine::volume() const
{
    return impl_->volume;
}
const std::vector<Engine::SoundRecord>& Engine::soundLog() const
{
    return impl_->soundLog;
}

std::vector<std::string> Engine::playingSounds() const
{
    std::vector<std::string> out;
    for (auto& c : impl_->channels) {
        if (c->playing && !c->failed) out.push_back(c->file);
    }
    return out;
}

// --- Movies ---

Movie Engine::adopt(std::shared_ptr<const movie::Movie> data)
{
    Movie m;
    m.data_ = std::move(data);
    // One life object is shared by the root and every clip later made with create, so unload can
    // mark them all at once.
    m.life_ = std::make_shared<MovieLife>();
    m.engine_ = this;
    // The root is built but not put on the stage; that is left to whoever asked for the movie.
    m.root_ = Clip(display::instantiate(*this, m.data_, m.data_->symbols[m.data_->root], m.life_));
    m.root_.setName("root1");
    return m;
}

MovieResult Engine::loadMovieNow(const std::filesystem::path& file)
{
    return impl_->resultOf(readMovieFile(file));
}

MovieResult Engine::Impl::resultOf(MovieFile f)
{
    MovieResult r;
    r.error = std::move(f.error);
    if (f.data) r.movie = self.adopt(std::move(f.data));
    return r;
}

void Engine::loadMovie(const Owner& owner, const std::filesystem::path& file,
                       std::function<void(MovieResult)> done)
{
    auto& i = *impl_;
    OwnerRef ref(owner);
    auto job = i.loader.submit(file);
    // The weak pointer keeps the cancel hook from holding on to a job already delivered.
    // Cancelling only sets a flag; the entry itself is dropped in deliverLoads.
    ref.onCancel([w = std::weak_ptr<MovieJob>(job)] {
        if (auto j = w.lock()) j->cancelled = true;
    });
    i.loads.push_back({std::move(job), ref, std::move(done)});
}

// Skips loads whose owner is gone, as nobody waits for them and they should not wake the loop.
const Engine::Impl::PendingLoad* Engine::Impl::nextLoad() const
{
    for (auto& l : loads) {
        if (l.owner.alive()) return &l;
    }
    return nullptr;
}

void Engine::Impl::deliverLoads()
{
    // What a callback asks for here waits for a later turn.
    for (size_t asked = loads.size(); asked > 0 && !loads.empty(); --asked) {
        if (!loads.front().owner.alive()) {
            loads.pop_front();
            continue;
        }
        // Results are handed out strictly in the order asked. An unfinished load at the front
        // holds back later ones even if those are ready.
        if (cfg.awaitLoads)
            loader.wait(*loads.front().job);
        else if (!loader.finished(*loads.front().job))
            return;  // in the order asked
        // Taken off the queue before the callback runs, because that may ask for more movies and
        // so change the queue.
        PendingLoad l = std::move(loads.front());
        loads.pop_front();
        self.guard("a movie load", [&] {
            MovieResult r = resultOf(loader.take(*l.job));
            // A bad file is reported here, but the callback still runs and gets the error in its
            // result.
            if (!r.error.empty()) self.report(Problem::Kind::BadFile, r.error);
            if (l.owner.alive()) l.done(std::move(r));
        });
    }
}

// Throws for an unknown name instead of returning an empty clip. In a callback run by the loop,
// guard turns that into a reported problem; code that must not throw asks has first.
Clip Movie::create(std::string_view exportName) const
{
    if (!data_) throw MissingChild(fmt::format("no movie to make '{}' from", exportName));
    const movie::Symbol* s = data_->find(exportName);
    if (!s) throw MissingChild(fmt::format("missing symbol '{}' in the movie", exportName));
    Clip c(display::instantiate(*engine_, data_, *s, life_));
    c.setName(exportName);
    return c;
}

bool Movie::has(std::string_view exportName) const
{
    return data_ && data_->find(exportName);
}

void Movie::unload()
{
    // Reaches clips made with create too, wherever they hang, while the steps below take only the
    // root off the screen. The movie's data is kept, so has still answers as before.
    if (life_) life_->alive = false;
    if (root_) {
        root_.stop();
        root_.removeFromParent();
    }
    root_ = Clip();
}

// Stores a copy of the handle, which shares data and life with `main`: unloading that movie also
// marks the life that library clips are made with.
void Engine::setLibrary(const Movie& main)
{
    impl_->library = main;
}

Clip Engine::createFromLibrary(std::string_view exportName) const
{
    return impl_->library.create(exportName);
}

bool Engine::libraryHas(std::string_view exportName) const
{
    return impl_->library.has(exportName);
}

// The clip belongs to no parent yet and shows only once it is added to one. The counter behind the
// default names is shared with createText, so those names do not repeat within an engine.
Clip Engine::createClip(std::string_view name)
{
    auto n = std::make_shared<Node>();
    n->engine = this;
    n->name =
        name.empty() ? fmt::format("instance{}", ++impl_->instanceCounter) : std::string(name);
    return Clip(n);
}

Clip Engine::createText(std::string_view text, TextFormat fmt, Rect box)
{
    auto n = std::make_shared<Node>();
    n->engine = this;
    n->kind = ClipKind::Text;
    n->name = fmt::format("instance{}", ++impl_->instanceCounter);
    auto t = std::make_unique<TextState>();
    t->text = std::string(text);
    t->box = box;
    t->size = fmt.size.value_or(32);
    t->color = fmt.color.value_or(Color::rgb(0x2B2A4C));
    t->align = fmt.align.value_or(TextAlign::Left);
    t->bold = fmt.bold.value_or(false);
    // A box without a width means the text sets its own size.
    t->autoSize = box.w <= 0;
    n->text = std::move(t);
    return Clip(n);
}

Clip Engine::createPicture(const std::string& bytes, Rect rect, std::string_view name)
{
    Clip c = createClip(name);
    c.node()->kind = ClipKind::Picture;
    c.node()->pictureBytes = std::make_shared<std::string>(bytes);
    // Without a usable rectangle the picture takes the one worked out from its own bytes. One
    // empty side is enough to replace the whole rectangle, position included.
    if (rect.w <= 0 || rect.h <= 0) rect = display::bitmapRect(bytes);
    c.node()->pictureRect = rect;
    return c;
}

}  // namespace rz
