// The labelling game's rounds of two pictures and their words, of fractions and of measures, on
// small movies.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/Gen/label/shapes.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using test::numbered;
using test::Part;
namespace shapes = games::label::shapes;

// Plays labelling games of three rounds on movies built from Part lists and checks what each round
// shows and which drops it takes. A test fills `parts`, hands it to begin, then in each round
// reads the clips' frames and texts, drops labels on wrong and right places and runs the clock on
// to the next round. The fixture keeps `parts` because labelsByPlace reads the authored places
// back from it, so the labels must come first in that list. Sets gathered over the rounds show at
// the end whether a picture, background or measure came twice.
struct LabellingShapes : test::LabellingPictures
{
    std::vector<Part> parts;
    // The label standing at each authored start place, by its number.
    std::vector<int> labelsByPlace(int labels) const
    {
        // Positions are compared exactly, so a label counts when it rests on an authored place;
        // one that is elsewhere is left out and the result gets shorter. {2, 1, 3} means that
        // object2 stands on the first place.
        std::vector<int> out;
        for (int place = 1; place <= labels; ++place)
            for (int k = 1; k <= labels; ++k)
                if (clip("object", k).position() ==
                    Point{parts[size_t(place - 1)].at.x, parts[size_t(place - 1)].at.y})
                    out.push_back(k);
        return out;
    }
};

// Labels first, so that their authored places are parts 1 to `labels`.
std::vector<Part> twoPictureParts(int labels, int frames, const std::vector<std::string>& words,
                                  int backs)
{
    std::vector<Part> parts;
    // Labels stand at x -225, 0 and 225. They get as many frames as the background, so a label can
    // show the same frame number as the background behind it.
    for (int k = 1; k <= labels; ++k)
        parts.push_back(
            {numbered("object", k), {-450 + 225.0 * k, 260}, backs, {}, true, "", true});
    parts.push_back({"bg", {0, 0}, backs});
    for (int k = 1; k <= 2; ++k) {
        parts.push_back({numbered("mc", k), {-450 + 300.0 * k, -250}, frames, words});
        parts.push_back({numbered("target", k), {-450 + 300.0 * k, -60}});
    }
    return parts;
}

TEST_F(LabellingShapes, TheHomesComeFromTheFirstBackgroundsGroupAndNoneTwice)
{
    // Three homes in each group, named after it; nothing between the groups.
    std::vector<std::string> words(69);
    // groupOf gives 0 for a frame outside the groups, and its word stays empty. The group number
    // in the word keeps words of two groups apart: a frame of group 2 with f % 3 == 1 is
    // "G2home1".
    for (int f = 1; f <= 69; ++f)
        if (int g = shapes::groupOf(f)) words[size_t(f - 1)] = fmt::format("G{}home{}", g, f % 3);
    parts = twoPictureParts(2, 69, words, 5);
    begin("animal home", parts);
    int group = 0;
    std::set<int> pictures, backs;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        int back = bg().child("bg").currentFrame();
        // The first round's background number is the group for the whole game. Later rounds change
        // the background but must still draw from this group.
        if (round == 1) group = back;
        backs.insert(back);
        for (int k = 1; k <= 2; ++k) {
            int f = clip("mc", k).currentFrame();
            EXPECT_EQ(shapes::groupOf(f), group);
            pictures.insert(f);
            EXPECT_EQ(text(k), games::lowerCase(labelOf("mc", k)));
            EXPECT_EQ(clip("object", k).currentFrame(), back);
        }
        EXPECT_NE(text(1), text(2));
        EXPECT_FALSE(dropped(1, "target", 2));
        // Counted after the wrong drop and just before the right one, so the one extra voice
        // belongs to the right drop.
        size_t said = heardCount(text(1) + "_Tovian");
        EXPECT_TRUE(dropped(1, "target", 1));
        EXPECT_EQ(heardCount(text(1) + "_Tovian"), said + 1);
        EXPECT_TRUE(dropped(2, "target", 2));
        run(6);
    }
    // Three rounds of two pictures make six different frames if none is shown twice.
    EXPECT_EQ(pictures.size(), 6u);
    EXPECT_EQ(backs.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

TEST_F(LabellingShapes, AGroupWithOneOtherHomeShowsItAgainRatherThanLeaveTheGroup)
{
    // Each group: one hive among nests. Once the hive has been shown, the rounds after take it
    // again, from the group, with a nest not yet shown.
    std::vector<std::string> words(69);
    // One frame of each group says "hive" and its other frames say "nest", so a second round can't
    // find an unseen hive in the group.
    for (int f = 1; f <= 69; ++f)
        if (int g = shapes::groupOf(f))
            words[size_t(f - 1)] = f == shapes::homeGroup(g)[0] ? "hive" : "nest";
    parts = twoPictureParts(2, 69, words, 5);
    begin("animal home", parts);
    int group = 0;
    std::set<int> nests;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) group = bg().child("bg").currentFrame();
        // Compared as a set because either picture may be the hive.
        std::set<std::string> texts = {text(1), text(2)};
        EXPECT_EQ(texts, (std::set<std::string>{"hive", "nest"}));
        for (int k = 1; k <= 2; ++k) {
            int f = clip("mc", k).currentFrame();
            EXPECT_EQ(shapes::groupOf(f), group);
            if (text(k) == "nest") nests.insert(f);
        }
        EXPECT_TRUE(dropped(1, "target", 1));
        EXPECT_TRUE(dropped(2, "target", 2));
        run(6);
    }
    EXPECT_EQ(nests.size(), 3u);
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingShapes, PicturesAreDrawnAmongThoseThatCanMakeTheRoundAndTheThirdWordFitsNone)
{
    // One word on most pictures: a draw that waits for two different words among the unseen
    // ones would never end; the round takes a picture shown before instead.
    const std::vector<std::string> words = {"Cube", "cube",   "cube", "cube",
                                            "cube", "Sphere", "cone"};
    // Leaving case aside there are three words, and five of the seven pictures are cubes. If the
    // first round takes the sphere and the cone, just cubes are left unseen, and two of them can't
    // give two different words.
    parts = twoPictureParts(3, 7, words, 3);
    begin("3dShapes", parts);
    std::set<int> unseen = {1, 2, 3, 4, 5, 6, 7};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<std::string> texts = {text(1), text(2), text(3)};
        EXPECT_EQ(texts.size(), 3u);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(text(k), games::lowerCase(labelOf("mc", k)));
            unseen.erase(clip("mc", k).currentFrame());
        }
        // Never object1, object3, object2 from the first place on.
        EXPECT_NE(labelsByPlace(3), (std::vector<int>{1, 3, 2}));
        EXPECT_FALSE(dropped(3, "target", 1));
        EXPECT_FALSE(dropped(3, "target", 2));
        EXPECT_FALSE(dropped(2, "target", 1));
        EXPECT_TRUE(dropped(1, "target", 1));
        EXPECT_TRUE(dropped(2, "target", 2));
        run(6);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingShapes, ThreeDifferentFractionsAndTheDroppedOneIsSaid)
{
    std::vector<std::string> voices(shapes::fractionVoices.begin(), shapes::fractionVoices.end());
    parts = twoPictureParts(3, 5, voices, 3);
    // The frame of a label is its fraction here, not its background, so the labels need the same
    // five frames as the pictures instead of the three that twoPictureParts gave them.
    for (Part& p : parts)
        if (p.name.starts_with("object")) p.frames = 5;
    begin("fraction", parts);
    std::set<int> backs;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        backs.insert(bg().child("bg").currentFrame());
        std::set<int> frames;
        for (int k = 1; k <= 3; ++k) frames.insert(clip("object", k).currentFrame());
        // Three different frames also mean that the third label, whose frame is compared with no
        // picture, matches neither of them.
        EXPECT_EQ(frames.size(), 3u);
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(clip("object", k).currentFrame(), clip("mc", k).currentFrame());
        EXPECT_NE(labelsByPlace(3), (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(dropped(3, "target", 1));
        EXPECT_FALSE(dropped(1, "target", 2));
        for (int k = 1; k <= 2; ++k) {
            // Frames count from 1 and the voices from 0, so frame 1 is spoken by
            // fractionVoices[0].
            std::string voice(shapes::fractionVoices[size_t(clip("object", k).currentFrame() - 1)]);
            size_t said = heardCount("zz_Games/" + voice + "_Tovian");
            EXPECT_TRUE(dropped(k, "target", k));
            EXPECT_EQ(heardCount("zz_Games/" + voice + "_Tovian"), said + 1) << voice;
        }
        run(6);
    }
    EXPECT_EQ(backs.size(), 3u);
    EXPECT_EQ(ends, 1);
}

TEST_F(LabellingShapes, EachMeasureIsAskedOnceAmongTwoWrongNumbersAndSaidWithItsUnit)
{
    // The last frame carries the largest wrong number and is never asked.
    const std::vector<std::string> measures = {"3", "5", "7", "4", "6"};
    parts = {};
    for (int k = 1; k <= 3; ++k)
        parts.push_back({numbered("object", k), {-450 + 225.0 * k, 260}, 1, {}, true, "", true});
    // There is a single picture and a single place in this game, and the picture's name has no
    // number, so it is found with child("mc") and not with clip.
    parts.push_back({"mc", {-200, -200}, 5, measures});
    parts.push_back({"target1", {250, -60}});
    begin("measurement1", parts);
    std::set<int> asked;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        int f = bg().child("mc").currentFrame();
        // Frame 5, labelled "6", must not be asked, which leaves four measures for three rounds.
        EXPECT_LT(f, 5);
        asked.insert(f);
        EXPECT_EQ(text(1), measures[size_t(f - 1)]);
        std::set<std::string> texts = {text(1), text(2), text(3)};
        EXPECT_EQ(texts.size(), 3u);
        for (int k = 2; k <= 3; ++k) {
            int n = std::stoi(text(k));
            // Wrong numbers run from 2 up to the last frame's 6. The right answer may lie outside
            // that range: frame 3 asks for 7.
            EXPECT_TRUE(n >= 2 && n <= 6) << n;
        }
        EXPECT_FALSE(dropped(2, "target", 1));
        EXPECT_TRUE(dropped(1, "target", 1));
        run(6);
        EXPECT_GE(heardCount("zz_Games/" + measures[size_t(f - 1)] + "_Tovian"), 1u);
    }
    EXPECT_EQ(asked.size(), 3u);
    // The unit is said once in each of the three rounds.
    EXPECT_EQ(heardCount("centimeters_Tovian"), 3u);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rz
