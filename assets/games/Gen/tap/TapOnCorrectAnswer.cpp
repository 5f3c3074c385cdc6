// The movies, voices and data checks of the tap quizzes. One scene serves every activity: a
// backdrop with two monsters, the header, the question picture on a sign and a row of option
// cards; what differs (the options' look, the picture, the charts) follows from the activity's
// row of the game's table and from its data.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "content/content_class.h"
#include "content/drawn.h"
#include "games/Gen/phonics.h"
#include "games/Gen/tap/quiz_art.h"
#include "games/Gen/tap/rounds.h"
#include "games/base/game_base.h"
#include "games/base/table.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
namespace pal = kit::palette;
namespace tap = games::tap;

// --- The activity's data ---

const tap::Activity& rowOf(const Activity& a)
{
    const tap::Activity* row =
        games::findActivity(tap::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) throw std::runtime_error("its TYPE names no activity of the tap quiz");
    return *row;
}

tap::Data dataOf(const Activity& a)
{
    std::vector<std::string> options;
    if (a.game) {
        for (auto& c : a.game->children) options.push_back(c.attr("OPTIONS"));
    }
    tap::Data d = tap::dataOf(options);
    if (a.game) d.also = games::Meanings::parse(a.game->attr("ALSO"));
    d.chartFrames = int(d.lists.size());
    return d;
}

const std::vector<std::string>& list(const tap::Data& d, size_t i)
{
    static const std::vector<std::string> none;
    return i < d.lists.size() ? d.lists[i] : none;
}

std::string lower(std::string_view s)
{
    return games::lowerCase(s);
}

// A word's flat picture: its own name, or the one the shared list gives it.
std::string pictureName(std::string_view word)
{
    for (auto* p : sharedData("words/pictures.xml").childrenNamed("picture")) {
        if (p->attr("word") == word) return p->attr("name");
    }
    std::string name = lower(word);
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

const XmlElement* country(std::string_view name)
{
    for (auto* c : sharedData("words/countries.xml").childrenNamed("country")) {
        if (c->attr("name") == name) return c;
    }
    return nullptr;
}

std::string monumentIn(std::string_view countryName)
{
    for (auto* m : sharedData("words/countries.xml").childrenNamed("monument")) {
        if (m->attr("country") == countryName) return m->attr("name");
    }
    return {};
}

// "three quarters" -> 3 of 4.
std::pair<int, int> fractionOf(std::string_view words)
{
    static const std::vector<std::string> counts{"one", "two",   "three", "four", "five",
                                                 "six", "seven", "eight", "nine"};
    static const std::vector<std::pair<std::string, int>> parts{
        {"half", 2},  {"halves", 2}, {"third", 3}, {"thirds", 3}, {"quarter", 4}, {"quarters", 4},
        {"fifth", 5}, {"fifths", 5}, {"sixth", 6}, {"sixths", 6}, {"eighth", 8},  {"eighths", 8}};
    size_t blank = words.find(' ');
    if (blank == std::string_view::npos) return {0, 0};
    auto n = std::find(counts.begin(), counts.end(), words.substr(0, blank));
    for (auto& [name, d] : parts) {
        if (n != counts.end() && words.substr(blank + 1) == name)
            return {int(n - counts.begin()) + 1, d};
    }
    return {0, 0};
}

// The scales the measuring pictures are drawn against. A value beyond its scale could not be
// read off it, so the data checks hold the lists to them.
constexpr int scaleFeet = 10;
constexpr double perFoot = 26, perCm = 34;
constexpr double rulerCm = 21, rulerCmForInches = 23;
constexpr int thermometerLow = -10, thermometerHigh = 50;

// --- Small pieces of art ---

SymbolId text(MovieBuilder& mb, std::string_view s, double size, Rect box, Color colour = pal::ink,
              Color on = pal::paper)
{
    return kit::label(mb, s, size, colour, movie::Align::Centre, box, on);
}

// The option's text as the game fills it. Picture items hide it: there it would only repeat, or
// give away, what the picture shows.
SymbolId textBox(MovieBuilder& mb, double size, Rect box, bool visible,
                 movie::Align align = movie::Align::Centre)
{
    ClipBuilder c = mb.clip();
    c.place(kit::label(mb, "", size, pal::ink, align, box, pal::paper), "txt",
            At().fade(visible ? 1 : 0));
    return c;
}

// A tick or a cross on a round badge, so right and wrong differ by more than colour.
SymbolId badge(MovieBuilder& mb, bool right)
{
    using namespace kit::svg;
    std::string mark = right ? path("M-16 1L-5 12L17 -12", stroke(pal::white, 9))
                             : path("M-11 -11L11 11M11 -11L-11 11", stroke(pal::white, 9));
    return picture(mb, {-34, -34, 68, 72},
                   circle({0, 4}, 30, fill(pal::shadow)) +
                       circle({0, 0}, 30, fill(right ? pal::right : pal::wrong)) + mark);
}

// The right and wrong animations of the "new" options: the card glows, the badge pops, and
// the card bounces (right) or wobbles (wrong). The game sends the option back to its plain frame
// one frame before the end.
SymbolId answerAnimation(MovieBuilder& mb, Size s, bool right)
{
    ClipBuilder c = mb.clip({}, 18);
    Color glow = right ? pal::rightFace : pal::wrongFace;
    auto overlay = mb.shape(build::roundRect({-s.w / 2, -s.h / 2, s.w, s.h}, 22, glow));
    auto ring = mb.shape(build::roundRect({-s.w / 2 - 6, -s.h / 2 - 6, s.w + 12, s.h + 12}, 26,
                                          right ? pal::right : pal::wrong));
    auto t = c.place(ring, "edge", At().fade(0));
    t.key(4, At(), movie::Ease::QuadOut).key(16, At()).key(18, At().fade(0));
    c.place(overlay, "glow", At().fade(0.2)).key(4, At(), movie::Ease::QuadOut);
    auto b = c.place(badge(mb, right), "badge", At(s.w / 2 - 10, -s.h / 2 + 10).scale(0.2));
    b.key(6, At(s.w / 2 - 10, -s.h / 2 + 10).scale(1.15), movie::Ease::BackOut)
        .key(9, At(s.w / 2 - 10, -s.h / 2 + 10));
    c.refuseInput();
    return c;
}

struct OptionLook
{
    Size size;
    double textSize;
    Rect textArea;  // where the text sits on the card
    bool textShown = true;
    movie::Align align = movie::Align::Centre;
};

// --- The pictures that stand for values ---

SymbolId shapePicture(MovieBuilder& mb, const std::string& name, double size)
{
    static const Color colours[] = {pal::blue,   pal::coral,  pal::sun, pal::teal,
                                    pal::purple, pal::orange, pal::pink};
    size_t i = std::hash<std::string>{}(name) % std::size(colours);
    auto& planes = kit::planeShapeNames();
    if (std::find(planes.begin(), planes.end(), name) != planes.end())
        return kit::planeShape(mb, name, colours[i], size);
    return kit::solid(mb, name, colours[i], size);
}

// A fraction written the way children write it: the top number over a line over the bottom one.
SymbolId writtenFraction(MovieBuilder& mb, int top, int bottom)
{
    ClipBuilder c = mb.clip();
    c.place(text(mb, std::to_string(top), 64, {-60, -84, 120, 76}), "numerator");
    c.place(mb.shape(build::roundRect({-40, -5, 80, 10}, 5, pal::ink)));
    c.place(text(mb, std::to_string(bottom), 64, {-60, 8, 120, 76}), "denominator");
    return c;
}

// A monster standing by a scale marked in feet, drawn to the scale: `feet` tall.
SymbolId monsterByScale(MovieBuilder& mb, int feet, size_t which)
{
    using namespace kit::svg;
    const double top = -scaleFeet * perFoot;
    std::string art = rect({-96, top - 12, 22, -top + 24}, 8, fill(pal::woodLight));
    for (int f = 0; f <= scaleFeet; ++f)
        art += line({-96, -f * perFoot}, {f % 5 == 0 ? -66.0 : -74.0, -f * perFoot}, pal::ink, 3);
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-100, top - 16, 30, -top + 32}, art));
    for (int f = 0; f <= scaleFeet; f += 2)
        c.place(text(mb, std::to_string(f), 40, {-158, -f * perFoot - 24, 58, 48}),
                "ft" + std::to_string(f));
    auto& shapes = kit::monsterShapes();
    auto& colours = kit::monsterColours();
    SymbolId m =
        kit::monster(mb, shapes[which % shapes.size()], colours[(which + 2) % colours.size()]);
    // Its origin stands on the scale's 0, and it is scaled by what it draws standing, up to the
    // top of its head: its bounds leave room for toppers it may not have.
    Rect b = drawnBounds(mb.movie(), m);
    double s = feet * perFoot / -b.y;
    c.place(m, "monster", At(70 - (b.x + b.w / 2) * s, 0).scale(s));
    // The slider of the measure rests on the monster's head and points at its height.
    using namespace kit::svg;
    double y = -feet * perFoot;
    std::string slider = rect({-100, y - 5, 250, 10}, 5, fill(pal::coral)) +
                         rect({-104, y - 12, 34, 24}, 6, fill(pal::wood));
    c.place(picture(mb, {-106, y - 14, 260, 28}, slider), "slider");
    return c;
}

// An object lying along a ruler from its 0, exactly as long as the data says.
SymbolId objectOnRuler(MovieBuilder& mb, const std::string& name, int length, bool inches)
{
    const double cms = inches ? rulerCmForInches : rulerCm;
    const double left = -(cms * perCm + 100) / 2 + 24;
    double cm = inches ? length * 2.54 : length;
    ClipBuilder c = mb.clip();
    c.place(kit::ruler(mb, cms, perCm), "ruler", At(left, -36));
    c.place(kit::measuredObject(mb, name, cm * perCm, 46), "object", At(left, -72));
    return c;
}

// --- The scene ---

struct Scene;

// The word's flat picture.
SymbolId namedPicture(Scene& s, const std::string& value);

// The values an option can be sent to, a frame each.
enum class Values
{
    FirstList,
    Headers,    // the groups' names
    TwoGroups,  // the members of the first two groups
};

// The question box's frames, a picture each.
enum class Frames
{
    FirstList,
    Members,  // every member of every group
    Degrees,  // a thermometer for every ten degrees up to the hottest value
};

enum class Backing
{
    Sign,
    BlueBox,
    None,
};

// What a look draws, where it stands, and what its data must hold for it.
struct Art
{
    tap::Look look;
    std::optional<OptionLook> card;  // the option card; by the number of options when not given
    Values values = Values::FirstList;
    // What an option shows on the frame labelled with a value.
    std::optional<SymbolId> (*optionPicture)(Scene&, const std::string&) = nullptr;
    // What the question box shows on the frame labelled with a value.
    SymbolId (*questionPicture)(Scene&, const std::string&) = namedPicture;
    Frames frames = Frames::FirstList;
    Size paper{330, 250};
    Backing backing = Backing::Sign;
    std::string_view boxName = "QuestionBox";
    At boxAt = At(0, -112);
    bool column = false;      // the options stand one below the other
    std::optional<At> first;  // the middle of the options; below the picture when not given
    std::optional<At> buddy;  // the western monster; beside the question when not given
    std::string_view unit;    // written after each option's text
    bool clockFaces = false;  // the options are clocks
    void (*chart)(Scene&, ClipBuilder&) = nullptr;
    // What the data must hold for the pictures, one message a problem.
    void (*check)(const tap::Data&, std::vector<std::string>&) = nullptr;
};

const Art& artOf(tap::Look look);

struct Scene
{
    const Activity& a;
    const tap::Activity& row;
    tap::Data data;
    MovieBuilder& mb;
    const Art& art = artOf(row.look);

    std::vector<std::string> optionValues() const
    {
        switch (art.values) {
            case Values::FirstList:
                return list(data, 0);
            case Values::Headers: {
                std::vector<std::string> h;
                for (auto& g : data.lists) h.push_back(g.at(0));
                return h;
            }
            case Values::TwoGroups: {
                auto v = tap::members(list(data, 0));
                auto w = tap::members(list(data, 1));
                v.insert(v.end(), w.begin(), w.end());
                return v;
            }
        }
        return {};
    }

    OptionLook look() const
    {
        if (art.card) return *art.card;
        if (row.options == 2) return {{300, 130}, 44, {-140, -30, 280, 60}};
        if (row.options == 4) return {{220, 120}, 38, {-100, -26, 200, 52}};
        return {{260, 140}, 44, {-120, -30, 240, 60}};
    }

    SymbolId option(const OptionLook& l)
    {
        bool fresh = row.templatetype == tap::Template::New;
        std::vector<std::string> labels;
        if (row.optionFrames) labels = optionValues();
        int frames = row.optionFrames ? 1 + int(labels.size()) : fresh ? 3 : 1;
        ClipBuilder o = mb.clip({}, frames);
        o.place(kit::card(mb, l.size), "card");
        // The glow of an answer lies under the word, so that the word stays readable.
        if (fresh) {
            o.place(answerAnimation(mb, l.size, true), "rightobj", {}, 2, 2);
            o.place(answerAnimation(mb, l.size, false), "wrongobj", {}, 3, 3);
        }
        o.place(textBox(mb, l.textSize, l.textArea, l.textShown, l.align), "textBox");
        if (!art.unit.empty())
            o.place(kit::label(mb, art.unit, 40, pal::ink, movie::Align::Left, {4, -28, 80, 56},
                               pal::paper),
                    "unit");
        for (size_t i = 0; i < labels.size(); ++i) {
            int f = int(i) + 2;
            o.label(f, labels[i]);
            if (!art.optionPicture) continue;
            if (auto p = art.optionPicture(*this, labels[i])) o.place(*p, "picture", {}, f, f);
        }
        for (int f = 1; f <= frames; ++f) o.stopAt(f);
        return o;
    }

    // A digital time on a sign, which the game writes.
    SymbolId digitalSign()
    {
        ClipBuilder c = mb.clip();
        Color screen = pal::rgb(0x24304A);
        c.place(kit::signBoard(mb, {340, 150}));
        c.place(mb.shape(build::roundRect({-150, -60, 300, 120}, 18, screen)));
        c.place(text(mb, "", 72, {-140, -46, 280, 92}, pal::lemon, screen), "txt");
        return c;
    }

    std::vector<std::pair<std::string, SymbolId>> questionFrames()
    {
        std::vector<std::pair<std::string, SymbolId>> frames;
        switch (art.frames) {
            case Frames::Degrees: {
                int hottest = 0;
                for (auto& v : list(data, 0)) hottest = std::max(hottest, std::atoi(v.c_str()));
                for (int f = 0; f <= hottest / 10; ++f)
                    frames.push_back(
                        {std::to_string(f * 10),
                         kit::thermometer(mb, f * 10, thermometerLow, thermometerHigh, 440)});
                break;
            }
            case Frames::Members:
                for (auto& group : data.lists) {
                    for (auto& m : tap::members(group))
                        frames.push_back({m, art.questionPicture(*this, m)});
                }
                break;
            case Frames::FirstList:
                for (auto& v : list(data, 0)) frames.push_back({v, art.questionPicture(*this, v)});
                break;
        }
        return frames;
    }

    // The question picture: a sign, or the blue box of the fractions, with a frame per value.
    SymbolId questionBox()
    {
        if (art.clockFaces) return digitalSign();
        Size paper = art.paper;
        auto frames = questionFrames();
        ClipBuilder c = mb.clip({}, int(frames.size()));
        if (art.backing == Backing::BlueBox) {
            using namespace kit::svg;
            Rect face{-paper.w / 2, -paper.h / 2, paper.w, paper.h};
            c.place(picture(mb, lippedBounds(face, 10),
                            lipped(face, 28, pal::skyPanel, pal::blue, 10)));
        } else if (art.backing == Backing::Sign) {
            c.place(kit::signBoard(mb, paper));
        }
        Rect room{-paper.w / 2 + 18, -paper.h / 2 + 18, paper.w - 36, paper.h - 36};
        for (size_t i = 0; i < frames.size(); ++i) {
            int f = int(i) + 1;
            Rect b = kit::boundsOf(mb.movie(), frames[i].second);
            c.place(frames[i].second, "picture", kit::fitInto(b, room), f, f);
            c.label(f, frames[i].first).stopAt(f);
        }
        return c;
    }

    // A picture graph per chart, a frame each: a row per option, as many pictures as its count.
    void pictoCharts(ClipBuilder& bg)
    {
        auto& names = list(data, 0);
        bg.frames(int(names.size()));
        for (size_t f = 0; f < names.size(); ++f) {
            int frame = int(f) + 1;
            const std::vector<std::string>* rows = nullptr;
            for (size_t i = 1; i < data.lists.size(); ++i) {
                if (data.lists[i].at(0) == names[f]) rows = &data.lists[i];
            }
            if (!rows) throw std::runtime_error(fmt::format("the chart {} has no rows", names[f]));
            std::vector<std::pair<std::string, int>> counts;
            for (size_t i = 1; i < rows->size(); ++i) {
                auto& r = (*rows)[i];
                counts.push_back({r.substr(0, r.find(':')), std::stoi(r.substr(r.find(':') + 1))});
            }
            int most = 0, least = 1 << 20;
            for (auto& [n, c] : counts) most = std::max(most, c), least = std::min(least, c);
            using namespace kit::svg;
            Rect panel{-420, -250, 840, 500};
            bg.place(picture(mb, lippedBounds(panel), lipped(panel, 26, pal::paper, pal::paperLip)),
                     {}, {}, frame, frame);
            bg.place(text(mb, "Our favourite " + names[f], 39, {-400, -244, 800, 50}), "title", {},
                     frame, frame);
            const double rowH = 106, icon = 70;
            for (size_t i = 0; i < counts.size(); ++i) {
                auto& [name, count] = counts[i];
                double y = -170 + rowH * double(i) + rowH / 2;
                std::string optionName = count == most    ? "right_most"
                                         : count == least ? "right_least"
                                                          : "right_" + std::to_string(i + 1);
                ClipBuilder o = mb.clip();
                o.place(kit::card(mb, {110, 92}), "card");
                o.place(kit::picture(mb, name, {-36, -36, 72, 72}), "picture");
                o.place(textBox(mb, 32, {-50, -20, 100, 40}, false), "textBox");
                bg.place(o, optionName, At(-330, y), frame, frame);
                for (int k = 0; k < count; ++k)
                    bg.place(kit::picture(mb, name, {0, 0, icon, icon}), "unit",
                             At(-240 + k * (icon + 10), y - icon / 2), frame, frame);
            }
            bg.label(frame, names[f]).stopAt(frame);
        }
    }

    // A bar graph per chart, a frame each. The bars are the options, named by their values; the
    // axis is marked with real text, so that a bar is read against it.
    void barCharts(ClipBuilder& bg)
    {
        bg.frames(int(data.lists.size()));
        for (size_t f = 0; f < data.lists.size(); ++f) {
            int frame = int(f) + 1;
            auto& chart = data.lists[f];
            std::vector<kit::Datum> bars;
            for (size_t i = 1; i < chart.size(); ++i) {
                auto& b = chart[i];
                bars.push_back({b.substr(0, b.find(':')), std::stod(b.substr(b.find(':') + 1))});
            }
            Size size{800, 520};
            kit::BarLayout l = kit::layoutBars(bars, size);
            using namespace kit::svg;
            Rect panel{-size.w / 2, -size.h / 2, size.w, size.h};
            std::string art = lipped(panel, 26, pal::paper, pal::paperLip);
            // Young readers count up the axis one by one, or in tens.
            double step = l.axisMax <= 10 ? 1 : l.axisMax <= 100 ? 10 : l.step;
            for (double v = step; v <= l.axisMax + 1e-9; v += step) {
                double y = l.plot.bottom() - v / l.axisMax * l.plot.h;
                art += line({l.plot.x, y}, {l.plot.right(), y}, pal::rgb(0x2B2A4C, 46), 2);
            }
            art +=
                line({l.plot.x, l.plot.y - 10}, {l.plot.x, l.plot.bottom()}, pal::ink, 4) +
                line({l.plot.x, l.plot.bottom()}, {l.plot.right(), l.plot.bottom()}, pal::ink, 4);
            Point at{0, 30};
            bg.place(picture(mb, lippedBounds(panel), art), "panel", At(at.x, at.y), frame, frame);
            bg.place(text(mb, chart[0], 38, {-380, -size.h / 2 + 4, 760, 48}), "title",
                     At(at.x, at.y), frame, frame);
            for (double v = 0; v <= l.axisMax + 1e-9; v += step) {
                double y = l.plot.bottom() - v / l.axisMax * l.plot.h;
                bg.place(text(mb, fmt::format("{}", int(v)), 38, {l.plot.x - 78, y - 24, 68, 48}),
                         "axis", At(at.x, at.y), frame, frame);
            }
            static const Color colours[] = {pal::coral, pal::blue,   pal::sun,
                                            pal::right, pal::purple, pal::orange};
            for (size_t i = 0; i < bars.size(); ++i) {
                const Rect& b = l.bars[i];
                Color c = colours[i % std::size(colours)];
                ClipBuilder o = mb.clip();
                o.place(mb.shape(build::roundRect({-b.w / 2, 0, b.w, b.h}, 10, c)), "bar");
                o.place(mb.shape(
                    build::roundRect({b.w * 0.12, 6, b.w * 0.22, b.h - 6}, 0, darker(c, 0.12))));
                o.place(textBox(mb, 32, {-b.w / 2, 4, b.w, 40}, false), "textBox");
                std::string value = fmt::format("{}", int(bars[i].value));
                bg.place(o, "right" + value, At(at.x + b.x + b.w / 2, at.y + b.y), frame, frame);
                bg.place(
                    text(mb, bars[i].label, 38, {b.x - 34, l.plot.bottom() + 10, b.w + 68, 48}),
                    "name", At(at.x, at.y), frame, frame);
            }
            bg.stopAt(frame);
        }
    }

    void build()
    {
        OptionLook l = look();
        ClipBuilder bg = mb.clip();
        bool chart = tap::judgedByName(row);
        if (art.chart) art.chart(*this, bg);

        bool picture = row.picture != tap::Picture::None;
        if (picture && !chart) bg.place(questionBox(), art.boxName, art.boxAt);
        if (!chart) {
            int n = row.options;
            double gap = n >= 5 ? 14 : 28;
            double along = art.column ? l.size.h + gap : l.size.w + gap;
            At first = art.first ? *art.first : picture ? At(0, 232) : At(0, 190);
            for (int i = 0; i < n; ++i) {
                double offset = (i - (n - 1) / 2.0) * along;
                At at = art.column ? At(first.x, first.y + offset) : At(offset, first.y);
                bg.place(art.clockFaces ? clock(l) : option(l), "right" + std::to_string(i + 1),
                         at);
            }
        }
        bg.place(kit::star(mb, 130), "star");
        if (chart) bg.place(kit::hintHand(mb), "TapHand");

        // The monsters keep the child company beside the question, clear of the options; where
        // the play fills the screen they wait at the sides that wide screens show.
        At west = art.buddy  ? *art.buddy
                  : !picture ? At(-250, 60).scale(0.95)
                             : At(-350, 90).scale(0.68);
        At east = west;
        east.x = -west.x;
        ClipBuilder area = mb.clip({}, 2);
        area.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        area.place(kit::monster(mb, "egg", "purple"), "buddyWest", west);
        area.place(kit::monster(mb, "blob", "orange"), "buddyEast", east);
        area.place(bg, "bg");
        area.stopAt(1).stopAt(2);

        ClipBuilder root = mb.clip();
        root.place(area, "mainAct");
        root.place(header(), "topheader");
        root.place(kit::roundCelebration(mb, 600), "miniconfity");
        root.place(kit::finalCelebration(mb, {1843, 768}), "victoryAnimation");
        mb.setRoot(root);
    }

    // A clock face whose hands the game sets: "big" for minutes, "small" for hours.
    SymbolId clock(const OptionLook&)
    {
        ClipBuilder c = mb.clipOf(kit::analogClock(mb, {12, 0}, 270));
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols[c.id()].body).tracks) {
            if (t.name == "hourHand") t.name = "small";
            if (t.name == "minuteHand") t.name = "big";
        }
        c.place(textBox(mb, 32, {-100, 150, 200, 40}, false), "textBox");
        return c;
    }

    // The header: a paper bar hanging from the top edge, the question sliding in on it. Only its
    // lower corners are round, and nothing of it lies above the edge, so that scaled to a tenth of
    // the screen its text stays large.
    SymbolId header()
    {
        using namespace kit::svg;
        const double w = 1040, h = 88, r = 26;
        auto hanging = [&](double bottom) {
            return fmt::format("M{0} 0H{1}V{2}Q{1} {3} {4} {3}H{5}Q{0} {3} {0} {2}Z", num(-w / 2),
                               num(w / 2), num(bottom - r), num(bottom), num(w / 2 - r),
                               num(-w / 2 + r));
        };
        std::string art = path(hanging(h + 12), fill(pal::shadow)) +
                          path(hanging(h + 7), fill(pal::paperLip)) +
                          path(hanging(h), fill(pal::paper));
        ClipBuilder bar = mb.clip();
        bar.place(picture(mb, {-w / 2, 0, w, h + 12}, art));
        ClipBuilder q = mb.clip();
        q.place(text(mb, "", 48, {-w / 2 + 24, 12, w - 48, 66}), "txt");
        bar.place(q, "question");
        return bar;
    }
};

// --- What the looks draw ---

SymbolId namedPicture(Scene& s, const std::string& value)
{
    return kit::picture(s.mb, pictureName(value), {-140, -100, 280, 200});
}

SymbolId flagOf(Scene& s, const std::string& value)
{
    const XmlElement* c = country(value);
    if (!c) throw std::runtime_error(fmt::format("no flag for the country {}", value));
    return kit::flag(s.mb, c->attr("flag"), {-140, -100, 280, 200});
}

SymbolId monumentPicture(Scene& s, const std::string& value)
{
    return kit::monument(s.mb, lower(value), 220);
}

SymbolId monumentOf(Scene& s, const std::string& value)
{
    std::string m = monumentIn(value);
    if (m.empty()) throw std::runtime_error(fmt::format("no famous place in {}", value));
    return kit::monument(s.mb, lower(m), 220);
}

SymbolId planetPicture(Scene& s, const std::string& value)
{
    return kit::planet(s.mb, lower(value), 200);
}

SymbolId pie(Scene& s, const std::string& value)
{
    auto [shaded, parts] = fractionOf(value);
    return kit::fraction(s.mb, shaded, parts, "pie", 210);
}

SymbolId pizza(Scene& s, const std::string& value)
{
    auto [shaded, parts] = fractionOf(value);
    return kit::fraction(s.mb, shaded, parts, "pizza", 210);
}

// The young one's picture is its parent's: the child names the young of the animal shown.
SymbolId parentOf(Scene& s, const std::string& value)
{
    auto& young = list(s.data, 0);
    size_t i = size_t(std::find(young.begin(), young.end(), value) - young.begin());
    return namedPicture(s, list(s.data, 1).at(i));
}

std::optional<SymbolId> food(Scene& s, const std::string& v)
{
    return kit::picture(s.mb, pictureName(v), {-80, -100, 160, 150});
}

std::optional<SymbolId> shape(Scene& s, const std::string& v)
{
    SymbolId p = shapePicture(s.mb, v, 140);
    ClipBuilder c = s.mb.clip();
    c.place(p, "shape", kit::fitInto(kit::boundsOf(s.mb.movie(), p), {-75, -100, 150, 145}));
    return c;
}

std::optional<SymbolId> fraction(Scene& s, const std::string& v)
{
    auto [top, bottom] = fractionOf(v);
    return writtenFraction(s.mb, top, bottom);
}

std::optional<SymbolId> height(Scene& s, const std::string& v)
{
    auto values = list(s.data, 0);
    size_t i = size_t(std::find(values.begin(), values.end(), v) - values.begin());
    ClipBuilder c = s.mb.clip();
    c.place(monsterByScale(s.mb, tap::measureOf(v), i), "measure", At(0, 110));
    return c;
}

std::optional<SymbolId> measured(Scene& s, const std::string& v, bool inches)
{
    ClipBuilder c = s.mb.clip();
    c.place(objectOnRuler(s.mb, v.substr(0, v.size() - 2), tap::measureOf(v), inches), "measure",
            At(0, 0));
    return c;
}

std::optional<SymbolId> inInches(Scene& s, const std::string& v)
{
    return measured(s, v, true);
}

std::optional<SymbolId> inCentimetres(Scene& s, const std::string& v)
{
    return measured(s, v, false);
}

std::optional<SymbolId> countryFlag(Scene& s, const std::string& v)
{
    const XmlElement* c = country(v);
    if (!c) throw std::runtime_error(fmt::format("no flag for the country {}", v));
    return kit::flag(s.mb, c->attr("flag"), {-80, -100, 160, 120});
}

// --- What the looks need of the data ---

void needPicture(const std::string& word, std::vector<std::string>& out)
{
    if (!kit::hasPicture(pictureName(word)))
        out.push_back(fmt::format("no picture for {} ({})", word, pictureName(word)));
}

void needKnown(const std::vector<std::string>& names, const std::string& v,
               std::vector<std::string>& out)
{
    if (std::find(names.begin(), names.end(), lower(v)) == names.end())
        out.push_back(fmt::format("the kit cannot draw {}", v));
}

// What measures must fit on its scale, or the child could not read it.
void needOnScale(const tap::Data& d, double most, std::string_view scale,
                 std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) {
        int value = tap::measureOf(v);
        if (value > most) out.push_back(fmt::format("{} is beyond the {}", value, scale));
    }
}

void memberPictures(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& g : d.lists) {
        for (auto& m : tap::members(g)) needPicture(m, out);
    }
}

void foodPictures(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& g : d.lists) {
        for (auto& m : tap::members(g)) needPicture(m, out);
        if (!g.empty()) needPicture(g[0], out);
    }
}

void parentPictures(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& p : list(d, 1)) needPicture(p, out);
}

void chartPictures(const tap::Data& d, std::vector<std::string>& out)
{
    for (size_t i = 1; i < d.lists.size(); ++i) {
        for (size_t k = 1; k < d.lists[i].size(); ++k) {
            auto& r = d.lists[i][k];
            if (!kit::hasPicture(r.substr(0, r.find(':'))))
                out.push_back(fmt::format("no picture {}", r.substr(0, r.find(':'))));
        }
    }
}

void flags(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) {
        const XmlElement* c = country(v);
        if (!c || !kit::hasFlag(c->attr("flag"))) out.push_back(fmt::format("no flag for {}", v));
    }
}

void flagsAndMonuments(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) {
        const XmlElement* c = country(v);
        if (!c || !kit::hasFlag(c->attr("flag"))) out.push_back(fmt::format("no flag for {}", v));
        if (monumentIn(v).empty()) out.push_back(fmt::format("no famous place in {}", v));
    }
}

void monuments(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) needKnown(kit::monumentNames(), v, out);
}

void planets(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) needKnown(kit::planetNames(), v, out);
}

void shapes(const tap::Data& d, size_t from, std::vector<std::string>& out)
{
    std::vector<std::string> known = kit::planeShapeNames();
    known.insert(known.end(), kit::solidNames().begin(), kit::solidNames().end());
    for (auto& g : d.lists) {
        for (size_t i = from; i < g.size(); ++i) needKnown(known, g[i], out);
    }
}

void groupShapes(const tap::Data& d, std::vector<std::string>& out)
{
    shapes(d, 1, out);
}

void listedShapes(const tap::Data& d, std::vector<std::string>& out)
{
    shapes(d, 0, out);
}

void fractions(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) {
        auto [shaded, parts] = fractionOf(v);
        if (parts == 0 || shaded > parts)
            out.push_back(fmt::format("{} is not a fraction of a whole in words", v));
    }
}

// What is measured is drawn to its measure, as far as a child could read it off the scale: to a
// quarter of its unit, or 3 % of a long measure.
void needDrawnTo(const std::string& v, double drawn, std::string_view unit,
                 std::vector<std::string>& out)
{
    double meant = tap::measureOf(v);
    if (std::abs(drawn - meant) > std::max(0.25, 0.03 * meant))
        out.push_back(fmt::format("{} is drawn {:.1f} {} against its measure of {:.0f}", v, drawn,
                                  unit, meant));
}

void heights(const tap::Data& d, std::vector<std::string>& out)
{
    needOnScale(d, scaleFeet, "height measure", out);
    if (!out.empty()) return;
    auto& values = list(d, 0);
    for (size_t i = 0; i < values.size(); ++i) {
        MovieBuilder mb;
        SymbolId scale = monsterByScale(mb, tap::measureOf(values[i]), i);
        // The scale's 0 is where the monster stands.
        needDrawnTo(values[i], -drawnBounds(mb.movie(), scale, "monster").y / perFoot, "feet", out);
    }
}

void objects(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0))
        needKnown(kit::measuredObjectNames(), v.substr(0, v.size() - 2), out);
}

// Each object lies from the ruler's 0 to its length.
void alongTheRuler(const tap::Data& d, bool inches, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) {
        MovieBuilder mb;
        SymbolId on = objectOnRuler(mb, v.substr(0, v.size() - 2), tap::measureOf(v), inches);
        Rect object = drawnBounds(mb.movie(), on, "object");
        // The ruler's origin is its 0.
        double zero = 0;
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols.at(on).body).tracks) {
            if (t.name == "ruler") zero = t.keys.at(0).x;
        }
        double units = (inches ? 2.54 : 1) * perCm;
        if (std::abs(object.x - zero) > 0.25 * units)
            out.push_back(fmt::format("{} does not begin at the ruler's 0", v));
        needDrawnTo(v, (object.x + object.w - zero) / units, inches ? "inches" : "cm", out);
    }
}

void inches(const tap::Data& d, std::vector<std::string>& out)
{
    objects(d, out);
    needOnScale(d, rulerCmForInches / 2.54, "ruler", out);
    if (out.empty()) alongTheRuler(d, true, out);
}

void centimetres(const tap::Data& d, std::vector<std::string>& out)
{
    objects(d, out);
    needOnScale(d, rulerCm, "ruler", out);
    if (out.empty()) alongTheRuler(d, false, out);
}

void temperatures(const tap::Data& d, std::vector<std::string>& out)
{
    for (auto& v : list(d, 0)) {
        int degrees = std::atoi(v.c_str());
        if (degrees < thermometerLow || degrees > thermometerHigh)
            out.push_back(fmt::format("{} degrees is beyond the thermometer", v));
    }
}

// --- The table of looks ---

using L = tap::Look;

// Where the pictures fill the screen the monsters stand small in what room a 4:3 screen leaves:
// below a chart's corners, beside a bar graph, above the rulers' top corners, beside the heights.
const At belowChart = At(-430, 380).scale(0.36);
const At besideBars = At(-466, 380).scale(0.36);
const At aboveRulers = At(-458, -206).scale(0.33);
const At besideHeights = At(-430, 330).scale(0.55);

// A whole shaded in parts in the blue box; written fractions.
Art fractionsIn(tap::Look look, SymbolId (*whole)(Scene&, const std::string&))
{
    return {.look = look,
            .card = OptionLook{{200, 220}, 34, {-90, 70, 180, 44}, false},
            .optionPicture = fraction,
            .questionPicture = whole,
            .paper = {300, 260},
            .backing = Backing::BlueBox,
            .boxName = "questionBox",
            .check = fractions};
}

// Objects along a ruler, one below the other.
Art alongARuler(tap::Look look, std::optional<SymbolId> (*objects)(Scene&, const std::string&),
                void (*check)(const tap::Data&, std::vector<std::string>&))
{
    return {.look = look,
            .card = OptionLook{{930, 232}, 34, {-200, 70, 400, 44}, false},
            .optionPicture = objects,
            .column = true,
            .first = At(0, 50),
            .buddy = aboveRulers,
            .check = check};
}

const Art arts[] = {
    {.look = L::Words},
    {.look = L::Coverings,
     .card = OptionLook{{176, 110}, 36, {-82, -25, 164, 50}},
     .frames = Frames::Members,
     .check = memberPictures},
    {.look = L::GroupPicture, .frames = Frames::Members, .check = memberPictures},
    {.look = L::Foods,
     .card = OptionLook{{210, 230}, 34, {-100, 60, 200, 48}},
     .values = Values::Headers,
     .optionPicture = food,
     .frames = Frames::Members,
     .check = foodPictures},
    {.look = L::Shapes,
     .card = OptionLook{{210, 230}, 34, {-100, 60, 200, 48}},
     .values = Values::TwoGroups,
     .optionPicture = shape,
     .check = groupShapes},
    {.look = L::NamedShapes,
     .card = OptionLook{{210, 210}, 34, {-100, 60, 200, 48}, false},
     .optionPicture = shape,
     .check = listedShapes},
    {.look = L::Clocks,
     .boxAt = At(0, -150),
     .first = At(0, 150),
     .buddy = At(-330, -20).scale(0.55),
     .clockFaces = true},
    {.look = L::PictoChart,
     .buddy = belowChart,
     .chart = [](Scene& s, ClipBuilder& bg) { s.pictoCharts(bg); },
     .check = chartPictures},
    {.look = L::BarGraph,
     .buddy = besideBars,
     .chart = [](Scene& s, ClipBuilder& bg) { s.barCharts(bg); }},
    fractionsIn(L::Pie, pie),
    fractionsIn(L::Pizza, pizza),
    {.look = L::YoungOnes, .questionPicture = parentOf, .check = parentPictures},
    {.look = L::Flag, .questionPicture = flagOf, .check = flags},
    // The names of famous places are long: two lines on a wide card.
    {.look = L::Monument,
     .card = OptionLook{{340, 150}, 38, {-158, -50, 316, 100}},
     .questionPicture = monumentPicture,
     .check = monuments},
    {.look = L::MonumentFlags,
     .card = OptionLook{{300, 230}, 38, {-140, 50, 280, 50}},
     .optionPicture = countryFlag,
     .questionPicture = monumentOf,
     .check = flagsAndMonuments},
    {.look = L::Planet, .questionPicture = planetPicture, .check = planets},
    {.look = L::Heights,
     .card = OptionLook{{300, 340}, 34, {-140, 120, 280, 44}, false},
     .optionPicture = height,
     .first = At(0, 80),
     .buddy = besideHeights,
     .check = heights},
    alongARuler(L::Inches, inInches, inches),
    alongARuler(L::Centimetres, inCentimetres, centimetres),
    // A temperature reads as one word: the number ends where its unit begins. The thermometer
    // leaves room at both sides of a 4:3 screen, so there the monsters droop in sight.
    {.look = L::Thermometer,
     .card = OptionLook{{230, 110}, 44, {-100, -30, 96, 60}, true, movie::Align::Right},
     .frames = Frames::Degrees,
     .paper = {260, 470},
     .backing = Backing::None,
     .boxAt = At(-190, 20),
     .column = true,
     .first = At(170, 20),
     .buddy = At(-400, 305).scale(0.6),
     .unit = "°C",
     .check = temperatures},
};

const Art& artOf(tap::Look look)
{
    if (const Art* art = games::findRow(arts, look, &Art::look)) return *art;
    throw std::runtime_error("the tap quiz draws no such look");
}

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    Scene{a, rowOf(a), dataOf(a), mb}.build();
}

// --- Voices ---

// What a voice says, where its file name is not the words to say.
std::string spoken(const games::Voice& v, const tap::Data& d)
{
    static const std::map<std::string, std::string, std::less<>> phrases = {
        {"what is 10 less than..", "What is ten less than"},
        {"what is 10 more than...", "What is ten more than"},
        {"tap on ______ fireflies part1", "Tap on the bar that shows"},
        {"tap on the...", "Tap on the"},
        {"tap on the word with a...", "Tap on the word with a"},
        {"tap on the words which blend with...", "Tap on the word that starts with"},
        {"tap on the word which rhymes with...", "Tap on the word that rhymes with"},
        {"tap on the young one of...", "Tap on the young one of the"},
        {"tap on the word from the word family...", "Tap on the word from the word family"},
        {"tap on the correct states of matter", "Is it a solid, a liquid, or a gas?"},
        {"what does this animal eat", "What does this animal eat?"},
        {"what is the name of the planet", "What is the name of this planet?"},
        {"which country does this monument belong to", "Which country is this in?"},
        {"what temperature is shown on the thermometer",
         "What temperature does the thermometer show?"},
        {"centimeters", "centimetres"}};
    if (auto it = phrases.find(v.name); it != phrases.end()) return it->second;
    std::string words = v.name;
    if (words.ends_with("(h)")) words.resize(words.size() - 3);
    if (std::string p = spokenPhonics(words); !p.empty()) return p;
    if (std::string b = quiz::blendSaid(words, v.folder == games::Folder::Shared); !b.empty())
        return b;
    if (words.starts_with("which is the ")) return words + "?";
    // Lower-cased names are said as the data writes them: "london" is London, "usa" is U S A.
    for (auto& l : d.lists) {
        for (auto& v : l) {
            if (lower(v) != words) continue;
            if (const XmlElement* c = country(v); c && c->has("spoken")) return c->attr("spoken");
            return v;
        }
    }
    return words;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const tap::Activity& row = rowOf(a);
    tap::Data d = dataOf(a);
    std::vector<SoundNeed> out;
    for (auto& v : tap::possibleVoices(row, d)) {
        out.push_back(quiz::voiceNeed(v.name, v.folder == games::Folder::Shared, spoken(v, d)));
    }
    if (std::string tune = a.game->attr("BGMP3"); !tune.empty())
        out.push_back({SoundNeed::Kind::Music, tune + ".mp3", tune});
    return out;
}

// --- Checks ---

std::vector<std::string> check(const Activity& a)
{
    std::vector<std::string> out;
    const tap::Activity* row =
        games::findActivity(tap::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) return {"its TYPE names no activity of the tap quiz"};
    tap::Data d = dataOf(a);
    out = tap::checkData(*row, d, a.game->intAttr("LOOP"));
    if (a.game->attr("BGMP3").empty()) out.push_back("it names no music (BGMP3)");
    if (a.game->attr("Question").empty()) out.push_back("it has no Question");
    quiz::checkBackdrop(a.arg("backdrop", "meadow"), out);
    if (!a.picture.empty() && !kit::hasPicture(a.picture) && !kit::hasFlag(a.picture))
        out.push_back(fmt::format("the thumbnail picture {} does not exist", a.picture));
    // Every picture the movie will draw must exist, so that no frame shows a word for a picture,
    // and every measure must fit on its scale.
    if (const Art& art = artOf(row->look); art.check) art.check(d, out);
    return out;
}

ContentClass TapOnCorrectAnswerContent()
{
    return {"Gen_TapOnCorrectAnswer", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(TapOnCorrectAnswerContent)

}  // namespace rz::content
