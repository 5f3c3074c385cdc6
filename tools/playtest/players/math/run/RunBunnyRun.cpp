// Plays the bunny-run games as a child would: reads the equation, works out the number under the
// dotted blank and drags the tile that carries it there, once the rabbit waits before the
// equation.

#include <algorithm>
#include <cmath>
#include <optional>

#include "games/math/run/RunBunnyRun.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

Point middle(const Clip& c)
{
    return c.bounds(Clip()).centre();
}

// The number under the blank of `numbers` (the blank is empty), by the operator's sign.
std::optional<int> missing(const std::vector<std::optional<int>>& n, int blank, std::string_view op)
{
    bool plus = op == "+";
    if (!plus && op != "-") return {};
    if (blank == 0 && n[1] && n[2]) return plus ? *n[2] - *n[1] : *n[2] + *n[1];
    if (blank == 1 && n[0] && n[2]) return plus ? *n[2] - *n[0] : *n[0] - *n[2];
    if (blank == 2 && n[0] && n[1]) return plus ? *n[0] + *n[1] : *n[0] - *n[1];
    return {};
}

class RunBunnyRunPlayer : public TurnPlayer<Drop>
{
  private:
    // A right tile vanishes into the blank; any other comes back to where it was picked up.
    void judge(Screen& s) override
    {
        if (reportDrop(s, *pending_, "tile")) erred_ = true;
        pending_.reset();
    }

    // The equation's boards in their order on screen, left to right.
    static std::vector<Clip> boards(Screen& s)
    {
        std::vector<Clip> out;
        for (auto& c : s.findAllNamedLike("sign")) {
            if (c.find("exp")) out.push_back(c);
        }
        std::sort(out.begin(), out.end(),
                  [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
        return out;
    }

    void act(Screen& s) override
    {
        Clip blank = s.findDeep("dottedline"), rabbit = s.findDeep("rabbit");
        if (!blank || !rabbit || !s.seen(blank)) return;
        // The tiles come alive when the rabbit waits before the equation.
        auto label = rabbit.currentLabel();
        if (!label || (*label != "idle" && *label != "no-no animation")) return;
        if (!still_.settled(rabbit.x(), 3)) return;
        std::vector<Clip> bs = boards(s);
        if (bs.size() != 3) return;
        std::vector<std::optional<int>> numbers;
        int hidden = -1;
        std::string key;
        for (size_t k = 0; k < 3; ++k) {
            if (s.seen(bs[k])) {
                numbers.push_back(numberIn(textOf(bs[k].find("exp"))));
                key += textOf(bs[k].find("exp"));
            } else {
                numbers.emplace_back();
                hidden = int(k);
            }
            key += "|";
        }
        Clip op = s.findDeep("exp1");
        std::optional<int> value =
            hidden < 0 || !op ? std::nullopt : missing(numbers, hidden, textOf(op));
        if (!value) {
            s.fail("the equation shows no one blank to work out");
            return;
        }
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        std::vector<Clip> tiles;
        for (auto& t : s.findAllNamedLike("obj"))
            if (t.find("exp") && s.seen(t)) tiles.push_back(t);
        Pick pick = pickCarrying(tiles, "exp", *value);
        if (pick.carrying != 1) {
            s.fail("not exactly one tile carries the missing number");
            return;
        }
        Clip tile = pieceToTry(s, pick, erred_);
        Point home = tile.position();
        if (s.drag(tile, middle(blank))) {
            pending_ = Drop{tile, home, tile == pick.right};
            wait_ = 20;
            still_.restart();
        }
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered = registerPlayers<RunBunnyRunPlayer>(games::math::runBunnyRunVariants());

}  // namespace
}  // namespace rz::play
