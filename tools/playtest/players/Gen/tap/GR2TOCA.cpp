// Plays the rozuv-2 one-answer quiz as a child: reads the question line, looks at the board or
// banner (a picture is known by what it shows: its frame label; things are counted, clocks read by
// their hands, sentences read), works the answer out and taps it; with mistakes, a wrong slot
// first.

#include <fmt/format.h>
#include <cmath>

#include "playtest/player.h"
#include "playtest/players/Gen/tap/knowledge.h"
#include "playtest/players/Gen/tap/reading.h"

namespace rz::play {
namespace {

using knowledge::lower;

bool has(std::string_view s, std::string_view part)
{
    return s.find(part) != std::string_view::npos;
}

using knowledge::wholeNumber;

// One visible answer. Its index in the slots vector is what solve and byText hand back, so the
// vector must keep its order between the solving and the tap.
struct Slot
{
    Clip clip;
    std::string text;   // what a text slot says
    std::string label;  // what a picture slot shows
};

// frame is called again and again and does at most one tap per call. It holds back until the
// question line rests, gathers the visible slots, lets solve choose one and taps it. solve keeps
// nothing between calls; what must last from frame to frame is in the fields at the end.
class GR2TOCAPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        Clip bg = s.findDeep("bg");
        if (!bg) return;
        Clip line = bg.find("question") ? bg.at("question.questxt.txt") : Clip();
        if (!line) return;
        double y = line.localToGlobal({0, 0}).y;
        if (y != lastY_) {
            // The question line slides in with every new question.
            lastY_ = y;
            // The mistake flag is cleared only when a right answer has gone before, so a line that
            // moves again in mid-question does not earn a second wrong tap.
            stable_ = 0;
            if (answered_) {
                answered_ = false;
                mistakeMade_ = false;
            }
            return;
        }
        // Three frames with an unmoved line are needed: stable_ goes 1, 2 and on 3 the player
        // acts. Once answered_ is set nothing more is tapped until the line moves.
        if (++stable_ < 3 || answered_) return;
        // A question answered already (the star shines, the monsters cheer) waits for the next.
        if (Clip star = bg.find("starAnim"); star && s.seen(star)) return;
        for (auto& m : s.findAllNamedLike("monster")) {
            if (m.currentLabel() == "victory") return;
        }
        // Set to 20 after a wrong tap: twenty frames that get this far are let go by, and the
        // slots are read afresh on the next.
        if (waitFor_ > 0) {
            --waitFor_;
            return;
        }

        std::vector<Slot> slots;
        for (auto& c : bg.children()) {
            if (!has(c.name(), "ans") || !s.seen(c)) continue;
            Slot slot{c, {}, c.frameLabel().value_or("")};
            // A slot without an "_inner" clip keeps an empty text and is known by its label alone.
            if (Clip inner = c.find("_inner")) slot.text = textOf(inner.find("txt"));
            slots.push_back(slot);
        }
        if (slots.empty()) return;
        std::string asked = line.text();
        // Solved before the deliberate mistake as well, because a wrong slot can only be picked
        // once the right one is known.
        auto right = solve(s, bg, asked, slots);
        if (!right) {
            s.fail(fmt::format("the player cannot work out \"{}\"", asked));
            return;
        }
        if (s.mistakes() && !mistakeMade_) {
            // The first slot other than the right one that takes the tap is used. If none takes
            // it, the flag stays unset and the right slot is tapped below.
            for (size_t i = 0; i < slots.size(); ++i) {
                if (i != *right && s.tap(slots[i].clip)) {
                    s.wrong();
                    mistakeMade_ = true;
                    waitFor_ = 20;
                    return;
                }
            }
        }
        // A tap that is not taken leaves answered_ false, so the whole reading is repeated on the
        // next frame.
        if (s.tap(slots[*right].clip)) {
            s.right();
            answered_ = true;
        }
    }

  private:
    static std::string labelOf(const Clip& c) { return c ? c.currentLabel().value_or("") : ""; }

    std::optional<size_t> byText(const std::vector<Slot>& slots, std::string_view want)
    {
        // Case is ignored and either the text or the label may match; the first matching slot
        // wins.
        for (size_t i = 0; i < slots.size(); ++i) {
            if (lower(slots[i].text) == lower(want) ||
                (!slots[i].label.empty() && lower(slots[i].label) == lower(want)))
                return i;
        }
        return std::nullopt;
    }

    std::optional<size_t> solve(Screen& s, const Clip& bg, const std::string& asked,
                                const std::vector<Slot>& slots)
    {
        Clip board = bg.find("board"), banner = bg.find("banner");
        std::string boardLabel = board ? board.frameLabel().value_or("") : "";
        // The text is read only when the board has no frame label, so boardLabel and boardText are
        // never both filled.
        std::string boardText = board && !board.frameLabel() ? textOf(board.find("txt")) : "";
        std::string bannerLabel = labelOf(banner);

        if (has(asked, "The ball is")) {
            // The longest word that the picture's words hold.
            std::optional<size_t> best;
            // The words around the slot text tie it to the whole phrase: for a label holding " is
            // in front of the ", the slot "in" fails because " is in the " does not occur there.
            for (size_t i = 0; i < slots.size(); ++i) {
                if (has(boardLabel, " is " + slots[i].text + " the ") &&
                    (!best || slots[i].text.size() > slots[*best].text.size()))
                    best = i;
            }
            return best;
        }
        if (has(asked, "Which mark ends")) {
            static const std::vector<std::string> askers = {"can", "where", "is",  "do",  "what",
                                                            "who", "are",   "how", "why", "does"};
            std::string sentence = reading::visibleText(s, board);
            // With no space in the sentence, find gives npos and the whole sentence counts as its
            // first word. "Where is it" gives "where", which is listed, so "?" is chosen; an
            // unlisted word gives ".".
            std::string first = lower(sentence.substr(0, sentence.find(' ')));
            bool question = std::find(askers.begin(), askers.end(), first) != askers.end();
            return byText(slots, question ? "?" : ".");
        }
        if (has(asked, "comes just before") || has(asked, "comes just after")) {
            auto n = wholeNumber(boardText);
            if (!n) return std::nullopt;
            // A board showing 7 gives "6" for before and "8" for after.
            return byText(slots, std::to_string(has(asked, "before") ? *n - 1 : *n + 1));
        }
        if (has(asked, "How many")) {
            // Count what the banner shows.
            int count = 0;
            // Each comparison adds 0 or 1, so only visible children named exactly "item" are
            // counted.
            for (auto& c : banner.children()) count += c.name() == "item" && s.seen(c);
            return byText(slots, std::to_string(count));
        }
        if (has(asked, "What time")) return byText(slots, reading::clockTime(board));
        if (has(asked, "Where is the")) {
            // 13 is the length of "Where is the ". "Where is the Great Wall?" leaves "Great Wall"
            // once the question mark is dropped, and that one is looked up under its longer name.
            std::string place = asked.substr(asked.find("Where is the ") + 13);
            if (!place.empty() && place.back() == '?') place.pop_back();
            std::string country =
                knowledge::countryOf(place == "Great Wall" ? "great wall of china" : place);
            return byText(slots, country);
        }
        if (has(asked, "flag of")) {
            std::string code = knowledge::flagOf(boardText);
            // A flag slot is recognised by a clip inside it that is named after the code, not by
            // its text or label.
            for (size_t i = 0; i < slots.size(); ++i) {
                if (!code.empty() && slots[i].clip.find(code)) return i;
            }
            return std::nullopt;
        }
        if (has(asked, "opposite of")) return byText(slots, knowledge::oppositeOf(boardText));
        // The last word of the label is the answer. With no space, rfind gives npos, and adding 1
        // wraps to 0, so the whole label is used.
        if (has(asked, "weather"))
            return byText(slots, boardLabel.substr(boardLabel.rfind(' ') + 1));
        if (has(asked, "Which baby")) return byText(slots, knowledge::youngOf(boardLabel));
        if (has(asked, "Tap on the young one"))
            return byText(slots, knowledge::youngOf(boardLabel));
        if (has(asked, "Tap on the home")) return byText(slots, knowledge::homeOf(boardLabel));
        if (has(asked, "name of this planet")) return byText(slots, bannerLabel);
        // Must stay below the "young one" and "home" cases, which open with the same words and
        // would otherwise be taken for a kind here. 11 is the length of that opening.
        if (asked.rfind("Tap on the ", 0) == 0) {
            std::string kind = asked.substr(11);
            if (!knowledge::knowsKind(kind)) return std::nullopt;
            for (size_t i = 0; i < slots.size(); ++i) {
                std::string v = slots[i].text.empty() ? slots[i].label : slots[i].text;
                if (knowledge::isA(v, kind)) return i;
            }
        }
        // No answer found: frame reports the question as one it cannot work out.
        return std::nullopt;
    }

    // Far off any real position, so the first frame counts as a move and starts the settling
    // count.
    double lastY_ = -1e9;
    int stable_ = 0, waitFor_ = 0;
    bool answered_ = false, mistakeMade_ = false;
};

}  // namespace

ROZUV_PLAYER(Gen_GR2TOCA, GR2TOCAPlayer)

}  // namespace rz::play
