// The puzzles of the block-drop games: what a round's slots and pieces show and what the engine's
// drop check needs, a table of kinds for each of the two skins. Plain functions of the data and a
// random source, so they are tested without a screen.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"
#include "games/base/table.h"

namespace rz::games::block {

enum class Skin
{
    Dino,
    Train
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

// What an activity's Game element gives a round.
struct Input
{
    Skin skin = Skin::Dino;
    std::string type;
    int slots = 0;
    double alpha = 1;                              // modTxtAlpha
    std::vector<std::vector<std::string>> groups;  // "rhymingWord": every child's OPTIONS
    int low = 0, high = 0;                         // "ASCDEC": the range of the left number
    // "rhymingWord": the Question and the voices of the instruction (MYINST), where "#" stands
    // for the group's name. The name is shown in blue and said lower-cased, from the shared
    // voices where SHAREDNAME is "true".
    std::string Question;
    std::vector<std::string> MYINST;
    bool sharedName = false;
};

Input inputOf(Skin skin, const XmlElement& game, int slots, double alpha = 1);

// The words a round can take: the first of `words` is taken; `refill` stands in when the list
// has run out.
struct WordList
{
    std::vector<std::string>& words;
    const std::vector<std::string>& refill;
};

// Which slots take a piece besides the piece's own.
enum class Takes
{
    Any,      // any slot that shows the piece's text
    Answers,  // any empty slot, for a piece that is one of the answers (which it then shows)
    Once,     // a slot that is neither given nor filled before
    Blank,    // the blank alone
};

// A kind of puzzle, a row of its skin's table.
struct Kind
{
    std::string_view type;
    void (*draw)(const Input&, Random&, WordList&, Puzzle&);
    std::string_view instruction[2];  // the voices any round can start with, beside the data's
    // What the data must keep for `rounds` rounds, besides what every kind checks.
    void (*check)(const Input&, const std::vector<std::string>& words, int rounds,
                  std::vector<std::string>& out);
    bool wholeWords = false;           // its pieces are words, on wide tiles, that say themselves
    int firstSlot = 1, slotsUsed = 0;  // the slots its rounds can fill; 0: all of them
    std::string_view signs;            // pieces that are signs, said from the shared voices
    Takes takes = Takes::Any;
    bool saysWord = false;  // a finished word grows and is said
    int zoomShare = 10;     // the pieces grow in after this share of the train's arrival
};

// The puzzles a skin plays, whose rows `findActivity` finds by TYPE.
std::span<const Kind> puzzles(Skin s);

// Builds one round.
Puzzle build(const Input& in, Random& r, std::vector<std::string>& words,
             const std::vector<std::string>& refill);

// Everything the question voices can ask for, for the content build.
std::vector<Voice> possibleVoices(const Input& in);

// The limits the movie's board and the data must keep for `rounds` rounds.
std::vector<std::string> checkData(const Input& in, const std::vector<std::string>& words,
                                   int rounds);

}  // namespace rz::games::block
