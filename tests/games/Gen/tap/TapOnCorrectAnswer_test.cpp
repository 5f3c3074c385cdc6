// The tap quiz played on the headless engine with a small movie of the shape the game expects.

#include "games/base/game_base.h"
#include "movie/builder.h"
#include "tests/games/base/headless_game.h"

namespace rz {
namespace {

using build::At;
using build::MovieBuilder;
using test::ink;
using test::paper;

// mainAct.bg holds `options` options named right1.., each with textBox.txt, a right and a wrong
// animation on frames 2 and 3, clock hands, and a frame for every value in `labels`.
std::string quizMovie(int options, const std::vector<std::string>& labels)
{
    MovieBuilder mb;
    auto card = mb.shape(build::roundRect({-60, -60, 120, 120}, 10, paper));
    auto text = mb.text({.text = "", .box = {-55, -20, 110, 40}, .size = 32, .color = ink});
    auto textBox = mb.clip();
    textBox.place(text, "txt");
    auto anim = mb.clip({}, 6);
    anim.place(card);
    auto hand = mb.shape(build::roundRect({-3, -50, 6, 50}, 3, ink));
    auto option = mb.clip({}, 3 + int(labels.size()));
    option.place(card, "face");
    option.place(textBox, "textBox");
    option.place(hand, "big");
    option.place(hand, "small");
    option.place(anim, "rightobj", {}, 2, 2);
    option.place(anim, "wrongobj", {}, 3, 3);
    for (size_t i = 0; i < labels.size(); ++i) option.label(int(i) + 4, labels[i]);
    for (int f = 1; f <= option.frameCount(); ++f) option.stopAt(f);

    auto star = mb.clip({}, 5);
    star.place(card);
    auto box = mb.clip({}, std::max<int>(1, int(labels.size())));
    box.place(card);
    box.place(text, "txt");
    for (size_t i = 0; i < labels.size(); ++i) box.label(int(i) + 1, labels[i]);

    auto bg = mb.clip();
    for (int i = 0; i < options; ++i)
        bg.place(option, "right" + std::to_string(i + 1), At(-300 + 300 * i, 150));
    bg.place(box, "QuestionBox", At(0, -100));
    bg.place(star, "star");

    auto mainAct = mb.clip({}, 2);
    mainAct.place(mb.shape(build::roundRect({-512, -384, 1024, 768}, 0, {120, 200, 250, 255})));
    mainAct.place(bg, "bg");
    mainAct.stopAt(1).stopAt(2);

    auto question = mb.clip();
    question.place(mb.text({.text = "", .box = {-400, 10, 800, 60}, .size = 40, .color = ink}),
                   "txt");
    auto header = mb.clip();
    header.place(mb.shape(build::roundRect({-420, 0, 840, 90}, 20, paper)));
    header.place(question, "question", At(0, 6));

    auto confetti = mb.clip({}, 24);
    confetti.place(card);
    confetti.stopAt(24);

    auto root = mb.clip();
    root.place(mainAct, "mainAct");
    root.place(header, "topheader");
    root.place(confetti, "miniconfity");
    root.place(confetti, "victoryAnimation");
    mb.setRoot(root);
    return mb.bytes();
}

XmlElement gameElement(std::string type, int loop, std::vector<std::string> lists,
                       std::string question = "Tap on the")
{
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "Test"},
                    {"TYPE", std::move(type)},
                    {"LOOP", std::to_string(loop)},
                    {"Question", std::move(question)},
                    {"BGMP3", "Tune"}};
    for (auto& l : lists) {
        XmlElement o;
        o.name = "OBJECT";
        o.attributes = {{"OPTIONS", l}};
        g.children.push_back(o);
    }
    return g;
}

struct TapGame : test::HeadlessGame
{
    // Sounds that take a second and a half each; every other one cannot be played.
    void present(const std::vector<std::string>& voices)
    {
        namespace s = games::sounds;
        std::vector<std::string> files{std::string(s::pick), std::string(s::right),
                                       std::string(s::wrong), std::string(s::chime),
                                       std::string(s::cheer)};
        for (auto& v : voices) files.push_back("freesounds/" + v + "_Tovian.mp3");
        HeadlessGame::present(files);
    }

    void start(const XmlElement& g, int options, std::vector<std::string> labels = {})
    {
        HeadlessGame::start("Gen_TapOnCorrectAnswer", quizMovie(options, labels), g);
    }
    Clip option(int i) const { return movie.root().at("mainAct.bg.right" + std::to_string(i)); }
    std::string textOf(int i) const { return option(i).at("textBox.txt").text(); }
    int find(const std::string& text) const
    {
        for (int i = 1; i <= 3; ++i) {
            if (textOf(i) == text) return i;
        }
        return 0;
    }
    std::string header() const { return movie.root().at("topheader.question.txt").text(); }
    bool asked(std::string_view fileName) const
    {
        for (auto& s : e->soundLog()) {
            if (s.file.ends_with(fileName)) return true;
        }
        return false;
    }
};

// Sight words say the word to find, so the test knows the right option from what it heard.
std::string heardWord(const Engine& e)
{
    for (auto it = e.soundLog().rbegin(); it != e.soundLog().rend(); ++it) {
        std::string f = it->file.substr(it->file.find_last_of('/') + 1);
        if (f != "tap on the sight word_Tovian.mp3" && f.ends_with("_Tovian.mp3") &&
            it->file.find("freesounds") != std::string::npos)
            return f.substr(0, f.size() - std::string_view("_Tovian.mp3").size());
    }
    return {};
}

TEST_F(TapGame, ANewOptionCanBeTriedAgainAfterItsWrongAnimationAndTheGameEndsOnce)
{
    present({"tap on the sight word", "the", "and", "said", "was"});
    start(gameElement("SightWord", 2, {"the,and,said,was"}), 3);
    run(4);  // the instruction chain: the phrase, then the word
    std::string word = heardWord(*e);
    int right = find(word);
    ASSERT_NE(right, 0) << word;
    int wrong = right % 3 + 1;

    tap(option(wrong));
    EXPECT_EQ(option(wrong).currentFrame(), 3);
    tap(option(wrong));  // ignored while the wrong animation plays
    run(1);
    EXPECT_EQ(option(wrong).currentFrame(), 1);
    tap(option(wrong));  // taken again: the wrong animation plays once more
    EXPECT_EQ(option(wrong).currentFrame(), 3);

    tap(option(right));  // while the wrong animation still plays
    EXPECT_EQ(option(right).currentFrame(), 2);
    EXPECT_TRUE(movie.root().at("mainAct.bg.star").visible());
    run(0.9);  // the wrong animation ends after the answer: plain again, but out of play
    EXPECT_EQ(option(wrong).currentFrame(), 1);
    tap(option(wrong));
    EXPECT_EQ(option(wrong).currentFrame(), 1);
    run(0.9);  // the answer voice ends: the round-end celebration
    EXPECT_TRUE(movie.root().child("miniconfity").visible());
    EXPECT_FALSE(home.mouseEnabled());
    run(1);
    EXPECT_TRUE(home.mouseEnabled());
    EXPECT_EQ(header(), "Tap on the ");

    run(4);
    right = find(heardWord(*e));
    tap(option(right));
    run(1.7);
    EXPECT_TRUE(movie.root().child("victoryAnimation").visible());
    EXPECT_FALSE(home.visible());
    run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(home.visible());
    EXPECT_EQ(e->live(), Engine::Live{.events = 1});
}

TEST_F(TapGame, AnOldOptionIsOutForTheRoundOnceTappedWrongly)
{
    start(gameElement("AnalogDigital", 1, {"3:30,9:45,12:00"}), 3);
    std::string time = movie.root().at("mainAct.bg.QuestionBox.txt").text();
    // The hands are the child's way to the answer: 6 degrees a minute, 30 an hour and a half a
    // minute.
    int right = 0;
    for (int i = 1; i <= 3; ++i) {
        double big = option(i).child("big").rotation(), small = option(i).child("small").rotation();
        if (textOf(i) == "9:45") {
            EXPECT_DOUBLE_EQ(big, -90);
            EXPECT_DOUBLE_EQ(small, -67.5);
        }
        if (textOf(i) == "3:30") {
            EXPECT_DOUBLE_EQ(big, 180);
            EXPECT_DOUBLE_EQ(small, 105);
        }
        if (textOf(i) == time) right = i;
    }
    ASSERT_NE(right, 0);
    int wrong = right % 3 + 1;
    double x = option(wrong).x();

    tap(option(wrong));
    double furthest = x;
    for (int frame = 0; frame < 20; ++frame) {
        run(1.0 / 24);
        furthest = std::max(furthest, option(wrong).x());
    }
    EXPECT_GT(furthest, x + 15);  // it shook
    EXPECT_DOUBLE_EQ(option(wrong).x(), x);
    size_t sounds = e->soundLog().size();
    tap(option(wrong));
    EXPECT_EQ(e->soundLog().size(), sounds);  // not even the tap sound: it takes no taps
    tap(option(right));
    EXPECT_EQ(option(right).currentFrame(), 1);  // the old template keeps its look
    run(4);
    EXPECT_EQ(ends, 1);
    auto [first, second] = games::timeVoices(time);
    EXPECT_TRUE(asked("zz_Games/" + first + "_Tovian.mp3"));
    EXPECT_TRUE(asked("zz_Games/" + second + "_Tovian.mp3"));
}

TEST_F(TapGame, ATapDuringTheFirstInstructionEndsTheChain)
{
    present({"tap on the words which blend with..."});
    start(gameElement("blends", 3, {"black,frog,snake,star,tree"}), 3);
    run(0.5);
    EXPECT_TRUE(e->playingSounds().size() >= 1);
    tap(option(1));
    run(3);
    for (auto& s : e->soundLog()) EXPECT_EQ(s.file.find("zz_Games/"), std::string::npos) << s.file;
}

TEST_F(TapGame, TheHeaderShowsTheQuestionAndItsKeyText)
{
    start(gameElement("10difference", 3, {"20,60"}, "What is 10"), 3);
    std::string h = header();
    EXPECT_TRUE(h.starts_with("What is 10 less than ") || h.starts_with("What is 10 more than "))
        << h;
    // The question comes down from a header's height above and rests where the movie put it.
    // The header is a tenth of the screen high; the question comes down from that far above.
    Clip top = movie.root().child("topheader"), question = top.child("question");
    EXPECT_NEAR(top.x(), 512, 1e-9);
    EXPECT_NEAR(question.y(), -0.1 * 768, 1e-6);
    run(0.25);
    EXPECT_GT(question.y(), -0.1 * 768 + 20);
    EXPECT_LT(question.y(), -20);
    run(0.5);
    EXPECT_NEAR(question.y(), 6, 1e-9);
    EXPECT_NEAR(top.height(), 0.1 * 768, 1e-6);
}

TEST_F(TapGame, AnUnknownTypeIsLoggedAndEndsTheItem)
{
    start(gameElement("NoSuchQuiz", 3, {"a,b,c"}), 3);
    EXPECT_EQ(ends, 0);
    run(0.2);
    EXPECT_EQ(ends, 1);
    bool logged = std::any_of(e->problems().begin(), e->problems().end(), [](auto& p) {
        return p.message.find("NoSuchQuiz") != std::string::npos;
    });
    EXPECT_TRUE(logged);
}

TEST_F(TapGame, TeardownBeforeSetHomeAndDuringACelebrationLeavesNothingRunning)
{
    game = games::Registry::instance().find("Gen", "Gen_TapOnCorrectAnswer")->make(*e);
    e->play(owner, dir / "freesounds" / "x.mp3");
    game->removeAllStuff();
    EXPECT_TRUE(e->playingSounds().empty());

    present({"tap on the sight word", "the", "and", "said", "was"});
    start(gameElement("SightWord", 1, {"the,and,said,was"}), 3);
    run(4);
    tap(option(find(heardWord(*e))));
    run(1.7);
    ASSERT_TRUE(movie.root().child("victoryAnimation").visible());
    game->removeAllStuff();
    run(5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(e->live(), Engine::Live{.events = 1});
}

}  // namespace
}  // namespace rz
