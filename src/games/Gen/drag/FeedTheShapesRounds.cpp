/*
 * Holds the rules and data of the sorting game, apart from any screen. listsOf turns the options
 * into lists, drawRound picks labels and items from them as the activity's Pick says, and isRight
 * and answerVoice then work on the texts of that round. In category lists entry 0 is the header,
 * which doubles as the monster's label; the number activities read list 0 as a range instead.
 * History is the only state carried between rounds. checkData states the limits under which the
 * redraw loops can find a value, and possibleVoices walks the same lists to name the sound files.
 */
#include "games/Gen/drag/FeedTheShapesRounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/base/game_base.h"
#include "games/base/text_parts.h"

namespace rz::games::feed {

namespace {

constexpr std::string_view whistle = "CommonSounds/whistle/Whistle17.mp3";
constexpr std::string_view splash = "CommonSounds/water/WaterSplash4.mp3";

}  // namespace

// Rows are filled by position in the order of Activity's fields, so a new field must go into each
// row and into unknownActivity. The table is static, so a pointer to a row stays valid for the
// whole run. The noRepeat flag is read by drawTwoFromEach only; drawTwins and drawMoreLess avoid
// the previous value whatever it says. The closing number is a minimum for checkData: "LongShort"
// asks for 10 lists, yet a round uses two of them.
const std::vector<Activity>& activities()
{
    using P = Pick;
    using V = Voice;
    using C = Check;
    static const std::vector<Activity> table = {
        {"2D3DShapes", "Gr1Bg3.mp3", whistle, "sort the shapes correctly_Tovian.mp3",
         "Sort the shapes correctly", P::FirstTwo, true, true, V::Word, C::SameList, 2},
        {"foodScience", "Gr1Bg24.mp3", whistle,
         "sort the healthy and unhealthy food items_Tovian.mp3",
         "Sort the healthy and unhealthy food items", P::FirstTwo, true, true, V::Word, C::SameList,
         2},
        {"Recycling", "Gr1Bg3.mp3", whistle, "sort the objects correctly_Tovian.mp3",
         "Sort the objects correctly", P::AnyPairOf4, true, true, V::Word, C::SameList, 4},
        {"stateofmatter", "Gr1Bg3.mp3", whistle, "sort the states of matter_Tovian.mp3",
         "Sort the states of matter", P::AnyPairOf3, true, true, V::Word, C::SameList, 3},
        {"SortingWord", "Gr1Bg25.mp3", whistle, "sort the words correctly_Tovian.mp3",
         "Sort the words correctly", P::AnyPairOf3, true, false, V::Word, C::SameList, 3},
        {"CommonProper", "Gr1Bg3.mp3", whistle, "sort the common and proper nouns_Tovian.mp3",
         "Sort the common and proper nouns", P::FirstTwo, true, false, V::Word, C::SameList, 2},
        {"Singular", "Gr1Bg26.mp3", splash, "sort the singular and plural words_Tovian.mp3",
         "Sort the singular and plural words", P::FirstTwo, true, false, V::Word, C::SameList, 2},
        {"spelling", "Gr1Bg25.mp3", whistle, "sort the words correctly_Tovian.mp3",
         "Sort the words correctly", P::Twins, true, false, V::CorrectWord, C::SameList, 2},
        {"rhymingWord", "Gr1Bg20.mp3", whistle, "sort the rhyming words_Tovian.mp3",
         "Sort the rhyming words", P::TwoAtRandom, false, false, V::Word, C::SameList, 2},
        {"blends", "Gr1Bg25.mp3", whistle, "sort the words according to their blends_Tovian.mp3",
         "Sort the words according to their blends", P::TwoAtRandom, false, false, V::Word,
         C::SameList, 2},
        {"Family", "Gr1Bg24.mp3", whistle,
         "sort the words according to their word families_Tovian.mp3",
         "Sort the words according to their word families", P::TwoAtRandom, false, false, V::Word,
         C::SameList, 2},
        {"LongShort", "Gr1Bg3.mp3", whistle, "sort the words correctly_Tovian.mp3",
         "Sort the words correctly", P::TwoAtRandom, false, false, V::Word, C::SameList, 10},
        {"moreless", "Gr1Bg24.mp3", whistle, "compare the numbers and feed the monsters_Tovian.mp3",
         "Compare the numbers and feed the monsters", P::MoreLess, true, false, V::Number,
         C::MoreLess, 1},
        {"OddEven", "Gr1Bg25.mp3", whistle, "sort the numbers correctly_Tovian.mp3",
         "Sort the numbers correctly", P::OddEven, false, false, V::Number, C::OddEven, 1},
        {"RoundingOff", "Gr1Bg26.mp3", splash,
         "round off the numbers to their nearest tens_Tovian.mp3",
         "Round off the numbers to their nearest tens", P::Rounding, false, false, V::Number,
         C::Rounding, 1},
    };
    return table;
}

const Activity& unknownActivity()
{
    static const Activity a{
        "",          "Gr1Bg11.mp3",   whistle, "sort the words correctly_Tovian.mp3",
        "",          Pick::FirstTwo,  false,   false,
        Voice::Word, Check::SameList, 0};
    return a;
}

// The order of the options is kept, and it matters: categories, drawTwins and the number draws
// address lists by index.
Lists listsOf(const std::vector<std::string>& options)
{
    Lists out;
    for (auto& o : options) out.push_back(splitAt(o, ','));
    return out;
}

namespace {

// Text without leading digits gives 0. The copy into a string is needed because atoi wants a
// terminating null, which a string_view does not promise.
int number(std::string_view s)
{
    return std::atoi(std::string(s).c_str());
}

// An item of a category list: never its header, at entry 0.
const std::string& itemOf(Random& r, const std::vector<std::string>& list)
{
    // Both bounds are inclusive, so a list of four entries draws from 1 to 3. A list holding only
    // its header would ask for the range 1 to 0, hence the minimum length in checkData.
    return list[size_t(randomRange(r, 1, int(list.size()) - 1))];
}

// Callers say what to reject, and the test is turned round for drawUntil, which is told what to
// accept. Some value must remain that is not rejected. The lambdas that call itemOf return by
// value, so T is a string of its own and not a reference into the list.
template <typename Draw, typename Again>
auto redraw(Draw draw, Again again)
{
    using T = decltype(draw());
    return drawUntil<T>(draw, [&](const T& v) { return !again(v); });
}

// Compares whole strings exactly, so a difference in case or a stray space makes a word foreign to
// its list.
bool has(const std::vector<std::string>& list, std::string_view v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::pair<size_t, size_t> categories(const Activity& a, Random& r, const Lists& lists)
{
    static const std::pair<size_t, size_t> ofFour[] = {{0, 1}, {0, 2}, {0, 3},
                                                       {1, 2}, {1, 3}, {2, 3}};
    static const std::pair<size_t, size_t> ofThree[] = {{0, 1}, {1, 2}, {0, 2}};
    switch (a.pick) {
        case Pick::AnyPairOf4:
            return ofFour[randomRange(r, 0, 5)];
        case Pick::AnyPairOf3:
            return ofThree[randomRange(r, 0, 2)];
        case Pick::TwoAtRandom: {
            int n = int(lists.size());
            size_t first = size_t(randomRange(r, 0, n - 1));
            // Needs at least two lists, since with one each draw would equal the first.
            size_t second = redraw([&] { return size_t(randomRange(r, 0, n - 1)); },
                                   [&](size_t v) { return v == first; });
            return {first, second};
        }
        default:
            return {0, 1};
    }
}

void drawTwoFromEach(const Activity& a, Random& r, const Lists& lists, History& h, Round& round)
{
    auto [ia, ib] = categories(a, r, lists);
    const auto& A = lists.at(ia);
    const auto& B = lists.at(ib);
    // Only the first item is kept apart from the previous round; the second may repeat it. With
    // items apple and pear and apple as the previous one, the first is pear and the second apple,
    // so two items are enough. The previous item may also come from another list, and then it
    // rules nothing out.
    std::string i1 = a.noRepeat && h.prev
                         ? redraw([&] { return itemOf(r, A); },
                                  [&](const std::string& v) { return v == *h.prev; })
                         : itemOf(r, A);
    if (a.noRepeat) h.prev = i1;
    std::string i2 =
        redraw([&] { return itemOf(r, A); }, [&](const std::string& v) { return v == i1; });
    std::string i3 = itemOf(r, B);
    std::string i4 =
        redraw([&] { return itemOf(r, B); }, [&](const std::string& v) { return v == i3; });
    round.items = {i1, i2, i3, i4};
    // The lists are kept whole, header included, because isRight ties an item to a label by
    // finding both in the same list.
    round.listA = A;
    round.listB = B;
    round.labels = {A[0], B[0]};
}

// Draws positions rather than words, because the misspelling of a word stands at the same position
// in the other list. With {Right, cat, dog} and {Wrong, kat, dgo}, positions 1 and 2 give cat,
// dog, kat and dgo.
void drawTwins(Random& r, const Lists& lists, History& h, Round& round)
{
    const auto& right = lists.at(0);
    const auto& wrong = lists.at(1);
    auto position = [&] { return randomRange(r, 1, int(right.size()) - 1); };
    int i =
        h.prev ? redraw(position, [&](int p) { return right[size_t(p)] == *h.prev; }) : position();
    h.prev = right[size_t(i)];
    // Compares the words and not the positions, so a word entered twice could not fill both
    // places.
    int j = redraw(position, [&](int p) { return right[size_t(p)] == right[size_t(i)]; });
    round.items = {right[size_t(i)], right[size_t(j)], wrong.at(size_t(i)), wrong.at(size_t(j))};
    round.correct = right;
    round.listA = right;
    round.listB = wrong;
    round.labels = {right[0], wrong[0]};
}

void drawMoreLess(Random& r, const Lists& lists, History& h, Round& round)
{
    int lo = number(lists.at(0).at(0)), hi = number(lists.at(0).at(1));
    auto draw = [&] { return randomRange(r, lo, hi); };
    int n = h.prev ? redraw(draw, [&](int v) { return std::to_string(v) == *h.prev; }) : draw();
    h.prev = std::to_string(n);
    // The sign and the number form one text that isRight takes apart again, so both places must
    // agree on the format.
    round.labels = {fmt::format(">{}", n), fmt::format("<{}", n)};
    auto fresh = [&](int from, int to) {
        // Checking against the items drawn so far keeps the four numbers different.
        int v = redraw([&] { return randomRange(r, from, to); },
                       [&](int x) { return ChkIsNumPresent(std::to_string(x), round.items); });
        round.items.push_back(std::to_string(v));
    };
    // Two different numbers are needed on each side of n. With n = 3 only 1 and 2 lie below, and
    // with n = 98 only 99 and 100 above, which is where checkData gets its limits. The number n
    // itself is never an item, as it would be wrong on both monsters.
    fresh(1, n - 1);
    fresh(1, n - 1);
    fresh(n + 1, 100);
    fresh(n + 1, 100);
}

void drawOddEven(Random& r, const Lists& lists, Round& round)
{
    int lo = number(lists.at(0).at(0)), hi = number(lists.at(0).at(1));
    round.labels = {"Odd", "Even"};
    auto fresh = [&](int remainder) {
        int v =
            redraw([&] { return randomRange(r, lo, hi); },
                   [&](int x) {
                       // In C++ the remainder of a negative odd number is -1, which matches
                       // neither 0 nor 1, so the range must not go below zero.
                       return x % 2 != remainder || ChkIsNumPresent(std::to_string(x), round.items);
                   });
        round.items.push_back(std::to_string(v));
    };
    fresh(0);
    fresh(0);
    fresh(1);
    fresh(1);
}

void drawRounding(Random& r, const Lists& lists, Round& round)
{
    // The range counts tens, not units: 1 to 9 stands for the labels 10 to 90.
    int lo = number(lists.at(0).at(0)), hi = number(lists.at(0).at(1));
    int t1 = randomRange(r, lo, hi);
    int t2 = redraw([&] { return randomRange(r, lo, hi); }, [&](int v) { return v == t1; });
    round.labels = {std::to_string(10 * t1), std::to_string(10 * t2)};
    // Offsets from -5 to +4 keep each item within reach of its own ten: for t1 = 4 the items come
    // from 41 to 44 and from 35 to 39, and all round to 40. A neighbouring ten of 50 covers 45 to
    // 54, so no number can fit both. The offset is never 0, so the label itself is not an item.
    round.items = {std::to_string(10 * t1 + randomRange(r, 1, 4)),
                   std::to_string(10 * t2 + randomRange(r, 1, 4)),
                   std::to_string(10 * t1 - randomRange(r, 1, 5)),
                   std::to_string(10 * t2 - randomRange(r, 1, 5))};
}

}  // namespace

Round drawRound(const Activity& a, Random& r, const Lists& lists, History& h)
{
    Round round;
    switch (a.pick) {
        case Pick::FirstTwo:
        case Pick::AnyPairOf4:
        case Pick::AnyPairOf3:
        case Pick::TwoAtRandom:
            drawTwoFromEach(a, r, lists, h, round);
            break;
        case Pick::Twins:
            drawTwins(r, lists, h, round);
            break;
        case Pick::MoreLess:
            drawMoreLess(r, lists, h, round);
            break;
        case Pick::OddEven:
            drawOddEven(r, lists, round);
            break;
        case Pick::Rounding:
            drawRounding(r, lists, round);
            break;
    }
    // Items and labels are shuffled separately, so a position says nothing about which belong
    // together; isRight has to go by the texts.
    ShuffleArray(r, round.items);
    ShuffleArray(r, round.labels);
    return round;
}

bool isRight(const Activity& a, const Round& round, std::string_view item, std::string_view label)
{
    int n = number(item);
    switch (a.check) {
        case Check::SameList:
            // The label is a list's header and so is found in that list like any item. A word
            // standing in both lists would be right on either monster, which checkData reports.
            return (has(round.listA, item) && has(round.listA, label)) ||
                   (has(round.listB, item) && has(round.listB, label));
        case Check::MoreLess:
            // The number is read from just after the sign: for ">20", 25 is right and 20 is not,
            // since both comparisons are strict.
            if (size_t at = label.find('>'); at != std::string_view::npos)
                return n > number(label.substr(at + 1));
            if (size_t at = label.find('<'); at != std::string_view::npos)
                return n < number(label.substr(at + 1));
            return false;
        case Check::OddEven:
            if (label.find("Odd") != std::string_view::npos) return n % 2 != 0;
            if (label.find("Even") != std::string_view::npos) return n % 2 == 0;
            return false;
        case Check::Rounding: {
            // Halves go up: 35 has the last digit 5 and becomes ceil(3.5) * 10 = 40, while 44 is
            // cut by integer division to 4 * 10 = 40.
            int rounded = n % 10 >= 5 ? int(std::ceil(n / 10.0)) * 10 : n / 10 * 10;
            return rounded == number(label);
        }
    }
    return false;
}

std::optional<AnswerVoice> answerVoice(const Activity& a, const Round& round, std::string_view item)
{
    switch (a.voice) {
        case Voice::CorrectWord:
            // A misspelled item can be sorted correctly but must not be spoken, so it yields no
            // voice; fn_RightAns then plays only the right sound.
            if (!has(round.correct, item)) return std::nullopt;
            [[fallthrough]];
        case Voice::Word:
            return AnswerVoice{voiceFile(lowerCase(item)), false};
        case Voice::Number:
            // The flag tells the caller which folder to resolve the name against: appFile for
            // shared voices, soundFolderFile for the others.
            return AnswerVoice{std::string(sounds::sharedVoices) + voiceFile(item), true};
    }
    return std::nullopt;
}

namespace {
// The lists whose items a round can show.
std::vector<size_t> listsInUse(const Activity& a, const Lists& lists)
{
    size_t n = 0;
    switch (a.pick) {
        case Pick::FirstTwo:
            n = 2;
            break;
        case Pick::Twins:
            n = 1;  // the misspellings are not voiced
            break;
        case Pick::AnyPairOf4:
            n = 4;
            break;
        case Pick::AnyPairOf3:
            n = 3;
            break;
        case Pick::TwoAtRandom:
            n = lists.size();
            break;
        default:
            // The number activities use no word lists here; possibleVoices builds their voices
            // from the range instead.
            n = 0;
    }
    std::vector<size_t> out;
    // The smaller of the two counts keeps the indexes valid when the data has fewer lists than the
    // activity expects.
    for (size_t i = 0; i < std::min(n, lists.size()); ++i) out.push_back(i);
    return out;
}
}  // namespace

std::vector<AnswerVoice> possibleVoices(const Activity& a, const Lists& lists)
{
    std::vector<AnswerVoice> out;
    Round all;
    for (size_t i : listsInUse(a, lists)) {
        for (size_t k = 1; k < lists[i].size(); ++k) {
            // The word is entered as correct before the call, so answerVoice returns a value for
            // CorrectWord too and the dereference below holds. Entry 0 is left out because a
            // header is never drawn as an item.
            all.correct.push_back(lists[i][k]);
            out.push_back(*answerVoice(a, all, lists[i][k]));
        }
    }
    if (a.voice == Voice::Number && !lists.empty() && lists[0].size() >= 2) {
        int lo = number(lists[0][0]), hi = number(lists[0][1]);
        // For MoreLess the range limits only the number on the label, while the items run from 1
        // to 100.
        if (a.pick == Pick::MoreLess) lo = 1, hi = 100;
        // A range of 1 to 9 gives 5 to 94, the lowest and highest items drawRounding can make. The
        // tens in between are listed too, although no round shows them.
        if (a.pick == Pick::Rounding) lo = 10 * lo - 5, hi = 10 * hi + 4;
        for (int v = lo; v <= hi; ++v) out.push_back(*answerVoice(a, all, std::to_string(v)));
    }
    return out;
}

std::vector<std::string> checkData(const Activity& a, const Lists& lists, const Meanings& also)
{
    std::vector<std::string> out;
    // Returns at once, because the checks below index the first lists without looking at their
    // number.
    if (int(lists.size()) < a.lists) {
        out.push_back(fmt::format("{} needs at least {} lists", a.type, a.lists));
        return out;
    }
    if (a.check == Check::SameList) {
        std::map<std::string, size_t> home;
        for (size_t i = 0; i < lists.size(); ++i) {
            auto& l = lists[i];
            // Three entries are the least that works, as each category supplies two different
            // items besides its header.
            if (l.size() < 3)
                out.push_back(fmt::format("list {} needs its header and two items at least", i));
            std::set<std::string> own;
            for (size_t k = 0; k < l.size(); ++k) {
                if (!own.insert(l[k]).second)
                    out.push_back(fmt::format("list {} holds {} twice", i, l[k]));
                // emplace leaves an earlier entry alone, so the second field names the first list
                // the word was seen in. A repeat within one list therefore passes this test and is
                // reported only by the one above. Headers are included, since an item equal to
                // another list's header would also match there.
                auto [it, fresh] = home.emplace(l[k], i);
                if (!fresh && it->second != i)
                    out.push_back(fmt::format("{} stands in lists {} and {}", l[k], it->second, i));
            }
        }
        // An item that also is another list's category would be right on both monsters.
        for (size_t i = 0; i < lists.size(); ++i) {
            for (size_t k = 1; k < lists[i].size(); ++k) {
                for (size_t j = 0; j < lists.size(); ++j) {
                    if (j != i && !lists[j].empty() && also.alsoIs(lists[i][k], lists[j][0]))
                        out.push_back(
                            fmt::format("{} of list {} is also {}", lists[i][k], i, lists[j][0]));
                }
            }
        }
        if (a.pick == Pick::Twins) {
            // drawTwins reads both lists at the same position, so a shorter second list would make
            // its at() throw.
            if (lists[0].size() != lists[1].size())
                out.push_back("the misspellings must match the words entry for entry");
        }
        return out;
    }
    auto& range = lists[0];
    if (range.size() != 2) return {"the first list must be a range of two numbers"};
    int lo = number(range[0]), hi = number(range[1]);
    int highestVoice = 120;  // the shared voices say the numbers up to it
    switch (a.check) {
        case Check::MoreLess:
            // The minimum must be below the maximum because each round's number has to differ from
            // the previous one, which takes at least two values. No voice check is needed, as the
            // items end at 100.
            if (!(3 <= lo && lo < hi && hi <= 98))
                out.push_back("moreless needs 3 <= min < max <= 98");
            break;
        case Check::OddEven: {
            int evens = 0, odds = 0;
            for (int v = lo; v <= hi; ++v) (v % 2 ? odds : evens)++;
            // The range 1 to 4 is just enough, with 2 and 4 against 1 and 3; 1 to 3 has only one
            // even number.
            if (lo < 0 || evens < 2 || odds < 2)
                out.push_back("OddEven needs min >= 0 and two even and two odd numbers");
            if (hi > highestVoice) out.push_back("the numbers must stay within the shared voices");
            break;
        }
        case Check::Rounding:
            // Two different tens are needed, so the range must hold two values. Starting at 1
            // keeps the lowest item at 5; from 0 the items would go below zero.
            if (!(1 <= lo && lo < hi)) out.push_back("RoundingOff needs 1 <= min < max");
            // The highest item is four above the last ten: a maximum of 11 gives 114 and passes,
            // while 12 gives 124 and is reported.
            if (10 * hi + 4 > highestVoice)
                out.push_back("the numbers must stay within the shared voices");
            break;
        default:
            break;
    }
    return out;
}

}  // namespace rz::games::feed
