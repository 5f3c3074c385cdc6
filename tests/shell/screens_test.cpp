// Every screen of the shell with its real art at 4:3, 16:9 and 21:9: what a child touches is on
// the screen and clear of the corner buttons. With ROZUV_SCREENSHOT_DIR set, each screen is also
// written there as a picture to look at.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "driver.h"
#include "fixture.h"

using namespace rz;
using namespace rz::test;

namespace {

struct Screens : ::testing::TestWithParam<double>
{
    TempDir appDir;
    SilentPort silent;
    std::unique_ptr<Driver> app;

    void SetUp() override
    {
        writeFixtureApp(appDir.path, pictureCatalogue(), Art::Real);
        // Probe sites that never answer: a download shows its panel for a moment, then the
        // no-connection alert.
        content::DownloadSetup nowhere;
        nowhere.content.webHost = "http://127.0.0.1:1";
        nowhere.content.bucketBase = "http://127.0.0.1:1/";
        nowhere.probes = {silent.url, silent.url, silent.url};
        nowhere.probeSeconds = 0.2;
        app = std::make_unique<Driver>(appDir.path, GetParam(), 2024, nullptr, nowhere);
    }

    void keep(const std::string& name) { app->keep(name); }

    // Whether two clips' boxes on the screen overlap.
    static bool overlap(const Clip& a, const Clip& b)
    {
        Rect x = a.bounds(Clip()), y = b.bounds(Clip());
        return x.x < y.right() && y.x < x.right() && x.y < y.bottom() && y.y < x.bottom();
    }

    // The smallest type among the words shown under `root`, as high as it stands on the screen.
    static double smallestType(const Clip& root)
    {
        double least = std::numeric_limits<double>::infinity();
        if (!root.visible() || root.bounds(Clip()).h <= 0) return least;
        if (root.isText() && !root.text().empty()) {
            const double scale = root.bounds(Clip()).h / root.bounds(root).h;
            return root.textFormat().size.value_or(0) * scale;
        }
        for (const Clip& c : root.children()) least = std::min(least, smallestType(c));
        return least;
    }
};

TEST_P(Screens, PutEverythingTouchableOnTheScreen)
{
    Driver& a = *app;
    const double W = a.engine.width(), H = 768;
    a.run(150);
    keep("splash");
    ASSERT_TRUE(a.runUntil([&] { return a.activity() == "HomeScreen"; }));
    a.run(500);
    keep("home");
    EXPECT_TRUE(a.onScreen(a.find("btnPlay")));
    for (auto name : {"left", "right"}) {
        Rect b = a.find("homeScreen").child(name).bounds(Clip());
        EXPECT_TRUE(b.x >= 0 && b.right() <= W) << "the " << name << " monster is cut at the edge";
    }

    a.tapAt({W / 2, H * 0.8});
    a.run(500);
    keep("subjects");
    for (auto name : {"Math_g2", "moreapp1", "English_g2"}) {
        Clip tile = a.find(name);
        EXPECT_TRUE(a.onScreen(tile)) << name;
        EXPECT_FALSE(overlap(tile, a.find("SettingsBtn"))) << name;
    }

    while (!a.onScreen(a.find("Science_g2"))) {
        a.drag({W * 0.8, H / 2}, {-W * 0.5, 0}, 300);
        a.run(2500);
    }
    a.tap(a.find("Science_g2"));
    ASSERT_TRUE(a.runUntil([&] { return a.doc->topic.shown() && !a.find("loading"); }));
    a.run(300);
    keep("topic");
    Clip home = a.find("backtocat");
    Clip strip = a.find("scrollingButtonClip");
    double band = a.find("CategoryBgPanel").bounds(Clip()).bottom();
    for (auto& btn : strip.children()) {
        if (btn.name() != "btn") continue;
        Rect b = btn.bounds(Clip());
        EXPECT_GE(b.y, band) << "a card runs into the tab bar";
        EXPECT_LE(b.bottom(), H) << "a card runs off the bottom";
        EXPECT_GE(b.h, 0.1 * H);
        EXPECT_FALSE(overlap(btn, home) && a.onScreen(btn));
    }
    Clip firstTab = a.find("scrollingCategoryClip").childAt(0).child("button");
    EXPECT_LE(firstTab.bounds(Clip()).bottom(), 0.22 * H);  // the tab strip's window

    a.tap(a.find("scrollingButtonClip").childAt(0));
    ASSERT_TRUE(a.runUntil([&] { return a.doc->launcher.gameHomeShown(); }));
    a.tap(a.find("answer"));
    ASSERT_TRUE(a.runUntil([&] { return a.doc->loop.isTransitionOn; }));
    a.run(700);
    keep("transition");
    ASSERT_TRUE(a.runUntil([&] { return bool(a.find("loading")); }));
    a.run(200);
    keep("loading");
    ASSERT_TRUE(a.runUntil([&] { return a.doc->launcher.gameHomeShown(); }));
    a.tap(a.find("gameHomeBtn"));
    ASSERT_TRUE(a.runUntil([&] { return a.doc->topic.shown() && !a.find("loading"); }));
    a.tap(a.find("backtocat"));
    a.run(300);

    a.tap(a.find("SettingsBtn"));
    a.run(300);
    keep("gate");
    Clip keypad = a.find("ParentalLock").child("parental_lock");
    for (auto d : {"one", "nine", "eight", "zero"}) a.tap(keypad.child(d));
    a.run(300);
    keep("settings");
    for (auto name : {"soundControlButton", "mathtos", "mathpp", "supportemail"})
        EXPECT_TRUE(a.onScreen(a.find(name))) << name;
}

// The download panel and its alert stand whole on every screen shape: the words inside the
// screen, the buttons where a finger reaches them, above the cover.
TEST_P(Screens, ShowTheDownloadPanelAndItsAlertWhole)
{
    Driver& a = *app;
    const double W = a.engine.width(), H = 768;
    ASSERT_TRUE(a.runUntil([&] { return a.activity() == "HomeScreen"; }));
    a.tapAt({W / 2, H * 0.8});
    a.run(500);
    while (!a.onScreen(a.find("Science_g2"))) {
        a.drag({W * 0.8, H / 2}, {-W * 0.5, 0}, 300);
        a.run(2500);
    }
    a.tap(a.find("Science_g2"));
    ASSERT_TRUE(a.runUntil([&] { return a.doc->topic.shown() && !a.find("loading"); }));
    Clip download;
    for (auto& c : a.find("scrollingButtonClip").children()) {
        if (c.prop("item") == "3") download = c;
    }
    ASSERT_TRUE(download);
    while (!a.onScreen(download)) {
        a.drag({W * 0.8, H / 2}, {-W * 0.3, 0}, 300);
        a.run(1500);
    }
    a.tap(download);
    Clip panel = a.find("MainProgress");
    ASSERT_TRUE(panel);
    auto inside = [&](const Clip& c) {
        Rect b = c.bounds(Clip());
        return b.w > 0 && b.x >= 0 && b.y >= 0 && b.right() <= W && b.bottom() <= H;
    };
    for (auto name : {"downloadingText1", "procBg", "proBorder", "pertext", "sizetext"})
        EXPECT_TRUE(inside(panel.child(name))) << name;
    EXPECT_TRUE(a.onScreen(panel.child("cancelBtn")));
    // The card's badge stands above the text line: room for it below the top of the screen.
    EXPECT_GE(panel.child("downloadingText1").bounds(Clip()).y, 0.2 * H);
    EXPECT_GE(smallestType(panel), 0.04 * H);
    keep("download-panel");

    // Without a network the same panel turns into the alert.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!panel.child("OkBtn").visible() && std::chrono::steady_clock::now() < end) {
        a.run(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(panel.child("OkBtn").visible());
    EXPECT_TRUE(inside(panel.child("downloadingText1")));
    EXPECT_TRUE(a.onScreen(panel.child("OkBtn")));
    EXPECT_TRUE(a.onScreen(panel.child("RetryBtn")));
    EXPECT_FALSE(overlap(panel.child("OkBtn"), panel.child("RetryBtn")));
    EXPECT_GE(smallestType(panel), 0.04 * H);
    keep("no-connection");
    a.tap(panel.child("OkBtn"));
    EXPECT_FALSE(a.find("MainProgress"));

    // The shell's space alert on the same art.
    a.doc->spaceAlert->lessSpaceAlert();
    a.run(100);
    Clip alert = a.doc->spaceAlert->panel();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(inside(alert.child("downloadingText1")));
    EXPECT_GE(alert.child("downloadingText1").bounds(Clip()).h, 0.05 * H) << "big enough to read";
    // Sized by the screen's width alone, the alert is at its smallest on a 4:3 screen.
    EXPECT_GE(smallestType(alert), 0.04 * H) << "big enough to read";
    EXPECT_TRUE(a.onScreen(alert.child("OkBtn")));
    keep("space-alert");
    a.tap(alert.child("OkBtn"));
    EXPECT_FALSE(a.doc->spaceAlert->shown());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Screens, ::testing::Values(1024.0, 1365.0, 1792.0),
                         [](const auto& info) {
                             return info.param < 1100   ? "FourThree"
                                    : info.param < 1500 ? "SixteenNine"
                                                        : "TwentyOneNine";
                         });

}  // namespace
