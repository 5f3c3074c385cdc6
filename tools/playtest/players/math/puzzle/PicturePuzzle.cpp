// Plays the picture puzzles as a child would: reads the number on a piece in the tray, finds the
// slot whose addition makes it and drags the piece onto it; with mistakes, onto a slot next to it
// first, which must say "Try again" and send the piece back.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/puzzle/PicturePuzzle.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

using games::math::puzzleColumns;
using games::math::puzzlePieces;

struct Pending
{
    Clip piece, slot;
    Point home;
    bool meantRight = false;
    int frames = 0;
    bool triedAgain = false;
};

class PicturePuzzlePlayer : public TurnPlayer<Pending>
{
  private:
    void look(Screen& s) override
    {
        for (const std::string& h : s.newlyHeard()) {
            if (pending_ && h == "Try again_Tovian.mp3") pending_->triedAgain = true;
        }
    }

    static Point origin(const Clip& c) { return c.localToGlobal({0, 0}); }

    // The pieces waiting in the tray: seen, their numbers showing.
    static std::vector<Clip> waiting(Screen& s)
    {
        std::vector<Clip> out;
        for (int k = 1; k <= puzzlePieces; ++k) {
            Clip p = s.findDeep("p" + std::to_string(k));
            Clip number = p ? p.find("ju") : Clip();
            if (p && number && s.seen(p) && number.visible()) out.push_back(p);
        }
        return out;
    }

    void act(Screen& s) override
    {
        std::vector<Clip> tray = waiting(s);
        if (tray.empty()) return;
        double figure = 0;
        for (auto& p : tray) figure += p.x() + 3 * p.y();
        if (!still_.settled(figure, 4)) return;
        Clip piece = tray.front();
        auto n = numberIn(textOf(piece.find("ju")));
        if (!n) {
            s.fail("a piece shows no number");
            return;
        }
        std::vector<int> matching;
        for (int k = 1; k <= puzzlePieces; ++k) {
            Clip slot = s.findDeep("a" + std::to_string(k));
            if (slot && valueOf(textOf(slot.find("t1"))) == *n) matching.push_back(k);
        }
        if (matching.size() != 1) {
            s.fail("the number " + std::to_string(*n) + " has " + std::to_string(matching.size()) +
                   " slots");
            return;
        }
        const int own = matching.front();
        if (*n != number_) {
            number_ = *n;
            erred_ = false;
        }
        int target = own;
        if (s.mistakes() && !erred_) target = neighbourOf(own, s.random());
        Clip slot = s.findDeep("a" + std::to_string(target));
        // Press in the middle of the piece, and bring its own middle onto the slot's.
        Point at = piece.bounds(Clip()).centre();
        Point by = origin(slot) - origin(piece);
        std::vector<Point> steps;
        for (int i = 1; i <= 8; ++i) steps.push_back({by.x * i / 8, by.y * i / 8});
        if (s.dragFromBy(at, steps)) {
            pending_ = Pending{piece, slot, piece.position(), target == own};
            wait_ = 12;
        }
    }

    // A slot beside, above or below the slot k (1 to 20).
    static int neighbourOf(int k, Random& r)
    {
        const int row = (k - 1) / puzzleColumns, col = (k - 1) % puzzleColumns;
        std::vector<int> near;
        if (col > 0) near.push_back(k - 1);
        if (col < puzzleColumns - 1) near.push_back(k + 1);
        if (row > 0) near.push_back(k - puzzleColumns);
        if (k + puzzleColumns <= puzzlePieces) near.push_back(k + puzzleColumns);
        return near[size_t(r.below(int(near.size())))];
    }

    void judge(Screen& s) override
    {
        Pending& d = *pending_;
        ++d.frames;
        const bool snapped = !d.piece.find("ju").visible() &&
                             std::abs(origin(d.piece).x - origin(d.slot).x) < 1 &&
                             std::abs(origin(d.piece).y - origin(d.slot).y) < 1;
        const bool back =
            std::abs(d.piece.x() - d.home.x) < 1 && std::abs(d.piece.y() - d.home.y) < 1;
        DropVerdict v = judgeWatchedDrop(s, {d.meantRight, snapped, back, d.triedAgain, d.frames},
                                         "piece", "slot");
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

const bool registered = registerPlayers<PicturePuzzlePlayer>(games::math::picturePuzzleVariants());

}  // namespace
}  // namespace rz::play
