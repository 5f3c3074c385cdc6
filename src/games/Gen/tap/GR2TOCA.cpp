/*
 * Runs a tapping game in which a question is drawn from lists in the game's data, shown on a
 * banner or board, and answered by tapping one of several slots. The first half is plain functions
 * in gr2toca: settings are read once, their form decides how a question is drawn, and further
 * functions turn it into the phrases to speak. possiblePhrases and checkData walk the same data
 * without playing, so a change to the drawing or speaking rules has to be made there too. The
 * second half is the play: generateQuestion draws and shows, onClick judges a tap, and cycle moves
 * on once the voices and the monsters of a right answer have both finished.
 */
#include "games/Gen/tap/GR2TOCA.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "games/base/table.h"
#include "games/base/tap_listening.h"
#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_GR2TOCA, RootHomeElementAndFolder)

namespace gr2toca {

namespace {

bool isTrue(std::string_view v)
{
    // Only the exact lower-case word counts, so "True", "1" or a missing value is false. The game
    // class has a flag of the same name, which is why its methods call this one with the namespace
    // in front.
    return v == "true";
}

// A whole number other than 0, as the number voices read one.
bool readsAsNumber(std::string_view s)
{
    // A string of zeros alone, such as "0" or "00", fails here, so callers that want a zero spoken
    // handle it themselves.
    return wholeNumber(s) && s.find_first_not_of('0') != std::string_view::npos;
}

// The values after the header: "H,a,b" split at the commas gives a and b. A list with a header
// alone gives nothing, so callers must be ready for an empty result.
std::vector<std::string> members(const std::vector<std::string>& list)
{
    return list.size() < 2 ? std::vector<std::string>{}
                           : std::vector<std::string>(list.begin() + 1, list.end());
}

// Draws from `from` until `ok`; a draw the data cannot satisfy takes the first value that fits,
// and when none does, the last draw, saying so.
template <typename Ok>
std::string pick(Random& r, const std::vector<std::string>& from, Ok ok, std::string& trouble,
                 std::string_view what)
{
    if (from.empty()) {
        trouble += fmt::format("{}: nothing to draw from; ", what);
        return {};
    }
    // The upper bound is the last index, which is why the empty list has to be turned away first.
    auto draw = [&] { return from[size_t(randomRange(r, 0, int(from.size()) - 1))]; };
    std::string v = drawUntil<std::string>(draw, ok);
    // The drawn value is tested again, because a draw that ran out of luck and one that fits come
    // back the same way.
    if (ok(v)) return v;
    // The scan goes in data order, so one fitting value among many is found however unlucky the
    // draws were. Only when it finds nothing is the trouble text extended, and the caller still
    // gets a usable value.
    for (auto& c : from) {
        if (ok(c)) return c;
    }
    trouble += fmt::format("{}: none fits, took {}; ", what, v);
    return v;
}

// One group of a single-list text: a header and the raw entries under it, still holding their "#"
// parts.
struct Set
{
    std::string header;
    std::vector<std::string> entries;
};

// Sets are parted by "$" and the fields of a set by ",". For example "H,a#b,c#d$K,e#f" gives H
// with two entries and K with one.
std::vector<Set> setsOf(const std::string& text)
{
    std::vector<Set> out;
    for (auto& s : splitAt(text, '$')) {
        auto parts = splitAt(s, ',');
        Set set{parts[0], {}};
        set.entries.assign(parts.begin() + 1, parts.end());
        out.push_back(std::move(set));
    }
    return out;
}

// Splits at the first "#" only, so "tall#short" gives tall and short, while a second "#" would
// stay in the answer. Without a "#" the answer is empty, which checkPairs reports.
std::pair<std::string, std::string> pairOf(const std::string& entry)
{
    size_t hash = entry.find('#');
    if (hash == std::string::npos) return {entry, {}};
    return {entry.substr(0, hash), entry.substr(hash + 1)};
}

// At most four options are kept, so "a#b#c#d#e" loses e. checkEntries splits the entry itself and
// so still sees the surplus part.
std::vector<std::string> partsOf(const std::string& entry)
{
    auto parts = splitAt(entry, '#');
    if (parts.size() > 4) parts.resize(4);
    return parts;
}

}  // namespace

const Kind& Settings::kind() const
{
    // The rows and the fallback are static because the function returns a reference to one of
    // them. A TYPE without a row gets the defaults of Kind.
    static constexpr Kind kinds[] = {
        {.type = "SpecialCase2", .fourColumns = true},
        {.type = "SpecialCase", .oneList = Form::Entries, .firstAsked = true},
    };
    static constexpr Kind plain{};
    const Kind* k = findActivity(kinds, TYPE);
    return k ? *k : plain;
}

// The order of the tests matters: the four-column type has several lists as well and would
// otherwise count as two lists. The kind's own one-list form applies only when fewer than two
// lists are given.
Form Settings::form() const
{
    if (kind().fourColumns) return Form::FourColumns;
    if (texts.size() >= 2) return Form::TwoLists;
    return kind().oneList;
}

Settings settingsOf(const XmlElement& g)
{
    Settings s;
    s.name = g.attr("name");
    s.TYPE = g.attr("TYPE");
    s.QUESTION = g.attr("QUESTION");
    s.INSTRUCTION = g.attr("INSTRUCTION");
    s.SKIPADDINST = g.attr("SKIPADDINST");
    s.PlayNextInst = g.attr("PlayNextInst");
    s.PlayNext2ndInst = g.attr("PlayNext2ndInst");
    s.MYINST = g.attr("MYINST");
    s.subInst = g.attr("subInst");
    s.ANSChk = g.attr("ANSChk");
    s.SKIPCLICKSND = g.attr("SKIPCLICKSND");
    s.LBLSND = g.attr("LBLSND");
    s.replaceQes = g.attr("replaceQes");
    s.REPLACETXT = g.attr("REPLACETXT");
    s.GAMERUN = g.intAttr("GAMERUN");
    // The order of the children is kept and carries meaning: the special case asks the first list
    // against the second, and the four columns are told apart by position.
    for (auto& c : g.children) s.texts.push_back(c.attr("ARR"));
    s.also = Meanings::parse(g.attr("ALSO"));
    return s;
}

namespace {

// The header of one list asked, its member the right option, and members of another list the
// wrong ones; in the special case always the first list against the second.
void drawFromTwoLists(const Settings& s, Random& r, int slots, Question& q)
{
    int n = int(s.texts.size());
    int a = 0, b = 1;
    if (!s.kind().firstAsked) {
        a = randomRange(r, 0, n - 1);
        // The second index is drawn again until it differs from the first. form() picks this way
        // of drawing only with two lists or more, so another index exists, except where the
        // four-column rule comes first.
        b = drawUntil<int>([&] { return randomRange(r, 0, n - 1); }, [&](int x) { return x != a; });
    }
    auto asked = splitAt(s.texts[size_t(a)], ','), other = splitAt(s.texts[size_t(b)], ',');
    q.header = q.item = asked[0];
    q.Question1 += q.header;
    q.ContinueInst = q.header;
    q.optionArray.push_back(pick(
        r, members(asked), [](auto&) { return true; }, q.trouble, "a right member"));
    // A wrong member that also is what is asked, or the right member, would be right too.
    for (int i = 1; i < slots; ++i) {
        q.optionArray.push_back(pick(
            r, members(other),
            [&](const std::string& v) {
                // The option array grows with each pass, so this test keeps a wrong option from
                // repeating the right one at index 0 or an earlier wrong one.
                return !ChkIsWordPresent(v, q.optionArray) && !s.also.alsoIs(v, q.header) &&
                       !s.also.alsoIs(v, q.optionArray[0]);
            },
            q.trouble, "another member"));
    }
    // The right answer is kept as text because the options are shuffled later and index 0 then
    // means nothing.
    q.StoreRightAns = q.optionArray[0];
}

// A row of the four columns: the item of the first, the options of the other three, and the
// second or the third column's header asked.
void drawFromColumns(const Settings& s, Random& r, Question& q)
{
    std::vector<std::vector<std::string>> cols;
    // Missing columns are filled with an empty header, so the header lookups below stay in range
    // even with fewer than four lists.
    for (size_t i = 0; i < 4 && i < s.texts.size(); ++i) cols.push_back(splitAt(s.texts[i], ','));
    while (cols.size() < 4) cols.push_back({""});
    int last = int(cols[0].size()) - 1;
    // Row 0 holds the headers, so rows start at 1: "H,x,y" has last = 2 and p is 1 or 2. With
    // headers alone p is still 1, and the lookup below then yields empty strings.
    int p = randomRange(r, 1, std::max(1, last));
    auto at = [&](size_t c) {
        return size_t(p) < cols[c].size() ? cols[c][size_t(p)] : std::string();
    };
    q.header = cols[0][0];
    q.item = at(0);
    q.optionArray = {at(1), at(2), at(3)};
    // Only the second and third columns are ever asked; the fourth supplies nothing but a wrong
    // option.
    size_t asked = randomRange(r, 0, 1) == 0 ? 1 : 2;
    q.StoreRightAns = at(asked);
    q.ContinueInst = cols[asked][0];
    // This replaces the QUESTION text that drawQuestion put in, where the other forms add to it.
    q.Question1 = "Tap on the " + q.ContinueInst;
    // The right answer is the first option, as in every form.
    if (asked == 2) std::swap(q.optionArray[0], q.optionArray[1]);
}

// A set drawn, then its question-and-answer pairs, one per slot, or one entry not yet asked in
// this game whose parts are the options.
void drawFromSets(const Settings& s, Random& r, int slots, std::vector<std::string>& uniqueAns,
                  Question& q)
{
    auto sets = setsOf(s.texts.empty() ? std::string() : s.texts[0]);
    const Set& set = sets[size_t(randomRange(r, 0, int(sets.size()) - 1))];
    q.header = set.header;
    // The header is added to the question and the spoken instruction only when there is a choice
    // of sets. With a single set QUESTION stands alone and ContinueInst stays empty.
    if (sets.size() >= 2) {
        q.Question1 += set.header;
        q.ContinueInst = set.header;
    }
    if (s.form() == Form::Pairs) {
        // The first pair drawn is the one asked; the later ones only lend their answers as wrong
        // options. That is why the first pass has no overlap to test.
        for (int i = 0; i < slots; ++i) {
            std::string e = pick(
                r, set.entries,
                [&](const std::string& v) {
                    auto [question, answer] = pairOf(v);
                    // An answer that also is the asked one's ("small" beside "short" for the
                    // opposite of "tall") would be right too.
                    bool alsoRight =
                        !q.optionArray.empty() && s.also.overlap(answer, q.optionArray[0]);
                    // Both halves must be new to the round: a repeated answer would give two slots
                    // alike, and a repeated question could bring in a second right answer.
                    return !alsoRight && !ChkIsWordPresent(answer, q.optionArray) &&
                           !ChkIsWordPresent(question, q.QuestionArray);
                },
                q.trouble, "an entry");
            auto [question, answer] = pairOf(e);
            q.optionArray.push_back(answer);
            q.QuestionArray.push_back(question);
        }
        q.item = q.QuestionArray.empty() ? std::string() : q.QuestionArray[0];
    } else {
        std::string e = pick(
            r, set.entries, [&](const std::string& v) { return !ChkIsWordPresent(v, uniqueAns); },
            q.trouble, "an entry not yet asked");
        // The whole entry is remembered, not its first part, so two entries that share a right
        // answer can both be asked. Once the set is used up, pick repeats an entry and reports it.
        uniqueAns.push_back(e);
        q.optionArray = partsOf(e);
        q.item = q.optionArray[0];
    }
    // The item was taken before this cut, so in the entries form an entry starting with "cat_2"
    // still steers the banner to the frame cat_2, while the slot shows and is judged by "cat".
    if (!q.optionArray.empty()) q.optionArray[0] = beforeFirst(q.optionArray[0], '_');
    q.StoreRightAns = q.optionArray.empty() ? std::string() : q.optionArray[0];
}

}  // namespace

// Whatever the form, the right answer leaves here at index 0 and again in StoreRightAns. The list
// of asked entries belongs to the caller and grows only in the entries form, so it must live as
// long as the game.
Question drawQuestion(const Settings& s, Random& r, int slots, std::vector<std::string>& uniqueAns)
{
    Question q;
    q.Question1 = s.QUESTION;
    switch (s.form()) {
        case Form::TwoLists:
            drawFromTwoLists(s, r, slots, q);
            break;
        case Form::FourColumns:
            drawFromColumns(s, r, q);
            break;
        case Form::Pairs:
        case Form::Entries:
            drawFromSets(s, r, slots, uniqueAns, q);
            break;
    }
    return q;
}

// The header is joined on without a space, so INSTRUCTION has to end in one: "Tap on the " and
// "Nouns" give "tap on the nouns". An empty result is a signal of its own, as playInstr then lets
// the banner's label ask the question.
std::string instructionPhrase(const Settings& s, const Question& q)
{
    std::string inst = lowerCase(s.INSTRUCTION);
    if (!isTrue(s.SKIPADDINST)) inst += q.ContinueInst;
    return lowerCase(inst);
}

// A label without a part between underscores is used whole, so the result is empty only for an
// empty label.
std::string labelPart(std::string_view label)
{
    std::string part = betweenUnderscores(label);
    return part.empty() ? std::string(label) : part;
}

// Later underscores are kept: "a_b_c" gives "b_c". A label without one gives an empty string,
// which is why checkData asks for an underscore in the banner voice mode.
std::string afterFirstUnderscore(std::string_view label)
{
    size_t first = label.find('_');
    return first == std::string_view::npos ? std::string() : std::string(label.substr(first + 1));
}

std::vector<std::string> nextInstructionPhrases(std::string_view next,
                                                std::string_view thirdInstruction)
{
    std::vector<std::string> out;
    // Zero is named separately because readsAsNumber turns it down. In this branch the third
    // instruction is also split into number phrases, while in the other it is spoken as one
    // phrase.
    if (readsAsNumber(next) || next == "0") {
        out = numberPhrases(next);
        for (auto& p : numberPhrases(thirdInstruction)) out.push_back(p);
        return out;
    }
    std::string rest(next);
    // The 7 is the length of " object" with its leading space, so "red object" is spoken as "red".
    if (size_t at = rest.find(" object"); at != std::string::npos) rest.erase(at, 7);
    out.push_back(lowerCase(rest));
    if (!thirdInstruction.empty()) out.emplace_back(thirdInstruction);
    return out;
}

BannerVoices bannerVoices(const Settings& s, std::string_view header, std::string_view label)
{
    BannerVoices b;
    std::string t = afterFirstUnderscore(label);
    b.questionText = std::string(header) + t;
    // The label's first underscore becomes "$" and the later ones go, along with colons, question
    // marks and full stops, before the header is broken into phrases.
    b.phrases = numberPhrases(lowerCase(strip(remove_(header, "$"), "rstrip")));
    if (s.QUESTION.empty()) {
        for (auto& p : numberPhrases(remove_(lowerCase(t), "$"))) b.phrases.push_back(p);
    } else {
        auto parts = splitAt(s.QUESTION, ',');
        // With a QUESTION the label's words are shown but not spoken. Only the part after its
        // single comma is shown before them: "x,Find " and the label "a_cat" give "Find cat". With
        // no comma or several, the label's text stands alone.
        b.questionText = (parts.size() == 2 ? parts[1] : std::string()) + t;
    }
    return b;
}

std::vector<std::string> answerPhrases(std::string_view fixedText, std::string_view slotText,
                                       std::string_view frameLabel, std::string_view rightAnswer)
{
    std::string word;
    bool fromText = true;
    // Text drawn in the slot's art wins over its text field, and the frame label comes last. Only
    // the label is lower-cased, so the capital-letter tests below can match text alone.
    if (!fixedText.empty()) {
        word = fixedText;
    } else if (!slotText.empty()) {
        word = slotText;
    } else {
        word = lowerCase(frameLabel);
        fromText = false;
    }
    std::vector<std::string> parts;
    // A colon in the right answer marks a time, which is one phrase and is not split: "3:00"
    // becomes "3,00" and then "3'o clock", while "3:30" becomes "3,30". A capital M, as in "3:00
    // PM", keeps the ",00" in place.
    if (rightAnswer.find(':') != std::string_view::npos) {
        if (size_t c = word.find(':'); c != std::string::npos) word[c] = ',';
        if (word.find('M') == std::string::npos) {
            if (size_t z = word.find(",00"); z != std::string::npos) word.replace(z, 3, "'o clock");
        }
        parts = {word};
    } else {
        // Text is split at spaces and a frame label at underscores, so both end as single words.
        parts = splitAt(word, fromText ? ' ' : '_');
    }
    std::vector<std::string> out;
    for (auto& p : parts) {
        if (p.empty()) continue;
        if (p == "OZ") {
            // "5 OZ" is thus spoken as the number's phrases followed by "liquid ounces".
            out.push_back("liquid ounces");
        } else if (readsAsNumber(p)) {
            for (auto& n : numberPhrases(p)) out.push_back(n);
        } else {
            out.push_back(p);
        }
    }
    return out;
}

std::string answerVoicePhrase(const Settings& s, std::string_view boardLabel,
                              std::string_view slotText, std::string_view rightAnswer)
{
    // An empty phrase means that no answer word is spoken by this route: "true" goes straight to
    // the praise, and "word" takes its phrases from answerPhrases. SKIPCLICKSND is tested before
    // LBLSND and so overrides it.
    if (s.SKIPCLICKSND == "true" || s.SKIPCLICKSND == "word") return {};
    if (s.SKIPCLICKSND == "wordtxt") return strip(lowerCase(slotText), "lstrip");
    if (isTrue(s.LBLSND)) return strip(lowerCase(boardLabel), "lstrip");
    return strip(rightAnswer, "lstrip");
}

// Only the first underscore is replaced by r, later ones are dropped, and so are colons, question
// marks and full stops. For example "a_b_c?" with r = "x" gives "axbc".
std::string remove_(std::string_view s, std::string_view r)
{
    std::string out;
    bool first = true;
    for (char c : s) {
        if (c == '_') {
            if (first) out += r;
            first = false;
        } else if (c != ':' && c != '?' && c != '.') {
            out += c;
        }
    }
    return out;
}

// Fills the blank of a shown question. The first underscore brings in the whole answer and the
// rest of the blank vanishes: "It is ___?" with "big" becomes "It is big". Without a blank the
// question mark stays.
std::string remove_2(std::string_view s, std::string_view a)
{
    std::string out;
    bool replaced = false;
    for (char c : s) {
        if (c == ':') continue;
        if (c == '_') {
            if (!replaced) {
                for (char k : a) {
                    if (k != ':' && k != '_') out += k;
                }
            }
            replaced = true;
            continue;
        }
        out += c;
    }
    if (replaced) {
        if (size_t q = out.find('?'); q != std::string::npos) out.erase(q, 1);
    }
    return out;
}

namespace {

// Every (question item, right answer, set header) a question can come to.
struct Asked
{
    // The header is always filled in, while continueInst is empty when there is just one set,
    // matching what the drawing puts into ContinueInst.
    std::string item, right, header, continueInst;
};

// Lists the outcomes that drawQuestion can reach by chance, so each case has to follow the
// matching draw function, including which lists may be asked and where the right answer is cut.
std::vector<Asked> everyQuestion(const Settings& s)
{
    std::vector<Asked> out;
    switch (s.form()) {
        case Form::TwoLists: {
            // In the special case only the first list is asked; the second supplies wrong options
            // and so adds no question.
            size_t n = s.kind().firstAsked ? std::min<size_t>(1, s.texts.size()) : s.texts.size();
            for (size_t i = 0; i < n; ++i) {
                auto l = splitAt(s.texts[i], ',');
                for (auto& m : members(l)) out.push_back({l[0], m, l[0], l[0]});
            }
            break;
        }
        case Form::FourColumns: {
            std::vector<std::vector<std::string>> cols;
            for (size_t i = 0; i < 4 && i < s.texts.size(); ++i)
                cols.push_back(splitAt(s.texts[i], ','));
            // Both askable columns are needed here; with fewer than three lists the result is
            // empty, and checkFourColumns reports the missing lists.
            if (cols.size() < 3) break;
            for (size_t p = 1; p < cols[0].size(); ++p) {
                for (size_t c : {1, 2}) {
                    if (p < cols[c].size())
                        out.push_back({cols[0][p], cols[c][p], cols[0][0], cols[c][0]});
                }
            }
            break;
        }
        case Form::Pairs:
        case Form::Entries: {
            auto sets = setsOf(s.texts.empty() ? std::string() : s.texts[0]);
            for (auto& set : sets) {
                std::string cont = sets.size() >= 2 ? set.header : std::string();
                for (auto& e : set.entries) {
                    if (s.form() == Form::Pairs) {
                        auto [question, answer] = pairOf(e);
                        out.push_back({question, beforeFirst(answer, '_'), set.header, cont});
                    } else {
                        auto parts = partsOf(e);
                        out.push_back({parts[0], beforeFirst(parts[0], '_'), set.header, cont});
                    }
                }
            }
            break;
        }
    }
    return out;
}

}  // namespace

// Gathers what a game with these settings can say, by passing each possible question through the
// same phrase functions that the play uses. Each phrase is listed once, in the order it first
// comes up.
std::vector<std::string> possiblePhrases(const Settings& s)
{
    std::vector<std::string> out;
    auto keep = [&](const std::string& p) {
        if (!p.empty() && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    };
    auto parts = splitAt(s.MYINST, ',');
    bool third = s.PlayNext2ndInst == "true" || s.PlayNext2ndInst == "myInst";
    std::string thirdInst = third ? parts[0] : std::string();
    for (auto& a : everyQuestion(s)) {
        Question q;
        q.ContinueInst = a.continueInst;
        std::string inst = instructionPhrase(s, q);
        if (!inst.empty()) {
            keep(inst);
            if (isTrue(s.PlayNextInst)) {
                // The banner stands on the frame named after the item, so the item serves here as
                // the label that textVisible would read from it.
                std::string next = s.subInst == "bannerLbl" ? labelPart(a.item) : a.item;
                for (auto& p : nextInstructionPhrases(next, thirdInst)) keep(p);
            }
        } else {
            for (auto& p : bannerVoices(s, a.header, a.item).phrases) keep(p);
        }
        if (s.SKIPCLICKSND == "word") {
            // A text slot shows the answer; a picture slot is labelled with it.
            for (auto& p : answerPhrases({}, a.right, {}, a.right)) keep(p);
        } else {
            keep(answerVoicePhrase(s, a.item, a.right, a.right));
        }
    }
    // In the "word" mode a right answer is followed by no praise, so those phrases are left out.
    // The words for a wrong tap are spoken in every mode.
    if (s.SKIPCLICKSND != "word") {
        for (auto& p : rightArrayPhrases) keep(p);
    }
    for (auto& p : oopsArrayPhrases) keep(p);
    return out;
}

namespace {

int distinct(const std::vector<std::string>& v)
{
    return int(std::set<std::string>(v.begin(), v.end()).size());
}

// Every list is a header and its members; no member stands in two lists, and each list that
// gives the wrong options holds enough different ones.
void checkTwoLists(const Settings& s, int slots, std::vector<std::string>& out)
{
    std::vector<std::vector<std::string>> lists;
    for (auto& t : s.texts) lists.push_back(splitAt(t, ','));
    std::map<std::string, size_t> where;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (members(lists[i]).empty()) out.push_back(fmt::format("list {} has no members", i + 1));
        for (auto& m : members(lists[i])) {
            // The map keeps the first list a member was seen in. A repeat within one list is not
            // reported here, but it counts only once in the size test below.
            auto [it, fresh] = where.emplace(m, i);
            if (!fresh && it->second != i)
                out.push_back(
                    fmt::format("{} stands in lists {} and {}", m, it->second + 1, i + 1));
        }
    }
    // A member offered as wrong that also is what another list holds would be right too.
    for (size_t i = 0; i < lists.size(); ++i) {
        for (auto& m : members(lists[i])) {
            for (size_t k = 0; k < lists.size(); ++k) {
                // The header at index 0 is compared too, because the drawing rejects a wrong
                // member that also is the header asked.
                for (auto& v : lists[k]) {
                    if (k != i && s.also.alsoIs(m, v))
                        out.push_back(
                            fmt::format("{} of list {} is also {} of list {}", m, i + 1, v, k + 1));
                }
            }
        }
    }
    for (size_t b = 0; b < lists.size(); ++b) {
        // In the special case only the second list gives wrong options, so the length of the
        // others does not matter.
        if (s.kind().firstAsked && b != 1) continue;
        // One slot goes to the right answer: three slots need two different wrong members.
        if (distinct(members(lists[b])) < slots - 1)
            out.push_back(
                fmt::format("list {} holds fewer than {} different members", b + 1, slots - 1));
    }
}

// Four lists as long as each other, whose last three give each row three different options.
void checkFourColumns(const Settings& s, int slots, std::vector<std::string>& out)
{
    // The checks below index all four lists, so they cannot go on without them.
    if (s.texts.size() < 4) {
        out.push_back("the four-column form needs four lists");
        return;
    }
    // drawFromColumns takes no slot count and always gives three options, so any other number of
    // slots would not match.
    if (slots != 3) out.push_back("the four-column form gives three options");
    auto first = splitAt(s.texts[0], ',');
    for (size_t c = 1; c < 4; ++c) {
        auto col = splitAt(s.texts[c], ',');
        if (col.size() != first.size())
            out.push_back(fmt::format("list {} is not as long as the first", c + 1));
    }
    for (size_t p = 1; p < first.size(); ++p) {
        std::vector<std::string> opts;
        for (size_t c = 1; c < 4; ++c) {
            auto col = splitAt(s.texts[c], ',');
            if (p < col.size()) opts.push_back(col[p]);
        }
        if (distinct(opts) != int(opts.size()))
            out.push_back(fmt::format("{} has two options alike", first[p]));
    }
}

// Every entry of a set is a question and its one answer, and a set has enough of both.
void checkPairs(const Settings& s, int slots, std::vector<std::string>& out)
{
    for (auto& set : setsOf(s.texts.empty() ? std::string() : s.texts[0])) {
        std::vector<std::string> questions, answers;
        std::map<std::string, std::string> answerOf;
        for (auto& e : set.entries) {
            auto [question, answer] = pairOf(e);
            if (answer.empty()) out.push_back(fmt::format("{} has no answer", e));
            questions.push_back(question);
            answers.push_back(answer);
            // The same question may stand twice with the same answer; only a second, different
            // answer is reported.
            auto [it, fresh] = answerOf.emplace(question, answer);
            if (!fresh && it->second != answer)
                out.push_back(fmt::format("{} has two answers", question));
        }
        // Each slot takes a new question and a new answer, so with three slots three different
        // ones of each are needed.
        if (distinct(questions) < slots || distinct(answers) < slots)
            out.push_back(
                fmt::format("the set {} needs {} entries with different questions "
                            "and answers",
                            set.header, slots));
    }
}

// Every entry gives the options of one question, each once, and a set has one for every
// question of a game.
void checkEntries(const Settings& s, int slots, std::vector<std::string>& out)
{
    for (auto& set : setsOf(s.texts.empty() ? std::string() : s.texts[0])) {
        // An entry is asked once in a game and the set is drawn anew for each question, so one set
        // may have to serve the whole game.
        if (distinct(set.entries) < s.GAMERUN)
            out.push_back(
                fmt::format("the set {} holds fewer than {} entries", set.header, s.GAMERUN));
        for (auto& e : set.entries) {
            auto parts = splitAt(e, '#');
            if (int(parts.size()) != slots)
                out.push_back(fmt::format("{} does not give {} options", e, slots));
            // The first option is compared as the slot will show it: "cat_1#cat" would offer "cat"
            // twice.
            parts[0] = beforeFirst(parts[0], '_');
            if (distinct(parts) != int(parts.size()))
                out.push_back(fmt::format("{} offers an option twice", e));
        }
    }
}

}  // namespace

// An empty result means that none of these checks found anything. The messages are collected, not
// thrown, so one run shows several problems at once.
std::vector<std::string> checkData(const Settings& s, int slots)
{
    std::vector<std::string> out;
    if (s.GAMERUN < 1) out.push_back("GAMERUN must be a whole number of questions, at least 1");
    if (slots < 2) out.push_back("a question needs at least two answer slots");
    switch (s.form()) {
        case Form::TwoLists:
            checkTwoLists(s, slots, out);
            break;
        case Form::FourColumns:
            checkFourColumns(s, slots, out);
            break;
        case Form::Pairs:
            checkPairs(s, slots, out);
            break;
        case Form::Entries:
            checkEntries(s, slots, out);
            break;
    }
    if (s.INSTRUCTION.empty()) {
        for (auto& a : everyQuestion(s)) {
            if (a.item.find('_') == std::string::npos)
                out.push_back(fmt::format("the banner label {} holds no _", a.item));
        }
    }
    // Only the value "true" needs the second part, which ends the shown question; "myInst" uses
    // just the first, as the third instruction.
    if (s.PlayNext2ndInst == "true" && splitAt(s.MYINST, ',').size() != 2)
        out.push_back("MYINST must be two parts joined by a comma");
    return out;
}

}  // namespace gr2toca

// --- Play ---

void Gen_GR2TOCA::startGame()
{
    settings_ = gr2toca::settingsOf(myXML);
    Activity = settings_.GAMERUN;
    bg = mainAct;
    vicAnim = bg.find("vicAnim");
    if (vicAnim) {
        vicAnim.hide();
        vicAnim.gotoAndStop(1);
    }
    bg.gotoAndStop(1);
    starAnim = bg.child("starAnim");
    starAnim.hide();
    starAnim.gotoAndStop(1);
    // The banner, the board and the tapping hand are optional, and later code tests each before
    // using it. The question's text field is used without a test.
    banner = bg.find("banner");
    board = bg.find("board");
    tapHand = bg.find("tapHand");
    questionText = bg.at("question.questxt.txt");
    // The resting height is read once, before any movement. Reading it in each round could catch
    // the text halfway through its slide and let it drift.
    questionY_ = questionText.y();
    ShapeArray.clear();
    monsterArray.clear();
    for (auto& c : bg.children()) {
        std::string n = c.name();
        // The parts are found by what their names contain, and "ans" is tested first. The slots
        // keep the order of the children, which decides which option each one gets.
        if (n.find("ans") != std::string::npos) {
            ShapeArray.push_back(c);
        } else if (n.find("monster") != std::string::npos) {
            monsterArray.push_back(c);
        } else if (n.find("rock") != std::string::npos) {
            // A rock is only the holder; the monster inside it is what gets animated.
            monsterArray.push_back(c.child("monster"));
        }
    }
    for (auto& m : monsterArray) m.gotoAndStop(1);
    rightArray = rightArrayPhrases;
    oopsArray = oopsArrayPhrases;
    ShuffleArray(rightArray);
    ShuffleArray(oopsArray);
    generateQuestion();
}

void Gen_GR2TOCA::generateQuestion()
{
    engine().tweenFromTo(owner, questionText, 0.5, {.y = questionY_ - questionText.height()},
                         {.y = questionY_}, {.ease = Easing::Linear});
    // The number of slots found on stage sets the number of options asked for, so the data has to
    // suit the artwork.
    q = gr2toca::drawQuestion(settings_, engine().random(), int(ShapeArray.size()), uniqueAns);
    if (!q.trouble.empty())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", settings_.name, q.trouble));
    instSound = gr2toca::instructionPhrase(settings_, q);
    // The shuffle has to follow the draw, which relies on index 0 being the right answer.
    ShuffleArray(q.optionArray);
    // This is set before textVisible, which may replace it with part of the banner's label.
    NextInstruction = q.item;
    textVisible();
    listen(true);
    // The voices start after textVisible because the banner mode reads the label of the frame the
    // banner has just been sent to.
    playInstr();
    // Activity still equals GAMERUN only during the first question, so the hand points out the
    // answer just once. Slots without a text field are passed over, leaving the hand where it was.
    if (Activity == settings_.GAMERUN && tapHand) {
        for (auto& slot : ShapeArray) {
            if (Clip t = textOf(slot); t && t.text() == q.StoreRightAns) {
                tapHand.moveTo({slot.x(), slot.y() + 20});
                break;
            }
        }
    }
}

std::string Gen_GR2TOCA::bannerLabel() const
{
    if (!banner) return {};
    return banner.currentLabel().value_or("");
}

void Gen_GR2TOCA::textVisible()
{
    // The picture of the last question is forgotten first; otherwise a banner without a lone
    // picture would leave the old one to be shown at the next right tap.
    hiddenInBanner = Clip();
    if (banner) {
        banner.gotoAndStop(q.item);
        std::vector<Clip> clips;
        for (auto& c : banner.children()) {
            if (c.kind() == ClipKind::Clip) clips.push_back(c);
        }
        // A lone picture on the banner is the answer's reveal: it waits for the right tap.
        if (clips.size() == 1) {
            hiddenInBanner = clips[0];
            hiddenInBanner.hide();
        }
    }
    if (board) {
        // A board with labelled frames shows the item as a picture; one without them writes it as
        // text.
        if (board.frameLabel()) {
            board.gotoAndStop(q.item);
        } else {
            board.child("txt").setText(q.item);
        }
    }
    std::string shown = q.Question1;
    size_t comma = settings_.MYINST.find(',');
    // With no comma the first part is the whole of MYINST and the second is empty, so the second
    // must not be cut from a comma that was not found.
    std::string myInst[2] = {
        settings_.MYINST.substr(0, comma),
        comma == std::string::npos ? std::string() : settings_.MYINST.substr(comma + 1)};
    // The banner's label goes into the sentence, so the banner must already stand on this
    // question's frame.
    if (settings_.PlayNext2ndInst == "true")
        shown = settings_.QUESTION + " " + betweenUnderscores(bannerLabel()) + " " + myInst[1];
    questionText.setText(shown);
    for (size_t i = 0; i < ShapeArray.size(); ++i) {
        const Clip& slot = ShapeArray[i];
        // Slots beyond the number of options get an empty text instead of reading past the end.
        std::string option = i < q.optionArray.size() ? q.optionArray[i] : std::string();
        slot.gotoAndStop(1);
        slot.show();
        if (Clip t = textOf(slot)) t.setText(option);
        auto labels = slot.labels();
        // A label on frame 1 marks a slot whose pictures are named by option, and it is sent to
        // the one it stands for. Other slots stay on frame 1.
        if (!labels.empty() && labels.front().first == 1) slot.gotoAndStop(option);
    }
    hasThird_ = settings_.PlayNext2ndInst == "true" || settings_.PlayNext2ndInst == "myInst";
    thirdInstruction = hasThird_ ? myInst[0] : std::string();
    if (settings_.subInst == "bannerLbl") NextInstruction = gr2toca::labelPart(bannerLabel());
}

// Spoken items come from the board's and banner's labels as often as from the data, so every
// phrase is kept inside the sound folder.
std::vector<std::filesystem::path> Gen_GR2TOCA::voicesOf(
    const std::vector<std::string>& phrases) const
{
    std::vector<std::filesystem::path> files;
    for (auto& p : phrases) files.push_back(voiceFromMovie(p));
    return files;
}

void Gen_GR2TOCA::say(std::vector<std::string> phrases, std::function<void()> then)
{
    std::vector<std::filesystem::path> files = voicesOf(phrases);
    // The running chain is kept in instruction_, so a tap or a new instruction can cut it off.
    instruction_ = sayInOrder(std::move(files), std::move(then));
}

void Gen_GR2TOCA::playInstr()
{
    instruction_.stop();
    if (!instSound.empty()) {
        // The follow-up waits for the first phrase to end, so the two do not overlap.
        say({lowerCase(instSound)}, [this] {
            if (gr2toca::isTrue(settings_.PlayNextInst)) playNextInstr();
        });
        return;
    }
    // The banner voice mode: the banner's label says the question.
    auto b = gr2toca::bannerVoices(settings_, q.header, bannerLabel());
    // This overwrites what textVisible wrote, since in this mode the shown question also comes
    // from the label.
    questionText.setText(b.questionText);
    say(b.phrases);
}

void Gen_GR2TOCA::playNextInstr()
{
    say(gr2toca::nextInstructionPhrases(NextInstruction, hasThird_ ? thirdInstruction : ""));
}

// --- Taps ---

Clip Gen_GR2TOCA::textOf(const Clip& slot) const
{
    // An empty clip tells the callers that the slot is a picture slot without a text field.
    Clip inner = slot.find("_inner");
    return inner ? inner.find("txt") : Clip();
}

// Text in the slot's own art, outside its text field: the last such text.
std::string Gen_GR2TOCA::fixedTextOf(const Clip& slot) const
{
    std::string found;
    // The walk goes through all levels and each hit replaces the one before, which is how the last
    // text wins. The slot's own field is skipped so that its text is not taken for art.
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        for (auto& k : c.children()) {
            if (k.name() == "_inner") continue;
            if (k.isText() && !k.text().empty()) found = k.text();
            walk(k);
        }
    };
    walk(slot);
    return found;
}

void Gen_GR2TOCA::listen(bool on)
{
    // The owner and the "slot" tag name these listeners; onClick uses the same pair to take one
    // off again.
    listenForTaps(ShapeArray, on, owner, "slot", [this](const Clip& slot) { onClick(slot); });
}

void Gen_GR2TOCA::onClick(const Clip& slot)
{
    instruction_.stop();
    monstersTo("idle", false);
    // A right tap stops the listening until its watch has ended, so a watch still running here
    // belongs to a wrong answer. Dropping it keeps its count out of the new answer's.
    if (monsterWatch_ >= 0) {
        engine().removeFrameHandler(monsterWatch_);
        monsterWatch_ = -1;
    }
    // A slot answers one tap per question, so a wrong one cannot be tried again; generateQuestion
    // turns all of them on for the next.
    slot.off(Pointer::Tap, owner, "slot");
    bool right = false;
    if (Clip t = textOf(slot)) {
        // There are three ways to judge: the shown text, the frame's label when ANSChk is "LBL",
        // or the frame number, where the answer "3" matches frame 3. A slot with neither text nor
        // several frames is not judged at all.
        right = t.text() == q.StoreRightAns;
    } else if (slot.totalFrames() > 1 && settings_.ANSChk == "LBL") {
        right = slot.currentLabel().value_or("") == q.StoreRightAns;
    } else if (slot.totalFrames() > 1) {
        right = slot.currentFrame() == std::atoi(q.StoreRightAns.c_str());
    } else {
        return;
    }
    right ? fn_rightAnswer(slot) : fn_WrongAnswer();
}

void Gen_GR2TOCA::fn_rightAnswer(const Clip& slot)
{
    if (tapHand) tapHand.hide();
    if (gr2toca::isTrue(settings_.replaceQes))
        questionText.setText(gr2toca::remove_2(questionText.text(), q.StoreRightAns));
    bg.addChild(starAnim);
    starAnim.moveTo(slot.position());
    starAnim.show();
    starAnim.playOnce(owner, [](const Clip& s) { s.hide(); });
    if (hiddenInBanner) hiddenInBanner.show();
    wrongEffect_.stop();
    playEffect(sounds::star);

    std::string boardLabel = board ? board.currentLabel().value_or("") : std::string();
    Clip t = textOf(slot);
    std::string slotText = t ? t.text() : std::string();
    // Each of the three branches ends in a single call of cycle: praise alone, the answer's words
    // alone, or the answer followed by praise. A second call would count for the monsters and
    // close the question early.
    if (settings_.SKIPCLICKSND == "true") {
        playArrSnd();
    } else if (settings_.SKIPCLICKSND == "word") {
        auto phrases = gr2toca::answerPhrases(fixedTextOf(slot), slotText,
                                              slot.currentLabel().value_or(""), q.StoreRightAns);
        answer_ = sayInOrder(voicesOf(phrases), [this] { cycle(); });
    } else {
        std::string phrase =
            gr2toca::answerVoicePhrase(settings_, boardLabel, slotText, q.StoreRightAns);
        answer_ = sayInOrder(voicesOf({phrase}), [this] { playArrSnd(); });
    }
    monsterCounter = 0;
    // The flag tells the frame handler that the end of this animation counts towards closing the
    // question.
    isTrue = true;
    // No slot takes a tap from here on, so a second answer cannot start while this one is being
    // celebrated.
    listen(false);
    if (gr2toca::isTrue(settings_.REPLACETXT) && board) board.child("txt").setText(q.StoreRightAns);
    monstersTo("victory", true);
    if (monsterWatch_ < 0) monsterWatch_ = engine().onFrame(owner, [this] { MonsterEnterFrame(); });
}

void Gen_GR2TOCA::playArrSnd()
{
    praiseVoice_.stop();
    praiseVoice_ = playSound(voiceInFolder(rightArray[0]));
    // The phrase at index 0 is the one spoken, and shuffling afterwards picks the next one.
    ShuffleArray(rightArray);
    praiseVoice_.onComplete(owner, [this] { cycle(); });
}

void Gen_GR2TOCA::fn_WrongAnswer()
{
    // With the flag down the monsters return to idle without calling cycle, so the question stays
    // open for another tap.
    isTrue = false;
    monsterCounter = 0;
    oops_.stop();
    wrongEffect_.stop();
    oops_ = playSound(voiceInFolder(oopsArray[0]));
    wrongEffect_ = playEffect(sounds::wrong);
    ShuffleArray(oopsArray);
    monstersTo("wrong", true);
    // The handler is added only when none is running, so the frames are not counted twice.
    if (monsterWatch_ < 0) monsterWatch_ = engine().onFrame(owner, [this] { MonsterEnterFrame(); });
}

void Gen_GR2TOCA::monstersTo(std::string_view label, bool play)
{
    for (auto& m : monsterArray) {
        m.gotoAndStop(label);
        // The inner clip is looked up after the monster has changed frame, and is restarted so
        // that the same reaction can play again.
        if (play) m.child("pirate").gotoAndPlay(1);
    }
}

void Gen_GR2TOCA::MonsterEnterFrame()
{
    for (auto& m : monsterArray) {
        Clip pirate = m.child("pirate");
        // The animation counts as done one frame before its last: with 30 frames that is frame 29.
        // The monster then goes to idle and adds one to the count.
        if (pirate.currentFrame() == pirate.totalFrames() - 1) {
            m.gotoAndStop("idle");
            ++monsterCounter;
        }
    }
    // With no monsters on stage the test holds on the first frame, 0 being at least 0, so the
    // question can still close.
    if (monsterCounter >= int(monsterArray.size())) {
        // The watch is removed and its number cleared before cycle runs, because cycle may draw
        // the next question, whose answers start a watch of their own.
        engine().removeFrameHandler(monsterWatch_);
        monsterWatch_ = -1;
        if (isTrue) {
            isTrue = false;
            cycle();
        }
    }
}

// The question closes when both its answer voices and its monsters are done, in either order.
void Gen_GR2TOCA::cycle()
{
    // The first of the two calls only raises the count, and the second resets it and goes on.
    if (++soundAndChar < 2) return;
    soundAndChar = 0;
    if (gr2toca::isTrue(settings_.REPLACETXT) && board) {
        Clip txt = board.child("txt");
        std::string blanks = txt.text();
        // Spaces are kept, so the word lengths stay visible: "big cat" becomes "___ ___".
        for (char& c : blanks) {
            if (c != ' ') c = '_';
        }
        txt.setText(blanks);
    }
    // Only an exact zero ends the game, so the count has to start at 1 or more, which checkData
    // asks for.
    if (--Activity == 0) {
        engine().stopAllSounds();
        dispatchEnd();
        return;
    }
    generateQuestion();
}

void Gen_GR2TOCA::teardown()
{
    instruction_.stop();
    answer_.stop();
    monsterWatch_ = -1;
    ShapeArray.clear();
    monsterArray.clear();
    // The asked entries are cleared here and not in startGame, so this is what lets a new game
    // draw them again.
    uniqueAns.clear();
    bg = banner = board = questionText = tapHand = starAnim = vicAnim = hiddenInBanner = Clip();
}

}  // namespace rz::games
