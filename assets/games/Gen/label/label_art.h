#pragma once

// Pieces of the labelling game's picture scenes: label cards that keep a hit area or a frame per
// picture, places to drop them, boards that change with the round, and the facts of countries.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "games/base/meanings.h"
#include "kit/kit.h"

namespace rz::content::label {

// The labels' text, as large as a child reads at every screen shape.
inline constexpr double labelText = 35;
// A label of `size` to drag, `frames` frames long, each stopped: a card with an empty text field
// "txt" for the game to fill and a child "hit" over its middle, the part whose overlap counts.
build::SymbolId hitLabel(build::MovieBuilder& mb, kit::Size size, int frames);
// An empty place for a label of `size`.
build::SymbolId dropPlace(build::MovieBuilder& mb, kit::Size size);
// Text written on a card of `size`.
build::SymbolId cardText(build::MovieBuilder& mb, std::string_view text, kit::Size size);
// Whether a text stands on one line on a card of `size`.
bool fitsCard(std::string_view text, kit::Size size);
// A paper board of `size` about the origin, in another soft colour on each of its frames.
build::SymbolId roundBoards(build::MovieBuilder& mb, kit::Size size, int frames);
// A plate with a name on it.
build::SymbolId namePlate(build::MovieBuilder& mb, std::string_view name, kit::Size size);

// A thing a picture round shows and the answer it carries.
struct Shown
{
    std::string thing;    // the word, or the flag's code
    std::string picture;  // the kit's picture, or empty for a flag
    std::string answer;   // the season, the state, the continent
    std::string caption;  // written under it (the country's name), or empty
};
// What is wrong with the things of a picture round (seasons, flags by continent, states of
// matter, by its GameType) for three rounds of new pictures with different answers.
std::vector<std::string> pictureProblems(std::string_view gameType,
                                         const std::vector<Shown>& things);

// What words also are, from words/meanings.xml: a word that also is another group's kind would
// be a second right place marked wrong.
games::Meanings sharedMeanings();

// A country of words/countries.xml by its name, or null.
const XmlElement* countryFacts(std::string_view name);
// The voice of a country's name, as the game asks for it ("USA" is "usa") and as it is said.
SoundNeed countryVoice(std::string_view name);

}  // namespace rz::content::label
