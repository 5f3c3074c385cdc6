// The labelling game on a small movie: the table's rows, the frame's drag and round end, and the
// chart rounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/Gen/label/table.h"
#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;
namespace label = games::label;

// Collecting the type names in a set drops repeats, so a set as large as the row list proves that
// no type is listed twice.
TEST(LabellingTable, HoldsEverySixtyFiveActivitiesOnceWithTheirMusicCycle)
{
    auto rows = label::rows();
    ASSERT_EQ(rows.size(), 65u);
    std::set<std::string_view> types;
    for (auto& r : rows) types.insert(r.type);
    EXPECT_EQ(types.size(), 65u);
    // The cycle runs on but for the measurement rows, which share one tune.
    const int cycle[] = {4, 6, 7, 9, 10, 12, 13, 16, 18, 23};
    // Counts only the rows that follow the cycle. A measurement row leaves it alone, so if the row
    // before had tune 12, the next ordinary row must still have 13.
    size_t at = 0;
    for (auto& r : rows) {
        if (r.type == "measurement2" || r.type == "measurement3") {
            EXPECT_EQ(r.music, 10);
            continue;
        }
        // The remainder wraps the cycle: the tenth counted row has tune 23 and the eleventh starts
        // again at 4.
        EXPECT_EQ(r.music, cycle[at++ % 10]) << r.type;
    }
    struct Case
    {
        std::string_view type, routine, instruction;
        int rounds;
    };
    const Case cases[] = {
        {"Consonant Blends1", "sightWords01", "Drag the words to the correct blends", 2},
        {"measurement2", "measurement", "How tall is it", 3},
        {"FlagsAndContinent", "ScienceSeasons", "Which continents do these countries belong", 3},
        {"labellingPieGraph", "labellingBarGraph2", "", label::roundsLeftAsCreated},
        {"OldCode2d", "gettingCount", "Label the shapes correctly", label::roundsByFrames},
        {"1", "sentenceCode", "label the missing word from the sentence",
         label::roundsLeftAsCreated},
    };
    for (auto& c : cases) {
        // A type without a row gives null, so the assertion has to stop the test before the
        // pointer is read.
        const label::Row* r = label::findRow(c.type);
        ASSERT_TRUE(r) << c.type;
        EXPECT_EQ(r->routine, c.routine);
        EXPECT_EQ(label::instructionOf(*r), c.instruction);
        EXPECT_EQ(r->rounds, c.rounds) << c.type;
    }
    // The question asks in whole words; its voice keeps the name it has always had.
    EXPECT_EQ(label::findRow("FlagsAndContinent")->question,
              "Which continents do these countries belong to?");
    EXPECT_EQ(label::findRow("OldCodeApple")->coloured, "apple");
    // Lookup is by exact name: the row "Consonant Blends1" is not found when its first letter is
    // small.
    EXPECT_FALSE(label::findRow("consonant Blends1"));
    EXPECT_FALSE(label::findRow("3"));
}

// A chart movie: `charts` frames of four or five value texts, three labels and one place.
std::string chartMovie(const std::vector<std::vector<std::string>>& charts)
{
    // Builds one clip with a frame for every chart, so the frame the game stops on tells a test
    // which chart is being asked about.
    build::MovieBuilder mb;
    auto mc = mb.clip({}, int(charts.size()));
    for (size_t f = 0; f < charts.size(); ++f) {
        // Frames count from 1 and the chart list from 0, which is why tests read `bars[f - 1]` for
        // frame f.
        int frame = int(f) + 1;
        for (size_t k = 0; k < charts[f].size(); ++k) {
            // Each value text lives on its own chart's frame alone. They stand 90 apart from -300,
            // so a fifth one is at 60.
            auto t = mb.text(
                {.text = charts[f][k], .box = {-40, -20, 80, 40}, .size = 32, .color = test::ink});
            mc.place(t, "txt" + std::to_string(k + 1), At(-300 + 90.0 * double(k), 0), frame,
                     frame);
        }
        // Without a stop on every frame the clip would play on through the charts.
        mc.stopAt(frame);
    }
    auto label = mb.clip();
    label.place(test::box(mb, 120, 80));
    label.place(test::text(mb, 100), "txt");
    auto bg = mb.clip();
    bg.place(test::box(mb, 1024, 768));
    bg.place(mc, "mc", At(-200, 0));
    bg.place(test::box(mb, 140, 100), "target1", At(300, -200));
    // The labels stand at heights -50, 80 and 210, below the one place at -200.
    for (int i = 1; i <= 3; ++i)
        bg.place(label, "object" + std::to_string(i), At(300, -50 + 130.0 * (i - 1)));
    return test::labellingMovie(mb, bg);
}

// The accessors look their clips up again at every call instead of keeping them, so a test can use
// them across rounds and after a second `begin`.
struct Labelling : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip object(int i) const { return bg().child("object" + std::to_string(i)); }
    Clip target() const { return bg().child("target1"); }
    std::string text(int i) const { return object(i).child("txt").text(); }
    std::string question() const { return at("questionPanel.question").text(); }
    int frame() const { return bg().child("mc").currentFrame(); }
    void begin(std::string_view type, const std::vector<std::vector<std::string>>& charts)
    {
        std::vector<std::string> files = {
            "CommonSounds/Sfx/Sfx pick.mp3", "CommonSounds/y_activities/2_RightAnswerSound.mp3",
            "CommonSounds/y_activities/1_WrongAnswerSound.mp3", "freesounds/percent_Tovian.mp3"};
        // Numbers 0 to 50 cover what these tests need said: the largest total of two bars in one
        // chart is 21 (12 and 9), and the largest pie part is 50.
        for (int n = 0; n <= 50; ++n)
            files.push_back("CommonSounds/zz_Games/" + std::to_string(n) + "_Tovian.mp3");
        present(files);
        start("Gen_Labelling", chartMovie(charts),
              test::element({{"name", "T"}, {"GameType", std::string(type)}}, {}));
    }
    // Matches any part of a file's path and counts over everything heard so far, so a test that
    // repeats a sound compares the counts before and after.
    size_t heardCount(std::string_view part) const
    {
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
};

// The smallest total of two bars in one chart is 3 + 5 = 8. The third chart has two bars of 7, so
// only the colour, not the value, tells which bar is meant.
const std::vector<std::vector<std::string>> bars = {
    {"5", "8", "3", "11"}, {"4", "6", "12", "9"}, {"7", "7", "10", "5"}, {"6", "9", "4", "11"}};

// Gives the bar's index from 0 for a colour on a frame counted from 1, or -1 if that chart has no
// such colour. "red" is 3 on frame 1 but 2 on frame 3.
int barOf(const std::string& colour, int frame)
{
    static const char* colours[4][4] = {{"orange", "blue", "pink", "red"},
                                        {"purple", "orange", "green", "blue"},
                                        {"purple", "yellow", "red", "blue"},
                                        {"yellow", "blue", "orange", "green"}};
    for (int k = 0; k < 4; ++k) {
        if (colour == colours[frame - 1][k]) return k;
    }
    return -1;
}

TEST_F(Labelling, BarTotalsAskForTwoBarsAndEndAfterThreeDifferentCharts)
{
    begin("labellingBarGraph", bars);
    std::set<int> shown;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // Read afresh each round, because both the colours and the values depend on the chart now
        // showing.
        int f = frame();
        shown.insert(f);
        // "What is the total of A and B?", the values hidden.
        std::string q = question();
        ASSERT_TRUE(q.starts_with("What is the total of ")) << q;
        size_t andAt = q.find(" and ");
        // The opening words take 21 characters and " and " takes 5. For "What is the total of red
        // and blue?" `andAt` is 24, so `a` is "red", and `b` starts at 29 with length 34 - 24 - 6
        // = 4, which leaves out the question mark.
        std::string a = q.substr(21, andAt - 21), b = q.substr(andAt + 5, q.size() - andAt - 6);
        int ka = barOf(a, f), kb = barOf(b, f);
        ASSERT_GE(ka, 0);
        ASSERT_GE(kb, 0);
        EXPECT_NE(ka, kb);
        EXPECT_FALSE(bg().at("mc.txt1").visible());
        // The first label must hold the right answer: on frame 1, orange and red give 5 + 11 = 16.
        EXPECT_EQ(text(1), std::to_string(std::stoi(bars[size_t(f - 1)][size_t(ka)]) +
                                          std::stoi(bars[size_t(f - 1)][size_t(kb)])));
        // Three different texts mean that neither wrong label can show the right total.
        EXPECT_EQ(std::set<std::string>({text(1), text(2), text(3)}).size(), 3u);
        for (int i = 2; i <= 3; ++i) {
            EXPECT_GE(std::stoi(text(i)), 8);
            EXPECT_LE(std::stoi(text(i)), 24);
        }
        // A distractor on the place goes back, with the wrong sound.
        Point home = object(2).position();
        size_t wrongs = heardCount("1_WrongAnswerSound");
        drag(object(2), target());
        EXPECT_EQ(object(2).position(), home);
        EXPECT_EQ(heardCount("1_WrongAnswerSound"), wrongs + 1);
        run(2);
        std::string said = "zz_Games/" + text(1) + "_Tovian.mp3";
        // Counted before the drop because an earlier round may have had the same total and said
        // the same number.
        size_t before = heardCount(said);
        drag(object(1), target());
        EXPECT_EQ(object(1).position(), target().position());
        EXPECT_FALSE(target().visible());
        // The number is said from the shared voices.
        EXPECT_EQ(heardCount(said), before + 1);
        run(4);
    }
    // Three different frames over three rounds show that no chart came back.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

// The instruction names the two bars between its two parts; a right drop while it plays cuts it,
// and only the number follows.
TEST_F(Labelling, ARightDropCutsTheInstructionShort)
{
    // `begin` does not list these two files, so they are presented here for the spoken instruction
    // to be heard.
    present({"freesounds/what is the total of...and... part1_Tovian.mp3",
             "freesounds/what is the total of...and... part2_Tovian.mp3"});
    begin("labellingBarGraph", bars);
    run(0.1);
    EXPECT_EQ(heardCount("part1_Tovian.mp3"), 1u);
    // Dropped a tenth of a second in, when the first part has started and the second has not.
    drag(object(1), target());
    run(1.4);
    EXPECT_EQ(heardCount("part2_Tovian.mp3"), 0u);
    // The next round speaks it whole.
    run(6);
    // Two in all: one from the round that was cut short and one from the round after it.
    EXPECT_EQ(heardCount("part1_Tovian.mp3"), 2u);
    EXPECT_EQ(heardCount("part2_Tovian.mp3"), 1u);
}

TEST_F(Labelling, APieOffersItsOwnPartsAndSaysTheNumberThenPercent)
{
    // The third pie has 30% twice, leaving exactly three different parts, so the three labels must
    // be chosen by value and not by position.
    const std::vector<std::vector<std::string>> pies = {
        {"40%", "25%", "20%", "15%"}, {"50%", "25%", "15%", "10%"}, {"30%", "30%", "25%", "15%"}};
    begin("labellingPieGraph", pies);
    int f = frame();
    EXPECT_TRUE(question().starts_with("What is the percentage of area shaded ")) << question();
    EXPECT_TRUE(bg().at("mc.txt1").visible());
    std::set<std::string> parts(pies[size_t(f - 1)].begin(), pies[size_t(f - 1)].end());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(parts.contains(text(i))) << text(i);
    EXPECT_EQ(std::set<std::string>({text(1), text(2), text(3)}).size(), 3u);
    // Takes off the percent sign, so "40%" leads to the voice file for 40.
    std::string number = text(1).substr(0, text(1).size() - 1);
    drag(object(1), target());
    run(0.1);
    EXPECT_EQ(heardCount("zz_Games/" + number + "_Tovian.mp3"), 1u);
    // The number has begun but "percent" must wait for it; both starting together would fail here.
    EXPECT_EQ(heardCount("percent_Tovian.mp3"), 0u);
    run(1.6);
    EXPECT_EQ(heardCount("freesounds/percent_Tovian.mp3"), 1u);
    EXPECT_FALSE(at("miniconfity").visible());
    run(1.4);  // the chain's end ends the round
    EXPECT_TRUE(at("miniconfity").visible());
}

// A label of a downloaded movie names a voice; one that would leave its folder is not played,
// and the round still ends.
TEST_F(Labelling, AVoiceNamedOutsideItsFolderIsNotPlayedAndTheRoundStillEnds)
{
    begin("labellingBarGraph2", {{"../../x", "1", "2", "3", "4"},
                                 {"../../x", "1", "2", "3", "4"},
                                 {"../../x", "1", "2", "3", "4"},
                                 {"../../x", "1", "2", "3", "4"},
                                 {"../../x", "1", "2", "3", "4"}});
    for (int tries = 0; tries < 50 && text(1) != "../../x"; ++tries) {
        // Draws until the first category is asked for, starting the game again each time.
        game->removeAllStuff();
        begin("labellingBarGraph2", {{"../../x", "1", "2", "3", "4"},
                                     {"../../x", "1", "2", "3", "4"},
                                     {"../../x", "1", "2", "3", "4"}});
    }
    // Stops the test if fifty draws did not bring up the category it needs, since the checks below
    // would then prove nothing.
    ASSERT_EQ(text(1), "../../x");
    drag(object(1), target());
    // The label's text is put before "_Tovian" to make the file name, so a voice played for it
    // would contain "x_Tovian" whatever folder it came from.
    for (auto& h : heard()) EXPECT_EQ(h.find("x_Tovian"), std::string::npos) << h;
    run(0.1);
    EXPECT_TRUE(at("miniconfity").visible());
}

TEST_F(Labelling, AnUnknownActivityEndsAtOnce)
{
    begin("no such activity", bars);
    run(0.1);
    // Exactly one end: a type without a row must neither hang nor report its end twice.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rz
