// The puzzles of the block-drop games: what a round's slots and pieces show and what the engine's
// drop check needs, for each TYPE and each of the two skins. Plain functions of the data and a
// random source, so they are tested without a screen.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::games::block {

enum class Skin
{
    Dino,
    Train
};

struct Voice
{
    std::string name;     // the phrase; the file is the phrase and "_Tovian.mp3"
    bool shared = false;  // from the shared voices, else from the game's sound folder
};

struct Slot
{
    bool shown = false;
    int frame = 2;  // 1 the filled look, 2 the empty look
    std::string text;
    double alpha = 1;
};

struct Piece
{
    bool shown = false;
    std::string text;
};

struct Puzzle
{
    std::string question;
    int blueFrom = -1, blueTo = -1;  // characters of the question shown in blue
    std::vector<Voice> voices;       // the instruction, one after another
    std::vector<Slot> slots;         // by position: slot k is slots[k - 1]
    std::vector<Piece> pieces;
    std::string tempWord, ansP;
    int leftBoxes = 0;
    std::vector<std::string> answers;  // "rhymingWord": the three words that belong
    std::vector<int> refused;          // dino "MISSPELL": slots that show their letter (0-based)
    int onlySlot = -1;                 // "ASCDEC2", "ASCDEC4": the blank, 0-based
    int count = 0;                     // right drops that complete the round
    std::string trouble;
};

struct Input
{
    Skin skin = Skin::Dino;
    std::string type, contentId;
    int slots = 0;
    double alpha = 1;                              // modTxtAlpha
    std::vector<std::vector<std::string>> groups;  // "rhymingWord": every child's OPTIONS
    int low = 0, high = 0;                         // "ASCDEC": the range of the left number
};

bool isWordType(std::string_view type);
bool accepts(Skin s, std::string_view type);

// Builds one round. Word rounds take the first word of `words` and remove it; `refill` stands
// in when the list has run out.
Puzzle build(const Input& in, Random& r, std::vector<std::string>& words,
             const std::vector<std::string>& refill);

// Everything the question voices can ask for, for the content build.
std::vector<Voice> possibleVoices(const Input& in, const std::vector<std::string>& words);

// The limits the movie's board and the data must keep for `rounds` rounds.
std::vector<std::string> checkData(const Input& in, const std::vector<std::string>& words,
                                   int rounds);

}  // namespace rz::games::block
