// The monster clock: reads the time box, turns the hour hand to it, checks what the woken clock
// shows and hears, and feeds every fruit to the monster.

#include <fmt/format.h>
#include <cmath>

#include "playtest/players/Gen/clock/dial.h"

namespace rz::play::clock {

namespace {

// Works by the watch's frame: on frame 1 it sets the hour hand, on frame 7 it checks the dial and
// feeds the fruit. asked_ carries the time last set from one phase to the other, and so marks the
// round.
class MonsterClockPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ears_.check(s);
        Clip watch = s.findDeep("watch"), box = s.findDeep("time_Box");
        if (!watch || !s.seen(watch)) return;
        Clip hourHand = watch.child("hourHand"), minHand = watch.child("minHand");
        if (watch.currentFrame() == 1 && s.seen(hourHand) && s.seen(box)) {
            setClock(s, box, hourHand);
        } else if (watch.currentFrame() == 7) {
            checkAwakeDial(s, watch);
            feed(s, watch);
        }
    }

  private:
    void setClock(Screen& s, const Clip& box, const Clip& hourHand)
    {
        std::string shown = textOf(box);
        // Anything but five characters, as in "03:00", is not taken for a time yet; the next frame
        // looks again.
        if (shown.size() != 5) return;
        Time want = timeIn(shown);
        if (want.minute != 0) s.fail("the time box asks for " + shown);
        Time set = want;
        // The planned mistake is one hour late: 3 becomes 4, and 12 becomes 12 % 12 + 1 = 1. Once
        // asked_ holds this time, the next try sets it rightly.
        if (s.mistakes() && asked_ != shown) set.hour = want.hour % 12 + 1;
        bool right = set == want;
        Point pivot = pivotOf(hourHand);
        double radius = hourHand.height() * 0.6;
        // The hour hand turns 30 degrees an hour, so 3 o'clock ends at 90. If the drag is refused
        // nothing is recorded, and a later frame tries again.
        if (!s.dragThrough(hourHand, arc(pivot, radius, drawnAngle(hourHand), set.hour * 30.0)))
            return;
        asked_ = shown;
        if (right) {
            s.right();
            wanted_ = want;
            // Only a right setting arms the check of the awake dial.
            checked_ = false;
            ears_.expect(s, want);
        } else {
            s.wrong();
        }
        s.wait(40);
    }

    void checkAwakeDial(Screen& s, const Clip& watch)
    {
        if (checked_) return;
        Clip action = watch.child("action");
        auto shown = readDial(s, action.child("hourHand"), action.child("minHand"),
                              "the awake monster's clock");
        if (shown && *shown != wanted_)
            s.fail(fmt::format("the awake clock shows {}, not {}", text(*shown), text(wanted_)));
        checked_ = true;
    }

    void feed(Screen& s, const Clip& watch)
    {
        Rect mouth = watch.child("hit").bounds(Clip());
        for (const Clip& f : s.findAllNamedLike("fruit")) {
            // A fruit that has landed and waits to be picked up; a fed one shrinks away.
            if (!s.seen(f) || f.currentFrame() != 2 || f.scaleX() < 0.01 || !f.mouseEnabled())
                continue;
            // One fruit for each time asked goes astray, to a point near the top right corner; the
            // rest go to the mouth.
            if (s.mistakes() && missed_ != asked_) {
                missed_ = asked_;
                s.drag(f, {s.width() - 40, 60});
                s.wrong();
            } else {
                s.drag(f, mouth.centre());
                s.right();
            }
            s.wait(6);
            // One fruit a call, since a gesture has to finish before another can be queued.
            return;
        }
    }

    Ears ears_;
    std::string asked_, missed_;
    Time wanted_;
    // Starts true so that no dial is compared before wanted_ has been set.
    bool checked_ = true;
};

}  // namespace

ROZUV_PLAYER(MonsterClock, MonsterClockPlayer)

}  // namespace rz::play::clock
