// The whole app, headless, driven by touches: from the splash to a game's end and on, back, the
// parental gate, settings, and out by the back key.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "driver.h"
#include "fixture.h"
#include "promo/promo.h"

using namespace rz;
using namespace rz::test;

namespace {

struct App : ::testing::TestWithParam<double>
{
    TempDir appDir;
    std::unique_ptr<Driver> app;

    void SetUp() override
    {
        writeFixtureApp(appDir.path, standardCatalogue());
        app = std::make_unique<Driver>(appDir.path, GetParam());
    }

    Clip itemStrip() const { return app->find("scrollingButtonClip"); }
    Clip item(int i) const
    {
        for (auto& c : itemStrip().children()) {
            if (c.prop("item") == std::to_string(i)) return c;
        }
        return {};
    }
    Clip tab(int k) const { return app->find("scrollingCategoryClip").childAt(k); }
    bool topicShown() const { return app->doc->topic.shown() && !app->find("loading"); }
    void typeYear(int year)
    {
        const char* names[] = {"zero", "one", "two",   "three", "four",
                               "five", "six", "seven", "eight", "nine"};
        std::string digits = std::to_string(year);
        for (char d : digits)
            app->tap(app->find("ParentalLock").at("parental_lock").child(names[d - '0']));
    }
};

TEST_P(App, IsPlayedByTouchesFromTheSplashToTheBackKey)
{
    Driver& a = *app;
    EXPECT_EQ(a.activity(), "SplashScreen");
    ASSERT_TRUE(a.runUntil([&] { return a.activity() == "HomeScreen"; }));
    EXPECT_EQ(a.engine.frameRate(), 24);

    // Home: a tap anywhere.
    a.tapAt({a.engine.width() * 0.8, 700});
    ASSERT_EQ(a.activity(), "LoadCategorySelection");

    // A fling to the left moves the subject strip on after the finger lets go.
    auto& strip = *a.doc->category._homebgbtnscroll;
    a.drag({a.engine.width() * 0.8, 400}, {-300, 0}, 200);
    double released = strip.givescrollPosition().x;
    a.run(2000);
    EXPECT_GT(strip.givescrollPosition().x, released);
    EXPECT_FALSE(strip.moving());

    // Science lies at the far end.
    for (int i = 0; i < 6 && !a.onScreen(a.find("Science_g2")); ++i) {
        a.drag({a.engine.width() * 0.8, 400}, {-400, 0}, 200);
        a.run(2500);
    }
    a.tap(a.find("Science_g2"));
    ASSERT_TRUE(a.runUntil([&] { return topicShown(); }));
    EXPECT_EQ(a.activity(), "inside_category");
    EXPECT_EQ(a.doc->catalogue.individualcatclicked, "Animals");
    EXPECT_EQ(a.doc->catalogue.alldownloadedsongs.size(), 16u);
    EXPECT_EQ(a.engine.soundLog().back().file,
              (appDir.path / "PanelVO/Science is cool!.mp3").string());

    // The second tab, then back to the first.
    a.tap(tab(1));
    ASSERT_TRUE(a.runUntil([&] { return topicShown(); }));
    EXPECT_EQ(a.doc->catalogue.individualcatclicked, "Plants");
    a.tap(tab(0));
    ASSERT_TRUE(a.runUntil([&] { return topicShown(); }));

    // Scroll the items, then start the fourth.
    a.drag({a.engine.width() * 0.9, 600}, {-350, 0}, 300);
    a.run(3000);
    Point kept = a.doc->topic.itemStripPosition();
    EXPECT_GT(kept.x, 0);
    int pick = 1;
    while (pick < 14 && !a.onScreen(item(pick))) ++pick;
    a.tap(item(pick));
    ASSERT_TRUE(a.runUntil([&] { return a.activity() == "GameScreen"; }));
    EXPECT_EQ(a.doc->launcher.gameclicked, fmt::format("Rozuv2_Animal{}", pick + 1));

    // The game to its end: transition, cover, and the next game.
    a.tap(a.find("answer"));
    EXPECT_TRUE(a.runUntil([&] { return a.doc->loop.isTransitionOn; }));
    EXPECT_TRUE(a.runUntil([&] { return bool(a.find("loading")); }));
    ASSERT_TRUE(a.runUntil([&] { return a.doc->launcher.gameHomeShown(); }));
    EXPECT_EQ(a.doc->launcher.gameclicked, fmt::format("Rozuv2_Animal{}", pick + 2));
    EXPECT_FALSE(a.find("loading"));

    // Its home button: the topic screen, the strip where it was.
    a.tap(a.find("gameHomeBtn"));
    ASSERT_TRUE(a.runUntil([&] { return topicShown(); }));
    EXPECT_EQ(a.doc->topic.itemStripPosition(), kept);
    EXPECT_EQ(a.doc->catalogue.individualcatclicked, "Animals");

    // The topic screen's home button, then the gate: a wrong year, then a right one.
    a.tap(a.find("backtocat"));
    ASSERT_EQ(a.activity(), "LoadCategorySelection");
    a.tap(a.find("SettingsBtn"));
    ASSERT_EQ(a.activity(), "ParentalLock");
    // A second request while the gate is up (a tap that reached past it) opens no second gate.
    a.doc->gate.setParentalLock("clip");
    EXPECT_EQ(a.findAll("ParentalLock").size(), 1u);
    typeYear(2020);
    EXPECT_FALSE(a.find("ParentalLock"));
    EXPECT_EQ(a.activity(), "LoadCategorySelection");
    a.tap(a.find("SettingsBtn"));
    typeYear(1980);
    EXPECT_EQ(a.activity(), "SettingScreen");
    EXPECT_EQ(a.scene(), "SettingPanel");

    // Each outbound link behind a passed gate; the screen keeps its name, so the back key still
    // leads out of it.
    for (const char* link : {"mathtos", "mathpp", "supportemail"}) {
        const size_t opened = a.device.opened.size();
        a.tap(a.find(link));
        typeYear(1980);
        EXPECT_EQ(a.device.opened.size(), opened + 1) << link;
        EXPECT_EQ(a.activity(), "SettingScreen") << link;
    }

    // Music off, and out by the back key: category, home, the app ends.
    a.tap(a.find("soundControlButton"));
    EXPECT_FALSE(a.doc->music.bgSoundOnOff);
    a.back();
    EXPECT_EQ(a.activity(), "LoadCategorySelection");
    a.back();
    EXPECT_EQ(a.activity(), "HomeScreen");
    EXPECT_FALSE(a.exited);
    a.back();
    EXPECT_TRUE(a.exited);

    for (auto& p : a.engine.problems()) {
        // The fixture is silent: its sounds are missing by design.
        if (p.kind != Problem::Kind::MissingSound) ADD_FAILURE() << p.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, App, ::testing::Values(1024.0, 1365.0, 1792.0),
                         [](const auto& info) {
                             return info.param < 1100   ? "FourThree"
                                    : info.param < 1500 ? "SixteenNine"
                                                        : "TwentyOneNine";
                         });

}  // namespace
