#pragma once

// Clips that answer a tap together: all of them start or stop listening at once, each handler
// given the clip it listens on.

#include <string_view>
#include <vector>

#include "games/base/game_base.h"

namespace rz::games {

template <typename F>
void listenForTaps(const std::vector<Clip>& clips, bool on, Owner& owner, std::string_view tag,
                   F onTap)
{
    for (auto& c : clips) {
        if (on) {
            c.on(
                Pointer::Tap, owner, [onTap](const PointerEvent& e) { onTap(e.current); }, tag);
        } else {
            c.off(Pointer::Tap, owner, tag);
        }
    }
}

}  // namespace rz::games
