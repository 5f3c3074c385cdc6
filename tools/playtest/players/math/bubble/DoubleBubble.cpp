// Plays the double-bubble games as a child would: reads the equation, works out the number the
// empty bubble stands for from the other operand, the sign and the result, and drags a tray
// bubble that carries it into the empty one; with mistakes, a wrong bubble first.

#include <optional>
#include <string>
#include <vector>

#include "games/math/bubble/DoubleBubble.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

// The number the empty operand stands for: `known` is the other operand.
std::optional<int> missing(bool firstEmpty, int known, int result, bool plus)
{
    if (plus) return result - known;
    return firstEmpty ? result + known : known - result;
}

class DoubleBubblePlayer : public TurnPlayer<Drop>
{
  private:
    // A right bubble fills the blank and the tray goes; a refused one is back in its slot.
    void judge(Screen& s) override
    {
        Drop d = *pending_;
        pending_.reset();
        Clip box = s.findDeep("Box");
        if (!s.seen(box)) {
            if (d.meantRight) {
                s.right();
                refused_ = 0;
            } else {
                s.fail("a wrong number filled the empty bubble");
            }
        } else if (!d.back()) {
            s.fail("a dropped bubble did not go back to its slot");
        } else if (!d.meantRight) {
            s.wrong();
            erred_ = true;
            wait_ = 36;  // hears "Try again" out before the next try
        } else if (++refused_ > 3) {
            s.fail("the right number was refused");
        }
        still_.restart();
    }

    // The operand bubbles' text, empty for the empty one.
    static std::optional<int> shown(Screen& s, const Clip& bubble)
    {
        Clip txt = bubble.find("txt");
        if (!txt || !s.seen(txt)) return std::nullopt;
        return numberIn(textOf(txt));
    }

    void act(Screen& s) override
    {
        Clip question = s.findDeep("Question"), box = s.findDeep("Box");
        if (!question || !box || !s.seen(box) || !s.seen(question)) return;
        // The tray takes no bubble while the instruction is first heard.
        if (s.hearing("Complete the equation")) return;
        if (!still_.settled(question.x() + 1000 * question.y(), 6)) return;
        Clip one = question.find("QOne"), two = question.find("QSecond");
        Clip sign = question.find("plus"), answer = question.find("Answer");
        if (!one || !two || !sign || !answer) return;
        bool firstEmpty = one.currentLabel() == "empty",
             secondEmpty = two.currentLabel() == "empty";
        if (firstEmpty == secondEmpty) {
            s.fail("the equation shows no one empty bubble");
            return;
        }
        std::optional<int> known = shown(s, firstEmpty ? two : one);
        std::optional<int> result = numberIn(textOf(answer.find("txt")));
        auto op = sign.currentLabel();
        if (!known || !result || !op || (*op != "plus" && *op != "minus")) {
            s.fail("the equation cannot be read");
            return;
        }
        int value = *missing(firstEmpty, *known, *result, *op == "plus");
        std::string key = textOf(answer.find("txt")) + "|" + std::to_string(*known);
        // A held bubble comes to the front of the tray, so the tray is read by name.
        std::vector<Clip> options;
        for (int k = 1; k <= 4; ++k) {
            Clip o = box.find("option" + std::to_string(k));
            if (o && s.seen(o)) {
                options.push_back(o);
                key += "|" + textOf(o.find("txt"));
            }
        }
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
            refused_ = 0;
        }
        Pick pick = pickCarrying(options, "txt", value);
        if (pick.carrying < 1) {
            s.fail("no tray bubble carries the missing number");
            return;
        }
        Clip piece = pieceToTry(s, pick, erred_);
        Point home = piece.position();
        Clip target = firstEmpty ? one : two;
        if (s.drag(piece, target.bounds(Clip()).centre())) {
            pending_ = Drop{piece, home, piece == pick.right};
            wait_ = 12;
        }
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
    int refused_ = 0;
};

const bool registered = registerPlayers<DoubleBubblePlayer>(games::math::doubleBubbleVariants());

}  // namespace
}  // namespace rz::play
