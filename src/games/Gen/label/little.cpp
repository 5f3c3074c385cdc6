// The picture rounds: one picture a round, an animal or a monument, and two labels (four, of
// countries, for the monuments' countries), of which only the first is right. It goes on the one
// place; a picture is not shown twice in a game.

#include <string>
#include <vector>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"

namespace rz::games::label {

namespace {

// Draws before a round that still shows the same label twice are given up on: the content build
// refuses the pictures for which no round can be made, so this is never reached in play.
constexpr int mostDraws = 1000;

bool byCountry(const Gen_Labelling& g)
{
    return g.isType("monuments_country");
}

int labelsOf(const Gen_Labelling& g)
{
    return byCountry(g) ? 4 : 2;
}

// Two of the labels read the same: the same frame, or in the countries' round the same text.
bool labelTwice(Gen_Labelling& g)
{
    const int n = labelsOf(g);
    std::vector<Clip> objects;
    for (int k = 1; k <= n; ++k) objects.push_back(g.BG.child(numbered("object", k)));
    if (objects[0].currentFrame() == objects[1].currentFrame()) return true;
    if (!byCountry(g)) return false;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (Gen_Labelling::textOf(objects[size_t(a)]) ==
                Gen_Labelling::textOf(objects[size_t(b)]))
                return true;
    return false;
}

void little(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 1;
    g.startInstruction();
    Clip mc = g.BG.child("mc1");
    if (g.once) {
        g.mcIndex = framesOf(mc);
        g.gatherObjects(numberedNames("object", labelsOf(g)));
        g.once = false;
    }
    size_t drawn = 0;
    for (int tries = 0; tries < mostDraws && !g.mcIndex.empty(); ++tries) {
        drawn = size_t(g.random(0, int(g.mcIndex.size()) - 1));
        mc.gotoAndStop(g.mcIndex[drawn]);
        g.BG.child("object1").gotoAndStop(g.mcIndex[drawn]);
        for (int k = 2; k <= labelsOf(g); ++k) {
            Clip wrong = g.BG.child(numbered("object", k));
            wrong.gotoAndStop(g.random(1, wrong.totalFrames()));
        }
        if (!labelTwice(g)) break;
    }
    if (!g.mcIndex.empty()) g.mcIndex.erase(g.mcIndex.begin() + long(drawn));
    g.shuffleObjects(byCountry(g));
    if (!g.isType("little ones")) g.BG.child("bg").gotoAndStop(mc.currentFrame());
    g.armObjects();
}

// Only the first label, its middle over the place, is right.
Clip onThePicture(Gen_Labelling& g, const Clip& object)
{
    Clip target = g.BG.child("target1");
    return object.name() == "object1" && object.child("hit").hitTestObject(target) ? target
                                                                                   : Clip();
}

void nameIt(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    std::string name;
    if (g.isType("little ones")) {
        name = object.currentLabel().value_or("");
    } else if (g.isType("landmarks")) {
        name = g.BG.child("mc1").currentLabel().value_or("");
    } else {
        name = Gen_Labelling::textOf(object);
    }
    g.playSoundOf(name);
    target.hide();
}

}  // namespace

ROZUV_LABEL_FAMILIES(little, {"little", little, onThePicture, nameIt})

}  // namespace rz::games::label
