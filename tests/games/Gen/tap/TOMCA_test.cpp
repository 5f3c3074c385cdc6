// The draws of tap-on-all, over many seeds and every activity the app ships, judged by what the
// values mean.

#include <gtest/gtest.h>

#include <set>

#include "declared.h"
#include "games/Gen/tap/TOMCA.h"
#include "games/base/text_parts.h"

namespace rz::games::tomca {
namespace {

// What makes a value right, worked out apart from the game's own judge.
bool meant(const Activity& a, const Data& d, const Round& r, const std::string& v)
{
    switch (a.draw) {
        case Draw::EvenOdd:
            // Two truths are compared, so any type other than "EVEN" asks for odd numbers: 7 gives
            // false on both sides and is right.
            return (std::stoi(v) % 2 == 0) == (r.ODDEVENTYPE == "EVEN");
        case Draw::Threshold:
            // Both comparisons are strict, so the limit itself is wrong in either mode.
            return r.ODDEVENTYPE == "above" ? std::stoi(v) > r.MultipleOF
                                            : std::stoi(v) < r.MultipleOF;
        case Draw::Lists: {
            auto& right = d.lists[0];
            return std::find(right.begin(), right.end(), v) != right.end();
        }
        case Draw::Blend: {
            // The header is the question, a space and the blend. "Tap on the " has 11 characters,
            // so the cut at 12 of "Tap on the  bl" leaves "bl".
            std::string blend = r.header.substr(d.Question.size() + 1);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test: "black" passes and "able" does not.
            return v.rfind(blend, 0) == 0;
        }
    }
    // Reached only by a draw without a case above, which would count every value as wrong.
    return false;
}

// The rounds are judged twice, by the game's own judge and by the one above, and the two must
// agree on every object. The number of rights the round reports is then compared with the count.
TEST(TOMCARounds, EveryShippedActivityDrawsItsRightObjectsOverManySeeds)
{
    auto all = test::declaredActivities("TOMCA.xml");
    // Together with the count of types at the end, this holds that each declared activity has a
    // type of its own; adding one means raising both numbers.
    ASSERT_EQ(all.size(), 18u);
    std::set<std::string_view> types;
    for (auto& decl : all) {
        const Activity* a = findActivity(activities(), decl.game.attr("TYPE"));
        ASSERT_NE(a, nullptr) << decl.game.attr("name");
        types.insert(a->type);
        Data d = dataOf(decl.game);
        int n = decl.activity.intAttr("objects");
        EXPECT_EQ(checkData(*a, d, n, decl.game.intAttr("LOOP")), std::vector<std::string>{});
        std::set<std::string> games;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            Random random(seed);
            Round r = drawRound(*a, random, d, n);
            SCOPED_TRACE(decl.game.attr("name") + " seed " + std::to_string(seed));
            ASSERT_EQ(r.trouble, "");
            ASSERT_GE(r.rights, 3);
            // At least two objects must be wrong. With 5 objects the two bounds meet, so exactly 3
            // are right.
            ASSERT_LE(r.rights, n - 2);
            ASSERT_EQ(int(r.optionArray.size()), n);
            ASSERT_EQ(std::set<std::string>(r.optionArray.begin(), r.optionArray.end()).size(),
                      size_t(n));
            int right = 0;
            for (auto& v : r.optionArray) {
                ASSERT_EQ(isRight(*a, r, v), meant(*a, d, r, v)) << v;
                right += meant(*a, d, r, v);
                if (a->draw == Draw::Threshold) {
                    // The limit is neither above nor below itself, so it may not be offered at
                    // all.
                    ASSERT_NE(v, std::to_string(r.MultipleOF));
                }
            }
            ASSERT_EQ(right, r.rights);
            std::string game;
            // The objects are joined in their order, so the same objects laid out otherwise make
            // another round.
            for (auto& v : r.optionArray) game += v + ",";
            games.insert(game);
        }
        EXPECT_GE(games.size(), 100u);
    }
    EXPECT_EQ(types.size(), 18u);
}

TEST(TOMCARounds, HeadersColourTheirKeyAndVoicesNameIt)
{
    struct Case
    {
        std::string type, question, question2;
        std::vector<std::string> lists;
        std::string header, coloured;
        std::vector<Voice> voices;
    };
    const Case cases[] = {
        {"NUMBER50",
         "",
         "",
         {"4,4"},
         "Tap on all the numbers which are more than 40",
         "more than 40",
         {{"tap on all the numbers which are more than...", Folder::Game}, {"40", Folder::Shared}}},
        {"blends",
         "Tap on the ",
         "",
         {"bl,black,blue,blob", "cl,clap,clip,clam"},
         "Tap on the  bl",
         " bl",
         {{"tap on the...", Folder::Game}, {"bl", Folder::Shared}}},
        {"2DShapes",
         "Tap on all the ",
         "2D shapes",
         {"circle,square,oval", "cube,cone,sphere"},
         "Tap on all the 2D shapes",
         " 2D shapes",
         {{"tap on all the 2d shapes", Folder::Game}}},
    };
    for (auto& c : cases) {
        const Activity* a = findActivity(activities(), c.type);
        Data d;
        for (auto& l : c.lists) d.lists.push_back(splitAt(l, ','));
        d.Question = c.question;
        d.Question2 = c.question2;
        // Search for a round of the case's mode and blend.
        bool found = false;
        // A draw may land on another mode or blend, so seeds are tried until the wanted header
        // turns up. If none of the 199 gives it, the check after the loop fails and names the
        // header.
        for (uint64_t seed = 1; seed < 200 && !found; ++seed) {
            Random r(seed);
            Round round = drawRound(*a, r, d, 5);
            if (round.header != c.header) continue;
            // The key is a half-open range in the header: in "Tap on the  bl" it runs from 11 to
            // 14 and takes the space before the blend with it.
            EXPECT_EQ(round.header.substr(size_t(round.key.begin),
                                          size_t(round.key.end - round.key.begin)),
                      c.coloured);
            EXPECT_EQ(round.instArr, c.voices);
            // The first word of a blend's list is the blend itself; it names the list and must not
            // appear among the objects.
            for (auto& v : round.optionArray) EXPECT_NE(v, "bl");
            found = true;
        }
        EXPECT_TRUE(found) << c.header;
    }
}

TEST(TOMCARounds, ADrawTheDataCannotSatisfyMakesDoAndSaysSo)
{
    const Activity* a = findActivity(activities(), "fruits");
    Data d{{{"apple", "pear"}, {"carrot", "pea"}}, "Tap on all the ", "fruits"};
    Random r(3);
    // Eight objects are asked of four different words. The round must still come back with eight,
    // with the trouble noted, and the data check must refuse the same data.
    Round round = drawRound(*a, r, d, 8);
    EXPECT_EQ(round.optionArray.size(), 8u);
    EXPECT_NE(round.trouble, "");
    EXPECT_FALSE(checkData(*a, d, 8, 3).empty());
    Data both{{{"apple", "pear", "plum", "fig"}, {"carrot", "apple", "pea"}},
              "Tap on all the ",
              "fruits"};
    // The apple stands in both lists, so it would be right and wrong at once. Exactly one problem
    // is expected, which shows that the data is otherwise sufficient for 5 objects.
    auto problems = checkData(*a, both, 5, 3);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("apple"), std::string::npos);
    // A wrong object that also is of the kind asked, or also one of the right ones.
    Data also{{{"apple", "pear", "plum", "fig"}, {"carrot", "tomato", "pea", "crab apple"}},
              "Tap on all the ",
              "fruits",
              Meanings::parse("tomato:fruits,crab apple:apple")};
    // The two kinds of overlap are worded differently: the tomato matches the name of the kind
    // asked for, the crab apple a single object of the right list.
    EXPECT_EQ(
        checkData(*a, also, 5, 3),
        (std::vector<std::string>{"tomato is also one of the fruits", "crab apple is also apple"}));
}

}  // namespace
}  // namespace rz::games::tomca
