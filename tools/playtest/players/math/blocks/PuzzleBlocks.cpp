// Plays the block puzzles as a child would: reads the grid's lines of three blocks from where the
// "+" and "=" buttons stand between them, finds a line with a single blank, works its number out
// from the two it shows and drags the tile of that number onto the blank; with mistakes, a tile
// of another number first, which must say "Try again" and leave the blank empty.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/blocks/PuzzleBlocks.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

Point origin(const Clip& c)
{
    return c.localToGlobal({0, 0});
}

double apart(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Pending
{
    Clip tile, blank;
    Point home;
    bool meantRight = false;
    int frames = 0;
    bool triedAgain = false;
};

class PuzzleBlocksPlayer : public TurnPlayer<Pending>
{
  private:
    void look(Screen& s) override
    {
        for (const std::string& h : s.newlyHeard()) {
            if (pending_ && h == "Try again_Tovian.mp3") pending_->triedAgain = true;
        }
    }

    struct Block
    {
        Clip clip;
        Point at;
        std::optional<int> value;  // empty while blank
    };
    // a + b = total, as indexes of the blocks.
    struct Line
    {
        size_t a, b, total;
    };

    static std::vector<Block> blocks(Screen& s)
    {
        std::vector<Block> out;
        for (const Clip& c : s.findAllNamedLike("boxopt")) {
            if (!s.seen(c)) continue;
            Clip txt = c.find("txt");
            Block b{c, origin(c), {}};
            if (txt && txt.visible()) b.value = numberIn(textOf(txt));
            out.push_back(b);
        }
        return out;
    }

    // The block nearest a point, when one stands there.
    static std::optional<size_t> blockAt(const std::vector<Block>& bs, Point p, double near)
    {
        for (size_t k = 0; k < bs.size(); ++k)
            if (apart(bs[k].at, p) < near) return k;
        return std::nullopt;
    }

    // Each "+" stands between the two addends; the "=" beyond the second, the total beyond it.
    static std::vector<Line> lines(Screen& s, const std::vector<Block>& bs)
    {
        std::vector<Point> equals;
        for (const Clip& e : s.findAllNamedLike("boxequal"))
            if (s.seen(e)) equals.push_back(origin(e));
        std::vector<Line> out;
        for (const Clip& p : s.findAllNamedLike("boxplus")) {
            if (!s.seen(p) || bs.empty()) continue;
            const Point at = origin(p);
            size_t nearest = 0;
            for (size_t k = 1; k < bs.size(); ++k)
                if (apart(bs[k].at, at) < apart(bs[nearest].at, at)) nearest = k;
            const Point d{bs[nearest].at.x - at.x, bs[nearest].at.y - at.y};
            const double tol = std::hypot(d.x, d.y) / 3;
            for (double dir : {1.0, -1.0}) {
                Point second{at.x + dir * d.x, at.y + dir * d.y};
                Point first{at.x - dir * d.x, at.y - dir * d.y};
                Point eq{at.x + 2 * dir * d.x, at.y + 2 * dir * d.y};
                Point total{at.x + 3 * dir * d.x, at.y + 3 * dir * d.y};
                bool hasEqual = false;
                for (Point e : equals) hasEqual = hasEqual || apart(e, eq) < tol;
                auto a = blockAt(bs, first, tol), b = blockAt(bs, second, tol),
                     t = blockAt(bs, total, tol);
                if (hasEqual && a && b && t) {
                    out.push_back({*a, *b, *t});
                    break;
                }
            }
        }
        return out;
    }

    void act(Screen& s) override
    {
        std::vector<Block> bs = blocks(s);
        std::vector<Clip> tiles;
        for (const Clip& t : s.findAllNamedLike("ansopt"))
            if (s.seen(t)) tiles.push_back(t);
        double figure = 0;
        int blanks = 0;
        for (const Block& b : bs) {
            figure += b.at.x + 3 * b.at.y;
            blanks += b.value ? 0 : 1;
        }
        for (const Clip& t : tiles) figure += origin(t).x + 3 * origin(t).y;
        if (!still_.settled(figure + 1000 * blanks, 4) || blanks == 0 || tiles.empty()) return;
        std::vector<Line> ls = lines(s, bs);
        for (const Line& l : ls) {
            const auto &a = bs[l.a].value, &b = bs[l.b].value, &t = bs[l.total].value;
            if (int(!a) + int(!b) + int(!t) != 1) continue;
            size_t blank = !a ? l.a : !b ? l.b : l.total;
            int value = !t ? *a + *b : !a ? *t - *b : *t - *a;
            drop(s, bs[blank].clip, tiles, value);
            return;
        }
        s.fail("no line of the grid has a single blank (" + std::to_string(ls.size()) + " lines, " +
               std::to_string(blanks) + " blanks)");
    }

    void drop(Screen& s, const Clip& blank, const std::vector<Clip>& tiles, int value)
    {
        Pick p = pickCarrying(tiles, "txt", value);
        if (p.carrying != 1) {
            s.fail("the number " + std::to_string(value) + " is on " + std::to_string(p.carrying) +
                   " tiles");
            return;
        }
        if (value != number_) {
            number_ = value;
            erred_ = false;
        }
        Clip tile = pieceToTry(s, p, erred_);
        // Press in the middle of the tile, and bring its middle onto the blank's.
        Point at = tile.bounds(Clip()).centre();
        Point by = origin(blank) - origin(tile);
        std::vector<Point> steps;
        for (int i = 1; i <= 8; ++i) steps.push_back({by.x * i / 8, by.y * i / 8});
        if (s.dragFromBy(at, steps)) {
            pending_ = Pending{tile, blank, tile.position(), tile == p.right};
            wait_ = 12;
        }
    }

    void judge(Screen& s) override
    {
        Pending& d = *pending_;
        ++d.frames;
        Clip txt = d.blank.find("txt");
        const bool filled = txt && txt.visible();
        const bool back =
            std::abs(d.tile.x() - d.home.x) < 1 && std::abs(d.tile.y() - d.home.y) < 1;
        // A tile fills its blank and is back on the shelf at once.
        DropVerdict v = judgeWatchedDrop(
            s, {d.meantRight, filled && back, back, d.triedAgain, d.frames}, "tile", "blank");
        if (v == DropVerdict::Waiting) return;
        erred_ = erred_ || v == DropVerdict::Wrong;
        pending_.reset();
        if (v != DropVerdict::Failed) wait_ = watchReaction;
    }

    // Frames to watch the friend react to a judged drop before the next drag, as a child would.
    static constexpr int watchReaction = 24;

    Stillness<double> still_;
    int number_ = -1;
    bool erred_ = false;
};

const bool registered = registerPlayers<PuzzleBlocksPlayer>(games::math::puzzleBlocksVariants());

}  // namespace
}  // namespace rz::play
