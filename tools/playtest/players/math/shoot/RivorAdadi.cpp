// Plays the cannon game: reads the equation off the boxes, works the missing number out, and taps
// the cannon that carries it once all three stand still.

#include <algorithm>

#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class RivorAdadiPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        std::vector<Clip> boxes = s.findAllNamedLike("box");
        std::erase_if(boxes, [](const Clip& b) { return b.name().rfind("box", 0) != 0; });
        if (boxes.size() < 5) return;
        Clip answerText = boxes[4].find("textFields");
        // The problem is open while the last box hides its number.
        if (!answerText || answerText.visible()) return;
        std::string key;
        for (int i = 0; i < 3; ++i) key += textOf(boxes[size_t(i)].find("textFields")) + " ";
        auto answer =
            valueOf(textOf(boxes[0].find("textFields")) + textOf(boxes[1].find("textFields")) +
                    textOf(boxes[2].find("textFields")));
        if (!answer) return;
        if (key != problem_ || ++problems_ == 0) {
            problem_ = key;
            erred_ = counted_ = false;
        }
        std::vector<Clip> cannons;
        for (auto& c : s.findAllNamedLike("can")) {
            if (c.name().rfind("can", 0) == 0 && c.find("txt") && s.seen(c)) cannons.push_back(c);
        }
        if (cannons.size() != 3) return;
        // All popped up and still.
        double scales = 0;
        for (auto& c : cannons) scales += c.scaleX() + c.x();
        still_ = scales == last_ ? still_ + 1 : 0;
        last_ = scales;
        if (still_ < 6) return;
        Clip right, wrong;
        int rights = 0;
        for (auto& c : cannons) {
            auto n = numberIn(textOf(c.find("txt")));
            if (n && *n == *answer) {
                right = c;
                ++rights;
            } else if (!wrong) {
                wrong = c;
            }
        }
        if (rights != 1) {
            s.fail("the cannons carry " + std::to_string(rights) + " answers to " + key);
            return;
        }
        bool err = s.mistakes() && !erred_;
        if (!s.tap(err ? wrong : right)) return;
        if (err) {
            erred_ = true;
            s.wrong();
            wait_ = 24;
        } else {
            if (!counted_) s.right();
            counted_ = true;
            wait_ = 48;  // tap again only if nothing came of it
        }
        still_ = 0;
    }

  private:
    std::string problem_;
    int problems_ = 0;
    bool erred_ = false, counted_ = false;
    int wait_ = 0, still_ = 0;
    double last_ = -1;
};

const bool registered = [] {
    for (const char* name : {"RivorAdadi_add_20NX", "RivorAdadi_add_2d_by2dNX",
                             "RivorAdadi_sub_20NX", "RivorAdadi_sub_2d_by2dNX"})
        PlayerRegistry::instance().add({name, [] { return std::make_unique<RivorAdadiPlayer>(); }});
    return true;
}();

}  // namespace
}  // namespace rz::play
