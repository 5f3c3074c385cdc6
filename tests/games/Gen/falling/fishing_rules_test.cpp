// How the fishing game asks and judges its questions, and the voices around them.

#include <gtest/gtest.h>

#include "games/Gen/falling/fishing_rules.h"

namespace rz::games::fishing {
namespace {

Setting setting(int gameNo, int variant = 3, std::string form = "", std::string title = "",
                int shown = 0)
{
    return settingOf(gameNo, variant, std::move(form), std::move(title), shown);
}

Question question(std::string text, std::string right, std::vector<std::string> options = {},
                  std::string full = "")
{
    return {std::move(text), std::move(options), std::move(right), std::move(full)};
}

TEST(FishingRules, NumbersReadAsTheDataWritesThem)
{
    const std::pair<std::string_view, int> cases[] = {
        {"42", 42}, {"0x2B2A4C", 0x2B2A4C}, {"-7", -7}, {"3.9", 3}, {"", 0},
        {"cat", 0}, {"12abc", 0},           {"0x", 0},  {" 8 ", 8},
    };
    for (auto& [text, n] : cases) EXPECT_EQ(wholeNumber(text), n) << text;
}

TEST(FishingRules, AFiveRoundsUpToTheNextTen)
{
    const std::pair<int, int> cases[] = {{45, 50}, {46, 50}, {44, 40},
                                         {40, 40}, {5, 10},  {95, 100}};
    for (auto& [n, ten] : cases) EXPECT_EQ(nearestTen(n), ten) << n;
    Setting s = setting(7);
    EXPECT_TRUE(judge(s, question("45", ""), "50").right);
    EXPECT_FALSE(judge(s, question("45", ""), "40").right);
    EXPECT_EQ(judge(s, question("40", ""), "40").score, 2);
}

TEST(FishingRules, EachMechanicJudgesItsOwnWay)
{
    struct Case
    {
        Setting s;
        Question q;
        std::string fish;
        bool right;
    };
    const Case cases[] = {
        // Two right words, either case; a third entry is never right.
        {setting(1, 4, "4"), question("bl", "blue,Block,clap"), "BLUE", true},
        {setting(1, 4, "4"), question("bl", "blue,Block,clap"), "block", true},
        {setting(1, 4, "4"), question("bl", "blue,Block,clap"), "clap", false},
        // Numbers against the question's; the question's own number is wrong.
        {setting(1, 2, "2"), question("30", "Lesser than"), "29", true},
        {setting(1, 2, "2"), question("30", "Lesser than"), "30", false},
        {setting(1, 2, "2"), question("30", "Greater than"), "31", true},
        {setting(1, 2, "3"), question("30", "Lesser than"), "29", false},
        // One word, either case; the spelling and exact mechanics mind the case.
        {setting(2), question("common noun", "Dog"), "dog", true},
        {setting(3), question("", "fish"), "f", true},
        {setting(3), question("", "fish"), "F", false},
        {setting(5), question("the", "The"), "the", false},
        {setting(5), question("the", "The"), "The", true},
        // The equation's answer as a number; a text that is no number reads as 0.
        {setting(4), question("3 + 4", "7"), "7", true},
        {setting(4), question("3 + 4", "0"), "cat", true},
        {setting(6), question("35", "Greater than"), "45", true},
        {setting(6), question("35", "Lesser than"), "45", false},
        {setting(6), question("35", "Sideways"), "45", false},
        {setting(0), question("35", "35"), "35", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(judge(c.s, c.q, c.fish).right, c.right)
            << int(c.s.mechanic) << " " << c.q.text << " " << c.fish;
    // The spelling mechanic asks for the letters in order.
    EXPECT_TRUE(judge(setting(3), question("", "fish"), "i", 1).right);
    EXPECT_FALSE(judge(setting(3), question("", "fish"), "f", 1).right);
}

TEST(FishingRules, AQuestionIsCompleteWhenItsMechanicSays)
{
    Question two = question("30", "Lesser than");
    EXPECT_FALSE(complete(setting(1, 2, "2"), two, 1, 1));
    EXPECT_TRUE(complete(setting(1, 2, "2"), two, 2, 2));
    EXPECT_TRUE(complete(setting(6), two, 2, 1));
    EXPECT_TRUE(complete(setting(2), two, 0, 1));
    EXPECT_FALSE(complete(setting(3), question("", "fish"), 0, 3));
    EXPECT_TRUE(complete(setting(3), question("", "fish"), 0, 4));
}

TEST(FishingRules, ThePanelShowsAndColoursTheQuestion)
{
    Panel less = panelOf(setting(1, 2, "2"), question("30", "Lesser than"));
    EXPECT_EQ(less.text, "Fish the numbers less than 30 ?");
    EXPECT_EQ(less.text.substr(size_t(less.begin), size_t(less.end - less.begin)), " 30 ");
    Panel round = panelOf(setting(7), question("45", ""));
    EXPECT_EQ(round.text, "Round the number 45 to the nearest 10");
    EXPECT_EQ(round.text.substr(size_t(round.begin), size_t(round.end - round.begin)), " 45");
    // The equation is shown after its title.
    EXPECT_EQ(panelOf(setting(4), question("3 + 4", "7")).text, "Solve Equation: 3 + 4");
    // HOWMUCHSEEN: none, some or all of the question after the title.
    Panel none = panelOf(setting(2, 7, "", "Catch the ", 0), question("dog", "dog"));
    EXPECT_EQ(none.text, "Catch the ");
    EXPECT_EQ(none.end, none.begin);
    Panel part = panelOf(setting(2, 7, "", "Catch the ", 2), question("dog", "dog"));
    EXPECT_EQ(part.text, "Catch the do");
    Panel all = panelOf(setting(1, 6, "4", "Fish the words which have the ", -9),
                        question("long a", "cake,rain"));
    EXPECT_EQ(all.text, "Fish the words which have the long a sound");
    EXPECT_EQ(all.text.substr(size_t(all.begin), size_t(all.end - all.begin)), "long a");
    EXPECT_EQ(panelOf(setting(5), question("the", "the")).colour, 14540253u);
}

TEST(FishingRules, TheInstructionFollowsTheVariantAndTheMechanic)
{
    Question less = question("30", "Lesser than"), odd = question("30", "7");
    auto file = [](const std::optional<Voice>& v) { return v ? v->file : std::string("none"); };
    EXPECT_EQ(file(variantInstruction(2, less)), "fish the numbers less than....._Tovian.mp3");
    // A rule that names no file keeps what was chosen before.
    std::optional<Voice> before = Voice{"before_Tovian.mp3"};
    EXPECT_EQ(file(instructionAtSetUp(setting(1, 2, "2"), odd, before)), "before_Tovian.mp3");
    // The ten-more-or-less mechanic chooses by RIGHTANS whatever the variant.
    EXPECT_EQ(file(instructionAtSetUp(setting(6, 12), less, before)),
              "what is 10 less than.._Tovian.mp3");
    // The numbers mechanic replays the comparison after its first playing.
    EXPECT_EQ(file(instructionAfterFirst(setting(1, 1, "2"), less)),
              "fish the numbers less than....._Tovian.mp3");
    EXPECT_EQ(file(instructionAfterFirst(setting(1, 1, "4"), less)), "none");
    std::vector<Voice> after = followUps(3, question("45", ""));
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].file, "CommonSounds/zz_Games/45_Tovian.mp3");
    EXPECT_TRUE(after[0].shared);
    EXPECT_EQ(after[1].file, "to the nearest 10_Tovian.mp3");
    EXPECT_EQ(catchVoice(setting(2, 13), question("c_t", "a", {}, "Cat"), "a")->file,
              "cat_Tovian.mp3");
}

TEST(FishingRules, DataThatCannotBePlayedIsRefused)
{
    auto problems = [](const Setting& s, const Question& q) {
        return checkData(s, {q}, 1, 6).size();
    };
    EXPECT_EQ(problems(setting(1, 4, "4"), question("bl", "blue,block", {"blue", "block", "cat"})),
              0u);
    // Three right words where two are asked for, and no wrong one.
    EXPECT_GT(problems(setting(1, 4, "4"), question("bl", "blue,block", {"blue", "block", "Blue"})),
              0u);
    EXPECT_GT(problems(setting(2), question("dog", "dog", {"dog", "DOG"})), 0u);
    // A word that repeats a letter cannot be spelled, nor one whose letter no fish shows.
    EXPECT_GT(
        problems(setting(3, 13), question("", "tree", {"t", "r", "e", "a", "b", "c"}, "tree")), 0u);
    EXPECT_GT(
        problems(setting(3, 13), question("", "fish", {"f", "i", "s", "a", "b", "c"}, "fish")), 0u);
    EXPECT_EQ(
        problems(setting(3, 13), question("", "fish", {"f", "i", "s", "h", "b", "c"}, "fish")), 0u);
    // More options than fishes, or a LOOP past the questions.
    EXPECT_GT(problems(setting(7), question("45", "", {"1", "2", "3", "4", "5", "50", "7"})), 0u);
    EXPECT_GT(checkData(setting(7), {question("45", "", {"50", "40"})}, 2, 6).size(), 0u);
}

}  // namespace
}  // namespace rz::games::fishing
