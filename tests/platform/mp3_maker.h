#pragma once

// Builds MP3 data frame by frame for tests. The frames hold no coded sound, so they decode to
// silence of an exactly known length.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace rz::test {

struct Mp3Spec
{
    int version = 1;  // 1, 2, or 25 for MPEG-2.5
    int sampleRate = 44100;
    int kbps = 128;
    bool mono = false;
    bool crc = false;
    int layer = 3;

    int samples() const { return version == 1 ? 1152 : 576; }
    double frameMs() const { return samples() * 1000.0 / sampleRate; }
    int frameBytes(bool padding = false) const
    {
        return samples() / 8 * kbps * 1000 / sampleRate + (padding ? 1 : 0);
    }
};

inline std::string mp3Header(const Mp3Spec& s, bool padding = false)
{
    static const int mpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int mpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    const int* table = s.version == 1 ? mpeg1 : mpeg2;
    int bitrateIndex = 0;
    for (int i = 1; i < 15; ++i) {
        if (table[i] == s.kbps) bitrateIndex = i;
    }
    int base = s.sampleRate * (s.version == 1 ? 1 : s.version == 2 ? 2 : 4);
    int rateIndex = base == 44100 ? 0 : base == 48000 ? 1 : base == 32000 ? 2 : -1;
    if (bitrateIndex == 0 || rateIndex < 0) throw std::invalid_argument("no such MP3 frame");
    int versionBits = s.version == 1 ? 3 : s.version == 2 ? 2 : 0;
    int layerBits = 4 - s.layer;
    std::string h(4, '\0');
    h[0] = char(0xFF);
    h[1] = char(0xE0 | versionBits << 3 | layerBits << 1 | (s.crc ? 0 : 1));
    h[2] = char(bitrateIndex << 4 | rateIndex << 2 | (padding ? 2 : 0));
    h[3] = char(s.mono ? 0xC0 : 0x00);
    return h;
}

inline std::string mp3Frame(const Mp3Spec& s, bool padding = false)
{
    std::string f = mp3Header(s, padding);
    f.resize(size_t(s.frameBytes(padding)), '\0');
    return f;
}

inline std::string mp3Frames(const Mp3Spec& s, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) out += mp3Frame(s, i % 3 == 1);
    return out;
}

inline void putBe32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (24 - 8 * i));
}

// A first frame holding a Xing (or "Info") header with a frame count, a seek table and, when
// `delays` is given, the encoder's start delay and end padding.
inline std::string xingFrame(const Mp3Spec& s, uint32_t frames,
                             std::optional<std::pair<int, int>> delays = {},
                             const char* tag = "Xing")
{
    std::string f = mp3Frame(s);
    size_t p = 4 + (s.crc ? 2 : 0) + (s.version == 1 ? (s.mono ? 17 : 32) : (s.mono ? 9 : 17));
    f.replace(p, 4, tag);
    putBe32(f, p + 4, 0x1 | 0x4 | 0x8);  // frames, seek table, quality
    putBe32(f, p + 8, frames);
    size_t encoder = p + 12 + 100 + 4;
    if (delays) {
        f.replace(encoder, 9, "LAME3.100");
        uint32_t packed = uint32_t(delays->first) << 12 | uint32_t(delays->second);
        f[encoder + 21] = char(packed >> 16);
        f[encoder + 22] = char(packed >> 8);
        f[encoder + 23] = char(packed);
    }
    return f;
}

// An ID3v2.4 tag of `payload` bytes, which hold what looks like a frame header.
inline std::string id3v2(size_t payload, bool footer = false)
{
    std::string t = "ID3";
    t += char(4);
    t += char(0);
    t += char(footer ? 0x10 : 0);
    for (int shift : {21, 14, 7, 0}) t += char((payload >> shift) & 0x7F);
    std::string body(payload, 'x');
    if (payload >= 8) body.replace(2, 4, mp3Header({}));
    t += body;
    if (footer) t += "3DI" + t.substr(3, 7);
    return t;
}

}  // namespace rz::test
