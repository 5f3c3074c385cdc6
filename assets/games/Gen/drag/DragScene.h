#pragma once

// Pieces of art that the drag-and-drop movies share: the question bar, empty text fields for the
// games to fill, and the picture that stands for a word.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "kit/kit.h"

namespace rz::content::drag {

// A bar hanging from the top edge, 104 high. Scaled to 0.1 H, the text that barText places on it
// stays above the smallest size a child is shown.
build::SymbolId barArt(build::MovieBuilder& mb, double width = 1240,
                       Color face = kit::palette::paper, Color lip = kit::palette::paperLip);
build::SymbolId barText(build::MovieBuilder& mb, double width = 1240);
// A clip holding an empty bold text field named `name`, for the game to fill.
build::SymbolId field(build::MovieBuilder& mb, double size, Rect box, std::string_view name = "txt",
                      movie::Align align = movie::Align::Centre, Color colour = kit::palette::ink,
                      Color on = kit::palette::paper);
// The bare text field, to place where the game looks for it by name.
build::SymbolId textField(build::MovieBuilder& mb, double size, Rect box,
                          movie::Align align = movie::Align::Centre,
                          Color colour = kit::palette::ink, Color on = kit::palette::paper);
// A word's flat picture: the name that words/pictures.xml gives it, else its own.
std::string pictureName(std::string_view word);
bool hasPictureFor(std::string_view word);
// A lipped paper panel of `size` centred on the origin. Its bounds are the face and the lip,
// no more, so that what a card overlaps is what the child sees it touch.
build::SymbolId panel(build::MovieBuilder& mb, kit::Size size, Color face = kit::palette::paper,
                      Color lip = kit::palette::paperLip, double radius = 22);
// A card's face for dragging: a paper panel with the rounding of the kit's cards.
build::SymbolId card(build::MovieBuilder& mb, kit::Size size);
// An empty place for a card: a dashed outline, bounded by its stroke.
build::SymbolId dashed(build::MovieBuilder& mb, kit::Size size);
// A name the kit's backdrops know, or the reason it is wrong.
std::string checkBackdrop(const Activity& a);
// Adds what is wrong with the activity's backdrop and thumbnail picture.
void checkLook(const Activity& a, std::vector<std::string>& problems);

}  // namespace rz::content::drag

namespace rz::content::drag {
// The tune that a music file of the games stands for ("Gr1Bg3.mp3" -> "Monster Munch"); a name
// that is a tune already stands for itself.
std::string tuneFor(std::string_view musicFile);
// A sound of the app folder, made from the named effect.
SoundNeed effect(std::string_view appPath, std::string_view effectName);
SoundNeed music(std::string_view file);
}  // namespace rz::content::drag
