// Plays the planet-orbit game as a child would: reads the sun's number and the planets' numbers,
// works out which of the planets still outside make up what the orbit lacks, and drags them one
// by one onto the empty places of the orbit. A planet that will not come along (in the guided
// first round only two do) is left for another. With mistakes, it first puts in a planet that
// leaves no way to the sun's number, and takes it out again.

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/math/planet/SpaceNumbers.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Seen
{
    int target = 0, sum = 0;
    std::vector<Clip> outside, inside, emptyPlaces;
    bool turning = false;
};

int numberOf(const Clip& c)
{
    return numberIn(textOf(c.find("txt"))).value_or(0);
}

// The planets among `planets` whose numbers add up to `wanted`, fewest first; empty when none do.
std::vector<Clip> making(const std::vector<Clip>& planets, int wanted)
{
    const size_t n = planets.size();
    std::optional<std::vector<Clip>> best;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        std::vector<Clip> pick;
        int sum = 0;
        for (size_t k = 0; k < n; ++k) {
            if (mask & (1u << k)) {
                pick.push_back(planets[k]);
                sum += numberOf(planets[k]);
            }
        }
        if (sum == wanted && (!best || pick.size() < best->size())) best = pick;
    }
    return best.value_or(std::vector<Clip>{});
}

class SpaceNumbersPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        std::optional<Seen> seen = look(s);
        if (!seen) return;
        if (seen->turning) {
            // The drop that turned the orbit was taken; nothing of it is left to judge.
            pending_.reset();
            if (!counted_) {
                counted_ = true;
                s.right();
            }
            return;
        }
        if (pending_) {
            judge(s);
            return;
        }
        if (!still_.settled(seen->outside.size() * 100 + seen->inside.size(), 4)) return;
        play(s, *seen);
    }

  private:
    std::optional<Seen> look(Screen& s)
    {
        Clip sun = s.findDeep("Sun");
        Clip orbit = s.findDeep("Orbit");
        if (!sun || !orbit || !s.seen(sun)) return std::nullopt;
        std::optional<int> n = numberIn(textOf(sun.find("txt")));
        if (!n) return std::nullopt;
        Seen out;
        out.target = *n;
        out.turning = std::abs(orbit.rotation()) > 0.01;
        if (*n != target_) {
            // A new round: everything learnt about the last one is forgotten.
            target_ = *n;
            pending_.reset();
            refused_.clear();
            erred_ = false;
            counted_ = false;
        }
        for (const Clip& c : orbit.children()) {
            if (!s.seen(c)) continue;
            if (c.name().find("option") != std::string::npos) out.outside.push_back(c);
            if (c.name().find("earth") != std::string::npos) {
                out.inside.push_back(c);
                out.sum += numberOf(c);
            }
        }
        // A place is empty where its mark shows and no planet covers it.
        for (const Clip& m : orbit.children()) {
            if (m.name().find("mark") == std::string::npos || !s.seen(m)) continue;
            bool covered = false;
            for (const Clip& p : out.inside) {
                covered |= std::hypot(p.x() - m.x(), p.y() - m.y()) < 1;
            }
            if (!covered) out.emptyPlaces.push_back(m);
        }
        return out;
    }

    void play(Screen& s, const Seen& seen)
    {
        std::vector<Clip> movable;
        for (const Clip& p : seen.outside) {
            if (!refused_.contains(p.name())) movable.push_back(p);
        }
        const int lacking = seen.target - seen.sum;
        std::vector<Clip> plan = lacking > 0 ? making(movable, lacking) : std::vector<Clip>{};
        if (plan.empty() || seen.emptyPlaces.size() < plan.size()) {
            if (seen.inside.empty()) {
                s.fail("no planets make the sun's number");
                return;
            }
            takeOut(s, seen.inside.back());
            return;
        }
        // With mistakes, once a round the child moves freely: first a planet that leads nowhere.
        if (s.mistakes() && !erred_ && seen.inside.empty() && !s.findDeep("TapHand").visible()) {
            erred_ = true;
            for (const Clip& p : movable) {
                std::vector<Clip> rest;
                for (const Clip& q : movable) {
                    if (q != p) rest.push_back(q);
                }
                if (making(rest, lacking - numberOf(p)).empty()) {
                    putIn(s, p, seen.emptyPlaces.front());
                    return;
                }
            }
        }
        putIn(s, plan.front(), seen.emptyPlaces.front());
    }

    void putIn(Screen& s, const Clip& planet, const Clip& place)
    {
        Point home = planet.position();
        if (s.drag(planet, place.bounds(Clip()).centre())) {
            pending_ = Drop{planet, home, true};
            wait_ = 8;
            still_.restart();
        }
    }

    void takeOut(Screen& s, const Clip& slot)
    {
        Point at = slot.bounds(Clip()).centre();
        double away = 0.3 * s.height();
        Point to{at.x + (at.x < s.width() / 2 ? -away : away), at.y};
        if (s.drag(slot, to)) {
            wait_ = 8;
            still_.restart();
        }
    }

    // A planet taken vanishes into the orbit; one that would not come is where it was.
    void judge(Screen& s)
    {
        const Drop d = *pending_;
        pending_.reset();
        if (d.taken()) return;
        if (!d.back()) {
            s.fail("a planet let go over an empty place is neither in the orbit nor at home");
            return;
        }
        refused_.insert(d.piece.name());
    }

    std::optional<Drop> pending_;
    Stillness<size_t> still_;
    std::set<std::string> refused_;
    int target_ = 0, wait_ = 0;
    bool erred_ = false, counted_ = false;
};

const bool registered = registerPlayers<SpaceNumbersPlayer>(games::math::spaceNumbersVariants());

}  // namespace
}  // namespace rz::play
