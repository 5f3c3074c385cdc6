// The labelling game's data as the content build judges it: true charts and pictures pass, and a
// chart that could not be drawn or read as its values say, or pictures that cannot make three
// rounds of different answers, are refused.

#include <gtest/gtest.h>

#include "assets/games/Gen/label/diagram.h"
#include "assets/games/Gen/label/label_art.h"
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

TEST(LabellingArt, TheDeclaredPicturesAndDiagramsCanBePlayed)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int drawn = 0;
    for (auto& a : c.activities) {
        if (a.className != "Gen_Labelling" || !a.game) continue;
        std::string type = a.game->attr("GameType");
        if (!type.starts_with("OldCode") && type != "little ones" && type != "landmarks" &&
            type != "monuments_country")
            continue;
        ++drawn;
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    EXPECT_GE(drawn, 11);
}

TEST(LabellingArt, ADiagramThatAChildCouldNotReadIsRefused)
{
    namespace d = label::diagram;
    const std::string box = "M -100 -100 H 0 V 0 H -100 Z", other = "M 50 100 H 150 V 200 H 50 Z";
    auto sheet = [&](std::vector<d::Part> parts) {
        d::Sheet s;
        s.parts = std::move(parts);
        return std::vector<d::Sheet>{s};
    };
    const d::Part good{"arm", box, {-50, -50}, {-300, -200}};
    const d::Part leg{"leg", other, {100, 150}, {-300, 100}};
    std::vector<std::string> out;
    d::check(sheet({good, leg}), out);
    EXPECT_EQ(out, std::vector<std::string>{});
    struct Case
    {
        std::string_view why;
        std::vector<d::Part> parts;
    };
    const Case cases[] = {
        {"a word twice", {good, {"arm", other, {100, 150}, {-300, 100}}}},
        {"a leader that ends off its part", {good, {"leg", other, {-50, -50}, {-300, 100}}}},
        {"a leader that ends in its own place", {{"arm", box, {-50, -50}, {-40, -50}}}},
        {"places that overlap", {good, {"leg", other, {100, 150}, {-290, -190}}}},
        {"a place under the panel", {good, {"leg", other, {100, 150}, {300, 100}}}},
        {"a place over the friend", {good, {"leg", other, {100, 150}, {-380, 300}}}},
        {"no parts", {}},
    };
    for (const Case& c : cases) {
        out.clear();
        d::check(sheet(c.parts), out);
        EXPECT_FALSE(out.empty()) << c.why;
    }
    // Labels waiting beneath the diagram keep clear of its places.
    auto beneath = [&](Point place) {
        std::vector<d::Sheet> s = sheet({good, {"leg", other, {100, 150}, place}});
        s[0].labelsOnPanel = false;
        out.clear();
        d::check(s, out);
        return out;
    };
    EXPECT_EQ(beneath({-300, 100}), std::vector<std::string>{});
    EXPECT_FALSE(beneath({0, 318}).empty());
}

}  // namespace
}  // namespace rz::content
