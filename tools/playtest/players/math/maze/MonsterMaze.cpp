// Plays the monster-maze game as a child would: reads the target and the numbers on the boxes,
// looks for a path of neighbouring boxes from the first to the last whose numbers make the target,
// and slides a finger along it once the grid takes a finger. With mistakes asked for, it first
// slides along a path that misses the target.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/maze/MonsterMaze.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

using games::math::mazeBoxes;
using games::math::mazeNeighbours;

Point middle(const Clip& c)
{
    return c.bounds(Clip()).centre();
}

// Every simple path of neighbours from box 1 to box 9, each with its sum.
void paths(const std::array<int, mazeBoxes>& n, std::vector<int>& path, int sum,
           std::vector<std::pair<std::vector<int>, int>>& out)
{
    int at = path.back();
    if (at == mazeBoxes) {
        out.emplace_back(path, sum);
        return;
    }
    for (int b = 1; b <= mazeBoxes; ++b) {
        if (!mazeNeighbours(at, b) || std::find(path.begin(), path.end(), b) != path.end())
            continue;
        path.push_back(b);
        paths(n, path, sum + n[size_t(b - 1)], out);
        path.pop_back();
    }
}

// What it remembers of a path traced: whether it meant to make the target.
class MonsterMazePlayer : public TurnPlayer<bool>
{
  private:
    // A right path sends the monster walking; a wrong one marks the boxes and the monster droops.
    void judge(Screen& s) override
    {
        Clip mon = s.findDeep("mon");
        auto label = mon ? mon.currentLabel() : std::nullopt;
        if (label && (*label == "walk" || *label == "done" || *label == "eating")) {
            if (!*pending_) s.fail("a path that misses the target sent the monster walking");
            s.right();
            pending_.reset();
            done_ = key_;
            return;
        }
        std::vector<std::string> heard = s.newlyHeard();
        bool tryAgain = std::any_of(heard.begin(), heard.end(), [](const std::string& h) {
            return h.find("Try again") != std::string::npos;
        });
        if (tryAgain || (label && *label == "wrong")) {
            if (*pending_) s.fail("a path that makes the target was marked wrong");
            s.wrong();
            erred_ = true;
            pending_.reset();
            wait_ = 40;
            return;
        }
        if (++judging_ > 24 * 8) {
            s.fail("the game never answered a path");
            pending_.reset();
        }
    }

    void act(Screen& s) override
    {
        Clip label = s.findDeep("label1"), mon = s.findDeep("mon");
        if (!label || !mon || !s.seen(label)) return;
        auto pose = mon.currentLabel();
        // The grid takes a finger while the monster waits or thinks, and the hand is not showing
        // the way.
        if (!pose || (*pose != "idle")) return;
        Clip hand = s.findDeep("hand1");
        std::vector<Clip> boxes(mazeBoxes);
        bool marked = false;
        std::array<int, mazeBoxes> n{};
        std::string key = textOf(label.find("txt"));
        for (int b = 1; b <= mazeBoxes; ++b) {
            Clip box = s.findDeep("box" + std::to_string(b));
            if (!box || !s.seen(box)) return;
            marked = marked || box.currentFrame() == 2;
            if (box.currentFrame() == 3) return;  // a wrong path, about to be cleared
            auto v = numberIn(textOf(box.find("txt")));
            if (!v) return;
            boxes[size_t(b - 1)] = box;
            n[size_t(b - 1)] = *v;
            key += "|" + std::to_string(*v);
        }
        std::optional<int> target = numberIn(textOf(label.find("txt")));
        if (!target) {
            s.fail("the target shows no number");
            return;
        }
        if (key == done_) return;
        if (key != key_) {
            key_ = key;
            erred_ = false;
        }
        // The hand shows the way along the boxes it marks; the grid takes a finger once it has
        // gone all the way and come back to the first box. Without the hand, marked boxes are a
        // path still on the grid.
        if (hand && s.seen(hand)) {
            if (!watchHand(hand, boxes)) return;
        } else if (marked) {
            return;
        }
        std::vector<int> start{1};
        std::vector<std::pair<std::vector<int>, int>> all;
        paths(n, start, n[0], all);
        std::vector<int> right, wrong;
        for (auto& [p, sum] : all) {
            if (sum == *target && right.empty()) right = p;
            if (sum != *target && wrong.empty()) wrong = p;
        }
        if (right.empty()) {
            s.fail("no path of neighbours makes the target");
            return;
        }
        bool tryWrong = s.mistakes() && !erred_ && !wrong.empty();
        std::vector<int> path = tryWrong ? wrong : right;
        if (tryWrong) {
            // A wrong path ends where its sum passes the target: the finger lifts there.
            int sum = 0;
            for (size_t k = 0; k < path.size(); ++k) {
                sum += n[size_t(path[k] - 1)];
                if (sum > *target) {
                    path.resize(k + 1);
                    break;
                }
            }
        }
        std::vector<Point> points;
        for (size_t k = 1; k < path.size(); ++k) {
            Point a = middle(boxes[size_t(path[k - 1] - 1)]),
                  b = middle(boxes[size_t(path[k] - 1)]);
            for (int t = 1; t <= 3; ++t)
                points.push_back({a.x + (b.x - a.x) * t / 3, a.y + (b.y - a.y) * t / 3});
        }
        // A right path holds the game's answer; on a wrong one the finger lifts at once, which
        // clears the path, and the monster's droop follows all the same.
        for (int k = 0; k < (tryWrong ? 2 : 30); ++k) points.push_back(points.back());
        if (s.dragThrough(boxes[0], points)) {
            s.newlyHeard();
            pending_ = !tryWrong;
            judging_ = 0;
        }
    }

    // Whether the hand has made a whole pass, from the last box back to the first.
    bool watchHand(const Clip& hand, const std::vector<Clip>& boxes)
    {
        if (passed_) return true;
        Point tip = hand.localToGlobal({0, 0});
        auto near = [&](const Clip& box) {
            Point m = middle(box);
            return std::hypot(tip.x - m.x, tip.y - m.y) < 0.2 * box.bounds(Clip()).w;
        };
        if (near(boxes.back())) atLast_ = true;
        if (atLast_ && near(boxes.front())) passed_ = true;
        return passed_;
    }

    std::string key_, done_;
    bool erred_ = false, atLast_ = false, passed_ = false;
    int judging_ = 0;
};

const bool registered = registerPlayers<MonsterMazePlayer>(games::math::monsterMazeVariants());

}  // namespace
}  // namespace rz::play
