#pragma once

// Our scores: a small text format for tunes, songs and jingles. A score names a tempo, a meter,
// a key, a harmony of one chord line, and tracks: melodies written note by note (with optional
// lyrics), accompaniments that play a pattern over the harmony, and drum grids.
//
//     title: Sunny Meadow
//     tempo: 116                # beats a minute; a beat is the meter's lower number
//     meter: 4/4
//     key: G                    # the key signature of melody notes, the home of I, IV, V, vi
//     harmony: | I | IV | V7 | I |
//     track lead: flute volume=100
//       | d5:1 g b g | c6:2 a | f#:1 a d6 c | b:4 |
//       lyrics: Hel- lo, sun- ny | day, _ | here we come a- | gain
//     track keys: piano pattern=arp octave=4
//     track bass: acoustic-bass pattern=root-fifth octave=2
//     track kit: drums
//       kick:  |x...x...|
//       hat:   |..x...x.|
//     arrangement Sunny Meadow Soft: tempo=96 mute=kit lead=music-box
//
// A note is a letter with accidentals (# b, n for natural) and an octave, both of which carry
// over to later notes, then ":" and a length in beats (1, 1/2, 1.5) which carries over too.
// "r" rests; "c4+e+g" sounds together; ">" before a note accents it. Bars must add up to the
// meter. Lyric syllables go onto sounding notes in order; "_" holds the last syllable on.

#include <string>
#include <string_view>
#include <vector>

namespace rz::soundgen {

struct ScoreNote
{
    double start, length;  // in beats; the note sounds for length times its track's gate
    int pitch;             // MIDI key
    int velocity;
    std::string syllable;
    bool holdsSyllable = false;
};

struct ScoreTrack
{
    std::string name;
    int program = 0;  // General MIDI, 0-based
    bool drums = false;
    int volume = 100, pan = 64, reverb = 40;
    bool lyrics = false;
    double gate = 1.0;  // share of each note's length that sounds
    std::vector<ScoreNote> notes;
};

struct Score
{
    std::string title;
    double tempo = 120;
    int beatsPerBar = 4, beatUnit = 4;
    int bars = 0;
    bool loop = true;  // a loop ends on its bar line; a song or a jingle rings out
    std::vector<ScoreTrack> tracks;

    double beatSeconds() const { return 60.0 / tempo; }
    double lengthBeats() const { return static_cast<double>(bars) * beatsPerBar; }
    double seconds() const { return lengthBeats() * beatSeconds(); }
};

// Parses `text` as played in `arrangement` (empty: as written). Throws std::runtime_error
// naming `source` and the line for anything it cannot read.
Score parseScore(std::string_view text, std::string_view source, std::string_view arrangement = {});

// The title and the arrangement names, which are the tune names this score answers to.
std::vector<std::string> scoreNames(std::string_view text, std::string_view source);

int programNumber(std::string_view instrument);  // -1 for a name we do not know

}  // namespace rz::soundgen
