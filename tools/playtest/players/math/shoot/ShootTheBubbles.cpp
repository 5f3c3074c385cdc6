// Plays the bubble archery game: reads the equation off the board, works the missing number out,
// and taps the bubble that carries it while the archer waits and the bubbles float still.

#include "games/math/shoot/ShootTheBubbles.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class ShootTheBubblesPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        Clip board = s.findDeep("pallet"), archer = s.findDeep("player");
        if (!board || !archer || archer.currentFrame() != 1) return;
        auto field = [&](int i) { return textOf(board.find("fields" + std::to_string(i))); };
        if (field(5) != "?") return;
        if (Clip cover = s.findDeep("transitioneffects"); cover && s.seen(cover)) return;
        auto answer = valueOf(field(1) + field(2) + field(3));
        if (!answer) return;
        taps_.problem(field(1) + field(2) + field(3));
        std::vector<Clip> bubbles;
        for (const char* name : {"opt1", "opt2", "opt3"}) {
            Clip b = s.findDeep(name);
            if (b && s.seen(b) && b.currentFrame() == 1) bubbles.push_back(b);
        }
        if (bubbles.size() != 3) return;
        auto tapped = taps_.tap(
            s, bubbles, *answer, [](const Clip& b) { return textOf(b); }, "bubbles");
        if (tapped != AnswerTaps::Tapped::None) wait_ = 24;
    }

  private:
    AnswerTaps taps_;
    int wait_ = 0;
};

const bool registered =
    registerPlayers<ShootTheBubblesPlayer>(games::math::shootTheBubblesVariants());

}  // namespace
}  // namespace rz::play
