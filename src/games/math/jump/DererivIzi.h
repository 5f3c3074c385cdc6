#pragma once

// The brick-jump family with a new target for every jump: sums within 20, two-digit sums without
// carrying, differences within 20 and two-digit differences without borrowing.

#include <span>

#include "games/math/jump/BrickJump.h"

namespace rz::games::math {

std::span<const BrickJumpVariant> dererivIziVariants();

}  // namespace rz::games::math
