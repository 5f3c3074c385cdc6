#pragma once

#include <string>

#include "score.h"

namespace rz::soundgen {

// A standard MIDI file of the score played `passes` times over, then `tailSeconds` of nothing
// for the last notes to ring out in.
std::string toMidi(const Score& score, int passes, double tailSeconds);

}  // namespace rz::soundgen
