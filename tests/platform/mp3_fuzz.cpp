#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio.h"

// Besides staying inside the bytes, the reader may never claim more than the bytes can hold:
// about a millisecond a byte at the lowest bit rate.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    double ms =
        rz::platform::mp3DurationMs(std::string_view(reinterpret_cast<const char*>(data), size));
    if (ms > 1.01 * double(size) + 1) __builtin_trap();
    return 0;
}
