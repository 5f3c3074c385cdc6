// Plays the trampoline games as a child would: reads the target off the heading and the numbers
// already in the equation's boxes, works out a number that still completes it, and taps to jump
// when a cloud carrying that number drifts over the eggplant. With mistakes it first jumps under
// a cloud that does not fit.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/math/trampoline/MathPlayground.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

// The numbers that may come next: every digit that, with the numbers collected, still makes three
// different digits 1 to 9 adding up to `target`.
std::vector<int> nextAddends(int target, const std::vector<int>& got)
{
    std::vector<int> out;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            int l = target - i - j;
            if (i == j || l < 1 || l > 9 || l == i || l == j) continue;
            std::vector<int> set{i, j, l};
            bool holds = std::all_of(got.begin(), got.end(), [&](int g) {
                return std::count(set.begin(), set.end(), g) == 1;
            });
            if (!holds) continue;
            for (int d : set) {
                if (std::count(got.begin(), got.end(), d) == 0 &&
                    std::count(out.begin(), out.end(), d) == 0)
                    out.push_back(d);
            }
        }
    }
    return out;
}

class MathPlaygroundPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        Clip jumper = s.findDeep("brinjal");
        if (!jumper) return;
        std::string label = jumper.currentLabel().value_or("");
        if (jumped_) {
            judge(s, label);
            return;
        }
        if (label != "idle") return;
        play(s, jumper);
    }

  private:
    struct Reading
    {
        bool adding = false;
        int target = 0;
        std::vector<int> got;  // collected, in the order of the boxes
        std::string key;       // the problem as it stands
    };

    static std::optional<Reading> read(Screen& s)
    {
        Clip heading = s.findDeep("txtMc");
        if (!heading || !s.seen(heading)) return {};
        std::string text = textOf(heading);
        Reading r;
        r.adding = text.rfind("Add to make ", 0) == 0;
        bool subtracting = text.rfind("Subtract to make ", 0) == 0;
        if (!r.adding && !subtracting) return {};
        auto target = numberIn(text.substr(r.adding ? 12 : 17));
        if (!target) return {};
        r.target = *target;
        r.key = text;  // mistakes are made once a round
        for (std::string_view name : {"ans1", "ans3", "ans5"}) {
            Clip box = s.findDeep(name);
            if (!box) continue;
            auto n = numberIn(textOf(box));
            if (n) r.got.push_back(*n);
        }
        return r;
    }

    // The numbers a jump may collect now.
    static std::vector<int> wanted(const Reading& r, const std::vector<int>& onClouds)
    {
        if (r.adding) return nextAddends(r.target, r.got);
        if (r.got.size() == 1) return {r.got[0] - r.target};
        std::vector<int> out;
        for (int m : onClouds) {
            int sub = m - r.target;
            if (sub >= 1 && std::count(onClouds.begin(), onClouds.end(), sub) > 0) out.push_back(m);
        }
        return out;
    }

    void play(Screen& s, const Clip& jumper)
    {
        auto r = read(s);
        if (!r) return;
        if (r->got.size() == (r->adding ? 3u : 2u)) return;  // solved: the celebration comes
        if (r->key != key_) {
            key_ = r->key;
            erred_ = false;
            sighted_.clear();
        }
        std::vector<Clip> clouds;
        std::vector<int> numbers;
        for (const Clip& c : s.findAllNamedLike("ques")) {
            if (!s.seen(c)) continue;
            auto n = numberIn(textOf(c));
            if (!n) continue;
            clouds.push_back(c);
            numbers.push_back(*n);
            if (std::count(sighted_.begin(), sighted_.end(), *n) == 0) sighted_.push_back(*n);
        }
        if (clouds.empty()) return;
        // A child remembers the numbers that have drifted by: a minuend and its subtrahend need
        // not be in sight at once.
        std::vector<int> want = wanted(*r, sighted_);
        if (want.empty()) {
            // A minuend counts once its subtrahend is in sight too; the child waits for both.
            if (r->adding) s.fail("no digit completes the sum");
            return;
        }
        // The cloud whose middle is over the eggplant, and nothing collected beside it.
        const Rect body = jumper.bounds(Clip());
        const double middle = body.centre().x;
        std::optional<size_t> over;
        for (const Clip& c : s.findAllNamedLike("ques")) {
            Rect b = c.bounds(Clip());
            bool near = std::abs(b.centre().x - middle) < b.w / 2 + 0.08 * s.height();
            if (!near) continue;
            if (!s.seen(c)) return;  // a collected cloud is in the way
        }
        for (size_t k = 0; k < clouds.size(); ++k) {
            Rect b = clouds[k].bounds(Clip());
            if (std::abs(b.centre().x - middle) < b.w / 2 + 0.03 * s.height()) over = k;
        }
        // While the hand points at the jump, the child follows it: the guided round stops its
        // clouds with the right one just reaching the ring above the eggplant.
        Clip hand = s.findDeep("tapHand");
        bool pointed = hand && s.seen(hand) && !r->adding;
        if (!over && !pointed) return;
        bool fits = pointed || std::count(want.begin(), want.end(), numbers[*over]) > 0;
        bool tryWrong = s.mistakes() && !erred_ && !pointed && !(hand && s.seen(hand));
        if (tryWrong) {
            // Surely wrong: a minuend whose subtrahend is out of sight would still fit.
            bool refused = r->adding || !r->got.empty() || numbers[*over] <= r->target;
            if (fits || !refused) return;
        } else if (!fits) {
            return;
        }
        if (s.tap(jumper)) {
            jumped_ = true;
            meantRight_ = fits;
            before_ = r->got.size();
            sawWrong_ = false;
            patience_ = 24 * 4;
            wait_ = 2;
        }
    }

    // A right jump fills the next box; a wrong one droops the eggplant. A tap the game did not take
    // (before the instruction ended) leaves it idle.
    void judge(Screen& s, const std::string& label)
    {
        if (label == "wrong" && !sawWrong_) {
            // Told while the eggplant droops, so that the picture of a wrong jump shows it.
            sawWrong_ = true;
            if (meantRight_) {
                s.fail("a jump under a fitting cloud was refused");
            } else {
                s.wrong();
                erred_ = true;
            }
        }
        if (--patience_ < 0) {
            jumped_ = started_ = false;
            return;
        }
        if (label == "jump" || label == "wrong") {
            started_ = true;
            return;
        }
        if (!started_) {
            // Taps were off: nothing happened, so the child tries again.
            if (patience_ < 24 * 4 - 6) jumped_ = false;
            return;
        }
        jumped_ = started_ = false;
        auto r = read(s);
        bool filled = label == "right" || (r && r->got.size() > before_);
        if (meantRight_) {
            if (!filled) s.fail("a jump under a fitting cloud collected nothing");
            s.right();
            return;
        }
        if (!sawWrong_ || filled) s.fail("a jump under a cloud that does not fit was not refused");
    }

    std::string key_;
    std::vector<int> sighted_;  // the numbers seen on clouds this round
    bool erred_ = false, jumped_ = false, meantRight_ = false, sawWrong_ = false, started_ = false;
    size_t before_ = 0;
    int wait_ = 0, patience_ = 0;
};

const bool registered =
    registerPlayers<MathPlaygroundPlayer>(games::math::mathPlaygroundVariants());

}  // namespace
}  // namespace rz::play
