// The home screen's promotion icon against a real server: its list, its movies and its link.
#include <gtest/gtest.h>

#include "harness.h"
#include "promo/home_icon.h"
#include "promo/icon_list.h"

namespace {

using namespace rz;
using namespace rz::test;

const std::string listPath = "/promo/TamselRozuv2_Android/MoreAppIconData.json";
const std::string moviePath = "/promo/TamselRozuv2_Android/";

std::string list(double version, const std::string& names, const std::string& links = "")
{
    return R"({"swfsName":")" + names + R"(","version":)" + std::to_string(version) + links + "}";
}

class HomeIconTest : public PromoTest
{
  protected:
    struct App
    {
        std::unique_ptr<AppRun> run;
        std::unique_ptr<promo::moreAppIconData> data;
        std::unique_ptr<promo::HomePromoIcon> icon;
        bool home = true;
        int gates = 0;
    };

    std::unique_ptr<App> startApp()
    {
        auto a = std::make_unique<App>();
        a->run = start();
        a->data = std::make_unique<promo::moreAppIconData>(a->run->engine);
        App* raw = a.get();
        a->icon = std::make_unique<promo::HomePromoIcon>(
            a->run->engine, *a->data,
            promo::HomeIconHost{[raw] { return raw->home; }, [raw] { ++raw->gates; }});
        a->run->run(200);
        return a;
    }

    // A visit of the home screen and the way out again.
    static void visit(App& a, Millis stay = 500)
    {
        a.home = true;
        a.icon->addSmallVideoMoreapp();
        a.run->run(stay);
    }
    static void leave(App& a)
    {
        a.icon->unloadMoreAppsVideo();
        a.home = false;
    }

    fs::path downloads() const { return storage / "downloads"; }
};

TEST_F(HomeIconTest, IconsRotateAndTheLinkOfTheOneShownOpens)
{
    server.serve(
        listPath,
        list(
            3, "a_va,b,c",
            R"(,"a_va":"https://example.com/a","b":"https://example.com/b","c":"https://example.com/c")"));
    for (auto n : {"a", "b", "c", "va"}) server.serve(moviePath + n + ".movie", iconMovie());
    auto app = startApp();
    visit(*app);
    EXPECT_EQ(promo::recordedIconVersion(), 3);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        if (i) visit(*app);
        ASSERT_TRUE(app->icon->icon()) << i;
        shown.push_back(app->icon->moreAppindex);
        app->icon->redirectLink();
        leave(*app);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(app->run->device.opened,
              (std::vector<std::string>{"https://example.com/a", "https://example.com/b",
                                        "https://example.com/c", "https://example.com/a"}));
}

// A chain that breaks leaves the version unrecorded, and the next visit fetches it all again
// from its first movie; a visit while a chain runs starts no second one.
TEST_F(HomeIconTest, VersionIsRecordedOnlyWhenEveryMovieArrived)
{
    server.serve(listPath, list(7, "a,b"));
    server.serve(moviePath + "a.movie", iconMovie());
    auto app = startApp();
    visit(*app);
    EXPECT_EQ(promo::recordedIconVersion(), std::nullopt);
    EXPECT_EQ(server.count(moviePath + "a.movie"), 1);
    leave(*app);

    server.serve(moviePath + "b.movie", iconMovie());
    app->home = true;
    app->icon->addSmallVideoMoreapp();
    app->icon->addSmallVideoMoreapp();
    app->run->run(500);
    EXPECT_EQ(promo::recordedIconVersion(), 7);
    EXPECT_EQ(server.count(moviePath + "a.movie"), 2);
    EXPECT_EQ(server.count(moviePath + "b.movie"), 2);
    EXPECT_TRUE(app->icon->icon());
}

// With the server away at the first movie, the old movies are gone and no new one came: the home
// screen shows no icon, and asks for no movie that is not there.
TEST_F(HomeIconTest, AChainBrokenAtItsFirstMovieShowsNothing)
{
    server.serve(listPath, list(4, "a"));
    auto app = startApp();
    visit(*app);
    EXPECT_FALSE(app->icon->icon());
    for (auto& p : app->run->engine.problems()) ADD_FAILURE() << p.message;
}

// A list without a number for its version is not taken, and a list that breaks on its second
// fetch does not replace the cached one.
TEST_F(HomeIconTest, OnlyAReadableListReplacesTheCache)
{
    const std::string good = list(2, "a", R"(,"a":"https://example.com/a")");
    server.serve(listPath, good);
    server.serve(moviePath + "a.movie", iconMovie());
    {
        auto app = startApp();
        visit(*app);
    }
    ASSERT_EQ(slurp(downloads() / "MoreAppIconData.json"), good);

    // Served but unreadable: no list for this run, and the cached one and its movie stay.
    server.serve(listPath, R"({"swfsName":"a","a":"https://x"})");
    {
        auto app = startApp();
        EXPECT_EQ(app->data->getLatestVersion(), std::nullopt);
        visit(*app);
        EXPECT_FALSE(app->icon->icon());
        EXPECT_EQ(server.count(moviePath + "a.movie"), 1) << "no download at every visit";
        EXPECT_TRUE(fs::exists(downloads() / "a.movie"));
    }
    EXPECT_EQ(slurp(downloads() / "MoreAppIconData.json"), good);
    server.serveInTurn(listPath, {{list(9, "z")}, {"{\"swfsName\":\"z\",\"vers"}});
    {
        auto app = startApp();
        EXPECT_EQ(app->data->getLatestVersion(), 2);
    }
    EXPECT_EQ(slurp(downloads() / "MoreAppIconData.json"), good);
}

// A list brings at most eight entries, each movie within 1 MiB and all within 4 MiB: what is over
// is dropped, not retried, and the icons that fit still show in turn.
TEST_F(HomeIconTest, AListBringsNoMoreThanItsCaps)
{
    const std::string junk = std::string(950'000, 'x');
    const std::map<std::string, std::string> served = {
        {"big", std::string(1'100'000, 'x')},
        {"a", iconMovie()},
        {"j1", junk},
        {"j2", junk},
        {"j3", junk},
        {"j4", junk},
        {"b", iconMovie()},
        {"late", std::string(500'000, 'x')},
        {"past1", iconMovie()},
        {"past2", iconMovie()},
    };
    server.serve(listPath, list(6, "big,a,j1,j2,j3,j4,b,late,past1,past2"));
    for (const auto& [name, bytes] : served) server.serve(moviePath + name + ".movie", bytes);
    auto app = startApp();
    visit(*app);
    EXPECT_EQ(promo::recordedIconVersion(), 6) << "what was dropped is not tried again";
    EXPECT_LE(bytesIn(downloads()), (4u << 20) + 2000);
    for (auto name : {"big", "late", "past1", "past2"})
        EXPECT_FALSE(fs::exists(downloads() / (std::string(name) + ".movie"))) << name;
    EXPECT_EQ(server.count(moviePath + "past1.movie"), 0);
    ASSERT_TRUE(app->icon->icon()) << "the first that fits";
    EXPECT_EQ(app->icon->moreAppindex, 2);
    EXPECT_LT(app->run->longestTurn, std::chrono::milliseconds(50));
}

// "-1" is a version like any other: no list read is told apart from a list of that version.
TEST_F(HomeIconTest, AListOfVersionMinusOneIsFetched)
{
    server.serve(listPath, list(-1, "a"));
    server.serve(moviePath + "a.movie", iconMovie());
    auto app = startApp();
    visit(*app);
    EXPECT_EQ(promo::recordedIconVersion(), -1);
    EXPECT_TRUE(app->icon->icon());
}

TEST_F(HomeIconTest, AnEmptyOrShortenedListShowsNothingOrWraps)
{
    server.serve(listPath, list(1, ""));
    {
        auto app = startApp();
        visit(*app);
        EXPECT_FALSE(app->icon->icon());
        app->icon->redirectLink();
        EXPECT_TRUE(app->run->device.opened.empty());
    }
    server.serve(listPath, list(1, "a", R"(,"a":"https://example.com/a")"));
    put(downloads() / "a.movie", iconMovie());
    auto app = startApp();
    app->icon->moreAppindex = 5;  // as left by a longer list
    visit(*app);
    ASSERT_TRUE(app->icon->icon());
    app->icon->redirectLink();
    EXPECT_EQ(app->run->device.opened, std::vector<std::string>{"https://example.com/a"});
}

// A served link that is neither a web nor a store address never reaches the system.
TEST_F(HomeIconTest, OnlyWebAndStoreLinksAreOpened)
{
    const std::pair<const char*, bool> links[] = {
        {"https://example.com/app", true}, {"market://details?id=com.tamsel.x", true},
        {"file:///sdcard/photos", false},  {"intent://x#Intent;end", false},
        {"javascript:alert(1)", false},    {"mailto:a@example.org", false},
    };
    for (auto [link, opens] : links) {
        const std::string text = list(1, "a", std::string(R"(,"a":")") + link + "\"");
        server.serve(listPath, text);
        put(downloads() / "MoreAppIconData.json", text);
        put(downloads() / "a.movie", iconMovie());
        auto app = startApp();
        promo::recordIconVersion(1);
        visit(*app);
        ASSERT_TRUE(app->icon->icon()) << link;
        app->icon->redirectLink();
        EXPECT_EQ(app->run->device.opened.size(), opens ? 1u : 0u) << link;
    }
}

// Whatever the list names, files are written only inside "downloads/", and names reach the
// server encoded.
TEST_F(HomeIconTest, HostileListsWriteNothingOutsideTheFolder)
{
    put(storage / "UserDetails.json", R"({"canShowAds":true})");
    put(storage / "downloads.movie", "keep");
    put(root.path / "outside.movie", "keep");
    const auto before = tree(root.path, {"storage/downloads", "stores"});
    const char* hostile[] = {
        R"({"swfsName":"../outside,..,../../x_y","../outside":"https://a","version":1})",
        R"({"swfsName":"a_../../outside","a_../../outside":"https://a","version":2})",
        R"({"swfsName":"/tmp/abs,c:\\x,nul\u0000x","version":3})",
        R"({"swfsName":"sp ace_v%2F..","sp ace_v%2F..":"https://a","version":4})",
    };
    server.serve(moviePath + "sp ace.movie", iconMovie());
    for (const char* text : hostile) {
        server.serve(listPath, text);
        auto app = startApp();
        visit(*app);
        leave(*app);
    }
    EXPECT_EQ(tree(root.path, {"storage/downloads", "stores"}), before);
    EXPECT_GE(server.count(moviePath + "sp%20ace.movie"), 1);
    EXPECT_GE(server.count(moviePath + "v%252F...movie"), 1);
}

}  // namespace
