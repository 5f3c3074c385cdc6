// Plays the falling-number games as a child would: reads the number on the falling tile and the
// equations on the crates, and swipes (now and then taps beside the tile) until the tile stands
// over the crate whose equation gives its number. With mistakes, the first tile after the guided
// example is left to fall where it starts, which is never its own crate.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/falling/FallingNumbers.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

constexpr std::string_view rightSound = "SfxWindChime4.mp3", wrongSound = "Try again_Tovian.mp3";

class FallingNumbersPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        std::vector<std::string> heard = s.newlyHeard();
        bool turn = s.playersTurn();
        if (!turn && !s.busy()) {
            // Random input, or the wait after it: what answers moves the player did not make is
            // not its own.
            owned_ = false;
            return;
        }
        if (owned_) verdict(s, heard);
        if (!turn) return;
        Clip t = fallingTile(s);
        if (t && (t != tile_ || t.y() < lastY_ - 1)) newTile(s, t);
        if (t) lastY_ = t.y();
        if (t && owned_ && !judged_ && meantRight_) steer(s, t);
    }

  private:
    struct Crate
    {
        double x = 0;
        std::optional<int> value;
    };

    // The tile falling in sight: of those the child sees, the one highest up, as the last one
    // may still show its top edge at the bottom as the next comes in.
    static Clip fallingTile(Screen& s)
    {
        Clip best;
        for (const Clip& c : s.findAllNamedLike("shape")) {
            if (c.name().rfind("shape", 0) != 0 || !c.find("txt") || !s.seen(c) || c.alpha() < 0.5)
                continue;
            if (!best || c.localToGlobal({0, 0}).y < best.localToGlobal({0, 0}).y) best = c;
        }
        return best;
    }

    // The crates as their copies show them, from the left.
    static std::vector<Crate> crates(Screen& s)
    {
        std::vector<Crate> out;
        for (const Clip& c : s.findAllNamedLike("copy")) {
            if (!c.find("txt") || !s.seen(c)) continue;
            Point at = c.parent().localToGlobal(c.position());
            out.push_back({at.x, valueOf(textOf(c.find("txt")))});
        }
        std::sort(out.begin(), out.end(), [](const Crate& a, const Crate& b) { return a.x < b.x; });
        return out;
    }

    void newTile(Screen& s, const Clip& t)
    {
        tile_ = t;
        judged_ = false;
        // A tile is the player's own when it meets it near the top, before it could be steered
        // by anyone else.
        owned_ = t.localToGlobal({0, 0}).y < 0.4 * s.height();
        ++tiles_;
        // The guided example always goes right; with mistakes, the next tile is left alone.
        meantRight_ = !(s.mistakes() && !erred_ && tiles_ > 1);
    }

    void verdict(Screen& s, const std::vector<std::string>& heard)
    {
        for (const std::string& h : heard) {
            bool right = h == rightSound, wrong = h == wrongSound;
            if (!right && !wrong) continue;
            if (judged_) {
                s.fail("a tile was judged twice");
                return;
            }
            judged_ = true;
            if (right != meantRight_) {
                s.fail(right ? "a tile in a wrong crate was taken as right"
                             : "a tile in its own crate was refused");
                return;
            }
            if (right) {
                s.right();
            } else {
                s.wrong();
                erred_ = true;
            }
        }
    }

    void steer(Screen& s, const Clip& t)
    {
        const double W = s.width(), H = s.height();
        Point at = t.parent().localToGlobal(t.position());
        // Below this a move is no longer taken.
        if (at.y > H / 1.3 - 0.05 * H) return;
        std::optional<int> number = numberIn(textOf(t.find("txt")));
        std::vector<Crate> all = crates(s);
        if (!number || all.size() != 3) return;
        int target = -1, lane = 0, carrying = 0;
        for (int k = 0; k < 3; ++k) {
            if (all[size_t(k)].value == *number) {
                target = k;
                ++carrying;
            }
            if (std::abs(all[size_t(k)].x - at.x) < std::abs(all[size_t(lane)].x - at.x)) lane = k;
        }
        if (carrying != 1) {
            s.fail("not exactly one crate gives the tile's number");
            owned_ = false;
            return;
        }
        if (target == lane) return;
        // The guided example waits at rest under the dim cover for its move, with the hand
        // showing the way.
        Clip cover = s.findDeep("blackScreen"), hand = s.findDeep("TapHand");
        if (cover && s.seen(cover) && !(hand && s.seen(hand))) return;
        const double towards = target < lane ? -1 : 1;
        if (s.random().real() < 0.25) {
            // A tap in the neighbouring lane, beside the tile or lower.
            s.tapAt({all[size_t(lane + int(towards))].x, std::max(at.y, 0.3 * H)});
        } else {
            Point from{at.x - towards * 0.05 * W, std::max(at.y, 0.3 * H)};
            std::vector<Point> path;
            for (int k = 1; k <= 4; ++k) path.push_back({towards * W / 9 * k / 4, 0});
            s.dragFromBy(from, path);
        }
        s.wait(3);
    }

    Clip tile_;
    double lastY_ = 0;
    int tiles_ = 0;
    bool owned_ = false, judged_ = false, meantRight_ = true, erred_ = false;
};

const bool registered =
    registerPlayers<FallingNumbersPlayer>(games::math::fallingNumbersVariants());

}  // namespace
}  // namespace rz::play
