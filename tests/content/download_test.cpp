// Downloads against servers on this machine: the real content server for the whole road from
// the tap to a movie that plays, and a server of the test's own for what can go wrong on the way.

#include <gtest/gtest.h>
#include <httplib.h>

#include <set>

#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "fixture.h"
#include "site_server.h"

namespace rz::test {
namespace {

using content::againTryDownload;
using content::contentDownloadedForOther;
using content::retryDownload;

// The count goes along as text and has to match exactly: in the folder test below, a pack whose
// SWF folder holds two entries passes with "2" and fails with "1".
bool present(Rig& rig, const std::string& name, const std::string& count = {})
{
    return rig.doc->checkingFileInDevice(name, count);
}

// The real server, serving a site folder as the content build lays it out.
class RealServer
{
  public:
    // Binding comes before the thread starts, so the port is settled by the time the constructor
    // returns and a caller can use origin() at once. The thread holds this object's address, so
    // the object must stay where it was built.
    explicit RealServer(const fs::path& site) : server_(site, "127.0.0.1")
    {
        server_.bind(0);
        thread_ = std::thread([this] { server_.serve(); });
    }
    // serve() keeps the thread busy until stop(), so stop() has to come first or join() would wait
    // without end. Without the join, destroying a thread that is still joinable would end the
    // whole program.
    ~RealServer()
    {
        server_.stop();
        thread_.join();
    }
    std::string origin() const { return server_.origin(); }

  private:
    site::SiteServer server_;
    std::thread thread_;
};

TEST(Download, FromTheRealServerIntoStorageAndPlays)
{
    for (std::string platform : {"ANDROID", "IOS"}) {
        SCOPED_TRACE(platform);
        // Rig's constructor wants a PackServer. This one plays no part in the download, because
        // the rig's document is replaced below by one whose addresses point at the real server.
        PackServer unused;
        Rig rig(unused, platform);
        TempDir siteDir;
        fs::path site = siteDir.path;
        writeFile(site / "TamselZoradAvarod" / "Frogs_Purchase.zip",
                  packZip("Frogs_Purchase", "Frogs"));
        RealServer server(site);
        content::DownloadSetup setup;
        setup.content.webHost = server.origin();
        setup.content.bucketBase = server.origin() + "/bucket/";
        // The array counts from 0 and the paths from 1: probes[0] gets "/probe/1" and probes[2]
        // gets "/probe/3".
        for (int i = 0; i < 3; ++i)
            setup.probes[size_t(i)] = server.origin() + "/probe/" + std::to_string(i + 1);
        setup.device = &rig.device;
        // The new document is built before the assignment destroys the old one, so for a moment
        // both exist on the same engine.
        rig.doc = std::make_unique<content::DownloadDataDocClass>(*rig.engine, setup);
        // Time is kept in rig.now and goes forward in milliseconds. Adding to it here, and again
        // in the frame loop below, keeps the engine's clock from running backwards.
        rig.engine->turn(rig.now += 10);

        // The pack must be missing first, or finding it afterwards would prove nothing about the
        // download.
        EXPECT_FALSE(present(rig, "Frogs_Purchase"));
        rig.doc->DownloadFiles("Frogs_Purchase", false, true, "Animals");
        ASSERT_TRUE(rig.panel());
        EXPECT_EQ(rig.panel().child("downloadingText1").text(), "Downloading Frog life cycle");
        EXPECT_FALSE(rig.panel().child("downloadingText2").visible());
        ASSERT_TRUE(rig.cover());
        ASSERT_TRUE(rig.runUntil([&] { return rig.count(contentDownloadedForOther) > 0; }));

        // Comparing the whole list also shows that no cancel or retry event came along and that
        // completion was announced once.
        EXPECT_EQ(rig.events, std::vector<std::string>{std::string(contentDownloadedForOther)});
        EXPECT_EQ(rig.doc->downloadedName, "Frogs_Purchase");
        EXPECT_TRUE(present(rig, "Frogs_Purchase", "1"));
        // The sounds in the archive go to a folder shared at the storage root, beside the pack's
        // own folder and not inside it.
        EXPECT_TRUE(fs::exists(rig.root() / "DownloadSounds" / "what equals to...._Tovian.mp3"));
        // The phone's own unzip writes every file; entry by entry only movies, sounds and XML.
        EXPECT_EQ(fs::exists(rig.root() / "Frogs_Purchase" / "thumb.png"), platform == "IOS");
        EXPECT_FALSE(rig.cover());
        rig.expectCleanStorage("after the download");

        // The item starts from what arrived.
        MovieResult m =
            rig.engine->loadMovieNow(rig.root() / "Frogs_Purchase" / "SWF" / "Frogs.movie");
        ASSERT_TRUE(m.movie) << m.error;
        rig.engine->stage().addChild(m.movie.root());
        std::set<int> seen;
        // Eight turns of 1/24 second make a third of a second of play. The set drops repeats, so a
        // size of 4 means that four different frames were seen; a movie that stood still would
        // give 1.
        for (int i = 0; i < 8; ++i) {
            rig.engine->turn(rig.now += 1000.0 / 24);
            seen.insert(m.movie.root().currentFrame());
        }
        EXPECT_EQ(seen.size(), 4u);
    }
}

TEST(Download, PanelShowsProgressOnceTheSizeIsKnown)
{
    PackServer server;
    std::string zip = packZip("Frogs_Purchase", "Frogs");
    server.put("/TamselZoradAvarod/Frogs_Purchase.zip", zip, Serve::Stall);
    Rig rig(server);
    rig.doc->DownloadFiles("Frogs_Purchase", false, true, "Animals");
    Clip panel = rig.panel();
    // No engine turn runs between this wait and the checks below, so the number in the document
    // and what the panel shows belong to the same moment.
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->nPercent > 0; }));
    EXPECT_EQ(panel.child("pertext").text(), std::to_string(rig.doc->nPercent) + "%");
    EXPECT_EQ(panel.child("sizetext").text(), "< 1 MB");
    EXPECT_TRUE(panel.child("procBar").visible());
    // The bar's width is the percentage of its background's width. With a background 200 wide, 40
    // percent gives 40 * 200 / 100 = 80, and anything from 79.5 to 80.5 passes.
    EXPECT_NEAR(panel.child("procBar").width(),
                rig.doc->nPercent * panel.child("procBg").width() / 100, 0.5);
    EXPECT_TRUE(rig.doc->panel().cancelEnabled());

    // With ROZUV_SCREENSHOT_DIR set, the panel half way is kept as a picture to look at.
    if (const char* dir = std::getenv("ROZUV_SCREENSHOT_DIR"); dir && *dir) {
        int w = int(rig.engine->width()), h = int(rig.engine->height());
        // Four bytes a pixel, with rows of w * 4 bytes and no padding: 100 by 50 needs 20000
        // bytes. The surface just points into this vector, so the vector must live until the
        // picture is written.
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
        Surface surface{pixels.data(), w, h, w * 4};
        Renderer().draw(*rig.engine, surface, 1.0, {0, 0});
        EXPECT_TRUE(writePng(surface, fs::path(dir) / "download-progress.png"));
    }
}

TEST(Download, HostsAlternateWithoutEnd)
{
    // One row of the table: lookup sets what the server answers when asked for a place, story
    // picks the call that starts the download, and order lists the bases of the first archive
    // requests. A row with a refused answer lists three bases, not four, because the refused
    // attempt sends no request.
    struct Case
    {
        const char* what;
        std::function<void(PackServer&)> lookup;
        bool story;
        std::vector<std::string> order;
    } cases[] = {
        {"lookup fails",
         [](PackServer& s) { s.answer(std::nullopt); },
         false,
         {"/bucket/", "/TamselZoradAvarod/", "/bucket/", "/TamselZoradAvarod/"}},
        {"lookup answers elsewhere, no closing /",
         [](PackServer& s) { s.answer(s.origin + "/mirror"); },
         false,
         {"/mirror", "/TamselZoradAvarod/", "/bucket/", "/TamselZoradAvarod/"}},
        // An answer that is no acceptable address is never asked: it fails as a transfer does.
        {"lookup answers with a line break",
         [](PackServer& s) { s.answer(s.webFolder() + "\n"); },
         false,
         {"/TamselZoradAvarod/", "/bucket/", "/TamselZoradAvarod/"}},
        {"lookup answers a plain address off this machine",
         [](PackServer& s) { s.answer("http://packs.invalid/"); },
         false,
         {"/TamselZoradAvarod/", "/bucket/", "/TamselZoradAvarod/"}},
        {"story game",
         [](PackServer&) {},
         true,
         {"/TamselZoradAvarod/", "/bucket/", "/bucket/", "/bucket/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackServer server;
        // The answer is set before the rig exists, so it is in place for the first lookup.
        c.lookup(server);
        Rig rig(server);
        std::string name = c.story ? "Tale_StGm" : "Frogs_Purchase";
        if (c.story)
            rig.doc->DownloadFilestory(name, false, "StoryGames");
        else
            rig.doc->DownloadFiles(name, false, false, "Animals");
        size_t want = c.order.size();
        // The transfer goes on retrying while the test looks, so more requests than wanted may be
        // logged. The wait accepts any larger number and the resize below cuts the list to the
        // part being compared; having waited, it never has to pad it.
        ASSERT_TRUE(rig.runUntil([&] { return server.zipRequests().size() >= want; }));
        auto got = server.zipRequests();
        got.resize(want);
        std::vector<std::string> expected;
        // Base and name are joined with nothing put between them. The answer that ends in
        // "/mirror" therefore leads to "/mirrorFrogs_Purchase.zip", and this is the request
        // expected.
        for (auto& base : c.order) expected.push_back(base + name + ".zip");
        EXPECT_EQ(got, expected);
        // Failed attempts are not announced; the document just moves on to its next place.
        EXPECT_TRUE(rig.events.empty());
        // Attempts can outnumber requests, since a refused address counts as an attempt without
        // reaching the server.
        EXPECT_GE(rig.doc->transfer().attempts, int(want));

        // Once a place has it, the download completes.
        server.put("/bucket/" + name + ".zip", packZip(name, "Tale"));
        // The archive was put in the bucket because all five orders include it. The story game
        // shows why this matters: after its first request it stays with the bucket and does not
        // return to the web folder.
        ASSERT_TRUE(rig.runUntil([&] { return rig.count(contentDownloadedForOther) == 1; }));
        EXPECT_TRUE(present(rig, name));
        rig.expectCleanStorage("after the alternation");
    }
}

TEST(Download, RedirectsObeyTheAddressRule)
{
    PackServer server;
    Rig rig(server);
    // The web folder sends the archive's request off this machine; the bucket has it.
    server.put("/bucket/Frogs_Purchase.zip", packZip("Frogs_Purchase", "Frogs"));
    auto http = std::make_unique<httplib::Server>();
    http->Get(".*", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://packs.invalid/Frogs_Purchase.zip");
    });
    // With no keep-alive wait, a worker does not linger on an idle connection when the server is
    // stopped.
    http->set_keep_alive_timeout(0);
    int port = http->bind_to_any_port("127.0.0.1");
    // listen_after_bind() blocks until stop(), hence the thread. The loop that follows waits for
    // the server to run, because a stop() that came earlier would have no effect and the join
    // would hang.
    std::thread t([&] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.answer("http://127.0.0.1:" + std::to_string(port) + "/");
    rig.doc->DownloadFiles("Frogs_Purchase", false, false, "Animals");
    // The result is kept and asserted after the join. An ASSERT here would leave the function on
    // failure with the thread still joinable, and that ends the program.
    bool done = rig.runUntil([&] { return rig.count(contentDownloadedForOther) == 1; });
    http->stop();
    t.join();
    ASSERT_TRUE(done);
    // The redirected attempt came first and is not in this log. The web folder on this server was
    // next and has no such archive, so the bucket delivered it.
    EXPECT_EQ(server.zipRequests(),
              (std::vector<std::string>{"/TamselZoradAvarod/Frogs_Purchase.zip",
                                        "/bucket/Frogs_Purchase.zip"}));
}

TEST(Download, ProbeSitesAreRememberedAndNoConnectionAlerts)
{
    PackServer server;
    server.put("/TamselZoradAvarod/Frogs_Purchase.zip", packZip("Frogs_Purchase", "Frogs"));
    Rig rig(server);
    // Picks the probe requests out of the full log and keeps their order, so the tests below can
    // see which sites were asked and in what sequence.
    auto probes = [&] {
        std::vector<std::string> out;
        for (auto& r : server.requests())
            if (r.starts_with("/probe/")) out.push_back(r);
        return out;
    };

    server.probe(1, false);
    rig.doc->DownloadFiles("Frogs_Purchase", false, false);
    ASSERT_TRUE(rig.runUntil([&] { return rig.count(contentDownloadedForOther) == 1; }));
    // Site 1 fails and site 2 answers, so the check stops there and site 3 is not asked.
    EXPECT_EQ(probes(), (std::vector<std::string>{"/probe/1", "/probe/2"}));

    // Site 1 is never asked again this run, even when it would answer.
    server.probe(1, true);
    server.probe(2, false);
    server.probe(3, false);
    // The log is cleared after the first download, so that what follows shows the second check
    // alone.
    server.clearLog();
    rig.doc->DownloadFiles("Other_Purchase", false, true, "Animals");
    // The panel is tested before its frame, as it may not be there in the first turns. Frame 2 is
    // the alert for a missing connection.
    ASSERT_TRUE(rig.runUntil([&] { return rig.panel() && rig.panel().currentFrame() == 2; }));
    EXPECT_EQ(probes(), (std::vector<std::string>{"/probe/2", "/probe/3"}));
    Clip panel = rig.panel();
    EXPECT_EQ(panel.child("downloadingText1").text(),
              "No Internet Connection Found.\nPlease check.");
    for (auto name : {"procBar", "procBg", "proBorder", "mainProcBar", "pertext", "sizetext",
                      "cancelBtn", "downloadingText2"})
        EXPECT_FALSE(panel.child(name).visible()) << name;
    EXPECT_TRUE(panel.child("OkBtn").visible());
    EXPECT_TRUE(panel.child("RetryBtn").visible());
    EXPECT_TRUE(rig.cover());
    // The connection check comes before the transfer: when it fails, no archive is asked for.
    EXPECT_TRUE(server.zipRequests().empty());

    // OK lets the child go on, and says nothing.
    rig.events.clear();
    rig.tap(panel.child("OkBtn"));
    EXPECT_FALSE(rig.panel());
    EXPECT_FALSE(rig.cover());
    EXPECT_TRUE(rig.events.empty());

    // The next check asks only site 3; Retry takes the panel down and asks again.
    server.clearLog();
    rig.doc->DownloadFiles("Other_Purchase", false, true, "Animals");
    ASSERT_TRUE(rig.runUntil([&] { return rig.panel().currentFrame() == 2; }));
    EXPECT_EQ(probes(), std::vector<std::string>{"/probe/3"});
    rig.tap(rig.panel().child("RetryBtn"));
    EXPECT_FALSE(rig.panel());
    EXPECT_FALSE(rig.cover());
    // The tap itself sends just this event and starts no download in the document; the next one
    // begins when DownloadFiles is called again.
    EXPECT_EQ(rig.events, std::vector<std::string>{std::string(retryDownload)});

    // A quiet download that finds no connection leaves no trace.
    rig.events.clear();
    rig.doc->DownloadFiles("Other_Purchase", false, false);
    // A quiet failure sends no event that could be waited for, so the wait is for the document to
    // become idle.
    ASSERT_TRUE(rig.runUntil([&] { return !rig.doc->busy(); }));
    EXPECT_FALSE(rig.panel());
    EXPECT_TRUE(rig.events.empty());
    // The last site stays the current one after it fails: the number neither passes 3 nor goes
    // back to 1.
    EXPECT_EQ(rig.doc->monitor().serverfornetcheck, 3);
}

TEST(Download, CancelEndsItAndLeavesNothing)
{
    PackServer server;
    server.put("/TamselZoradAvarod/Frogs_Purchase.zip", packZip("Frogs_Purchase", "Frogs"),
               Serve::Stall);
    Rig rig(server);
    rig.seedOldPack();
    rig.doc->DownloadFiles("Frogs_Purchase", false, true, "Animals");
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->nPercent > 0; }));
    rig.tap(rig.panel().child("cancelBtn"));
    EXPECT_EQ(rig.events, std::vector<std::string>{std::string(againTryDownload)});
    EXPECT_FALSE(rig.cover());
    // A moment more of turns gives anything left over from the transfer a chance to write a file
    // before storage is checked.
    rig.runFor(0.3);
    EXPECT_FALSE(present(rig, "Frogs_Purchase"));
    rig.expectCleanStorage("after the cancel");
}

// A transfer cut off at 99.9 % shows 100 % and cannot be cancelled; when it starts again the
// child can cancel again. An error page's bytes are never shown as progress.
TEST(Download, CancelComesBackWhenATransferAt100StartsAgain)
{
    PackServer server;
    std::string zip = packZip("Frogs_Purchase", "Frogs");
    server.put("/TamselZoradAvarod/Frogs_Purchase.zip", zip, Serve::CutOff);
    Rig rig(server);
    rig.doc->DownloadFiles("Frogs_Purchase", false, true, "Animals");
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->nPercent == 100; }));
    EXPECT_FALSE(rig.doc->panel().cancelEnabled());
    EXPECT_EQ(rig.panel().child("cancelBtn").alpha(), 0.5);
    // The bucket then answers with an error page, over and over.
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->panel().cancelEnabled(); }));
    // Further failed attempts are let through first, so the checks that follow would catch an
    // error page that had changed the percentage or the size.
    rig.runUntil([&] { return server.zipRequests().size() >= 4; });
    EXPECT_EQ(rig.panel().child("pertext").text(), "100%");
    // The size is still that of the archive, as learned from the transfer that was cut off, and
    // not the length of an error page.
    EXPECT_EQ(rig.doc->fileSizeByCode, zip.size());
    rig.tap(rig.panel().child("cancelBtn"));
    EXPECT_EQ(rig.events, std::vector<std::string>{std::string(againTryDownload)});
    rig.expectCleanStorage("after the cancel");

    // The same rule from the other side: this server was given no archive, so no size is ever
    // learned and the panel stays as it was at the start, even after three failed requests.
    PackServer errors;
    Rig fresh(errors);
    fresh.doc->DownloadFiles("Frogs_Purchase", false, true, "Animals");
    ASSERT_TRUE(fresh.runUntil([&] { return errors.zipRequests().size() >= 3; }));
    EXPECT_EQ(fresh.panel().child("pertext").text(), "0%");
    EXPECT_EQ(fresh.panel().child("sizetext").text(), "");
    EXPECT_FALSE(fresh.panel().child("procBar").visible());
    EXPECT_EQ(fresh.doc->nPercent, 0);
}

TEST(Download, QuietPrefetchAbandonAndWaiting)
{
    PackServer server;
    // A's unpacking spans several frames, so that requests can arrive during it.
    ZipMaker a;
    a.file("A_Purchase/SWF/A.movie", movieBytes());
    // Three hundred small files make the unpacking long enough for the tests to catch unpacking()
    // being true between two turns.
    for (int i = 0; i < 300; ++i)
        a.file("DownloadSounds/a" + std::to_string(i) + "_Tovian.mp3", "v");
    server.put("/TamselZoradAvarod/A_Purchase.zip", a.bytes());
    server.put("/TamselZoradAvarod/B_Purchase.zip", packZip("B_Purchase", "B"));
    server.put("/TamselZoradAvarod/Slow_Purchase.zip", packZip("Slow_Purchase", "S"), Serve::Stall);
    Rig rig(server);

    // Quiet: no panel, one completion.
    rig.doc->DownloadFiles("A_Purchase", false, false, "Animals");
    EXPECT_FALSE(rig.panel());
    EXPECT_FALSE(rig.cover());
    ASSERT_TRUE(rig.runUntil([&] { return !rig.doc->busy(); }));
    EXPECT_EQ(rig.events, std::vector<std::string>{std::string(contentDownloadedForOther)});
    EXPECT_TRUE(present(rig, "A_Purchase"));

    // Abandoned in its transfer: nothing follows, nothing stays.
    rig.events.clear();
    rig.doc->DownloadFiles("Slow_Purchase", false, false);
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->nPercent > 0; }));
    rig.doc->abandonDownload();
    // The wait is long enough for a retry or a late completion to show itself, if abandoning had
    // not really ended the work.
    rig.runFor(1.5);
    EXPECT_TRUE(rig.events.empty());
    EXPECT_FALSE(present(rig, "Slow_Purchase"));
    rig.expectCleanStorage("after abandoning a transfer");

    // Abandoned while unpacking: the pack is whole, and no completion is sent.
    fs::remove_all(rig.root() / "A_Purchase");
    rig.doc->DownloadFiles("A_Purchase", false, false);
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->unpacking(); }));
    rig.doc->abandonDownload();
    // Abandoning does not interrupt an unpacking. The document stays busy until the last entry is
    // written, and what it then leaves out is the event.
    ASSERT_TRUE(rig.runUntil([&] { return !rig.doc->busy(); }));
    EXPECT_TRUE(rig.events.empty());
    EXPECT_TRUE(present(rig, "A_Purchase", "1"));

    // A request during an unpacking waits for it; both arrive, in turn.
    fs::remove_all(rig.root() / "A_Purchase");
    rig.doc->DownloadFiles("A_Purchase", false, false);
    ASSERT_TRUE(rig.runUntil([&] { return rig.doc->unpacking(); }));
    // The panel for B appears at once, while A is still being unpacked, so the child sees a
    // response before B's transfer can begin.
    rig.doc->DownloadFiles("B_Purchase", false, true, "Animals");
    EXPECT_TRUE(rig.panel());
    std::vector<std::string> announced;
    Owner listening;
    // The name is noted inside the listener because downloadedName changes with the next
    // completion; read after both, it would give B alone.
    rig.engine->on(contentDownloadedForOther, listening,
                   [&] { announced.push_back(rig.doc->downloadedName); });
    ASSERT_TRUE(rig.runUntil([&] { return announced.size() == 2; }));
    EXPECT_EQ(announced, (std::vector<std::string>{"A_Purchase", "B_Purchase"}));
    EXPECT_TRUE(present(rig, "A_Purchase", "1"));
    EXPECT_TRUE(present(rig, "B_Purchase", "1"));
    rig.expectCleanStorage("after two downloads");
}

// However a story game is asked for, it lands where the presence test looks.
TEST(Download, StoryPacksLandUnderTheirFolder)
{
    PackServer server;
    for (auto name : {"Tale_StGm_Purchase", "Myth_StGm"})
        server.put(std::string("/TamselZoradAvarod/") + name + ".zip", packZip(name, "Tale"));
    Rig rig(server);
    // This is the general call, not DownloadFilestory, and the pack still has to land in the story
    // folder. The two names, with and without "_Purchase" at the end, must both be recognised.
    rig.doc->DownloadFiles("Tale_StGm_Purchase", false, true, "Stories");
    ASSERT_TRUE(rig.runUntil([&] { return rig.count(contentDownloadedForOther) == 1; }));
    rig.doc->DownloadFiles("Myth_StGm", false, true, "Stories");  // a Retry goes this way
    // The events are not cleared between the downloads, so the second completion brings the count
    // to 2.
    ASSERT_TRUE(rig.runUntil([&] { return rig.count(contentDownloadedForOther) == 2; }));
    for (auto name : {"Tale_StGm_Purchase", "Myth_StGm"}) {
        EXPECT_TRUE(present(rig, name, "1")) << name;
        EXPECT_TRUE(fs::is_directory(rig.root() / "StoryGames_Purchase" / name)) << name;
        // A copy at the storage root would mean the pack had been unpacked as an ordinary item,
        // where the presence test for story games does not look.
        EXPECT_FALSE(fs::exists(rig.root() / name)) << name;
    }
    rig.expectCleanStorage("after the story packs");
}

// The phone's own unzip makes every entry, empty folders too, and the presence test counts
// them; entry by entry, a folder entry is not written.
TEST(Download, FolderEntriesCountOnlyWhereTheWholeArchiveIsUnpacked)
{
    PackServer server;
    server.put("/TamselZoradAvarod/Frogs_Purchase.zip",
               ZipMaker()
                   .folder("Frogs_Purchase/")
                   .folder("Frogs_Purchase/SWF/")
                   .folder("Frogs_Purchase/SWF/extra/")
                   .file("Frogs_Purchase/SWF/Frogs.movie", movieBytes())
                   .bytes());
    for (std::string platform : {"ANDROID", "IOS"}) {
        SCOPED_TRACE(platform);
        // One server serves both passes, but each has its own rig, so the second does not find the
        // first one's pack.
        Rig rig(server, platform);
        rig.doc->DownloadFiles("Frogs_Purchase", false, false, "Animals");
        ASSERT_TRUE(rig.runUntil([&] { return rig.count(contentDownloadedForOther) == 1; }));
        bool whole = platform == "IOS";
        // The SWF folder gets "extra" and Frogs.movie when the whole archive is unpacked, which
        // makes 2. Entry by entry it gets the movie alone, which makes 1. Asking for both numbers
        // on both platforms shows that the match is exact and not a minimum.
        EXPECT_EQ(present(rig, "Frogs_Purchase", "2"), whole);
        EXPECT_EQ(present(rig, "Frogs_Purchase", "1"), !whole);
        EXPECT_EQ(fs::is_directory(rig.root() / "Frogs_Purchase" / "SWF" / "extra"), whole);
        rig.expectCleanStorage("after the pack");
    }
}

}  // namespace
}  // namespace rz::test
