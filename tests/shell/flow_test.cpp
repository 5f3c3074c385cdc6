// The roads around the main one: what the app does when data is missing or broken, with ads on,
// with the back key at awkward moments, with a song, and with the packs of earlier builds.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "driver.h"
#include "engine/audio_output.h"
#include "fixture.h"
#include "platform/store.h"
#include "promo/promo.h"
#include "site_server.h"
#include "songs/lyrics_doc.h"
#include "zip_maker.h"

using namespace rz;
using namespace rz::test;
namespace fs = std::filesystem;

namespace {

struct Flow : ::testing::Test
{
    TempDir appDir;
    std::unique_ptr<Driver> app;

    void start(const std::vector<FixtureSubject>& subjects,
               const std::function<void(const fs::path&)>& prepare = {})
    {
        writeFixtureApp(appDir.path, subjects);
        app = std::make_unique<Driver>(appDir.path, 1024, 2024, prepare);
        ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
    }

    // From home to the first topic of a subject.
    void openSubject(std::string_view tile = "Math_g2")
    {
        app->tapAt({700, 700});
        while (!app->onScreen(app->find(tile))) {
            app->drag({800, 400}, {-400, 0}, 200);
            app->run(2500);
        }
        app->tap(app->find(tile));
        ASSERT_TRUE(topicUp());
    }

    bool topicUp()
    {
        return app->runUntil([&] { return app->doc->topic.shown() && !app->find("loading"); });
    }

    Clip item(int i)
    {
        for (auto& c : app->find("scrollingButtonClip").children()) {
            if (c.prop("item") == std::to_string(i)) return c;
        }
        return {};
    }

    bool logged(std::string_view words)
    {
        for (auto& p : app->engine.problems()) {
            if (p.message.find(words) != std::string::npos) return true;
        }
        return false;
    }
};

std::vector<FixtureSubject> oneTopic(std::vector<FixtureItem> items)
{
    return {{"Math", {{"Counting", std::move(items)}}}};
}

// An item that cannot start leads back to its topic screen, logged, and the child can go on.
TEST_F(Flow, AnItemThatCannotStartLeadsBackToTheTopicScreen)
{
    FixtureItem unknown{"Rozuv2_A"}, noMovie{"Rozuv2_B"}, noGame{"Rozuv2_C"};
    unknown.openfile = "Gen_NoSuchGame";
    noMovie.hasMovie = false;
    noGame.hasGame = false;
    start(oneTopic({unknown, noMovie, noGame, {"Rozuv2_D"}}));
    openSubject();
    const std::pair<int, const char*> cases[] = {
        {0, "unknown game class Gen.Gen_NoSuchGame"},
        {1, "the movie of Rozuv2_B cannot be loaded"},
        {2, "no Game element named Rozuv2_C"},
    };
    for (auto& [index, words] : cases) {
        app->tap(item(index));
        ASSERT_TRUE(topicUp()) << words;
        EXPECT_TRUE(logged(words)) << words;
        EXPECT_EQ(app->activity(), "inside_category");
        EXPECT_FALSE(app->find("gameHomeBtn"));
    }
    app->tap(item(3));
    EXPECT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
}

TEST_F(Flow, AMissingTransitionIsSkippedAndTheLoopWrapsToTheFirstItem)
{
    start(oneTopic({{"Rozuv2_A"}, {"Rozuv2_B"}}));
    fs::remove(appDir.path / "allswfs/transitions/fade.movie");
    openSubject();
    app->tap(item(1));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    app->tap(app->find("answer"));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_A");
    EXPECT_TRUE(logged("fade.movie"));
}

// A game that leaves its celebration to the shell ends with "finalConfetti": the shell plays its
// confetti over the game with a chime and a praise, and at its end goes on to the next item as at
// the game's own end. Leaving during the confetti ends it without going on.
TEST_F(Flow, AFinalConfettiCelebratesAndGoesOnToTheNextItem)
{
    start(oneTopic({{"Rozuv2_A"}, {"Rozuv2_B"}}));
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_FALSE(app->find("finalconfetti"));
    app->engine.dispatch(games::finalConfetti);
    auto heard = [&](std::string_view part) {
        const auto& log = app->engine.soundLog();
        return std::any_of(log.begin(), log.end(), [&](const SoundRecord& r) {
            return r.file.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(heard("SfxWindChime7.mp3"));
    Clip confetti = app->find("finalconfetti");
    ASSERT_TRUE(confetti);
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_A");
    ASSERT_TRUE(app->runUntil([&] { return !confetti.visible(); }));
    EXPECT_EQ(confetti.currentFrame(), 1);
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");

    app->engine.dispatch(games::finalConfetti);
    EXPECT_TRUE(confetti.visible());
    app->doc->launcher.backFromGames();
    EXPECT_FALSE(confetti.visible());
    app->run(1000);
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
    EXPECT_FALSE(app->doc->launcher.gameHomeShown());
}

TEST_F(Flow, ACatalogueThatCannotBeReadLeadsBackToTheSubjects)
{
    start(standardCatalogue());
    std::ofstream(appDir.path / "mainbuttons.xml") << "<MAINBUTTONS><Rozuv2>";
    app->tapAt({700, 700});
    app->tap(app->find("Math_g2"));
    app->run(500);
    EXPECT_EQ(app->activity(), "LoadCategorySelection");
    EXPECT_TRUE(app->doc->category.shown());
    EXPECT_TRUE(logged("mainbuttons.xml"));
}

TEST_F(Flow, DataFilesThatAreMissingOrMalformedAreLoggedByName)
{
    writeFixtureApp(appDir.path, standardCatalogue());
    fs::remove(appDir.path / "RhymeData.xml");
    std::ofstream(appDir.path / "filemanager.xml") << "<filemanager><fileman";
    app = std::make_unique<Driver>(appDir.path, 1024);
    app->run(100);
    EXPECT_TRUE(logged("missing data file RhymeData.xml"));
    EXPECT_TRUE(logged("malformed data file filemanager.xml"));
    EXPECT_FALSE(logged("generalgamesData.xml"));
}

// With the stored switch on, every item end asks for an interstitial; none can be shown here,
// so its error costs a second cover, and the next item starts.
TEST_F(Flow, WithAdsOnAnItemEndAsksForAnInterstitialBetweenTwoCovers)
{
    start(oneTopic({{"Rozuv2_A"}, {"Rozuv2_B"}}), [](const fs::path& storage) {
        auto s = platform::NamedStore::open(storage / "stores", "UserDetails");
        s.setBool("canShowAds", true);
        s.flush();
    });
    EXPECT_TRUE(shell::MainDoc::ShowAds);
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    app->tap(app->find("answer"));
    ASSERT_TRUE(app->runUntil([&] { return bool(app->find("loading")); }));
    double coverStart = app->engine.now();
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_GE(app->engine.now() - coverStart, 2000);
    EXPECT_EQ(promo::AdsHandler::interstitialsAsked(), 1);
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
    EXPECT_FALSE(app->doc->loop.ShowInterstetial);
}

TEST_F(Flow, TheBackKeyWaitsOutACoverAndStopsATransition)
{
    start(oneTopic({{"Rozuv2_A"}, {"Rozuv2_B"}}));
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    app->tap(app->find("answer"));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->loop.isTransitionOn; }));
    app->back();
    EXPECT_FALSE(app->doc->loop.isTransitionOn);
    ASSERT_TRUE(topicUp());
    EXPECT_FALSE(app->doc->launcher.gameHomeShown());

    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    app->tap(app->find("answer"));
    ASSERT_TRUE(app->runUntil([&] { return bool(app->find("loading")); }));
    app->back();
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
}

TEST_F(Flow, ASongPausesStillAndPlaysOnThenLeadsToTheNextItem)
{
    FixtureItem song{"Rozuv2_Song"};
    song.song = true;
    start(oneTopic({song, {"Rozuv2_A"}}),
          [](const fs::path& storage) { writeSongPack(storage, "Rozuv2_Song"); });
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return bool(app->find("pauseBtn")); }));
    app->run(1000);
    app->tap(app->find("pauseBtn"));
    app->run(100);
    EXPECT_EQ(app->engine.frameRate(), 0);
    Millis kept = app->doc->songScene.lyricsPos();
    EXPECT_NEAR(kept, 1100, 150);
    app->back();
    EXPECT_TRUE(app->doc->songScene.paused());
    app->run(3000);
    app->tap(app->find("resumeBtn"));
    EXPECT_EQ(app->engine.frameRate(), 24);
    EXPECT_FALSE(app->find("resumeBtn"));
    // The music plays on from where it stood: the rest of its five seconds, then the next item.
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }, 12000));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_A");
    EXPECT_FALSE(app->find("pauseBtn"));
}

// The content server on loopback, serving a site folder, on a thread of its own.
struct LocalSite
{
    explicit LocalSite(const fs::path& root) : server(root, "127.0.0.1")
    {
        server.bind(0);
        thread = std::thread([this] { server.serve(); });
    }
    ~LocalSite()
    {
        server.stop();
        thread.join();
    }
    content::DownloadSetup setup() const
    {
        content::DownloadSetup s;
        s.content.webHost = server.origin();
        s.content.bucketBase = server.origin() + "/bucket/";
        for (int i = 0; i < 3; ++i)
            s.probes[size_t(i)] = server.origin() + "/probe/" + std::to_string(i + 1);
        return s;
    }
    site::SiteServer server;
    std::thread thread;
};

// The whole road of a song that is not on the device yet: the child taps it on the topic screen,
// its pack comes from the content server and it starts by itself; a pause stills the app and the
// music, a resume plays on from the kept position, and the song's end leads to the next item.
TEST_F(Flow, ADownloadedSongPausesResumesAndLeadsToTheNextItem)
{
    TempDir siteDir, staging;
    writeSongPack(staging.path, "Rozuv2_Song");
    fs::create_directories(siteDir.path / "TamselZoradAvarod");
    ZipMaker()
        .tree(staging.path / "com.TamselZoradAvarod.download")
        .write(siteDir.path / "TamselZoradAvarod" / "Rozuv2_Song_Purchase.zip");
    LocalSite site(siteDir.path);

    FixtureItem song{"Rozuv2_Song"};
    song.song = true;
    writeFixtureApp(appDir.path, oneTopic({song, {"Rozuv2_A"}}));
    app = std::make_unique<Driver>(appDir.path, 1024, 2024, nullptr, site.setup());
    ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
    openSubject();
    int ends = 0;
    Owner listener;
    app->engine.on(songs::rhymeCompleted, listener, [&] { ++ends; });

    app->tap(item(0));
    // The transfer runs on real time.
    bool started = false;
    for (int i = 0; i < 1500 && !started; ++i) {
        app->run(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        started = bool(app->find("pauseBtn"));
    }
    ASSERT_TRUE(started) << "the song never started after its download";
    EXPECT_EQ(app->scene(), "LoadNRRhymes");
    EXPECT_TRUE(fs::exists(app->storage.path / "com.TamselZoradAvarod.download" /
                           "Rozuv2_Song_Purchase" / "Music" / "Rozuv2_Song.mp3"));
    auto& lyrics = app->doc->songScene.GenAS()->_lyricsClass;
    ASSERT_TRUE(app->runUntil([&] { return lyrics.musicPlaying(); }));

    app->run(1500);
    app->tap(app->find("pauseBtn"));
    app->run(100);
    EXPECT_EQ(app->engine.frameRate(), 0);
    EXPECT_FALSE(lyrics.musicPlaying());
    Millis kept = app->doc->songScene.lyricsPos();
    EXPECT_NEAR(kept, 1500, 150);
    app->run(4000);
    EXPECT_FALSE(lyrics.musicPlaying());

    app->tap(app->find("resumeBtn"));
    EXPECT_EQ(app->engine.frameRate(), 24);
    EXPECT_TRUE(lyrics.musicPlaying());
    app->run(500);
    EXPECT_NEAR(lyrics._lyricsSoundChannel.position(), kept + 500, 100);

    // The rest of the five seconds of music, then the transition and the next item.
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }, 12000));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_A");
    EXPECT_FALSE(app->find("pauseBtn"));
    EXPECT_EQ(app->engine.frameRate(), 24);
    // The resumed channel ended the song; the song player's own channel never did as well.
    EXPECT_EQ(ends, 0);
}

// A song whose record is missing is logged and ends: the next item follows.
TEST_F(Flow, ASongWithoutARecordEndsAndTheNextItemFollows)
{
    FixtureItem song{"Rozuv2_Song"};
    song.song = true;
    writeFixtureApp(appDir.path, oneTopic({song, {"Rozuv2_A"}}));
    std::ofstream(appDir.path / "RhymeData.xml") << "<RHYMEDATA></RHYMEDATA>";
    app = std::make_unique<Driver>(appDir.path, 1024, 2024, [](const fs::path& storage) {
        writeSongPack(storage, "Rozuv2_Song");
    });
    ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }, 8000));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_A");
    EXPECT_TRUE(logged("no record for the song Rozuv2_Song"));
}

// A song whose pack lacks its movie leads back to the topic screen, and nothing else follows:
// no download of the next item's pack pops up over the topic screen.
TEST_F(Flow, ASongThatCannotStartAsksForNoOtherPack)
{
    FixtureItem song{"Rozuv2_Song"}, next{"Rozuv2_A"};
    song.song = true;
    next.downloadname = "Rozuv2_A_Purchase";
    start(oneTopic({song, next}), [](const fs::path& storage) {
        fs::create_directories(storage / "com.TamselZoradAvarod.download" / "Rozuv2_Song_Purchase" /
                               "Music");
    });
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return logged("the song Rozuv2_Song is not in storage"); }));
    ASSERT_TRUE(topicUp());
    app->run(500);
    EXPECT_FALSE(app->find("MainProgress"));
    EXPECT_FALSE(app->doc->_downloadContent->busy());
}

TEST_F(Flow, TheSongsHomeButtonRebuildsTheTopicScreen)
{
    FixtureItem song{"Rozuv2_Song"};
    song.song = true;
    start(oneTopic({song, {"Rozuv2_A"}}),
          [](const fs::path& storage) { writeSongPack(storage, "Rozuv2_Song"); });
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return bool(app->find("songHomeBtn")); }));
    app->tap(app->find("songHomeBtn"));
    ASSERT_TRUE(topicUp());
    EXPECT_FALSE(app->find("pauseBtn"));
}

TEST_F(Flow, StartUpRemovesOnlyTheListedPacksOfTheOlderRoot)
{
    start(standardCatalogue(), [](const fs::path& storage) {
        fs::create_directories(storage /
                               "com.halvernia.download/PreK_ShootTheNumbers_Purchase/SWF");
        fs::create_directories(storage / "com.halvernia.download/PreK_Kept_Purchase");
        fs::create_directories(storage /
                               "com.TamselZoradAvarod.download/PreK_ShootTheNumbers_Purchase");
    });
    fs::path storage = app->storage.path;
    EXPECT_FALSE(fs::exists(storage / "com.halvernia.download/PreK_ShootTheNumbers_Purchase"));
    EXPECT_TRUE(fs::exists(storage / "com.halvernia.download/PreK_Kept_Purchase"));
    EXPECT_TRUE(
        fs::exists(storage / "com.TamselZoradAvarod.download/PreK_ShootTheNumbers_Purchase"));
}

TEST_F(Flow, TheAppGoesQuietInTheBackgroundAndComesBack)
{
    start(standardCatalogue());
    app->engine.dispatch("deactivate");
    EXPECT_EQ(app->engine.volume(), 0);
    app->engine.dispatch("activate");
    EXPECT_EQ(app->engine.volume(), 1);
}

}  // namespace

namespace {

TEST_F(Flow, AThumbnailOrTabThatCannotBeLoadedIsLeftOut)
{
    start({{"Math",
            {{"Counting", {{"Rozuv2_A"}, {"Rozuv2_B"}, {"Rozuv2_C"}}}, {"Time", {{"Rozuv2_D"}}}}}});
    fs::remove(appDir.path / "allswfs/thumbs/Rozuv2_B.movie");
    fs::remove(appDir.path / "allswfs/tabs/Math_Time.movie");
    openSubject();
    EXPECT_TRUE(item(0));
    EXPECT_FALSE(item(1));
    EXPECT_TRUE(app->onScreen(item(2)));
    EXPECT_EQ(app->find("scrollingCategoryClip").numChildren(), 2);  // one tab and its end marker
    EXPECT_EQ(app->doc->catalogue.alldownloadedsongs, (std::vector<int>{0, 1, 2}));
}

// A tab switch takes the tabs, and what else the screen shows again, from the last build instead
// of reading them: here their files have gone meanwhile. They come as fresh clips, the new topic's
// tab lit. Leaving the subject lets them go, and the next build reads again.
TEST_F(Flow, ATabSwitchTakesTheTabsAgainAndLeavingTheSubjectLetsThemGo)
{
    start({{"Math", {{"Counting", {{"Rozuv2_A"}, {"Rozuv2_B"}}}, {"Time", {{"Rozuv2_A"}}}}}});
    openSubject();
    auto tab = [&](int k) { return app->find("scrollingCategoryClip").childAt(k); };
    auto lit = [&](int k) { return tab(k).child("button").currentFrame() == 2; };
    EXPECT_TRUE(lit(0));
    for (const char* f :
         {"tabs/Math_Counting.movie", "tabs/Math_Time.movie", "thumbs/Rozuv2_A.movie"})
        fs::remove(appDir.path / "allswfs" / f);

    app->tap(tab(1));
    ASSERT_TRUE(topicUp());
    EXPECT_EQ(app->doc->catalogue.individualcatclicked, "Time");
    EXPECT_EQ(app->find("scrollingCategoryClip").numChildren(), 3);  // two tabs and the end
    EXPECT_FALSE(lit(0));
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(app->onScreen(item(0)));
    EXPECT_FALSE(logged("cannot open movie"));

    app->doc->topic.backtocatfromgames();
    ASSERT_TRUE(app->runUntil([&] { return app->doc->category.shown(); }));
    openSubject();
    EXPECT_TRUE(logged("cannot open movie"));
    EXPECT_FALSE(item(0));
}

// A game that was left lets its decoded sounds go; nothing is let go while it plays.
TEST_F(Flow, LeavingAGameLetsItsDecodedSoundsGo)
{
    struct Ears final : AudioOutput
    {
        int dropped = 0;
        void preload(const fs::path&) override {}
        int start(const fs::path&, double, double) override { return 1; }
        void stop(int) override {}
        void stopAll() override {}
        void setMasterVolume(double) override {}
        void dropDecoded() override { ++dropped; }
    };
    static Ears ears;  // outlives the app, which stops its voices as it goes
    writeFixtureApp(appDir.path, oneTopic({{"Rozuv2_A"}}));
    app = std::make_unique<Driver>(appDir.path, 1024, 2024, nullptr, content::DownloadSetup{},
                                   nullptr, 7, &ears);
    ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
    openSubject();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(ears.dropped, 0);
    app->back();
    ASSERT_TRUE(topicUp());
    EXPECT_EQ(ears.dropped, 1);
}

// The back key leaves the subject as its home button does: the next build reads its art again.
TEST_F(Flow, TheBackKeyFromATopicLetsItsArtGo)
{
    start(oneTopic({{"Rozuv2_A"}}));
    openSubject();
    fs::remove(appDir.path / "allswfs" / "thumbs" / "Rozuv2_A.movie");
    app->back();
    ASSERT_TRUE(app->runUntil([&] { return app->doc->category.shown(); }));
    openSubject();
    ASSERT_TRUE(topicUp());
    EXPECT_TRUE(logged("cannot open movie"));
    EXPECT_FALSE(item(0));
}

// The next item's pack is asked for while an item plays. A download that ends during the item
// makes the next item playable; one that ends after the child left starts nothing.
TEST_F(Flow, ThePrefetchedItemJoinsTheLoopUnlessTheChildLeft)
{
    FixtureItem packed{"Rozuv2_B"};
    packed.downloadname = "Rozuv2_B_Purchase";
    start(oneTopic({{"Rozuv2_A"}, packed, {"Rozuv2_C"}}));
    openSubject();
    EXPECT_EQ(app->doc->catalogue.alldownloadedsongs, (std::vector<int>{0, 2}));

    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.downloadBtnName, "Rozuv2_B_Purchase");
    app->tap(app->find("gameHomeBtn"));
    ASSERT_TRUE(topicUp());
    app->engine.dispatch("contentDownloadedForOther");
    app->run(200);
    EXPECT_TRUE(app->doc->topic.shown());
    EXPECT_FALSE(app->doc->launcher.gameCls);

    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    fs::path pack = app->storage.path / "com.TamselZoradAvarod.download/Rozuv2_B_Purchase/SWF";
    fs::create_directories(pack);
    fs::copy_file(appDir.path / "freegames/Rozuv2_B.movie", pack / "Rozuv2_B.movie");
    app->doc->_downloadContent->downloadedName = "Rozuv2_B_Purchase";
    app->engine.dispatch("contentDownloadedForOther");
    EXPECT_EQ(app->doc->catalogue.alldownloadedsongs, (std::vector<int>{0, 1, 2}));
    app->tap(app->find("answer"));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
}

// A prefetch left behind by the child finishes while the topic screen is up: nothing starts, and
// its item turns playable where it stands instead of offering a download that would do nothing.
TEST_F(Flow, ALatePrefetchMakesItsItemPlayableInPlace)
{
    FixtureItem packed{"Rozuv2_B"};
    packed.downloadname = "Rozuv2_B_Purchase";
    start(oneTopic({{"Rozuv2_A"}, packed, {"Rozuv2_C"}}));
    openSubject();
    EXPECT_EQ(item(1).currentFrame(), 2);
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    app->tap(app->find("gameHomeBtn"));
    ASSERT_TRUE(topicUp());

    fs::path pack = app->storage.path / "com.TamselZoradAvarod.download/Rozuv2_B_Purchase/SWF";
    fs::create_directories(pack);
    fs::copy_file(appDir.path / "freegames/Rozuv2_B.movie", pack / "Rozuv2_B.movie");
    app->doc->_downloadContent->downloadedName = "Rozuv2_B_Purchase";
    app->engine.dispatch("contentDownloadedForOther");
    app->run(200);
    ASSERT_TRUE(app->doc->topic.shown());
    EXPECT_FALSE(app->doc->launcher.gameCls);
    EXPECT_EQ(item(1).currentFrame(), 1);
    EXPECT_EQ(app->doc->catalogue.alldownloadedsongs, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(app->doc->catalogue.downloadRemainArr.empty());

    app->tap(item(1));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
}

}  // namespace

namespace {

// A promotion tile covers the subjects, here without its movie; the back key closes it, and the
// next press goes home.
TEST_F(Flow, APromotionTileCoversTheSubjectsUntilTheBackKey)
{
    start(standardCatalogue());
    app->tapAt({700, 700});
    ASSERT_EQ(app->activity(), "LoadCategorySelection");
    app->tap(app->find("moreapp1"));
    app->run(500);
    EXPECT_EQ(app->activity(), "AnimatedMoreApps");
    app->back();
    EXPECT_EQ(app->activity(), "LoadCategorySelection");
    EXPECT_TRUE(app->doc->category.shown());
    app->back();
    EXPECT_EQ(app->activity(), "HomeScreen");
}

}  // namespace
