// The feeding game's rounds, drawn over many seeds from small lists, and its judging.

#include <gtest/gtest.h>

#include <set>

#include "games/Gen/drag/FeedTheShapesRounds.h"

namespace rz::games::feed {
namespace {

// Looks the type up in the table behind activities(), so the tests use the same entries as
// findActivity does. The string_view only serves as the key and as the failure message.
const Activity& row(std::string_view type)
{
    const Activity* a = findActivity(activities(), type);
    EXPECT_NE(a, nullptr) << type;
    return *a;
}

// The label a right item belongs to, found by trying both.
int homeOf(const Activity& a, const Round& r, const std::string& item)
{
    // -1 stands for no label. The loop goes on after a match, because an item that fits the second
    // label as well would make the round ambiguous, and stopping early would hide that.
    int found = -1;
    for (int j = 0; j < 2; ++j) {
        if (isRight(a, r, item, r.labels[size_t(j)])) {
            EXPECT_EQ(found, -1) << item << " fits both labels";
            found = j;
        }
    }
    return found;
}

TEST(FeedRounds, EveryRoundGivesEachMonsterTwoOfFourDifferentItems)
{
    // The word types take two to four lists, the number types one string with two numbers. The
    // lists are kept tiny on purpose: "Metal,c,d" has just c and d to give, so a draw that repeats
    // an item or borrows one from another list shows up quickly.
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
        {"2D3DShapes", {"3D shapes,cube,cone,sphere", "2D shapes,circle,square"}},
        {"Recycling", {"Plastic,a,b", "Metal,c,d", "Paper,e,f", "Glass,g,h"}},
        {"stateofmatter", {"Solids,a,b", "Liquids,c,d", "Gases,e,f"}},
        {"spelling", {"Right,friend,said,school", "Wrong,frend,sed,skool"}},
        {"rhymingWord", {"cat,hat,bat", "bee,tree,key"}},
        {"Family", {"-at,cat,hat", "-ig,pig,dig", "-op,top,hop"}},
        {"moreless", {"3,20"}},
        {"OddEven", {"0,7"}},
        {"RoundingOff", {"2,5"}},
    };
    for (auto& [type, options] : cases) {
        const Activity& a = row(type);
        Lists lists = listsOf(options);
        // The message calls front() on the list of problems. The macro evaluates it only when the
        // check has failed, so front() is not reached on an empty list.
        ASSERT_TRUE(checkData(a, lists).empty()) << type << ": " << checkData(a, lists).front();
        // One History and one Random serve all 300 rounds of a type, so later draws run under
        // whatever the earlier ones left behind. The fixed seed makes a failure repeatable.
        History h;
        Random r(11);
        for (int i = 0; i < 300; ++i) {
            Round round = drawRound(a, r, lists, h);
            // These two size checks must be ASSERTs: the lines below and homeOf index labels[0]
            // and labels[1].
            ASSERT_EQ(round.items.size(), 4u) << type;
            ASSERT_EQ(round.labels.size(), 2u) << type;
            EXPECT_NE(round.labels[0], round.labels[1]) << type;
            EXPECT_EQ(std::set<std::string>(round.items.begin(), round.items.end()).size(), 4u)
                << type;
            int per[2] = {0, 0};
            for (auto& item : round.items) {
                int j = homeOf(a, round, item);
                // Stops the test before a -1 from homeOf could be used as an index into per.
                ASSERT_GE(j, 0) << type << ": " << item << " fits no label";
                ++per[j];
            }
            EXPECT_EQ(per[0], 2) << type;
            EXPECT_EQ(per[1], 2) << type;
        }
    }
}

TEST(FeedRounds, ComparedNumbersStayBetweenOneAndAHundredAndNeverRepeatTheirN)
{
    const Activity& a = row("moreless");
    // Both ends of this range are tight. If N is 3, just 1 and 2 lie below it; if N is 98, just 99
    // and 100 lie above it. A draw that strays past 1 or 100 is likeliest here.
    Lists lists = listsOf({"3,98"});
    History h;
    Random r(5);
    std::string before;
    bool hundred = false;
    for (int i = 0; i < 2000; ++i) {
        Round round = drawRound(a, r, lists, h);
        // Drops the sign in front of the number, so ">14" gives "14".
        std::string n = round.labels[0].substr(1);
        EXPECT_NE(n, before);
        before = n;
        for (auto& item : round.items) {
            int v = std::stoi(item);
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 100);
            EXPECT_NE(item, n);
            // The upper bound alone would also hold for a draw that stopped at 99, so the test
            // notes that 100 itself turns up at least once.
            hundred |= v == 100;
        }
    }
    EXPECT_TRUE(hundred);
}

TEST(FeedRounds, FirstItemNeverRepeatsThePreviousRoundsWhereTheRuleHolds)
{
    const Activity& a = row("CommonProper");
    Lists lists = listsOf({"Common nouns,city,dog", "Proper nouns,London,Emma"});
    History h;
    Random r(3);
    // Empty until the first round is over, since that round has no predecessor to differ from.
    std::optional<std::string> before;
    for (int i = 0; i < 200; ++i) {
        // The returned round is not needed: drawRound records what the next round must avoid in
        // h.prev, and that record is compared.
        drawRound(a, r, lists, h);
        ASSERT_TRUE(h.prev);
        if (before) {
            EXPECT_NE(*h.prev, *before);
        }
        before = h.prev;
    }
}

TEST(FeedRounds, RecyclingPairsEachOfItsSixPairsAndNeverMixesThreeLists)
{
    const Activity& a = row("Recycling");
    Lists lists = listsOf({"P,a,b", "M,c,d", "R,e,f", "G,g,h"});
    // The inner set forgets the order of the labels, so P with M and M with P count once. Four
    // lists give 4 * 3 / 2 = 6 pairs. Equal labels would add a set of one element and push a full
    // count past six.
    std::set<std::set<std::string>> pairs;
    History h;
    Random r(9);
    for (int i = 0; i < 400; ++i) {
        Round round = drawRound(a, r, lists, h);
        pairs.insert({round.labels[0], round.labels[1]});
    }
    EXPECT_EQ(pairs.size(), 6u);
}

TEST(FeedRounds, Judging)
{
    struct Case
    {
        std::string_view type;
        std::string item, label;
        bool right;
    };
    // The rows sit on the borders. 14 is not more than 14, so the comparison is strict; 35 rounds
    // up to 40 and not down to 30; 34 goes down to 30; and 40 stays 40.
    const Case cases[] = {
        {"OddEven", "7", "Odd", true},      {"OddEven", "8", "Odd", false},
        {"OddEven", "8", "Even", true},     {"moreless", "15", ">14", true},
        {"moreless", "14", ">14", false},   {"moreless", "13", "<14", true},
        {"RoundingOff", "35", "40", true},  {"RoundingOff", "34", "30", true},
        {"RoundingOff", "40", "40", true},  {"RoundingOff", "26", "30", true},
        {"RoundingOff", "35", "30", false},
    };
    for (auto& c : cases) {
        // An empty Round is enough because these three types are judged from the item and the
        // label alone.
        EXPECT_EQ(isRight(row(c.type), {}, c.item, c.label), c.right)
            << c.type << " " << c.item << " " << c.label;
    }
}

TEST(FeedRounds, OnlyCorrectlySpelledWordsAreVoiced)
{
    const Activity& a = row("spelling");
    Lists lists = listsOf({"Right,friend,said", "Wrong,frend,sed"});
    History h;
    Random r(1);
    // One round covers everything: each list has two words, so the four items are all four words,
    // two to be voiced and two to stay silent.
    Round round = drawRound(a, r, lists, h);
    for (auto& item : round.items) {
        auto v = answerVoice(a, round, item);
        bool correct = item == "friend" || item == "said";
        EXPECT_EQ(v.has_value(), correct) << item;
    }
    // The spelling round is passed along here too, yet the expected names follow from the activity
    // and the item: the shape's name is lowercased, and the number gets a folder in front.
    auto v = answerVoice(row("2D3DShapes"), round, "Hexagon");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->file, "hexagon_Tovian.mp3");
    EXPECT_EQ(answerVoice(row("OddEven"), round, "37")->file,
              "CommonSounds/zz_Games/37_Tovian.mp3");
}

TEST(FeedRounds, DataChecksCatchWhatWouldBreakADraw)
{
    struct Case
    {
        std::string_view type;
        std::vector<std::string> options;
        std::string also = {};  // what the words also are, as the Game element's ALSO has it
    };
    // Each row must be refused. For "1,50" an N of 1 would have no smaller number from 1 upwards;
    // "2,3" holds one even and one odd number where a round needs two of each.
    const Case bad[] = {
        {"Recycling", {"P,a,b", "M,c,d", "R,e,f"}},      // four lists needed
        {"blends", {"bl,black,blue", "st,star,black"}},  // one item in two lists
        {"blends", {"bl,black", "st,star,stop"}},        // too few items
        {"spelling", {"Right,friend,said", "Wrong,frend"}},
        {"moreless", {"1,50"}},
        {"OddEven", {"2,3"}},
        {"RoundingOff", {"5,5"}},
        // A real word among the misspellings is right on both monsters.
        {"spelling",
         {"Right spelling,friend,people,said", "Wrong spelling,frend,peepul,sed"},
         "peepul:right spelling"},
    };
    for (auto& c : bad) {
        EXPECT_FALSE(checkData(row(c.type), listsOf(c.options), Meanings::parse(c.also)).empty())
            << c.type;
    }
    // The same lists are fine without what the word also is.
    EXPECT_TRUE(checkData(row("spelling"), listsOf({"Right spelling,friend,people,said",
                                                    "Wrong spelling,frend,peepul,sed"}))
                    .empty());
}

}  // namespace
}  // namespace rz::games::feed
