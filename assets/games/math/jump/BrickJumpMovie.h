#pragma once

// The brick-jump scene that both brick-jump families play on: a tall climbing world, the ground,
// two platforms of three bricks, a monster who jumps, the heading with its target panel, and the
// stars, the hint hand and the celebration.

#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "movie/builder.h"

namespace rz::art {

struct BrickJumpLook
{
    std::string_view monsterShape, monsterColour;
    Color brickFace, brickLip;
    bool numberOnCharacter;  // the character carries the target on a badge
};

struct BrickJumpRow
{
    std::string_view name;
    BrickJumpLook look;
};

void brickJumpMovie(build::MovieBuilder& mb, const BrickJumpLook& look);
// The music, the instruction and the effects of the game; numbers and praise are shared voices.
std::vector<content::SoundNeed> brickJumpSounds();

}  // namespace rz::art
