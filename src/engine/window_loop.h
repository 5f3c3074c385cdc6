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

// How long a screen waits after the last input, with nothing but idle loops moving, before those
// move in steps.
inline constexpr Millis restAfterMs = 3000;

// For a loop on the real clock: once `ms` have passed with no input while nothing moved but
// timelines that run no code (breathing, blinking, drifting clouds), their tracks move only on
// every sixth frame, all at once, quick moves such as a blink key by key, and sleepUntil lets the
// loop sleep in between. A clip that code starts or shows brings every frame back, as input does.
// 0, the engine's default, never rests.
void setRestAfter(Engine& engine, Millis ms);
bool resting(Engine& engine);  // whether it moves in steps now

// Runs until the window is closed or keepRunning says no.
void runInWindow(Engine& engine, platform::Window& window, const WindowLoopHooks& hooks = {});

}  // namespace rz
