// Plays the running-monsters games as a child would: reads the numbers the two monsters hold up,
// adds them and taps the sign that shows the sum; with mistakes, another sign first. A right sign
// sends the race on to its win; a wrong one shakes and the problem stays.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/race/RunningMonsters.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Tapped
{
    Clip sign;
    bool meantRight = false;
    double restX = 0;
    int frames = 0;
};

class RunningMonstersPlayer : public TurnPlayer<Tapped>
{
  private:
    // The problem stands open while the monsters run in and wait.
    static bool open(const Clip& scene)
    {
        auto label = scene.currentLabel();
        return label == "start" || label == "stop";
    }

    bool ready(Screen& s) override
    {
        scene_ = s.findDeep("bg");
        return scene_ && s.seen(scene_);
    }

    std::optional<int> heldUp(Screen& s, std::string_view runner) const
    {
        Clip r = scene_.find(std::string(runner));
        if (!r || !s.seen(r)) return std::nullopt;
        Clip txt = r.find("txt");
        if (!txt || !s.seen(txt)) return std::nullopt;
        return numberIn(textOf(txt));
    }

    void act(Screen& s) override
    {
        if (!open(scene_)) return;
        auto a = heldUp(s, "mon1"), b = heldUp(s, "mon2");
        if (!a || !b) return;
        std::vector<Clip> signs;
        std::string key = std::to_string(*a) + "+" + std::to_string(*b);
        for (const Clip& c : scene_.childrenNamedLike("opt")) {
            if (!s.seen(c)) return;
            signs.push_back(c);
            key += "|" + textOf(c.find("txt"));
        }
        if (signs.size() != games::math::raceOptions) {
            s.fail("the scene shows " + std::to_string(signs.size()) + " signs, not four");
            return;
        }
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(signs, "txt", *a + *b);
        if (pick.carrying != 1) {
            s.fail("not exactly one sign carries the sum of " + key);
            return;
        }
        Clip sign = pieceToTry(s, pick, erred_);
        if (s.tap(sign)) pending_ = Tapped{sign, sign == pick.right, sign.x()};
    }

    // A right sign starts the win on the next frame; a wrong one shakes and the problem stays
    // open.
    void judge(Screen& s) override
    {
        Tapped& t = *pending_;
        ++t.frames;
        if (t.meantRight) {
            if (!open(scene_)) {
                s.right();
                pending_.reset();
                erred_ = false;
            } else if (t.frames > 12) {
                s.fail("a right sign left the race waiting");
                pending_.reset();
            }
            return;
        }
        if (!open(scene_)) {
            s.fail("a wrong sign won the round");
            pending_.reset();
            return;
        }
        bool shook = std::abs(t.sign.x() - t.restX) > 5;
        if (shook) {
            s.wrong();
            erred_ = true;
            pending_.reset();
            // The sign takes taps again once it has shaken.
            wait_ = 18;
        } else if (t.frames > 12) {
            s.fail("a wrong sign did not shake");
            pending_.reset();
        }
    }

    Clip scene_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered =
    registerPlayers<RunningMonstersPlayer>(games::math::runningMonstersVariants());

}  // namespace
}  // namespace rz::play
