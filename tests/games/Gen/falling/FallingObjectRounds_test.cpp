// The falling-object game's draws over many seeds and every declared activity: three labels,
// each content fitting its own label, and replacements that keep it so; plus the rules where a
// slip would mislead a child.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <set>

#include "engine/xml.h"
#include "games/Gen/falling/FallingObjectRounds.h"
#include "games/base/text_parts.h"

namespace rz::games::falling {
namespace {

// One activity of the data file; its row is null when no known activity has the declared TYPE.
struct Declared
{
    std::string id;
    const Activity* activity;
    Data data;
};

// Reads the real data file from the source tree, so the tests below cover what is declared there
// and not a sample. An unknown TYPE still yields an entry, with empty data, for the first test to
// report by its id.
std::vector<Declared> declared()
{
    std::ifstream in(std::string(ROZUV_SOURCE_DIR) +
                     "/data/activities/Gen/falling/FallingObject.xml");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    XmlElement doc = parseXml(text);
    std::vector<Declared> out;
    for (auto* a : doc.childrenNamed("activity")) {
        const XmlElement& g = *a->child("Game");
        const Activity* row = findActivity(activities(), g.attr("TYPE"));
        Data d = row ? dataOf(*row, g) : Data{};
        // The flag words stand on the activity element and not on its Game child, so they are
        // added here by hand.
        if (row && row->type == "CountryFlag")
            d.lists.set("WordArr", splitAt(a->attr("flags"), ','));
        out.push_back({a->attr("id"), row, d});
    }
    return out;
}

// Every content fits some label, and each label has a content of its own.
void expectMatched(const Activity& a, const Data& d, const Round& r, const std::string& where)
{
    // A fatal check leaves only this helper, not the calling test; it keeps the indexing of three
    // labels below in range.
    ASSERT_EQ(r.labels.size(), 3u) << where;
    ASSERT_EQ(r.contents.size(), 3u) << where;
    // A label once taken is not given back, so two equal contents need two labels that fit them.
    std::vector<bool> taken(3, false);
    for (auto& c : r.contents) {
        bool placed = false;
        for (size_t i = 0; i < 3 && !placed; ++i) {
            if (!taken[i] && fits(a, d, c, r.labels[i])) taken[i] = placed = true;
        }
        EXPECT_TRUE(placed) << where << ": " << c << " has no box of its own";
    }
}

TEST(FallingObjectRounds, EveryTypeIsDeclaredOnceWithDataThatPasses)
{
    auto all = declared();
    for (auto& a : activities()) {
        // Rows are matched by address, so both sides must point into the same activity table.
        auto n = std::count_if(all.begin(), all.end(),
                               [&](const Declared& d) { return d.activity == &a; });
        EXPECT_EQ(n, 1) << a.type;
    }
    for (auto& d : all) {
        // Fatal, because the next check dereferences the row.
        ASSERT_NE(d.activity, nullptr) << d.id;
        EXPECT_TRUE(checkData(*d.activity, d.data).empty()) << d.id;
    }
}

TEST(FallingObjectRounds, RoundsStayMatchedThroughSixRightLandings)
{
    for (auto& decl : declared()) {
        const Activity& a = *decl.activity;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            Random random(seed);
            // Each seed works on its own copy, since the data is handed on to the round functions
            // together with the round.
            Data d = decl.data;
            Round r = firstRound(a, random, d);
            std::string where = fmt::format("{} seed {}", decl.id, seed);
            expectMatched(a, d, r, where);
            std::string previous = "10";
            // Five replacements with the first round make six rounds checked, one for each right
            // landing a game needs.
            for (int landing = 0; landing < 5; ++landing) {
                std::string content = nextContent(random, r.contents, previous);
                previous = content;
                // The box is an index that may be absent, so it is checked before it is used to
                // pick the label.
                auto box = boxFor(a, d, r, content);
                ASSERT_TRUE(box) << where << ": " << content;
                replaceUsed(a, random, d, r, content, r.labels[*box]);
                expectMatched(a, d, r, where);
                // The set drops duplicates, so a size of 3 means that no two labels read alike.
                // Category rounds are exempt from this.
                if (a.kind != Kind::Category) {
                    std::set<std::string> distinct(r.labels.begin(), r.labels.end());
                    EXPECT_EQ(distinct.size(), 3u) << where;
                }
            }
        }
    }
}

TEST(FallingObjectRounds, ALetterThatFillsAnotherWordsBlankRetiresThatBox)
{
    const Activity& a = *findActivity(activities(), "MissingSpell");
    Data d;
    d.lists.set("WordArr", {"cut", "cat", "hat", "dog", "pig", "hen"});
    // Contents need not stand in label order: "u" makes "cut" of the first label, "a" makes "hat"
    // of the second, "o" makes "dog" of the third.
    Round r{{"c_t", "h_t", "d_g"}, {"a", "u", "o"}, {"cut", "hat", "dog"}};
    // The "a" of "hat" also makes "cat" of "c_t": that box's "cut" and its "u" go, "a" stays.
    Random random(3);
    replaceUsed(a, random, d, r, "a", "c_t");
    EXPECT_EQ(std::count(r.contents.begin(), r.contents.end(), "u"), 0);
    // Exactly one, because "h_t" is still on show and needs its letter.
    EXPECT_EQ(std::count(r.contents.begin(), r.contents.end(), "a"), 1);
    EXPECT_EQ(std::count(r.words.begin(), r.words.end(), "cut"), 0);
    expectMatched(a, d, r, "after the landing");
}

TEST(FallingObjectRounds, TheRulesAChildReliesOn)
{
    // A units digit of 5 rounds up.
    EXPECT_EQ(nearestTen(45), 50);
    EXPECT_EQ(nearestTen(44), 40);
    EXPECT_EQ(nearestTen(25), 30);
    const Activity& flags = *findActivity(activities(), "CountryFlag");
    // "Niger" is the beginning of "Nigeria", so a match on part of the name would accept the wrong
    // flag.
    EXPECT_FALSE(fits(flags, {}, "Niger", "Nigeria"));
    EXPECT_TRUE(fits(flags, {}, "Nigeria", "Nigeria"));
    const Activity& vowels = *findActivity(activities(), "LongShort");
    // The list key and the label shown differ, and the two functions must undo each other, or a
    // crate's words could not be found from its text.
    EXPECT_EQ(shownLabel(vowels, "LongE"), "Long e");
    EXPECT_EQ(keyOf("Long e"), "LongE");
    Data words;
    words.lists.set("LongE", {"tree"});
    EXPECT_TRUE(fits(vowels, words, "tree", "LongE"));
    const Activity& sums = *findActivity(activities(), "fallingEquation");
    // The sum is worked out and compared with the label: 5+0 gives 5 and fits, while 4+2 gives 6
    // and does not.
    EXPECT_TRUE(fits(sums, {}, "5+0", "5"));
    EXPECT_FALSE(fits(sums, {}, "4+2", "5"));
}

TEST(FallingObjectRounds, ThreeEqualLettersStillGiveAnItem)
{
    Random random(1);
    // The previous content is avoided only while there is another to draw; with three equal ones
    // it must be repeated.
    EXPECT_EQ(nextContent(random, {"a", "a", "a"}, "a"), "a");
    for (int i = 0; i < 50; ++i) EXPECT_NE(nextContent(random, {"a", "b", "a"}, "a"), "a");
}

TEST(FallingObjectRounds, AnswerVoices)
{
    const Activity& clocks = *findActivity(activities(), "AnalogDigital");
    // A quarter to names the coming hour, and after 12 that is 1.
    EXPECT_EQ(answerVoices(clocks, "12:45", "12:45"),
              (std::vector<Voice>{{"quarter to", Folder::Shared}, {"1", Folder::Shared}}));
    const Activity& spell = *findActivity(activities(), "MissingSpell");
    // The letter fills the blank and the word is put in lower case: "Rabb_t" with "i" asks for
    // "rabbit".
    EXPECT_EQ(answerVoices(spell, "Rabb_t", "i"), (std::vector<Voice>{{"rabbit", Folder::Game}}));
    const Activity& rounding = *findActivity(activities(), "RoundingOff");
    // The label comes first and the content second; 27 landing on 30 speaks the 30.
    EXPECT_EQ(answerVoices(rounding, "30", "27"), (std::vector<Voice>{{"30", Folder::Shared}}));
}

}  // namespace
}  // namespace rz::games::falling
