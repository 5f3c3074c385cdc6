// What a bad server, a bad archive or a bad moment can do to storage: after each, nothing is
// written outside storage, no half pack counts as present, the packs already there are whole,
// and the child can go on.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "content/unpacker.h"
#include "fixture.h"
#include "platform/files.h"

namespace rz::test {
namespace {

using content::againTryDownload;
using content::contentDownloadedForOther;

const std::string pack = "Frogs_Purchase";

std::string goodZip()
{
    return packZip(pack, "Frogs");
}

std::string withBigEntry()
{
    return ZipMaker()
        .file(pack + "/SWF/Frogs.movie", movieBytes())
        .file(pack + "/SWF/big.mp3", std::string(200000, 'b'))
        .bytes();
}

struct Case
{
    const char* what;
    std::function<void(PackServer&)> serve;
    bool arrives;  // the pack ends up in place
    std::uint64_t room = 1ull << 40;
    std::function<void(Rig&)> check = [](Rig&) {};
};

void put(PackServer& s, std::string zip, Serve how = Serve::Whole,
         std::string at = "/TamselZoradAvarod/")
{
    s.put(at + pack + ".zip", std::move(zip), how);
}

// The catalogue's file count does not make a pack without a whole movie present.
void notEvenByCount(Rig& rig)
{
    EXPECT_FALSE(rig.doc->checkingFileInDevice(pack, "1"));
    EXPECT_FALSE(rig.doc->checkingFileInDevice(pack + "^Frogs"));
}

std::vector<Case> cases()
{
    return {
        {"cut off, then whole from the bucket",
         [](PackServer& s) {
             put(s, goodZip(), Serve::CutOff);
             put(s, goodZip(), Serve::Whole, "/bucket/");
         },
         true},
        {"stalled, then whole from the bucket",
         [](PackServer& s) {
             put(s, goodZip(), Serve::Stall);
             put(s, goodZip(), Serve::Whole, "/bucket/");
         },
         true},
        {"404, then whole from the bucket",
         [](PackServer& s) { put(s, goodZip(), Serve::Whole, "/bucket/"); }, true},
        {"not a zip", [](PackServer& s) { put(s, std::string(5000, 'z')); }, false},
        {"truncated zip", [](PackServer& s) { put(s, goodZip().substr(0, 900)); }, false},
        {"wrong checksum",
         [](PackServer& s) { put(s, forgeCrc(goodZip(), pack + "/SWF/Frogs.movie", 0xDEADBEEF)); },
         false},
        {"an entry inflating past its declared size",
         [](PackServer& s) { put(s, forgeSize(withBigEntry(), pack + "/SWF/big.mp3", 100)); },
         false},
        {"an entry larger than the free space", [](PackServer& s) { put(s, withBigEntry()); },
         false, 150000},
        {"an archive larger than the free space", [](PackServer& s) { put(s, withBigEntry()); },
         false, 1000},
        // The pack list declares this pack at 9000 bytes.
        {"an archive far over its declared size",
         [](PackServer& s) {
             std::string noise(200000, '\0');
             for (size_t i = 0; i < noise.size(); ++i) noise[i] = char(i * 2654435761u >> 13);
             put(s, ZipMaker()
                        .file(pack + "/SWF/Frogs.movie", movieBytes())
                        .file(pack + "/SWF/noise.mp3", noise, false)
                        .bytes());
         },
         false},
        {"more entries than the declared size allows",
         [](PackServer& s) {
             ZipMaker zip;
             zip.file(pack + "/SWF/Frogs.movie", movieBytes());
             for (int i = 0; i < 600; ++i)
                 zip.file(pack + "/xml/" + std::to_string(i) + ".xml", "");
             put(s, zip.bytes());
         },
         false},
        {"a bomb past what the declared size inflates to",
         [](PackServer& s) {
             put(s, ZipMaker()
                        .file(pack + "/SWF/Frogs.movie", movieBytes())
                        .file(pack + "/SWF/big.mp3", std::string(3 << 20, 'b'))
                        .bytes());
         },
         false},
        {"a pack that fits only by eating into the reserve",
         [](PackServer& s) { put(s, withBigEntry()); }, false, content::storageReserve + 100000},
        {"a pack without its movie",
         [](PackServer& s) { put(s, ZipMaker().file(pack + "/SWF/voice.mp3", "v").bytes()); },
         false, 1ull << 40, notEvenByCount},
        {"an empty movie",
         [](PackServer& s) { put(s, ZipMaker().file(pack + "/SWF/Frogs.movie", "").bytes()); },
         false, 1ull << 40, notEvenByCount},
        {"half a movie",
         [](PackServer& s) {
             std::string movie = movieBytes();
             put(s, ZipMaker()
                        .file(pack + "/SWF/Frogs.movie", movie.substr(0, movie.size() / 2))
                        .bytes());
         },
         false, 1ull << 40, notEvenByCount},
        {"the movie as a link",
         [](PackServer& s) {
             put(s, ZipMaker()
                        .link(pack + "/SWF/Frogs.movie", "../../Old_Purchase/SWF/Old.movie")
                        .file(pack + "/SWF/voice.mp3", "v")
                        .bytes());
         },
         false, 1ull << 40, notEvenByCount},
        {"an archive without the pack",
         [](PackServer& s) {
             put(s, ZipMaker().file("DownloadSounds/stray_Tovian.mp3", "stray").bytes());
         },
         false, 1ull << 40,
         [](Rig& rig) {
             EXPECT_FALSE(fs::exists(rig.root() / "DownloadSounds" / "stray_Tovian.mp3"));
         }},
        {"escaping names beside a good pack",
         [](PackServer& s) {
             put(s, ZipMaker()
                        .file("../../outside/evil.mp3", "x")
                        .file("../evil.mp3", "x")
                        .file("/tmp/evil.mp3", "x")
                        .file(pack + "/../../../evil.mp3", "x")
                        .file(pack + "/SWF/..\\..\\evil.mp3", "x")
                        .file(".unpacking/evil.mp3", "x")
                        .file(pack + "/SWF/Frogs.movie", movieBytes())
                        .file("DownloadSounds/what equals to...._Tovian.mp3", "voice")
                        .bytes());
         },
         true, 1ull << 40,
         [](Rig& rig) {
             EXPECT_EQ(readAll(rig.root() / "DownloadSounds" / "what equals to...._Tovian.mp3"),
                       "voice");
             EXPECT_EQ(listTree(rig.root() / pack), std::vector<std::string>{"SWF/Frogs.movie"});
         }},
        {"links in the archive",
         [](PackServer& s) {
             put(s, ZipMaker()
                        .link(pack + "/SWF/away", "../../../../outside")
                        .file(pack + "/SWF/away/evil.mp3", "x")
                        .link("DownloadSounds", "../../outside")
                        .file("DownloadSounds/voice_Tovian.mp3", "voice")
                        .file(pack + "/SWF/Frogs.movie", movieBytes())
                        .bytes());
         },
         true, 1ull << 40,
         [](Rig& rig) {
             EXPECT_TRUE(fs::is_directory(fs::symlink_status(rig.root() / pack / "SWF" / "away")));
             EXPECT_TRUE(fs::is_directory(fs::symlink_status(rig.root() / "DownloadSounds")));
             EXPECT_EQ(readAll(rig.root() / "DownloadSounds" / "voice_Tovian.mp3"), "voice");
         }},
    };
}

TEST(BadCases, StorageStaysWholeAndTheChildCanGoOn)
{
    for (std::string platform : {"ANDROID", "IOS"}) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(platform + ": " + c.what);
            PackServer server;
            c.serve(server);
            std::uint64_t room = c.room;
            Rig rig(server, platform, [room](const fs::path&) { return std::optional(room); });
            rig.seedOldPack();
            rig.doc->DownloadFiles(pack, false, true, "Animals");
            ASSERT_TRUE(rig.runUntil([&] { return !rig.events.empty(); }, 15));
            rig.runFor(0.05);
            EXPECT_EQ(rig.events, std::vector<std::string>{std::string(
                                      c.arrives ? contentDownloadedForOther : againTryDownload)});
            EXPECT_EQ(rig.doc->checkingFileInDevice(pack), c.arrives);
            if (c.arrives) {
                EXPECT_TRUE(rig.doc->checkingFileInDevice(pack + "^Frogs"));
            }
            EXPECT_FALSE(rig.cover());
            rig.expectCleanStorage(c.what);
            c.check(rig);
        }
    }
}

// A failure in a quiet download says nothing at all.
TEST(BadCases, QuietFailureIsSilent)
{
    PackServer server;
    put(server, std::string(5000, 'z'));
    Rig rig(server);
    rig.doc->DownloadFiles(pack, false, false);
    ASSERT_TRUE(rig.runUntil([&] { return server.zipRequests().size() == 1 && !rig.doc->busy(); }));
    rig.runFor(0.1);
    EXPECT_TRUE(rig.events.empty());
    rig.expectCleanStorage("after a quiet failure");
}

// A story game's pack keeps its panel even when asked for quietly; the child leaves the game
// while it is unpacked and the archive proves damaged: the panel still goes, nothing is said.
TEST(BadCases, AnAbandonedUnpackingThatFailsTakesItsPanelDown)
{
    const std::string tale = "Tale_StGm";
    ZipMaker zip;
    zip.file(tale + "/SWF/Tale.movie", movieBytes());
    for (int i = 0; i < 100; ++i) zip.file(tale + "/SWF/part" + std::to_string(i) + ".xml", "<p/>");
    zip.file(tale + "/SWF/last.xml", std::string(2000, 'x'));
    PackServer server;
    server.put("/TamselZoradAvarod/" + tale + ".zip",
               forgeCrc(zip.bytes(), tale + "/SWF/last.xml", 0xDEADBEEF));
    Rig rig(server);
    rig.doc->DownloadFilestory(tale, false, "StoryGames");
    ASSERT_TRUE(rig.panel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->unpacking(); }));
    rig.doc->abandonDownload();
    ASSERT_TRUE(rig.runUntil([&] { return !rig.doc->busy(); }));
    EXPECT_FALSE(rig.panel());
    EXPECT_FALSE(rig.cover());
    EXPECT_TRUE(rig.events.empty());
    EXPECT_FALSE(rig.doc->checkingFileInDevice(tale));
    rig.expectCleanStorage("after the damaged story pack");
}

// One archive may carry several packs, named as a list: it lands only when every pack of the list
// is in it, and then each is in place.
TEST(BadCases, AListArchiveLandsWholeOrNotAtAll)
{
    const std::string list = "A_Purchase$1,B_Purchase$1";
    struct ListCase
    {
        const char* what;
        std::string zip;
        bool arrives;
    };
    const ListCase listCases[] = {
        {"both packs",
         ZipMaker()
             .file("A_Purchase/SWF/A.movie", movieBytes())
             .file("B_Purchase/SWF/B.movie", movieBytes())
             .bytes(),
         true},
        {"the second pack missing", ZipMaker().file("A_Purchase/SWF/A.movie", movieBytes()).bytes(),
         false},
    };
    for (const ListCase& c : listCases) {
        SCOPED_TRACE(c.what);
        PackServer unused;
        Rig rig(unused);
        fs::path archive = rig.root() / "list.zip";
        writeFile(archive, c.zip);
        content::Unpacker unpacker(*rig.engine, {});
        std::optional<bool> landed;
        unpacker.start({list, archive, rig.root(), rig.root(), content::UnpackWay::EntryByEntry},
                       {}, [&](bool ok, std::string) { landed = ok; });
        ASSERT_TRUE(rig.runUntil([&] { return landed.has_value(); }));
        EXPECT_EQ(*landed, c.arrives);
        EXPECT_EQ(rig.doc->checkingFileInDevice(list), c.arrives);
        EXPECT_EQ(fs::exists(rig.root() / "A_Purchase"), c.arrives);
        EXPECT_EQ(fs::exists(rig.root() / "B_Purchase"), c.arrives);
    }
}

// The process dies in the middle of an unpacking: the half-unpacked pack never counts as present,
// and the next start clears what was left.
TEST(BadCases, KilledWhileUnpacking)
{
    PackServer unused;
    Rig rig(unused);
    rig.seedOldPack();
    ZipMaker big;
    big.file(pack + "/SWF/Frogs.movie", movieBytes());
    for (int i = 0; i < 4000; ++i)
        big.file("DownloadSounds/voice " + std::to_string(i) + "_Tovian.mp3",
                 std::string(200, 'v'));
    fs::path archive = rig.root() / (pack + ".zip");
    writeFile(archive, big.bytes());

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine engine(EngineConfig{1024, rig.app, rig.storage});
        content::Unpacker unpacker(engine, {});
        unpacker.start({pack, archive, rig.root(), rig.root(), content::UnpackWay::EntryByEntry},
                       {}, {});
        double now = 0;
        for (;;) {
            engine.turn(now += 1000.0 / 24);
            usleep(2000);
        }
    }
    fs::path work = rig.root() / std::string(content::workFolder) / "DownloadSounds";
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until &&
           (!fs::exists(work) || std::distance(fs::directory_iterator(work), {}) < 300))
        usleep(1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(work)) << "the unpacking never began";

    EXPECT_FALSE(rig.doc->checkingFileInDevice(pack));
    EXPECT_TRUE(rig.doc->checkingFileInDevice("Old_Purchase", "1"));
    rig.restart();
    EXPECT_FALSE(rig.doc->checkingFileInDevice(pack));
    EXPECT_FALSE(fs::exists(archive));
    rig.expectCleanStorage("at the next start");
}

// Runs `body` in a child process; true when the child ended with status 0. A child forked from
// this process, whose other threads may hold a lock at the fork, can stall before it runs (seen
// under the sanitizers): a child that has not ended after a minute is killed and `body` is run
// once more in a new one.
bool inAChild(const std::function<void()>& body)
{
    using Clock = std::chrono::steady_clock;
    for (int attempt = 0; attempt < 2; ++attempt) {
        pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            body();
            _exit(0);
        }
        int status = 0;
        for (auto until = Clock::now() + std::chrono::minutes(1); Clock::now() < until;) {
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            usleep(10000);
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return false;
}

// `count` one-byte sounds for the shared sound folder.
ZipMaker& withSounds(ZipMaker& zip, std::size_t count, const std::string& word = "voice")
{
    for (std::size_t i = 0; i < count; ++i)
        zip.file("DownloadSounds/" + word + " " + std::to_string(i) + "_Tovian.mp3", "v");
    return zip;
}

// Unpacks the archive and ends the process, as a kill would, before step `step` of the move into
// place (status 0); status 1 when the unpacking ended first.
[[noreturn]] void unpackKilledAt(const Rig& rig, const fs::path& archive, std::size_t step,
                                 const std::string& name = pack)
{
    Engine engine(EngineConfig{1024, rig.app, rig.storage});
    content::Unpacker unpacker(engine, {});
    content::UnpackJob job{name, archive, rig.root(), rig.root()};
    job.beforeMove = [step](std::size_t at) {
        if (at == step) _exit(0);
    };
    unpacker.start(std::move(job), {}, [](bool, const std::string&) { _exit(1); });
    for (double now = 0;; now += 10) {
        engine.turn(now);
        usleep(1000);
    }
}

// The longest turn, in ms, while the loop is turned as long as `going` holds.
double longestTurn(Rig& rig, const std::function<bool()>& going)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> longest{0};
    for (auto until = Clock::now() + std::chrono::minutes(2); going() && Clock::now() < until;) {
        auto before = Clock::now();
        rig.engine->turn(rig.now += 10);
        longest = std::max<decltype(longest)>(longest, Clock::now() - before);
        usleep(300);
    }
    return longest.count();
}

// The process dies at a step of the move into place: the next start finds none of the pack's
// sounds and the pack absent, unless its last folder was already in place, when all of it stays.
TEST(BadCases, KilledWhileMovingIntoPlace)
{
    constexpr std::size_t sounds = 300;
    ZipMaker zip;
    zip.file(pack + "/SWF/Frogs.movie", movieBytes());
    const std::string bytes = withSounds(zip, sounds).bytes();
    const struct
    {
        const char* what;
        std::size_t step;
        bool lands;
    } stops[] = {
        {"before the first sound", 0, false},
        {"halfway through the sounds", sounds / 2, false},
        {"before the pack folder", sounds, false},
        {"after the pack folder", sounds + 1, true},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.what);
        PackServer unused;
        Rig rig(unused);
        rig.seedOldPack();
        fs::path archive = rig.root() / (pack + ".zip");
        writeFile(archive, bytes);
        ASSERT_TRUE(inAChild([&] { unpackKilledAt(rig, archive, stop.step); }))
            << "the move never got there";
        fs::path placed = rig.root() / "DownloadSounds";
        ASSERT_EQ(listTree(placed).size(), 1 + std::min(stop.step, sounds)) << "nothing to clean";

        rig.restart();
        EXPECT_EQ(rig.doc->checkingFileInDevice(pack, "1"), stop.lands);
        EXPECT_EQ(listTree(placed).size(), 1 + (stop.lands ? sounds : 0));
        if (stop.lands) {
            EXPECT_EQ(listTree(rig.root() / pack), std::vector<std::string>{"SWF/Frogs.movie"});
        }
        rig.expectCleanStorage("at the next start");
    }
}

// An archive of two packs, the first an update of one in place, dies between its pack folders or
// just after them: the next start finds the old first pack back and the second absent, or, once
// both stood in place, the whole of the new one.
TEST(BadCases, KilledBetweenPackFolders)
{
    constexpr std::size_t sounds = 20;
    const std::string first = "First_Purchase", second = "Second_Purchase";
    const std::string name = first + "$1," + second + "$1";
    ZipMaker zip;
    zip.file(first + "/SWF/New.movie", movieBytes());
    zip.file(second + "/SWF/Second.movie", movieBytes());
    const std::string bytes = withSounds(zip, sounds, "pair").bytes();
    const struct
    {
        const char* what;
        bool update;  // an older first pack stands in place
        std::size_t step;
        bool lands;
    } stops[] = {
        {"between the folders, as an update", true, sounds + 1, false},
        {"between the folders, as a new pack", false, sounds + 1, false},
        {"after both folders", true, sounds + 2, true},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.what);
        PackServer unused;
        Rig rig(unused);
        rig.seedOldPack();
        if (stop.update) writeFile(rig.root() / first / "SWF" / "Old.movie", movieBytes());
        fs::path archive = rig.root() / "pair.zip";
        writeFile(archive, bytes);
        ASSERT_TRUE(inAChild([&] { unpackKilledAt(rig, archive, stop.step, name); }))
            << "the move never got there";

        rig.restart();
        EXPECT_EQ(rig.doc->checkingFileInDevice(name), stop.lands);
        EXPECT_EQ(rig.doc->checkingFileInDevice(second), stop.lands);
        EXPECT_EQ(rig.doc->checkingFileInDevice(first), stop.lands || stop.update);
        std::vector<std::string> firstFiles = stop.lands ? std::vector<std::string>{"SWF/New.movie"}
                                              : stop.update
                                                  ? std::vector<std::string>{"SWF/Old.movie"}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(listTree(rig.root() / first), firstFiles);
        EXPECT_EQ(listTree(rig.root() / "DownloadSounds").size(), 1 + (stop.lands ? sounds : 0));
        rig.expectCleanStorage("at the next start");
    }
}

// The next start clears a killed move of thousands of sounds off the loop, and a pack asked for
// meanwhile waits for it without holding a turn; quitting in the middle of a move waits for no
// more than the step at hand, and the start after it takes the pack out again.
TEST(BadCases, TheUnpackingThreadNeverHoldsTheLoop)
{
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::duration<double, std::milli>;
    constexpr std::size_t sounds = 10000;
    PackServer unused;
    Rig rig(unused);
    fs::path archive = rig.root() / (pack + ".zip");
    fs::path placed = rig.root() / "DownloadSounds";
    ZipMaker zip;
    zip.file(pack + "/SWF/Frogs.movie", movieBytes());
    const std::string bytes = withSounds(zip, sounds).bytes();
    writeFile(archive, bytes);
    ASSERT_TRUE(inAChild([&] { unpackKilledAt(rig, archive, sounds - 1); }));

    rig.doc.reset();
    std::optional<bool> landed;
    {
        content::Unpacker unpacker(*rig.engine, {});
        unpacker.clearLeftovers(rig.root());
        writeFile(archive, goodZip());
        auto before = Clock::now();
        unpacker.start({pack, archive, rig.root(), rig.root()}, {},
                       [&](bool ok, const std::string&) { landed = ok; });
        EXPECT_LT(Ms(Clock::now() - before).count(), 20) << "the start waited for the clearing";
        EXPECT_LT(longestTurn(rig, [&] { return !landed; }), 50);
    }
    EXPECT_EQ(landed, true);
    EXPECT_EQ(listTree(placed).size(), 1u) << "the good pack's one sound";
    platform::removeTree(placed);
    platform::removeTree(rig.root() / pack);

    writeFile(archive, bytes);
    std::atomic<bool> moving{false};
    content::UnpackJob job{pack, archive, rig.root(), rig.root()};
    job.beforeMove = [&](std::size_t) {
        moving = true;
        usleep(200);
    };
    auto unpacker = std::make_unique<content::Unpacker>(*rig.engine, content::FreeSpace{});
    unpacker->start(std::move(job), {}, [](bool, const std::string&) {});
    ASSERT_TRUE(rig.runUntil([&] { return bool(moving); }));
    auto before = Clock::now();
    unpacker.reset();
    EXPECT_LT(Ms(Clock::now() - before).count(), 100) << "the quit waited for the move";
    ASSERT_LT(listTree(placed).size(), sounds);

    rig.restart();
    EXPECT_FALSE(rig.doc->checkingFileInDevice(pack));
    EXPECT_EQ(listTree(placed).size(), 0u);
    rig.expectCleanStorage("at the next start");
}

// A large entry is inflated and thousands of sounds are moved while the loop goes on: no turn
// waits for either.
TEST(BadCases, UnpackingNeverHoldsATurn)
{
    const std::string big = "Big_Purchase";  // the pack list declares it at 8556544 bytes
    ZipMaker zip;
    zip.file(big + "/SWF/Big.movie", movieBytes());
    zip.file(big + "/SWF/big.mp3", std::string(32 << 20, '\0'));
    const std::string bytes = withSounds(zip, 2000, "big").bytes();
    for (std::string platform : {"ANDROID", "IOS"}) {
        SCOPED_TRACE(platform);
        PackServer server;
        server.put("/TamselZoradAvarod/" + big + ".zip", bytes);
        Rig rig(server, platform);
        rig.doc->DownloadFiles(big, false, true);
        ASSERT_TRUE(rig.runUntil([&] { return rig.doc->unpacking(); }));
        double longest = longestTurn(rig, [&] { return rig.doc->busy(); });
        EXPECT_EQ(rig.events, std::vector<std::string>{std::string(contentDownloadedForOther)});
        EXPECT_EQ(listTree(rig.root() / "DownloadSounds").size(), 2000u);
        EXPECT_LT(longest, 50);
        rig.expectCleanStorage("after the large pack");
    }
}

// The process's peak and present resident size, in MiB.
double statusMiB(std::string_view field)
{
    std::string status = readAll("/proc/self/status");
    size_t at = status.find(std::string(field) + ":");
    return at == std::string::npos ? -1 : std::atof(status.c_str() + at + field.size() + 1) / 1024;
}

// A heavy pack, made and unpacked in a process of its own (scripts/pack-stress names it in
// ROZUV_HEAVY_PACK, the way in ROZUV_HEAVY_WAY): prints the longest turn and the peak memory.
TEST(HeavyPacks, LongestTurnAndPeakMemory)
{
    const char* chosen = std::getenv("ROZUV_HEAVY_PACK");
    if (!chosen) GTEST_SKIP() << "ROZUV_HEAVY_PACK names no heavy pack";
    const char* way = std::getenv("ROZUV_HEAVY_WAY");
    constexpr std::uint64_t GiB = 1ull << 30;
    const struct
    {
        const char* what;
        std::string pack;
        std::function<void(ZipMaker&, const std::string&)> make;
        std::optional<std::uint64_t> declared;  // none: the archive's own size, as the build does
    } heavies[] = {
        {"bomb", "Bomb_Purchase",
         [](ZipMaker& z, const std::string& p) { z.zeros(p + "/SWF/bomb.mp3", 4 * GiB); }},
        {"large", "Large_Purchase",
         [](ZipMaker& z, const std::string& p) { z.zeros(p + "/SWF/large.mp3", GiB); }, 80u << 20},
        {"sounds", "Sounds_Purchase",
         [](ZipMaker& z, const std::string&) {
             for (int i = 0; i < 100000; ++i)
                 z.file("DownloadSounds/voice " + std::to_string(i) + "_Tovian.mp3",
                        std::string(200, 'v'));
         }},
        {"entries", "Entries_Purchase",
         [](ZipMaker& z, const std::string& p) {
             for (int i = 0; i < 250000; ++i) z.file(p + "/xml/" + std::to_string(i) + ".xml", "");
         }},
    };
    auto heavy = std::find_if(std::begin(heavies), std::end(heavies),
                              [&](const auto& h) { return std::string_view(h.what) == chosen; });
    ASSERT_NE(heavy, std::end(heavies)) << chosen;
    PackServer unused;
    Rig rig(unused);
    fs::path archive = rig.root() / (heavy->pack + ".zip");
    fs::create_directories(archive.parent_path());
    // Made in a child, so that what making it costs does not count.
    ASSERT_TRUE(inAChild([&] {
        ZipMaker zip;
        zip.file(heavy->pack + "/SWF/" + heavy->what + ".movie", movieBytes());
        heavy->make(zip, heavy->pack);
        zip.write(archive);
    }));

    content::UnpackJob job{heavy->pack,
                           archive,
                           rig.root(),
                           rig.root(),
                           way && std::string_view(way) == "IOS" ? content::UnpackWay::WholeArchive
                                                                 : content::UnpackWay::EntryByEntry,
                           heavy->declared ? *heavy->declared : fs::file_size(archive)};
    std::uint64_t declared = *job.declaredSize, size = fs::file_size(archive);
    double before = statusMiB("VmRSS");
    content::Unpacker unpacker(*rig.engine,
                               [](const fs::path& p) { return platform::freeSpace(p); });
    std::optional<std::string> outcome;
    auto start = std::chrono::steady_clock::now();
    unpacker.start(std::move(job), {}, [&](bool ok, const std::string& why) {
        outcome = ok ? "in place" : "refused: " + why;
    });
    double longest = longestTurn(rig, [&] { return !outcome; });
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf(
        "%s, %s way, archive %llu bytes, declared %llu: %s after %.2f s; longest turn "
        "%.2f ms; resident %.1f MiB before, peak %.1f MiB\n",
        heavy->what, way ? way : "ANDROID", (unsigned long long)size, (unsigned long long)declared,
        outcome->c_str(), took.count(), longest, before, statusMiB("VmHWM"));
    EXPECT_LT(longest, 50);
    EXPECT_LT(statusMiB("VmHWM"), 120);
}

// The next start after a move of 100,000 sounds killed halfway (ROZUV_HEAVY_PACK=killed): its
// clean-up runs while the loop goes on. Prints how long the start and the longest turn took.
TEST(HeavyPacks, TheStartAfterAKilledMove)
{
    const char* chosen = std::getenv("ROZUV_HEAVY_PACK");
    if (!chosen || std::string_view(chosen) != "killed") GTEST_SKIP() << "not asked for";
    constexpr std::size_t sounds = 100000;
    PackServer unused;
    Rig rig(unused);
    fs::path archive = rig.root() / (pack + ".zip");
    fs::create_directories(archive.parent_path());
    ASSERT_TRUE(inAChild([&] {
        ZipMaker zip;
        zip.file(pack + "/SWF/Frogs.movie", movieBytes());
        withSounds(zip, sounds).write(archive);
        unpackKilledAt(rig, archive, sounds / 2);
    }));
    fs::path placed = rig.root() / "DownloadSounds";
    std::size_t strays = listTree(placed).size();

    using Clock = std::chrono::steady_clock;
    rig.doc.reset();
    auto start = Clock::now();
    rig.doc = std::make_unique<content::DownloadDataDocClass>(*rig.engine);
    std::chrono::duration<double, std::milli> made = Clock::now() - start;
    double longest = longestTurn(rig, [&] { return rig.doc->unzip().working(); });
    std::chrono::duration<double> took = Clock::now() - start;
    std::printf(
        "killed halfway: %zu stray sounds; the start took %.2f ms, the clean-up %.2f s; "
        "longest turn %.2f ms; %zu sounds left\n",
        strays, made.count(), took.count(), longest, listTree(placed).size());
    EXPECT_EQ(listTree(placed).size(), 0u);
    EXPECT_FALSE(rig.doc->checkingFileInDevice(pack));
    EXPECT_LT(made.count(), 50);
    EXPECT_LT(longest, 50);
}
}  // namespace
}  // namespace rz::test
