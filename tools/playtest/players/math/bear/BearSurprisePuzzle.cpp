// Plays the bear's surprise as a child would: reads the first row with a blank, works out the
// missing number from the other two and drags a tile carrying it onto the blank; with mistakes,
// a tile that does not fit first, which must say "Try again" and come back.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/math/bear/BearSurprisePuzzle.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

using games::math::bearRows;
using games::math::bearTiles;

constexpr std::string_view tryAgain = "Try again_Tovian.mp3";

class BearSurprisePlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ++now_;
        for (const std::string& h : s.newlyHeard())
            if (h == tryAgain) heardTryAgain_ = now_;
        if (pending_) {
            judge(s);
            return;
        }
        choose(s);
    }

  private:
    struct Pending
    {
        Drop drop;
        int since = 0;
    };

    static std::string cellText(const Clip& row, const char* cell)
    {
        Clip c = row.find(cell);
        Clip a1 = c ? c.find("a1") : Clip();
        Clip txt = a1 ? a1.find("txt") : Clip();
        return txt ? textOf(txt) : std::string();
    }

    // The missing number of a row whose cells read a, sign, b and r, one of the numbers blank.
    static std::optional<int> missing(const std::array<std::optional<int>, 3>& n, bool plus)
    {
        if (!n[0] && n[1] && n[2]) return plus ? *n[2] - *n[1] : *n[2] + *n[1];
        if (n[0] && !n[1] && n[2]) return plus ? *n[2] - *n[0] : *n[0] - *n[2];
        if (n[0] && n[1] && !n[2]) return plus ? *n[0] + *n[1] : *n[0] - *n[1];
        return std::nullopt;
    }

    void choose(Screen& s)
    {
        std::vector<Clip> tiles;
        for (int k = 1; k <= bearTiles; ++k) {
            Clip t = s.findDeep("ans" + std::to_string(k));
            if (t && s.seen(t)) tiles.push_back(t);
        }
        if (tiles.empty()) return;
        // The rows stand still: no card is spinning away.
        double figure = 0;
        Clip openRow;
        int value = 0;
        std::string key;
        for (int k = 1; k <= bearRows; ++k) {
            Clip row = s.findDeep("row" + std::to_string(k));
            if (!row) return;
            for (const char* part : {"c1", "plus", "c2", "equal", "c3"}) {
                Clip c = row.find(part);
                if (c && c.isPlaying()) return;
                if (c) figure += c.currentFrame() * (k + 1);
            }
            if (openRow) continue;
            std::array<std::optional<int>, 3> n{numberIn(cellText(row, "c1")),
                                                numberIn(cellText(row, "c2")),
                                                numberIn(cellText(row, "c3"))};
            if (n[0] && n[1] && n[2]) continue;  // solved
            auto m = missing(n, cellText(row, "plus").find('+') != std::string::npos);
            if (!m) {
                s.fail("row " + std::to_string(k) + " cannot be worked out");
                return;
            }
            openRow = row;
            value = *m;
            key = std::to_string(k) + ":" + cellText(row, "c1") + cellText(row, "c2") +
                  cellText(row, "c3");
        }
        for (auto& t : tiles) figure += t.x() + 3 * t.y();
        if (!openRow || !still_.settled(figure, 6)) return;
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        // Right after a "Try again", a second wrong tile would be let back silently.
        const bool mayErr = now_ - heardTryAgain_ > 60;
        Pick pick = pickCarrying(tiles, "txt", value);
        if (pick.carrying == 0) {
            s.fail("no tile carries " + std::to_string(value));
            return;
        }
        Clip tile = mayErr ? pieceToTry(s, pick, erred_) : pick.right;
        Clip target = openRow.find("hitOb");
        Point at = tile.bounds(Clip()).centre();
        Point to = target.bounds(Clip()).centre();
        std::vector<Point> steps;
        for (int i = 1; i <= 8; ++i)
            steps.push_back({(to.x - at.x) * i / 8, (to.y - at.y) * i / 8});
        Drop d{tile, tile.position(), tile == pick.right};
        if (s.dragFromBy(at, steps)) pending_ = Pending{d, 0};
    }

    void judge(Screen& s)
    {
        Pending& p = *pending_;
        if (++p.since < 4) return;
        const Drop& d = p.drop;
        const bool heard = now_ - heardTryAgain_ < 30 + p.since;
        if (!d.taken() && !d.meantRight && !heard) {
            if (p.since < 30) return;
            s.fail("a wrong tile on a blank was not told to try again");
            pending_.reset();
            return;
        }
        if (reportDrop(s, d, "tile")) erred_ = true;
        pending_.reset();
    }

    std::optional<Pending> pending_;
    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
    long now_ = 0, heardTryAgain_ = -1000;
};

const bool registered = registerPlayers<BearSurprisePlayer>(games::math::bearSurpriseVariants());

}  // namespace
}  // namespace rz::play
