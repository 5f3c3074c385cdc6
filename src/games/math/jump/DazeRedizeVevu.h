#pragma once

// The brick-jump family with one target for the whole game: every jump brings three new sums, or
// differences, for the same number.

#include <span>

#include "games/math/jump/BrickJump.h"

namespace rz::games::math {

std::span<const BrickJumpVariant> dazeRedizeVevuVariants();

}  // namespace rz::games::math
