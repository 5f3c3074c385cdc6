/*
 * Sets up each round by drawing a background frame and pictures with different frame labels, then
 * decides which place a dropped label fits. The two round functions share the pools `mcIndex` and
 * `bgIndex`, which are filled on a game's first round and drawn from afterwards. The target
 * functions run on what the round left on stage: `seasonTarget` compares texts, while
 * `stateTarget` compares the numbers in clip names. The pictures must therefore stay on their
 * drawn frames until the drops are judged.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"

// The picture rounds whose pictures carry their answers as frame labels: seasons (and, on the
// same routine, countries' flags by their continent), and states of matter.

namespace rz::games {

namespace {

using label::labelAt;
using label::numbered;

// `n` pictures with different answers, unseen in this game where the pool allows; taken out of
// the pool.
std::vector<int> drawPictures(Gen_Labelling& g, const Clip& picture, int n)
{
    // `random` includes both ends, so `k - 1` keeps the draw within the candidate list. Passing
    // the frame count lets seen pictures fill a short pool: with only frame 4 unseen and two
    // wanted, 4 comes first and the second is a seen frame with another label.
    std::vector<int> frames = label::drawDifferent(
        [&g](int k) { return g.random(0, k - 1); }, g.mcIndex, picture.totalFrames(), n,
        [&picture](int f) { return labelAt(picture, f); });
    // A frame drawn from those already seen is not in the pool, so erasing it changes nothing.
    for (int f : frames) std::erase(g.mcIndex, f);
    return frames;
}

// Fills the pools and the objects while `once` is set, then clears it; refilling them each round
// would bring back pictures already shown.
void firstRound(Gen_Labelling& g, int objects)
{
    if (!g.once) return;
    g.mcIndex = label::framesOf(g.BG.child("mc1"));
    g.bgIndex = label::framesOf(g.BG.child("bg"));
    g.gatherObjects(label::numberedNames("object", objects));
    g.once = false;
}

void scienceSeasons(Gen_Labelling& g)
{
    // Returning before `firstRound` leaves `once` and the pools untouched.
    if (g.count <= 0) return;
    g.hitCount = 2;
    g.startInstruction();
    firstRound(g, 4);
    int back = g.drawFrom(g.bgIndex);
    g.BG.child("bg").gotoAndStop(back);
    const bool seasons = g.isType("ScienceSeasons");
    if (seasons) {
        for (int k = 1; k <= 4; ++k) g.BG.child(numbered("object", k)).gotoAndStop(back);
        for (int k = 1; k <= 2; ++k) g.BG.child(numbered("mca", k)).gotoAndStop(back);
    }
    Clip first = g.BG.child("mc1");
    // Labels are read from `mc1` alone, but the second frame goes to `mc2`, so both clips need the
    // same labels on the same frames for `seasonTarget` to match.
    std::vector<int> shown = drawPictures(g, first, 2);
    for (size_t k = 0; k < shown.size(); ++k)
        g.BG.child(numbered("mc", int(k) + 1)).gotoAndStop(shown[k]);
    if (!seasons) {
        // The two pictures' continents and two others, four different ones.
        std::vector<std::string> texts;
        for (size_t k = 0; k < shown.size(); ++k) {
            g.BG.child(numbered("mca", int(k) + 1)).gotoAndStop(shown[k]);
            texts.push_back(labelAt(first, shown[k]));
        }
        std::vector<int> others;
        for (int f : label::framesOf(first))
            if (std::find(texts.begin(), texts.end(), labelAt(first, f)) == texts.end())
                others.push_back(f);
        // With 0 as the frame count there is no fallback: `others` already holds every frame with
        // a different continent, so fewer than two texts come back if the labels run out.
        for (int f : label::drawDifferent([&g](int k) { return g.random(0, k - 1); }, others, 0, 2,
                                          [&first](int f) { return labelAt(first, f); }))
            texts.push_back(labelAt(first, f));
        for (size_t k = 0; k < texts.size() && k < 4; ++k)
            g.BG.child(numbered("object", int(k) + 1)).child("txt").setText(texts[k]);
    }
    g.shuffleObjects(true);
    g.armObjects();
}

// Whichever label shows the picture's answer fits its place, the whole label tested.
Clip seasonTarget(Gen_Labelling& g, const Clip& object)
{
    // Matching by text means a label is not bound to the place of its own number, and one lying
    // over both places can still match the second.
    std::string text = Gen_Labelling::textOf(object);
    for (int k = 1; k <= 2; ++k) {
        Clip target = g.BG.child(numbered("target", k));
        if (object.hitTestObject(target) &&
            text == g.BG.child(numbered("mc", k)).frameLabel().value_or(""))
            return target;
    }
    return {};
}

void statesOfMatter(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 3;
    g.startInstruction();
    firstRound(g, 3);
    int back = g.drawFrom(g.bgIndex);
    g.BG.child("bg").gotoAndStop(back);
    for (int k = 1; k <= 3; ++k) g.BG.child(numbered("object", k)).gotoAndStop(back);
    Clip first = g.BG.child("mc1");
    std::vector<int> shown = drawPictures(g, first, 3);
    for (size_t k = 0; k < shown.size(); ++k) {
        g.BG.child(numbered("mc", int(k) + 1)).gotoAndStop(shown[k]);
        // Picture and text get the same number, the pairing `stateTarget` relies on: the first
        // drawn frame goes to `mc1` and its label to `object1`.
        g.BG.child(numbered("object", int(k) + 1)).child("txt").setText(labelAt(first, shown[k]));
    }
    g.shuffleObjects(true);
    g.armObjects();
}

// Label K fits only picture K's place, its hit area tested.
Clip stateTarget(Gen_Labelling& g, const Clip& object)
{
    Clip hit = object.find("hit");
    // An object without a `hit` child is tested by its whole shape.
    if (!hit) hit = object;
    for (int k = 1; k <= 3; ++k) {
        Clip target = g.BG.child(numbered("target", k));
        if (hit.hitTestObject(target) && label::numberOf(object, "object") == k) return target;
    }
    return {};
}

void stateRight(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    // The place's number leads back to its picture, whose frame label names the sound: `target2`
    // plays the label of `mc2`.
    int k = label::numberOf(target, "target");
    g.playSoundOf(g.BG.child(numbered("mc", k)).frameLabel().value_or(""));
}

}  // namespace

ROZUV_LABEL_FAMILIES(seasons, {"ScienceSeasons", &scienceSeasons, &seasonTarget},
                     {"statesOfMatter", &statesOfMatter, &stateTarget, &stateRight})

}  // namespace rz::games
