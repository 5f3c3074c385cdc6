// The sentence rounds' data as the content build judges it: the shipped sentences pass, and
// sentences a game cannot play, or a wrong word that could stand in a box, are refused.

#include <gtest/gtest.h>

#include "tests/games/Gen/label/label_data.h"

namespace rz::content {
namespace {

Activity sentences(std::string type, std::string lines, std::optional<std::string> extraWala = {})
{
    std::vector<std::pair<std::string, std::string>> attributes = {{"lines", std::move(lines)}};
    if (extraWala) attributes.emplace_back("extraWala", *extraWala);
    return test::labellingData(std::move(type), std::move(attributes));
}

std::vector<std::string> problems(const Activity& a)
{
    return test::labellingProblems(a);
}

TEST(SentenceArt, TheShippedSentencesPlay)
{
    const auto declared = test::declaredLabelling({"1", "2", "22"});
    EXPECT_EQ(declared.size(), 3u);
    for (auto& a : declared) EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
}

TEST(SentenceArt, SentencesAGameCannotPlayAreRefused)
{
    // The word classes are the shared lists' of the data folder.
    test::declaredLabelling({});
    const std::string three = "The #[cat]# sat.,We #[eat]# jam.,The sun is #[hot]#.";
    EXPECT_EQ(problems(sentences("1", three)), std::vector<std::string>{});
    struct Case
    {
        std::string type, lines;
        std::optional<std::string> extraWala;
    };
    const std::string six =
        "Pip has a red #[hat]#.,The owl can #[see]# at night.,The sun is "
        "very #[hot]#.,The cat is #[under]# the bed.,Mum gave #[me]# a hug.,"
        "The dog is big #[and]# fluffy.";
    const Case cases[] = {
        {"1", "The #[cat]# sat.,We #[eat]# jam."},   // two sentences for three rounds
        {"1", three + ",The dog sat."},              // no box
        {"1", three + ",,We #[eat]# jam."},          // an empty sentence
        {"1", three + ",The #[big]# cat #[red]#."},  // two boxes whose words swap
        {"1", three + ",The #[cat]# sat on the mat by the door of the old red barn today."},
        {"1", three + ",The #[zorp]# sat."},          // a word of no class
        {"1", three + ",#[cat]# sat."},               // an empty part before the box
        {"1", three + ",The #[cat# sat."},            // a box left open
        {"2", six, "big#slowly"},                     // "big" fits "very hot"
        {"2", six, "hot"},                            // no wrong word is left
        {"2", six + ",I have a #[cat]#.", "slowly"},  // cat fits "a red hat"
        {"22", "Plants need #[water]# to grow.,The #[sun]# gives us light.,Ice #[melts]#.",
         "tiny#tiny"},  // one different wrong word
        {"22", "Plants need #[water]# to grow.,The #[sun]# gives us #[light]#.,Ice #[melts]#.",
         "tiny#shiny"},  // two boxes
    };
    for (auto& c : cases)
        EXPECT_FALSE(problems(sentences(c.type, c.lines, c.extraWala)).empty()) << c.lines;
}

}  // namespace
}  // namespace rz::content
