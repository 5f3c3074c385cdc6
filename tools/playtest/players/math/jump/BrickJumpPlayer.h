#pragma once

// Plays the brick-jump games: reads the target off the panel and the sums off the bricks of the
// platform that shows them, and taps the brick whose sum is the target once the world stands
// still and the character is ready.

#include <string>
#include <vector>

#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {

class BrickJumpPlayer : public Player
{
  public:
    void frame(Screen& s) override;

  private:
    std::string problem_;  // what the bricks showed when the current problem came
    bool erred_ = false;
    std::vector<Clip> tapped_;
    Stillness<Point> stillness_;
};

}  // namespace rz::play
