#pragma once

// Loudness of what we make, in dB of full scale. Voices share one RMS so that no phrase jumps out;
// music sits well under them so that a voice over it stays clear.
namespace rz::soundgen::levels {

constexpr double voiceRms = -19.0;
constexpr double musicRms = -30.0;
constexpr double effectPeak = -3.0;
constexpr double effectRmsCap = -20.0;
constexpr double ceiling = -1.5;  // room for the overshoot of MP3 coding
constexpr int rate = 44100;

}  // namespace rz::soundgen::levels
