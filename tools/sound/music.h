#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "audio.h"
#include "score.h"

namespace rz::soundgen {

std::filesystem::path ourScores();

struct TuneSource
{
    std::filesystem::path file;
    std::string text;  // the score as written
    std::string name;  // the tune name: the score's title or one of its arrangements
};

// The first score in `dirs`, then in ours, that answers to `name`.
std::optional<TuneSource> findTune(std::string_view name, std::vector<std::filesystem::path> dirs);
std::vector<std::string> tunesIn(const std::filesystem::path& dir);

// A loop is cut to its exact bars from a second pass, so that where it wraps around it carries
// the ring of its own last notes. Anything else rings out to silence.
Wave renderScore(const Score& score, const std::filesystem::path& workDir);

}  // namespace rz::soundgen
