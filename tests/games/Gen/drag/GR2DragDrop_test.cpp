// The card game on a small question-picture movie.

#include <gtest/gtest.h>

#include "drag_fixture.h"

namespace rz {
namespace {

using build::At;

// A question picture whose answered frame carries `label`, two cards, a star, a character
// standing at `characterY`.
std::string pictureMovie(const std::string& label, double characterY = 300)
{
    build::MovieBuilder mb;
    auto inner = mb.clip();
    inner.place(test::text(mb, 100), "txt");
    inner.place(test::text(mb, 100), "questxt");
    auto card = mb.clip({}, 2);
    card.place(test::box(mb, 120, 120));
    card.place(inner, "_inner");
    card.stopAt(1).stopAt(2);
    auto ques = mb.clip({}, 2);
    ques.place(test::box(mb, 400, 200));
    ques.place(test::text(mb, 100), "txt");
    ques.label(1, "question 1").label(2, label).stopAt(1).stopAt(2);
    auto pirate = mb.clip({}, 4);
    pirate.place(test::box(mb, 60, 60));
    pirate.stopAt(4);
    auto character = mb.clip({}, 3);
    for (int f = 1; f <= 3; ++f) character.place(pirate, "pirate", {}, f, f);
    character.label(1, "idle").label(2, "victory").label(3, "no_no");
    for (int f = 1; f <= 3; ++f) character.stopAt(f);
    auto star = mb.clip({}, 4);
    star.place(test::box(mb, 30, 30));
    star.stopAt(4);

    auto bg = mb.clip();
    bg.place(test::box(mb, 1024, 768), "backdrop");
    bg.place(test::withText(mb, "txt", 600), "question", At(0, -350));
    bg.place(ques, "clipQues", At(0, -100));
    bg.place(card, "optn1", At(-150, 250));
    bg.place(card, "optn2", At(150, 250));
    bg.place(character, "mainChar1", At(-400, characterY));
    bg.place(star, "starAnim");
    auto root = mb.clip();
    root.place(bg, "bg");
    mb.setRoot(root);
    return mb.bytes();
}

struct Cards : test::DragGame
{
    Clip card(int i) const { return at("bg.optn" + std::to_string(i)); }
    std::string face(int i) const { return card(i).at("_inner.txt").text(); }
    // One round that asks for the sign ">" of the picture, the cards showing "<", ">" and "=".
    static XmlElement whichSign()
    {
        return test::element({{"name", "T"},
                              {"TYPE", "Text1"},
                              {"SUBTYPE", "Comparing"},
                              {"LOOP", "1"},
                              {"bgSnd", "Tune"},
                              {"QUESTION", "Which sign?"}},
                             {{"OPTION", ",1#>"}, {"OPTION", "<,>,="}});
    }
};

TEST_F(Cards, APictureLabelThatWouldLeaveTheSoundFolderIsNotVoiced)
{
    start("Gen_GR2DragDrop", pictureMovie("../../outside"), whichSign());
    run(0.2);
    int right = face(1) == ">" ? 1 : 2;
    drag(card(right), at("bg.clipQues.txt"));
    EXPECT_EQ(at("bg.clipQues").currentFrame(), 2);
    run(2);
    EXPECT_EQ(ends, 1);  // the voice that could not be played counts as ended
    for (auto& f : heard()) EXPECT_EQ(f.find("/../"), std::string::npos) << f;
    EXPECT_TRUE(quiet());
}

// The question hangs above the backdrop and a character stands below it; the backdrop still
// fills the screen from edge to edge.
TEST_F(Cards, TheBackdropFillsTheScreenWhatReachesPastIt)
{
    start("Gen_GR2DragDrop", pictureMovie("seven is more than three", 900), whichSign());
    run(0.2);
    Rect b = at("bg.backdrop").bounds(Clip());
    EXPECT_GE(b.h, e->height() - 0.5);
}

TEST_F(Cards, AWrongCardShakesHeadsAndComesBackWithoutCounting)
{
    start("Gen_GR2DragDrop", pictureMovie("seven is more than three"), whichSign());
    run(0.2);
    int wrong = face(1) == ">" ? 2 : 1;
    Point home = card(wrong).position();
    drag(card(wrong), at("bg.clipQues.txt"));
    EXPECT_EQ(card(wrong).position(), home);
    EXPECT_EQ(at("bg.mainChar1").currentLabel(), "no_no");
    run(1);
    EXPECT_EQ(at("bg.mainChar1").currentLabel(), "idle");
    drag(card(3 - wrong), at("bg.clipQues.txt"));
    run(2);
    EXPECT_EQ(ends, 1);
    bool said = false;
    for (auto& f : heard()) said |= f.ends_with("freesounds/seven is more than three_Pryl.mp3");
    EXPECT_TRUE(said);
}

// A question in parts: the header shows the round's first value in the blank, and the voices
// say the question, then that value, then what to do unless the element says "no".
struct InParts : Cards
{
    void ask(const std::string& next)
    {
        auto g = test::element({{"name", "T"},
                                {"TYPE", "Text1"},
                                {"SUBTYPE", "Comparing"},
                                {"LOOP", "1"},
                                {"PLAY", "2"},
                                {"nextInstruction", next},
                                {"bgSnd", "Tune"},
                                {"QUESTION", "Find picture _ now1 more"}},
                               {{"OPTION", ",1#>"}, {"OPTION", "<,>,="}});
        start("Gen_GR2DragDrop", pictureMovie("seven is more than three"), g);
        run(6);
    }
    std::vector<std::string> voices() const
    {
        std::vector<std::string> said;
        for (auto& f : heard()) {
            if (f.ends_with("_Pryl.mp3")) said.push_back(f.substr(f.rfind('/') + 1));
        }
        return said;
    }
};

TEST_F(InParts, WithWhatToDoNext)
{
    ask("Drag it here");
    EXPECT_EQ(at("bg.question.txt").text(), "Find picture 1 now");
    EXPECT_EQ(voices(), (std::vector<std::string>{"find picture _ now1 more_Pryl.mp3", "1_Pryl.mp3",
                                                  "drag it here_Pryl.mp3"}));
}

TEST_F(InParts, WithNothingNext)
{
    ask("no");
    EXPECT_EQ(at("bg.question.txt").text(), "Find picture 1");
    EXPECT_EQ(voices(),
              (std::vector<std::string>{"find picture _ now1 more_Pryl.mp3", "1_Pryl.mp3"}));
}

}  // namespace
}  // namespace rz
