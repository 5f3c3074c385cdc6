// Plays the dancing-monster games as a child would: reads the equation at the top while it asks
// with "?" and the monster idles, works the answer out and taps the drum that carries it; with
// mistakes, a wrong drum first. A right drum counts once the answer stands in the equation and
// the monster dances; a wrong one once the monster droops and "Try again" is heard.

#include <optional>
#include <string>
#include <vector>

#include "games/math/dance/DancingMonster.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Tap
{
    bool meantRight = false;
    int answer = 0;
    int frames = 0;
};

class DancingMonsterPlayer : public TurnPlayer<Tap>
{
  protected:
    void look(Screen& s) override
    {
        for (const std::string& f : s.newlyHeard()) {
            if (f.find("Try again") != std::string::npos) triedAgain_ = true;
        }
    }

    bool ready(Screen& s) override
    {
        question_ = s.findDeep("question");
        monster_ = s.findDeep("monster");
        return question_ && monster_ && s.seen(question_) && s.seen(monster_);
    }

    void act(Screen& s) override
    {
        if (fieldText(5) != "?" || monster_.currentLabel() != "idle") return;
        auto answer = valueOf(fieldText(1) + fieldText(2) + fieldText(3));
        if (!answer) {
            s.fail("the equation reads '" + fieldText(1) + fieldText(2) + fieldText(3) + "'");
            return;
        }
        std::vector<Clip> drums;
        for (const Clip& d : s.findAllNamedLike("drum")) {
            if (s.seen(d) && d.find("txt")) drums.push_back(d);
        }
        if (drums.size() != 4) {
            s.fail("the screen shows " + std::to_string(drums.size()) + " drums");
            return;
        }
        Pick p = pickCarrying(drums, "txt", *answer);
        if (p.carrying != 1) {
            s.fail("the drums carry " + std::to_string(p.carrying) + " answers to " + fieldText(1) +
                   fieldText(2) + fieldText(3));
            return;
        }
        Clip drum = pieceToTry(s, p, erred_);
        bool meantRight = drum == p.right;
        triedAgain_ = false;
        if (!s.tap(drum)) return;
        pending_ = Tap{meantRight, *answer, 0};
        wait_ = 1;
    }

    void judge(Screen& s) override
    {
        Tap& t = *pending_;
        ++t.frames;
        auto label = monster_.currentLabel();
        if (t.meantRight && fieldText(5) == std::to_string(t.answer) && label == "cheer") {
            s.right();
            erred_ = false;
            pending_.reset();
            return;
        }
        if (!t.meantRight && label == "wrong" && (triedAgain_ || s.hearing("Try again"))) {
            s.wrong();
            erred_ = true;
            pending_.reset();
            return;
        }
        if (t.frames > 48) {
            s.fail(std::string(t.meantRight ? "a right" : "a wrong") +
                   " drum brought no answer from the game");
            pending_.reset();
        }
    }

  private:
    std::string fieldText(int k) const
    {
        Clip t = question_.find("t" + std::to_string(k));
        Clip txt = t ? t.find("txt" + std::to_string(k)) : Clip();
        return txt ? textOf(txt) : std::string();
    }

    Clip question_, monster_;
    bool erred_ = false, triedAgain_ = false;
};

const bool registered =
    registerPlayers<DancingMonsterPlayer>(games::math::dancingMonsterVariants());

}  // namespace
}  // namespace rz::play
