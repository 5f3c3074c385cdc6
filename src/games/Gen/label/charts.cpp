// The chart rounds: a bar chart whose question adds two bars, and the charts whose question asks
// for one value, of a bar, a row of pictures or a part of a pie.

#include "games/Gen/label/charts.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "games/Gen/label/Labelling.h"
#include "games/base/table.h"

namespace rz::games::label::charts {

const ChartKind* kindOf(std::string_view type)
{
    return games::findRow(kinds, type, &ChartKind::type);
}

namespace {

// A frame beyond the tables takes the words of the frame as many places before it.
size_t rowOf(int frame, size_t rows)
{
    return size_t(std::max(frame, 1) - 1) % rows;
}

}  // namespace

std::string categoryWords(std::string_view type, int frame, int c)
{
    size_t i = size_t(std::clamp(c, 1, 5) - 1);
    if (type == "labellingBarGraph")
        return std::string(barColours[rowOf(frame, barColours.size())][std::min<size_t>(i, 3)]);
    if (type == "labellingBarGraph2")
        return std::string(subjects[rowOf(frame, subjects.size())][i]);
    if (type == "labellingPictoChart") {
        const PictoChart& p = pictoCharts[rowOf(frame, pictoCharts.size())];
        return fmt::format("{} {}", p.first[std::min<size_t>(i, 3)], p.second);
    }
    return std::string(pieColours[rowOf(frame, pieColours.size())][std::min<size_t>(i, 3)]);
}

namespace {

const std::vector<std::string> labels = {"object1", "object2", "object3"};

Clip chartOf(Gen_Labelling& g)
{
    return g.BG.child("mc");
}

Clip valueField(const Clip& mc, int c)
{
    return mc.child(fmt::format("txt{}", c));
}

void setText(Gen_Labelling& g, std::string_view object, const std::string& text)
{
    g.BG.at(fmt::format("{}.txt", object)).setText(text);
}

bool threeDifferent(const std::string& a, const std::string& b, const std::string& c)
{
    return a != b && b != c && a != c;
}

// The first round gathers the labels and the charts; each round shows a chart not shown before.
Clip drawChart(Gen_Labelling& g)
{
    Clip mc = chartOf(g);
    if (g.once) {
        g.mcIndex.clear();
        for (int f = 1; f <= mc.totalFrames(); ++f) g.mcIndex.push_back(f);
        g.gatherObjects(labels);
        g.once = false;
    }
    mc.gotoAndStop(g.drawFrom(g.mcIndex));
    return mc;
}

void offerLabels(Gen_Labelling& g)
{
    g.shuffleObjects(true);
    g.armObjects();
}

void labellingBarGraph(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 1;
    Clip mc = drawChart(g);
    for (int c = 1; c <= 4; ++c) valueField(mc, c).hide();
    int a = g.random(1, 4), b = g.random(1, 4);
    while (b == a) b = g.random(1, 4);
    int f = mc.currentFrame();
    // A value is read as its whole number; a text without one counts as naught.
    int total =
        std::atoi(valueField(mc, a).text().c_str()) + std::atoi(valueField(mc, b).text().c_str());
    std::string colourA = categoryWords(g.gameType(), f, a);
    std::string colourB = categoryWords(g.gameType(), f, b);
    g.writeQuestion(fmt::format("What is the total of {} and {}?", colourA, colourB));
    std::string answer = std::to_string(total), d1, d2;
    do {
        d1 = std::to_string(g.random(4, 12) + g.random(4, 12));
        d2 = std::to_string(g.random(4, 12) + g.random(4, 12));
    } while (!threeDifferent(answer, d1, d2));
    setText(g, "object1", answer);
    setText(g, "object2", d1);
    setText(g, "object3", d2);
    g.instructionSoundArray = {std::string(totalPart1), colourA, std::string(totalPart2), colourB};
    g.startInstruction();
    offerLabels(g);
}

void labellingBarGraph2(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 1;
    Clip mc = drawChart(g);
    const bool pie = g.isType("labellingPieGraph"), fiveBars = g.isType("labellingBarGraph2");
    if (!pie) {
        for (int c = 1; c <= (fiveBars ? 5 : 4); ++c) valueField(mc, c).hide();
    }
    int c = g.random(1, fiveBars ? 5 : 4);
    int f = mc.currentFrame();
    std::string w = categoryWords(g.gameType(), f, c);
    std::string_view stem = pie ? pieStem : studentsStem;
    g.writeQuestion(fmt::format("{}{}?", stem, w), stem.size(), w.size());
    std::string answer = valueField(mc, c).text();
    setText(g, "object1", answer);

    g.instructionSoundArray = {strip(stem, "rstrip") + "..."};
    if (g.isType("labellingPictoChart")) {
        const PictoChart& p = pictoCharts[rowOf(f, pictoCharts.size())];
        g.instructionSoundArray.emplace_back(p.first[size_t(c - 1)]);
        g.instructionSoundArray.emplace_back(p.second);
    } else {
        g.instructionSoundArray.push_back(w);
    }
    g.startInstruction();

    std::string d1, d2;
    if (pie) {
        std::set<std::string> shown;
        for (int k = 1; k <= 4; ++k) shown.insert(valueField(mc, k).text());
        // A pie of fewer than three values cannot offer three different labels; it offers what
        // it has, the content build refusing such a pie before it is ever played.
        const bool canDiffer = shown.size() >= 3;
        do {
            d1 = valueField(mc, g.random(1, 4)).text();
            d2 = valueField(mc, g.random(1, 4)).text();
        } while (canDiffer && !threeDifferent(answer, d1, d2));
    } else {
        const int high = fiveBars ? 10 : 4;
        do {
            d1 = std::to_string(g.random(1, high));
            d2 = std::to_string(g.random(1, high));
        } while (!threeDifferent(answer, d1, d2));
    }
    setText(g, "object2", d1);
    setText(g, "object3", d2);
    offerLabels(g);
}

// Only the label with the answer, over the one place, is right.
Clip onThePlace(Gen_Labelling& g, const Clip& object)
{
    Clip target = g.BG.child("target1");
    return object.name() == "object1" && object.hitTestObject(target) ? target : Clip();
}

void sayTheNumber(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    std::string text = Gen_Labelling::textOf(object);
    if (g.isType("labellingPieGraph")) {
        text.erase(std::remove(text.begin(), text.end(), '%'), text.end());
        g.sndNames = {text, "percent"};
        g.startChain();
    } else {
        g.playSoundOf(text);
    }
    target.hide();
}

}  // namespace

ROZUV_LABEL_FAMILIES(charts, {"labellingBarGraph", labellingBarGraph, onThePlace, sayTheNumber},
                     {"labellingBarGraph2", labellingBarGraph2, onThePlace, sayTheNumber})

}  // namespace rz::games::label::charts
