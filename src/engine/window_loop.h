#pragma once

// Runs the engine in a real window in real time: input in, a turn whenever something is due, a
// picture only when something changed, sleep in between.

#include <functional>
#include <memory>

#include "engine/engine.h"

namespace rz::platform {
class Window;
}

namespace rz {

// Where the stage lies in a window: stage units to pixels, with bars outside 4:3 to 21:9.
struct StageFit
{
    double scale = 1;
    Point offset;
    static StageFit of(double stageWidth, int windowWidth, int windowHeight);
    Point toStage(Point windowPx) const
    {
        return {(windowPx.x - offset.x) / scale, (windowPx.y - offset.y) / scale};
    }
};

// The stage width, in units, that a window of this shape shows.
double stageWidthFor(int windowWidth, int windowHeight);

struct WindowLoopHooks
{
    std::function<void()> onDeactivate;  // minimised or sent to the background
    std::function<void()> onActivate;
    std::function<bool()> keepRunning;  // asked every turn; false ends the loop
    std::function<void()> afterTurn;    // e.g. polling the network
};

// Runs until the window is closed or keepRunning says no.
void runInWindow(Engine& engine, platform::Window& window, const WindowLoopHooks& hooks = {});

}  // namespace rz
