// The short-vowel and blend rounds' data as the content build judges it: the shipped words pass,
// and a blend list that cannot make three rounds of different blends, or a word without its
// picture, is refused.

#include <gtest/gtest.h>

#include "tests/games/Gen/label/label_data.h"

namespace rz::content {
namespace {

std::vector<std::string> blendProblems(std::string array)
{
    return test::labellingProblems(test::labellingData("consantblends02", {{"array", array}}));
}

TEST(PhonicsArt, TheShippedWordsPlayAndABlendListThatCannotIsRefused)
{
    const auto declared = test::declaredLabelling({"shortVowel", "consantblends02"});
    EXPECT_EQ(declared.size(), 2u);
    for (auto& a : declared)
        EXPECT_EQ(test::labellingProblems(a), std::vector<std::string>{}) << a.id;

    const std::string nine = "fr,og#tr,ee#dr,um#cl,ock#fl,ower#pl,ane#sn,ail#st,ar#gl,asses";
    EXPECT_EQ(blendProblems(nine), std::vector<std::string>{});
    const std::vector<std::string> cannot = {
        "fr,og#tr,ee#dr,um#cl,ock#fl,ower#pl,ane#sn,ail#st,ar",  // eight blends
        nine.substr(0, nine.rfind('#')) + "#st,ar",              // nine words, eight blends
        nine + "#bl,ix",                                         // no picture of a "blix"
        nine + "#ta,ble",                                        // "ta" is no blend
        nine + "#cr",                                            // a blend without its word
    };
    for (const std::string& array : cannot) EXPECT_FALSE(blendProblems(array).empty()) << array;
}

}  // namespace
}  // namespace rz::content
