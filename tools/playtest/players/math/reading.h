#pragma once

// What the arithmetic players read off the screen: numbers and short sums, worked out by the
// player itself.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"

namespace rz::play {

// A whole number written in digits, blanks around it allowed.
std::optional<int> numberIn(std::string_view text);
// The value of "7 + 5", "57+34" or "20-1"; empty for anything else.
std::optional<int> valueOf(std::string_view expression);
// The value of the sum on the board named `board`, while it is seen asking "7 + 8 = ?" in its
// text field "txt"; empty once the answer stands there, or while the board is out of sight.
std::optional<int> askedOn(Screen& s, std::string_view board);

// A piece the player has dropped, judged once the game has answered: a piece the game takes is
// hidden, one it refuses is back where it was picked up.
struct Drop
{
    Clip piece;
    Point home;
    bool meantRight = false;
    bool taken() const { return !piece.visible(); }
    bool back() const
    {
        return std::abs(piece.x() - home.x) < 1 && std::abs(piece.y() - home.y) < 1;
    }
};

// Reports a drop as the child saw the game answer it: a taken piece that was meant right is a
// right answer, a refused one meant wrong is a wrong answer; anything else fails the run, naming
// the kind of `piece`. True for a wrong answer.
bool reportDrop(Screen& s, const Drop& d, std::string_view piece);

// A drop watched frame by frame until the game has answered it: a piece meant right must be
// taken; one meant wrong must be back where it was picked up, and "Try again" heard, without
// being taken. Reports right, wrong or a failure naming the `piece` and the `place` it was
// dropped on, once the answer is clear or after 24 frames without one.
enum class DropVerdict
{
    Waiting,
    Right,
    Wrong,
    Failed
};
struct WatchedDrop
{
    bool meantRight = false, taken = false, back = false, triedAgain = false;
    int frames = 0;
};
DropVerdict judgeWatchedDrop(Screen& s, const WatchedDrop& d, std::string_view piece,
                             std::string_view place);

// The pieces a child would drag for an answer: the one whose child `field` shows the number
// `value`, how many show it, and another piece to try first.
struct Pick
{
    Clip right, wrong;
    int carrying = 0;
};
Pick pickCarrying(const std::vector<Clip>& pieces, std::string_view field, int value);
// The piece to drag: on a run with mistakes a wrong one first, while this problem has had none.
Clip pieceToTry(Screen& s, const Pick& p, bool erred);

// The turn most arithmetic players take: act (a tap, a drag), give the game the frames it asks
// for in `wait_`, then judge what came of the act, kept in `pending_`, before acting again.
template <typename Pending>
class TurnPlayer : public Player
{
  public:
    void frame(Screen& s) final
    {
        look(s);
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (!ready(s)) return;
        if (pending_) {
            judge(s);
        } else {
            act(s);
        }
    }

  protected:
    // Takes in, on every frame, what the player heard or saw happen.
    virtual void look(Screen&) {}
    // False while the game is busy and the player keeps its hands still.
    virtual bool ready(Screen&) { return true; }
    virtual void judge(Screen& s) = 0;
    virtual void act(Screen& s) = 0;

    std::optional<Pending> pending_;
    int wait_ = 0;
};

// One player of type P for each row of a game's table, each row a class of its own.
template <typename P, typename Row>
bool registerPlayers(std::span<const Row> rows)
{
    for (const Row& row : rows)
        PlayerRegistry::instance().add(
            {std::string(row.name), [] { return std::make_unique<P>(); }});
    return true;
}

// A problem's taps on options that carry numbers, as a child makes them: with mistakes asked for,
// one wrong tap first; the right answer counts once, however often it must be tapped again.
class AnswerTaps
{
  public:
    enum class Tapped
    {
        None,
        Right,
        Wrong
    };
    // Starts over when `key` names another problem than the last one.
    void problem(const std::string& key);
    // Taps the one option whose text (`text`) carries `answer`, or once another; fails the run,
    // naming `what`, unless exactly one carries it.
    Tapped tap(Screen& s, const std::vector<Clip>& options, int answer,
               const std::function<std::string(const Clip&)>& text, std::string_view what);

  private:
    std::string problem_;
    bool erred_ = false, counted_ = false;
};

}  // namespace rz::play
