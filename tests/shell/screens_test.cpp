// Every screen of the shell with its real art at 4:3, 16:9 and 21:9: what a child touches is on
// the screen and clear of the corner buttons. With ROZUV_SCREENSHOT_DIR set, each screen is also
// written there as a picture to look at.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>

#include "driver.h"
#include "fixture.h"

using namespace rz;
using namespace rz::test;

namespace {

struct Screens : ::testing::TestWithParam<double>
{
    TempDir appDir;
    std::unique_ptr<Driver> app;

    void SetUp() override
    {
        writeFixtureApp(appDir.path, pictureCatalogue(), Art::Real);
        app = std::make_unique<Driver>(appDir.path, GetParam());
    }

    void keep(const std::string& name) { app->keep(name); }

    // Whether two clips' boxes on the screen overlap.
    static bool overlap(const Clip& a, const Clip& b)
    {
        Rect x = a.bounds(Clip()), y = b.bounds(Clip());
        return x.x < y.right() && y.x < x.right() && x.y < y.bottom() && y.y < x.bottom();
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

INSTANTIATE_TEST_SUITE_P(Shapes, Screens, ::testing::Values(1024.0, 1365.0, 1792.0),
                         [](const auto& info) {
                             return info.param < 1100   ? "FourThree"
                                    : info.param < 1500 ? "SixteenNine"
                                                        : "TwentyOneNine";
                         });

}  // namespace
