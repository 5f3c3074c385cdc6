// Plays the balloon cannon game: reads the equation off the board, works the missing number out,
// and taps the balloon that carries it once all three have landed and the cannon stands.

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
        std::string key = field(1) + field(2) + field(3);
        if (key != problem_) {
            problem_ = key;
            erred_ = counted_ = false;
        }
        Clip cannon = s.findDeep("can");
        if (!cannon || !s.seen(cannon)) return;
        std::vector<Clip> balloons;
        for (auto& b : s.findAllNamedLike("box")) {
            if (b.name().rfind("box", 0) == 0 && s.seen(b)) balloons.push_back(b);
        }
        if (balloons.size() != 3) return;
        double at = cannon.localToGlobal({0, 0}).y;
        for (auto& b : balloons) at += b.y();
        still_ = at == last_ ? still_ + 1 : 0;
        last_ = at;
        if (still_ < 4) return;
        Clip right, wrong;
        int rights = 0;
        for (auto& b : balloons) {
            auto n = numberIn(textOf(b.find("textFields")));
            if (n && *n == *answer) {
                right = b;
                ++rights;
            } else if (!wrong) {
                wrong = b;
            }
        }
        if (rights != 1) {
            s.fail("the balloons carry " + std::to_string(rights) + " answers to " + key);
            return;
        }
        bool err = s.mistakes() && !erred_;
        if (!s.tap(err ? wrong : right)) return;
        if (err) {
            erred_ = true;
            s.wrong();
            wait_ = 18;
        } else {
            if (!counted_) s.right();
            counted_ = true;
            wait_ = 48;
        }
        still_ = 0;
    }

  private:
    std::string problem_;
    bool erred_ = false, counted_ = false;
    int wait_ = 0, still_ = 0;
    double last_ = -1;
};

const bool registered = [] {
    for (const char* name : {"RerozOzivade_add_20NX", "RerozOzivade_add_2d_by2dNX",
                             "RerozOzivade_sub_20NX", "RerozOzivade_sub_2d_by1dNX"})
        PlayerRegistry::instance().add(
            {name, [] { return std::make_unique<RerozOzivadePlayer>(); }});
    return true;
}();

}  // namespace
}  // namespace rz::play
