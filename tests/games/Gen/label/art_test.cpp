// The labelling game's data as the content build judges it: true charts and pictures pass, and a
// chart that could not be drawn or read as its values say, or pictures that cannot make three
// rounds of different answers, are refused.

#include <gtest/gtest.h>

#include "assets/games/Gen/label/diagram.h"
#include "assets/games/Gen/label/label_art.h"
#include "content/catalogue.h"
#include "engine/movie_io.h"
#include "kit/palette.h"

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

TEST(LabellingArt, TheDeclaredPictureRoundsAreTrue)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int rounds = 0;
    for (auto& a : c.activities) {
        std::string type = a.game ? a.game->attr("GameType") : "";
        if (a.className != "Gen_Labelling" ||
            (type != "ScienceSeasons" && type != "scienceStates" && type != "FlagsAndContinent"))
            continue;
        ++rounds;
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    EXPECT_EQ(rounds, 3);
}

// Pictures of `answers`, one thing each, all drawn by the kit.
std::vector<label::Shown> things(const std::vector<std::string>& answers)
{
    std::vector<label::Shown> out;
    for (const std::string& a : answers) out.push_back({"rabbit", "rabbit", a, ""});
    return out;
}

TEST(LabellingArt, PicturesThatCannotMakeThreeRoundsAreRefused)
{
    const std::vector<std::string> seasons = {"winter", "winter", "summer", "summer",
                                              "spring", "spring", "autumn", "autumn"};
    const std::vector<std::string> states = {"solid",  "solid", "solid", "liquid", "liquid",
                                             "liquid", "gas",   "gas",   "gas"};
    EXPECT_EQ(label::pictureProblems("ScienceSeasons", things(seasons)),
              std::vector<std::string>{});
    EXPECT_EQ(label::pictureProblems("scienceStates", things(states)), std::vector<std::string>{});
    std::vector<label::Shown> longName =
        things({"Asia", "Asia", "Europe", "Europe", "Africa", "Africa", "Oceania"});
    longName[1].caption = "The Democratic Republic of Nowhere";
    std::vector<label::Shown> unknownPicture = things(seasons);
    unknownPicture[0].picture = "no-such-picture";
    struct Case
    {
        std::string_view type, why;
        std::vector<label::Shown> things;
    };
    const Case cases[] = {
        {"ScienceSeasons", "seven pictures", things({seasons.begin(), seasons.end() - 1})},
        {"ScienceSeasons", "one season only", things(std::vector<std::string>(8, "winter"))},
        {"ScienceSeasons", "an answer that no board's labels carry",
         things({"winter", "winter", "summer", "summer", "spring", "spring", "autumn", "monsoon"})},
        {"ScienceSeasons", "a picture the kit does not draw", unknownPicture},
        {"scienceStates", "two gases",
         things({"solid", "solid", "solid", "liquid", "liquid", "liquid", "gas", "gas", "solid"})},
        {"scienceStates", "eight pictures", things({states.begin(), states.end() - 1})},
        {"FlagsAndContinent", "a country's name too long for the plate under its flag", longName},
        {"FlagsAndContinent", "three continents",
         things({"Asia", "Asia", "Europe", "Europe", "Africa", "Africa"})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(label::pictureProblems(c.type, c.things).empty()) << c.type << ": " << c.why;
}

TEST(LabellingArt, ThePlanetsStandInTheirOrderFromTheSunAndOfSize)
{
    const std::vector<std::string> fromTheSun{"Mercury", "Venus",  "Earth",  "Mars",
                                              "Jupiter", "Saturn", "Uranus", "Neptune"};
    const std::vector<std::string> bySize{"Mercury", "Mars",   "Venus",  "Earth",
                                          "Neptune", "Uranus", "Saturn", "Jupiter"};
    std::vector<label::diagram::Sheet> sheets = label::diagram::sheetsOf("OldCodeSolar");
    ASSERT_EQ(sheets.size(), 1u);
    std::vector<std::pair<double, std::string>> byDistance, byWidth;
    for (const auto& p : sheets[0].parts) {
        byDistance.emplace_back(p.end.x, p.word);
        byWidth.emplace_back(movie::shapeBounds(build::fill(p.outline, kit::palette::white)).w,
                             p.word);
    }
    auto words = [](std::vector<std::pair<double, std::string>> v) {
        std::sort(v.begin(), v.end());
        std::vector<std::string> out;
        for (auto& [key, word] : v) out.push_back(word);
        return out;
    };
    EXPECT_EQ(words(byDistance), fromTheSun);
    EXPECT_EQ(words(byWidth), bySize);
}

}  // namespace
}  // namespace rz::content
