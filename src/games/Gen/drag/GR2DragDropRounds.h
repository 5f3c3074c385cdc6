#pragma once

// The activities of the rozuv-2 card game: how a round draws its entries from the Game element's
// sets, what the question slots, answer slots and cards hold, and which rule judges a drop.
// Plain functions of the data and a random source.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"

namespace rz::games::dragdrop {

enum class Rule
{
    AnswerSlots,    // cards onto the answer slots, or onto the blanks of a word
    PictureSingle,  // one card onto the question picture
    PicturePair,    // two cards onto the picture's two places
    Grid,           // cards onto the cells of a grid
};

// How a drawn entry is checked before it is taken.
enum class Redraw
{
    Fresh,      // its text and frame are new to the round, and its text to the game
    Word,       // its text is new to the round and the game
    Frame,      // its frame is new to the game
    FirstFree,  // as Fresh from the second draw on, its frame not the first's
    Never,
};

// What the question slots show.
enum class Show
{
    Texts,
    Letters,  // a letter each, the blanks hidden: the word's letters with some left out
    Frames,   // pictures, at the frame labelled with their value
    Grid,     // a grid's row and column heads: the cards go onto its cells
};

// What the cards carry, and what an answer slot's hidden key is.
enum class Deal
{
    Plain,    // its text, or its picture's frame, and the entry's frame as the key
    Letters,  // the letters, and the letters as the keys
    Facts,    // the facts of the answer lists, and the answer slots' keys
    Grid,     // the cell's picture, and its frame as the key
};

// A TYPE of the game, a row of its table.
struct Type
{
    std::string_view type;
    Redraw redraw;
    bool onePicture = false;  // "Text1": one picture takes the cards
    Show show = Show::Texts;
    Deal deal = Deal::Plain;
    bool answerLists = false;   // the sets' entries are told apart by their frames, and the
                                // OPTION lists between the first and the last answer them
    bool pictureCards = false;  // the cards and answer slots show pictures of their texts
    bool grows = false;         // the cards and slots grow in at the start of a round
};
// Any TYPE the table does not hold plays as "Repeat" with no draw rule.
const Type& typeOf(std::string_view type);

// What a right card says.
enum class RightVoice
{
    Card,             // the card's word
    WholeWord,        // the word the question slots spell
    WholeWordAtLast,  // that word, once the last blank is filled; nothing before
    SlotAndCard,      // the first question slot's word and the card's, as one
    Praise,           // a word of praise
};

// A SUBTYPE of the game, a row of its second table.
struct Subtype
{
    std::string_view subtype;
    RightVoice rightVoice = RightVoice::Card;
    bool comparing = false;      // entries are told apart by their frames, and each is new
    bool saysFirstSlot = false;  // the first question slot's word follows the question's voice
};
// Any SUBTYPE the table does not hold says the card's word.
const Subtype& subtypeOf(std::string_view subtype);

struct Entry
{
    std::string frame, text;
};
struct Set
{
    std::string header;          // entry 0 as written: it completes the header, and is never drawn
    std::vector<Entry> entries;  // from position 1 on
};

struct Data
{
    std::vector<Set> sets;
    std::vector<std::string> wrong;                     // the wrong list, plain values
    std::vector<std::vector<std::string>> answerLists;  // "MultiAns": parallel to the set
    int K = 0;                                          // OPTION children
    std::string type, subtype;
};
Data dataOf(const XmlElement& game);

// What lives for the whole game: the values drawn so far.
struct History
{
    std::vector<std::string> used;
};

struct Round
{
    std::string header;                 // the set's header entry
    std::vector<Entry> drawn;           // the entries drawn, in draw order
    std::vector<std::string> frames;    // uniqueFrameArray: what the question slots show
    std::vector<std::string> texts;     // uniqueTextArray: the cards' values, also blanks' letters
    std::vector<std::string> multiAns;  // "MultiAns": the cards
    std::vector<std::string> answerKeys;  // "MultiAns": key of answer slot j
    int blanks = 0;                       // tempCorrectAnsSet
    std::string sightWord;
    std::string trouble;  // what the data could not give, for the log
};

// Draws a round for `cards` cards. `pairForm`: the question picture has two places.
Round drawRound(const Data& d, Random& r, History& h, int cards, bool pairForm);

// The number of places in the text that hold the letter.
int getCountInString(std::string_view text, std::string_view letter);
// The whole word the question slots spell, the frame list joined.
std::string wholeWord(const Round& r);

// The limits of a Game element for a movie of `cards` cards, `answerSlots` answer slots,
// `querySlots` question slots and `rounds` rounds.
std::vector<std::string> checkData(const Data& d, int cards, int answerSlots, int querySlots,
                                   int rounds, bool pairForm, int gridCards);

}  // namespace rz::games::dragdrop
