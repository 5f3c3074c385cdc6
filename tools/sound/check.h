#pragma once

#include <filesystem>
#include <string>

#include "soundgen.h"

namespace rz::soundgen {

// An MP3 as a gapless player (the app's) hears it: decoded by sox, less the coder's delay and
// padding that LAME notes in the file's first frame.
struct Measure
{
    double seconds, peakDb, rmsDb;
    double leadingSilence;   // seconds before the first sample above -50 dBFS
    double trailingSilence;  // seconds after the last one
};

Measure measure(const std::filesystem::path& mp3);

// Why a sound of this kind fails our checks, or empty when it passes.
std::string faultOf(const Measure& m, Kind kind, bool shortBeat);

}  // namespace rz::soundgen
