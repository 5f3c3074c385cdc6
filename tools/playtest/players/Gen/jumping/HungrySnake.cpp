// A child steering the hungry snake: it reads the header, the tiles and the fruits' labels,
// knows the quizzes' questions from the activities, and drags a finger from the snake's head to
// the fruit it wants, around the fruits it does not.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "playtest/player.h"

namespace rz::play {
namespace {

struct Level
{
    std::vector<std::string> options, answers;
    bool random = false;
};

double segmentDistance(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

class HungrySnakePlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (games_.empty()) games_ = gameElements(s);
        for (auto& h : s.newlyHeard())
            verdict_.heard(s, h.find("Eat") != std::string::npos,
                           h.find("Wrong") != std::string::npos);
        if (!s.playersTurn()) return;
        Clip area = s.findDeep("mainAct");
        if (!area) return;
        for (auto name : {"miniconfity", "finalconfity"})
            if (Clip c = s.findDeep(name); c && s.seen(c)) return;
        Clip head = area.find("head");
        if (!head || head.currentFrame() == 3) return;
        // The snake listens again once its body has settled after a ripple.
        double sizes = 0;
        for (const Clip& p : area.childrenNamedLike("part")) sizes += p.scaleX();
        std::vector<Clip> fruits;
        for (const Clip& f : area.childrenNamedLike("fruit")) {
            if (s.seen(f)) {
                fruits.push_back(f);
                sizes += f.scaleX();
            }
        }
        if (!still_.settled(std::round(sizes * 1e4), 6) || fruits.empty()) return;
        std::string header = textOf(s.findDeep("topheader"));
        std::vector<std::string> labels;
        // A fruit says what it is by its label, or, with the label hidden, by what it shows.
        for (const Clip& f : fruits) {
            Clip label = f.child("label");
            labels.push_back(s.seen(label) ? textOf(label) : f.currentLabel().value_or(""));
        }
        // A fraction in the box is written with the fruits' numbers.
        std::string box;
        if (Clip b = area.find("blueBox"); b && s.seen(b)) box = b.currentLabel().value_or("");
        auto level = levelShown(header, labels, box);
        if (!level) return s.fail(fmt::format("no quiz asks \"{}\"", header));
        // What is left to eat: the answers whose fruits are still out.
        std::vector<std::string> gone = level->options;
        for (auto& l : labels)
            if (auto it = std::find(gone.begin(), gone.end(), l); it != gone.end()) gone.erase(it);
        std::vector<std::string> left = level->answers;
        for (auto& g : gone)
            if (auto it = std::find(left.begin(), left.end(), g); it != left.end()) left.erase(it);
        if (left.empty()) return;
        if (header != lastHeader_ || left.size() != lastLeft_) missed_ = false;
        lastHeader_ = header;
        lastLeft_ = left.size();
        auto right = [&](const std::string& label) {
            if (level->random) return std::find(left.begin(), left.end(), label) != left.end();
            return label == left.front();
        };
        bool wantWrong = s.mistakes() && !missed_;
        std::vector<size_t> choices;
        for (size_t i = 0; i < fruits.size(); ++i)
            if (right(labels[i]) != wantWrong) choices.push_back(i);
        if (choices.empty()) {
            if (wantWrong) missed_ = true;
            return;
        }
        // Of the fruits it may go for, the child takes one it can reach without brushing others.
        ShuffleInPlace(s, choices);
        size_t pick = choices.front();
        std::vector<Point> route;
        double best = -1e9;
        for (size_t c : choices) {
            std::vector<Clip> others;
            for (size_t i = 0; i < fruits.size(); ++i)
                if (i != c) others.push_back(fruits[i]);
            auto [way, clear] = path(s, head, fruits[c], others);
            if (clear > best) {
                best = clear;
                pick = c;
                route = std::move(way);
            }
            if (clear > 0) break;
        }
        if (route.empty()) return;
        Clip press = s.seen(head) ? head : s.findDeep("bg");
        if (best < 0 && moves_ < 3) {
            // Hemmed in: the child first steers the snake to open ground, and looks again there.
            if (auto away = openGround(s, head, fruits)) {
                ++moves_;
                if (!s.dragThrough(press, *away)) s.dragThrough(s.findDeep("bg"), *away);
                still_.restart();
                return;
            }
        }
        moves_ = 0;
        if (!s.dragThrough(press, route) && !s.dragThrough(s.findDeep("bg"), route)) return;
        still_.restart();
        // A way that may brush another fruit: what the snake eats on it says nothing of what
        // the child meant, so it is not held against the game.
        if (best < 0) return;
        if (wantWrong) missed_ = true;
        verdict_.expect(s, !wantWrong,
                        fmt::format("the fruit {} under \"{}\"", labels[pick], header));
    }

  private:
    // The level on screen, found by its header and the labels of its fruits still out.
    std::optional<Level> levelShown(const std::string& header,
                                    const std::vector<std::string>& labels,
                                    const std::string& box) const
    {
        for (const XmlElement& g : games_) {
            for (const XmlElement& o : g.children) {
                std::string shown = o.attr("questag");
                std::erase(shown, '#');
                if (shown != header) continue;
                Level l{splitAt(o.attr("OPTIONS")), splitAt(o.attr("RIGHTANS")),
                        g.attr("GameType") == "random"};
                std::vector<std::string> rest = l.options;
                bool all = std::all_of(labels.begin(), labels.end(), [&](const std::string& x) {
                    auto it = std::find(rest.begin(), rest.end(), x);
                    if (it == rest.end()) return false;
                    rest.erase(it);
                    return true;
                });
                if (!box.empty() && l.answers.size() == 2 &&
                    l.answers[0] + "/" + l.answers[1] != box)
                    continue;
                if (all) return l;
            }
        }
        return std::nullopt;
    }

    // A way to the spot that keeps farthest from every fruit on the way there, if one is clear.
    std::optional<std::vector<Point>> openGround(Screen& s, const Clip& head,
                                                 const std::vector<Clip>& fruits) const
    {
        Rect hit = head.child("hit").bounds(Clip());
        double reach = std::hypot(hit.w, hit.h) / 2 + 0.02 * s.height();
        Point from = head.parent().localToGlobal(head.position());
        double best = 0;
        std::optional<Point> spot;
        for (int gx = 1; gx < 16; ++gx) {
            for (int gy = 2; gy < 10; ++gy) {
                Point p{gx * s.width() / 16, gy * s.height() / 10};
                double least = 1e9;
                for (const Clip& f : fruits) {
                    Rect r = f.bounds(Clip());
                    least = std::min(least, segmentDistance(r.centre(), from, p) -
                                                std::hypot(r.w, r.h) / 2 - reach);
                }
                if (least > best) {
                    best = least;
                    spot = p;
                }
            }
        }
        if (!spot) return std::nullopt;
        return line(s, from, {*spot});
    }

    static std::vector<Point> line(Screen& s, Point from, const std::vector<Point>& corners)
    {
        std::vector<Point> out;
        double stepLen = 0.015 * s.height();
        Point at = from;
        for (Point c : corners) {
            double d = std::hypot(c.x - at.x, c.y - at.y);
            int n = std::max(1, int(std::ceil(d / stepLen)));
            for (int i = 1; i <= n; ++i)
                out.push_back({at.x + (c.x - at.x) * i / n, at.y + (c.y - at.y) * i / n});
            at = c;
        }
        for (int i = 0; i < 8; ++i) out.push_back(corners.back());
        return out;
    }

    static void ShuffleInPlace(Screen& s, std::vector<size_t>& v)
    {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[size_t(s.random().below(int(i)))]);
    }

    // The finger's way from the head to the fruit, a few points a frame apart, straight when
    // the way is clear, else through the point aside that keeps farthest from the other fruits;
    // with how far it keeps clear of them (below 0: it may brush one).
    std::pair<std::vector<Point>, double> path(Screen& s, const Clip& head, const Clip& fruit,
                                               const std::vector<Clip>& others) const
    {
        Rect hit = head.child("hit").bounds(Clip());
        double reach = std::hypot(hit.w, hit.h) / 2 + 0.02 * s.height();
        Point from = head.position(), to = fruit.bounds(Clip()).centre();
        from = head.parent().localToGlobal(from);
        auto clearance = [&](Point a, Point b) {
            double least = 1e9;
            for (const Clip& o : others) {
                Rect r = o.bounds(Clip());
                double d = segmentDistance(r.centre(), a, b) - std::hypot(r.w, r.h) / 2 - reach;
                least = std::min(least, d);
            }
            return least;
        };
        std::vector<Point> corners;
        double clear = clearance(from, to);
        if (clear < 0) {
            Point via;
            for (int gx = 1; gx < 16; ++gx) {
                for (int gy = 1; gy < 10; ++gy) {
                    Point p{gx * s.width() / 16, gy * s.height() / 10};
                    double c = std::min(clearance(from, p), clearance(p, to));
                    if (c > clear) {
                        clear = c;
                        via = p;
                    }
                }
            }
            if (clear > clearance(from, to)) corners.push_back(via);
        }
        corners.push_back(to);
        return {line(s, from, corners), clear};
    }

    std::vector<XmlElement> games_;
    Verdict verdict_;
    Stillness<double> still_;
    std::string lastHeader_;
    size_t lastLeft_ = 0;
    bool missed_ = false;
    int moves_ = 0;  // moves in a row to open ground
};

}  // namespace

ROZUV_PLAYER(Gen_HungrySnake, HungrySnakePlayer)

}  // namespace rz::play
