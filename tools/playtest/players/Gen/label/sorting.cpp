// Reading the sorting scenes as a child does: a clock by its hands, and a word column by its
// header, the child knowing which words sound alike, which tense a verb is in, what kind of word
// a word is and which family it rhymes with. The player holds what it knows itself, never the
// game's lists, so that a word in a wrong group fails the play.

#include <fmt/format.h>
#include <cmath>
#include <set>

#include "games/base/helpers.h"
#include "reading.h"

namespace rz::play::label {

namespace {

using Words = std::set<std::string, std::less<>>;

// Words that sound alike, as pairs.
const std::pair<std::string_view, std::string_view> soundAlike[] = {
    {"sea", "see"},   {"night", "knight"}, {"pair", "pear"},   {"flower", "flour"},
    {"sun", "son"},   {"tail", "tale"},    {"mail", "male"},   {"hear", "here"},
    {"blue", "blew"}, {"ate", "eight"},    {"write", "right"}, {"meet", "meat"},
    {"bee", "be"},    {"week", "weak"},    {"hole", "whole"},  {"road", "rode"},
    {"dear", "deer"}, {"one", "won"},      {"no", "know"},     {"sail", "sale"},
};

bool soundsAlike(std::string_view a, std::string_view b)
{
    for (auto [x, y] : soundAlike)
        if ((a == x && b == y) || (a == y && b == x)) return true;
    return false;
}

const Words pastForms = {"ran", "ate",  "swam", "sang",  "drank", "went", "saw", "came",
                         "sat", "made", "flew", "wrote", "rode",  "gave", "took"};

// "past", "present" or "future", as the verb reads.
std::string tenseOf(std::string_view verb)
{
    if (verb.starts_with("will ")) return "future";
    if (verb.ends_with("ed") || pastForms.contains(verb)) return "past";
    return "present";
}

const Words verbs = {"jump", "swim", "sing", "eat", "climb", "run", "play", "walk", "hop", "draw"};
const Words adjectives = {"happy", "tall", "soft", "tiny", "brave", "big", "small", "sad", "red"};
const Words pronouns = {"i", "he", "she", "it", "we", "they", "you", "me", "him", "her", "us"};

// Whether the word is of the kind a header names ("Verbs", "Past tense", "-at").
bool ofKind(std::string_view header, std::string_view word)
{
    std::string h = games::lowerCase(header), w = games::lowerCase(word);
    if (h.starts_with("-")) return w.size() > h.size() - 1 && w.ends_with(h.substr(1));
    if (h == "past tense" || h == "present tense" || h == "future tense")
        return h.starts_with(tenseOf(w));
    if (h == "verbs") return verbs.contains(w);
    if (h == "adjectives") return adjectives.contains(w);
    if (h == "pronouns") return pronouns.contains(w);
    return soundsAlike(h, w);
}

Clip numbered(const Clip& bg, std::string_view stem, int k)
{
    return bg.find(fmt::format("{}{}", stem, k));
}

// The labels that fit each open place, by what the place's clip shows.
std::vector<Move> sorted(Screen& s, const Clip& bg,
                         const std::function<bool(const Clip& shown, const Clip& label)>& fits)
{
    std::vector<Move> out;
    for (int k = 1; k <= 3; ++k) {
        Clip target = numbered(bg, "target", k), shown = numbered(bg, "mc", k);
        if (!target || !s.seen(target) || !shown) continue;
        for (const Clip& l : freeLabels(s, bg))
            if (fits(shown, l)) out.push_back({l, target});
    }
    return out;
}

// --- Clocks ---

// Clock faces with their hands (a picture of a clock, as of the word "clock", has none).
bool clockScene(Screen&, const Clip& bg)
{
    Clip first = bg.find("mc1");
    Clip clock = first ? first.find("clock") : Clip();
    return clock && clock.find("hourHand") && clock.find("minuteHand") && bg.find("mc3") &&
           bg.find("object3");
}

// "3:15": the hour hand's hour, the minute hand's quarter.
std::string timeOn(const Clip& mc)
{
    Clip clock = mc.find("clock");
    if (!clock) return {};
    Clip hourHand = clock.find("hourHand"), minuteHand = clock.find("minuteHand");
    if (!hourHand || !minuteHand) return {};
    auto degrees = [](double r) { return std::fmod(r + 360.0, 360.0); };
    int minutes = int(std::lround(degrees(minuteHand.rotation()) / 6)) % 60;
    // The hour hand has gone on by the minutes' share of an hour.
    int hour = int(std::lround((degrees(hourHand.rotation()) - minutes * 0.5) / 30)) % 12;
    return fmt::format("{}:{:02}", hour == 0 ? 12 : hour, minutes);
}

std::vector<Move> timesOfClocks(Screen& s, const Clip& bg)
{
    return sorted(s, bg, [](const Clip& mc, const Clip& l) {
        std::string t = timeOn(mc);
        return !t.empty() && labelText(l) == t;
    });
}

// --- Word columns ---

bool columnScene(Screen& s, const Clip& bg)
{
    static const Words questions = {"Drag the homophones correctly", "Sort the words correctly",
                                    "Sort them correctly", "Drag the words to their word families"};
    Clip first = bg.find("mc1"), question = s.findDeep("question");
    return first && first.find("board") && first.find("txt") && bg.find("mc3") && question &&
           questions.contains(question.text());
}

std::vector<Move> wordsOfColumns(Screen& s, const Clip& bg)
{
    return sorted(s, bg, [](const Clip& mc, const Clip& l) {
        std::string column = labelText(mc), word = labelText(l);
        // A column of a word takes the label of its tense; a column of a header, its words.
        if (word.ends_with(" tense")) return ofKind(word, column);
        return ofKind(column, word);
    });
}

}  // namespace

ROZUV_LABEL_READINGS(sorting, {"clocks", clockScene, timesOfClocks},
                     {"word columns", columnScene, wordsOfColumns})

}  // namespace rz::play::label
