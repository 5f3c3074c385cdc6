/*
 * Parses short score texts and compares the notes, chords, drum hits and error messages with
 * values worked out by hand, then checks lyric times, the scores and effects that ship, and the
 * refusal of bad build requests. Small helpers reduce a parsed Score to plain values that can be
 * compared. Starts and lengths of notes are in beats, while songTiming answers in seconds. Bad
 * input is expected as a std::runtime_error whose text points to the culprit, so the wording of
 * those messages is part of what is tested. The tests share no state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "score.h"
#include "soundgen.h"

namespace rz::soundgen {
namespace {

// The parts of a note that a melody case pins down. Equality compares the doubles exactly, which
// works because the expected beats are wholes and halves, both exact in binary.
struct Played
{
    double start, length;
    int pitch;
    bool operator==(const Played&) const = default;
};

std::vector<Played> played(const ScoreTrack& track)
{
    std::vector<Played> out;
    for (const auto& n : track.notes) out.push_back({n.start, n.length, n.pitch});
    return out;
}

// Throws on an unknown name, so a missing track fails with its name and not through a bad
// reference. The result points into the score, which must outlive it.
const ScoreTrack& track(const Score& score, std::string_view name)
{
    auto it = std::find_if(score.tracks.begin(), score.tracks.end(),
                           [&](const auto& t) { return t.name == name; });
    if (it == score.tracks.end()) throw std::runtime_error("no track " + std::string(name));
    return *it;
}

// Where the lead starts a bar on a key the harmony does not hold, a slip of octave or accidental
// is the likely cause: the ear hears that as a wrong note. With every accompaniment held as a
// block, what sounds at the bar line is the chord.
std::string leadNotesOffTheChordOnBarLines(std::string text)
{
    // Swaps each pattern value for "block", up to the next space or newline: "pattern=root-fifth
    // octave=2" becomes "pattern=block octave=2". Stepping on by 8, the length of "pattern=",
    // keeps the search from finding the same place again.
    for (size_t at = 0; (at = text.find("pattern=", at)) != std::string::npos; at += 8)
        text.replace(at, text.find_first_of(" \n", at) - at, "pattern=block");
    Score score = parseScore(text, "score");
    std::string faults;
    for (int bar = 0; bar < score.bars; ++bar) {
        const double at = bar * score.beatsPerBar;
        std::set<int> chord;
        const ScoreNote* lead = nullptr;
        for (const auto& t : score.tracks) {
            for (const auto& n : t.notes) {
                if (t.name == "lead" && n.start == at) lead = &n;
                // The end of a note is exclusive, so a chord that stops on the bar line doesn't
                // count towards the bar it leads into. Taking the pitch modulo 12 drops the
                // octave. Drums are left out because their numbers choose an instrument and not a
                // pitch.
                if (t.name != "lead" && !t.drums && n.start <= at && at < n.start + n.length)
                    chord.insert(n.pitch % 12);
            }
        }
        // A bar is judged only if the lead starts a note on its first beat and some harmony sounds
        // there. Over a C chord, {0, 4, 7}, a lead on 64 gives 4 and passes; 65 gives 5 and is
        // reported.
        if (lead && !chord.empty() && !chord.count(lead->pitch % 12))
            faults += " bar " + std::to_string(bar + 1);
    }
    return faults;
}

// One header line and one line of notes, which the test wraps into a complete score with a single
// piano track.
struct MelodyCase
{
    const char* what;
    const char* header;
    const char* notes;
    std::vector<Played> expected;
};

TEST(Score, ReadsMelodiesAsWritten)
{
    // c4 is 60, and a note without its own octave or length takes the last one given. In the first
    // case d follows c4:1 and so is 62 for one beat; c5:1/2 then sets the half beat that b4
    // inherits. An accidental carries on the same way, but only inside its bar: c after c# is
    // still 61.
    const MelodyCase cases[] = {
        {"octave and length carry over",
         "meter: 4/4",
         "| c4:1 d e:2 | c5:1/2 b4 a:3 |",
         {{0, 1, 60}, {1, 1, 62}, {2, 2, 64}, {4, .5, 72}, {4.5, .5, 71}, {5, 3, 69}}},
        {"the key signature sharpens, accidentals and naturals override",
         "key: G",
         "| f4:1 fn c# c |",
         {{0, 1, 66}, {1, 1, 65}, {2, 1, 61}, {3, 1, 61}}},
        {"an accidental lasts to the bar line only",
         "key: C",
         "| f#4:2 f | f:4 |",
         {{0, 2, 66}, {2, 2, 66}, {4, 4, 65}}},
        {"flat keys and flats",
         "key: F",
         "| b4:2 bb3 | bn4:4 |",
         {{0, 2, 70}, {2, 2, 58}, {4, 4, 71}}},
        {"minor keys take the relative major's signature",
         "key: Em",
         "| f4:2 g |",
         {{0, 2, 66}, {2, 2, 67}}},
        {"rests advance time, chords sound together",
         "meter: 3/4",
         "| r:1 c4+e+g:2 |",
         {{1, 2, 60}, {1, 2, 64}, {1, 2, 67}}},
        {"six-eight counts eighths",
         "meter: 6/8",
         "| c4:3 d:1.5 e |",
         {{0, 3, 60}, {3, 1.5, 62}, {4.5, 1.5, 64}}},
    };
    for (const auto& c : cases) {
        std::string text =
            std::string("title: t\n") + c.header + "\ntrack a: piano\n  " + c.notes + "\n";
        Score score = parseScore(text, "case");
        EXPECT_EQ(played(score.tracks.at(0)), c.expected) << c.what;
    }
}

TEST(Score, RefusesWhatItCannotPlayNamingTheLine)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Each text has one mistake. "case" is the name handed to parseScore, and lines count from 1,
    // so "case:3" is the third line. In the first text d and e inherit one beat each, which makes
    // 3 beats in a bar that needs 4.
    const Case cases[] = {
        {"title: t\ntrack a: piano\n  | c4:1 d e |\n", "case:3: bar 1 of track 'a' holds 3 beats"},
        {"title: t\ntrack a: kazoo\n  | c4:4 |\n", "case:2: unknown instrument 'kazoo'"},
        {"title: t\ntrack a: piano\n  | c4:4\n", "case:3: this bar has no closing '|'"},
        {"title: t\ntrack a: piano\n  | c4:2 h4 |\n", "cannot read note 'h4'"},
        {"title: t\nharmony: | I | X |\ntrack a: piano pattern=block\n",
         "case:2: unknown chord 'X'"},
        {"title: t\nharmony: | I | V |\ntrack a: piano\n  | c4:4 |\n",
         "track 'a' has 1 bars where the score has 2"},
        {"title: t\ntrack a: piano\n  | c4:2 d |\n  lyrics: one\n",
         "sounds 2 notes but its lyrics have 1"},
        {"title: t\ntrack a: piano\n  | c4:4 |\narrangement B: b=flute\n",
         "case:4: no track 'b' to arrange"},
        {"title: t\ntrack k: drums\n  kick: |x.y.|\n", "drum steps are X x o or ., not 'y'"},
        {"title: t\ntrack a: piano pattern=swirl\nharmony: | I |\n", "unknown pattern 'swirl'"},
        {"tempo: 100\n", "no title"},
    };
    for (const auto& c : cases) {
        try {
            // If this returns, the bad text was accepted and the next line fails the test.
            parseScore(c.text, "case");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Score, AccompanimentFollowsTheHarmony)
{
    const char* text = R"(title: t
key: C
harmony: | I | V7 | vi:2 IV:2 | % |
track keys: piano pattern=block octave=4
track bass: acoustic-bass pattern=root-fifth octave=2
)";
    Score score = parseScore(text, "case");
    ASSERT_EQ(score.bars, 4);

    std::vector<std::pair<double, std::set<int>>> chords;  // start, pitch classes
    for (const auto& n : track(score, "keys").notes) {
        // These bounds span twelve semitones, so each pitch class has exactly one place in them
        // and chords change without leaps.
        EXPECT_GE(n.pitch, 55);  // kept near middle C, whatever the chord
        EXPECT_LT(n.pitch, 67);
        // A new start opens a new chord and an equal one adds to the last, which relies on the
        // notes coming in order of time.
        if (chords.empty() || chords.back().first != n.start) chords.push_back({n.start, {}});
        chords.back().second.insert(n.pitch % 12);
    }
    // V7 in C is G B D F, hence {7, 11, 2, 5}. The third bar is split, so its chords start at 8
    // and 10. The % bar carries on the chord last heard, IV, and doesn't repeat the split.
    const std::vector<std::pair<double, std::set<int>>> expected = {
        {0, {0, 4, 7}}, {4, {7, 11, 2, 5}}, {8, {9, 0, 4}}, {10, {5, 9, 0}}, {12, {5, 9, 0}}};
    EXPECT_EQ(chords, expected);

    std::vector<int> bass;
    for (const auto& n : track(score, "bass").notes) bass.push_back(n.pitch);
    // A chord of a whole bar gives two notes, as 48 and 55 for I. The two-beat chords of the third
    // bar have room for the root only, 45 and then 41, before the last bar plays 41 and 48.
    EXPECT_EQ(bass, (std::vector<int>{48, 55, 43, 50, 45, 41, 41, 48}));  // root, then fifth
}

TEST(Score, ArrangementsChangeTempoInstrumentsAndTracks)
{
    const char* text = R"(title: Tune
tempo: 100
track lead: flute
  | c5:4 |
track kit: drums
  kick: |x.|
arrangement Tune Quiet: tempo=80 mute=kit lead=music-box transpose=2
)";
    // The title comes first in the list, as the name of the tune without an arrangement.
    EXPECT_EQ(scoreNames(text, "case"), (std::vector<std::string>{"Tune", "Tune Quiet"}));
    Score plain = parseScore(text, "case");
    Score quiet = parseScore(text, "case", "Tune Quiet");
    EXPECT_EQ(plain.tracks.size(), 2u);
    // The muted kit is dropped from the list altogether, so the lead must be alone before index 0
    // is used below.
    ASSERT_EQ(quiet.tracks.size(), 1u);
    EXPECT_EQ(quiet.tempo, 80);
    EXPECT_EQ(quiet.tracks[0].program, programNumber("music-box"));
    EXPECT_EQ(quiet.tracks[0].notes[0].pitch, plain.tracks[0].notes[0].pitch + 2);
    EXPECT_THROW(parseScore(text, "case", "Tune Loud"), std::runtime_error);
}

TEST(Score, DrumLinesRepeatOverTheTune)
{
    const char* text = R"(title: t
meter: 3/4
harmony: | I | I | I |
track kit: drums
  kick:  |x..|
  crash: |X..|...|
)";
    Score score = parseScore(text, "case");
    std::vector<std::pair<double, int>> hits;
    for (const auto& n : score.tracks[0].notes) hits.push_back({n.start, n.pitch});
    // Sorted by time and then pitch, so the test doesn't depend on the order in which the drum
    // lines were read.
    std::sort(hits.begin(), hits.end());
    // The harmony makes three bars of 3 beats. The one-bar kick (36) falls on 0, 3 and 6; the
    // two-bar crash (49) falls on 0 and comes round again in the third bar, at 6.
    EXPECT_EQ(hits,
              (std::vector<std::pair<double, int>>{{0, 36}, {0, 49}, {3, 36}, {6, 36}, {6, 49}}));
}

TEST(SongTiming, LyricsTakeTheirNotesTimes)
{
    const auto file = std::filesystem::path(ROZUV_TEST_DATA) / "little_song.score";
    const struct
    {
        const char* arrangement;
        double beat;  // seconds
    } cases[] = {{"", 0.5}, {"Little Song Slow", 1.0}};
    // Dividing by the length of a beat turns seconds back into beats, so one table serves both
    // tempos. The beats are 0.5 and 1.0, powers of two, so the division is exact and plain
    // equality is enough.
    for (const auto& c : cases) {
        SongTiming t = songTiming(file, c.arrangement);
        EXPECT_DOUBLE_EQ(t.length, 16 * c.beat);
        std::vector<std::tuple<double, double, std::string>> got;
        for (const auto& l : t.lyrics)
            got.emplace_back(l.start / c.beat, l.duration / c.beat, l.syllable);
        const std::vector<std::tuple<double, double, std::string>> expected = {
            {0, 1, "Here"}, {1, 1, "we"},    {2, 1, "go,"}, {3, 1, "to-"}, {4, 3, "day"},
            {8, .5, "la"},  {8.5, .5, "la"}, {9, 1, "la"},  {10, 2, "la"}, {12, 4, "home"}};
        EXPECT_EQ(got, expected) << c.arrangement;
    }
}

TEST(Catalogue, OurTunesAndEffectsAreThereAndReadable)
{
    const auto tunes = tuneNames();
    EXPECT_GE(tunes.size(), 8u);
    // A set drops repeats, so the sizes agree only when no name occurs twice.
    EXPECT_EQ(std::set<std::string>(tunes.begin(), tunes.end()).size(), tunes.size())
        << "a tune name twice";
    for (const auto& file : std::filesystem::directory_iterator(ROZUV_SCORES_DIR)) {
        // Every arrangement of every score must read, last far enough to loop, and not drag on.
        std::ifstream in(file.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& name : scoreNames(text, file.path().string())) {
            Score score = parseScore(text, file.path().string(), name);
            EXPECT_TRUE(score.loop) << name;
            EXPECT_GE(score.seconds(), 20) << name;
            EXPECT_LE(score.seconds(), 60) << name;
        }
        // Run once per file on the tune without an arrangement; the answer lists the bars at
        // fault, counted from 1.
        EXPECT_EQ(leadNotesOffTheChordOnBarLines(text), "") << file.path();
    }
    const auto effects = effectNames();
    for (const char* name : {"Sfx pick", "SfxWindChime1", "SfxWindChime4", "2_RightAnswerSound",
                             "4_RightAnswerSound", "7_WrongAnswerSound", "Cheerkids1"})
        EXPECT_NE(std::find(effects.begin(), effects.end(), name), effects.end()) << name;
}

TEST(Build, RefusesBadRequestsNamingThem)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("rozuv-sound-refuse-" + std::to_string(getpid()));
    // Each request is wrong in one way: an effect or a tune that doesn't exist, a text of nothing
    // but spaces, and a path that climbs out of the output folder.
    const Request cases[] = {
        {Kind::Effect, "fx/none.mp3", "No Such Effect"},
        {Kind::Music, "music/none.mp3", "No Such Tune"},
        {Kind::Voice, "voice/empty.mp3", "  "},
        {Kind::Voice, "../outside.mp3", "hello"},
    };
    for (const auto& request : cases) {
        try {
            // Built one at a time, so the error can only be about this request, and it must
            // contain the request's output path.
            build({request}, {dir / "out", dir / "cache", 1});
            ADD_FAILURE() << "built " << request.output;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(request.output), std::string::npos) << e.what();
        }
    }
    try {
        // Both effects exist and differ, so the shared output path is the only reason left to
        // refuse them.
        build({{Kind::Effect, "fx/a.mp3", "SfxPop"}, {Kind::Effect, "fx/a.mp3", "SfxBoing"}},
              {dir / "out", dir / "cache", 1});
        ADD_FAILURE() << "built two sounds into one file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("same file"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rz::soundgen
