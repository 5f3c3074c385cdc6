/*
 * Turns one question and its Setting into what the fishing scene acts on: the panel text, the
 * verdict on a fish, the end of the question and the voices to play. The mechanic picks how a
 * question is asked and judged, the variant picks music, cheers and most instructions, and a few
 * functions look at both. No changing state is kept here, so the caller holds the score, the count
 * of pulled fishes and the letter index and passes them in. everyVoice and checkData run the same
 * judging and voice functions over all questions, so a change to a rule reaches them too.
 */
#include "games/Gen/falling/fishing_rules.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/base/arithmetic.h"
#include "games/base/helpers.h"
#include "games/base/text_parts.h"

namespace rz::games::fishing {

namespace {

// The two directions a RIGHTANS can name. They are compared exactly, so case and blanks count.
const std::string lesser = "Lesser than", greater = "Greater than";
const std::string zz = "CommonSounds/zz_Games/";

Voice own(std::string file)
{
    return {std::move(file), false};
}
Voice shared(std::string_view phrase)
{
    // A phrase "12" becomes "CommonSounds/zz_Games/12_Tovian.mp3", so the phrase must match the
    // file's name as it stands.
    return {zz + std::string(phrase) + "_Tovian.mp3", true};
}
Voice ownWord(std::string_view phrase)
{
    return own(std::string(phrase) + "_Tovian.mp3");
}

std::vector<std::string> twoRight(const Question& q)
{
    std::vector<std::string> e = splitAt(q.right, ',');
    // At most two words count as right. Taking the smaller size means the list is cut but never
    // padded with empty entries.
    e.resize(std::min<size_t>(e.size(), 2));
    return e;
}

// The prefix must end in a blank and the suffix begin with one, since the span takes in both.
// "What is 10 less than " has 21 characters, so with "40" the span is [20, 24): blank, 4, 0,
// blank.
Panel spanAround(std::string prefix, const std::string& number, std::string suffix)
{
    // From the blank that ends the fixed start to the blank after the number.
    int begin = int(prefix.size()) - 1;
    int end = int(prefix.size() + number.size()) + 1;
    return {prefix + number + suffix, begin, end};
}

}  // namespace

// Trims the text, then lets strtoll or strtod read it and accepts the result only if the reading
// stopped at the very end. " 12.9 " gives 12, "-0x0C" gives -12 and "12a" gives 0, so a caller
// can't tell unreadable text from a real 0.
int wholeNumber(std::string_view text)
{
    std::string s(text);
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    s = s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
    const char* b = s.c_str();
    char* e = nullptr;
    double v = 0;
    bool negative = !s.empty() && s[0] == '-';
    // The sign is set aside first so that "0x" is also recognised after a minus; the hexadecimal
    // branch puts it back at its end.
    std::string_view body = negative ? std::string_view(s).substr(1) : std::string_view(s);
    if (body.starts_with("0x") || body.starts_with("0X")) {
        std::string digits(body.substr(2));
        if (digits.empty()) return 0;
        v = double(std::strtoll(digits.c_str(), &e, 16));
        // Anything left unread refuses the whole text: "0x1.8" stops at the point and gives 0.
        if (*e != '\0') return 0;
        if (negative) v = -v;
    } else {
        v = std::strtod(b, &e);
        // strtod also reads "inf" and "nan", which have no whole number, hence the test for a
        // finite value.
        if (e == b || *e != '\0' || !std::isfinite(v)) return 0;
    }
    // Keeps the cast below within a 32-bit int, whose largest value is 2147483647.
    if (std::abs(v) > 2e9) return 0;
    return int(std::trunc(v));
}

int nearestTen(int n)
{
    // For 45 the last digit is 5, so 45 - 5 + 10 = 50; for 44 it is 4 and the result is 40.
    int d = n % 10;
    return n - d + (d >= 5 ? 10 : 0);
}

Mechanic mechanicOf(int gameNo)
{
    // The range is checked before the cast because the enum has values only for 0 to 7. Other
    // numbers become None, for which judge finds no fish right and complete stays false.
    return gameNo >= 1 && gameNo <= 7 ? Mechanic(gameNo) : Mechanic::None;
}

// checkData relies on the answer to choose which mismatch to report: too many options for these
// mechanics, too few for the others.
bool optionsOnFirstFishes(Mechanic m)
{
    return m == Mechanic::CompareOrPick || m == Mechanic::OneWord || m == Mechanic::TenMoreOrLess ||
           m == Mechanic::RoundToTen;
}

Setting settingOf(int gameNo, int variant, std::string textForm, std::string title, int shown)
{
    return {mechanicOf(gameNo), variant, std::move(textForm), std::move(title), shown};
}

Panel panelOf(const Setting& s, const Question& q)
{
    switch (s.mechanic) {
        case Mechanic::CompareOrPick:
            // Any text form but "4" is shown as a number comparison, and any RIGHTANS but "Lesser
            // than" as "greater".
            if (s.textForm != "4") {
                return spanAround(q.right == lesser ? "Fish the numbers less than "
                                                    : "Fish the numbers greater than ",
                                  q.text, " ?");
            }
            // Picking words shows its title and text just as OneWord does, so it shares that
            // branch.
            [[fallthrough]];
        case Mechanic::OneWord: {
            // Counts how many characters of the text are shown: -9 means all, other negative
            // values none, and the next line caps a count beyond the text. Title "Find ", text
            // "cat" and shown 2 give "Find ca" with the span [5, 7).
            size_t h = s.shown == -9 ? q.text.size() : size_t(std::max(0, s.shown));
            h = std::min(h, q.text.size());
            Panel p{s.title + q.text.substr(0, h), int(s.title.size()), int(s.title.size() + h)};
            if (h == 0) p.begin = p.end = 0;
            // The endings are added after the span is fixed, so they stay uncoloured.
            if (s.mechanic == Mechanic::CompareOrPick && s.variant == 6) p.text += " sound";
            if (s.mechanic == Mechanic::CompareOrPick && s.variant == 9) p.text += " fishes";
            return p;
        }
        case Mechanic::Spelling:
            return {"Complete the Spelling: "};
        case Mechanic::Equation:
            return {"Solve Equation: " + q.text};
        case Mechanic::ChooseExact:
            return {"Choose The Correct Ones ::" + q.text, 0, 5, 14540253};
        case Mechanic::TenMoreOrLess:
            return spanAround(q.right == lesser ? "What is 10 less than " : "What is 10 more than ",
                              q.text, " ?");
        case Mechanic::RoundToTen: {
            std::string prefix = "Round the number ";
            // Unlike spanAround, the span stops right after the number. The prefix has 17
            // characters, so "47" gives [16, 19).
            int begin = int(prefix.size()) - 1;
            return {prefix + q.text + " to the nearest 10", begin, begin + 1 + int(q.text.size())};
        }
        case Mechanic::None:
            break;
    }
    return {};
}

// Finds whether the fish is right and what it is worth. The two mechanics about tens give 2
// points, so a single catch reaches the 2 that complete asks for, while CompareOrPick gives 1 and
// needs two catches.
Judgement judge(const Setting& s, const Question& q, std::string_view fish, size_t letter)
{
    bool right = false;
    int score = 1;
    // Read for every mechanic, though only the number branches use them; words simply read as 0.
    int n = wholeNumber(q.text), c = wholeNumber(fish);
    switch (s.mechanic) {
        case Mechanic::CompareOrPick:
            if (s.textForm == "4") {
                // Either of the two right words will do, and case is ignored.
                for (auto& e : twoRight(q)) right = right || lowerCase(fish) == lowerCase(e);
            } else if (s.textForm == "2") {
                // Both comparisons are strict, so a fish with the question's own number is wrong
                // in either direction.
                right = (q.right == lesser && c < n) || (q.right == greater && c > n);
            }
            break;
        case Mechanic::OneWord:
            right = lowerCase(fish) == lowerCase(q.right);
            break;
        case Mechanic::Spelling:
            // The length is tested first, so a letter index past the end is just wrong and never
            // read. With "cat" and letter 1 only "a" is right; case matters here.
            right = letter < q.right.size() && fish == std::string_view(&q.right[letter], 1);
            break;
        case Mechanic::Equation:
            // Compared as numbers, so a fish "7.0" matches an answer "7".
            right = c == wholeNumber(q.right);
            break;
        case Mechanic::ChooseExact:
            right = fish == q.right;
            break;
        case Mechanic::TenMoreOrLess:
            // For the text "40", "Lesser than" accepts only 30 and "Greater than" only 50.
            right = (q.right == lesser && c == n - 10) || (q.right == greater && c == n + 10);
            score = 2;
            break;
        case Mechanic::RoundToTen:
            right = c == nearestTen(n);
            score = 2;
            break;
        case Mechanic::None:
            break;
    }
    return {right, right ? score : 0};
}

// Some mechanics finish on points and the others on the count of pulled fishes. Spelling wants one
// fish for each letter of the answer, so "cat" ends at 3.
bool complete(const Setting& s, const Question& q, int score, int pulled)
{
    switch (s.mechanic) {
        case Mechanic::CompareOrPick:
        case Mechanic::TenMoreOrLess:
        case Mechanic::RoundToTen:
            return score >= 2;
        case Mechanic::Spelling:
            return pulled >= int(q.right.size());
        case Mechanic::None:
            return false;
        // OneWord, Equation and ChooseExact end with the first right fish.
        default:
            return pulled >= 1;
    }
}

std::optional<Voice> catchVoice(const Setting& s, const Question& q, std::string_view fish)
{
    switch (s.mechanic) {
        case Mechanic::CompareOrPick:
            return s.textForm == "4" ? ownWord(fish) : shared(fish);
        case Mechanic::OneWord:
            // In variant 13 the answer is only the missing letter, so the whole word is spoken
            // instead.
            return ownWord(lowerCase(s.variant == 13 ? q.fullWord : q.right));
        case Mechanic::Spelling:
        case Mechanic::ChooseExact:
        case Mechanic::TenMoreOrLess:
            return shared(fish);
        case Mechanic::Equation:
            // Uses the answer's text, not the fish's, so the file stays the same when a fish
            // writes an equal number differently.
            return shared(q.right);
        default:
            return std::nullopt;
    }
}

// Looks the number up in a static table, so the pointer stays valid after the return; an unknown
// number gives nullptr, which callers must test.
const Variant* variantOf(int number)
{
    static const char* const boing = "CommonSounds/boing/Boing1.mp3";
    static const char* const wooHoo = "CommonSounds/emotions/WooHooCartoon4.mp3";
    static const char* const girl1 = "CommonSounds/laugh/LaughGirl1.mp3";
    static const char* const girl3 = "CommonSounds/laugh/LaughGirl3.mp3";
    static const char* const boy11 = "CommonSounds/laugh/LaughBoy11.mp3";
    // The two closing flags are cheerAtFirstPull and rowingInRightAns, in that order. Both are
    // bool, so swapping them would still compile.
    static const Variant variants[] = {
        {1, "Gr1Bg12.mp3", boing, boing, false, true},
        {2, "Gr1Bg6.mp3", wooHoo, wooHoo, true, false},
        {3, "Gr1Bg12.mp3", girl1, girl1, false, false},
        {4, "Gr1Bg7.mp3", boy11, boy11, false, false},
        {5, "Gr1Bg11.mp3", girl3, girl3, true, false},
        {6, "Gr1Bg7.mp3", girl3, girl3, true, false},
        {7, "Gr1Bg6.mp3", boing, boing, false, true},
        {8, "Gr1Bg18.mp3", wooHoo, wooHoo, true, false},
        {9, "Gr1Bg11.mp3", girl1, girl1, true, false},
        {10, "Gr1Bg7.mp3", boy11, boy11, true, false},
        {11, "Gr1Bg7.mp3", girl3, girl3, false, false},
        {12, "Gr1Bg6.mp3", girl3, girl3, false, false},
        {13, "Gr1Bg12.mp3", girl3, girl3, false, false},
        {14, "Gr1Bg6.mp3", wooHoo, girl3, false, false},
    };
    for (auto& v : variants) {
        if (v.number == number) return &v;
    }
    return nullptr;
}

std::optional<Voice> variantInstruction(int variant, const Question& q)
{
    // Gives no voice when RIGHTANS names neither direction.
    auto byComparison = [&](const char* less, const char* more) -> std::optional<Voice> {
        if (q.right == lesser) return own(less);
        if (q.right == greater) return own(more);
        return std::nullopt;
    };
    switch (variant) {
        case 1:
            // The runs of dots belong to the file names and differ from one to the next, so they
            // can't be made alike here alone.
            return byComparison("what is 10 less than.._Tovian.mp3",
                                "what is 10 more than..._Tovian.mp3");
        case 2:
            return byComparison("fish the numbers less than....._Tovian.mp3",
                                "fish the numbers greater than...._Tovian.mp3");
        case 3:
            return own("round the number.._Tovian.mp3");
        case 4:
            return own("fish the words with the blend..._Tovian.mp3");
        case 5:
            return own("fish the words which rhyme with.._Tovian.mp3");
        case 6:
            return own("fish the words which have the.._Tovian.mp3");
        case 7:
            return own(q.text == "common noun" ? "catch the common noun_Tovian.mp3"
                                               : "catch the proper noun_Tovian.mp3");
        case 8:
            return own(q.text == "plural words" ? "catch all the plural words_Tovian.mp3"
                                                : "catch all the singular words_Tovian.mp3");
        case 9:
            if (q.text == "present tense")
                return own("catch all the present tense fishes_Tovian.mp3");
            if (q.text == "future tense")
                return own("catch all the future tense fishes_Tovian.mp3");
            // Past tense is what any text other than the two above falls back to.
            return own("catch all the past tense fishes_Tovian.mp3");
        case 10:
            return own("fish the words from the word family.._Tovian.mp3");
        case 11:
            return own("catch the sight word.._Tovian.mp3");
        case 12:
            return own("catch all the prepositions_Tovian.mp3");
        case 13:
            return own("catch the missing letter of the word.._Tovian.mp3");
        case 14:
            return own("fish the countries which are in.._Tovian.mp3");
        default:
            return std::nullopt;
    }
}

// The tens mechanic chooses by direction without asking the variant. Number and word picking, and
// OneWord in variant 7, ask the variant and keep the earlier voice only if it names none. All
// others keep the earlier voice.
std::optional<Voice> instructionAtSetUp(const Setting& s, const Question& q,
                                        std::optional<Voice> before)
{
    if (s.mechanic == Mechanic::TenMoreOrLess) {
        return own(q.right == lesser ? "what is 10 less than.._Tovian.mp3"
                                     : "what is 10 more than..._Tovian.mp3");
    }
    if (s.mechanic == Mechanic::CompareOrPick ||
        (s.mechanic == Mechanic::OneWord && s.variant == 7)) {
        if (auto v = variantInstruction(s.variant, q)) return v;
    }
    return before;
}

std::optional<Voice> instructionAfterFirst(const Setting& s, const Question& q)
{
    // Only number comparisons have a replay voice of their own; none means there is no special
    // one.
    if (s.mechanic != Mechanic::CompareOrPick || s.textForm == "4") return std::nullopt;
    return own(q.right == lesser ? "fish the numbers less than....._Tovian.mp3"
                                 : "fish the numbers greater than...._Tovian.mp3");
}

// The list's order is the playing order: variant 3 with "47" says the number, then "to the nearest
// 10". Variants 7, 8, 9 and 12 add nothing, since their instruction already names what to catch.
std::vector<Voice> followUps(int variant, const Question& q)
{
    std::string lower = lowerCase(q.text);
    switch (variant) {
        case 1:
        case 2:
            return {shared(q.text)};
        case 3:
            return {shared(q.text), own("to the nearest 10_Tovian.mp3")};
        case 4:
        case 10:
            return {shared(lower)};
        case 5:
        case 11:
        case 14:
            return {ownWord(lower)};
        case 6:
            return {shared(lower), own("sound_Tovian.mp3")};
        case 13:
            return {ownWord(lowerCase(q.fullWord))};
        default:
            return {};
    }
}

const std::vector<std::string>& victoryNames()
{
    // The same twelve as the arithmetic games praise with.
    return arithmeticPraise;
}

bool winCheers(const Setting& s)
{
    switch (s.mechanic) {
        case Mechanic::Spelling:
        case Mechanic::Equation:
        case Mechanic::ChooseExact:
        case Mechanic::TenMoreOrLess:
            return true;
        default:
            // The other mechanics cheer only in these two variants.
            return s.variant == 9 || s.variant == 10;
    }
}

std::vector<Voice> everyVoice(const Setting& s, const std::vector<Question>& qs)
{
    std::vector<Voice> out;
    auto add = [&](const std::optional<Voice>& v) {
        // Compares both file and folder flag, and keeps voices in the order they are first met.
        if (v && std::find(out.begin(), out.end(), *v) == out.end()) out.push_back(*v);
    };
    for (auto& q : qs) {
        add(variantInstruction(s.variant, q));
        // Passes no earlier voice, so only voices that the rules themselves choose are listed.
        add(instructionAtSetUp(s, q, std::nullopt));
        add(instructionAfterFirst(s, q));
        for (auto& v : followUps(s.variant, q)) add(v);
        // The letter matters to Spelling alone; elsewhere the repeats are dropped by add. The
        // lower bound of 1 lets the options be judged once even when the answer is empty.
        for (size_t letter = 0; letter < std::max<size_t>(1, q.right.size()); ++letter) {
            for (auto& o : q.options) {
                if (judge(s, q, o, letter).right) add(catchVoice(s, q, o));
            }
        }
    }
    return out;
}

// Collects every message instead of stopping at the first, so one run shows all that an element
// needs changed.
std::vector<std::string> checkData(const Setting& s, const std::vector<Question>& qs, int loop,
                                   int fishes)
{
    std::vector<std::string> out;
    if (s.mechanic == Mechanic::None) out.push_back("GAMENO must be 1 to 7");
    if (!variantOf(s.variant)) out.push_back("COUNTGAMENO must be 1 to 14");
    if (s.mechanic == Mechanic::CompareOrPick && s.textForm != "4" && s.textForm != "2")
        out.push_back("GAMENOFORTEXT must be \"4\" or \"2\": with any other no fish is right");
    if (loop < 1 || loop > int(qs.size()))
        out.push_back("LOOP must be from 1 to the number of questions");
    for (auto& q : qs) {
        std::string where = fmt::format("question \"{}\"", q.text);
        bool first = optionsOnFirstFishes(s.mechanic);
        if (first && int(q.options.size()) > fishes)
            out.push_back(fmt::format("{}: more options than the {} fishes", where, fishes));
        if (!first && int(q.options.size()) < fishes)
            out.push_back(fmt::format("{}: fewer options than the {} fishes", where, fishes));
        // Only options that reach a fish are counted: with 4 fishes, a fifth option can't supply
        // the right answer.
        std::vector<std::string> shown(
            q.options.begin(),
            q.options.begin() + std::min<ptrdiff_t>(fishes, ptrdiff_t(q.options.size())));
        if (s.mechanic == Mechanic::Spelling) {
            for (size_t i = 0; i < q.right.size(); ++i) {
                std::string c(1, q.right[i]);
                // find gives the first place of a letter, so a later index means a repeat: in
                // "ball" the l at 3 is found at 2.
                if (q.right.find(q.right[i]) != i)
                    out.push_back(fmt::format("{}: the letter {} comes twice", where, c));
                if (std::find(shown.begin(), shown.end(), c) == shown.end())
                    out.push_back(fmt::format("{}: no fish shows {}", where, c));
            }
            // Each letter is right only in its turn, so the count of right and wrong fishes below
            // doesn't apply to spelling.
            continue;
        }
        int rights = 0, wrongs = 0;
        for (auto& o : shown) (judge(s, q, o).right ? rights : wrongs)++;
        int needed = s.mechanic == Mechanic::CompareOrPick ? 2 : 1;
        bool exact = s.mechanic == Mechanic::CompareOrPick && s.textForm == "4";
        // Words need exactly two right fishes, number comparisons two or more, the remaining
        // mechanics at least one.
        if (rights < needed || (exact && rights != needed))
            out.push_back(fmt::format("{}: {} right fishes, {} wanted", where, rights, needed));
        if (wrongs == 0) out.push_back(fmt::format("{}: no wrong fish", where));
        if (s.mechanic == Mechanic::CompareOrPick && s.textForm == "2" && q.right != lesser &&
            q.right != greater)
            out.push_back(fmt::format("{}: RIGHTANS must be Lesser than or Greater than", where));
        if (s.variant == 13 && q.fullWord.empty())
            out.push_back(fmt::format("{}: FULLANS is wanted", where));
    }
    return out;
}

}  // namespace rz::games::fishing
