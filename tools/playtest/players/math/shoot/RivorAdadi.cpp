// Plays the cannon game: reads the equation off the boxes, works the missing number out, and taps
// the cannon that carries it once all three stand still.

#include <algorithm>

#include "games/math/shoot/RivorAdadi.h"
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
        taps_.problem(key);
        std::vector<Clip> cannons;
        for (auto& c : s.findAllNamedLike("can")) {
            if (c.name().rfind("can", 0) == 0 && c.find("txt") && s.seen(c)) cannons.push_back(c);
        }
        if (cannons.size() != 3) return;
        // All popped up and still.
        double scales = 0;
        for (auto& c : cannons) scales += c.scaleX() + c.x();
        if (!stillness_.settled(scales, 6)) return;
        auto tapped = taps_.tap(
            s, cannons, *answer, [](const Clip& c) { return textOf(c.find("txt")); }, "cannons");
        if (tapped == AnswerTaps::Tapped::None) return;
        // With the right one, tap again only if nothing came of it.
        wait_ = tapped == AnswerTaps::Tapped::Wrong ? 24 : 48;
        stillness_.restart();
    }

  private:
    AnswerTaps taps_;
    Stillness<double> stillness_;
    int wait_ = 0;
};

const bool registered = registerPlayers<RivorAdadiPlayer>(games::math::rivorAdadiVariants());

}  // namespace
}  // namespace rz::play
