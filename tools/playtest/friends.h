#pragma once

// Whether the child has a friend on screen, and whether it cheers and droops as the answers come.
// A friend is a character of the kit, which idles between its acts, or a clip the games name as
// one; the games name the two reactions in a few ways, on the friend's own timeline or on that of
// the act it plays.

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace rz::play {

class Friends
{
  public:
    // Looks at the stage after a frame; `seen` tells whether a clip shows on the screen.
    void look(const Clip& stage, const std::function<bool(const Clip&)>& seen);
    // A friend that is missing, or that let answers pass without acting on them. Only where the
    // child erred are the taps answers: a song takes taps along but has nothing wrong to tap.
    std::vector<std::string> faults(int rights, int wrongs) const;

    bool seen = false, cheered = false, drooped = false;
};

}  // namespace rz::play
