// Balloon popping: reads the clock, hears its time, and pops the rising balloons that show it.

#include <fmt/format.h>

#include "playtest/players/Gen/clock/dial.h"

namespace rz::play::clock {

namespace {

class BalloonPoppingPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ears_.check(s);
        Clip party = s.findDeep("victAnim");
        if (party && s.seen(party)) {
            // The celebration closes a round: the time is forgotten, and the next reading of the
            // clock opens a new one.
            known_.reset();
            // Renewed on each frame of the celebration, so it ends as the log's length just before
            // the new round.
            heardBefore_ = s.heard().size();
            return;
        }
        Clip cl = s.findDeep("Cl"), cl1 = s.findDeep("Cl1");
        Clip clock = s.seen(cl1) ? cl1 : s.seen(cl) ? cl : Clip();
        if (!clock) return;
        auto shown = readDial(s, clock.at("clock2.hourhand"), clock.at("clock2.minutehand"),
                              "the balloon clock");
        if (!shown) return;
        // The first reading fixes the round's time; later readings are only compared with it.
        if (!known_) {
            known_ = *shown;
            missed_ = false;
            ears_.expect(s, *shown, heardBefore_);
        } else if (*known_ != *shown) {
            s.fail(fmt::format("the clock changed from {} to {} in a round", text(*known_),
                               text(*shown)));
        }
        // Cl is read as well, but balloons are popped only while Cl1 is seen.
        if (clock != cl1) return;
        for (const Clip& b : s.findAllNamedLike("o")) {
            if (b.parent() != clock.parent() || !s.seen(b) || b.currentFrame() != 1) continue;
            Rect r = b.bounds(Clip());
            // Only balloons wholly in view are tapped: on a screen 600 high the top must be at 30
            // or below.
            if (r.y < 0.05 * s.height() || r.bottom() > s.height()) continue;
            bool right = timeIn(textOf(b)) == *known_;
            bool wantWrong = s.mistakes() && !missed_;
            // Skips a wrong balloon when a right one is wanted, and a right one when the
            // deliberate mistake is due.
            if (right == wantWrong) continue;
            // A balloon that cannot be reached is passed over for the next.
            if (!s.tap(b)) continue;
            if (right) {
                s.right();
            } else {
                missed_ = true;
                s.wrong();
            }
            return;
        }
    }

  private:
    Ears ears_;
    std::optional<Time> known_;
    size_t heardBefore_ = 0;
    bool missed_ = false;
};

}  // namespace

ROZUV_PLAYER(BalloonPopping, BalloonPoppingPlayer)

}  // namespace rz::play::clock
