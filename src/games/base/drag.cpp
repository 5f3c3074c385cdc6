/*
 * Runs one drag at a time from press to drop, and loops a hand that demonstrates the move. A press
 * leads to pick, which listens on the stage for the release; release lets go of the piece first
 * and only then calls the drop handler. The hand's state is shared with its tween and timer
 * callbacks through weak pointers, so stop can drop it at any point of a pass.
 */
#include "games/base/drag.h"

namespace rz::games {

namespace {
constexpr std::string_view pressTag = "drag-press", releaseTag = "drag-release";
}

Dragging::Dragging(Engine& e, const Owner& owner, Handler picked, Handler dropped, Options o)
    : e_(e), owner_(owner), picked_(std::move(picked)), dropped_(std::move(dropped)), o_(o)
{}

void Dragging::arm(const Clip& piece)
{
    piece.on(
        Pointer::Press, owner_, [this, piece](const PointerEvent&) { pick(piece); }, pressTag);
    // The mark lives on the clip itself, and pick reads it again after the press handler has run.
    piece.setProp("armed", "1");
}

void Dragging::disarm(const Clip& piece)
{
    piece.off(Pointer::Press, owner_, pressTag);
    piece.setProp("armed", "");
}

bool Dragging::armed(const Clip& piece) const
{
    return piece.prop("armed") == "1";
}

void Dragging::pick(const Clip& piece)
{
    if (held_) return;  // one piece at a time
    if (picked_) picked_(piece);
    // The press handler may have disarmed the piece or ended the game.
    if (!armed(piece) || !OwnerRef(owner_).alive()) return;
    held_ = piece;
    // Taken after the press handler, so a piece moved by that handler goes home to its new place.
    // The sibling index is likewise read before raise changes it.
    home_ = piece.position();
    Clip parent = piece.parent();
    order_ = parent ? parent.indexOf(piece) : -1;
    piece.startDrag();
    if (o_.raise) piece.raise();
    Clip stage = e_.stage();
    auto up = [this](const PointerEvent&) { release(); };
    stage.on(Pointer::Release, owner_, up, releaseTag);
    stage.on(Pointer::ReleaseOutside, owner_, up, releaseTag);
    // Ending the owner mid-drag must not leave the piece on the finger.
    OwnerRef(owner_).onCancel([piece] { piece.stopDrag(); });
}

void Dragging::letGo()
{
    if (!held_) return;
    // Emptying held_ first makes a second call return at once and leaves the drop handler free to
    // see no piece held.
    Clip piece = std::exchange(held_, Clip());
    piece.stopDrag();
    Clip stage = e_.stage();
    stage.off(Pointer::Release, owner_, releaseTag);
    stage.off(Pointer::ReleaseOutside, owner_, releaseTag);
    // Siblings may have gone during the drag, so the index is capped: place 5 among 4 remaining
    // children becomes 3.
    if (o_.restoreOrder && order_ >= 0 && piece.parent())
        piece.parent().setChildIndex(piece, std::min(order_, piece.parent().numChildren() - 1));
}

void Dragging::release()
{
    Clip piece = held_;
    if (!piece) return;
    letGo();
    if (dropped_) dropped_(piece);
}

void HintHand::start(Engine& e, const Owner& owner, const Clip& hand, Path path)
{
    stop();
    s_ = std::make_shared<State>();
    s_->e = &e;
    s_->owner = &owner;
    s_->hand = hand;
    s_->path = std::move(path);
    hand.setMouseEnabled(false);
    hand.setMouseChildren(false);
    hand.show();
    pass(s_);
}

void HintHand::pass(const std::shared_ptr<State>& s)
{
    if (s->stopped) return;
    Path& p = s->path;
    Point from = p.from(), to = p.to();
    if (p.playsAtRest) {
        s->hand.gotoAndPlay(p.restFrame);
    } else {
        s->hand.gotoAndStop(p.restFrame);
    }
    s->hand.moveTo(from);
    // The state owns the tween, and the tween owns these callbacks; a strong pointer in them would
    // keep the state alive in a circle.
    std::weak_ptr<State> weak = s;
    TweenOptions opt{.ease = p.ease, .delay = p.delay};
    opt.onStart = [weak] {
        auto st = weak.lock();
        if (st && st->path.movingFrame > 0) st->hand.gotoAndStop(st->path.movingFrame);
    };
    opt.onComplete = [weak] {
        auto st = weak.lock();
        if (!st) return;
        const Path& p = st->path;
        // With passes = 2 the first end counts 1 and goes again, the second counts 2 and falls
        // through to the pause. With 0 the count is never touched.
        if (p.passes <= 0 || ++st->passed < p.passes) {
            pass(st);
            return;
        }
        st->passed = 0;
        st->hand.gotoAndStop(p.restFrame);
        st->hand.moveTo(p.from());
        st->pause = st->e->delay(*st->owner, p.again * 1000, [weak] {
            if (auto again = weak.lock()) pass(again);
        });
    };
    s->tween = s->e->tweenFromTo(*s->owner, s->hand, p.seconds, TweenProps::at(from),
                                 TweenProps::at(to), std::move(opt));
}

void HintHand::stop()
{
    if (!s_) return;
    s_->stopped = true;
    s_->tween.kill();
    s_->pause.stop();
    s_->hand.hide();
    s_.reset();
}

Point centreIn(const Clip& c, const Clip& space)
{
    return c.bounds(space).centre();
}

}  // namespace rz::games
