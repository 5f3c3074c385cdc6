/*
 * Builds the questions of the jumping activities from the word lists and number ranges of a game
 * element, and judges the bricks tapped. listsOf turns the XML attributes into Lists, checkData
 * reports lists too poor to draw from, and drawQuestion hands a fresh Drawer to the method
 * matching the activity's type. A History passed by reference carries the previous answer and the
 * word being spelled from one draw to the next. isRight then compares a brick's text with the
 * question, while answerVoices and possibleVoices name the recordings. A draw that fails still
 * returns a question, with the reason in its trouble field, so callers have to look there.
 */
#include "games/Gen/jumping/VerticalJumpingRounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "games/base/sounds.h"
#include "games/base/text_parts.h"

namespace rz::games::jumping {

namespace {

constexpr std::string_view w1 = "CommonSounds/y_activities/1_WrongAnswerSound.mp3";
constexpr std::string_view w2 = "CommonSounds/y_activities/2_WrongAnswerSound(Earthquake).mp3";
constexpr std::string_view w3 = "CommonSounds/y_activities/3_WrongAnswerSound.mp3";
constexpr std::string_view w4 = "CommonSounds/y_activities/4_WrongAnswerSound.mp3";
constexpr std::string_view w7 = "CommonSounds/y_activities/7_WrongAnswerSound.mp3";
constexpr std::string_view b1 = "CommonSounds/boing/Boing1.mp3";
constexpr std::string_view b7 = "CommonSounds/boing/Boing7.mp3";
constexpr std::string_view b14 = "CommonSounds/boing/Boing14.mp3";
constexpr std::string_view b18 = "CommonSounds/boing/Boing18.mp3";

using P = Picture;
using B = Bricks;

// The first column is the key that drawQuestion, listsOf, checkData and the voice functions
// compare with literal strings, so a renamed type has to change in all of them. The other columns
// are positional: they must follow the field order of Activity, and those left out take the
// defaults declared there.
constexpr Activity table[] = {
    {"number", "", "", "", false, P::None, B::Text, true},
    {"oddEven", "Gr1Bg8.mp3", w1, b1},
    {"MoreLess", "Gr1Bg23.mp3", w3, b18},
    {"TensPlace", "Gr1Bg2.mp3", w7, b7, false, P::None, B::Text, true},
    {"missingspell", "Gr1Bg23.mp3", w3, b18},
    {"completetheword", "Gr1Bg13.mp3", w1, b18},
    {"rhymingWord", "Gr1Bg8.mp3", w1, b1},
    {"LongShortVowel", "Gr1Bg13.mp3", w4, b18},
    {"Families", "Gr1Bg17.mp3", w4, b18, true},
    {"blends", "Gr1Bg17.mp3", w4, b18, true},
    {"Homophone", "Gr1Bg2.mp3", w7, b7},
    {"Singular", "Gr1Bg2.mp3", w7, b7},
    {"CommonProper", "Gr1Bg23.mp3", w2, b18},
    {"Continents", "Gr1Bg17.mp3", w4, b14, true},
    {"Capitals", "Gr1Bg2.mp3", w7, b18},
    {"flags", "Gr1Bg23.mp3", w7, b18, false, P::Flags},
    {"Shapes", "Gr1Bg17.mp3", w4, b18, true, P::None, B::Frames},
    {"Fraction", "Gr1Bg13.mp3", w1, b18, false, P::Objects, B::Frames},
    {"stateofmatter", "Gr1Bg23.mp3", w3, b18, false, P::Objects},
    {"AnalogClock", "Gr1Bg17.mp3", w4, b14, true, P::Clock},
};

// longShortVowel picks by position: entries 0 and 1 are the lengths, 2 to 6 the vowels. A length
// joined to a vowel, such as "long" and "A", must spell a name in vowelLists.
const std::vector<std::string> ques = {"long", "short", "A", "E", "I", "O", "U"};
// Two pairs of opposites, at 0 and 1 and at 2 and 3. kindOfWord finds the opposite kind by
// stepping one place inside the pair, and the words double as list names in Lists, so order and
// spelling both matter.
const std::vector<std::string> commonProper = {"common", "proper", "singular", "plural"};
const std::vector<std::string> states = {"solid", "liquid", "gas"};
// Runs parallel to vowelAttributes: listsOf uses one index for the list name, the attribute name
// and the child element, so the two arrays must keep the same length and order.
const std::vector<std::string> vowelLists = {"shortA", "shortE", "shortI", "shortO", "shortU",
                                             "longA",  "longE",  "longI",  "longO",  "longU"};
const std::vector<std::string> vowelAttributes = {"ShortA", "ShortE", "ShortI", "ShortO", "ShortU",
                                                  "LongA",  "LongE",  "LongI",  "LongO",  "LongU"};

bool is(const Activity& a, std::string_view t)
{
    return a.type == t;
}

// A draw repeated until it passes; data that cannot pass gives the last draw and says so.
template <typename T>
T until(std::string& trouble, const std::function<T()>& draw,
        const std::function<bool(const T&)>& ok)
{
    T v = draw();
    for (int tries = 0; !ok(v); ++tries) {
        // The first draw plus 500 more are tried, then the 501st value is returned although it
        // failed. Callers go on with that value, so a draw must yield something they can index or
        // print even when the test cannot be met.
        if (tries == 500) {
            trouble = "the data cannot give a draw the question needs";
            return v;
        }
        v = draw();
    }
    return v;
}

bool taken(const std::vector<std::string>& list, std::string_view v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::string upperCase(std::string_view s)
{
    std::string out(s);
    // toupper is undefined for negative values, which a plain char may hold for bytes above 127,
    // hence the cast to an unsigned byte first.
    for (char& c : out) c = char(std::toupper(uint8_t(c)));
    return out;
}

// The working state of one draw. It refers to the caller's random source, lists and history and
// owns only the question being built, so what a method writes to h outlives it and q has to be
// returned. drawQuestion fills it by position, so the order of the fields counts.
struct Drawer
{
    const Activity& a;
    Random& r;
    const Lists& l;
    History& h;
    Question q;

    // Callers count on both ends being possible: rr(0, 1) is used as a coin toss and rr(0, size -
    // 1) as an index into a list.
    int rr(double lo, double hi) { return randomRange(r, lo, hi); }
    const std::string& pick(const std::vector<std::string>& list)
    {
        // The result is a reference, so an empty list needs a string that outlives the call; the
        // static one serves, and trouble records the failure.
        static const std::string none;
        if (list.empty()) {
            q.trouble = "a list is empty";
            return none;
        }
        return list[size_t(rr(0, double(list.size()) - 1))];
    }
    // An entry of the list, drawn again while it equals the previous; then the previous.
    std::string notPrevious(const std::vector<std::string>& list)
    {
        // A list whose entries are all the same as the previous answer can't pass, so an activity
        // drawing through here needs two different entries to go on past its first question.
        std::string v = until<std::string>(
            q.trouble, [&] { return pick(list); },
            [&](const std::string& s) { return s != h.prev; });
        // prev is a plain string whose meaning belongs to the activity: a word here, a number in
        // moreLess, a group number in rhymingWord.
        h.prev = v;
        return v;
    }
    // An entry that no option holds yet.
    std::string distinct(const std::vector<std::string>& list)
    {
        // The comparison is with the options pushed so far, so a caller must push each result
        // before asking for the next, or two bricks could carry the same text.
        return until<std::string>(
            q.trouble, [&] { return pick(list); },
            [&](const std::string& s) { return !taken(q.optionsArr, s); });
    }
    std::string letterOtherThanOptions()
    {
        // 97 to 122 are the character codes of a to z, so the letters offered are lower case, like
        // the words checkData accepts.
        return until<std::string>(
            q.trouble, [&] { return std::string(1, char(rr(97, 122))); },
            [&](const std::string& s) { return !taken(q.optionsArr, s); });
    }
    void line(std::string text, std::string_view key)
    {
        q.line = std::move(text);
        // An empty key leaves the line uncoloured; searching for it would match at the very end
        // and add an empty range.
        if (key.empty()) return;
        // The last occurrence is wanted because the fixed wording may contain the key: the blend
        // "th" also stands inside "the" in "Tap on the word which follows the blend th". The key
        // must occur in the text, since the result isn't tested.
        size_t at = q.line.rfind(key);
        int begin = characters(std::string_view(q.line).substr(0, at));
        // Ranges are half open and count characters. In "Jump on the number less than 7" the key
        // "7" follows 29 characters, which gives 29 to 30.
        q.coloured.push_back({begin, begin + characters(key)});
    }
    void shuffleAndMark(const std::function<bool(const std::string&)>& right)
    {
        // Shuffling comes before marking, and the answer is kept as text, not as a position. If
        // several options satisfy the test, the first one after the shuffle is marked, so the
        // draws have to make the right option unique themselves.
        ShuffleArray(r, q.optionsArr);
        for (auto& o : q.optionsArr) {
            if (right(o)) {
                q.rightAns = o;
                return;
            }
        }
        q.trouble = "no brick answers the question";
    }

    // A word of `right`, and the words at two different places of `other`.
    void rightAndTwoOthers(const std::vector<std::string>& right,
                           const std::vector<std::string>& other)
    {
        q.optionsArr.push_back(pick(right));
        int i = other.empty() ? 0 : rr(0, double(other.size()) - 1);
        // An empty list gives i = 0 and j = 1, which the size test below turns into trouble before
        // anything is indexed. A list of one leaves j equal to i; until reports that, and both
        // bricks get the same word.
        int j = until<int>(
            q.trouble, [&] { return other.empty() ? 1 : rr(0, double(other.size()) - 1); },
            [&](const int& n) { return n != i; });
        if (size_t(std::max(i, j)) >= other.size()) {
            q.trouble = "a list of words is too short";
            return;
        }
        q.optionsArr.push_back(other[size_t(i)]);
        q.optionsArr.push_back(other[size_t(j)]);
        // Right means being in the right list, so a word that stood in both lists could be marked
        // although it was drawn as a wrong brick.
        shuffleAndMark([&](const std::string& o) { return taken(right, o); });
    }

    void number();
    void oddEven();
    void moreLess();
    void tensPlace();
    void missingspell();
    void completetheword(int remaining);
    void rhymingWord();
    void longShortVowel();
    void familiesOrBlends(bool last);
    void homophone();
    void kindOfWord(int first, std::string_view noun);
    void geography();
    void named(std::string_view text, std::string_view phrase);
    void stateofmatter();
    void analogClock();
};

std::string sumText(int a, int b)
{
    return fmt::format("{} + {}", a, b);
}

void Drawer::number()
{
    const int ans = rr(l.range1, l.range2);
    q.ans = std::to_string(ans);
    q.slideIn = false;
    // The target is asked in writing and aloud as well as shown on the sign.
    line("Jump on the sum that makes " + q.ans, q.ans);
    q.instruction = "jump on the sum that makes";
    q.next = Voice{q.ans, Folder::Shared};
    // The second addend is what remains, so it may be 0: for a target of 7, a = 3 gives "3 + 4"
    // and a = 7 gives "7 + 0".
    int a = rr(1, ans);
    q.optionsArr.push_back(sumText(a, ans - a));
    for (int i = 0; i < 2; ++i) {
        // Wrong sums are compared with the target and not with each other, so the two wrong bricks
        // may show equal sums.
        auto pair = until<std::pair<int, int>>(
            q.trouble,
            [&] {
                int x = rr(1, l.range2 - 1);
                return std::pair{x, rr(1, l.range2 - 1 - x)};
            },
            [&](const std::pair<int, int>& p) { return p.first + p.second != ans; });
        q.optionsArr.push_back(sumText(pair.first, pair.second));
    }
    // The options are texts by now, so each is parsed back with sumOf; the answer is whichever
    // brick adds up to the target.
    shuffleAndMark([&](const std::string& o) { return sumOf(o) == ans; });
}

void Drawer::oddEven()
{
    const bool odd = rr(0, 1) == 1;
    auto kind = [&](bool wantOdd) {
        return until<int>(
            q.trouble, [&] { return rr(l.range1, l.range2); },
            [&](const int& n) { return (n % 2 == 1) == wantOdd; });
    };
    const std::string word = odd ? "odd" : "even";
    line(fmt::format("Tap on the {} number", word), word);
    q.instruction = fmt::format("tap on the {} number", word);
    // kind settles the parity and the outer loop rejects the previous answer, so a range with a
    // single number of the wanted parity can't serve two such questions in a row.
    int ans = until<int>(
        q.trouble, [&] { return kind(odd); },
        [&](const int& n) { return std::to_string(n) != h.prev; });
    h.prev = q.ans = std::to_string(ans);
    q.optionsArr.push_back(q.ans);
    for (int i = 0; i < 2; ++i) {
        // Wrong numbers have the opposite parity and so can't equal the answer; the test keeps the
        // two apart from each other.
        q.optionsArr.push_back(std::to_string(until<int>(
            q.trouble, [&] { return kind(!odd); },
            [&](const int& n) { return !taken(q.optionsArr, std::to_string(n)); })));
    }
    shuffleAndMark([&](const std::string& o) { return o == q.ans; });
}

void Drawer::moreLess()
{
    const bool greater = rr(0, 1) == 1;
    // The limits leave room on both sides of c. With a range of 1 to 20, "greater" draws c from 4
    // to 19, leaving at least 20 as an answer and 1 to 4 for wrong bricks; "less" draws c from 2
    // to 18, leaving at least 1 as an answer and 18 to 20 for wrong ones.
    const int lo = greater ? l.range1 + 3 : l.range1 + 1;
    const int hi = greater ? l.range2 - 1 : l.range2 - 2;
    int c = until<int>(
        q.trouble, [&] { return rr(lo, hi); },
        [&](const int& n) { return std::to_string(n) != h.prev; });
    h.prev = std::to_string(c);
    const std::string word = greater ? "greater" : "less";
    line(fmt::format("Jump on the number {} than {}", word, c), std::to_string(c));
    q.instruction = fmt::format("jump on the number {} than..", word);
    q.next = Voice{std::to_string(c), Folder::Shared};
    int ans = greater ? rr(c + 1, l.range2) : rr(l.range1, c - 1);
    q.ans = std::to_string(ans);
    q.optionsArr.push_back(q.ans);
    for (int i = 0; i < 2; ++i) {
        q.optionsArr.push_back(std::to_string(until<int>(
            q.trouble, [&] { return greater ? rr(l.range1, c) : rr(c, l.range2); },
            [&](const int& n) { return !taken(q.optionsArr, std::to_string(n)); })));
    }
    shuffleAndMark([&](const std::string& o) { return o == q.ans; });
}

void Drawer::tensPlace()
{
    const bool tens = rr(1, 2) == 1;
    int d = until<int>(
        q.trouble, [&] { return rr(l.range1, l.range2); },
        [&](const int& n) { return std::to_string(n) != h.prev; });
    h.prev = q.ans = std::to_string(d);
    const std::string place = tens ? "in the tens place" : "in the ones place";
    q.next = Voice{q.ans, Folder::Shared};
    q.third = Voice{place, Folder::Game};
    q.instruction = "tap on the number with..in the...place part1";
    q.line = fmt::format("Tap the number with {} {}", d, place);
    // Fixed positions work because the digit is a single character and "tens" and "ones" are
    // equally long. The first range is the digit; the second takes in the place word with the
    // space before it.
    q.coloured = {{20, 21}, {28, 33}};
    // The three digits differ and each goes into the asked place of one brick, so just one brick
    // can be right whatever fills the other place. Asked for 4 in the tens place, digits 4, 7, 2
    // with fillers 7, 4, 9 give 47, 74 and 29; 74 has its 4 in the ones place and is wrong.
    std::vector<int> digits{d};
    for (int i = 0; i < 2; ++i) {
        digits.push_back(until<int>(
            q.trouble, [&] { return rr(l.range1, l.range2); },
            [&](const int& n) {
                return std::find(digits.begin(), digits.end(), n) == digits.end();
            }));
    }
    for (int x : digits) {
        int other = rr(l.range1, l.range2);
        q.optionsArr.push_back(std::to_string(tens ? 10 * x + other : 10 * other + x));
    }
    shuffleAndMark([&](const std::string& o) {
        int n = std::atoi(o.c_str());
        return (tens ? n / 10 : n % 10) == d;
    });
}

void Drawer::missingspell()
{
    const std::string w = notPrevious(l.arrayWord);
    q.ans = w;
    q.next = Voice{w, Folder::Game};
    // One position is blanked, not every copy of the letter: position 1 of "apple" gives "a_ple".
    // An empty word falls back to the letter "a", so three bricks can still be built.
    size_t p = w.empty() ? 0 : size_t(rr(0, double(w.size()) - 1));
    q.blanked = w;
    std::string missing = w.empty() ? std::string("a") : w.substr(p, 1);
    if (!w.empty()) q.blanked[p] = '_';
    line("Tap on the missing letter of the word " + q.blanked, q.blanked);
    q.instruction = "tap on the missing letter of the word...";
    q.optionsArr.push_back(missing);
    // These letters differ from the missing one but may still complete another word of the list;
    // isRight accepts that as well.
    for (int i = 0; i < 2; ++i) q.optionsArr.push_back(letterOtherThanOptions());
    shuffleAndMark([&](const std::string& o) { return o == missing; });
}

void Drawer::completetheword(int remaining)
{
    q.instruction = "tap on the correct letter";
    q.line = "Tap on the correct letter";
    q.slideIn = h.firstFlag;
    // A raised firstFlag starts a new word and is lowered here; later draws spell on with the word
    // kept in h. slideIn is read before that, so it is true for the first letter of a word alone.
    // The caller can't know the length of a word picked here, so remaining is replaced too.
    if (h.firstFlag) {
        h.firstFlag = false;
        h.word = pick(l.arrayWord);
        remaining = int(h.word.size());
    }
    q.ans = h.word;
    // The position follows from the letters still to come: "tiger" with 3 remaining gives 5 - 3 =
    // 2, the letter "g". The clamp holds the position within the word when the count is out of
    // step with it.
    size_t at = size_t(std::clamp(int(h.word.size()) - remaining, 0, int(h.word.size()) - 1));
    std::string needed = h.word.empty() ? std::string("a") : h.word.substr(at, 1);
    q.optionsArr.push_back(needed);
    for (int i = 0; i < 2; ++i) q.optionsArr.push_back(letterOtherThanOptions());
    shuffleAndMark([&](const std::string& o) { return o == needed; });
}

void Drawer::rhymingWord()
{
    const int groups = int(l.rhymes.size());
    // One group supplies the question and its answer and two more supply a wrong brick each.
    // Returning here avoids indexing groups that don't exist.
    if (groups < 3) {
        q.trouble = "fewer than three groups of rhymes";
        return;
    }
    std::vector<int> g{until<int>(
        q.trouble, [&] { return rr(1, groups); },
        [&](const int& n) { return std::to_string(n) != h.prev; })};
    h.prev = std::to_string(g[0]);
    for (int i = 0; i < 2; ++i) {
        g.push_back(until<int>(
            q.trouble, [&] { return rr(1, groups); },
            [&](const int& n) { return std::find(g.begin(), g.end(), n) == g.end(); }));
    }
    ShuffleArray(r, g);
    // Group numbers start at 1, hence the subtraction. After the shuffle the first number is the
    // group asked about and the other two give the wrong bricks.
    const auto& asked = l.rhymes[size_t(g[0] - 1)];
    int i = rr(0, double(asked.size()) - 1);
    // The word in the question and the word on the brick come from different places of one group,
    // so a group needs at least two entries.
    int j = until<int>(
        q.trouble, [&] { return rr(0, double(asked.size()) - 1); },
        [&](const int& n) { return n != i; });
    q.ans = asked[size_t(i)];
    const std::string& given = asked[size_t(j)];
    q.next = Voice{given, Folder::Game};
    line("Tap on the words which rhyme with " + given, given);
    q.instruction = "tap on the words which rhyme with..";
    q.optionsArr = {q.ans, pick(l.rhymes[size_t(g[1] - 1)]), pick(l.rhymes[size_t(g[2] - 1)])};
    shuffleAndMark([&](const std::string& o) { return o == q.ans; });
}

void Drawer::longShortVowel()
{
    const std::string& length = ques[size_t(rr(0, 1))];
    const std::string& vowel = ques[size_t(rr(2, 6))];
    const std::string said = length + " " + lowerCase(vowel);
    q.next = Voice{said, Folder::Shared};
    q.instruction = "tap on the word with a..long part1";
    line("Tap on the word with a " + said, said);
    // Two forms are built from the same draw: "longA" names the list, while "long a" is written
    // and spoken. The wrong bricks come from the list of the same vowel with the other length.
    q.ans = length + vowel;
    const auto& right = l.list(q.ans);
    const auto& other = l.list((length == "long" ? "short" : "long") + vowel);
    rightAndTwoOthers(right, other);
}

void Drawer::familiesOrBlends(bool last)
{
    auto part = [last](std::string_view w) { return std::string(last ? lastTwo(w) : firstTwo(w)); };
    q.optionsArr.push_back(notPrevious(l.FamiliesWordArr));
    for (int i = 0; i < 2; ++i) {
        // Each new word must have a part unlike those already on the bricks. That makes the later
        // choice free: whichever of the three parts is asked, one brick has it and the other two
        // don't.
        q.optionsArr.push_back(until<std::string>(
            q.trouble, [&] { return pick(l.FamiliesWordArr); },
            [&](const std::string& w) {
                return std::none_of(q.optionsArr.begin(), q.optionsArr.end(),
                                    [&](const std::string& o) { return part(o) == part(w); });
            }));
    }
    const std::string f = part(q.optionsArr[size_t(rr(0, 2))]);
    q.ans = f;
    q.next = Voice{lowerCase(f), Folder::Shared};
    if (last) {
        line("Tap on the word from the word family " + f, f);
        q.instruction = "tap on the word from the word family...";
    } else {
        line("Tap on the word which follows the blend " + f, f);
        q.instruction = "tap on the word which follows the blend...";
    }
    shuffleAndMark([&](const std::string& o) { return part(o) == f; });
}

void Drawer::homophone()
{
    auto first = [](std::string_view e) { return beforeFirst(e, '-'); };
    const std::string entry = notPrevious(l.FamiliesWordArr);
    // An entry is a pair joined by a dash. From "sea-see" the brick shows "sea" and the question
    // asks for the homophone of "see".
    const std::string answer = first(entry);
    const std::string given =
        entry.find('-') == std::string::npos ? std::string() : entry.substr(entry.find('-') + 1);
    q.ans = given;
    q.optionsArr.push_back(answer);
    for (int i = 0; i < 2; ++i) {
        q.optionsArr.push_back(until<std::string>(
            q.trouble, [&] { return first(pick(l.FamiliesWordArr)); },
            [&](const std::string& w) { return !taken(q.optionsArr, w); }));
    }
    q.next = Voice{given + "(h)", Folder::Game};
    line("Tap on the homophone of " + given, given);
    q.instruction = "tap on the homophone of";
    // The pair is rebuilt and looked up whole, so "sea" is right because "sea-see" is an entry.
    // The spelling and the order of the halves must match the list exactly.
    shuffleAndMark([&](const std::string& o) { return taken(l.FamiliesWordArr, o + "-" + given); });
}

void Drawer::kindOfWord(int firstKind, std::string_view noun)
{
    // firstKind is the start of a pair in commonProper: 0 for common and proper, 2 for singular
    // and plural. With 2, a draw of 3 asks for "plural" and takes the wrong bricks from
    // "singular".
    const int k = rr(firstKind, firstKind + 1);
    const std::string& kind = commonProper[size_t(k)];
    const std::string& otherKind = commonProper[size_t(k == firstKind ? k + 1 : k - 1)];
    q.instruction = fmt::format("tap on the {} {}", kind, noun);
    std::string text = fmt::format("Tap on the {} {}", kind, noun);
    // The noun is part of the key, but not the word.
    line(text, noun == "noun" ? fmt::format("{} noun", kind) : kind);
    if (noun != "noun") {
        int begin = characters("Tap on the ");
        q.coloured = {{begin, begin + characters(kind)}};
    }
    q.ans = kind;
    const auto& right = l.list(kind);
    const auto& other = l.list(otherKind);
    rightAndTwoOthers(right, other);
}

void Drawer::geography()
{
    const bool continents = is(a, "Continents");
    auto firstOf = [](std::string_view e) { return beforeFirst(e, '-'); };
    auto secondOf = [](std::string_view e) {
        size_t dash = e.find('-');
        return dash == std::string_view::npos ? std::string() : std::string(e.substr(dash + 1));
    };
    const std::string entry = notPrevious(l.arrayWord);
    q.ans = entry;
    const std::string p = firstOf(entry), s = secondOf(entry);
    q.next = Voice{p, Folder::Game};
    if (continents) {
        line("Tap on the country in " + p, p);
        q.instruction = "tap on the country in...";
    } else {
        line("Tap on the capital of " + p, p);
        q.instruction = "tap on the capital of..";
    }
    q.optionsArr.push_back(s);
    for (int i = 0; i < 2; ++i) {
        std::string e = until<std::string>(
            q.trouble, [&] { return pick(l.arrayWord); },
            [&](const std::string& e) {
                // For continents a differing country isn't enough: if "Asia-Japan" is asked,
                // "Asia-India" would put a second right brick on the row, so entries with the same
                // first half are refused. For capitals it suffices that the second halves differ.
                return !taken(q.optionsArr, secondOf(e)) && !(continents && firstOf(e) == p);
            });
        q.optionsArr.push_back(secondOf(e));
    }
    shuffleAndMark([&](const std::string& o) { return o == s; });
}

// Shapes, fractions, flags: a name of the list, not the previous, among two others.
void Drawer::named(std::string_view text, std::string_view phrase)
{
    const std::string n = notPrevious(l.arrayWord);
    q.ans = n;
    q.picture = n;
    q.instruction = std::string(phrase);
    // The table gives Shapes no picture, so the name has to be written and spoken. For flags and
    // fractions the picture is the question, and naming it would give the answer away.
    if (is(a, "Shapes")) {
        q.next = Voice{n, Folder::Game};
        line(std::string(text) + lowerCase(n), lowerCase(n));
    } else {
        q.line = std::string(text);
    }
    q.optionsArr.push_back(n);
    for (int i = 0; i < 2; ++i) q.optionsArr.push_back(distinct(l.arrayWord));
    shuffleAndMark([&](const std::string& o) { return o == n; });
}

void Drawer::stateofmatter()
{
    q.line = "Tap on the correct state of matter";
    q.instruction = "tap on the correct state of matter";
    q.optionsArr = states;
    ShuffleArray(r, q.optionsArr);
    // The bricks are the three states in shuffled order, so the draw chooses a position and
    // compares the state found there with the previous one. At most one of the three is ruled out.
    int i = until<int>(
        q.trouble, [&] { return rr(0, 2); },
        [&](const int& n) { return q.optionsArr[size_t(n)] != h.prev; });
    const std::string s = q.optionsArr[size_t(i)];
    h.prev = s;
    // ans holds the position of the right brick as text here, while rightAns and picture hold the
    // state itself; code reading ans can't treat it as a word for this activity.
    q.ans = std::to_string(i);
    q.picture = s;
    q.rightAns = s;
}

void Drawer::analogClock()
{
    q.optionsArr.push_back(notPrevious(l.arrayWord));
    for (int i = 0; i < 2; ++i) q.optionsArr.push_back(distinct(l.arrayWord));
    // The time shown on the clock is chosen among the bricks already drawn, which ensures that one
    // of them matches it, and the earlier distinctness tests that no other does.
    const std::string t = q.optionsArr[size_t(rr(0, 2))];
    q.ans = q.picture = t;
    q.line = "Jump on the correct time";
    q.instruction = "jump on the correct time";
    shuffleAndMark([&](const std::string& o) { return o == t; });
}

}  // namespace

std::span<const Activity> activities()
{
    return table;
}

// Returns -1 for a text without " + ", which can't be mistaken for a target of 1 or more. In "3 +
// 4" the separator starts at 1, so the second number is read from position 4, and the result is 7.
int sumOf(std::string_view text)
{
    size_t plus = text.find(" + ");
    if (plus == std::string_view::npos) return -1;
    return std::atoi(std::string(text.substr(0, plus)).c_str()) +
           std::atoi(std::string(text.substr(plus + 3)).c_str());
}

const std::vector<std::string>& Lists::list(std::string_view name) const
{
    static const std::vector<std::string> none;
    for (auto& [n, words] : named) {
        if (n == name) return words;
    }
    // An unknown name gives a shared empty list instead of failing, so a misspelt name surfaces
    // later as the trouble "a list is empty" when a word is picked.
    return none;
}

Lists listsOf(const Activity& a, const XmlElement& game)
{
    Lists l;
    // A missing child element reads as an empty attribute, so incomplete data gets through here
    // and is left for checkData to report.
    auto childAttr = [&](size_t i, std::string_view attr) {
        return i < game.children.size() ? game.children[i].attr(attr) : std::string();
    };
    const std::string options = childAttr(0, "OPTIONS");
    if (is(a, "number") || is(a, "oddEven") || is(a, "MoreLess") || is(a, "TensPlace")) {
        auto parts = splitAt(options, ',');
        // parts[0] is read without a test, so this relies on splitAt returning at least one part
        // even for empty text. Text that isn't a number becomes 0, as does a missing second limit.
        l.range1 = std::atoi(parts[0].c_str());
        l.range2 = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
    } else if (is(a, "rhymingWord")) {
        // Both the child's position and the attribute's number move with n: the seventh group is
        // OPTIONS07 of the child at index 6.
        for (size_t n = 1; n <= 19; ++n)
            l.rhymes.push_back(splitAt(childAttr(n - 1, fmt::format("OPTIONS{:02}", n)), ','));
    } else if (is(a, "LongShortVowel")) {
        for (size_t i = 0; i < vowelLists.size(); ++i)
            l.named.emplace_back(vowelLists[i], splitAt(childAttr(i, vowelAttributes[i]), ','));
    } else if (is(a, "Families") || is(a, "blends") || is(a, "Homophone")) {
        l.FamiliesWordArr = splitAt(childAttr(0, "word"), ',');
    } else if (is(a, "CommonProper")) {
        // The two lists sit in separate children, so their order in the XML matters as much as the
        // attribute names; the list names must equal the words in commonProper.
        l.named.emplace_back("common", splitAt(childAttr(0, "COMMON"), ','));
        l.named.emplace_back("proper", splitAt(childAttr(1, "PROPER"), ','));
    } else if (is(a, "Singular")) {
        l.named.emplace_back("singular", splitAt(childAttr(0, "Singular"), ','));
        l.named.emplace_back("plural", splitAt(childAttr(1, "Plural"), ','));
    } else if (is(a, "stateofmatter")) {
        l.arrayWord = states;
    } else if (!is(a, "flags")) {
        // For flags arrayWord stays empty here. It must be filled before drawing, or named can
        // only report trouble.
        l.arrayWord = splitAt(options, ',');
    }
    return l;
}

Question drawQuestion(const Activity& a, Random& r, const Lists& l, History& h, int remaining)
{
    // A new Drawer per call starts from an empty question, so nothing but h and the random source
    // carries over. A type that matches no branch returns that question as it is, with no bricks
    // and no trouble set.
    Drawer d{a, r, l, h, {}};
    const std::string_view t = a.type;
    if (t == "number")
        d.number();
    else if (t == "oddEven")
        d.oddEven();
    else if (t == "MoreLess")
        d.moreLess();
    else if (t == "TensPlace")
        d.tensPlace();
    else if (t == "missingspell")
        d.missingspell();
    else if (t == "completetheword")
        d.completetheword(remaining);
    else if (t == "rhymingWord")
        d.rhymingWord();
    else if (t == "LongShortVowel")
        d.longShortVowel();
    else if (t == "Families")
        d.familiesOrBlends(true);
    else if (t == "blends")
        d.familiesOrBlends(false);
    else if (t == "Homophone")
        d.homophone();
    else if (t == "Singular")
        d.kindOfWord(2, "word");
    else if (t == "CommonProper")
        d.kindOfWord(0, "noun");
    else if (t == "Continents" || t == "Capitals")
        d.geography();
    else if (t == "Shapes")
        d.named("Tap on the log with the shape: ", "tap on the log with the shape..");
    else if (t == "Fraction")
        d.named("Tap on the fraction shown in blue box",
                "tap on the fraction shown in the blue box");
    else if (t == "flags")
        d.named("Tap on the countries according to their flags",
                "tap on the countries according to their flags");
    else if (t == "stateofmatter")
        d.stateofmatter();
    else if (t == "AnalogClock")
        d.analogClock();
    return d.q;
}

int questionsOf(const Activity& a, int loop, const History& h)
{
    // completetheword has one question per letter and ignores loop. Its word is picked inside
    // drawQuestion, so the count fits a new word only once its first question has been drawn.
    int n = is(a, "completetheword") ? int(h.word.size()) : loop;
    return std::min(n, maxQuestions);
}

bool isRight(const Activity& a, const Question& q, const Lists& l, const History& h,
             std::string_view text, std::string* formed)
{
    // The tapped letter is put into the blank and the result looked up, rather than compared with
    // rightAns. For "_at" with "cat" and "bat" in the list, both c and b are right, and formed, if
    // given, receives the word made. The other activities leave formed untouched.
    if (is(a, "missingspell")) {
        std::string word = q.blanked;
        size_t at = word.find('_');
        if (at == std::string::npos || text.size() != 1) return false;
        word[at] = text[0];
        if (!taken(l.arrayWord, word)) return false;
        if (formed) *formed = word;
        return true;
    }
    (void)h;
    // A question that failed to find its answer has an empty rightAns; without the first test a
    // brick with empty text would count as right.
    return !q.rightAns.empty() && text == q.rightAns;
}

// Turns the text on a brick into the recordings for it, in playing order. An empty result means
// there is nothing to say, as for sums or a time that timeVoices can't split. Activities without a
// branch of their own use the lower-case text in the game's folder.
std::vector<Voice> answerVoices(const Activity& a, std::string_view text)
{
    const std::string_view t = a.type;
    if (t == "number") return {};
    if (t == "oddEven" || t == "MoreLess" || t == "TensPlace")
        return {{std::string(text), Folder::Shared}};
    if (t == "Fraction") return {{lowerCase(text), Folder::Shared}};
    if (t == "missingspell" || t == "completetheword") return {{upperCase(text), Folder::Shared}};
    if (t == "Homophone") return {{lowerCase(text) + "(h)", Folder::Game}};
    if (t == "AnalogClock") {
        auto [first, second] = timeVoices(text);
        if (first.empty()) return {};
        return {{first, Folder::Shared}, {second, Folder::Shared}};
    }
    return {{lowerCase(text), Folder::Game}};
}

// Lists the recordings an activity can call for. The phrases repeat by hand the instruction texts
// set in the Drawer methods, dots included, so a change there has to be made here too.
std::vector<Voice> possibleVoices(const Activity& a, const Lists& l)
{
    std::vector<Voice> out;
    auto add = [&](Voice v) {
        // Duplicates are dropped by comparing whole voices, so the same name in another folder
        // remains a separate entry, and the order of first mention is kept.
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(std::move(v));
    };
    auto game = [&](std::string_view s) { add({std::string(s), Folder::Game}); };
    auto shared = [&](std::string_view s) { add({std::string(s), Folder::Shared}); };
    auto answers = [&](const std::vector<std::string>& list) {
        for (auto& w : list)
            for (auto& v : answerVoices(a, w)) add(v);
    };
    const std::string_view t = a.type;
    if (t == "number") {
        game("jump on the sum that makes");
        for (int n = l.range1; n <= l.range2; ++n) shared(std::to_string(n));
    } else if (t == "oddEven") {
        game("tap on the odd number");
        game("tap on the even number");
        for (int n = l.range1; n <= l.range2; ++n) shared(std::to_string(n));
    } else if (t == "MoreLess") {
        game("jump on the number greater than..");
        game("jump on the number less than..");
        for (int n = l.range1; n <= l.range2; ++n) shared(std::to_string(n));
    } else if (t == "TensPlace") {
        game("tap on the number with..in the...place part1");
        game("in the tens place");
        game("in the ones place");
        for (int x = l.range1; x <= l.range2; ++x) {
            shared(std::to_string(x));
            // The question speaks a single digit and the bricks are two-digit numbers, so both are
            // listed. A range of 1 to 9 gives 9 digits and 81 numbers.
            for (int y = l.range1; y <= l.range2; ++y) shared(std::to_string(10 * x + y));
        }
    } else if (t == "missingspell") {
        game("tap on the missing letter of the word...");
        for (auto& w : l.arrayWord) game(lowerCase(w));
        // The whole alphabet is needed because wrong letters are drawn from a to z, whatever the
        // words contain.
        for (char c = 'A'; c <= 'Z'; ++c) shared(std::string(1, c));
    } else if (t == "completetheword") {
        game("tap on the correct letter");
        for (auto& w : l.arrayWord) game(w);
        for (char c = 'A'; c <= 'Z'; ++c) shared(std::string(1, c));
        for (auto& w : l.arrayWord)
            for (char c : w) shared(upperCase(std::string(1, c)));
    } else if (t == "rhymingWord") {
        game("tap on the words which rhyme with..");
        for (auto& g : l.rhymes) answers(g);
    } else if (t == "LongShortVowel") {
        game("tap on the word with a..long part1");
        for (auto& length : {"long", "short"})
            for (auto& v : {"a", "e", "i", "o", "u"}) shared(fmt::format("{} {}", length, v));
        for (auto& [name, words] : l.named) answers(words);
    } else if (t == "Families" || t == "blends") {
        game(t == "Families" ? "tap on the word from the word family..."
                             : "tap on the word which follows the blend...");
        for (auto& w : l.FamiliesWordArr) {
            shared(lowerCase(t == "Families" ? lastTwo(w) : firstTwo(w)));
            game(lowerCase(w));
        }
    } else if (t == "Homophone") {
        game("tap on the homophone of");
        for (auto& e : l.FamiliesWordArr) {
            // Both halves of a pair are needed: the first is spoken for the brick, the second
            // belongs to the question. The "(h)" ending must agree with the one in homophone and
            // answerVoices.
            game(lowerCase(beforeFirst(e, '-')) + "(h)");
            if (size_t dash = e.find('-'); dash != std::string::npos)
                game(lowerCase(e.substr(dash + 1)) + "(h)");
        }
    } else if (t == "Singular" || t == "CommonProper") {
        const bool s = t == "Singular";
        game(s ? "tap on the singular word" : "tap on the common noun");
        game(s ? "tap on the plural word" : "tap on the proper noun");
        for (auto& [name, words] : l.named) answers(words);
    } else if (t == "Continents" || t == "Capitals") {
        game(t == "Continents" ? "tap on the country in..." : "tap on the capital of..");
        for (auto& e : l.arrayWord) {
            game(lowerCase(beforeFirst(e, '-')));
            if (size_t dash = e.find('-'); dash != std::string::npos)
                game(lowerCase(e.substr(dash + 1)));
        }
    } else if (t == "Shapes") {
        game("tap on the log with the shape..");
        answers(l.arrayWord);
    } else if (t == "Fraction") {
        game("tap on the fraction shown in the blue box");
        answers(l.arrayWord);
    } else if (t == "flags") {
        game("tap on the countries according to their flags");
        answers(l.arrayWord);
    } else if (t == "stateofmatter") {
        game("tap on the correct state of matter");
        answers(l.arrayWord);
    } else if (t == "AnalogClock") {
        game("jump on the correct time");
        answers(l.arrayWord);
    }
    return out;
}

// Collects the reasons why the draws could fail, going on after the first so that one run shows
// them together. An empty result means that no test here objected.
std::vector<std::string> checkData(const Activity& a, const Lists& l, int loop)
{
    std::vector<std::string> out;
    auto need = [&](bool ok, std::string why) {
        if (!ok) out.push_back(std::move(why));
    };
    const std::string_view t = a.type;
    // completetheword is exempt because its count comes from the word, not from LOOP. The message
    // spells out the limit, so it has to be edited along with maxQuestions.
    if (t != "completetheword") need(loop >= 1 && loop <= maxQuestions, "LOOP must be 1 to 10");
    // Takes its list by value since sorting, which unique needs to bring equal entries together,
    // would otherwise reorder the caller's data.
    auto distinctCount = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return size_t(std::unique(v.begin(), v.end()) - v.begin());
    };
    if (t == "number")
        need(l.range1 >= 1 && l.range2 >= 3 && l.range1 <= l.range2,
             "the range must start at 1 or more and reach 3 or more");
    if (t == "oddEven") {
        int odd = 0, even = 0;
        for (int n = std::max(l.range1, 0); n <= l.range2; ++n) ++(n % 2 ? odd : even);
        // Two of each parity cover both needs: two different wrong bricks, and an answer that
        // differs from the previous one.
        need(odd >= 2 && even >= 2, "the range needs two odd and two even numbers");
    }
    // With a span of 5, such as 1 to 6, "greater" can still draw c as 4 or 5 and so avoid the
    // previous number. A span of 4 would leave it a single value.
    if (t == "MoreLess") need(l.range2 - l.range1 >= 5, "the range must span at least 5");
    // tensPlace needs three different digits, and its division by 10 recovers the tens digit only
    // while every value stays below 10.
    if (t == "TensPlace")
        need(l.range1 >= 1 && l.range2 <= 9 && l.range2 - l.range1 >= 2,
             "the range must hold three digits from 1 to 9");
    if (t == "missingspell" || t == "completetheword") {
        // missingspell refuses to repeat the previous word and so needs two; completetheword picks
        // without that test and can do with one.
        need(distinctCount(l.arrayWord) >= 2 || t == "completetheword", "it needs two words");
        for (auto& w : l.arrayWord) {
            // In completetheword each letter takes one question, so a word longer than
            // maxQuestions could not be finished.
            need(!w.empty() && w.size() <= size_t(maxQuestions), "a word is empty or too long");
            need(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
                 "a word must be lower-case letters: " + w);
        }
    }
    if (t == "rhymingWord") {
        need(l.rhymes.size() == 19, "it needs nineteen groups of rhymes");
        for (auto& g : l.rhymes) need(distinctCount(g) >= 2, "a group of rhymes is too short");
        // A word in two groups would make a wrong brick rhyme too.
        std::vector<std::string> all;
        for (auto& g : l.rhymes) all.insert(all.end(), g.begin(), g.end());
        // Comparing with the full count also catches a word repeated inside a single group, not
        // just one shared by two groups.
        need(distinctCount(all) == all.size(), "a word stands in two groups of rhymes");
    }
    if (t == "LongShortVowel" || t == "Singular" || t == "CommonProper") {
        for (auto& [name, words] : l.named)
            need(distinctCount(words) >= 2 && !words[0].empty(),
                 "the list " + name + " is too short");
    }
    if (t == "Families" || t == "blends") {
        std::vector<std::string> parts;
        for (auto& w : l.FamiliesWordArr)
            parts.emplace_back(t == "Families" ? lastTwo(w) : firstTwo(w));
        // The count is of word parts, not words: ten words of one family would still leave the
        // draw without a second brick.
        need(distinctCount(parts) >= 3, "it needs three different families");
    }
    if (t == "Homophone") {
        std::vector<std::string> firsts;
        for (auto& e : l.FamiliesWordArr) {
            need(e.find('-') != std::string::npos, "an entry is no pair: " + e);
            firsts.push_back(beforeFirst(e, '-'));
        }
        need(distinctCount(firsts) >= 3, "it needs three pairs");
    }
    if (t == "Continents" || t == "Capitals") {
        for (auto& e : l.arrayWord)
            need(e.find('-') != std::string::npos, "an entry is no pair: " + e);
        need(distinctCount(l.arrayWord) >= 3, "it needs three entries");
    }
    if (t == "Continents") {
        for (auto& e : l.arrayWord) {
            int outside = 0;
            for (auto& o : l.arrayWord) outside += beforeFirst(o, '-') != beforeFirst(e, '-');
            // Both wrong bricks must come from other continents. Three entries for Asia and one
            // for Europe fail, because an Asian question finds just one entry outside.
            need(outside >= 2, "a continent needs two countries outside it");
        }
    }
    if (t == "Shapes" || t == "Fraction" || t == "AnalogClock")
        need(distinctCount(l.arrayWord) >= 3, "it needs three different entries");
    if (t == "AnalogClock") {
        for (auto& e : l.arrayWord)
            need(!timeVoices(e).first.empty(), "a time cannot be said: " + e);
    }
    return out;
}

}  // namespace rz::games::jumping
