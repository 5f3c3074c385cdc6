// The diagram rounds on a small movie: a frame of BG a round, each label on its own place only,
// the labels on BG or in the side panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;

// A label: a card with the word as its frame label, and "the " and the word in "txt".
build::SymbolId wordLabel(build::MovieBuilder& mb, const std::string& word)
{
    auto l = mb.clip();
    l.place(test::box(mb, 120, 60));
    auto t = mb.text(
        {.text = "the " + word, .box = {-60, -20, 120, 40}, .size = 32, .color = test::ink});
    l.place(t, "txt");
    l.label(1, word);
    return l;
}

// `frames` diagrams of three parts ("a1".."c1" on frame 1): their labels "o1".."o3" and places
// "o1target".., the labels on BG or, `inPanel`, in the panel; on each frame a fourth label "o4"
// without a place.
std::string diagramMovie(int frames, bool inPanel)
{
    build::MovieBuilder mb;
    auto bg = mb.clip({}, frames);
    bg.place(test::box(mb, 1024, 768));
    for (int f = 1; f <= frames; ++f) {
        auto panel = mb.clip();
        panel.place(test::box(mb, 160, 300), "backing");
        for (int k = 1; k <= 4; ++k) {
            std::string word = std::string(1, char('a' + k - 1)) + std::to_string(f);
            std::string name = "o" + std::to_string(k);
            if (k <= 3)
                bg.place(test::box(mb, 130, 70), name + "target", At(-300, -200 + 150.0 * k), f, f);
            At home(inPanel ? 0 : 100, -120 + 80.0 * k);
            if (inPanel) {
                panel.place(wordLabel(mb, word), name, home);
            } else {
                bg.place(wordLabel(mb, word), name, home, f, f);
            }
        }
        bg.place(panel, "panel", At(200, 0), f, f);
        bg.stopAt(f);
    }
    return test::labellingMovie(mb, bg);
}

struct Diagrams : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip holder() const { return inPanel ? bg().child("panel") : bg(); }
    Clip label(int k) const { return holder().child("o" + std::to_string(k)); }
    Clip place(int k) const { return bg().child("o" + std::to_string(k) + "target"); }
    bool inPanel = false;
    void begin(std::string_view type, int frames, bool panel = false)
    {
        inPanel = panel;
        std::vector<std::string> files = {"CommonSounds/Sfx/Sfx pick.mp3",
                                          "CommonSounds/y_activities/2_RightAnswerSound.mp3",
                                          "CommonSounds/y_activities/1_WrongAnswerSound.mp3"};
        for (int f = 1; f <= frames; ++f)
            for (char c : std::string("abcd"))
                for (std::string_view before : {"", "the "})
                    files.push_back("freesounds/" + std::string(before) + std::string(1, c) +
                                    std::to_string(f) + "_Tovian.mp3");
        present(files);
        start("Gen_Labelling", diagramMovie(frames, panel),
              test::element({{"name", "T"}, {"GameType", std::string(type)}}, {}));
    }
    size_t heardCount(std::string_view part) const { return test::heardCount(heard(), part); }
    // Every label onto its place, the round's voices heard out.
    void solveRound()
    {
        for (int k = 1; k <= 3; ++k) {
            drag(label(k), place(k));
            run(2);
        }
        run(4);
    }
};

TEST_F(Diagrams, PlayUpToThreeRoundsOnFramesNotShownBefore)
{
    struct Case
    {
        std::string_view type;
        int frames, rounds;
    };
    for (const Case c : {Case{"OldCodeFrog", 2, 2}, Case{"OldCodeFrog", 5, 3},
                         Case{"OldCodeBones", 5, 1}, Case{"OldCodeFace", 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.frames);
        SetUp();
        ends = 0;
        begin(c.type, c.frames);
        std::set<int> shown;
        for (int r = 0; r < c.rounds; ++r) {
            ASSERT_EQ(ends, 0) << "after " << r << " rounds";
            shown.insert(bg().currentFrame());
            EXPECT_FALSE(bg().child("panel").visible());
            solveRound();
        }
        EXPECT_EQ(shown.size(), size_t(c.rounds));
        EXPECT_EQ(ends, 1);
        TearDown();
    }
}

TEST_F(Diagrams, ALabelLandsOnItsOwnPlaceOnlyAndSaysItsFrameLabel)
{
    begin("OldCodeFrog", 1);
    const std::string word = "b1";
    Point home = label(2).position();
    size_t wrongs = heardCount("1_WrongAnswerSound");
    drag(label(2), place(1));
    EXPECT_EQ(label(2).position(), home);
    EXPECT_TRUE(place(1).visible());
    EXPECT_EQ(heardCount("1_WrongAnswerSound"), wrongs + 1);
    // A label without a place always goes back.
    run(2);
    Point fourth = label(4).position();
    drag(label(4), place(3));
    EXPECT_EQ(label(4).position(), fourth);
    run(2);
    drag(label(2), place(2));
    EXPECT_EQ(label(2).position(), place(2).position());
    EXPECT_FALSE(place(2).visible());
    EXPECT_EQ(heardCount("freesounds/" + word + "_Tovian.mp3"), 1u);
}

TEST_F(Diagrams, ShapesSpeakTheirTextAndNoLabelIsTakenUpAfterTheLastPlace)
{
    begin("OldCode2d", 2);
    const std::string f = std::to_string(bg().currentFrame());
    for (int k = 1; k <= 3; ++k) {
        drag(label(k), place(k));
        run(k < 3 ? 2 : 0.1);
    }
    // The round is won: the label without a place is not taken up any more.
    Point fourth = label(4).position();
    Point from = label(4).bounds(Clip()).centre();
    press(label(4));
    e->pointerMove({from.x + 120, from.y + 60});
    run(0.1);
    EXPECT_EQ(label(4).position(), fourth);
    e->pointerUp({from.x + 120, from.y + 60});
    run(3);
    for (std::string_view word : {"a", "b", "c"})
        EXPECT_EQ(heardCount("freesounds/the " + std::string(word) + f + "_Tovian.mp3"), 1u);
    EXPECT_EQ(heardCount("freesounds/a" + f + "_Tovian.mp3"), 0u);
}

TEST_F(Diagrams, LabelsInThePanelWaitAtTheRightEdgeAndLandExactlyOnTheirPlaces)
{
    begin("OldCodeFace", 1, true);
    Clip panel = bg().child("panel");
    ASSERT_TRUE(panel.visible());
    EXPECT_EQ(bg().childAt(bg().numChildren() - 1), panel);
    // Its middle half its width left of the right edge, a little below the middle.
    Point onScreen = bg().localToGlobal(panel.position());
    const double W = e->width(), H = e->height();
    EXPECT_NEAR(onScreen.x + panel.bounds(Clip()).w / 2, W, 1);
    EXPECT_NEAR(onScreen.y, H * 0.545, 1);
    // The labels are dealt among their own places in the panel.
    std::set<std::pair<double, double>> slots;
    for (int k = 1; k <= 4; ++k) slots.insert({label(k).x(), label(k).y()});
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(slots.contains({0, -120 + 80.0 * k}));
    drag(label(1), place(1));
    Point landed = label(1).localToGlobal({0, 0}), wanted = place(1).localToGlobal({0, 0});
    EXPECT_NEAR(landed.x, wanted.x, 0.01);
    EXPECT_NEAR(landed.y, wanted.y, 0.01);
    EXPECT_FALSE(place(1).visible());
    // Once every place is filled the empty panel's backing goes, and its labels stay on view.
    EXPECT_TRUE(panel.child("backing").visible());
    drag(label(2), place(2));
    drag(label(3), place(3));
    EXPECT_FALSE(panel.child("backing").visible());
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(label(k).visible());
}

}  // namespace
}  // namespace rz
