#pragma once

// Sound through the mixer: decoded off the frame thread, started at any position, overlapping
// freely. Also the MP3 length reader the engine uses to time sounds with no device at all.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio_output.h"

namespace rz::platform {

// Length of MPEG-1, -2 or -2.5 Layer III data in milliseconds as the mixer's decoder plays it:
// every frame counted, less the encoder's gapless trim. Below 0 when the bytes are not MP3 that
// plays. Safe on any input.
double mp3DurationMs(std::string_view bytes);

struct AudioOptions
{
    // Sounds kept for reuse, least recently used out: about what one game asks for again and again.
    std::size_t cacheBytes = 4u << 20;
    // MP3 sounds longer than this (background loops, songs) are decoded while they play rather
    // than whole; one at a time, and any other long one that overlaps it is decoded whole.
    double streamAfterMs = 8000;
    int sampleRate = 44100;
    int bufferFrames = 1024;
};

class SdlAudio final : public AudioOutput
{
  public:
    // nullptr, with the reason logged, when there is no sound device; the engine then runs silent.
    static std::unique_ptr<SdlAudio> open(const AudioOptions& options = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void preload(const std::filesystem::path& file) override;
    // A voice whose file is still decoding starts when it is ready, skipping what it would have
    // played by then, so it keeps time with the engine's clock. A file that cannot be decoded is
    // logged and stays silent.
    int start(const std::filesystem::path& file, double startMs, double volume) override;
    void stop(int voice) override;
    void stopAll() override;
    void setMasterVolume(double v) override;
    void dropDecoded() override;

    bool playing(int voice) const;                          // sounding now (not while it decodes)
    bool decoded(const std::filesystem::path& file) const;  // in the cache
    std::size_t cacheBytes() const;
    int mixerChannels() const;

    struct Impl;

  private:
    explicit SdlAudio(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The mixer opened on a thread of its own. Opening the sound system takes from a few milliseconds
// to a tenth of a second and more (longest where there is no device at all), and the first
// picture needs none of it. A voice asked for meanwhile starts once the mixer is open, skipping
// what it would have played by then, as a voice of a file still decoding does; without a device
// every voice stays silent.
//
// Make it after the window: SDL's sub-systems must not be started on two threads at once, and
// the window's must not be stopped while this one starts.
class AsyncAudio final : public AudioOutput
{
  public:
    explicit AsyncAudio(const AudioOptions& options = {});
    ~AsyncAudio() override;  // waits for the opening to end
    AsyncAudio(const AsyncAudio&) = delete;
    AsyncAudio& operator=(const AsyncAudio&) = delete;

    void preload(const std::filesystem::path& file) override;
    int start(const std::filesystem::path& file, double startMs, double volume) override;
    void stop(int voice) override;
    void stopAll() override;
    void setMasterVolume(double v) override;
    void dropDecoded() override;  // nothing is kept before the mixer is open

    // Waits for the opening to end: the mixer, or nullptr when there is no sound.
    SdlAudio* mixer();

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace rz::platform
