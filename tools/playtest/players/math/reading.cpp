/*
 * Turns text on the screen into numbers and sums, chooses what to tap or drag, and reports the
 * outcome to the Screen. A text that is no number leaves numberIn empty, and valueOf and askedOn
 * pass that emptiness on. AnswerTaps keeps its state between calls, so problem() has to come
 * before tap(). The drop judges and the pick functions keep none: the caller passes in what has
 * happened so far.
 */
#include "playtest/players/math/reading.h"

#include <cctype>
#include <string>

namespace rz::play {

std::optional<int> numberIn(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Six digits at most, counted after trimming, so the value stays within 999999 and cannot
    // overflow an int.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<int> valueOf(std::string_view e)
{
    // Starts at 1 so that something stands left of the sign. The first sign splits the text:
    // "57+34" gives 57 and 34, so 91, while "7+5-2" leaves "5-2" on the right, which is no number.
    for (size_t i = 1; i < e.size(); ++i) {
        if (e[i] != '+' && e[i] != '-') continue;
        auto a = numberIn(e.substr(0, i)), b = numberIn(e.substr(i + 1));
        if (!a || !b) return std::nullopt;
        return e[i] == '+' ? *a + *b : *a - *b;
    }
    return std::nullopt;
}

std::optional<int> askedOn(Screen& s, std::string_view board)
{
    Clip b = s.findDeep(board);
    if (!b || !s.seen(b)) return std::nullopt;
    std::string q = textOf(b.find("txt"));
    constexpr std::string_view ask = " = ?";
    if (!q.ends_with(ask)) return std::nullopt;
    return valueOf(std::string_view(q).substr(0, q.size() - ask.size()));
}

void AnswerTaps::problem(const std::string& key)
{
    // The same key keeps the flags, so this may be called again before every tap.
    if (key == problem_) return;
    problem_ = key;
    erred_ = counted_ = false;
}

AnswerTaps::Tapped AnswerTaps::tap(Screen& s, const std::vector<Clip>& options, int answer,
                                   const std::function<std::string(const Clip&)>& text,
                                   std::string_view what)
{
    Clip right, wrong;
    int rights = 0;
    for (auto& o : options) {
        auto n = numberIn(text(o));
        if (n && *n == answer) {
            right = o;
            ++rights;
        } else if (!wrong) {
            // An option without a readable number can also be the wrong one.
            wrong = o;
        }
    }
    if (rights != 1) {
        s.fail("the " + std::string(what) + " carry " + std::to_string(rights) + " answers to " +
               problem_);
        return Tapped::None;
    }
    bool err = s.mistakes() && !erred_;
    if (!s.tap(err ? wrong : right)) return Tapped::None;
    if (err) {
        // Set only after the tap went through; a failed one leaves the mistake still to be made.
        erred_ = true;
        s.wrong();
        return Tapped::Wrong;
    }
    if (!counted_) s.right();
    counted_ = true;
    return Tapped::Right;
}

bool reportDrop(Screen& s, const Drop& d, std::string_view piece)
{
    std::string what(piece);
    if (d.taken()) {
        if (d.meantRight) {
            s.right();
        } else {
            s.fail("a wrong " + what + " was taken");
        }
        return false;
    }
    if (!d.meantRight && d.back()) {
        s.wrong();
        return true;
    }
    s.fail(d.meantRight ? "the right " + what + " was refused"
                        : "a wrong " + what + " was not sent back");
    return false;
}

DropVerdict judgeWatchedDrop(Screen& s, const WatchedDrop& d, std::string_view piece,
                             std::string_view place)
{
    const std::string what(piece), where(place);
    constexpr int patience = 24;
    if (d.meantRight) {
        if (d.taken) {
            s.right();
            return DropVerdict::Right;
        }
        if (d.frames <= patience) return DropVerdict::Waiting;
        s.fail("a " + what + " dropped on its own " + where + " was refused");
        return DropVerdict::Failed;
    }
    if (d.taken) {
        s.fail("a " + what + " was taken by a " + where + " that is not its own");
        return DropVerdict::Failed;
    }
    // Both signs are needed but may come in different frames; until then the drop waits, through
    // frame 24, and fails on 25.
    if (d.back && d.triedAgain) {
        s.wrong();
        return DropVerdict::Wrong;
    }
    if (d.frames <= patience) return DropVerdict::Waiting;
    s.fail(d.back ? "a wrong drop on a " + where + " was not told to try again"
                  : "a wrong drop did not go back to where the " + what + " was picked up");
    return DropVerdict::Failed;
}

Pick pickCarrying(const std::vector<Clip>& pieces, std::string_view field, int value)
{
    Pick p;
    for (const Clip& piece : pieces) {
        // An empty number never equals `value`. With several matches `right` is the last, so
        // callers check `carrying` first.
        if (numberIn(textOf(piece.find(std::string(field)))) == value) {
            p.right = piece;
            ++p.carrying;
        } else if (!p.wrong) {
            p.wrong = piece;
        }
    }
    return p;
}

Clip pieceToTry(Screen& s, const Pick& p, bool erred)
{
    // Without a wrong piece to try, the right one is used even on a run with mistakes.
    return s.mistakes() && !erred && p.wrong ? p.wrong : p.right;
}

}  // namespace rz::play
