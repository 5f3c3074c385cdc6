// Plays the truck-loading games as a child would. Once the truck stands, it reads the target off
// the board and the numbers off the crates. In the first round it follows the hand: it drags the
// crate the hand starts from, and taps Go when the hand taps it. Later it loads crates that add up
// to the target, taking crates back off the truck when what is loaded cannot be made up to it,
// and taps Go; with mistakes, it first sends the truck off with one crate alone.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/loading/LoadingTruck.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Crate
{
    Clip clip;
    int number = 0;
};

// Crates whose numbers add up to `sum`, at most `room` of them, fewest first.
std::vector<Crate> making(const std::vector<Crate>& from, int sum, int room)
{
    const size_t n = from.size();
    for (int count = 1; count <= room; ++count) {
        for (size_t a = 0; a < n; ++a) {
            if (count == 1) {
                if (from[a].number == sum) return {from[a]};
                continue;
            }
            for (size_t b = a + 1; b < n; ++b) {
                if (count == 2) {
                    if (from[a].number + from[b].number == sum) return {from[a], from[b]};
                    continue;
                }
                for (size_t c = b + 1; c < n; ++c) {
                    if (from[a].number + from[b].number + from[c].number == sum)
                        return {from[a], from[b], from[c]};
                }
            }
        }
    }
    return {};
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

class LoadingTruckPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (s.busy()) return;
        Clip truck = s.findDeep("truck");
        if (!truck || !s.seen(truck)) return;
        Clip body = truck.find("monster");
        if (go_) {
            judge(s, body);
            return;
        }
        if (!still_.settled(truck.x(), 6)) return;
        std::optional<int> target = targetOn(s.findDeep("pallet"));
        std::vector<Crate> shelf = crates(s, s.findAllNamedLike("option"));
        if (!target || shelf.empty()) return;
        // Each round's target differs from the one before.
        if (*target != target_) newRound(s, *target);
        if (guided_) {
            following(s, shelf, truck);
        } else {
            loading(s, shelf, truck, *target);
        }
    }

  private:
    static std::optional<int> targetOn(const Clip& pallet)
    {
        if (!pallet) return std::nullopt;
        std::string text = textOf(pallet);
        size_t at = text.find("make");
        if (at == std::string::npos) return std::nullopt;
        return numberIn(text.substr(at + 4));
    }

    std::vector<Crate> crates(Screen& s, const std::vector<Clip>& clips) const
    {
        std::vector<Crate> out;
        for (const Clip& c : clips) {
            if (!c.visible() || !s.seen(c)) continue;
            if (auto n = numberIn(textOf(c))) out.push_back({c, *n});
        }
        return out;
    }

    std::vector<Crate> loaded(Screen& s, const Clip& truck) const
    {
        std::vector<Clip> slots;
        for (std::string_view name : {"box1", "box2", "box3"}) slots.push_back(truck.find(name));
        return crates(s, slots);
    }

    void newRound(Screen& s, int target)
    {
        target_ = target;
        Clip hand = s.findDeep("TapHand");
        guided_ = hand && s.seen(hand);
        erred_ = false;
    }

    // The first round: the hand starts each stroke at the crate to load, then taps Go.
    void following(Screen& s, const std::vector<Crate>& shelf, const Clip& truck)
    {
        Clip hand = s.findDeep("TapHand");
        if (!hand || !s.seen(hand)) return;
        Clip go = s.findDeep("GoButton");
        Point at = hand.position();
        if (go && distance(at, go.position()) < go.height()) {
            tapGo(s, go, true);
            return;
        }
        for (const Crate& c : shelf) {
            Point from{c.clip.x(), c.clip.y() + 0.4 * c.clip.height()};
            if (distance(at, from) < 0.05 * s.height()) {
                dragOnto(s, c.clip, truck.find("Hitplace"));
                return;
            }
        }
    }

    void loading(Screen& s, const std::vector<Crate>& shelf, const Clip& truck, int target)
    {
        std::vector<Crate> load = loaded(s, truck);
        int sum = 0;
        for (const Crate& c : load) sum += c.number;
        Clip go = s.findDeep("GoButton");
        if (!go || go.currentFrame() != 1) return;
        if (s.mistakes() && !erred_) {
            // One crate alone never makes the target.
            if (load.size() == 1) {
                tapGo(s, go, false);
            } else if (!load.empty()) {
                unload(s, load.front().clip);
            } else {
                dragOnto(s, shelf.front().clip, truck.find("Hitplace"));
            }
            return;
        }
        if (!load.empty() && sum == target) {
            tapGo(s, go, true);
            return;
        }
        int room = games::math::truckSlots - int(load.size());
        std::vector<Crate> more =
            sum < target ? making(shelf, target - sum, room) : std::vector<Crate>{};
        if (!more.empty()) {
            dragOnto(s, more.front().clip, truck.find("Hitplace"));
        } else if (!load.empty()) {
            unload(s, load.front().clip);
        } else {
            s.fail("no crates on the shelf add up to " + std::to_string(target));
        }
    }

    void dragOnto(Screen& s, const Clip& piece, const Clip& zone)
    {
        if (!zone) {
            s.fail("the truck has no place to take a crate");
            return;
        }
        if (s.drag(piece, zone.bounds(Clip()).centre())) wait_ = 20;
        still_.restart();
    }

    void unload(Screen& s, const Clip& slot)
    {
        Clip shelf = s.findDeep("Hitplace2");
        if (!shelf) {
            s.fail("there is no shelf to put a crate back on");
            return;
        }
        if (s.drag(slot, shelf.bounds(Clip()).centre())) wait_ = 20;
        still_.restart();
    }

    void tapGo(Screen& s, const Clip& go, bool meantRight)
    {
        if (!s.tap(go)) return;
        go_ = meantRight;
        wait_ = 3;
        waited_ = 0;
    }

    // The truck's face answers: a grin for a right load, a sigh for a wrong one.
    void judge(Screen& s, const Clip& body)
    {
        auto label = body ? body.currentLabel() : std::nullopt;
        bool right = label == "cheer", wrong = label == "droop";
        if (!right && !wrong) {
            if (++waited_ > 48) {
                s.fail("the truck did not answer the Go button");
                go_.reset();
            }
            return;
        }
        if (right != *go_) {
            s.fail(*go_ ? "a load that makes the target was refused"
                        : "a load that misses the target was taken");
        } else if (right) {
            s.right();
        } else {
            s.wrong();
            erred_ = true;
        }
        go_.reset();
        wait_ = right ? 24 : 36;
        still_.restart();
    }

    std::optional<bool> go_;
    Stillness<double> still_;
    int target_ = 0, wait_ = 0, waited_ = 0;
    bool guided_ = false, erred_ = false;
};

const bool registered = registerPlayers<LoadingTruckPlayer>(games::math::loadingTruckVariants());

}  // namespace
}  // namespace rz::play
