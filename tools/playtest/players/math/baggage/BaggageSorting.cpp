// Plays the baggage-sorting games as a child would: once the trucks stand still, takes the
// leftmost bag that is wholly on the screen, works out its sum or difference and drags it onto
// the middle of the truck showing that number; with mistakes, onto another truck first.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/math/baggage/BaggageSorting.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class BaggageSortingPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (pending_) {
            judge(s);
            return;
        }
        if (s.playersTurn()) answering(s);
    }

  private:
    struct Pending
    {
        Clip bag;
        bool meantRight = false;
        int frames = 0;
        bool erred = false;  // the wrong sound was heard
    };

    static bool heardAny(const std::vector<std::string>& names, std::string_view part)
    {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return n.find(part) != std::string::npos; });
    }

    // A right bag is taken off the belt with a chime; a wrong one stays, with the error sound.
    void judge(Screen& s)
    {
        Pending& p = *pending_;
        if (s.busy()) return;
        ++p.frames;
        if (heardAny(s.newlyHeard(), "SfxComputerError3")) p.erred = true;
        if (p.meantRight) {
            if (!p.bag.visible()) {
                s.right();
                pending_.reset();
            } else if (p.frames > 6) {
                s.fail("a bag dropped on the truck of its value was refused");
                pending_.reset();
            }
            return;
        }
        if (!p.bag.visible()) {
            s.fail("a bag dropped on another truck was taken");
            pending_.reset();
        } else if (p.erred) {
            s.wrong();
            pending_.reset();
        } else if (p.frames > 6) {
            s.fail("a bag dropped on another truck made no wrong sound");
            pending_.reset();
        }
    }

    void answering(Screen& s)
    {
        const double W = s.width();
        std::vector<Clip> trucks;
        std::string numbers;
        double where = 0;
        for (const Clip& t : s.findAllNamedLike("truck")) {
            if (!s.seen(t)) continue;
            Rect b = t.bounds(Clip());
            if (b.x < 0 || b.right() > W) return;  // still driving
            trucks.push_back(t);
            numbers += textOf(t.find("txt")) + "|";
            where += b.x + b.y;
        }
        if (trucks.size() != 3 || !still_.settled(where, 4)) return;
        if (numbers != round_) {
            round_ = numbers;
            erred_.clear();
        }
        // The leftmost bag well on the screen, not about to ride off it.
        Clip bag;
        for (const Clip& b : s.findAllNamedLike("box")) {
            if (!b.visible() || !s.seen(b)) continue;
            double middle = b.bounds(Clip()).centre().x;
            if (middle < 0.1 * W || middle > 0.9 * W) continue;
            if (!bag || middle < bag.bounds(Clip()).centre().x) bag = b;
        }
        if (!bag) return;
        std::string text = textOf(bag.find("txt"));
        std::optional<int> value = valueOf(text);
        if (!value) {
            s.fail("a bag shows no sum or difference: " + text);
            return;
        }
        Clip right, wrong;
        int carrying = 0;
        for (const Clip& t : trucks) {
            if (numberIn(textOf(t.find("txt"))) == *value) {
                right = t;
                ++carrying;
            } else if (!wrong) {
                wrong = t;
            }
        }
        if (carrying != 1) {
            s.fail("not exactly one truck shows " + std::to_string(*value));
            return;
        }
        bool tryWrong = s.mistakes() && !erred_.count(text) && wrong;
        Clip onto = tryWrong ? wrong : right;
        Point to = onto.find("hitObj").bounds(Clip()).centre();
        s.newlyHeard();
        if (s.drag(bag, to)) {
            if (tryWrong) erred_.insert(text);
            pending_ = Pending{bag, !tryWrong};
        }
    }

    std::optional<Pending> pending_;
    Stillness<double> still_;
    std::string round_;
    std::set<std::string> erred_;
};

const bool registered =
    registerPlayers<BaggageSortingPlayer>(games::math::baggageSortingVariants());

}  // namespace
}  // namespace rz::play
