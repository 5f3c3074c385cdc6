// Plays the rainy-day games as a child would: reads the problem in the friend's bubble, works it
// out and taps the umbrella that carries the answer once the umbrellas have grown in and stand
// still; with mistakes, another umbrella first. The friend's pose tells how the tap was taken:
// it cheers at a right umbrella and droops at a wrong one.

#include <optional>
#include <string>
#include <vector>

#include "games/math/rainy/RainyDay.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct UmbrellaTap
{
    bool meantRight = false;
    int frames = 0;
};

class RainyDayPlayer : public TurnPlayer<UmbrellaTap>
{
  private:
    bool ready(Screen& s) override { return !s.busy(); }

    void judge(Screen& s) override
    {
        UmbrellaTap& t = *pending_;
        ++t.frames;
        Clip friendClip = s.findDeep("player");
        auto pose = friendClip ? friendClip.currentLabel() : std::nullopt;
        bool cheered = pose == "right", drooped = pose == "wrong";
        if (!cheered && !drooped) {
            if (t.frames > 24) {
                s.fail("the friend did not answer a tapped umbrella");
                pending_.reset();
            }
            return;
        }
        if (t.meantRight && drooped) {
            s.fail("the right umbrella was refused");
        } else if (!t.meantRight && cheered) {
            s.fail("a wrong umbrella was taken as right");
        } else if (cheered) {
            s.right();
        } else {
            s.wrong();
            erred_ = true;
        }
        pending_.reset();
        still_.restart();
    }

    void act(Screen& s) override
    {
        Clip friendClip = s.findDeep("player");
        if (!friendClip || !s.seen(friendClip) || friendClip.currentLabel() != "idle") return;
        for (const char* busy : {"starAnim", "victoryAnimation", "confity"}) {
            if (Clip c = s.findDeep(busy); c && s.seen(c)) return;
        }
        std::string problem = textOf(friendClip.find("idle").find("txt"));
        std::optional<int> answer = valueOf(problem);
        if (!answer) return;
        std::vector<Clip> umbrellas;
        double where = 0;
        std::string key = problem;
        for (int k = 1; k <= 4; ++k) {
            Clip u = s.findDeep("umbrella" + std::to_string(k));
            if (!u || !s.seen(u)) return;
            umbrellas.push_back(u);
            where += u.x() + 1000 * u.scaleX();
            key += "|" + textOf(u.find("txt"));
        }
        // They take taps once all four have grown in.
        if (!still_.settled(where, 6)) return;
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(umbrellas, "txt", *answer);
        if (pick.carrying != 1) {
            s.fail(std::to_string(pick.carrying) + " umbrellas carry the answer to " + problem);
            return;
        }
        Clip u = pieceToTry(s, pick, erred_);
        if (s.tap(u)) pending_ = UmbrellaTap{u == pick.right};
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered = registerPlayers<RainyDayPlayer>(games::math::rainyDayVariants());

}  // namespace
}  // namespace rz::play
