// The labelling game's geography and picture rounds on small movies: countries onto their
// continent, flags by their countries, pictures by the answers their frames carry, and the draw
// of pictures with different answers that never runs dry.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "games/Gen/label/geography.h"
#include "games/Gen/label/pictures.h"
#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;
namespace label = games::label;

TEST(LabellingDraws, DifferentAnswersAreDrawnFromThePoolThenFromPicturesShownBefore)
{
    // Frames 1 to 6 show winter, winter, summer, summer, spring, spring.
    const std::vector<std::string> labels = {"winter", "winter", "summer",
                                             "summer", "spring", "spring"};
    auto labelOf = [&](int f) { return labels[size_t(f - 1)]; };
    std::mt19937 random(7);
    auto below = [&](int k) { return int(random() % unsigned(k)); };
    struct Case
    {
        std::vector<int> pool;
        int n;
        size_t fromPool;  // how many of the frames drawn the pool gives
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, 3, 3},
        {{1, 3}, 2, 2},
        // Only winter is left unseen: one unseen winter, one summer or spring seen before.
        {{1, 2}, 2, 1},
        // Two answers unseen, three wanted: both unseen ones, and a spring seen before.
        {{1, 3}, 3, 2},
        {{}, 3, 0},
    };
    for (const Case& c : cases) {
        for (int run = 0; run < 40; ++run) {
            std::vector<int> drawn = label::drawDifferent(below, c.pool, 6, c.n, labelOf);
            ASSERT_EQ(drawn.size(), size_t(c.n));
            std::set<std::string> answers;
            size_t fromPool = 0;
            for (int f : drawn) {
                answers.insert(labelOf(f));
                fromPool += std::count(c.pool.begin(), c.pool.end(), f);
            }
            EXPECT_EQ(answers.size(), size_t(c.n));
            EXPECT_EQ(fromPool, c.fromPool);
        }
    }
    // Pictures that all show one answer cannot make a round of two: the one there is comes back.
    EXPECT_EQ(label::drawDifferent(below, {1, 2}, 2, 2, [](int) { return "ice"; }).size(), 1u);
}

TEST(LabellingDraws, TheCountriesGameHoldsFortyTwoCountriesInFiveLists)
{
    const size_t sizes[] = {9, 7, 7, 8, 11};
    const std::string_view names[] = {"Asia", "Africa", "North America", "South America", "Europe"};
    auto lists = label::continentCountries();
    ASSERT_EQ(lists.size(), 5u);
    std::set<std::string_view> all;
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].continent, names[i]);
        EXPECT_EQ(lists[i].countries.size(), sizes[i]) << names[i];
        all.insert(lists[i].countries.begin(), lists[i].countries.end());
    }
    EXPECT_EQ(all.size(), 42u);
}

using test::Part;
using test::pictureMovie;

using test::LabellingPictures;
using test::numbered;

std::vector<Part> places(int n, double y)
{
    std::vector<Part> out;
    for (int k = 1; k <= n; ++k) out.push_back({numbered("target", k), {-330 + 165.0 * k, y}});
    return out;
}

std::vector<Part> countryParts()
{
    std::vector<Part> parts = {{"bg", {0, 0}, 5}, {"mc", {0, 100}, 5}};
    for (int k = 1; k <= 5; ++k)
        parts.push_back({numbered("object", k), {-400 + 165.0 * k, 300}, 5, {}, true, "", true});
    for (const Part& p : places(3, -250)) parts.push_back(p);
    return parts;
}

TEST_F(LabellingPictures, CountriesOfThreeContinentsGoOntoAnyFreePlace)
{
    begin("CountriesAndContinents", countryParts());
    std::map<std::string, std::string_view> continentOf;
    for (const auto& c : label::continentCountries())
        for (std::string_view country : c.countries)
            continentOf[std::string(country)] = c.continent;
    std::set<std::string> asked;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::string q = question();
        ASSERT_TRUE(q.starts_with("Which countries belong in ")) << q;
        std::string continent = q.substr(26);
        asked.insert(continent);
        int f = bg().child("bg").currentFrame();
        EXPECT_EQ(label::continentCountries()[size_t(f - 1)].continent, continent);
        // Three of the continent, two different ones of one other.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(continentOf[text(k)], continent) << text(k);
        EXPECT_NE(continentOf[text(4)], continent);
        EXPECT_EQ(continentOf[text(4)], continentOf[text(5)]);
        std::set<std::string> texts;
        for (int k = 1; k <= 5; ++k) texts.insert(text(k));
        EXPECT_EQ(texts.size(), 5u);
        // An extra label goes back and leaves the place free; a right label takes any free
        // place, but not a filled one.
        EXPECT_FALSE(dropped(4, "target", 1));
        EXPECT_TRUE(dropped(3, "target", 1));
        EXPECT_FALSE(dropped(2, "target", 1));
        EXPECT_TRUE(dropped(2, "target", 3));
        size_t said = heardCount(games::lowerCase(text(1)) + "_Tovian");
        EXPECT_TRUE(dropped(1, "target", 2));
        EXPECT_EQ(heardCount(games::lowerCase(text(1)) + "_Tovian"), said + 1);
        run(6);
    }
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

std::vector<Part> flagParts(int flags)
{
    std::vector<std::string> names;
    for (int f = 1; f <= flags; ++f) names.push_back(numbered("Land", f));
    std::vector<Part> parts = {{"bg", {0, 0}, 3}};
    for (int k = 1; k <= 4; ++k) {
        parts.push_back({numbered("mc", k), {-410 + 165.0 * k, -250}, flags, names});
        parts.push_back({numbered("target", k), {-410 + 165.0 * k, -100}});
    }
    for (int k = 1; k <= 6; ++k)
        parts.push_back({numbered("object", k), {-580 + 165.0 * k, 250}, flags, {}, true, "x"});
    return parts;
}

TEST_F(LabellingPictures, EachFlagTakesOnlyItsOwnLabelAndNoFlagComesTwice)
{
    const int flags = 14;
    begin("FlagsAndCountries", flagParts(flags));
    std::set<int> shown;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<int> frames;
        for (int k = 1; k <= 4; ++k) {
            int f = clip("mc", k).currentFrame();
            EXPECT_EQ(clip("object", k).currentFrame(), f);
            frames.insert(f);
            shown.insert(f);
        }
        EXPECT_EQ(frames.size(), 4u);
        int e5 = clip("object", 5).currentFrame(), e6 = clip("object", 6).currentFrame();
        EXPECT_NE(e5, e6);
        EXPECT_FALSE(frames.contains(e5) || frames.contains(e6));
        EXPECT_FALSE(dropped(2, "target", 1));
        EXPECT_FALSE(dropped(5, "target", 1));
        for (int k = 1; k <= 4; ++k) {
            // The voice is the flag's own name, its frame label.
            size_t said = heardCount(games::lowerCase(labelOf("mc", k)) + "_Tovian");
            EXPECT_TRUE(dropped(k, "target", k));
            EXPECT_EQ(heardCount(games::lowerCase(labelOf("mc", k)) + "_Tovian"), said + 1);
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(ends, 1);
}

// Two pictures a round whose answers differ, matched by the label's words. The pictures leave a
// last round with one answer only unseen, which ends in a picture shown before.
std::vector<Part> seasonParts(const std::vector<std::string>& seasons)
{
    std::vector<Part> parts = {{"bg", {0, 0}, 3}};
    const std::string_view texts[] = {"winter", "summer", "spring", "autumn"};
    for (int k = 1; k <= 2; ++k) {
        parts.push_back({numbered("mc", k), {-250 + 300.0 * k, -250}, 6, seasons});
        parts.push_back({numbered("mca", k), {-250 + 300.0 * k, -170}, 3});
        parts.push_back({numbered("target", k), {-250 + 300.0 * k, -80}});
    }
    for (int k = 1; k <= 4; ++k)
        parts.push_back({numbered("object", k),
                         {-575 + 230.0 * k, 250},
                         3,
                         {},
                         true,
                         std::string(texts[k - 1])});
    return parts;
}

TEST_F(LabellingPictures, TwoPicturesWithDifferentSeasonsEvenWhenTheUnseenOnesShareOne)
{
    const std::vector<std::string> seasons = {"winter", "winter", "summer",
                                              "summer", "winter", "winter"};
    begin("ScienceSeasons", seasonParts(seasons));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_NE(labelOf("mc", 1), labelOf("mc", 2));
        for (int t = 1; t <= 2; ++t) {
            int right = 0;
            for (int k = 1; k <= 4; ++k)
                if (text(k) == labelOf("mc", t)) right = k;
            ASSERT_GT(right, 0);
            // The other picture's place refuses it.
            EXPECT_FALSE(dropped(right, "target", 3 - t));
            EXPECT_TRUE(dropped(right, "target", t));
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

// A label released over two free places at once: the countries' first free place that it fits
// takes it; a flag's label and a season's words go to the one of the two that is theirs, the
// second.
struct OverTwoPlaces
{
    std::string_view type;
    std::vector<Part> (*parts)();
    Point second;  // where place 2 stands, overlapping place 1
    int dragOnto;  // the place whose middle the label is dragged to
    int landsOn;
};

const OverTwoPlaces overTwoPlaces[] = {
    {"CountriesAndContinents", &countryParts, {-115, -250}, 2, 1},
    {"FlagsAndCountries", [] { return flagParts(14); }, {-195, -100}, 1, 2},
    {"ScienceSeasons",
     [] {
         return seasonParts({"winter", "summer", "spring", "autumn", "winter", "summer"});
     },
     {100, -80},
     1,
     2},
};

struct LabellingOverTwoPlaces : LabellingPictures, ::testing::WithParamInterface<OverTwoPlaces>
{
};

TEST_P(LabellingOverTwoPlaces, TheLabelLandsOnTheFirstPlaceThatTakesIt)
{
    const OverTwoPlaces& c = GetParam();
    std::vector<Part> parts = c.parts();
    for (Part& p : parts)
        if (p.name == "target2") p.at = c.second;
    begin(c.type, parts);
    ASSERT_TRUE(clip("target", 1).hitTestObject(clip("target", 2)));
    // The countries' first right label, the second flag's, or the words of the second picture.
    int object = c.type == "FlagsAndCountries" ? 2 : 1;
    if (c.type == "ScienceSeasons")
        for (int k = 1; k <= 4; ++k)
            if (text(k) == labelOf("mc", 2)) object = k;
    Clip label = clip("object", object);
    drag(label, clip("target", c.dragOnto));
    run(0.05);
    EXPECT_EQ(label.position(), clip("target", c.landsOn).position());
    EXPECT_FALSE(clip("target", c.landsOn).visible());
    EXPECT_TRUE(clip("target", 3 - c.landsOn).visible());
}

INSTANTIATE_TEST_SUITE_P(Places, LabellingOverTwoPlaces, ::testing::ValuesIn(overTwoPlaces),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(LabellingPictures, FlagsByContinentOfferFourDifferentContinents)
{
    const std::vector<std::string> continents = {"Asia",   "Asia",    "Europe", "Africa",
                                                 "Europe", "Oceania", "Asia",   "Africa"};
    std::vector<Part> parts = {{"bg", {0, 0}, 3}};
    for (int k = 1; k <= 2; ++k) {
        parts.push_back({numbered("mc", k), {-250 + 300.0 * k, -250}, 8, continents});
        parts.push_back({numbered("mca", k), {-250 + 300.0 * k, -170}, 8});
        parts.push_back({numbered("target", k), {-250 + 300.0 * k, -80}});
    }
    for (int k = 1; k <= 4; ++k)
        parts.push_back({numbered("object", k), {-575 + 230.0 * k, 250}, 1, {}, true});
    begin("FlagsAndContinent", parts);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<std::string> offered;
        for (int k = 1; k <= 4; ++k) offered.insert(text(k));
        EXPECT_EQ(offered.size(), 4u);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_TRUE(offered.contains(labelOf("mc", t)));
            EXPECT_EQ(clip("mca", t).currentFrame(), clip("mc", t).currentFrame());
        }
        for (int t = 1; t <= 2; ++t)
            for (int k = 1; k <= 4; ++k)
                if (text(k) == labelOf("mc", t)) {
                    EXPECT_TRUE(dropped(k, "target", t));
                    run(2);
                    break;
                }
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingPictures, ThreeStatesEachLabelOntoItsOwnPicture)
{
    const std::vector<std::string> states = {"solid", "liquid", "gas",    "solid", "liquid",
                                             "gas",   "solid",  "liquid", "gas"};
    std::vector<Part> parts = {{"bg", {0, 0}, 3}};
    for (int k = 1; k <= 3; ++k) {
        parts.push_back({numbered("mc", k), {-420 + 210.0 * k, -250}, 9, states});
        parts.push_back({numbered("target", k), {-420 + 210.0 * k, -80}});
        parts.push_back({numbered("object", k), {-420 + 210.0 * k, 250}, 3, {}, true, "", true});
    }
    begin("scienceStates", parts);
    std::set<int> shown;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<std::string> texts;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(text(k), labelOf("mc", k));
            texts.insert(text(k));
            shown.insert(clip("mc", k).currentFrame());
        }
        EXPECT_EQ(texts.size(), 3u);
        EXPECT_FALSE(dropped(1, "target", 2));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(dropped(k, "target", k));
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rz
