#pragma once

// Sizing by fractions of the screen, and the stage record that code outside the main document
// reads.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/sizing.h"

namespace rz {
class Engine;
}
namespace rz::platform {
class Device;
}

namespace rz::shell {

// The landscape screen in stage units: every size and position is a fraction of W or H.
struct Screen
{
    double W = 1024;
    double H = 768;
    bool wide() const { return W / H >= 1.8; }
};

using rz::scalingheight;
using rz::scalingwidth;
inline void placing(const Clip& c, double x, double y)
{
    c.moveTo({x, y});
}

// A catalogue scale rule, "scalingheight-0.3" or "scalingheight-0.3*1.2".
struct ScaleRule
{
    enum class By
    {
        Height,
        Width
    } by = By::Height;
    double factor = 1;
};
std::optional<ScaleRule> parseScaleRule(std::string_view rule);
void applyScaleRule(const Clip& c, const ScaleRule& r, const Screen& s);

// Where a box, given relative to its registration point, stands nearest `preferred` while it
// stays inside `area` and touches none of `keepClear`; none when no such place exists.
std::optional<Point> clearPlace(const Rect& box, Point preferred, const Rect& area,
                                const std::vector<Rect>& keepClear);

// Where the device says the screen is, turned to landscape and to stage units (768 high). iOS
// reports its resolution in portrait order; Android without the full-screen extension reports
// the visible area; everything else is the stage itself.
Screen landscapeScreen(const platform::Device& device, double stageW, double stageH);

// The stage record, filled once at start-up, for the ads, remote configuration and promotion
// code that has no main document to ask.
struct Global
{
    static Clip _stage;
    static double _width;
    static double _height;
    static int stageCenterY;

    static void setStageDimensions(Engine& engine, const platform::Device& device);
};

}  // namespace rz::shell
