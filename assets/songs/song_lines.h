#pragma once

// The karaoke lines of a song, taken from its score so that the highlight follows the tune: each
// "lyrics:" line of the score is one line on the screen, timed by the notes its syllables fall on.

#include <filesystem>
#include <string>
#include <vector>

namespace rz::songs::lines {

struct SungLine
{
    double start = 0, end = 0;  // seconds of music: the first syllable's start, the last's end
    std::string text;           // "yel- low" is written "yellow"
};

struct SongSheet
{
    std::string title;   // the tune's name, as the sound generator knows it
    double seconds = 0;  // the bars of the score
    std::vector<SungLine> lines;
};

// Throws std::runtime_error naming the score when it cannot be read or its lines do not add up.
SongSheet readSongSheet(const std::filesystem::path& score);

// The LYRICS text of "RhymeData.xml": start$end$text$ per line, with blank lines over the longer
// rests and at the end. A line shows on the half second at or just before its time, so the times
// are set a quarter second late: the sweep then starts up to half a second ahead of the singing.
// Throws when two entries would come less than a second apart, or a line is too long to read.
std::string lyricsText(const SongSheet& sheet);

inline constexpr size_t longestLine = 40;  // characters that fit across a 4:3 screen

}  // namespace rz::songs::lines
