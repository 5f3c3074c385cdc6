/*
 * Reads, measures, shapes and writes mono float audio held in a Wave: its samples plus their rate.
 * Samples come in through readWav or parseRawFloat, are changed in place by trimming, gain,
 * limiting and mixing, and leave through writeWav. Levels are passed in decibels, with toDb and
 * fromDb converting to and from plain amplitude, where 1.0 is full scale. levelTo joins the
 * measuring and the shaping, alternating gain and limit until both loudness and peak fit.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace rz::soundgen {
namespace {

// Copies instead of casting the pointer, since a field in a file may lie at an unaligned address.
// The caller makes sure that sizeof(T) bytes are there.
template <typename T>
T readLe(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);  // x86 and arm are little-endian, as WAV is
    return value;
}

// Callers spell out T, because it alone sets how many bytes the field takes in the file.
template <typename T>
void putLe(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Wave readWav(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) {
        return std::runtime_error(file.string() + ": not a WAV file we read (" + why + ")");
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw fail("no RIFF header");

    // Chunks are only noted in the loop and decoded after it, so a data chunk may come before the
    // fmt chunk.
    int format = 0, channels = 0, bits = 0;
    Wave wave;
    size_t pos = 12;
    const char* data = nullptr;
    size_t dataSize = 0;
    while (pos + 8 <= bytes.size()) {
        std::string id = bytes.substr(pos, 4);
        size_t size = readLe<uint32_t>(&bytes[pos + 4]);
        size_t body = pos + 8;
        size = std::min(size, bytes.size() - body);  // writers that stream leave sizes unset
        if (id == "fmt ") {
            if (size < 16) throw fail("short fmt chunk");
            format = readLe<uint16_t>(&bytes[body]);
            channels = readLe<uint16_t>(&bytes[body + 2]);
            wave.rate = static_cast<int>(readLe<uint32_t>(&bytes[body + 4]));
            bits = readLe<uint16_t>(&bytes[body + 14]);
            // 0xFFFE marks the extensible header, whose real format code is the first two bytes of
            // the subformat field, 24 bytes into the chunk.
            if (format == 0xFFFE && size >= 26) format = readLe<uint16_t>(&bytes[body + 24]);
        } else if (id == "data") {
            data = &bytes[body];
            dataSize = size;
        }
        // Chunks are padded to an even length that their size leaves out: a 5-byte body moves pos
        // by 6.
        pos = body + size + (size & 1);
    }
    if (!data || channels <= 0) throw fail("no data");
    bool isFloat = format == 3 && bits == 32;
    bool isPcm = format == 1 && (bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) throw fail("unsupported sample format");

    size_t bytesPerSample = static_cast<size_t>(bits / 8);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames, and
    // the last 2 bytes are ignored.
    size_t frames = dataSize / (bytesPerSample * static_cast<size_t>(channels));
    wave.samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) {
            const char* p = data + (f * static_cast<size_t>(channels) + static_cast<size_t>(c)) *
                                       bytesPerSample;
            if (isFloat) {
                sum += readLe<float>(p);
            } else if (bits == 16) {
                sum += readLe<int16_t>(p) / 32768.0;
            } else if (bits == 24) {
                // Only the top byte is signed, and it is multiplied to carry its sign: FF FF FF
                // gives 65535 | -65536 = -1.
                int32_t v = (static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8) |
                             (static_cast<int8_t>(p[2]) * 65536));
                sum += v / 8388608.0;
            } else {
                sum += readLe<int32_t>(p) / 2147483648.0;
            }
        }
        // Channels are averaged, not summed, so the mono result stays within full scale; opposite
        // signals such as 0.5 and -0.5 cancel to 0.
        wave.samples[f] = static_cast<float>(sum / channels);
    }
    return wave;
}

// Takes headerless 32-bit floats in the machine's byte order, so the rate must come from the
// caller. One to three stray bytes at the end are dropped.
Wave parseRawFloat(const std::string& bytes, int rate)
{
    Wave wave;
    wave.rate = rate;
    wave.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

void writeWav(const std::filesystem::path& file, const Wave& wave, SampleFormat format)
{
    const bool isFloat = format == SampleFormat::Float;
    const uint16_t bits = isFloat ? 32 : 16;
    const uint32_t dataSize = static_cast<uint32_t>(wave.samples.size() * (bits / 8));
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size counts what follows it: the 44 header bytes less the first 8, plus the
    // samples.
    putLe<uint32_t>(out, 36 + dataSize);
    out += "WAVEfmt ";
    putLe<uint32_t>(out, 16);
    putLe<uint16_t>(out, isFloat ? 3 : 1);
    putLe<uint16_t>(out, 1);
    putLe<uint32_t>(out, static_cast<uint32_t>(wave.rate));
    putLe<uint32_t>(out, static_cast<uint32_t>(wave.rate) * (bits / 8));
    putLe<uint16_t>(out, bits / 8);
    putLe<uint16_t>(out, bits);
    out += "data";
    putLe<uint32_t>(out, dataSize);
    if (isFloat) {
        for (float s : wave.samples) putLe<float>(out, s);
    } else {
        // Triangular dither hides the rounding of quiet tails; a fixed seed keeps builds
        // repeatable.
        std::minstd_rand noise(1);
        std::uniform_real_distribution<float> half(-0.5f, 0.5f);
        for (float s : wave.samples) {
            float v = std::round(s * 32767.0f + half(noise) + half(noise));
            // Dither can push a full-scale sample past the range: 1.0 may round to 32768, which
            // would not fit in int16_t.
            putLe<int16_t>(out, static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f)));
        }
    }
    std::ofstream(file, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

double toDb(double amplitude)
{
    // The floor makes silence -200 dB instead of minus infinity, so callers can go on calculating
    // with it.
    return 20.0 * std::log10(std::max(amplitude, 1e-10));
}
double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

double peakDb(const Wave& wave)
{
    float peak = 0;
    for (float s : wave.samples) peak = std::max(peak, std::fabs(s));
    return toDb(peak);
}

double rmsDb(const Wave& wave)
{
    double sum = 0;
    for (float s : wave.samples) sum += static_cast<double>(s) * s;
    return toDb(wave.samples.empty() ? 0.0
                                     : std::sqrt(sum / static_cast<double>(wave.samples.size())));
}

// The threshold is relative to the wave's own peak: with a peak of 0.5, -40 dB cuts at 0.005. It
// must not be above 0 dB, or even the peak would count as silence.
void trimSilence(Wave& wave, double thresholdDb, double keepBefore, double keepAfter)
{
    auto& s = wave.samples;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // With a zero peak the threshold would be zero too, and nothing would count as below it, so
    // silence is emptied here.
    if (peak == 0) {
        s.clear();
        return;
    }
    const float threshold = static_cast<float>(peak * fromDb(thresholdDb));
    size_t first = 0, last = s.size();
    while (first < s.size() && std::fabs(s[first]) < threshold) ++first;
    while (last > first && std::fabs(s[last - 1]) < threshold) --last;
    const size_t before = std::min(first, static_cast<size_t>(keepBefore * wave.rate));
    const size_t after = std::min(s.size() - last, static_cast<size_t>(keepAfter * wave.rate));
    s = std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(first - before),
                           s.begin() + static_cast<std::ptrdiff_t>(last + after));

    // Only the kept margins are faded, so the sound itself is unchanged: 4 samples before it are
    // scaled by 0, 0.25, 0.5 and 0.75. An empty margin skips the loop and its division.
    for (size_t i = 0; i < before; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(before);
    for (size_t i = 0; i < after; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(after);
}

void gain(Wave& wave, double db)
{
    const float g = static_cast<float>(fromDb(db));
    for (float& v : wave.samples) v *= g;
}

void limit(Wave& wave, double ceilingDb)
{
    auto& s = wave.samples;
    const float ceiling = static_cast<float>(fromDb(ceilingDb));
    const size_t n = s.size();
    // Two milliseconds, 88 samples at 44100 Hz, in which the gain can ease down before a peak.
    const size_t look = std::max<size_t>(1, static_cast<size_t>(0.002 * wave.rate));

    // Gain each sample needs, the minimum of that over the look-ahead, then an average over the
    // same span: the average of minima that each cover sample i is never above what i needs.
    std::vector<float> need(n), ahead(n), smooth(n);
    for (size_t i = 0; i < n; ++i) {
        float a = std::fabs(s[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0f;
    }
    // Holds indexes whose needs rise from front to back, so the front is the minimum of need[j] to
    // need[j + look]. Walking backwards, a new sample removes those at the back that need no less
    // reduction than it does, and each index enters and leaves at most once.
    std::deque<size_t> window;
    for (size_t j = n + look; j-- > 0;) {
        if (j < n) {
            while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
            window.push_back(j);
        }
        while (!window.empty() && window.front() > j + look) window.pop_front();
        if (j < n) ahead[j] = window.empty() ? 1.0f : need[window.front()];
    }
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += ahead[i];
        // Keeps the running sum to the look + 1 values that end at i.
        if (i > look) sum -= ahead[i - look - 1];
        size_t before = look + 1 - std::min(i + 1, look + 1);  // samples before the start need 1
        smooth[i] =
            static_cast<float>((sum + static_cast<double>(before)) / static_cast<double>(look + 1));
    }
    const float release = static_cast<float>(1.0 - std::exp(-1.0 / (0.05 * wave.rate)));
    float env = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        // The gain follows smooth down at once but recovers gradually, closing about 63% of its
        // distance to 1 in 50 ms.
        env = std::min(smooth[i], env + (1.0f - env) * release);
        // Near the start the assumed ones can lift the average too high: with look 2 and a first
        // need of 0.5, smooth is 2.5 / 3 = 0.83. This holds the ceiling there as well.
        env = std::min(env, need[i]);
        s[i] *= env;
    }
}

// Where the two goals conflict the ceiling wins: the last round still ends in limit, so the RMS
// may stay below its target.
void levelTo(Wave& wave, double targetRmsDb, double ceilingDb)
{
    // Limiting lowers the RMS a little, so a second round makes up for it.
    for (int round = 0; round < 3; ++round) {
        gain(wave, targetRmsDb - rmsDb(wave));
        if (peakDb(wave) <= ceilingDb) return;
        limit(wave, ceilingDb);
    }
}

// Adds part on top of mix, which grows with silence where needed and never shrinks. A negative
// offset counts as 0. Sums are not clamped and may pass full scale, so limiting belongs after the
// last part.
void mixInto(Wave& mix, const Wave& part, double offsetSeconds, double gainDb)
{
    if (part.rate != mix.rate) throw std::runtime_error("mixing waves of different rates");
    size_t offset = static_cast<size_t>(std::max(0.0, offsetSeconds) * mix.rate);
    if (mix.samples.size() < offset + part.samples.size())
        mix.samples.resize(offset + part.samples.size(), 0.0f);
    const float g = static_cast<float>(fromDb(gainDb));
    for (size_t i = 0; i < part.samples.size(); ++i) mix.samples[offset + i] += part.samples[i] * g;
}

}  // namespace rz::soundgen
