// The start of a child's visit in a real window (run under Xvfb): the splash, the home screen, a
// tap that leads to the subjects, one subject's topic screen, and the back key out again.

#include <SDL.h>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/app.h"

namespace fs = std::filesystem;
using namespace rz;

namespace {

bool stepUntil(app::App& a, const std::function<bool()>& done, double ms)
{
    double end = a.now() + ms;
    while (a.now() < end) {
        if (!a.step(20)) return done();
        if (done()) return true;
    }
    return done();
}

// Where to keep what the window showed, for a person to look at; nowhere when unset.
void keep(app::App& a, const std::string& name)
{
    if (const char* dir = std::getenv("ROZUV_SCREENSHOT_DIR"); dir && *dir) {
        a.step(20);
        EXPECT_TRUE(a.screenshot(fs::path(dir) / (name + ".png")));
    }
}

void tapAt(app::App& a, Point p)
{
    a.engine().pointerDown(p);
    a.step(20);
    a.engine().pointerUp(p);
}

// What the window holds now.
size_t pixelsOf(app::App& a)
{
    Surface s = a.window().frame();
    std::string_view bytes(reinterpret_cast<const char*>(s.pixels),
                           size_t(s.stride) * size_t(s.height));
    return std::hash<std::string_view>{}(bytes);
}

void sendToTheBackground(bool away)
{
    SDL_Event e{};
    e.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
}

// The first visible clip of that name, at any depth.
Clip findNamed(const Clip& c, std::string_view name)
{
    for (auto& k : c.children()) {
        if (!k.visible()) continue;
        if (k.name() == name) return k;
        if (Clip found = findNamed(k, name)) return found;
    }
    return {};
}

}  // namespace

TEST(Window, ShowsTheSplashThenHomeAndLeadsToTheSubjects)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
    fs::path storage = fs::temp_directory_path() / "rozuv-window-smoke";
    fs::remove_all(storage);
    app::Options o;
    o.appDir = ROZUV_APP_DIR;
    o.storage = storage;
    const char* size = std::getenv("ROZUV_WINDOW");
    if (size && std::sscanf(size, "%dx%d", &o.width, &o.height) != 2) FAIL() << size;

    auto started = std::chrono::steady_clock::now();
    app::App a(o);
    ASSERT_TRUE(stepUntil(
        a, [&] { return a.engine().frameCount() > 0; }, 10000));
    // Alone the first picture comes well within 2 s; beside a full parallel test run, within 10.
    auto firstPicture = std::chrono::steady_clock::now() - started;
    EXPECT_LT(firstPicture, std::chrono::seconds(10));
    std::printf("first picture after %.0f ms\n",
                std::chrono::duration<double, std::milli>(firstPicture).count());
    EXPECT_EQ(shell::MainDoc::current_activity, "SplashScreen");
    keep(a, "splash");
    ASSERT_TRUE(stepUntil(
        a, [&] { return shell::MainDoc::current_activity == "HomeScreen"; }, 30000));
    stepUntil(
        a, [] { return false; }, 300);
    keep(a, "home");

    // In the background the home screen goes on moving but nothing is drawn; back in front, all
    // of it is drawn as it is now.
    // (SDL hands a pushed event out with the next round of events.)
    sendToTheBackground(true);
    a.step(20);
    a.step(20);
    size_t hidden = pixelsOf(a);
    uint64_t frames = a.engine().frameCount();
    stepUntil(
        a, [] { return false; }, 500);
    EXPECT_GT(a.engine().frameCount(), frames + 5);
    EXPECT_EQ(pixelsOf(a), hidden);
    sendToTheBackground(false);
    EXPECT_TRUE(stepUntil(
        a, [&] { return pixelsOf(a) != hidden; }, 100));

    tapAt(a, {a.engine().width() / 2, 500});
    ASSERT_TRUE(stepUntil(
        a, [&] { return shell::MainDoc::current_activity == "LoadCategorySelection"; }, 10000));
    stepUntil(
        a, [] { return false; }, 300);
    keep(a, "subjects");

    // A subject opens its topic screen, whose art and thumbnails are read while the window turns.
    Clip math = findNamed(a.engine().stage(), "Math_g2");
    ASSERT_TRUE(math);
    tapAt(a, math.bounds(Clip()).centre());
    ASSERT_TRUE(stepUntil(
        a, [&] { return a.doc().topic.shown() && !findNamed(a.engine().stage(), "loading"); },
        20000));
    EXPECT_TRUE(findNamed(a.engine().stage(), "btn"));
    keep(a, "topic");

    a.engine().backKey();
    ASSERT_TRUE(stepUntil(
        a, [&] { return shell::MainDoc::current_activity == "LoadCategorySelection"; }, 10000));
    a.engine().backKey();
    EXPECT_TRUE(stepUntil(
        a, [&] { return shell::MainDoc::current_activity == "HomeScreen"; }, 10000));
    a.engine().backKey();
    EXPECT_FALSE(a.step(20));
    fs::remove_all(storage);
}
