// Reading a diagram as a child does: from each empty place, along its leader line to the dot at
// its end, and the part under the dot is what the place wants; the label that reads the part's
// name goes there. A label already on a place stays there.

#include <fmt/format.h>
#include <cmath>
#include <optional>

#include "games/Gen/label/diagrams.h"
#include "reading.h"

namespace rz::play::label {

namespace {

using games::label::isDiagramLabel;

bool diagramScene(Screen&, const Clip& bg)
{
    return bg.find("diagram") && bg.find("panel");
}

double distanceToBox(Point p, const Rect& r)
{
    double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
    double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
    return std::hypot(dx, dy);
}

// The places of the diagram: the seen ones are still empty.
std::vector<Clip> placesOf(const Clip& bg)
{
    return bg.childrenNamedLike("target");
}

// The labels the child can see, on the diagram or in the panel, that lie on no place yet.
std::vector<Clip> waitingLabels(Screen& s, const Clip& bg)
{
    std::vector<Clip> out;
    auto take = [&](const Clip& holder) {
        for (auto& c : holder.children()) {
            if (!isDiagramLabel(c.name()) || !s.seen(c)) continue;
            Point at = c.bounds(Clip()).centre();
            bool placed = false;
            for (auto& p : placesOf(bg)) {
                Point c = p.bounds(Clip()).centre();
                if (!s.seen(p) && std::hypot(c.x - at.x, c.y - at.y) < 4) placed = true;
            }
            if (!placed) out.push_back(c);
        }
    };
    take(bg);
    if (Clip panel = bg.find("panel"); panel && s.seen(panel)) take(panel);
    return out;
}

// The end of the leader line that leaves the place.
std::optional<Point> leaderEnd(const Clip& bg, const Clip& place)
{
    Rect box = place.bounds(Clip());
    std::optional<Point> best;
    double nearest = 12;
    for (auto& l : bg.childrenNamedLike("leader")) {
        double d = distanceToBox(l.localToGlobal({0, 0}), box);
        Clip dot = l.find("dot");
        if (dot && d < nearest) nearest = d, best = dot.bounds(Clip()).centre();
    }
    return best;
}

// The name of the part of the diagram seen at a point: the uppermost whose outline holds it.
std::optional<std::string> partAt(const Clip& bg, Point p)
{
    std::vector<Clip> parts = bg.child("diagram").children();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->name() != "art" && it->hitTestPoint(p, true)) return it->name();
    return std::nullopt;
}

std::vector<Move> namesOfTheParts(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    std::vector<Clip> labels = waitingLabels(s, bg);
    for (auto& place : placesOf(bg)) {
        if (!s.seen(place)) continue;
        auto end = leaderEnd(bg, place);
        if (!end) {
            s.fail(fmt::format("no leader line leaves {}", place.name()));
            return {};
        }
        auto part = partAt(bg, *end);
        if (!part) {
            s.fail(fmt::format("the leader line of {} ends on no part", place.name()));
            return {};
        }
        bool found = false;
        for (auto& l : labels) {
            if (labelText(l) != *part) continue;
            out.push_back({l, place});
            found = true;
            break;
        }
        if (!found) {
            s.fail(fmt::format("no label reads {}", *part));
            return {};
        }
    }
    return out;
}

// Another waiting label onto the first move's place.
std::optional<Move> wrongLabel(Screen& s, const Clip& bg)
{
    std::vector<Move> moves = namesOfTheParts(s, bg);
    if (moves.empty()) return std::nullopt;
    for (auto& l : waitingLabels(s, bg))
        if (labelText(l) != labelText(moves.front().label)) return Move{l, moves.front().onto};
    return std::nullopt;
}

}  // namespace

ROZUV_LABEL_READINGS(diagrams, {"diagrams", diagramScene, namesOfTheParts, wrongLabel})

}  // namespace rz::play::label
