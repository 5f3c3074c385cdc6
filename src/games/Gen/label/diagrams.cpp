// The diagram rounds: one diagram a round, a frame of BG itself, with its parts to label. Each
// label (a child of two letters, one an "o") has its own place, the child of BG named as the
// label with "target" after it, and the round is done when every place is filled. The labels
// stand on BG beside the diagram, or, where none stands there, in the frame's side panel, which
// then comes to the right edge of the screen.

#include <string>
#include <vector>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/diagrams.h"
#include "games/Gen/label/pictures.h"

namespace rz::games::label {

bool isDiagramLabel(std::string_view name)
{
    return name.size() == 2 && name.find('o') != std::string_view::npos;
}

std::string placeOf(std::string_view label)
{
    return std::string(label) + "target";
}

namespace {

Clip panelOf(Gen_Labelling& g)
{
    return g.BG.child("panel");
}

// The labels of `holder` wait for a press and deal among their own start places.
void gatherLabels(Gen_Labelling& g, const Clip& holder)
{
    for (auto& c : holder.children()) {
        if (!isDiagramLabel(c.name())) continue;
        g.objectArray.push_back(c);
        g.objectArrayX.push_back(c.x());
        g.objectArrayY.push_back(c.y());
    }
}

void oldCode(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 0;
    g.startInstruction();
    g.objectArray.clear();
    g.objectArrayX.clear();
    g.objectArrayY.clear();
    if (g.once) {
        g.bgIndex = framesOf(g.BG);
        g.once = false;
    }
    g.BG.gotoAndStop(g.drawFrom(g.bgIndex));
    gatherLabels(g, g.BG);
    const bool onBG = !g.objectArray.empty();
    for (auto& c : g.BG.childrenNamedLike("target")) {
        c.show();
        ++g.hitCount;
    }
    Clip panel = panelOf(g);
    if (onBG) {
        panel.hide();
        panel.setMouseEnabled(false);
        panel.setMouseChildren(false);
    } else {
        // The panel's middle on the screen's right edge less half its width, a little below the
        // middle of the screen, clear of the question.
        const double W = g.engine().width(), H = g.engine().height();
        Point at = g.BG.globalToLocal({W, H / 2 + 0.09 * H / 2});
        panel.moveTo({at.x - panel.width() / 2, at.y});
        panel.raise();
        gatherLabels(g, panel);
    }
    g.shuffleObjects(false);
    g.armObjects();
}

void gettingCount(Gen_Labelling& g)
{
    g.count = g.isType("OldCodeBones") ? 1 : std::min(g.BG.totalFrames(), 3);
    oldCode(g);
}

// A label lands only on its own place.
Clip ownPlace(Gen_Labelling& g, const Clip& label)
{
    Clip place = g.BG.find(placeOf(label.name()));
    return place && label.hitTestObject(place) ? place : Clip();
}

void named(Gen_Labelling& g, const Clip& label, const Clip& place)
{
    place.hide();
    Clip holder = label.parent();
    if (holder == g.BG) {
        label.moveTo(place.position());
    } else {
        label.moveTo(holder.globalToLocal(g.BG.localToGlobal(place.position())));
    }
    g.playSoundOf(g.isType("OldCode2d") ? Gen_Labelling::textOf(label)
                                        : label.currentLabel().value_or(""));
    // The last place filled: no label of the diagram, one without a place included, is taken up
    // again, and the side panel's backing, empty now, goes; its labels stay on their places.
    if (g.hitCount == 1) {
        g.disarmObjects();
        if (Clip backing = panelOf(g).find("backing")) backing.hide();
    }
}

}  // namespace

ROZUV_LABEL_FAMILIES(diagrams, {"gettingCount", gettingCount, ownPlace, named},
                     {"oldCode", oldCode, ownPlace, named})

}  // namespace rz::games::label
