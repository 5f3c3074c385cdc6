#pragma once

// The block games' two characters, drawn here: a round, friendly dino and a little steam train.
// Each is a clip whose labelled frames are its states; on each sits "char", the state's
// animation, which stops on its last frame unless the state loops.

#include "kit/kit.h"

namespace rz::content::drag {

// States "idle" (loops), "no_no", "right", "victory". Origin at the middle of its feet.
build::SymbolId dino(build::MovieBuilder& mb);
// The intro: a baby dino wanders through, hopping once near `hop`, in a gust of leaves when
// `windy`. Lets touches through. `frames` long, a plain animation that stops on its last frame.
build::SymbolId dinoIntro(build::MovieBuilder& mb, int frames, int hop, bool windy);
// States "screen_IN", "idle" (loops), "no_no", "happy", "screen_OUT". An engine pulling
// `wagons` flat wagons spaced `spacing` apart, the first wagon's middle at the origin, wheels on
// y = 0. It drives in from the left and out to the right.
build::SymbolId train(build::MovieBuilder& mb, int wagons, double spacing, int entryFrames = 40);
// How far the wagons' decks stand above the wheels' line, and how much further the train reaches
// past its last wagon's middle (the engine) than before its first one's, for centring it.
inline constexpr double wagonDeck = 46, trainEngineLength = 220;

}  // namespace rz::content::drag
