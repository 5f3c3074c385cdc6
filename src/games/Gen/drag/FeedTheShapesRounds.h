#pragma once

// The fifteen activities of the feed-the-monsters game: what each plays and says, how a round's
// two labels and four items are drawn from the Game element's lists, and how a drop is judged.
// Plain functions of the data and a random source, so they are tested without a screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "games/base/meanings.h"
#include "games/base/table.h"

namespace rz::games::feed {

// How a round's two categories are chosen.
enum class Pick
{
    FirstTwo,     // lists 0 and 1
    AnyPairOf4,   // one of the six pairs of lists 0 to 3
    AnyPairOf3,   // one of (0, 1), (1, 2), (0, 2)
    TwoAtRandom,  // two different lists
    Twins,        // list 0 and its misspellings in list 1, entry for entry
    MoreLess,     // a number N: below and above it
    OddEven,
    Rounding,  // two multiples of ten
};

enum class Check
{
    SameList,
    MoreLess,
    OddEven,
    Rounding
};

enum class Voice
{
    Word,         // the item, lower-cased, from the game's sound folder
    CorrectWord,  // the same, for correctly spelled items only
    Number,       // the item from the shared voices
};

struct Activity
{
    std::string_view type;
    std::string_view music, arrival, instruction, header;
    Pick pick;
    bool noRepeat;  // the first item of a round differs from the previous round's
    bool pictures;  // items show the picture named by their text
    Voice voice;
    Check check;
    int lists;  // lists the data needs at least (a range counts as one)
};

// The table, whose rows `findActivity` finds by TYPE.
const std::vector<Activity>& activities();
// What a TYPE outside the table plays: its music and sounds, and no round.
const Activity& unknownActivity();

// The Game element's OPTIONS lists, split at commas and taken as they stand.
using Lists = std::vector<std::vector<std::string>>;
Lists listsOf(const std::vector<std::string>& options);

struct Round
{
    std::vector<std::string> labels;        // ansArray: monster j wears label j
    std::vector<std::string> items;         // ansArray1: item clip i shows item i
    std::vector<std::string> listA, listB;  // Array1, Array2: the two categories whole
    std::vector<std::string> correct;       // CorrectArray of "spelling"
};

// What lives from one round to the next.
struct History
{
    std::optional<std::string> prev;
};

// Draws one round, then shuffles the items and then the labels.
Round drawRound(const Activity& a, Random& r, const Lists& lists, History& h);
bool isRight(const Activity& a, const Round& round, std::string_view item, std::string_view label);

// The voice that follows a right item, as a file name; the flag says it is a shared voice.
struct AnswerVoice
{
    std::string file;
    bool shared = false;
};
std::optional<AnswerVoice> answerVoice(const Activity& a, const Round& round,
                                       std::string_view item);
// Every answer voice the data can ask for, for the content build.
std::vector<AnswerVoice> possibleVoices(const Activity& a, const Lists& lists);

// The limits the data must keep so that every draw can succeed and every item fits one monster
// alone, by what its words `also` are; empty when it keeps them.
std::vector<std::string> checkData(const Activity& a, const Lists& lists,
                                   const Meanings& also = {});

}  // namespace rz::games::feed
