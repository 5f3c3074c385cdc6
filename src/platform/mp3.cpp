#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/audio.h"

namespace rz::platform {

namespace {

struct FrameHeader
{
    int version;  // 1 for MPEG-1, 2 for MPEG-2, 25 for MPEG-2.5
    int sampleRate;
    int samples;  // per frame
    int bytes;    // the whole frame, header included
    bool mono;
    bool crc;

    bool sameStream(const FrameHeader& o) const
    {
        return version == o.version && sampleRate == o.sampleRate;
    }
};

uint8_t at(std::string_view s, size_t i)
{
    return static_cast<uint8_t>(s[i]);
}

uint32_t be32(std::string_view s, size_t i)
{
    return uint32_t(at(s, i)) << 24 | uint32_t(at(s, i + 1)) << 16 | uint32_t(at(s, i + 2)) << 8 |
           at(s, i + 3);
}

// Layer III only: the app's sounds are all MP3, and accepting other layers would let more noise
// pass as frames.
std::optional<FrameHeader> parseHeader(std::string_view s, size_t p)
{
    if (p > s.size() || s.size() - p < 4) return std::nullopt;
    uint8_t b1 = at(s, p + 1), b2 = at(s, p + 2), b3 = at(s, p + 3);
    if (at(s, p) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    int versionBits = (b1 >> 3) & 3, layerBits = (b1 >> 1) & 3;
    int bitrateIndex = b2 >> 4, rateIndex = (b2 >> 2) & 3;
    if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3) {
        return std::nullopt;
    }
    static constexpr std::array<int, 15> mpeg1Kbps = {0,   32,  40,  48,  56,  64,  80, 96,
                                                      112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> mpeg2Kbps = {0,  8,  16, 24,  32,  40,  48, 56,
                                                      64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> mpeg1Rates = {44100, 48000, 32000};

    FrameHeader h{};
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    h.sampleRate = mpeg1Rates[rateIndex] / (h.version == 1 ? 1 : h.version == 2 ? 2 : 4);
    h.samples = h.version == 1 ? 1152 : 576;
    int kbps = h.version == 1 ? mpeg1Kbps[bitrateIndex] : mpeg2Kbps[bitrateIndex];
    int padding = (b2 >> 1) & 1;
    h.bytes = (h.samples / 8) * kbps * 1000 / h.sampleRate + padding;
    h.mono = (b3 >> 6) == 3;
    h.crc = (b1 & 1) == 0;
    return h;
}

// A Xing or Info header fills the first frame of most files: that frame holds no sound, and it may
// give the frame count and the encoder's gapless trim.
struct VbrInfo
{
    std::optional<uint32_t> frames;
    uint32_t trimSamples = 0;
};

std::optional<VbrInfo> readXing(std::string_view s, size_t frame, const FrameHeader& h)
{
    size_t sideInfo = h.version == 1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    size_t p = frame + 4 + (h.crc ? 2 : 0) + sideInfo;
    size_t end = frame + static_cast<size_t>(h.bytes);
    auto fits = [&](size_t n) { return p <= end && end - p >= n; };
    if (!fits(8)) return std::nullopt;
    std::string_view tag = s.substr(p, 4);
    if (tag != "Xing" && tag != "Info") return std::nullopt;
    uint32_t flags = be32(s, p + 4);
    p += 8;
    VbrInfo info;
    if (!(flags & 1)) return info;
    if (!fits(4)) return std::nullopt;
    info.frames = be32(s, p);
    p += 4;
    if (flags & 2) p += 4;    // byte count
    if (flags & 4) p += 100;  // seek table
    if (flags & 8) p += 4;    // quality
    // The encoder's tag: 21 bytes in, 12 bits of start delay and 12 of end padding.
    if (fits(24)) {
        std::string_view encoder = s.substr(p, 4);
        if (encoder == "LAME" || encoder == "Lavf" || encoder == "Lavc" || encoder == "L3.9") {
            uint32_t delays =
                uint32_t(at(s, p + 21)) << 16 | uint32_t(at(s, p + 22)) << 8 | at(s, p + 23);
            info.trimSamples = (delays >> 12) + (delays & 0xFFF);
        }
    }
    return info;
}

// A header is believed when the next frame of the same stream follows it, or when it ends the data
// exactly.
bool confirmed(std::string_view s, size_t p, const FrameHeader& h)
{
    size_t next = p + static_cast<size_t>(h.bytes);
    if (next == s.size()) return true;
    auto n = parseHeader(s, next);
    return n && n->sameStream(h);
}

size_t skipId3v2(std::string_view s)
{
    size_t p = 0;
    while (s.size() - p >= 10 && s.substr(p, 3) == "ID3") {
        uint32_t size = 0;
        for (size_t i = 6; i < 10; ++i) size = size << 7 | (at(s, p + i) & 0x7F);
        size_t tag = 10 + size_t(size) + ((at(s, p + 5) & 0x10) ? 10 : 0);
        if (tag >= s.size() - p) return s.size();
        p += tag;
    }
    return p;
}

}  // namespace

double mp3DurationMs(std::string_view s)
{
    size_t p = skipId3v2(s);

    std::optional<FrameHeader> first;
    for (; p < s.size(); ++p) {
        first = parseHeader(s, p);
        if (first && confirmed(s, p, *first)) break;
        first.reset();
    }
    if (!first) return -1;

    if (auto vbr = readXing(s, p, *first)) {
        // A frame count is trusted only when the bytes could hold that many frames at the lowest
        // bit rate (8 kbit/s), so a forged header cannot make a short file last for hours.
        double lowestFrameBytes = first->samples / 8.0 * 8000.0 / first->sampleRate;
        double room = double(s.size() - p) / lowestFrameBytes;
        if (vbr->frames && *vbr->frames <= room) {
            double samples = double(*vbr->frames) * first->samples;
            samples = std::max(0.0, samples - vbr->trimSamples);
            return samples * 1000.0 / first->sampleRate;
        }
        p += size_t(first->bytes);
    }

    double ms = 0;
    while (p < s.size()) {
        auto h = parseHeader(s, p);
        if (h && h->sameStream(*first) && s.size() - p >= size_t(h->bytes)) {
            ms += h->samples * 1000.0 / h->sampleRate;
            p += size_t(h->bytes);
            continue;
        }
        // Lost sync (a damaged frame, a trailing tag): look for the next believable frame.
        for (++p; p < s.size(); ++p) {
            h = parseHeader(s, p);
            if (h && h->sameStream(*first) && confirmed(s, p, *h)) break;
        }
    }
    return ms;
}

}  // namespace rz::platform
