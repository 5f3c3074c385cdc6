/*
 * Turns an activity's OPTION lists into the values of a round. typeOf and subtypeOf look up the
 * rules by name, dataOf splits the lists, and drawRound picks a set, draws entries the History
 * does not rule out, and shapes them into texts, frames and answer keys. Problems on the way are
 * noted in round.trouble and the round is still returned. checkData applies the same rules to the
 * data beforehand and returns its complaints as text.
 */
#include "games/Gen/drag/GR2DragDropRounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "games/base/game_base.h"
#include "games/base/table.h"
#include "games/base/text_parts.h"

namespace rz::games::dragdrop {

// An unknown type gets the plain row, which allows repeats, so callers need no null test. The rows
// are static, so a pointer kept to one stays valid.
const Type& typeOf(std::string_view type)
{
    static const Type types[] = {
        {.type = "Repeat", .redraw = Redraw::Fresh},
        {.type = "FRAMES", .redraw = Redraw::Fresh, .show = Show::Frames},
        {.type = "GRID", .redraw = Redraw::Fresh, .show = Show::Grid, .deal = Deal::Grid},
        {.type = "2d", .redraw = Redraw::FirstFree},
        {.type = "MultiAns", .redraw = Redraw::Frame, .deal = Deal::Facts, .answerLists = true},
        {.type = "Text", .redraw = Redraw::Word, .show = Show::Letters, .deal = Deal::Letters},
        {.type = "Text1", .redraw = Redraw::Word, .onePicture = true, .deal = Deal::Letters},
        {.type = "TEXTSET", .redraw = Redraw::Never, .grows = true},
        {.type = "IMAGESET", .redraw = Redraw::Never, .pictureCards = true, .grows = true},
    };
    static const Type other{.type = "", .redraw = Redraw::Never};
    const Type* t = findActivity(types, type);
    return t ? *t : other;
}

// Works like typeOf: a subtype without a row gets the default values.
const Subtype& subtypeOf(std::string_view subtype)
{
    static constexpr Subtype subtypes[] = {
        {.subtype = "SILENT", .rightVoice = RightVoice::WholeWord},
        {.subtype = "MULTITWO", .rightVoice = RightVoice::WholeWordAtLast},
        {.subtype = "CMTWO", .rightVoice = RightVoice::SlotAndCard},
        {.subtype = "MULTITHREE", .rightVoice = RightVoice::Praise},
        {.subtype = "CSTWO", .saysFirstSlot = true},
        {.subtype = "Comparing", .comparing = true},
    };
    static constexpr Subtype plain{};
    const Subtype* s = findRow(subtypes, subtype, &Subtype::subtype);
    return s ? *s : plain;
}

namespace {

bool has(const std::vector<std::string>& l, std::string_view v)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Splits 3#cat into frame 3 and text cat. Without a # the text stays empty, which checkData
// complains about.
Entry entryOf(std::string_view e)
{
    auto parts = splitAt(e, '#');
    return {parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

}  // namespace

// The first OPTION holds the sets, parted by $, and in each set the first comma item is the
// header. What the other OPTIONs mean depends on how many there are.
Data dataOf(const XmlElement& game)
{
    Data d;
    d.type = game.attr("TYPE");
    d.subtype = game.attr("SUBTYPE");
    std::vector<const XmlElement*> options = game.childrenNamed("OPTION");
    d.K = int(options.size());
    if (options.empty()) return d;
    for (auto& set : splitAt(options[0]->attr("ARR"), '$')) {
        Set s;
        auto entries = splitAt(set, ',');
        s.header = entries[0];
        for (size_t i = 1; i < entries.size(); ++i) s.entries.push_back(entryOf(entries[i]));
        d.sets.push_back(std::move(s));
    }
    if (d.K == 2) d.wrong = splitAt(options[1]->attr("ARR"), ',');
    if (d.K >= 3) d.wrong = splitAt(options.back()->attr("ARR"), ',');
    // With four OPTIONs, numbers 1 and 2 counted from 0 are answer lists and number 3 is the wrong
    // list. The item at index 0 of a list is kept, so that index p belongs to entry p of a set,
    // counted from 1.
    for (int j = 1; j + 1 < d.K; ++j)
        d.answerLists.push_back(splitAt(options[size_t(j)]->attr("ARR"), ','));
    return d;
}

int getCountInString(std::string_view text, std::string_view letter)
{
    if (letter.empty()) return 0;
    int n = 0;
    // The search moves on by one character, so overlapping matches count: aa occurs twice in aaa.
    for (size_t at = text.find(letter); at != std::string_view::npos;
         at = text.find(letter, at + 1))
        ++n;
    return n;
}

// Joins the frames, which for a word are its single letters in order. The blanks are included,
// since they are left out only on screen.
std::string wholeWord(const Round& r)
{
    std::string w;
    for (auto& f : r.frames) w += f;
    return w;
}

namespace {

// True when the entry may not be drawn again under the type's rule. It must look up the same field
// in h.used that drawEntries stores there, or spent entries would come back.
bool again(const Type& t, bool comparing, bool multi, const Round& round, const History& h,
           const Entry& e)
{
    switch (t.redraw) {
        case Redraw::Fresh:
            return has(round.texts, e.text) || has(round.frames, e.frame) || has(h.used, e.text);
        case Redraw::Word:
            if (comparing) return has(h.used, e.frame) || has(round.texts, e.text);
            return has(round.texts, e.text) || has(h.used, e.text);
        case Redraw::Frame:
            // Checking the history alone also covers the present round, because drawEntries adds
            // each entry to it at once.
            return has(h.used, e.frame);
        case Redraw::FirstFree:
            // The first entry of a round may repeat an earlier round; later ones must differ from
            // it in frame and be new in text.
            if (round.drawn.empty()) return false;
            return has(round.texts, e.text) || e.frame == round.drawn[0].frame ||
                   has(h.used, e.text);
        case Redraw::Never:
            return false;
    }
    (void)multi;
    return false;
}

// The blanks of a word: one or two for a short word, two or three for a long one, each a letter
// that occurs once, never among the last two.
std::vector<size_t> blanksOf(Random& r, const std::string& word)
{
    int L = int(word.size());
    int B = L <= 7 ? randomRange(r, 1, 2) : randomRange(r, 2, 3);
    std::vector<size_t> chosen;
    for (int k = 0; k < B; ++k) {
        // The limit leaves room for the blanks still to come. For planet with two blanks, the
        // first may stand at 0 to 2 and the second at 0 to 3, but only to the right of the first.
        int hi = L - 2 - (B - k);
        auto fits = [&](int p) {
            if (p < 0) return false;
            std::string letter(1, word[size_t(p)]);
            bool taken = std::any_of(chosen.begin(), chosen.end(),
                                     [&](size_t c) { return word[c] == word[size_t(p)]; });
            return !taken && getCountInString(word, letter) == 1 &&
                   (chosen.empty() || size_t(p) > chosen.back());
        };
        // Where no place fits any more, the word keeps the blanks it has.
        std::vector<int> places;
        // Listing the places first shows whether one exists at all. A two-letter word has a limit
        // below 0, so the list is empty and the word gets no blank.
        for (int p = 0; p <= hi; ++p) {
            if (fits(p)) places.push_back(p);
        }
        if (places.empty()) break;
        int p = drawUntil<int>([&] { return randomRange(r, 0, hi); }, fits, 400);
        // Should the random tries end on a place that does not fit, one is taken from the list, so
        // the result keeps its order and has no repeated letter.
        if (!fits(p)) p = places[size_t(r.below(int(places.size())))];
        chosen.push_back(size_t(p));
    }
    return chosen;
}

// `n` entries of the set, each fresh by the type's rule; their places in the set, from 1.
std::vector<int> drawEntries(const Data& d, const Set& set, Random& r, History& h, int n,
                             Round& round)
{
    const Type& t = typeOf(d.type);
    bool comparing = subtypeOf(d.subtype).comparing, multi = t.answerLists;
    std::vector<int> positions;
    for (int k = 0; k < n; ++k) {
        auto draw = [&] { return randomRange(r, 1, int(set.entries.size())); };
        auto fresh = [&](int p) {
            return !again(t, comparing, multi, round, h, set.entries[size_t(p - 1)]);
        };
        int p = drawUntil<int>(draw, fresh);
        // An entry that is not fresh is used all the same: the round gets its full number of
        // values and the trouble is noted.
        if (!fresh(p)) round.trouble = "the set has run out of fresh entries";
        const Entry& e = set.entries[size_t(p - 1)];
        // Comparing and answer-list activities remember the frame, others the text.
        h.used.push_back(multi || comparing ? e.frame : e.text);
        round.drawn.push_back(e);
        round.frames.push_back(e.frame);
        round.texts.push_back(e.text);
        positions.push_back(p);
    }
    return positions;
}

// The first word's letters left out become the cards.
void leaveOutLetters(Random& r, Round& round)
{
    const std::string& word = round.drawn.front().text;
    std::vector<size_t> at = blanksOf(r, word);
    round.blanks = int(at.size());
    if (at.empty()) round.trouble = fmt::format("{} has no letter to leave out", word);
    // The word's text is replaced by its missing letters, in word order, and distractors are added
    // behind them. dealSlots depends on that order; the word itself remains in round.drawn.
    round.texts.clear();
    for (size_t p : at) round.texts.push_back(std::string(1, word[p]));
}

// Cards from the wrong list until there are `cards`, none like a card or a frame already there.
void addDistractors(const Data& d, Random& r, int cards, Round& round)
{
    // A pass either adds a card or breaks off, so the loop ends. With an empty wrong list the
    // round simply has fewer cards.
    while (int(round.texts.size()) < cards && !d.wrong.empty()) {
        // A retry never takes the place the first try took.
        int size = int(d.wrong.size()), first = -1;
        auto draw = [&] {
            int p = randomRange(r, 0, size - 1);
            if (first < 0) {
                first = p;
            } else if (size > 1) {
                // Retries draw from one place fewer and step over the first: with five words and
                // first try 2, a draw of 0 or 1 stands, 2 becomes 3 and 3 becomes 4.
                p = randomRange(r, 0, size - 2);
                if (p >= first) ++p;
            }
            return d.wrong[size_t(p)];
        };
        auto ok = [&](const std::string& v) {
            return !has(round.texts, v) && !has(round.frames, v);
        };
        std::string v = drawUntil<std::string>(draw, ok);
        if (!ok(v)) {
            round.trouble = "the wrong list has no fresh distractor left";
            break;
        }
        round.texts.push_back(v);
    }
}

}  // namespace

// Draws one round and adds its entries to h. When there is no set or no entry it returns early
// with trouble set and drawn empty, which callers must allow for.
Round drawRound(const Data& d, Random& r, History& h, int cards, bool pairForm)
{
    Round round;
    const Type& t = typeOf(d.type);
    bool comparing = subtypeOf(d.subtype).comparing, multi = t.answerLists;
    if (d.sets.empty()) {
        round.trouble = "there is no set to draw from";
        return round;
    }
    const Set& set = d.sets[size_t(randomRange(r, 0, int(d.sets.size()) - 1))];
    round.header = set.header;
    if (set.entries.empty()) {
        round.trouble = "the set has no entries";
        return round;
    }
    // With four cards, one OPTION draws four entries, two draw three and leave a card for a wrong
    // value, and three or more draw a single entry. The count must be at least 1, because
    // drawn.front() is read next.
    int n = d.K <= 1 ? cards : d.K == 2 ? cards - 1 : 1;
    std::vector<int> positions = drawEntries(d, set, r, h, n, round);
    round.sightWord = round.drawn.front().frame;

    if (t.show == Show::Letters) leaveOutLetters(r, round);
    if (t.show == Show::Letters || t.onePicture) {
        const std::string& first = round.drawn.front().frame;
        // The frames must be in place before the distractors are added, because addDistractors
        // also compares with them. For planet the letters stand one by one, so a distractor e is
        // refused.
        round.frames.clear();
        if (comparing) {
            round.frames.push_back(first);
        } else {
            for (char c : first) round.frames.push_back(std::string(1, c));
        }
        addDistractors(d, r, cards, round);
    } else if (d.K == 2 && !d.wrong.empty()) {
        // The one wrong value goes behind the drawn ones in both lists. Slots take their keys from
        // the front, so it matches none as long as there are no more slots than drawn entries.
        std::string v = d.wrong[size_t(r.below(int(d.wrong.size())))];
        round.frames.push_back(v);
        round.texts.push_back(v);
    }
    if (multi) {
        // The place of the drawn entry is used directly as an index, as index 0 of these lists
        // belongs to the header. For the second entry, item 2 of the wrong list becomes the first
        // card and item 2 of each answer list becomes a card and a slot key.
        size_t p = size_t(positions.front());
        round.multiAns.push_back(p < d.wrong.size() ? d.wrong[p] : std::string());
        for (auto& list : d.answerLists) {
            std::string v = p < list.size() ? list[p] : std::string();
            round.answerKeys.push_back(v);
            round.multiAns.push_back(v);
        }
    }
    // Splits 3_4 into 3 and 4, the values questionPicture expects for its two zones. This comes
    // last, since addDistractors counts and compares unsplit values.
    if (pairForm) {
        std::vector<std::string> parts;
        for (auto& v : round.texts) {
            for (auto& part : splitAt(v, '_')) parts.push_back(part);
        }
        round.texts = std::move(parts);
    }
    return round;
}

// Returns one line of text for each problem and an empty list when none is found. The counts of
// cards, slots and rounds come from the caller.
std::vector<std::string> checkData(const Data& d, int cards, int answerSlots, int querySlots,
                                   int rounds, bool pairForm, int gridCards)
{
    std::vector<std::string> out;
    const Type& t = typeOf(d.type);
    if (d.sets.empty()) return {"it has no sets"};
    int n = d.K <= 1 ? cards : d.K == 2 ? cards - 1 : 1;
    for (auto& s : d.sets) {
        if (s.entries.empty()) out.push_back("a set has no entries");
        // Every round takes n fresh entries: enough of them for all rounds, whichever set comes.
        std::set<std::string> keys;
        for (auto& e : s.entries) {
            if (e.frame.empty() || e.text.empty())
                out.push_back(fmt::format("{}#{} is not a frame#text entry", e.frame, e.text));
            bool byFrame = t.answerLists || subtypeOf(d.subtype).comparing;
            keys.insert(byFrame ? e.frame : e.text);
        }
        // Repeated keys count once, as only different ones stay fresh. Four cards from one OPTION
        // over three rounds need 12 in any one set, since chance may pick the same set each time.
        if (t.redraw != Redraw::Never && int(keys.size()) < n * rounds)
            out.push_back(
                fmt::format("a set of {} entries cannot give {} fresh ones in each of {} "
                            "rounds",
                            keys.size(), n, rounds));
        if (t.show == Show::Letters) {
            for (auto& e : s.entries) {
                const std::string& w = e.text;
                int L = int(w.size());
                int once = 0;
                // Counts the places blanksOf could use: letters that occur once, without the last
                // two. A word of up to seven letters needs two, a longer one three, the most that
                // may be drawn.
                for (int p = 0; p + 2 < L; ++p)
                    once += getCountInString(w, std::string(1, w[size_t(p)])) == 1;
                int most = L <= 7 ? 2 : 3;
                if (once < most)
                    out.push_back(fmt::format("{} has too few letters to leave out", w));
                if (L > querySlots) out.push_back(fmt::format("{} is longer than the row", w));
                // At least one card is a missing letter, so at most cards - 1 distractors are
                // needed, and none may occur in the word.
                int fresh = 0;
                for (auto& v : d.wrong) fresh += w.find(v) == std::string::npos;
                if (fresh < cards - 1)
                    out.push_back(fmt::format("too few distractors that are not in {}", w));
            }
        }
    }
    if (t.answerLists) {
        if (d.K < 3) out.push_back("MultiAns needs at least three OPTION lists");
        // With five OPTIONs there are three answer lists, so three slots and four cards, the
        // fourth card being the wrong one.
        if (cards != d.K - 1 || answerSlots != d.K - 2)
            out.push_back("MultiAns needs K - 1 cards and K - 2 answer slots");
        for (auto& s : d.sets) {
            for (auto& l : d.answerLists) {
                // The extra item stands for the header at index 0. Without it the answers would
                // shift by one entry.
                if (l.size() != s.entries.size() + 1)
                    out.push_back("an answer list must match the set entry for entry");
            }
            if (d.wrong.size() != s.entries.size() + 1)
                out.push_back("the wrong list must match the set entry for entry");
        }
    } else if (t.show != Show::Letters && !t.onePicture && t.show != Show::Grid) {
        // A slot past the drawn entries would get the wrong value or an empty key.
        if (answerSlots > n) out.push_back("more answer slots than the round has values");
    }
    // Distractors fill the cards the drawn entries leave; each must differ from what is drawn.
    if (t.onePicture && n < cards && d.wrong.size() < size_t(cards))
        out.push_back("too few distractors for the cards");
    // A grid round waits for as many right cards as OPTIONS says, so a higher number than there
    // are cards with a cell would keep it from ending.
    if (t.show == Show::Grid && gridCards != answerSlots)
        out.push_back("OPTIONS must count the cards that have a cell");
    (void)pairForm;
    return out;
}

}  // namespace rz::games::dragdrop
