#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "audio.h"

namespace rz::soundgen {

// One strand of an effect: synthesised by sox, played from a score, or spoken and sped up.
struct Layer
{
    enum class Source
    {
        Synth,   // args: what follows "sox -n out.wav"
        Notes,   // args: one score, which should not loop
        Speech,  // args: the words, then how much faster to play them
    };
    Source source;
    std::vector<std::string> args;
    double at = 0;      // seconds after the effect starts
    double gainDb = 0;  // against the other layers
};

struct Effect
{
    std::string_view name;
    std::vector<Layer> layers;
    // File names other than its own under which it is meant to be heard as well.
    std::vector<std::string_view> copies = {};
};

const std::vector<Effect>& effects();
const Effect* findEffect(std::string_view name);
std::string effectRecipe(const Effect& effect);  // everything the effect's sound depends on

Wave renderEffect(const Effect& effect, const std::filesystem::path& workDir);

}  // namespace rz::soundgen
