// The column sorting rounds. Sight words: three jumbled words over their places, and the child
// drags each word onto its jumble. Blends by the word clips (on the same rounds): three blends and
// a word of each. Columns: two columns (three for rhymes of three) each headed by a group of the
// word list and holding two places, and two words of each group to sort into them.

#include "games/Gen/label/columns.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"

namespace rz::games::label::columns {

std::vector<Group> groupsOf(std::string_view list)
{
    std::vector<Group> out;
    for (const std::string& g : splitAt(list, '#')) {
        std::vector<std::string> items = splitAt(g, ',');
        Group group{items.front(), {}};
        group.words.assign(items.begin() + 1, items.end());
        out.push_back(std::move(group));
    }
    return out;
}

std::vector<std::string> wordsOf(std::string_view list)
{
    return splitAt(list, ',');
}

std::vector<std::string> headersOf(const std::vector<Group>& groups)
{
    std::vector<std::string> out;
    for (const Group& g : groups) out.push_back(g.header);
    return out;
}

const Group* groupHeaded(const std::vector<Group>& groups, std::string_view header)
{
    for (const Group& g : groups) {
        std::string text = g.header;
        for (const std::string& w : g.words) text += "," + w;
        if (text.starts_with(header)) return &g;
    }
    return nullptr;
}

bool canJumble(std::string_view word)
{
    std::string letters(word);
    std::sort(letters.begin(), letters.end());
    do {
        if (letters != word && letters != "aids") return true;
    } while (std::next_permutation(letters.begin(), letters.end()));
    return false;
}

std::string jumble(std::string word, const std::function<void(std::string&)>& shuffle)
{
    if (!canJumble(word)) return word;
    std::string out = word;
    do {
        shuffle(out);
    } while (out == word || out == "aids");
    return out;
}

namespace {

// The letters of a word, in order.
std::string letters(std::string_view word)
{
    std::string s = lowerCase(word);
    std::erase_if(s, [](char c) { return c < 'a' || c > 'z'; });
    std::sort(s.begin(), s.end());
    return s;
}

// Whether every letter of `part`, as many times as it stands there, is among those of `word`:
// then some order of the word's letters spells it.
bool spellsWithin(std::string_view word, std::string_view part)
{
    std::string w = letters(word), p = letters(part);
    return !p.empty() && std::includes(w.begin(), w.end(), p.begin(), p.end());
}

// From the first vowel on ("cake" -> "ake"), what rhyming words share.
std::string rimeOf(std::string_view word)
{
    std::string w = lowerCase(word);
    for (size_t i = 0; i < w.size(); ++i)
        if (std::string_view("aeiou").find(w[i]) != std::string_view::npos ||
            (i > 0 && w[i] == 'y'))
            return w.substr(i);
    return w;
}

bool capitalised(std::string_view word)
{
    return !word.empty() && word.front() >= 'A' && word.front() <= 'Z';
}

bool isVowel(char c)
{
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// The vowel sound of a word of one syllable as it is written: "long a" for "rain", "play" and
// "cake", "short a" for "cat". Empty where the spelling does not tell one sound for sure: more
// than one syllable, a vowel before "r" ("car"), or a pair of vowels that is no long vowel
// ("moon").
std::string vowelSoundOf(std::string_view word)
{
    std::string w = lowerCase(word);
    const size_t n = w.size();
    const bool silentE = n >= 3 && w[n - 1] == 'e' && isVowel(w[n - 3]) && !isVowel(w[n - 2]);
    if (silentE) w.pop_back();
    std::vector<std::string> groups;
    for (size_t i = 0; i < w.size();) {
        if (!isVowel(w[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < w.size() && isVowel(w[end])) ++end;
        if (w.compare(end, 1, "y") == 0) ++end;  // "ay"
        if (w.compare(i, 3, "igh") == 0) end = i + 3;
        if (w.compare(end, 1, "r") == 0) return {};
        groups.push_back(w.substr(i, end - i));
        i = end;
    }
    if (groups.size() != 1) return {};
    const std::string& g = groups.front();
    static const std::set<std::string, std::less<>> longPairs = {"ai",  "ay", "ee", "ea", "ie",
                                                                 "igh", "oa", "oe", "ue"};
    if (g.size() == 1) return std::string(silentE ? "long " : "short ") + g;
    if (!silentE && longPairs.contains(g)) return std::string("long ") + g.front();
    return {};
}

// Words that name one thing and many alike ("sheep"), and plurals that end in no "s".
constexpr std::string_view bothNumbers[] = {"sheep",    "fish",   "deer",   "moose",
                                            "salmon",   "trout",  "cod",    "bison",
                                            "aircraft", "series", "species"};
constexpr std::string_view pluralsWithoutS[] = {"mice",  "children", "feet",   "teeth", "men",
                                                "women", "geese",    "people", "oxen",  "lice"};

// Whether a word is written as a plural: an "s" that is no "ss", "us" or "is", or a plural of its
// own. Empty for a word that is both.
std::optional<bool> pluralOf(std::string_view word)
{
    const std::string w = lowerCase(word);
    auto among = [&w](const auto& list) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    if (among(bothNumbers)) return std::nullopt;
    if (among(pluralsWithoutS)) return true;
    return w.ends_with('s') && !w.ends_with("ss") && !w.ends_with("us") && !w.ends_with("is");
}

// How many groups the rounds need, and words a group.
struct Needs
{
    std::string_view type;
    size_t groups;
    size_t words;
};
constexpr Needs needs[] = {
    {"Consonant Blends1", 6, 1}, {"consonantBlends", 6, 2},         {"rhyming03", 6, 2},
    {"shortlongvowels", 6, 2},   {"rhymingword02", 9, 2},           {"rhymingwordimg", 2, 2},
    {"long vowels", 2, 2},       {"common and proper noun1", 2, 2}, {"singularpluralcolumns", 2, 2},
};

void sightWordProblems(std::string_view list, const std::vector<std::string>& rude,
                       std::vector<std::string>& out)
{
    std::vector<std::string> words = wordsOf(list);
    std::set<std::string> different(words.begin(), words.end());
    if (different.size() < 9)
        out.push_back(
            fmt::format("{} different sight words are too few; it needs 9", different.size()));
    if (different.size() != words.size()) out.push_back("a sight word stands twice");
    std::map<std::string, std::string> byLetters;
    for (const std::string& w : different) {
        if (!canJumble(w)) out.push_back(fmt::format("{} has no jumble", w));
        if (auto [at, fresh] = byLetters.emplace(letters(w), w); !fresh)
            out.push_back(fmt::format("{} and {} have the same letters", at->second, w));
        for (const std::string& r : rude)
            if (spellsWithin(w, r))
                out.push_back(fmt::format("a jumble of {} can spell a rude word", w));
    }
}

void groupProblems(std::string_view type, std::string_view list, std::vector<std::string>& out)
{
    const Needs* need = nullptr;
    for (const Needs& n : needs)
        if (n.type == type) need = &n;
    if (!need) {
        out.push_back(fmt::format("{} sorts no words", type));
        return;
    }
    std::vector<Group> groups = groupsOf(list);
    if (groups.size() < need->groups)
        out.push_back(
            fmt::format("{} groups are too few; it needs {}", groups.size(), need->groups));
    const bool blends = type == "consonantBlends" || type == "Consonant Blends1";
    const bool rhymes = type.starts_with("rhyming");
    const bool nouns = type == "common and proper noun1";
    const bool vowels = type == "shortlongvowels" || type == "long vowels";
    const bool numbers = type == "singularpluralcolumns";
    std::map<std::string, std::string> groupOfWord;
    for (const Group& g : groups) {
        if (groupHeaded(groups, g.header) != &g)
            out.push_back(fmt::format("the header {} finds another group", g.header));
        if (g.words.size() < need->words)
            out.push_back(fmt::format("{} has too few words", g.header));
        for (const std::string& w : g.words) {
            if (auto [at, fresh] = groupOfWord.emplace(w, g.header); !fresh)
                out.push_back(fmt::format("{} stands under {} and {}", w, at->second, g.header));
            // A word fits its own header and no other.
            for (const Group& other : groups) {
                const bool own = &other == &g;
                bool fits = own;
                if (blends) fits = w.starts_with(other.header);
                if (rhymes) fits = rimeOf(w) == rimeOf(other.header);
                if (nouns) fits = capitalised(w) == (other.header == "proper noun");
                if (vowels) fits = vowelSoundOf(w) == other.header;
                if (numbers) fits = pluralOf(w) == (other.header == "plural");
                if (fits != own)
                    out.push_back(fmt::format("{} {} {}", w, fits ? "also fits" : "does not fit",
                                              other.header));
            }
        }
    }
}

}  // namespace

std::vector<std::string> listProblems(std::string_view type, std::string_view list,
                                      const std::vector<std::string>& rude)
{
    std::vector<std::string> out;
    if (type == "sightWords01") {
        sightWordProblems(list, rude, out);
    } else {
        groupProblems(type, list, out);
    }
    return out;
}

}  // namespace rz::games::label::columns

namespace rz::games {

namespace {

using label::numbered;
using label::columns::Group;

// --- What both routines share ---

// A clip's text field "txt".
Clip textField(const Clip& c)
{
    return c.find("txt");
}

// The list drawn at random, with `avoid` left out while any other remains.
std::string drawAvoiding(Gen_Labelling& g, const std::vector<std::string>& from,
                         const std::vector<std::string>& avoid)
{
    std::vector<std::string> fresh;
    for (const std::string& s : from)
        if (std::find(avoid.begin(), avoid.end(), s) == avoid.end()) fresh.push_back(s);
    const std::vector<std::string>& pool = fresh.empty() ? from : fresh;
    if (pool.empty()) return {};
    return pool[size_t(g.random(0, int(pool.size()) - 1))];
}

// A frame of the pool, drawn at random and left in it.
int anyOf(Gen_Labelling& g, const std::vector<int>& pool)
{
    return pool.empty() ? 1 : pool[size_t(g.random(0, int(pool.size()) - 1))];
}

// A fresh round's frame pools.
void freshPools(Gen_Labelling& g)
{
    g.mcIndex = label::framesOf(g.BG.child("mc1"));
    g.bgIndex = label::framesOf(g.BG.child("bg"));
}

void setBg(Gen_Labelling& g)
{
    g.BG.child("bg").gotoAndStop(g.drawFrom(g.bgIndex));
}

// Every place shows the last frame of the labels' and places' one layout.
void setTargets(Gen_Labelling& g)
{
    const int place = g.BG.child("target1").totalFrames();
    for (Clip& t : g.BG.childrenNamedLike("target")) t.gotoAndStop(place);
}

// The labels at their list places, from the recorded start places.
void placeObjects(Gen_Labelling& g)
{
    for (size_t i = 0; i < g.objectArray.size() && i < g.objectArrayX.size(); ++i)
        g.objectArray[i].moveTo({g.objectArrayX[i], g.objectArrayY[i]});
}

// The label over a place: its part "hit", or the whole label.
bool touches(const Clip& object, const Clip& target)
{
    Clip hit = object.find("hit");
    return (hit ? hit : object).hitTestObject(target);
}

// --- Sight words, and blends by word clips ---

bool blendsByClips(const Gen_Labelling& g)
{
    return g.isType("Consonant Blends1");
}

void setObjectsSightWords01(Gen_Labelling& g, const std::vector<Group>& groups)
{
    if (g.once) {
        g.gatherObjects(label::numberedNames("object", 3));
        g.once = false;
    }
    for (Clip& o : g.BG.childrenNamedLike("object")) o.gotoAndStop(1);
    g.objectArray.clear();
    for (int k = 1; k <= 3; ++k) g.objectArray.push_back(g.BG.child(numbered("object", k)));
    if (!blendsByClips(g)) return;
    for (int k = 1; k <= 3; ++k) {
        const Group* group =
            label::columns::groupHeaded(groups, textField(g.BG.child(numbered("mc", k))).text());
        std::string word;
        if (group && !group->words.empty())
            word = group->words[size_t(g.random(0, int(group->words.size()) - 1))];
        textField(g.BG.child(numbered("object", k))).setText(word);
    }
    g.shuffleObjects(true);
}

void setMcSightWords01(Gen_Labelling& g, std::vector<std::string>& words,
                       const std::vector<std::string>& blend)
{
    const int frame = anyOf(g, g.mcIndex);
    int k = 0;
    for (Clip& mc : g.BG.childrenNamedLike("mc")) {
        ++k;
        mc.gotoAndStop(frame);
        if (blendsByClips(g)) {
            std::string header = drawAvoiding(g, blend, g.doneArray);
            g.doneArray.push_back(header);
            textField(mc).setText(header);
            continue;
        }
        std::string word = drawAvoiding(g, words, g.doneArray);
        g.doneArray.push_back(word);
        textField(mc).setText(label::columns::jumble(word, [&g](std::string& s) {
            std::vector<char> letters(s.begin(), s.end());
            g.shuffle(letters);
            s.assign(letters.begin(), letters.end());
        }));
        textField(g.BG.child(numbered("object", k))).setText(word);
        std::erase(words, word);
    }
    if (!blendsByClips(g)) g.shuffleObjects(true);
}

void sightWords01(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.startInstruction();
    g.hitCount = 3;
    freshPools(g);
    const std::string list = g.dataAttr("array");
    if (blendsByClips(g)) {
        std::vector<Group> groups = label::columns::groupsOf(list);
        std::vector<std::string> blend = label::columns::headersOf(groups), none;
        setBg(g);
        setMcSightWords01(g, none, blend);
        setObjectsSightWords01(g, groups);
    } else {
        std::vector<std::string> words = label::columns::wordsOf(list);
        setBg(g);
        setObjectsSightWords01(g, {});
        setMcSightWords01(g, words, {});
    }
    setTargets(g);
    g.armObjects();
}

// The label of a number fits only the place of its number.
Clip sightTarget(Gen_Labelling& g, const Clip& object)
{
    for (int k = 1; k <= 3; ++k) {
        Clip target = g.BG.child(numbered("target", k));
        if (touches(object, target) && label::numberOf(object, "object") == k) return target;
    }
    return {};
}

// --- Columns ---

int columnsOf(const Gen_Labelling& g)
{
    return g.isType("rhymingword02") ? 3 : 2;
}

// The GameTypes that never show a header twice in a game.
bool headersOnce(const Gen_Labelling& g)
{
    return g.isType("consonantBlends") || g.isType("rhymingword02") || g.isType("rhyming03") ||
           g.isType("shortlongvowels");
}

void setMc(Gen_Labelling& g, std::vector<std::string>& blend)
{
    const bool pictures = g.isType("rhymingwordimg");
    const int look = anyOf(g, g.mcIndex);
    for (Clip& mc : g.BG.childrenNamedLike("mc")) {
        if (pictures) {
            // The picture's frame holds its header.
            mc.gotoAndStop(g.drawFrom(g.mcIndex));
            continue;
        }
        mc.gotoAndStop(look);
        std::string header = drawAvoiding(g, blend, headersOnce(g) ? g.doneArray : blend);
        if (headersOnce(g)) g.doneArray.push_back(header);
        textField(mc).setText(header);
        std::erase(blend, header);
    }
}

void setObjects(Gen_Labelling& g, const std::vector<Group>& groups)
{
    const int looks = std::max(1, g.BG.child("target1").totalFrames() - 1);
    const int look = g.random(1, looks);
    for (Clip& o : g.BG.childrenNamedLike("object")) {
        o.gotoAndStop(look);
        if (g.once) {
            g.objectArray.push_back(o);
            g.objectArrayX.push_back(o.x());
            g.objectArrayY.push_back(o.y());
        }
    }
    g.once = false;
    for (int k = 1; k <= columnsOf(g); ++k) {
        const Group* group =
            label::columns::groupHeaded(groups, textField(g.BG.child(numbered("mc", k))).text());
        std::vector<std::string> reqWords = group ? group->words : std::vector<std::string>{};
        const std::string name = numbered("object", k);
        for (Clip& o : g.BG.childrenNamedLike(name)) {
            std::string word;
            if (!reqWords.empty()) {
                size_t at = size_t(g.random(0, int(reqWords.size()) - 1));
                word = reqWords[at];
                reqWords.erase(reqWords.begin() + long(at));
            }
            textField(o).setText(word);
        }
    }
    // The blends and the rhymes of three columns never start in column order.
    const bool refuseColumnOrder = g.isType("consonantBlends") || g.isType("rhymingword02");
    auto inColumnOrder = [&g] {
        for (size_t i = 0; i < g.objectArray.size(); ++i)
            if (g.objectArray[i].name() != numbered("object", int(i / 2) + 1)) return false;
        return true;
    };
    do {
        g.shuffle(g.objectArray);
    } while (refuseColumnOrder && inColumnOrder());
    placeObjects(g);
}

void consonantBlends(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    g.hitCount = g.isType("rhymingword02") ? 6 : 4;
    g.startInstruction();
    freshPools(g);
    std::vector<Group> groups = label::columns::groupsOf(g.dataAttr("array"));
    std::vector<std::string> blend = label::columns::headersOf(groups);
    setBg(g);
    setMc(g, blend);
    setObjects(g, groups);
    setTargets(g);
    g.armObjects();
}

// A label fits either free place of its column, the first one first.
Clip columnTarget(Gen_Labelling& g, const Clip& object)
{
    const int column = label::numberOf(object, "object");
    if (column < 1 || column > columnsOf(g)) return {};
    for (int t = 2 * column - 1; t <= 2 * column; ++t) {
        Clip target = g.BG.child(numbered("target", t));
        if (touches(object, target) && g.canHitTarget[t - 1]) return target;
    }
    return {};
}

void columnRight(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    g.canHitTarget[label::numberOf(target, "target") - 1] = false;
    object.moveTo(target.position());
    g.playSoundOf(Gen_Labelling::textOf(object));
    target.hide();
}

}  // namespace

ROZUV_LABEL_FAMILIES(columns, {"sightWords01", &sightWords01, &sightTarget},
                     {.routine = "consonantBlends",
                      .setUp = &consonantBlends,
                      .rightTarget = &columnTarget,
                      .onRight = &columnRight,
                      .rightSoundEachTime = true})

}  // namespace rz::games
