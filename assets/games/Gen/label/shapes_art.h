#pragma once

// The data of the labelling game's rounds of pictures and their words, and of its measures, as
// the content build checks them.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"

namespace rz::content::label {

// The activity's GameType, empty without a Game element.
inline std::string gameTypeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : "";
}

// A picture and the word its label shows.
struct Thing
{
    std::string word;                   // what the picture shows: the name of its child
    std::string picture;                // the kit's flat picture, or empty for a solid
    std::string solid;                  // the kit's solid, or empty
    std::string answer;                 // the label's word
    std::vector<std::string> alsoFits;  // other words that fit it too
};

// What stops a list from making three rounds of two pictures with different words, where a
// wrong label is really wrong: too few pictures or words, a picture the kit lacks, a word too
// long for its label, and a word of the list that also fits one of its pictures.
std::vector<std::string> wordProblems(std::string_view gameType, const std::vector<Thing>& things);

// A thing measured and its measure in the activity's unit.
struct Measured
{
    std::string word;
    int length = 0;
};
// What stops a list of measures on a scale up to `largest` from making three rounds with two
// wrong numbers each: fewer than three things, a measure below 2 or beyond the scale, a scale
// with too few numbers besides an answer.
std::vector<std::string> measureProblems(const std::vector<Measured>& things, int largest);

}  // namespace rz::content::label
