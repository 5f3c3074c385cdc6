#pragma once

// What the games in which a child drags share: pieces that follow the finger and go back home
// when they are not taken, and a hand that shows the child what to drag where.

#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"

namespace rz::games {

// Pieces the child drags, one at a time. A press on an armed piece picks it up: it follows the
// finger, keeping the offset at which it was grabbed, and rises above its siblings unless told not
// to. The release is heard on the display root wherever it happens, also outside the window, so
// no piece is left hanging on the finger. What a drop means is the game's: it decides, then sends
// the piece home or hides it.
struct DragOptions
{
    // Puts the piece back at its place among its siblings when it is let go.
    bool restoreOrder = false;
    // Lifts the piece above its siblings while it is held.
    bool raise = true;
};

class Dragging
{
  public:
    using Options = DragOptions;
    using Handler = std::function<void(const Clip& piece)>;

    // `picked` runs as the press arrives, before the piece follows the finger; `dropped` after it
    // has let go of it. Everything is registered with `owner`, so ending it ends any drag.
    Dragging(Engine& e, const Owner& owner, Handler picked, Handler dropped,
             DragOptions o = DragOptions());
    Dragging(const Dragging&) = delete;
    Dragging& operator=(const Dragging&) = delete;

    void arm(const Clip& piece);  // takes presses
    void disarm(const Clip& piece);
    bool armed(const Clip& piece) const;

    const Clip& held() const { return held_; }  // the piece being dragged, or empty
    Point home() const { return home_; }        // where it was picked up, in its parent
    void sendHome(const Clip& piece) const { piece.moveTo(home_); }
    // Lets go of the held piece as if the finger had been lifted, without a drop.
    void letGo();

  private:
    void pick(const Clip& piece);
    void release();

    Engine& e_;
    const Owner& owner_;
    Handler picked_, dropped_;
    Options o_;
    Clip held_;
    Point home_;
    int order_ = -1;
};

// A pointing hand that shows the child what to drag: from a piece to its target, over and over,
// until stopped. It lets touches through. Positions are in the hand's parent's units. With
// `passes`, it shows the move that many times, then waits at the piece, still, for `again`
// seconds (a timer, so that a screen left alone sleeps meanwhile) and shows it as often again.
class HintHand
{
  public:
    struct Path
    {
        std::function<Point()> from, to;  // read at each pass, so the hand follows moved clips
        double seconds = 1;
        double delay = 0;  // at `from`, before each pass
        Easing ease = Easing::QuadOut;
        int movingFrame = 0;  // the hand's frame while it moves; 0 keeps its frame
        int restFrame = 1;
        bool playsAtRest = false;  // the hand plays on from restFrame at `from` (a tap), not still
        int passes = 0;            // in a row before a pause; 0: never pauses
        double again = 0;
    };

    void start(Engine& e, const Owner& owner, const Clip& hand, Path path);
    void stop();  // hides the hand for good
    bool running() const { return s_ && !s_->stopped; }

  private:
    struct State
    {
        Engine* e = nullptr;
        const Owner* owner = nullptr;
        Clip hand;
        Path path;
        bool stopped = false;
        int passed = 0;  // since the last pause
        Tween tween;
        Timer pause;
    };
    static void pass(const std::shared_ptr<State>& s);
    std::shared_ptr<State> s_;
};

// The centre of a clip's bounds, in another clip's units.
Point centreIn(const Clip& c, const Clip& space);

}  // namespace rz::games
