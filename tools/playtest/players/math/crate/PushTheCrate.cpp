// Plays the crate games as a child would: reads the equation on the board, works out the number
// its blank hides, and taps the ball that carries it; with mistakes, the other ball first. What
// the game made of a tap shows on its timeline: the right number's jump or the wrong one's.

#include <optional>
#include <string>

#include "games/math/crate/PushTheCrate.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class PushTheCratePlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        Clip game = s.findDeep("game");
        if (!game || !s.playersTurn()) return;
        if (pending_) {
            judge(s, game);
            return;
        }
        if (game.currentFrame() == 1) answer(s, game);
    }

  private:
    struct Tap
    {
        bool meantRight = false;
        int frames = 0;
    };

    // The missing number of "a + ? = c" or "a - ? = c" as the board shows it.
    static std::optional<int> missing(Screen& s, const Clip& equation)
    {
        if (!s.seen(equation)) return std::nullopt;
        std::optional<int> a = numberIn(textOf(equation.find("random1")));
        std::optional<int> c = numberIn(textOf(equation.find("Answer")));
        std::optional<char> sign;
        for (const Clip& k : equation.children()) {
            if (!k.visible()) continue;
            std::string t = textOf(k);
            if (t == "+" || t == "-") sign = t[0];
        }
        if (!a || !c || !sign) return std::nullopt;
        return *sign == '+' ? *c - *a : *a - *c;
    }

    void answer(Screen& s, const Clip& game)
    {
        std::optional<int> x = missing(s, game.find("equation"));
        if (!x) return;
        std::vector<Clip> labels;
        std::string key = textOf(game.find("equation"));
        for (int side : {1, 2}) {
            Clip ball = game.find("ball" + std::to_string(side));
            Clip label = game.find("option" + std::to_string(side));
            if (!ball || !label || !s.seen(ball) || !s.seen(label)) return;
            labels.push_back(label);
            key += "|" + textOf(label);
        }
        key += "|" + textOf(game.find("equation").find("random1")) +
               textOf(game.find("equation").find("Answer"));
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(labels, "txt", *x);
        if (pick.carrying != 1) {
            s.fail("not exactly one ball carries the missing number");
            return;
        }
        Clip label = pieceToTry(s, pick, erred_);
        int side = label == labels[0] ? 1 : 2;
        bool ok = s.tap(game.find("ball" + std::to_string(side)));
        if (ok) pending_ = Tap{label == pick.right};
    }

    // A tap before the game takes taps leaves the balls waiting; it is made again.
    void judge(Screen& s, const Clip& game)
    {
        Tap& t = *pending_;
        ++t.frames;
        std::optional<std::string> at = game.currentLabel();
        if (game.currentFrame() == 1 || !at) {
            if (t.frames > 12) pending_.reset();
            return;
        }
        if (*at == "right") {
            if (!t.meantRight) s.fail("a wrong ball was taken as right");
            s.right();
            pending_.reset();
        } else if (*at == "wrongstart") {
            if (t.meantRight) s.fail("the right ball was refused");
            s.wrong();
            erred_ = true;
            pending_.reset();
        } else if (t.frames > 96) {
            s.fail("a pushed ball never reached an answer");
            pending_.reset();
        }
    }

    std::optional<Tap> pending_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered = registerPlayers<PushTheCratePlayer>(games::math::pushTheCrateVariants());

}  // namespace
}  // namespace rz::play
