/*
 * Recognises a PNG or JPEG by its leading bytes and digs the width and height out of its header.
 * bitmapSize asks sniffBitmap for the kind first, then reads fixed offsets for PNG or hands over
 * to jpegSize, which walks the marker segments. Numbers are big-endian in both formats, and a
 * buffer too short for a field gives nullopt.
 */
#include "engine/picture_header.h"

#include <cstdint>
#include <cstring>

namespace rz::movie {
namespace {

uint32_t be16(const unsigned char* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}
uint32_t be32(const unsigned char* p)
{
    return be16(p) << 16 | be16(p + 2);
}

std::optional<std::pair<int, int>> jpegSize(const unsigned char* p, size_t n)
{
    // Skips the two-byte SOI that sniffBitmap has matched.
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return std::nullopt;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        uint32_t len = be16(p + i + 2);
        if (len < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame range but hold no picture size.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > n) return std::nullopt;
            // A frame header stores height before width, hence the swapped offsets.
            return std::pair{int(be16(p + i + 7)), int(be16(p + i + 5))};
        }
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20.
        i += 2 + len;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Blob::Kind> sniffBitmap(const std::string& bytes)
{
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return Blob::Kind::Png;
    if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xD8 &&
        (unsigned char)bytes[2] == 0xFF) {
        return Blob::Kind::Jpeg;
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> bitmapSize(const std::string& bytes)
{
    auto kind = sniffBitmap(bytes);
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (kind == Blob::Kind::Png) {
        if (bytes.size() < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
        uint32_t w = be32(p + 16), h = be32(p + 20);
        // Larger values would not fit the int pair.
        if (w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX)) return std::nullopt;
        return std::pair{int(w), int(h)};
    }
    if (kind == Blob::Kind::Jpeg) return jpegSize(p, bytes.size());
    return std::nullopt;
}

}  // namespace rz::movie
