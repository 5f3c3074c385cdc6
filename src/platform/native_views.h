#pragma once

// The device's own views (adverts, web pages) draw above everything the app draws and take the
// touches that land on them. The app's display carries them out; a test records them.

#include <functional>
#include <string>

namespace rz::platform {

// A box in the app's screen units (768 high).
struct ViewBox
{
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return !(w > 0 && h > 0); }
    bool contains(double px, double py) const
    {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
    friend bool operator==(const ViewBox&, const ViewBox&) = default;
};

class NativeViews
{
  public:
    virtual ~NativeViews() = default;

    // The screen in the app's units.
    virtual double width() const = 0;
    virtual double height() const = 0;

    // A tap on a shown view, at a point in the view's own units (0..w, 0..h).
    using TapHandler = std::function<void(double x, double y)>;

    // Shows the PNG picture stretched over `box`, above the app, in place of what `view` showed.
    virtual void present(int view, std::string png, ViewBox box, TapHandler onTap) = 0;
    virtual void withdraw(int view) = 0;
};

// Views by number, so that two services never share one.
namespace view {
inline constexpr int banner = 1;
inline constexpr int interstitial = 2;
inline constexpr int webPage = 3;
}  // namespace view

}  // namespace rz::platform
