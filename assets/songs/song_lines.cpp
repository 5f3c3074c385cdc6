/*
 * Turns a song's score into timed lines of words, then into one string of entries split by "$".
 * The score is read along two paths: its raw text gives the number of syllables on each lyrics
 * line, and the sound generator gives one flat list of timed notes. The counts cut that list into
 * lines, so the two must agree exactly. The text is then built from the finished sheet alone, and
 * trouble at either stage is thrown as a std::runtime_error.
 */
#include "songs/song_lines.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sound/score.h"
#include "sound/soundgen.h"

namespace rz::songs::lines {

namespace {

std::string readText(const std::filesystem::path& p)
{
    std::ifstream in(p);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The syllables of each "lyrics:" line, in file order (holds and bar lines left out).
std::vector<size_t> syllablesPerLine(const std::string& text)
{
    std::vector<size_t> counts;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 7, "lyrics:") != 0) continue;
        std::istringstream words(line.substr(at + 7));
        size_t n = 0;
        // The comparison adds 1 or 0, so "lyrics: ap- ple | red _" counts 3.
        for (std::string w; words >> w;) n += w != "|" && w != "_";
        counts.push_back(n);
    }
    return counts;
}

std::string joinSyllables(const std::vector<soundgen::LyricNote>& notes, size_t from, size_t to)
{
    std::string out;
    bool glued = false;
    for (size_t i = from; i < to; ++i) {
        std::string s = notes[i].syllable;
        if (!out.empty() && !glued) out += ' ';
        // The flag speaks of the syllable before, so the space is decided before it is updated:
        // "ap-", "ple", "red" gives "apple red".
        glued = !s.empty() && s.back() == '-';
        if (glued) s.pop_back();
        out += s;
    }
    return out;
}

}  // namespace

SongSheet readSongSheet(const std::filesystem::path& score)
{
    std::string text = readText(score);
    soundgen::Score parsed = soundgen::parseScore(text, score.string());
    soundgen::SongTiming timing = soundgen::songTiming(score);
    SongSheet sheet{parsed.title, timing.length, {}};
    size_t next = 0;
    for (size_t count : syllablesPerLine(text)) {
        // A zero count must stop here, since next + count - 1 below would then point before the
        // line's own first note.
        if (count == 0 || next + count > timing.lyrics.size())
            throw std::runtime_error(score.string() + ": its lyrics lines and notes disagree");
        const auto& first = timing.lyrics[next];
        const auto& last = timing.lyrics[next + count - 1];
        sheet.lines.push_back({first.start, last.start + last.duration,
                               joinSyllables(timing.lyrics, next, next + count)});
        next += count;
    }
    // Too few notes fail inside the loop; notes left over show only once every line has taken its
    // share.
    if (next != timing.lyrics.size())
        throw std::runtime_error(score.string() + ": syllables outside its lyrics lines");
    return sheet;
}

std::string lyricsText(const SongSheet& sheet)
{
    constexpr double late = 0.25, restAfter = 0.5, longRest = 2.5;
    struct Entry
    {
        double start, end;
        std::string text;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < sheet.lines.size(); ++i) {
        const SungLine& l = sheet.lines[i];
        if (l.text.size() > longestLine)
            throw std::runtime_error(fmt::format("the line \"{}\" is too long to read", l.text));
        entries.push_back({l.start + late, l.end + late, l.text});
        double nextStart = i + 1 < sheet.lines.size() ? sheet.lines[i + 1].start : sheet.seconds;
        // A line ending at 10.0 with the next at 13.0 leaves 3 seconds, so a blank runs from 10.5
        // to 11.5. The last line gets its blank however short the rest.
        if (nextStart - l.end > longRest || i + 1 == sheet.lines.size())
            entries.push_back({l.end + restAfter, l.end + restAfter + 1, " "});
    }
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Blanks count too: a line sung from 10.0 to 10.5 starts at 10.25 and its blank at 11.0,
        // only 0.75 later, which is refused.
        if (i > 0 && entries[i].start - entries[i - 1].start <= 1.0)
            throw std::runtime_error(fmt::format("\"{}\" follows \"{}\" within a second",
                                                 entries[i].text, entries[i - 1].text));
        if (entries[i].start >= sheet.seconds)
            throw std::runtime_error(fmt::format("\"{}\" comes after the music", entries[i].text));
        out += fmt::format("{:.3f}${:.3f}${}$", entries[i].start, entries[i].end, entries[i].text);
    }
    return out;
}

}  // namespace rz::songs::lines
