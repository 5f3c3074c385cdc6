// The built app folder played by touches, with a real game played to its end by that game's own
// player, a child in code that reads only the screen.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "driver.h"
#include "games/base/game.h"
#include "playtest/player.h"
#include "shell/data_files.h"

using namespace rz;
using namespace rz::test;
namespace fs = std::filesystem;

namespace {

struct Found
{
    std::string subject;
    int topic = -1, item = -1;
    std::string className;
};

// The first shipped item of the rozuv-2 catalogue whose game and player are both here, preferring
// a topic that holds a second such item for the loop to go on to.
std::optional<Found> playableItem(const fs::path& appDir)
{
    auto text = shell::readAppFile(appDir / "mainbuttons.xml");
    if (!text) return std::nullopt;
    XmlElement root = parseXml(*text);
    const XmlElement* rozuv = root.child("Rozuv2");
    if (!rozuv) return std::nullopt;
    std::optional<Found> first;
    for (auto& section : rozuv->children) {
        const XmlElement* category = section.child("category");
        if (!category) continue;
        auto panels = category->childrenNamed("subpanel");
        for (size_t t = 0; t < panels.size(); ++t) {
            int index = 0, playable = 0;
            std::optional<Found> here;
            for (auto* group : panels[t]->childrenNamed("innersubpanel")) {
                for (auto* b : group->childrenNamed("button")) {
                    std::string cls = b->attr("openfile");
                    if (b->attr("downloadname").empty() &&
                        games::Registry::instance().find("Gen", cls) &&
                        play::PlayerRegistry::instance().find(cls)) {
                        ++playable;
                        if (!here) here = Found{section.name.substr(7), int(t), index, cls};
                    }
                    ++index;
                }
            }
            if (here && playable > 1) return here;
            if (here && !first) first = here;
        }
    }
    return first;
}

}  // namespace

TEST(RealApp, PlaysARealGameToItsEndAndGoesOn)
{
    fs::path appDir = ROZUV_APP_DIR;
    if (!fs::exists(appDir / "mainbuttons.xml")) GTEST_SKIP() << "no app folder at " << appDir;
    auto found = playableItem(appDir);
    if (!found) GTEST_SKIP() << "the catalogue holds no game that has a player yet";

    Driver a(appDir, 1365);
    ASSERT_TRUE(a.runUntil([&] { return a.activity() == "HomeScreen"; }));
    a.tapAt({a.engine.width() / 2, 700});
    Clip tile = a.find(found->subject + "_g2");
    for (int i = 0; i < 6 && !a.onScreen(tile); ++i) {
        a.drag({a.engine.width() * 0.8, 400}, {-500, 0}, 200);
        a.run(2500);
    }
    a.tap(tile);
    auto topicUp = [&] { return a.doc->topic.shown() && !a.find("loading"); };
    ASSERT_TRUE(a.runUntil(topicUp));
    if (found->topic > 0) {
        Clip tab = a.find("scrollingCategoryClip").childAt(found->topic);
        for (int i = 0; i < 6 && !a.onScreen(tab.child("button")); ++i) {
            a.drag({a.engine.width() * 0.8, 60}, {-400, 0}, 200);
            a.run(2500);
        }
        a.tap(tab.child("button"));
        ASSERT_TRUE(a.runUntil(topicUp));
    }
    Clip button;
    for (auto& c : a.find("scrollingButtonClip").children()) {
        if (c.prop("item") == std::to_string(found->item)) button = c;
    }
    for (int i = 0; i < 8 && !a.onScreen(button); ++i) {
        a.drag({a.engine.width() * 0.9, 600}, {-400, 0}, 200);
        a.run(2500);
    }
    a.keep("real-topic");
    a.tap(button);
    ASSERT_TRUE(a.runUntil([&] { return a.doc->launcher.gameHomeShown(); }));
    std::string first = a.doc->launcher.gameclicked;
    a.run(1500);
    a.keep("real-game");

    // The game's own player plays it to its end, frame by frame, through the pointer only.
    auto player = play::PlayerRegistry::instance().find(found->className)->make();
    Clip home = a.find("gameHomeBtn");
    play::Screen screen(
        a.engine, [home] { return std::vector<Clip>{home}; }, false, 3);
    for (int f = 0; f < 24 * 600 && !a.doc->loop.isTransitionOn; ++f) {
        a.run(1000.0 / 24);
        if (a.doc->loop.isTransitionOn) break;
        player->frame(screen);
        screen.step();
    }
    for (auto& why : screen.failures()) ADD_FAILURE() << why;
    ASSERT_TRUE(a.doc->loop.isTransitionOn) << first << " did not come to its end";

    // The transition, the cover, and the next item of the topic.
    ASSERT_TRUE(a.runUntil([&] { return a.doc->launcher.gameHomeShown(); }, 30000));
    EXPECT_NE(a.doc->launcher.gameclicked, first);
    a.tap(a.find("gameHomeBtn"));
    ASSERT_TRUE(a.runUntil(topicUp));
    for (auto& p : a.engine.problems()) {
        // A missing child, label or sound would be a fault of the play; a data file that this
        // build does not make yet is only logged.
        if (p.kind != Problem::Kind::BadFile && p.kind != Problem::Kind::Other)
            ADD_FAILURE() << p.message;
    }
}

namespace {

// The subjects of the rozuv-2 catalogue with the number of topics each holds.
std::vector<std::pair<std::string, int>> subjects(const fs::path& appDir)
{
    std::vector<std::pair<std::string, int>> out;
    auto text = shell::readAppFile(appDir / "mainbuttons.xml");
    if (!text) return out;
    XmlElement root = parseXml(*text);
    const XmlElement* rozuv = root.child("Rozuv2");
    if (!rozuv) return out;
    for (auto& section : rozuv->children) {
        if (const XmlElement* category = section.child("category"))
            out.emplace_back(section.name.substr(7),
                             int(category->childrenNamed("subpanel").size()));
    }
    return out;
}

struct RealTopics : ::testing::TestWithParam<double>
{
};

}  // namespace

// Every topic of every subject on every screen shape: the hand that shows the strip scrolls
// covers no card's caption or download badge anywhere in its sweep. With ROZUV_SCREENSHOT_DIR set
// each topic is kept as a picture.
TEST_P(RealTopics, TheScrollHandCoversNoCaptionOrBadge)
{
    fs::path appDir = ROZUV_APP_DIR;
    if (!fs::exists(appDir / "mainbuttons.xml")) GTEST_SKIP() << "no app folder at " << appDir;
    Driver a(appDir, GetParam());
    const double W = a.engine.width();
    ASSERT_TRUE(a.runUntil([&] { return a.activity() == "HomeScreen"; }));
    a.tapAt({W / 2, 700});
    a.run(500);
    auto topicUp = [&] { return a.doc->topic.shown() && !a.find("loading"); };
    int hands = 0;
    for (auto& [subject, topics] : subjects(appDir)) {
        Clip tile = a.find(subject + "_g2");
        for (int i = 0; i < 8 && !a.onScreen(tile); ++i) {
            a.drag({W * 0.8, 400}, {-W * 0.4, 0}, 200);
            a.run(2500);
        }
        a.tap(tile);
        ASSERT_TRUE(a.runUntil(topicUp)) << subject;
        for (int t = 0; t < topics; ++t) {
            if (t > 0) {
                Clip tab = a.find("scrollingCategoryClip").childAt(t).child("button");
                for (int i = 0; i < 8 && !a.onScreen(tab); ++i) {
                    a.drag({W * 0.8, 60}, {-W * 0.3, 0}, 200);
                    a.run(2500);
                }
                a.tap(tab);
                ASSERT_TRUE(a.runUntil(topicUp)) << subject << " topic " << t;
            }
            a.run(300);
            a.keep(fmt::format("topic-{}-{}", subject, t + 1));
            Clip hand = a.doc->covers.main_indi;
            if (!hand) continue;
            ++hands;
            std::vector<Clip> captions;
            for (auto& btn : a.find("scrollingButtonClip").childrenNamedLike("btn")) {
                for (auto part : {"label", "badge"}) {
                    if (Clip c = btn.find(part); c && c.onStage()) captions.push_back(c);
                }
            }
            for (int f = 0; f < hand.totalFrames(); ++f) {
                a.run(1000.0 / a.engine.frameRate());
                Rect h = hand.bounds(Clip());
                for (auto& c : captions) {
                    Rect b = c.bounds(Clip());
                    EXPECT_FALSE(h.x < b.right() && b.x < h.right() && h.y < b.bottom() &&
                                 b.y < h.bottom())
                        << subject << " topic " << t + 1 << ": " << c.path() << " under the hand";
                }
            }
        }
        a.tap(a.find("backtocat"));
        a.run(500);
    }
    EXPECT_GT(hands, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RealTopics, ::testing::Values(1024.0, 1365.0, 1792.0),
                         [](const auto& info) {
                             return info.param < 1100   ? "FourThree"
                                    : info.param < 1500 ? "SixteenNine"
                                                        : "TwentyOneNine";
                         });
