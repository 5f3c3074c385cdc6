// Plays the rocket games as a child would: reads the target on the banner, taps the asteroid the
// hand points at, then taps the asteroids on screen whose equation equals the target, the one
// nearest the rocket first; with mistakes, a wrong one before each right one. The game answers a
// tap with the shot, then a chime for a right asteroid, which bursts, or a buzz for a wrong one.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/math/rocket/SpaceRocket.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

// A tap on an asteroid, watched until the game has answered it.
struct Shot
{
    Clip asteroid;
    bool meantRight = false;
    double lowestX = 0;
    int frames = 0;
};

class SpaceRocketPlayer : public TurnPlayer<Shot>
{
  private:
    static std::optional<int> target(Screen& s)
    {
        Clip q = s.findDeep("q_text");
        if (!q || !s.seen(q)) return std::nullopt;
        return numberIn(textOf(q));
    }

    // The asteroids wholly on the screen, nearest the rocket first, with what they equal.
    static std::vector<std::pair<Clip, int>> inSight(Screen& s)
    {
        std::vector<std::pair<Clip, int>> out;
        const Rect screen{0, 0, s.width(), s.height()};
        for (int k = 1; k <= games::math::asteroidCount; ++k) {
            Clip a = s.findDeep("star" + std::to_string(k));
            if (!a || !s.seen(a)) continue;
            Rect b = a.bounds(Clip());
            if (b.x < screen.x || b.x + b.w > screen.w || b.y < 0 || b.y + b.h > screen.h) continue;
            std::optional<int> v = valueOf(textOf(a));
            if (v) out.emplace_back(a, *v);
        }
        std::sort(out.begin(), out.end(),
                  [](const auto& l, const auto& r) { return l.first.x() < r.first.x(); });
        return out;
    }

    void act(Screen& s) override
    {
        std::optional<int> t = target(s);
        if (!t) return;
        std::vector<std::pair<Clip, int>> seen = inSight(s);
        // The hand points at the first asteroid to shoot.
        Clip hand = s.findDeep("hand1");
        if (hand && s.seen(hand)) {
            for (auto& [a, v] : seen) {
                if (a.bounds(Clip()).contains(hand.position())) {
                    fire(s, a, v == *t);
                    return;
                }
            }
            return;
        }
        if (s.mistakes() && !erred_) {
            for (auto& [a, v] : seen) {
                if (v != *t && fire(s, a, false)) return;
            }
        }
        for (auto& [a, v] : seen) {
            if (v == *t && fire(s, a, true)) return;
        }
    }

    bool fire(Screen& s, const Clip& a, bool meantRight)
    {
        if (!s.tap(a)) return false;
        s.newlyHeard();
        pending_ = Shot{a, meantRight, a.x()};
        return true;
    }

    // A shot is answered on the screen: a right asteroid bursts and is gone, a wrong one jumps
    // back against its flight and shakes; and, where there is sound, by a chime or a buzz.
    void judge(Screen& s) override
    {
        Shot& p = *pending_;
        ++p.frames;
        bool chime = false, buzz = false;
        for (const std::string& h : s.newlyHeard()) {
            chime |= h.find("SfxWindChime4") != std::string::npos;
            buzz |= h.find("SfxComputerError3") != std::string::npos;
        }
        p.lowestX = std::min(p.lowestX, p.asteroid.x());
        const bool burst = !p.asteroid.visible(), shaken = p.asteroid.x() > p.lowestX + 4;
        if (burst || chime) {
            if (!p.meantRight)
                s.fail("a wrong asteroid was taken as right");
            else if (!burst && p.frames > 3)
                s.fail("a right asteroid did not burst");
            else if (!burst)
                return;
            else
                s.right();
            erred_ = false;
            answered();
            return;
        }
        if (shaken || buzz) {
            if (p.meantRight)
                s.fail("a right asteroid was refused");
            else
                s.wrong();
            erred_ = true;
            answered();
            return;
        }
        if (p.frames >= 16) {
            s.fail(p.meantRight ? "a right asteroid took the tap and did nothing"
                                : "a wrong asteroid took the tap and did nothing");
            pending_.reset();
        }
    }

    // A child watches the burst or the shake, and the friend's face, before the next tap.
    void answered()
    {
        pending_.reset();
        wait_ = lookAfterShot;
    }

    static constexpr int lookAfterShot = 24;
    bool erred_ = false;
};

const bool registered = registerPlayers<SpaceRocketPlayer>(games::math::spaceRocketVariants());

}  // namespace
}  // namespace rz::play
