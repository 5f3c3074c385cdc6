// The short-vowel and blend rounds' data as the content build judges it: the shipped words pass,
// and a blend list that cannot make three rounds of different blends, or a word without its
// picture, is refused.

#include <gtest/gtest.h>

#include "content/catalogue.h"

namespace rz::content {
namespace {

Activity blends(std::string array)
{
    Activity a;
    a.id = "T";
    a.className = "Gen_Labelling";
    a.args = {{"backdrop", "park"}};
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "T"}, {"GameType", "consantblends02"}};
    XmlElement d;
    d.name = "words";
    d.attributes = {{"array", std::move(array)}};
    g.children.push_back(d);
    a.game = g;
    return a;
}

std::vector<std::string> problems(const Activity& a)
{
    return ContentRegistry::instance().find("Gen_Labelling")->check(a);
}

TEST(PhonicsArt, TheShippedWordsPlayAndABlendListThatCannotIsRefused)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int found = 0;
    for (auto& a : c.activities) {
        if (a.className != "Gen_Labelling" || !a.game) continue;
        std::string t = a.game->attr("GameType");
        if (t != "shortVowel" && t != "consantblends02") continue;
        ++found;
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    EXPECT_EQ(found, 2);

    const std::string nine = "fr,og#tr,ee#dr,um#cl,ock#fl,ower#pl,ane#sn,ail#st,ar#gl,asses";
    EXPECT_EQ(problems(blends(nine)), std::vector<std::string>{});
    const std::vector<std::string> cannot = {
        "fr,og#tr,ee#dr,um#cl,ock#fl,ower#pl,ane#sn,ail#st,ar",  // eight blends
        nine.substr(0, nine.rfind('#')) + "#st,ar",              // nine words, eight blends
        nine + "#bl,ix",                                         // no picture of a "blix"
        nine + "#ta,ble",                                        // "ta" is no blend
        nine + "#cr",                                            // a blend without its word
    };
    for (const std::string& array : cannot) EXPECT_FALSE(problems(blends(array)).empty()) << array;
}

}  // namespace
}  // namespace rz::content
