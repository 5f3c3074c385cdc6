// The whole app fetching packs from the content server on this machine: a download button on the
// topic screen, its panel, the item that starts as soon as its pack is in, the quiet fetch of the
// following item's pack, a cancel, and a network that is not there until the child taps Retry.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "driver.h"
#include "fixture.h"
#include "site_server.h"
#include "zip_maker.h"

using namespace rz;
using namespace rz::test;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

struct PackDownloads : ::testing::Test
{
    TempDir appDir, siteDir;
    std::unique_ptr<site::SiteServer> server;
    std::thread serving;
    std::unique_ptr<Driver> app;
    std::string probe3 = "probe/3";  // a path of the site; the real probe answers always

    const std::string B = "Rozuv2_B_Purchase", C = "Rozuv2_C_Purchase";

    void SetUp() override
    {
        FixtureItem b{"Rozuv2_B"}, c{"Rozuv2_C"};
        b.downloadname = B;
        c.downloadname = C;
        b.hasMovie = c.hasMovie = false;  // only the packs have them
        writeFixtureApp(appDir.path, {{"Math", {{"Counting", {{"Rozuv2_A"}, b, c}}}}});
        writeBytes(appDir.path / "filemanager.xml",
                   fmt::format("<filemanager><fileman fileName=\"{}\" downloadName=\"Bees\" "
                               "size=\"2000\"/><fileman fileName=\"{}\" downloadName=\"Cats\" "
                               "size=\"2000\"/></filemanager>",
                               B, C));
        std::string movie = readBytes(appDir.path / "freegames/Rozuv2_A.movie");
        for (auto [pack, id] : {std::pair{B, "Rozuv2_B"}, std::pair{C, "Rozuv2_C"}}) {
            writeBytes(siteDir.path / "TamselZoradAvarod" / (pack + ".zip"),
                       ZipMaker().file(pack + "/SWF/" + id + ".movie", movie).bytes());
        }
        fs::create_directories(siteDir.path / "bucket");
        server = std::make_unique<site::SiteServer>(siteDir.path, "127.0.0.1");
        server->bind(0);
        serving = std::thread([this] { server->serve(); });
    }

    void TearDown() override
    {
        app.reset();
        server->stop();
        serving.join();
    }

    std::optional<std::uint64_t> freeBytes;  // unset: the volume's own

    void start(std::array<std::string, 3> probes)
    {
        content::DownloadSetup setup;
        if (freeBytes) setup.freeSpace = [this](const fs::path&) { return freeBytes; };
        setup.content.webHost = server->origin();
        setup.content.bucketBase = server->origin() + "/bucket/";
        setup.probes = std::move(probes);
        setup.probeSeconds = 30;
        app = std::make_unique<Driver>(appDir.path, 1024, 2024, nullptr, setup);
        ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
        app->tapAt({700, 700});
        while (!app->onScreen(app->find("Math_g2"))) {
            app->drag({800, 400}, {-400, 0}, 200);
            app->run(2500);
        }
        app->tap(app->find("Math_g2"));
        ASSERT_TRUE(topicUp());
    }
    void start() { start(probes()); }

    std::array<std::string, 3> probes() const
    {
        std::string o = server->origin() + "/";
        return {o + "probe/1", o + "probe/2", o + probe3};
    }

    // The clock runs in steps, and the network gets real time between them.
    bool waitFor(const std::function<bool()>& done, double seconds = 10)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            app->run(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    bool topicUp()
    {
        return waitFor([&] { return app->doc->topic.shown() && !app->find("loading"); });
    }

    Clip item(int i)
    {
        for (auto& c : app->find("scrollingButtonClip").children()) {
            if (c.prop("item") == std::to_string(i)) return c;
        }
        return {};
    }

    Clip panel() const { return app->find("MainProgress"); }
    Clip part(std::string_view name) const { return panel() ? panel().child(name) : Clip(); }
    bool present(const std::string& pack) const
    {
        return app->doc->_downloadContent->checkingFileInDevice(pack);
    }
    const std::vector<int>& playable() const { return app->doc->catalogue.alldownloadedsongs; }

    // Nothing of a pack's way lies about: no archive, no part file, no working folder.
    void expectNoLeftovers() const
    {
        fs::path root = app->storage.path / "com.TamselZoradAvarod.download";
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::string f = it->path().filename().string();
            EXPECT_FALSE(f.ends_with(".zip") || f.ends_with(".part") || f.starts_with("."))
                << it->path();
        }
    }
};

TEST_F(PackDownloads, TheTappedItemStartsAtOnceAndTheNextPackComesQuietly)
{
    start();
    EXPECT_EQ(playable(), (std::vector<int>{0}));
    ASSERT_EQ(item(1).currentFrame(), 2) << "a download button";

    app->tap(item(1));
    ASSERT_TRUE(panel());
    EXPECT_EQ(part("downloadingText1").text(), "Downloading Bees");
    EXPECT_FALSE(part("downloadingText2").visible());
    EXPECT_TRUE(part("cancelBtn").visible());
    EXPECT_TRUE(app->find("cover"));

    // Done: the panel goes and the item starts from the pack that just arrived.
    bool panelDuringGame = false;
    ASSERT_TRUE(waitFor([&] {
        if (app->doc->launcher.gameHomeShown() && panel()) panelDuringGame = true;
        return app->doc->launcher.gameHomeShown() && present(C);
    }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
    EXPECT_TRUE(app->doc->launcher.playdirectly);
    EXPECT_TRUE(present(B));
    EXPECT_FALSE(app->find("cover"));

    // The following item's pack came without a panel and joins the loop.
    ASSERT_TRUE(waitFor([&] { return playable() == std::vector<int>{0, 1, 2}; }));
    EXPECT_FALSE(panelDuringGame);
    expectNoLeftovers();

    // Playing on reaches it.
    app->tap(app->find("answer"));
    ASSERT_TRUE(waitFor([&] {
        return app->doc->launcher.gameHomeShown() && app->doc->launcher.gameclicked == "Rozuv2_C";
    }));
    EXPECT_FALSE(app->doc->launcher.playdirectly);
}

TEST_F(PackDownloads, CancelBuildsTheTopicAgainWithItsDownloadButton)
{
    SilentPort silent;
    std::string o = server->origin() + "/";
    start({silent.url, o + "probe/2", o + "probe/3"});

    app->tap(item(1));
    ASSERT_TRUE(panel());
    app->run(200);
    ASSERT_TRUE(panel()) << "the first probe site never answers";
    // The cover takes the taps meant for the items under it.
    app->tapAt(item(0).bounds(Clip()).centre());
    app->run(300);
    EXPECT_TRUE(app->doc->topic.shown());
    EXPECT_FALSE(app->doc->launcher.gameHomeShown());
    app->tap(part("cancelBtn"));
    EXPECT_FALSE(panel());
    EXPECT_FALSE(app->find("cover"));
    ASSERT_TRUE(topicUp());
    EXPECT_EQ(item(1).currentFrame(), 2);
    EXPECT_FALSE(present(B));
    EXPECT_EQ(playable(), (std::vector<int>{0}));
    EXPECT_FALSE(app->doc->_downloadContent->busy());
    expectNoLeftovers();
}

TEST_F(PackDownloads, NoConnectionUntilRetryFindsIt)
{
    // Sites 1 and 2 answer 404, and so does 3 until its page appears.
    probe3 = "up.txt";
    std::string o = server->origin() + "/";
    start({o + "down1.txt", o + "down2.txt", o + probe3});

    app->tap(item(1));
    ASSERT_TRUE(waitFor([&] { return part("OkBtn").visible(); }));
    EXPECT_EQ(part("downloadingText1").text(), "No Internet Connection Found.\nPlease check.");
    EXPECT_TRUE(part("RetryBtn").visible());
    for (auto name : {"cancelBtn", "procBg", "pertext", "sizetext", "downloadingText2"})
        EXPECT_FALSE(part(name).visible()) << name;
    EXPECT_TRUE(app->find("cover"));

    // OK: the alert goes, nothing else happens.
    app->tap(part("OkBtn"));
    EXPECT_FALSE(panel());
    EXPECT_FALSE(app->find("cover"));
    EXPECT_EQ(item(1).currentFrame(), 2);

    // Asked again, only the third site is tried, still in vain.
    app->tap(item(1));
    ASSERT_TRUE(waitFor([&] { return part("RetryBtn").visible(); }));

    // The network comes back; Retry asks for the same pack, and the item starts.
    writeBytes(siteDir.path / probe3, "up");
    app->tap(part("RetryBtn"));
    ASSERT_TRUE(panel()) << "Retry puts up a new panel";
    EXPECT_TRUE(part("cancelBtn").visible());
    ASSERT_TRUE(waitFor([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
    EXPECT_TRUE(present(B));
}

// The space check: a pack's size and 220 MiB must fit in what is free, exactly fitting will do;
// a size that is no number is no reason to refuse.
TEST_F(PackDownloads, TheSpaceCheckStopsARequestBeforeTheEngine)
{
    const std::uint64_t need = 2000 + 220ull * 1048576;
    writeBytes(appDir.path / "filemanager.xml",
               fmt::format("<filemanager><fileman fileName=\"{}\" downloadName=\"Bees\" "
                           "size=\"2000\"/><fileman fileName=\"{}\" downloadName=\"Cats\" "
                           "size=\"lots\"/></filemanager>",
                           B, C));
    freeBytes = need - 1;
    start();

    // The next item's pack does not fit: the alert lies over the running game, which goes on.
    app->tap(item(0));
    ASSERT_TRUE(waitFor([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_TRUE(app->doc->spaceAlert->shown());
    EXPECT_FALSE(app->doc->_downloadContent->busy());
    app->tap(app->doc->spaceAlert->panel().child("OkBtn"));
    EXPECT_FALSE(app->doc->spaceAlert->shown());
    EXPECT_TRUE(app->onScreen(app->find("answer")));
    app->tap(app->find("gameHomeBtn"));
    ASSERT_TRUE(topicUp());

    app->tap(item(1));
    EXPECT_TRUE(app->doc->spaceAlert->shown());
    EXPECT_FALSE(panel());
    EXPECT_FALSE(app->doc->_downloadContent->busy());
    EXPECT_EQ(app->doc->spaceAlert->panel().child("downloadingText1").text(),
              "Enough storage space is not available on your device.");
    app->tap(app->doc->spaceAlert->panel().child("OkBtn"));
    EXPECT_FALSE(app->doc->spaceAlert->shown());
    EXPECT_EQ(item(1).currentFrame(), 2);

    app->tap(item(2));
    EXPECT_FALSE(app->doc->spaceAlert->shown());
    ASSERT_TRUE(panel());
    app->tap(part("cancelBtn"));
    ASSERT_TRUE(topicUp());

    freeBytes = need;
    app->tap(item(1));
    EXPECT_FALSE(app->doc->spaceAlert->shown());
    ASSERT_TRUE(panel());
    ASSERT_TRUE(waitFor([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
}

// The engine's ends heard while an item plays: a completion makes the items of the pack that
// finished playable, a cancel or a failure changes nothing.
TEST_F(PackDownloads, EndsHeardDuringAGameTouchOnlyThePackThatFinished)
{
    start();
    app->tap(item(0));
    ASSERT_TRUE(waitFor([&] { return app->doc->launcher.gameHomeShown() && present(B); }));
    ASSERT_TRUE(waitFor([&] { return !app->doc->_downloadContent->busy(); }));
    auto& cat = app->doc->catalogue;
    cat.alldownloadedsongs = {0};
    app->doc->launcher._songPos = 0;

    app->engine.dispatch("againTryDownload");
    app->run(100);
    EXPECT_EQ(playable(), (std::vector<int>{0}));
    EXPECT_TRUE(app->doc->launcher.gameHomeShown());

    app->doc->_downloadContent->downloadedName = C;
    app->engine.dispatch("contentDownloadedForOther");
    EXPECT_EQ(playable(), (std::vector<int>{0, 2}));
    EXPECT_EQ(app->doc->launcher._songPos, 0);
}

}  // namespace

// Where a tapped or directly started game's movie is read from.
TEST(GameMovieOfAPack, LiesInThePackFolderTheNameGivesAndNowhereElse)
{
    using shell::gameSource;
    EXPECT_EQ(gameSource("Bees", "Bees_Purchase", false).movie, "Bees_Purchase/SWF/Bees.movie");
    EXPECT_EQ(gameSource("Tale", "Tale_StGm", false).movie,
              "StoryGames_Purchase/Tale_StGm/SWF/Tale.movie");
    EXPECT_EQ(gameSource("Tale", "Tale_StGm_Purchase", false).movie,
              "StoryGames_Purchase/Tale_StGm_Purchase/SWF/Tale.movie");
    for (auto [id, pack] :
         {std::pair{"Bees", "../../x_Purchase"}, std::pair{"..", "B_Purchase"},
          std::pair{"a/../../b", "B_Purchase"}, std::pair{"B", "a\\b_Purchase"}}) {
        auto src = gameSource(id, pack, false);
        EXPECT_TRUE(src.movie.empty()) << id << " " << pack << " " << src.movie;
        EXPECT_TRUE(src.inStorage);
    }
    EXPECT_EQ(gameSource("Bees", "", false).movie, "freegames/Bees.movie");
}
