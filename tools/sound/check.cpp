#include "check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "audio.h"
#include "levels.h"
#include "process.h"

namespace rz::soundgen {
namespace {

struct Gapless
{
    long skip = 0, length = -1;  // samples; length -1 when the file does not say
};

// LAME's tag sits in the first frame, after the side information: "Info" or "Xing", its flags
// and fields, then the encoder's delay and padding, twelve bits each.
Gapless readGapless(const std::string& bytes)
{
    Gapless g;
    if (bytes.size() < 200 || static_cast<uint8_t>(bytes[0]) != 0xFF) return g;
    const uint8_t h1 = static_cast<uint8_t>(bytes[1]), h3 = static_cast<uint8_t>(bytes[3]);
    const bool mpeg1 = (h1 & 0x18) == 0x18;
    const bool mono = (h3 & 0xC0) == 0xC0;
    const size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const size_t at = 4 + sideInfo;
    if (bytes.compare(at, 4, "Info") != 0 && bytes.compare(at, 4, "Xing") != 0) return g;
    auto be32 = [&](size_t p) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(bytes[p]) << 24 | static_cast<uint8_t>(bytes[p + 1]) << 16 |
            static_cast<uint8_t>(bytes[p + 2]) << 8 | static_cast<uint8_t>(bytes[p + 3]));
    };
    const uint32_t flags = be32(at + 4);
    size_t p = at + 8;
    long frames = -1;
    if (flags & 1) frames = be32(p), p += 4;
    if (flags & 2) p += 4;
    if (flags & 4) p += 100;
    if (flags & 8) p += 4;
    if (p + 24 > bytes.size() || bytes.compare(p, 4, "LAME") != 0) return g;
    const auto* d = reinterpret_cast<const uint8_t*>(&bytes[p + 21]);
    const long delay = (d[0] << 4) | (d[1] >> 4);
    const long padding = ((d[1] & 0x0F) << 8) | d[2];
    const long frameSamples = mpeg1 ? 1152 : 576;
    // sox hands the tag frame over as a frame of silence, then the decoder's 529 samples.
    g.skip = frameSamples + delay + 529;
    if (frames >= 0) g.length = frames * frameSamples - delay - padding;
    return g;
}

}  // namespace

Measure measure(const std::filesystem::path& mp3)
{
    std::ifstream in(mp3, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const Gapless gapless = readGapless(head);

    const std::string pcm = run({"sox", "-V1", mp3.string(), "-t", "f32", "-c", "1", "-r",
                                 std::to_string(levels::rate), "-"})
                                .out;
    Wave wave = parseRawFloat(pcm, levels::rate);
    auto& s = wave.samples;
    // sox stops about a frame short of the end, so the length is the one the tag declares and
    // the levels come from what sox decoded of it.
    const size_t skip = std::min(s.size(), static_cast<size_t>(gapless.skip));
    const size_t declared =
        gapless.length >= 0 ? static_cast<size_t>(gapless.length) : s.size() - skip;
    const size_t end = std::min(s.size(), skip + declared);
    s = std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(skip),
                           s.begin() + static_cast<std::ptrdiff_t>(end));
    if (s.size() + 2400 < declared)
        throw std::runtime_error(
            fmt::format("{} decodes to {} samples of {}", mp3.string(), s.size(), declared));

    const float threshold = static_cast<float>(fromDb(-50));
    auto first =
        std::find_if(s.begin(), s.end(), [&](float v) { return std::fabs(v) > threshold; });
    auto last =
        std::find_if(s.rbegin(), s.rend(), [&](float v) { return std::fabs(v) > threshold; });
    const double rate = wave.rate;
    return {static_cast<double>(declared) / rate, peakDb(wave), rmsDb(wave),
            static_cast<double>(std::distance(s.begin(), first)) / rate,
            static_cast<double>(
                declared - std::min(declared, static_cast<size_t>(std::distance(last, s.rend())))) /
                rate};
}

std::string faultOf(const Measure& m, Kind kind, bool shortBeat)
{
    if (m.seconds < 0.05) return fmt::format("lasts only {:.3f} s", m.seconds);
    if (m.leadingSilence > 0.02)
        return fmt::format("starts with {:.3f} s of silence", m.leadingSilence);
    if (m.peakDb >= -0.1) return fmt::format("clips (peak {:.2f} dBFS)", m.peakDb);
    switch (kind) {
        case Kind::Voice:
            if (std::fabs(m.rmsDb - levels::voiceRms) > 1.5)
                return fmt::format("RMS {:.1f} dBFS, voices keep {:.1f}", m.rmsDb,
                                   levels::voiceRms);
            if (shortBeat && m.seconds >= 0.9)
                return fmt::format("lasts {:.2f} s on a short beat", m.seconds);
            break;
        case Kind::Music:
            // A loop that fades out before its bar line would gap every time it wraps around.
            if (m.trailingSilence > 0.1)
                return fmt::format("ends with {:.2f} s of silence", m.trailingSilence);
            if (m.rmsDb > levels::voiceRms - 9 || m.rmsDb < levels::musicRms - 4)
                return fmt::format("RMS {:.1f} dBFS, music keeps near {:.1f}", m.rmsDb,
                                   levels::musicRms);
            break;
        case Kind::Effect:
            if (m.rmsDb > levels::voiceRms + 1)
                return fmt::format("RMS {:.1f} dBFS is louder than voices", m.rmsDb);
            if (m.peakDb < -30) return fmt::format("is nearly silent (peak {:.1f} dBFS)", m.peakDb);
            break;
    }
    return {};
}

}  // namespace rz::soundgen
