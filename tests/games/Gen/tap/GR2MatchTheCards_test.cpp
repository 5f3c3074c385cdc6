// The rozuv-2 card matching: its deals over many seeds for every activity the app ships, the
// question's two forms, and what a right pair says.

#include <gtest/gtest.h>

#include <set>

#include "declared.h"
#include "games/Gen/tap/GR2MatchTheCards.h"
#include "games/base/text_parts.h"

namespace rz::games::gr2match {
namespace {

// Each seed replays one whole game of a declared activity, after its data has passed the data
// check. The question, the chosen set and the lists of used pairs and frames are declared outside
// the round loop because they carry from board to board; reset for each board, they would leave
// the repeat checks after the loop nothing to compare across boards.
TEST(GR2MatchDeals, EveryShippedActivityDealsPairsThatMatchOnlyEachOther)
{
    auto all = test::declaredActivities("GR2MatchTheCards.xml");
    ASSERT_GE(all.size(), 8u);
    std::set<std::string> types, subtypes;
    for (auto& decl : all) {
        Settings s = settingsOf(decl.game);
        types.insert(s.TYPE);
        subtypes.insert(s.SUBTYPE);
        int cards = decl.activity.intAttr("cards");
        // One more than the number of values: "5,6,7" gives 4, and the range check on the frames
        // below then accepts 1 to 3.
        int frames = int(splitAt(decl.activity.attr("values"), ',').size()) + 1;
        SCOPED_TRACE(decl.game.attr("name"));
        EXPECT_EQ(checkData(s, cards, frames), std::vector<std::string>{});
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            Random r(seed);
            std::string question = s.QUESTION;
            int set = 0;
            std::vector<std::string> used;
            std::vector<int> usedFrames;
            // The bound is inclusive, so a LOOP of 2 deals three boards: rounds 0, 1 and 2.
            for (int round = 0; round <= s.LOOP; ++round) {
                // This must come before the deal, which reads the set that the question call is
                // handed.
                showQuestion(question, set, r);
                // A Maths board is dealt as frame numbers and leaves the round here, so it neither
                // deals pairs nor adds to the used pairs.
                if (s.TYPE == "Maths") {
                    NumberDeal d = dealNumbers(frames, usedFrames, r);
                    ASSERT_EQ(d.trouble, "");
                    std::set<int> digits;
                    for (int f : d.frames) {
                        ASSERT_GE(f, 1);
                        ASSERT_LT(f, frames);
                        // Frames that share a last digit fall together in the set: 3, 13 and 27
                        // would leave two digits and fail the check for three.
                        digits.insert(f % 10);
                    }
                    ASSERT_EQ(digits.size(), 3u);
                    continue;
                }
                // A pair fills two cards, so a board of 8 cards needs 4 pairs.
                Deal d = dealPairs(s, itemsOf(s, set), cards / 2, used, r);
                ASSERT_EQ(d.trouble, "");
                ASSERT_EQ(int(d.pairs.size()), cards / 2);
                if (s.TYPE == "NoRepeat") {
                    // Two text cards alike would each match the other's picture.
                    std::set<std::string> texts;
                    for (auto& p : d.pairs) ASSERT_TRUE(texts.insert(p.text).second) << p.text;
                }
            }
            // Checked once all boards of the game are dealt, since a repeat may lie between two
            // boards: a list of a, b, a makes a set of 2 against a size of 3. The type that is
            // neither of these nor Maths is not held to it.
            if (s.TYPE == "NoRepeat" || s.TYPE == "Repeat") {
                ASSERT_EQ(std::set<std::string>(used.begin(), used.end()).size(), used.size());
            }
            if (s.TYPE == "Maths") {
                ASSERT_EQ(std::set<int>(usedFrames.begin(), usedFrames.end()).size(),
                          usedFrames.size());
            }
        }
    }
    // These counts prove that the loop met every kind it is meant to cover: the three named types
    // and exactly one more, with the empty subtype counted as one. An activity of a new type or
    // subtype fails here until the expectations are widened.
    EXPECT_TRUE(types.count("NoRepeat") && types.count("Repeat") && types.count("Maths"));
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(subtypes, (std::set<std::string>{"", "GEO", "LEO"}));
}

// A board never holds two pairs of which one's picture also is the other's name: a square's
// picture would match "rectangle" too.
TEST(GR2MatchDeals, NoPictureAlsoMatchesAnotherPairsName)
{
    Settings s;
    s.TYPE = "Mix";
    s.ARR = "circle#circle,square#square,rectangle#rectangle,oval#oval,star#star,cone#cone";
    s.also = Meanings::parse("square:rectangle,circle:oval");
    for (uint64_t seed = 1; seed < 200; ++seed) {
        Random r(seed);
        std::vector<std::string> used;
        // Four pairs are the most these six shapes allow: the star, the cone, one of square and
        // rectangle, and one of circle and oval. Each board is therefore the tightest case, with
        // no shape to spare.
        Deal d = dealPairs(s, itemsOf(s, 0), 4, used, r);
        std::set<std::string> keys;
        for (auto& p : d.pairs) keys.insert(p.key);
        EXPECT_FALSE(keys.count("square") && keys.count("rectangle")) << seed;
        EXPECT_FALSE(keys.count("circle") && keys.count("oval")) << seed;
        EXPECT_EQ(d.trouble, "");
    }
    // The data check refuses a set too small to keep them apart: three pairs of four shapes of
    // which the square also is the other two.
    Settings few;
    few.TYPE = "NoRepeat";
    few.ARR = "square#square,rectangle#rectangle,rhombus#rhombus,circle#circle";
    few.also = Meanings::parse("square:rectangle|rhombus");
    // Six cards need 3 pairs, but once the square is dealt only the circle may join it, which
    // makes 2. Four cards need just those 2, so the same data passes below.
    EXPECT_EQ(checkData(few, 6, 0),
              (std::vector<std::string>{"set 1 holds 4 pictures, too few to deal 3 pairs a board "
                                        "apart from the 2 that one picture may also match"}));
    EXPECT_EQ(checkData(few, 4, 0), std::vector<std::string>{});
}

TEST(GR2MatchQuestion, OneMarkChoosesOnceForTheGameAndTwoMarksColour)
{
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Random r(seed);
        std::string q = "Match the flags#Match the places";
        // The flag starts at a value that names neither text, so that the first call has to
        // choose. Later calls get the same flag and question back and must keep to that choice.
        int flag = -1;
        std::string first = showQuestion(q, flag, r).text;
        EXPECT_EQ(first, flag == 0 ? "Match the flags" : "Match the places");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(showQuestion(q, flag, r).text, first);
    }
    Random r(1);
    std::string q = "Match each #shape# to its name";
    int flag = 0;
    Shown s = showQuestion(q, flag, r);
    EXPECT_EQ(s.text, "Match each shape to its name");
    // The range counts in the text with its marks already dropped and ends one past the last
    // letter: "Match each " is 11 characters long, so "shape" runs from 11 to 16.
    EXPECT_EQ(s.text.substr(size_t(s.blue.begin), size_t(s.blue.end - s.blue.begin)), "shape");
}

TEST(GR2MatchVoices, ARightPairSaysWhatItShows)
{
    using V = std::vector<std::string>;
    const std::string w = " with normal inflection", t(thermometerPhrase);
    // A number with both tens and units is said in two parts, while 30 and 15 are one phrase each.
    // The ending after the underscore decides whether the thermometer phrase follows; a clock time
    // has its colon turned into a comma instead.
    EXPECT_EQ(numberPairPhrases("25_t"), (V{"20" + w, "5", t}));
    EXPECT_EQ(numberPairPhrases("30_t"), (V{"30", t}));
    EXPECT_EQ(numberPairPhrases("15_t"), (V{"15", t}));
    EXPECT_EQ(numberPairPhrases("3:30_c"), (V{"3,30"}));
    Settings s;
    Random r(1);
    EXPECT_EQ(pairPhrases(s, "1 L", "jug1", r), (V{"1", "liter"}));
    EXPECT_EQ(pairPhrases(s, "2 L", "jug2", r), (V{"2", "liters"}));
    EXPECT_EQ(pairPhrases(s, "10 L", "jug10", r), (V{"10", "liter"}));
    EXPECT_EQ(pairPhrases(s, "8 OZ", "cup", r), (V{"8", "liquid ounces"}));
    EXPECT_EQ(pairPhrases(s, "cow_1", "cow", r), (V{"cow"}));
    // The same settings serve all the calls, so the order counts: those above run with an empty
    // subtype. Here the key is spoken and not the card's text.
    s.SUBTYPE = "GEO";
    EXPECT_EQ(pairPhrases(s, "the red planet", "mars", r), (V{"mars"}));
    // The phrase is drawn at random, so the test asks that there is one and that it belongs to the
    // list, not which one it is.
    s.SUBTYPE = "LEO";
    auto praise = pairPhrases(s, "a", "ant", r);
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_NE(std::find(rightArrayPhrases.begin(), rightArrayPhrases.end(), praise[0]),
              rightArrayPhrases.end());
}

}  // namespace
}  // namespace rz::games::gr2match
