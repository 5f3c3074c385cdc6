#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio.h"
#include "soundgen.h"

namespace rz::soundgen {

struct Phrase
{
    std::string text;
    VoiceStyle style = VoiceStyle::Tovian;
    bool shortBeat = false;
    // Above 0: the synthesiser's own voice at this rate, none of the style's settings. At 1 it is
    // the yardstick that the recogniser holds our voices against; effects give their own.
    double ownRate = 0;
};

// What the voice says for `text`: letters our synthesiser reads wrongly are spelt out in words.
std::string speakable(std::string_view text);

// Synthesises every phrase in one synthesiser process, returning the raw takes in order.
// Throws naming the phrase that could not be spoken.
std::vector<Wave> speak(const std::vector<Phrase>& phrases, const std::filesystem::path& workDir);

// Gives a raw take its speaker's setting, trims it, fits a short beat and levels it.
Wave finishVoice(const Wave& take, const Phrase& phrase, const std::filesystem::path& workDir);

// A one-line description of the settings of a style, part of what a cached voice depends on.
std::string styleRecipe(VoiceStyle style);

}  // namespace rz::soundgen
