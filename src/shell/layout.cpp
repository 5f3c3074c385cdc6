/*
 * Computes sizes and positions in stage units. Catalogue rules are parsed into a ScaleRule and
 * later applied against a Screen, and a Screen comes from device pixels by keeping the stage
 * height and fitting the width to the pixel ratio. The search for a clear place stands apart and
 * works on rectangles alone. Global keeps its own copy of the stage size, so it has to be filled
 * after the engine's width is settled.
 */
#include "shell/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "platform/device.h"

namespace rz::shell {

// Splits at the first dash and multiplies the factors after it: "scalingheight-0.3*1.2" gives
// Height and 0.36. A missing dash, an unknown helper or a factor that is not a positive number
// gives nullopt.
std::optional<ScaleRule> parseScaleRule(std::string_view rule)
{
    auto dash = rule.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    ScaleRule r;
    std::string_view helper = rule.substr(0, dash);
    if (helper == "scalingheight")
        r.by = ScaleRule::By::Height;
    else if (helper == "scalingwidth")
        r.by = ScaleRule::By::Width;
    else
        return std::nullopt;
    std::string factor(rule.substr(dash + 1));
    r.factor = 1;
    size_t start = 0;
    // The bound includes the end of the string, so a trailing star, as in "0.3*", still yields an
    // empty part and is refused.
    while (start <= factor.size()) {
        size_t star = factor.find('*', start);
        std::string part =
            factor.substr(start, star == std::string::npos ? std::string::npos : star - start);
        char* end = nullptr;
        double v = std::strtod(part.c_str(), &end);
        if (part.empty() || end != part.c_str() + part.size() || v <= 0) return std::nullopt;
        r.factor *= v;
        if (star == std::string::npos) break;
        start = star + 1;
    }
    return r;
}

std::optional<Point> clearPlace(const Rect& box, Point preferred, const Rect& area,
                                const std::vector<Rect>& keepClear)
{
    // These limits are for the registration point, not the box edge: a box from -50 to 50 in an
    // area from 0 to 1024 may stand at x 50 to 974.
    const double left = area.x - box.x, right = area.right() - box.right();
    const double top = area.y - box.y, bottom = area.bottom() - box.bottom();
    if (left > right || top > bottom) return std::nullopt;
    // Row by row, the box is blocked on the open range of x at which it would overlap one of
    // the rectangles; the nearest free x is the preferred one or the end of such a range.
    std::optional<Point> best;
    double bestDistance = 0;
    auto tryRow = [&](double y) {
        std::vector<std::pair<double, double>> blocked;
        for (const Rect& r : keepClear) {
            // Strict comparisons let edges touch without counting as an overlap.
            if (y + box.bottom() > r.y && y + box.y < r.bottom())
                blocked.emplace_back(r.x - box.right(), r.right() - box.x);
        }
        std::vector<double> candidates{std::clamp(preferred.x, left, right)};
        for (auto [from, to] : blocked) {
            candidates.push_back(from);
            candidates.push_back(to);
        }
        for (double x : candidates) {
            bool free = x >= left && x <= right &&
                        std::none_of(blocked.begin(), blocked.end(), [x](auto range) {
                            return x > range.first && x < range.second;
                        });
            double d = std::hypot(x - preferred.x, y - preferred.y);
            if (free && (!best || d < bestDistance)) {
                best = Point{x, y};
                bestDistance = d;
            }
        }
    };
    tryRow(std::clamp(preferred.y, top, bottom));
    if (best && bestDistance == 0) return best;
    // The preferred row may be blocked or free only far to the side, so rows one unit apart are
    // tried too. Its result stays in best, and a tie keeps the place found first.
    for (double y = top; y <= bottom; y += 1) tryRow(y);
    return best;
}

void applyScaleRule(const Clip& c, const ScaleRule& r, const Screen& s)
{
    if (r.by == ScaleRule::By::Height)
        scalingheight(c, r.factor, s.H);
    else
        scalingwidth(c, r.factor, s.W);
}

namespace {

// Pixels of 1080 by 2160 on a 768-high stage give 1536 by 768; a zero size falls back to Screen's
// defaults.
Screen fromPixels(double w, double h, double stageH)
{
    if (h > w) std::swap(w, h);
    if (w <= 0 || h <= 0) return {};
    return {stageH * w / h, stageH};
}

}  // namespace

Screen landscapeScreen(const platform::Device& device, double stageW, double stageH)
{
    std::string name = device.platformName();
    platform::Resolution res = device.screenResolution();
    Screen s{stageW, stageH};
    if (name == "IOS") {
        s = fromPixels(res.height, res.width, stageH);
    } else if (name == "ANDROID" || name == "AMAZON") {
        // With immersive support or an unknown resolution the stage size stands.
        if (!device.supportsImmersive() && res.width > 0 && res.height > 0)
            s = fromPixels(res.width, res.height, stageH);
    }
    if (s.H > s.W) std::swap(s.W, s.H);
    return s;
}

Clip Global::_stage;
double Global::_width = 0;
double Global::_height = 0;
int Global::stageCenterY = 0;

void Global::setStageDimensions(Engine& engine, const platform::Device& device)
{
    _stage = engine.stage();
    if (device.platformName() == "IOS") {
        Screen s = fromPixels(device.screenResolution().height, device.screenResolution().width,
                              engine.height());
        _width = s.W;
        _height = s.H;
    } else {
        _width = engine.width();
        _height = engine.height();
    }
    stageCenterY = int(_height) / 2;
}

}  // namespace rz::shell
