// The labelling game's data as the content build judges it: true charts and pictures pass, and a
// chart that could not be drawn or read as its values say, pictures that cannot make three rounds
// of different answers, and sorting data in which a word would sort two ways, are refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/games/Gen/label/diagram.h"
#include "assets/games/Gen/label/label_art.h"
#include "assets/games/Gen/label/shapes_art.h"
#include "content/catalogue.h"
#include "engine/movie_io.h"
#include "kit/palette.h"

namespace rz::content {
namespace {

// Makes the smallest activity the chart check needs. In `charts` a semicolon parts the charts and
// a comma parts the values of one chart.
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

// Runs the check registered for the game's class name and returns its messages; an empty list
// means the activity is accepted. The class must be registered, as the result of `find` is used
// directly.
std::vector<std::string> problems(const Activity& a)
{
    return ContentRegistry::instance().find("Gen_Labelling")->check(a);
}

TEST(LabellingArt, TheDeclaredChartsAreTrue)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    // Counts the activities that were really checked, so that the loop cannot pass by finding
    // none.
    int charts = 0;
    for (auto& a : c.activities) {
        if (a.className != "Gen_Labelling" || !a.args.contains("charts")) continue;
        ++charts;
        // Comparing with an empty list, instead of asking whether it is empty, prints the messages
        // when an activity fails.
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    // An exact count: adding or removing a chart activity in the catalogue means changing this
    // number too.
    EXPECT_EQ(charts, 4);
}

TEST(LabellingArt, AChartThatCannotBeTrueIsRefused)
{
    struct Case
    {
        std::string type, charts;
    };
    // Starts with a semicolon so that it can follow a first chart: "4,5,6,13" and this make four
    // charts, with the fault in the first.
    const std::string fourBars = ";4,5,6,7;8,9,10,11;5,6,7,8";
    // In the pie rows the first chart is the bad one and the other four each add up to 100. The
    // first adds up to only 95, the second has a part of 0, and the third has four equal parts,
    // which cannot give three different answers.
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
    // The same list with 12 in place of 13 passes, so 12 is still on the scale and the refusal
    // above comes from the 13 alone.
    EXPECT_EQ(problems(chart("labellingBarGraph", "4,5,6,12" + fourBars)),
              std::vector<std::string>{});
}

TEST(LabellingArt, TheDeclaredPictureRoundsAreTrue)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int rounds = 0;
    for (auto& a : c.activities) {
        // An activity may have no game element; its type is then empty and matches none of the
        // three names.
        std::string type = a.game ? a.game->attr("GameType") : "";
        if (a.className != "Gen_Labelling" ||
            (type != "ScienceSeasons" && type != "scienceStates" && type != "FlagsAndContinent"))
            continue;
        ++rounds;
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    // One activity for each of the three types is expected, and the count also shows that the
    // filter found them.
    EXPECT_EQ(rounds, 3);
}

// Pictures of `answers`, one thing each, all drawn by the kit.
std::vector<label::Shown> things(const std::vector<std::string>& answers)
{
    // Every entry uses the same drawing and an empty caption, so only the answers, and whatever a
    // test then changes, can decide the result.
    std::vector<label::Shown> out;
    for (const std::string& a : answers) out.push_back({"rabbit", "rabbit", a, ""});
    return out;
}

TEST(LabellingArt, PicturesThatCannotMakeThreeRoundsAreRefused)
{
    // Two pictures of each season, eight in all, is an accepted set; the season cases below are
    // made from it or keep its size.
    const std::vector<std::string> seasons = {"winter", "winter", "summer", "summer",
                                              "spring", "spring", "autumn", "autumn"};
    const std::vector<std::string> states = {"solid",  "solid", "solid", "liquid", "liquid",
                                             "liquid", "gas",   "gas",   "gas"};
    EXPECT_EQ(label::pictureProblems("ScienceSeasons", things(seasons)),
              std::vector<std::string>{});
    EXPECT_EQ(label::pictureProblems("scienceStates", things(states)), std::vector<std::string>{});
    std::vector<label::Shown> longName =
        things({"Asia", "Asia", "Europe", "Europe", "Africa", "Africa", "Oceania"});
    // Only one caption is changed, as one name that does not fit is enough to refuse the whole
    // set.
    longName[1].caption = "The Democratic Republic of Nowhere";
    std::vector<label::Shown> unknownPicture = things(seasons);
    unknownPicture[0].picture = "no-such-picture";
    struct Case
    {
        std::string_view type, why;
        std::vector<label::Shown> things;
    };
    // Where the count is not the point it stays right: eight winters are still eight pictures, and
    // the set with two gases still has nine. The cases that leave out the last entry test the
    // count itself.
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
    // Only the refusal is checked here, not its wording; `why` serves to name the case when it
    // fails.
    for (const Case& c : cases)
        EXPECT_FALSE(label::pictureProblems(c.type, c.things).empty()) << c.type << ": " << c.why;
}

// --- The sorting rounds: quarter-hour clocks enough for three rounds, and word lists and things
// in which every word sorts one way only ---

Activity sorting(std::string type, std::vector<std::pair<std::string, std::string>> args,
                 std::string list = {})
{
    // Builds an activity from loose arguments and an optional word list, so one helper serves the
    // rounds that read arguments and those that read the game element.
    Activity a;
    a.id = "T";
    a.className = "Gen_Labelling";
    a.args = {{"backdrop", "park"}};
    // Set after the backdrop, so a case could replace that as well.
    for (auto& [k, v] : args) a.args[k] = v;
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "T"}, {"GameType", std::move(type)}};
    // The list goes in as a `words` child with an `array` attribute. Without a list there is no
    // child at all, as in the clock cases.
    if (!list.empty()) g.children.push_back({"words", {{"array", std::move(list)}}, {}, {}});
    a.game = g;
    return a;
}

TEST(LabellingSortingArt, TheDeclaredSortingActivitiesPass)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int sorted = 0;
    for (auto& a : c.activities) {
        std::string type = a.game ? a.game->attr("GameType") : "";
        // Whole names are compared, so "tenses" does not also match "tenses1", and an activity is
        // counted once at most.
        for (auto t : {"timetelling", "homophones", "tenses", "tenses1", "VerbsAdjectivesPronouns",
                       "EnglishlabellingWORDFAMILIES", "commonpropernoun01", "scienceFood",
                       "Science - Living Nonliving", "SingularvsPlurallayout", "Math2d3d"})
            if (type == t) {
                ++sorted;
                EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
            }
    }
    // The list above has eleven names, so the total expected is one activity for each.
    EXPECT_EQ(sorted, 11);
}

TEST(LabellingSortingArt, DataThatWouldSortAWordTwoWaysOrRunShortIsRefused)
{
    // The shared word lists are the catalogue's.
    readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    // One time short of the nine that are needed. The cases that add a ninth have the right count,
    // so only the added time can be at fault.
    const std::string eight = "1:00,2:15,3:30,4:45,5:00,6:15,7:30,8:45";
    // Three tenses with three words each; the cases spoil this pattern in one place.
    const std::string tenses =
        "Past tense,jumped,played,walked#Present tense,jumps,plays,walks#"
        "Future tense,will jump,will play,will walk";
    // Eight word families, one too few, used alone for the case about the count and as the base of
    // the longer list.
    const std::string eightFamilies =
        "-at,cat#-an,fan#-ig,pig#-op,mop#-ug,bug#-en,hen#-ip,lip#-ot,pot";
    // The ninth family makes the list acceptable, which the check at the end of this test
    // confirms.
    const std::string families = eightFamilies + "#-un,sun";
    // Each case is refused, and its refusal names what is wrong.
    struct Case
    {
        // A piece of text that one of the messages must contain.
        std::string names;
        Activity a;
    };
    // For "jumps stands in", the last nine characters, "will walk", are cut off and "jumps" is put
    // there, so the word is under both the present and the future. In the "hat" case the word is
    // listed under "-ake" though it belongs with "-at", which is already a group.
    const Case cases[] = {
        {"8 clock times", sorting("timetelling", {{"times", eight}})},
        {"9:20", sorting("timetelling", {{"times", eight + ",9:20"}})},
        {"09:00", sorting("timetelling", {{"times", eight + ",09:00"}})},
        {"1:00 is there twice", sorting("timetelling", {{"times", eight + ",1:00"}})},
        {"read also fits", sorting("tenses", {},
                                   "Past tense,jumped,played,read#Present tense,jumps,plays,walks#"
                                   "Future tense,will jump,will play,will walk")},
        {"jumps stands in", sorting("tenses", {}, tenses.substr(0, tenses.size() - 9) + "jumps")},
        {"exactly three", sorting("tenses1", {}, "past,ran,ate,sat#present,runs,eats,sits")},
        {"group 1 is present, not past",
         sorting("tenses1", {},
                 "present,runs,eats,sits#past,ran,ate,sat#future,will run,will eat,will sit")},
        {"clean also fits",
         sorting("VerbsAdjectivesPronouns", {},
                 "Verbs,jump,swim,sing#Adjectives,happy,clean,tiny#Pronouns,he,she,they")},
        {"brave also fits",
         sorting("VerbsAdjectivesPronouns", {},
                 "Verbs,jump,swim,sing#Adjectives,happy,brave,tiny#Pronouns,he,she,they")},
        {"8 groups", sorting("EnglishlabellingWORDFAMILIES", {}, eightFamilies)},
        {"hat", sorting("EnglishlabellingWORDFAMILIES", {}, families + "#-ake,cake,hat")},
        {"-at stands in", sorting("homophones", {}, families + "#-at,bat")},
        {"a square is also a rectangle", sorting("Math2d3d", {{"first", "circle,square,rectangle"},
                                                              {"second", "cube,cone,sphere"}})},
        {"cube is not flat", sorting("Math2d3d", {{"first", "circle,square,cube"},
                                                  {"second", "cone,sphere,cylinder"}})},
        {"City", sorting("commonpropernoun01",
                         {{"first", "dog,City,river"}, {"second", "London,Nile,Sara"}})},
        {"sheep", sorting("SingularvsPlurallayout",
                          {{"first", "cat,duck,frog"}, {"second", "dog,sheep,pig"}})},
        {"baby", sorting("SingularvsPlurallayout",
                         {{"first", "cat,duck,frog"}, {"second", "dog,baby,pig"}})},
        {"2 things",
         sorting("scienceFood", {{"first", "banana,carrot"}, {"second", "candy,cookie,lollipop"}})},
        {"unicornfish", sorting("Science - Living Nonliving",
                                {{"first", "dog,cat,unicornfish"}, {"second", "rock,chair,key"}})},
    };
    for (const Case& c : cases) {
        std::vector<std::string> said = problems(c.a);
        // Any one message may carry the text, so a case can raise further problems, but being
        // refused for another reason alone does not pass.
        EXPECT_TRUE(std::ranges::any_of(
            said, [&](const std::string& p) { return p.find(c.names) != std::string::npos; }))
            << c.names << ": " << (said.empty() ? "" : said.front());
    }
    // The unspoilt list passes, so the refusals built on it come from the group each case adds.
    EXPECT_EQ(problems(sorting("EnglishlabellingWORDFAMILIES", {}, families)),
              std::vector<std::string>{});
}

TEST(LabellingShapesData, TheShippedListsPassAndWordsThatAlsoFitOrMeasuresOfOneAreRefused)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    const std::set<std::string> types = {"3dShapes",         "body covering", "sciencerecycling",
                                         "scienceFoodtaste", "animal home",   "fraction",
                                         "measurement1",     "measurement2",  "measurement3"};
    // A set, so several activities of one type count once.
    std::set<std::string> played;
    for (auto& a : c.activities) {
        if (a.className != "Gen_Labelling" || !a.game || !types.contains(a.game->attr("GameType")))
            continue;
        played.insert(a.game->attr("GameType"));
        EXPECT_EQ(ContentRegistry::instance().find("Gen_Labelling")->check(a),
                  std::vector<std::string>{})
            << a.id;
    }
    // Comparing the two sets shows which type is absent from the catalogue, where a bare count
    // would not.
    EXPECT_EQ(played, types);

    using label::Thing;
    // Uses the word as its own answer. `also` lists other words that would be true of the same
    // solid.
    auto solid = [](std::string w, std::vector<std::string> also = {}) {
        return Thing{w, "", w == "cuboid" ? "cuboid" : "cube", w, std::move(also)};
    };
    // The cube says that "cuboid" fits it too, which does no harm while no cuboid is among the
    // things; "cone" may also be there twice.
    std::vector<Thing> solids = {solid("cube", {"cuboid"}), solid("sphere"),  solid("cone"),
                                 solid("cylinder"),         solid("pyramid"), solid("cone")};
    EXPECT_EQ(label::wordProblems("3dShapes", solids), std::vector<std::string>{});
    // Once the cuboid is in play, its word would be right for two solids, and that must be the
    // only problem reported.
    solids.push_back(solid("cuboid"));
    EXPECT_EQ(label::wordProblems("3dShapes", solids),
              std::vector<std::string>{"cuboid also fits the cube"});
    // Six pictures of one word and one other cannot make three rounds of two words.
    std::vector<Thing> oneWord(6, Thing{"cat", "cat", "", "fur", {}});
    oneWord.push_back({"owl", "owl", "", "feathers", {}});
    // Seven pictures are there, but after the one owl has been used every pair left would be two
    // of "fur".
    EXPECT_FALSE(label::wordProblems("body covering", oneWord).empty());

    using label::Measured;
    // The pencil is exactly as long as the scale's end, 7, so this also shows that the limit
    // itself is allowed.
    const std::vector<Measured> fine = {{"key", 3}, {"crayon", 4}, {"pencil", 7}};
    EXPECT_EQ(label::measureProblems(fine, 7), std::vector<std::string>{});
    struct Case
    {
        std::vector<Measured> things;
        int largest;
    };
    // The last case keeps all its lengths within the scale of 3, so it is refused for its choice
    // of numbers and not for their size.
    const Case refused[] = {
        {{{"key", 1}, {"crayon", 4}, {"pencil", 7}}, 7},  // "1 feet"
        {{{"key", 3}, {"crayon", 4}, {"pencil", 9}}, 7},  // beyond the scale
        {{{"key", 3}, {"crayon", 4}}, 7},                 // two rounds
        {{{"key", 2}, {"crayon", 3}, {"pencil", 3}}, 3},  // too few wrong numbers
    };
    for (const Case& r : refused)
        EXPECT_FALSE(label::measureProblems(r.things, r.largest).empty()) << r.largest;
}

TEST(LabellingArt, TheDeclaredPicturesAndDiagramsCanBePlayed)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int drawn = 0;
    for (auto& a : c.activities) {
        if (a.className != "Gen_Labelling" || !a.game) continue;
        std::string type = a.game->attr("GameType");
        // Every type beginning with "OldCode" is taken, so a new one of that name is checked
        // without a change here.
        if (!type.starts_with("OldCode") && type != "little ones" && type != "landmarks" &&
            type != "monuments_country")
            continue;
        ++drawn;
        EXPECT_EQ(problems(a), std::vector<std::string>{}) << a.id;
    }
    // A lower bound, unlike the exact counts above: further activities of these types may be added
    // freely.
    EXPECT_GE(drawn, 11);
}

TEST(LabellingArt, ADiagramThatAChildCouldNotReadIsRefused)
{
    namespace d = label::diagram;
    // Two separate squares: `box` runs from -100 to 0 both ways, `other` from 50 to 150 across and
    // 100 to 200 down.
    const std::string box = "M -100 -100 H 0 V 0 H -100 Z", other = "M 50 100 H 150 V 200 H 50 Z";
    auto sheet = [&](std::vector<d::Part> parts) {
        d::Sheet s;
        s.parts = std::move(parts);
        return std::vector<d::Sheet>{s};
    };
    // The first point is where the leader ends, here the middle of `box`, and the second is the
    // place for the label.
    const d::Part good{"arm", box, {-50, -50}, {-300, -200}};
    const d::Part leg{"leg", other, {100, 150}, {-300, 100}};
    std::vector<std::string> out;
    // The pair must pass as it stands, since most cases below keep `good` and change only the
    // other part.
    d::check(sheet({good, leg}), out);
    EXPECT_EQ(out, std::vector<std::string>{});
    struct Case
    {
        std::string_view why;
        std::vector<d::Part> parts;
    };
    // The second case ends the leg's leader at (-50, -50), which lies in the arm's square. The
    // overlapping places are only ten units apart each way, at (-300, -200) and (-290, -190).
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
        // The same list is used for every case, so it is emptied first; a message left from the
        // last case would make this one seem refused.
        out.clear();
        d::check(sheet(c.parts), out);
        EXPECT_FALSE(out.empty()) << c.why;
    }
    // Labels waiting beneath the diagram keep clear of its places.
    auto beneath = [&](Point place) {
        std::vector<d::Sheet> s = sheet({good, {"leg", other, {100, 150}, place}});
        // This turns on the other layout, in which the labels wait under the diagram, so low
        // places become a problem.
        s[0].labelsOnPanel = false;
        out.clear();
        d::check(s, out);
        return out;
    };
    EXPECT_EQ(beneath({-300, 100}), std::vector<std::string>{});
    // Only the leg's place differs from the call above, so the refusal is due to (0, 318).
    EXPECT_FALSE(beneath({0, 318}).empty());
}

TEST(LabellingArt, ThePlanetsStandInTheirOrderFromTheSunAndOfSize)
{
    const std::vector<std::string> fromTheSun{"Mercury", "Venus",  "Earth",  "Mars",
                                              "Jupiter", "Saturn", "Uranus", "Neptune"};
    const std::vector<std::string> bySize{"Mercury", "Mars",   "Venus",  "Earth",
                                          "Neptune", "Uranus", "Saturn", "Jupiter"};
    std::vector<label::diagram::Sheet> sheets = label::diagram::sheetsOf("OldCodeSolar");
    // One sheet must hold all the planets, as the code below reads the first sheet only.
    ASSERT_EQ(sheets.size(), 1u);
    std::vector<std::pair<double, std::string>> byDistance, byWidth;
    for (const auto& p : sheets[0].parts) {
        // The leader ends on its planet, so sorting by that point's x gives the planets from left
        // to right.
        byDistance.emplace_back(p.end.x, p.word);
        // The outline is filled only so that its bounds can be measured; the colour has no effect
        // on the width.
        byWidth.emplace_back(movie::shapeBounds(build::fill(p.outline, kit::palette::white)).w,
                             p.word);
    }
    auto words = [](std::vector<std::pair<double, std::string>> v) {
        // Pairs sort by the number first and by the word if two numbers are equal. The list is
        // passed by value, so the caller's order is kept.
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
