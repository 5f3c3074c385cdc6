#pragma once

// The sounds every arithmetic game asks for in the same words, so that two games asking for one
// file agree on it.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"

namespace rz::art {

inline content::SoundNeed music(std::string_view file, std::string_view tune)
{
    return {content::SoundNeed::Kind::Music, std::string(file), std::string(tune)};
}
// A voice of the game's own sound folder.
inline content::SoundNeed voice(std::string_view file, std::string_view words)
{
    return {content::SoundNeed::Kind::Voice, std::string(file), std::string(words)};
}
inline content::SoundNeed effect(std::string_view file, std::string_view recipe)
{
    return {content::SoundNeed::Kind::Effect, std::string(file), std::string(recipe)};
}
// An effect of the app folder ("CommonSounds/..."), named by its recipe.
inline content::SoundNeed sharedEffect(std::string_view appPath, std::string_view recipe)
{
    return {content::SoundNeed::Kind::Effect,
            std::string(appPath),
            std::string(recipe),
            content::VoiceStyle::Tovian,
            false,
            true};
}

// The instruction of the equation games and their music.
inline constexpr std::string_view completeTheEquation = "Complete the equation_Tovian.mp3";

// The music of the picture-reveal, equation-grid and truck-loading games, one file in the shared
// sound folder.
inline content::SoundNeed buildersMusic()
{
    return music("Bg7.mp3", "Toy Parade");
}

// The music of the double-bubble and crate games, one file in the shared sound folder.
inline content::SoundNeed bubbleBounceMusic()
{
    return music("Bg5.mp3", "Bubble Bounce Marimba");
}

// The music of the bunny-run, rocket and dancing-monster games.
inline content::SoundNeed bunnyAndRocketMusic()
{
    return music("Bg22.mp3", "Sunny Meadow Skip");
}

// The music of the dino-teeth and basketball games.
inline content::SoundNeed jungleHopMusic()
{
    return music("Bg21.mp3", "Jungle Hop Pipes");
}

// The music and the instruction of the drag-to-target games.
inline content::SoundNeed dragToTargetMusic()
{
    return music("Bg18.mp3", "Far Away Places");
}
// The instruction of the games that make a number, followed by the number's voice.
inline content::SoundNeed addToMake()
{
    return voice("add to make_______Tovian.mp3", "Add to make");
}
// The question of the steer-and-catch games, followed by the numbers of the sum.
inline content::SoundNeed whatEqualsTo()
{
    return voice("what equals to...._Tovian.mp3", "What equals to");
}
// The instruction of the tap-the-answer games.
inline content::SoundNeed tapOnTheCorrectAnswer()
{
    return voice("tap on the correct answer_Tovian.mp3", "Tap on the correct answer!");
}
inline content::SoundNeed sortThemCorrectly()
{
    return voice("sort them correctly_Tovian.mp3", "Sort them correctly");
}

// The cannon's shot of the games that fire one, in the shared sound folder.
inline content::SoundNeed cannonShot()
{
    return effect("cannonshot.mp3", "cannonshot");
}

// The music, the effects and the instruction of the two cannon games.
inline std::vector<content::SoundNeed> cannonGameSounds()
{
    return {music("Bg25.mp3", "Toy Parade Trumpets"),
            effect("wrongcannon.mp3", "wrongcannon"),
            effect("cannonpop.mp3", "cannonpop"),
            cannonShot(),
            effect("stareffect.mp3", "stareffect"),
            voice(completeTheEquation, "Complete the equation!")};
}

}  // namespace rz::art
