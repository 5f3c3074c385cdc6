// Reading a chart as a child does: a bar against the numbers of its scale, a row's pictures
// counted, a pie's part by its colour in the key and the percentage written on it. The question
// names the bars, rows or parts by the captions the chart shows.

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <optional>

#include "games/base/helpers.h"
#include "reading.h"

namespace rz::play::label {

namespace {

// The number of the caption ("name1", "name2", ...) that reads `words`, or of the one that the
// words begin with ("Vanilla" for "Vanilla ice cream").
std::optional<int> captionOf(const Clip& mc, const std::string& words)
{
    std::optional<int> best;
    size_t longest = 0;
    for (int k = 1; k <= 5; ++k) {
        Clip c = mc.find(fmt::format("name{}", k));
        if (!c) continue;
        std::string t = games::lowerCase(c.text()), w = games::lowerCase(words);
        if (t == w) return k;
        if (w.starts_with(t + " ") && t.size() > longest) best = k, longest = t.size();
    }
    return best;
}

// A bar's value, read off the scale's numbers.
std::optional<double> barValue(const Clip& mc, int k)
{
    Clip bar = mc.find(fmt::format("bar{}", k)), zero = mc.find("tick0");
    if (!bar || !zero) return std::nullopt;
    Clip top;
    int topValue = 0;
    for (int n = 2; n <= 20; n += 2) {
        if (Clip t = mc.find(fmt::format("tick{}", n)); t && t.text() == std::to_string(n))
            top = t, topValue = n;
    }
    if (!top) return std::nullopt;
    double y0 = zero.bounds(Clip()).centre().y, yTop = top.bounds(Clip()).centre().y;
    double unit = (y0 - yTop) / topValue;
    return std::round((y0 - bar.bounds(Clip()).y) / unit);
}

std::optional<double> rowValue(Screen& s, const Clip& mc, int k)
{
    Clip row = mc.find(fmt::format("row{}", k));
    if (!row) return std::nullopt;
    int n = 0;
    for (auto& icon : row.childrenNamedLike("icon")) n += s.seen(icon);
    return n;
}

// The percentage written nearest the part's middle.
std::optional<std::string> pieValue(Screen& s, const Clip& mc, int k)
{
    Clip part = mc.find(fmt::format("part{}", k));
    if (!part) return std::nullopt;
    Point at = mc.localToGlobal(part.position());
    std::optional<std::string> best;
    double nearest = std::numeric_limits<double>::max();
    for (auto& t : mc.childrenNamedLike("txt")) {
        if (!s.seen(t)) continue;
        Point p = t.bounds(Clip()).centre();
        double d = std::hypot(p.x - at.x, p.y - at.y);
        if (d < nearest) nearest = d, best = t.text();
    }
    return best;
}

std::string numberText(double v)
{
    return std::to_string(long(std::lround(v)));
}

std::optional<std::string> answer(Screen& s, const Clip& mc, const std::string& q)
{
    auto between = [&](std::string_view from, std::string_view to) {
        size_t a = q.find(from);
        if (a == std::string::npos) return std::string();
        a += from.size();
        size_t b = q.find(to, a);
        return q.substr(a, b == std::string::npos ? std::string::npos : b - a);
    };
    if (q.starts_with("What is the total of ")) {
        auto a = captionOf(mc, between("total of ", " and "));
        auto b = captionOf(mc, between(" and ", "?"));
        if (!a || !b) return std::nullopt;
        auto va = barValue(mc, *a), vb = barValue(mc, *b);
        if (!va || !vb) return std::nullopt;
        return numberText(*va + *vb);
    }
    if (q.starts_with("How many students like ")) {
        auto c = captionOf(mc, between("like ", "?"));
        if (!c) return std::nullopt;
        auto v = mc.find("row1") ? rowValue(s, mc, *c) : barValue(mc, *c);
        if (!v) return std::nullopt;
        return numberText(*v);
    }
    if (q.starts_with("What is the percentage of area shaded ")) {
        auto c = captionOf(mc, between("shaded ", "?"));
        if (!c) return std::nullopt;
        return pieValue(s, mc, *c);
    }
    return std::nullopt;
}

// One chart, the clip "mc" with the values or captions of its bars, rows or parts, and the one
// place of its answer.
bool knows(Screen&, const Clip& bg)
{
    Clip mc = bg.find("mc");
    return mc && (mc.find("txt1") || mc.find("name1")) && bg.find("target1") && !bg.find("target2");
}

std::vector<Move> moves(Screen& s, const Clip& bg)
{
    Clip target = bg.find("target1");
    if (!s.seen(target)) return {};  // solved: the number is being said
    Clip question = s.findDeep("question");
    if (!question) return {};
    auto a = answer(s, bg.child("mc"), question.text());
    if (!a) {
        s.fail(fmt::format("cannot read the chart for \"{}\"", question.text()));
        return {};
    }
    for (auto& l : seenLabels(s, bg)) {
        if (labelText(l) == *a) return {{l, target}};
    }
    s.fail(fmt::format("no label reads {} for \"{}\"", *a, question.text()));
    return {};
}

}  // namespace

ROZUV_LABEL_READINGS(charts, {"charts", knows, moves})

}  // namespace rz::play::label
