// Plays the dino-teeth games as a child would: reads the sums on the teeth, works out which tile
// goes where and drags it there, then picks up the brush and rubs each dirty tooth until it
// shines.

#include <algorithm>
#include <cmath>
#include <optional>

#include "games/math/dino_teeth/DinoTeeth.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

Point middle(const Clip& c)
{
    // Tooth, tile and brush-tip positions are all measured against the same empty Clip, so points
    // from different parents can be subtracted from each other.
    return c.bounds(Clip()).centre();
}

// Each frame takes one path: sit out a wait, else judge the last drop, then brush if the brush is
// out, else answer. The order matters because judging reads where the tile ended up before a new
// drag can start. One stillness tracker serves the brush, the brush stand and the tile panel in
// turn.
class DinoTeethPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        // A wait of 14 skips the next 14 frames, so the drop is judged on the fifteenth.
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (pending_ && !judge(s)) return;
        if (brushing(s)) return;
        answering(s);
    }

  private:
    bool judge(Screen& s)
    {
        // Copied first, because the reset destroys the stored drop; clearing it at once means a
        // drop is judged a single time.
        Drop d = *pending_;
        pending_.reset();
        if (d.taken()) {
            if (d.meantRight) {
                s.right();
            } else {
                s.fail("a wrong tile was taken");
            }
            return true;
        }
        bool back = d.back();
        if (!d.meantRight && back) {
            s.wrong();
            erred_ = true;
        } else if (d.meantRight && !s.hearing("fix dinos teeth")) {
            // Tiles that did not move were not yet alive; a refused right tile is a fault.
            if (!back) s.fail("the right tile was refused");
        }
        return true;
    }

    // Sorted by name, since answering() picks teeth by index; empty when the panel is absent or
    // out of sight.
    std::vector<Clip> teeth(Screen& s) const
    {
        Clip holder = s.findDeep("panelTarget");
        if (!holder || !s.seen(holder)) return {};
        std::vector<Clip> out;
        for (auto& c : holder.children()) {
            if (c.name().rfind("teeth", 0) == 0) out.push_back(c);
        }
        std::sort(out.begin(), out.end(),
                  [](const Clip& a, const Clip& b) { return a.name() < b.name(); });
        return out;
    }

    // The brush: pick it up, then rub each dirty tooth back and forth.
    bool brushing(Screen& s)
    {
        Clip brush3 = s.findDeep("brush3"), brush = s.findDeep("brush");
        if (!brush3 || !brush) return false;
        if (s.seen(brush3) && !s.seen(brush)) {
            if (!still_.settled(brush3.x(), 4)) return true;
            s.tap(brush3);
            wait_ = 6;
            return true;
        }
        if (!s.seen(brush)) return false;
        std::vector<Clip> dirty;
        for (auto& t : teeth(s)) {
            if (t.currentFrame() == 2) dirty.push_back(t);
        }
        // With the brush out and no tooth on frame 2, there is nothing to rub, but tiles stay
        // untouched.
        if (dirty.empty()) return true;
        if (!still_.settled(brush.x() + brush.y(), 3)) return true;
        Point tip = middle(brush.child("brushTip"));
        std::vector<Point> offsets;
        for (auto& t : dirty) {
            Rect hit = t.child("hit").bounds(Clip());
            Point to = hit.centre();
            double swing = hit.w * 0.25;
            for (int k = 0; k < 40; ++k) {
                double dx = (k % 2 == 0 ? -swing : swing);
                // Offsets count from where the tip stood before the drag, not from the previous
                // point. With the tip at x 150 and a hit area 40 wide centred on 200, the swing is
                // 10 and dx alternates between 40 and 60.
                offsets.push_back({to.x + dx - tip.x, to.y - tip.y});
            }
        }
        s.dragBy(brush, offsets);
        wait_ = 4;
        return true;
    }

    void answering(Screen& s)
    {
        std::vector<Clip> ts = teeth(s);
        if (ts.size() < 5 || s.hearing("fix dinos teeth")) return;
        std::vector<Clip> tiles;
        for (auto& c : s.findAllNamedLike("th")) {
            // A name like "teeth1" contains "th" without starting with it, so the prefix test
            // leaves teeth out.
            if (c.name().rfind("th", 0) == 0 && c.find("letter") && s.seen(c)) tiles.push_back(c);
        }
        if (tiles.empty()) return;
        Clip panel = tiles[0].parent();
        if (!still_.settled(panel.y(), 3)) return;
        // The tooth to fill and the number it takes.
        Clip target;
        std::optional<int> value;
        bool oneBlank = false;
        // A hidden letter on the fifth tooth means the first three teeth spell the sum: "3", "+",
        // "4" join to "3+4" and the tile must carry 7. Otherwise the first tooth still on frame 1
        // with a visible letter gives its own value.
        if (Clip last = ts[4].find("letter"); last && !s.seen(last) && ts[4].currentFrame() == 1) {
            oneBlank = true;
            std::string sum;
            for (int k = 0; k < 3; ++k) sum += textOf(ts[size_t(k)].find("letter"));
            value = valueOf(sum);
            target = ts[4];
        } else {
            for (auto& t : ts) {
                Clip letter = t.find("letter");
                if (t.currentFrame() != 1 || !letter || !s.seen(letter)) continue;
                value = valueOf(textOf(letter));
                target = t;
                break;
            }
        }
        if (!value || !target) return;
        // A new dinosaur: every tooth is back on its labelled frame.
        bool fresh =
            std::all_of(ts.begin(), ts.end(), [](const Clip& t) { return t.currentFrame() == 1; });
        std::string key;
        // The separator keeps "1", "12" distinct from "11", "2".
        for (auto& t : ts) key += textOf(t) + "|";
        // Requiring fresh teeth stops changes midway through a dinosaur from clearing erred_.
        if (fresh && key != problem_) {
            problem_ = key;
            erred_ = false;
        }
        Pick pick = pickCarrying(tiles, "letter", *value);
        if (pick.carrying != 1) {
            s.fail(oneBlank ? "not exactly one tile carries the result"
                            : "not exactly one tile carries a tooth's value");
            return;
        }
        Clip tile = pieceToTry(s, pick, erred_);
        // Read before the drag moves the tile, so the drop keeps its starting place.
        Point home = tile.position();
        if (s.drag(tile, middle(target.child("hit")))) {
            pending_ = Drop{tile, home, tile == pick.right};
            wait_ = 14;
            still_.restart();
        }
    }

    std::optional<Drop> pending_;
    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
    int wait_ = 0;
};

const bool registeredClumsy = registerPlayers<DinoTeethPlayer>(games::math::clumsyDinoVariants());
const bool registeredFunny = registerPlayers<DinoTeethPlayer>(games::math::funnyDinoVariants());

}  // namespace
}  // namespace rz::play
