// Flip the cards: remembers every card from the opening show (a time read as digits, or read off
// the clock), then turns the pairs over, and checks that each match is said.

#include <fmt/format.h>
#include <map>

#include "playtest/players/Gen/clock/dial.h"

namespace rz::play::clock {

namespace {

Clip faceOf(const Clip& card)
{
    return card.child(card.name() + "1");
}

class FlipTheCardsPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ears_.check(s);
        if (second_) {
            if (s.tap(second_)) second_ = Clip();
            return;
        }
        std::vector<Clip> cards;
        for (const Clip& c : s.findAllNamedLike("dox")) {
            if (c.parent().name().find("dox") == std::string::npos && s.seen(c)) cards.push_back(c);
        }
        if (cards.empty()) return;
        bool showing = std::all_of(cards.begin(), cards.end(), [](const Clip& c) {
            return faceOf(c).currentFrame() == 19 && !faceOf(c).isPlaying();
        });
        if (showing) {
            if (!wasShowing_) missed_ = false;  // a new board
            remember(s, cards);
        }
        wasShowing_ = showing;
        // Cards can be turned once every face is down and no star or mark is still showing.
        bool marks = false;
        for (auto name : {"_star1", "_star2", "wrongAnim1", "wrongAnim2"})
            marks = marks || s.seen(s.findDeep(name));
        bool waiting =
            !showing && !marks && std::all_of(cards.begin(), cards.end(), [](const Clip& c) {
                return faceOf(c).currentFrame() == 1 && c.rotation() == 0;
            });
        // The show ends with the taps switched on; give the game a moment after every attempt.
        still_ = waiting && !ears_.waiting() ? still_ + 1 : 0;
        if (still_ < 6) return;
        still_ = 0;
        Clip first, other;
        bool wrong = s.mistakes() && !missed_;
        for (const Clip& a : cards)
            for (const Clip& b : cards)
                if (a != b && (memory_[a.name()] == memory_[b.name()]) != wrong)
                    first = a, other = b;
        if (!first) {
            s.fail("no two cards are left to turn");
            return;
        }
        if (wrong) {
            missed_ = true;
            s.wrong();
        } else {
            s.right();
            ears_.expect(s, memory_[first.name()]);
        }
        if (s.tap(first)) second_ = other;
    }

  private:
    void remember(Screen& s, const std::vector<Clip>& cards)
    {
        for (const Clip& c : cards) {
            Clip blank = faceOf(c).child("blankMc");
            if (Clip digits = blank.find("timeTxt")) {
                memory_[c.name()] = timeIn(digits.text());
            } else if (auto t =
                           readDial(s, blank.child("hourHand"), blank.child("minHand"), c.name())) {
                memory_[c.name()] = *t;
            }
        }
    }

    std::map<std::string, Time> memory_;
    Ears ears_;
    Clip second_;
    bool wasShowing_ = false, missed_ = false;
    int still_ = 0;
};

}  // namespace

ROZUV_PLAYER(FlipTheCards, FlipTheCardsPlayer)

}  // namespace rz::play::clock
