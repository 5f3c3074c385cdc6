#include "playtest/legibility.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace rz::play {

namespace {

// A size that stays the same for a second is the size the scene means to show.
constexpr int restingFrames = 24;

bool blank(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isspace(ch); });
}

// The height of one of the clip's units on the screen.
double shownScale(const Clip& c)
{
    Point a = c.localToGlobal({0, 0}), b = c.localToGlobal({0, 1});
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where the text sits, by the names of the clips above it, for finding it in the builder.
std::string placeOf(const Clip& c)
{
    std::string path;
    int depth = 0;
    for (Clip p = c; p && depth < 4; p = p.parent(), ++depth) {
        if (p.name().empty()) continue;
        path = path.empty() ? p.name() : p.name() + "/" + path;
    }
    return path;
}

}  // namespace

void Legibility::look(Engine& e)
{
    for (auto& w : watched_) w.seenNow = false;
    Rect screen{0, 0, e.width(), e.height()};
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        if (!c.visible() || c.alpha() <= 0.01) return;
        if (c.isText()) {
            if (!blank(c.text()) && c.bounds(Clip()).intersects(screen))
                watch(e, c, c.textFormat().size.value_or(0) * c.textScale() * shownScale(c));
            return;
        }
        for (auto& child : c.children()) walk(child);
    };
    walk(e.stage());
    std::erase_if(watched_, [](const Watched& w) { return !w.seenNow; });
}

void Legibility::watch(Engine& e, const Clip& text, double shown)
{
    auto it = std::find_if(watched_.begin(), watched_.end(),
                           [&](const Watched& w) { return w.text == text; });
    if (it == watched_.end()) {
        watched_.push_back({text, shown, 0, true});
        return;
    }
    it->seenNow = true;
    // A text shrunk to nothing waits to pop in; it is not shown.
    if (shown < 1) return;
    it->still = std::abs(it->shown - shown) < 0.01 ? it->still + 1 : 0;
    it->shown = shown;
    if (it->still < restingFrames || shown >= floor * e.height() - 0.05) return;
    // Once per text and place: the same words elsewhere are another fault to mend.
    std::string what = text.text(), place = placeOf(text);
    std::string key = what + '\n' + place;
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    faults_.push_back(fmt::format("text \"{}\" ({}) rests at {:.3f} H, below {} H", what, place,
                                  shown / e.height(), floor));
}

}  // namespace rz::play
