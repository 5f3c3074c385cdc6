/*
 * Checks how song data and cue names are read from text, then how cues sound. Records are parsed
 * from XML and written back, and a record's lyrics string is cut into timed entries. Cue labels
 * are mapped to sound files, and the last test plays such labels through the engine on the
 * fixture's clock.
 */
#include <set>

#include "song_fixture.h"
#include "songs/lyrics_doc.h"
#include "songs/rhyme_data.h"
#include "songs/tap_sound.h"

using namespace rz;
using namespace rz::songs;

TEST(RhymeData, RecordsPairByPositionAndReadTheirCounts)
{
    // Each LYRICS belongs to the SWF before it, and the XML comment between two records must not
    // shift that pairing.
    auto records = readRhymeData(R"(<RHYMEDATA>
        <SWF NAME="A" NUMTIMES="2.7" TYPE="CONTINUE"/>
        <LYRICS>1.0$2.0$One$</LYRICS>
        <!-- a comment between records -->
        <SWF NAME="B" NUMTIMES="twice" TYPE="SINGLE"/>
        <LYRICS>3.5$4.0$ $</LYRICS>
        <SWF NAME="A" NUMTIMES="5" TYPE="x"/>
        <LYRICS>9$9$Later$</LYRICS>
    </RHYMEDATA>)");
    ASSERT_EQ(records.size(), 3u);
    // A fraction is cut, not rounded, so 2.7 gives 2; a word gives 0 instead of failing the read.
    EXPECT_EQ(records[0].numTimes, 2);
    EXPECT_EQ(records[1].numTimes, 0);
    EXPECT_EQ(records[1].lyrics, "3.5$4.0$ $");
    EXPECT_EQ(findSong(records, "A")->lyrics, "1.0$2.0$One$");  // the first of a name
    EXPECT_EQ(findSong(records, "C"), nullptr);
    auto again = readRhymeData(writeRhymeData(records));
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1].lyrics, records[1].lyrics);
    EXPECT_EQ(again[0].type, "CONTINUE");
}

TEST(RhymeData, LyricsSplitIntoEntries)
{
    // Fields go in threes: start, end, text. The last entry has start 12, end "x" and nothing
    // after its final mark, yet it still counts.
    auto e = splitLyrics("4.34$6.0$Hello there$10.5$11$ $12$x$");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_DOUBLE_EQ(e[0].start, 4.34);
    EXPECT_EQ(e[0].text, "Hello there");
    EXPECT_EQ(e[1].text, " ");
    EXPECT_TRUE(std::isnan(e[2].end));  // not a number: it never matches
    EXPECT_TRUE(splitLyrics("").empty());
    EXPECT_EQ(splitLyrics("1$2$no closing mark").size(), 1u);
}

TEST(CueLabels, NameAFileInTheirFolderOnly)
{
    // The number picks the folder, and the name runs to the next underscore, so
    // "SfxBoing_again_later" gives SfxBoing. Dots inside a name stay, which is why "what...." ends
    // up with five before mp3.
    struct Case
    {
        std::string_view label;
        std::optional<std::string> file;
    } cases[] = {
        {"PS_11_SfxPop", "CommonSounds/Sfx/SfxPop.mp3"},
        {"OPS_19_Chime", "CommonSounds/y_activities/Chime.mp3"},
        {"PS_4_SfxBoing_again_later", "CommonSounds/boing/SfxBoing.mp3"},
        {"PS_10_what....", "CommonSounds/other sounds/what.....mp3"},
        {"PS_21_SfxPop", std::nullopt},
        {"PS_0_SfxPop", std::nullopt},
        {"PS_1.5_SfxPop", std::nullopt},
        {"PS_11", std::nullopt},
        {"PS_11_", std::nullopt},
        // Labels come from downloaded movies: none may reach outside its folder.
        {"PS_11_../../../freegames/x", std::nullopt},
        {"PS_11_..", std::nullopt},
        {"PS_11_.", std::nullopt},
        {"PS_11_sub/file", std::nullopt},
        {"PS_11_..\\..\\x", std::nullopt},
        {"PS_11_/etc/passwd", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(cueFile(c.label), c.file) << c.label;
}

using CuePlayer = test::SongFixture;

TEST_F(CuePlayer, PlaysOverlappingCuesAndSilencesThemAtOnce)
{
    cue("Sfx", "SfxPop", 400);
    TapSoundClass cues(e);
    cues.loadAndPlaySound("PS_11_SfxPop");
    cues.loadAndPlaySound("PS_11_SfxPop");
    cues.loadAndPlaySound("PS_11_Missing");  // plays nothing and is not reported
    cues.loadAndPlaySound("PS_11_../x");
    // Four calls, but only the two that found a file count, each as its own overlapping sound.
    EXPECT_EQ(cues.playing(), 2u);
    EXPECT_EQ(played("SfxPop.mp3"), 2);
    EXPECT_TRUE(e.problems().empty());
    cues.muteAll();
    EXPECT_TRUE(e.playingSounds().empty());

    cues.loadAndPlaySound("OPS_11_SfxPop");
    runFor(200);
    cues.loadAndPlaySound("OPS_11_SfxPop");
    // At 500 ms the first, begun at 0 and 400 long, is over; the second, begun at 200, lasts until
    // 600.
    runFor(300);  // the first has ended, the second plays on
    EXPECT_EQ(cues.playing(), 1u);
    runFor(200);
    EXPECT_EQ(cues.playing(), 0u);
    EXPECT_TRUE(e.playingSounds().empty());
}
