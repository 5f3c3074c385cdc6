// Plays the catapult games as a child would: reads the question on the board, finds the fruit
// that carries its answer and drags it onto the catapult; with mistakes, a wrong fruit first.

#include <optional>
#include <string>

#include "games/math/catapult/CatapultFun.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Throw
{
    Clip fruit;
    bool meantRight = false;
    int frames = 0;
};

class CatapultFunPlayer : public TurnPlayer<Throw>
{
  private:
    static std::optional<int> asked(Screen& s) { return askedOn(s, "qtn"); }

    // A drop is answered once the fruit has left the screen: a right one shows its answer on
    // the board, a wrong one leaves the question asking.
    void judge(Screen& s) override
    {
        Throw& d = *pending_;
        ++d.frames;
        if (d.fruit.visible()) {
            // Not taken: it is back in its slot at once.
            if (d.frames > 2) {
                pending_.reset();
                if (d.meantRight) s.fail("the right fruit was refused");
            }
            return;
        }
        if (d.meantRight) {
            if (asked(s)) {
                if (d.frames > 48) s.fail("a right fruit left the question asking");
                return;
            }
            s.right();
        } else {
            if (!asked(s)) {
                s.fail("a wrong fruit was taken as right");
            } else {
                s.wrong();
                erred_ = true;
            }
        }
        pending_.reset();
        still_.restart();
    }

    void act(Screen& s) override
    {
        std::optional<int> answer = asked(s);
        if (!answer) return;
        Clip monster = s.findDeep("monster"), flying = s.findDeep("fruit");
        if (!monster || monster.currentFrame() != 1 || (flying && flying.visible())) return;
        std::vector<Clip> fruits;
        std::string key = textOf(s.findDeep("qtn").find("txt"));
        for (int k = 1; k <= 3; ++k) {
            Clip o = s.findDeep("opt" + std::to_string(k));
            if (!o || !s.seen(o)) return;
            fruits.push_back(o);
            key += "|" + textOf(o.find("txt"));
        }
        double scales = 0;
        for (auto& f : fruits) scales += f.scaleX() + f.x() + f.y();
        if (!still_.settled(scales, 6)) return;
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(fruits, "txt", *answer);
        if (pick.carrying != 1) {
            s.fail("not exactly one fruit carries the answer");
            return;
        }
        Clip fruit = pieceToTry(s, pick, erred_);
        Clip catapult = s.findDeep("correct");
        if (s.drag(fruit, catapult.bounds(Clip()).centre())) {
            pending_ = Throw{fruit, fruit == pick.right};
            wait_ = 12;
        }
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered = registerPlayers<CatapultFunPlayer>(games::math::catapultFunVariants());

}  // namespace
}  // namespace rz::play
