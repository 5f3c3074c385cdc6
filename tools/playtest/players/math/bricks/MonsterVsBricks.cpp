// Plays the monster-versus-bricks games as a child would: reads the equation on the board, works
// out the operand its blank hides, and taps the brick that carries it; with mistakes, another
// brick first. What the game made of a tap shows in the monster: it jumps for the right brick and
// fails at a wrong one.

#include <optional>
#include <string>
#include <vector>

#include "games/math/bricks/MonsterVsBricks.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Tap
{
    bool meantRight = false;
    int frames = 0;
};

class MonsterVsBricksPlayer : public TurnPlayer<Tap>
{
  protected:
    bool ready(Screen& s) override
    {
        if (!s.playersTurn()) return false;
        bg_ = s.findDeep("bg");
        if (!bg_) return false;
        monster_ = bg_.find("monster");
        return monster_ && (pending_ || monster_.currentFrame() == 1);
    }

    void act(Screen& s) override
    {
        std::optional<int> missing = missingNumber(s);
        if (!missing) return;
        std::vector<Clip> bricks;
        for (const Clip& b : bg_.childrenNamedLike("box")) {
            if (s.seen(b) && b.currentFrame() == 1) bricks.push_back(b);
        }
        std::string key = problem_;
        for (const Clip& b : bricks) key += "|" + textOf(b.find("txt"));
        if (key != key_) {
            key_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(bricks, "txt", *missing);
        if (pick.carrying != 1) {
            s.fail(std::to_string(pick.carrying) + " bricks carry the missing " +
                   std::to_string(*missing) + " of " + problem_);
            return;
        }
        Clip brick = pieceToTry(s, pick, erred_);
        if (s.tap(brick)) pending_ = Tap{brick == pick.right};
    }

    // The monster jumps at the right brick and fails at a wrong one; a tap it does not answer
    // within two seconds was not taken.
    void judge(Screen& s) override
    {
        Tap& t = *pending_;
        ++t.frames;
        int pose = monster_.currentFrame();
        if (pose == 2) {
            if (!t.meantRight) s.fail("a wrong brick was taken as right in " + problem_);
            s.right();
            pending_.reset();
        } else if (pose == 3) {
            if (t.meantRight) s.fail("the right brick was refused in " + problem_);
            s.wrong();
            erred_ = true;
            pending_.reset();
        } else if (t.frames > 48) {
            pending_.reset();
        }
    }

  private:
    // The operand the board leaves blank, while one of its two numbers is out of sight; the
    // problem as it reads, with "?" in the blank, is kept.
    std::optional<int> missingNumber(Screen& s)
    {
        Clip board = bg_.find("question");
        if (!board || !s.seen(board)) return std::nullopt;
        std::vector<Clip> fields;
        for (int i = 1; i <= 5; ++i) {
            Clip f = board.find("txt" + std::to_string(i));
            if (!f) return std::nullopt;
            fields.push_back(f);
        }
        bool aBlank = !s.seen(fields[0]), bBlank = !s.seen(fields[2]);
        if (aBlank == bBlank) return std::nullopt;
        std::optional<int> known = numberIn(textOf(fields[aBlank ? 2 : 0]));
        std::optional<int> result = numberIn(textOf(fields[4]));
        std::string sign = textOf(fields[1]);
        if (!known || !result || (sign != "+" && sign != "-")) return std::nullopt;
        problem_ = (aBlank ? "?" : std::to_string(*known)) + " " + sign + " " +
                   (aBlank ? std::to_string(*known) : "?") + " = " + std::to_string(*result);
        if (sign == "+") return *result - *known;
        return aBlank ? *result + *known : *known - *result;
    }

    Clip bg_, monster_;
    std::string problem_, key_;
    bool erred_ = false;
};

const bool registered =
    registerPlayers<MonsterVsBricksPlayer>(games::math::monsterVsBricksVariants());

}  // namespace
}  // namespace rz::play
