// The fishing game on a small movie: three fishes, a fisher whose answers are short, a win clip
// long enough for the fisher to rest before the boat rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/games/Gen/drag/drag_fixture.h"

namespace rz {
namespace {

using build::At;

// A section of the fisher: the rod's tip, the hook and, when it pulls, the fish coming out.
build::SymbolId section(build::MovieBuilder& mb, int frames, bool pulls = false)
{
    auto hook = mb.clip({}, 3);
    hook.place(test::box(mb, 30, 40));
    for (int f = 1; f <= 3; ++f) hook.stopAt(f);
    auto c = mb.clip({}, frames);
    c.place(test::box(mb, 10, 10), "pnt1", At(100, -200));
    c.place(hook, "pnt2", At(100, 0));
    if (pulls) {
        auto fish = mb.clip({}, 2);
        fish.place(test::box(mb, 60, 30));
        fish.stopAt(1).stopAt(2);
        c.place(fish, "pullFish", At(100, -100));
    }
    c.stopAt(frames);
    return c;
}

std::string fishingMovie()
{
    build::MovieBuilder mb;
    auto player = mb.clip({}, 5);
    const char* labels[] = {"Idle", "Right Ans", "Wrong Ans", "Fish pulling", "Rowing"};
    const int frames[] = {1, 4, 4, 4, 6};
    for (int f = 1; f <= 5; ++f) {
        player.place(section(mb, frames[f - 1], f == 4), "an", {}, f, f);
        player.label(f, labels[f - 1]).stopAt(f);
    }
    auto fish = mb.clip({}, 3);
    fish.place(test::box(mb, 160, 80));
    fish.place(test::withText(mb, "txt", 140), "text");
    for (int f = 1; f <= 3; ++f) fish.stopAt(f);

    auto area = mb.clip({}, 2);
    auto sea = mb.clip();
    sea.place(test::box(mb, 1024, 768));
    area.place(sea, "bg");
    area.place(sea, "bg1");
    for (int i = 0; i < 3; ++i)
        area.place(fish, "fish" + std::to_string(i + 1), At(-300 + 300 * i, 250));
    area.place(player, "player", At(-200, -100));
    area.place(test::box(mb, 20, 20), "tapArrow", At(-100, -150));
    area.place(mb.clip(), "picture");
    area.stopAt(1).stopAt(2);

    auto header = mb.clip();
    header.place(test::box(mb, 900, 100));
    header.place(test::text(mb, 800), "txt");
    auto win = mb.clip({}, 40);
    win.place(test::box(mb, 300, 300));
    win.stopAt(40);
    auto confetti = mb.clip({}, 6);
    confetti.place(test::box(mb, 300, 300));
    confetti.stopAt(6);

    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(header, "question");
    root.place(win, "victoryAnimation").refuseInput();
    root.place(confetti, "confity").refuseInput();
    mb.setRoot(root);
    return mb.bytes();
}

XmlElement rounding(std::string loop)
{
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "T"},  {"GAMENO", "7"},           {"COUNTGAMENO", "3"},
                    {"LOOP", loop}, {"LINECOLOR", "0x2B2A4C"}, {"LINELENGTH", "3"}};
    // Either way round, 50 is the nearest ten.
    for (auto* q : {"45", "46"}) {
        XmlElement c;
        c.name = "OBJECT";
        c.text = q;
        c.attributes = {{"OPTIONS", "40,50,30"}};
        g.children.push_back(c);
    }
    return g;
}

struct Fishing : test::DragGame
{
    Clip player() const { return at("mainAct.player"); }
    Clip hook() const { return player().at("an.pnt2"); }
    std::string label() const { return player().currentLabel().value_or(""); }
    Clip fishShowing(std::string_view text) const
    {
        for (auto& f : at("mainAct").childrenNamedLike("fish")) {
            if (f.visible() && f.at("text.txt").text() == text) return f;
        }
        return {};
    }
    int heardOf(std::string_view name) const
    {
        auto h = heard();
        return int(std::count_if(h.begin(), h.end(), [&](const std::string& s) {
            return s.find(name) != std::string::npos;
        }));
    }
};

TEST_F(Fishing, FortyFiveRoundsUpAndTheHookRestsFromTheWinToTheNextQuestion)
{
    start("Gen_CatchTheFishes", fishingMovie(), rounding("2"));
    run(0.5);
    ASSERT_EQ(label(), "Idle");
    EXPECT_NE(at("question.txt").text().find("to the nearest 10"), std::string::npos);
    ASSERT_TRUE(fishShowing("40"));

    drag(hook(), fishShowing("40"));
    EXPECT_EQ(label(), "Wrong Ans");
    EXPECT_EQ(heardOf("7_WrongAnswerSound"), 1);
    run(0.5);
    ASSERT_EQ(label(), "Idle");

    drag(hook(), fishShowing("50"));
    EXPECT_EQ(heardOf("whitestaranimationnew"), 1);
    run(1.6);  // reeled in, pulled out, cheered; the win clip still plays
    ASSERT_EQ(label(), "Idle");
    ASSERT_TRUE(at("victoryAnimation").visible());
    // The question is done: the hook takes no catch until the next one is asked.
    drag(hook(), fishShowing("40"));
    EXPECT_EQ(label(), "Idle");
    EXPECT_EQ(heardOf("7_WrongAnswerSound"), 1);

    run(2);  // the boat has rowed to the next question, over the sea that scrolls by
    ASSERT_EQ(label(), "Idle");
    Clip bg = at("mainAct.bg"), bg1 = at("mainAct.bg1");
    EXPECT_LT(bg.x(), 0);
    EXPECT_EQ(std::fmod(bg.x(), 20), 0);
    EXPECT_NEAR(bg1.x() - bg.x(), 0.99 * bg.width(), 0.01);
    ASSERT_TRUE(fishShowing("50"));
    drag(hook(), fishShowing("50"));
    EXPECT_EQ(heardOf("whitestaranimationnew"), 2);
    EXPECT_EQ(ends, 0);
    run(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Fishing, AReleaseOverNoFishPutsTheHookBackSilently)
{
    start("Gen_CatchTheFishes", fishingMovie(), rounding("1"));
    run(0.5);
    Point rest = hook().position();
    size_t before = heard().size();
    drag(hook(), at("mainAct.tapArrow"));
    EXPECT_EQ(hook().position().x, rest.x);
    EXPECT_EQ(hook().position().y, rest.y);
    EXPECT_EQ(label(), "Idle");
    EXPECT_EQ(heard().size(), before);
}

// The instruction is cut short by a grab of the hook and comes back ten seconds after the release,
// with the number that follows it.
TEST_F(Fishing, TheInstructionComesBackTenSecondsAfterTheHookIsLetGo)
{
    present({"freesounds/round the number.._Tovian.mp3", "freesounds/to the nearest 10_Tovian.mp3",
             "CommonSounds/zz_Games/45_Tovian.mp3", "CommonSounds/zz_Games/46_Tovian.mp3"});
    start("Gen_CatchTheFishes", fishingMovie(), rounding("1"));
    run(0.5);
    ASSERT_EQ(heardOf("round the number"), 1);
    drag(hook(), at("mainAct.tapArrow"));  // lets go at about 0.7 s
    run(9.5);
    EXPECT_EQ(heardOf("round the number"), 1);
    EXPECT_EQ(heardOf("to the nearest 10"), 0);  // the first playing was cut short
    run(1);
    EXPECT_EQ(heardOf("round the number"), 2);
    run(3);  // the replay, the number, then the rest
    EXPECT_EQ(heardOf("to the nearest 10"), 1);
}

}  // namespace
}  // namespace rz
