// The shell's plain parts: the catalogue, the data files, the pack presence test, scale rules,
// the landscape screen, the gate's verdict and the support mail.

#include <gtest/gtest.h>
#include <fstream>

#include "content/download_data.h"
#include "driver.h"
#include "fixture.h"
#include "platform/device.h"
#include "shell/catalogue.h"
#include "shell/data_files.h"
#include "shell/layout.h"
#include "shell/parental_gate.h"
#include "shell/settings_screen.h"
#include "shell/topic_screen.h"
#include "shell/utilities.h"

using namespace rz;
using namespace rz::shell;
namespace fs = std::filesystem;

// Picking topic "B" flattens the buttons of both its inner groups into one item list, while
// `topics` keeps the whole category. Teardown empties `topics` but leaves the copied items, so
// `copyTopic` must copy them rather than point into the topics.
TEST(Catalogue, CopiesATopicAcrossItsGroupsAndKeepsItsItemsAfterTheTeardown)
{
    Catalogue c;
    // The markup mixes the accepted forms on purpose: a button with its thumbnail as padded text,
    // self-closing buttons, attributes in differing order and a comment between groups.
    c.processBtnXML(R"(<MAINBUTTONS><Rozuv1/><Rozuv2><SectionMath><category scroll="horizontal">
        <subpanel background="a.movie" logo="ta.movie" logoscale="scalingwidth-0.17" categoryname="A">
          <innersubpanel><button downloadname="" checkforinapps="x0" openfile="Gen_T">
            thumbs/x0.movie </button></innersubpanel></subpanel>
        <subpanel background="b.movie" logo="tb.movie" logoscale="scalingwidth-0.17" categoryname="B">
          <!-- two groups -->
          <innersubpanel><button checkforinapps="y0" openfile="Gen_T" downloadname=""/>
            <button checkforinapps="y1" openfile="clickDisabled" downloadname=""/></innersubpanel>
          <innersubpanel><button checkforinapps="y2" openfile="Gen_T" downloadname="y2_Purchase"
            gotoscene="1-LoadNRRhymes"/></innersubpanel></subpanel>
      </category><category scroll="vertical"/></SectionMath></Rozuv2></MAINBUTTONS>)");
    // "Math" selects the `SectionMath` element, and the topic number counts from zero, so 1 means
    // the second subpanel.
    c.categoryclicked = "Math";
    c.topicnumber = 1;
    ASSERT_TRUE(c.copyTopic());
    EXPECT_EQ(c.individualcatclicked, "B");
    EXPECT_EQ(c.scrollType, "horizontal");
    ASSERT_EQ(c.topics.size(), 2u);
    EXPECT_EQ(c.topics[0].logo, "ta.movie");
    ASSERT_EQ(c.items.size(), 3u);
    EXPECT_EQ(c.items[2].checkforinapps, "y2");
    EXPECT_TRUE(c.items[1].clickDisabled());
    EXPECT_TRUE(c.items[2].isSong());
    // The entries are running totals over the groups: the first ends after 2 buttons, the second
    // after 2 + 1 = 3.
    EXPECT_EQ(c.innerpanelbtn, (std::vector<int>{2, 3}));
    c.topicnumber = 0;
    ASSERT_TRUE(c.copyTopic());
    // The line breaks and spaces around the button's text must not end up in the thumbnail path.
    EXPECT_EQ(c.items[0].thumbnail, "thumbs/x0.movie");
    c.clearForTeardown();
    EXPECT_TRUE(c.topics.empty());
    EXPECT_EQ(c.items.size(), 1u);
    // With two topics, index 2 is the first one out of range; the call reports this by returning
    // false.
    c.topicnumber = 2;
    EXPECT_FALSE(c.copyTopic());
    c.categoryclicked = "Science";
    c.topicnumber = 0;
    EXPECT_FALSE(c.copyTopic());
}

TEST(Catalogue, ThePlayableListStaysAscending)
{
    Catalogue c;
    // Adding 0 gives {0, 1, 3}, then 2 goes in at index 2. The 3 is already listed, so it returns
    // -1 and changes nothing.
    c.alldownloadedsongs = {1, 3};
    EXPECT_EQ(c.addPlayable(0), 0);
    EXPECT_EQ(c.addPlayable(2), 2);
    EXPECT_EQ(c.addPlayable(3), -1);
    EXPECT_EQ(c.alldownloadedsongs, (std::vector<int>{0, 1, 2, 3}));
}

TEST(DataFiles, IndexRecordsByNameAndTheFirstOneWins)
{
    DataFiles d;
    EXPECT_TRUE(d.processgameXML(
        R"(<Data><Game name="a" TYPE="1"/><!-- c --><Game name="b"/><Game name="a" TYPE="2"/></Data>)"));
    // The name list keeps document order and the repeated "a"; only the lookup by name settles on
    // the first record, with TYPE 1.
    EXPECT_EQ(d.gameNameArr, (std::vector<std::string>{"a", "b", "a"}));
    ASSERT_TRUE(d.gameElement("a"));
    EXPECT_EQ(d.gameElement("a")->attr("TYPE"), "1");
    EXPECT_EQ(d.gameElement("zz"), nullptr);
    EXPECT_TRUE(d.onRhmyeDataCompletee(
        R"(<RHYMEDATA><SWF NAME="s1" NUMTIMES="1" TYPE="t"/><SWF NAME="s2" NUMTIMES="x"/>
           <LYRICS>one</LYRICS><LYRICS>two</LYRICS></RHYMEDATA>)"));
    // Lyrics carry no name and are matched to songs by position, so the second LYRICS element
    // belongs to s2.
    EXPECT_EQ(d.song("s2")->lyrics, "two");
    EXPECT_EQ(d.song("s1")->numTimes, 1);
    // A count that is not a number reads as 0 and does not fail the load.
    EXPECT_EQ(d.song("s2")->numTimes, 0);
    EXPECT_TRUE(d.onfilemanCompletee(
        R"(<filemanager><fileman fileName="p" size="8556544"/></filemanager>)"));
    EXPECT_EQ(d.packSize("p"), 8556544u);
    EXPECT_FALSE(d.packSize("q"));
    // A failed parse also drops the names of the earlier load, so a caller that ignores the false
    // result finds an empty list, not old records.
    EXPECT_FALSE(d.processgameXML("<Data><Game"));
    EXPECT_TRUE(d.gameNameArr.empty());
}

TEST(Packs, ThePresenceTestReadsEveryFormOfAPackEntry)
{
    test::TempDir root;
    // Builds a pack whose SWF folder holds files 0.movie, 1.movie and so on; with 0 files the
    // folder still exists.
    auto make = [&](const std::string& pack, int files) {
        fs::create_directories(root.path / pack / "SWF");
        for (int i = 0; i < files; ++i)
            std::ofstream(root.path / pack / "SWF" / (std::to_string(i) + ".movie"),
                          std::ios::binary)
                << test::gameMovie();
    };
    make("A_Purchase", 2);
    make("B_Purchase", 1);
    make("StoryGames_Purchase/C_StGm_Purchase", 0);
    // A comma list needs every pack to pass with its own `$` count, so B's single file fails
    // "B_Purchase$2". The `^1` form passes for A, which has two files, so that number is no exact
    // count. C is found by its bare name though it lies under StoryGames_Purchase, and passes with
    // no files because no count is asked.
    const struct
    {
        const char* entry;
        const char* count;
        bool present;
    } cases[] = {
        {"A_Purchase", "", true},
        {"A_Purchase", "2", true},
        {"A_Purchase", "3", false},
        {"Z_Purchase", "", false},
        {"A_Purchase$2,B_Purchase$1", "", true},
        {"A_Purchase$2,B_Purchase$2", "", false},
        {"A_Purchase^1", "", true},
        {"A_Purchase^9", "", false},
        {"C_StGm_Purchase", "", true},
        {"", "", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(content::checkingFileInDevice(root.path, c.entry, c.count), c.present) << c.entry;
}

TEST(Layout, ScaleRulesAndTheSizingRule)
{
    // The number after the dash may be a product: 0.3 * 1.2 = 0.36.
    auto r = parseScaleRule("scalingheight-0.3*1.2");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->by, ScaleRule::By::Height);
    EXPECT_DOUBLE_EQ(r->factor, 0.36);
    EXPECT_EQ(parseScaleRule("scalingwidth-0.17")->by, ScaleRule::By::Width);
    // Rejected in turn: an empty rule, a missing factor, an unknown axis, a factor that is not a
    // number, and a factor of zero.
    for (auto bad : {"", "scalingheight", "scalingdepth-0.3", "scalingheight-x", "scalingheight-0"})
        EXPECT_FALSE(parseScaleRule(bad)) << bad;

    Engine e{EngineConfig{}};
    Clip c = e.createClip();
    c.drawRect({0, 0, 200, 100}, Color{});
    // The target height is 0.3 * 600 = 180, a scale of 1.8 on the 100-high drawing, and the width
    // follows in proportion: 200 * 1.8 = 360.
    scalingheight(c, 0.3, 600);
    EXPECT_NEAR(c.width(), 360, 1e-9);
    EXPECT_NEAR(c.height(), 180, 1e-9);
    // Applying the same rule twice must not compound, so the clip's present scale may not enter
    // the result.
    scalingheight(c, 0.3, 600);
    EXPECT_NEAR(c.width(), 360, 1e-9);
    scalingwidth(c, 0.5, 800);
    EXPECT_NEAR(c.height(), 200, 1e-9);
}

TEST(Layout, AClearPlaceIsTheNearestThatCoversNothing)
{
    // The box reaches 10 to each side of its origin, so a place inside the area stays 10 from its
    // edges: 195 is pulled back to 190. For the block over x 70 to 110, clearing it on the right
    // means 110 + 10 = 120, a move of 20, against 40 to the left and 30 up or down.
    const Rect box{-10, -10, 20, 20}, area{0, 0, 200, 100};
    const struct
    {
        const char* what;
        Point preferred;
        std::vector<Rect> keepClear;
        std::optional<Point> place;
    } cases[] = {
        {"nothing in the way", {100, 50}, {{0, 0, 50, 20}}, Point{100, 50}},
        {"pushed right, the nearer side", {100, 50}, {{70, 30, 40, 40}}, Point{120, 50}},
        {"pushed down past a band", {100, 50}, {{0, 30, 200, 30}}, Point{100, 70}},
        {"kept inside the area", {195, 50}, {}, Point{190, 50}},
        {"in a gap between two", {100, 50}, {{0, 0, 95, 100}, {125, 0, 75, 100}}, Point{105, 50}},
        {"nowhere", {100, 50}, {{0, 0, 200, 100}}, std::nullopt},
    };
    for (auto& c : cases) {
        auto p = clearPlace(box, c.preferred, area, c.keepClear);
        ASSERT_EQ(bool(p), bool(c.place)) << c.what;
        if (!p) continue;
        EXPECT_NEAR(p->x, c.place->x, 1e-9) << c.what;
        EXPECT_NEAR(p->y, c.place->y, 1e-9) << c.what;
        // The strict comparisons let edges touch, which the expected places do: at 120 the box
        // starts exactly where the block ends.
        for (const Rect& r : c.keepClear) {
            Rect at{p->x + box.x, p->y + box.y, box.w, box.h};
            EXPECT_FALSE(at.x < r.right() && r.x < at.right() && at.y < r.bottom() &&
                         r.y < at.bottom())
                << c.what;
        }
    }
}

TEST(Layout, TheDeviceGivesALandscapeScreen)
{
    platform::FakeDevice d;
    // The width is the 768 height times the longer side over the shorter, whichever order the
    // device reports. Only the immersive ANDROID row takes the 1200 passed in; the IOS row is
    // immersive too, yet still follows its resolution.
    const struct
    {
        const char* platform;
        platform::Resolution res;
        bool immersive;
        double W;
    } cases[] = {
        {"IOS", {1125, 2436}, true, 768.0 * 2436 / 1125},       // portrait order, turned
        {"ANDROID", {2400, 1080}, false, 768.0 * 2400 / 1080},  // the visible area
        {"ANDROID", {2400, 1080}, true, 1200},                  // the stage itself
        {"AMAZON", {1080, 1920}, false, 768.0 * 1920 / 1080},
    };
    for (auto& c : cases) {
        d.platform = c.platform;
        d.resolution = c.res;
        d.immersive = c.immersive;
        Screen s = landscapeScreen(d, 1200, 768);
        EXPECT_NEAR(s.W, c.W, 1e-9) << c.platform;
        EXPECT_EQ(s.H, 768);
    }
    EXPECT_FALSE((Screen{1.6 * 768, 768}).wide());
    EXPECT_TRUE((Screen{1.8 * 768, 768}).wide());
}

TEST(Gate, PassesStrictlyBetween18And100Years)
{
    // Both ends are excluded: against 2024, the years 2006 and 1924 fail while 2005 and 1925 pass.
    // Year 0 and a year still to come fail as well.
    const struct
    {
        int year;
        bool passes;
    } cases[] = {{2024 - 19, true},   {2024 - 18, false}, {2024 - 99, true},
                 {2024 - 100, false}, {0, false},         {2030, false}};
    for (auto& c : cases) EXPECT_EQ(yearPasses(c.year, 2024), c.passes) << c.year;
    EXPECT_EQ(digitOf("zero"), 0);
    EXPECT_EQ(digitOf("nine"), 9);
    // -1 marks a key that is no digit, since 0 is a real result for "zero".
    EXPECT_EQ(digitOf("cancelBtn"), -1);
}

TEST(TopicTabs, TheEndGroupTakesAsManyTabsAsTheStartGroupHasLabels)
{
    using L = std::vector<std::string>;
    // Two-line tab names: the two tabs left of the middle give four labels, so the end group
    // reaches four tabs in from the right.
    TabGroups g =
        tabGroups({0, 300, 600, 900, 1200},
                  {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}, {"d1", "d2"}, {"e1", "e2"}}, 1024);
    EXPECT_EQ(g.start, (L{"a1", "a2", "b1", "b2"}));
    // The end group runs from the rightmost tab inwards, but each tab's own lines keep their
    // order, so "e1" comes before "e2".
    EXPECT_EQ(g.end, (L{"e1", "e2", "d1", "d2", "c1", "c2", "b1", "b2"}));
    // The first tab is in the start group even where it begins right of the middle.
    g = tabGroups({600, 900}, {{"a"}, {"b"}}, 1024);
    // The middle is 512 and the first tab starts at 600. Its one label then lets the end group
    // take one tab.
    EXPECT_EQ(g.start, L{"a"});
    EXPECT_EQ(g.end, L{"b"});
}

TEST(Settings, TheSupportMailIsOneValidLink)
{
    std::string link = supportMailLink("help@example.com", "2.0.0");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(link.rfind("mailto:help@example.com?subject=Tamsel%20Rozuv%202%20games&body=", 0), 0u)
        << link;
    // Comma and line breaks must be percent-encoded, and spaces become %20, for the whole text to
    // pass `openableUrl` below.
    EXPECT_NE(link.find("Hello%2C%0A%0AYour%20feedback"), std::string::npos);
    EXPECT_NE(link.find("%08-----%20DO%20NOT%20EDIT%20BELOW"), std::string::npos);
    EXPECT_NE(link.find("Version%20%3A%202.0.0"), std::string::npos);
    EXPECT_TRUE(platform::openableUrl(link));
}

TEST(Utilities, NamedScrollAreasComeAndGo)
{
    Engine e{EngineConfig{}};
    Clip panel = e.createClip("panel");
    e.stage().addChild(panel);
    Clip content = e.createClip("content");
    content.drawRect({0, 0, 200, 2000}, Color{});
    // The box is shared with the scroll area; `addScroll` moves the content under the box's clip,
    // as the parent check shows.
    auto box = std::make_shared<RectangleSprite>(e, 0, 0, 0, 200, 600, 0);
    ScrollController& sc =
        Utilities::addScroll(content, panel, false, true, "Scroll", box, {0, 0, 200, 600}, {0, 50});
    EXPECT_TRUE(Utilities::hasScroll("Scroll"));
    EXPECT_EQ(sc.givescrollPosition(), (Point{0, 50}));
    EXPECT_FALSE(sc.displayVerticalScrollbar);
    EXPECT_EQ(content.parent(), box->clip());
    // Removal takes the content out of the box as well as forgetting the name. Removing the name
    // again, and cleaning the emptied clip, must both do nothing harmful.
    Utilities::removeScroll("Scroll");
    EXPECT_FALSE(Utilities::hasScroll("Scroll"));
    EXPECT_EQ(box->clip().numChildren(), 0);
    Utilities::removeScroll("Scroll");
    Utilities::clean(box->clip());

    // This scaling call takes no screen height but reads the shared `Global::_height`, so it must
    // be set first: 0.5 * 600 = 300. The value stays set after the test.
    Global::_height = 600;
    Clip c = e.createClip();
    c.drawRect({0, 0, 100, 100}, Color{});
    Utilities::scalingHeight(c, 0.5);
    EXPECT_NEAR(c.height(), 300, 1e-9);
}
