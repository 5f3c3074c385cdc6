// Plays the falling-number games as a child would: reads the number on the falling tile and the
// equations on the crates, and drags across the screen (now and then taps beside the tile) until
// the tile stands over the crate whose equation gives its number, checking that each move takes
// the tile one lane along. With mistakes, the first tile after the guided example is left to fall
// where it starts, which is never its own crate.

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

// A swipe or a tap that should have taken the tile into the lane at `toX`.
struct Move
{
    Clip tile;
    double toX = 0;
    bool tapped = false;
};

class FallingNumbersPlayer : public TurnPlayer<Move>
{
  private:
    struct Crate
    {
        double x = 0;
        std::optional<int> value;
    };

    static Point onScreen(const Clip& c) { return c.parent().localToGlobal(c.position()); }

    // The tile falling in sight: of those the child sees, the one highest up, as the last one
    // may still show its top edge at the bottom as the next comes in.
    static Clip fallingTile(Screen& s)
    {
        Clip best;
        for (const Clip& c : s.findAllNamedLike("shape")) {
            if (c.name().rfind("shape", 0) != 0 || !c.find("txt") || !s.seen(c) || c.alpha() < 0.5)
                continue;
            if (!best || onScreen(c).y < onScreen(best).y) best = c;
        }
        return best;
    }

    // The crates as their copies show them, from the left.
    static std::vector<Crate> crates(Screen& s)
    {
        std::vector<Crate> out;
        for (const Clip& c : s.findAllNamedLike("copy")) {
            if (!c.find("txt") || !s.seen(c)) continue;
            out.push_back({onScreen(c).x, valueOf(textOf(c.find("txt")))});
        }
        std::sort(out.begin(), out.end(), [](const Crate& a, const Crate& b) { return a.x < b.x; });
        return out;
    }

    // What answers the landings comes at any time, also while a move waits to be judged.
    void look(Screen& s) override
    {
        verdict(s, s.newlyHeard());
        Clip t = fallingTile(s);
        if (t && (t != tile_ || onScreen(t).y < lastY_ - 1)) newTile(s, t);
        if (t) lastY_ = onScreen(t).y;
        tileInSight_ = bool(t);
    }

    void newTile(Screen& s, const Clip& t)
    {
        tile_ = t;
        judged_ = false;
        // A tile is the player's own when it meets it near the top, before random input could
        // have steered it.
        owned_ = onScreen(t).y < 0.4 * s.height();
        ++tiles_;
        // The guided example always goes right; with mistakes, the next tile is left alone.
        meantRight_ = !(s.mistakes() && !erred_ && tiles_ > 1);
    }

    void verdict(Screen& s, const std::vector<std::string>& heard)
    {
        for (const std::string& h : heard) {
            bool right = h == rightSound, wrong = h == wrongSound;
            if (!right && !wrong) continue;
            if (!owned_) continue;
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

    // A move is taken at once: the tile stands in the next lane. Only a tile that had fallen
    // too low by the release may stay where it was.
    void judge(Screen& s) override
    {
        Move m = *pending_;
        pending_.reset();
        if (m.tile != tile_ || !tileInSight_) return;
        Point at = onScreen(m.tile);
        if (std::abs(at.x - m.toX) > 1 && at.y < s.height() / 1.3)
            s.fail(m.tapped ? "a tap beside the tile did not move it"
                            : "a swipe did not move the tile");
    }

    void act(Screen& s) override
    {
        if (!tileInSight_ || !owned_ || judged_ || !meantRight_) return;
        const double W = s.width(), H = s.height();
        Point at = onScreen(tile_);
        // Below this a move is no longer taken.
        if (at.y > H / 1.3 - 0.1 * H) return;
        std::optional<int> number = numberIn(textOf(tile_.find("txt")));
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
        if (cover && s.seen(cover)) {
            if (!(hand && s.seen(hand))) return;
            if (!guideShot_) {
                guideShot_ = true;
                s.shot("guide");
            }
        }
        const int towards = target < lane ? -1 : 1;
        const double toX = all[size_t(lane + towards)].x, y = std::max(at.y, 0.3 * H);
        bool made = false, tapped = s.random().real() < 0.25;
        if (tapped) {
            // A tap in the neighbouring lane, beside the tile or lower.
            made = s.tapAt({toX, y});
        } else {
            // A drag across the sky, a little over a ninth of the screen along.
            Point from{at.x - towards * 0.05 * W, y};
            std::vector<Point> path;
            for (int k = 1; k <= 4; ++k) path.push_back({towards * W / 9 * k / 4, 0});
            made = s.dragFromBy(from, path);
        }
        if (!made) return;
        pending_ = Move{tile_, toX, tapped};
        wait_ = 3;
    }

    Clip tile_;
    double lastY_ = 0;
    int tiles_ = 0;
    bool tileInSight_ = false, owned_ = false, judged_ = false, meantRight_ = true, erred_ = false;
    bool guideShot_ = false;
};

const bool registered =
    registerPlayers<FallingNumbersPlayer>(games::math::fallingNumbersVariants());

}  // namespace
}  // namespace rz::play
