// The hungry snake: its steering geometry, its header marks, its level order, and levels played
// by holding a finger on the fruits.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../base/headless_game.h"
#include "games/Gen/jumping/HungrySnake.h"

namespace rz::games {
namespace {

using build::At;
using build::MovieBuilder;

// Checks the snake's pure functions against small tables first, then plays levels in a headless
// game. The played tests share one path: snakeMovie() builds the scene, object() builds each
// level, start() loads both, and run() lets time pass before any clip is looked up. SnakeGame then
// finds fruits by their label and holds a finger on them, and the tests read the result from the
// tiles, the sounds heard and the count of endings. The row of tiles must be fetched again for
// each level.
TEST(SnakeHeader, ColoursFromTheFirstMarkToTheLast)
{
    struct Case
    {
        // The text without its marks is shown, and begin and end are a half-open range: in "Eat
        // the odd numbers", 8 to 11 covers "odd". In the last row the end is the last mark's place
        // in the marked text less one, 12 - 1 = 11, while the shown text has nine characters, so
        // its word is left empty to skip the substring check.
        std::string_view text, shown;
        int begin, end;
        bool coloured;
        std::string_view colouredWord;
    } cases[] = {
        {"Eat the #odd# numbers", "Eat the odd numbers", 8, 11, true, "odd"},
        {"#cat#", "cat", 0, 3, true, "cat"},
        {"no marks here", "no marks here", 0, 0, false, ""},
        {"a #b# and #c#", "a b and c", 2, 11, true, ""},
    };
    for (auto& c : cases) {
        MarkedText m = markedSpan(c.text);
        EXPECT_EQ(m.shown, c.shown) << c.text;
        EXPECT_EQ(m.coloured, c.coloured) << c.text;
        // Without colour the range has no meaning, so its ends are not compared.
        if (!c.coloured) continue;
        EXPECT_EQ(m.begin, c.begin) << c.text;
        EXPECT_EQ(m.end, c.end) << c.text;
        // A word marked on both sides is coloured exactly.
        if (!c.colouredWord.empty()) {
            EXPECT_EQ(m.shown.substr(size_t(m.begin), size_t(m.end - m.begin)), c.colouredWord);
        }
    }
}

TEST(SnakeLevels, MoreObjectsThanLevelsPlayARunThatNeverReachesTheLast)
{
    // A fixed seed makes a failing draw repeat on the next run.
    Random r(3);
    for (int i = 0; i < 50; ++i) {
        // Six objects for five levels leave one start only: from 0 the run plays 0 to 4, and
        // object 5 is never reached.
        auto [order, start] = snakeLevelOrder(r, 6, 5);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // With nine objects the latest start is 3, which plays 3 to 7 and still leaves out object
        // 8.
        auto [order2, start2] = snakeLevelOrder(r, 9, 5);
        EXPECT_GE(start2, 0);
        EXPECT_LE(start2, 3);
    }
    // With as many objects as levels all of them are played, in an order that may be shuffled, so
    // the contents are compared as a set.
    auto [all, first] = snakeLevelOrder(r, 5, 5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(SnakeSteering, TurnsFifteenDegreesAFrameAndSnapsWhenClose)
{
    // Screen y grows downwards, so heading 0 points down, 180 up and -90 to the right.
    EXPECT_DOUBLE_EQ(snakeHeading({0, 0}, {0, 10}), 0);  // straight down the screen
    EXPECT_DOUBLE_EQ(snakeHeading({0, 0}, {0, -10}), 180);
    EXPECT_DOUBLE_EQ(snakeHeading({0, 0}, {10, 0}), -90);
    // The last row shows why wrapping matters: from 175 to -175 the plain difference is 350, so
    // the turn does not snap although the two are 10 degrees apart. It takes a full step to 190,
    // which is -170, and so goes past the target.
    struct Case
    {
        double rotation, target, after;
        bool reached;
    } cases[] = {
        {0, 10, 10, true},         // under 15: snaps
        {0, 90, 15, false},        // larger target, short way: up
        {0, -90, -15, false},      // smaller target, short way: down
        {-90, 90, -105, false},    // exactly 180 apart, target larger: -15
        {90, -90, 105, false},     // exactly 180 apart, target smaller: +15
        {175, -175, -170, false},  // the difference is not wrapped
    };
    for (auto& c : cases) {
        auto [r, reached] = snakeTurn(c.rotation, c.target);
        EXPECT_DOUBLE_EQ(r, c.after) << c.rotation << " to " << c.target;
        EXPECT_EQ(reached, c.reached) << c.rotation << " to " << c.target;
    }
}

TEST(SnakeSteering, StepsHaveTheSpeedsLengthAndKeepTheLastForTheSamePoint)
{
    // The distance is 50 and the speed 10, so the offset (30, -40) is scaled by a fifth to (6,
    // -8).
    Point v = stepVector({0, 0}, {30, -40}, 10, {});
    EXPECT_NEAR(v.x, 6, 1e-9);
    EXPECT_NEAR(v.y, -8, 1e-9);
    EXPECT_EQ(stepVector({0, 0}, {0, 5}, 2, {}).y, 2);
    EXPECT_EQ(stepVector({0, 0}, {-5, 0}, 2, {}).x, -2);
    // Two equal points give no direction, so the last argument, the previous step, comes back
    // unchanged.
    Point kept = stepVector({1, 1}, {1, 1}, 2, {7, 8});
    EXPECT_EQ(kept.x, 7);
    EXPECT_EQ(kept.y, 8);
}

// A small snake scene: a head, three parts, four fruits, five tiles, the header and confetti.
std::string snakeMovie()
{
    MovieBuilder mb;
    // Squares are centred on their clip's origin, unlike the fruit and tile shapes below, which
    // start at the left edge.
    auto sq = [&](double s) {
        return mb.shape(build::roundRect({-s / 2, -s / 2, s, s}, 4, test::paper));
    };
    auto label = [&](double w) { return test::text(mb, w); };
    auto inside = mb.clip({}, 4);
    inside.place(sq(10));
    inside.stopAt(4);
    auto head = mb.clip({}, 3);
    head.place(sq(100));
    head.place(sq(60), "hit");
    head.place(inside, "insideHead");
    // Each frame stops, so the head stays on the frame the game puts it on instead of playing
    // through. The parts, fruits and tiles do the same.
    for (int f = 1; f <= 3; ++f) head.stopAt(f);
    auto part = mb.clip({}, 2);
    part.place(sq(80));
    part.stopAt(1).stopAt(2);
    auto fruit = mb.clip({}, 4);
    // This shape runs from the origin to (100, 100), so the fruit's position is its corner. That
    // is why the label sits at (50, 50) and why a finger must aim at the centre of the bounds.
    fruit.place(mb.shape(build::roundRect({0, 0, 100, 100}, 4, test::paper)));
    fruit.place(label(90), "label", At(50, 50));
    for (int f = 1; f <= 4; ++f) fruit.stopAt(f);
    auto tile = mb.clip({}, 3);
    tile.place(mb.shape(build::roundRect({0, -50, 100, 100}, 4, test::paper)));
    tile.place(label(90), "label", At(50, 0));
    for (int f = 1; f <= 3; ++f) tile.stopAt(f);
    auto main = mb.clip();
    for (int k = 1; k <= 5; ++k) main.place(tile, "Final" + std::to_string(k));
    // The numbered names share the prefix that fruitLabelled() searches for, so a renamed fruit
    // would no longer be found.
    for (int k = 1; k <= 4; ++k) main.place(fruit, "fruit" + std::to_string(k));
    for (int k = 1; k <= 3; ++k) main.place(part, "part" + std::to_string(k));
    main.place(head, "head");
    auto question = mb.clip();
    question.place(label(800), "txt");
    auto header = mb.clip();
    header.place(mb.shape(build::roundRect({-420, 0, 840, 90}, 20, test::paper)));
    header.place(question, "question");
    auto confetti = mb.clip({}, 6);
    confetti.place(sq(200));
    // Only the last frame stops, so once started the confetti can play through and rest there.
    confetti.stopAt(6);
    auto root = mb.clip();
    root.place(sq(768), "bg");
    root.place(main, "mainAct");
    root.place(header, "topheader");
    // One confetti symbol is placed twice, and the two clips are told apart by name only.
    root.place(confetti, "miniconfity");
    root.place(confetti, "finalconfity");
    mb.setRoot(root);
    return mb.bytes();
}

// Makes one level. The question is the element's text, a comma list in which "_" is a blank:
// "c,_,t" gives three tiles with the middle one to fill. The options become the fruit labels, and
// the answers are the ones that count as right.
XmlElement object(std::string question, std::string options, std::string answers)
{
    return {"OBJECT",
            {{"OPTIONS", options},
             {"RIGHTANS", answers},
             {"startno", "1"},
             {"snakeLength", "3"},
             {"highlightLetterQues", "true"},
             {"questag", "Spell #it#"},
             {"rightwrongfinal", "/eat.mp3,/wrong.mp3,,/first.mp3#/second.mp3,/music.mp3"}},
            {},
            question};
}

struct SnakeGame : test::HeadlessGame
{
    Clip area() const { return movie.root().child("mainAct"); }
    Clip fruitLabelled(const std::string& text) const
    {
        // Eaten fruits are hidden and are skipped here, so a label is found only while it can
        // still be eaten. If none matches, the empty clip returned tests false.
        for (const Clip& f : area().childrenNamedLike("fruit"))
            if (f.visible() && f.child("label").text() == text) return f;
        return {};
    }
    // The scene has no QuestionMC of its own; it appears while the game runs, so call this after
    // start() and some run().
    std::vector<Clip> row() const { return area().child("QuestionMC").children(); }
    // Holds a finger on the fruit until the snake has eaten it, then lets go.
    void eat(const std::string& text)
    {
        Clip f = fruitLabelled(text);
        // A failed assertion leaves only eat(), not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(f) << "no fruit " << text;
        Point p = f.bounds(Clip()).centre();
        e->pointerDown(p);
        // At most 400 frames, a little over 13 seconds, so a snake that never arrives fails the
        // check below instead of hanging the test.
        for (int i = 0; i < 400 && f.visible(); ++i) run(1.0 / 30);
        e->pointerUp(p);
        EXPECT_FALSE(f.visible()) << text << " was not eaten";
        // Gives the game a second to react to the eaten fruit before the caller checks tiles or
        // sounds.
        run(1);
    }
};

TEST_F(SnakeGame, AnAnswerFillsTheBlankAndNotTheGivenTileThatShowsTheSameLetter)
{
    XmlElement g{"Game", {{"name", "Rozuv2_Test"}, {"LOOP", "1"}, {"scalingMC", "0.1"}}, {}, ""};
    // The given "o" at index 1 equals the answer for the blank at index 2, so a fill that searched
    // by letter alone could pick the wrong tile.
    g.children.push_back(object("b,o,_,k", "o,a,e,i", "o"));
    start("Gen_HungrySnake", snakeMovie(), g);
    run(2);
    auto tiles = row();
    ASSERT_EQ(tiles.size(), 4u);
    // Frame 3 marks the blank that is next to fill, while a given tile stays on frame 1.
    EXPECT_EQ(tiles[1].currentFrame(), 1) << "a given tile is never the next to fill";
    EXPECT_EQ(tiles[2].currentFrame(), 3);
    EXPECT_FALSE(tiles[2].child("label").visible());
    eat("o");
    EXPECT_TRUE(tiles[2].child("label").visible());
    EXPECT_DOUBLE_EQ(tiles[2].alpha(), 1);
    run(12);
    auto h = heard();
    // The whole word is spoken at the end, made from the given letters and the one filled in: b,
    // o, o, k.
    EXPECT_NE(
        std::find_if(h.begin(), h.end(), [](auto& f) { return f.ends_with("/book_Tovian.mp3"); }),
        h.end());
    EXPECT_EQ(ends, 1);
}

TEST_F(SnakeGame, AGivenItemShowsOnATileThatAnEarlierLevelLeftHidden)
{
    // Three objects for two levels allow only start 0, so the first two are played in the order
    // written, which this test relies on.
    XmlElement g{
        "Game",
        {{"name", "Rozuv2_Test"}, {"LOOP", "2"}, {"scalingMC", "0.1"}, {"GameType", "random"}},
        {},
        ""};
    g.children.push_back(object("_,_", "x,y,z", "x,y"));
    g.children.push_back(object("d,o", "d,o,g", "d"));
    g.children.push_back(object("a,b", "a,b", "a"));  // never played: more OBJECTs than levels
    start("Gen_HungrySnake", snakeMovie(), g);
    run(2);
    auto first = row();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FALSE(first[1].child("label").visible());
    // The second answer is eaten before the first, so both must be accepted in either order.
    eat("y");
    // Eating in this mode reveals nothing.
    EXPECT_FALSE(first[1].child("label").visible());
    eat("x");
    run(12);
    auto second = row();
    ASSERT_EQ(second.size(), 2u);
    // Index 1 was a hidden blank in the first level and is a given letter now, so its label must
    // have been made visible again.
    EXPECT_EQ(second[1].child("label").text(), "o");
    EXPECT_TRUE(second[1].child("label").visible());
    EXPECT_DOUBLE_EQ(second[1].alpha(), 1);
}

TEST_F(SnakeGame, AWrongFruitMovesAwayAndCountsNothing)
{
    XmlElement g{"Game", {{"name", "Rozuv2_Test"}, {"LOOP", "1"}, {"scalingMC", "0.1"}}, {}, ""};
    g.children.push_back(object("c,_,t", "a,e,i", "a"));
    start("Gen_HungrySnake", snakeMovie(), g);
    run(2);
    Clip wrong = fruitLabelled("e");
    Point was = wrong.position();
    Point p = wrong.bounds(Clip()).centre();
    // The finger is held by hand here because eat() expects the fruit to vanish, and a wrong one
    // must stay.
    e->pointerDown(p);
    auto h = heard();
    // Ends at the first frame in which the fruit has moved.
    for (int i = 0; i < 400 && wrong.position() == was; ++i) run(1.0 / 30);
    e->pointerUp(p);
    EXPECT_NE(wrong.position(), was);
    EXPECT_TRUE(wrong.visible());
    h = heard();
    EXPECT_NE(std::find_if(h.begin(), h.end(),
                           [](auto& f) { return f.ends_with("y_activities/wrong.mp3"); }),
              h.end());
    // The blank is still the next to fill, so the wrong fruit used up no turn, and the right one
    // can still finish the level.
    EXPECT_EQ(row()[1].currentFrame(), 3);
    eat("a");
    run(12);
    EXPECT_EQ(ends, 1);
}

TEST_F(SnakeGame, VoicedLevelsCelebrateAfterTheLastAnswerSpeaksAndTheGameEndsAfterLoop)
{
    XmlElement g{
        "Game",
        {{"name", "Rozuv1_StarWords"}, {"LOOP", "2"}, {"scalingMC", "0.1"}, {"GameType", "random"}},
        {},
        ""};
    for (const char* w : {"go", "up"}) {
        XmlElement o = object("w,o,r,d", std::string(w) + ",no,at", w);
        // Attributes are a list of pairs, so the value set by object() is changed in place rather
        // than added a second time under the same key.
        for (auto& [k, v] : o.attributes)
            if (k == "highlightLetterQues") v = "false";
        o.attributes.push_back({"hitterSound", std::string("/") + w + "_Tovian.mp3"});
        g.children.push_back(o);
    }
    start("Gen_HungrySnake", snakeMovie(), g);
    run(2);
    Clip mini = movie.root().child("miniconfity");
    // The two levels come in either order.
    std::string first = fruitLabelled("go") ? "go" : "up";
    eat(first);
    auto h = heard();
    EXPECT_NE(std::find_if(h.begin(), h.end(),
                           [&](auto& f) { return f.ends_with("/" + first + "_Tovian.mp3"); }),
              h.end());
    run(12);
    EXPECT_EQ(ends, 0) << "one level of two is played";
    EXPECT_FALSE(mini.visible()) << "the round's confetti is put away for the next level";
    eat(first == "go" ? "up" : "go");
    run(12);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(home.visible()) << "the home button stays for the whole game";
}

}  // namespace
}  // namespace rz::games
