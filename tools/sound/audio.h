#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rz::soundgen {

// Mono audio in floats, full scale at 1.0. Everything we make is mono.
struct Wave
{
    int rate = 44100;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Wave readWav(const std::filesystem::path& file);  // PCM 16/24/32 or float, channels averaged
Wave parseRawFloat(const std::string& bytes, int rate);
enum class SampleFormat
{
    Pcm16,
    Float
};
void writeWav(const std::filesystem::path& file, const Wave& wave,
              SampleFormat format = SampleFormat::Pcm16);

double toDb(double amplitude);
double fromDb(double db);
double peakDb(const Wave& wave);
double rmsDb(const Wave& wave);

// Cuts what lies below `thresholdDb` under the peak at both ends, keeping up to `keepBefore` and
// `keepAfter` seconds around the sound, faded so that the cuts do not click. Silence becomes empty.
void trimSilence(Wave& wave, double thresholdDb, double keepBefore, double keepAfter);

// Gain to the given RMS, then a look-ahead limiter holds peaks under the ceiling.
void levelTo(Wave& wave, double targetRmsDb, double ceilingDb);
void limit(Wave& wave, double ceilingDb);
void gain(Wave& wave, double db);

// Adds `part` into `mix` at `offsetSeconds`, growing `mix` as needed. Same rate required.
void mixInto(Wave& mix, const Wave& part, double offsetSeconds, double gainDb);

}  // namespace rz::soundgen
