/*
 * Drives the engine from one loop: drain the window's events, run a turn, draw if something
 * changed, then sleep until the next thing is due. The window's pixels become stage units through
 * a StageFit, which is worked out again on each resize, so events later in the same queue already
 * use the new one. Times are milliseconds since the loop began, on a clock that never runs
 * backwards.
 */
#include "engine/window_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/render/renderer.h"
#include "platform/window.h"

namespace rz {

// A 16:9 window gets a stage of that shape, while a 32:9 one stops at 21:9. A height of 0 counts
// as 4:3, which avoids the division.
double stageWidthFor(int w, int h)
{
    double aspect = h > 0 ? double(w) / double(h) : 4.0 / 3.0;
    return Engine::H * std::clamp(aspect, 4.0 / 3.0, 21.0 / 9.0);
}

// The smaller scale lets the whole stage fit, and the offset halves what is left over. A 1000 x
// 1000 window with a 4:3 stage shows it 750 pixels high, with bars of 125 above and below.
StageFit StageFit::of(double stageWidth, int w, int h)
{
    StageFit f;
    f.scale = std::min(double(w) / stageWidth, double(h) / Engine::H);
    f.offset = {(w - stageWidth * f.scale) / 2, (h - Engine::H * f.scale) / 2};
    return f;
}

void runInWindow(Engine& engine, platform::Window& window, const WindowLoopHooks& hooks)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto now = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    Renderer renderer;
    renderer.setPictureWait(Renderer::loopPictureWaitMs);
    StageFit fit = StageFit::of(engine.width(), window.width(), window.height());
    bool redraw = true;
    bool background = false;  // nobody sees the window: all is drawn again on return
    using T = platform::InputEvent::Type;
    for (;;) {
        engine.wokeAt(now());
        while (auto ev = window.pollEvent()) {
            Point p = fit.toStage({ev->x, ev->y});
            switch (ev->type) {
                case T::PointerDown:
                    engine.pointerDown(p);
                    break;
                case T::PointerMove:
                    engine.pointerMove(p);
                    break;
                case T::PointerUp:
                    engine.pointerUp(p);
                    break;
                case T::PointerCancel:
                    engine.pointerCancel();
                    break;
                case T::Back:
                    engine.backKey();
                    break;
                case T::Quit:
                    return;
                case T::Deactivate:
                    background = true;
                    if (hooks.onDeactivate) hooks.onDeactivate();
                    break;
                case T::Activate:
                    background = false;
                    redraw = true;
                    if (hooks.onActivate) hooks.onActivate();
                    break;
                case T::Resize:
                    // The stage keeps its units; the picture scales.
                    fit = StageFit::of(engine.width(), window.width(), window.height());
                    redraw = true;
                    break;
                case T::Redraw:
                    redraw = true;
                    break;
            }
        }
        if (hooks.keepRunning && !hooks.keepRunning()) return;
        engine.turn(now());
        if (hooks.afterTurn) hooks.afterTurn();
        bool unfinished = false;
        // Turns go on in the background, but a pending redraw stays set until the window is seen
        // again.
        if (!background && (redraw || engine.needsDraw())) {
            Repaint r = renderer.draw(engine, window.frame(), fit.scale, fit.offset,
                                      redraw ? Target::Fresh : Target::Kept);
            if (r.whole) {
                window.present();
            } else if (!r.nothing()) {
                window.present(r.rects);
            }
            unfinished = r.unfinished;
            // An unfinished picture is not marked as drawn, as parts of it are still owed.
            if (!unfinished) engine.markDrawn();
            redraw = false;
        }
        double wait = engine.sleepUntil() - now();
        // What a draw left for later is drawn a frame on, even on a still screen.
        if (unfinished) wait = std::min(wait, 1000.0 / std::max(engine.frameRate(), 1.0));
        // The cap brings keepRunning and afterTurn round about four times a second even when the
        // engine has nothing due.
        if (wait > 0) window.waitEvent(std::min(wait, 250.0));
    }
}

}  // namespace rz
