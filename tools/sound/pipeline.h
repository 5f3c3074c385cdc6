#pragma once

// The outside programs each sound passes through, wrapped so that our code deals in waves.

#include <filesystem>
#include <string>
#include <vector>

#include "audio.h"

namespace rz::soundgen {

inline constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// A fresh file name in `workDir`, unique across threads.
std::filesystem::path scratch(const std::filesystem::path& workDir, std::string_view extension);

Wave soxEffects(const Wave& in, const std::vector<std::string>& effects,
                const std::filesystem::path& workDir);
Wave soxSynth(const std::vector<std::string>& synthArgs, const std::filesystem::path& workDir);
Wave renderMidi(const std::string& midiFile, const std::filesystem::path& workDir);
void encodeMp3(const Wave& wave, const std::filesystem::path& mp3, int kbps,
               const std::filesystem::path& workDir);

}  // namespace rz::soundgen
