#pragma once

namespace rz {

// Engine time and sound positions, in milliseconds: a double, so a virtual clock can step by
// fractions of a frame.
using Millis = double;

}  // namespace rz
