#pragma once

// The app's one window: its pixels, its input as a single pointer, and its life-cycle.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/renderer.h"

namespace rz::platform {

struct WindowOptions
{
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    std::string title = "Tamsel Rozuv 2";
};

struct InputEvent
{
    enum class Type
    {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,  // released outside the window, or the window went away while pressed
        Back,           // Escape, or the Android back key
        Quit,
        Deactivate,  // minimised or sent to the background
        Activate,
        Resize,  // x and y hold the new size; the next frame() has it
        Redraw,  // the window's pixels were lost: draw everything
    };
    Type type;
    double x = 0;  // window pixels
    double y = 0;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class Window
{
  public:
    // Throws std::runtime_error("no display: ...") when there is no display to open on.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const;  // pixels
    int height() const;

    // The pixels to draw into, ARGB in native byte order. Valid until the next resize; what was
    // drawn stays there between frames.
    Surface frame();
    void present();
    void present(const std::vector<Rect>& dirtyPixels);

    std::optional<InputEvent> pollEvent();
    // Sleeps until an event arrives or `ms` pass. True when an event is waiting.
    bool waitEvent(double ms);
    // Ends a waitEvent early; callable from any thread.
    void wake();

    void setKeepAwake(bool on);
    void resize(int width, int height);  // desktop only: a phone's window is its screen

    struct Impl;

  private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rz::platform
