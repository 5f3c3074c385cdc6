// The labelling game's chart data as the content build judges it: true charts pass, and a chart
// that could not be drawn or read as its values say is refused.

#include <gtest/gtest.h>

#include "content/catalogue.h"

namespace rz::content {
namespace {

Activity chart(std::string type, std::string charts)
{
    Activity a;
    a.id = "T";
    a.className = "Gen_Labelling";
    a.args = {{"charts", std::move(charts)}, {"backdrop", "park"}};
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "T"}, {"GameType", std::move(type)}};
    a.game = g;
    return a;
}

std::vector<std::string> problems(const Activity& a)
{
    return ContentRegistry::instance().find("Gen_Labelling")->check(a);
}

TEST(LabellingArt, TheDeclaredChartsAreTrue)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int charts = 0;
    for (auto& a : c.activities) {
        if (a.className != "Gen_Labelling" || !a.args.contains("charts")) continue;
        ++charts;
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    EXPECT_EQ(charts, 4);
}

TEST(LabellingArt, AChartThatCannotBeTrueIsRefused)
{
    struct Case
    {
        std::string type, charts;
    };
    const std::string fourBars = ";4,5,6,7;8,9,10,11;5,6,7,8";
    const Case cases[] = {
        {"labellingBarGraph", "4,5,6,7;8,9,10,11;5,6,7,8"},  // three charts of four
        {"labellingBarGraph", "4,5,6,13" + fourBars},        // above the scale
        {"labellingBarGraph", "4,5,6" + fourBars},           // a bar short
        {"labellingPictoChart", "1,2,3,5;1,2,3,4;1,2,3,4;1,2,3,4;1,2,3,4"},
        {"labellingPieGraph", "40,25,20,10;50,25,15,10;30,30,25,15;45,20,20,15;35,25,30,10"},
        {"labellingPieGraph", "50,25,25,0;50,25,15,10;30,30,25,15;45,20,20,15;35,25,30,10"},
        {"labellingPieGraph", "25,25,25,25;50,25,15,10;30,30,25,15;45,20,20,15;35,25,30,10"},
    };
    for (auto& c : cases) EXPECT_FALSE(problems(chart(c.type, c.charts)).empty()) << c.charts;
    EXPECT_EQ(problems(chart("labellingBarGraph", "4,5,6,12" + fourBars)),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace rz::content
