#pragma once

// What the two cannon games share: the same sounds and instruction, the backdrop in three layers,
// a row of boxes that waits below the screen and bounces up into place, a cannon that aims at a
// point and fires when its firing has played a third of its frames, the shake of a wrong tap and
// the small celebration between problems. What differs between them stays in each game.

#include <functional>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// Degrees clockwise from straight up, in (-180, 180], to a point in the cannon's own coordinates.
double aimAngle(Point local);

class CannonGame : public ArithmeticGame
{
  public:
    using ArithmeticGame::ArithmeticGame;

  protected:
    int roundsPerGame() const override { return 3; }

    // The home button, the music, the effects and the instruction, repeated `repeatAfter` ms
    // after each end (0: never).
    void startSounds(HomePlace home, Millis repeatAfter);
    // On frame 1, the backdrop layers sized to the screen and the clips both games have, found by
    // name.
    void findParts();
    // The backdrop sized to the screen, on its frame 1; the cannons' holder sized as it is and
    // placed with its origin `lift` of its height above the bottom edge.
    void layBackdrop(const Clip& container, double lift);
    // The root's children named like "box", each on frame 1 and shown, in a row worked out for
    // boxes as wide as `box` is now, `below` of their heights under the bottom edge.
    std::vector<Clip> rowBelowScreen(double below);
    // Each box sized to `height` of H bounces up over 1.5 s into a row at `y` of H, the next box
    // `step` of a box's width on from the half of the one before; `landed` after all have landed.
    void riseIntoRow(const std::vector<Clip>& boxes, double height, double y, double step,
                     std::function<void()> landed);
    // The children named like "can" of the root's children named like "container".
    std::vector<Clip> cannonsOnScreen();
    // As a cannon comes into sight.
    void playPopSound();
    // Plays `action` from `from` and calls `leave` once it has played a third of its frames.
    void fireWhenAThirdPlayed(const Clip& action, int from, std::function<void()> leave);
    // The foreground shakes once from `from` and comes to rest on frame 1.
    void shakeForeground(int from);
    // 20 units right and back over 0.2 s with the wrong sound, whose channel it returns; `done`
    // when it is back.
    Channel shake(const Clip& c, std::function<void()> done);
    // The boxes drop out of sight; a praise and the star effect sound, and the small celebration
    // at `height` of H in the middle of the screen.
    Celebration smallCelebration(const std::vector<Clip>& boxes, const Clip& victory,
                                 double height);
    // The final celebration on its frame 1, over the whole screen.
    void coverWithFinale();
    // The boxes drop out of sight in half a second, so that no prize lands on the last row.
    void sendRowAway(const std::vector<Clip>& boxes);

    Clip bg_, fg_, base_, container_, cloud_, tapHand_, victory_, victoryEnd_;
    Clip buddy_;  // the monster in the front corner that cheers and droops

  private:
    int fireHandler_ = -1;
};

}  // namespace rz::games::math
