// The rounds of two pictures and their words (solids, animals' coverings and homes, things to
// recycle, tastes) and of two fractions: two labels belong to the two pictures, a third, where
// there is one, to neither. Each picture carries its word as the label of its frame.

#include "games/Gen/label/shapes.h"

#include <algorithm>
#include <string>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"

namespace rz::games::label::shapes {

std::vector<int> homeGroup(int backgroundFrame)
{
    int g = std::clamp(backgroundFrame, 1, groups);
    std::vector<int> frames;
    for (int i = 1; i <= groupSize; ++i) frames.push_back((g - 1) * groupStride + i);
    return frames;
}

int groupOf(int frame)
{
    if (frame < 1 || frame > groups * groupStride - 1 || frame % groupStride == 0) return 0;
    return (frame - 1) / groupStride + 1;
}

std::string_view fractionSaid(std::string_view voice)
{
    if (voice == "two-third") return "two thirds";
    if (voice == "one-third") return "one third";
    if (voice == "three-fourth") return "three fourths";
    if (voice == "one-fourth") return "one fourth";
    return voice;
}

std::string_view unitOf(std::string_view gameType)
{
    if (gameType == "measurement1") return "centimeters";
    if (gameType == "measurement2") return "feet";
    if (gameType == "measurement3") return "inches";
    return {};
}

namespace {

using label::labelAt;
using label::numbered;

// The frames of `from` that carry a word: a frame without one is no picture to draw.
std::vector<int> withWords(const Clip& picture, const std::vector<int>& from)
{
    std::vector<int> out;
    for (int f : from)
        if (!labelAt(picture, f).empty()) out.push_back(f);
    return out;
}

// A frame of `from` whose word (`wordOf`) is none of `taken`, drawn at random; 0 when there is
// none.
int otherThan(Gen_Labelling& g, const std::vector<int>& from, const std::vector<std::string>& taken,
              const std::function<std::string(int)>& wordOf)
{
    std::vector<int> c;
    for (int f : from)
        if (std::find(taken.begin(), taken.end(), wordOf(f)) == taken.end()) c.push_back(f);
    return c.empty() ? 0 : c[size_t(g.random(0, int(c.size()) - 1))];
}

// Shuffles the labels again while they stand in the one refused order, object1, object3,
// object2.
void shuffleButCrossed(Gen_Labelling& g)
{
    auto crossed = [&g] {
        return g.objectArray.size() == 3 && g.objectArray[1].name() == "object3" &&
               g.objectArray[2].name() == "object2";
    };
    do {
        g.shuffleObjects(false);
    } while (crossed());
}

void dShapes(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 2;
    g.startInstruction();
    const bool homes = g.isType("animal home");
    const bool mats = g.isType("scienceFoodtaste") || g.isType("sciencerecycling");
    Clip back = g.BG.child("bg"), mc1 = g.BG.child("mc1");
    const bool first = g.once;
    if (first) {
        g.mcIndex = label::framesOf(mc1);
        g.bgIndex = label::framesOf(back);
        g.gatherObjects(label::numberedNames("object", homes ? 2 : 3));
    }
    int shownBack = g.drawFrom(g.bgIndex);
    back.gotoAndStop(shownBack);
    for (auto& o : g.objectArray) o.gotoAndStop(shownBack);
    if (mats)
        for (int k = 1; k <= 2; ++k) g.BG.child(numbered("mca", k)).gotoAndStop(shownBack);
    // The homes' pictures are those of one group for the whole game, the group of the first
    // background; a later round finds it by the picture it showed last.
    std::vector<int> shownBefore = label::framesOf(mc1);
    if (homes) {
        int group = first ? shownBack : groupOf(mc1.currentFrame());
        shownBefore = homeGroup(group);
        if (first) g.mcIndex = shownBefore;
    }
    g.once = false;

    // Two pictures with different words, drawn among the unseen pictures that can make the
    // round; where none can, among pictures shown before.
    auto wordOf = [&mc1](int f) { return lowerCase(labelAt(mc1, f)); };
    std::vector<int> pictures =
        label::drawDifferent([&g](int k) { return g.random(0, k - 1); }, withWords(mc1, g.mcIndex),
                             withWords(mc1, shownBefore), 2, wordOf);
    // A movie with one word only shows it twice rather than nothing.
    while (!pictures.empty() && pictures.size() < 2) pictures.push_back(pictures.front());
    std::vector<std::string> words;
    for (int k = 1; k <= 2 && !pictures.empty(); ++k) {
        int f = pictures[size_t(k - 1)];
        g.BG.child(numbered("mc", k)).gotoAndStop(f);
        g.BG.at(numbered("object", k) + ".txt").setText(wordOf(f));
        words.push_back(wordOf(f));
        std::erase(g.mcIndex, f);
    }

    if (!homes) {
        // The third word is any picture's other than the round's two, shown before or not; a
        // movie without one leaves the third label out.
        Clip third = g.BG.child("object3");
        int f = otherThan(g, withWords(mc1, label::framesOf(mc1)), words, wordOf);
        third.setVisible(f > 0);
        if (f > 0) third.child("txt").setText(wordOf(f));
        shuffleButCrossed(g);
    } else {
        g.shuffleObjects(false);
    }
    g.armObjects();
}

void fraction(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 2;
    g.startInstruction();
    Clip mc1 = g.BG.child("mc1"), mc2 = g.BG.child("mc2");
    if (g.once) {
        g.mcIndex = label::framesOf(mc1);
        g.bgIndex = label::framesOf(g.BG.child("bg"));
        g.gatherObjects(label::numberedNames("object", 3));
        g.once = false;
    }
    // Three different fractions, each drawn among those that differ from the ones before it;
    // the pool keeps every fraction, so one may come back in a later round.
    auto labelOf = [&mc1](int f) { return labelAt(mc1, f); };
    std::vector<std::string> taken;
    int frames[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        int f = otherThan(g, k < 2 ? g.mcIndex : label::framesOf(mc1), taken, labelOf);
        // A movie of fewer fractions repeats the first rather than show none.
        frames[k] = f > 0 ? f : std::max(frames[0], 1);
        taken.push_back(labelOf(frames[k]));
    }
    mc1.gotoAndStop(frames[0]);
    mc2.gotoAndStop(frames[1]);
    for (int k = 1; k <= 3; ++k) g.BG.child(numbered("object", k)).gotoAndStop(frames[k - 1]);
    g.BG.child("bg").gotoAndStop(g.drawFrom(g.bgIndex));
    g.shuffleObjects(true);
    g.armObjects();
}

// Label K is right only over picture K's place, its hit area tested; the third never is.
Clip ownPlace(Gen_Labelling& g, const Clip& object)
{
    int k = label::numberOf(object, "object");
    if (k != 1 && k != 2) return {};
    Clip hit = object.find("hit");
    Clip target = g.BG.child(numbered("target", k));
    return (hit ? hit : object).hitTestObject(target) ? target : Clip();
}

void sayPicture(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    int k = label::numberOf(target, "target");
    g.playSoundOf(g.BG.child(numbered("mc", k)).frameLabel().value_or(""));
}

void sayFraction(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    size_t f = size_t(std::clamp(object.currentFrame(), 1, int(fractionVoices.size())));
    g.playSoundOf(fractionVoices[f - 1]);
}

}  // namespace

ROZUV_LABEL_FAMILIES(shapes, {"dShapes", &dShapes, &ownPlace, &sayPicture},
                     {"fraction", &fraction, &ownPlace, &sayFraction})

}  // namespace rz::games::label::shapes
