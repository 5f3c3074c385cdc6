#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/audio.h"

namespace rz::platform {

namespace {

// The bytes as a file that the library reads and seeks in: it looks for a trailing ID3v1 tag,
// and counts the frames, by seeking.
struct Cursor
{
    std::string_view bytes;
    size_t at = 0;
};

mpg123_ssize_t readBytes(void* handle, void* into, size_t count)
{
    auto* c = static_cast<Cursor*>(handle);
    size_t n = std::min(count, c->bytes.size() - c->at);
    std::memcpy(into, c->bytes.data() + c->at, n);
    c->at += n;
    return static_cast<mpg123_ssize_t>(n);
}

off_t seekBytes(void* handle, off_t offset, int whence)
{
    auto* c = static_cast<Cursor*>(handle);
    off_t base = whence == SEEK_SET   ? 0
                 : whence == SEEK_CUR ? static_cast<off_t>(c->at)
                 : whence == SEEK_END ? static_cast<off_t>(c->bytes.size())
                                      : -1;
    if (base < 0 || offset < -base || offset > static_cast<off_t>(c->bytes.size()) - base)
        return -1;
    c->at = static_cast<size_t>(base + offset);
    return static_cast<off_t>(c->at);
}

}  // namespace

double mp3DurationMs(std::string_view s)
{
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    if (!h) return -1;
    Cursor cursor{s};
    double ms = -1;
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_frameinfo info{};
    // Every frame is counted, so a forged frame count in a Xing header cannot make a short file
    // last for hours; the encoder's gapless trim is taken off, as the mixer takes it off.
    if (mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
        mpg123_replace_reader_handle(h, readBytes, seekBytes, nullptr) == MPG123_OK &&
        mpg123_open_handle(h, &cursor) == MPG123_OK &&
        mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate > 0 &&
        mpg123_info(h, &info) == MPG123_OK && info.layer == 3 && mpg123_scan(h) == MPG123_OK) {
        if (off_t samples = mpg123_length(h); samples >= 0) ms = double(samples) * 1000.0 / rate;
    }
    mpg123_delete(h);
    return ms;
}

}  // namespace rz::platform
