// Plays the biscuit game as a child would: reads the number on the sign, finds a biscuit still
// on the plate with a digit missing, works the digit out from the two it shows and drags a piece
// that carries it onto the biscuit; with mistakes, a piece that does not fit first on each
// biscuit. It waits while the monster idles, eats or celebrates: only a hungry or a sighing
// monster takes another piece.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/math/biscuit/CookieMonster.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class CookieMonsterPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (s.busy()) return;
        if (pending_) {
            Drop d = *pending_;
            pending_.reset();
            still_.restart();
            if (reportDrop(s, d, "digit piece")) erredOn_.push_back(biscuit_);
            return;
        }
        answering(s);
    }

  private:
    // The monster takes pieces while it waits for food or sighs at a wrong one.
    static bool waiting(const Clip& monster)
    {
        for (std::string_view pose : {"wantedFood", "wrong"}) {
            if (Clip c = monster.find(pose); c && c.visible()) return true;
        }
        return false;
    }

    void answering(Screen& s)
    {
        Clip monster = s.findDeep("monster"), sign = s.findDeep("label1");
        if (!monster || !sign || !waiting(monster)) return;
        for (auto& star : s.findAllNamedLike("starAnim")) {
            if (star.visible()) return;
        }
        std::vector<Clip> biscuits, pieces;
        double at = 0;
        for (auto& b : s.findAllNamedLike("biscuit")) {
            if (!b.find("num3")) continue;
            at += b.x() + b.y();
            if (b.visible() && s.seen(b)) biscuits.push_back(b);
        }
        for (auto& p : s.findAllNamedLike("bc")) {
            if (p.find("txt") && p.visible() && s.seen(p)) pieces.push_back(p);
        }
        if (!still_.settled(at, 6) || biscuits.empty()) return;
        auto target = numberIn(sign.child("txt").text());
        if (!target) {
            s.fail("the sign shows no number");
            return;
        }
        // The first biscuit with a digit missing: two digits shown, one place empty.
        for (size_t k = 0; k < biscuits.size(); ++k) {
            const Clip& b = biscuits[k];
            int shown = 0, sum = 0;
            for (std::string_view place : {"b1", "b2", "b3"}) {
                Clip txt = b.child(place).child("txt");
                if (!txt.visible()) continue;
                auto digit = numberIn(txt.text());
                if (!digit) {
                    s.fail("a biscuit shows a digit that is not one");
                    return;
                }
                ++shown;
                sum += *digit;
            }
            if (shown != 2) continue;
            int missing = *target - sum;
            if (missing < 1 || missing > 9) {
                s.fail("no digit from 1 to 9 completes a biscuit");
                return;
            }
            biscuit_ = b.name();
            Pick pick = pickCarrying(pieces, "txt", missing);
            if (pick.carrying < 1) {
                s.fail("no piece carries the missing " + std::to_string(missing));
                return;
            }
            bool erred = std::find(erredOn_.begin(), erredOn_.end(), biscuit_) != erredOn_.end();
            Clip piece = pieceToTry(s, pick, erred);
            Point home = piece.position();
            if (s.drag(piece, b.bounds(Clip()).centre())) {
                pending_ = Drop{piece, home, piece == pick.right};
                wait_ = 8;
            }
            return;
        }
    }

    std::optional<Drop> pending_;
    Stillness<double> still_;
    std::string biscuit_;
    std::vector<std::string> erredOn_;
    int wait_ = 0;
};

const bool registered = registerPlayers<CookieMonsterPlayer>(games::math::cookieMonsterVariants());

}  // namespace
}  // namespace rz::play
