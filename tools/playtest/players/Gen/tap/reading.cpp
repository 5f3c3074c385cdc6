/*
 * Walks a clip's tree of children depth first to find named pieces, numbers or text, and turns
 * them into a reading. Angles and heights are measured on the clips themselves, and nothing is
 * kept between calls. A picture without the needed pieces gives an empty result.
 */
#include "playtest/players/Gen/tap/reading.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "playtest/players/Gen/tap/knowledge.h"

namespace rz::play::reading {

namespace {

Clip descendant(const Clip& c, std::string_view name)
{
    for (auto& k : c.children()) {
        if (k.name() == name && k.visible()) return k;
        // A hidden match is passed over, but its children are still searched.
        if (Clip d = descendant(k, name)) return d;
    }
    return {};
}

// The numbers written inside `c`, with the height of their middles in `c`'s units.
void numbersIn(const Clip& c, const Clip& space, std::vector<std::pair<double, double>>& out)
{
    for (auto& k : c.children()) {
        if (!k.visible()) continue;
        if (k.isText()) {
            if (auto n = knowledge::wholeNumber(k.text())) {
                // Measured in `space` at every depth, so that marks from different parents
                // compare.
                Rect b = k.bounds(space);
                out.push_back({b.y + b.h / 2, double(*n)});
            }
        }
        numbersIn(k, space, out);
    }
}

}  // namespace

std::string clockTime(const Clip& c)
{
    Clip minute = descendant(c, "minuteHand"), hour = descendant(c, "hourHand");
    if (!minute || !hour) return {};
    auto turn = [](double deg) { return std::fmod(deg + 360.0, 360.0); };
    int minutes = int(std::lround(turn(minute.rotation()) / 6)) % 60;
    // The hour hand creeps half a degree a minute, so that is taken off before rounding: at 3:30
    // it stands at 105, and (105 - 15) / 30 gives 3.
    int hours = int(std::floor((turn(hour.rotation()) - minutes * 0.5) / 30 + 0.5)) % 12;
    return fmt::format("{}:{:02d}", hours == 0 ? 12 : hours, minutes);
}

std::optional<double> levelOf(const Clip& c, std::string_view piece)
{
    Clip level = descendant(c, piece);
    if (!level) return std::nullopt;
    std::vector<std::pair<double, double>> marks;  // y, value
    numbersIn(c, c, marks);
    if (marks.size() < 2) return std::nullopt;
    auto [lo, hi] = std::minmax_element(marks.begin(), marks.end(),
                                        [](auto& a, auto& b) { return a.second < b.second; });
    // Equal numbers give no scale and would divide by zero below.
    if (hi->second == lo->second) return std::nullopt;
    // Assumes evenly spaced marks, with y growing downwards: 0 at y 200, 100 at y 100 and a top at
    // 130 read 70.
    double perUnit = (lo->first - hi->first) / (hi->second - lo->second);
    return lo->second + (lo->first - level.bounds(c).y) / perUnit;
}

std::string visibleText(Screen& s, const Clip& c)
{
    std::string found;
    // Returning true ends the whole search, so later texts cannot replace the first.
    std::function<bool(const Clip&)> walk = [&](const Clip& k) {
        for (auto& child : k.children()) {
            if (child.isText() && !child.text().empty() && s.seen(child)) {
                found = child.text();
                return true;
            }
            if (walk(child)) return true;
        }
        return false;
    };
    walk(c);
    return found;
}

}  // namespace rz::play::reading
