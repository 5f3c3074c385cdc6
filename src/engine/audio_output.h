#pragma once

#include <filesystem>

namespace rz {

// Where sounds become audible. The engine keeps time itself (a sound lasts its real length, also
// without any output), so an output only has to start and stop voices.
class AudioOutput
{
  public:
    virtual ~AudioOutput() = default;
    // Starts decoding ahead of use; never blocks.
    virtual void preload(const std::filesystem::path& file) = 0;
    // Starts a voice `startMs` into the file; it may begin late while the file decodes.
    virtual int start(const std::filesystem::path& file, double startMs, double volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void stopAll() = 0;
    virtual void setMasterVolume(double v) = 0;
    // Lets go of decoded sounds kept for reuse, for when what asked for them is gone; voices
    // sounding now play on.
    virtual void dropDecoded() {}
};

}  // namespace rz
