// Plays the balloon cannon game: reads the equation off the board, works the missing number out,
// and taps the balloon that carries it once all three have landed and the cannon stands.

#include "games/math/shoot/RerozOzivade.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class RerozOzivadePlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        Clip board = s.findDeep("pallet");
        if (!board || !s.seen(board)) return;
        auto field = [&](int i) { return textOf(board.find("fields" + std::to_string(i))); };
        // The problem is open while the board asks for its last number.
        if (field(5) != "?") return;
        auto answer = valueOf(field(1) + field(2) + field(3));
        if (!answer) return;
        taps_.problem(field(1) + field(2) + field(3));
        Clip cannon = s.findDeep("can");
        if (!cannon || !s.seen(cannon)) return;
        std::vector<Clip> balloons;
        for (auto& b : s.findAllNamedLike("box")) {
            if (b.name().rfind("box", 0) == 0 && s.seen(b)) balloons.push_back(b);
        }
        if (balloons.size() != 3) return;
        double at = cannon.localToGlobal({0, 0}).y;
        for (auto& b : balloons) at += b.y();
        if (!stillness_.settled(at, 4)) return;
        auto tapped = taps_.tap(
            s, balloons, *answer, [](const Clip& b) { return textOf(b.find("textFields")); },
            "balloons");
        if (tapped == AnswerTaps::Tapped::None) return;
        wait_ = tapped == AnswerTaps::Tapped::Wrong ? 18 : 48;
        stillness_.restart();
    }

  private:
    AnswerTaps taps_;
    Stillness<double> stillness_;
    int wait_ = 0;
};

const bool registered = registerPlayers<RerozOzivadePlayer>(games::math::rerozOzivadeVariants());

}  // namespace
}  // namespace rz::play
