#pragma once

// The labelling game's sixty-five activities, one row each, chosen by the Game element's
// GameType: the music, the rounds, the question with its coloured words, the instruction, the
// set-up routine of the round and how a round ends and starts again.

#include <span>
#include <string_view>

namespace rz::games::label {

// The wrong drop's sound, relative to the app folder (the pick and right sounds are the shared
// ones of sounds.h).
inline constexpr std::string_view wrongSound = "CommonSounds/y_activities/1_WrongAnswerSound.mp3";

// Where a round's end is decided.
enum class EndsOn
{
    Voice,      // the label voice (or a pick or wrong sound after it), once hitCount is 0
    Chain,      // the last voice of a chain, once hitCount is 0
    Sentence,   // the label voice, once the blanks (toHit) are all filled
    LastRound,  // the label voice; the game ends once count has reached 0
};

// What the next round's start does around the set-up routine.
enum class Restart
{
    ObjectsAndTargets,  // objects back at their start places, targets shown
    Nothing,
    ObjectsShown,     // objects back and shown again; targets left as they are
    ClearBackground,  // every child of BG taken away before the routine; nothing after it
    Columns,    // canHitTarget1 to 4 (and 5 and 6 where `columns` is 6) true, then as the first
    Countries,  // objects back, canHitTarget1 to 3 true, targets shown
};

// The rounds a row starts with, where it is not a number.
inline constexpr int roundsLeftAsCreated = 0;  // count keeps 3, as the game was created
inline constexpr int roundsByFrames = -1;      // BG's frames, at most 3 (the diagram routine)

struct Row
{
    std::string_view type;      // the GameType, matched exactly
    std::string_view routine;   // the set-up routine of the first round
    int music = 0;              // "Gr1Bg" N ".mp3"
    int rounds = 3;             // or roundsLeftAsCreated, roundsByFrames
    std::string_view question;  // empty: the routine writes it
    std::string_view coloured;  // words of the question shown in blue
    // The one instruction voice: the question, without a closing "?". A row without a question
    // names its own or leaves the list to the routine.
    std::string_view instruction;
    EndsOn endsOn = EndsOn::Voice;
    Restart restart = Restart::ObjectsAndTargets;
    std::string_view restartRoutine = {};  // empty: the routine of the first round
    int columns = 4;                       // the flags Restart::Columns sets back
    std::string_view spoken = {};          // what the instruction says, where not its name
};

std::span<const Row> rows();
const Row* findRow(std::string_view gameType);
// The instruction voice of a row: its own, else the question without a closing "?".
std::string_view instructionOf(const Row& r);

}  // namespace rz::games::label
