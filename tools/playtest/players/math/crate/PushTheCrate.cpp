// Plays the crate games as a child would: reads the equation on the board, works out the number
// its blank hides, and taps the ball that carries it; with mistakes, the other ball first. What
// the game made of a push shows on its timeline and is heard: the right number jumps into the
// blank with a chime, a wrong one bounces off it with an "uh-oh" and the same problem comes back.

#include <optional>
#include <string>

#include "games/math/crate/PushTheCrate.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Push
{
    int number = 0;  // on the ball tapped
    bool meantRight = false;
    int frames = 0;
};

// What a board and its balls ask, as the child reads them.
struct Asked
{
    int a = 0, c = 0, missing = 0;
    std::string key;  // the numbers on the board and on the balls
};

class PushTheCratePlayer : public TurnPlayer<Push>
{
  private:
    void look(Screen& s) override
    {
        for (const std::string& name : s.newlyHeard()) {
            if (name.find("SfxWindChime4") != std::string::npos) chimed_ = true;
            if (name.find("UhohLady1") != std::string::npos) uhOh_ = true;
        }
    }

    bool ready(Screen& s) override
    {
        game_ = s.findDeep("game");
        return game_ && s.playersTurn();
    }

    // The missing number of "a + ? = c" or "a - ? = c" as the board shows it.
    static std::optional<Asked> asked(Screen& s, const Clip& equation)
    {
        if (!equation || !s.seen(equation)) return std::nullopt;
        std::optional<int> a = numberIn(textOf(equation.find("random1")));
        std::optional<int> c = numberIn(textOf(equation.find("Answer")));
        std::optional<char> sign;
        for (const Clip& k : equation.children()) {
            if (!k.visible()) continue;
            std::string t = textOf(k);
            if (t == "+" || t == "-") sign = t[0];
        }
        if (!a || !c || !sign) return std::nullopt;
        int x = *sign == '+' ? *c - *a : *a - *c;
        return Asked{*a, *c, x, std::to_string(*a) + *sign + "?=" + std::to_string(*c)};
    }

    void act(Screen& s) override
    {
        if (game_.currentFrame() != 1) return;
        std::optional<Asked> q = asked(s, game_.find("equation"));
        if (!q) return;
        std::vector<Clip> balls, labels;
        for (int side : {1, 2}) {
            Clip ball = game_.find("ball" + std::to_string(side));
            Clip label = game_.find("option" + std::to_string(side));
            if (!ball || !label || !s.seen(ball) || !s.seen(label)) return;
            balls.push_back(ball);
            labels.push_back(label);
            q->key += "|" + textOf(label.find("txt"));
        }
        if (q->key != problem_) {
            // After a wrong ball the same numbers come back on the same balls; after a right one
            // the next problem has another result.
            if (afterWrong_) s.fail("a wrong ball brought another problem: " + q->key);
            problem_ = q->key;
            erred_ = false;
        }
        if (solved_ && q->c == solvedResult_) s.fail("two problems in a row make the same result");
        afterWrong_ = solved_ = false;
        Pick pick = pickCarrying(labels, "txt", q->missing);
        if (pick.carrying != 1) {
            s.fail("not exactly one ball carries the missing number of " + q->key);
            return;
        }
        Clip label = pieceToTry(s, pick, erred_);
        Clip ball = label == labels[0] ? balls[0] : balls[1];
        if (s.tap(ball)) {
            pending_ = Push{numberIn(textOf(label.find("txt"))).value_or(-1), label == pick.right};
            result_ = q->c;
            chimed_ = uhOh_ = false;
        }
    }

    // A push runs from the ball's label to the right answer's or the wrong one's. A tap before
    // the balls take taps leaves them waiting on the first frame; it is made again.
    void judge(Screen& s) override
    {
        Push& p = *pending_;
        ++p.frames;
        std::optional<std::string> at = game_.currentLabel();
        if (game_.currentFrame() == 1 || !at) {
            if (p.frames > 12) pending_.reset();
            return;
        }
        bool right = *at == "right", wrong = *at == "wrongstart" || *at == "wrongend";
        if (!right && !wrong) {
            if (p.frames > 96) {
                s.fail("a pushed ball never reached an answer");
                pending_.reset();
            }
            return;
        }
        Clip shown = game_.find(right ? "option" : "wrgoption");
        if (right != p.meantRight) {
            s.fail(right ? "a wrong ball was taken as right" : "the right ball was refused");
        } else if (numberIn(textOf(shown.find("txt"))) != p.number) {
            s.fail("the number out of the crate is not the one on the ball pushed");
        } else if (right ? !chimed_ : !uhOh_) {
            s.fail(right ? "a right ball brought no chime" : "a wrong ball brought no uh-oh");
        }
        if (right) {
            s.right();
            solved_ = true;
            solvedResult_ = result_;
        } else {
            s.wrong();
            erred_ = afterWrong_ = true;
        }
        pending_.reset();
    }

    Clip game_;
    std::string problem_;
    int result_ = 0, solvedResult_ = 0;
    bool erred_ = false, afterWrong_ = false, solved_ = false, chimed_ = false, uhOh_ = false;
};

const bool registered = registerPlayers<PushTheCratePlayer>(games::math::pushTheCrateVariants());

}  // namespace
}  // namespace rz::play
