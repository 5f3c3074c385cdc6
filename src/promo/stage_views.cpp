/*
 * Draws each native view as a picture clip on the engine's stage, filed under its number. present
 * always builds a new clip with its own owner for the tap handler, and withdraw or the destructor
 * takes it off the stage.
 */
#include "promo/stage_views.h"

namespace rz::promo {

StageViews::StageViews(Engine& engine) : engine_(engine) {}

StageViews::~StageViews()
{
    for (auto& [id, s] : shown_) s.clip.removeFromParent();
}

double StageViews::width() const
{
    return engine_.width();
}

double StageViews::height() const
{
    return engine_.height();
}

void StageViews::present(int view, std::string png, platform::ViewBox box, TapHandler onTap)
{
    // A number already shown is replaced: its old clip leaves the stage first.
    withdraw(view);
    Shown s{engine_.createClip("nativeView" + std::to_string(view)), std::make_unique<Owner>()};
    s.clip.addChild(engine_.createPicture(png, {0, 0, box.w, box.h}));
    s.clip.moveTo({box.x, box.y});
    // The handler keeps its own handle, since s is moved into the map below.
    Clip clip = s.clip;
    s.clip.on(Pointer::Tap, *s.owner, [clip, onTap](const PointerEvent& e) {
        if (!onTap) return;
        // Taps are reported relative to the box: on an unscaled stage, a box at (100, 50) tapped
        // at (130, 70) gives (30, 20).
        const Point local = clip.globalToLocal(e.stage);
        onTap(local.x, local.y);
    });
    engine_.stage().addChild(s.clip);
    shown_[view] = std::move(s);
}

void StageViews::withdraw(int view)
{
    auto it = shown_.find(view);
    if (it == shown_.end()) return;
    it->second.clip.removeFromParent();
    shown_.erase(it);
}

Clip StageViews::clipOf(int view) const
{
    auto it = shown_.find(view);
    return it == shown_.end() ? Clip() : it->second.clip;
}

}  // namespace rz::promo
