// Plays the bubble archery game: reads the equation off the board, works the missing number out,
// and taps the bubble that carries it while the archer waits and the bubbles float still.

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
        std::string key = field(1) + field(2) + field(3);
        if (key != problem_) {
            problem_ = key;
            erred_ = counted_ = false;
        }
        std::vector<Clip> bubbles;
        for (const char* name : {"opt1", "opt2", "opt3"}) {
            Clip b = s.findDeep(name);
            if (b && s.seen(b) && b.currentFrame() == 1) bubbles.push_back(b);
        }
        if (bubbles.size() != 3) return;
        Clip right, wrong;
        int rights = 0;
        for (auto& b : bubbles) {
            auto n = numberIn(textOf(b));
            if (n && *n == *answer) {
                right = b;
                ++rights;
            } else if (!wrong) {
                wrong = b;
            }
        }
        if (rights != 1) {
            s.fail("the bubbles carry " + std::to_string(rights) + " answers to " + key);
            return;
        }
        bool err = s.mistakes() && !erred_;
        if (!s.tap(err ? wrong : right)) return;
        if (err) {
            erred_ = true;
            s.wrong();
        } else {
            if (!counted_) s.right();
            counted_ = true;
        }
        wait_ = 24;
    }

  private:
    std::string problem_;
    bool erred_ = false, counted_ = false;
    int wait_ = 0;
};

const bool registered = [] {
    for (const char* name : {"ShootTheBubbles_add_20NX", "ShootTheBubbles_add_2d_by2dNX",
                             "ShootTheBubbles_sub_20NX", "ShootTheBubbles_sub_2d_by2dNX"})
        PlayerRegistry::instance().add(
            {name, [] { return std::make_unique<ShootTheBubblesPlayer>(); }});
    return true;
}();

}  // namespace
}  // namespace rz::play
