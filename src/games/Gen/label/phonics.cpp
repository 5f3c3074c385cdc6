// The short-vowel rounds, two pictures of two different short vowels and their two labels, and
// the blend rounds, three words missing their first sounds and the three blends that begin them.

#include "games/Gen/label/phonics.h"

#include <algorithm>
#include <set>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"
#include "games/base/text_parts.h"

namespace rz::games::label::phonics {

std::vector<Blend> blendsOf(std::string_view array)
{
    std::vector<Blend> out;
    for (const std::string& group : splitAt(array, '#')) {
        std::vector<std::string> items = splitAt(group, ',');
        out.push_back({items[0], items.size() > 1 ? items[1] : std::string()});
    }
    return out;
}

}  // namespace rz::games::label::phonics

namespace rz::games {

namespace {

using label::numbered;
using label::phonics::Blend;
namespace phonics = label::phonics;

// --- Short vowels ---

// The pictures of each vowel not yet shown in this game.
struct VowelPools
{
    std::array<std::vector<int>, 4> pictures;
};

std::vector<int> allVowels()
{
    return {1, 2, 3, 4};
}

void shortVowel(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 2;
    g.startInstruction();
    VowelPools& pools = g.familyState<VowelPools>();
    if (g.once) {
        g.mcIndex = allVowels();
        for (size_t v = 0; v < pools.pictures.size(); ++v) {
            const auto& frames = phonics::shortVowels[v].frames;
            pools.pictures[v].assign(frames.begin(), frames.end());
        }
        g.gatherObjects(label::numberedNames("object", 2));
        g.once = false;
    }
    if (g.mcIndex.empty()) g.mcIndex = allVowels();
    for (int k = 1; k <= 2; ++k) {
        const size_t v = size_t(std::clamp(g.drawFrom(g.mcIndex), 1, 4) - 1);
        g.BG.child(numbered("mc", k)).gotoAndStop(g.drawFrom(pools.pictures[v]));
        g.BG.at(numbered("object", k) + ".txt").setText(phonics::shortVowels[v].label);
    }
    // Shuffled once: both labels may stay where they were authored.
    g.shuffleObjects(false);
    g.armObjects();
}

// Label K fits only place K, its hit area's box overlapping the place's.
Clip ownPlace(Gen_Labelling& g, const Clip& object, int places)
{
    const int k = label::numberOf(object, "object");
    if (k < 1 || k > places) return {};
    Clip place = g.BG.child(numbered("target", k));
    Clip hit = object.find("hit");
    return (hit ? hit : object).hitTestObject(place) ? place : Clip();
}

Clip vowelPlace(Gen_Labelling& g, const Clip& object)
{
    return ownPlace(g, object, 2);
}

// --- Blends ---

struct BlendLists
{
    std::vector<Blend> hashArray2;  // the whole list, whose order numbers the pictures
    std::vector<Blend> hashArray;   // the entries not yet used in this game
};

size_t differentBlends(const std::vector<Blend>& entries)
{
    std::set<std::string> blends;
    for (const Blend& b : entries) blends.insert(b.blend);
    return blends.size();
}

void consantblends02(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 3;
    g.startInstruction();
    BlendLists& lists = g.familyState<BlendLists>();
    if (g.once) {
        lists.hashArray2 = phonics::blendsOf(g.dataAttr("array"));
        lists.hashArray = lists.hashArray2;
        g.bgIndex = label::framesOf(g.BG.child("bg"));
        g.gatherObjects(label::numberedNames("object", 3));
        g.once = false;
    }
    // A list too short for the round (the content build refuses one) starts over rather than
    // draw for ever.
    if (differentBlends(lists.hashArray) < 3) lists.hashArray = lists.hashArray2;
    std::array<Blend, 3> drawn;
    const bool canDiffer = differentBlends(lists.hashArray) >= 3;
    do {
        for (Blend& b : drawn)
            b = lists.hashArray[size_t(g.random(0, int(lists.hashArray.size()) - 1))];
    } while (canDiffer && (drawn[0].blend == drawn[1].blend || drawn[1].blend == drawn[2].blend ||
                           drawn[0].blend == drawn[2].blend));
    for (int k = 1; k <= 3; ++k) {
        const Blend& b = drawn[size_t(k - 1)];
        Clip slot = g.BG.child(numbered("target", k));
        slot.gotoAndStop(1);
        slot.child("txt").setText(b.blend);
        slot.child("txt").hide();
        g.BG.at(numbered("object", k) + ".txt").setText(b.blend);
        slot.child("txt2").setText(b.rest);
        auto at = std::find(lists.hashArray2.begin(), lists.hashArray2.end(), b);
        g.BG.child(numbered("mc", k)).gotoAndStop(int(at - lists.hashArray2.begin()) + 1);
    }
    for (const Blend& b : drawn) {
        auto at = std::find(lists.hashArray.begin(), lists.hashArray.end(), b);
        if (at != lists.hashArray.end()) lists.hashArray.erase(at);
    }
    g.BG.child("bg").gotoAndStop(g.drawFrom(g.bgIndex));
    // Never all three labels under their own words.
    g.shuffleObjects(true);
    g.armObjects();
}

Clip blendSlot(Gen_Labelling& g, const Clip& object)
{
    return ownPlace(g, object, 3);
}

// The blend goes into its word, which is said whole.
void blendInItsWord(Gen_Labelling& g, const Clip& object, const Clip& slot)
{
    object.hide();
    slot.child("txt").show();
    g.playSoundOf(Gen_Labelling::textOf(object) + slot.child("txt2").text());
    object.moveTo(g.pickedFrom());
    slot.gotoAndStop(2);
}

}  // namespace

ROZUV_LABEL_FAMILIES(phonics, {"shortVowel", &shortVowel, &vowelPlace},
                     {"consantblends02", &consantblends02, &blendSlot, &blendInItsWord})

}  // namespace rz::games
