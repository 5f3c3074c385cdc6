#include "games/Gen/drag/BlockPuzzles.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "games/base/game_base.h"

namespace rz::games::block {

bool isWordType(std::string_view t)
{
    return t == "rhymingWord" || t == "SIMPWORD" || t == "ALPWORD" || t == "MISSPELL";
}

bool accepts(Skin s, std::string_view t)
{
    static const std::set<std::string_view> all = {"rhymingWord", "SIMPWORD", "ALPWORD",
                                                   "MISSPELL",    "ASCDEC",   "ASCDEC1",
                                                   "ASCDEC2",     "ASCDEC3",  "ASCDEC4"};
    return all.count(t) && (s == Skin::Dino || t != "rhymingWord");
}

namespace {

int rr(Random& r, int lo, int hi)
{
    return randomRange(r, lo, hi);
}

std::string str(int v)
{
    return std::to_string(v);
}

template <typename T, typename Draw, typename Again>
T redraw(Draw draw, Again again)
{
    return drawUntil<T>(draw, [&](const T& v) { return !again(v); });
}

bool has(const std::vector<std::string>& l, std::string_view v)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

std::vector<std::string> letters(const std::string& w)
{
    std::vector<std::string> out;
    for (char c : w) out.push_back(std::string(1, c));
    return out;
}

std::string takeWord(std::vector<std::string>& words, const std::vector<std::string>& refill,
                     Random& r, Puzzle& p)
{
    // The list is never refilled within a game, but a game longer than its list plays on with
    // the list again rather than stopping.
    if (words.empty()) {
        words = refill;
        ShuffleArray(r, words);
    }
    if (words.empty()) {
        p.trouble = "the word list is empty";
        return {};
    }
    std::string w = words.front();
    words.erase(words.begin());
    return w;
}

void centre(Puzzle& p, int N, int L)
{
    p.leftBoxes = (N - L) / 2;
}

void rhymes(const Input& in, Random& r, Puzzle& p)
{
    const auto& g = in.groups;
    if (g.size() < 4) {
        p.trouble = "rhymingWord needs four groups";
        return;
    }
    std::vector<int> chosen{rr(r, 0, int(g.size()) - 1)};
    while (chosen.size() < 4) {
        chosen.push_back(redraw<int>([&] { return rr(r, 0, int(g.size()) - 1); },
                                     [&](int v) { return ChkIsNumPresent(v, chosen); }));
    }
    const auto& G0 = g[size_t(chosen[0])];
    auto wordOf = [&](const std::vector<std::string>& group) {
        return group[size_t(rr(r, 1, int(group.size()) - 1))];
    };
    std::vector<std::string> words;
    for (int k = 0; k < 3; ++k)
        words.push_back(redraw<std::string>([&] { return wordOf(G0); },
                                            [&](const std::string& v) { return has(words, v); }));
    p.answers = words;
    for (int k = 0; k < 3; ++k) {
        Slot& s = p.slots.at(size_t(2 + k));
        s = {true, 2, words[size_t(k)], 0};
    }
    for (int gi : {2, 1, 3})
        words.push_back(redraw<std::string>([&] { return wordOf(g[size_t(chosen[size_t(gi)])]); },
                                            [&](const std::string& v) { return has(words, v); }));
    p.ansP = p.answers[0];
    const std::string& header = G0[0];
    if (in.contentId == "Rozuv1_RhymingFlowers") {
        p.question = "Collect the words that rhyme with: " + header;
        p.voices = {{"collect the words that rhyme with..."}, {header}};
    } else if (in.contentId == "Rozuv1_VowelForest") {
        p.question = "Collect the words with a " + lowerCase(header) + " sound";
        p.voices = {{"collect the words with a .. sound part1"},
                    {lowerCase(header), true},
                    {"collect the words with a .. sound part2"}};
        p.blueFrom = int(std::string_view("Collect the words with a ").size());
        p.blueTo = p.blueFrom + int(header.size());
    } else if (in.contentId == "Rozuv1_WordCart") {
        p.question = "Collect the words from the word family : " + header;
        p.voices = {{"collect the words from the word family..."}, {lowerCase(header)}};
    }
    if (!p.question.empty() && p.blueFrom < 0) {
        p.blueFrom = int(p.question.size() - header.size());
        p.blueTo = int(p.question.size());
    }
    ShuffleArray(r, words);
    for (size_t k = 0; k < 6 && k < p.pieces.size(); ++k) p.pieces[k] = {true, words[k]};
    p.count = 3;
}

void shadows(const Input& in, Random& r, std::vector<std::string>& words,
             const std::vector<std::string>& refill, Puzzle& p)
{
    p.tempWord = takeWord(words, refill, r, p);
    int L = int(p.tempWord.size()), N = in.slots;
    p.question = "Drag the letters to their shadows";
    p.voices = {{"drag the letters to their shadows"}};
    centre(p, N, L);
    auto mixed = letters(p.tempWord);
    ShuffleArray(r, mixed);
    for (int k = 0; k < L && p.leftBoxes + k < N; ++k) {
        p.slots[size_t(p.leftBoxes + k)] = {true, 2, p.tempWord.substr(size_t(k), 1), in.alpha};
        p.pieces[size_t(p.leftBoxes + k)] = {true, mixed[size_t(k)]};
    }
    p.ansP = p.tempWord.substr(0, 1);
    p.count = L;
}

std::string distractor(Random& r, const std::string& word, const std::vector<std::string>& drawn)
{
    return redraw<std::string>(
        [&] { return std::string(1, char('a' + rr(r, 0, 25))); },
        [&](const std::string& c) { return word.find(c) != std::string::npos || has(drawn, c); });
}

void missingDino(const Input& in, Random& r, std::vector<std::string>& words,
                 const std::vector<std::string>& refill, Puzzle& p)
{
    p.tempWord = takeWord(words, refill, r, p);
    const std::string& w = p.tempWord;
    int L = int(w.size()), N = in.slots;
    p.question = "Find the missing letters";
    p.voices = {{"collect the missing letters"}};
    int ran1 = rr(r, 0, 1), m = ran1 + 1;
    std::vector<int> blanks{rr(r, 1, L)};
    if (m == 2)
        blanks.push_back(
            redraw<int>([&] { return rr(r, 1, L); }, [&](int v) { return v == blanks[0]; }));
    std::sort(blanks.begin(), blanks.end());
    std::vector<std::string> texts;
    for (int k = 0; k < L - m; ++k) texts.push_back(distractor(r, w, texts));
    for (int b : blanks) texts.push_back(w.substr(size_t(b - 1), 1));
    centre(p, N, L);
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

void missingTrain(const Input& in, Random& r, std::vector<std::string>& words,
                  const std::vector<std::string>& refill, Puzzle& p)
{
    p.tempWord = takeWord(words, refill, r, p);
    const std::string& w = p.tempWord;
    int L = int(w.size()), N = in.slots;
    p.question = "Find the missing letters";
    p.voices = {{"find the missing letters"}};
    int m = std::max(1, L / 2);
    std::vector<std::string> blanks;
    for (int k = 0; k < m; ++k) {
        int pos = redraw<int>([&] { return rr(r, 1, L); },
                              [&](int v) {
                                  std::string c = w.substr(size_t(v - 1), 1);
                                  return std::count(w.begin(), w.end(), c[0]) > 1 || has(blanks, c);
                              });
        std::string c = w.substr(size_t(pos - 1), 1);
        if (has(blanks, c) || std::count(w.begin(), w.end(), c[0]) > 1) {
            p.trouble = w + " has too few letters that occur once";
            break;
        }
        blanks.push_back(c);
    }
    std::vector<std::string> options = blanks, drawn;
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
        checkMis += blank;
        size_t at = size_t(p.leftBoxes + k - 1);
        p.slots[at] = {true, 1, c, blank ? 0.0 : 1.0};
        p.pieces[at] = {true, options[size_t(k - 1)]};
    }
    p.ansP = blanks.empty() ? std::string() : blanks.front();
    p.count = checkMis;
}

void symbols(const Input& in, Random& r, Puzzle& p)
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

void placeValue(const Input& in, Random& r, Puzzle& p)
{
    int h = rr(r, 1, 9), t = rr(r, 1, 9), o = rr(r, 1, 9);
    int e1 =
        redraw<int>([&] { return rr(r, 1, 9); }, [&](int v) { return v == h || v == t || v == o; });
    int e2 = redraw<int>([&] { return rr(r, 1, 9); },
                         [&](int v) { return v == h || v == t || v == o || v == e1; });
    p.question = fmt::format("Place value: {} hundreds, {} tens, {} ones", h, t, o);
    p.voices = {{"tap on the correct place value"}};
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

void pattern(const Input& in, Random& r, Puzzle& p)
{
    const int steps[] = {2, 5, 10};
    int N = in.slots, b = steps[rr(r, 0, 2)];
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

void order(const Input& in, Random& r, Puzzle& p)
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

void skipCounting(const Input& in, Random& r, Puzzle& p)
{
    const int steps[] = {2, 5, 10};
    int N = in.slots, b = steps[rr(r, 0, 2)], q = rr(r, 1, 4);
    int blank = rr(r, 0, 1) ? N : N - 1;
    p.question = fmt::format("Skip counting by {}", b);
    p.blueFrom = 16;
    p.blueTo = int(p.question.size());
    p.voices = {{"skip counting by..."}, {str(b), true}};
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
        int w = mixed[size_t(k - 1)];
        int v = w + rr(r, 1, 5);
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

}  // namespace

Puzzle build(const Input& in, Random& r, std::vector<std::string>& words,
             const std::vector<std::string>& refill)
{
    Puzzle p;
    p.slots.resize(size_t(std::max(in.slots, 0)));
    p.pieces.resize(p.slots.size());
    if (!accepts(in.skin, in.type)) {
        p.trouble = fmt::format("there is no puzzle {}", in.type);
        return p;
    }
    const std::string& t = in.type;
    if (t == "rhymingWord")
        rhymes(in, r, p);
    else if (t == "SIMPWORD" || t == "ALPWORD")
        shadows(in, r, words, refill, p);
    else if (t == "MISSPELL")
        in.skin == Skin::Dino ? missingDino(in, r, words, refill, p)
                              : missingTrain(in, r, words, refill, p);
    else if (t == "ASCDEC")
        symbols(in, r, p);
    else if (t == "ASCDEC1")
        placeValue(in, r, p);
    else if (t == "ASCDEC2")
        pattern(in, r, p);
    else if (t == "ASCDEC3")
        order(in, r, p);
    else if (t == "ASCDEC4")
        skipCounting(in, r, p);
    return p;
}

std::vector<Voice> possibleVoices(const Input& in, const std::vector<std::string>& words)
{
    std::vector<Voice> out;
    const std::string& t = in.type;
    if (t == "rhymingWord") {
        for (auto& g : in.groups) {
            std::string header = g.empty() ? std::string() : g[0];
            if (in.contentId == "Rozuv1_RhymingFlowers")
                out.insert(out.end(), {{"collect the words that rhyme with..."}, {header}});
            if (in.contentId == "Rozuv1_VowelForest")
                out.insert(out.end(), {{"collect the words with a .. sound part1"},
                                       {lowerCase(header), true},
                                       {"collect the words with a .. sound part2"}});
            if (in.contentId == "Rozuv1_WordCart")
                out.insert(out.end(),
                           {{"collect the words from the word family..."}, {lowerCase(header)}});
        }
        return out;
    }
    if (t == "SIMPWORD" || t == "ALPWORD") out.push_back({"drag the letters to their shadows"});
    if (t == "MISSPELL")
        out.push_back(
            {in.skin == Skin::Dino ? "collect the missing letters" : "find the missing letters"});
    if (t == "ASCDEC") out.push_back({"drag the correct symbols"});
    if (t == "ASCDEC1") out.push_back({"tap on the correct place value"});
    if (t == "ASCDEC2") out.push_back({"complete the number pattern"});
    if (t == "ASCDEC3")
        out.insert(out.end(), {{"drag the numbers in ascending order"},
                               {"drag the numbers in descending order"}});
    if (t == "ASCDEC4") out.push_back({"skip counting by..."});
    (void)words;
    return out;
}

std::vector<std::string> checkData(const Input& in, const std::vector<std::string>& words,
                                   int rounds)
{
    std::vector<std::string> out;
    const std::string& t = in.type;
    int N = in.slots;
    if (!accepts(in.skin, t)) return {fmt::format("the skin has no puzzle {}", t)};
    if (isWordType(t) && t != "rhymingWord") {
        if (int(words.size()) < rounds)
            out.push_back(fmt::format("{} words for {} rounds", words.size(), rounds));
        for (auto& w : words) {
            int L = int(w.size());
            if (L > N) out.push_back(fmt::format("{} is longer than the row of {}", w, N));
            if (t != "MISSPELL") continue;
            if (L < 2) out.push_back(fmt::format("{} is too short", w));
            if (in.skin == Skin::Train) {
                int once = 0;
                for (char c : w) once += std::count(w.begin(), w.end(), c) == 1;
                if (once < L / 2)
                    out.push_back(fmt::format("{} has too few letters that occur once", w));
            }
        }
    }
    if (t == "rhymingWord") {
        if (in.groups.size() < 4) out.push_back("rhymingWord needs four groups");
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
        if (N < 6) out.push_back("rhymingWord needs six slots and pieces");
    }
    if (t == "ASCDEC") {
        if (N < 4) out.push_back("ASCDEC needs slots and pieces 2 to 4");
        if (in.low > in.high) out.push_back("the range is upside down");
        if (in.low <= 10) out.push_back("the lowest number must be above 10, so none goes below 1");
    }
    // Five pieces for three slots: two digits are spare, and a longer row would stand half empty.
    if (t == "ASCDEC1" && N != 5) out.push_back("place value takes five slots and pieces");
    if ((t == "ASCDEC2" || t == "ASCDEC4") && N < 2) out.push_back("a pattern needs two slots");
    if (t == "ASCDEC2" && in.skin == Skin::Train && N > 5)
        out.push_back("the train's pattern takes at most five slots");
    if (t == "ASCDEC4" && in.skin == Skin::Train && N > 4)
        out.push_back("the train's skip counting takes at most four slots");
    if (t == "ASCDEC3" && (N > 4 || N < 2))
        out.push_back("ordering takes two to four slots, so that no number reaches zero");
    return out;
}

}  // namespace rz::games::block
