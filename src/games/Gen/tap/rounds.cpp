/*
 * Draws the rounds of every activity in the table and checks whether its data can supply them. A
 * row points to a kind, which joins three functions: one draws a round, one lists what rounds can
 * ask and answer, one reports what the data lacks. drawRound, possibleVoices and checkData pass on
 * to them, so the three must agree within each kind. Draws go through Drawer, which writes options
 * and trouble into the round, while History carries from round to round what was asked. Outside
 * the picture charts, the first entry of optionArray is the right value.
 */
#include "games/Gen/tap/rounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "games/base/game_base.h"
#include "games/base/text_parts.h"

namespace rz::games::tap {

namespace {

// Whether v is alike, in the sense of test, to any value already taken. With nothing taken it is
// false, so a first draw passes.
bool clashes(Apart test, std::string_view v, const std::vector<std::string>& taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](auto& t) { return alike(test, v, t); });
}

// The draws' random choices. A redraw that the data cannot satisfy is not retried for ever: after
// a bounded number of tries the first acceptable candidate in order is taken; when there is none,
// the first that is at least not `taken` exactly, else the last draw, and the round notes its
// trouble.
class Drawer
{
  public:
    // The drawer keeps references to the random source, the round and the data's meanings, so it
    // must not outlive them; each draw keeps it beside its own round.
    Drawer(Random& r, Round& round, const Data& d) : r_(r), round_(round), also_(d.also) {}

    // Both ends are included: pick passes size - 1 for the last value, and range(0, 1) serves as a
    // coin toss.
    int range(int lo, int hi) { return randomRange(r_, lo, hi); }

    // The values before from are skipped, such as a group's name at 0. ok says whether a candidate
    // will do, while taken matters only in the last fallback, so a caller that needs values apart
    // must say so in ok as well.
    template <typename Ok>
    std::string pick(const std::vector<std::string>& list, size_t from, Ok ok,
                     std::string_view what, const std::vector<std::string>& taken = {})
    {
        // An empty list, or a group holding just its name when from is 1, gives an empty string
        // and a note instead of an invalid index.
        if (list.size() <= from) {
            note(fmt::format("{}: nothing to draw from", what));
            return {};
        }
        auto draw = [&] { return list[size_t(range(int(from), int(list.size()) - 1))]; };
        std::string v = drawUntil<std::string>(draw, ok);
        // drawUntil stops after a bounded number of tries, so its value may still be unfit and is
        // tested again; the loop below then goes through the candidates in order.
        if (ok(v)) return v;
        for (size_t i = from; i < list.size(); ++i) {
            if (ok(list[i])) return list[i];
        }
        // Two options that show the same value would both be right.
        for (size_t i = from; i < list.size() && clashes(Apart::Exact, v, taken); ++i) {
            // The loop ends as soon as v is not among the taken ones: with cat taken and v cat, a
            // list of cat, hat, dog yields hat. With nothing taken it does not run and the last
            // draw stands.
            if (!clashes(Apart::Exact, list[i], taken)) v = list[i];
        }
        note(fmt::format("{}: no value fits, took {}", what, v));
        return v;
    }
    std::string any(const std::vector<std::string>& list, size_t from = 0)
    {
        return pick(
            list, from, [](const std::string&) { return true; }, "a value");
    }
    std::string anyMember(const std::vector<std::string>& group) { return any(group, 1); }
    // Drawn again once when it repeats the previous round's.
    std::string onceNew(const std::vector<std::string>& list, size_t from, const std::string& prev)
    {
        std::string v = any(list, from);
        // The second draw is kept whatever it is, so a repeat stays possible and a list of one
        // value causes no trouble note.
        return v == prev ? any(list, from) : v;
    }
    // Stricter than onceNew: a repeat is returned only when the list holds nothing else, and then
    // with a note. An empty prev rules out nothing but an empty value.
    std::string untilNew(const std::vector<std::string>& list, size_t from, const std::string& prev)
    {
        return pick(
            list, from, [&](const std::string& v) { return v != prev; }, "a new value");
    }
    // Adds `n` values of list[from..], each apart from the options already chosen and none that
    // also is the right one.
    void more(const std::vector<std::string>& list, size_t from, int n, Apart test)
    {
        for (int i = 0; i < n; ++i) {
            round_.optionArray.push_back(pick(
                list, from,
                [&](const std::string& v) {
                    // optionArray grows with each push, so each pick is also held apart from those
                    // of the earlier turns. alsoRight reads its first entry, which is why the
                    // right value must be pushed before more is called.
                    return !clashes(test, v, round_.optionArray) && !alsoRight(v);
                },
                "another option", round_.optionArray));
        }
    }
    // A wrong option from list[from..] that neither also is the right option nor any of `asked`.
    std::string wrong(const std::vector<std::string>& list, size_t from,
                      const std::vector<std::string>& asked = {})
    {
        return pick(
            list, from,
            [&](const std::string& v) {
                // asked holds what the question names, which need not be an option: a group's name
                // or the word to rhyme with. A value that also is that would be a second right
                // answer.
                return !alsoRight(v) && std::none_of(asked.begin(), asked.end(),
                                                     [&](auto& q) { return also_.alsoIs(v, q); });
            },
            "a wrong option");
    }
    // False while no option is chosen; after that it compares with the first one, the entry the
    // others must stay apart from.
    bool alsoRight(const std::string& v) const
    {
        return !round_.optionArray.empty() && also_.alsoIs(v, round_.optionArray[0]);
    }
    const Meanings& also() const { return also_; }
    // Adds n whole numbers from lo to hi, both included, that are not yet options. The right value
    // may lie outside the range: for 20 to 40 with 10 as the right one, none of the 21 numbers is
    // ruled out as its equal.
    void moreNumbers(int lo, int hi, int n)
    {
        std::vector<std::string> all;
        for (int v = lo; v <= hi; ++v) all.push_back(std::to_string(v));
        more(all, 0, n, Apart::Exact);
    }
    // `n` different positions of `count` groups, in the order drawn.
    std::vector<size_t> groups(size_t count, size_t n)
    {
        // Positions are kept as strings so that pick can draw them like any other value.
        std::vector<std::string> positions;
        for (size_t i = 0; i < count; ++i) positions.push_back(std::to_string(i));
        std::vector<std::string> chosen;
        for (size_t i = 0; i < n; ++i) {
            // With fewer groups than n, pick finds none left and repeats one, leaving a note in
            // the round.
            chosen.push_back(pick(
                positions, 0,
                [&](const std::string& v) { return !clashes(Apart::Exact, v, chosen); },
                "another group"));
        }
        std::vector<size_t> out;
        // An empty string comes back when there are no groups at all; position 0 then leads list
        // to its empty list.
        for (auto& c : chosen) out.push_back(c.empty() ? 0 : size_t(std::stoul(c)));
        return out;
    }
    // Several troubles of one round end up in one text, joined by semicolons, which the game
    // reports as a single problem.
    void note(std::string why)
    {
        if (!round_.trouble.empty()) round_.trouble += "; ";
        round_.trouble += why;
    }
    Random& random() { return r_; }

  private:
    Random& r_;
    Round& round_;
    const Meanings& also_;
};

// An index past the last list gives a shared empty list. It is static, so callers may keep the
// reference, and a draw on it ends in pick's empty result rather than out of bounds.
const std::vector<std::string>& list(const Data& d, size_t i)
{
    static const std::vector<std::string> none;
    return i < d.lists.size() ? d.lists[i] : none;
}

// A group's first value names it; the values after it are its members.
std::string headerOf(const std::vector<std::string>& group)
{
    return group.empty() ? std::string() : group[0];
}

// True when the shown member also is one of the wrong options, the groups' names offered beside
// its own: a penguin among "fish" and "meat".
bool alsoAnOption(const Meanings& also, const std::string& member, const Round& round)
{
    // The search starts at the second entry, the first being the name of the member's own group.
    // The options must be filled in already, as begin() + 1 needs at least one.
    return std::any_of(round.optionArray.begin() + 1, round.optionArray.end(),
                       [&](auto& o) { return also.alsoIs(member, o); });
}

// `n` different groups, the asked one first. The same group twice in a row teaches less, so one
// headed `previous` is drawn again where the data allows.
std::vector<size_t> groupsAfter(Drawer& dr, const Data& d, size_t n, const std::string& previous)
{
    std::vector<size_t> g;
    // Twenty tries at most: where all groups carry the previous name no try would ever differ, and
    // the last one is then used.
    for (int i = 0; i < 20; ++i) {
        g = dr.groups(d.lists.size(), n);
        // An empty first group has no name to compare, so it ends the search too.
        if (list(d, g[0]).empty() || list(d, g[0])[0] != previous) break;
    }
    return g;
}

// A value of the asked group from `from` on, other than `asked` itself, then one of each other
// group.
void oneOfEachGroup(Drawer& dr, Round& round, const Data& d, const std::vector<size_t>& g,
                    size_t from, const std::string& asked, std::string_view what)
{
    // In rhymes the asked word stands in the group itself and must be refused: cat asked of cat,
    // hat, bat leaves hat or bat.
    round.optionArray.push_back(dr.pick(
        list(d, g[0]), from, [&](const std::string& v) { return v != asked; }, what));
    // One wrong value comes from each further group; asked is passed on so that none of them also
    // answers the question.
    for (size_t k = 1; k < g.size(); ++k)
        round.optionArray.push_back(dr.wrong(list(d, g[k]), from, {asked}));
}

// The instruction written in the activity's row. Kinds that choose their instruction in the draw
// have rows with an empty text and do not call this.
Voice fixed(const Activity& a)
{
    return {std::string(a.instruction), Folder::Game};
}

void add(std::vector<std::string>& out, const std::vector<std::string>& values)
{
    out.insert(out.end(), values.begin(), values.end());
}

// --- Checks shared by the kinds ---

int distinctBy(Apart test, const std::vector<std::string>& values)
{
    // Keeps the first of each set of alike values and counts those: by their last two characters
    // cat, hat and dog make two, "at" and "og".
    std::vector<std::string> kept;
    for (auto& v : values) {
        if (!clashes(test, v, kept)) kept.push_back(v);
    }
    return int(kept.size());
}

// Nothing is said when there are enough. Otherwise one line names the rule that told them apart,
// so five words that start with only two blends are reported as 2 values with different first two
// letters.
void needDistinct(std::vector<std::string>& out, std::string_view what,
                  const std::vector<std::string>& values, Apart test, int n)
{
    int have = distinctBy(test, values);
    if (have >= n) return;
    const char* how = test == Apart::LastTwo    ? " with different last two characters"
                      : test == Apart::FirstTwo ? " with different first two letters"
                                                : " different";
    out.push_back(fmt::format("{} holds {} values{}, and a round needs {}", what, have, how, n));
}

// Reports too few groups and, separately, each group without a member. A group needs two entries,
// its name and one member, so this suits kinds whose lists start with a name.
void needGroups(std::vector<std::string>& out, const Data& d, size_t n)
{
    if (d.lists.size() < n)
        out.push_back(fmt::format("needs {} groups, has {}", n, d.lists.size()));
    for (size_t i = 0; i < d.lists.size(); ++i) {
        if (d.lists[i].size() < 2)
            out.push_back(fmt::format("group {} has a header and no members", i + 1));
    }
}

// Within one list the values must not repeat, or a right option could show twice.
void needUnique(std::vector<std::string>& out, std::string_view what,
                const std::vector<std::string>& values)
{
    // Values are compared by exact spelling. The first is accepted and each repeat reported, so a
    // word standing three times gives two lines.
    std::set<std::string> seen;
    for (auto& v : values) {
        if (!seen.insert(v).second) out.push_back(fmt::format("{} holds {} twice", what, v));
    }
}

// No value may stand in two groups: the game judges by what the option shows.
void needDisjoint(std::vector<std::string>& out, const Data& d, size_t from)
{
    std::map<std::string, size_t> where;
    for (size_t g = 0; g < d.lists.size(); ++g) {
        for (size_t i = from; i < d.lists[g].size(); ++i) {
            // emplace keeps the first group a value was seen in. A repeat inside that same group
            // is no conflict here and is passed over.
            auto [it, fresh] = where.emplace(d.lists[g][i], g);
            if (!fresh && it->second != g)
                out.push_back(fmt::format("{} stands in groups {} and {}", d.lists[g][i],
                                          it->second + 1, g + 1));
        }
    }
    // Nor may a value of one group also be another group's name or value: offered as wrong, it
    // would be a second right answer.
    for (size_t g = 0; g < d.lists.size(); ++g) {
        for (size_t i = from; i < d.lists[g].size(); ++i) {
            for (size_t k = 0; k < d.lists.size(); ++k) {
                // j starts at 0 whatever from is, so another group's name is compared as well as
                // its members; the test on k skips the value's own group.
                for (size_t j = 0; j < d.lists[k].size() && k != g; ++j) {
                    if (d.also.alsoIs(d.lists[g][i], d.lists[k][j]))
                        out.push_back(fmt::format("{} of group {} is also {} of group {}",
                                                  d.lists[g][i], g + 1, d.lists[k][j], k + 1));
                }
            }
        }
    }
}

// Every value of a list can be asked with enough others beside it that are neither alike nor
// also the asked one, so that no round offers two right answers.
void needApartByMeaning(std::vector<std::string>& out, const std::vector<std::string>& values,
                        const Meanings& also, Apart test, int n)
{
    if (values.empty() || distinctBy(test, values) < n) return;  // said once, by needDistinct
    for (auto& right : values) {
        // kept starts with the asked value, so its size is the number of options a round could
        // show. For n of 3 and a list with one usable partner it stays at 2 and is reported.
        std::vector<std::string> kept{right};
        for (auto& v : values) {
            if (!clashes(test, v, kept) && !also.alsoIs(v, right)) kept.push_back(v);
        }
        if (int(kept.size()) < n)
            out.push_back(fmt::format(
                "{} can be asked beside {} values that are not also {}, and a round needs {}",
                right, kept.size() - 1, right, n - 1));
    }
}

// The members of all groups in one list, names left out. Equal members stay in twice, which
// checkShownMember relies on when it compares the counts.
std::vector<std::string> allMembers(const Data& d)
{
    std::vector<std::string> out;
    for (auto& g : d.lists) add(out, members(g));
    return out;
}

// The names in group order; a list without any value has none and adds nothing.
std::vector<std::string> headers(const Data& d)
{
    std::vector<std::string> out;
    for (auto& g : d.lists) {
        if (!g.empty()) out.push_back(g[0]);
    }
    return out;
}

// Takes the part before the first dash: see-sea gives see. A value without a dash is kept whole,
// because substr up to npos is the entire string.
std::vector<std::string> firstWords(const std::vector<std::string>& pairs)
{
    std::vector<std::string> out;
    for (auto& p : pairs) out.push_back(p.substr(0, p.find('-')));
    return out;
}

// The part after the first dash, sea for see-sea, and empty where there is no dash, which is how
// checkHomophone finds broken pairs.
std::string secondWord(const std::string& pair)
{
    size_t dash = pair.find('-');
    return dash == std::string::npos ? std::string() : pair.substr(dash + 1);
}

// A range list: two whole numbers, min first.
bool rangeOf(const Data& d, int& lo, int& hi)
{
    auto& l = list(d, 0);
    // lo and hi stay untouched when the list is not two whole numbers; the draws start them at 0,
    // so without such a list they work on 0 to 0.
    if (l.size() != 2 || !wholeNumber(l[0]) || !wholeNumber(l[1])) return false;
    lo = std::stoi(l[0]);
    hi = std::stoi(l[1]);
    return lo <= hi;
}

// --- Ten more, ten less ---

Round drawTenDifference(const Activity&, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    int lo = 0, hi = 0;
    rangeOf(d, lo, hi);
    int n = dr.range(lo, hi);
    // One further draw on a repeat, so the same number can still come up again.
    if (std::to_string(n) == h.prev) n = dr.range(lo, hi);
    h.prev = std::to_string(n);
    bool less = dr.range(0, 1) == 1;
    // With n of 30, less gives the right value 20 and the text "less than 30"; otherwise the right
    // value is 40 and the text "more than 30".
    round.optionArray.push_back(std::to_string(less ? n - 10 : n + 10));
    round.Question1 = fmt::format("{} than {}", less ? "less" : "more", n);
    // QuestionDiff names the end of Question1 that showQuestion colours, here the number alone.
    round.QuestionDiff = std::to_string(n);
    round.firstInstruction = {less ? "what is 10 less than.." : "what is 10 more than...",
                              Folder::Game};
    round.NextInstruction = Voice{std::to_string(n), Folder::Shared};
    // The wrong numbers come from the whole range, so n itself can be among them.
    dr.moreNumbers(lo, hi, 2);
    return round;
}

// Lists both neighbours of each number because the coin toss in the draw can ask for either. With
// 10 to 12 the rights are 0, 20, 1, 21, 2 and 22.
void reachTenDifference(const Activity&, const Data& d, Reach& out)
{
    int lo = 0, hi = 0;
    rangeOf(d, lo, hi);
    out.instructions.push_back({"what is 10 less than..", Folder::Game});
    out.instructions.push_back({"what is 10 more than...", Folder::Game});
    for (int n = lo; n <= hi; ++n) {
        out.instructions.push_back({std::to_string(n), Folder::Shared});
        out.rights.push_back(std::to_string(n - 10));
        out.rights.push_back(std::to_string(n + 10));
    }
}

// The range's bounds, or nothing, said, when it is not one.
std::optional<std::pair<int, int>> checkRange(const Data& d, std::vector<std::string>& out)
{
    int lo = 0, hi = 0;
    if (!rangeOf(d, lo, hi)) {
        out.push_back("list 1 must be two whole numbers, the lower first");
        return std::nullopt;
    }
    // Three numbers are the least that give a right one and two others. A smaller range is
    // reported but still returned, so the caller can go on to check its bounds.
    if (hi - lo + 1 < 3) out.push_back("the range holds fewer than three numbers");
    return std::pair{lo, hi};
}

// The bounds leave room for the answer on either side: 10 less than 10 is 0, and 10 more than 110
// is 120.
void checkTens(const Activity&, const Data& d, int, std::vector<std::string>& out)
{
    auto range = checkRange(d, out);
    if (range && (range->first < 10 || range->second > 110))
        out.push_back("the numbers and their tens must stay within the spoken 0 to 120");
}

// The key text names hundreds, tens and ones only.
void checkHundreds(const Activity&, const Data& d, int, std::vector<std::string>& out)
{
    auto range = checkRange(d, out);
    if (range && range->second > 999) out.push_back("the numbers must stay below 1000");
}

// --- Place value ---

Round drawPlaceValue(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    int lo = 0, hi = 0;
    rangeOf(d, lo, hi);
    int n = dr.range(lo, hi);
    if (std::to_string(n) == h.prev) n = dr.range(lo, hi);
    h.prev = std::to_string(n);
    round.optionArray.push_back(std::to_string(n));
    // 345 reads "3 hundred 4 tens 5 ones" and 45 reads "0 hundred 4 tens 5 ones". The % 10 on the
    // hundreds would show 1345 as 3 hundred too, which is why checkHundreds stops at 999.
    round.Question1 = fmt::format("{} hundred {} tens {} ones", n / 100 % 10, n / 10 % 10, n % 10);
    round.firstInstruction = fixed(a);
    dr.moreNumbers(lo, hi, 2);
    return round;
}

// Adds no right values: the placeValue row has no answer voice, so possibleVoices would get
// nothing from them.
void reachFixed(const Activity& a, const Data&, Reach& out)
{
    out.instructions.push_back(fixed(a));
}

// --- Blends ---

Round drawBlend(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    auto& words = list(d, 0);
    std::string right = dr.any(words);
    // The repeat is judged by blend, not by word: after "bl", both black and blue bring one more
    // draw, which may give "bl" again.
    if (std::string(firstTwo(right)) == h.prev) right = dr.any(words);
    std::string blend(firstTwo(right));
    h.prev = blend;
    round.optionArray.push_back(right);
    // The others differ in their first two letters from the right word and from each other, so a
    // single option starts with the asked blend.
    dr.more(words, 0, a.options - 1, Apart::FirstTwo);
    round.Question1 = blend;
    round.firstInstruction = fixed(a);
    round.NextInstruction = Voice{blend, Folder::Shared};
    return round;
}

// Words sharing a blend add the same voice more than once; possibleVoices drops the repeats.
void reachBlend(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    for (auto& w : list(d, 0))
        out.instructions.push_back({std::string(firstTwo(w)), Folder::Shared});
    add(out.rights, list(d, 0));
}

// A round needs as many different blends as it has options, since drawBlend gives no two options
// the same one.
void checkBlend(const Activity& a, const Data& d, int, std::vector<std::string>& out)
{
    needUnique(out, "list 1", list(d, 0));
    needDistinct(out, "list 1", list(d, 0), Apart::FirstTwo, a.options);
}

// --- Rhymes ---

Round drawRhyme(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    // Three groups picked at random, the first being the asked one. Here the first value is a word
    // like the others, not a name, so drawing starts at 0.
    auto g = dr.groups(d.lists.size(), 3);
    // The asked word goes into the question and its voice only. The right option is another word
    // of its group, so the group needs two: cat asked, hat offered.
    std::string word = dr.onceNew(list(d, g[0]), 0, h.prev);
    h.prev = word;
    oneOfEachGroup(dr, round, d, g, 0, word, "a rhyme");
    round.Question1 = word;
    round.firstInstruction = fixed(a);
    round.NextInstruction = Voice{word, Folder::Game};
    return round;
}

// Each word can be asked and each can be the right answer, so both lists take the entire group.
void reachRhyme(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    for (auto& g : d.lists) {
        for (auto& w : g) out.instructions.push_back({w, Folder::Game});
        add(out.rights, g);
    }
}

// needGroups would not fit, as it takes the first value for a header and these groups have none.
void checkRhyme(const Activity&, const Data& d, int, std::vector<std::string>& out)
{
    if (d.lists.size() < 3) out.push_back("needs three groups of rhymes");
    for (size_t i = 0; i < d.lists.size(); ++i) {
        if (distinctBy(Apart::Exact, d.lists[i]) < 2)
            out.push_back(fmt::format("group {} needs two different words", i + 1));
    }
    needDisjoint(out, d, 0);
}

// --- A group's header asked: vowels and word families ---

Round drawHeaderMember(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    auto g = groupsAfter(dr, d, 3, h.prev);
    std::string header = headerOf(list(d, g[0]));
    // prev holds the group's name, since that is what groupsAfter compares with in the next round.
    h.prev = header;
    // Drawing from 1 on leaves out the name; the options come from three groups, and the one
    // pushed first belongs to the asked group.
    oneOfEachGroup(dr, round, d, g, 1, header, "a member");
    round.Question1 = header;
    round.firstInstruction = fixed(a);
    round.NextInstruction = Voice{header, Folder::Shared};
    return round;
}

void reachHeaderMember(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    for (auto& h : headers(d)) out.instructions.push_back({h, Folder::Shared});
    add(out.rights, allMembers(d));
}

// Members are checked from 1 on, because the kinds that use this draw their options from the
// members.
void checkGroups3(const Activity&, const Data& d, int, std::vector<std::string>& out)
{
    needGroups(out, d, 3);
    needDisjoint(out, d, 1);
}

// --- Body coverings: a member shown, the headers offered ---

Round drawBodyCover(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    auto g = groupsAfter(dr, d, size_t(a.options), h.prev);
    auto& asked = list(d, g[0]);
    std::string header = headerOf(asked);
    h.prev = header;
    // The names are the options and g[0] comes first, so the right one leads. This must precede
    // the pick of the picture, whose test reads the options.
    for (size_t i : g) round.optionArray.push_back(headerOf(list(d, i)));
    round.picture = dr.pick(
        asked, 1,
        [&](const std::string& v) { return v != header && !alsoAnOption(d.also, v, round); },
        "a member");
    round.firstInstruction = fixed(a);
    return round;
}

// The right values are the group names, not the members shown as pictures, so the members add no
// voice.
void reachHeaders(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    add(out.rights, headers(d));
}

// As many groups as options are needed, since each option is another group's name, and no member
// may stand in two, or its picture would have two right names.
void checkBodyCover(const Activity& a, const Data& d, int, std::vector<std::string>& out)
{
    needGroups(out, d, size_t(a.options));
    needDisjoint(out, d, 1);
}

// --- Two kinds of noun ---

std::string nounKey(const std::string& header)
{
    // Two of the names are shown to the child in other words; common noun and proper noun pass
    // through as they are.
    if (header == "Singular noun") return "singular word";
    if (header == "Plural noun") return "plural word";
    return header;
}

// Whatever is not matched gets the plural instruction, which is why checkNounKinds reports any
// name outside its two pairs.
Voice nounVoice(const std::string& header)
{
    if (header == "common noun") return {"tap on the common noun", Folder::Game};
    if (header == "proper noun") return {"tap on the proper noun", Folder::Game};
    if (header == "Singular noun") return {"tap on the singular word", Folder::Game};
    return {"tap on the plural word", Folder::Game};
}

// The right value from the asked group, two different ones from the other.
void oneAndTwoOthers(Drawer& dr, Round& round, const std::vector<std::string>& asked,
                     const std::vector<std::string>& other, const std::string& prev)
{
    // With an empty prev, as drawNounKind passes, this is a plain draw.
    round.optionArray.push_back(dr.untilNew(asked, 1, prev));
    std::vector<std::string> header{headerOf(asked)};
    // The group's name is passed as asked, so a value that also is a common noun is not offered as
    // wrong when common nouns are asked.
    round.optionArray.push_back(dr.wrong(other, 1, header));
    std::string first = round.optionArray.back();
    round.optionArray.push_back(dr.pick(
        other, 1,
        [&](const std::string& v) {
            // This option has to differ from the first wrong one too; wrong has no such test, so
            // the conditions are written out here.
            return v != first && !dr.alsoRight(v) && !dr.also().alsoIs(v, header[0]);
        },
        "another member"));
}

Round drawNounKind(const Activity&, Random& r, const Data& d, History&)
{
    Round round;
    Drawer dr(r, round, d);
    // A coin toss picks the asked group. The history is not used, so the same group may be asked
    // twice running.
    bool second = dr.range(0, 1) == 1;
    auto& asked = list(d, second ? 1 : 0);
    auto& other = list(d, second ? 0 : 1);
    std::string header = headerOf(asked);
    oneAndTwoOthers(dr, round, asked, other, {});
    round.Question1 = nounKey(header);
    round.firstInstruction = nounVoice(header);
    return round;
}

// Both groups can be asked, so each adds its instruction and all its members. An empty group adds
// neither, which avoids reading a missing name.
void reachNounKind(const Activity&, const Data& d, Reach& out)
{
    for (size_t g = 0; g < 2; ++g) {
        if (!list(d, g).empty()) out.instructions.push_back(nounVoice(list(d, g)[0]));
        add(out.rights, members(list(d, g)));
    }
}

void checkTwoGroups(const Activity&, const Data& d, int, std::vector<std::string>& out)
{
    needGroups(out, d, 2);
    for (size_t g = 0; g < 2 && g < d.lists.size(); ++g) {
        // Two different wrong options come from one group, so one member is too few here, though
        // needGroups is content with it.
        if (distinctBy(Apart::Exact, members(d.lists[g])) < 2)
            out.push_back(fmt::format("group {} needs two different members", g + 1));
    }
    needDisjoint(out, d, 1);
}

// The two groups are the two kinds of one pair, whose names have voices.
void checkNounKinds(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkTwoGroups(a, d, loop, out);
    // Each pair is a set, so the order of the two groups in the data does not matter.
    static const std::set<std::string> pairs[] = {{"common noun", "proper noun"},
                                                  {"Singular noun", "Plural noun"}};
    auto hs = headers(d);
    // Each header is checked on its own, so that a typo in one does not blame the other.
    const std::set<std::string>* first = nullptr;
    for (size_t g = 0; g < 2 && g < hs.size(); ++g) {
        auto p = std::ranges::find_if(pairs, [&](auto& pair) { return pair.count(hs[g]) > 0; });
        if (p == std::end(pairs)) {
            out.push_back(fmt::format("group {} is headed {}, which has no voice", g + 1, hs[g]));
        } else if (!first) {
            // first remembers the pair of the first known name. A later name from the other pair,
            // such as Plural noun after common noun, is known by itself but makes a mixture.
            first = &*p;
        } else if (first != &*p) {
            out.push_back(fmt::format("the groups are headed {} and {}, which are not one pair",
                                      hs[0], hs[1]));
        }
    }
}

// --- A member of the first group among two of the second: prepositions, shapes of a kind ---

Round drawFromFirstGroup(const Activity& a, Random& r, const Data& d, History& h)
{
    // The right value comes from the first group and both wrong ones from the second in each
    // round; prev keeps the same right value from being asked twice running where the group has
    // another.
    Round round;
    Drawer dr(r, round, d);
    oneAndTwoOthers(dr, round, list(d, 0), list(d, 1), h.prev);
    h.prev = round.optionArray[0];
    round.firstInstruction = fixed(a);
    return round;
}

// The round of drawFromFirstGroup with a fixed word for the header; the random choices are the
// same.
Round drawPreposition(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round = drawFromFirstGroup(a, r, d, h);
    round.Question1 = "Preposition";
    return round;
}

// Members of the second group are left out, as they are offered just as wrong options and so are
// not named by an answer voice.
void reachFirstGroup(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    add(out.rights, members(list(d, 0)));
}

// --- A member shown, new per game: matter, food, recycling ---

Round drawShownMember(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    std::vector<size_t> order;
    // order takes the positions 0 to options - 1 and the shuffle decides which group is asked;
    // lists past that count are not used.
    for (size_t i = 0; i < size_t(a.options); ++i) order.push_back(i);
    ShuffleArray(r, order);
    auto& asked = list(d, order[0]);
    // The names go in before the picture is picked, because alsoAnOption looks through the wrong
    // ones.
    for (size_t i : order) round.optionArray.push_back(headerOf(list(d, i)));
    round.picture = dr.pick(
        asked, 1,
        [&](const std::string& v) {
            // A member ending in the same two characters as an earlier one counts as shown, so
            // each picture uses up its ending for as long as the history lasts.
            return !clashes(Apart::LastTwo, v, h.usedArray) && !alsoAnOption(d.also, v, round);
        },
        "a member not yet shown", h.usedArray);
    // Without this entry the test above would accept the same picture again in the next round.
    h.usedArray.push_back(round.picture);
    round.firstInstruction = fixed(a);
    return round;
}

void checkShownMember(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    needGroups(out, d, size_t(a.options));
    for (size_t g = 0; g < d.lists.size(); ++g) {
        // The same group may be asked in all rounds, and each round uses up one member, so a game
        // of 5 rounds needs 5 members in each group.
        if (int(members(d.lists[g]).size()) < loop)
            out.push_back(
                fmt::format("group {} has fewer members than the {} rounds", g + 1, loop));
    }
    auto all = allMembers(d);
    // Each member needs an ending of its own across all groups: once cat has been shown, hat would
    // be refused.
    if (distinctBy(Apart::LastTwo, all) < int(all.size()))
        out.push_back("two members end in the same two characters, so one could never be shown");
    needDisjoint(out, d, 1);
}

// --- A group asked in turn: tenses and parts of speech ---

Voice groupVoice(const std::string& header)
{
    // The names are matched letter for letter, so verbs in lower case would fall through to the
    // last line.
    if (header == "Verbs") return {"tap on the verb", Folder::Game};
    if (header == "Adjectives") return {"tap on the adjective", Folder::Game};
    if (header == "Pronouns") return {"tap on the pronoun", Folder::Game};
    if (header == "present tense") return {"tap on the word with present tense", Folder::Game};
    if (header == "past tense") return {"tap on the word with past tense", Folder::Game};
    return {"tap on the word with future tense", Folder::Game};
}

Round drawRotatingGroup(const Activity&, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    // Positions as strings fit untilNew and the history. With three to choose from there is
    // another one to move on to, so a group is not asked twice running.
    std::vector<std::string> positions{"0", "1", "2"};
    int g = std::stoi(dr.untilNew(positions, 0, h.prev));
    h.prev = std::to_string(g);
    // Each row starts with the asked group and goes on with the other two: row 1 asks group 1 and
    // takes the wrong words from 0 and 2.
    static constexpr size_t order[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
    std::string header = headerOf(list(d, order[g][0]));
    round.optionArray.push_back(dr.anyMember(list(d, order[g][0])));
    for (size_t i : {order[g][1], order[g][2]})
        round.optionArray.push_back(dr.wrong(list(d, i), 1, {header}));
    round.Question1 = header;
    round.firstInstruction = groupVoice(header);
    return round;
}

// Any header without an instruction of its own is asked as the future tense.
void checkRotatingGroup(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkGroups3(a, d, loop, out);
    static const std::set<std::string> known{"Verbs",         "Adjectives", "Pronouns",
                                             "present tense", "past tense", "future tense"};
    auto hs = headers(d);
    // The names of the first three groups are enough, as the draw uses no others.
    for (size_t g = 0; g < 3 && g < hs.size(); ++g) {
        if (!known.count(hs[g]))
            out.push_back(fmt::format("group {} is headed {}, which has no voice", g + 1, hs[g]));
    }
}

void reachRotatingGroup(const Activity&, const Data& d, Reach& out)
{
    for (auto& hd : headers(d)) out.instructions.push_back(groupVoice(hd));
    add(out.rights, allMembers(d));
}

// --- Homophones ---

Round drawHomophone(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    auto& pairs = list(d, 0);
    std::string pair = dr.untilNew(pairs, 0, h.prev);
    h.prev = pair;
    // For the pair see-sea the child hears and reads sea and must tap see; the other options are
    // first words of other pairs.
    round.optionArray.push_back(pair.substr(0, pair.find('-')));
    dr.more(firstWords(pairs), 0, a.options - 1, Apart::Exact);
    round.Question1 = secondWord(pair);
    round.firstInstruction = fixed(a);
    // The voice is named after the second word with "(h)" added: sea(h).
    round.NextInstruction = Voice{round.Question1 + "(h)", Folder::Game};
    return round;
}

void reachHomophone(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    for (auto& p : list(d, 0)) out.instructions.push_back({secondWord(p) + "(h)", Folder::Game});
    add(out.rights, firstWords(list(d, 0)));
}

void checkHomophone(const Activity& a, const Data& d, int, std::vector<std::string>& out)
{
    std::vector<std::string> words;
    for (auto& p : list(d, 0)) {
        if (secondWord(p).empty()) out.push_back(fmt::format("{} is not two words joined by -", p));
        words.push_back(p.substr(0, p.find('-')));
        words.push_back(secondWord(p));
    }
    // First and second words go into one list, so a word may not return in either place: see-sea
    // beside sea-see is reported twice, for sea and for see.
    needUnique(out, "the pairs", words);
    needDistinct(out, "list 1", list(d, 0), Apart::Exact, a.options);
}

// --- A value list: sight words, shape names, fractions, times, charts ---

// The right value from list 1, drawn again until new, and the others different.
void fromList(Drawer& dr, Round& round, const Activity& a, const Data& d, History& h, Apart test)
{
    std::string right = dr.untilNew(list(d, 0), 0, h.prev);
    // Stored for the next round, whose untilNew then refuses this value.
    h.prev = right;
    round.optionArray.push_back(right);
    // The row's count includes the right value, so one less is added.
    dr.more(list(d, 0), 0, a.options - 1, test);
}

Round drawSaidWord(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    fromList(dr, round, a, d, h, Apart::Exact);
    round.firstInstruction = fixed(a);
    // The right word itself is the second voice, taken from the game's own folder.
    round.NextInstruction = Voice{round.optionArray[0], Folder::Game};
    return round;
}

// The same, with the word also written after the question.
Round drawSaidAndShownWord(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round = drawSaidWord(a, r, d, h);
    round.Question1 = round.optionArray[0];
    return round;
}

// Each word is listed both as spoken in the question and as the answer. The answer's voice is in
// lower case, so a capitalised word can need two voices, Cat and cat.
void reachSaidWord(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    for (auto& w : list(d, 0)) out.instructions.push_back({w, Folder::Game});
    add(out.rights, list(d, 0));
}

// The right value shown as the picture.
Round shownFromList(const Activity& a, Random& r, const Data& d, History& h, Apart test)
{
    Round round;
    Drawer dr(r, round, d);
    fromList(dr, round, a, d, h, test);
    // The box is given the very value that is right; depending on the row this is a frame label
    // or, for the clocks, the text to write.
    round.picture = round.optionArray[0];
    round.firstInstruction = fixed(a);
    return round;
}

Round drawShownValue(const Activity& a, Random& r, const Data& d, History& h)
{
    return shownFromList(a, r, d, h, Apart::Exact);
}

void reachList(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    add(out.rights, list(d, 0));
}

// List 1 holds no value twice, and enough values told apart by `test` for a round's options.
void checkValues(const Activity& a, const Data& d, Apart test, std::vector<std::string>& out)
{
    needUnique(out, "list 1", list(d, 0));
    // At least two values are asked for whatever the row says, because untilNew cannot find a new
    // value in a list of one.
    needDistinct(out, "list 1", list(d, 0), test, std::max(2, a.options));
    needApartByMeaning(out, list(d, 0), d.also, test, std::max(2, a.options));
}

void checkList(const Activity& a, const Data& d, int, std::vector<std::string>& out)
{
    checkValues(a, d, Apart::Exact, out);
}

void checkTimes(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkList(a, d, loop, out);
    for (auto& t : list(d, 0)) {
        auto [first, second] = timeVoices(t);
        size_t colon = t.find(':');
        int hour = colon == std::string::npos ? 0 : std::atoi(t.substr(0, colon).c_str());
        // An empty first voice marks a time that cannot be spoken. The hour is tested on its own,
        // so 13:00 and 0:15 are refused, and a value without a colon counts as hour 0.
        if (first.empty() || hour < 1 || hour > 12)
            out.push_back(fmt::format("{} is not a time h:mm on the quarter hour", t));
    }
}

// --- Charts ---

Round drawPictoChart(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    fromList(dr, round, a, d, h, Apart::Exact);
    round.picture = round.optionArray[0];
    // On this chart the options are objects told apart by name, so answer1 decides and not
    // optionArray[0], which is just the chart's name.
    round.answer1 = dr.range(0, 1) == 1 ? "most" : "least";
    // A chart named fruit, asked for its most, shows "most popular fruit ?" and has the voice
    // "which is the most popular fruit".
    round.Question1 = fmt::format("{} popular {} ?", round.answer1, round.picture);
    round.firstInstruction = {
        fmt::format("which is the {} popular {}", round.answer1, round.picture), Folder::Game};
    return round;
}

// Two instructions per chart, one for each side of the coin toss. Right values are left out, since
// the row's answer voice is None.
void reachPictoChart(const Activity&, const Data& d, Reach& out)
{
    for (auto& chart : list(d, 0)) {
        for (const char* key : {"most", "least"})
            out.instructions.push_back(
                {fmt::format("which is the {} popular {}", key, chart), Folder::Game});
    }
}

// Every chart after list 1 is its name and its rows, "apple:5".
void checkPictoChart(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkList(a, d, loop, out);
    for (auto& name : list(d, 0)) {
        // The search steps over list 1, whose own first entry would match the first name. The loop
        // runs only when list 1 holds a name, so begin() + 1 is valid.
        auto chart = std::find_if(d.lists.begin() + 1, d.lists.end(),
                                  [&](auto& l) { return !l.empty() && l[0] == name; });
        if (chart == d.lists.end()) {
            out.push_back(fmt::format("the chart {} has no rows", name));
            continue;
        }
        std::vector<int> counts;
        for (size_t i = 1; i < chart->size(); ++i) {
            std::string row = (*chart)[i];
            size_t colon = row.find(':');
            // Just the part after the first colon is read: apple:5 counts 5. A faulty row is left
            // out of counts, so it lowers the number of rows compared below.
            if (colon == std::string::npos || !wholeNumber(row.substr(colon + 1)))
                out.push_back(fmt::format("the chart {}: {} is not a name and a count", name, row));
            else
                counts.push_back(std::stoi(row.substr(colon + 1)));
        }
        if (counts.size() != size_t(a.options))
            out.push_back(fmt::format("the chart {} has {} rows, the game {} options", name,
                                      counts.size(), a.options));
        if (counts.empty()) continue;
        auto [lo, hi] = std::minmax_element(counts.begin(), counts.end());
        // Counts of 5, 3, 3 and 8 have two lowest, so "least" would have two right answers; a tie
        // in the middle, such as 3, 5, 5 and 8, does no harm.
        if (std::count(counts.begin(), counts.end(), *lo) > 1 ||
            std::count(counts.begin(), counts.end(), *hi) > 1)
            out.push_back(fmt::format("the chart {} has no single most or least", name));
    }
}

Round drawBarGraph(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    std::vector<std::string> frames;
    // Frames are numbered from 1 up to and including chartFrames.
    for (int f = 1; f <= d.chartFrames; ++f) frames.push_back(std::to_string(f));
    std::string frame = dr.untilNew(frames, 0, h.prev);
    h.prev = frame;
    // Without any frames the string is empty, and stoi would throw on it.
    round.pictureFrame = frame.empty() ? 1 : std::stoi(frame);
    // barValuesAt is supplied by the game and reads the bars off the movie. Without it there are
    // no values, and the draw of the answer ends in an empty string and a note.
    std::vector<std::string> values =
        d.barValuesAt ? d.barValuesAt(round.pictureFrame) : std::vector<std::string>{};
    round.answer1 = dr.any(values);
    round.optionArray.push_back(round.answer1);
    // The answer is already first, so one copy of it is passed over and any equal bar after it is
    // kept: 4, 7, 2 with 7 right becomes 7, 4, 2.
    bool skipped = false;
    for (auto& v : values) {
        if (v == round.answer1 && !skipped) {
            skipped = true;
            continue;
        }
        round.optionArray.push_back(v);
    }
    // atoi drops leading zeros, so 07 is shown and spoken as 7, while answer1 keeps 07 to match
    // the object's name.
    std::string units =
        round.answer1.empty() ? "0" : std::to_string(std::atoi(round.answer1.c_str()));
    round.Question1 = units + " units";
    round.firstInstruction = fixed(a);
    round.NextInstruction = Voice{units, Folder::Shared};
    // This plays after the number; playInstr adds a third voice only when there is a second.
    round.thirdInstruction = Voice{"units", Folder::Game};
    return round;
}

// Every child is one chart frame: its title, then its bars, "Monday:4".
std::vector<int> barsOf(const std::vector<std::string>& chart, std::vector<std::string>* bad)
{
    std::vector<int> out;
    // The title at 0 is skipped. Entries without a whole number after the colon are left out and,
    // where bad is given, collected there; reachBarGraph passes null to ignore them.
    for (size_t i = 1; i < chart.size(); ++i) {
        size_t colon = chart[i].find(':');
        std::string v = colon == std::string::npos ? "" : chart[i].substr(colon + 1);
        if (wholeNumber(v))
            out.push_back(std::stoi(v));
        else if (bad)
            bad->push_back(chart[i]);
    }
    return out;
}

// The bars are taken from the lists, not through barValuesAt, so this works without a screen and
// relies on the lists matching the movie.
void reachBarGraph(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    out.instructions.push_back({"units", Folder::Game});
    for (auto& chart : d.lists) {
        for (int v : barsOf(chart, nullptr))
            out.instructions.push_back({std::to_string(v), Folder::Shared});
    }
}

void checkBarGraph(const Activity&, const Data& d, int, std::vector<std::string>& out)
{
    if (d.lists.size() < 2) out.push_back("needs at least two charts");
    for (size_t c = 1; c <= d.lists.size(); ++c) {
        std::vector<std::string> bad;
        auto bars = barsOf(d.lists[c - 1], &bad);
        for (auto& b : bad)
            out.push_back(fmt::format("chart {}: {} is not a name and a count", c, b));
        if (bars.size() < 2) out.push_back(fmt::format("chart {} needs two bars", c));
        // The right bar is the one whose name contains the answer, so no value may hold another.
        for (size_t i = 0; i < bars.size(); ++i) {
            // The values are compared as text, like the names in the game: with bars 1 and 12,
            // right12 contains 1 and would pass as right. Two equal bars contain each other and
            // are reported as well.
            for (size_t j = 0; j < bars.size(); ++j) {
                if (i != j &&
                    std::to_string(bars[j]).find(std::to_string(bars[i])) != std::string::npos)
                    out.push_back(fmt::format("chart {}: the value {} is contained in {}", c,
                                              bars[i], bars[j]));
            }
            if (bars[i] < 1 || bars[i] > 99)
                out.push_back(fmt::format("chart {}: {} units cannot be read aloud", c, bars[i]));
        }
    }
}

// --- Young ones ---

Round drawYoungOne(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    auto& young = list(d, 0);
    std::string right = dr.untilNew(young, 0, h.prev);
    h.prev = right;
    round.optionArray.push_back(right);
    dr.more(young, 0, a.options - 1, Apart::LastTwo);
    // List 2 runs parallel to list 1: the third young one belongs to the third parent. A shorter
    // list 2 can leave Question1 empty, so checkYoungOne reports unequal lengths.
    size_t at = size_t(std::find(young.begin(), young.end(), right) - young.begin());
    round.Question1 = at < list(d, 1).size() ? list(d, 1)[at] : std::string();
    round.picture = right;
    round.firstInstruction = fixed(a);
    round.NextInstruction = Voice{round.Question1, Folder::Game};
    return round;
}

// Parents are asked and young ones answered, so list 2 gives the voices of the questions and list
// 1 the right values.
void reachYoungOne(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    for (auto& p : list(d, 1)) out.instructions.push_back({p, Folder::Game});
    add(out.rights, list(d, 0));
}

void checkEndings(const Activity& a, const Data& d, int, std::vector<std::string>& out)
{
    checkValues(a, d, Apart::LastTwo, out);
}

void checkYoungOne(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkEndings(a, d, loop, out);
    if (list(d, 1).size() != list(d, 0).size())
        out.push_back("list 2 must name a parent for every young one of list 1");
}

// --- Told apart by their endings: flags, monuments, lengths ---

Round drawEnding(const Activity& a, Random& r, const Data& d, History& h)
{
    // As drawShownValue, except that the options must differ in their last two characters, not
    // just be different values.
    return shownFromList(a, r, d, h, Apart::LastTwo);
}

Round drawMeasure(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    fromList(dr, round, a, d, h, Apart::LastTwo);
    // The value carries the length at its end: Tom05 gives 5, written with the unit as "5 feet"
    // and spoken with the number's shared voice.
    int n = measureOf(round.optionArray[0]);
    round.Question1 = fmt::format("{} {}", n, a.unit);
    round.firstInstruction = fixed(a);
    round.NextInstruction = Voice{std::to_string(n), Folder::Shared};
    round.thirdInstruction = Voice{std::string(a.unitVoice), Folder::Game};
    return round;
}

// Right values are left out, as the measuring rows have no answer voice.
void reachMeasure(const Activity& a, const Data& d, Reach& out)
{
    out.instructions.push_back(fixed(a));
    out.instructions.push_back({std::string(a.unitVoice), Folder::Game});
    for (auto& v : list(d, 0))
        out.instructions.push_back({std::to_string(measureOf(v)), Folder::Shared});
}

void checkMeasure(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkEndings(a, d, loop, out);
    for (auto& v : list(d, 0)) {
        // The length is the last two characters, after the name: one alone is no length.
        std::string n(lastTwo(v));
        // The tests stand in this order so that stoi gets digits only: Tom5 fails because "m5" is
        // no number, and Tom00 because the length is below 1.
        if (v.size() < 2 || !wholeNumber(n) || std::stoi(n) < 1)
            out.push_back(fmt::format("{} does not end in a two-digit length", v));
    }
}

// --- New per game: planets and temperatures ---

// The right value is one not asked yet in this game; all are told apart by their endings.
Round newPerGame(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round;
    Drawer dr(r, round, d);
    auto& values = list(d, 0);
    // When each ending is used up, pick falls back on a value that is not itself used, and after
    // that on a repeat; either way the round gets a note.
    std::string right = dr.pick(
        values, 0, [&](const std::string& x) { return !clashes(Apart::LastTwo, x, h.usedArray); },
        "a value not yet asked", h.usedArray);
    h.usedArray.push_back(right);
    round.optionArray.push_back(right);
    // The wrong options may have been asked before; usedArray limits just the right one.
    dr.more(values, 0, a.options - 1, Apart::LastTwo);
    round.firstInstruction = fixed(a);
    return round;
}

Round drawPlanet(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round = newPerGame(a, r, d, h);
    round.picture = round.optionArray[0];
    return round;
}

Round drawTemperature(const Activity& a, Random& r, const Data& d, History& h)
{
    Round round = newPerGame(a, r, d, h);
    // Frame 1 stands for 0 and each further frame for 10 more: 30 gives 30 / 10 + 1 = 4.
    round.pictureFrame = std::atoi(round.optionArray[0].c_str()) / 10 + 1;
    return round;
}

void checkNewPerGame(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkEndings(a, d, loop, out);
    int have = distinctBy(Apart::LastTwo, list(d, 0));
    // One ending is used up per round, so the list needs as many as there are rounds; checkEndings
    // looks only at what a single round shows.
    if (have < loop)
        out.push_back(
            fmt::format("list 1 holds {} values with different last two characters "
                        "for {} rounds",
                        have, loop));
}

void checkTemperatures(const Activity& a, const Data& d, int loop, std::vector<std::string>& out)
{
    checkNewPerGame(a, d, loop, out);
    for (auto& t : list(d, 0)) {
        // The frame comes from a whole division by 10, so 35 would show the frame of 30.
        if (!wholeNumber(t) || std::stoi(t) % 10 != 0)
            out.push_back(fmt::format("{} is not a whole multiple of 10", t));
    }
}

}  // namespace

// --- The kinds ---

namespace kinds {

// Each kind gives its functions in the order draw, reach, check. Changing what a draw can ask
// means changing its reach, or possibleVoices misses a voice, and its check, or short data goes
// unreported.
const Kind tenDifference{drawTenDifference, reachTenDifference, checkTens};
const Kind placeValue{drawPlaceValue, reachFixed, checkHundreds};
const Kind blend{drawBlend, reachBlend, checkBlend};
const Kind rhyme{drawRhyme, reachRhyme, checkRhyme};
// Serves the two vowel rows and the word families, which differ in their data and instruction
// only.
const Kind headerMember{drawHeaderMember, reachHeaderMember, checkGroups3};
const Kind bodyCover{drawBodyCover, reachHeaders, checkBodyCover};
const Kind nounKind{drawNounKind, reachNounKind, checkNounKinds};
// Shares its reach and check with shapeKind, as both take the right value from list 1 and the
// wrong ones from list 2.
const Kind preposition{drawPreposition, reachFirstGroup, checkTwoGroups};
const Kind shownMember{drawShownMember, reachHeaders, checkShownMember};
const Kind rotatingGroup{drawRotatingGroup, reachRotatingGroup, checkRotatingGroup};
const Kind homophone{drawHomophone, reachHomophone, checkHomophone};
const Kind saidWord{drawSaidWord, reachSaidWord, checkList};
const Kind saidAndShownWord{drawSaidAndShownWord, reachSaidWord, checkList};
const Kind shapeKind{drawFromFirstGroup, reachFirstGroup, checkTwoGroups};
const Kind shownValue{drawShownValue, reachList, checkList};
// The draw is that of shownValue; only the check is stricter, since these values must be times
// with voices.
const Kind clockTime{drawShownValue, reachList, checkTimes};
const Kind pictoChart{drawPictoChart, reachPictoChart, checkPictoChart};
const Kind barGraph{drawBarGraph, reachBarGraph, checkBarGraph};
const Kind youngOne{drawYoungOne, reachYoungOne, checkYoungOne};
const Kind ending{drawEnding, reachList, checkEndings};
const Kind measure{drawMeasure, reachMeasure, checkMeasure};
const Kind planet{drawPlanet, reachList, checkNewPerGame};
const Kind temperature{drawTemperature, reachList, checkTemperatures};
}  // namespace kinds

namespace {

using namespace kinds;
using T = Template;
using P = Picture;
using A = AnswerVoice;
using L = Look;

// clang-format off
constexpr Activity table[] = {
    // type                       template options kind          picture          look               frames answer
    {"10difference",              T::New, 3, &tenDifference, P::None,         L::Words,          false, A::Number,      ""},
    {"placeValue",                T::New, 3, &placeValue,    P::None,         L::Words,          false, A::None,        "tap on the correct place value"},
    {"blends",                    T::New, 3, &blend,         P::None,         L::Words,          false, A::Lower,       "tap on the words which blend with..."},
    {"rhymingWord",               T::New, 3, &rhyme,         P::None,         L::Words,          false, A::Lower,       "tap on the word which rhymes with..."},
    {"ShortVowel",                T::New, 3, &headerMember,  P::None,         L::Words,          false, A::Lower,       "tap on the word with a..."},
    {"LongVowel",                 T::New, 3, &headerMember,  P::None,         L::Words,          false, A::Lower,       "tap on the word with a..."},
    {"Family",                    T::New, 3, &headerMember,  P::None,         L::Words,          false, A::Lower,       "tap on the word from the word family..."},
    {"bodyCover",                 T::Old, 5, &bodyCover,     P::BoxAtLabel,   L::Coverings,      false, A::Lower,       "tap on the correct body covering"},
    {"CommonProper",              T::New, 3, &nounKind,      P::None,         L::Words,          false, A::Lower,       ""},
    {"SingularPlural",            T::New, 3, &nounKind,      P::None,         L::Words,          false, A::Lower,       ""},
    {"prepositions",              T::New, 3, &preposition,   P::None,         L::Words,          false, A::Lower,       "Tap on the prepositions"},
    {"stateofmatter",             T::Old, 3, &shownMember,   P::BoxAtLabel,   L::GroupPicture,   false, A::Lower,       "tap on the correct states of matter"},
    {"AnimalFood",                T::Old, 3, &shownMember,   P::BoxAtLabel,   L::Foods,          true,  A::Lower,       "what does this animal eat"},
    {"Recycling",                 T::Old, 4, &shownMember,   P::BoxAtLabel,   L::GroupPicture,   false, A::AsWritten,   "tap on the correct material"},
    {"Tenses",                    T::New, 3, &rotatingGroup, P::None,         L::Words,          false, A::Lower,       ""},
    {"VervVsPronounVsAdjective",  T::New, 3, &rotatingGroup, P::None,         L::Words,          false, A::Lower,       ""},
    {"Homophone",                 T::New, 3, &homophone,     P::None,         L::Words,          false, A::Homophone,   "tap on the homophone of"},
    {"SightWord",                 T::New, 3, &saidWord,      P::None,         L::Words,          false, A::Lower,       "tap on the sight word"},
    {"2DShapes",                  T::Old, 3, &shapeKind,     P::None,         L::Shapes,         true,  A::Lower,       "tap on the 2d shapes"},
    {"3DShapes",                  T::Old, 3, &shapeKind,     P::None,         L::Shapes,         true,  A::Lower,       "tap on the 3d shapes"},
    {"2DAnd3DShapes",             T::Old, 4, &saidAndShownWord, P::None,     L::NamedShapes,    true,  A::Lower,       "tap on the..."},
    {"AnalogDigital",             T::Old, 3, &clockTime,     P::BoxText,      L::Clocks,         false, A::Clock,       "tap on the correct clock", "", "", true},
    {"PictoChart",                T::Old, 4, &pictoChart,    P::ChartAtLabel, L::PictoChart,     false, A::None,        ""},
    {"BarGraph",                  T::Old, 0, &barGraph,      P::ChartAtFrame, L::BarGraph,       false, A::None,        "tap on ______ fireflies part1"},
    {"BarGraph2",                 T::Old, 0, &barGraph,      P::ChartAtFrame, L::BarGraph,       false, A::None,        "tap on ______ fireflies part1"},
    {"PieFraction",               T::Old, 2, &shownValue,    P::BoxAtLabel,   L::Pie,            true,  A::LowerShared, "tap on the fraction shown in the blue box"},
    {"PizzaFraction",             T::Old, 2, &shownValue,    P::BoxAtLabel,   L::Pizza,          true,  A::LowerShared, "tap on the fraction shown in the blue box"},
    {"YoungOnes",                 T::Old, 2, &youngOne,      P::BoxAtLabel,   L::YoungOnes,      false, A::Lower,       "tap on the young one of..."},
    {"YoungOnes2",                T::Old, 2, &youngOne,      P::BoxAtLabel,   L::YoungOnes,      false, A::Lower,       "tap on the young one of..."},
    {"flag",                      T::Old, 3, &ending,        P::BoxAtLabel,   L::Flag,           false, A::Lower,       "tap on the correct answer"},
    {"monumentName",              T::Old, 2, &ending,        P::BoxAtLabel,   L::Monument,       true,  A::Lower,       "tap on the correct answer"},
    {"monumentPlace",             T::Old, 2, &ending,        P::BoxAtLabel,   L::MonumentFlags,  true,  A::Lower,       "which country does this monument belong to"},
    {"feet",                      T::Old, 2, &measure,       P::None,         L::Heights,        true,  A::None,        "tap on the character with the height", "feet", "feet"},
    {"Inch",                      T::Old, 2, &measure,       P::None,         L::Inches,         true,  A::None,        "tap on the object with the length", "inches", "inches"},
    {"Cm",                        T::Old, 2, &measure,       P::None,         L::Centimetres,    true,  A::None,        "tap on the object with the length", "cm", "centimeters"},
    {"solarSystem1",              T::Old, 4, &planet,        P::BoxAtLabel,   L::Planet,         false, A::Lower,       "what is the name of the planet"},
    {"solarSystem2",              T::Old, 4, &planet,        P::BoxAtLabel,   L::Planet,         false, A::Lower,       "what is the name of the planet"},
    {"Temprature",                T::Old, 3, &temperature,   P::BoxAtFrame,   L::Thermometer,    false, A::None,        "what temperature is shown on the thermometer"},
};
// clang-format on

}  // namespace

// The measure of sameness behind both draws and checks, so a list that passes a check is judged by
// the same rule when a round is drawn.
bool alike(Apart test, std::string_view a, std::string_view b)
{
    switch (test) {
        case Apart::Exact:
            return sameValue(a, b);
        case Apart::FirstTwo:
            return firstTwo(a) == firstTwo(b);
        case Apart::LastTwo:
            return lastTwo(a) == lastTwo(b);
    }
    // Reached only by a value outside the enum.
    return false;
}

int measureOf(std::string_view value)
{
    // Only the last two characters are read, so a longer number loses its front: box120 gives 20.
    return std::atoi(std::string(lastTwo(value)).c_str());
}

std::vector<std::string> members(const std::vector<std::string>& group)
{
    // Below two entries there is no member, and begin() + 1 would be out of range for an empty
    // group.
    return group.size() < 2 ? std::vector<std::string>{}
                            : std::vector<std::string>(group.begin() + 1, group.end());
}

Data dataOf(const std::vector<std::string>& optionFromXml)
{
    Data d;
    // Each option string becomes one list, in order: "cat,hat,dog" turns into three values. The
    // other fields are left to the caller, and startGame sets them.
    for (auto& o : optionFromXml) d.lists.push_back(splitAt(o, ','));
    return d;
}

// A view of the static table, so its rows stay valid for the whole run and the game can keep a
// pointer to one.
std::span<const Activity> activities()
{
    return table;
}

// The chart activities carry the answer in their objects' names. The tap hand and the judging of a
// tap both ask here, so hint and judgement go by the same rule.
bool judgedByName(const Activity& a)
{
    return a.picture == Picture::ChartAtLabel || a.picture == Picture::ChartAtFrame;
}

// The history changes with each call, so the rounds of one game must share it; a fresh one forgets
// what was asked.
Round drawRound(const Activity& a, Random& r, const Data& d, History& h)
{
    return a.kind->draw(a, r, d, h);
}

// An empty result means that the answer is not spoken, and playWordSound then closes the round
// after a pause.
std::vector<Voice> answerVoices(const Activity& a, std::string_view right)
{
    switch (a.answer) {
        case AnswerVoice::Lower:
            return {{lowerCase(right), Folder::Game}};
        case AnswerVoice::AsWritten:
            return {{std::string(right), Folder::Game}};
        case AnswerVoice::Homophone:
            return {{lowerCase(right) + "(h)", Folder::Game}};
        case AnswerVoice::Number:
            return {{std::string(right), Folder::Shared}};
        case AnswerVoice::LowerShared:
            return {{lowerCase(right), Folder::Shared}};
        case AnswerVoice::Clock: {
            auto [first, second] = timeVoices(right);
            // A time takes two voices, played one after the other.
            return {{first, Folder::Shared}, {second, Folder::Shared}};
        }
        case AnswerVoice::None:
            return {};
    }
    return {};
}

std::vector<Voice> possibleVoices(const Activity& a, const Data& d)
{
    Reach reach;
    a.kind->reach(a, d, reach);
    std::vector<Voice> out;
    // Drops repeats and voices without a name, and keeps the order of first appearance.
    auto keep = [&](const Voice& v) {
        if (!v.name.empty() && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    };
    for (auto& v : reach.instructions) keep(v);
    for (auto& r : reach.rights) {
        // The answer voices come from the same function that the game plays from, so both use the
        // same names.
        for (auto& v : answerVoices(a, r)) keep(v);
    }
    return out;
}

std::vector<std::string> checkData(const Activity& a, const Data& d, int loop)
{
    std::vector<std::string> out;
    // A bad round count does not stop the kind's own check, so all problems come out in one go.
    if (loop < 1) out.push_back("LOOP must be a whole number of rounds, at least 1");
    a.kind->check(a, d, loop, out);
    return out;
}

}  // namespace rz::games::tap
