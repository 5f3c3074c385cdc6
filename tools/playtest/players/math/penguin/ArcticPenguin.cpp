// Plays the penguin games as a child would: reads the column sum on the board (the digits blown
// into place and the drawn sign), works out the result's ones digit and then its tens digit, and
// drags the bubble that carries each to the blank that waits for it; with mistakes, a wrong bubble
// first in each problem.

#include <optional>
#include <string>
#include <vector>

#include "games/math/penguin/ArcticPenguin.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Pending
{
    Drop drop;
    bool ones = true;
    int frames = 0;
};

class ArcticPenguinPlayer : public TurnPlayer<Pending>
{
  private:
    bool ready(Screen& s) override { return !s.busy(); }

    // A digit shown in a clip's "txt", when the clip is seen.
    static std::optional<int> digitOf(Screen& s, const Clip& c)
    {
        if (!c || !s.seen(c)) return std::nullopt;
        return numberIn(textOf(c.find("txt")));
    }

    // Where the blank that waits shows itself: its marker, or the open blank itself.
    static Clip waitingPlace(Screen& s, std::string_view marker, std::string_view blank)
    {
        Clip m = s.findDeep(marker);
        if (m && s.seen(m)) return m;
        Clip b = s.findDeep(blank);
        if (b && s.seen(b) && textOf(b.find("txt")).empty()) return b;
        return {};
    }

    static bool onesDone(Screen& s) { return digitOf(s, s.findDeep("o1buBoB3")).has_value(); }

    void judge(Screen& s) override
    {
        Pending& p = *pending_;
        ++p.frames;
        bool tryAgain = false;
        for (const std::string& h : s.newlyHeard()) tryAgain |= h == "Try again_Tovian.mp3";
        heardTryAgain_ |= tryAgain;
        if (p.drop.meantRight) {
            // Taken and kept: the bubble stays away from the panel.
            if (p.frames < 4) return;
            if (!p.drop.taken() || heardTryAgain_) {
                s.fail(p.ones ? "the right ones digit was refused"
                              : "the right tens digit was refused");
            } else {
                s.right();
            }
        } else {
            if (!heardTryAgain_) {
                if (p.frames > 12) s.fail("a wrong digit was not answered with \"Try again\"");
                return;
            }
            if (p.drop.taken() || !p.drop.back()) return;
            s.wrong();
            erred_ = true;
        }
        pending_.reset();
        still_.restart();
    }

    void act(Screen& s) override
    {
        Clip panel = s.findDeep("panel");
        if (!panel || !s.seen(panel) || panel.currentLabel() != "open") return;
        std::optional<int> tens = digitOf(s, s.findDeep("o1buBoU1")),
                           ones = digitOf(s, s.findDeep("o1buBoU2")),
                           lower = digitOf(s, s.findDeep("o1buBoD2"));
        Clip sign = s.findDeep("sign");
        if (!tens || !ones || !lower || !sign || !s.seen(sign)) return;
        std::vector<Clip> bubbles;
        std::string key = textOf(s.findDeep("o1buBoU1").find("txt")) + "|" + std::to_string(*ones) +
                          "|" + std::to_string(*lower);
        double figure = 0;
        for (int k = 1; k <= 4; ++k) {
            Clip b = s.findDeep("jp" + std::to_string(k));
            if (!b) return;
            if (s.seen(b)) bubbles.push_back(b);
            key += "|" + textOf(b.find("txt"));
            Rect r = b.bounds(s.stage());
            figure += r.x + 3 * r.y + 7 * r.w;
        }
        if (!still_.settled(figure, 6)) return;
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        const bool plus = sign.currentLabel() == "plus";
        const bool needOnes = !onesDone(s);
        int value = needOnes ? (plus ? *ones + *lower : *ones - *lower) : *tens;
        Clip target =
            needOnes ? waitingPlace(s, "ch1", "o1buBoB3") : waitingPlace(s, "ch2", "o1buBoB2");
        if (!target) return;
        Pick pick = pickCarrying(bubbles, "txt", value);
        if (pick.carrying != 1) {
            s.fail("not exactly one bubble carries the digit " + std::to_string(value));
            return;
        }
        Clip bubble = pieceToTry(s, pick, erred_);
        Point home = bubble.position();
        if (s.drag(bubble, target.bounds(s.stage()).centre())) {
            pending_ = Pending{Drop{bubble, home, bubble == pick.right}, needOnes};
            heardTryAgain_ = false;
            s.newlyHeard();
            wait_ = 2;
        }
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false, heardTryAgain_ = false;
};

const bool registered = registerPlayers<ArcticPenguinPlayer>(games::math::arcticPenguinVariants());

}  // namespace
}  // namespace rz::play
