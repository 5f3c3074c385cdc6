/*
 * Turns the text of a score into tracks of timed notes for one arrangement. readSheet first sorts
 * the lines by heading into a Sheet, keeping line numbers but leaving notes and chords as text.
 * Builder then interprets the Sheet in a fixed order: the header, whose meter, key and
 * transposition the rest depends on, then the harmony, then melodies, and last the drums and
 * patterns. Times are in beats of the meter, counted from the start of the piece. Errors are
 * thrown as runtime_error, with the source and line wherever a line can be blamed.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace rz::soundgen {
namespace {

struct Instrument
{
    std::string_view name;
    int program;
};

// General MIDI programs counted from 0, so each is one less than in charts that count from 1: the
// violin, 40 here, is 41 there. The word "drums" must stay out of this table, because makeTrack
// and readHeader test for it before they look a name up.
constexpr Instrument instruments[] = {
    {"piano", 0},
    {"bright-piano", 1},
    {"electric-piano", 4},
    {"harpsichord", 6},
    {"celesta", 8},
    {"glockenspiel", 9},
    {"music-box", 10},
    {"vibraphone", 11},
    {"marimba", 12},
    {"xylophone", 13},
    {"tubular-bells", 14},
    {"organ", 16},
    {"accordion", 21},
    {"harmonica", 22},
    {"nylon-guitar", 24},
    {"steel-guitar", 25},
    {"clean-guitar", 27},
    {"acoustic-bass", 32},
    {"finger-bass", 33},
    {"picked-bass", 34},
    {"synth-bass", 38},
    {"violin", 40},
    {"viola", 41},
    {"cello", 42},
    {"contrabass", 43},
    {"tremolo-strings", 44},
    {"pizzicato", 45},
    {"harp", 46},
    {"timpani", 47},
    {"strings", 48},
    {"slow-strings", 49},
    {"choir", 52},
    {"voice-ooh", 53},
    {"trumpet", 56},
    {"trombone", 57},
    {"tuba", 58},
    {"muted-trumpet", 59},
    {"horn", 60},
    {"brass", 61},
    {"soprano-sax", 64},
    {"alto-sax", 65},
    {"oboe", 68},
    {"bassoon", 70},
    {"clarinet", 71},
    {"piccolo", 72},
    {"flute", 73},
    {"recorder", 74},
    {"pan-flute", 75},
    {"bottle", 76},
    {"whistle", 78},
    {"ocarina", 79},
    {"square-lead", 80},
    {"saw-lead", 81},
    {"calliope", 82},
    {"warm-pad", 89},
    {"banjo", 105},
    {"kalimba", 108},
    {"fiddle", 110},
    {"steel-drums", 114},
    {"wood-block", 115},
    {"taiko", 116},
    {"melodic-tom", 117},
    {"reverse-cymbal", 119},
    {"bird-tweet", 123},
    {"applause", 126},
};

// General MIDI percussion keys. readDrums stores the number as the note's pitch and applies no
// transposition, since another key would be another drum.
constexpr std::pair<std::string_view, int> drumKeys[] = {
    {"kick", 36},          {"rim", 37},      {"snare", 38},     {"clap", 39},       {"snare2", 40},
    {"tom-low", 45},       {"hat", 42},      {"pedal-hat", 44}, {"open-hat", 46},   {"tom-mid", 47},
    {"tom-hi", 50},        {"crash", 49},    {"ride", 51},      {"tambourine", 54}, {"splash", 55},
    {"cowbell", 56},       {"bongo-hi", 60}, {"bongo-lo", 61},  {"conga", 63},      {"timbale", 65},
    {"shaker", 70},        {"guiro", 73},    {"claves", 75},    {"wood-hi", 76},    {"wood-lo", 77},
    {"triangle-mute", 80}, {"triangle", 81},
};

// Chord shapes as semitones above the root.
const std::map<std::string, std::vector<int>, std::less<>> chordShapes = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},     {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
    {"dim", {0, 3, 6}},      {"add9", {0, 4, 7, 14}},
};

// Semitones above C, indexed by the letter's distance from a, whether the letter was written small
// (notes) or capital (keys and chords).
constexpr int naturalPitch[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g

// A piece of text with the number of the line it came from, counted from 1, so that mistakes found
// long after the text was split can still be located.
struct Line
{
    int number;
    std::string text;
};

// Called like a function to throw "source:line: what". As it is marked noreturn, code after a call
// may rely on the check having passed. It only views the source name, which must outlive it.
struct Fail
{
    std::string_view source;
    int line;
    [[noreturn]] void operator()(const std::string& what) const
    {
        throw std::runtime_error(fmt::format("{}:{}: {}", source, line, what));
    }
};

std::string trim(std::string_view s)
{
    // The carriage return is in the set so that files with Windows line ends read the same; the
    // newline is already gone, as readSheet splits on it.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> words(std::string_view s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        // Runs of blanks yield no empty words, so callers may test the first character of a word
        // without checking its length, and a blank text gives an empty list.
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A "#" that starts a word begins a comment; one inside a word is a sharp.
std::string stripComment(std::string_view s)
{
    // In "f# g # coda" the first sign follows a letter and stays, the second follows a blank and
    // cuts the line to "f# g".
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t'))
            return trim(s.substr(0, i));
    return trim(s);
}

// Reads a decimal or a fraction, so that "3/2" gives 1.5 and a triplet can be written 1/3. Each
// side of the slash goes through this function again, and a zero below the line gives no value.
// The caller words the error, and it also checks the range.
std::optional<double> parseNumber(std::string_view s)
{
    auto slash = s.find('/');
    if (slash != std::string_view::npos) {
        auto a = parseNumber(s.substr(0, slash)), b = parseNumber(s.substr(slash + 1));
        if (!a || !b || *b == 0) return std::nullopt;
        return *a / *b;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be used up; otherwise "2x" would pass as 2.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int parseInt(std::string_view s, const Fail& fail, std::string_view what)
{
    int v = 0;
    // from_chars takes a minus but no plus, so an upward transpose is written 2, not +2. A number
    // too large for int ends in the same message as a malformed one.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        fail(fmt::format("{} wants a whole number, not '{}'", what, s));
    return v;
}

// The scale as pitch classes by degree, for Roman chords, and as an accidental for each letter,
// for notes written without one. Left at its defaults it is C major, which is what a score without
// a key line gets.
struct Key
{
    int tonic = 0;  // pitch class
    bool minor = false;
    int accidental[7] = {};  // per letter a..g

    int degree(int d) const  // pitch class of scale degree 0..6
    {
        static constexpr int steps[2][7] = {{0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}};
        return (tonic + steps[minor ? 1 : 0][d % 7]) % 12;
    }
};

Key parseKey(std::string_view text, const Fail& fail)
{
    Key key;
    std::string s = trim(text);
    if (s.empty() || s[0] < 'A' || s[0] > 'G')
        fail("a key is a letter A-G, then # or b, then m for minor");
    int letter = s[0] - 'A';
    // May step outside 0..11 below, as Cb gives -1 and B# gives 12; the tonic is wrapped once the
    // mode has been read.
    int pc = naturalPitch[letter];
    size_t i = 1;
    if (i < s.size() && s[i] == '#')
        pc += 1, ++i;
    else if (i < s.size() && s[i] == 'b')
        pc -= 1, ++i;
    // What is left must be nothing, "m", or one blank and the full word, as in "Am", "A minor" or
    // "A major".
    std::string mode = s.substr(i);
    if (mode == "m" || mode == " minor")
        key.minor = true;
    else if (!mode.empty() && mode != " major")
        fail("unknown mode '" + mode + "'");
    key.tonic = (pc + 12) % 12;
    // Walks the scale one letter per degree and notes how far each letter's natural pitch is from
    // the scale. In D major the third degree falls on f: the scale wants 6, the natural is 5, so f
    // gets 1, a sharp. In F major the fourth falls on b: 10 against 11 wraps to 11, which the last
    // step turns into -1, a flat.
    for (int d = 0; d < 7; ++d) {
        int l = (letter + d) % 7;
        int diff = ((key.degree(d) - naturalPitch[l]) % 12 + 12) % 12;
        key.accidental[l] = diff > 6 ? diff - 12 : diff;
    }
    return key;
}

// Accepts Roman numerals, relative to the key, and letter names, which ignore it. The two cannot
// clash, since letter chords start with A to G and numerals with i or v. In C major "V7" has its
// root on degree 4, pitch class 7, and returns 7, 11, 14, 17.
std::vector<int> parseChord(std::string_view token, const Key& key, const Fail& fail)
{
    std::string s(token);
    int root = 0;
    std::string quality;
    // Tried in this order by prefix, so a longer numeral must stand before any shorter one it
    // starts with: with "v" first, "vii" would be read as v with the quality "ii". numeralDegree
    // runs in parallel and has to be reordered with it.
    static constexpr std::string_view numerals[] = {"vii", "iii", "vi", "iv", "ii", "v", "i"};
    static constexpr int numeralDegree[] = {6, 2, 5, 3, 1, 4, 0};
    std::string lower = s;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    bool roman = false;
    for (size_t n = 0; n < std::size(numerals); ++n) {
        if (lower.rfind(numerals[n], 0) == 0) {
            // The first letter's case decides between major and minor: "ii" becomes m and "ii7"
            // becomes m7, while "II" and "II7" keep their quality. A diminished chord needs its
            // sign, as in "viio", since plain "vii" becomes minor too.
            bool upper = std::isupper(static_cast<unsigned char>(s[0]));
            root = key.degree(numeralDegree[n]);
            quality = s.substr(numerals[n].size());
            if (quality == "o" || quality == "°")
                quality = "dim";
            else if (!upper && quality.empty())
                quality = "m";
            else if (!upper && quality == "7")
                quality = "m7";
            roman = true;
            break;
        }
    }
    if (!roman) {
        if (s.empty() || s[0] < 'A' || s[0] > 'G') fail("unknown chord '" + s + "'");
        root = naturalPitch[s[0] - 'A'];
        size_t i = 1;
        if (i < s.size() && s[i] == '#')
            root += 1, ++i;
        else if (i < s.size() && s[i] == 'b')
            root -= 1, ++i;
        quality = s.substr(i);
        // Cb would otherwise leave -1 and B# would be 12.
        root = (root + 12) % 12;
    }
    auto shape = chordShapes.find(quality);
    if (shape == chordShapes.end()) fail("unknown chord '" + s + "'");
    std::vector<int> pcs;
    // The sums are not wrapped at 12, which lets accompany recover the intervals above the root by
    // subtraction.
    for (int interval : shape->second) pcs.push_back(root + interval);
    return pcs;  // root first, intervals above a root pitch class 0..11
}

// A stretch of harmony, in beats from the start of the piece. The first tone is the root;
// accompany builds bass lines on that.
struct Chord
{
    double start, length;
    std::vector<int> tones;  // empty: no chord
};

// The line is that of the bar's first token, as a bar may run on over several lines.
struct Bar
{
    std::vector<std::string> tokens;
    int line;
};

// Splits lines of "| a b | c |" into bars, each closed by its bar line.
std::vector<Bar> splitBars(const std::vector<Line>& lines, std::string_view source)
{
    std::vector<Bar> bars;
    Bar current{{}, 0};
    bool open = false;
    for (const auto& line : lines) {
        for (const auto& w : words(line.text)) {
            // Bar lines need no blanks around them, so each word is cut at every '|' it holds:
            // "|a" and "| a" read alike.
            std::string_view rest = w;
            while (!rest.empty()) {
                auto bar = rest.find('|');
                std::string_view piece = rest.substr(0, bar);
                if (!piece.empty()) {
                    if (!open) current = {{}, line.number}, open = true;
                    current.tokens.emplace_back(piece);
                }
                if (bar == std::string_view::npos) break;
                // A bar line closes a bar only if something stood before it. The opening '|' of a
                // line and a doubled "||" therefore add no empty bar, and "| a b | c |" gives
                // exactly two.
                if (open) bars.push_back(current);
                open = false;
                rest = rest.substr(bar + 1);
            }
        }
    }
    // The line reported is where the unclosed bar began, not where the text ran out.
    if (open) Fail{source, current.line}("this bar has no closing '|'");
    return bars;
}

// A track as written. Whether its notes, drum lines and options fit together is left to Builder,
// because an arrangement can change the instrument and with it which kind of line is allowed.
struct TrackDecl
{
    std::string name, instrument;
    std::map<std::string, std::string, std::less<>> options;
    std::vector<Line> notes, lyrics;
    std::vector<std::pair<std::string, Line>> drumLines;
    int line = 0;
};

// Its options are tempo, transpose, mute, or the name of a track with the instrument that replaces
// the written one. A track that shares one of those three words cannot have its instrument
// replaced.
struct Arrangement
{
    std::string name;
    std::map<std::string, std::string, std::less<>> options;
    int line;
};

// The score sorted by heading. Builder keeps a reference to it and pointers into its vectors, so
// it must outlive the Builder and stay unchanged meanwhile.
struct Sheet
{
    std::map<std::string, Line, std::less<>> header;
    std::vector<Line> harmony;
    std::vector<TrackDecl> tracks;
    std::vector<Arrangement> arrangements;
};

std::map<std::string, std::string, std::less<>> parseOptions(const std::vector<std::string>& ws,
                                                             size_t from, const Fail& fail)
{
    std::map<std::string, std::string, std::less<>> options;
    for (size_t i = from; i < ws.size(); ++i) {
        // Cut at the first '=', so a value may contain more of them. A name given twice keeps its
        // last value.
        auto eq = ws[i].find('=');
        if (eq == std::string::npos || eq == 0) fail("expected name=value, not '" + ws[i] + "'");
        options[ws[i].substr(0, eq)] = ws[i].substr(eq + 1);
    }
    return options;
}

// One pass over the lines, with the current section remembered in a variable, because a line that
// starts with '|' says nothing itself about whether it holds notes or chords. Headings are tested
// before section contents, so a header word inside a track ends the track instead of naming a
// drum.
Sheet readSheet(std::string_view text, std::string_view source)
{
    static constexpr std::string_view headerKeys[] = {"title", "tempo", "meter", "key", "loop"};
    Sheet sheet;
    enum class In
    {
        Nothing,
        Harmony,
        Track
    } in = In::Nothing;
    int number = 0;
    size_t pos = 0;
    // The <= lets a last line without a newline through the same path. A text that ends in a
    // newline gets one extra empty line, which is skipped below.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line = stripComment(text.substr(pos, end - pos));
        pos = end + 1;
        ++number;
        // Skipped only after counting, which keeps reported numbers in step with the file. A blank
        // or comment line does not end the section either.
        if (line.empty()) continue;
        Fail fail{source, number};

        // The colon may also belong to a note length. For "| a:2 b |" the head becomes "| a", and
        // the '|' in it keeps the line from being taken for a drum named by its head; it falls
        // through to the notes, which store the whole line.
        auto colon = line.find(':');
        std::string head = colon == std::string::npos ? "" : trim(line.substr(0, colon));
        std::string rest = colon == std::string::npos ? "" : trim(line.substr(colon + 1));
        auto headWords = words(head);

        if (!headWords.empty() && headWords[0] == "track") {
            if (headWords.size() != 2) fail("write 'track NAME: INSTRUMENT options'");
            auto ws = words(rest);
            if (ws.empty()) fail("track '" + headWords[1] + "' names no instrument");
            TrackDecl decl{headWords[1], ws[0], parseOptions(ws, 1, fail), {}, {}, {}, number};
            for (const auto& t : sheet.tracks)
                if (t.name == decl.name) fail("a second track named '" + decl.name + "'");
            sheet.tracks.push_back(std::move(decl));
            in = In::Track;
        } else if (!headWords.empty() && headWords[0] == "arrangement") {
            // The rest of the head is the name, so unlike a track's it may hold blanks.
            std::string name = trim(head.substr(std::string_view("arrangement").size()));
            if (name.empty()) fail("an arrangement needs a name");
            sheet.arrangements.push_back({name, parseOptions(words(rest), 0, fail), number});
            in = In::Nothing;
        } else if (head == "harmony") {
            // The first bars may stand on the heading's own line, and a second harmony heading
            // adds to the first. All of it is later split as one run of bars.
            sheet.harmony.push_back({number, rest});
            in = In::Harmony;
        } else if (std::find(std::begin(headerKeys), std::end(headerKeys), head) !=
                   std::end(headerKeys)) {
            // A header given twice keeps the later line.
            sheet.header[head] = {number, rest};
            in = In::Nothing;
        } else if (head == "lyrics" && in == In::Track) {
            sheet.tracks.back().lyrics.push_back({number, rest});
        } else if (in == In::Track && !head.empty() && head.find('|') == std::string::npos) {
            sheet.tracks.back().drumLines.push_back({head, {number, rest}});
        } else if (in == In::Track && line[0] == '|') {
            sheet.tracks.back().notes.push_back({number, line});
        } else if (in == In::Harmony && line[0] == '|') {
            sheet.harmony.push_back({number, line});
        } else {
            fail("cannot read '" + line + "'");
        }
    }
    // The title has to be there because Builder and scoreNames look it up without a check of their
    // own.
    if (!sheet.header.count("title")) throw std::runtime_error(std::string(source) + ": no title");
    // Builder takes the title as a request for the score as written, so an arrangement with the
    // same name could never be chosen.
    for (const auto& a : sheet.arrangements)
        if (a.name == sheet.header["title"].text)
            Fail{source, a.line}("an arrangement may not take the score's own title");
    return sheet;
}

// Builds the Score for one arrangement of a Sheet. Use one Builder per score and call build()
// once: it appends to its fields as it goes and moves the finished tracks out at the end.
class Builder
{
  public:
    Builder(const Sheet& sheet, std::string_view source, std::string_view arrangementName)
        : sheet_(sheet), source_(source)
    {
        score_.title = sheet.header.at("title").text;
        // An empty name or the title itself leaves arrangement_ null, which means the score as
        // written.
        if (!arrangementName.empty() && arrangementName != score_.title) {
            auto a = std::find_if(sheet.arrangements.begin(), sheet.arrangements.end(),
                                  [&](const Arrangement& x) { return x.name == arrangementName; });
            if (a == sheet.arrangements.end())
                throw std::runtime_error(
                    fmt::format("{}: no arrangement '{}'", source, arrangementName));
            arrangement_ = &*a;
            score_.title = a->name;
        }
    }

    // Works in two passes over the tracks. The first makes them, reads melodies and settles how
    // many bars the piece has; the second fills in drums and patterns. The harmony sets the bar
    // count if there is one, otherwise the first melody does, and further melodies must agree with
    // it.
    Score build()
    {
        readHeader();
        readHarmony();
        int bars = harmonyBars_;
        for (const auto& decl : sheet_.tracks) {
            // Muted tracks are left out before anything else, so their notes are neither read nor
            // counted towards the length.
            if (muted(decl.name)) continue;
            // Comes before the checks below because the instrument, perhaps replaced by the
            // arrangement, decides whether this is a drum track.
            ScoreTrack track = makeTrack(decl);
            Fail fail{source_, decl.line};
            if (track.drums && !decl.notes.empty())
                fail("a drum track takes lines like 'kick: |x...|'");
            if (!track.drums && !decl.drumLines.empty())
                fail("cannot read '" + decl.drumLines[0].first + ":' in track '" + decl.name + "'");
            if (!decl.notes.empty() && decl.options.count("pattern"))
                fail("track '" + decl.name + "' has both notes and a pattern");
            if (!decl.lyrics.empty() && decl.notes.empty())
                fail("track '" + decl.name + "' has lyrics but no notes");
            if (!decl.notes.empty()) {
                int n = readMelody(decl, track);
                if (bars == 0) bars = n;
                if (n != bars)
                    Fail{source_, decl.line}(fmt::format(
                        "track '{}' has {} bars where the score has {}", decl.name, n, bars));
            }
            tracks_.push_back({&decl, std::move(track)});
        }
        if (bars == 0) {  // drums alone: as long as their longest line
            for (const auto& [decl, track] : tracks_)
                for (const auto& line : decl->drumLines)
                    bars =
                        std::max(bars, static_cast<int>(splitBars({line.second}, source_).size()));
        }
        if (bars == 0) throw std::runtime_error(std::string(source_) + ": no bars to play");
        score_.bars = bars;
        // Has to wait for score_.bars, since drum lines repeat until the piece is full.
        for (auto& [decl, track] : tracks_) {
            if (track.drums)
                readDrums(*decl, track);
            else if (decl->options.count("pattern"))
                accompany(*decl, track);
            else if (decl->notes.empty())
                Fail{source_, decl->line}("track '" + decl->name + "' has no notes and no pattern");
            score_.tracks.push_back(std::move(track));
        }
        return score_;
    }

  private:
    const Sheet& sheet_;
    std::string_view source_;
    // Points into the Sheet; readHeader compares addresses with it to know which arrangement's
    // values to apply.
    const Arrangement* arrangement_ = nullptr;
    Score score_;
    // Set by readHeader before chords or notes are read, as both take their accidentals or degrees
    // from it.
    Key key_;
    int transpose_ = 0;
    std::vector<Chord> chords_;
    // Stays 0 without a harmony, which leaves the length to the melodies or the drums.
    int harmonyBars_ = 0;
    std::vector<std::pair<const TrackDecl*, ScoreTrack>> tracks_;

    // No value means either that the score is played as written or that the arrangement does not
    // mention this option; callers then keep what the score says.
    std::optional<std::string> arranged(std::string_view option) const
    {
        if (!arrangement_) return std::nullopt;
        auto it = arrangement_->options.find(option);
        if (it == arrangement_->options.end()) return std::nullopt;
        return it->second;
    }

    bool muted(std::string_view track) const
    {
        auto m = arranged("mute");
        if (!m) return false;
        // A list like "bass,pad", matched name by name, so muting "bass" does not touch a track
        // called "bass2". It cannot hold blanks, because options are split at blanks.
        std::string_view list = *m;
        while (!list.empty()) {
            auto comma = list.find(',');
            if (list.substr(0, comma) == track) return true;
            list = comma == std::string_view::npos ? "" : list.substr(comma + 1);
        }
        return false;
    }

    // Fields that are absent keep the defaults of Score and Key. The header's tempo is read before
    // the arrangements, so that the chosen one can replace it.
    void readHeader()
    {
        auto field = [&](std::string_view name) -> const Line* {
            auto it = sheet_.header.find(name);
            return it == sheet_.header.end() ? nullptr : &it->second;
        };
        if (auto* t = field("tempo")) {
            auto v = parseNumber(t->text);
            if (!v || *v < 20 || *v > 960)
                Fail{source_, t->number}("tempo is beats a minute, 20-960");
            score_.tempo = *v;
        }
        if (auto* m = field("meter")) {
            Fail fail{source_, m->number};
            auto slash = m->text.find('/');
            if (slash == std::string::npos) fail("meter is written like 4/4 or 6/8");
            // The two numbers are used apart: 6/8 makes a bar of six beats, each an eighth, and
            // not two dotted ones. Note lengths, chord lengths and bar checks all count in that
            // unit.
            score_.beatsPerBar = parseInt(trim(m->text.substr(0, slash)), fail, "meter");
            score_.beatUnit = parseInt(trim(m->text.substr(slash + 1)), fail, "meter");
            if (score_.beatsPerBar < 1 ||
                (score_.beatUnit != 4 && score_.beatUnit != 8 && score_.beatUnit != 2))
                fail("meter is written like 4/4 or 6/8");
        }
        if (auto* k = field("key")) key_ = parseKey(k->text, {source_, k->number});
        if (auto* l = field("loop")) {
            if (l->text != "yes" && l->text != "no") Fail{source_, l->number}("loop is yes or no");
            score_.loop = l->text == "yes";
        }
        // Every arrangement is checked, whichever is wanted, so a mistake in one shows at the
        // first build. Only the chosen one's tempo and transpose are stored; its mute list and
        // instruments are looked up later through arranged().
        for (const auto& a : sheet_.arrangements) {
            Fail fail{source_, a.line};
            for (const auto& [name, value] : a.options) {
                if (name == "tempo") {
                    auto v = parseNumber(value);
                    if (!v || *v < 20 || *v > 960) fail("tempo is beats a minute, 20-960");
                    if (&a == arrangement_) score_.tempo = *v;
                } else if (name == "transpose") {
                    int v = parseInt(value, fail, "transpose");
                    if (&a == arrangement_) transpose_ = v;
                } else if (name != "mute") {
                    // The binding is named again for the capture, which clang 14 (the tidy
                    // run's compiler) cannot do with a binding itself.
                    auto t =
                        std::find_if(sheet_.tracks.begin(), sheet_.tracks.end(),
                                     [&name = name](const TrackDecl& s) { return s.name == name; });
                    if (t == sheet_.tracks.end()) fail("no track '" + name + "' to arrange");
                    if (value != "drums" && programNumber(value) < 0)
                        fail("unknown instrument '" + value + "'");
                }
            }
        }
    }

    double barBeats() const { return score_.beatsPerBar; }

    // Places the chords on the time line. A token is a symbol with an optional length, and symbols
    // without one share evenly what the others leave of the bar.
    void readHarmony()
    {
        auto bars = splitBars(sheet_.harmony, source_);
        std::vector<int> previous;
        for (size_t b = 0; b < bars.size(); ++b) {
            Fail fail{source_, bars[b].line};
            // Taken from the bar number and not from the last chord's end, so rounding in
            // fractional lengths does not build up over the piece.
            const double barStart = static_cast<double>(b) * barBeats();
            std::vector<std::pair<std::string, std::optional<double>>> parts;
            double fixed = 0;
            int loose = 0;
            for (const auto& t : bars[b].tokens) {
                auto colon = t.find(':');
                std::optional<double> length;
                if (colon != std::string::npos) {
                    length = parseNumber(t.substr(colon + 1));
                    if (!length || *length <= 0) fail("bad chord length in '" + t + "'");
                    fixed += *length;
                } else {
                    ++loose;
                }
                parts.emplace_back(t.substr(0, colon), length);
            }
            // In 4/4, "C:2 F G" has 2 beats fixed and two loose chords, so F and G get 1 each.
            // "C:4 F" fails, as nothing is left for F, and "C:3" alone fails because no loose
            // chord fills the last beat.
            double each = loose ? (barBeats() - fixed) / loose : 0;
            if ((loose && each <= 0) || (!loose && std::fabs(fixed - barBeats()) > 1e-6))
                fail(fmt::format("chords of bar {} do not fill {} beats", b + 1, barBeats()));
            double at = barStart;
            for (const auto& [symbol, length] : parts) {
                std::vector<int> tones;
                // "%" repeats the latest chord that had tones and "-" is silence. As silence does
                // not overwrite previous, "C | - | %" returns to C in the third bar. A "%" before
                // any chord stays silent.
                if (symbol == "%")
                    tones = previous;
                else if (symbol != "-")
                    tones = parseChord(symbol, key_, fail);
                chords_.push_back({at, length.value_or(each), tones});
                at += length.value_or(each);
                if (!tones.empty()) previous = tones;
            }
        }
        harmonyBars_ = static_cast<int>(bars.size());
    }

    ScoreTrack makeTrack(const TrackDecl& decl) const
    {
        Fail fail{source_, decl.line};
        ScoreTrack track;
        track.name = decl.name;
        // The arrangement may name another instrument, including "drums"; the track's other
        // settings stay as written.
        std::string instrument = arranged(decl.name).value_or(decl.instrument);
        if (instrument == "drums") {
            track.drums = true;
        } else {
            track.program = programNumber(instrument);
            if (track.program < 0) fail("unknown instrument '" + instrument + "'");
        }
        static constexpr std::string_view known[] = {"volume",  "pan",  "reverb",   "octave",
                                                     "pattern", "gate", "transpose"};
        for (const auto& [name, value] : decl.options)
            if (std::find(std::begin(known), std::end(known), name) == std::end(known))
                fail("unknown track option '" + name + "'");
        // The fallback is returned without a range check, so it has to lie within lo and hi.
        auto number = [&](std::string_view name, int fallback, int lo, int hi) {
            auto it = decl.options.find(name);
            if (it == decl.options.end()) return fallback;
            int v = parseInt(it->second, fail, name);
            if (v < lo || v > hi) fail(fmt::format("{} goes from {} to {}", name, lo, hi));
            return v;
        };
        track.volume = number("volume", 100, 0, 127);
        // Written from -64 to 63 around a centre of 0 and stored as 0 to 127, so the centre
        // becomes 64.
        track.pan = number("pan", 0, -64, 63) + 64;
        track.reverb = number("reverb", 40, 0, 127);
        return track;
    }

    // The share of its length a note sounds. Melodies fall back to 0.95 and patterns to 1.0, since
    // pattern hits already carry shortened lengths of their own.
    double gate(const TrackDecl& decl, double fallback) const
    {
        auto it = decl.options.find("gate");
        if (it == decl.options.end()) return fallback;
        auto v = parseNumber(it->second);
        if (!v || *v <= 0 || *v > 1) Fail{source_, decl.line}("gate is a share of the note, 0-1");
        return *v;
    }

    int trackTranspose(const TrackDecl& decl) const
    {
        auto it = decl.options.find("transpose");
        Fail fail{source_, decl.line};
        // The arrangement's shift and the track's add up: 2 and -12 give -10. Drums do not come
        // through here and keep their keys.
        return transpose_ +
               (it == decl.options.end() ? 0 : parseInt(it->second, fail, "transpose"));
    }

    // Strong beats ring a little louder, which is most of what makes a line feel like music.
    int accentFor(double beat) const
    {
        double inBar = std::fmod(beat, barBeats());
        if (inBar < 1e-6) return 10;
        // In 6/8 beat 0 gets 10, beat 3 gets 2 and the others -6. In 4/4 each later whole beat
        // gets 2 and what falls between gets -6. Callers add this to a base velocity.
        double strongEvery = score_.beatUnit == 8 ? 3.0 : 1.0;
        if (std::fabs(std::fmod(inBar, strongEvery)) < 1e-6) return 2;
        return -6;
    }

    // Reads tokens of the form >pitch+pitch:length, of which only the pitch is required, with r
    // for a rest. Returns the number of bars, which build() compares with the other tracks. Times
    // restart from the bar number at each bar, so small rounding errors do not carry over.
    int readMelody(const TrackDecl& decl, ScoreTrack& track) const
    {
        const double noteGate = gate(decl, 0.95);
        const int shift = trackTranspose(decl);
        auto bars = splitBars(decl.notes, source_);
        // Octave and length hold until changed, across bar lines too. In "c5:2 d e" all three
        // notes are in octave 5 and last 2 beats. The first note starts from octave 4 and 1 beat.
        int octave = 4;
        double length = 1;
        std::optional<int> written[7];  // an accidental lasts to the bar line, as on paper
        std::vector<size_t> sounding;   // first note of each struck note or chord, for lyrics
        for (size_t b = 0; b < bars.size(); ++b) {
            Fail fail{source_, bars[b].line};
            double at = static_cast<double>(b) * barBeats();
            for (const auto& token : bars[b].tokens) {
                std::string_view t = token;
                int accent = 0;
                if (!t.empty() && t[0] == '>') accent = 18, t.remove_prefix(1);
                auto colon = t.find(':');
                if (colon != std::string_view::npos) {
                    auto v = parseNumber(t.substr(colon + 1));
                    if (!v || *v <= 0) fail("bad note length in '" + token + "'");
                    // Stored before the pitch is looked at, so the length of a rest carries over
                    // to the notes after it.
                    length = *v;
                }
                std::string_view pitches = t.substr(0, colon);
                if (pitches != "r") {
                    bool first = true;
                    // Notes joined by '+' form a chord: each gets the same start and length, and
                    // an octave given to one holds for the next.
                    while (!pitches.empty()) {
                        auto plus = pitches.find('+');
                        std::string_view p = pitches.substr(0, plus);
                        pitches = plus == std::string_view::npos ? "" : pitches.substr(plus + 1);
                        if (p.empty() || p[0] < 'a' || p[0] > 'g')
                            fail("cannot read note '" + token + "'");
                        int letter = p[0] - 'a';
                        size_t i = 1;
                        // Kept apart from 0, because an 'n' does give 0 and must override the key,
                        // while no sign at all leaves the key in force. Signs add up, so "##" is
                        // 2.
                        std::optional<int> accidental;
                        while (i < p.size() && (p[i] == '#' || p[i] == 'b' || p[i] == 'n')) {
                            accidental = accidental.value_or(0) + (p[i] == '#'   ? 1
                                                                   : p[i] == 'b' ? -1
                                                                                 : 0);
                            ++i;
                        }
                        if (i < p.size()) {
                            if (p.size() - i != 1 ||
                                !std::isdigit(static_cast<unsigned char>(p[i])))
                                fail("cannot read note '" + token + "'");
                            octave = p[i] - '0';
                        }
                        // Kept by letter, not by octave: after "f#4" a plain f5 in the same bar is
                        // sharp as well. In D major "fn" makes later f's natural until the bar
                        // line.
                        if (accidental) written[letter] = accidental;
                        int acc = written[letter].value_or(key_.accidental[letter]);
                        // MIDI numbering, where c4 is 60. For "f#5" this is 12 * 6 + 5 + 1 = 78,
                        // before the shift. A note that lands outside 0..127 is an error here,
                        // where accompany clamps instead.
                        int pitch = 12 * (octave + 1) + naturalPitch[letter] + acc + shift;
                        if (pitch < 0 || pitch > 127) fail("note '" + token + "' is out of range");
                        // Only a chord's first note is listed, so the chord takes one syllable.
                        // Rests add nothing.
                        if (first) sounding.push_back(track.notes.size());
                        first = false;
                        track.notes.push_back({at,
                                               length,
                                               pitch,
                                               std::clamp(88 + accentFor(at) + accent, 1, 127),
                                               {}});
                    }
                }
                at += length;
            }
            // The next bar starts from the key again.
            for (auto& w : written) w.reset();
            const double want = static_cast<double>(b + 1) * barBeats();
            if (std::fabs(at - want) > 1e-6)
                fail(fmt::format("bar {} of track '{}' holds {} beats, the meter wants {}", b + 1,
                                 decl.name, at - static_cast<double>(b) * barBeats(), barBeats()));
        }
        track.gate = noteGate;
        if (!decl.lyrics.empty()) attachLyrics(decl, track, sounding);
        return static_cast<int>(bars.size());
    }

    // Pairs syllables with struck notes one to one, so the counts must match exactly. Bar lines
    // standing alone in the lyrics are for the reader and are dropped; rests need no syllable.
    void attachLyrics(const TrackDecl& decl, ScoreTrack& track,
                      const std::vector<size_t>& sounding) const
    {
        std::vector<std::pair<std::string, int>> syllables;
        for (const auto& line : decl.lyrics)
            for (const auto& w : words(line.text))
                if (w != "|") syllables.emplace_back(w, line.number);
        if (syllables.size() != sounding.size())
            Fail{source_, decl.lyrics.front().number}(
                fmt::format("track '{}' sounds {} notes but its lyrics have {} syllables",
                            decl.name, sounding.size(), syllables.size()));
        if (!syllables.empty() && syllables[0].first == "_")
            Fail{source_, syllables[0].second}("lyrics cannot start by holding '_'");
        for (size_t i = 0; i < sounding.size(); ++i) {
            auto& note = track.notes[sounding[i]];
            // The note continues the syllable before it, which is why the first one may not be
            // "_".
            if (syllables[i].first == "_")
                note.holdsSyllable = true;
            else
                note.syllable = syllables[i].first;
        }
        track.lyrics = true;
    }

    // Reads each drum's line by itself and repeats it to the end of the score. Notes are therefore
    // grouped by drum, not sorted by time across the track.
    void readDrums(const TrackDecl& decl, ScoreTrack& track) const
    {
        if (decl.drumLines.empty())
            Fail{source_, decl.line}("a drum track needs lines like 'kick: |x...|'");
        for (const auto& [drum, line] : decl.drumLines) {
            Fail fail{source_, line.number};
            // Named again for the capture, as in readHeader.
            auto key = std::find_if(std::begin(drumKeys), std::end(drumKeys),
                                    [&drum = drum](const auto& d) { return d.first == drum; });
            if (key == std::end(drumKeys)) fail("unknown drum '" + drum + "'");
            auto bars = splitBars({line}, source_);
            if (bars.empty()) fail("no bars for '" + drum + "'");
            // A two-bar line in an eight-bar score is played four times. A line longer than the
            // score is cut at its last bar.
            for (int b = 0; b < score_.bars; ++b) {
                const auto& bar = bars[static_cast<size_t>(b) % bars.size()];
                std::string steps;
                // Blanks inside a bar only help the eye: "x... x..." is eight steps.
                for (const auto& t : bar.tokens) steps += t;
                if (steps.empty()) fail("an empty drum bar");
                // The number of steps sets the grid, bar by bar. In 4/4, 16 steps are a quarter of
                // a beat each, while 12 give thirds, that is triplets.
                const double step = barBeats() / static_cast<double>(steps.size());
                for (size_t s = 0; s < steps.size(); ++s) {
                    int velocity = steps[s] == 'X'   ? 120
                                   : steps[s] == 'x' ? 92
                                   : steps[s] == 'o' ? 58
                                                     : 0;
                    // Both a rest and an unknown sign end up with velocity 0, so the dot has to be
                    // told apart here.
                    if (steps[s] != '.' && velocity == 0)
                        fail(fmt::format("drum steps are X x o or ., not '{}'", steps[s]));
                    if (velocity)
                        track.notes.push_back({b * barBeats() + static_cast<double>(s) * step,
                                               std::min(step, 0.5),
                                               key->second,
                                               velocity,
                                               {}});
                }
            }
        }
    }

    // One stroke of a pattern, timed from the bar line. It names chord tones by position, so the
    // same hits serve whatever chord is sounding.
    struct Hit
    {
        double at, length;
        std::vector<int> toneIndex;  // indices into the chord; 100+i is the octave above tone i
    };

    // One bar of a pattern, as hits at beats from the bar line.
    std::vector<Hit> pattern(std::string_view name, const Fail& fail) const
    {
        const double bar = barBeats();
        const bool compound = score_.beatUnit == 8;
        const double beat = compound ? 3.0 : 1.0;  // what the ear counts as a beat
        // Bass patterns must list their hits in time order, because accompany puts the root on the
        // first one it meets in a chord.
        std::vector<Hit> hits;
        auto everyBeat = [&](std::vector<int> tones, double offset, double length) {
            // The small margin keeps a sum that falls just short of the bar's end from adding a
            // hit on the next bar line.
            for (double t = offset; t < bar - 1e-9; t += beat) hits.push_back({t, length, tones});
        };
        // Four tones suit a seventh chord; for a triad accompany skips the last.
        const std::vector<int> all = {0, 1, 2, 3};
        if (name == "block") {
            hits.push_back({0, bar, all});
        } else if (name == "pulse") {
            everyBeat(all, 0, beat * 0.8);
        } else if (name == "offbeat") {
            everyBeat(all, beat / 2, beat / 2 * 0.8);
        } else if (name == "pah") {  // the chord between the bass's strong beats
            // In 6/8 the chords fall on 1, 2, 4 and 5, in 4/4 on 1 and 3, in 3/4 on 1 and 2,
            // counting from 0. That leaves free the beats where "oom" plays.
            if (compound) {
                for (double t = 0; t < bar - 1e-9; t += 3) {
                    hits.push_back({t + 1, 0.8, all});
                    hits.push_back({t + 2, 0.8, all});
                }
            } else if (score_.beatsPerBar % 2 == 0) {
                for (double t = 1; t < bar - 1e-9; t += 2) hits.push_back({t, 0.8, all});
            } else {
                for (double t = 1; t < bar - 1e-9; t += 1) hits.push_back({t, 0.8, all});
            }
        } else if (name == "arp") {
            // Up to the octave and back in six steps, starting afresh each bar: the eight steps of
            // a 4/4 bar end with 0 and 1. Each note lasts 1.6 steps, so it overlaps the next.
            static const int order[] = {0, 1, 2, 100, 2, 1};
            const double step = compound ? 1.0 : 0.5;
            int i = 0;
            for (double t = 0; t < bar - 1e-9; t += step)
                hits.push_back({t, step * 1.6, {order[i++ % 6]}});
        } else if (name == "strum") {
            const double at[] = {0, 1, 1.5, 2.5, 3, 3.5};
            // The rhythm is written out for four beats only, so other meters get the plain pulse.
            if (compound || score_.beatsPerBar != 4) return pattern("pulse", fail);
            for (double t : at) hits.push_back({t, 0.45, all});
        } else if (name == "root") {
            everyBeat({0}, 0, beat * 0.9);
        } else if (name == "root-fifth") {
            int i = 0;
            // In 4/4 this gives the root on 0 and the third chord tone, a triad's fifth, on 2. In
            // 3/4 and 6/8 the step fills the bar, which leaves the root alone.
            for (double t = 0; t < bar - 1e-9; t += beat * (score_.beatsPerBar == 3 ? 3 : 2))
                hits.push_back({t, beat * 1.6, {i++ % 2 ? 2 : 0}});
        } else if (name == "oom") {  // the bass of an oom-pah: strong beats only
            double every = compound ? 3.0 : score_.beatsPerBar % 2 == 0 ? 2.0 : bar;
            int i = 0;
            for (double t = 0; t < bar - 1e-9; t += every)
                hits.push_back({t, 0.9, {i++ % 2 ? 2 : 0}});
        } else if (name == "walk") {
            // The fourth place is the seventh if the chord has one; for a triad accompany supplies
            // the octave of the root there.
            static const int order[] = {0, 1, 2, 3};
            int i = 0;
            for (double t = 0; t < bar - 1e-9; t += beat)
                hits.push_back({t, beat * 0.9, {order[i++ % 4]}});
        } else if (name == "bounce") {
            for (double t = 0; t < bar - 1e-9; t += beat) {
                hits.push_back({t, beat * 0.45, {0}});
                hits.push_back({t + beat / 2, beat * 0.4, {100}});
            }
        } else {
            fail("unknown pattern '" + std::string(name) +
                 "' (block pulse offbeat pah arp strum root root-fifth oom walk bounce)");
        }
        return hits;
    }

    // Lays the pattern's bar over each chord in turn, keeps the hits that fall inside the chord,
    // and turns tone positions into pitches. The track's length therefore follows from the harmony
    // alone.
    void accompany(const TrackDecl& decl, ScoreTrack& track) const
    {
        Fail fail{source_, decl.line};
        if (chords_.empty())
            fail("track '" + decl.name + "' follows a harmony the score does not have");
        const auto hits = pattern(decl.options.at("pattern"), fail);
        const int octave =
            decl.options.count("octave") ? parseInt(decl.options.at("octave"), fail, "octave") : 4;
        const std::string& name = decl.options.at("pattern");
        // Decides the voicing below, so a new bass pattern has to be listed here as well as in
        // pattern().
        const bool bass = name == "root" || name == "root-fifth" || name == "oom" ||
                          name == "walk" || name == "bounce";
        // Chords sit in the twelve keys around the octave's C, so that changes move little;
        // a bass keeps its root lowest and climbs from it.
        const int low = 12 * (octave + 1) + (bass ? 4 : -5);
        const int shift = trackTranspose(decl);
        track.gate = gate(decl, 1.0);
        for (const auto& chord : chords_) {
            if (chord.tones.empty()) continue;
            std::vector<int> voiced;
            // The lowest pitch of the root's class at or above low. For a bass in octave 2 low is
            // 40, and a G (7) becomes 43. The second addition of 12 is needed because % of a
            // negative number is not positive in C++.
            int root = ((chord.tones[0] - low) % 12 + 12) % 12 + low;
            for (size_t i = 0; i < chord.tones.size(); ++i) {
                if (bass) {
                    voiced.push_back(root + chord.tones[i] - chord.tones[0]);
                } else {
                    // Each tone is folded into the window by itself. In octave 4 the window starts
                    // at 55, so C major becomes 55, 60, 64 and G major 55, 59, 62: one note stays
                    // and the others move by a step or two.
                    voiced.push_back(((chord.tones[i] - low) % 12 + 12) % 12 + low);
                }
            }
            // Folding can put the root in the middle. Sorted, position 0 is the lowest key and an
            // arpeggio runs upwards. A bass is left alone, as position 0 has to remain its root.
            if (!bass) std::sort(voiced.begin(), voiced.end());
            if (bass && voiced.size() < 4) voiced.push_back(root + 12);
            const int firstBar = static_cast<int>(chord.start / barBeats());
            // The margin keeps a chord that ends on a bar line out of the next bar: in 4/4, start
            // 4 and length 4 give bar 1 for both first and last.
            const int lastBar = static_cast<int>((chord.start + chord.length - 1e-9) / barBeats());
            bool first = true;
            for (int b = firstBar; b <= lastBar; ++b) {
                for (const auto& hit : hits) {
                    double at = b * barBeats() + hit.at;
                    if (name == "block") at = std::max(at, chord.start);  // held from the change
                    // A hit exactly where the chord ends belongs to the next chord, so no hit is
                    // played twice.
                    if (at < chord.start - 1e-9 || at >= chord.start + chord.length - 1e-9)
                        continue;
                    // Cut at the change, so that the old chord does not sound into the new one.
                    double length = std::min(hit.length, chord.start + chord.length - at);
                    // A bass names the new chord by its root, wherever in the bar it changes.
                    auto tones = bass && first ? std::vector<int>{0} : hit.toneIndex;
                    first = false;
                    for (int index : tones) {
                        int octaveUp = index >= 100 ? 12 : 0;
                        size_t i = static_cast<size_t>(index % 100);
                        if (i >= voiced.size()) {
                            // Position 3 of a full chord is dropped when three tones are voiced,
                            // while a hit of a single tone is kept and moved to the lowest tone an
                            // octave up.
                            if (tones.size() > 1) continue;  // triads fill fewer keys
                            i = 0, octaveUp += 12;
                        }
                        int pitch = voiced[i] + octaveUp + shift;
                        track.notes.push_back({at,
                                               length,
                                               std::clamp(pitch, 0, 127),
                                               std::clamp(78 + accentFor(at), 1, 127),
                                               {}});
                    }
                }
            }
        }
    }
};

}  // namespace

// Returns -1 for an unknown name, and also for "drums", which is why callers test for that word
// first.
int programNumber(std::string_view instrument)
{
    for (const auto& i : instruments)
        if (i.name == instrument) return i.program;
    return -1;
}

Score parseScore(std::string_view text, std::string_view source, std::string_view arrangement)
{
    Sheet sheet = readSheet(text, source);
    // The Builder only refers to the sheet, which lives until this call is done.
    return Builder(sheet, source, arrangement).build();
}

// The title comes first, then the arrangements as written, and each name can be passed to
// parseScore. Notes and chords are not interpreted here, so the names can be listed even when the
// music in the score has a mistake.
std::vector<std::string> scoreNames(std::string_view text, std::string_view source)
{
    Sheet sheet = readSheet(text, source);
    std::vector<std::string> names = {sheet.header.at("title").text};
    for (const auto& a : sheet.arrangements) names.push_back(a.name);
    return names;
}

}  // namespace rz::soundgen
