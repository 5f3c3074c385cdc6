// The sorting rounds of three places: three clocks and the times that they show, and three word
// columns with a word for each. A label fits only the place of its own number, its hit area
// touching it; the labels stand elsewhere in every round.

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"
#include "games/Gen/label/sorting.h"
#include "games/base/text_parts.h"

namespace rz::games {

namespace label {

std::vector<std::string> spokenTime(std::string_view time)
{
    size_t colon = time.find(':');
    if (colon == std::string_view::npos) return {};
    std::string h(time.substr(0, colon));
    std::string_view m = time.substr(colon + 1);
    if (m == "00") return {h, "o'clock"};
    if (m == "15") return {"quarter past", h};
    if (m == "30") return {"half past", h};
    if (m == "45") return {"quarter to", std::to_string(std::atoi(h.c_str()) % 12 + 1)};
    return {};
}

std::string cutWord(std::string& group, int at)
{
    std::vector<std::string> items = splitAt(group, ',');
    if (at < 1 || size_t(at) >= items.size()) return {};
    std::string word = items[size_t(at)];
    items.erase(items.begin() + at);
    group.clear();
    for (size_t i = 0; i < items.size(); ++i) group += (i ? "," : "") + items[i];
    return word;
}

}  // namespace label

namespace {

using label::numbered;

const std::vector<std::string> threeLabels = label::numberedNames("object", 3);

Clip labelOfClip(Gen_Labelling& g, const Clip& mc)
{
    return g.BG.child(fmt::format("object{}", mc.name().back()));
}

void setText(const Clip& c, const std::string& text)
{
    if (Clip t = c.find("txt")) t.setText(text);
}

void offerLabels(Gen_Labelling& g)
{
    g.shuffleObjects(true);
    g.armObjects();
}

// Three clocks a round, never a face twice in a game; each label reads its clock's time.
void timetelling(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 3;
    g.startInstruction();
    if (g.once) {
        g.mcIndex = label::framesOf(g.BG.child("mc1"));
        g.gatherObjects(threeLabels);
        g.once = false;
    }
    for (const Clip& mc : g.BG.childrenNamedLike("mc")) {
        mc.gotoAndStop(g.drawFrom(g.mcIndex));
        setText(labelOfClip(g, mc), mc.frameLabel().value_or(""));
    }
    offerLabels(g);
}

// The word of a group drawn and cut out of it; empty for a group without words.
std::string drawWord(Gen_Labelling& g, std::string& group)
{
    int words = int(splitAt(group, ',').size()) - 1;
    if (words < 1) return {};
    return label::cutWord(group, g.random(1, words));
}

// The group whose header is `header`, or null.
std::string* groupOf(Gen_Labelling& g, const std::string& header)
{
    for (std::string& group : g.hashArray)
        if (beforeFirst(group, ',') == header) return &group;
    return nullptr;
}

void firstWordRound(Gen_Labelling& g)
{
    if (!g.once) return;
    g.mcIndex = label::framesOf(g.BG.child("mc1"));
    g.bgIndex = label::framesOf(g.BG.child("bg"));
    g.targetIndex = label::framesOf(g.BG.child("target1"));
    g.gatherObjects(threeLabels);
    g.hashArray = splitAt(g.wordList(), '#');
    g.blend2.clear();
    for (const std::string& group : g.hashArray) g.blend2.push_back(beforeFirst(group, ','));
    g.blend = g.blend2;
    g.once = false;
}

int anyOf(Gen_Labelling& g, const std::vector<int>& frames)
{
    return frames.empty() ? 1 : frames[size_t(g.random(0, int(frames.size()) - 1))];
}

// Three word columns a round and a word for each. In "tenses1" a column shows a word and its
// label the tense; elsewhere a column shows a group's header and its label a word of the group.
void homophones(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = 3;
    g.startInstruction();
    firstWordRound(g);
    g.BG.child("bg").gotoAndStop(anyOf(g, g.bgIndex));
    for (const Clip& t : g.BG.childrenNamedLike("target"))
        t.gotoAndStop(g.targetIndex.empty() ? 1 : g.targetIndex.back());
    for (const Clip& o : g.BG.childrenNamedLike("object")) o.gotoAndStop(1);
    const int look = anyOf(g, g.mcIndex);
    const bool tenses1 = g.isType("tenses1");
    static const std::string tenseNames[] = {"Past tense", "Present tense", "Future tense"};
    for (const Clip& mc : g.BG.childrenNamedLike("mc")) {
        mc.gotoAndStop(look);
        if (g.blend.empty()) break;
        size_t t = size_t(g.random(0, int(g.blend.size()) - 1));
        const std::string header = g.blend[t];
        if (tenses1) {
            size_t p =
                size_t(std::find(g.blend2.begin(), g.blend2.end(), header) - g.blend2.begin());
            setText(labelOfClip(g, mc), p < 3 ? tenseNames[p] : std::string());
            setText(mc, drawWord(g, g.hashArray[p]));
        } else {
            setText(mc, header);
        }
        g.blend.erase(g.blend.begin() + std::ptrdiff_t(t));
    }
    if (g.isType("tenses") || tenses1 || g.isType("VerbsAdjectivesPronouns")) g.blend = g.blend2;
    if (!tenses1) {
        for (int k = 1; k <= 3; ++k) {
            std::string* group = groupOf(g, Gen_Labelling::textOf(g.BG.child(numbered("mc", k))));
            setText(g.BG.child(numbered("object", k)), group ? drawWord(g, *group) : std::string());
        }
    }
    offerLabels(g);
}

// A label fits only the place of its number, its hit area touching it; a voice still playing
// stops at every release.
Clip ownPlace(Gen_Labelling& g, const Clip& object)
{
    g.stopLabelVoice();
    int k = label::numberOf(object, "object");
    Clip target = g.BG.child(numbered("target", k));
    Clip hit = object.find("hit");
    return target && (hit ? hit : object).hitTestObject(target) ? target : Clip();
}

void sayTheTime(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    Clip clock = g.BG.child(numbered("mc", label::numberOf(target, "target")));
    g.sndNames = label::spokenTime(clock.frameLabel().value_or(""));
    g.startChain();
}

void sayTheWord(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    target.hide();
    std::string word = Gen_Labelling::textOf(object);
    // A homophone's voice is its own, told apart from the word it sounds like.
    g.playSoundOf(g.isType("homophones") ? word + "(h)" : word);
}

}  // namespace

ROZUV_LABEL_FAMILIES(sorting, {"timetelling", &timetelling, &ownPlace, &sayTheTime},
                     {"homophones", &homophones, &ownPlace, &sayTheWord})

}  // namespace rz::games
