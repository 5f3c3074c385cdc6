// The picture rounds on a small movie: one picture a round, only the first label right, and in
// the countries' round four different names, never in their authored order.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;

// Six pictures; a label a picture, its name in "txt" and as its frame label. Two of the names are
// the same, as two monuments may stand in one country.
const std::vector<std::string> names = {"Peru", "Chad", "Fiji", "Mali", "Oman", "Chad"};

std::string pictureMovie(int labels)
{
    build::MovieBuilder mb;
    const int n = int(names.size());
    auto mc = mb.clip({}, n);
    auto backs = mb.clip({}, n);
    auto label = mb.clip({}, n);
    label.place(test::box(mb, 120, 60));
    label.place(mb.shape(build::roundRect({-42, -18, 84, 36}, 4, test::paper)), "hit");
    for (int f = 1; f <= n; ++f) {
        mc.place(test::box(mb, 200, 200), "picture" + std::to_string(f), {}, f, f);
        backs.place(test::box(mb, 300, 300), {}, {}, f, f);
        auto t = mb.text({.text = names[size_t(f - 1)],
                          .box = {-60, -20, 120, 40},
                          .size = 32,
                          .color = test::ink});
        label.place(t, "txt", {}, f, f);
        label.label(f, names[size_t(f - 1)]);
        mc.label(f, names[size_t(f - 1)]);
        for (auto* c : {&mc, &backs, &label}) c->stopAt(f);
    }
    auto bg = mb.clip();
    bg.place(test::box(mb, 1024, 768));
    bg.place(backs, "bg", At(0, -150));
    bg.place(mc, "mc1", At(0, -150));
    bg.place(test::box(mb, 130, 70), "target1", At(0, 60));
    for (int k = 1; k <= labels; ++k)
        bg.place(label, "object" + std::to_string(k), At(-330 + 220.0 * (k - 1), 250));
    return test::labellingMovie(mb, bg);
}

struct Pictures : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip object(int k) const { return bg().child("object" + std::to_string(k)); }
    Clip target() const { return bg().child("target1"); }
    std::string text(int k) const { return object(k).child("txt").text(); }
    void begin(std::string_view type, uint64_t seed = 1)
    {
        present({"CommonSounds/Sfx/Sfx pick.mp3",
                 "CommonSounds/y_activities/2_RightAnswerSound.mp3",
                 "CommonSounds/y_activities/1_WrongAnswerSound.mp3"});
        e->random().seed(seed);
        start("Gen_Labelling", pictureMovie(type == "monuments_country" ? 4 : 2),
              test::element({{"name", "T"}, {"GameType", std::string(type)}}, {}));
    }
    size_t heardCount(std::string_view part) const
    {
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
};

TEST_F(Pictures, CountriesShowFourDifferentNamesNeverInTheirAuthoredOrder)
{
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        ends = 0;
        begin("monuments_country", seed);
        std::set<int> shown;
        for (int round = 1; round <= 3; ++round) {
            const int f = bg().child("mc1").currentFrame();
            shown.insert(f);
            EXPECT_EQ(object(1).currentFrame(), f);
            EXPECT_EQ(bg().child("bg").currentFrame(), f);
            EXPECT_EQ(std::set<std::string>({text(1), text(2), text(3), text(4)}).size(), 4u);
            // The labels stand from left to right; object1 .. object4 is the authored order.
            std::vector<std::pair<double, int>> byX;
            for (int k = 1; k <= 4; ++k) byX.push_back({object(k).x(), k});
            std::sort(byX.begin(), byX.end());
            EXPECT_FALSE(byX[0].second == 1 && byX[1].second == 2 && byX[2].second == 3);
            // The name on the label is said.
            const std::string said = "freesounds/" + games::lowerCase(text(1)) + "_Tovian.mp3";
            const size_t before = heardCount(said);
            drag(object(1), target());
            EXPECT_EQ(heardCount(said), before + 1);
            run(5);
        }
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(ends, 1);
        TearDown();
    }
}

TEST_F(Pictures, OnlyTheFirstLabelWithItsMiddleOverThePlaceIsRight)
{
    begin("little ones");
    const int f = bg().child("mc1").currentFrame();
    EXPECT_NE(object(2).currentFrame(), f);
    // The wrong label squarely on the place goes back.
    Point home = object(2).position();
    drag(object(2), target());
    EXPECT_EQ(object(2).position(), home);
    EXPECT_TRUE(target().visible());
    run(2);
    // The right one whose card, not its middle, touches the place goes back too.
    Point to = target().bounds(Clip()).centre();
    Point below{to.x, to.y + 58};
    press(object(1));
    e->pointerMove(below);
    run(0.1);
    ASSERT_TRUE(object(1).hitTestObject(target()));
    e->pointerUp(below);
    EXPECT_NE(object(1).bounds(Clip()).centre().y, below.y);
    EXPECT_TRUE(target().visible());
    run(2);
    // Squarely on it, it stays, and its frame label is said.
    drag(object(1), target());
    EXPECT_EQ(object(1).position(), target().position());
    EXPECT_FALSE(target().visible());
    EXPECT_EQ(heardCount("freesounds/" + games::lowerCase(names[size_t(f - 1)]) + "_Tovian.mp3"),
              1u);
}

}  // namespace
}  // namespace rz
