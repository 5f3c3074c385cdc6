#pragma once

// Turns a list of requested sounds (spoken phrases, tunes, effects) into MP3 files.
// Runs at build time only; the app plays the files and never links this.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rz::soundgen {

enum class Kind
{
    Voice,
    Music,
    Effect
};

// Two recognisably different settings of one voice. Plain is Tovian's setting, for file names
// that carry no speaker suffix.
enum class VoiceStyle
{
    Tovian,
    Pryl,
    Plain
};

struct Request
{
    Kind kind;
    std::string output;  // relative to Options::outDir
    std::string text;    // Voice: what is spoken; Music: tune name; Effect: effect name
    VoiceStyle style = VoiceStyle::Tovian;
    bool shortBeat = false;  // Voice: sped up, keeping pitch, until it lasts under 0.9 s
};

struct Options
{
    std::filesystem::path outDir, cacheDir;
    int jobs = 4;
    // Further folders of scores, searched before our own tunes (songs keep theirs elsewhere).
    std::vector<std::filesystem::path> scoreDirs = {};
};

// Builds every request, reusing cached results keyed by everything that shapes the sound.
// Throws std::runtime_error naming the request when one cannot be made or fails its checks.
void build(const std::vector<Request>& requests, const Options& options);

std::vector<std::string> tuneNames();
std::vector<std::string> effectNames();

// A syllable sung on one melody note, or on several when the lyric holds it with "_".
struct LyricNote
{
    double start, duration;  // seconds from the start of the tune
    std::string syllable;    // as written: "Twin-" continues into the next syllable
};

struct SongTiming
{
    double length;  // seconds of music, the whole number of bars that the score holds
    std::vector<LyricNote> lyrics;
};

// Timing of a score's lyrics in the named arrangement (empty: the score's own title).
SongTiming songTiming(const std::filesystem::path& scoreFile, std::string_view arrangement = {});

}  // namespace rz::soundgen
