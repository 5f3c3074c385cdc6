// Plays the monsters-and-trucks games as a child would: once the trucks stand still, reads the
// number on a waiting monster, works out which truck's sum or difference equals it and drags the
// monster onto that truck; with mistakes, onto another truck first in each round.

#include <optional>
#include <string>
#include <vector>

#include "games/math/trucks/MonstersAndTrucks.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class MonstersAndTrucksPlayer : public TurnPlayer<Drop>
{
  private:
    bool ready(Screen& s) override { return !s.busy(); }

    // A monster taken boards its truck and is gone; one refused is back where it was picked up.
    void judge(Screen& s) override
    {
        Drop d = *pending_;
        pending_.reset();
        still_.restart();
        if (reportDrop(s, d, "monster")) erred_ = true;
    }

    void act(Screen& s) override
    {
        std::vector<Clip> trucks, monsters;
        for (auto& c : s.findAllNamedLike("truck")) {
            if (c.find("car")) trucks.push_back(c);
        }
        for (auto& c : s.findAllNamedLike("monster")) {
            if (c.find("mon") && c.visible()) monsters.push_back(c);
        }
        if (trucks.size() != 3 || monsters.empty()) return;
        // The trucks drive in and stop; the monsters can be picked up once all stand.
        double at = 0;
        std::string key;
        for (auto& t : trucks) {
            if (!s.seen(t)) return;
            at += t.x() + t.y();
            key += textOf(t) + "|";
        }
        for (auto& m : monsters) at += m.x() + m.y();
        if (!still_.settled(at, 6)) return;
        if (key != round_) {
            round_ = key;
            erred_ = false;
        }
        Clip monster;
        std::optional<int> number;
        for (auto& m : monsters) {
            if (!s.seen(m)) continue;
            number = numberIn(textOf(m));
            monster = m;
            break;
        }
        if (!monster) return;
        if (!number) {
            s.fail("a monster shows no number");
            return;
        }
        Clip right, wrong;
        int carrying = 0;
        for (auto& t : trucks) {
            if (valueOf(textOf(t)) == *number) {
                right = t;
                ++carrying;
            } else if (!wrong) {
                wrong = t;
            }
        }
        if (carrying != 1) {
            s.fail("not exactly one truck carries " + std::to_string(*number));
            return;
        }
        Clip target = s.mistakes() && !erred_ && wrong ? wrong : right;
        Clip zone = target.find("car").find("hittest");
        if (!zone) {
            s.fail("a truck has no place to take a monster");
            return;
        }
        Point home = monster.position();
        if (s.drag(monster, zone.bounds(Clip()).centre())) {
            pending_ = Drop{monster, home, target == right};
            wait_ = 12;
        }
    }

    Stillness<double> still_;
    std::string round_;
    bool erred_ = false;
};

const bool registered =
    registerPlayers<MonstersAndTrucksPlayer>(games::math::monstersAndTrucksVariants());

}  // namespace
}  // namespace rz::play
