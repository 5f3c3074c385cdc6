#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "soundgen.h"

namespace rz::soundgen {

// An MP3 as a gapless player (the app's) hears it: decoded by sox, less the coder's delay and
// padding that LAME notes in the file's first frame.
struct Measure
{
    double seconds, peakDb, rmsDb;
    double leadingSilence;     // seconds before the first sample above -50 dBFS
    double trailingSilence;    // seconds after the last one
    double dcShare;            // share of the power that is a constant offset
    double speakerShare;       // share of the energy above 300 Hz, what a tablet's speaker plays
    std::vector<float> print;  // the level of a few bands, frame by frame: see nearSame
    double seamStep = 0;       // set by the builder from what it encoded: see seamStep()
};

Measure measure(const std::filesystem::path& mp3);

// The step from the last sample back to the first, against the sound's own largest steps (its
// 99.9th percentile): well over 1, a loop clicks where it wraps around. Measured before encoding,
// as sox stops short of the end.
double seamStep(const std::vector<float>& samples);

// Why a sound of this kind fails our checks, or empty when it passes.
std::string faultOf(const Measure& m, Kind kind, bool shortBeat);

// Whether two prints are of the same sound, give or take the coder's noise and a little level.
bool nearSame(const std::vector<float>& a, const std::vector<float>& b);

// A sound as it lands in the out folder, for the check that no sound is a copy in disguise.
struct Placed
{
    std::string output;  // the file
    Kind kind;
    std::string name;   // the effect or tune it was asked for by
    std::string bytes;  // a hash of the file
    std::vector<float> print;
};

// What is wrong where two outputs hold the same sound, empty when nothing: an effect heard under
// a file name other than its own, unless `declared(effect, stem)` says the copy is meant; and two
// effects or tunes of different names that sound the same. Voices and a tune under several track
// names are meant to repeat.
std::vector<std::string> copyFaults(
    const std::vector<Placed>& placed,
    const std::function<bool(std::string_view name, std::string_view stem)>& declared);

}  // namespace rz::soundgen
