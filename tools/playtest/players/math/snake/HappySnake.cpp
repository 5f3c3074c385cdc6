// Plays the happy-snake games as a child would: reads the question on the board, finds the fruit
// that carries its answer, puts a finger down just ahead of the snake's head and drags it along a
// way round the other fruits, now slowly, now in a quick swipe, holding it at each bend until the
// head has come; with mistakes, to a wrong fruit first.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/snake/HappySnake.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

// In H: how far the head goes in a frame, how far the finger in a frame as it drags and as it
// swipes, how far ahead of the head it goes down, how wide a berth the head gives a fruit it must
// not eat, and how far aside a detour goes.
constexpr double headStep = 0.02, dragStep = 0.035, swipeStep = 0.09, ahead = 0.07, berth = 0.12,
                 detour = 0.26;
// In H: the corner square of the home button, where a finger steering the snake never goes down.
constexpr double homeCorner = 0.16;

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How near the segment a-b comes to p.
double distanceToSegment(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

// A finger that has led the snake towards a fruit, judged once a fruit has gone.
struct Steer
{
    Clip fruit;
    std::vector<Clip> field;  // the fruits on the field as the steering began
    bool meantRight = false, triedAgain = false;
    int frames = 0;
};

class HappySnakePlayer : public TurnPlayer<Steer>
{
  private:
    static std::optional<int> asked(Screen& s) { return askedOn(s, "disp"); }

    // The steering is answered when a fruit has gone: the right one completes the board, a wrong
    // one turns the snake red and says "Try again" while the question still asks.
    void judge(Screen& s) override
    {
        Steer& st = *pending_;
        ++st.frames;
        Clip head = s.findDeep("head");
        bool solved = !asked(s);
        for (const std::string& h : s.newlyHeard())
            st.triedAgain = st.triedAgain || h.find("Try again") != std::string::npos;
        bool sad = st.triedAgain || (head && head.currentFrame() == 3);
        std::optional<Clip> gone;
        for (const Clip& f : st.field) {
            if (!gone && !s.seen(f)) gone = f;
        }
        if (!gone && !solved) {
            // Not reached yet: the player looks again and steers anew.
            if (st.frames > 12) pending_.reset();
            return;
        }
        if (solved) {
            // The question mark has given way to the answer.
            std::string board = textOf(s.findDeep("disp").find("txt"));
            size_t equals = board.rfind(" = ");
            if (equals == std::string::npos || !valueOf(board.substr(0, equals)) ||
                valueOf(board.substr(0, equals)) != numberIn(board.substr(equals + 3)))
                s.fail("the board does not end in the answer: " + board);
            if (!st.meantRight) {
                s.fail("a wrong fruit was taken as right");
            } else {
                s.right();
            }
        } else if (sad) {
            // A wrong fruit met on the way counts as the wrong answer it is.
            if (*gone == st.fruit && st.meantRight) s.fail("the right fruit was refused");
            s.wrong();
            erred_ = true;
        } else if (st.frames <= 6) {
            return;
        } else {
            s.fail("a fruit went with neither the answer nor a red snake");
        }
        pending_.reset();
        still_.restart();
    }

    // A way for the head from `from` to `to` that keeps clear of the fruits in `avoid`: straight,
    // or through one point aside.
    std::vector<Point> route(Screen& s, Point from, Point to, const std::vector<Point>& avoid)
    {
        const double H = s.height(), W = s.width();
        auto clear = [&](Point a, Point b) {
            return std::all_of(avoid.begin(), avoid.end(),
                               [&](Point o) { return distanceToSegment(o, a, b) > berth * H; });
        };
        if (clear(from, to)) return {to};
        std::optional<Point> best;
        double shortest = 0;
        auto consider = [&](Point via) {
            if (via.x < 0.1 * H || via.x > W - 0.1 * H || via.y < 0.25 * H || via.y > 0.92 * H)
                return;
            if (!clear(from, via) || !clear(via, to)) return;
            double length = distance(from, via) + distance(via, to);
            if (!best || length < shortest) {
                best = via;
                shortest = length;
            }
        };
        double dx = to.x - from.x, dy = to.y - from.y, len = std::max(1.0, std::hypot(dx, dy));
        Point across{-dy / len, dx / len};
        for (Point o : avoid) {
            for (double side : {-1.0, 1.0})
                consider({o.x + side * detour * H * across.x, o.y + side * detour * H * across.y});
        }
        for (double fx = 0.1; fx < 1; fx += 0.1) {
            for (double fy = 0.3; fy < 0.95; fy += 0.1) consider({fx * W, fy * H});
        }
        if (best) return {*best, to};
        return {to};
    }

    void act(Screen& s) override
    {
        std::optional<int> answer = asked(s);
        if (!answer) return;
        Clip head = s.findDeep("head");
        if (!head || head.currentFrame() != 1) return;
        std::vector<Clip> field;
        std::string key = textOf(s.findDeep("disp").find("txt"));
        double figure = head.x() + head.y();
        for (int k = 1; k <= 3; ++k) {
            Clip f = s.findDeep("fruit" + std::to_string(k));
            if (f && s.seen(f)) {
                field.push_back(f);
                figure += f.scaleX() + f.x() + f.y();
            }
            if (f) key += "|" + textOf(f.find("txtText"));
        }
        if (field.empty() || !still_.settled(figure, 3)) return;
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(field, "txtText", *answer);
        if (pick.carrying != 1) {
            s.fail("not exactly one fruit carries the answer");
            return;
        }
        Clip fruit = pieceToTry(s, pick, erred_);
        std::vector<Point> avoid;
        for (const Clip& f : field) {
            if (!(f == fruit)) avoid.push_back(f.position());
        }
        std::vector<Point> way = route(s, head.position(), fruit.position(), avoid);
        // The finger goes down just ahead of the head, away from the home button, slides on to
        // each point of the way and stays there until the head has come.
        const double H = s.height();
        Point headAt = head.position(), first = way.front();
        double toFirst = std::max(1.0, distance(headAt, first));
        Point at{headAt.x + (first.x - headAt.x) * std::min(1.0, ahead * H / toFirst),
                 headAt.y + (first.y - headAt.y) * std::min(1.0, ahead * H / toFirst)};
        if (at.x < homeCorner * H && at.y < homeCorner * H) at = first;
        const double pace = (s.random().real() < 0.3 ? swipeStep : dragStep) * H;
        Point finger = at;
        std::vector<Point> offsets{{0, 0}};
        for (Point next : way) {
            int slides = int(distance(finger, next) / pace) + 1;
            for (int i = 1; i <= slides; ++i) {
                double t = double(i) / slides;
                Point p{finger.x + t * (next.x - finger.x), finger.y + t * (next.y - finger.y)};
                offsets.push_back(p - at);
            }
            int frames = int(distance(headAt, next) / (headStep * H)) + 4;
            for (int i = 0; i < frames; ++i) offsets.push_back(next - at);
            finger = headAt = next;
        }
        if (s.dragFromBy(at, offsets)) {
            s.newlyHeard();
            pending_ = Steer{fruit, field, fruit == pick.right};
        }
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered = registerPlayers<HappySnakePlayer>(games::math::happySnakeVariants());

}  // namespace
}  // namespace rz::play
