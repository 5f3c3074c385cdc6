#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "test_movies.h"

using namespace rz;
using namespace rz::build;
namespace fs = std::filesystem;

namespace {

// A movie whose root holds one box with the given name, so that a test can tell movies apart.
std::string movieNamed(std::string_view child)
{
    MovieBuilder mb;
    auto root = mb.clip();
    root.place(test::box(mb, 10, 10), child);
    mb.setRoot(root);
    return mb.bytes();
}

struct Loads : ::testing::Test
{
    fs::path dir = fs::temp_directory_path() /
                   ("rozuv-load-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Owner owner;
    Millis t = 0;

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file(const std::string& name, const std::string& bytes)
    {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static EngineConfig freeRunning()
    {
        EngineConfig c;
        c.awaitLoads = false;
        return c;
    }
    // Turns until `done` holds, as the app does: on the real clock, sleeping until the next wake.
    static bool turnUntil(Engine& e, const std::function<bool()>& done)
    {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) return false;
            Millis wake = e.nextWake();
            if (std::isfinite(wake) && wake > e.now())
                std::this_thread::sleep_for(
                    std::chrono::duration<double, std::milli>(wake - e.now()));
            e.turn(std::isfinite(wake) ? std::max(wake, e.now()) : e.now() + 1);
        }
        return true;
    }
};

// A named pipe that the test fills by hand: a worker reading it blocks until then, while the loop
// must go on turning.
struct Pipe
{
    fs::path path;
    int fd = -1;

    explicit Pipe(fs::path p) : path(std::move(p))
    {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        fd = ::open(path.c_str(), O_RDWR);  // a writer is there, so the reader's open returns
        path = fs::canonical(path);
    }
    ~Pipe()
    {
        finish("");
        fs::remove(path);
    }
    // Until a worker has the pipe open too; only then may the writer go without trapping it.
    bool readerOpened() const
    {
        for (int tries = 0; tries < 20000; ++tries) {
            int opened = 0;
            for (auto& f : fs::directory_iterator("/proc/self/fd")) {
                std::error_code ec;
                opened += fs::read_symlink(f.path(), ec) == path;
            }
            if (opened >= 2) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void finish(const std::string& bytes)
    {
        if (fd < 0) return;
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
        fd = -1;
    }
};

}  // namespace

TEST_F(Loads, ArriveOnALaterTurnOnTheLoopThread)
{
    Engine e{{}};
    auto loop = std::this_thread::get_id();
    std::vector<std::string> got;
    std::thread::id ranOn;
    auto first = file("first.movie", movieNamed("one"));
    auto second = file("second.movie", movieNamed("two"));
    e.loadMovie(owner, first, [&](MovieResult r) {
        ranOn = std::this_thread::get_id();
        got.push_back(r.movie.root().child("one").name());
        // A load asked for inside a delivery comes on a later turn again.
        e.loadMovie(owner, second,
                    [&](MovieResult r2) { got.push_back(r2.movie.root().child("two").name()); });
    });
    EXPECT_TRUE(got.empty()) << "never inside the call";
    EXPECT_EQ(e.nextWake(), e.now());
    e.turn(1);
    EXPECT_EQ(got, std::vector<std::string>{"one"});
    EXPECT_EQ(ranOn, loop);
    e.turn(2);
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(e.problems().empty());
}

TEST_F(Loads, TheLoopTurnsWhileAWorkerReads)
{
    Engine e{freeRunning()};
    Pipe pipe(dir / "slow.movie");
    bool arrived = false;
    std::thread::id ranOn;
    e.loadMovie(owner, pipe.path, [&](MovieResult r) {
        arrived = r.movie && r.movie.root().child("late");
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(pipe.readerOpened());
    // The file is still unread: frames run and the loop looks in again soon, but never blocks.
    e.setFrameRate(24);
    for (int k = 1; k <= 30; ++k) e.turn(k * 1000.0 / 24);
    EXPECT_FALSE(arrived);
    EXPECT_GE(e.frameCount(), 29u);
    EXPECT_LE(e.nextWake(), e.now() + 5);
    pipe.finish(movieNamed("late"));
    ASSERT_TRUE(turnUntil(e, [&] { return arrived; }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Loads, EndingTheOwnerDropsTheLoad)
{
    auto bytes = movieNamed("x");
    for (bool await : {true, false}) {
        SCOPED_TRACE(await ? "waiting turns" : "free-running turns");
        EngineConfig cfg;
        cfg.awaitLoads = await;
        Engine e{cfg};
        e.setFrameRate(0);
        int calls = 0;
        // Ended before the first turn.
        Owner early;
        e.loadMovie(early, file("a.movie", bytes), [&](MovieResult) { ++calls; });
        early.cancelAll();
        // Ended by the delivery of a load asked for before it, in the same turn.
        Owner victim;
        e.loadMovie(owner, file("b.movie", bytes), [&](MovieResult) { victim.cancelAll(); });
        e.loadMovie(victim, file("c.movie", bytes), [&](MovieResult) { ++calls; });
        // Ended while its worker is still reading.
        Pipe pipe(dir / "d.movie");
        Owner reading;
        e.loadMovie(reading, pipe.path, [&](MovieResult) { ++calls; });
        ASSERT_TRUE(pipe.readerOpened());
        reading.cancelAll();
        pipe.finish(bytes);

        ASSERT_TRUE(turnUntil(e, [&] { return !std::isfinite(e.nextWake()); }))
            << "a dropped load keeps the loop awake";
        e.turn(e.now() + 1000);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(e.problems().empty());
    }
}

TEST_F(Loads, DestroyingTheEngineWithLoadsInFlightIsClean)
{
    // Large enough that the workers are busy when the engine goes.
    MovieBuilder mb;
    auto root = mb.clip();
    for (int k = 0; k < 2000; ++k) root.place(test::box(mb, k % 50 + 1, 10), "b");
    mb.setRoot(root);
    auto big = file("big.movie", mb.bytes());
    Owner outlives;  // cancelled only after the engine is gone
    int calls = 0, whileAlive = 0;
    {
        Engine e{freeRunning()};
        for (int k = 0; k < 20; ++k) e.loadMovie(outlives, big, [&](MovieResult) { ++calls; });
        // A worker may finish one before this turn when the machine is busy: that one is due.
        e.turn(1);
        whileAlive = calls;
    }
    {
        Engine e{{}};
        for (int k = 0; k < 5; ++k) e.loadMovie(outlives, big, [&](MovieResult) { ++calls; });
    }
    outlives.cancelAll();
    EXPECT_EQ(calls, whileAlive);
}

TEST_F(Loads, ManyInParallelArriveInTheOrderAsked)
{
    constexpr int count = 40;
    std::vector<fs::path> files;
    for (int k = 0; k < count; ++k) {
        // Sizes that differ a lot, so that workers finish out of order: unplaced art costs the
        // reader only.
        MovieBuilder mb;
        auto root = mb.clip();
        root.place(test::box(mb, 10, 10), "m" + std::to_string(k));
        for (int b = 0; b < (k % 4) * 150; ++b)
            mb.shape(roundRect({0, 0, 5, 5}, 1, test::red), "pad" + std::to_string(b));
        mb.setRoot(root);
        files.push_back(file(std::to_string(k) + ".movie", mb.bytes()));
    }
    for (bool await : {true, false}) {
        SCOPED_TRACE(await ? "waiting turns" : "free-running turns");
        EngineConfig cfg;
        cfg.awaitLoads = await;
        Engine e{cfg};
        std::vector<int> order;
        for (int k = 0; k < count; ++k) {
            e.loadMovie(owner, files[size_t(k)], [&, k](MovieResult r) {
                if (r.movie.root().child("m" + std::to_string(k))) order.push_back(k);
            });
        }
        if (await) {
            e.turn(1);
            EXPECT_EQ(order.size(), size_t(count)) << "one turn waits for every load";
        }
        ASSERT_TRUE(turnUntil(e, [&] { return order.size() == size_t(count); }));
        for (int k = 0; k < count; ++k) EXPECT_EQ(order[size_t(k)], k);
    }
}

TEST_F(Loads, DamagedOrMissingFilesReportTheirError)
{
    std::string good = movieNamed("x");
    struct Case
    {
        const char* what;
        fs::path path;
        const char* error;
    } cases[] = {
        {"missing", dir / "absent.movie", "cannot open movie"},
        {"a folder", dir, "cannot read movie"},
        {"truncated", file("cut.movie", good.substr(0, good.size() / 2)), "damaged movie"},
        {"empty", file("empty.movie", ""), "damaged movie"},
        {"not a movie", file("text.movie", "hello, this is not a movie at all"), "damaged movie"},
    };
    for (bool await : {true, false}) {
        EngineConfig cfg;
        cfg.awaitLoads = await;
        Engine e{cfg};
        std::vector<MovieResult> results;
        for (auto& c : cases)
            e.loadMovie(owner, c.path, [&](MovieResult r) { results.push_back(std::move(r)); });
        ASSERT_TRUE(turnUntil(e, [&] { return results.size() == std::size(cases); }));
        ASSERT_EQ(e.problems().size(), std::size(cases));
        for (size_t k = 0; k < std::size(cases); ++k) {
            SCOPED_TRACE(cases[k].what);
            EXPECT_FALSE(results[k].movie);
            EXPECT_EQ(results[k].error.rfind(cases[k].error, 0), 0u) << results[k].error;
            EXPECT_NE(results[k].error.find(cases[k].path.string()), std::string::npos);
            EXPECT_EQ(e.problems()[k].kind, Problem::Kind::BadFile);
            EXPECT_EQ(e.problems()[k].message, results[k].error);
            EXPECT_EQ(e.loadMovieNow(cases[k].path).error, results[k].error);
        }
    }
}
