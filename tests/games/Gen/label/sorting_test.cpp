// The labelling game's sorting rounds on small movies: clocks and their spoken times, word columns
// filled from a grouped list, and two pictures of two kinds.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/Gen/label/sorting.h"
#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;
namespace label = games::label;

// Checks the helpers that turn a clock time into voices and take words out of a group, then plays
// sorting games of three rounds on generated movies. The parts of a movie are named by role and
// number: "mc" for the cards or column heads, "target" for the places and "object" for the labels
// to drag. threePlaces and twoKinds lay them out, sortingMovie builds them and the fixture's begin
// starts the game with its type and word list. Each test then compares cards with labels, drops
// the labels and runs the clock until the next round stands. The sounds heard pile up over a game,
// so most checks compare a count from before a drop with one from after it.
TEST(LabellingTimes, AClockSaysItsHourAndQuarter)
{
    struct Case
    {
        std::string_view time;
        // The voices in the order they are spoken; empty for a time that can't be said.
        std::vector<std::string> said;
    };
    // A quarter to names the coming hour, so "3:45" says 4 and "12:45" wraps round to 1. The hour
    // is kept as written, "09" with its zero. A time off the quarters, or a text that is no time,
    // gives no voices.
    const Case cases[] = {
        {"7:00", {"7", "o'clock"}},
        {"4:15", {"quarter past", "4"}},
        {"10:30", {"half past", "10"}},
        {"3:45", {"quarter to", "4"}},
        {"12:45", {"quarter to", "1"}},
        {"09:15", {"quarter past", "09"}},
        {"3:20", {}},
        {"noon", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(label::spokenTime(c.time), c.said) << c.time;
    // Position 0 is the group's header and can't be cut. Cutting 1 returns "see" and removes it
    // from the string itself, which leaves two entries, so position 2 is then out of range and
    // gives an empty word.
    std::string group = "sea,see,sees";
    EXPECT_EQ(label::cutWord(group, 0), "");
    EXPECT_EQ(label::cutWord(group, 1), "see");
    EXPECT_EQ(group, "sea,sees");
    EXPECT_EQ(label::cutWord(group, 2), "");
}

// A clip of the small movies: a card on each of `frames` frames, with the frame labels given, a
// text field "txt" and a child "hit" where asked, and a child clip "inMc" of `inner` frames.
struct Part
{
    std::string name;
    Point at;
    int frames = 1;
    // The first entry goes to frame 1. Frames beyond the end of the list stay without a label.
    std::vector<std::string> labels = {};
    bool label = false;  // a label to drag: "txt" and "hit"
    std::string text = {};
    // 0 leaves "inMc" out.
    int inner = 0;
};

std::string numbered(std::string_view stem, int k)
{
    return std::string(stem) + std::to_string(k);
}

std::string sortingMovie(const std::vector<Part>& parts)
{
    build::MovieBuilder mb;
    auto bg = mb.clip();
    bg.place(test::box(mb, 1024, 768));
    for (const Part& p : parts) {
        auto c = mb.clip({}, p.frames);
        c.place(test::box(mb, 110, 60));
        c.place(
            mb.text({.text = p.text, .box = {-50, -20, 100, 40}, .size = 32, .color = test::ink}),
            "txt");
        if (p.label) c.place(test::box(mb, 60, 30), "hit");
        if (p.inner > 0) {
            auto in = mb.clip({}, p.inner);
            // Each frame stops, so the clip stays on the frame it is sent to instead of playing
            // on.
            for (int f = 1; f <= p.inner; ++f) in.stopAt(f);
            c.place(in, "inMc");
        }
        for (int f = 1; f <= p.frames; ++f) {
            // The list may be shorter than the clip: threePlaces(2, {}) gives cards of two frames
            // with no frame labels.
            if (size_t(f) <= p.labels.size()) c.label(f, p.labels[size_t(f - 1)]);
            c.stopAt(f);
        }
        bg.place(c, p.name, At(p.at.x, p.at.y));
    }
    return test::labellingMovie(mb, bg);
}

// Three places, their clips above them and three labels below.
std::vector<Part> threePlaces(int frames, const std::vector<std::string>& labels)
{
    // Places, cards and labels share the columns x -250, 0 and 250.
    std::vector<Part> parts = {{"bg", {0, 0}, 2}};
    for (int k = 1; k <= 3; ++k) {
        parts.push_back({numbered("mc", k), {-500 + 250.0 * k, -250}, frames, labels});
        // Places have two frames because a game can change their look: the homophones test expects
        // frame 2.
        parts.push_back({numbered("target", k), {-500 + 250.0 * k, -80}, 2});
        parts.push_back({numbered("object", k), {-500 + 250.0 * k, 250}, 1, {}, true});
    }
    return parts;
}

// Starts a game and reads its state back through clip names. Clips are looked up again on each
// call, so a test sees the current round without holding on to clips from an earlier one.
struct LabellingSorting : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip clip(std::string_view stem, int k) const { return bg().child(numbered(stem, k)); }
    std::string text(std::string_view stem, int k) const
    {
        return clip(stem, k).child("txt").text();
    }
    std::string labelOf(std::string_view stem, int k) const
    {
        // A frame without a label reads as an empty string.
        return clip(stem, k).frameLabel().value_or("");
    }
    void begin(std::string_view type, const std::vector<Part>& parts, std::string_view list = {},
               std::vector<std::string> voices = {})
    {
        // The pick, right and wrong effects are added to the test's own voices, and all are handed
        // over before the game starts.
        for (auto f :
             {"CommonSounds/Sfx/Sfx pick.mp3", "CommonSounds/y_activities/2_RightAnswerSound.mp3",
              "CommonSounds/y_activities/1_WrongAnswerSound.mp3"})
            voices.emplace_back(f);
        present(voices);
        XmlElement g = test::element({{"name", "T"}, {"GameType", std::string(type)}}, {});
        // Without a list the game element gets no "words" child at all, rather than an empty one.
        if (!list.empty()) g.children.push_back({"words", {{"array", std::string(list)}}, {}, {}});
        start("Gen_Labelling", sortingMovie(parts), g);
    }
    // Drops the label and tells whether it stayed on the place.
    bool dropped(int object, int target)
    {
        // The position before the drag is home, and a label found anywhere else after the short
        // run counts as placed. A refused label must therefore be back home within that run. A
        // placed label must also have hidden its place, which is checked here for all callers.
        Point home = clip("object", object).position();
        drag(clip("object", object), clip("target", target));
        run(0.05);
        bool placed = clip("object", object).position() != home;
        if (placed) {
            EXPECT_FALSE(clip("target", target).visible());
        }
        return placed;
    }
    size_t heardCount(std::string_view part) const
    {
        // The part may match anywhere in a file's path, so callers put the folder in front where
        // one voice's name could end another's. The list is held in a local so that begin and end
        // belong to the same sequence.
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
    // The labels stand on their authored places in their own order.
    bool inAuthoredOrder(const std::vector<Point>& authored) const
    {
        // One label away from its own place is enough for false, so a round that moves just two of
        // the three still counts as shuffled.
        for (size_t k = 0; k < authored.size(); ++k)
            if (clip("object", int(k) + 1).position() != authored[k]) return false;
        return true;
    }
};

// Every time is on a quarter, so spokenTime has at least one voice for each. The clock test takes
// the first voice without checking for an empty list.
const std::vector<std::string> quarterHours = {"7:00", "4:15", "10:30", "3:45", "12:45", "9:00",
                                               "1:30", "6:15", "11:45", "2:00", "8:30",  "5:45"};

TEST_F(LabellingSorting, ClocksShowNineFacesEachLabelOntoItsOwnAndSayTheTime)
{
    std::vector<Part> parts = threePlaces(12, quarterHours);
    // Taken from the parts before the game starts, since the game moves the labels to other
    // places.
    std::vector<Point> authored;
    for (const Part& p : parts)
        if (p.name.starts_with("object")) authored.push_back(p.at);
    begin("timetelling", parts, {},
          {"CommonSounds/zz_Games/quarter to_Tovian.mp3", "CommonSounds/zz_Games/1_Tovian.mp3"});
    std::set<int> shown;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(inAuthoredOrder(authored));
        for (int k = 1; k <= 3; ++k) {
            // Label k belongs to clock k by number, whatever place it stands on.
            EXPECT_EQ(text("object", k), labelOf("mc", k));
            shown.insert(clip("mc", k).currentFrame());
        }
        size_t wrongs = heardCount("1_WrongAnswerSound");
        EXPECT_FALSE(dropped(2, 1));
        EXPECT_EQ(heardCount("1_WrongAnswerSound"), wrongs + 1);
        for (int k = 1; k <= 3; ++k) {
            std::vector<std::string> said = label::spokenTime(labelOf("mc", k));
            // Just the first voice is counted, because the check comes straight after the drop:
            // "quarter past" for 4:15, "7" for 7:00. The folder in front keeps "2_Tovian" from
            // also matching a voice such as "12_Tovian".
            size_t before = heardCount("zz_Games/" + said.front() + "_Tovian");
            EXPECT_TRUE(dropped(k, k));
            EXPECT_EQ(heardCount("zz_Games/" + said.front() + "_Tovian"), before + 1);
            run(3);
        }
        run(6);
    }
    // Three rounds of three clocks, with no face of the twelve shown twice.
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

// Over its own place and another's, a label is judged at its own only.
TEST_F(LabellingSorting, ALabelOverTwoPlacesIsRightOnlyAtItsOwn)
{
    std::vector<Part> parts = threePlaces(12, quarterHours);
    for (Part& p : parts)
        if (p.name == "target2") p.at = {-190, -80};
    begin("timetelling", parts);
    // Without the overlap the drag below would prove nothing, so the test stops here if it is
    // missing.
    ASSERT_TRUE(clip("target", 1).hitTestObject(clip("target", 2)));
    Clip two = clip("object", 2);
    // The label is let go on the centre of the wrong place. The helper dropped isn't used because
    // it would expect the first place to be hidden once the label has moved.
    drag(two, clip("target", 1));
    run(0.05);
    EXPECT_EQ(two.position(), clip("target", 2).position());
    EXPECT_TRUE(clip("target", 1).visible());
}

// Twelve groups of a header and a word: a round's three columns show three headers, each label
// a word of its column's group, and a header shown once never comes back.
std::string homophoneList()
{
    std::string list;
    // The groups are joined by "#", which the first one goes without: "h1,w1,v1#h2,w2,v2" and so
    // on.
    for (int g = 1; g <= 12; ++g)
        list +=
            (g > 1 ? "#" : "") + numbered("h", g) + "," + numbered("w", g) + "," + numbered("v", g);
    return list;
}

TEST_F(LabellingSorting, HomophonesNeverShowAHeaderTwiceAndSayTheirOwnVoice)
{
    // Three rounds use nine of the twelve headers, so there are enough for none to repeat.
    begin("homophones", threePlaces(2, {}), homophoneList());
    std::set<std::string> headers;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        for (int k = 1; k <= 3; ++k) {
            std::string h = text("mc", k), w = text("object", k);
            // The checks below cut off this first letter to get the group's number: under "h12"
            // the label must be "w12" or "v12".
            ASSERT_EQ(h[0], 'h');
            EXPECT_TRUE(headers.insert(h).second) << h;
            EXPECT_TRUE(w == "w" + h.substr(1) || w == "v" + h.substr(1)) << h << " " << w;
            EXPECT_EQ(clip("target", k).currentFrame(), 2);
        }
        for (int k = 1; k <= 3; ++k) {
            std::string voice = text("object", k) + "(h)_Tovian";
            EXPECT_TRUE(dropped(k, k));
            // A plain count of 1 is enough here, since no group comes back in a later round. The
            // "(h)" after the number also keeps "w1" apart from "w12".
            EXPECT_EQ(heardCount(voice), 1u);
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingSorting, TensesShowTheirHeadersEveryRoundEachTimeWithAnotherWord)
{
    // Each tense has three words for three rounds, so all nine must be used and none is spare.
    begin("tenses", threePlaces(2, {}),
          "past,ran,ate,sat#present,runs,eats,sits#future,will run,will eat,will sit");
    std::set<std::string> words;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<std::string> headers;
        for (int k = 1; k <= 3; ++k) {
            headers.insert(text("mc", k));
            EXPECT_TRUE(words.insert(text("object", k)).second) << text("object", k);
        }
        // A set, because the tenses may stand over the columns in any order.
        EXPECT_EQ(headers, (std::set<std::string>{"past", "present", "future"}));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(dropped(k, k));
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(words.size(), 9u);
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingSorting, WhichTenseShowsAWordOfEachGroupAndLabelsTheirTenses)
{
    const std::string past[] = {"ran", "ate", "sat"}, present[] = {"runs", "eats", "sits"};
    begin("tenses1", threePlaces(2, {}),
          "past,ran,ate,sat#present,runs,eats,sits#future,will run,will eat,will sit");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<std::string> labels;
        for (int k = 1; k <= 3; ++k) {
            // The roles are turned round from the "tenses" game: the card shows the word and the
            // label names the tense.
            std::string tense = text("object", k), word = text("mc", k);
            labels.insert(tense);
            // A word found in neither list is taken as future, so the future words need no list of
            // their own.
            bool ofPast = std::ranges::find(past, word) != std::end(past);
            bool ofPresent = std::ranges::find(present, word) != std::end(present);
            EXPECT_EQ(tense, ofPast      ? "Past tense"
                             : ofPresent ? "Present tense"
                                         : "Future tense")
                << word;
        }
        // Three different labels mean that the round took one word from each tense.
        EXPECT_EQ(labels.size(), 3u);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(dropped(k, k));
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

// --- Two kinds ---

// Two cards whose frames are four things of each kind around "blank", their places and the
// labels (three for shapes).
std::vector<Part> twoKinds(std::string_view type)
{
    const bool shapes = type == "Math2d3d";
    // Frames 1 to 4 are the first kind, 5 is "blank" and 6 to 9 are the second kind, so a test can
    // tell the kind of a card by whether its frame is below 5.
    std::vector<std::string> labels =
        shapes ? std::vector<std::string>{"circle", "square", "triangle", "star",    "blank",
                                          "cube",   "sphere", "cone",     "cylinder"}
               : std::vector<std::string>{"a1", "a2", "a3", "a4", "blank", "b1", "b2", "b3", "b4"};
    std::vector<Part> parts = {{"bg", {0, 0}, 3}};
    for (int k = 1; k <= 2; ++k) {
        Part mc{numbered("mc", k), {-400 + 300.0 * k, -250}, 9, labels};
        if (type == "commonpropernoun01") mc.inner = 4;
        parts.push_back(mc);
        parts.push_back({numbered("target", k), {-400 + 300.0 * k, -80}});
    }
    const char* kinds[] = {"first kind", "second kind"};
    for (int k = 1; k <= (shapes ? 3 : 2); ++k) {
        // Three frames, as many as the background has, so that a label can show the round's board.
        Part o{numbered("object", k), {-500 + 250.0 * k, 250}, 3, {}, true};
        // This type tells its labels apart by frame label and not by text, so the part is rebuilt
        // with a single frame labelled with the kind.
        if (type == "commonpropernoun01") o = {o.name, o.at, 1, {kinds[k - 1]}, true};
        if (type == "scienceFood") o.text = kinds[k - 1];
        if (type == "Science - Living Nonliving") o.text = k == 1 ? "living" : "non-living";
        parts.push_back(o);
    }
    return parts;
}

TEST_F(LabellingSorting, EachKindsLabelFitsTheCardOfItsKindWhereverItStands)
{
    begin("commonpropernoun01", twoKinds("commonpropernoun01"), {},
          {"freesounds/first kind_Tovian.mp3", "freesounds/second kind_Tovian.mp3"});
    std::set<int> shown;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The first card shows the first kind (before "blank") or the second.
        const bool firstOnFirst = clip("mc", 1).currentFrame() < 5;
        EXPECT_EQ(clip("mc", 2).currentFrame() < 5, !firstOnFirst);
        for (int k = 1; k <= 2; ++k) shown.insert(clip("mc", k).currentFrame());
        EXPECT_EQ(clip("mc", 1).child("inMc").currentFrame(),
                  clip("mc", 2).child("inMc").currentFrame());
        // The number of the label that fits the first card. As there are two labels, 3 - onFirst
        // is the other one: 1 gives 2 and 2 gives 1.
        const int onFirst = firstOnFirst ? 1 : 2;
        size_t wrongs = heardCount("1_WrongAnswerSound");
        EXPECT_FALSE(dropped(3 - onFirst, 1));
        EXPECT_EQ(heardCount("1_WrongAnswerSound"), wrongs + 1);
        run(1);
        // The label's own frame names its voice.
        const std::string voice = onFirst == 1 ? "first kind_Tovian" : "second kind_Tovian";
        size_t said = heardCount(voice);
        EXPECT_TRUE(dropped(onFirst, 1));
        EXPECT_EQ(heardCount(voice), said + 1);
        // Gives the voice time to finish before the second label is dropped.
        run(3);
        EXPECT_TRUE(dropped(3 - onFirst, 2));
        if (round < 3) {
            run(6);
        } else {
            // The last voice still plays: the game ends only once it has been said.
            run(0.1);
            EXPECT_FALSE(at("finalconfity").visible());
            EXPECT_EQ(ends, 0);
            run(6);
        }
    }
    // Two cards in each of three rounds, all different, out of the eight that aren't blank.
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(ends, 1);
}

// A label named by its text: it wears the round's board and says its text, "non-living" as
// "non living".
TEST_F(LabellingSorting, LivingThingsLabelsWearTheBoardAndSayTheirText)
{
    begin("Science - Living Nonliving", twoKinds("Science - Living Nonliving"), {},
          {"freesounds/living_Tovian.mp3", "freesounds/non living_Tovian.mp3"});
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(clip("object", k).currentFrame(), bg().child("bg").currentFrame());
        const int onFirst = clip("mc", 1).currentFrame() < 5 ? 1 : 2;
        // The folder is part of both names because "living_Tovian" alone would also be found
        // inside "non living_Tovian". Both are counted before the first drop, as either kind may
        // stand on the first card.
        size_t living = heardCount("freesounds/living_Tovian"),
               nonLiving = heardCount("freesounds/non living_Tovian");
        EXPECT_TRUE(dropped(onFirst, 1));
        run(2);
        EXPECT_TRUE(dropped(3 - onFirst, 2));
        EXPECT_EQ(heardCount("freesounds/living_Tovian"), living + 1);
        EXPECT_EQ(heardCount("freesounds/non living_Tovian"), nonLiving + 1);
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingSorting, ShapesOfferAThirdNameThatFitsNeitherCard)
{
    begin("Math2d3d", twoKinds("Math2d3d"));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<std::string> names;
        for (int k = 1; k <= 3; ++k) {
            std::string t = text("object", k);
            // The frame between the two kinds must never be offered as a name.
            EXPECT_NE(t, "blank");
            EXPECT_EQ(t, games::lowerCase(t));
            names.insert(t);
            EXPECT_EQ(clip("object", k).currentFrame(), bg().child("bg").currentFrame());
        }
        EXPECT_EQ(names.size(), 3u);
        // The third label is tried while both places are still free, so a refusal comes from its
        // name and not from a filled place.
        EXPECT_FALSE(dropped(3, 1));
        EXPECT_FALSE(dropped(3, 2));
        for (int t = 1; t <= 2; ++t) {
            // Either of the first two labels may belong to this card. If label 1 doesn't match,
            // label 2 is assumed, and the next line stops the test if that is wrong too.
            int k = text("object", 1) == labelOf("mc", t) ? 1 : 2;
            ASSERT_EQ(text("object", k), labelOf("mc", t));
            size_t said = heardCount(labelOf("mc", t) + "_Tovian");
            EXPECT_TRUE(dropped(k, t));
            EXPECT_EQ(heardCount(labelOf("mc", t) + "_Tovian"), said + 1);
            run(2);
        }
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rz
