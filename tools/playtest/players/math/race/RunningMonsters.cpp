// Plays the running-monsters games as a child would: reads the numbers the two monsters hold up,
// adds them and taps the sign that shows the sum; with mistakes, another sign first. A right sign
// sends the race on to its win, the sum is said and goes up on the board; a wrong one shakes,
// "Try again" is heard, and the problem stays.

#include <algorithm>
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
    int sum = 0;
    bool meantRight = false;
    double restX = 0, farthest = 0;  // the sign's place when tapped, its farthest shift since
    bool tryAgain = false, sumSaid = false;
    int frames = 0;
};

// Frames an answer may take: the win runs on to the board, a shake and its way back last 0.6 s.
constexpr int answerWithin = 90;

class RunningMonstersPlayer : public TurnPlayer<Tapped>
{
  private:
    // The problem stands open while the monsters run in and wait.
    static bool open(const Clip& scene)
    {
        auto label = scene.currentLabel();
        return label == "start" || label == "stop";
    }

    void look(Screen& s) override
    {
        if (!pending_) return;
        Tapped& t = *pending_;
        ++t.frames;
        t.farthest = std::max(t.farthest, std::abs(t.sign.x() - t.restX));
        for (const std::string& h : s.newlyHeard()) {
            if (h.find("Try again") != std::string::npos) t.tryAgain = true;
            if (h == std::to_string(t.sum) + "_Tovian.mp3") t.sumSaid = true;
        }
    }

    // The number on the finish board, once it is up.
    std::optional<int> board(Screen& s) const
    {
        Clip ans = scene_.find("ans");
        if (!ans || !s.seen(ans) || scene_.currentLabel() != "txt") return std::nullopt;
        return numberIn(textOf(ans.find("txt")));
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
        bool meantRight = sign == pick.right;
        // "Try again" is not said over itself: a wrong tap waits for the one still heard.
        if (!meantRight && s.hearing("Try again")) return;
        s.newlyHeard();
        if (s.tap(sign)) pending_ = Tapped{sign, *a + *b, meantRight, sign.x()};
    }

    // A right sign starts the win on the next frame, its sum is said and goes up on the board; a
    // wrong one shakes, brings "Try again" and comes back to its place, the problem still open.
    void judge(Screen& s) override
    {
        Tapped& t = *pending_;
        if (t.meantRight) {
            std::optional<int> shown = board(s);
            if (open(scene_) && t.frames > 12) {
                s.fail("a right sign left the race waiting");
                pending_.reset();
            } else if (shown == t.sum && t.sumSaid) {
                s.right();
                pending_.reset();
                erred_ = false;
            } else if (t.frames > answerWithin) {
                s.fail("a right sign on " + std::to_string(t.sum) + " brought " +
                       (shown ? "the board up with " + std::to_string(*shown) : "no board up") +
                       (t.sumSaid ? "" : " and said no number"));
                pending_.reset();
            }
            return;
        }
        if (!open(scene_)) {
            s.fail("a wrong sign won the round");
            pending_.reset();
            return;
        }
        bool shook = t.farthest > 5, back = std::abs(t.sign.x() - t.restX) < 1;
        if (t.tryAgain && shook && back) {
            s.wrong();
            erred_ = true;
            pending_.reset();
            // The sign takes taps again once it is back; the friends' droop is seen out.
            wait_ = 6;
        } else if (t.frames > answerWithin) {
            s.fail(std::string("a wrong sign ") +
                   (shook ? back ? "" : "did not come back, " : "did not shake, ") +
                   (t.tryAgain ? "" : "brought no \"Try again\""));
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
