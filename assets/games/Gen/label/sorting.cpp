// The sorting scenes of three places. Clocks: three clocks over their places, each with a frame a
// time of the activity's `times` ("3:15,7:00,..."), the hands set to it and the frame labelled
// with it. Word columns: three columns whose headers the game writes from the word list `array`
// of the Game element's first child ("sea,see#night,knight"), a place in each and three labels.

#include <fmt/format.h>
#include <cstdlib>
#include <map>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/sorting.h"
#include "games/base/game_base.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

// Gives an empty text without a Game element, so the comparisons with a GameType below simply fail
// and need no null test of their own.
std::string typeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : std::string();
}

// The frames of the column clip, and the count handed to roundBoards for the board behind it. The
// faces in column are indexed by frame, so a larger number needs more colours there.
constexpr int boards = 3;
// Both scenes use these centres. At 320 apart, word cards 290 wide leave 30 between them and the
// 300 wide column boards leave 20.
constexpr double columnsX[] = {-320, 0, 320};
// The label, its drop place and the length test in checkColumns share this size, so a word is
// measured against the card it is drawn on.
constexpr kit::Size wordCard{290, 76};

// --- Clocks ---

std::vector<std::string> timesOf(const Activity& a)
{
    // Empty pieces are dropped, so "3:15,,7:00," gives two times. Anything else is passed on as
    // written, for checkClocks to judge.
    std::vector<std::string> out;
    for (const std::string& t : games::splitAt(a.arg("times"), ','))
        if (!t.empty()) out.push_back(t);
    return out;
}

kit::ClockTime clockTime(const std::string& t)
{
    // "3:15" gives hour 3 and minute 15. Without a colon, npos + 1 wraps to 0 and both numbers are
    // read from the whole text, so "7" would give 7 and 7; checkClocks reports such a time.
    size_t colon = t.find(':');
    return {std::atoi(t.substr(0, colon).c_str()), std::atoi(t.substr(colon + 1).c_str())};
}

SymbolId clocks(MovieBuilder& mb, const std::vector<std::string>& times)
{
    // Frame i + 1 shows times[i] and carries its text as the label, so a frame can be found by the
    // time itself. The card is placed once, outside the loop, while each clock face is confined to
    // its own frame.
    ClipBuilder mc = mb.clip({}, int(times.size()));
    mc.place(drag::panel(mb, {270, 270}), "card");
    for (size_t i = 0; i < times.size(); ++i) {
        int f = int(i) + 1;
        mc.label(f, times[i]);
        mc.place(kit::analogClock(mb, clockTime(times[i]), 240), "clock", {}, f, f);
        mc.stopAt(f);
    }
    return mc;
}

void drawClocks(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    // One clock clip and one label serve all three columns. The number k ties mc, target and
    // object of a column together by name.
    SymbolId clock = clocks(mb, timesOf(a));
    SymbolId label = hitLabel(mb, {220, 76}, 1);
    for (int k = 1; k <= 3; ++k) {
        double x = columnsX[k - 1];
        bg.place(clock, fmt::format("mc{}", k), At(x, -130));
        bg.place(dropPlace(mb, {220, 76}), fmt::format("target{}", k), At(x, 65));
        bg.place(label, fmt::format("object{}", k), At(x, 200));
    }
    bg.place(buddy(mb, "blue"), "buddy", At(0, 352).scale(0.24));
}

SoundNeed sharedVoice(std::string_view phrase)
{
    // Keeps the words and the file that voice chose, and only puts the shared folder before the
    // file and marks the need as shared.
    SoundNeed n = voice(phrase);
    n.file = std::string(games::sounds::sharedVoices) + n.file;
    n.shared = true;
    return n;
}

void clockSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    // The set spans all the times, so a spoken part that several of them have in common is asked
    // for once, at its first appearance.
    std::set<std::string> said;
    for (const std::string& t : timesOf(a))
        for (const std::string& name : games::label::spokenTime(t))
            if (said.insert(name).second) out.push_back(sharedVoice(name));
}

void checkClocks(const Activity& a, std::vector<std::string>& out)
{
    std::vector<std::string> times = timesOf(a);
    // Three rounds of three clocks, never one twice.
    if (times.size() < 9)
        out.push_back(fmt::format("{} clock times are too few; it needs 9", times.size()));
    std::set<std::string> seen;
    for (const std::string& t : times) {
        size_t colon = t.find(':');
        // Without a colon the hour is left empty; atoi then gives 0 and the range test below
        // refuses it.
        std::string h = t.substr(0, colon == std::string::npos ? 0 : colon);
        int hour = std::atoi(h.c_str());
        // "3" and "12" pass, "0" and "13" do not. "03" is refused for its leading zero, although
        // atoi would read it as 3.
        bool hourOk = games::wholeNumber(h) && h[0] != '0' && hour >= 1 && hour <= 12;
        // The minutes are judged by spokenTime alone: an empty answer counts as a time that cannot
        // be said.
        if (colon == std::string::npos || !hourOk || games::label::spokenTime(t).empty())
            out.push_back(fmt::format("{} is no time of a quarter hour, such as 3:15", t));
        if (!seen.insert(t).second) out.push_back(fmt::format("{} is there twice", t));
    }
}

// --- Word columns ---

struct Group
{
    std::string header;
    std::vector<std::string> words;
};

std::vector<Group> groupsOf(const Activity& a)
{
    // "sea,see#night,knight" gives the header sea with the word see, and night with knight. Taking
    // front() and begin() + 1 relies on splitAt giving at least one piece for each group. Empty
    // words are kept, so that checkColumns can report them.
    std::vector<Group> out;
    const XmlElement* list =
        a.game && !a.game->children.empty() ? &a.game->children.front() : nullptr;
    if (!list) return out;
    for (const std::string& g : games::splitAt(list->attr("array"), '#')) {
        std::vector<std::string> items = games::splitAt(g, ',');
        out.push_back({items.front(), {items.begin() + 1, items.end()}});
    }
    return out;
}

// The column: a board in the round's colour with the header on its top. Its colours are none of
// the colours of the board behind it (`roundBoards`), which is drawn apart from it.
SymbolId column(MovieBuilder& mb)
{
    // One colour a frame, so the list must be as long as boards.
    const Color faces[] = {pal::peachPanel, pal::rosePanel, pal::lilacPanel};
    ClipBuilder c = mb.clip({}, boards);
    for (int f = 1; f <= boards; ++f) {
        c.place(drag::panel(mb, {300, 400}, faces[f - 1]), "board", At(0, 110), f, f);
        c.stopAt(f);
    }
    // Starting 0.7 of the text size above the origin and 1.4 high, the field is centred on y 0. It
    // is placed apart from the boards because one field serves all rounds.
    c.place(drag::textField(mb, labelText, {-140, -labelText * 0.7, 280, labelText * 1.4}), "txt");
    return c;
}

void drawColumns(const Activity&, MovieBuilder& mb, ClipBuilder& bg)
{
    // Placed before the columns, so that it lies behind them.
    bg.place(roundBoards(mb, {1000, 520}, boards), "bg", At(0, -40));
    SymbolId mc = column(mb);
    SymbolId label = hitLabel(mb, wordCard, 1);
    for (int k = 1; k <= 3; ++k) {
        double x = columnsX[k - 1];
        bg.place(mc, fmt::format("mc{}", k), At(x, -200));
        bg.place(dropPlace(mb, wordCard), fmt::format("target{}", k), At(x, -30));
        bg.place(label, fmt::format("object{}", k), At(x, 200));
    }
    bg.place(buddy(mb, "pink"), "buddy", At(0, 352).scale(0.24));
}

// For the tenses these names are both the voice files and the words said, whatever the headers in
// the data look like.
constexpr std::string_view tenseNames[] = {"Past tense", "Present tense", "Future tense"};

void wordSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    const std::string type = typeOf(a);
    std::set<std::string> said;
    // Files are compared in lower case, so "Sea" and "sea" give one sound; the spelling met first
    // is the one that is kept.
    auto add = [&](const std::string& file, const std::string& words) {
        if (said.insert(games::lowerCase(file)).second) out.push_back(voice(file, words));
    };
    // These labels name tenses, so the words of the groups get no voice and the data is not read.
    if (type == "tenses1") {
        for (std::string_view t : tenseNames) add(std::string(t), std::string(t));
        return;
    }
    // A homophone has a file of its own: "see" is asked for as "see(h)" but still says "see".
    // Headers get no voice here.
    for (const Group& g : groupsOf(a))
        for (const std::string& w : g.words) add(type == "homophones" ? w + "(h)" : w, w);
}

void checkColumns(const Activity& a, std::vector<std::string>& out)
{
    const std::string type = typeOf(a);
    std::vector<Group> groups = groupsOf(a);
    // A game of three rounds of three columns: the groups each round needs, and the words a group
    // needs when it may show in every round.
    const bool headersOnce = type == "homophones" || type == "EnglishlabellingWORDFAMILIES";
    // Headers used once need 3 rounds of 3 columns, so 9 groups, with a word each. Otherwise 3
    // groups can come back in each of the 3 rounds, which takes 3 words from each.
    const size_t least = headersOnce ? 9 : 3;
    const size_t words = headersOnce ? 1 : 3;
    if (groups.size() < least)
        out.push_back(fmt::format("{} groups are too few; it needs {}", groups.size(), least));
    if (type == "tenses1") {
        // The labels name the tense by the group's place alone.
        constexpr std::string_view tenses[] = {"past", "present", "future"};
        if (groups.size() != 3)
            out.push_back("it needs exactly three groups: past, present and future");
        // Both bounds matter: there may be fewer groups than tenses or more. Matching the start
        // alone lets "Past tense" pass as well as "past".
        for (size_t i = 0; i < groups.size() && i < 3; ++i)
            if (!games::lowerCase(groups[i].header).starts_with(tenses[i]))
                out.push_back(
                    fmt::format("its group {} is {}, not {}", i + 1, groups[i].header, tenses[i]));
    }
    std::map<std::string, std::string> groupOfItem;  // every item, lower-cased, to its header
    for (const Group& g : groups) {
        if (g.words.size() < words)
            out.push_back(
                fmt::format("{} has {} words, not {} or more", g.header, g.words.size(), words));
        // The header is tested along with its words, so it too must fit a card and stand nowhere
        // else in the list.
        std::vector<std::string> items = g.words;
        items.insert(items.begin(), g.header);
        for (const std::string& item : items) {
            if (item.empty() || games::strip(games::strip(item, "lstrip"), "rstrip") != item)
                out.push_back(
                    fmt::format("\"{}\" in {} is empty or has blanks round it", item, g.header));
            if (!fitsCard(item, wordCard))
                out.push_back(fmt::format("{} is too long for its card", item));
            // emplace leaves an earlier entry as it is, so at->second still names the group where
            // the item was first met.
            auto [at, fresh] = groupOfItem.emplace(games::lowerCase(item), g.header);
            if (!fresh)
                out.push_back(fmt::format("{} stands in {} and in {}", item, at->second, g.header));
        }
    }
    // A word sorts one way only: it is no other group's kind, nor another header's family.
    const games::Meanings meanings = sharedMeanings();
    for (const Group& g : groups) {
        for (const std::string& w : g.words) {
            for (const Group& other : groups) {
                // Groups are told apart by address, not by header, so two groups with the same
                // header are still compared.
                if (&other == &g) continue;
                if (meanings.alsoIs(w, other.header))
                    out.push_back(fmt::format("{} also fits {}", w, other.header));
                // Cutting off the header's first character turns "-at" into "at", which "cat" ends
                // with.
                if (type == "EnglishlabellingWORDFAMILIES" &&
                    w.ends_with(std::string_view(other.header).substr(1)))
                    out.push_back(fmt::format("{} also ends as {}", w, other.header));
            }
            // A header without its hyphen fails for each of its words, since the hyphen is tested
            // before the ending.
            if (type == "EnglishlabellingWORDFAMILIES" &&
                (!g.header.starts_with('-') || !w.ends_with(std::string_view(g.header).substr(1))))
                out.push_back(fmt::format("{} is not of the family {}", w, g.header));
        }
    }
}

}  // namespace

// The three column functions also handle tenses1 and EnglishlabellingWORDFAMILIES; wordSounds and
// checkColumns tell the types apart by the GameType.
ROZUV_LABEL_SCENES(sorting, {"timetelling", drawClocks, clockSounds, checkClocks},
                   {"homophones", drawColumns, wordSounds, checkColumns})

}  // namespace rz::content::label
