#pragma once

// The fifteen activities of the falling-object game as a table, and the plain functions that
// label its three boxes, draw the items that fall towards them, judge where an item belongs and
// replace what a right landing used. Nothing here touches the screen.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/xml.h"
#include "games/Gen/falling/named_lists.h"
#include "games/base/table.h"

namespace rz::games::falling {

// How an activity makes its labels and contents, and when a content fits a label.
enum class Kind
{
    Sum,           // boxes show additions, items their sums
    Equation,      // boxes show sums, items additions
    Rounding,      // boxes show tens, items numbers that round to them
    MissingSpell,  // boxes show words with a blank, items the missing letters
    Category,      // fixed categories on the boxes, items words or pictures of them
    VowelSound,    // three of ten vowel sounds on the boxes, items words with them
    Same,          // the item shows what the box names (times, fractions, flags)
    Pairs,         // "label-content" pairs of a list (a country and its capital)
    Ending,        // a word family's last two letters
    Beginning,     // a blend's first two letters
};

// What the item shows besides its text.
enum class Dress
{
    Text,
    Hands,       // a clock face: `big` and `small` turn to the content's time
    ItemFrame,   // a picture: the item goes to the frame labelled with its content
    BothFrames,  // the boxes show their labels' pictures too (fractions)
};

enum class AnswerVoice
{
    None,
    LabelLower,     // the box label after the landing, lower-cased, from the game's folder
    ContentLower,   // the item's content, lower-cased, from the game's folder
    LabelShared,    // the box label as written, shared (a number)
    ContentShared,  // the item's content, lower-cased, shared (a fraction's name)
    Clock,          // the box label's time, in two shared parts
};

struct Activity
{
    std::string_view type;
    Kind kind;
    Dress dress;
    AnswerVoice voice;
    std::string_view music;
    std::string_view instruction;  // the voice's phrase in the game's folder; empty: none
    std::string_view header;       // empty: the header stays as the movie has it
    // The categories of a Category activity: the attribute of each child in turn and the name
    // its list goes by, and the sets the boxes may carry (set k for a draw of k, shuffled; a
    // single set stays in its order).
    std::vector<std::pair<std::string_view, std::string_view>> lists;
    std::vector<std::vector<std::string_view>> sets;
    std::string_view listAttribute = "OPTIONS";  // where the list of the other kinds lies
};

std::span<const Activity> activities();

// The lists of a Game element, by name: a Category's categories, the vowel keys, "WordArr"
// (the word, time, fraction or pair list) and the range's two bounds.
struct Data
{
    NamedLists lists;
    int range1 = 0, range2 = 0;
    const std::vector<std::string>& list(std::string_view name) const { return lists[name]; }
};
Data dataOf(const Activity& a, const XmlElement& game);

// The ten vowel keys, short ones first.
extern const std::vector<std::string> vowelKeys;

// The three boxes' labels and the items that belong to them. `labels` is in box order; `contents`
// holds one content per label, in no particular order. `words` holds the words behind the
// blanks of MissingSpell, by box.
struct Round
{
    std::vector<std::string> labels, contents, words;
};

// The value of "3+4" (7) or of "7".
int valueOf(std::string_view numberText);
// Rounded to the nearest ten, a units digit of 5 going up.
int nearestTen(int n);
// "ShortA" is written "Short a" on its box, and back.
std::string shownLabel(const Activity& a, std::string_view label);
std::string keyOf(std::string_view shown);

// Whether the content belongs in the box with that label, by the activity's rule.
bool fits(const Activity& a, const Data& d, std::string_view content, std::string_view label);
// The first box, in box order, where the content fits; nullopt when none.
std::optional<size_t> boxFor(const Activity& a, const Data& d, const Round& r,
                             std::string_view content);
// A MissingSpell label with the letter in its blank.
std::string filledIn(std::string_view label, std::string_view letter);

// The first question: three labels and their three contents.
Round firstRound(const Activity& a, Random& random, const Data& d);
// After a right landing of `content` in the box labelled `label` (as written in `Round`):
// retires that box's own label and content, and adds a new pair. Category activities keep
// their labels and change the content alone. The pairs' list is reordered.
void replaceUsed(const Activity& a, Random& random, Data& d, Round& r, std::string_view content,
                 std::string_view label);

// The content of the next item: any of `contents` but `previous`, unless all are the same.
std::string nextContent(Random& random, const std::vector<std::string>& contents,
                        std::string_view previous);

// The voices a right landing says, by the label and content.
std::vector<Voice> answerVoices(const Activity& a, std::string_view label,
                                std::string_view content);
// Every voice an activity's data can ask for, its instruction first.
std::vector<Voice> possibleVoices(const Activity& a, const Data& d);

// What the data must hold for the draws to succeed; each message names the problem.
std::vector<std::string> checkData(const Activity& a, const Data& d);

}  // namespace rz::games::falling
