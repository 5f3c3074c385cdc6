#pragma once

// What the games play and say, by name: the shared effects and voices of the app folder, the
// storage folders, the praise lists, and how a phrase, a time or a number becomes voice files.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rz::games {

namespace sounds {
// Shared effects and voices of the app folder, relative to it.
inline constexpr std::string_view right = "CommonSounds/y_activities/2_RightAnswerSound.mp3";
inline constexpr std::string_view rightGR2 = "CommonSounds/y_activities/4_RightAnswerSound.mp3";
inline constexpr std::string_view wrong = "CommonSounds/y_activities/7_WrongAnswerSound.mp3";
inline constexpr std::string_view pick = "CommonSounds/Sfx/Sfx pick.mp3";
inline constexpr std::string_view chime = "CommonSounds/Sfx/SfxWindChime1.mp3";
inline constexpr std::string_view star = "CommonSounds/Sfx/SfxWindChime4.mp3";
inline constexpr std::string_view rightChime = "CommonSounds/Sfx/SfxWindChime16.mp3";
inline constexpr std::string_view boing = "CommonSounds/boing/Boing1.mp3";
inline constexpr std::string_view whistle = "CommonSounds/whistle/Whistle5.mp3";
inline constexpr std::string_view burst = "CommonSounds/other sounds/BalloonBurst2.mp3";
inline constexpr std::string_view cheer = "CommonSounds/emotions/Cheerkids1.mp3";
inline constexpr std::string_view tryAgain = "CommonSounds/zz_Games/Try again_Tovian.mp3";
inline constexpr std::string_view sharedVoices = "CommonSounds/zz_Games/";
}  // namespace sounds

// The end-sequence praise, spoken from the shared voices.
inline const std::vector<std::string> praiseSet = {
    "Amazing!_Tovian",  "Bravo!_Tovian",    "brilliant_Tovian",  "excellent_Tovian",
    "fantastic_Tovian", "Good Job!_Tovian", "Nice Work!_Tovian", "Perfect!_Tovian"};

// The praise and encouragement of the rozuv-2 games, each spoken from the game's sound folder as
// the phrase followed by "_Pryl.mp3".
inline const std::vector<std::string> rightArrayPhrases = {
    "bravo!",    "brrrilliant!", "cool!", "fantastic!",  "good answer!",
    "good job!", "great job!",   "yay!",  "you did it!", "you're a quick learner!",
    "perfect!",  "very good!"};
inline const std::vector<std::string> oopsArrayPhrases = {
    "Good try!",  "Have another go!", "Look carefully!", "Oops!",
    "Try again!", "Uh oh!",           "You can do it!"};

// The storage root of the content packs and the sound folder that games without the flag use.
inline constexpr std::string_view storageRoot = "com.TamselZoradAvarod.download/";
inline constexpr std::string_view downloadSounds = "com.TamselZoradAvarod.download/DownloadSounds";

// A voice is its phrase followed by the speaker's ending: "cat" -> "cat_Tovian.mp3".
inline constexpr std::string_view tovian = "_Tovian.mp3";
inline constexpr std::string_view pryl = "_Pryl.mp3";
std::string voiceFile(std::string_view phrase, std::string_view ending = tovian);

// A time written "h:mm" with the minutes 00, 15, 30 or 45, read aloud in two shared voices:
// "3:00" -> {"3", "o'clock"}, "3:15" -> {"quarter past", "3"}, "12:45" -> {"quarter to", "1"}.
// Empty names for any other minutes.
std::pair<std::string, std::string> timeVoices(std::string_view time);

// A number read aloud by place, highest first, as the rozuv-2 games name their number voices:
// "7" -> {"7"}, "15" -> {"15"}, "25" -> {"20 with normal inflection", "5"},
// "215" -> {"200 with normal inflection", "15"}. A text that is not a whole number other than 0
// is its own phrase ("0", "cat"); an empty text has none.
std::vector<std::string> numberPhrases(std::string_view text);

}  // namespace rz::games
