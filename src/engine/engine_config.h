#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace rz {

class AudioOutput;

// What the app hands the engine: outside facilities, so the same app runs headless.
struct EngineConfig
{
    double screenWidth = 1024;  // stage units; the height is always 768
    std::filesystem::path appDir;
    std::filesystem::path storageDir;
    uint64_t seed = 1;
    AudioOutput* audio = nullptr;  // nullptr: silent, sounds still take their real length
    // How long a sound file plays, in ms; < 0 when it cannot be played. Asked once per file.
    std::function<double(const std::filesystem::path&)> soundLength;
    // Movies are read on worker threads. With this set, each turn first waits for the loads asked
    // for before it, so a run on a virtual clock does not depend on how fast the disk is; the app
    // clears it and takes each movie on the first turn after it is ready.
    bool awaitLoads = true;
};

}  // namespace rz
