/*
 * Builds scenes in which a child drags word labels to the parts of a diagram, one frame a sheet. A
 * table maps a game type to a function that returns its sheets; addDiagrams fills it, and the
 * scene's draw, sound and check functions each ask it for the sheets by the activity's GameType.
 * One label size, taken from the longest word of all the sheets, sets the places, the waiting
 * rows, the panel and the checks, so these agree only while they all start from the same sheets.
 * The checks go over the same geometry that draw uses and report what would overlap or fall
 * outside.
 */
#include "diagram.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "../drag/DragScene.h"
#include "engine/movie_io.h"
#include "kit/svg.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label::diagram {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

// The labels' room in the panel and in the row beneath a diagram.
constexpr double panelPad = 18, labelGap = 14;
// The middle of the lowest waiting row; further rows stack upwards from it.
constexpr double rowY = 318;
// As many as labelName can tell apart: nine digits and 26 letters.
constexpr size_t mostParts = 9 + 26;
// The friend's corner, at the bottom left: no place and no waiting label stands over it, so
// that the child always sees it cheer and droop.
constexpr Point friendAt{-445, 330};
// Spans x from -480 to -404 and y from 262 to 360. The waiting rows start a labelGap to its right,
// at -390, and check refuses a place that touches it.
constexpr Rect friendRoom{-480, 262, 76, 98};

Rect placeBox(const Part& p, kit::Size label)
{
    // The dashed outline stands a little outside the card it takes.
    return {p.place.x - label.w / 2 - 4, p.place.y - label.h / 2 - 4, label.w + 8, label.h + 8};
}

// Where the leader leaves the place: on its outline, towards the part.
Point leaderStart(const Part& p, kit::Size label)
{
    const double dx = p.end.x - p.place.x, dy = p.end.y - p.place.y;
    const double hw = label.w / 2 + 6, hh = label.h / 2 + 6;
    // The smaller factor is the side the line crosses first. With dx 100, dy 50, hw 60 and hh 26,
    // t is min(0.6, 0.52), so the line leaves through the bottom at (52, 26) from the middle. 1e9
    // stands for a side that a level or upright line never reaches, and avoids dividing by zero.
    double t = std::min(dx == 0 ? 1e9 : hw / std::abs(dx), dy == 0 ? 1e9 : hh / std::abs(dy));
    return {p.place.x + dx * t, p.place.y + dy * t};
}

// A line a child can follow over any picture: ink on a white halo, and a dot on the part.
SymbolId leader(MovieBuilder& mb, Point from, Point to)
{
    using namespace kit::svg;
    // The clip is drawn from its own origin, so the caller must place it at the same point it
    // passes as `from`.
    const Point d{to.x - from.x, to.y - from.y};
    // The line may run left or up, so the view starts at the smaller corner. For d of (-50, 30) it
    // is {-58, -8, 66, 46}; the margin of 8 leaves room for the halo, which reaches 4 beyond the
    // line.
    Rect view{std::min(0.0, d.x) - 8, std::min(0.0, d.y) - 8, std::abs(d.x) + 16,
              std::abs(d.y) + 16};
    std::string body = line({0, 0}, d, pal::white, 8) + line({0, 0}, d, pal::ink, 3.5);
    ClipBuilder c = mb.clip();
    c.place(mb.svg(document(view, body), view), "line");
    Rect dotView{-11, -11, 22, 22};
    c.place(mb.svg(document(dotView, circle({0, 0}, 10, fill(pal::white)) +
                                         circle({0, 0}, 6.5, fill(pal::ink))),
                   dotView),
            "dot", At(d.x, d.y));
    c.refuseInput();
    return c;
}

SymbolId partLabel(MovieBuilder& mb, std::string_view word, kit::Size size)
{
    ClipBuilder c = mb.clip();
    c.place(drag::card(mb, size), "card");
    c.place(cardText(mb, word, size), "txt");
    // The frame carries the word as its name too, beside the text drawn on the card.
    c.label(1, word);
    c.stopAt(1);
    return c;
}

// The clip of what the diagram shows: the picture, and over it each part's outline, unseen,
// named after the part.
SymbolId picture(MovieBuilder& mb, const Sheet& s)
{
    ClipBuilder c = mb.clip();
    Rect view = playArea;
    c.place(mb.svg(kit::svg::document(view, s.art, s.defs), view), "art");
    for (const FlatPicture& p : s.pictures) c.place(kit::picture(mb, p.name, p.rect), "art");
    // The word is the instance name, so two parts of a sheet must not share one; check refuses a
    // word used twice.
    for (const Part& p : s.parts)
        c.place(mb.shape(build::fill(p.outline, pal::rgb(0xFFFFFF, 0))), p.word);
    c.refuseInput();
    return c;
}

// Where the labels of a sheet wait: in a column of the panel, or in rows beneath the diagram.
std::vector<Point> waitingPlaces(const Sheet& s, kit::Size label)
{
    std::vector<Point> out;
    const size_t n = s.parts.size();
    if (s.labelsOnPanel) {
        // Centres the column on the panel's middle: three labels stand at -step, 0 and step.
        const double step = label.h + labelGap, top = -(double(n) - 1) * step / 2;
        for (size_t i = 0; i < n; ++i) out.push_back({0, top + double(i) * step});
        return out;
    }
    // The rows take the width right of the friend's corner.
    const double left = friendRoom.right() + labelGap, room = playArea.right() - left;
    // At least one a row, even if a label is wider than the room, or the division below would be
    // by zero.
    const size_t perRow = std::max<size_t>(1, size_t((room + labelGap) / (label.w + labelGap)));
    const size_t rows = (n + perRow - 1) / perRow;
    for (size_t i = 0; i < n; ++i) {
        // Each row is centred by its own count, so a short last row stands in the middle: seven
        // labels at three a row make rows of 3, 3 and 1.
        size_t row = i / perRow, inRow = std::min(perRow, n - row * perRow);
        double width = double(inRow) * label.w + double(inRow - 1) * labelGap;
        double x =
            left + (room - width) / 2 + label.w / 2 + double(i % perRow) * (label.w + labelGap);
        out.push_back({x, rowY - double(rows - 1 - row) * (label.h + labelGap)});
    }
    return out;
}

// A local static is built on first use, so addDiagrams may run during static initialisation,
// whatever the order of the source files. std::less<> lets sheetsOf look up a string_view without
// making a string.
std::map<std::string, std::function<std::vector<Sheet>()>, std::less<>>& registered()
{
    static std::map<std::string, std::function<std::vector<Sheet>()>, std::less<>> all;
    return all;
}

std::string typeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : std::string();
}

// Fits the column that waitingPlaces lays out. Three labels of 150 by 50 need 186 by 214: the
// outer middles stand at -64 and 64, their edges at -89 and 89, and panelPad of 18 remains on
// every side.
kit::Size panelSize(size_t labels, kit::Size label)
{
    return {label.w + 2 * panelPad,
            double(labels) * label.h + double(labels - 1) * labelGap + 2 * panelPad};
}

// What the panel leaves of the drawing at 4:3, where it comes nearest: the screen's right edge
// stands 768 / 1.05 * 2 / 3 from BG's middle.
Rect besidePanel(kit::Size label)
{
    const double edge = 768 / 1.05 * 2 / 3, left = edge - panelSize(1, label).w - 8;
    Rect r = drawing;
    r.w = std::min(drawing.right(), left) - r.x;
    return r;
}

}  // namespace

// Index 0 gives "o1", 8 gives "o9", 9 gives "oa" and 34 gives "oz"; 35 would give "oa" again,
// which is why check limits a sheet to mostParts. The cast to char matters: fmt would print an int
// as a number. The matching place has the same name with "target" after it.
std::string labelName(size_t index)
{
    if (index < 9) return fmt::format("o{}", index + 1);
    return fmt::format("o{}", char('a' + (index - 9) % 26));
}

kit::Size labelSize(const std::vector<Sheet>& sheets)
{
    // Starting at four keeps cards of very short words from getting too narrow, and gives a usable
    // size when there are no sheets.
    size_t longest = 4;
    for (const Sheet& s : sheets)
        for (const Part& p : s.parts) longest = std::max(longest, p.word.size());
    // As fitsCard measures a word, and a little air at each end.
    return {std::ceil(double(longest) * 0.56 * labelText) + 40, labelHeight};
}

void draw(const Activity& a, MovieBuilder& mb, ClipBuilder& bg, const std::vector<Sheet>& sheets)
{
    const int frames = int(sheets.size());
    // One size over all frames, so a single place clip serves every sheet.
    const kit::Size label = labelSize(sheets);
    // The frame's backdrop stands on the first frame; the others take one of their own.
    if (frames > 1)
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop", {}, 2, frames);
    const SymbolId place = dropPlace(mb, label);
    for (int f = 1; f <= frames; ++f) {
        const Sheet& s = sheets[size_t(f - 1)];
        bg.place(picture(mb, s), "diagram", {}, f, f);
        for (const Part& p : s.parts) {
            Point from = leaderStart(p, label);
            bg.place(leader(mb, from, p.end), "leader", At(from.x, from.y), f, f);
        }
        for (size_t i = 0; i < s.parts.size(); ++i)
            bg.place(place, labelName(i) + "target", At(s.parts[i].place.x, s.parts[i].place.y), f,
                     f);
        std::vector<Point> waiting = waitingPlaces(s, label);
        // Made for every sheet, so each frame has a "panel"; it stays empty where the labels wait
        // in rows.
        ClipBuilder panel = mb.clip();
        if (s.labelsOnPanel && !s.parts.empty())
            panel.place(drag::panel(mb, panelSize(s.parts.size(), label), pal::lilacPanel),
                        "backing");
        for (size_t i = 0; i < s.parts.size(); ++i) {
            SymbolId card = partLabel(mb, s.parts[i].word, label);
            At at(waiting[i].x, waiting[i].y);
            // The waiting points are measured from the panel's middle in the first case and from
            // BG's in the second, so each card must go into the clip its points were worked out
            // for.
            if (s.labelsOnPanel) {
                panel.place(card, labelName(i), at);
            } else {
                bg.place(card, labelName(i), at, f, f);
            }
        }
        // Where the game finds it before it moves it to the right edge.
        bg.place(panel, "panel", At(drawing.right() + panelSize(1, label).w / 2, 33), f, f);
        bg.stopAt(f);
    }
    bg.place(buddy(mb), "buddy", At(friendAt.x, friendAt.y).scale(0.2), 1, frames);
}

void sounds(const std::vector<Sheet>& sheets, std::vector<SoundNeed>& out)
{
    // A word that comes back on a later sheet is asked for once.
    std::set<std::string> said;
    for (const Sheet& s : sheets)
        for (const Part& p : s.parts)
            if (said.insert(p.word).second) out.push_back(voice(p.word));
}

void check(const std::vector<Sheet>& sheets, std::vector<std::string>& out)
{
    if (sheets.empty()) out.emplace_back("it has no diagram");
    const kit::Size label = labelSize(sheets);
    for (size_t f = 0; f < sheets.size(); ++f) {
        const Sheet& s = sheets[f];
        const size_t n = s.parts.size();
        if (n == 0) out.push_back(fmt::format("diagram {} has no parts", f + 1));
        if (n > mostParts) out.push_back(fmt::format("diagram {} has too many parts", f + 1));
        // The column grows with the number of parts, so its height is measured here, whereas rows
        // are tested against the places below.
        if (s.labelsOnPanel && panelSize(n, label).h > 640)
            out.push_back(fmt::format("diagram {} has more labels than its panel holds", f + 1));
        for (const FlatPicture& p : s.pictures)
            if (!kit::hasPicture(p.name))
                out.push_back(fmt::format("no picture called {}", p.name));
        if (!s.labelsOnPanel)
            for (Point w : waitingPlaces(s, label)) {
                // Every waiting label is held against every place, since a child may take the
                // labels in any order and each place must be seen from the start.
                const Rect card{w.x - label.w / 2, w.y - label.h / 2, label.w, label.h};
                for (const Part& p : s.parts)
                    if (card.intersects(placeBox(p, label)))
                        out.push_back(fmt::format(
                            "diagram {}: a waiting label covers the place of {}", f + 1, p.word));
            }
        std::set<std::string> words;
        for (size_t i = 0; i < n; ++i) {
            const Part& p = s.parts[i];
            if (!words.insert(p.word).second)
                out.push_back(fmt::format("diagram {} labels {} twice", f + 1, p.word));
            Rect box = placeBox(p, label);
            if (box.contains(p.end))
                out.push_back(fmt::format("the leader of {} ends in its own place", p.word));
            if (!movie::shapeBounds(build::fill(p.outline, pal::white)).contains(p.end))
                out.push_back(fmt::format("the leader of {} ends off its part", p.word));
            // Beside a panel the room is narrower, because the panel covers the right of the
            // drawing on a 4:3 screen.
            const Rect room = s.labelsOnPanel ? besidePanel(label) : playArea;
            if (box.x < room.x || box.y < room.y || box.right() > room.right() ||
                box.bottom() > room.bottom())
                out.push_back(fmt::format("the place of {} lies outside the diagram", p.word));
            if (box.intersects(friendRoom))
                out.push_back(fmt::format("the place of {} stands over the friend", p.word));
            // Looking back at earlier parts meets each pair once. The boxes are outlines, 4 larger
            // than the card on each side, so two cards need about 8 between them.
            for (size_t j = 0; j < i; ++j)
                if (placeBox(s.parts[j], label).intersects(box))
                    out.push_back(
                        fmt::format("the places of {} and {} overlap", s.parts[j].word, p.word));
        }
    }
}

// The first set of a type stays: emplace leaves an existing entry as it is.
void addDiagrams(Diagrams d)
{
    registered().emplace(std::string(d.type), std::move(d.sheets));
}

// Calls the registered function afresh each time, and drawing, sounds and checks each call it, so
// that function must return the same sheets every time. An unknown type gives an empty list.
std::vector<Sheet> sheetsOf(std::string_view type)
{
    auto it = registered().find(type);
    return it == registered().end() ? std::vector<Sheet>() : it->second();
}

namespace {

void drawScene(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    draw(a, mb, bg, sheetsOf(typeOf(a)));
}

void soundsOfScene(const Activity& a, std::vector<SoundNeed>& out)
{
    sounds(sheetsOf(typeOf(a)), out);
}

void checkScene(const Activity& a, std::vector<std::string>& out)
{
    // Asked before sheetsOf, whose empty list would look the same for an unknown type as for a
    // type that has no sheets.
    if (!registered().contains(typeOf(a))) {
        out.push_back(fmt::format("the diagrams of {} are not drawn", typeOf(a)));
        return;
    }
    check(sheetsOf(typeOf(a)), out);
}

}  // namespace

ROZUV_LABEL_SCENES(diagrams, {"gettingCount", drawScene, soundsOfScene, checkScene})

std::string circlePath(Point c, double r)
{
    return ellipsePath(c, r, r);
}

// Two half arcs, from the left end to the right and back, because SVG leaves out an arc that ends
// where it starts. A centre of (10, 20) with radii 5 and 3 gives "M 5 20 A 5 3 0 1 0 15 20 A 5 3 0
// 1 0 5 20 Z".
std::string ellipsePath(Point c, double rx, double ry)
{
    using kit::svg::num;
    return fmt::format("M {} {} A {} {} 0 1 0 {} {} A {} {} 0 1 0 {} {} Z", num(c.x - rx), num(c.y),
                       num(rx), num(ry), num(c.x + rx), num(c.y), num(rx), num(ry), num(c.x - rx),
                       num(c.y));
}

}  // namespace rz::content::label::diagram
