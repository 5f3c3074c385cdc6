// Plays the jelly games as a child would: reads the number in the heading, works out the sum or
// difference on each falling jelly, and splats one that equals the number; with mistakes asked
// for, it taps one that does not first in each round. A splatted jelly vanishes, a wrong one shakes
// on and "Try again" is heard.

#include <optional>
#include <string>

#include "games/math/jellies/SplatTheJellies.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Splat
{
    Clip jelly;
    bool meantRight = false;
};

// The number the heading asks for: the last whole number in its text.
std::optional<int> targetIn(const std::string& heading)
{
    size_t end = heading.find_last_of("0123456789");
    if (end == std::string::npos) return {};
    size_t begin = heading.find_last_not_of("0123456789", end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return numberIn(heading.substr(begin, end - begin + 1));
}

class SplatTheJelliesPlayer : public TurnPlayer<Splat>
{
  private:
    bool ready(Screen& s) override
    {
        Clip head = s.findDeep("head");
        return head && s.seen(head);
    }

    void judge(Screen& s) override
    {
        const Splat& p = *pending_;
        bool gone = !p.jelly.visible();
        if (p.meantRight && gone) {
            s.right();
        } else if (!p.meantRight && !gone) {
            bool heard = false;
            for (const std::string& name : s.heard())
                if (name.find("Try again") != std::string::npos) heard = true;
            if (!heard) s.fail("a wrong jelly was tapped and \"Try again\" was never heard");
            s.wrong();
        } else {
            s.fail(p.meantRight ? "a right jelly was tapped and not splatted"
                                : "a wrong jelly was tapped and splatted");
        }
        pending_.reset();
    }

    void act(Screen& s) override
    {
        std::string heading = textOf(s.findDeep("head"));
        std::optional<int> target = targetIn(heading);
        if (!target) {
            s.fail("the heading names no number");
            return;
        }
        if (heading != round_) {
            round_ = heading;
            erred_ = false;
        }
        const double H = s.height();
        Clip right, wrong;
        for (const Clip& j : s.findAllNamedLike("jelly")) {
            // Only a jelly well in sight and not fading out with the round.
            if (!s.seen(j) || j.alpha() < 0.99) continue;
            Rect b = j.bounds(Clip());
            if (b.y < 0 || b.y + b.h > 0.95 * H) continue;
            std::optional<int> v = valueOf(textOf(j.find("txt")));
            if (!v) {
                s.fail("a falling jelly shows no expression");
                return;
            }
            Clip& slot = *v == *target ? right : wrong;
            if (!slot || j.y() > slot.y()) slot = j;
        }
        Clip jelly = s.mistakes() && !erred_ && wrong ? wrong : right;
        if (!jelly) return;
        if (s.tap(jelly)) {
            if (jelly == wrong) erred_ = true;
            pending_ = Splat{jelly, jelly == right};
            wait_ = 3;
        }
    }

    std::string round_;
    bool erred_ = false;
};

const bool registered =
    registerPlayers<SplatTheJelliesPlayer>(games::math::splatTheJelliesVariants());

}  // namespace
}  // namespace rz::play
