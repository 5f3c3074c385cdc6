/*
 * Drives a real Window through SDL and checks its drawing surface, its translation of SDL events
 * into InputEvents, its waiting and its effect on the environment. The fixture opens a small
 * window and drains the events that opening caused; where no window can be opened, its tests are
 * skipped. Input tests push hand-built SDL events into the queue and compare what pollEvent()
 * yields. The last two tests open their own windows because they change environment variables
 * first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/window.h"

namespace {

using namespace rz::platform;
using Type = InputEvent::Type;

class WindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        try {
            window = Window::open({.width = 320, .height = 200, .title = "test"});
        } catch (const std::runtime_error& e) {
            // Returns from SetUp at once, so the events() call below never runs on a null window;
            // the test body is skipped as well.
            GTEST_SKIP() << e.what();
        }
        events();  // what opening the window said
    }

    // Polls until the queue has nothing more to give, so it serves both to collect a test's events
    // and to discard leftovers.
    std::vector<InputEvent> events()
    {
        std::vector<InputEvent> out;
        while (auto e = window->pollEvent()) out.push_back(*e);
        return out;
    }

    std::unique_ptr<Window> window;
};

// The stride counts bytes and may be larger than width * 4, so rows must be stepped by it. With a
// stride of 1280, pixel (10, 10) lies at byte 10 * 1280 + 10 * 4 = 12840.
uint32_t& pixel(const rz::Surface& s, int x, int y)
{
    return *reinterpret_cast<uint32_t*>(s.pixels + y * s.stride + x * 4);
}

TEST_F(WindowTest, DrawnPixelsStayBetweenFrames)
{
    rz::Surface s = window->frame();
    // Fatal on purpose, since the writes below would go through the null pointer.
    ASSERT_NE(s.pixels, nullptr);
    EXPECT_EQ(s.width, 320);
    EXPECT_EQ(s.height, 200);
    EXPECT_GE(s.stride, 320 * 4);
    pixel(s, 0, 0) = 0xFF112233;
    pixel(s, 319, 199) = 0xFF445566;
    window->present();

    // Only a changed corner is repainted; the rest must still be there.
    s = window->frame();
    pixel(s, 10, 10) = 0xFF778899;
    // The first rectangle has fractional edges, 9.5 to 11.5, around pixel 10. The second reaches
    // 400 x 290 in a 320 x 200 window, and the third is empty; present() has to cope with all
    // three.
    window->present({{9.5, 9.5, 2, 2}, {300, 190, 100, 100}, rz::Rect::empty()});
    s = window->frame();
    EXPECT_EQ(pixel(s, 0, 0), 0xFF112233);
    EXPECT_EQ(pixel(s, 319, 199), 0xFF445566);
    EXPECT_EQ(pixel(s, 10, 10), 0xFF778899);
}

TEST_F(WindowTest, ResizeIsAnnouncedAndTheNextFrameHasTheNewSize)
{
    window->resize(640, 360);
    auto got = events();
    // Searches the list instead of comparing it whole, because a resize may bring other events
    // along.
    EXPECT_NE(std::find(got.begin(), got.end(), InputEvent{Type::Resize, 640, 360}), got.end());
    rz::Surface s = window->frame();
    EXPECT_EQ(s.width, 640);
    EXPECT_EQ(s.height, 360);
    EXPECT_EQ(window->width(), 640);
}

// SDL_Event is a union, so only the member that belongs to the type is filled. Passing
// SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion = {.type = type, .which = which, .x = x, .y = y};
    } else {
        e.button = {.type = type, .which = which, .button = button, .x = x, .y = y};
    }
    return e;
}

// SDL gives finger positions as fractions of the window: in the 320 x 200 fixture, (0.5, 0.5) is
// expected back as (160, 100).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y};
    return e;
}

// A nonzero repeat marks the events SDL sends while a key is held down.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat};
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event windowEvent(Uint8 what)
{
    SDL_Event e{};
    e.window = {.type = SDL_WINDOWEVENT, .event = what};
    return e;
}

SDL_Event plain(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST_F(WindowTest, InputBecomesOnePointerAndLifeCycleEvents)
{
    struct Case
    {
        const char* what;
        std::vector<SDL_Event> sdl;
        std::vector<InputEvent> expected;
    };
    // The order of rows and events matters. In the finger case, 0.25 * 320 gives x = 80, and
    // finger 8 becomes the pointer at (240, 50) only after finger 7 has lifted. A release at x =
    // -5 becomes a cancel. When the window goes away during a press, the cancel comes before
    // Deactivate and the later button release yields nothing.
    const Case cases[] = {
        {"a mouse tap; moves within a turn collapse",
         {mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEMOTION, 11, 21),
          mouse(SDL_MOUSEMOTION, 12, 22), mouse(SDL_MOUSEBUTTONUP, 12, 22)},
         {{Type::PointerDown, 10, 20}, {Type::PointerMove, 12, 22}, {Type::PointerUp, 12, 22}}},
        {"released outside the window",
         {mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEBUTTONUP, -5, 10)},
         {{Type::PointerDown, 10, 10}, {Type::PointerCancel, -5, 10}}},
        {"other buttons and touch-made mouse events are not the pointer",
         {mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"the first finger is the pointer, a second one is ignored",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
          finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
          finger(SDL_FINGERDOWN, 8, 0.75f, 0.25f)},
         {{Type::PointerDown, 160, 100},
          {Type::PointerMove, 80, 100},
          {Type::PointerUp, 80, 100},
          {Type::PointerDown, 240, 50}}},
        {"Escape and the Android back key, not their repeats",
         {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_AC_BACK), key(SDLK_a)},
         {{Type::Back}, {Type::Back}}},
        {"minimise and restore, each told once",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), plain(SDL_APP_WILLENTERBACKGROUND),
          windowEvent(SDL_WINDOWEVENT_RESTORED), plain(SDL_APP_DIDENTERFOREGROUND)},
         {{Type::Deactivate}, {Type::Activate}}},
        {"going away while pressed cancels the press",
         {mouse(SDL_MOUSEBUTTONDOWN, 30, 40), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          mouse(SDL_MOUSEBUTTONUP, 30, 40), windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {{Type::PointerDown, 30, 40},
          {Type::PointerCancel, 30, 40},
          {Type::Deactivate},
          {Type::Activate}}},
        {"lost pixels and quitting",
         {windowEvent(SDL_WINDOWEVENT_EXPOSED), plain(SDL_QUIT)},
         {{Type::Redraw}, {Type::Quit}}},
    };
    for (const auto& c : cases) {
        // The loop copies each event because SDL_PushEvent takes a non-const pointer; a result of
        // 1 means it was queued. All are queued before the first poll, which is what lets the two
        // mouse moves collapse into one.
        for (SDL_Event e : c.sdl) ASSERT_EQ(SDL_PushEvent(&e), 1);
        EXPECT_EQ(events(), c.expected) << c.what;
        // A finger left down would shape the next case.
        SDL_Event up = finger(SDL_FINGERUP, 8, 0, 0);
        SDL_PushEvent(&up);
        // Throws away whatever the extra finger release produced, so it isn't counted in the next
        // case.
        events();
    }
}

TEST_F(WindowTest, WaitEndsOnTimeoutOrWake)
{
    using namespace std::chrono;
    auto t0 = steady_clock::now();
    EXPECT_FALSE(window->waitEvent(30));
    // Five milliseconds under the requested 30, to allow for timer rounding.
    EXPECT_GE(steady_clock::now() - t0, milliseconds(25));

    // The thread uses window by reference and must be joined before the test ends. The checks up
    // to the join are EXPECTs, because returning early with a joinable thread would terminate the
    // program.
    std::thread waker([&] {
        std::this_thread::sleep_for(milliseconds(20));
        window->wake();
    });
    t0 = steady_clock::now();
    EXPECT_TRUE(window->waitEvent(10000));
    // The wake comes after about 20 ms and the timeout is 10 s, so finishing within 5 s shows that
    // the wake ended the wait.
    EXPECT_LT(steady_clock::now() - t0, seconds(5));
    waker.join();
    EXPECT_TRUE(events().empty());  // a wake is not input
}

TEST(Window, WithoutADisplaySaysSo)
{
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string before = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    try {
        Window::open({});
        // Doesn't return, so the driver variable is still put back at the end.
        ADD_FAILURE() << "opened a window on nothing";
    } catch (const std::runtime_error& e) {
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(std::string(e.what()).rfind("no display: ", 0), 0u) << e.what();
    }
    setenv("SDL_VIDEODRIVER", before.c_str(), 1);
}

// The empty compose table is the window's alone: what the app starts later does not inherit it,
// and a table the user chose stays theirs.
TEST(Window, LeavesTheComposeTableAsItWas)
{
    // The null entry stands for a user with no table chosen; the variable is then removed before
    // the window opens.
    for (const char* chosen : {static_cast<const char*>(nullptr), "/home/someone/.XCompose"}) {
        if (chosen) {
            setenv("XCOMPOSEFILE", chosen, 1);
        } else {
            unsetenv("XCOMPOSEFILE");
        }
        try {
            auto w = Window::open({.width = 32, .height = 32});
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        // The window has already been closed at the end of the try block, so this reads what
        // opening and closing it left behind.
        const char* now = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(now ? std::string(now) : "", chosen ? std::string(chosen) : "");
    }
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
