// The charts of the chart rounds, one a frame of the clip "mc": bars standing on a scale with
// their captions, rows of pictures, or a pie with its percentages and a key. Each frame holds the
// value texts "txt1" on, which the game hides where the child is to read the chart itself. The
// activity's `charts` attribute gives the values, a chart's values separated by "," and charts
// by ";"; the captions and colours are the game's own, by frame.

#include <fmt/format.h>
#include <cmath>
#include <numbers>
#include <set>

#include "../drag/DragScene.h"
#include "content/drawn.h"
#include "games/Gen/label/charts.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "kit/svg.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace charts = games::label::charts;

using Values = std::vector<int>;

// Draws each chart as one frame of a clip, names the voices that read it, and checks both its
// numbers and its drawing. chartsOf turns the activity's text into rows of whole numbers, and draw
// hands each row to the frame function for its type. Captions, colours and limits come from the
// game's own tables, looked up by chart number, so the data must follow the order of those tables.
// The check draws bar and picture charts with the same frame functions, on a movie of its own, and
// measures the result.
std::vector<Values> chartsOf(const Activity& a)
{
    std::vector<Values> out;
    for (auto& chart : games::splitAt(a.arg("charts"), ';')) {
        Values v;
        for (auto& n : games::splitAt(chart, ',')) v.push_back(std::atoi(n.c_str()));
        out.push_back(v);
    }
    return out;
}

// The empty string stands for a missing Game element; check then finds no chart kind for it or for
// an unknown type and reports that.
std::string typeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : std::string();
}

// Bars and pie parts are coloured by the word the child reads, so a name missing from this table
// throws rather than falling back to some other colour.
Color colourNamed(std::string_view c)
{
    static const std::pair<std::string_view, Color> colours[] = {
        {"orange", pal::orange},     {"blue", pal::blue},     {"pink", pal::pink},
        {"red", pal::rgb(0xE23B3B)}, {"purple", pal::purple}, {"green", pal::right},
        {"yellow", pal::sun},
    };
    for (auto& [name, colour] : colours) {
        if (name == c) return colour;
    }
    throw std::invalid_argument(fmt::format("no chart colour {}", c));
}

// For bars whose captions aren't colours; barFrame starts again from the first after five.
const Color plainBars[] = {pal::coral, pal::blue, pal::sun, pal::teal, pal::purple};

// The chart's panel, in mc's units: a paper card left of the labels.
constexpr Rect panelBox{-475, -262, 675, 612};

// Bars: the plot's bottom and top, the scale's values at them, and the bars' slots.
constexpr double plotLeft = -370, plotRight = 140, plotBottom = 230, plotTop = -190;
// Shared by captions, ticks, values and key, whose boxes are 50 or 52 high to suit it.
constexpr double textSize = 38;

// The box is relative to the point where the text is placed. A colour in `on` is painted behind
// the letters; by default there is none.
SymbolId text(MovieBuilder& mb, std::string_view s, Rect box, movie::Align align,
              std::optional<Color> on = std::nullopt)
{
    movie::Text t;
    t.text = std::string(s);
    t.box = box;
    t.size = float(textSize);
    t.color = pal::ink;
    t.align = align;
    t.bold = true;
    t.background = on;
    return mb.text(std::move(t));
}

// The value texts the game reads: under the chart, where a hidden one leaves no gap.
void valueTexts(MovieBuilder& mb, ClipBuilder& mc, const Values& v, int frame,
                std::string_view suffix = {}, const std::vector<Point>& at = {})
{
    for (size_t k = 0; k < v.size(); ++k) {
        // Without points the values stand in a line from the plot's left edge, 60 apart. With
        // points, each goes to its own and gets a paper background, so that it can be read on a
        // coloured part.
        Point p = k < at.size() ? at[k] : Point{plotLeft + 60.0 * double(k), plotBottom};
        mc.place(text(mb, fmt::format("{}{}", v[k], suffix), {-52, -26, 104, 52},
                      movie::Align::Centre, at.empty() ? std::nullopt : std::optional(pal::paper)),
                 fmt::format("txt{}", k + 1), At(p.x, p.y), frame, frame);
    }
}

// The chart `chart` (1 up) of the activity, on the frame `frame` of mc.
void barFrame(MovieBuilder& mb, ClipBuilder& mc, std::string_view type, const Values& v, int chart,
              int frame)
{
    // The type must be one that kindOf knows, as the result is used unchecked; check turns other
    // types away first.
    const int top = charts::kindOf(type)->high;
    // The height of one step on the scale: the plot is 420 high, so a scale up to 10 would give
    // 42.
    const double unit = (plotBottom - plotTop) / top;
    using namespace kit::svg;
    std::string grid;
    // The line for 0 is left out because the axis is drawn there. Even lines are stronger than odd
    // ones, as they are the ones that carry a number.
    for (int n = 0; n <= top; ++n) {
        double y = plotBottom - n * unit;
        if (n > 0)
            grid += line({plotLeft, y}, {plotRight, y}, pal::rgb(0x2B2A4C, n % 2 ? 24 : 60), 2);
    }
    grid += line({plotLeft, plotTop - 12}, {plotLeft, plotBottom}, pal::ink, 4) +
            line({plotLeft, plotBottom}, {plotRight, plotBottom}, pal::ink, 4);
    // The view box and the rectangle are the same, so the drawing keeps mc's units and its lines
    // meet the bars. The margins, 4 at the sides and below and 16 above, make room for the thick
    // axes and for the upright one, which rises 12 past the plot.
    mc.place(
        mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"{0} {1} {2} "
                           "{3}\" width=\"{2}\" height=\"{3}\">{4}</svg>",
                           plotLeft - 4, plotTop - 16, plotRight - plotLeft + 8,
                           plotBottom - plotTop + 20, grid),
               {plotLeft - 4, plotTop - 16, plotRight - plotLeft + 8, plotBottom - plotTop + 20}),
        "grid", {}, frame, frame);
    // drawnValues looks up "tick0" and "tick2" by name to read the bars back, so these two have to
    // stay.
    for (int n = 0; n <= top; n += 2) {
        mc.place(text(mb, std::to_string(n), {-70, -25, 66, 50}, movie::Align::Right),
                 fmt::format("tick{}", n), At(plotLeft - 8, plotBottom - n * unit), frame, frame);
    }
    const double slot = (plotRight - plotLeft) / double(v.size());
    // A bar takes 0.62 of its slot but at most 84: five bars have slots of 102 and are about 63
    // wide, while three have slots of 170 and stop at 84.
    const double w = std::min(slot * 0.62, 84.0);
    for (size_t k = 0; k < v.size(); ++k) {
        int c = int(k) + 1;
        std::string caption = charts::categoryWords(type, chart, c);
        // In this chart the caption is itself a colour word, so the bar wears the colour it is
        // named after.
        Color colour = type == "labellingBarGraph" ? colourNamed(caption)
                                                   : plainBars[k % std::size(plainBars)];
        // x is the middle of the slot, and the bar grows upwards from the axis: with a step of 42,
        // a value of 7 is 294 high and its top lies at 230 - 294 = -64.
        double x = plotLeft + slot * (double(k) + 0.5), h = v[k] * unit;
        mc.place(mb.shape(build::roundRect({x - w / 2, plotBottom - h, w, h}, 6, colour)),
                 fmt::format("bar{}", c), {}, frame, frame);
        // Five captions take two lines in turn, so that long names keep apart.
        double y = plotBottom + 30 + (v.size() > 4 && k % 2 ? 40 : 0);
        mc.place(text(mb, caption, {-slot, -25, 2 * slot, 50}, movie::Align::Centre),
                 fmt::format("name{}", c), At(x, y), frame, frame);
    }
    valueTexts(mb, mc, v, frame);
}

// Turns the thing a chart counts into the name of its picture. One that isn't listed throws, so a
// new thing in the table needs an entry here too.
std::string_view iconOf(std::string_view thing)
{
    static const std::pair<std::string_view, std::string_view> icons[] = {
        {"ice cream", "soft-ice-cream"}, {"doughnut", "doughnut"},
        {"cupcake", "cupcake"},          {"candy", "candy"},
        {"color", "artist-palette"},
    };
    for (auto& [t, icon] : icons) {
        if (t == thing) return icon;
    }
    throw std::invalid_argument(fmt::format("no picture for {}", thing));
}

// In mc's units, as the plot is. captionRight is the seam of a row: captions end just left of it
// and pictures begin just right of it.
constexpr double rowTop = -200, rowH = 105, iconSize = 80, captionRight = -232;

// Chart and frame are separate because drawnValues draws any chart on frame 1, while the captions
// still have to be those of the chart.
void pictoFrame(MovieBuilder& mb, ClipBuilder& mc, const Values& v, int chart, int frame)
{
    const charts::PictoChart& p = charts::pictoCharts.at(size_t(chart - 1));
    // One picture serves the whole frame, since a chart counts a single kind of thing.
    SymbolId icon =
        kit::picture(mb, iconOf(p.second), {-iconSize / 2, -iconSize / 2, iconSize, iconSize});
    for (size_t k = 0; k < v.size(); ++k) {
        int c = int(k) + 1;
        // The middle of the row: the first lies at -200 + 52.5 = -147.5, the next 105 lower.
        double y = rowTop + rowH * (double(k) + 0.5);
        // Every other row gets a band, starting with the first, to lead the eye from caption to
        // pictures.
        if (k % 2 == 0)
            mc.place(
                mb.shape(build::roundRect({panelBox.x + 14, y - rowH / 2, panelBox.w - 28, rowH},
                                          14, pal::skyPanel)),
                {}, {}, frame, frame);
        mc.place(text(mb, p.first[k], {-240, -25, 236, 50}, movie::Align::Right),
                 fmt::format("name{}", c), At(captionRight, y), frame, frame);
        ClipBuilder row = mb.clip();
        // Pictures stand 90 apart, so a value of 3 puts them at 48, 138 and 228 within the row.
        // drawnValues counts the instances named "icon", so nothing else in a row may bear that
        // name.
        for (int i = 0; i < v[k]; ++i)
            row.place(icon, "icon", At(iconSize * 0.6 + i * (iconSize + 10), 0));
        // Placed even for a value of 0: the empty row keeps the number of rows equal to the number
        // of values when they are compared.
        mc.place(row, fmt::format("row{}", c), At(captionRight + 10, y), frame, frame);
    }
    mc.place(text(mb, "Each picture is one student", {-310, -25, 620, 50}, movie::Align::Centre),
             "key", At(-137, 300), frame, frame);
    valueTexts(mb, mc, v, frame);
}

// With the radius of 200 the pie spans x -450 to -50, which leaves the right of the panel to the
// key.
constexpr Point pieCentre{-250, 40};
constexpr double pieR = 200;

// The frame number is also the chart number here, as it picks the colours; there must be at least
// as many of those as values.
void pieFrame(MovieBuilder& mb, ClipBuilder& mc, const Values& v, int frame)
{
    using namespace kit::svg;
    const auto& colours = charts::pieColours.at(size_t(frame - 1));
    // A quarter turn back from the x axis is the top of the circle, and because y grows downwards,
    // growing angles run clockwise.
    double from = -std::numbers::pi / 2;
    std::vector<Point> labelsAt;
    mc.place(mb.shape(build::ellipse({pieCentre.x, pieCentre.y + 6}, pieR, pieR, pal::shadow)), {},
             {}, frame, frame);
    for (size_t k = 0; k < v.size(); ++k) {
        // A value is a share of 100. A first part of 25 sweeps a quarter turn from the top to the
        // right, and its middle points up and to the right, at -45 degrees.
        double sweep = 2 * std::numbers::pi * v[k] / 100.0, to = from + sweep,
               mid = from + sweep / 2;
        // The percentage stands at 0.62 of the radius, 124 from the centre. For that first part of
        // 25 this is about (-162, -48).
        Point at{pieCentre.x + pieR * 0.62 * std::cos(mid),
                 pieCentre.y + pieR * 0.62 * std::sin(mid)};
        // The path starts at the pie's centre, taken as 0,0, and goes round clockwise. The
        // large-arc flag has to be 1 for a part above 50, or the shorter way round would be drawn
        // instead.
        std::string d = fmt::format("M0 0L{} {}A{} {} 0 {} 1 {} {}Z", num(pieR * std::cos(from)),
                                    num(pieR * std::sin(from)), num(pieR), num(pieR),
                                    sweep > std::numbers::pi ? 1 : 0, num(pieR * std::cos(to)),
                                    num(pieR * std::sin(to)));
        Color c = colourNamed(colours[k]);
        // The part's origin is where its percentage stands.
        ClipBuilder part = mb.clip();
        // The drawing is shifted by the centre minus `at` and the part is then placed at `at`, so
        // the two cancel and the parts meet in the centre. The 4 around the circle leaves room for
        // the white outline.
        part.place(mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"{0} "
                                      "{0} {1} {1}\" width=\"{1}\" height=\"{1}\">{2}</svg>",
                                      -pieR - 4, 2 * pieR + 8,
                                      path(d, fill(c), " stroke=\"#ffffff\" stroke-width=\"4\"")),
                          {-pieR - 4, -pieR - 4, 2 * pieR + 8, 2 * pieR + 8}),
                   {}, At(pieCentre.x - at.x, pieCentre.y - at.y));
        mc.place(part, fmt::format("part{}", k + 1), At(at.x, at.y), frame, frame);
        // Kept until every part is drawn, so that a percentage isn't covered by the part that
        // comes after it.
        labelsAt.push_back(at);
        // The key: the colour and its name.
        double ky = -110 + 80.0 * double(k);
        mc.place(mb.shape(build::roundRect({-12, ky - 22, 44, 44}, 10, c)), {}, {}, frame, frame);
        mc.place(text(mb, colours[k], {0, -25, 170, 50}, movie::Align::Left),
                 fmt::format("name{}", k + 1), At(44, ky), frame, frame);
        // Parts follow one another without a gap, so the circle closes only if the values add up
        // to 100.
        from = to;
    }
    valueTexts(mb, mc, v, frame, "%", labelsAt);
}

// Places the chart clip on the left and, in a column right of the panel, the drop place, three
// cards and the friend.
void draw(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const std::string type = typeOf(a);
    std::vector<Values> all = chartsOf(a);
    ClipBuilder mc = mb.clip({}, int(all.size()));
    // The panel goes in once, before the charts, at the middle of its box: -475 + 337.5 = -137.5
    // and -262 + 306 = 44.
    mc.place(drag::panel(mb, {panelBox.w, panelBox.h}), "panel",
             At(panelBox.x + panelBox.w / 2, panelBox.y + panelBox.h / 2));
    for (size_t i = 0; i < all.size(); ++i) {
        int f = int(i) + 1;
        if (type == "labellingPictoChart") {
            pictoFrame(mb, mc, all[i], f, f);
        } else if (type == "labellingPieGraph") {
            pieFrame(mb, mc, all[i], f);
        } else {
            // Both bar types end up here; barFrame tells them apart by the type it is given.
            barFrame(mb, mc, type, all[i], f, f);
        }
        mc.stopAt(f);
    }
    bg.place(mc, "mc");
    bg.place(drag::dashed(mb, {190, 110}), "target1", At(335, -185));
    SymbolId card = labelCard(mb, {170, 96}, 48);
    // The cards stand at y -55, 55 and 165; being 96 high, they keep 14 between them. They hold no
    // text yet, only an empty field.
    for (int i = 1; i <= 3; ++i)
        bg.place(card, fmt::format("object{}", i), At(335, -55 + 110.0 * (i - 1)));
    // The friend stands whole on the ground below the labels, clear of them when it cheers.
    bg.place(buddy(mb), "buddy", At(335, 352).scale(0.34));
}

// The phrases that open a question come first, then the words of every chart. Words go through
// add, since captions recur from chart to chart.
void sounds(const Activity& a, std::vector<SoundNeed>& out)
{
    const std::string type = typeOf(a);
    std::vector<Values> all = chartsOf(a);
    std::set<std::string> said;
    auto add = [&](const std::string& phrase) {
        // The same word may be said by other games: it is said as they write its file.
        std::string lower = games::lowerCase(phrase);
        if (said.insert(lower).second) out.push_back(voice(lower));
    };
    if (type == "labellingBarGraph") {
        out.push_back(voice(charts::totalPart1, "What is the total of"));
        out.push_back(voice(charts::totalPart2, "and"));
    } else {
        std::string_view stem =
            type == "labellingPieGraph" ? charts::pieStem : charts::studentsStem;
        // The dots belong to the phrase that names the file, not to what is said, so the words are
        // passed without them.
        std::string first = games::strip(stem, "rstrip") + "...";
        out.push_back(voice(first, games::strip(stem, "rstrip")));
    }
    for (size_t f = 1; f <= all.size(); ++f) {
        // The count comes from the chart's kind, not from its values, so a chart with a value
        // missing still gets all its voices.
        for (int c = 1; c <= charts::kindOf(type)->categories; ++c) {
            if (type == "labellingPictoChart") {
                const auto& p = charts::pictoCharts.at(f - 1);
                add(std::string(p.first[size_t(c - 1)]));
                add(std::string(p.second));
            } else {
                add(charts::categoryWords(type, int(f), c));
            }
        }
        // A pie's numbers of three digits and its "percent" are the game's own.
        if (type == "labellingPieGraph") {
            for (int n : all[f - 1]) {
                // Lower numbers are left out here, and so a pie of ordinary parts adds none.
                if (n >= 100) add(std::to_string(n));
            }
        }
    }
    if (type == "labellingPieGraph") add("percent");
}

// What a chart's frame shows in its drawing (a bar read off its scale, a row's pictures counted),
// and what its value texts say.
struct Shown
{
    // In the order the bars or rows were placed, which is the order of the values.
    std::vector<double> drawn;
    // Read from the texts' own letters and not from the values passed in, so a wrong text shows up
    // as well.
    std::vector<int> labels;
};

// Draws one chart into a movie that is thrown away and reads the result back. Picture charts are
// counted and everything else is taken for bars, so pies must not be sent here.
Shown drawnValues(std::string_view type, const Values& v, int chart)
{
    MovieBuilder mb;
    ClipBuilder mc = mb.clip();
    Shown shown;
    std::vector<double>& out = shown.drawn;
    auto labels = [&] {
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols.at(mc).body).tracks) {
            if (t.name.starts_with("txt"))
                shown.labels.push_back(std::atoi(
                    std::get<movie::Text>(mb.movie().symbols.at(t.symbol).body).text.c_str()));
        }
    };
    if (type == "labellingPictoChart") {
        pictoFrame(mb, mc, v, chart, 1);
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols.at(mc).body).tracks) {
            if (!t.name.starts_with("row")) continue;
            int icons = 0;
            for (auto& i : std::get<movie::Clip>(mb.movie().symbols.at(t.symbol).body).tracks)
                icons += i.name == "icon";
            out.push_back(icons);
        }
        labels();
        return shown;
    }
    barFrame(mb, mc, type, v, chart, 1);
    double zero = 0, two = 0;
    for (auto& t : std::get<movie::Clip>(mb.movie().symbols.at(mc).body).tracks) {
        if (t.name == "tick0") zero = t.keys.at(0).y;
        if (t.name == "tick2") two = t.keys.at(0).y;
    }
    for (size_t k = 0; k < v.size(); ++k) {
        Rect bar = drawnBounds(mb.movie(), mc, fmt::format("bar{}", k + 1));
        // The two ticks give the scale, whatever its height: with 0 at 230 and 2 at 146, a bar
        // whose top is at -64 reads 2 * 294 / 84 = 7. A value of 0 leaves no bar to measure and is
        // taken as 0.
        out.push_back(bar.isEmpty() ? 0 : 2 * (zero - bar.y) / (zero - two));
    }
    labels();
    return shown;
}

void check(const Activity& a, std::vector<std::string>& out)
{
    const std::string type = typeOf(a);
    const charts::ChartKind* kind = charts::kindOf(type);
    // Nothing further can be tested without a kind, as its counts and limits are used throughout.
    if (!kind) {
        out.push_back(fmt::format("{} draws no chart", type));
        return;
    }
    std::vector<Values> all = chartsOf(a);
    if (int(all.size()) != kind->charts)
        out.push_back(fmt::format("it needs {} charts, not {}", kind->charts, all.size()));
    // Stops at the shorter of the two counts, so neither the data nor the game's tables are read
    // past their end.
    for (size_t f = 0; f < all.size() && f < size_t(kind->charts); ++f) {
        const Values& v = all[f];
        std::string which = fmt::format("chart {}", f + 1);
        // A chart with the wrong number of values is skipped, since its captions could no longer
        // be matched.
        if (int(v.size()) != kind->categories) {
            out.push_back(fmt::format("{} needs {} values", which, kind->categories));
            continue;
        }
        for (int n : v) {
            if (n < kind->low || n > kind->high)
                out.push_back(
                    fmt::format("{}: {} lies outside {} to {}", which, n, kind->low, kind->high));
        }
        if (type == "labellingPieGraph") {
            int sum = 0;
            for (int n : v) sum += n;
            if (sum != 100)
                out.push_back(fmt::format("{}: its parts make {}%, not 100%", which, sum));
            // Counts distinct values: 50, 25, 25 add up to 100 but offer just two different
            // answers, so they are refused.
            if (std::set<int>(v.begin(), v.end()).size() < 3)
                out.push_back(fmt::format("{}: a pie needs three different parts", which));
            continue;
        }
        // Drawing relies on sound data, so it waits until there are no complaints at all. The list
        // may already hold some from the caller or from an earlier chart, and these hold it back
        // too.
        if (!out.empty()) continue;
        Shown shown = drawnValues(type, v, int(f) + 1);
        if (shown.drawn.size() != shown.labels.size()) {
            out.push_back(fmt::format("{}: its drawing and its values differ in number", which));
            continue;
        }
        for (size_t k = 0; k < shown.drawn.size(); ++k) {
            // Values are whole numbers, so a quarter of a step forgives rounding in the drawing
            // but catches a bar that is off by one.
            if (std::abs(shown.drawn[k] - shown.labels[k]) > 0.25)
                out.push_back(fmt::format("{}: the value {} is drawn as {:.1f}", which,
                                          shown.labels[k], shown.drawn[k]));
        }
    }
}

}  // namespace

ROZUV_LABEL_SCENES(charts, {"labellingBarGraph", draw, sounds, check},
                   {"labellingBarGraph2", draw, sounds, check})

}  // namespace rz::content::label
