// Plays the wheel-of-numbers games as a child would: waits for the wheels to stop, reads the number
// under each wheel's marker and the sign between the wheels, works the answer out and taps the
// button that carries it; with mistakes, another button first. Each tap is judged by what follows
// it: a right one brings the answer up in the panel after the equals sign and says its number, a
// wrong one shakes the button, which stays, and says "Try again".

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/wheel/WheelOfNumbers.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Tap
{
    Clip button;
    int answer = 0;
    bool meantRight = false;
    double rest = 0, farthest = 0;  // the button's place when tapped, its farthest shift since
    bool tryAgain = false, numberSaid = false, counted = false;
    int frames = 0;
};

// Frames a tap's answer may take: the shake and its way back last 0.6 s.
constexpr int answerWithin = 90;

class WheelOfNumbersPlayer : public TurnPlayer<Tap>
{
  private:
    void look(Screen& s) override
    {
        if (!pending_) return;
        Tap& t = *pending_;
        ++t.frames;
        t.farthest = std::max(t.farthest, std::abs(t.button.x() - t.rest));
        for (const std::string& h : s.newlyHeard()) {
            if (h.find("Try again") != std::string::npos) t.tryAgain = true;
            if (h == std::to_string(t.answer) + "_Tovian.mp3") t.numberSaid = true;
        }
    }

    // The answer as the panel after the equals sign shows it; empty while it shows none.
    static std::optional<int> panelShows(Screen& s)
    {
        Clip ans = s.findDeep("ans_out");
        if (ans) ans = ans.find("ans");
        if (!ans || !s.seen(ans)) return std::nullopt;
        return numberIn(textOf(ans.find("txt")));
    }

    void judge(Screen& s) override
    {
        Tap& t = *pending_;
        std::optional<int> shown = panelShows(s);
        if (t.meantRight) {
            if (shown == t.answer && t.numberSaid) {
                if (!counted_) s.right();
                counted_ = true;
                open_ = false;
                pending_.reset();
            } else if (t.frames > answerWithin) {
                s.fail("a tap on " + std::to_string(t.answer) + " brought " +
                       (shown ? "the panel up with " + std::to_string(*shown) : "no answer up") +
                       (t.numberSaid ? "" : " and said no number"));
                pending_.reset();
            }
            return;
        }
        if (shown) {
            s.fail("a wrong button brought the answer " + std::to_string(*shown) + " up");
            pending_.reset();
            return;
        }
        // The game has answered once the button shakes and "Try again" is heard; the button must
        // then come back to its place, where it stays.
        bool shaken = t.farthest > 5, back = std::abs(t.button.x() - t.rest) < 1;
        if (t.tryAgain && shaken && !t.counted) {
            s.wrong();
            erred_ = true;
            t.counted = true;
        }
        if (t.counted && back && s.seen(t.button)) {
            pending_.reset();
            still_.restart();
            wait_ = 24;  // the friend's droop is seen out before the next try
        } else if (t.frames > answerWithin) {
            s.fail(std::string("a wrong button ") +
                   (shaken ? back ? "" : "did not come back, " : "did not shake, ") +
                   (t.tryAgain ? "" : "brought no \"Try again\""));
            pending_.reset();
        }
    }

    void act(Screen& s) override
    {
        Clip bg = s.findDeep("bg");
        if (!bg) return;
        std::vector<Clip> buttons;
        for (auto& c : bg.childrenNamedLike("opt")) {
            if (s.seen(c)) buttons.push_back(c);
        }
        if (buttons.size() != 4) {
            // The buttons have gone: the next problem is a new one.
            open_ = true;
            counted_ = erred_ = false;
            return;
        }
        // A round already answered (by random taps, say) waits for its buttons to go.
        if (!open_ || panelShows(s)) return;
        Clip wheel1 = bg.find("wheel1"), wheel2 = bg.find("wheel2");
        if (!wheel1 || !wheel2) return;
        // The wheels and the buttons have come to rest.
        double figure = wheel1.child("wheel_ins").rotation() + wheel2.child("wheel_ins").rotation();
        for (auto& b : buttons) figure += b.scaleX() * 1000 + b.x();
        if (!still_.settled(figure, 4)) return;
        auto a = underMarker(s, wheel1, "Q1txt"), b = underMarker(s, wheel2, "Q2txt");
        if (!a || !b) return;
        std::string sign = textOf(bg.child("sign"));
        auto answer = valueOf(std::to_string(*a) + sign + std::to_string(*b));
        if (!answer) {
            s.fail("the sign between the wheels reads '" + sign + "'");
            return;
        }
        Pick pick = pickCarrying(buttons, "txt", *answer);
        if (pick.carrying != 1) {
            s.fail("the buttons carry " + std::to_string(pick.carrying) + " answers to " +
                   std::to_string(*a) + sign + std::to_string(*b));
            return;
        }
        Clip button = pieceToTry(s, pick, erred_);
        bool meantRight = button == pick.right;
        // "Try again" is said once until it ends: a wrong tap waits for the one still heard.
        if (!meantRight && s.hearing("Try again")) return;
        s.newlyHeard();
        if (!s.tap(button)) return;
        pending_ = Tap{button, *answer, meantRight, button.x()};
        wait_ = 2;
    }

    // The number on the one label whose box meets the marker's, as the picture shows them.
    std::optional<int> underMarker(Screen& s, const Clip& wheel, std::string_view labels)
    {
        Rect marker = wheel.child("hit").bounds(Clip());
        std::optional<int> value;
        int under = 0;
        for (auto& l : wheel.child("wheel_ins").child("wheel_txt").childrenNamedLike(labels)) {
            if (!s.seen(l) || !l.bounds(Clip()).intersects(marker)) continue;
            ++under;
            value = numberIn(textOf(l));
        }
        if (under != 1) {
            s.fail(wheel.name() + " shows " + std::to_string(under) + " labels under its marker");
            return std::nullopt;
        }
        return value;
    }

    Stillness<double> still_;
    bool open_ = true, erred_ = false, counted_ = false;
};

const bool registered =
    registerPlayers<WheelOfNumbersPlayer>(games::math::wheelOfNumbersVariants());

}  // namespace
}  // namespace rz::play
