#include "platform/window.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <utility>

namespace rz::platform {

using Type = InputEvent::Type;

struct Window::Impl
{
    SDL_Window* window = nullptr;
    // Our own ARGB pixels, for a window surface of another format; copied over on present.
    SDL_Surface* shadow = nullptr;
    SDL_Surface* locked = nullptr;
    Uint32 wakeEvent = 0;

    std::deque<InputEvent> pending;
    bool pressed = false;
    double lastX = 0, lastY = 0;
    // The finger that is the pointer; other fingers are ignored until it lifts.
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger;
    bool active = true;

    ~Impl()
    {
        if (locked) SDL_UnlockSurface(locked);
        if (shadow) SDL_FreeSurface(shadow);
        if (window) SDL_DestroyWindow(window);
    }

    std::pair<int, int> size() const
    {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        return {w, h};
    }

    void push(InputEvent e)
    {
        // Moves queued within one turn collapse to the latest: the engine only needs where the
        // pointer is now.
        if (e.type == Type::PointerMove && !pending.empty() &&
            pending.back().type == Type::PointerMove) {
            pending.back() = e;
            return;
        }
        pending.push_back(e);
    }

    void down(double x, double y)
    {
        pressed = true;
        lastX = x;
        lastY = y;
        push({Type::PointerDown, x, y});
    }

    void move(double x, double y)
    {
        lastX = x;
        lastY = y;
        push({Type::PointerMove, x, y});
    }

    void up(double x, double y)
    {
        pressed = false;
        auto [w, h] = size();
        bool inside = x >= 0 && y >= 0 && x < w && y < h;
        push({inside ? Type::PointerUp : Type::PointerCancel, x, y});
    }

    void cancelPress()
    {
        if (pressed) push({Type::PointerCancel, lastX, lastY});
        pressed = false;
        finger.reset();
    }

    void setActive(bool on)
    {
        if (!on) cancelPress();
        if (active == on) return;
        active = on;
        push({on ? Type::Activate : Type::Deactivate});
    }

    void translate(const SDL_Event& e)
    {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                push({Type::Quit});
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    push({Type::Back});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    !finger) {
                    down(e.button.x, e.button.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    pressed && !finger) {
                    up(e.button.x, e.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && !finger) move(e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                std::pair id{e.tfinger.touchId, e.tfinger.fingerId};
                if (e.type == SDL_FINGERDOWN && !finger && !pressed) finger = id;
                if (finger != id) break;
                auto [w, h] = size();
                double x = e.tfinger.x * w, y = e.tfinger.y * h;
                if (e.type == SDL_FINGERDOWN) {
                    down(x, y);
                } else if (e.type == SDL_FINGERMOTION) {
                    move(x, y);
                } else {
                    up(x, y);
                    finger.reset();
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        push({Type::Resize, double(e.window.data1), double(e.window.data2)});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        setActive(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        setActive(true);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        push({Type::Redraw});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        cancelPress();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setActive(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setActive(true);
                break;
            default:
                break;
        }
    }

    void unlock()
    {
        if (locked) SDL_UnlockSurface(locked);
        locked = nullptr;
    }
};

std::unique_ptr<Window> Window::open(const WindowOptions& options)
{
    // Touch arrives as fingers only, so one finger is one pointer and never also a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The app takes no typed text, yet SDL opens the X input method, and Xlib's own one parses
    // the locale's table of some six thousand compose sequences first: about 15 ms before the
    // first picture. It gets an empty table instead, unless the user chose one, and the variable
    // goes again at once so that what the app opens (a browser) does not inherit it.
    const bool emptyCompose = !std::getenv("XCOMPOSEFILE");
    if (emptyCompose) setenv("XCOMPOSEFILE", "/dev/null", 1);
    struct ComposeBack
    {
        bool on;
        ~ComposeBack()
        {
            if (on) unsetenv("XCOMPOSEFILE");
        }
    } composeBack{emptyCompose};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError() +
                                 " (set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=dummy for "
                                 "a window nobody sees)");
    }
    // Under X the window surface is shared memory that the server shows as it is. By default SDL
    // would go through OpenGL instead, which without a graphics driver starts a software one:
    // most of a second and a hundred megabytes before the first picture, and a copy of the whole
    // window for every small change.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!impl->window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + why);
    }
    impl->wakeEvent = SDL_RegisterEvents(1);
    SDL_DisableScreenSaver();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window()
{
    impl_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last of us out frees what SDL keeps for the whole process (hints, event queue).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int Window::width() const
{
    return impl_->size().first;
}
int Window::height() const
{
    return impl_->size().second;
}

Surface Window::frame()
{
    impl_->unlock();
    SDL_Surface* s = SDL_GetWindowSurface(impl_->window);
    if (!s) {
        spdlog::warn("no window surface: {}", SDL_GetError());
        return {};
    }
    Uint32 format = s->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888) {
        if (impl_->shadow) SDL_FreeSurface(std::exchange(impl_->shadow, nullptr));
        if (SDL_MUSTLOCK(s)) {
            if (SDL_LockSurface(s) != 0) return {};
            impl_->locked = s;
        }
        return {static_cast<uint8_t*>(s->pixels), s->w, s->h, s->pitch};
    }
    SDL_Surface*& shadow = impl_->shadow;
    if (!shadow || shadow->w != s->w || shadow->h != s->h) {
        if (shadow) SDL_FreeSurface(shadow);
        shadow = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shadow) return {};
        SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_NONE);
    }
    return {static_cast<uint8_t*>(shadow->pixels), shadow->w, shadow->h, shadow->pitch};
}

void Window::present()
{
    auto [w, h] = impl_->size();
    present({Rect{0, 0, double(w), double(h)}});
}

void Window::present(const std::vector<Rect>& dirtyPixels)
{
    impl_->unlock();
    SDL_Surface* s = SDL_GetWindowSurface(impl_->window);
    if (!s) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(dirtyPixels.size());
    for (const Rect& r : dirtyPixels) {
        if (r.isEmpty()) continue;
        int l = std::max(0, static_cast<int>(std::floor(r.x)));
        int t = std::max(0, static_cast<int>(std::floor(r.y)));
        int rr = std::min(s->w, static_cast<int>(std::ceil(r.right())));
        int bb = std::min(s->h, static_cast<int>(std::ceil(r.bottom())));
        if (rr > l && bb > t) rects.push_back({l, t, rr - l, bb - t});
    }
    if (rects.empty()) return;
    if (SDL_Surface* shadow = impl_->shadow; shadow && shadow->w == s->w && shadow->h == s->h) {
        for (SDL_Rect r : rects) SDL_BlitSurface(shadow, &r, s, &r);
    }
    if (SDL_UpdateWindowSurfaceRects(impl_->window, rects.data(), int(rects.size())) != 0) {
        // Resized since frame(): a Resize event is on its way and the next frame redraws all.
        spdlog::debug("present skipped: {}", SDL_GetError());
    }
}

std::optional<InputEvent> Window::pollEvent()
{
    if (impl_->pending.empty()) {
        SDL_Event e;
        for (int i = 0; i < 256 && SDL_PollEvent(&e); ++i) impl_->translate(e);
    }
    if (impl_->pending.empty()) return std::nullopt;
    InputEvent e = impl_->pending.front();
    impl_->pending.pop_front();
    return e;
}

bool Window::waitEvent(double ms)
{
    if (!impl_->pending.empty()) return true;
    int timeout = static_cast<int>(std::ceil(std::clamp(ms, 0.0, 86400000.0)));
    return SDL_WaitEventTimeout(nullptr, timeout) == 1;
}

void Window::wake()
{
    SDL_Event e{};
    e.type = impl_->wakeEvent;
    SDL_PushEvent(&e);
}

void Window::setKeepAwake(bool on)
{
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::resize(int width, int height)
{
    SDL_SetWindowSize(impl_->window, width, height);
}

}  // namespace rz::platform
