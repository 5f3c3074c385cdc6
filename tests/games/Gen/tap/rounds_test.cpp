// The draws of the tap quiz, over many seeds and every activity the app ships, judged by what the
// options mean rather than by how they were drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "engine/xml.h"
#include "games/Gen/tap/rounds.h"
#include "games/base/game_base.h"

namespace rz::games::tap {
namespace {

// One activity element of the shipped file. The lists are a copy the tests may extend with
// chartsOf; `activity` is whatever findActivity returned, and the first test asserts it is not
// null before anything reads through it.
struct Declared
{
    std::string id;
    const Activity* activity;
    Data data;
    int loop;
};

// Reads the XML from the source tree, so the tests judge the data as it stands there. Each
// activity must carry a Game element, whose TYPE picks the activity and whose LOOP is the number
// of rounds in a game.
std::vector<Declared> declared()
{
    std::ifstream in(std::string(ROZUV_SOURCE_DIR) +
                     "/data/activities/Gen/tap/TapOnCorrectAnswer.xml");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    XmlElement doc = parseXml(text);
    std::vector<Declared> out;
    for (auto* a : doc.childrenNamed("activity")) {
        const XmlElement& g = *a->child("Game");
        std::vector<std::string> options;
        // Each child of Game becomes one list, in document order. The order matters: rightOptions
        // reads lists[0] and lists[1] by position.
        for (auto& c : g.children) options.push_back(c.attr("OPTIONS"));
        out.push_back({a->attr("id"), findActivity(activities(), g.attr("TYPE")), dataOf(options),
                       g.intAttr("LOOP")});
    }
    return out;
}

// Bar charts as the movie builds them: one frame per child, its bars' values.
void chartsOf(Data& d)
{
    d.chartFrames = int(d.lists.size());
    // The closure below holds its own copy of the lists, so it stays valid when the Data is copied
    // or moved away.
    auto lists = d.lists;
    // Frames count from 1, as in a movie, so frame 1 reads lists[0].
    d.barValuesAt = [lists](int frame) {
        std::vector<std::string> v;
        // Starts at 1 because element 0 is the chart's title: "Jars,Ann:7,Ben:2" gives 7 and 2.
        for (size_t i = 1; i < lists[size_t(frame - 1)].size(); ++i) {
            auto& bar = lists[size_t(frame - 1)][i];
            // "Mon:3" gives "3". Without a colon, find returns npos, npos + 1 wraps to 0, and the
            // whole text is kept.
            v.push_back(bar.substr(bar.find(':') + 1));
        }
        return v;
    };
}

// Finds the group whose first element is exactly `header`, or null. The pointer reaches into
// d.lists, so it lasts only as long as that Data is left unchanged. Empty groups are skipped, so a
// group returned has at least its header.
const std::vector<std::string>* groupHeaded(const Data& d, std::string_view header)
{
    for (auto& g : d.lists) {
        if (!g.empty() && g[0] == header) return &g;
    }
    return nullptr;
}

// Returns the first group with `value` at index `from` or later, or null. With 0 the first element
// counts as a member too, which suits lists without a header.
const std::vector<std::string>* groupHolding(const Data& d, std::string_view value, size_t from)
{
    for (auto& g : d.lists) {
        // The clamp keeps the start within a group shorter than `from`; the range is then empty
        // and nothing is found.
        if (std::find(g.begin() + long(std::min(from, g.size())), g.end(), value) != g.end())
            return &g;
    }
    return nullptr;
}

// Looks past the header, so a header is not a member of its own group. A null group holds nothing,
// which lets callers pass a groupHeaded result unchecked; a group that is not null must have at
// least one element.
bool inMembers(const std::vector<std::string>* g, const std::string& v)
{
    return g && std::find(g->begin() + 1, g->end(), v) != g->end();
}

// "Lulu07" gives "07" and so 7; atoi reads decimal, so the leading zero does no harm. The value
// needs at least two characters: with fewer, size() - 2 wraps and substr throws.
int lastTwoNumber(const std::string& v)
{
    return std::atoi(v.substr(v.size() - 2).c_str());
}

// How many options are right by what they mean; for the charts, by the clip names the game reads.
int rightOptions(const Declared& d, const Round& r)
{
    // The answer is worked out again from the question and the lists, and every option is held
    // against it, so a wrong option that happens to be right raises the count above 1.
    const auto& o = r.optionArray;
    auto count = [&](auto pred) { return int(std::count_if(o.begin(), o.end(), pred)); };
    auto equalTo = [&](const std::string& v) {
        return count([&](auto& x) { return sameValue(x, v); });
    };
    std::string_view type = d.activity->type;
    // "less than 35" makes 25 the right value, "more than 35" makes it 45.
    if (type == "10difference") {
        int n = std::stoi(r.QuestionDiff);
        return equalTo(std::to_string(r.Question1.starts_with("less") ? n - 10 : n + 10));
    }
    // "3 hundred 0 tens 5 ones" is read back as 3 * 100 + 0 * 10 + 5 = 305.
    if (type == "placeValue") {
        int h = 0, t = 0, u = 0;
        std::sscanf(r.Question1.c_str(), "%d hundred %d tens %d ones", &h, &t, &u);
        return equalTo(std::to_string(h * 100 + t * 10 + u));
    }
    if (type == "blends") return count([&](auto& x) { return x.substr(0, 2) == r.Question1; });
    // These groups have no header, so the search starts at 0. The asked word itself does not count
    // as its own rhyme, and a word found in no group leaves no option right.
    if (type == "rhymingWord") {
        auto* g = groupHolding(d.data, r.Question1, 0);
        return count([&](auto& x) {
            return x != r.Question1 && g && std::find(g->begin(), g->end(), x) != g->end();
        });
    }
    // The question is the header of a group, and the right options are that group's members.
    if (type == "ShortVowel" || type == "LongVowel" || type == "Family" || type == "Tenses" ||
        type == "VervVsPronounVsAdjective") {
        auto* g = groupHeaded(d.data, r.Question1);
        return count([&](auto& x) { return inMembers(g, x); });
    }
    // The question's wording differs from the header for one pair: "singular word" stands for the
    // group headed "Singular noun", "plural word" for "Plural noun". Other questions, such as
    // "common noun", are headers already.
    if (type == "CommonProper" || type == "SingularPlural") {
        std::string header = r.Question1 == "singular word" ? "Singular noun"
                             : r.Question1 == "plural word" ? "Plural noun"
                                                            : r.Question1;
        auto* g = groupHeaded(d.data, header);
        return count([&](auto& x) { return inMembers(g, x); });
    }
    // The first list is the group asked for; a member of a later list is a wrong option.
    if (type == "prepositions" || type == "2DShapes" || type == "3DShapes")
        return count([&](auto& x) { return inMembers(&d.data.lists[0], x); });
    // Here the roles are turned round: the options are headers and the picture is the member. An
    // option that heads no group finds null and counts as wrong.
    if (type == "bodyCover" || type == "stateofmatter" || type == "AnimalFood" ||
        type == "Recycling")
        return count([&](auto& x) { return inMembers(groupHeaded(d.data, x), r.picture); });
    if (type == "Homophone") {
        for (auto& p : d.data.lists[0]) {
            // In "sun-son" the question is the half after the hyphen and the answer the half
            // before it, so "son" asks for "sun".
            if (p.substr(p.find('-') + 1) == r.Question1) return equalTo(p.substr(0, p.find('-')));
        }
        return 0;
    }
    // The asked word is only in the second voice, so that voice must be set for this activity.
    if (type == "SightWord") return equalTo(r.NextInstruction->name);
    if (type == "2DAnd3DShapes") return equalTo(r.Question1);
    // The two lists run in parallel: lists[0] has the young, lists[1] the parents. With
    // "kitten,puppy,calf" and "cat,dog,cow", "dog" is at index 1 and so asks for "puppy".
    if (type == "YoungOnes" || type == "YoungOnes2") {
        auto& parents = d.data.lists[1];
        size_t at =
            size_t(std::find(parents.begin(), parents.end(), r.Question1) - parents.begin());
        return equalTo(d.data.lists[0].at(at));
    }
    // atoi stops at the unit, so "7 feet" gives 7, which "Lulu07" matches by its last two digits.
    if (type == "feet" || type == "Inch" || type == "Cm") {
        int n = std::atoi(r.Question1.c_str());
        return count([&](auto& x) { return lastTwoNumber(x) == n; });
    }
    // The thermometer has one frame for each ten degrees, counted from 1: 30 is shown on frame 30
    // / 10 + 1 = 4.
    if (type == "Temprature")
        return count([&](auto& x) { return std::stoi(x) / 10 + 1 == r.pictureFrame; });
    // An option matches when it contains the asked value. With bars of 1 and 10, asking for 1
    // would match both, which is why checkData reports a value contained in another.
    if (type == "BarGraph" || type == "BarGraph2")
        return count([&](auto& x) { return x.find(r.answer1) != std::string::npos; });
    // The options are not looked at here: the result is 1 when the question is "most" or "least"
    // and 0 otherwise.
    if (type == "PictoChart") return r.answer1 == "most" || r.answer1 == "least";
    return equalTo(r.picture);  // the picture activities and the clock
}

// The value a round must not repeat from the round before, where the activity avoids it.
std::string repeatKey(const Declared& d, const Round& r)
{
    // The key is what the caller compares with the previous round's. An empty key means that the
    // activity makes no such promise, and the caller then skips the check.
    std::string_view type = d.activity->type;
    if (type == "Tenses" || type == "VervVsPronounVsAdjective" || type == "ShortVowel" ||
        type == "LongVowel" || type == "Family")
        return r.Question1;
    // Option 0 is taken for the right answer, here and in the other tests of this file.
    if (type == "bodyCover") return r.optionArray[0];
    // Two charts in a row must differ; which bar is asked for does not matter.
    if (type == "BarGraph" || type == "BarGraph2") return std::to_string(r.pictureFrame);
    // Answer and question are joined, so only a repeat of both together counts. Where the question
    // is empty, the answer alone decides.
    if (type == "prepositions" || type == "Homophone" || type == "SightWord" ||
        type == "2DShapes" || type == "3DShapes" || type == "2DAnd3DShapes" ||
        type == "AnalogDigital" || type == "PictoChart" || type == "PieFraction" ||
        type == "PizzaFraction" || type == "YoungOnes" || type == "YoungOnes2" || type == "flag" ||
        type == "monumentName" || type == "monumentPlace" || type == "feet" || type == "Inch" ||
        type == "Cm")
        return r.optionArray[0] + "|" + r.Question1;
    return {};
}

// What must differ between any two rounds of one game.
std::string perGameKey(const Declared& d, const Round& r)
{
    // Unlike repeatKey, this key is checked against all earlier rounds of the game and not just
    // the last one. An empty key again means no check.
    std::string_view type = d.activity->type;
    // The last two characters stand for the answer, so Venus and Uranus share the key "us". The
    // clamp is for one-character values: the temperature "0" is its own key.
    if (type == "solarSystem1" || type == "solarSystem2" || type == "Temprature")
        return r.optionArray[0].substr(r.optionArray[0].size() -
                                       std::min<size_t>(2, r.optionArray[0].size()));
    // The answer is a group's header and may well come back, so the picture shown is what must be
    // new. Its name needs at least two characters.
    if (type == "stateofmatter" || type == "AnimalFood" || type == "Recycling")
        return r.picture.substr(r.picture.size() - 2);
    return {};
}

// Chooses how closely two options may resemble each other. The test passes the result to alike and
// expects false for each pair in a round.
Apart apartTest(std::string_view type)
{
    // The question is a pair of opening letters, so two options that open alike would both be
    // right.
    if (type == "blends") return Apart::FirstTwo;
    // For these, two values with the same ending count as the same option, as "Lulu07" and "Bax07"
    // would for a height of 7.
    for (auto t : {"YoungOnes", "YoungOnes2", "flag", "monumentName", "monumentPlace", "feet",
                   "Inch", "Cm", "solarSystem1", "solarSystem2", "Temprature"}) {
        if (type == t) return Apart::LastTwo;
    }
    return Apart::Exact;
}

TEST(TapRounds, EveryShippedActivityDrawsOneRightOptionOverManySeeds)
{
    auto all = declared();
    // Together with the check of `types` at the end, this shows that each of the 38 types is
    // declared exactly once.
    ASSERT_EQ(all.size(), 38u);
    std::set<std::string_view> types;
    for (auto& d : all) {
        ASSERT_NE(d.activity, nullptr) << d.id;
        types.insert(d.activity->type);
        // Zero options means the activity has no fixed number of them. Its charts must be in place
        // before checkData and drawRound are called with the data.
        if (d.activity->options == 0) chartsOf(d.data);
        EXPECT_EQ(checkData(*d.activity, d.data, d.loop), std::vector<std::string>{}) << d.id;
        Apart test = apartTest(d.activity->type);
        std::set<std::string> games;
        // Each seed plays one whole game. The generator, the history and both key records start
        // afresh here, since the promises about repeats hold within a game and not between games.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            std::string game;
            Random random(seed);
            History history;
            std::string lastKey;
            std::set<std::string> perGame;
            for (int round = 0; round < d.loop; ++round) {
                Round r = drawRound(*d.activity, random, d.data, history);
                SCOPED_TRACE(d.id + " seed " + std::to_string(seed) + " round " +
                             std::to_string(round));
                // An empty `trouble` means the draw did not have to make do, which the shipped
                // data must never force it to.
                ASSERT_EQ(r.trouble, "");
                if (d.activity->options > 0) {
                    ASSERT_EQ(int(r.optionArray.size()), d.activity->options);
                }
                ASSERT_EQ(rightOptions(d, r), 1);
                // Each pair is compared once. Two options that resemble each other would leave the
                // player with two answers that look right.
                for (size_t i = 0; i < r.optionArray.size(); ++i) {
                    for (size_t j = i + 1; j < r.optionArray.size(); ++j)
                        ASSERT_FALSE(alike(test, r.optionArray[i], r.optionArray[j]))
                            << r.optionArray[i] << " / " << r.optionArray[j];
                }
                // `lastKey` starts empty and an empty key is skipped, so the first round always
                // passes.
                if (std::string key = repeatKey(d, r); !key.empty()) {
                    ASSERT_NE(key, lastKey);
                    lastKey = key;
                }
                // insert reports false for a key already there, so any earlier round with the same
                // key fails the test.
                if (std::string key = perGameKey(d, r); !key.empty()) {
                    ASSERT_TRUE(perGame.insert(key).second) << key;
                }
                game += r.optionArray[0] + r.picture + r.Question1 + "|";
            }
            // The set keeps one text for each distinct game. A draw that ignored its seed would
            // leave a single entry after 300 games, well below the 30 asked for.
            games.insert(game);
        }
        // A second play differs from the first.
        EXPECT_GE(games.size(), 30u) << d.id;
    }
    EXPECT_EQ(types.size(), 38u);
}

TEST(TapRounds, RangesHoldAndTheTenDifferenceMayLeaveThem)
{
    const Activity& ten = *findActivity(activities(), "10difference");
    // For this activity the list is a range: the lowest and the highest number that may be asked
    // about.
    Data d = dataOf({"20,60"});
    bool sawOutside = false;
    for (uint64_t seed = 1; seed < 400; ++seed) {
        Random r(seed);
        History h;
        Round round = drawRound(ten, r, d, h);
        int n = std::stoi(round.QuestionDiff);
        ASSERT_TRUE(n >= 20 && n <= 60);
        int right = std::stoi(round.optionArray[0]);
        // The right option is the only one allowed outside the range: "less than 20" gives 10 and
        // "more than 60" gives 70.
        EXPECT_EQ(right, round.Question1.starts_with("less") ? n - 10 : n + 10);
        EXPECT_EQ(round.Question1, (right < n ? "less than " : "more than ") + round.QuestionDiff);
        // The wrong options stay within 20 to 60.
        for (size_t i = 1; i < 3; ++i) {
            int v = std::stoi(round.optionArray[i]);
            EXPECT_TRUE(v >= 20 && v <= 60);
        }
        sawOutside |= right < 20 || right > 60;
        EXPECT_EQ(round.NextInstruction, (Voice{round.QuestionDiff, Folder::Shared}));
    }
    // Only numbers from 20 to 29 with "less" and from 51 to 60 with "more" lead outside, so this
    // shows that the seeds did reach the ends of the range.
    EXPECT_TRUE(sawOutside);
}

// Each case names an answer and searches the seeds for a round that has it, then checks the texts,
// picture, frame and voices of that round. This leaves the test independent of which seed yields
// which round.
TEST(TapRounds, KeyTextsPicturesAndVoices)
{
    struct Case
    {
        std::string type;
        std::vector<std::string> lists;
        std::string right;  // the round sought among many seeds
        std::string key;
        std::string picture;
        // Stays 0 where the round shows no numbered frame; the temperature 30 is on frame 4.
        int frame;
        std::vector<std::string> voices;
    };
    // The voices are listed in the order they are spoken. They can differ from the text on screen:
    // the homophone question reads "son" but its voice is "son(h)".
    const std::vector<Case> cases = {
        {"placeValue",
         {"300,310"},
         "305",
         "3 hundred 0 tens 5 ones",
         "",
         0,
         {"tap on the correct place value"}},
        {"placeValue",
         {"40,45"},
         "40",
         "0 hundred 4 tens 0 ones",
         "",
         0,
         {"tap on the correct place value"}},
        {"feet",
         {"Zib03,Lulu07,Bax08"},
         "Lulu07",
         "7 feet",
         "",
         0,
         {"tap on the character with the height", "7", "feet"}},
        {"Cm",
         {"key05,spoon15"},
         "spoon15",
         "15 cm",
         "",
         0,
         {"tap on the object with the length", "15", "centimeters"}},
        {"Temprature",
         {"0,10,20,30,40"},
         "30",
         "",
         "",
         4,
         {"what temperature is shown on the thermometer"}},
        {"CommonProper",
         {"common noun,dog,city", "Plural noun,cats,dogs"},
         "cats",
         "plural word",
         "",
         0,
         {"tap on the plural word"}},
        {"SingularPlural",
         {"Singular noun,cat,box", "Plural noun,cats,boxes"},
         "box",
         "singular word",
         "",
         0,
         {"tap on the singular word"}},
        {"Homophone",
         {"sea-see,sun-son,pear-pair"},
         "sun",
         "son",
         "",
         0,
         {"tap on the homophone of", "son(h)"}},
        {"YoungOnes",
         {"kitten,puppy,calf", "cat,dog,cow"},
         "puppy",
         "dog",
         "puppy",
         0,
         {"tap on the young one of...", "dog"}},
        {"2DAnd3DShapes",
         {"cube,cone,circle,square,oval"},
         "cone",
         "cone",
         "",
         0,
         {"tap on the...", "cone"}},
        {"AnalogDigital", {"3:30,9:45,12:00"}, "9:45", "", "9:45", 0, {"tap on the correct clock"}},
        {"blends",
         {"black,blue,frog,flag,snake"},
         "frog",
         "fr",
         "",
         0,
         {"tap on the words which blend with...", "fr"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.type + " " + c.right);
        const Activity& a = *findActivity(activities(), c.type);
        Data d = dataOf(c.lists);
        bool found = false;
        for (uint64_t seed = 1; seed < 2000 && !found; ++seed) {
            Random r(seed);
            History h;
            Round round = drawRound(a, r, d, h);
            if (round.optionArray[0] != c.right) continue;
            found = true;
            EXPECT_EQ(round.Question1, c.key);
            EXPECT_EQ(round.picture, c.picture);
            EXPECT_EQ(round.pictureFrame, c.frame);
            // The first voice is always there, the other two are optional. Comparing the whole
            // list also catches a voice that should not be there.
            std::vector<std::string> voices{round.firstInstruction.name};
            if (round.NextInstruction) voices.push_back(round.NextInstruction->name);
            if (round.thirdInstruction) voices.push_back(round.thirdInstruction->name);
            EXPECT_EQ(voices, c.voices);
        }
        // Without this, a case whose answer never came up would pass with nothing checked.
        EXPECT_TRUE(found);
    }
}

TEST(TapRounds, BarGraphsAskForABarOfTheDrawnFrame)
{
    const Activity& bars = *findActivity(activities(), "BarGraph");
    Data d = dataOf({"Fireflies,Mon:3,Tue:5,Wed:8", "Jars,Ann:7,Ben:2"});
    chartsOf(d);
    std::set<std::string> asked;
    for (uint64_t seed = 1; seed < 200; ++seed) {
        Random r(seed);
        History h;
        Round round = drawRound(bars, r, d, h);
        // Only the first chart is judged, so the values gathered can be just its 3, 5 and 8.
        if (round.pictureFrame != 1) continue;
        EXPECT_EQ(round.Question1, round.answer1 + " units");
        EXPECT_EQ(round.thirdInstruction, (Voice{"units", Folder::Game}));
        asked.insert(round.answer1);
    }
    // Each bar of the chart must be asked for at some seed, and no value from the second chart may
    // slip in.
    EXPECT_EQ(asked, (std::set<std::string>{"3", "5", "8"}));
}

TEST(TapRounds, GroupsAskedInTurnNeverRepeatButNounsMay)
{
    Data tenses = dataOf(
        {"present tense,jumps,runs", "past tense,jumped,ran", "future tense,will jump,will run"});
    Data nouns = dataOf({"common noun,dog,city", "proper noun,London,Emma"});
    bool nounRepeated = false;
    for (uint64_t seed = 1; seed < 100; ++seed) {
        Random r(seed);
        // Each activity has its own history, so a round of one does not count as the previous
        // round of the other. They share only the generator.
        History h, hn;
        std::string last, lastNoun;
        for (int i = 0; i < 8; ++i) {
            Round round = drawRound(*findActivity(activities(), "Tenses"), r, tenses, h);
            EXPECT_NE(round.Question1, last);
            last = round.Question1;
            Round noun = drawRound(*findActivity(activities(), "CommonProper"), r, nouns, hn);
            // `lastNoun` is empty before the first round, so that round cannot pass for a repeat.
            nounRepeated |= noun.Question1 == lastNoun;
            lastNoun = noun.Question1;
        }
    }
    // One repeat over all the games is enough: it shows that the noun activity really is free to
    // ask the same group twice running.
    EXPECT_TRUE(nounRepeated);
}

TEST(TapRounds, ANewPerGameDrawNeverAsksTheSameEndingTwice)
{
    // Venus and Uranus end alike: once one has been asked, the other never is, nor do they meet.
    const Activity& planets = *findActivity(activities(), "solarSystem1");
    Data d = dataOf({"Venus,Uranus,Earth,Mars,Jupiter,Saturn"});
    for (uint64_t seed = 1; seed < 300; ++seed) {
        Random r(seed);
        History h;
        int us = 0;
        // The six planets have five different endings: us, th, rs, er and rn. Five rounds
        // therefore use up each ending once, and a sixth would have no new answer.
        for (int i = 0; i < 5; ++i) {
            Round round = drawRound(planets, r, d, h);
            ASSERT_EQ(round.trouble, "");
            us += round.optionArray[0].ends_with("us");
            // Counts over all the options of a round, while `us` counts only the right answers
            // over the whole game.
            int both = 0;
            for (auto& o : round.optionArray) both += o.ends_with("us");
            EXPECT_LE(both, 1);
        }
        EXPECT_LE(us, 1);
    }
}

TEST(TapRounds, ADrawTheDataCannotSatisfyMakesDoAndSaysSo)
{
    // Every ending but Uranus's has been asked, and Uranus ends like Venus: no new answer is left.
    Random r(3);
    // The history is filled in by hand, as if three rounds had been played.
    History used{"", {"Venus", "Mars", "Earth"}};
    Round stuck = drawRound(*findActivity(activities(), "solarSystem1"), r,
                            dataOf({"Venus,Uranus,Mars,Earth"}), used);
    EXPECT_NE(stuck.trouble, "");
    // Even when the draw makes do, the round comes back with its full four options, so the game
    // can still show it.
    EXPECT_EQ(stuck.optionArray.size(), 4u);

    // France and Greece end alike, so no third flag fits; the one taken still differs from the
    // others, or two options would both be right.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random rs(seed);
        History h;
        Round r =
            drawRound(*findActivity(activities(), "flag"), rs, dataOf({"France,Greece,Chile"}), h);
        // A set drops equal values, so three entries mean that all three options differ.
        std::set<std::string> shown(r.optionArray.begin(), r.optionArray.end());
        EXPECT_EQ(shown.size(), 3u) << seed;
        EXPECT_NE(r.trouble, "");
    }
}

TEST(TapRounds, TheContentChecksNameWhatTheDrawsCannotDo)
{
    struct Case
    {
        std::string type;
        std::vector<std::string> lists;
        int loop;
        std::string expected;  // a part of one message
        std::string absent;    // a part of no message, where given
        std::string also;      // what the words also are, as the Game element's ALSO has it
    };
    // The counts follow from the endings. Venus, Uranus, Mars and Earth give us, rs and th, which
    // is 3 values where a round shows 4; black, blue and brown give bl and br, which is 2. Cow and
    // crow both end in "ow", so they clash within one group.
    const std::vector<Case> cases = {
        {"solarSystem1",
         {"Venus,Uranus,Mars,Earth"},
         4,
         "3 values with different last two characters"},
        {"BarGraph", {"A,x:1,y:10", "B,x:3,y:4"}, 3, "the value 1 is contained in 10"},
        {"AnimalFood", {"plants,cow,crow", "meat,lion", "fish,seal"}, 1, "end in the same two"},
        {"AnimalFood",
         {"plants,cow", "meat,lion", "fish,seal"},
         2,
         "fewer members than the 2 rounds"},
        {"rhymingWord", {"cat,hat", "bat,mat", "dog,cat"}, 3, "cat stands in groups 1 and 3"},
        {"blends", {"black,blue,brown"}, 3, "2 values with different first two letters"},
        {"CommonProper", {"nouns,dog,cat", "proper noun,Sam,Ann"}, 3, "headed nouns"},
        // A typo in the first header blames that group alone, whichever pair the other is of.
        {"CommonProper",
         {"Singlar noun,dog,cat", "Plural noun,dogs,cats"},
         3,
         "group 1 is headed Singlar noun",
         "group 2"},
        {"CommonProper",
         {"common noun,dog,cat", "Plural noun,dogs,cats"},
         3,
         "common noun and Plural noun, which are not one pair",
         "has no voice"},
        {"PictoChart", {"fruit,pet,toy,snack", "fruit,a:3,b:3,c:1,d:2"}, 2, "no single most"},
        {"AnalogDigital", {"3:30,9:40,12:00"}, 2, "9:40 is not a time"},
        {"Temprature", {"0,15,20"}, 2, "15 is not a whole multiple of 10"},
        {"10difference", {"5,60"}, 2, "0 to 120"},
        {"placeValue", {"100,1200"}, 2, "below 1000"},
        {"feet", {"Zib03,5,Pip05"}, 2, "5 does not end in a two-digit length"},
        {"Tenses", {"present tense,runs", "past tense,ran", "Nouns,cat"}, 2, "headed Nouns"},
        {"Homophone", {"sea-see,see-saw,sun-son"}, 2, "holds see twice"},
        // Options that also answer the question: a penguin eats fish and so meat; a square is a
        // rectangle, so too few shapes are left to ask the rectangle among; a prism of the
        // solids that is also one of the flat shapes' names.
        {"AnimalFood",
         {"plants,cow,horse", "meat,lion,wolf", "fish,penguin,seal"},
         2,
         "penguin of group 3 is also meat of group 2",
         "seal",
         "penguin:meat"},
        {"2DAnd3DShapes",
         {"circle,square,rectangle,cone"},
         1,
         "rectangle can be asked beside 2 values that are not also rectangle, and a round needs 3",
         "square can be asked",
         "square:rectangle|rhombus"},
        {"prepositions",
         {"Preposition,in,on,under", "Other words,cat,garden,big"},
         2,
         "garden of group 2 is also Preposition of group 1",
         "",
         "garden:preposition"},
    };
    for (auto& c : cases) {
        Data d = dataOf(c.lists);
        // The extra meanings come from an attribute of their own and not from the lists, so they
        // are set after dataOf and before the check.
        d.also = Meanings::parse(c.also);
        if (c.type == "BarGraph") chartsOf(d);
        auto problems = checkData(*findActivity(activities(), c.type), d, c.loop);
        bool found = std::any_of(problems.begin(), problems.end(),
                                 [&](auto& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << c.type << ": " << ::testing::PrintToString(problems);
        // An empty `absent` must be skipped, because find of an empty text succeeds in every
        // message and would blame each case.
        bool blamed = std::any_of(problems.begin(), problems.end(), [&](auto& p) {
            return !c.absent.empty() && p.find(c.absent) != std::string::npos;
        });
        EXPECT_FALSE(blamed) << c.type << ": " << ::testing::PrintToString(problems);
    }
}

// Options that also answer the question are never drawn beside it, whichever way the kind draws
// its wrong options.
TEST(TapRounds, NoWrongOptionAlsoAnswersTheQuestion)
{
    struct Case
    {
        std::string type;
        std::vector<std::string> lists;
        std::string also, asked, never;  // when `asked` is right (or shown), `never` is not offered
    };
    // "square:rectangle" works one way: a square is also a rectangle, so it may not stand beside
    // the question "rectangle". For grouped words the meaning names a group's header, and letter
    // case does not matter: "preposition" matches "Preposition".
    const std::vector<Case> cases = {
        {"2DAnd3DShapes",
         {"circle,square,rectangle,hexagon,oval,cube,cuboid,cone"},
         "square:rectangle,cube:cuboid,circle:oval",
         "rectangle",
         "square"},
        {"2DAnd3DShapes",
         {"circle,square,rectangle,hexagon,oval,cube,cuboid,cone"},
         "square:rectangle,cube:cuboid,circle:oval",
         "cuboid",
         "cube"},
        {"SightWord", {"the,and,said,was,you,two,to"}, "to:two", "two", "to"},
        {"prepositions",
         {"Preposition,in,on,under", "Other words,cat,run,box,big"},
         "box:preposition",
         "in",
         "box"},
        {"Tenses",
         {"present tense,jumps,runs", "past tense,jumped,ran,read", "future tense,will run"},
         "read:present tense",
         "jumps",
         "read"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.type + " " + c.asked);
        const Activity& a = *findActivity(activities(), c.type);
        Data d = dataOf(c.lists);
        d.also = Meanings::parse(c.also);
        int asked = 0;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            Random r(seed);
            History h;
            Round round = drawRound(a, r, d, h);
            // Only rounds with the asked answer are judged, since `never` is a fair wrong option
            // beside other questions.
            if (round.optionArray[0] != c.asked) continue;
            ++asked;
            EXPECT_EQ(std::count(round.optionArray.begin(), round.optionArray.end(), c.never), 0)
                << seed;
        }
        // The asked answer must come up more than 5 times in 400 seeds, or the absence of `never`
        // would show little.
        EXPECT_GT(asked, 5);
    }
}

TEST(TapRounds, EveryVoiceARoundAsksForIsAmongThePossibleOnes)
{
    for (auto& d : declared()) {
        if (d.activity->options == 0) chartsOf(d.data);
        // The charts are set up first, so that the possible voices are gathered from the same data
        // the rounds are drawn from.
        auto possible = possibleVoices(*d.activity, d.data);
        auto known = [&](const Voice& v) {
            return std::find(possible.begin(), possible.end(), v) != possible.end();
        };
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            Random random(seed);
            History history;
            for (int i = 0; i < d.loop; ++i) {
                Round r = drawRound(*d.activity, random, d.data, history);
                EXPECT_TRUE(known(r.firstInstruction)) << d.id << " " << r.firstInstruction.name;
                if (r.NextInstruction) {
                    EXPECT_TRUE(known(*r.NextInstruction))
                        << d.id << " " << r.NextInstruction->name;
                }
                if (r.thirdInstruction) {
                    EXPECT_TRUE(known(*r.thirdInstruction)) << d.id;
                }
                // The voices that name the right answer must be in the same list as those of the
                // question.
                for (auto& v : answerVoices(*d.activity, r.optionArray[0]))
                    EXPECT_TRUE(known(v)) << d.id << " " << v.name;
            }
        }
    }
}

TEST(TapRounds, AnswerVoicesNameTheRightValueAsTheGameAsks)
{
    struct Case
    {
        std::string type, right;
        std::vector<Voice> voices;
    };
    // On the clock, "12:45" is a quarter to the next hour, which wraps from 12 to 1, while "11:15"
    // keeps its own hour. "o'clock" follows the number, the quarters come before it. Homophones,
    // fractions and flags are put in lower case but "Paper" keeps its capital, and a temperature
    // has no voice at all.
    const std::vector<Case> cases = {
        {"AnalogDigital", "12:45", {{"quarter to", Folder::Shared}, {"1", Folder::Shared}}},
        {"AnalogDigital", "3:00", {{"3", Folder::Shared}, {"o'clock", Folder::Shared}}},
        {"AnalogDigital", "11:15", {{"quarter past", Folder::Shared}, {"11", Folder::Shared}}},
        {"Homophone", "Sea", {{"sea(h)", Folder::Game}}},
        {"Recycling", "Paper", {{"Paper", Folder::Game}}},
        {"PieFraction", "One Half", {{"one half", Folder::Shared}}},
        {"10difference", "35", {{"35", Folder::Shared}}},
        {"flag", "France", {{"france", Folder::Game}}},
        {"Temprature", "30", {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(answerVoices(*findActivity(activities(), c.type), c.right), c.voices) << c.type;
}

}  // namespace
}  // namespace rz::games::tap
