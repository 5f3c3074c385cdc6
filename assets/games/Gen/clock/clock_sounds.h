#pragma once

// The sound lists of the clock games: their voices lie in the pack's sound folder under plain
// names, their effects in the app's CommonSounds.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"

namespace rz::clockart {

using content::SoundNeed;

inline SoundNeed voice(std::string file, std::string text)
{
    return {SoundNeed::Kind::Voice, std::move(file), std::move(text), content::VoiceStyle::Plain};
}
inline SoundNeed music(std::string file, std::string tune)
{
    return {SoundNeed::Kind::Music, std::move(file), std::move(tune)};
}
// An effect in the pack's own sound folder.
inline SoundNeed packEffect(std::string file, std::string effect)
{
    return {SoundNeed::Kind::Effect, std::move(file), std::move(effect)};
}
// An effect below CommonSounds, named as the games write it ("/Sfx/SfxWindChime16.mp3").
inline SoundNeed commonEffect(std::string_view path, std::string effect)
{
    return {SoundNeed::Kind::Effect,
            "CommonSounds" + std::string(path),
            std::move(effect),
            content::VoiceStyle::Tovian,
            false,
            true};
}

// The effect that makes a CommonSounds file: its own name, where the generator has one by it.
std::string effectFor(std::string_view path);

// The hour voices and the time words of the spoken time.
std::vector<SoundNeed> timeVoices();

}  // namespace rz::clockart
