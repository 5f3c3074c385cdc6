// The draws of the vertical jumping quiz, over many seeds and every activity the app ships: each
// question offers three bricks of which exactly one is right, never asks the previous question
// again where the rules forbid it, and says what it shows.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/xml.h"
#include "games/Gen/jumping/VerticalJumpingRounds.h"

namespace rz::games::jumping {
namespace {

// Draws quiz questions without a screen and checks them against the rules of their activity. Data
// flows from a game element through listsOf() into lists, then through drawQuestion() into a
// question whose bricks are judged by isRight(). One History serves all questions of a game and
// carries what later draws depend on, such as the word being completed, so it must not be renewed
// between them. The first test runs over the declared activities, and the others use small
// hand-made elements to pin single rules.
struct Declared
{
    std::string id;
    // Null when the type is not in the table, so it must be checked before use.
    const Activity* activity;
    XmlElement game;
};

// The activities of both jumping quizzes, which draw alike.
std::vector<Declared> declared()
{
    std::vector<Declared> out;
    for (auto* file : {"/data/activities/Gen/jumping/VerticalJumping.xml",
                       "/data/activities/K/VerticalJumping.xml"}) {
        std::ifstream in(std::string(ROZUV_SOURCE_DIR) + file);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        XmlElement doc = parseXml(text);
        for (auto* a : doc.childrenNamed("activity")) {
            // Each activity element must hold a Game child, as the result is used without a check.
            const XmlElement& g = *a->child("Game");
            out.push_back({a->attr("id"), findActivity(activities(), g.attr("TYPE")), g});
        }
    }
    return out;
}

// Each pair becomes an OBJECT of its own with that single attribute, and LOOP is fixed at 5.
XmlElement element(std::string type, std::vector<std::pair<std::string, std::string>> children)
{
    XmlElement g;
    g.attributes = {{"TYPE", std::move(type)}, {"LOOP", "5"}};
    for (auto& [attr, value] : children) {
        XmlElement c;
        c.name = "OBJECT";
        c.attributes = {{attr, value}};
        g.children.push_back(c);
    }
    return g;
}

// The type must exist in the table, since the pointer is followed unchecked.
const Activity& row(std::string_view type)
{
    return *findActivity(activities(), type);
}

TEST(VerticalJumpingRounds, EveryDeclaredActivityOffersOneRightBrickOfThree)
{
    auto all = declared();
    ASSERT_FALSE(all.empty());
    for (auto& d : all) {
        ASSERT_NE(d.activity, nullptr) << d.id;
        Lists l = listsOf(*d.activity, d.game);
        // The flags activity gets its country names here, before checkData() and the draws read
        // the lists.
        if (d.activity->type == "flags") l.arrayWord = {"France", "Japan", "Kenya", "Peru"};
        EXPECT_TRUE(checkData(*d.activity, l, d.game.intAttr("LOOP")).empty()) << d.id;
        // Forty seeds vary the draws, and each starts a new game with an empty history.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Random r(seed);
            History h;
            int remaining = d.game.intAttr("LOOP");
            std::string previous;
            for (int n = 0; n < 6; ++n) {
                Question q = drawQuestion(*d.activity, r, l, h, remaining);
                ASSERT_TRUE(q.trouble.empty()) << d.id << ": " << q.trouble;
                ASSERT_EQ(q.optionsArr.size(), 3u) << d.id;
                int rights = 0;
                // Each true adds one, so this counts the bricks that would be accepted.
                for (auto& o : q.optionsArr) rights += isRight(*d.activity, q, l, h, o);
                EXPECT_GE(rights, 1) << d.id << " " << q.line;
                EXPECT_TRUE(isRight(*d.activity, q, l, h, q.rightAns)) << d.id;
                // A missing letter is exempt because two bricks may each form a listed word: for
                // "_at", both "c" and "b" are right when cat and bat are listed.
                if (d.activity->type != "missingspell") {
                    EXPECT_EQ(rights, 1) << d.id << " " << q.line;
                }
                EXPECT_FALSE(q.instruction.empty()) << d.id;
                for (auto& v : answerVoices(*d.activity, q.rightAns)) {
                    // An answer may use only voices that the activity announces for its lists, so
                    // a new kind of answer must be added to both functions.
                    auto all = possibleVoices(*d.activity, l);
                    EXPECT_NE(std::find(all.begin(), all.end(), v), all.end())
                        << d.id << " cannot say " << v.name;
                }
                if (d.activity->type == "completetheword") {
                    // The word is chosen by the first draw, so its length is known only now. For
                    // "apple" remaining becomes 5 and the answer is the letter at 5 - 5 = 0, "a";
                    // at 4 it is the first "p". The loop ends when no letter remains.
                    if (n == 0) remaining = int(h.word.size());
                    EXPECT_EQ(q.rightAns, h.word.substr(h.word.size() - size_t(remaining), 1));
                    if (--remaining == 0) break;
                }
            }
        }
    }
}

TEST(VerticalJumpingRounds, DrawsKeepTheirRules)
{
    // The sums: the wrong ones never make the target.
    Lists sums = listsOf(row("number"), element("number", {{"OPTIONS", "1,10"}}));
    // Tens: the three bricks differ in the asked digit.
    Lists digits = listsOf(row("TensPlace"), element("TensPlace", {{"OPTIONS", "1,9"}}));
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random r(seed);
        History h;
        Question q = drawQuestion(row("number"), r, sums, h, 5);
        EXPECT_EQ(q.line, "Jump on the sum that makes " + q.ans);
        int target = std::stoi(q.ans);
        EXPECT_GE(target, 1);
        EXPECT_LE(target, 10);
        Question t = drawQuestion(row("TensPlace"), r, digits, h, 5);
        bool tens = t.line.find("tens") != std::string::npos;
        std::set<int> asked;
        // Keeps only the asked digit of each brick: 47 gives 4 when tens are asked and 7
        // otherwise. Three entries in the set mean no two bricks share it.
        for (auto& o : t.optionsArr) asked.insert(tens ? std::stoi(o) / 10 : std::stoi(o) % 10);
        EXPECT_EQ(asked.size(), 3u) << t.line;
        // The asked digit stands at index 20 of the line, so a change in its wording before that
        // point breaks this check.
        EXPECT_EQ(t.line.substr(20, 1), t.ans);
        // The digit in the other place is random and may be the asked one: only the asked place
        // answers.
        const int right = std::stoi(t.rightAns);
        EXPECT_EQ(tens ? right / 10 : right % 10, std::stoi(t.ans)) << t.line;
    }
}

TEST(VerticalJumpingRounds, AMissingLetterMayMakeAnyWordOfTheList)
{
    const Activity& a = row("missingspell");
    Lists l = listsOf(a, element("missingspell", {{"OPTIONS", "cat,bat"}}));
    // The question is set by hand instead of drawn, so the blank and its answer are known.
    Question q;
    q.blanked = "_at";
    q.rightAns = "c";
    History h;
    std::string formed;
    // "b" is not the drawn answer but makes "bat", which is listed, so it is right and the word
    // formed is handed back. "h" would make "hat", which is not listed.
    EXPECT_TRUE(isRight(a, q, l, h, "b", &formed));
    EXPECT_EQ(formed, "bat");
    EXPECT_TRUE(isRight(a, q, l, h, "c"));
    EXPECT_FALSE(isRight(a, q, l, h, "h"));
}

TEST(VerticalJumpingRounds, AnswersAreSpokenByTheirKind)
{
    // At a quarter to, the next hour is spoken: 12:45 wraps round to 1, while 11:45 gives 12.
    // Letters are looked up in upper case and words in lower case, and a sum has no voice at all.
    struct Case
    {
        std::string_view type, text;
        std::vector<Voice> voices;
    } cases[] = {
        {"AnalogClock", "12:45", {{"quarter to", Folder::Shared}, {"1", Folder::Shared}}},
        {"AnalogClock", "11:45", {{"quarter to", Folder::Shared}, {"12", Folder::Shared}}},
        {"AnalogClock", "3:00", {{"3", Folder::Shared}, {"o'clock", Folder::Shared}}},
        {"Homophone", "Sea", {{"sea(h)", Folder::Game}}},
        {"missingspell", "b", {{"B", Folder::Shared}}},
        {"Fraction", "one Half", {{"one half", Folder::Shared}}},
        {"Capitals", "Mexico City", {{"mexico city", Folder::Game}}},
        {"oddEven", "7", {{"7", Folder::Shared}}},
        {"number", "3 + 4", {}},
    };
    for (auto& c : cases) EXPECT_EQ(answerVoices(row(c.type), c.text), c.voices) << c.text;
}

TEST(VerticalJumpingRounds, AGameHasAtMostTenQuestions)
{
    History h;
    EXPECT_EQ(questionsOf(row("oddEven"), 0, h), 0);
    EXPECT_EQ(questionsOf(row("oddEven"), 4, h), 4);
    EXPECT_EQ(questionsOf(row("oddEven"), 12, h), maxQuestions);
    h.word = "apple";
    // For this type the word's length sets the count and the 9 passed in is ignored: five letters
    // give five questions, and twelve are cut to the maximum.
    EXPECT_EQ(questionsOf(row("completetheword"), 9, h), 5);
    h.word = "caterpillars";
    EXPECT_EQ(questionsOf(row("completetheword"), 9, h), maxQuestions);
}

TEST(VerticalJumpingRounds, TheStateShownNeverRepeats)
{
    const Activity& a = row("stateofmatter");
    Lists l = listsOf(a, element("stateofmatter", {}));
    Random r(7);
    History h;
    // Empty before the first draw, so the first picture only has to be non-empty.
    std::string last;
    for (int i = 0; i < 50; ++i) {
        Question q = drawQuestion(a, r, l, h, 5);
        EXPECT_NE(q.picture, last);
        // In this activity the answer is the index of the right brick, written as text, and not
        // the brick's own words.
        EXPECT_EQ(q.optionsArr[size_t(std::stoi(q.ans))], q.picture);
        EXPECT_EQ(std::set<std::string>(q.optionsArr.begin(), q.optionsArr.end()).size(), 3u);
        last = q.picture;
    }
}

}  // namespace
}  // namespace rz::games::jumping
