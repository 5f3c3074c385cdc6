#pragma once

#include <memory>

#include "engine/clip.h"

namespace rz::games {

// A handle for a handler that the clip itself holds, such as its own last-frame script. A plain
// Clip there would keep the clip, and with it the whole movie, alive after the game has gone.
class ClipRef
{
  public:
    explicit ClipRef(const Clip& c) : node_(c.node()) {}
    Clip operator*() const { return Clip(node_.lock()); }

  private:
    std::weak_ptr<Node> node_;
};

}  // namespace rz::games
