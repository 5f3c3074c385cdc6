// The splat game on a small movie: three word objects that fall through a band, their splats, and
// the question bar, played with the sight words, where every tap is right.

#include <gtest/gtest.h>

#include "../../base/headless_game.h"

namespace rz {
namespace {

using build::At;

std::string splatMovie()
{
    build::MovieBuilder mb;
    auto object = mb.clip();
    object.place(test::box(mb, 200, 100));
    object.place(test::text(mb, 180), "txt");
    auto splat = mb.clip({}, 8);
    splat.place(test::box(mb, 220, 220));
    splat.stopAt(8);
    splat.refuseInput();

    auto bg = mb.clip();
    bg.place(mb.shape(build::roundRect({-700, -280, 1400, 560}, 0, Color{255, 255, 255, 0})));
    for (int i = 1; i <= 3; ++i) bg.place(splat, "target" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) bg.place(object, "object" + std::to_string(i));
    auto header = mb.clip();
    header.place(test::box(mb, 900, 80));
    header.place(test::text(mb, 880), "txt", At(0, 40));
    auto area = mb.clip();
    area.place(test::box(mb, 1843, 768), "backdrop");
    area.place(bg, "bg");
    area.place(header, "topPanell", At(0, -366));
    auto celebration = mb.clip({}, 6);
    celebration.place(test::box(mb, 300, 300));
    celebration.stopAt(6);

    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(celebration, "finalconfity");
    mb.setRoot(root);
    return mb.bytes();
}

// A Game element of one child: the list attribute and the sounds.
XmlElement element(std::string type, std::string attribute, std::string list)
{
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", type}, {"TYPE", type}};
    XmlElement c;
    c.name = "OBJECT";
    c.attributes = {{std::move(attribute), std::move(list)},
                    {"rightwrongfinal", "pop.mp3,no.mp3,tune.mp3"}};
    g.children.push_back(c);
    return g;
}

struct SplatGame : test::HeadlessGame
{
    void play(const XmlElement& g)
    {
        present({"freesounds/tap on all the sight words_Tovian.mp3", "CommonSounds/Sfx/pop.mp3",
                 "CommonSounds/y_activities/no.mp3"});
        start("Gen_Splat", splatMovie(), g);
    }
    Clip object(int i) const { return movie.root().at("mainAct.bg.object" + std::to_string(i)); }
    std::string question() const { return movie.root().at("mainAct.topPanell.txt").text(); }
    int times(std::string_view file) const
    {
        auto h = heard();
        return int(std::count_if(h.begin(), h.end(),
                                 [&](const std::string& s) { return s.ends_with(file); }));
    }
    // Brings the object into the middle of the band and taps it there.
    void splat(int i)
    {
        object(i).moveTo({0, 0});
        tap(object(i));
    }
    static constexpr std::string_view instruction = "tap on all the sight words_Tovian.mp3";
};

struct Splat : SplatGame
{
    void SetUp() override
    {
        HeadlessGame::SetUp();
        play(element("Sight", "word", "the,and,was,you,said"));
    }
};

TEST_F(Splat, TheInstructionComesBackSevenSecondsAfterItEndsOrAfterTheLastTap)
{
    EXPECT_EQ(movie.root().at("mainAct.topPanell.txt").text(), "Tap on all the sight words");
    EXPECT_EQ(times(instruction), 1);
    run(1.5 + 6.9);  // the voice takes 1.5 s
    EXPECT_EQ(times(instruction), 1);
    run(0.2);
    EXPECT_EQ(times(instruction), 2);
    // A right tap while it plays stops it; it comes back 7 s after the tap, not after its end.
    run(0.5);
    splat(1);
    run(6.9);
    EXPECT_EQ(times(instruction), 2);
    run(0.2);
    EXPECT_EQ(times(instruction), 3);
}

TEST_F(Splat, EveryObjectSplattedEndsTheGameOnceItsSplatHasPlayed)
{
    run(1.1);  // the column forms after a second
    for (int i = 1; i <= 3; ++i) {
        EXPECT_LT(object(i).y(), 0) << "the column stands above the band";
        EXPECT_TRUE(object(i).visible());
    }
    splat(1);
    splat(2);
    EXPECT_EQ(times("Sfx/pop.mp3"), 1) << "one right sound while it plays";
    Clip target = movie.root().at("mainAct.bg.target2");
    EXPECT_TRUE(target.visible());
    EXPECT_DOUBLE_EQ(target.x(), 0);
    double top = object(2).y();
    EXPECT_LT(top, object(1).y()) << "the splatted object goes up above the top-most";
    run(1);
    EXPECT_FALSE(target.visible());
    EXPECT_EQ(ends, 0);
    splat(3);
    run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(times("SfxWindChime1.mp3"), 1);
}

TEST_F(Splat, LeavingInTheFirstSecondLeavesNothingRunning)
{
    run(0.5);
    game->removeAllStuff();
    double y = object(1).y();
    run(10);
    EXPECT_EQ(object(1).y(), y) << "the column never forms";
    EXPECT_EQ(times(instruction), 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(SplatGame, AfterARightLetterTheQuestionShowsTheWholeWordUntilTheNextComes)
{
    play(element("Spelling", "words", "cat,dog,sun"));
    run(1.1);
    const std::vector<std::string> words = {"cat", "dog", "sun"};
    for (int q = 0; q < 3; ++q) {
        std::string masked =
            question().substr(std::string_view("Find the missing letter: ").size());
        ASSERT_NE(masked.find('_'), std::string::npos) << question();
        std::string word;
        int right = 0;
        for (int i = 1; i <= 3 && !right; ++i) {
            std::string filled = masked;
            filled.replace(filled.find('_'), 1, object(i).child("txt").text());
            if (std::find(words.begin(), words.end(), filled) != words.end()) {
                right = i;
                word = filled;
            }
        }
        ASSERT_GT(right, 0) << masked;
        splat(right);
        EXPECT_EQ(question(), "Find the missing letter: " + word);
        run(1.1);
        if (q < 2) {
            EXPECT_NE(question(), "Find the missing letter: " + word) << "the next one";
        }
    }
    run(5);
    EXPECT_EQ(ends, 1);
}

// A TYPE of no activity, and the sums that are drawn but neither shown nor judged: the objects
// fall and come round with the art's texts, a tap does nothing, and the game goes on.
struct NothingAsked : SplatGame, ::testing::WithParamInterface<const char*>
{
};

TEST_P(NothingAsked, TheColumnFallsAndTapsDoNothing)
{
    play(element(GetParam(), "OPTIONS", "4,9"));
    object(1).child("txt").setText("art");
    run(1.1);
    double y = object(1).y();
    run(0.5);
    EXPECT_GT(object(1).y(), y) << "it falls";
    EXPECT_EQ(question(), "") << "no question";
    splat(1);
    run(0.3);
    EXPECT_EQ(object(1).x(), 0) << "no shake";
    run(30);
    auto h = heard();
    EXPECT_EQ(std::count_if(h.begin(), h.end(),
                            [](const std::string& f) {
                                return f.ends_with("pop.mp3") || f.ends_with("no.mp3") ||
                                       f.ends_with("_Tovian.mp3");
                            }),
              0);
    EXPECT_EQ(object(1).child("txt").text(), "art") << "it keeps the art's text";
    EXPECT_EQ(ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Splat, NothingAsked, ::testing::Values("Splatting", "fallingEquation"));

}  // namespace
}  // namespace rz
