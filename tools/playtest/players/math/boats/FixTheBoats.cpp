// Plays the fix-the-boats game as a child would: reads the number to make on the header and, on
// each boat, the number on the sail that is still there; the missing sail needs the difference,
// on a piece of its own shape. Once the number to make has been said, it drags that piece onto
// the missing sail; with mistakes, first a piece that does not fit (the same number in the other
// shape where there is one).

#include <optional>
#include <string>
#include <vector>

#include "games/math/boats/FixTheBoats.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

// A sail the child sees missing, and what it needs.
struct Gap
{
    Clip boat, sail;
    int number = 0;
    int shape = 0;  // the piece's frame that fits it: 1 for a left sail, 2 for a right one
};

class FixTheBoatsPlayer : public TurnPlayer<Drop>
{
  private:
    void look(Screen& s) override
    {
        for (const std::string& h : s.newlyHeard()) {
            if (target_ && h == std::to_string(*target_) + "_Tovian.mp3") saidTarget_ = true;
        }
    }

    // The number to make, once the header shows in full.
    static std::optional<int> target(Screen& s)
    {
        Clip head = s.findDeep("head");
        if (!head || !s.seen(head) || head.alpha() < 1) return std::nullopt;
        std::string t = textOf(head.find("txt"));
        const std::string ask = "Add to make ";
        if (t.rfind(ask, 0) != 0) return std::nullopt;
        return numberIn(t.substr(ask.size()));
    }

    static std::vector<Gap> gaps(Screen& s, int target)
    {
        std::vector<Gap> out;
        for (const Clip& boat : s.findAllNamedLike("boat")) {
            Clip body = boat.find("boat_ins");
            if (!body || !s.seen(boat)) continue;
            Clip lft = body.find("lft"), rght = body.find("rght");
            if (!lft || !rght) continue;
            bool leftGone = lft.currentFrame() == 2, rightGone = rght.currentFrame() == 2;
            if (leftGone == rightGone) continue;
            Clip whole = leftGone ? rght : lft;
            std::optional<int> shown = numberIn(textOf(whole.find("txt")));
            if (!shown || !s.seen(whole.find("txt"))) continue;
            out.push_back({boat, leftGone ? lft : rght, target - *shown, leftGone ? 1 : 2});
        }
        return out;
    }

    static std::vector<Clip> pieces(Screen& s)
    {
        std::vector<Clip> out;
        for (const Clip& p : s.findAllNamedLike("opt")) {
            if (p.find("txt") && s.seen(p)) out.push_back(p);
        }
        return out;
    }

    // A piece taken vanishes into its sail; any other is back in its slot at once. After a wrong
    // one the child hears "Try again" out and watches the friend droop before trying again.
    void judge(Screen& s) override
    {
        if (reportDrop(s, *pending_, "piece")) {
            erred_ = true;
            wait_ = afterWrong;
        }
        pending_.reset();
    }

    static constexpr int afterWrong = 36;

    void act(Screen& s) override
    {
        std::optional<int> n = target(s);
        if (!n) return;
        if (n != target_) {
            target_ = n;
            saidTarget_ = false;
        }
        std::vector<Gap> open = gaps(s, *n);
        std::string key = std::to_string(*n) + "|" + std::to_string(open.size());
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        // The pieces take presses once the number has been said; the boats must have come in
        // (they rock where they are) and the tray be in place.
        if (open.empty() || !saidTarget_ || s.hearing(std::to_string(*n) + "_Tovian.mp3")) return;
        Clip panel = s.findDeep("panel");
        double where = panel ? panel.y() : 0;
        for (const Gap& g : open) where += g.boat.x();
        if (!still_.settled(where, 6)) return;
        const Gap& gap = open.front();
        std::vector<Clip> tray = pieces(s);
        Clip right, sameNumber, other;
        int fitting = 0;
        for (const Clip& p : tray) {
            bool number = numberIn(textOf(p.find("txt"))) == gap.number;
            if (number && p.currentFrame() == gap.shape) {
                right = p;
                ++fitting;
            } else if (number) {
                sameNumber = p;
            } else if (!other) {
                other = p;
            }
        }
        if (fitting != 1) {
            s.fail("not exactly one piece fits the missing sail");
            return;
        }
        Clip wrong = sameNumber ? sameNumber : other;
        Clip piece = s.mistakes() && !erred_ && wrong ? wrong : right;
        Point home = piece.position();
        if (s.drag(piece, gap.sail.bounds(Clip()).centre())) {
            pending_ = Drop{piece, home, piece == right};
            wait_ = 12;
            still_.restart();
        }
    }

    Stillness<double> still_;
    std::optional<int> target_;
    bool saidTarget_ = false, erred_ = false;
    std::string problem_;
};

const bool registered = registerPlayers<FixTheBoatsPlayer>(games::math::fixTheBoatsVariants());

}  // namespace
}  // namespace rz::play
