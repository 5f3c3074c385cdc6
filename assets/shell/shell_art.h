#pragma once

// The shell's own art: the main movie with its scenes and library, the thumbnails, tabs and
// topic backgrounds of the catalogue, the transitions between items, and the menu sounds.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "kit/kit.h"

namespace rz::shellart {

using build::At;
using build::MovieBuilder;
using build::SymbolId;

// The screen the art is authored for: 768 high, 2.4:1 at its widest.
inline constexpr double H = 768;
inline constexpr double maxW = 1843;

// Ends a small movie: `part` becomes the root's only child, named as the shell looks it up.
void setRootTo(MovieBuilder& mb, SymbolId part, std::string_view name);

std::string mainMovie();
std::string thumbnail(const content::Activity& a);
std::string tab(const content::Topic& t);
std::string topicBackground(const content::Topic& t);

struct Transition
{
    std::string name;
    void (*make)(MovieBuilder&);  // authored 2.4:1, 768 high
};
const std::vector<Transition>& transitions();

// The celebration of a game that leaves its end to the shell: `finalconfetti`, played once.
void finalConfetti(MovieBuilder& mb);

// Writes every movie, sound and data file of the shell into the app folder.
void makeShellArt(const content::Catalogue& c, content::ArtOutput& out);

}  // namespace rz::shellart
