#include "engine/render/svg_rasters.h"

#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/render/bitmap_cache.h"

namespace rz::render {

using Clock = std::chrono::steady_clock;

struct SvgJob
{
    std::shared_ptr<const void> keep;  // holds `bytes`
    const std::string* bytes = nullptr;
    Rect viewport;
    Matrix m;
    int w = 0, h = 0;
    // Under the queue's lock:
    bool started = false, done = false, ok = false, abandoned = false;
    clockid_t cpu{};      // the processor clock of the worker that runs it
    double cpuBegan = 0;  // that clock's reading, in ms, as it began
    double tookMs = 0;
    SurfacePtr out;
};

namespace {

constexpr int servers = 2;   // workers serving the queue
constexpr int maxStuck = 2;  // given-up rasters left running, beyond which the queue waits for one
constexpr int trialSide = 2048;

double scaleOf(const Matrix& m)
{
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// The processor time a thread has taken (this one by default): what a raster costs, however busy
// the machine is.
double cpuMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// How long a running raster has taken, in ms of its worker's processor time.
double ranMs(const SvgJob& job)
{
    return cpuMs(job.cpu) - job.cpuBegan;
}

bool run(const SvgJob& job, SurfacePtr& out)
{
    GPtr<GInputStream> in(
        g_memory_input_stream_new_from_data(job.bytes->data(), gssize(job.bytes->size()), nullptr));
    // No base file, as for the loop's own parse: nothing outside the document can be loaded.
    GPtr<RsvgHandle> svg(rsvg_handle_new_from_stream_sync(in.get(), nullptr, RSVG_HANDLE_FLAGS_NONE,
                                                          nullptr, nullptr));
    if (!svg) return false;
    // Pages of the kind the loop's own bitmaps take, so that what is drawn from them is the same.
    SurfacePtr s = newBitmapSurface(job.w, job.h);
    if (!s) return false;
    ContextPtr c(cairo_create(s.get()));
    setMatrix(c.get(), job.m);
    RsvgRectangle viewport{job.viewport.x, job.viewport.y, job.viewport.w, job.viewport.h};
    GError* err = nullptr;
    bool ok = rsvg_handle_render_document(svg.get(), c.get(), &viewport, &err);
    if (err) g_error_free(err);
    ok = ok && cairo_status(c.get()) == CAIRO_STATUS_SUCCESS;
    c.reset();
    cairo_surface_flush(s.get());
    if (ok) out = std::move(s);
    return ok;
}

}  // namespace

// The queue and its workers. Workers hold it too: one left with a given-up raster when its owner
// goes frees it as it ends.
struct SvgWorkers::Shared
{
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<SvgJob> job;  // the raster it runs
        bool exited = false;
    };

    std::mutex mu;
    std::condition_variable work, finished;
    std::deque<std::shared_ptr<SvgJob>> waiting;
    std::vector<std::shared_ptr<SvgJob>> running;
    std::list<Worker> workers;
    int serving = 0, stuck = 0;
    bool stopping = false;

    void serve(Worker& self)
    {
        std::unique_lock lock(mu);
        for (;;) {
            work.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (stopping) break;
            auto job = std::move(waiting.front());
            waiting.pop_front();
            if (job->abandoned) continue;
            job->started = true;
            pthread_getcpuclockid(pthread_self(), &job->cpu);
            job->cpuBegan = cpuMs();
            running.push_back(job);
            self.job = job;
            lock.unlock();
            SurfacePtr out;
            double before = cpuMs();
            bool ok = run(*job, out);
            double took = cpuMs() - before;
            lock.lock();
            self.job.reset();
            std::erase(running, job);
            job->done = true;
            job->ok = ok;
            job->tookMs = took;
            if (!job->abandoned) job->out = std::move(out);
            finished.notify_all();
            if (job->abandoned) {  // this worker was replaced when the raster was given up
                --stuck;
                if (serving >= servers) break;
                ++serving;
            }
        }
        self.exited = true;
    }
    void start(const std::shared_ptr<Shared>& self)  // under the lock
    {
        // Workers that ended after a given-up raster are done with: theirs is a quick join.
        for (auto it = workers.begin(); it != workers.end();) {
            if (!it->exited) {
                ++it;
                continue;
            }
            if (it->thread.joinable()) it->thread.join();
            it = workers.erase(it);
        }
        ++serving;
        Worker& w = workers.emplace_back();
        w.thread = std::thread([self, &w] { self->serve(w); });
        // Named, so that a look at the process tells them from the rasteriser's own threads.
        pthread_setname_np(w.thread.native_handle(), svgWorkerName);
    }
    // Gives up rasters past the deadline, and starts workers in place of theirs.
    void reap(const std::shared_ptr<Shared>& self)  // under the lock
    {
        for (auto& job : running) {
            if (job->abandoned || ranMs(*job) < SvgRasters::deadlineMs) continue;
            job->abandoned = true;
            --serving;
            ++stuck;
            if (stuck <= maxStuck) start(self);
        }
    }
};

SvgWorkers::SvgWorkers() : shared_(std::make_shared<Shared>()) {}

SvgWorkers::~SvgWorkers()
{
    std::vector<std::thread> ending;
    {
        std::lock_guard lock(shared_->mu);
        shared_->stopping = true;
        for (auto& job : shared_->waiting) job->abandoned = true;
        shared_->waiting.clear();
        // A raster still within its deadline is waited for; a given-up one may run for long, and
        // its worker frees it and the queue when it ends.
        for (auto& w : shared_->workers) {
            if (!w.thread.joinable()) continue;
            if (w.job && w.job->abandoned)
                w.thread.detach();
            else
                ending.push_back(std::move(w.thread));
        }
        shared_->work.notify_all();
    }
    for (auto& t : ending) t.join();
}

void SvgWorkers::push(std::shared_ptr<SvgJob> job)
{
    Shared& q = *shared_;
    std::lock_guard lock(q.mu);
    while (q.serving + q.stuck < servers + maxStuck && q.serving < servers) q.start(shared_);
    q.waiting.push_back(std::move(job));
    q.work.notify_one();
}

SvgRasters::SvgRasters(std::shared_ptr<SvgWorkers> workers) : workers_(std::move(workers)) {}

SvgRasters::~SvgRasters()
{
    auto& q = *workers_->shared_;
    std::lock_guard lock(q.mu);
    for (auto& job : jobs_) {
        if (!job->started) job->abandoned = true;  // not begun: never will be
    }
    // Those not begun go at once, and with them what they hold of the document.
    std::erase_if(q.waiting, [](const std::shared_ptr<SvgJob>& j) { return j->abandoned; });
}

std::shared_ptr<SvgJob> SvgRasters::find(Source src, const Rect& viewport, const Matrix& m, int w,
                                         int h)
{
    auto same = [&](const std::shared_ptr<SvgJob>& j) {
        const Matrix& a = j->m;
        return j->w == w && j->h == h && a.a == m.a && a.b == m.b && a.c == m.c && a.d == m.d &&
               a.tx == m.tx && a.ty == m.ty && j->viewport.x == viewport.x &&
               j->viewport.y == viewport.y && j->viewport.w == viewport.w &&
               j->viewport.h == viewport.h;
    };
    auto it = std::find_if(jobs_.begin(), jobs_.end(), same);
    if (it != jobs_.end()) return *it;
    {
        // Rasters done and never taken (the picture moved on to another scale) are let go.
        std::lock_guard lock(workers_->shared_->mu);
        std::erase_if(jobs_, [this](const std::shared_ptr<SvgJob>& j) {
            tooSlow_ = tooSlow_ || j->abandoned;
            return j->done;
        });
    }
    auto job = std::make_shared<SvgJob>();
    job->keep = src.keep;
    job->bytes = &src.bytes;
    job->viewport = viewport;
    job->m = m;
    job->w = w;
    job->h = h;
    jobs_.push_back(job);
    workers_->push(job);
    return job;
}

SvgRasters::State SvgRasters::await(const std::shared_ptr<SvgJob>& job, PictureWait& wait)
{
    auto& q = *workers_->shared_;
    std::unique_lock lock(q.mu);
    auto start = Clock::now();
    auto until = std::isfinite(wait.leftMs)
                     ? start + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double, std::milli>(wait.leftMs))
                     : Clock::time_point::max();
    for (;;) {
        q.reap(workers_->shared_);
        if (job->done || job->abandoned) break;
        auto now = Clock::now();
        if (now >= until) break;
        // Woken by the worker, or in time to give the raster up: it cannot take its worker's
        // processor for longer than the time that passes.
        auto next =
            now +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(
                job->started ? std::max(0.0, deadlineMs - ranMs(*job)) : deadlineMs));
        q.finished.wait_until(lock, std::min(until, next + std::chrono::milliseconds(1)));
    }
    if (std::isfinite(wait.leftMs)) {
        wait.leftMs = std::max(
            0.0,
            wait.leftMs - std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (!job->done && !job->abandoned) {
        ++wait.pending;
        return State::Waiting;
    }
    std::erase(jobs_, job);
    if (job->abandoned) {
        tooSlow_ = true;
        return State::TooSlow;
    }
    double scale = scaleOf(job->m);
    if (!job->ok) {
        slowFrom_ = std::min(slowFrom_, scale);
        return State::Failed;
    }
    if (job->tookMs <= loopMs)
        quickUpTo_ = std::max(quickUpTo_, scale);
    else
        slowFrom_ = std::min(slowFrom_, scale);
    return State::Ready;
}

SvgRasters::State SvgRasters::raster(Source src, const Rect& viewport, const Matrix& m, int w,
                                     int h, PictureWait& wait, SurfacePtr& out)
{
    if (tooSlow_) return State::TooSlow;
    auto job = find(src, viewport, m, w, h);
    State s = await(job, wait);
    if (s == State::Ready) {
        std::lock_guard lock(workers_->shared_->mu);
        out = std::move(job->out);
    }
    return s;
}

SvgRasters::State SvgRasters::onLoop(Source src, const Rect& viewport, const Matrix& m,
                                     PictureWait& wait)
{
    for (;;) {
        if (tooSlow_) return State::TooSlow;
        double scale = scaleOf(m);
        if (scale <= quickUpTo_) return State::Ready;
        if (scale >= slowFrom_) return State::Failed;
        // A trial at this scale, from the picture's corner.
        auto side = [scale](double v) {
            return int(std::clamp(std::ceil(v * scale) + 2, 1.0, double(trialSide)));
        };
        Matrix trial{scale, 0, 0, scale, 1 - viewport.x * scale, 1 - viewport.y * scale};
        State s = await(find(src, viewport, trial, side(viewport.w), side(viewport.h)), wait);
        if (s != State::Ready) return s;
    }
}

}  // namespace rz::render
