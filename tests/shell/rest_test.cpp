// The shell's screens left alone, on a loop that sleeps as the window's does: once at rest, what
// moves (breathing, blinking, clouds, swaying tufts) repaints a small part of what it repaints
// while every frame turns.

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include "driver.h"
#include "engine/render/renderer.h"
#include "engine/window_loop.h"
#include "fixture.h"

using namespace rz;
using namespace rz::test;

namespace {

struct Drawn
{
    int pictures = 0;
    double pixels = 0;
};

// Turns the app for `ms` on a virtual clock that wakes when the engine asks, drawing what changed
// at 1024x768.
Drawn runDrawing(Driver& app, Renderer& renderer, std::vector<uint32_t>& px, Millis ms)
{
    Surface s{reinterpret_cast<uint8_t*>(px.data()), 1024, 768, 1024 * 4};
    StageFit fit = StageFit::of(app.engine.width(), 1024, 768);
    Drawn d;
    const Millis end = app.engine.now() + ms;
    for (Millis t = app.engine.now(); t < end;) {
        t = std::clamp(app.engine.sleepUntil(), t, end);
        app.engine.wokeAt(t);
        app.engine.turn(t);
        if (!app.engine.needsDraw()) continue;
        Repaint r = renderer.draw(app.engine, s, fit.scale, fit.offset, Target::Kept);
        app.engine.markDrawn();
        if (r.nothing()) continue;
        ++d.pictures;
        for (const Rect& rect : r.rects) d.pixels += rect.w * rect.h;
    }
    return d;
}

}  // namespace

TEST(Rest, StillScreensRepaintOnlyTheirStepsOnceAtRest)
{
    TempDir appDir;
    writeFixtureApp(appDir.path, pictureCatalogue(), Art::Real);
    Driver app(appDir.path, 1024);
    ASSERT_TRUE(app.runUntil([&] { return app.activity() == "HomeScreen"; }));
    Renderer renderer;
    std::vector<uint32_t> px(size_t(1024) * 768);
    for (const char* screen : {"home", "subjects"}) {
        SCOPED_TRACE(screen);
        if (screen == std::string("subjects")) {
            app.tapAt({512, 768 * 0.8});
            ASSERT_TRUE(app.runUntil([&] { return app.onScreen(app.find("Math_g2")); }));
        }
        runDrawing(app, renderer, px, 1000);
        setRestAfter(app.engine, restAfterMs);
        Drawn lively = runDrawing(app, renderer, px, restAfterMs - 1);
        ASSERT_FALSE(resting(app.engine));
        Drawn rest = runDrawing(app, renderer, px, 10000);
        EXPECT_TRUE(resting(app.engine));
        double livelyRate = lively.pixels / (restAfterMs / 1000), restRate = rest.pixels / 10;
        EXPECT_GT(lively.pictures, 60);  // something moves: breathing at every frame
        EXPECT_GT(rest.pictures, 20);    // and still does, in steps
        EXPECT_LE(rest.pictures, 100);
        EXPECT_LT(restRate, livelyRate / 3)
            << rest.pixels << " pixels in 10 s at rest, " << lively.pixels << " in 3 s before";
        setRestAfter(app.engine, 0);
    }
}
