// The rozuv-2 one-answer quiz: its questions over many seeds for every activity the app ships,
// the voices they ask for, and the text and number operations the voices are named by.

#include <gtest/gtest.h>

#include <set>

#include "declared.h"
#include "games/Gen/tap/GR2TOCA.h"

namespace rz::games::gr2toca {
namespace {

// For each seed a whole game of GAMERUN questions is drawn, with the list of asked answers handed
// on from question to question. Every question must be answerable in one way, and every phrase it
// asks for must be among those the settings announce beforehand.
TEST(GR2TOCAQuestions, EveryShippedActivityOffersExactlyOneRightOptionOverManySeeds)
{
    auto all = test::declaredActivities("GR2TOCA.xml");
    ASSERT_GE(all.size(), 14u);
    std::set<Form> forms;
    for (auto& decl : all) {
        Settings s = settingsOf(decl.game);
        forms.insert(s.form());
        int slots = decl.activity.intAttr("slots");
        SCOPED_TRACE(s.name);
        EXPECT_EQ(checkData(s, slots), std::vector<std::string>{});
        auto voices = possiblePhrases(s);
        // The announced phrases are compared letter for letter, so a difference in case or a stray
        // space counts as a missing voice.
        auto heard = [&](const std::string& p) {
            return std::find(voices.begin(), voices.end(), p) != voices.end();
        };
        std::set<std::string> games;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            Random r(seed);
            std::vector<std::string> uniqueAns;
            std::string game;
            for (int n = 0; n < s.GAMERUN; ++n) {
                Question q = drawQuestion(s, r, slots, uniqueAns);
                ASSERT_EQ(q.trouble, "") << "seed " << seed;
                ASSERT_EQ(int(q.optionArray.size()), slots);
                // This count guards the right answer alone; two equal wrong options would slip
                // past it. The set comparison after it catches those: options a, b, b make a set
                // of 2 where 3 slots are asked.
                ASSERT_EQ(std::count(q.optionArray.begin(), q.optionArray.end(), q.StoreRightAns),
                          1)
                    << q.item;
                ASSERT_EQ(std::set<std::string>(q.optionArray.begin(), q.optionArray.end()).size(),
                          size_t(slots));
                std::string inst = instructionPhrase(s, q);
                // An empty instruction phrase means that the banner's own voices are used for this
                // question, so those are looked up instead.
                if (!inst.empty()) {
                    ASSERT_TRUE(heard(inst)) << inst;
                } else {
                    for (auto& p : bannerVoices(s, q.header, q.item).phrases)
                        ASSERT_TRUE(heard(p)) << p;
                }
                // With "word" the answer is spoken in parts, each of which must be announced.
                // Otherwise there is at most one phrase, and an empty one is skipped because
                // nothing is to be spoken.
                if (s.SKIPCLICKSND == "word") {
                    for (auto& p : answerPhrases({}, q.StoreRightAns, {}, q.StoreRightAns))
                        ASSERT_TRUE(heard(p)) << p;
                } else if (auto p = answerVoicePhrase(s, q.item, q.StoreRightAns, q.StoreRightAns);
                           !p.empty()) {
                    ASSERT_TRUE(heard(p)) << p;
                }
                // The record keeps the order of the questions, so the same questions asked in
                // another order count as another game.
                game += q.item + q.StoreRightAns + "|";
            }
            games.insert(game);
        }
        // Seeds that all led to a few games would pass every check above; 30 different games out
        // of 300 seeds rule that out.
        EXPECT_GE(games.size(), 30u);
    }
    EXPECT_EQ(forms.size(), 4u);
}

TEST(GR2TOCAQuestions, TheEntriesFormNeverAsksAnEntryTwiceInAGame)
{
    Settings s;
    s.TYPE = "SpecialCase";
    s.GAMERUN = 3;
    // The first comma ends the header, and each later entry holds the item followed by its wrong
    // options after # marks. The two literals join into one string, so the first item is
    // "France_Eiffel Tower?". Its right answer is what stands before the underscore, France, which
    // with Italy and Egypt fills the 3 slots.
    s.texts = {
        "Where is the ,France_Eiffel "
        "Tower?#Italy#Egypt,Italy_Pisa?#France#Egypt,Egypt_Giza?#France#Italy"};
    for (uint64_t seed = 1; seed < 100; ++seed) {
        Random r(seed);
        std::vector<std::string> asked;
        std::set<std::string> items;
        for (int i = 0; i < 3; ++i) {
            Question q = drawQuestion(s, r, 3, asked);
            // Inserting an item already in the set reports false, so a repeated entry fails at the
            // draw that repeats it.
            EXPECT_TRUE(items.insert(q.item).second);
            EXPECT_EQ(q.StoreRightAns, q.item.substr(0, q.item.find('_')));
        }
        Question again = drawQuestion(s, r, 3, asked);
        EXPECT_NE(again.trouble, "");  // nothing left to ask: it makes do and says so
    }
}

// A word of one list that also is what another list holds ("garden" is a noun and a verb) is
// refused by the data check, and never drawn as a wrong option beside that list's question.
TEST(GR2TOCAQuestions, NoWrongOptionAlsoAnswersTheQuestion)
{
    Settings s;
    s.TYPE = "Lists";
    s.GAMERUN = 3;
    s.texts = {"noun,teacher,river,garden,apple", "verb,sing,write,eat,sit"};
    s.also = Meanings::parse("garden:verb");
    auto problems = checkData(s, 3);
    EXPECT_NE(
        std::find(problems.begin(), problems.end(), "garden of list 1 is also verb of list 2"),
        problems.end())
        << ::testing::PrintToString(problems);
    int asked = 0;
    for (uint64_t seed = 1; seed < 300; ++seed) {
        Random r(seed);
        std::vector<std::string> used;
        Question q = drawQuestion(s, r, 3, used);
        // Noun questions are passed over, because there "garden" is a rightful answer.
        if (q.header != "verb") continue;
        ++asked;
        EXPECT_EQ(std::count(q.optionArray.begin(), q.optionArray.end(), "garden"), 0) << seed;
    }
    // Without this lower bound the loop would also pass if no seed ever asked for a verb.
    EXPECT_GT(asked, 20);

    // Nor is an answer of another pair drawn that also is the asked pair's.
    Settings pairs;
    pairs.TYPE = "Pairs";
    pairs.GAMERUN = 3;
    // The leading field is the header; the rest are items with their answers.
    pairs.texts = {"Opposites,big#small,tall#short,hot#cold,up#down,fast#slow"};
    pairs.also = Meanings::parse("small:short");
    int tall = 0;
    for (uint64_t seed = 1; seed < 300; ++seed) {
        Random r(seed);
        std::vector<std::string> used;
        Question q = drawQuestion(pairs, r, 3, used);
        if (q.item != "tall" && q.item != "big") continue;
        // Despite its name the counter takes in both items. One of "small" and "short" is the
        // right answer to either of them, so finding both on a board means that the other came in
        // as a wrong option.
        ++tall;
        EXPECT_FALSE(std::count(q.optionArray.begin(), q.optionArray.end(), "small") &&
                     std::count(q.optionArray.begin(), q.optionArray.end(), "short"))
            << seed;
    }
    EXPECT_GT(tall, 20);
}

TEST(GR2TOCAVoices, TheSpokenAnswerAndItsParts)
{
    using V = std::vector<std::string>;
    struct Case
    {
        std::string fixed, text, label, right;
        V phrases;
    };
    const std::string w = " with normal inflection";
    // A full hour alone is said as "3'o clock", but followed by PM it keeps its zeros. A number of
    // two parts splits into 20 and 5 before the noun. With no text the label is split at its
    // underscore, and a fixed phrase replaces the text altogether.
    const Case cases[] = {
        {"", "3:00", "", "3:00", {"3'o clock"}},
        {"", "3:00 PM", "", "3:00", {"3,00 PM"}},
        {"", "4:30", "", "4:30", {"4,30"}},
        {"", "25 apples", "", "25", {"20" + w, "5", "apples"}},
        {"", "8 OZ", "", "8", {"8", "liquid ounces"}},
        {"", "", "polar_bear", "polar_bear", {"polar", "bear"}},
        {"seven", "7", "", "7", {"seven"}},
    };
    for (auto& c : cases)
        EXPECT_EQ(answerPhrases(c.fixed, c.text, c.label, c.right), c.phrases) << c.text;

    EXPECT_EQ(nextInstructionPhrases("25", "are there?"), (V{"20" + w, "5", "are there?"}));
    // The word "object" is dropped and the rest put in lower case; in the next case an empty
    // second part adds no phrase.
    EXPECT_EQ(nextInstructionPhrases("Cow object", "Tap on its name!"),
              (V{"cow", "Tap on its name!"}));
    EXPECT_EQ(nextInstructionPhrases("0", ""), (V{"0"}));
    // The part after the first underscore is taken, up to the next one. A label without an
    // underscore, or with nothing after it, comes back whole.
    EXPECT_EQ(labelPart("5_apples_red-apple"), "apples");
    EXPECT_EQ(labelPart("Mars"), "Mars");
    EXPECT_EQ(labelPart("Mars_"), "Mars_");

    Settings s;
    // With QUESTION empty the header opens the shown text, and the answer before the underscore is
    // cut from the item so that it is not given away. The phrases are in lower case, without the
    // outer space and the question mark.
    auto b = bannerVoices(s, "Where is the ", "France_Eiffel Tower?");
    EXPECT_EQ(b.questionText, "Where is the Eiffel Tower?");
    EXPECT_EQ(b.phrases, (V{"where is the", "eiffel tower"}));
    // The part of QUESTION after the comma now opens the shown text, while the spoken phrase stays
    // the header's.
    s.QUESTION = "Find it,Which country has the ";
    b = bannerVoices(s, "Where is the ", "France_Eiffel Tower?");
    EXPECT_EQ(b.questionText, "Which country has the Eiffel Tower?");
    EXPECT_EQ(b.phrases, (V{"where is the"}));
}

TEST(GR2TOCAText, BlanksAreFilledAndMarksDropped)
{
    // The first blank takes the word and the question mark goes. In the next case the word loses
    // its own marks, a_b:c becoming abc, and the second blank vanishes but leaves both its spaces.
    // Without a blank the question mark stays.
    EXPECT_EQ(remove_2("The ball is _ the box?", "under"), "The ball is under the box");
    EXPECT_EQ(remove_2("At 3:00 _ _ o'clock", "a_b:c"), "At 300 abc  o'clock");
    EXPECT_EQ(remove_2("no blank: here?", "x"), "no blank here?");
    // Here the first underscore becomes the given sign and the second is dropped, as are the
    // colon, full stop and question mark.
    EXPECT_EQ(remove_("Where is the _big_ one?", "$"), "Where is the $big one");
    EXPECT_EQ(remove_("3:30.", ""), "330");
}

}  // namespace
}  // namespace rz::games::gr2toca
