// Plays tap-on-all-the-correct-answers as a child: reads the header, judges every object by what
// it shows (a number, a word or a picture) and taps each right one; with mistakes, one wrong
// object first in every round.

#include <fmt/format.h>

#include "playtest/player.h"
#include "playtest/players/Gen/tap/knowledge.h"

namespace rz::play {
namespace {

// substr cuts at the end of s, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view p)
{
    return s.substr(0, p.size()) == p;
}

using knowledge::wholeNumber;

// Works through a round one object at a time: tap a right one, hold it in pending_ until its tick
// is seen, then look for the next right one without a tick. What is left to do is read from the
// screen each time, not kept in a list.
class TOMCAPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (pending_) {
            // The tick shows on the object just tapped right, or the child was misled.
            if (ticked(s, pending_)) {
                // Clearing pending_ lets the next frame go on to another object.
                pending_ = Clip();
            } else if (++pendingFrames_ > 24) {
                s.fail(fmt::format("{} was not taken as right for \"{}\"", pendingValue_,
                                   pendingAsked_));
                // Given up after 25 frames without a tick. The object is free to be tapped again,
                // as it is still unticked.
                pending_ = Clip();
            }
            return;
        }
        Clip header = s.findDeep("topheader");
        if (!header || !s.seen(header)) return;
        Clip question = header.child("question");
        std::string asked = textOf(question);
        // A child reads the question once it has come to rest.
        Point at = question.localToGlobal({0, 0});
        // The first frame at a new place gives 0, so the player acts from the fourth frame at the
        // same point.
        stable_ = at == lastAt_ ? stable_ + 1 : 0;
        lastAt_ = at;
        if (stable_ < 3 || asked.empty()) return;
        for (auto name : {"miniconfity", "finalconfity"}) {
            if (Clip c = s.findDeep(name); c && s.seen(c)) return;
        }

        std::vector<Clip> objects;
        // The question and the visible values together stand for the round, as in "Tap on all the
        // even numbers|4|7". When this string changes, a new mistake is due and the waiting count
        // starts again.
        std::string signature = asked;
        for (auto& o : s.findAllNamedLike("obj")) {
            if (!s.seen(o)) continue;
            objects.push_back(o);
            signature += "|" + valueOf(o);
        }
        if (signature != round_) {
            round_ = signature;
            mistakeMade_ = false;
            waited_ = 0;
        }
        if (s.mistakes() && !mistakeMade_) {
            for (auto& o : objects) {
                // Only an object that is judged wrong and has no cross yet will do for the
                // mistake.
                if (!judge(s, asked, valueOf(o)) && !crossed(s, o) && s.tap(o)) {
                    s.wrong();
                    mistakeMade_ = true;
                    s.wait(12);
                    return;
                }
            }
            // No wrong object could be tapped, so the mistake is dropped for this round and the
            // right ones get their turn.
            mistakeMade_ = true;
        }
        for (auto& o : objects) {
            // Ticked objects are passed over, which is how each call finds the next one still to
            // be tapped.
            if (!judge(s, asked, valueOf(o)) || ticked(s, o)) continue;
            if (s.tap(o)) {
                s.right();
                pending_ = o;
                pendingValue_ = valueOf(o);
                pendingAsked_ = asked;
                pendingFrames_ = 0;
                s.wait(6);
            }
            // Leaves even when the tap was not taken: the same object is tried again on the next
            // frame, and waited_ grows only when no right object is left unticked.
            return;
        }
        // Every right object shows its tick; the round ends when the last voice has been heard.
        if (++waited_ > 24 * 20) {
            s.fail(
                fmt::format("the round \"{}\" did not end with every right object tapped", asked));
            // Counting from zero again spaces the reports out instead of failing on every later
            // frame.
            waited_ = 0;
        }
    }

  private:
    static std::string valueOf(const Clip& o)
    {
        if (auto label = o.frameLabel()) return *label;  // the picture it shows
        return textOf(o.find("txt"));
    }
    static bool ticked(Screen& s, const Clip& o)
    {
        Clip tick = o.find("tap");
        return tick && s.seen(tick);
    }
    static bool crossed(Screen& s, const Clip& o)
    {
        Clip cross = o.find("wrong");
        return cross && s.seen(cross);
    }

    // False means either that the object is wrong or that the question could not be judged; the
    // latter is also reported through s.fail. The number and "begin with" cases must come before
    // "Tap on all the ", which would take "even numbers" for a kind.
    bool judge(Screen& s, const std::string& asked, const std::string& value)
    {
        // Gives what follows the first occurrence of the marker: "less than 20" with marker "less
        // than " gives "20".
        auto after = [&](std::string_view marker) -> std::optional<std::string> {
            size_t at = asked.find(marker);
            if (at == std::string::npos) return std::nullopt;
            return asked.substr(at + marker.size());
        };
        // Both sides must be whole numbers, or the object is not right. The limit itself is left
        // out: 19 is less than 20, 20 is not.
        if (auto n = after("less than "))
            return wholeNumber(value) && wholeNumber(*n) && *wholeNumber(value) < *wholeNumber(*n);
        if (auto n = after("more than "))
            return wholeNumber(value) && wholeNumber(*n) && *wholeNumber(value) > *wholeNumber(*n);
        if (asked.ends_with("even numbers"))
            return wholeNumber(value) && *wholeNumber(value) % 2 == 0;
        if (asked.ends_with("odd numbers"))
            return wholeNumber(value) && *wholeNumber(value) % 2 == 1;
        if (auto blend = after("begin with ")) return startsWith(value, *blend);
        if (auto kind = after("Tap on all the ")) {
            if (!knowledge::knowsKind(*kind)) {
                s.fail(fmt::format("the player does not know which things are {}", *kind));
                return false;
            }
            return knowledge::isA(value, *kind);
        }
        s.fail(fmt::format("the player cannot read the question \"{}\"", asked));
        return false;
    }

    std::string round_;
    bool mistakeMade_ = false;
    Clip pending_;
    // Kept from the moment of the tap, so that a failure report names what was tapped and asked
    // then.
    std::string pendingValue_, pendingAsked_;
    int pendingFrames_ = 0, waited_ = 0, stable_ = 0;
    Point lastAt_{-1e9, -1e9};
};

}  // namespace

ROZUV_PLAYER(Gen_TOMCA, TOMCAPlayer)

}  // namespace rz::play
