/*
 * Looks tunes up by name in .score files and renders scores to samples. Lookup and listing walk a
 * directory in the same sorted order and take the names from each file's text. Rendering goes
 * through MIDI, then cuts the result to a seamless loop or to a faded ending.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "levels.h"
#include "midi.h"
#include "pipeline.h"

namespace rz::soundgen {
namespace {

// A directory that cannot be opened gives an empty list. Sorting matters because directory order
// is unspecified, and the first match wins in findTune.
std::vector<std::filesystem::path> scoreFiles(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".score") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path ourScores()
{
    return ROZUV_SCORES_DIR;
}

// The caller's directories come before our own, so a tune there hides ours of the same name.
std::optional<TuneSource> findTune(std::string_view name, std::vector<std::filesystem::path> dirs)
{
    dirs.push_back(ourScores());
    for (const auto& dir : dirs) {
        for (const auto& file : scoreFiles(dir)) {
            std::string text = readText(file);
            auto names = scoreNames(text, file.string());
            if (std::find(names.begin(), names.end(), name) != names.end())
                return TuneSource{file, std::move(text), std::string(name)};
        }
    }
    return std::nullopt;
}

std::vector<std::string> tunesIn(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& file : scoreFiles(dir)) {
        auto more = scoreNames(readText(file), file.string());
        names.insert(names.end(), more.begin(), more.end());
    }
    return names;
}

Wave renderScore(const Score& score, const std::filesystem::path& workDir)
{
    const size_t length = static_cast<size_t>(std::lround(score.seconds() * levels::rate));
    // The second of two passes is kept, because its start already holds the notes ringing over
    // from the first. A 10 s loop keeps samples 441000 to 881999.
    if (score.loop) {
        Wave wave = renderMidi(toMidi(score, 2, 0.5), workDir);
        // Padding keeps the slice below in range if the render came out short.
        wave.samples.resize(std::max(wave.samples.size(), 2 * length), 0.0f);
        wave.samples =
            std::vector<float>(wave.samples.begin() + static_cast<std::ptrdiff_t>(length),
                               wave.samples.begin() + static_cast<std::ptrdiff_t>(2 * length));
        return wave;
    }
    Wave wave = renderMidi(toMidi(score, 1, 4.0), workDir);
    wave.samples.resize(std::max(wave.samples.size(), length), 0.0f);
    float peak = 0;
    for (float v : wave.samples) peak = std::max(peak, std::fabs(v));
    // Relative to the peak, so soft pieces keep their tails too. In pure silence this is 0 and
    // nothing is trimmed.
    const float quiet = static_cast<float>(peak * fromDb(-60));
    size_t end = wave.samples.size();
    while (end > length && std::fabs(wave.samples[end - 1]) < quiet) --end;
    // At most 2205 samples, fewer if the wave is shorter; the last one is scaled to exactly zero.
    const size_t fade = std::min<size_t>(end, static_cast<size_t>(0.05 * levels::rate));
    wave.samples.resize(end);
    for (size_t i = 0; i < fade; ++i)
        wave.samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return wave;
}

}  // namespace rz::soundgen
