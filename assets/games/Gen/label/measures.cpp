// The measuring scenes: on each frame of one picture a thing laid along a ruler of the unit
// asked (above its centimetres, below its inches) or stood by a height chart in feet, drawn
// exactly as long or tall as its measure, with the marks' numbers as text of their own so that a
// length can be read; the last frame holds the scale alone and carries the largest number a
// wrong label may show. The place and the three number labels stand below or beside it.

#include <fmt/format.h>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/shapes.h"
#include "games/base/game_base.h"
#include "games/base/sounds.h"
#include "kit/svg.h"
#include "label_art.h"
#include "scene.h"
#include "shapes_art.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace svg = kit::svg;

// The rulers: 15 centimetres of 52 units, whose two-digit numbers stand apart, for
// centimetres; 20 centimetres of 40 units, which shows inches up to 7, for inches.
struct RulerSize
{
    double cm, perCm;
};
constexpr RulerSize cmRuler{15, 52}, inchRuler{20, 40};
constexpr int rulerInches = 7;
// The height chart: 12 feet, 44 units each.
constexpr int chartFeet = 12;
constexpr double perFoot = 44;
constexpr kit::Size numberCard{170, 90};

std::string_view attributeOf(std::string_view type)
{
    if (type == "measurement2") return "feet";
    if (type == "measurement3") return "inches";
    return "cm";
}

int largestOf(std::string_view type)
{
    if (type == "measurement2") return chartFeet;
    if (type == "measurement3") return rulerInches;
    return int(cmRuler.cm);
}

std::vector<Measured> measuredOf(std::string_view type)
{
    std::string unit(attributeOf(type));
    std::vector<Measured> out;
    for (const XmlElement* u : sharedData("words/measured-things.xml").childrenNamed("unit")) {
        if (u->attr("name") != unit) continue;
        for (const XmlElement* t : u->childrenNamed("thing"))
            out.push_back({t->attr("word"), std::atoi(t->attr("length").c_str())});
    }
    return out;
}

// --- Tall things, drawn from the ground at y = 0 up to exactly `h`, from x = 0 to their width ---

std::string edged(Color c)
{
    return svg::fill(c) + " stroke=\"" + svg::hex(pal::ink) +
           "\" stroke-width=\"3\" stroke-linejoin=\"round\"";
}

struct Tall
{
    double width;
    std::string art;
};

Tall tallArt(std::string_view word, double h)
{
    using svg::rect;
    if (word == "door") {
        double w = h * 0.45;
        std::string a = rect({0, -h, w, h}, 6, edged(pal::wood));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                a += rect({w * (0.12 + 0.42 * c), -h * (0.92 - 0.47 * r), w * 0.34, h * 0.38}, 4,
                          edged(pal::woodLight));
        return {w, a + svg::circle({w * 0.84, -h * 0.48}, w * 0.05, edged(pal::sun))};
    }
    if (word == "ladder") {
        double w = h * 0.32, rail = w * 0.14;
        std::string a;
        for (int r = 1; r * perFoot * 0.9 < h; ++r)
            a += rect({rail * 0.5, -r * perFoot * 0.9 - 6, w - rail, 12}, 4, edged(pal::orange));
        return {w, a + rect({0, -h, rail, h}, 4, edged(pal::orangeLip)) +
                       rect({w - rail, -h, rail, h}, 4, edged(pal::orangeLip))};
    }
    if (word == "fence") {
        double w = 196, post = 32;
        std::string a = rect({0, -h * 0.78, w, 18}, 3, edged(pal::woodLight)) +
                        rect({0, -h * 0.32, w, 18}, 3, edged(pal::woodLight));
        for (int p = 0; p < 4; ++p) {
            double x = p * (w - post) / 3;
            a += svg::path(fmt::format("M{0} 0L{0} {1}L{2} {3}L{4} {1}L{4} 0Z", svg::num(x),
                                       svg::num(-h + post / 2), svg::num(x + post / 2),
                                       svg::num(-h), svg::num(x + post)),
                           edged(pal::wood));
        }
        return {w, a};
    }
    if (word == "bookcase") {
        double w = h * 0.55;
        std::string a = rect({0, -h, w, h}, 4, edged(pal::woodLip));
        const Color spines[] = {pal::coral, pal::blue, pal::teal, pal::sun, pal::purple};
        for (int s = 0; s < 4; ++s) {
            double top = -h + 12 + s * (h - 24) / 4, shelf = (h - 24) / 4;
            a += rect({10, top, w - 20, shelf - 6}, 2, svg::fill(pal::wood));
            for (int b = 0; b < 5; ++b)
                a += rect(
                    {16 + b * (w - 32) / 5, top + shelf * 0.2, (w - 32) / 5 - 4, shelf * 0.8 - 8},
                    2, edged(spines[size_t(b + s) % std::size(spines)]));
        }
        return {w, a};
    }
    if (word == "snowman") {
        double r1 = h * 0.22, r2 = h * 0.16, r3 = h * 0.12 - 0, w = 2 * r1;
        // The three balls stacked touching, and a hat to the top.
        double hat = h - 2 * (r1 + r2 + r3);
        std::string a = svg::circle({r1, -r1}, r1, edged(pal::snow)) +
                        svg::circle({r1, -2 * r1 - r2}, r2, edged(pal::snow)) +
                        svg::circle({r1, -2 * r1 - 2 * r2 - r3}, r3, edged(pal::snow));
        double brim = -2 * (r1 + r2 + r3);
        a += rect({r1 - r3 * 0.9, brim - hat, r3 * 1.8, hat}, 3, edged(pal::ink)) +
             rect({r1 - r3 * 1.3, brim - 8, r3 * 2.6, 10}, 3, edged(pal::ink));
        a += svg::circle({r1 - r3 * 0.35, brim + r3 * 0.8}, 5, svg::fill(pal::ink)) +
             svg::circle({r1 + r3 * 0.35, brim + r3 * 0.8}, 5, svg::fill(pal::ink)) +
             svg::path(fmt::format("M{0} {1}L{2} {3}L{0} {4}Z", svg::num(r1),
                                   svg::num(brim + r3 * 1.05), svg::num(r1 + r3 * 0.7),
                                   svg::num(brim + r3 * 1.2), svg::num(brim + r3 * 1.35)),
                       edged(pal::orange));
        return {w, a};
    }
    // A tree: a trunk and a round crown whose top is the tree's.
    double crown = h * 0.22, w = 2 * crown;
    std::string a = rect({crown - h * 0.05, -h * 0.45, h * 0.1, h * 0.45}, 4, edged(pal::trunk));
    a += svg::circle({crown, -h + crown}, crown, edged(pal::leaf)) +
         svg::circle({crown * 0.55, -h + crown * 1.45}, crown * 0.55, edged(pal::leafDark)) +
         svg::circle({crown * 1.45, -h + crown * 1.45}, crown * 0.55, edged(pal::leafDark));
    return {w, a};
}

SymbolId tallThing(MovieBuilder& mb, std::string_view word, double h)
{
    Tall t = tallArt(word, h);
    return svg::picture(mb, {0, -h, t.width, h}, t.art);
}

// A board with a mark at each foot from the ground up, its number a text of its own.
SymbolId heightChart(MovieBuilder& mb)
{
    const double top = -chartFeet * perFoot, numberSize = 40;
    Rect board{-110, top - 80, 150, -top + 100};
    std::string art = svg::lipped(board, 14, pal::paper, pal::paperLip, 6);
    art += svg::line({20, 0}, {20, top}, pal::ink, 4);
    for (int half = 0; half <= chartFeet * 2; ++half) {
        double y = -half * perFoot / 2, len = half % 2 == 0 ? 30 : 16;
        art += svg::line({20 - len, y}, {20, y}, pal::ink, half % 2 == 0 ? 3 : 2);
    }
    art += svg::text({-35, top - 38}, "feet", 34, pal::ink, "middle");
    ClipBuilder c = mb.clip();
    c.place(svg::picture(mb, svg::lippedBounds(board, 6), art));
    for (int f = 0; f <= chartFeet; ++f)
        c.place(kit::label(mb, std::to_string(f), numberSize, pal::ink, movie::Align::Centre,
                           {-90, -f * perFoot - numberSize * 0.65, 80, numberSize * 1.3}),
                "mark");
    return c;
}

// One frame a thing measured, labelled with its measure; the last, the scale alone, labelled
// with the largest wrong number.
SymbolId measuredClip(const Activity& a, MovieBuilder& mb)
{
    const std::string type = gameTypeOf(a);
    std::vector<Measured> things = measuredOf(type);
    const bool feet = type == "measurement2", inches = type == "measurement3";
    ClipBuilder mc = mb.clip({}, int(things.size()) + 1);
    if (feet) {
        mc.place(heightChart(mb), "ruler");
    } else {
        const RulerSize r = inches ? inchRuler : cmRuler;
        // One scale only, the unit asked: a wrong number must not be the length on another.
        mc.place(kit::ruler(mb, r.cm, r.perCm,
                            inches ? kit::RulerScales::Inches : kit::RulerScales::Centimetres),
                 "ruler");
    }
    for (size_t i = 0; i < things.size(); ++i) {
        int f = int(i) + 1;
        const Measured& t = things[i];
        mc.label(f, std::to_string(t.length));
        ClipBuilder shown = mb.clip();
        if (feet) {
            shown.place(tallThing(mb, t.word, t.length * perFoot));
            mc.place(shown, "thing", At(70, 0), f, f);
        } else {
            double unit = inches ? 2.54 * inchRuler.perCm : cmRuler.perCm;
            shown.place(kit::measuredObject(mb, t.word, t.length * unit));
            mc.place(shown, "thing", At(0, inches ? 142 : -44), f, f);
        }
        mc.stopAt(f);
    }
    mc.label(int(things.size()) + 1, std::to_string(largestOf(type)));
    mc.stopAt(int(things.size()) + 1);
    return mc;
}

void drawMeasure(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const bool feet = gameTypeOf(a) == "measurement2";
    SymbolId label = hitLabel(mb, numberCard, 1);
    if (feet) {
        bg.place(roundBoards(mb, {920, 620}, 1), "bg", At(0, 40));
        bg.place(measuredClip(a, mb), "mc", At(-250, 315));
        bg.place(dropPlace(mb, numberCard), "target1", At(230, -170));
        for (int k = 1; k <= 3; ++k)
            bg.place(label, fmt::format("object{}", k), At(230, -35 + 120.0 * (k - 1)));
        bg.place(buddy(mb), "buddy", At(395, 345).scale(0.42));
        return;
    }
    bg.place(roundBoards(mb, {960, 330}, 1), "bg", At(0, -95));
    bg.place(measuredClip(a, mb), "mc", At(-440, gameTypeOf(a) == "measurement3" ? -200 : -130));
    bg.place(dropPlace(mb, numberCard), "target1", At(0, 135));
    for (int k = 1; k <= 3; ++k)
        bg.place(label, fmt::format("object{}", k), At(-300 + 300.0 * (k - 1), 262));
    bg.place(buddy(mb), "buddy", At(330, 205).scale(0.42));
}

// The numbers of one or two digits are the shared ones; longer ones and the unit are the game's.
void measureSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    const std::string type = gameTypeOf(a);
    std::set<std::string> said;
    auto number = [&](int n) {
        std::string s = std::to_string(n);
        if (!said.insert(s).second) return;
        if (s.size() > 2) {
            out.push_back(voice(s));
            return;
        }
        SoundNeed need = voice(s);
        need.file = std::string(games::sounds::sharedVoices) + need.file;
        need.shared = true;
        need.shortBeat = true;
        out.push_back(std::move(need));
    };
    for (const Measured& m : measuredOf(type)) number(m.length);
    std::string_view unit = games::label::shapes::unitOf(type);
    // The other games that say centimetres say it the British way, from the same file.
    out.push_back(voice(unit, unit == "centimeters" ? "centimetres" : unit));
}

void checkMeasure(const Activity& a, std::vector<std::string>& out)
{
    const std::string type = gameTypeOf(a);
    for (std::string& p : measureProblems(measuredOf(type), largestOf(type)))
        out.push_back(std::move(p));
    for (const Measured& m : measuredOf(type))
        if (type != "measurement2" &&
            std::find(kit::measuredObjectNames().begin(), kit::measuredObjectNames().end(),
                      m.word) == kit::measuredObjectNames().end())
            out.push_back(fmt::format("the kit draws no {} to measure", m.word));
}

}  // namespace

std::vector<std::string> measureProblems(const std::vector<Measured>& things, int largest)
{
    std::vector<std::string> out;
    if (things.size() < 3)
        out.push_back(fmt::format("{} things cannot make three rounds", things.size()));
    for (const Measured& m : things) {
        // "1 feet" is no measure to say, and a wrong number is never below 2.
        if (m.length < 2)
            out.push_back(fmt::format("the {} measures {}, below 2", m.word, m.length));
        if (m.length > largest)
            out.push_back(fmt::format("the {} measures {}, beyond the scale's {}", m.word, m.length,
                                      largest));
    }
    // Two wrong numbers from 2 to the largest besides any answer.
    if (largest - 1 < 3)
        out.push_back(fmt::format("a scale up to {} leaves too few wrong numbers", largest));
    return out;
}

ROZUV_LABEL_SCENES(measures, {"measurement", drawMeasure, measureSounds, checkMeasure})

}  // namespace rz::content::label
