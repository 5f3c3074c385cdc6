// Plays the cookie-matching games as a child would: reads the sum or difference on an iced cookie
// (the sign as drawn between two numbers, or in its text), works it out, and taps that cookie and
// the number cookie that shows the answer. With mistakes, each sum is first paired with a wrong
// number. A cookie already selected (by random taps) gets its partner.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/math/cookies/MatchTheCookies.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

using games::math::cookiePairs;
using games::math::CookieState;

class MatchTheCookiesPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (second_) {
            if (s.tap(second_)) {
                pending_->frames = 0;
                second_ = {};
                wait_ = 2;
            }
            return;
        }
        if (pending_) {
            judge(s);
            return;
        }
        choose(s);
    }

  private:
    struct Cookie
    {
        Clip clip;
        bool result = false;
        std::optional<int> value;
        std::string text;
    };
    struct Pending
    {
        Clip a, b;
        bool meantRight = false;
        int frames = 0;
    };

    static CookieState state(const Clip& c) { return CookieState(c.currentFrame()); }

    // What a cookie in its idle or tapped state shows, worked out.
    static Cookie read(const Clip& c, bool result)
    {
        Cookie k{c, result, std::nullopt, ""};
        Clip label = state(c) == CookieState::Idle     ? c.find("idle")
                     : state(c) == CookieState::Tapped ? c.find("tap")
                                                       : Clip();
        if (label && state(c) == CookieState::Tapped) label = label.find("tap1");
        if (!label) return k;
        Clip num = label.find("numTxt");
        if (!num) return k;
        if (Clip txt = num.find("txt")) {
            k.text = textOf(txt);
            k.value = result ? numberIn(k.text) : valueOf(k.text);
            return k;
        }
        auto a = numberIn(textOf(num.find("txt1"))), b = numberIn(textOf(num.find("txt2")));
        bool plus = bool(num.find("plusSign")), minus = bool(num.find("minusSign"));
        k.text = textOf(num.find("txt1")) + (plus ? "+" : "-") + textOf(num.find("txt2"));
        if (a && b && plus != minus) k.value = plus ? *a + *b : *a - *b;
        return k;
    }

    // A pair is answered once both cookies burst (or are gone), or both wobble.
    void judge(Screen& s)
    {
        Pending& p = *pending_;
        auto gone = [](const Clip& c) { return !c.visible() || state(c) == CookieState::Burst; };
        bool burst = gone(p.a) && gone(p.b);
        bool wobble = state(p.a) == CookieState::Wrong && state(p.b) == CookieState::Wrong;
        if (!burst && !wobble) {
            if (++p.frames > 90) {
                s.fail("a tapped pair got no answer");
                pending_.reset();
            }
            return;
        }
        if (burst != p.meantRight)
            s.fail(p.meantRight ? "a matching pair was refused" : "a wrong pair was taken");
        if (burst) {
            s.right();
            // A child watches the cookies burst and hears their number before going on.
            wait_ = 30;
        } else {
            s.wrong();
        }
        pending_.reset();
    }

    void tapPair(Screen& s, const Cookie& first, const Cookie& second, bool right)
    {
        if (state(first.clip) == CookieState::Idle && !s.tap(first.clip)) return;
        pending_ = Pending{first.clip, second.clip, right};
        second_ = second.clip;
        wait_ = 3;
    }

    void choose(Screen& s)
    {
        for (std::string_view c : {"victoryAnimation", "Conf"}) {
            Clip clip = s.findDeep(c);
            if (clip && s.seen(clip)) return;
        }
        std::vector<Cookie> idle, tapped;
        for (int k = 1; k <= cookiePairs; ++k) {
            for (bool result : {true, false}) {
                Clip c = s.findDeep((result ? "obj" : "cpy") + std::to_string(k));
                if (!c || !s.seen(c)) continue;
                CookieState st = state(c);
                // A wrong pair still wobbling: wait for it to settle.
                if (st == CookieState::Wrong) return;
                if (st == CookieState::Idle) idle.push_back(read(c, result));
                if (st == CookieState::Tapped) tapped.push_back(read(c, result));
            }
        }
        // Two selected are judged on the next frame.
        if (tapped.size() > 1) return;
        auto partners = [&](const Cookie& of) {
            std::vector<Cookie> out;
            for (const Cookie& c : idle) {
                if (c.result != of.result && c.value && of.value && *c.value == *of.value)
                    out.push_back(c);
            }
            return out;
        };
        std::optional<Cookie> first;
        if (tapped.size() == 1) {
            first = tapped[0];
        } else {
            for (const Cookie& c : idle) {
                if (!c.result) {
                    first = c;
                    break;
                }
            }
        }
        if (!first) return;
        if (!first->value) {
            s.fail("a cookie shows no number or sum: " + first->text);
            return;
        }
        std::vector<Cookie> right = partners(*first);
        if (right.size() != 1) {
            s.fail("the cookies carry " + std::to_string(right.size()) + " partners for " +
                   first->text);
            return;
        }
        // With mistakes, a sum is first paired with a number it does not make.
        if (s.mistakes() && !first->result && state(first->clip) == CookieState::Idle &&
            erred_.insert(first->text).second) {
            for (const Cookie& c : idle) {
                if (c.result && c.value != first->value) {
                    tapPair(s, *first, c, false);
                    return;
                }
            }
        }
        tapPair(s, *first, right[0], true);
    }

    std::optional<Pending> pending_;
    Clip second_;
    std::set<std::string> erred_;
    // A child first hears what to do and looks at the hand.
    int wait_ = 60;
};

const bool registered =
    registerPlayers<MatchTheCookiesPlayer>(games::math::matchTheCookiesVariants());

}  // namespace
}  // namespace rz::play
