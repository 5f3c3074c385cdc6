// Flip the cards: remembers every card it has seen face up (all of them in the opening show; a
// time read as digits, or read off the clock), turns over the pairs it knows, explores the cards
// it does not, and checks that each match is said.

#include <fmt/format.h>
#include <map>

#include "playtest/players/Gen/clock/dial.h"

namespace rz::play::clock {

namespace {

Clip faceOf(const Clip& card)
{
    return card.child(card.name() + "1");
}

bool faceUp(const Clip& card)
{
    int f = faceOf(card).currentFrame();
    return f >= 19 && f <= 35;
}

class FlipTheCardsPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ears_.check(s);
        std::vector<Clip> cards;
        for (const Clip& c : s.findAllNamedLike("dox")) {
            if (c.parent().name().find("dox") == std::string::npos && s.seen(c)) cards.push_back(c);
        }
        if (cards.empty()) return;
        for (const Clip& c : cards) {
            if (faceUp(c)) remember(s, c);
        }
        bool showing = std::all_of(cards.begin(), cards.end(), [](const Clip& c) {
            return faceOf(c).currentFrame() == 19 && !faceOf(c).isPlaying();
        });
        if (showing && !wasShowing_) missed_ = false;  // a new board
        wasShowing_ = showing;
        if (showing || busy(s)) {
            still_ = 0;
            return;
        }
        std::vector<Clip> down, up;
        for (const Clip& c : cards) {
            int f = faceOf(c).currentFrame();
            if (f == 1) down.push_back(c);
            if (f == 35) up.push_back(c);
        }
        if (down.size() + up.size() != cards.size() || up.size() > 1) {
            still_ = 0;
            return;
        }
        // The show ends with the taps switched on; give the game a moment after every attempt.
        if (++still_ < 6) return;
        still_ = 0;
        if (up.size() == 1) {
            turnSecond(s, up.front(), down);
        } else {
            turnFirst(s, down);
        }
    }

  private:
    bool busy(Screen& s) const
    {
        for (auto name : {"_star1", "_star2", "wrongAnim1", "wrongAnim2"}) {
            if (s.seen(s.findDeep(name))) return true;
        }
        return ears_.waiting();
    }

    std::optional<Time> known(const Clip& c) const
    {
        auto it = memory_.find(c.name());
        return it == memory_.end() ? std::nullopt : std::optional<Time>(it->second);
    }

    void turnFirst(Screen& s, const std::vector<Clip>& down)
    {
        bool missOnPurpose = s.mistakes() && !missed_;
        for (const Clip& a : down) {
            for (const Clip& b : down) {
                if (a == b || !known(a) || !known(b)) continue;
                if ((*known(a) == *known(b)) == missOnPurpose) continue;
                if (!s.tap(a)) return;
                second_ = b;
                missed_ = missed_ || missOnPurpose;
                return;
            }
        }
        // Nothing known to pair: turn an unknown card and decide when it shows its face.
        for (const Clip& c : down) {
            if (!known(c)) {
                s.tap(c);
                return;
            }
        }
        s.fail("every card left is known, yet none pair up");
    }

    void turnSecond(Screen& s, const Clip& open, const std::vector<Clip>& down)
    {
        Clip pick = second_;
        second_ = Clip();
        if (!pick || std::find(down.begin(), down.end(), pick) == down.end()) {
            for (const Clip& c : down) {
                if (known(c) && known(open) && *known(c) == *known(open)) pick = c;
            }
            if (!pick) {
                for (const Clip& c : down) {
                    if (!known(c)) pick = c;
                }
            }
        }
        if (!pick && !down.empty()) pick = down.front();
        if (!pick || !s.tap(pick)) return;
        bool match = known(pick) && known(open) && *known(pick) == *known(open);
        if (match) {
            s.right();
            ears_.expect(s, *known(open));
        } else {
            s.wrong();
        }
    }

    void remember(Screen& s, const Clip& c)
    {
        Clip blank = faceOf(c).child("blankMc");
        if (Clip digits = blank.find("timeTxt")) {
            memory_[c.name()] = timeIn(digits.text());
        } else if (auto t =
                       readDial(s, blank.child("hourHand"), blank.child("minHand"), c.name())) {
            memory_[c.name()] = *t;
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
