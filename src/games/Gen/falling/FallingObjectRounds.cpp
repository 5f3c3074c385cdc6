/*
 * Turns an activity's table row and its XML lists into rounds of play. The lists are read into a
 * `Data`, from which a `Round` of three labels and three contents is drawn; each right landing
 * then retires one pair and draws another against what stays. Judging a landing works from the
 * label and content texts, with the lists for the kinds that need them, so no link between an item
 * and its box is stored. The caller owns `Data`, `Round` and the random source, and the functions
 * here keep no state between calls. The label drawn for a new pair must differ from those still on
 * the boxes, which the draws ensure by rejecting repeats.
 */
#include "games/Gen/falling/FallingObjectRounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>
#include <set>

#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"

namespace rz::games::falling {

namespace {

using K = Kind;
using D = Dress;
using V = AnswerVoice;

// Rows are positional, in the field order of `Activity`. "Families" and "blends" need their two
// empty braces so that "word" reaches `listAttribute`; rows that stop earlier keep its default,
// "OPTIONS". For Category rows the second name of a `lists` entry must match the names used in
// `sets`, because a box label is also the key of its list.
const Activity table[] = {
    {"fallingNumber", K::Sum, D::Text, V::None, "Gr1Bg11.mp3", "", ""},
    {"fallingEquation", K::Equation, D::Text, V::None, "Gr1Bg11.mp3", "", ""},
    {"RoundingOff", K::Rounding, D::Text, V::LabelShared, "Gr1Bg11.mp3",
     "round the numbers to their nearest..", "Round the numbers to their nearest 10"},
    {"MissingSpell", K::MissingSpell, D::Text, V::LabelLower, "Gr1Bg9.mp3",
     "swipe the letter to make the correct spelling",
     "Swipe the letter to make the correct spelling"},
    {"AnalogDigital", K::Same, D::Hands, V::Clock, "Gr1Bg18.mp3",
     "sort the clocks by their digital time", "Sort the clocks by their digital time"},
    {"Fraction", K::Same, D::BothFrames, V::ContentShared, "Gr1Bg18.mp3",
     "sort the pizzas according to their fractions",
     "Sort the pizzas according to their fractions"},
    {"Capitals", K::Pairs, D::Text, V::ContentLower, "Gr1Bg5.mp3", "sort the capitals correctly",
     "Sort the capitals correctly"},
    {"Continents", K::Pairs, D::Text, V::ContentLower, "Gr1Bg5.mp3", "sort the countries correctly",
     "Sort the countries correctly"},
    {"CountryFlag", K::Same, D::ItemFrame, V::LabelLower, "Gr1Bg5.mp3", "sort the flags correctly",
     "Sort the flags correctly"},
    {"SortingWord",
     K::Category,
     D::Text,
     V::ContentLower,
     "Gr1Bg18.mp3",
     "sort the words correctly",
     "Sort the words correctly",
     {{"OPTIONSADJECTIVE", "Adjective"}, {"OPTIONSNOUN", "Noun"}, {"OPTIONSVERB", "Verb"}},
     {{"Verb", "Adjective", "Noun"}}},
    {"Families",
     K::Ending,
     D::Text,
     V::ContentLower,
     "Gr1Bg18.mp3",
     "sort the words according to their word families",
     "Sort the words according to their word families",
     {},
     {},
     "word"},
    {"blends",
     K::Beginning,
     D::Text,
     V::ContentLower,
     "Gr1Bg18.mp3",
     "sort the words according to their blends",
     "Sort the words according to their blends",
     {},
     {},
     "word"},
    {"Recycling",
     K::Category,
     D::ItemFrame,
     V::ContentLower,
     "Gr1Bg11.mp3",
     "recycle the objects correctly",
     "Recycle the objects correctly",
     {{"Plastic", "Plastic"}, {"Metal", "Metal"}, {"Glass", "Glass"}, {"Paper", "Paper"}},
     {{"Paper", "Glass", "Metal"}, {"Paper", "Plastic", "Metal"}}},
    {"Food",
     K::Category,
     D::ItemFrame,
     V::ContentLower,
     "Gr1Bg11.mp3",
     "sort the food items by taste",
     "Sort the food items by taste",
     {{"Sweet", "Sweet"}, {"Sour", "Sour"}, {"Bitter", "Bitter"}, {"Salty", "Salty"}},
     {{"Salty", "Sour", "Sweet"}, {"Salty", "Sour", "Bitter"}}},
    {"LongShort", K::VowelSound, D::Text, V::ContentLower, "Gr1Bg18.mp3",
     "sort the words according to their vowel sound",
     "Sort the words according to their vowel sound"},
};

const std::string& drawFrom(Random& random, const std::vector<std::string>& list)
{
    // Static because the function returns a reference, which must outlive the call when the list
    // is empty.
    static const std::string none;
    if (list.empty()) return none;
    return list[size_t(randomRange(random, 0, double(list.size()) - 1))];
}

std::pair<std::string, std::string> splitPair(std::string_view pair)
{
    // Cuts at the first dash, so a second one stays in the right half: "a-b-c" gives "a" and
    // "b-c". Without a dash the whole text is the first half and the second is empty.
    size_t dash = pair.find('-');
    if (dash == std::string_view::npos) return {std::string(pair), ""};
    return {std::string(pair.substr(0, dash)), std::string(pair.substr(dash + 1))};
}

// Permutes the labels, and the words behind them, alike.
void shuffleLabels(Random& random, Round& r)
{
    // `order[i]` is the old index of what moves to box i: with order 2, 0, 1 the labels a, b, c
    // become c, a, b.
    std::vector<size_t> order(r.labels.size());
    std::iota(order.begin(), order.end(), size_t(0));
    ShuffleArray(random, order);
    // A copy takes the results, since writing into `r` directly would overwrite labels that are
    // still to be read.
    Round out = r;
    for (size_t i = 0; i < order.size(); ++i) {
        out.labels[i] = r.labels[order[i]];
        // `words` is empty for kinds other than MissingSpell, and the two bounds then skip this
        // step.
        if (order[i] < r.words.size() && i < out.words.size()) out.words[i] = r.words[order[i]];
    }
    r.labels = std::move(out.labels);
    r.words = std::move(out.words);
}

// --- One new label and its content, given the labels and contents that stay ---

struct Pair
{
    // `word` is filled for MissingSpell alone, where the label no longer shows the whole word.
    std::string label, content, word;
};

std::string sumText(int a, int b)
{
    return fmt::format("{}+{}", a, b);
}

// Serves both addition kinds: `swapped` puts the sum on the box and the addition on the item.
Pair sumPair(Random& random, const Data& d, const Round& r, bool swapped, bool first)
{
    // Picks whichever side holds the plain sums, so the new sum is compared with sums and not with
    // addition texts.
    const std::vector<std::string>& taken = swapped ? r.labels : r.contents;
    int s = 0, a = 0;
    bool again = false;
    s = drawUntil<int>(
        [&] {
            // The first number runs from 1 to v - 1, which leaves at least 1 for the second: 7
            // splits into 1+6 up to 6+1. For an Equation replacement the first try may go up to v
            // itself, so "7+0" can occur there. A sum of 1 would leave the range 1 to 0, hence the
            // lower limit of 2 in `checkData`.
            int v = randomRange(random, d.range1, d.range2);
            // A sum already on a box is drawn again, and then the addition keeps both numbers.
            a = randomRange(random, 1, swapped && !first && !again ? v : v - 1);
            again = true;
            return v;
        },
        [&](int v) { return !holds(taken, std::to_string(v)); });
    // `a` was set in the same try as the accepted sum, so the two numbers add up to `s`.
    std::string addition = sumText(a, s - a);
    if (swapped) return {std::to_string(s), addition, ""};
    return {addition, std::to_string(s), ""};
}

Pair roundingPair(Random& random, const Data& d, const Round& r)
{
    // Draws the number of tens, not the label: the range 1 to 9 means boxes from 10 to 90.
    int t = drawUntil<int>([&] { return randomRange(random, d.range1, d.range2); },
                           [&](int v) { return !holds(r.labels, std::to_string(10 * v)); });
    int label = 10 * t;
    // Half of the draws lie above the ten and half below: for 30 they give 31 to 34 or 25 to 29.
    // The ten itself is not produced, and 25 belongs here because `nearestTen` sends a 5 upwards.
    int content = randomRange(random, 0, 1) == 0 ? label + randomRange(random, 1, 4)
                                                 : label - 10 + randomRange(random, 5, 9);
    return {std::to_string(label), std::to_string(content), ""};
}

Pair missingPair(Random& random, const Data& d, const Round& r)
{
    const auto& list = d.list("WordArr");
    // Compared with the whole words behind the blanks, as the labels alone would not tell which
    // words are in use.
    std::string word = drawUntil<std::string>(
        [&] { return drawFrom(random, list); },
        [&](const std::string& w) { return !w.empty() && !holds(r.words, w); });
    // Without a word there is no position to blank, and the size minus one below would be
    // negative.
    if (word.empty()) return {"_", "", ""};
    size_t p = size_t(randomRange(random, 0, double(word.size()) - 1));
    std::string label = word;
    label[p] = '_';
    // "cat" with p = 1 gives the label "c_t", the content "a" and the word "cat".
    return {label, word.substr(p, 1), word};
}

Pair samePair(Random& random, const Data& d, const Round& r)
{
    std::string v =
        drawUntil<std::string>([&] { return drawFrom(random, d.list("WordArr")); },
                               [&](const std::string& x) { return !holds(r.labels, x); });
    return {v, v, ""};
}

// Pairs with the same first name count as repeats even if their second names differ, so no two
// boxes carry the same label.
Pair pairsPair(Random& random, const Data& d, const Round& r)
{
    std::string pair = drawUntil<std::string>(
        [&] { return drawFrom(random, d.list("WordArr")); },
        [&](const std::string& p) { return !holds(r.labels, splitPair(p).first); });
    auto [label, content] = splitPair(pair);
    return {label, content, ""};
}

// The label is cut from the drawn word: "cat" gives "at" as an ending or "ca" as a beginning.
Pair lettersPair(Random& random, const Data& d, const Round& r, bool ending)
{
    auto part = [ending](std::string_view w) {
        return std::string(ending ? lastTwo(w) : firstTwo(w));
    };
    // The letter pairs in use are worked out from the contents that stay, so a retired word must
    // be gone from `contents` before this is called.
    std::vector<std::string> parts;
    for (auto& c : r.contents) parts.push_back(part(c));
    std::string word =
        drawUntil<std::string>([&] { return drawFrom(random, d.list("WordArr")); },
                               [&](const std::string& w) { return !holds(parts, part(w)); });
    return {part(word), word, ""};
}

// Compares and returns the key as in `vowelKeys`, such as "ShortA"; the spaced form belongs to
// `shownLabel`.
Pair vowelPair(Random& random, const Data& d, const Round& r)
{
    std::string key =
        drawUntil<std::string>([&] { return drawFrom(random, vowelKeys); },
                               [&](const std::string& k) { return !holds(r.labels, k); });
    return {key, drawFrom(random, d.list(key)), ""};
}

// `r` must hold just the pairs that stay, since the draws reject what it contains. `first` matters
// to the two addition kinds alone.
Pair newPair(const Activity& a, Random& random, const Data& d, const Round& r, bool first)
{
    switch (a.kind) {
        case K::Sum:
            return sumPair(random, d, r, false, first);
        case K::Equation:
            return sumPair(random, d, r, true, first);
        case K::Rounding:
            return roundingPair(random, d, r);
        case K::MissingSpell:
            return missingPair(random, d, r);
        case K::Same:
            return samePair(random, d, r);
        case K::Pairs:
            return pairsPair(random, d, r);
        case K::Ending:
            return lettersPair(random, d, r, true);
        case K::Beginning:
            return lettersPair(random, d, r, false);
        case K::VowelSound:
            return vowelPair(random, d, r);
        case K::Category:
            // Both callers handle Category before they get here, because its labels come from
            // fixed sets.
            break;
    }
    return {};
}

// Whether a replacement shuffles the labels, or appends the new one on the last box.
bool shufflesOnReplace(Kind k)
{
    // For Sum, Equation and Same the remaining labels close up instead: after a landing in the
    // first box the second and third move one box down and the new label takes the third.
    return k == K::MissingSpell || k == K::Pairs || k == K::Ending || k == K::Beginning ||
           k == K::Rounding || k == K::VowelSound;
}

}  // namespace

std::span<const Activity> activities()
{
    // The span views a static table, so a pointer to one of its rows stays valid for the whole
    // run.
    return table;
}

// A key serves as attribute name, list name and label in `Round`, and its position is the index
// passed to the XML read. The last letter must be the vowel, because `shownLabel` and `keyOf`
// split there.
const std::vector<std::string> vowelKeys = {"ShortA", "ShortE", "ShortI", "ShortO", "ShortU",
                                            "LongA",  "LongE",  "LongI",  "LongO",  "LongU"};

Data dataOf(const Activity& a, const XmlElement& game)
{
    Data d;
    switch (a.kind) {
        case K::Category:
            // The position in `lists` is also the index given to the read, so reordering a row's
            // entries changes which child each category is read from.
            for (size_t i = 0; i < a.lists.size(); ++i)
                d.lists.read(game, i, a.lists[i].first, std::string(a.lists[i].second));
            break;
        case K::VowelSound:
            for (size_t i = 0; i < vowelKeys.size(); ++i)
                d.lists.read(game, i, vowelKeys[i], vowelKeys[i]);
            break;
        case K::Sum:
        case K::Equation:
        case K::Rounding: {
            d.lists.read(game, 0, "OPTIONS", "range");
            const auto& range = d.list("range");
            // The list's first two entries are the bounds. A single entry makes both bounds equal
            // and an empty list leaves them at 0, both of which `checkData` reports.
            d.range1 = range.empty() ? 0 : std::atoi(range[0].c_str());
            d.range2 = range.size() < 2 ? d.range1 : std::atoi(range[1].c_str());
            break;
        }
        default:
            // Whatever the attribute is called, the list is stored as "WordArr", the name the
            // other functions ask for.
            d.lists.read(game, 0, a.listAttribute, "WordArr");
            break;
    }
    return d;
}

int valueOf(std::string_view text)
{
    auto parts = splitAt(text, '+');
    // Adds the first two parts alone: "3+4" gives 7, and a third number would be ignored.
    if (parts.size() >= 2) return std::atoi(parts[0].c_str()) + std::atoi(parts[1].c_str());
    return parts.empty() ? 0 : std::atoi(parts[0].c_str());
}

int nearestTen(int n)
{
    // `%` keeps the sign of a negative number, so 10 is added and the remainder taken again: -3
    // gives 7 units and rounds to 0. Of the positive cases, 34 gives 30 and 25 gives 30.
    int units = ((n % 10) + 10) % 10;
    return units >= 5 ? n - units + 10 : n - units;
}

std::string shownLabel(const Activity& a, std::string_view label)
{
    // Labels of other kinds pass unchanged, so callers need not ask for the kind first.
    if (a.kind != K::VowelSound || label.size() < 2) return std::string(label);
    std::string s(label);
    return s.substr(0, s.size() - 1) + " " + lowerCase(s.substr(s.size() - 1));
}

std::string keyOf(std::string_view shown)
{
    size_t space = shown.find(' ');
    // A text without a space is taken to be a key already, so "ShortA" and "Short a" both lead to
    // "ShortA".
    if (space == std::string_view::npos) return std::string(shown);
    std::string vowel(shown.substr(space + 1));
    // `toupper` is undefined for negative values other than EOF, which a plain `char` can hold,
    // hence the cast.
    for (auto& c : vowel) c = char(std::toupper(static_cast<unsigned char>(c)));
    return std::string(shown.substr(0, space)) + vowel;
}

std::string filledIn(std::string_view label, std::string_view letter)
{
    std::string s(label);
    size_t blank = s.find('_');
    // A label without a blank gets the letter appended at its end.
    if (blank == std::string::npos) return s + std::string(letter);
    return s.replace(blank, 1, letter);
}

// Judges by the texts and lists, not by which pair was drawn together, so a content may fit a box
// other than the one it was made for.
bool fits(const Activity& a, const Data& d, std::string_view content, std::string_view label)
{
    switch (a.kind) {
        case K::Sum:
        case K::Equation:
            // The same test serves both addition kinds, as `valueOf` reads an addition or a plain
            // number on either side.
            return !content.empty() && !label.empty() && valueOf(content) == valueOf(label);
        case K::Rounding:
            return !content.empty() && nearestTen(std::atoi(std::string(content).c_str())) ==
                                           std::atoi(std::string(label).c_str());
        case K::MissingSpell:
            // Completing a listed word is enough: with "c_t" and "m_p" on the boxes, an "a" is
            // right in both when "cat" and "map" are listed.
            return holds(d.list("WordArr"), filledIn(label, content));
        case K::Category:
            return holds(d.list(label), content);
        case K::VowelSound:
            // `keyOf` lets the label come in its shown form or as the key.
            return holds(d.list(keyOf(label)), content);
        case K::Same:
            return content == label;
        case K::Pairs:
            // The label goes first, as in the list; the joined text must equal a whole entry.
            return holds(d.list("WordArr"), fmt::format("{}-{}", label, content));
        case K::Ending:
            return content.size() >= 2 && lastTwo(content) == label;
        case K::Beginning:
            return content.size() >= 2 && firstTwo(content) == label;
    }
    return false;
}

std::optional<size_t> boxFor(const Activity& a, const Data& d, const Round& r,
                             std::string_view content)
{
    for (size_t i = 0; i < r.labels.size(); ++i) {
        if (fits(a, d, content, r.labels[i])) return i;
    }
    return std::nullopt;
}

Round firstRound(const Activity& a, Random& random, const Data& d)
{
    Round r;
    if (a.kind == K::Category) {
        size_t set =
            a.sets.size() > 1 ? size_t(randomRange(random, 0, double(a.sets.size()) - 1)) : 0;
        // A Category row must have at least one set, as the index is used without a check.
        for (auto c : a.sets[set]) r.labels.emplace_back(c);
        if (a.sets.size() > 1) ShuffleArray(random, r.labels);
        for (auto& l : r.labels) r.contents.push_back(drawFrom(random, d.list(l)));
    } else {
        if (a.kind == K::VowelSound) {
            // Taking the first three of a shuffled copy gives distinct keys without redrawing, and
            // leaves `vowelKeys` in the order that the reading relies on.
            std::vector<std::string> keys = vowelKeys;
            ShuffleArray(random, keys);
            for (int i = 0; i < 3; ++i) {
                r.labels.push_back(keys[size_t(i)]);
                r.contents.push_back(drawFrom(random, d.list(keys[size_t(i)])));
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                // Pairs are added one by one because `newPair` compares its draw with those
                // already in `r`.
                Pair p = newPair(a, random, d, r, i == 0);
                r.labels.push_back(p.label);
                r.contents.push_back(p.content);
                if (a.kind == K::MissingSpell) r.words.push_back(p.word);
            }
        }
    }
    // From here on an index in `contents` says nothing about the box, so contents are retired by
    // value. `labels` and `words` stay aligned with each other.
    ShuffleArray(random, r.contents);
    return r;
}

// `label` must be the text held in `Round`, not the shown form: "Short a" would not be found among
// the labels.
void replaceUsed(const Activity& a, Random& random, Data& d, Round& r, std::string_view content,
                 std::string_view label)
{
    auto box = std::find(r.labels.begin(), r.labels.end(), label);
    if (a.kind == K::Category) {
        removeEntry(r.contents, content);
        // Drawn from the same category, which keeps one content for each box. The word just used
        // may come again.
        r.contents.push_back(drawFrom(random, d.list(label)));
        return;
    }
    // An unknown label leaves the round as it was.
    if (box == r.labels.end()) return;
    size_t i = size_t(box - r.labels.begin());
    if (a.kind == K::MissingSpell && i < r.words.size()) {
        // A letter may rightly fill another word's blank: what goes is that box's own word and
        // letter, so that every letter left still fits a box.
        size_t blank = r.labels[i].find('_');
        const std::string& word = r.words[i];
        // The blank sits at the same index in the label and in the word: for "c_t" and "cat" it is
        // 1, so "a" is removed.
        removeEntry(r.contents, blank < word.size() ? word.substr(blank, 1) : std::string(content));
        // Erased together with the label below, or the words would no longer line up with their
        // boxes. `word` refers into this vector and must not be used after this.
        r.words.erase(r.words.begin() + std::ptrdiff_t(i));
    } else {
        removeEntry(r.contents, content);
    }
    // The used pair goes before the new one is drawn, so just the two that stay are excluded. That
    // is why three distinct choices are enough: the pair just removed can be drawn again.
    r.labels.erase(box);
    if (a.kind == K::Pairs) {
        // A copy is shuffled and handed back to `d`, which is why `d` is not const here.
        auto pairs = d.list("WordArr");
        ShuffleArray(random, pairs);
        ShuffleArray(random, pairs);
        d.lists.set("WordArr", std::move(pairs));
    }
    Pair p = newPair(a, random, d, r, false);
    r.labels.push_back(p.label);
    r.contents.push_back(p.content);
    if (a.kind == K::MissingSpell) r.words.push_back(p.word);
    // Contents are left alone, as their order carries no meaning.
    if (shufflesOnReplace(a.kind)) shuffleLabels(random, r);
}

std::string nextContent(Random& random, const std::vector<std::string>& contents,
                        std::string_view previous)
{
    if (contents.empty()) return {};
    // Tells whether a different content exists at all; without this the test below could not be
    // met when all are equal. With a, a, b and the previous item a, b must come next.
    bool another = std::any_of(contents.begin(), contents.end(),
                               [&](const std::string& c) { return c != previous; });
    // With three equal contents (three words missing the same letter) the same one comes again.
    return drawUntil<std::string>(
        [&] { return contents[size_t(randomRange(random, 0, double(contents.size()) - 1))]; },
        [&](const std::string& c) { return !another || c != previous; });
}

std::vector<Voice> answerVoices(const Activity& a, std::string_view label, std::string_view content)
{
    switch (a.voice) {
        case V::None:
            return {};
        case V::LabelLower:
            // MissingSpell says the completed word: "c_t" and "a" ask for "cat".
            return {{lowerCase(a.kind == K::MissingSpell ? filledIn(label, content)
                                                         : std::string(label)),
                     Folder::Game}};
        case V::ContentLower:
            return {{lowerCase(content), Folder::Game}};
        case V::LabelShared:
            return {{std::string(label), Folder::Shared}};
        case V::ContentShared:
            return {{lowerCase(content), Folder::Shared}};
        case V::Clock: {
            auto [first, second] = timeVoices(label);
            // A label that is not a readable time gives no voice at all, rather than half of one.
            if (first.empty()) return {};
            return {{first, Folder::Shared}, {second, Folder::Shared}};
        }
    }
    return {};
}

std::vector<Voice> possibleVoices(const Activity& a, const Data& d)
{
    std::vector<Voice> out;
    // Keeps the order of first appearance and drops empty names and repeats.
    auto add = [&out](Voice v) {
        if (!v.name.empty() && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(std::move(v));
    };
    if (!a.instruction.empty()) add({std::string(a.instruction), Folder::Game});
    // The Rounding phrase stops at "nearest..", and the 10 is a separate shared voice.
    if (a.kind == K::Rounding) add({"10", Folder::Shared});
    // These cases repeat what `answerVoices` would ask for over the whole data. A changed `voice`
    // in the table needs its case here changed too; Same alone goes through `answerVoices` itself.
    switch (a.kind) {
        case K::Sum:
        case K::Equation:
            break;
        case K::Rounding:
            for (int t = d.range1; t <= d.range2; ++t)
                add({std::to_string(10 * t), Folder::Shared});
            break;
        case K::MissingSpell:
            for (auto& w : d.list("WordArr")) add({lowerCase(w), Folder::Game});
            break;
        case K::Pairs:
            // The second half is the content, the part spoken after a landing.
            for (auto& p : d.list("WordArr")) add({lowerCase(splitPair(p).second), Folder::Game});
            break;
        case K::Same:
            for (auto& v : d.list("WordArr")) {
                // For this kind label and content are one value, so passing it twice yields what a
                // right landing says, including both parts of a time.
                for (auto& voice : answerVoices(a, v, v)) add(voice);
            }
            break;
        case K::Ending:
        case K::Beginning:
            for (auto& w : d.list("WordArr")) add({lowerCase(w), Folder::Game});
            break;
        case K::Category:
        case K::VowelSound:
            for (auto& [name, list] : d.lists) {
                for (auto& w : list) add({lowerCase(w), Folder::Game});
            }
            break;
    }
    return out;
}

std::vector<std::string> checkData(const Activity& a, const Data& d)
{
    std::vector<std::string> out;
    const auto& words = d.list("WordArr");
    std::set<std::string> distinct(words.begin(), words.end());
    switch (a.kind) {
        case K::Sum:
        case K::Equation:
            // The smallest sum that splits into two numbers from 1 is 2, and three boxes need
            // three different sums: 2 to 4 passes, 2 to 3 does not.
            if (d.range1 < 2 || d.range2 - d.range1 < 2)
                out.push_back("the range must hold three sums of at least 2");
            break;
        case K::Rounding:
            // From 1 the items stay positive: the box 10 takes 5 to 9 and 11 to 14.
            if (d.range1 < 1 || d.range2 - d.range1 < 2)
                out.push_back("the range must hold three numbers of tens from 1");
            break;
        case K::MissingSpell:
            if (distinct.size() < 3) out.push_back("MissingSpell needs three distinct words");
            // No blank that another letter also fills.
            for (auto& w : words) {
                // Tries each lower-case letter at each position. With "cat" and "cot" in the list,
                // "c_t" would accept both "a" and "o"; the pair is reported twice, once from
                // either word.
                for (size_t p = 0; p < w.size(); ++p) {
                    for (char c = 'a'; c <= 'z'; ++c) {
                        std::string other = w;
                        if (other[p] == c) continue;
                        other[p] = c;
                        if (distinct.count(other))
                            out.push_back(fmt::format("{} and {} differ by one letter", w, other));
                    }
                }
            }
            break;
        case K::Same:
            if (distinct.size() < 3) out.push_back(fmt::format("{} needs three items", a.type));
            if (a.voice == V::Clock) {
                for (auto& t : words) {
                    if (timeVoices(t).first.empty())
                        out.push_back(fmt::format("{} is no quarter-hour time", t));
                }
            }
            break;
        case K::Pairs: {
            std::map<std::string, std::string> ownerOf;
            std::set<std::string> firsts;
            for (auto& p : words) {
                // `splitPair` cuts at the first dash and `fits` joins with one, so a dash inside a
                // name would blur where the label ends.
                if (std::count(p.begin(), p.end(), '-') != 1) {
                    out.push_back(fmt::format("{} is not two names joined by -", p));
                    continue;
                }
                auto [label, content] = splitPair(p);
                firsts.insert(label);
                // `emplace` leaves an existing entry alone, so `it` points to the first owner. A
                // repeated pair passes; the same second name under another first name is reported,
                // because its item would fit two boxes.
                auto [it, fresh] = ownerOf.emplace(content, label);
                if (!fresh && it->second != label)
                    out.push_back(
                        fmt::format("{} belongs to {} and {}", content, it->second, label));
            }
            // Counts first names rather than pairs, since `pairsPair` rejects repeats by the first
            // name.
            if (firsts.size() < 3) out.push_back("the pairs need three distinct first names");
            break;
        }
        case K::Ending:
        case K::Beginning: {
            std::set<std::string> parts;
            for (auto& w : words) {
                // `fits` refuses contents under two letters, so such a word would have no box.
                if (w.size() < 2) out.push_back(fmt::format("{} is shorter than two letters", w));
                parts.insert(std::string(a.kind == K::Ending ? lastTwo(w) : firstTwo(w)));
            }
            if (parts.size() < 3) out.push_back("the words need three distinct letter pairs");
            break;
        }
        case K::Category:
        case K::VowelSound: {
            std::map<std::string, std::string> ownerOf;
            for (auto& [name, list] : d.lists) {
                // A list whose first entry is empty counts as empty too.
                if (list.empty() || list.front().empty())
                    out.push_back(fmt::format("the list {} is empty", name));
                for (auto& w : list) {
                    auto [it, fresh] = ownerOf.emplace(w, name);
                    // A word in two lists would be right in two boxes. A repeat within one list is
                    // reported as well, with the same name given twice.
                    if (!fresh)
                        out.push_back(fmt::format("{} is in {} and {}", w, it->second, name));
                }
            }
            break;
        }
    }
    return out;
}

}  // namespace rz::games::falling
