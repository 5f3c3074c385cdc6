// The sorting rounds of two kinds: two pictures or words a round, one of each kind, and a label
// for each kind (common and proper nouns, healthy and unhealthy food, living and non-living
// things, singular and plural words); or, for two- and three-dimensional shapes, the two shapes'
// names and a third name that fits neither. The pictures' frames fall into the two kinds around
// the frame "blank".

#include <fmt/format.h>
#include <string>
#include <vector>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"

namespace rz::games {

namespace {

using label::labelAt;
using label::numbered;

void setText(const Clip& c, const std::string& text)
{
    if (Clip t = c.find("txt")) t.setText(text);
}

// The frames before the first "blank" are the first kind, those after it the second.
void findSections(Gen_Labelling& g, const Clip& mc)
{
    g.a1.clear();
    g.a2.clear();
    int f = 1;
    for (; f <= mc.totalFrames() && labelAt(mc, f) != "blank"; ++f) g.a1.push_back(f);
    for (++f; f <= mc.totalFrames(); ++f) g.a2.push_back(f);
}

// The third name: a shape of the clip's frames that is neither of the two shown.
std::string otherShape(Gen_Labelling& g, const Clip& mc, const std::string& a, const std::string& b)
{
    std::vector<std::string> names;
    for (int f = 1; f <= mc.totalFrames(); ++f) {
        std::string n = labelAt(mc, f);
        if (!n.empty() && n != "blank" && n != a && n != b) names.push_back(n);
    }
    return names.empty() ? std::string() : names[size_t(g.random(0, int(names.size()) - 1))];
}

void commonpropernoun01(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 2;
    g.startInstruction();
    const bool shapes = g.isType("Math2d3d");
    Clip mc1 = g.BG.child("mc1"), mc2 = g.BG.child("mc2");
    if (g.once) {
        g.bgIndex = label::framesOf(g.BG.child("bg"));
        g.gatherObjects(label::numberedNames("object", shapes ? 3 : 2));
        findSections(g, mc1);
        g.once = false;
    }
    g.armObjects();
    g.ran = g.random(1, 2);
    mc1.gotoAndStop(g.drawFrom(g.ran == 1 ? g.a1 : g.a2));
    mc2.gotoAndStop(g.drawFrom(g.ran == 1 ? g.a2 : g.a1));
    Clip o1 = g.BG.child("object1"), o2 = g.BG.child("object2"), o3 = g.BG.find("object3");
    if (shapes) {
        std::string first = mc1.frameLabel().value_or(""), second = mc2.frameLabel().value_or("");
        setText(g.ran == 1 ? o1 : o2, lowerCase(first));
        setText(g.ran == 1 ? o2 : o1, lowerCase(second));
        setText(o3, lowerCase(otherShape(g, mc1, first, second)));
    }
    if (g.isType("commonpropernoun01")) {
        Clip in1 = mc1.find("inMc"), in2 = mc2.find("inMc");
        if (in1 && in2) {
            int f = g.random(1, in2.totalFrames());
            in1.gotoAndStop(f);
            in2.gotoAndStop(f);
        }
    }
    g.shuffleObjects(false);
    const bool removes = g.isType("commonpropernoun01");
    int back = removes             ? g.drawFrom(g.bgIndex)
               : g.bgIndex.empty() ? 1
                                   : g.bgIndex[size_t(g.random(0, int(g.bgIndex.size()) - 1))];
    g.BG.child("bg").gotoAndStop(back);
    std::vector<Clip> matching;
    if (shapes) matching = {o1, o2, o3};
    if (g.isType("scienceFood")) matching = {o1, o2, g.BG.find("mca1"), g.BG.find("mca2")};
    if (g.isType("Science - Living Nonliving")) matching = {o1, o2};
    for (const Clip& c : matching)
        if (c) c.gotoAndStop(back);
}

// With `ran` 1 the first place takes the first kind's label; with 2 the second's.
Clip kindPlace(Gen_Labelling& g, const Clip& object)
{
    Clip hit = object.find("hit");
    if (!hit) hit = object;
    const int k = label::numberOf(object, "object");
    for (int t = 1; t <= 2; ++t) {
        Clip target = g.BG.child(numbered("target", t));
        const int takes = (g.ran == 1) == (t == 1) ? 1 : 2;
        if (target && hit.hitTestObject(target) && k == takes) return target;
    }
    return {};
}

void sayTheKind(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    if (g.isType("Math2d3d")) {
        Clip shown = g.BG.child(numbered("mc", label::numberOf(target, "target")));
        g.playSoundOf(shown.frameLabel().value_or(""));
    } else if (g.isType("scienceFood") || g.isType("Science - Living Nonliving")) {
        g.playSoundOf(Gen_Labelling::textOf(object));
    } else {
        g.playSoundOf(object.frameLabel().value_or(""));
    }
}

}  // namespace

ROZUV_LABEL_FAMILIES(nouns, {"commonpropernoun01", &commonpropernoun01, &kindPlace, &sayTheKind})

}  // namespace rz::games
