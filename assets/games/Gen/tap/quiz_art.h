#pragma once

// Pieces the tap-all, tap-one and card-matching movies share: cards in their right and wrong
// looks with a tick or a cross, the header bar, words drawn as pictures, and monsters whose
// idle, cheering and drooping each play on a child of their own.

#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "kit/kit.h"
#include "movie/builder.h"

namespace rz::content::quiz {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;

// A text field named by the caller, centred in `box`.
SymbolId text(MovieBuilder& mb, std::string_view s, double size, Rect box,
              Color colour = kit::palette::ink, Color on = kit::palette::paper);

enum class Look
{
    Paper,
    Right,
    Wrong,
    Picked
};
// A rounded face on its darker lip with a soft shadow, centred on the origin.
SymbolId face(MovieBuilder& mb, Size s, Look look, double radius = 24);
// A round badge with a tick or a cross, so that right and wrong differ by more than colour.
SymbolId badge(MovieBuilder& mb, bool right);
// The tick popping onto a card's corner, with a glow over the card when `glow`.
SymbolId rightMark(MovieBuilder& mb, Size s, bool glow);
// The cross popping onto the corner while the card gives a small shake; stops on its last frame.
SymbolId wrongMark(MovieBuilder& mb, Size s, bool glow);

// The flat picture that stands for a word: its own name, or the one it is drawn as.
std::string pictureName(std::string_view word);
bool hasPictureFor(std::string_view word);
// The word's picture fitted into `box`: a shape or solid of the kit, or a flat picture.
SymbolId wordPicture(MovieBuilder& mb, std::string_view word, Rect box);

// The header bar hanging from the top edge: its child "question" holds the text field "txt".
SymbolId header(MovieBuilder& mb, double width = 1120);

// The rozuv-2 question line: a paper bar across the top of the play area with the text field
// "txt", inside a clip named `holder` where the game looks for it there.
SymbolId questionLine(MovieBuilder& mb, std::string_view holder = {});

// The sound of a voice the quiz asks for by `name`, saying `text`; from the shared voices where
// `shared`. A number is read on the beat.
SoundNeed voiceNeed(const std::string& name, bool shared, std::string text);
// What a voice of `words` says when it is a blend: two shared letters, said letter by letter
// ("bl" as "B, L"); empty for any other voice.
std::string blendSaid(std::string_view words, bool shared);

// A monster with frames "idle", "victory" and "wrong"; on each, its child "pirate" plays that
// act (idle loops, the others stop on their last frame). Origin at the feet.
SymbolId actingMonster(MovieBuilder& mb, std::string_view shape, std::string_view colour);

// A grassy rock for a monster to stand on; the monster is its child "monster".
SymbolId rockWithMonster(MovieBuilder& mb, std::string_view shape, std::string_view colour);

// Adds a complaint to `out` when the kit has no backdrop of that name.
void checkBackdrop(std::string_view name, std::vector<std::string>& out);

// Throws when the play area reaches past the backdrop: the game scales it by its height, so
// anything sticking out would shrink the whole scene.
void requireWithinBackdrop(MovieBuilder& mb, SymbolId playArea);

}  // namespace rz::content::quiz
