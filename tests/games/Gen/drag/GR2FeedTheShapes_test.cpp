// The rozuv-2 feeding game: its draws over many seeds, and play on a small two-board movie.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "drag_fixture.h"
#include "games/Gen/drag/GR2FeedTheShapesRounds.h"

namespace rz {
namespace {

using build::At;
using test::element;
namespace gf = games::gr2feed;

// Lets setupOf choose the kind of draw from the element, then checks 200 rounds against the rules
// of that kind. Four different values are required of every kind; the rest depends on how keys and
// values belong together.
TEST(GR2FeedRounds, EachDrawGivesWhatItsMovieHoldsAndComparesAlike)
{
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> attrs;
        std::vector<std::string> lists;
        gf::Draw draw;
    };
    // Two lists without flags are sorted into two boxes, and one list without flags is matched
    // pair by pair. BOTHSAME or TWOOPT asks for values that share a key, and COMPARE on top of
    // BOTHSAME for a comparison. In an entry such as "x#1" the key stands before the # and the
    // value after it.
    const std::vector<Case> cases = {
        {{{"name", "A"}}, {"Living,dog,cat,fish", "Not living,rock,cup,car"}, gf::Draw::TwoLists},
        {{{"name", "B"}}, {"c_t#a,p_g#i,d_g#o,s_n#u"}, gf::Draw::PairMatch},
        {{{"name", "C"}, {"BOTHSAME", "true"}}, {"x#1,x#2,y#3,y#4,z#5,z#6"}, gf::Draw::SameKey},
        {{{"name", "C"}, {"TWOOPT", "true"}}, {"x#1,x#2,y#3,y#4"}, gf::Draw::SameKey},
        {{{"name", "D"}, {"BOTHSAME", "true"}, {"COMPARE", "true"}},
         {"big than a#1,big than a#2,small than a#3,small than a#4,big than b#5,big than b#6,small "
          "than b#7,"
          "small than b#8"},
         gf::Draw::Comparison},
    };
    for (auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> children;
        for (auto& l : c.lists) children.push_back({"OPTION", l});
        XmlElement g = element(c.attrs, children);
        gf::Setup s = gf::setupOf(g);
        // An ASSERT, because the checks below branch on c.draw and would mean nothing for a round
        // of another kind.
        ASSERT_EQ(s.draw, c.draw) << c.lists[0];
        Random r(4);
        for (int i = 0; i < 200; ++i) {
            // A fresh pool for each round, so the rounds are independent. The TWOOPT case has only
            // four entries, which is a single round's worth.
            gf::Pool pool = gf::poolOf(g);
            gf::Round round = gf::drawRound(s, r, pool, 4);
            ASSERT_EQ(round.values.size(), 4u);
            std::set<std::string> distinct(round.values.begin(), round.values.end());
            EXPECT_EQ(distinct.size(), 4u);
            if (c.draw == gf::Draw::TwoLists) {
                // The two boxes show the two lists' names, in either order.
                EXPECT_EQ(std::set<std::string>(round.keys.begin(), round.keys.end()).size(), 2u);
                int fromA = 0;
                for (auto& v : round.values) {
                    // The search starts at begin() + 1 because the first element of the list is
                    // its name, not an item.
                    bool a = std::find(round.listA.begin() + 1, round.listA.end(), v) !=
                             round.listA.end();
                    bool b = std::find(round.listB.begin() + 1, round.listB.end(), v) !=
                             round.listB.end();
                    // The value must come from exactly one list: being in both is as wrong as
                    // being in neither.
                    EXPECT_NE(a, b) << v;
                    fromA += a;
                }
                EXPECT_EQ(fromA, 2);
                continue;
            }
            // Here each value has a key of its own, so the rules below about two shared keys do
            // not apply.
            if (c.draw == gf::Draw::PairMatch) {
                EXPECT_EQ(round.keys.size(), 4u);
                continue;
            }
            ASSERT_EQ(round.drawn.size(), 4u);
            EXPECT_NE(round.keys[0], round.keys[1]);
            // Four entries over two keys must come out as two each. A key that no drawn entry has
            // reads as 0 from the map and fails the check.
            std::map<std::string, int> perKey;
            for (auto& e : round.drawn) ++perKey[gf::keyOf(e)];
            for (auto& k : round.keys) EXPECT_EQ(perKey[k], 2) << k;
            if (c.draw == gf::Draw::Comparison) {
                // Both boxes must compare with the same thing in different ways: "big than a" goes
                // with "small than a", but not with "big than b", where a value could not be
                // judged between the two.
                auto a = gf::comparingOf(round.keys[0]), b = gf::comparingOf(round.keys[1]);
                EXPECT_EQ(a.reference, b.reference);
                EXPECT_NE(a.comparison, b.comparison);
            }
        }
    }
}

TEST(GR2FeedRounds, BothSameRoundsNeverDrawAnEntryTwice)
{
    // Four keys with four entries each make sixteen, and three rounds use twelve. Even if two
    // rounds empty a and b, c and d are left for the third.
    XmlElement g = element(
        {{"name", "X"}, {"BOTHSAME", "true"}},
        {{"OPTION", "a#1,a#2,a#3,a#4,b#5,b#6,b#7,b#8,c#9,c#10,c#11,c#12,d#13,d#14,d#15,d#16"}});
    gf::Setup s = gf::setupOf(g);
    ASSERT_TRUE(gf::checkData(g, 4, 2, 3).empty());
    for (uint64_t seed = 1; seed < 60; ++seed) {
        Random r(seed);
        // Made once per seed and kept across its rounds, so that what removeDrawn takes out stays
        // out. A pool made inside the round loop would offer the same entries again.
        gf::Pool pool = gf::poolOf(g);
        std::set<std::string> seen;
        for (int round = 0; round < 3; ++round) {
            gf::Round rd = gf::drawRound(s, r, pool, 4);
            ASSERT_EQ(rd.drawn.size(), 4u) << seed;
            for (auto& e : rd.drawn) EXPECT_TRUE(seen.insert(e).second) << e;
            gf::removeDrawn(pool, rd);
        }
    }
}

TEST(GR2FeedRounds, DataChecks)
{
    // Three rounds of pairs from two keys of four entries cannot all be drawn.
    EXPECT_FALSE(gf::checkData(element({{"BOTHSAME", "true"}},
                                       {{"OPTION", "a#1,a#2,a#3,a#4,b#5,b#6,b#7,b#8"}}),
                               4, 2, 3)
                     .empty());
    // Eight entries are exactly two rounds of four, so two rounds pass; a third would need twelve.
    EXPECT_TRUE(gf::checkData(element({{"BOTHSAME", "true"}},
                                      {{"OPTION", "a#1,a#2,a#3,a#4,b#5,b#6,b#7,b#8"}}),
                              4, 2, 2)
                    .empty());
    // Pair matching: a value in two entries, and options no box takes without WrongOption.
    EXPECT_FALSE(gf::checkData(element({}, {{"OPTION", "a#1,b#1,c#2"}}), 3, 3, 1).empty());
    EXPECT_FALSE(gf::checkData(element({}, {{"OPTION", "a#1,b#2,c#3,d#4"}}), 4, 3, 1).empty());
    EXPECT_TRUE(
        gf::checkData(element({{"WrongOption", "1"}}, {{"OPTION", "a#1,b#2,c#3,d#4"}}), 4, 3, 1)
            .empty());
    // Pairs: a value under two keys.
    EXPECT_FALSE(
        gf::checkData(element({{"BOTHSAME", "true"}}, {{"OPTION", "a#1,a#2,b#2,b#3,c#4,c#5"}}), 4,
                      2, 1)
            .empty());
    // Two-list sorting: an item in both lists.
    EXPECT_FALSE(
        gf::checkData(element({}, {{"OPTION", "A,x,y"}, {"OPTION", "B,y,z"}}), 4, 2, 1).empty());
}

// Two boards that show keys, each with a monster of its own, a free monster, and four picture
// options with a frame per value.
std::string boardsMovie(const std::vector<std::string>& values)
{
    build::MovieBuilder mb;
    // The pirate has no stop on its last frame, unlike the star further down. The monster places
    // it anew on each of its three labelled frames, one for each mood.
    auto pirate = mb.clip({}, 24);
    pirate.place(test::box(mb, 100, 160));
    auto monster = mb.clip({}, 3);
    for (int f = 1; f <= 3; ++f) monster.place(pirate, "pirate", {}, f, f);
    monster.label(1, "idle").label(2, "victory").label(3, "wrong");
    for (int f = 1; f <= 3; ++f) monster.stopAt(f);

    auto board = mb.clip();
    board.place(test::box(mb, 260, 140));
    board.place(test::withText(mb, "txt", 240), "_inner");
    // Each board has a child simply called "monster", apart from the free "monster1" placed in the
    // area below, so a test can look at each reaction separately.
    board.place(monster, "monster", At(0, 120));

    auto option = mb.clip({}, int(values.size()));
    option.place(test::box(mb, 150, 150));
    option.place(test::withText(mb, "txt"), "_inner");
    // Frames count from 1 and values from 0, so values[0] labels frame 1. The label is how a test
    // learns which value an option shows. The stops on every frame keep an option on the value it
    // was given.
    for (size_t i = 0; i < values.size(); ++i) option.label(int(i) + 1, values[i]);
    for (int f = 1; f <= option.frameCount(); ++f) option.stopAt(f);

    auto star = mb.clip({}, 5);
    star.place(test::box(mb, 40, 40));
    star.stopAt(5);

    auto area = mb.clip({}, 2);
    area.place(test::box(mb, 1024, 768), "backdrop");
    // Puts a clip on frame 2 only. Frame 1 of the area has nothing but the backdrop.
    auto play = [&](build::SymbolId s, std::string_view name, At at) {
        area.place(s, name, at, 2, 2);
    };
    play(board, "board1", At(-250, 100));
    play(board, "board2", At(250, 100));
    play(monster, "monster1", At(0, 300));
    for (int i = 0; i < 4; ++i)
        play(option, "optn" + std::to_string(i + 1), At(-330 + 220 * i, -250));
    play(test::withText(mb, "txt", 600), "question", At(0, -360));
    play(star, "matchAnim1", {});
    area.stopAt(1).stopAt(2);
    auto root = mb.clip();
    root.place(area, "mainAct");
    mb.setRoot(root);
    return mb.bytes();
}

struct GR2Feed : test::DragGame
{
    Clip option(int i) const { return at("mainAct.optn" + std::to_string(i)); }
    Clip board(int i) const { return at("mainAct.board" + std::to_string(i)); }
    std::string key(int i) const { return board(i).at("_inner.txt").text(); }
    std::string value(int i) const { return option(i).frameLabel().value_or(""); }
    // home maps a value to its key. With two boards holding two different keys, whatever does not
    // belong to board 1 belongs to board 2. A value missing from home throws from at() instead of
    // being given a board.
    int boardOf(int o, const std::map<std::string, std::string>& home) const
    {
        return key(1) == home.at(value(o)) ? 1 : 2;
    }
};

TEST_F(GR2Feed, EachWrongReactionEndsItsOwnBoardsMonster)
{
    std::vector<std::string> values{"rock", "coin", "leaf", "duck"};
    // The element has just four entries, two per key, so a round must use all of them and the map
    // below knows every value that can appear.
    start("Gen_GR2FeedTheShapes", boardsMovie(values),
          element({{"name", "T"}, {"TWOOPT", "true"}, {"GAMERUN", "0"}, {"BGSOUND", "Tune"}},
                  {{"OPTION", "sinks#rock,sinks#coin,floats#leaf,floats#duck"}}));
    std::map<std::string, std::string> home{
        {"rock", "sinks"}, {"coin", "sinks"}, {"leaf", "floats"}, {"duck", "floats"}};
    // 0 means not found yet, which is possible because options count from 1. Two options belong to
    // each board, so the loop finds a wrong one for both.
    int wrongFor1 = 0, wrongFor2 = 0;
    for (int o = 1; o <= 4; ++o) {
        if (boardOf(o, home) == 2 && !wrongFor1) wrongFor1 = o;
        if (boardOf(o, home) == 1 && !wrongFor2) wrongFor2 = o;
    }
    // The second mistake follows 0.1 seconds after the first, so the two reactions overlap. If the
    // second took over the first one's wait, board 1's monster would not get back to frame 1.
    drag(option(wrongFor1), board(1));
    run(0.1);
    drag(option(wrongFor2), board(2));
    EXPECT_EQ(board(1).child("monster").currentLabel(), "wrong");
    EXPECT_EQ(board(2).child("monster").currentLabel(), "wrong");
    run(1.2);
    EXPECT_EQ(board(1).child("monster").currentFrame(), 1);
    EXPECT_EQ(board(2).child("monster").currentFrame(), 1);

    for (int o = 1; o <= 4; ++o) drag(option(o), board(boardOf(o, home)));
    EXPECT_EQ(ends, 0);  // the round ends with the free monster's cheer, not at the drop
    run(1.5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

TEST_F(GR2Feed, TheMatchStarWaitsHiddenAndPlaysOnTheTargetOfARightDrop)
{
    std::vector<std::string> values{"rock", "coin", "leaf", "duck"};
    start("Gen_GR2FeedTheShapes", boardsMovie(values),
          element({{"name", "T"}, {"TWOOPT", "true"}, {"BGSOUND", "Tune"}},
                  {{"OPTION", "sinks#rock,sinks#coin,floats#leaf,floats#duck"}}));
    std::map<std::string, std::string> home{
        {"rock", "sinks"}, {"coin", "sinks"}, {"leaf", "floats"}, {"duck", "floats"}};
    Clip star = at("mainAct.matchAnim1");
    run(1);
    EXPECT_FALSE(star.visible());
    // The loop ends because two of the four options belong to board 2. That board stands at (250,
    // 100), away from where the movie places the star, so equal positions prove that the star was
    // moved.
    int o = 1;
    while (boardOf(o, home) != 2) ++o;
    drag(option(o), board(2));
    EXPECT_TRUE(star.visible());
    EXPECT_EQ(star.position(), board(2).position());
    run(0.5);
    EXPECT_FALSE(star.visible());
}

TEST_F(GR2Feed, ALabelThatWouldLeadOutOfTheSoundFolderIsNotVoiced)
{
    // The first value serves both as a frame label and as a value in the OPTION list, so the odd
    // path reaches the game from the movie and from the data alike.
    std::vector<std::string> values{"../../up", "coin", "leaf", "duck"};
    start("Gen_GR2FeedTheShapes", boardsMovie(values),
          element({{"name", "T"}, {"TWOOPT", "true"}, {"BGSOUND", "Tune"}, {"wordSnd", "word"}},
                  {{"OPTION", "sinks#../../up,sinks#coin,floats#leaf,floats#duck"}}));
    std::map<std::string, std::string> home{
        {"../../up", "sinks"}, {"coin", "sinks"}, {"leaf", "floats"}, {"duck", "floats"}};
    for (int o = 1; o <= 4; ++o) drag(option(o), board(boardOf(o, home)));
    // Shows that values are voiced at all. Without it the search for "/../" would also pass if
    // nothing had been heard.
    bool coin = false;
    for (auto& f : heard()) {
        EXPECT_EQ(f.find("/../"), std::string::npos) << f;
        coin |= f.ends_with("freesounds/coin_Pryl.mp3");
    }
    EXPECT_TRUE(coin);
}

TEST_F(GR2Feed, LeavingMidDragOrDuringTheWatchLeavesNothingRunning)
{
    std::vector<std::string> values{"rock", "coin", "leaf", "duck"};
    auto g = element({{"name", "T"}, {"TWOOPT", "true"}, {"GAMERUN", "2"}, {"BGSOUND", "Tune"}},
                     {{"OPTION", "sinks#rock,sinks#coin,floats#leaf,floats#duck"}});
    start("Gen_GR2FeedTheShapes", boardsMovie(values), g);
    drag(option(1), board(1));  // right or wrong, the free monster reacts
    // Only 0.05 seconds pass, so the reaction to the first drop is still going when the second
    // option is picked up. The game is thus left with a reaction and a drag both open.
    run(0.05);
    press(option(2));
    ASSERT_TRUE(option(2).dragging());
    game->removeAllStuff();
    // The pointer goes on moving and is released after the game has been left, as a real finger
    // would. The three seconds that follow give any remaining timer the chance to fire, which
    // would show in quiet() or in ends.
    e->pointerMove({0, 0});
    e->pointerUp({0, 0});
    run(3);
    EXPECT_TRUE(quiet());
    EXPECT_FALSE(option(2).dragging());
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace rz
