// Adverts and promotion through the whole app, against the local site server on loopback: the
// three item-end sequences and the gap between interstitials, the stored switch across runs, both
// promotion surfaces behind the gate, the side panel, a start with no server, and hostile lists.

#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "driver.h"
#include "fixture.h"
#include "platform/store.h"
#include "platform/web_view.h"
#include "promo/promo.h"
#include "shell/utilities.h"
#include "site_server.h"

using namespace rz;
using namespace rz::test;
namespace fs = std::filesystem;

namespace {

const fs::path builtApp = ROZUV_APP_DIR;
const fs::path builtSite = ROZUV_SITE_DIR;

// The site server on a copy of the built site, whose remote switch each test sets.
struct Site
{
    explicit Site(bool showAds)
    {
        fs::copy(builtSite / "promo", dir.path / "promo", fs::copy_options::recursive);
        std::ofstream(dir.path / "config.json")
            << (showAds ? R"({"show_ads": true})" : R"({"show_ads": false})");
        server = std::make_unique<site::SiteServer>(dir.path, "127.0.0.1");
        // Any free port: the built files name no host, so they serve from wherever they lie.
        server->bind(0);
        thread = std::thread([this] { server->serve(); });
    }
    ~Site()
    {
        server->stop();
        thread.join();
    }
    Settings settings() const
    {
        Settings s;
        s.promo.storeBase = server->origin() + "/promo/";
        s.remoteConfig.url = server->origin() + "/config.json";
        return s;
    }
    TempDir dir;
    std::unique_ptr<site::SiteServer> server;
    std::thread thread;
};

// What the screen showed, sampled every 20 ms: a letter per change, with its time.
struct Step
{
    char what;  // T transition, C cover, A advert, G a game, H home
    double at;
};

struct PromoApp : ::testing::Test
{
    TempDir appDir;
    std::unique_ptr<TempDir> kept;
    std::unique_ptr<Driver> app;

    void SetUp() override
    {
        if (!fs::exists(builtApp / "ads") || !fs::exists(builtSite / "promo"))
            GTEST_SKIP() << "the content build has not run";
        writeFixtureApp(appDir.path,
                        {{"Math", {{"Counting", {{"Rozuv2_A"}, {"Rozuv2_B"}, {"Rozuv2_C"}}}}}},
                        Art::Real);
        // The adverts' pictures, the promotion movies and the side panel's art of the built app.
        for (const char* d : {"ads", "MoreAppFlas"})
            fs::copy(builtApp / d, appDir.path / d, fs::copy_options::recursive);
        fs::copy(builtApp / "allswfs/MoreAppsPanel.movie", appDir.path / "allswfs");
    }

    // `storedAds` sets the stored switch; without it the storage of the run before is carried
    // over, as on a phone between two starts.
    void start(const Settings* settings, std::optional<bool> storedAds, double width = 1024)
    {
        if (app) {
            kept = std::make_unique<TempDir>();
            fs::copy(app->storage.path, kept->path, fs::copy_options::recursive);
            app.reset();
        }
        app = std::make_unique<Driver>(
            appDir.path, width, 2024,
            [&](const fs::path& storage) {
                if (!storedAds && kept) {
                    fs::copy(kept->path, storage, fs::copy_options::recursive);
                    return;
                }
                auto s = platform::NamedStore::open(storage / "stores", "UserDetails");
                s.setBool("canShowAds", storedAds.value_or(false));
                s.flush();
            },
            content::DownloadSetup{}, settings);
        ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
    }

    Clip item(int i) const
    {
        for (auto& c : app->find("scrollingButtonClip").children()) {
            if (c.prop("item") == std::to_string(i)) return c;
        }
        return {};
    }

    Clip advert() const
    {
        return app->services ? app->services->views.clipOf(platform::view::interstitial) : Clip();
    }

    void openTopic()
    {
        app->tapAt({700, 700});
        while (!app->onScreen(app->find("Math_g2"))) {
            app->drag({800, 400}, {-400, 0}, 200);
            app->run(2500);
        }
        app->tap(app->find("Math_g2"));
        ASSERT_TRUE(
            app->runUntil([&] { return app->doc->topic.shown() && !app->find("loading"); }));
    }

    // Ends the game on screen and records what follows until the next game shows; an advert is
    // closed by its corner after `adFor` ms.
    std::vector<Step> endGame(double adFor = 3000)
    {
        std::vector<Step> seen;
        app->tap(app->find("answer"));
        double adSince = -1;
        char last = 'G';
        for (double t = 0; t < 30000; t += 20) {
            char now = '-';
            if (advert())
                now = 'A';
            else if (app->find("loading"))
                now = 'C';
            else if (app->find("changeOverClip"))
                now = 'T';
            else if (app->doc->launcher.gameHomeShown())
                now = 'G';
            else if (app->activity() == "HomeScreen")
                now = 'H';
            if (now != last && now != '-') {
                seen.push_back({now, app->engine.now()});
                last = now;
                if (now == 'A') {
                    adSince = app->engine.now();
                    app->keep("interstitial");
                }
                if (now == 'G' || now == 'H') return seen;
            }
            if (now == 'A' && app->engine.now() - adSince >= adFor) {
                Rect box = advert().bounds(app->engine.stage());
                app->tapAt({box.x + box.w - 10, box.y + 10});
            }
            app->run(20);
        }
        return seen;
    }

    // A grown-up's year on the gate's keys.
    void typeYear(std::string_view year)
    {
        static const char* names[] = {"zero", "one", "two",   "three", "four",
                                      "five", "six", "seven", "eight", "nine"};
        for (char c : year) {
            app->tap(app->find("ParentalLock").child("parental_lock").child(names[c - '0']));
            app->run(100);
        }
        app->run(500);
    }

    // The home screen again, by way of the subjects.
    void homeAgain()
    {
        app->tapAt({700, 700});
        ASSERT_TRUE(app->runUntil([&] { return app->doc->category.shown(); }));
        app->back();
        ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
        app->run(1000);
    }

    // The subjects, from the home screen, with the banner that ads on bring.
    void toSubjects()
    {
        app->tapAt({700, 700});
        ASSERT_TRUE(app->runUntil([&] { return app->doc->category.shown(); }));
        if (shell::MainDoc::ShowAds) {
            ASSERT_TRUE(app->runUntil([] { return promo::AdsHandler::bannerShown(); }, 3000));
        }
    }

    // A tap on a promotion tile, the strip scrolled to it first, and its movie a while later.
    void openPromoMovie(const char* tile)
    {
        for (int i = 0; i < 8 && !app->onScreen(app->find(tile)); ++i) {
            const bool right = app->find(tile).bounds(app->engine.stage()).x > 0;
            app->drag({800, 400}, {right ? -400.0 : 400.0, 0}, 200);
            app->run(2500);
        }
        app->tap(app->find(tile));
        ASSERT_TRUE(app->runUntil([&] { return app->onScreen(app->doc->promoMovies->movie()); }));
        EXPECT_EQ(app->activity(), "AnimatedMoreApps");
        app->run(1500);
    }

    static std::string letters(const std::vector<Step>& s)
    {
        std::string out;
        for (auto& x : s) out += x.what;
        return out;
    }
    static double lasted(const std::vector<Step>& s, size_t i) { return s[i + 1].at - s[i].at; }
};

// Ads off: transition, one cover of a second, the next item. Ads on: the interstitial between
// two covers; the next item end, inside the 90 s gap, has none to show, so its error costs the
// second cover at once; after the gap the interstitial shows again.
TEST_F(PromoApp, TheThreeItemEndsAndTheGapBetweenInterstitials)
{
    {
        Site site(false);
        Settings s = site.settings();
        start(&s, false);
        EXPECT_FALSE(shell::MainDoc::ShowAds);
        openTopic();
        app->tap(item(0));
        ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
        auto off = endGame();
        ASSERT_EQ(letters(off), "TCG");
        EXPECT_NEAR(lasted(off, 1), 1000, 40);
        EXPECT_EQ(promo::AdsHandler::interstitialsAsked(), 0);
        EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
        app.reset();
    }
    Site site(true);
    Settings s = site.settings();
    start(&s, true);
    EXPECT_TRUE(shell::MainDoc::ShowAds);
    openTopic();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));

    auto shown = endGame();
    ASSERT_EQ(letters(shown), "TCACG");
    EXPECT_NEAR(lasted(shown, 1), 1000, 40);
    EXPECT_NEAR(lasted(shown, 3), 1000, 40);
    EXPECT_EQ(promo::AdsHandler::interstitialsAsked(), 1);
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
    EXPECT_FALSE(app->doc->loop.ShowInterstetial);

    auto none = endGame();
    // The error comes at once, so the second cover follows the first in the same turn.
    ASSERT_EQ(letters(none), "TCG") << "within the gap";
    EXPECT_NEAR(lasted(none, 1), 2000, 40);
    EXPECT_EQ(promo::AdsHandler::interstitialsAsked(), 2);
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_C");

    app->run(90'000);
    auto again = endGame();
    EXPECT_EQ(letters(again), "TCACG") << "after the gap";
}

// A late "Value_Fetched" under the loading cover only sets the switch: the cover still leads on
// to the next item, and the loop's own flag is cleared as it says.
TEST_F(PromoApp, ALateFetchUnderTheCoverKeepsTheWayToTheNextItem)
{
    start(nullptr, false);
    openTopic();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    app->tap(app->find("answer"));
    ASSERT_TRUE(app->runUntil([&] { return bool(app->find("loading")); }));
    app->run(300);
    app->engine.dispatch(promo::valueFetched);
    EXPECT_FALSE(shell::MainDoc::ShowAds);
    EXPECT_NE(app->activity(), "HomeScreen");
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }, 3000));
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
    EXPECT_FALSE(app->doc->loop.ShowInterstetial);
    EXPECT_NE(app->scene(), shell::scene::HomeScreen);
}

// The stored switch decides the start of the next run; a run whose server is not there at all
// still starts, shows no promotion it never fetched, and goes from item to item.
TEST_F(PromoApp, TheStoredSwitchOutlivesTheRunAndNoServerStopsNothing)
{
    {
        Site site(true);
        Settings s = site.settings();
        start(&s, false);
        EXPECT_TRUE(app->runUntil([] { return shell::MainDoc::ShowAds; }, 5000))
            << "the fetched switch reaches the running app";
    }
    Settings nowhere;
    nowhere.promo.storeBase = "http://127.0.0.1:1/promo/";
    nowhere.remoteConfig.url = "http://127.0.0.1:1/config.json";
    start(&nowhere, std::nullopt);
    EXPECT_TRUE(shell::MainDoc::ShowAds) << "the next run starts with the stored switch";
    app->run(3000);
    EXPECT_TRUE(shell::MainDoc::ShowAds) << "a fetch that failed keeps it";

    start(&nowhere, false);
    app->run(3000);
    EXPECT_FALSE(app->doc->homeIcon->icon());
    EXPECT_FALSE(app->doc->sidePanel);
    openTopic();
    app->tap(item(0));
    ASSERT_TRUE(app->runUntil([&] { return app->doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(letters(endGame()), "TCG");
    EXPECT_EQ(app->doc->launcher.gameclicked, "Rozuv2_B");
}

// The home screen's small video and the category screen's promotion movies open a link only
// through the gate; a wrong year opens nothing and leaves the screen as it was.
struct PromoScreens : PromoApp, ::testing::WithParamInterface<double>
{
};

TEST_P(PromoScreens, BothPromotionSurfacesOpenLinksOnlyBehindTheGate)
{
    Site site(false);
    Settings s = site.settings();
    start(&s, false, GetParam());
    if (!app->onScreen(app->doc->homeIcon->icon())) homeAgain();
    Clip icon = app->doc->homeIcon->icon();
    ASSERT_TRUE(app->onScreen(icon)) << "the small video after its download";
    app->keep("home-promo");

    app->tap(icon.find("smallvideo"));
    ASSERT_EQ(app->activity(), "ParentalLock");
    app->keep("gate-small-video");
    typeYear("2020");
    EXPECT_EQ(app->activity(), "HomeScreen");
    EXPECT_TRUE(app->device.opened.empty());
    app->tap(app->doc->homeIcon->icon().find("smallvideo"));
    typeYear("1980");
    ASSERT_EQ(app->device.opened.size(), 1u);
    EXPECT_NE(app->device.opened[0].find("example.com/store/apps/details?id=com.tamsel."),
              std::string::npos);
    EXPECT_EQ(app->activity(), "HomeScreen") << "so that one back key press leaves";

    app->tapAt({700, 700});
    ASSERT_TRUE(app->runUntil([&] { return app->doc->category.shown(); }));
    EXPECT_FALSE(app->doc->homeIcon->icon()) << "the small video goes with the home screen";
    EXPECT_FALSE(app->doc->sidePanel);
    app->keep("category-promo");
    app->tap(app->find("moreapp1"));
    ASSERT_TRUE(app->runUntil([&] { return app->onScreen(app->doc->promoMovies->movie()); }));
    EXPECT_EQ(app->activity(), "AnimatedMoreApps");
    app->run(1500);
    app->keep("promo-movie");
    app->tapAt({app->engine.width() / 2, 400});
    ASSERT_EQ(app->activity(), "ParentalLock");
    app->keep("gate-promo-movie");
    typeYear("1980");
    ASSERT_EQ(app->device.opened.size(), 2u);
    EXPECT_EQ(app->device.opened[1],
              promo::storeLink(promo::moreSwfArr1[size_t(app->doc->promoMovies->ct)]));
    EXPECT_FALSE(app->doc->promoMovies->open());
    EXPECT_EQ(app->activity(), "LoadCategorySelection");
}

// The side panel on the home screen: its store icons open at a tap, with no gate, and it scrolls
// through the shell's named scroll area, which goes with the home screen.
TEST_P(PromoScreens, TheSidePanelOpensItsLinksWithoutAGate)
{
    Site site(false);
    Settings s = site.settings();
    start(&s, false, GetParam());
    if (!app->doc->sidePanel) homeAgain();
    ASSERT_TRUE(app->doc->sidePanel) << "the panel once its icons arrived";
    const auto& apps = app->doc->sidePanel->apps();
    ASSERT_FALSE(apps.empty());
    ASSERT_TRUE(app->onScreen(apps.front().icon));
    EXPECT_TRUE(shell::Utilities::hasScroll(std::string(promo::DynamicMoreAppsAmazon::scrollName)));
    app->keep("side-panel");
    app->tap(apps.front().icon);
    EXPECT_EQ(app->activity(), "HomeScreen");
    ASSERT_EQ(app->device.opened.size(), 1u);

    // The last icon shows our page over the whole screen. A link in it into the store opens the
    // app store's page of its app and leaves the page up; its back link closes it.
    const Clip pageIcon = apps.back().icon;
    ASSERT_EQ(apps.back().data.type, "html");
    for (int i = 0; i < 4 && !app->onScreen(pageIcon); ++i) {
        app->drag({app->engine.width() - 100, 650}, {0, -300}, 300);
        app->run(1500);
    }
    app->tap(pageIcon);
    ASSERT_TRUE(app->doc->sidePanel->pageShown());
    app->keep("side-panel-page");
    platform::PageView* page = app->services->lastPage;
    ASSERT_TRUE(page);
    // Down the page, tapping each line once: a link's line is left once it has opened.
    for (int y = 0; y < 768 && app->doc->sidePanel->pageShown(); y += 6) {
        const size_t before = app->device.opened.size();
        for (double x = 20; x < app->engine.width() && app->device.opened.size() == before; x += 60)
            page->tap(x, y);
        if (app->device.opened.size() != before) y += 44;
    }
    ASSERT_GE(app->device.opened.size(), 2u);
    EXPECT_EQ(app->device.opened[1], "amzn://apps/android?asin=B0TAMSEL01");
    EXPECT_EQ(app->device.opened.back(), "amzn://apps/android?asin=B0TAMSEL05");
    EXPECT_FALSE(app->doc->sidePanel->pageShown()) << "the back link below the list";
    EXPECT_EQ(app->activity(), "HomeScreen");
    app->tapAt({700, 700});
    ASSERT_TRUE(app->runUntil([&] { return app->doc->category.shown(); }));
    EXPECT_FALSE(
        shell::Utilities::hasScroll(std::string(promo::DynamicMoreAppsAmazon::scrollName)));
    EXPECT_FALSE(app->doc->sidePanel) << "the panel and its web page go with the home screen";
}

// Each promotion tile plays its own three movies in turn, its turn moving on before the movie is
// chosen, so the first tap shows the second; the turns outlive a visit of the home screen. A
// passed gate opens the store page of the movie on screen and closes it. With ads on, the banner
// is hidden while a movie plays and back after it.
TEST_P(PromoScreens, EachTileTakesItsTurnAndAPassedGateOpensItsApp)
{
    Site site(true);
    Settings s = site.settings();
    start(&s, true, GetParam());
    toSubjects();
    const std::string referrer =
        "&referrer=utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3D";
    const struct
    {
        const char* tile;
        const char* app;
        const char* campaign;
    } turns[] = {
        {"moreapp1", "letterlagoon", "selectionscreen"},
        {"moreapp2", "bugdetectives", "selectionscreen"},
        {"moreapp1", "mapexplorers", "selectionscreen"},
        {"moreapp1", "countingcastle", "selectionscreen-thumb1"},
        {"moreapp2", "shapebakery", "selectionscreen"},
        {"moreapp2", "countingcastle", "selectionscreen-thumb2"},
        {"moreapp1", "letterlagoon", "selectionscreen"},
    };
    app->keep("banner");
    int turn = 0;
    for (const auto& t : turns) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(promo::AdsHandler::bannerShown());
        openPromoMovie(t.tile);
        EXPECT_FALSE(promo::AdsHandler::bannerShown());
        if (turn < 5) app->keep(fmt::format("promo-movie-{}", turn + 1));
        app->tapAt({app->engine.width() / 2, 400});
        ASSERT_EQ(app->activity(), "ParentalLock");
        typeYear("1980");
        ASSERT_EQ(app->device.opened.size(), size_t(turn + 1));
        EXPECT_EQ(app->device.opened.back(),
                  fmt::format("https://example.com/store/apps/details?id=com.tamsel.{}{}{}", t.app,
                              referrer, t.campaign));
        EXPECT_FALSE(app->doc->promoMovies->open());
        EXPECT_EQ(app->activity(), "LoadCategorySelection");
        if (++turn == 3) {
            app->back();
            ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
            toSubjects();
        }
    }
    EXPECT_TRUE(promo::AdsHandler::bannerShown());
}

// A movie that ends holds its last picture and still opens the gate; a wrong year leaves it
// open. The close button, the back key and the screen's home button each close it, and the home
// button, which stays above the movie, then leads home.
TEST_P(PromoScreens, APromotionMovieClosesByItsButtonTheBackKeyOrTheHomeButton)
{
    Site site(true);
    Settings s = site.settings();
    start(&s, true, GetParam());
    toSubjects();
    openPromoMovie("moreapp1");
    Clip clip = app->doc->promoMovies->movie().child("clip");
    app->run(5000);
    EXPECT_EQ(clip.currentFrame(), clip.totalFrames()) << "it plays once and holds its end";
    app->tapAt({app->engine.width() / 2, 400});
    typeYear("2020");
    EXPECT_EQ(app->activity(), "AnimatedMoreApps");
    EXPECT_TRUE(app->onScreen(app->doc->promoMovies->movie()));
    EXPECT_TRUE(app->device.opened.empty());
    app->tap(app->doc->promoMovies->movie().child("closeBtn"));
    EXPECT_FALSE(app->doc->promoMovies->open());
    EXPECT_EQ(app->activity(), "LoadCategorySelection");
    EXPECT_TRUE(promo::AdsHandler::bannerShown());

    openPromoMovie("moreapp1");
    app->back();
    EXPECT_FALSE(app->doc->promoMovies->open());
    EXPECT_TRUE(app->doc->category.shown());
    EXPECT_EQ(app->activity(), "LoadCategorySelection");

    openPromoMovie("moreapp1");
    app->tap(app->doc->category.tempHomeBtn);
    ASSERT_TRUE(app->runUntil([&] { return app->activity() == "HomeScreen"; }));
    EXPECT_FALSE(app->doc->promoMovies->open());
    EXPECT_FALSE(app->doc->promoMovies->movie());
    EXPECT_FALSE(app->find("moreAppMc"));
    EXPECT_FALSE(promo::AdsHandler::bannerShown());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PromoScreens, ::testing::Values(1024.0, 1792.0),
                         [](const auto& info) { return std::to_string(int(info.param)); });

// Lists that name files outside the promotion folders, or reach outside through their links:
// after a run on each, the storage outside the two promotion folders is as an honest run left it.
TEST_F(PromoApp, HostileListsChangeNothingOutsideThePromotionFolders)
{
    Site site(false);
    Settings s = site.settings();
    const fs::path lists = site.dir.path / "promo";
    const std::string icons = lists / "TamselRozuv2_Android/MoreAppIconData.json";
    const std::string panel = lists / "xmlForThumbs/velumplay-Bottommoreapps_Android.xml";
    const std::string honestIcons = [&] {
        std::ifstream in(icons);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    }();
    const std::string honestPanel = [&] {
        std::ifstream in(panel);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    }();
    auto outside = [&] {
        std::map<std::string, std::string> out;
        const fs::path root = app->storage.path;
        for (auto it = fs::recursive_directory_iterator(root);
             it != fs::recursive_directory_iterator(); ++it) {
            std::string rel = fs::relative(it->path(), root).string();
            if (rel == "downloads" || rel == "DynamicMoreApps" || rel == "stores") {
                it.disable_recursion_pending();
                continue;
            }
            std::ifstream in(it->path(), std::ios::binary);
            out[rel] = it->is_regular_file() ? std::string{std::istreambuf_iterator<char>(in), {}}
                                             : "<folder>";
        }
        return out;
    };
    auto oneRun = [&](const std::string& iconList, const std::string& panelList) {
        std::ofstream(icons) << iconList;
        std::ofstream(panel) << panelList;
        start(&s, false);
        homeAgain();
        auto seen = outside();
        app.reset();
        return seen;
    };
    const auto honest = oneRun(honestIcons, honestPanel);
    auto panelNaming = [&](const std::string& link, const std::string& name) {
        return "<moreapps><download><list>" + link + "</list></download><functions><Img Image=\"" +
               name +
               "\" type=\"appstore\" scale=\"0.16\" "
               "ImageClicklink=\"https://example.com/store\"/></functions></moreapps>";
    };
    const std::string origin = site.server->origin();
    const std::vector<std::pair<std::string, std::string>> hostile = {
        {R"({"swfsName":"../outside,..,../../x_y","../outside":"https://a","version":7})",
         panelNaming(origin + "/promo/sidepanel/panel1.movie", "../outside.movie")},
        {R"({"swfsName":"a_../../outside","a_../../outside":"https://a","version":8})",
         panelNaming(origin + "/promo/sidepanel/panel1.movie", "/tmp/abs.movie")},
        {R"({"swfsName":"/tmp/abs,c:\x,nul\u0000x","version":9})",
         panelNaming("file:///etc/passwd", "passwd")},
        {R"({"swfsName":"Icon1","Icon1":"javascript:void0","version":"ten"})",
         panelNaming(origin + "/promo/sidepanel/panel1.movie", "DynamicMoreApps.xml")},
        {"not json at all", "<moreapps><download><list>"},
    };
    for (const auto& [iconList, panelList] : hostile) {
        EXPECT_EQ(oneRun(iconList, panelList), honest) << iconList << "\n" << panelList;
        EXPECT_FALSE(fs::exists(site.dir.path.parent_path() / "outside.movie"));
    }
}

}  // namespace
