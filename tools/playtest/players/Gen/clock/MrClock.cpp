// Mr Clock: reads his face, taps the brick with that time, and checks that he lands on it and
// that the time is said.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "playtest/players/Gen/clock/dial.h"

namespace rz::play::clock {

namespace {

class MrClockPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ears_.check(s);
        Clip player = s.findDeep("player");
        // Comes before the frame test below, because the landing is watched on frame 2, where the
        // rest of this method does nothing.
        if (player) watchLanding(s, player);
        if (!player || player.currentFrame() != 1) return;
        // Back on frame 1 after a jump, his x is held once against the brick's origin on the
        // stage, with half a unit allowed; then the jump is forgotten.
        if (jumpedTo_) {
            double x = jumpedTo_.localToGlobal({0, 0}).x;
            if (std::fabs(player.x() - x) > 0.5)
                s.fail(fmt::format("Mr Clock landed at x {:.1f}, beside the brick at {:.1f}",
                                   player.x(), x));
            jumpedTo_ = Clip();
        }
        Clip clo = player.at("clock.clo");
        // The face has two hour hands, and the one that is visible is read.
        Clip hour =
            clo.child("hourHand").visible() ? clo.child("hourHand") : clo.child("hourHand1");
        auto shown = readDial(s, hour, clo.child("minuteHand"), "Mr Clock's face");
        if (!shown) return;

        std::vector<Clip> bricks;
        for (const Clip& c : s.findAllNamedLike("level")) {
            for (const Clip& b : c.childrenNamedLike("o")) {
                if (s.seen(b) && !textOf(b).empty()) bricks.push_back(b);
            }
        }
        // Fewer or more than three labelled bricks in view means the scene is not ready to be
        // played.
        if (bricks.size() != 3) return;
        // Wait for the scene to stop scrolling.
        double y = bricks.front().localToGlobal({0, 0}).y;
        // Two readings running must agree within 0.01. While it scrolls, each frame only stores
        // the new height and leaves.
        if (std::fabs(y - lastY_) > 0.01) {
            lastY_ = y;
            return;
        }
        auto right = std::find_if(bricks.begin(), bricks.end(),
                                  [&](const Clip& b) { return textOf(b) == text(*shown); });
        if (right == bricks.end()) {
            s.fail("no brick shows " + text(*shown));
            return;
        }
        // triedWrong_ holds the round's right brick, not the one tapped by mistake, so there is
        // one mistake for each right brick.
        if (s.mistakes() && triedWrong_ != *right) {
            for (const Clip& b : bricks) {
                // If none of the wrong bricks can be tapped, the code goes on to the right one.
                if (b != *right && b.currentFrame() != 27 && s.tap(b)) {
                    triedWrong_ = *right;
                    s.wrong();
                    s.wait(30);
                    return;
                }
            }
        }
        if (s.tap(*right)) {
            s.right();
            // Kept only when the tap was queued, so the landing check has a brick to compare with.
            jumpedTo_ = *right;
            ears_.expect(s, *shown);
            s.wait(6);
        }
    }

  private:
    // His drawn feet come down on the brick: the picture does not jump when the landing puts him
    // there.
    void watchLanding(Screen& s, const Clip& player)
    {
        // Off frame 2 any stored height is dropped, so one jump is not compared with another.
        if (player.currentFrame() != 2) {
            airborneFeet_.reset();
            return;
        }
        double feet = player.bounds(Clip()).bottom();
        if (player.child("clock1").currentFrame() > 1) {
            // Overwritten on each frame while clock1 is past its first, so it ends as the last
            // height in the air.
            airborneFeet_ = feet;
        } else if (airborneFeet_) {
            // One hundredth of the height is allowed: 6 units on a screen 600 high. The reset
            // below makes it one comparison a landing.
            if (std::fabs(feet - *airborneFeet_) > 0.01 * s.height())
                s.fail(fmt::format("Mr Clock's feet jumped from y {:.1f} to {:.1f} as he landed",
                                   *airborneFeet_, feet));
            airborneFeet_.reset();
        }
    }

    Ears ears_;
    std::optional<double> airborneFeet_;
    Clip jumpedTo_, triedWrong_;
    double lastY_ = -1;
};

}  // namespace

ROZUV_PLAYER(MrClock, MrClockPlayer)

}  // namespace rz::play::clock
