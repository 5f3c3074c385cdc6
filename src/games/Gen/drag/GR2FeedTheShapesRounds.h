#pragma once

// The rounds of the rozuv-2 feeding game: which of its four draws a Game element asks for, how a
// round's keys (on the targets) and values (on the options) are drawn, and how a drop is judged.
// Plain functions of the data and a random source.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"

namespace rz::games::gr2feed {

enum class Draw
{
    TwoLists,    // two category lists; options alternate between them
    PairMatch,   // one list of key#value entries; an option's value pairs with a box's key
    SameKey,     // four values, two of each of two keys
    Comparison,  // the same with keys "A than B" that share B and differ in A
};

struct Setup
{
    Draw draw = Draw::TwoLists;
    bool twoTargets = false;    // TWOOPT: every free monster reacts, four right drops a round
    bool bothSame = false;      // BOTHSAME: a round's entries leave the list for later rounds
    bool keysOnBoards = false;  // the first two boards show the two keys
};
Setup setupOf(const XmlElement& game);

// "hotter than ice" -> {"hotter ", " ice"}; a key without "than" has neither.
struct Comparing
{
    std::string comparison, reference;
    bool valid = false;
};
Comparing comparingOf(std::string_view key);
std::string keyOf(std::string_view entry);    // before the first "#"
std::string valueOf(std::string_view entry);  // after it

struct Pool
{
    std::vector<std::vector<std::string>> lists;  // the ARR of every child, split at ","
    std::vector<std::string> single;              // Array1 with one child: shrinks in BOTHSAME
    bool read = false;                            // actCount > 0
};
Pool poolOf(const XmlElement& game);

struct Round
{
    std::vector<std::string> keys;          // QuestionArray, one per target
    std::vector<std::string> values;        // optionArray, one per option
    std::vector<std::string> drawn;         // tempAns: the whole entries of the pair draws
    std::vector<std::string> listA, listB;  // the two category lists of two-list sorting
    std::vector<std::string> boards;        // what the first boards show, drawn before the shuffle
};

// Draws a round for `options` options, then shuffles the values and the keys.
Round drawRound(const Setup& s, Random& r, Pool& pool, int options);
// The round's drawn entries leave the list: the fourth right drop with rounds still to come.
void removeDrawn(Pool& pool, Round& round);

// The three checks. `target` is the target's key text, `face` the option's text, `label` the
// label of the option's current frame.
bool checkTwoLists(const Round& r, std::string_view face, std::string_view target);
bool checkDrawn(const Round& r, std::string_view target, std::string_view label);
bool inList(const Pool& p, std::string_view entry);

// The limits a Game element must keep so that every draw of every round can succeed.
std::vector<std::string> checkData(const XmlElement& game, int options, int targets, int rounds);

}  // namespace rz::games::gr2feed
