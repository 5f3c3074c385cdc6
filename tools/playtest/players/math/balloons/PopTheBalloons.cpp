// Plays the balloon games as a child would: reads the number in the heading, works out each
// balloon's sum or difference and pops every balloon that makes the number; with mistakes, one
// balloon that does not make it first in each round.

#include <optional>
#include <string>
#include <vector>

#include "games/math/balloons/PopTheBalloons.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Press
{
    Clip balloon;
    bool meantRight = false;
    int frames = 0;
};

class PopTheBalloonsPlayer : public TurnPlayer<Press>
{
  private:
    void look(Screen& s) override
    {
        for (const std::string& f : s.newlyHeard()) {
            if (f.find("BalloonBurst") != std::string::npos) popHeard_ = true;
            if (f.find("Whistle5") != std::string::npos) whistleHeard_ = true;
        }
    }

    // A right balloon pops at once with a bang; a wrong one whistles and is gone once it has let
    // its air out.
    void judge(Screen& s) override
    {
        Press& p = *pending_;
        ++p.frames;
        bool gone = !p.balloon.visible();
        if (p.meantRight) {
            if (whistleHeard_) {
                s.fail("a balloon that makes the number whistled");
            } else if (gone && popHeard_) {
                s.right();
            } else if (p.frames > 24) {
                s.fail("a balloon that makes the number did not pop");
            } else {
                return;
            }
        } else {
            if (popHeard_) {
                s.fail("a balloon that does not make the number popped");
            } else if (gone && whistleHeard_) {
                s.wrong();
                erred_ = true;
            } else if (gone && p.frames < 4) {
                s.fail("a wrong balloon vanished without letting its air out");
            } else if (p.frames > 96) {
                s.fail("a wrong balloon neither whistled nor went");
            } else {
                return;
            }
        }
        pending_.reset();
        still_.restart();
    }

    void act(Screen& s) override
    {
        Clip heading = s.findDeep("Problem");
        if (!heading || !s.seen(heading)) return;
        std::string asked = textOf(heading.find("queText"));
        if (asked.size() < 2 || asked.substr(asked.size() - 2) != " ?") return;
        std::optional<int> target = numberIn(asked.substr(0, asked.size() - 2));
        if (!target) return;
        std::vector<Clip> balloons;
        std::string key = asked;
        double where = heading.y();
        for (const Clip& c : s.findAllNamedLike("Balloon")) {
            if (!c.name().starts_with("Balloon") || !c.visible()) continue;
            Clip text = c.find("Inside1");
            text = text ? text.find("Inside2") : Clip();
            text = text ? text.find("balloonText") : Clip();
            if (!text) continue;
            balloons.push_back(c);
            key += "|" + textOf(text);
            where += c.x() + c.y();
        }
        if (balloons.empty() || !still_.settled(where, 6)) return;
        // A round begins with all its balloons up.
        if (balloons.size() == games::math::balloonCount && key != round_) {
            round_ = key;
            erred_ = false;
        }
        Clip right, wrong;
        for (const Clip& c : balloons) {
            std::optional<int> v = valueOf(textOf(c.at("Inside1.Inside2.balloonText")));
            if (!v) {
                s.fail("a balloon shows no sum: " + textOf(c.at("Inside1.Inside2.balloonText")));
                return;
            }
            if (*v == *target && !right) right = c;
            if (*v != *target && !wrong) wrong = c;
        }
        if (!right) return;  // the round is won: the balloons fly away
        Clip chosen = s.mistakes() && !erred_ && wrong ? wrong : right;
        popHeard_ = whistleHeard_ = false;
        if (s.tap(chosen)) pending_ = Press{chosen, chosen == right};
    }

    Stillness<double> still_;
    std::string round_;
    bool erred_ = false, popHeard_ = false, whistleHeard_ = false;
};

const bool registered =
    registerPlayers<PopTheBalloonsPlayer>(games::math::popTheBalloonsVariants());

}  // namespace
}  // namespace rz::play
