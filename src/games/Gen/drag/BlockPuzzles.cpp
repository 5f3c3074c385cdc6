/*
 * Draws the rounds of the block-drop puzzles and checks the data they are drawn from. build()
 * sizes slots and pieces to the row, finds the TYPE among the skin's rows of the table and hands
 * the empty Puzzle to that row's draw function, which fills it in place. The one thing that
 * changes between rounds is the caller's word list, from which takeWord removes a word. The draw
 * functions index the row directly and draw again until a value fits, so they rely on the limits
 * that checkData reports through the same table row. A round that can't be drawn says so in
 * `trouble`.
 */
#include "games/Gen/drag/BlockPuzzles.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "games/base/game_base.h"
#include "games/base/text_parts.h"

namespace rz::games::block {

namespace {

int rr(Random& r, int lo, int hi)
{
    return randomRange(r, lo, hi);
}

std::string str(int v)
{
    return std::to_string(v);
}

// Turns the condition round: `again` names the values to refuse, while drawUntil is given the test
// for a value to keep. T can't be deduced from the two lambdas, so callers name it.
template <typename T, typename Draw, typename Again>
T redraw(Draw draw, Again again)
{
    return drawUntil<T>(draw, [&](const T& v) { return !again(v); });
}

bool has(const std::vector<std::string>& l, std::string_view v)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Splits by char, as the substr calls in the word puzzles do, so a letter has to be a single byte
// to fill one slot.
std::vector<std::string> letters(const std::string& w)
{
    std::vector<std::string> out;
    for (char c : w) out.push_back(std::string(1, c));
    return out;
}

// Removes the front word from the caller's own vector, which is what keeps the next round from
// taking the same one.
std::string takeWord(WordList& list, Random& r, Puzzle& p)
{
    // The list is never refilled within a game, but a game longer than its list plays on with
    // the list again rather than stopping.
    auto& words = list.words;
    // Only a refill is shuffled here; the caller's first list is used up in the order it came.
    if (words.empty()) {
        words = list.refill;
        ShuffleArray(r, words);
    }
    // Still empty means the refill had nothing either. The empty word goes back with `trouble`
    // set.
    if (words.empty()) {
        p.trouble = "the word list is empty";
        return {};
    }
    std::string w = words.front();
    words.erase(words.begin());
    return w;
}

// Integer division puts an odd spare slot on the right: a word of 3 in a row of 6 gets leftBoxes 1
// and fills indices 1 to 3, with one slot free before it and two after. The word must fit the row,
// or the offset would turn negative.
void centre(Puzzle& p, int N, int L)
{
    p.leftBoxes = (N - L) / 2;
}

// An instruction voice of the data: "#" is the group's name.
Voice instructionVoice(const Input& in, const std::string& v, const std::string& name)
{
    if (v != "#") return {v};
    return {lowerCase(name), in.sharedName ? Folder::Shared : Folder::Game};
}

// The first group chosen gives the name and the three answers, and the other three groups give one
// decoy each, which makes six pieces for three slots.
void rhymes(const Input& in, Random& r, WordList&, Puzzle& p)
{
    const auto& g = in.groups;
    if (g.size() < 4) {
        p.trouble = "rhymingWord needs four groups";
        return;
    }
    // Holds indices into the groups, all different, so that no decoy is drawn from the answers'
    // own group.
    std::vector<int> chosen{rr(r, 0, int(g.size()) - 1)};
    while (chosen.size() < 4) {
        chosen.push_back(redraw<int>([&] { return rr(r, 0, int(g.size()) - 1); },
                                     [&](int v) { return ChkIsNumPresent(v, chosen); }));
    }
    const auto& G0 = g[size_t(chosen[0])];
    // Element 0 of a group is its name, so words are drawn from index 1 up.
    auto wordOf = [&](const std::vector<std::string>& group) {
        return group[size_t(rr(r, 1, int(group.size()) - 1))];
    };
    std::vector<std::string> words;
    // Three different words are wanted from one group, so it needs at least three after its name;
    // checkRhymes reports a shorter one.
    for (int k = 0; k < 3; ++k)
        words.push_back(redraw<std::string>([&] { return wordOf(G0); },
                                            [&](const std::string& v) { return has(words, v); }));
    p.answers = words;
    // The answers fill indices 2 to 4, the third to fifth slot, with alpha 0. at() throws if the
    // row is too short for them.
    for (int k = 0; k < 3; ++k) {
        Slot& s = p.slots.at(size_t(2 + k));
        s = {true, 2, words[size_t(k)], 0};
    }
    for (int gi : {2, 1, 3})
        words.push_back(redraw<std::string>([&] { return wordOf(g[size_t(chosen[size_t(gi)])]); },
                                            [&](const std::string& v) { return has(words, v); }));
    p.ansP = p.answers[0];
    const std::string& header = G0[0];
    // Only the first # is replaced, and the blue range ends one past the name: in "Rhymes with #"
    // the name "cat" gives blueFrom 12 and blueTo 15. Without a # the question stays empty.
    if (size_t at = in.Question.find('#'); at != std::string::npos) {
        p.question = in.Question;
        p.question.replace(at, 1, header);
        p.blueFrom = int(at);
        p.blueTo = p.blueFrom + int(header.size());
    }
    for (auto& v : in.MYINST) p.voices.push_back(instructionVoice(in, v, header));
    // p.answers was copied before this shuffle, so it still lines up with the slots while the
    // pieces are mixed.
    ShuffleArray(r, words);
    for (size_t k = 0; k < 6 && k < p.pieces.size(); ++k) p.pieces[k] = {true, words[k]};
    p.count = 3;
}

// Every letter of the word is both a slot and a piece, so the round is complete after as many
// right drops as the word has letters.
void shadows(const Input& in, Random& r, WordList& words, Puzzle& p)
{
    p.tempWord = takeWord(words, r, p);
    int L = int(p.tempWord.size()), N = in.slots;
    p.question = "Drag the letters to their shadows";
    p.voices = {{"drag the letters to their shadows"}};
    centre(p, N, L);
    auto mixed = letters(p.tempWord);
    ShuffleArray(r, mixed);
    // Slots and pieces share the offset, so the mixed letters stand in the same columns as the
    // word: "cat" in a row of 5 uses indices 1 to 3 for both.
    for (int k = 0; k < L && p.leftBoxes + k < N; ++k) {
        p.slots[size_t(p.leftBoxes + k)] = {true, 2, p.tempWord.substr(size_t(k), 1), in.alpha};
        p.pieces[size_t(p.leftBoxes + k)] = {true, mixed[size_t(k)]};
    }
    p.ansP = p.tempWord.substr(0, 1);
    p.count = L;
}

// A letter that occurs in the word is refused even if it isn't a blank, so a distractor can never
// be a right answer. `drawn` keeps the distractors different from each other.
std::string distractor(Random& r, const std::string& word, const std::vector<std::string>& drawn)
{
    return redraw<std::string>(
        [&] { return std::string(1, char('a' + rr(r, 0, 25))); },
        [&](const std::string& c) { return word.find(c) != std::string::npos || has(drawn, c); });
}

// Blanks are kept as positions, counted from 1, so a repeated letter can be missing in one place
// and shown in another.
void missingDino(const Input& in, Random& r, WordList& words, Puzzle& p)
{
    p.tempWord = takeWord(words, r, p);
    const std::string& w = p.tempWord;
    int L = int(w.size()), N = in.slots;
    p.question = "Find the missing letters";
    p.voices = {{"collect the missing letters"}};
    int ran1 = rr(r, 0, 1), m = ran1 + 1;
    std::vector<int> blanks{rr(r, 1, L)};
    // The second blank needs another position to go to, hence the minimum of two letters in
    // checkMisspelling.
    if (m == 2)
        blanks.push_back(
            redraw<int>([&] { return rr(r, 1, L); }, [&](int v) { return v == blanks[0]; }));
    // Sorting makes blanks[0] the leftmost blank, whose letter becomes ansP, and puts the missing
    // letters in word order.
    std::sort(blanks.begin(), blanks.end());
    std::vector<std::string> texts;
    // One piece for each letter of the word: "garden" with blanks 2 and 5 gives four distractors,
    // then "a" and "e".
    for (int k = 0; k < L - m; ++k) texts.push_back(distractor(r, w, texts));
    for (int b : blanks) texts.push_back(w.substr(size_t(b - 1), 1));
    centre(p, N, L);
    // k counts letters from 1 while `at` is the 0-based index in the row. A blank keeps its letter
    // as text but at alpha 0; slots that show theirs go into `refused`.
    for (int k = 1; k <= L && p.leftBoxes + k <= N; ++k) {
        bool blank = std::find(blanks.begin(), blanks.end(), k) != blanks.end();
        size_t at = size_t(p.leftBoxes + k - 1);
        p.slots[at] = {true, 1, w.substr(size_t(k - 1), 1), blank ? 0.0 : 1.0};
        if (!blank) p.refused.push_back(int(at));
        p.pieces[at] = {true, texts[size_t(k - 1)]};
    }
    p.ansP = w.substr(size_t(blanks[0] - 1), 1);
    p.count = ran1 + 1;
}

// Blanks are kept as letters, not positions, so a blank letter must occur only once in the word;
// otherwise the placing loop would empty each slot that holds it.
void missingTrain(const Input& in, Random& r, WordList& words, Puzzle& p)
{
    p.tempWord = takeWord(words, r, p);
    const std::string& w = p.tempWord;
    int L = int(w.size()), N = in.slots;
    p.question = "Find the missing letters";
    p.voices = {{"find the missing letters"}};
    // Half the letters, rounded down, but at least one: a word of 5 gets two blanks, a word of 3
    // gets one.
    int m = std::max(1, L / 2);
    std::vector<std::string> blanks;
    for (int k = 0; k < m; ++k) {
        int pos = redraw<int>([&] { return rr(r, 1, L); },
                              [&](int v) {
                                  std::string c = w.substr(size_t(v - 1), 1);
                                  return std::count(w.begin(), w.end(), c[0]) > 1 || has(blanks, c);
                              });
        std::string c = w.substr(size_t(pos - 1), 1);
        // The refusal is tested again on the drawn letter, so a word that runs out of single
        // letters ends with fewer blanks and a note in `trouble`, not with a repeated letter
        // blanked.
        if (has(blanks, c) || std::count(w.begin(), w.end(), c[0]) > 1) {
            p.trouble = w + " has too few letters that occur once";
            break;
        }
        blanks.push_back(c);
    }
    std::vector<std::string> options = blanks, drawn;
    // Counts from the blanks actually found, not from m, so there is still one option for each
    // letter after an early break.
    for (int k = 0; k < L - int(blanks.size()); ++k) {
        drawn.push_back(distractor(r, w, drawn));
        options.push_back(drawn.back());
    }
    ShuffleArray(r, options);
    centre(p, N, L);
    int checkMis = 0;
    for (int k = 1; k <= L && p.leftBoxes + k <= N; ++k) {
        std::string c = w.substr(size_t(k - 1), 1);
        bool blank = has(blanks, c);
        // Counts the blanks that really got a slot, so `count` can't ask for a drop that has no
        // place on the row.
        checkMis += blank;
        size_t at = size_t(p.leftBoxes + k - 1);
        p.slots[at] = {true, 1, c, blank ? 0.0 : 1.0};
        p.pieces[at] = {true, options[size_t(k - 1)]};
    }
    // Blanks stand in the order they were drawn, so this is the first one drawn and not
    // necessarily the leftmost.
    p.ansP = blanks.empty() ? std::string() : blanks.front();
    p.count = checkMis;
}

// The right number is derived from the sign, so the comparison is true by construction: x 20 and d
// 7 give 20 < 27, 20 > 13 or 20 = 20. Indices 1 to 3 are used, which is what firstSlot 2 and
// slotsUsed 3 say in the table.
void symbols(const Input& in, Random& r, WordList&, Puzzle& p)
{
    int x = rr(r, in.low, in.high), d = rr(r, 5, 10), s = rr(r, 0, 2);
    int right = s == 0 ? x + d : s == 1 ? x - d : x;
    std::string sign = s == 0 ? "<" : s == 1 ? ">" : "=";
    p.question = "Drag the correct symbols";
    p.voices = {{"drag the correct symbols"}};
    p.slots[1] = {true, 1, str(x), in.alpha};
    p.slots[2] = {true, 2, sign, 0};
    p.slots[3] = {true, 1, str(right), in.alpha};
    p.pieces[1] = {true, "<"};
    p.pieces[2] = {true, ">"};
    p.pieces[3] = {true, "="};
    p.ansP = sign;
    p.count = 1;
}

// The three digits may repeat among themselves, but the spares e1 and e2 differ from all of them
// and from each other, so a spare fits no slot.
void placeValue(const Input& in, Random& r, WordList&, Puzzle& p)
{
    int h = rr(r, 1, 9), t = rr(r, 1, 9), o = rr(r, 1, 9);
    int e1 =
        redraw<int>([&] { return rr(r, 1, 9); }, [&](int v) { return v == h || v == t || v == o; });
    int e2 = redraw<int>([&] { return rr(r, 1, 9); },
                         [&](int v) { return v == h || v == t || v == o || v == e1; });
    p.question = fmt::format("Place value: {} hundreds, {} tens, {} ones", h, t, o);
    p.voices = {{"tap on the correct place value"}};
    // All five digits are shuffled together, so a spare can land in any of the five places, the
    // two outside the slots included.
    std::vector<int> D{h, t, o, e1, e2};
    ShuffleArray(r, D);
    int digits[] = {h, t, o};
    for (int k = 0; k < 3; ++k) p.slots[size_t(1 + k)] = {true, 2, str(digits[k]), in.alpha};
    p.pieces[1] = {true, str(D[0])};
    p.pieces[2] = {true, str(D[1])};
    p.pieces[3] = {true, str(D[2])};
    p.pieces[0] = {true, str(D[3])};
    p.pieces[4] = {true, str(D[4])};
    p.ansP = str(h);
    p.count = 3;
}

// Two numbers alternate, a on odd positions and b on even ones. With a 3, b 5 and four slots the
// row reads 3 5 3 5, and the answer is 3 for blank 3 or 5 for blank 4.
void pattern(const Input& in, Random& r, WordList&, Puzzle& p)
{
    const int steps[] = {2, 5, 10};
    int N = in.slots, b = steps[rr(r, 0, 2)];
    // Equal numbers would make a row without a pattern.
    int a = redraw<int>([&] { return rr(r, 1, 10); }, [&](int v) { return v == b; });
    int blank = rr(r, 0, 1) ? N : N - 1;
    p.question = "Complete the number pattern";
    p.voices = {{"complete the number pattern"}};
    for (int k = 1; k <= N; ++k) {
        int v = k % 2 ? a : b;
        p.slots[size_t(k - 1)] = {true, k == blank ? 2 : 1, str(v), k == blank ? 0.0 : 1.0};
    }
    p.onlySlot = blank - 1;
    int answer = blank % 2 ? a : b;
    // The dino's pieces hold both a and b, so the number that doesn't belong in the blank is
    // offered too. The others lie 1 to 9 above one of the two, with no value twice.
    if (in.skin == Skin::Dino) {
        std::vector<int> values{a, b};
        for (int j = 1; j <= N - 2; ++j) {
            int own = j % 2 ? a : b;
            values.push_back(redraw<int>([&] { return own + rr(r, 1, 9); },
                                         [&](int v) { return ChkIsNumPresent(v, values); }));
        }
        ShuffleArray(r, values);
        for (int k = 0; k < N; ++k) p.pieces[size_t(k)] = {true, str(values[size_t(k)])};
    } else {
        // The train's answer stands in the blank's own column, and the other pieces come from 1 to
        // 6 without a, b or a repeat. That small range is what limits the length of the row.
        std::vector<int> given{answer};
        for (int k = 1; k <= N; ++k) {
            if (k == blank) {
                p.pieces[size_t(k - 1)] = {true, str(answer)};
                continue;
            }
            int v =
                redraw<int>([&] { return rr(r, 1, 6); },
                            [&](int x) { return x == a || x == b || ChkIsNumPresent(x, given); });
            given.push_back(v);
            p.pieces[size_t(k - 1)] = {true, str(v)};
        }
    }
    p.ansP = str(answer);
    p.count = 1;
}

// The start value itself is never shown, as it is stepped before the first slot. Each step is at
// least 1, so the numbers are all different and every piece has exactly one place.
void order(const Input& in, Random& r, WordList&, Puzzle& p)
{
    int v = rr(r, 22, 44);
    bool up = rr(r, 0, 1) == 0;
    p.question =
        up ? "Drag the numbers in ascending order" : "Drag the numbers in descending order";
    p.voices = {
        {up ? "drag the numbers in ascending order" : "drag the numbers in descending order"}};
    std::vector<int> values;
    for (int k = 0; k < in.slots; ++k) {
        v = up ? v + rr(r, 1, 10) : v - rr(r, 1, 5);
        values.push_back(v);
        p.slots[size_t(k)] = {true, 2, str(v), 0};
    }
    p.ansP = str(values.front());
    ShuffleArray(r, values);
    for (int k = 0; k < in.slots; ++k) p.pieces[size_t(k)] = {true, str(values[size_t(k)])};
    p.count = in.slots;
}

// The row holds multiples of b starting at q + 1: b 5, q 2 and four slots give 15, 20, 25, 30.
void skipCounting(const Input& in, Random& r, WordList&, Puzzle& p)
{
    const int steps[] = {2, 5, 10};
    int N = in.slots, b = steps[rr(r, 0, 2)], q = rr(r, 1, 4);
    int blank = rr(r, 0, 1) ? N : N - 1;
    p.question = fmt::format("Skip counting by {}", b);
    // Index 16 is the space before the number, so the blue part runs from there to the end. It is
    // tied to the wording of the question above.
    p.blueFrom = 16;
    p.blueTo = int(p.question.size());
    p.voices = {{"skip counting by..."}, {str(b), Folder::Shared}};
    std::vector<int> values;
    for (int k = 1; k <= N; ++k) values.push_back((q + k) * b);
    for (int k = 1; k <= N; ++k) {
        bool isBlank = k == blank;
        p.slots[size_t(k - 1)] = {true, isBlank ? 2 : 1, str(values[size_t(k - 1)]),
                                  isBlank ? 0.0 : 1.0};
    }
    p.onlySlot = blank - 1;
    std::vector<int> mixed = values, given;
    ShuffleArray(r, mixed);
    for (int k = 1; k <= N; ++k) {
        if (k == blank) {
            p.pieces[size_t(k - 1)] = {true, str(values[size_t(k - 1)])};
            continue;
        }
        // Each decoy lies 1 to 5 above some number of the row, which keeps it close to the real
        // ones.
        int w = mixed[size_t(k - 1)];
        int v = w + rr(r, 1, 5);
        // The train draws again until the decoy is neither in the row nor already on a piece.
        if (in.skin == Skin::Train) {
            v = redraw<int>(
                [&] { return w + rr(r, 1, 5); },
                [&](int x) { return ChkIsNumPresent(x, values) || ChkIsNumPresent(x, given); });
        }
        given.push_back(v);
        p.pieces[size_t(k - 1)] = {true, str(v)};
    }
    p.ansP = str(values[size_t(blank - 1)]);
    p.count = 1;
}

// --- Checks ---

void checkWordCount(const std::vector<std::string>& words, int rounds,
                    std::vector<std::string>& out)
{
    // Each round of a word puzzle takes one word, so a shorter list would start again within the
    // game.
    if (int(words.size()) < rounds)
        out.push_back(fmt::format("{} words for {} rounds", words.size(), rounds));
}

void checkShadows(const Input& in, const std::vector<std::string>& words, int rounds,
                  std::vector<std::string>& out)
{
    checkWordCount(words, rounds, out);
    for (auto& w : words) {
        if (int(w.size()) > in.slots)
            out.push_back(fmt::format("{} is longer than the row of {}", w, in.slots));
    }
}

void checkMisspelling(const Input& in, const std::vector<std::string>& words, int rounds,
                      std::vector<std::string>& out)
{
    checkWordCount(words, rounds, out);
    for (auto& w : words) {
        int L = int(w.size());
        if (L > in.slots)
            out.push_back(fmt::format("{} is longer than the row of {}", w, in.slots));
        if (L < 2) out.push_back(fmt::format("{} is too short", w));
        // The dino's misspelling shows no picture: its words must be long enough that no other
        // letter fills a blank into another word.
        if (in.skin == Skin::Dino && L < 6)
            out.push_back(fmt::format("{} is too short to leave out letters", w));
        if (in.skin == Skin::Train) {
            int once = 0;
            // Mirrors the draw in missingTrain, which blanks half the letters and only ones that
            // occur once. "banana" needs three but has just the b.
            for (char c : w) once += std::count(w.begin(), w.end(), c) == 1;
            if (once < L / 2)
                out.push_back(fmt::format("{} has too few letters that occur once", w));
        }
    }
}

void checkRhymes(const Input& in, const std::vector<std::string>&, int,
                 std::vector<std::string>& out)
{
    if (in.groups.size() < 4) out.push_back("rhymingWord needs four groups");
    // Maps each word to the first group it was seen in. A word in two groups could turn up as a
    // decoy although it also belongs to the answers' group; a repeat within one group isn't
    // reported here.
    std::map<std::string, size_t> home;
    for (size_t i = 0; i < in.groups.size(); ++i) {
        auto& g = in.groups[i];
        if (g.size() < 4) out.push_back(fmt::format("the group {} needs three words", g[0]));
        for (size_t k = 1; k < g.size(); ++k) {
            auto [it, fresh] = home.emplace(g[k], i);
            if (!fresh && it->second != i)
                out.push_back(fmt::format("{} stands in two groups", g[k]));
        }
    }
    if (in.slots < 6) out.push_back("rhymingWord needs six slots and pieces");
    if (in.Question.find('#') == std::string::npos)
        out.push_back("the Question has no # where the group's name goes");
    if (in.MYINST.empty()) out.push_back("it names no instruction voices (MYINST)");
}

void checkSymbols(const Input& in, const std::vector<std::string>&, int,
                  std::vector<std::string>& out)
{
    if (in.slots < 4) out.push_back("ASCDEC needs slots and pieces 2 to 4");
    if (in.low > in.high) out.push_back("the range is upside down");
    // The difference goes up to 10, so a lowest number of 11 gives at least 11 - 10 = 1 on the
    // right.
    if (in.low <= 10) out.push_back("the lowest number must be above 10, so none goes below 1");
}

// Five pieces for three slots: two digits are spare, and a longer row would stand half empty.
void checkPlaceValue(const Input& in, const std::vector<std::string>&, int,
                     std::vector<std::string>& out)
{
    if (in.slots != 5) out.push_back("place value takes five slots and pieces");
}

void checkPattern(const Input& in, const std::vector<std::string>&, int,
                  std::vector<std::string>& out)
{
    if (in.slots < 2) out.push_back("a pattern needs two slots");
    // Leaving out a and b can reduce 1 to 6 to four values, for instance 2, 3, 4 and 6 for a 1 and
    // b 5. Five slots need exactly four decoys.
    if (in.skin == Skin::Train && in.slots > 5)
        out.push_back("the train's pattern takes at most five slots");
}

void checkSkipCounting(const Input& in, const std::vector<std::string>&, int,
                       std::vector<std::string>& out)
{
    if (in.slots < 2) out.push_back("a pattern needs two slots");
    // Counting by 2, only the decoys 1, 3 and 5 above a number are sure to be outside the row. The
    // third decoy has at most two of them taken; a fourth could find all three gone.
    if (in.skin == Skin::Train && in.slots > 4)
        out.push_back("the train's skip counting takes at most four slots");
}

void checkOrder(const Input& in, const std::vector<std::string>&, int,
                std::vector<std::string>& out)
{
    // Descending numbers start at 22 or more and drop by at most 5 a slot, so four slots end no
    // lower than 22 - 20 = 2, while a fifth could reach -3.
    if (in.slots > 4 || in.slots < 2)
        out.push_back("ordering takes two to four slots, so that no number reaches zero");
}

// --- The tables ---

constexpr std::string_view shadowVoice = "drag the letters to their shadows";

// Bits, so that one row can serve both skins and kindsOf can pick with a single &.
enum Skins
{
    dinoSkin = 1,
    trainSkin = 2,
    both = dinoSkin | trainSkin
};

struct Row
{
    int skins;
    Kind kind;
};

constexpr std::string_view ascending = "drag the numbers in ascending order",
                           descending = "drag the numbers in descending order";

// The instruction texts repeat the voices the draw functions set, because possibleVoices reads
// them from here; a change to one needs the same change to the other. MISSPELL has a row for each
// skin, so within a skin every TYPE still occurs once.
constexpr Row table[] = {
    {dinoSkin,
     {.type = "rhymingWord",
      .draw = rhymes,
      .check = checkRhymes,
      .wholeWords = true,
      .takes = Takes::Answers}},
    {both,
     {.type = "SIMPWORD",
      .draw = shadows,
      .instruction = {shadowVoice},
      .check = checkShadows,
      .saysWord = true,
      .zoomShare = 4}},
    {both,
     {.type = "ALPWORD",
      .draw = shadows,
      .instruction = {shadowVoice},
      .check = checkShadows,
      .saysWord = true}},
    {dinoSkin,
     {.type = "MISSPELL",
      .draw = missingDino,
      .instruction = {"collect the missing letters"},
      .check = checkMisspelling,
      .takes = Takes::Once}},
    {trainSkin,
     {.type = "MISSPELL",
      .draw = missingTrain,
      .instruction = {"find the missing letters"},
      .check = checkMisspelling,
      .takes = Takes::Once,
      .saysWord = true}},
    {both,
     {.type = "ASCDEC",
      .draw = symbols,
      .instruction = {"drag the correct symbols"},
      .check = checkSymbols,
      .firstSlot = 2,
      .slotsUsed = 3,
      .signs = "<>=",
      .zoomShare = 4}},
    {both,
     {.type = "ASCDEC1",
      .draw = placeValue,
      .instruction = {"tap on the correct place value"},
      .check = checkPlaceValue,
      .firstSlot = 2,
      .slotsUsed = 3,
      .takes = Takes::Once}},
    {both,
     {.type = "ASCDEC2",
      .draw = pattern,
      .instruction = {"complete the number pattern"},
      .check = checkPattern,
      .takes = Takes::Blank}},
    {both,
     {.type = "ASCDEC3",
      .draw = order,
      .instruction = {ascending, descending},
      .check = checkOrder}},
    {both,
     {.type = "ASCDEC4",
      .draw = skipCounting,
      .instruction = {"skip counting by..."},
      .check = checkSkipCounting,
      .takes = Takes::Blank}},
};

std::vector<Kind> kindsOf(int skin)
{
    std::vector<Kind> out;
    for (auto& r : table) {
        if (r.skins & skin) out.push_back(r.kind);
    }
    return out;
}

}  // namespace

// The lists are built on the first call and live until the program ends, so the spans, and
// pointers to a Kind within them, stay valid between rounds.
std::span<const Kind> puzzles(Skin s)
{
    static const std::vector<Kind> dino = kindsOf(dinoSkin), train = kindsOf(trainSkin);
    return s == Skin::Dino ? dino : train;
}

Input inputOf(Skin skin, const XmlElement& game, int slots, double alpha)
{
    Input in{skin, game.attr("TYPE"), slots, alpha};
    // OPTIONS makes one group per child, in order, with the name first. It is a different
    // attribute from the OPTION read below.
    for (auto& c : game.children) in.groups.push_back(splitAt(c.attr("OPTIONS"), ','));
    if (!game.children.empty()) {
        // Only the first child gives the range: "11,50" means 11 to 50, and a single number makes
        // both ends equal. Text that isn't a number reads as 0, which checkSymbols reports as too
        // low.
        auto range = splitAt(game.children.front().attr("OPTION"), ',');
        in.low = std::atoi(range.front().c_str());
        in.high = range.size() > 1 ? std::atoi(range[1].c_str()) : in.low;
    }
    in.Question = game.attr("Question");
    if (game.has("MYINST")) in.MYINST = splitAt(game.attr("MYINST"), ',');
    in.sharedName = game.attr("SHAREDNAME") == "true";
    return in;
}

Puzzle build(const Input& in, Random& r, std::vector<std::string>& words,
             const std::vector<std::string>& refill)
{
    Puzzle p;
    // A negative length is cut to 0 first, as the cast to size_t would turn it into a huge one.
    p.slots.resize(size_t(std::max(in.slots, 0)));
    p.pieces.resize(p.slots.size());
    const Kind* kind = findActivity(puzzles(in.skin), in.type);
    if (!kind) {
        p.trouble = fmt::format("there is no puzzle {}", in.type);
        return p;
    }
    // The list holds references, so the word that the draw function takes disappears from the
    // caller's `words`; `refill` is only read.
    WordList list{words, refill};
    kind->draw(in, r, list, p);
    return p;
}

// Covers each group's name, since any group may be the one a round draws. Voices without a # come
// back once per group, so the result can hold duplicates.
std::vector<Voice> possibleVoices(const Input& in)
{
    std::vector<Voice> out;
    if (const Kind* kind = findActivity(puzzles(in.skin), in.type)) {
        for (auto v : kind->instruction) {
            if (!v.empty()) out.push_back({std::string(v)});
        }
    }
    for (auto& g : in.groups) {
        std::string name = g.empty() ? std::string() : g[0];
        for (auto& v : in.MYINST) out.push_back(instructionVoice(in, v, name));
    }
    return out;
}

// An empty result means no limit was broken. An unknown TYPE is reported alone, as there is no row
// whose check could run.
std::vector<std::string> checkData(const Input& in, const std::vector<std::string>& words,
                                   int rounds)
{
    const Kind* kind = findActivity(puzzles(in.skin), in.type);
    if (!kind) return {fmt::format("the skin has no puzzle {}", in.type)};
    std::vector<std::string> out;
    kind->check(in, words, rounds, out);
    return out;
}

}  // namespace rz::games::block
