// Plays the basketball games as a child would: reads the number on the basket and the balls the
// monsters hold, works each ball out and taps a monster whose ball makes the number, until the
// round is over; with mistakes, a wrong monster first in each round. A throw is judged by what the
// monster does: a right one scores and stays, a wrong one misses, "Try again" is heard, and it
// stands ready with its ball again.

#include <optional>
#include <string>
#include <vector>

#include "games/math/basketball/BasketballMonsters.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Throw
{
    Clip monster;
    bool meantRight = false;
    bool threw = false, triedAgain = false;
    int frames = 0;
};

bool throwing(const Clip& monster)
{
    auto label = monster.currentLabel();
    return label && (*label == "right answer" || *label == "wrong answer");
}

bool standing(const Clip& monster)
{
    auto label = monster.currentLabel();
    return label && *label == "idle";
}

class BasketballMonstersPlayer : public TurnPlayer<Throw>
{
  private:
    std::optional<int> target(Screen& s) const
    {
        Clip basket = s.findDeep("basket");
        if (!basket || !s.seen(basket)) return {};
        Clip t1 = basket.find("t1");
        return numberIn(textOf(t1 ? t1.find("txt") : basket.find("txt")));
    }

    static Clip ballText(const Clip& monster)
    {
        Clip c1 = monster.find("c1");
        Clip ball = c1 ? c1.find("ball") : Clip();
        return ball ? ball.find("txt") : Clip();
    }

    void look(Screen& s) override
    {
        for (const std::string& file : s.newlyHeard())
            if (pending_ && file.find("Try again") != std::string::npos)
                pending_->triedAgain = true;
    }

    void judge(Screen& s) override
    {
        Throw& t = *pending_;
        ++t.frames;
        auto label = t.monster.currentLabel();
        if (label && *label == "right answer") t.threw = true;
        if (label && *label == "wrong answer") t.threw = true;
        if (t.meantRight) {
            if (label && *label == "idel after throw") {
                if (!t.threw) s.fail("a right monster never threw");
                s.right();
                pending_.reset();
            } else if (label && *label == "wrong answer") {
                s.fail("a right monster missed");
                pending_.reset();
            } else if (t.frames > 240) {
                s.fail("a right monster never scored");
                pending_.reset();
            }
            return;
        }
        if (label && *label == "right answer") {
            s.fail("a wrong monster scored");
            pending_.reset();
            return;
        }
        if (t.threw && standing(t.monster)) {
            if (!t.triedAgain) s.fail("a miss without \"Try again\"");
            s.wrong();
            erred_ = true;
            pending_.reset();
        } else if (t.frames > 240) {
            s.fail("a wrong monster never came back with its ball");
            pending_.reset();
        }
    }

    void act(Screen& s) override
    {
        // The first round's celebration is watched, not played through.
        Clip victory = s.findDeep("victoryAnim");
        if (victory && victory.visible()) return;
        std::optional<int> answer = target(s);
        if (!answer) return;
        std::vector<Clip> monsters = s.findAllNamedLike("char");
        std::string key = std::to_string(*answer);
        std::vector<Clip> rights, wrongs;
        bool allStanding = true;
        for (const Clip& m : monsters) {
            if (throwing(m)) return;
            Clip txt = ballText(m);
            if (!standing(m)) {
                allStanding = false;
                continue;
            }
            if (!txt || txt.alpha() < 0.99 || !s.seen(m)) return;
            std::string text = textOf(txt);
            key += "|" + text;
            auto value = valueOf(text);
            if (!value) {
                s.fail("a ball shows no sum: " + text);
                return;
            }
            (*value == *answer ? rights : wrongs).push_back(m);
        }
        if (allStanding && key != round_) {
            round_ = key;
            erred_ = false;
            if (rights.size() < 2 || rights.size() > 3)
                s.fail("a round shows " + std::to_string(rights.size()) + " right balls");
        }
        if (rights.empty()) return;
        bool err = s.mistakes() && !erred_ && !wrongs.empty();
        Clip m = err ? wrongs.front() : rights[size_t(s.random().below(int(rights.size())))];
        if (s.tap(m)) {
            pending_ = Throw{m, !err};
            wait_ = 2;
        }
    }

    std::string round_;
    bool erred_ = false;
};

const bool registered =
    registerPlayers<BasketballMonstersPlayer>(games::math::basketballMonstersVariants());

}  // namespace
}  // namespace rz::play
