#pragma once

#include <cstddef>

namespace rz::platform {

// Large blocks (bitmaps, decoded pictures) come from the system one by one and go back to it
// when freed. By default glibc raises its threshold after each such free and keeps later ones in
// the heap, where a long visit holds on to every screen's worth of bitmaps it has ever shown.
void returnLargeBlocksToTheSystem();

// Gives the pages that freed memory leaves behind in the heap back to the system. For when much
// has just been freed at once, such as the art of a game that was left; it takes a few
// milliseconds.
void releaseFreedMemory();

// What the program holds allocated, in bytes, where the allocator tells (0 elsewhere). Beside the
// resident size it tells memory kept from memory lost between the allocator's pieces.
std::size_t allocatedBytes();

}  // namespace rz::platform
