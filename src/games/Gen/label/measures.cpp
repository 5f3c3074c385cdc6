// The measuring rounds: one thing measured, in centimetres, feet or inches, and three numbers;
// only its measure fits the one place, and is said with its unit.

#include <cstdlib>
#include <string>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"
#include "games/Gen/label/shapes.h"

namespace rz::games::label::shapes {

namespace {

void measurement(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 1;
    g.startInstruction();
    Clip mc = g.BG.child("mc");
    const int last = mc.totalFrames();
    if (g.once) {
        g.mcIndex.clear();
        for (int f = 1; f < last; ++f) g.mcIndex.push_back(f);
        g.gatherObjects(label::numberedNames("object", 3));
        g.once = false;
    }
    // No picture is asked twice in a game; the last frame, which only holds the largest wrong
    // number, never is.
    int asked = g.drawFrom(g.mcIndex);
    mc.gotoAndStop(asked);
    const std::string answer = mc.frameLabel().value_or("");
    g.BG.at("object1.txt").setText(answer);

    // Two different wrong numbers from 2 to the largest, each drawn among those left.
    mc.gotoAndStop(last);
    const int largest = std::atoi(mc.frameLabel().value_or("0").c_str());
    mc.gotoAndStop(asked);
    std::vector<std::string> wrong;
    for (int n = 2; n <= largest; ++n)
        if (std::to_string(n) != answer) wrong.push_back(std::to_string(n));
    for (int k = 2; k <= 3; ++k) {
        Clip other = g.BG.child(label::numbered("object", k));
        other.setVisible(!wrong.empty());
        if (wrong.empty()) continue;
        size_t i = size_t(g.random(0, int(wrong.size()) - 1));
        other.child("txt").setText(wrong[i]);
        wrong.erase(wrong.begin() + std::ptrdiff_t(i));
    }
    g.shuffleObjects(false);
    g.armObjects();
}

Clip onTheOnePlace(Gen_Labelling& g, const Clip& object)
{
    if (object.name() != "object1") return {};
    Clip hit = object.find("hit");
    Clip target = g.BG.child("target1");
    return (hit ? hit : object).hitTestObject(target) ? target : Clip();
}

// The number, then its unit.
void sayMeasure(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    g.sndNames = {Gen_Labelling::textOf(object), std::string(unitOf(g.gameType()))};
    g.startChain();
}

}  // namespace

ROZUV_LABEL_FAMILIES(measures, {"measurement", &measurement, &onTheOnePlace, &sayMeasure})

}  // namespace rz::games::label::shapes
