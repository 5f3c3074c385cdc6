// The one pointer: hit tests, the event path, taps, hover and dragging; and the back key.

#include <algorithm>

#include "engine/engine_impl.h"

namespace rz {

namespace {

// A clip scaled to nothing covers no point; its inverse would map every point onto its origin.
bool flat(const Matrix& m)
{
    return m.a * m.d - m.b * m.c == 0;
}

// `m` maps the node's units to the stage and must not be flat, since it is inverted here. The
// scroll window sits at the local origin with only the size of scrollRect; its x and y shift the
// content instead, which the callers do. A mask that no longer exists limits nothing.
bool insideMaskAndScroll(const Node& n, Point stagePt, const Matrix& m)
{
    if (n.scrollRect) {
        Point local = m.inverted().apply(stagePt);
        Rect r{0, 0, n.scrollRect->w, n.scrollRect->h};
        if (!r.contains(local)) return false;
    }
    if (auto mask = n.mask.lock()) {
        if (!Clip(mask).hitTestPoint(stagePt, true)) return false;
    }
    return true;
}

// Whether any visible art of the subtree lies under the point, whatever its input flags.
bool artUnder(const Node& n, Point stagePt, const Matrix& m)
{
    if (!n.visible || n.isMask || flat(m) || !insideMaskAndScroll(n, stagePt, m)) return false;
    Matrix inner = m;
    // With scrollRect->x at 100, art at x = 100 lands on the window's left edge, x = 0.
    if (n.scrollRect) inner = m * Matrix{1, 0, 0, 1, -n.scrollRect->x, -n.scrollRect->y};
    if (display::hitShape(n, inner.inverted().apply(stagePt))) return true;
    for (auto& c : n.children) {
        if (artUnder(*c, stagePt, inner * c->matrix())) return true;
    }
    return false;
}

}  // namespace

// The node whose own art is topmost under the point, searching `n` and its subtree.
std::shared_ptr<Node> Engine::Impl::hit(const std::shared_ptr<Node>& n, Point stagePt,
                                        const Matrix& parent) const
{
    if (!n->visible || n->isMask) return nullptr;
    if (!n->mouseEnabled && !n->mouseChildren) return nullptr;
    Matrix m = parent * n->matrix();
    if (flat(m) || !insideMaskAndScroll(*n, stagePt, m)) return nullptr;
    Matrix inner = m;
    if (n->scrollRect) inner = m * Matrix{1, 0, 0, 1, -n->scrollRect->x, -n->scrollRect->y};
    // A clip that refuses its children's input answers as one piece: artUnder ignores input flags,
    // so a disabled child's art still counts towards it.
    if (!n->mouseChildren) return n->mouseEnabled && artUnder(*n, stagePt, m) ? n : nullptr;
    {
        // Children run bottom to top, so the last is tried first.
        for (size_t i = n->children.size(); i-- > 0;) {
            auto& c = n->children[i];
            // Timeline masks hide their masked siblings outside the mask's shape.
            auto found = hit(c, stagePt, inner);
            if (!found) continue;
            bool masked = false;
            // Looks down for the nearest mask whose span reaches child i. A mask at index 2 with
            // maskedBelow 3 covers children 3 to 5: for i = 5, 5 - 2 <= 3 holds. Only that nearest
            // mask decides.
            for (size_t k = i; k-- > 0;) {
                auto& mk = n->children[k];
                if (mk->maskedBelow > 0 && i - k <= size_t(mk->maskedBelow)) {
                    masked = !Clip(mk).hitTestPoint(stagePt, true);
                    break;
                }
            }
            if (masked) continue;
            // Art that no clip accepts does not block the point; the search goes on with the
            // sibling below.
            if (auto t = resolveTarget(found)) return t;
        }
    }
    // The node's own art comes last, behind its children. The node may be returned although its
    // own input is off; the caller settles that through resolveTarget.
    Point local = inner.inverted().apply(stagePt);
    return display::hitShape(*n, local) ? n : nullptr;
}

// From the node that was hit to the clip that receives the event: leaves of art give way to their
// clip; a clip that refuses its children's input takes it itself.
std::shared_ptr<Node> Engine::Impl::resolveTarget(const std::shared_ptr<Node>& found) const
{
    std::shared_ptr<Node> t = found;
    if (t->kind == ClipKind::Shape || t->kind == ClipKind::Picture) {
        auto p = t->parentNode();
        if (!p) return nullptr;
        t = p;
    }
    if (!t->mouseEnabled) return nullptr;
    std::shared_ptr<Node> top = t;
    // Walks up to the root without stopping, so the outermost clip that refuses its children's
    // input wins over the inner ones.
    for (auto p = t->parentNode(); p; p = p->parentNode()) {
        if (!p->mouseChildren) top = p;
    }
    if (top != t && !top->mouseEnabled) return nullptr;
    return top;
}

// The stage's children start from the identity matrix, so `p` is in the stage's own units. Where
// nothing accepts the point the stage is the target, so events there still have a path.
Clip Engine::hitTest(Point p) const
{
    auto& i = *impl_;
    for (size_t k = i.stage->children.size(); k-- > 0;) {
        if (auto n = i.hit(i.stage->children[k], p, Matrix{})) {
            if (auto t = i.resolveTarget(n)) return Clip(t);
        }
    }
    return Clip(i.stage);
}

// Runs from the target up to the root, which is the order events travel. The shared pointers keep
// each node alive while handlers run, even if one removes it from the tree.
std::vector<std::shared_ptr<Node>> Engine::Impl::pathOf(const std::shared_ptr<Node>& target) const
{
    std::vector<std::shared_ptr<Node>> path;
    for (auto p = target; p; p = p->parentNode()) path.push_back(p);
    return path;
}

void Engine::Impl::dispatchPointer(Pointer kind, const std::vector<std::shared_ptr<Node>>& path,
                                   const std::shared_ptr<Node>& target, Point p)
{
    for (auto& n : path) {
        // Works on a copy, since a handler may add or remove listeners on this node. One added now
        // waits for the next event; one flagged as removed by an earlier handler is skipped.
        // Flagged entries are erased only after the loop.
        std::vector<std::shared_ptr<Listener>> ls;
        for (auto& l : n->listeners) {
            if (l->kind == kind) ls.push_back(l);
        }
        for (auto& l : ls) {
            if (l->removed) continue;
            if (!l->owner.alive()) {
                l->removed = true;
                continue;
            }
            PointerEvent ev{kind, Clip(target), Clip(n), p};
            self.guard("a pointer handler", [&] { l->fn(ev); });
        }
        std::erase_if(n->listeners, [](auto& l) { return l->removed; });
    }
}

// The pointer is turned into the parent's units, where the node's position lives, and drag.grab is
// added so that the node keeps its offset from the pointer. With bounds from 0 to 100, a result of
// 130 becomes 100; the bounds must not have a negative size, which std::clamp does not allow.
void Engine::Impl::updateDrag(Point p)
{
    auto n = drag.node.lock();
    if (!n) return;
    auto parentNode = n->parentNode();
    Point local = parentNode ? Clip(parentNode).globalToLocal(p) : p;
    Point at{local.x + drag.grab.x, local.y + drag.grab.y};
    if (drag.bounds) {
        at.x = std::clamp(at.x, drag.bounds->x, drag.bounds->right());
        at.y = std::clamp(at.y, drag.bounds->y, drag.bounds->bottom());
    }
    Clip(n).moveTo(at);
}

void Engine::pointerDown(Point p)
{
    auto& i = *impl_;
    i.stir();
    i.pointer = p;
    i.held = true;
    auto target = hitTest(p).node();
    auto path = i.pathOf(target);
    i.pressPath.assign(path.begin(), path.end());
    i.dispatchPointer(Pointer::Press, path, target, p);
}

// The drag moves first, so the hit test sees the node in its new place. Going from the path {A,
// stage} to {B, stage}, A gets Leave, then B gets Enter, and the stage gets neither; Move follows
// along the whole new path. Leave and Enter go to one node at a time and do not travel upwards.
void Engine::pointerMove(Point p)
{
    auto& i = *impl_;
    i.stir();
    i.pointer = p;
    i.updateDrag(p);
    auto target = hitTest(p).node();
    auto path = i.pathOf(target);
    std::vector<std::shared_ptr<Node>> old;
    for (auto& w : i.hoverPath) {
        if (auto n = w.lock()) old.push_back(n);
    }
    std::vector<std::shared_ptr<Node>> left, entered;
    for (auto& n : old) {
        if (std::find(path.begin(), path.end(), n) == path.end()) left.push_back(n);
    }
    for (auto& n : path) {
        if (std::find(old.begin(), old.end(), n) == old.end()) entered.push_back(n);
    }
    // Stored before any handler runs, so a handler that causes another move compares against the
    // new path.
    i.hoverPath.assign(path.begin(), path.end());
    for (auto& n : left) i.dispatchPointer(Pointer::Leave, {n}, n, p);
    for (auto& n : entered) i.dispatchPointer(Pointer::Enter, {n}, n, p);
    i.dispatchPointer(Pointer::Move, path, target, p);
}

// A press on {button, panel, stage} released over {panel, stage} sends Release along the new path,
// ReleaseOutside to the button, and Tap to the panel and the stage. Pressed nodes that have died
// since are dropped, so the target of the last two is the innermost survivor. The held flag and
// the press path are cleared before the handlers run.
void Engine::pointerUp(Point p)
{
    auto& i = *impl_;
    i.stir();
    i.pointer = p;
    i.updateDrag(p);
    i.held = false;
    auto target = hitTest(p).node();
    auto path = i.pathOf(target);
    std::vector<std::shared_ptr<Node>> pressed;
    for (auto& w : i.pressPath) {
        if (auto n = w.lock()) pressed.push_back(n);
    }
    i.pressPath.clear();
    i.dispatchPointer(Pointer::Release, path, target, p);
    std::vector<std::shared_ptr<Node>> outside, tapped;
    for (auto& n : pressed) {
        bool contains = std::find(path.begin(), path.end(), n) != path.end();
        (contains ? tapped : outside).push_back(n);
    }
    if (!pressed.empty()) {
        i.dispatchPointer(Pointer::ReleaseOutside, outside, pressed.front(), p);
        // A tap reaches the clips that hold both the press and the release.
        if (!tapped.empty()) i.dispatchPointer(Pointer::Tap, tapped, pressed.front(), p);
    }
}

// Ends a press without a Release or a Tap: every surviving pressed node gets ReleaseOutside, at
// the last known pointer position.
void Engine::pointerCancel()
{
    auto& i = *impl_;
    i.stir();
    i.held = false;
    std::vector<std::shared_ptr<Node>> pressed;
    for (auto& w : i.pressPath) {
        if (auto n = w.lock()) pressed.push_back(n);
    }
    i.pressPath.clear();
    if (!pressed.empty())
        i.dispatchPointer(Pointer::ReleaseOutside, pressed, pressed.front(), i.pointer);
}

bool Engine::pointerHeld() const
{
    return impl_->held;
}

void Engine::onBackKey(const Owner& owner, std::function<void()> f)
{
    impl_->backHandlers.emplace_back(OwnerRef(owner), std::move(f));
}

void Engine::backKey()
{
    impl_->stir();
    // A copy, because a handler may register another one. Each owner is tested just before its
    // call, as an earlier handler may have ended it.
    auto handlers = impl_->backHandlers;
    for (auto& [owner, f] : handlers) {
        if (owner.alive()) guard("the back key", f);
    }
    std::erase_if(impl_->backHandlers, [](auto& h) { return !h.first.alive(); });
}

}  // namespace rz
