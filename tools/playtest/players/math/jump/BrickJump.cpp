// Plays the brick-jump games: reads the target off the panel and the sums off the bricks of the
// platform that shows them, and taps the brick whose sum is the target once the world stands
// still and the character is ready.

#include <algorithm>
#include <string>
#include <vector>

#include "games/math/jump/DazeRedizeVevu.h"
#include "games/math/jump/DererivIzi.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class BrickJumpPlayer : public Player
{
  public:
    void frame(Screen& s) override;

  private:
    std::string problem_;  // what the bricks showed when the current problem came
    bool erred_ = false;
    std::vector<Clip> tapped_;
    Stillness<Point> stillness_;
};

void BrickJumpPlayer::frame(Screen& s)
{
    Clip character = s.findDeep("player");
    auto target = numberIn(textOf(s.findDeep("anstxt")));
    // Ready: standing, not jumping or drooping.
    if (!character || character.currentFrame() != 1 || !target) return;
    std::vector<Clip> bricks;
    std::string shown;
    for (const char* level : {"level11", "level12"}) {
        Clip platform = s.findDeep(level);
        if (!platform || !s.seen(platform)) continue;
        for (const char* name : {"o1", "o2", "o3"}) {
            Clip b = platform.find(name);
            std::string text = b ? textOf(b) : "";
            if (text.empty() || !s.seen(b)) continue;
            bricks.push_back(b);
            shown += std::string(level) + text + ";";
        }
    }
    if (bricks.size() != 3) return;
    if (shown != problem_) {
        problem_ = shown;
        erred_ = false;
        tapped_.clear();
        stillness_.restart();
    }
    // Wait until the world has stopped sliding.
    if (!stillness_.settled(bricks[0].localToGlobal({0, 0}), 3)) return;
    auto untapped = [&](const Clip& b) {
        return std::find(tapped_.begin(), tapped_.end(), b) == tapped_.end();
    };
    Clip right, wrong;
    int rights = 0;
    for (auto& b : bricks) {
        auto v = valueOf(textOf(b));
        if (!v) {
            s.fail("a brick shows something that is no sum: " + textOf(b));
            return;
        }
        if (*v == *target) {
            right = b;
            ++rights;
        } else if (untapped(b) && !wrong) {
            wrong = b;
        }
    }
    if (rights != 1) {
        s.fail("the bricks show " + std::to_string(rights) + " sums for " +
               std::to_string(*target));
        return;
    }
    Clip pick = s.mistakes() && !erred_ && wrong ? wrong : right;
    if (!s.tap(pick)) return;
    tapped_.push_back(pick);
    if (pick == right) {
        s.right();
    } else {
        erred_ = true;
        s.wrong();
    }
    stillness_.restart();
}

const bool registered = registerPlayers<BrickJumpPlayer>(games::math::dererivIziVariants()) &&
                        registerPlayers<BrickJumpPlayer>(games::math::dazeRedizeVevuVariants());

}  // namespace
}  // namespace rz::play
