// A child playing the block games, dino or train. It reads the question and the slots, knows the
// words the activities spell and the rhymes, sounds and families they collect, counts, compares
// and orders numbers, and drags the piece that a slot needs onto it.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include "games/Gen/drag/BlockPuzzles.h"
#include "playtest/player.h"

namespace rz::play {
namespace {

std::string lower(std::string s)
{
    // The cast keeps a negative char away from tolower, where it would be undefined behaviour.
    for (char& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

// Text that doesn't start with a number gives 0 and does not throw.
int number(const std::string& s)
{
    return std::atoi(s.c_str());
}

// Reads the stage afresh on each frame and makes at most one drag from it. The outcome arrives on
// a later frame as a sound, so expect_ and what_ carry the last drag over to hear().
class BlockPlayer : public Player
{
  public:
    BlockPlayer(std::string_view slotWord, std::string_view pieceWord, bool train)
        : slotWord_(slotWord), pieceWord_(pieceWord), train_(train)
    {}

    void frame(Screen& s) override
    {
        if (!learnt_) learn(s);
        // Sounds are taken before any of the early returns and before a new drag is chosen, so a
        // refusal is held against the drag already made and not against the next one.
        for (auto& h : s.newlyHeard()) hear(s, h);
        Clip area = s.findDeep("mainAct");
        if (!area) return;
        Clip character = area.find("character");
        if (!character || character.currentLabel() != "idle") return;
        if (Clip intro = area.find("mainMovieClipAnim"); intro && intro.visible()) return;
        slots_.clear();
        pieces_.clear();
        std::vector<std::string> texts;
        for (auto& c : area.children()) {
            std::string n = c.name();
            // Slots have to be tested first: the dino slot word "Targetobj" contains the piece
            // word "obj", so its slots would otherwise pass for pieces.
            if (n.find(slotWord_) != std::string::npos) {
                slots_.push_back(c);
            } else if (n.find(pieceWord_) != std::string::npos && (train_ || n.size() <= 5) &&
                       s.seen(c) && c.scaleX() > 0.5 * c.scaleY() && c.scaleY() > 0.05) {
                // A piece counts only while it is seen and not squeezed flat: its width scale must
                // be more than half its height scale. Outside the train its name may have five
                // characters at most, which leaves two after "obj".
                pieces_.push_back(c);
                texts.push_back(text(c));
            }
        }
        if (pieces_.empty()) return;
        // Sorted, so that the same pieces in another order do not look like a new set.
        std::sort(texts.begin(), texts.end());
        std::string shown = fmt::format("{}", fmt::join(texts, ","));
        // A changed set that is no smaller means a new board, which may have its own wrong try.
        // Going from "a,b,c" to "a,b" is only a piece used up and keeps the flag; going to "d,e,f"
        // clears it.
        if (shown != lastShown_ && !lastShown_.empty() && texts.size() >= lastCount_)
            wrongTried_ = false;
        lastShown_ = shown;
        lastCount_ = texts.size();

        question_ = textOf(s.findDeep("question"));
        std::vector<std::pair<Clip, std::string>> needs = needed(s);  // empty slot -> its text
        if (needs.empty()) return;
        // Only the first need is served now; the rest are worked out again on a later frame from
        // what the stage then shows.
        auto& [slot, want] = needs.front();
        Clip right;
        for (auto& p : pieces_) {
            if (text(p) == want) right = p;
        }
        if (!right) return s.fail(fmt::format("no piece for {} in \"{}\"", want, question_));
        if (s.mistakes() && !wrongTried_) {
            // Set before the search, so a board on which every piece fits some slot gets no wrong
            // try and goes straight on to the right drag.
            wrongTried_ = true;
            for (auto& p : pieces_) {
                // The piece must fit none of the open slots, not just miss the chosen one, or it
                // would not be a clear mistake.
                bool fitsAny = std::any_of(needs.begin(), needs.end(),
                                           [&](auto& n) { return n.second == text(p); });
                if (fitsAny) continue;
                expect_ = Expect::Wrong;
                what_ = text(p) + " for " + want;
                s.wrong();
                s.drag(p, centre(slot));
                s.wait(2);
                return;
            }
        }
        expect_ = Expect::Right;
        what_ = want;
        s.right();
        s.drag(right, centre(slot));
        s.wait(2);
    }

  private:
    static std::string text(const Clip& c) { return c.child("txt").text(); }
    static Point centre(const Clip& slot) { return slot.child("hitArea").bounds(Clip()).centre(); }
    // A slot is blank when its text is see-through, not when the text is empty. A hidden slot is
    // never blank.
    static bool blank(const Clip& slot)
    {
        return slot.visible() && slot.child("txt").alpha() < 0.01;
    }

    // Whether the skin played here collects whole words in the TYPE's puzzles.
    bool collectsWords(std::string_view type) const
    {
        namespace bk = games::block;
        auto* kind =
            games::findActivity(bk::puzzles(train_ ? bk::Skin::Train : bk::Skin::Dino), type);
        // A type that the table of this skin doesn't have yields null, and so counts as not
        // collecting words.
        return kind && kind->wholeWords;
    }

    void learn(Screen& s)
    {
        // Set first, so the file is read once even when it yields nothing; words_ and groups_ then
        // stay empty.
        learnt_ = true;
        std::ifstream in(s.stage().engine().appDir() / "generalgamesData.xml");
        std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto& g : parseXml(t).children) {
            for (auto& c : g.children) {
                if (c.has("WORDLIST")) {
                    // words_ is a set, so a word listed by several activities is held once. Held
                    // twice, it would count as two fits in needed() and fail the play test.
                    for (auto& w : splitAt(c.attr("WORDLIST"))) words_.insert(w);
                }
                // Other games list words under OPTIONS too; only the lists of these games'
                // puzzles of whole words are groups.
                if (c.has("OPTIONS") && collectsWords(g.attr("TYPE")))
                    groups_.push_back(splitAt(c.attr("OPTIONS")));
            }
        }
    }

    // What each slot still waiting for a piece needs, read from the question and the slots.
    std::vector<std::pair<Clip, std::string>> needed(Screen& s)
    {
        // The wording of the question picks the branch. A question that matches none leaves the
        // list empty, and frame() then makes no move.
        std::vector<std::pair<Clip, std::string>> out;
        std::vector<Clip> shown;
        for (auto& c : slots_) {
            if (c.visible()) shown.push_back(c);
        }
        const std::string& q = question_;
        auto value = [](const Clip& c) { return text(c); };
        if (q.starts_with("Drag the letters")) {
            for (auto& c : shown) {
                if (c.currentFrame() == 2) out.push_back({c, value(c)});
            }
        } else if (q.starts_with("Find the missing")) {
            // The word whose letters fit the ones shown and whose missing letters are all among
            // the pieces; they fill the gaps.
            std::multiset<std::string> offered;
            for (auto& p : pieces_) offered.insert(text(p));
            std::vector<std::string> fits;
            for (auto& w : words_) {
                // Equal length is what lets one index stand for both a letter and its slot below.
                if (w.size() != shown.size()) continue;
                bool ok = true;
                // A fresh copy for each word, from which every gap uses up one piece: a word with
                // two gaps for "o" needs two "o" pieces.
                std::multiset<std::string> left = offered;
                for (size_t i = 0; i < w.size() && ok; ++i) {
                    std::string letter(1, w[i]);
                    if (!blank(shown[i])) {
                        ok = value(shown[i]) == letter;
                    } else if (auto at = left.find(letter); at != left.end()) {
                        left.erase(at);
                    } else {
                        ok = false;
                    }
                }
                if (ok) fits.push_back(w);
            }
            // Exactly one word must fit, since with two the gaps could be filled in more than one
            // way.
            if (fits.size() != 1) {
                s.fail(fmt::format("the letters fit {} words", fits.size()));
                return {};
            }
            for (size_t i = 0; i < shown.size(); ++i) {
                if (blank(shown[i])) out.push_back({shown[i], std::string(1, fits[0][i])});
            }
        } else if (q.starts_with("Drag the correct symbols") && shown.size() == 3) {
            int l = number(value(shown[0])), r = number(value(shown[2]));
            // The sign stands between the two numbers: 7 and 4 give ">", 4 and 7 give "<".
            out.push_back({shown[1], l > r ? ">" : l < r ? "<" : "="});
        } else if (q.starts_with("Place value")) {
            int h = 0, t = 0, o = 0;
            std::sscanf(q.c_str(), "Place value: %d hundreds, %d tens, %d ones", &h, &t, &o);
            // In the order of the slots: "2 hundreds, 4 tens, 7 ones" puts 2, 4 and 7 into the
            // first, second and third.
            int digits[] = {h, t, o};
            for (size_t i = 0; i < shown.size() && i < 3; ++i) {
                if (shown[i].currentFrame() == 2)
                    out.push_back({shown[i], std::to_string(digits[i])});
            }
        } else if (q.starts_with("Complete the number pattern")) {
            for (size_t i = 0; i < shown.size(); ++i) {
                // The pattern repeats every two places, so after 3, 5, 3 the gap takes the 5 from
                // two slots back. The first two slots have nothing to copy and are passed over.
                if (blank(shown[i]) && i >= 2) out.push_back({shown[i], value(shown[i - 2])});
            }
        } else if (q.starts_with("Skip counting by")) {
            // The step is what follows the last space: with "Skip counting by 5", a gap after 15
            // needs 20.
            int by = number(q.substr(q.rfind(' ') + 1));
            for (size_t i = 0; i < shown.size(); ++i) {
                if (!blank(shown[i]) || i == 0) continue;
                out.push_back({shown[i], std::to_string(number(value(shown[i - 1])) + by)});
            }
        } else if (q.find("order") != std::string::npos) {
            std::vector<int> all;
            // Pieces and numbers already placed together make up the whole row, and the place in
            // sorted order is the slot. With pieces 9 and 3 and a 5 shown in the middle, the row
            // is 3, 5, 9, so the first slot needs 3 and the last 9. This holds only while the
            // pieces are just the missing numbers.
            for (auto& p : pieces_) all.push_back(number(text(p)));
            for (auto& c : shown) {
                if (c.currentFrame() == 1) all.push_back(number(value(c)));
            }
            std::sort(all.begin(), all.end());
            if (q.find("descending") != std::string::npos) std::reverse(all.begin(), all.end());
            for (size_t i = 0; i < shown.size() && i < all.size(); ++i) {
                if (shown[i].currentFrame() == 2) out.push_back({shown[i], std::to_string(all[i])});
            }
        } else if (q.starts_with("Collect the words")) {
            // The groups the question names: its rhyme, its sound or its family, as every
            // activity that teaches it lists them.
            std::set<std::string> members;
            for (auto& g : groups_) {
                // The first entry of a group is its name and the rest are its words. After ": "
                // the name must match as written; before " sound" it is compared in small letters.
                // Groups that share a name are merged.
                std::string header = lower(g[0]);
                if (q.ends_with(": " + g[0]) || q.ends_with(" " + header + " sound"))
                    members.insert(g.begin() + 1, g.end());
            }
            if (members.empty()) {
                s.fail("no group for \"" + q + "\"");
                return {};
            }
            std::vector<Clip> open;
            for (auto& c : shown) {
                if (blank(c)) open.push_back(c);
            }
            size_t next = 0;
            for (auto& p : pieces_) {
                // Any member may go into any open slot, so they are dealt out in order; members
                // beyond the number of open slots are left over.
                if (next < open.size() && members.count(text(p)))
                    out.push_back({open[next++], text(p)});
            }
        }
        return out;
    }

    void hear(Screen& s, const std::string& name)
    {
        if (name != "7_WrongAnswerSound.mp3") return;
        // The same sound after a deliberate mistake is what the game should play, so only a
        // refused right piece fails.
        if (expect_ == Expect::Right) s.fail("refused a right piece: " + what_);
        // Cleared, so that a second such sound before the next drag is not blamed on the same
        // piece.
        expect_ = Expect::Nothing;
    }

    enum class Expect
    {
        Nothing,
        Right,
        Wrong
    } expect_ = Expect::Nothing;
    std::string slotWord_, pieceWord_;
    bool train_ = false, learnt_ = false, wrongTried_ = false;
    std::vector<Clip> slots_, pieces_;
    std::set<std::string> words_;
    std::vector<std::vector<std::string>> groups_;
    std::string question_, lastShown_, what_;
    size_t lastCount_ = 0;
};

class DinoPlayer : public BlockPlayer
{
  public:
    DinoPlayer() : BlockPlayer("Targetobj", "obj", false) {}
};

// Here the limit on the length of piece names is off, and the word groups come from the train's
// own puzzles.
class TrainPlayer : public BlockPlayer
{
  public:
    TrainPlayer() : BlockPlayer("block", "cube", true) {}
};

}  // namespace

ROZUV_PLAYER(Gen_ClumsyDino, DinoPlayer)
ROZUV_PLAYER(Gen_SpellingTrain, TrainPlayer)

}  // namespace rz::play
