#pragma once

// The sentence rounds of the labelling game: a sentence laid out as a row of words with a
// coloured box for each missing word, and the missing words (and in two kinds wrong words that
// fit no box) to drop into their boxes. What the sentences' text holds, and the box colours.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace rz::games::label::sentences {

// The three kinds, by GameType: "1" one sentence of one or two blanks; "2" two sentences of one
// blank each and one wrong word; "22" one sentence of one blank and two wrong words.
enum class Kind
{
    One,
    Two,
    Science,
};
std::optional<Kind> kindOf(std::string_view gameType);

// A sentence cut at "#" into its tokens: a blank is "[word]", any other token is shown as written.
struct Token
{
    std::string text;
    bool blank = false;
};
std::vector<Token> tokensOf(std::string_view sentence);
// The words the sentence's blanks miss, in order.
std::vector<std::string> blanksOf(std::string_view sentence);
// The whole sentence as it is said, its marks gone: "Pip has a #[red]# kite" is "Pip has a red
// kite".
std::string spoken(std::string_view sentence);
// The sentences of the "lines" attribute, or the wrong words of "extraWala", without empty ones.
std::vector<std::string> sentencesOf(std::string_view lines);
std::vector<std::string> wrongWordsOf(std::string_view extraWala);

// How many sentences a game uses, how many blanks each may have and how many wrong words a round
// shows.
struct Needs
{
    int sentences, fewestBlanks, mostBlanks, wrongWords;
};
Needs needsOf(Kind k);

// The colour of the boxes (their fill and their hidden text) on colour frame `frame`.
Color boxColour(Kind k, int frame);

// Whether the two clips share a point inside both their drawn shapes, tested point by point over
// the overlap of their boxes in the units of `blank` (the stage when empty).
bool perfectHit(const Clip& mc1, const Clip& mc2, const Clip& blank);

}  // namespace rz::games::label::sentences
