// The surprise gift: hears the time, reads it on the box, turns the hour hand to it and checks
// that the clock shows what was asked while the gift comes out.

#include <fmt/format.h>

#include "playtest/players/Gen/clock/dial.h"

namespace rz::play::clock {

namespace {

class SurpriseGiftPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ears_.check(s);
        Clip box = s.findDeep("time_Box");
        if (!box) return;
        // The hands that turn lie over the clock, beside the box.
        Clip hourHand = box.parent().child("hourHand"), minHand = box.parent().child("minHand");
        if (box.currentFrame() != 1 || !s.seen(hourHand)) {
            if (box && box.currentFrame() > 1 && wanted_ && !checked_)
                checkSetDial(s, hourHand, minHand);
            return;
        }
        std::string shown = textOf(box);
        if (shown.empty() && s.seen(box)) {
            if (!blankSeen_) s.fail("the time box shows a blank tag");
            blankSeen_ = true;
        }
        if (shown.size() != 5 || s.seen(s.findDeep("confetti"))) return;
        Time want = timeIn(shown);
        if (shown != asked_) {
            asked_ = shown;
            tries_ = 0;
            ears_.expect(s, want, heardBefore_);
        }
        // The first try of a round waits until the time has been said, as a child would.
        if (ears_.waiting()) return;
        Time set = want;
        if (s.mistakes() && tries_ == 0) set.hour = want.hour % 12 + 1;
        Point pivot = pivotOf(hourHand);
        if (!s.dragThrough(hourHand, arc(pivot, hourHand.height() * 0.6, drawnAngle(hourHand),
                                         set.hour * 30.0)))
            return;
        ++tries_;
        if (set == want) {
            s.right();
            heardBefore_ = s.heard().size();
            wanted_ = want;
            checked_ = false;
        } else {
            s.wrong();
        }
        s.wait(40);
    }

  private:
    void checkSetDial(Screen& s, const Clip& hourHand, const Clip& minHand)
    {
        checked_ = true;
        auto shown = readDial(s, hourHand, minHand, "the set clock");
        if (shown && *shown != *wanted_)
            s.fail(
                fmt::format("the clock shows {} after {} was set", text(*shown), text(*wanted_)));
    }

    Ears ears_;
    std::string asked_;
    int tries_ = 0;
    size_t heardBefore_ = 0;
    std::optional<Time> wanted_;
    bool checked_ = true, blankSeen_ = false;
};

}  // namespace

ROZUV_PLAYER(SurpriseGift, SurpriseGiftPlayer)

}  // namespace rz::play::clock
