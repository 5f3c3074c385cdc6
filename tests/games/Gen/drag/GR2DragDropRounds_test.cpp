// The card game's rounds, drawn over many seeds from small sets.

#include <gtest/gtest.h>

#include <set>

#include "drag_fixture.h"
#include "games/Gen/drag/GR2DragDropRounds.h"

namespace rz::games::dragdrop {
namespace {

// Builds the Data by way of an element with one OPTION child per string, in the given order, so
// the tests also pass through the reading done by dataOf.
Data data(std::string type, std::string subtype, std::vector<std::string> options)
{
    std::vector<std::pair<std::string, std::string>> children;
    for (auto& o : options) children.push_back({"OPTION", o});
    return dataOf(test::element({{"TYPE", type}, {"SUBTYPE", subtype}}, children));
}

TEST(CardRounds, NoRoundTakesAnEntryDrawnBeforeInTheGame)
{
    struct Case
    {
        std::string type, subtype;
        std::vector<std::string> options;
        int cards, rounds;
    };
    // Some sets are only just big enough. Nine entries for three rounds of three cards, or four
    // for two rounds of two, leave nothing spare if each card uses up an entry.
    const Case cases[] = {
        {"Repeat", "", {",A#a,B#b,C#c,D#d,E#e,F#f,G#g,H#h,I#i"}, 3, 3},
        {"FRAMES", "", {",cat#cat,dog#dog,pig#pig,cow#cow,hen#hen,owl#owl", "sun,cup"}, 3, 3},
        {"GRID", "", {",A1#cat,A2#dog,B1#pig,B2#cow"}, 2, 2},
        {"MultiAns",
         "",
         {",dog#dog,fish#fish,bird#bird", ",4,0,2", ",fur,scales,feathers", ",x,y,z"},
         3,
         3},
        {"Text1", "Comparing", {",1#>,2#<,3#=,4#>,5#<,6#=,7#>,8#<,9#=", "<,>,="}, 3, 3},
    };
    for (auto& c : cases) {
        Data d = data(c.type, c.subtype, c.options);
        for (uint64_t seed = 1; seed < 40; ++seed) {
            Random r(seed);
            // The history and the set of seen entries start anew with each seed and then last for
            // all its rounds, which together make one game.
            History h;
            std::set<std::string> seen;
            for (int round = 0; round < c.rounds; ++round) {
                Round rd = drawRound(d, r, h, c.cards, false);
                ASSERT_TRUE(rd.trouble.empty()) << c.type << ": " << rd.trouble;
                // The part that identifies an entry differs. In the Comparing set "1#>" and "4#>"
                // share the text ">", so only the part before the # tells them apart.
                bool byFrame = c.type == "MultiAns" || c.subtype == "Comparing";
                for (auto& e : rd.drawn) {
                    EXPECT_TRUE(seen.insert(byFrame ? e.frame : e.text).second)
                        << c.type << " drew " << e.frame << "#" << e.text << " again";
                }
            }
        }
    }
}

TEST(CardRounds, BlanksAreLettersThatOccurOnceAndNeverTheLastTwo)
{
    // None of the eight spare letters occurs in any of the four words. Elephant, with eight
    // letters, is the one word longer than seven and so the one that needs at least two blanks.
    Data d =
        data("Text", "",
             {",rabbit#rabbit,garden#garden,pencil#pencil,elephant#elephant", "q,x,z,j,v,k,w,y"});
    for (uint64_t seed = 1; seed < 300; ++seed) {
        Random r(seed);
        History h;
        Round rd = drawRound(d, r, h, 4, false);
        const std::string& word = rd.drawn.front().text;
        ASSERT_GE(rd.blanks, 1);
        EXPECT_LE(rd.blanks, word.size() <= 7 ? 2 : 3);
        if (word.size() > 7) {
            EXPECT_GE(rd.blanks, 2);
        }
        ASSERT_EQ(rd.texts.size(), 4u);  // the blanks' letters, then distractors
        for (int i = 0; i < rd.blanks; ++i) {
            const std::string& l = rd.texts[size_t(i)];
            // In rabbit the b occurs twice, so it may not be blanked. The word has 6 letters, so a
            // blank's index must be below 4: r and a qualify, i and t do not.
            EXPECT_EQ(getCountInString(word, l), 1) << word << " " << l;
            EXPECT_LT(word.find(l), word.size() - 2) << word << " " << l;
        }
        for (size_t i = size_t(rd.blanks); i < rd.texts.size(); ++i)
            EXPECT_EQ(word.find(rd.texts[i]), std::string::npos) << word << " " << rd.texts[i];
        EXPECT_EQ(wholeWord(rd), rd.drawn.front().frame);
    }
}

TEST(CardRounds, ThePairFormSplitsItsTwoAnswersAndMultiAnsDealsItsFacts)
{
    // Both entries have answers that differ by 2. The check therefore holds whichever is drawn,
    // and fails if the two halves are swapped or come from different entries.
    Data pair = data("Text1", "", {",1#3_5,2#11_13"});
    Random r(2);
    History h;
    Round rd = drawRound(pair, r, h, 2, true);
    ASSERT_EQ(rd.texts.size(), 4u);
    EXPECT_EQ(std::stoi(rd.texts[1]) - std::stoi(rd.texts[0]), 2);

    // The lists are matched by position: dog goes with 4 legs, fur and feathers, fish with no
    // legs, scales and fur. Fur is an answer for the dog but comes from the last list for the
    // fish, so a mixed-up position is noticed.
    Data facts = data("MultiAns", "",
                      {",dog#dog,fish#fish", ",4 legs,no legs", ",fur,scales", ",feathers,fur"});
    History fh;
    Round f = drawRound(facts, r, fh, 3, false);
    bool dog = f.drawn.front().frame == "dog";
    EXPECT_EQ(f.answerKeys,
              (std::vector<std::string>{dog ? "4 legs" : "no legs", dog ? "fur" : "scales"}));
    EXPECT_EQ(f.multiAns.front(), dog ? "feathers" : "fur");
}

TEST(CardRounds, DataChecks)
{
    // The same arguments are used twice with different data: three entries are too few for them,
    // six are enough.
    EXPECT_FALSE(checkData(data("Repeat", "", {",A#a,B#b,C#c"}), 3, 3, 3, 2, false, 0).empty());
    EXPECT_TRUE(
        checkData(data("Repeat", "", {",A#a,B#b,C#c,D#d,E#e,F#f"}), 3, 3, 3, 2, false, 0).empty());
    // A word whose letters all repeat, or one longer than its row.
    EXPECT_FALSE(
        checkData(data("Text", "", {",noon#noon", "a,b,c,d"}), 3, 0, 4, 1, false, 0).empty());
    EXPECT_FALSE(
        checkData(data("Text", "", {",planet#planet", "q,x,z"}), 3, 0, 4, 1, false, 0).empty());
    EXPECT_FALSE(
        checkData(data("MultiAns", "", {",dog#dog", ",4", ",fur"}), 3, 1, 1, 1, false, 0).empty());
}

}  // namespace
}  // namespace rz::games::dragdrop
