// The balloon adventure on a small movie: three objects on a scene that moves left, looks on
// frames 5 and 6 (the first of them a booster when asked), and a burst as long as a test needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/Gen/scene/BalloonAdventure.h"
#include "tests/games/Gen/drag/drag_fixture.h"

namespace rz {
namespace {

using build::At;
namespace ba = games::balloon;

std::string balloonMovie(int burstFrames, bool booster)
{
    build::MovieBuilder mb;
    auto burst = mb.clip({}, burstFrames);
    burst.place(test::box(mb, 100, 100));
    burst.stopAt(burstFrames);
    auto pictures = mb.clip({}, 2);
    pictures.place(test::box(mb, 100, 100));
    pictures.label(1, "cat").label(2, "dog").stopAt(1).stopAt(2);
    constexpr int T = 7;
    auto in = mb.clip({}, T);
    in.place(test::text(mb, 100), "txt", {}, 1, 1);
    in.place(burst, "burst", {}, 2, 2);
    in.place(pictures, "living", {}, 3, 3);
    in.place(pictures, "nonLiving", {}, 4, 4);
    in.place(test::box(mb, 100, 100), "look", {}, 5, 6);
    in.place(test::box(mb, 40, 40), "spent", {}, T, T);
    in.label(3, "living").label(4, "nonLiving");
    if (booster) in.label(5, "run");
    for (int f = 1; f <= T; ++f) in.stopAt(f);
    auto object = mb.clip({}, 4);
    object.place(in, "inObject");

    auto roar = mb.clip({}, 4);
    roar.place(test::box(mb, 20, 20));
    roar.stopAt(4);
    auto player = mb.clip({}, 3);
    player.place(test::box(mb, 80, 80));
    player.place(roar, "inPlayer", {}, 1, 3);
    player.stopAt(1).stopAt(2).stopAt(3);

    auto bg = mb.clip();
    for (int i = 1; i <= 3; ++i) bg.place(test::box(mb, 1100, 768), "bg" + std::to_string(i));
    bg.place(player, "player", At(-300, 200));
    for (int i = 1; i <= 3; ++i) bg.place(object, "object" + std::to_string(i), At(0, -50));
    auto area = mb.clip({}, 2);
    area.place(bg, "BG", {}, 2, 2);
    area.stopAt(1).stopAt(2);

    auto header = mb.clip();
    header.place(test::box(mb, 900, 100));
    header.place(test::text(mb, 800), "question");
    auto cover = mb.clip({}, 4);
    cover.place(test::box(mb, 100, 100), {}, {}, 1, 1);
    for (int f = 1; f <= 4; ++f) cover.stopAt(f);
    // Long enough for a second burst to end under it.
    auto confetti = mb.clip({}, 720);
    confetti.place(test::box(mb, 300, 300));
    confetti.stopAt(720);

    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(header, "questionPanel").refuseInput();
    root.place(cover, "hidePanel");
    root.place(confetti, "finalconfity").refuseInput();
    mb.setRoot(root);
    return mb.bytes();
}

struct Balloons : test::DragGame
{
    std::vector<Clip> objects() const { return at("mainAct.BG").childrenNamedLike("object"); }
    int frameOf(const Clip& o) const { return o.child("inObject").currentFrame(); }
    // An object showing a look (booster or not, as asked) well inside the screen.
    Clip showing(bool booster) const
    {
        for (auto& o : objects()) {
            Point p = o.localToGlobal({0, 0});
            bool run = o.child("inObject").frameLabel() == "run";
            if (frameOf(o) >= 5 && frameOf(o) < 7 && run == booster && p.x > 100 && p.x < 900)
                return o;
        }
        return {};
    }
    // Waits until such an object has drifted into view.
    Clip waitFor(bool booster)
    {
        Clip o;
        for (int i = 0; i < 300 && !o; ++i) {
            run(0.1);
            o = showing(booster);
        }
        return o;
    }
    int heardOf(std::string_view name) const
    {
        auto h = heard();
        return int(std::count_if(h.begin(), h.end(), [&](const std::string& s) {
            return s.ends_with("/" + std::string(name));
        }));
    }
};

XmlElement balloonGame(std::string varient, std::string list)
{
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "T"}, {"moveType", "left"}, {"dist", "0.2"}, {"varient", varient}};
    XmlElement c;
    c.name = "Balloons";
    c.attributes = {{"DisplayArray", list}};
    g.children.push_back(c);
    return g;
}

TEST(BalloonLooks, EachLookIsDealtOnceBeforeAnyAgainAndNeverTwiceInARow)
{
    Random r(11);
    ba::LookPool pool(5, 8);
    int before = 0;
    for (int round = 0; round < 50; ++round) {
        std::vector<int> dealt;
        for (int i = 0; i < 4; ++i) {
            int look = pool.deal(r);
            EXPECT_NE(look, before);
            before = look;
            dealt.push_back(look);
        }
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, (std::vector<int>{5, 6, 7, 8}));
    }
}

TEST(BalloonLists, GroupsStayUntrimmedAndTheUnitedKingdomIsSpokenAsUk)
{
    auto groups = ba::groupsOf("Europe,France, Spain#Asia,China");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<std::string>{"Europe", "France", " Spain"}));
    EXPECT_EQ(ba::itemVoice("United Kingdom", true), "uk_Tovian.mp3");
    EXPECT_EQ(ba::itemVoice("United Kingdom", false), "united kingdom_Tovian.mp3");
    EXPECT_EQ(ba::itemVoice("Cat", true), "cat_Tovian.mp3");
    const std::map<int, int> counts = {{2, 25}, {5, 20}, {10, 10}};
    for (auto [step, count] : counts) EXPECT_EQ(ba::skipCount(step), count) << step;
    EXPECT_EQ(ba::vowelInstruction("short e"), "learn the short..._Tovian.mp3");
    EXPECT_EQ(ba::secondWord("long a"), "a");
}

// Skip counting reveals the multiples of its step in order, and ends after the last of them.
TEST_F(Balloons, SkipCountingRevealsTheMultiplesInOrderAndEnds)
{
    start("Gen_BalloonAdventure", balloonMovie(3, false), balloonGame("skip", ""));
    run(0.2);
    std::string header = at("questionPanel.question").text();
    ASSERT_EQ(header.rfind("Learn skip counting by ", 0), 0u);
    int step = std::stoi(header.substr(header.size() - 2));
    std::vector<std::string> said;
    for (int tries = 0; tries < 400 && ends == 0; ++tries) {
        if (Clip o = showing(false)) tap(o);
        run(0.3);
    }
    EXPECT_EQ(ends, 1);
    for (auto& h : heard()) {
        std::string name = h.substr(h.rfind('/') + 1);
        if (h.find("zz_Games/") != std::string::npos && std::isdigit(uint8_t(name[0])))
            said.push_back(name);
    }
    std::vector<std::string> want;
    for (int k = 1; k <= ba::skipCount(step); ++k)
        want.push_back(std::to_string(k * step) + "_Tovian.mp3");
    // The second voice of the instruction says the step once before the numbers.
    ASSERT_FALSE(said.empty());
    if (said.size() == want.size() + 1) said.erase(said.begin());
    EXPECT_EQ(said, want);
}

// A tapped object that leaves the screen during its burst still reveals and speaks its item
// when it comes back, and the others can be tapped again.
TEST_F(Balloons, ABurstStillUnderWayWhenItsObjectReEntersIsRevealedThen)
{
    start("Gen_BalloonAdventure", balloonMovie(2000, false),
          balloonGame("sight", "Sight words,the,and"));
    Clip first = waitFor(false);
    ASSERT_TRUE(first);
    tap(first);
    EXPECT_EQ(frameOf(first), 2);
    for (auto& o : objects()) EXPECT_FALSE(o.mouseEnabled());
    run(40);  // long enough for every object to cross the screen
    EXPECT_EQ(heardOf("the_Tovian.mp3") + heardOf("and_Tovian.mp3"), 1);
    auto all = objects();
    EXPECT_TRUE(
        std::any_of(all.begin(), all.end(), [](const Clip& o) { return o.mouseEnabled(); }));
    EXPECT_EQ(ends, 0);
}

// Two bursts under way at once each end on their own object: the one whose reveal empties the
// list ends the game, and the other then shows and says nothing.
TEST_F(Balloons, ASecondBurstEndingAfterTheLastRevealShowsNothing)
{
    start("Gen_BalloonAdventure", balloonMovie(800, false),
          balloonGame("sight", "Sight words,the"));
    // The last object in the row, so that another one re-enters while it bursts.
    Clip first = at("mainAct.BG.object3");
    for (int i = 0; i < 600 && first.localToGlobal({0, 0}).x > 900; ++i) run(1.0 / 24);
    tap(first);
    Clip second;
    for (int i = 0; i < 760 && !second; ++i) {
        run(1.0 / 24);
        for (auto& o : objects()) {
            if (o != first && o.mouseEnabled() && frameOf(o) >= 5 && frameOf(o) < 7) second = o;
        }
    }
    ASSERT_TRUE(second);
    ASSERT_EQ(frameOf(first), 2);
    tap(second);
    EXPECT_EQ(frameOf(second), 2);
    for (int i = 0; i < 900 && frameOf(second) == 2 && ends == 0; ++i) run(1.0 / 24);
    ASSERT_EQ(ends, 0) << "the second burst should end under the celebration";
    EXPECT_EQ(heardOf("the_Tovian.mp3"), 1);
    EXPECT_EQ(frameOf(second), 7);  // spent, not an empty card
    run(40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(heardOf("the_Tovian.mp3"), 1);
}

// A booster reveals nothing, triples the step for one run of the friend's boost, then restores it.
TEST_F(Balloons, ABoosterSpeedsTheSceneForOneBoostAndRevealsNothing)
{
    start("Gen_BalloonAdventure", balloonMovie(3, true),
          balloonGame("sight", "Sight words,the,and"));
    Clip b = waitFor(true);
    ASSERT_TRUE(b);
    Clip panel = at("mainAct.BG.bg1");
    double x0 = panel.x();
    run(1.0 / 24);
    double normal = x0 - panel.x();
    tap(b);
    run(1.0 / 24);
    double x1 = panel.x();
    run(1.0 / 24);
    EXPECT_NEAR(x1 - panel.x(), 3 * normal, 1e-6);
    EXPECT_EQ(at("mainAct.BG.player").currentFrame(), 3);
    run(1);
    EXPECT_EQ(frameOf(b), 7);
    EXPECT_EQ(at("mainAct.BG.player").currentFrame(), 1);
    x1 = panel.x();
    run(1.0 / 24);
    EXPECT_NEAR(x1 - panel.x(), normal, 1e-6);
    EXPECT_EQ(heardOf("the_Tovian.mp3") + heardOf("and_Tovian.mp3"), 0);
}

TEST_F(Balloons, LeavingMidBurstLeavesNothingRunning)
{
    start("Gen_BalloonAdventure", balloonMovie(40, false), balloonGame("sight", "Sight words,the"));
    Clip first = waitFor(false);
    ASSERT_TRUE(first);
    tap(first);
    run(0.2);
    game->removeAllStuff();
    run(3);
    EXPECT_TRUE(quiet());
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace rz
