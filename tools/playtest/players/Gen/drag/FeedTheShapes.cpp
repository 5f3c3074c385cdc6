// A child feeding the monsters. It reads the signs on the monsters' bellies and the items, knows
// the categories as the activity's lists teach them and numbers as a child counts, and drags each
// item onto the monster it belongs to.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <optional>

#include "playtest/player.h"

namespace rz::play {
namespace {

// Digits only, so a sign, a blank or an empty text is not a number. This also keeps std::stoi in
// belongs() from being given text that it would throw on.
bool numeric(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

class FeedPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) {
            learnt_ = true;
            for (auto& g : gameElements(s)) {
                for (auto& l : listsOf(g, "OPTIONS")) lists_.push_back(l);
            }
        }
        // Done before the early returns, so a verdict sound is still taken while the confetti or
        // an eating monster holds up the next move.
        for (auto& h : s.newlyHeard())
            verdict_.heard(s, h == "2_RightAnswerSound.mp3", h == "7_WrongAnswerSound.mp3");
        for (auto* name : {"miniconfity", "victoryAnimation"}) {
            Clip c = s.findDeep(name);
            if (c && s.seen(c)) return;
        }
        Clip monsters = s.findDeep("monsters");
        if (!monsters || !s.seen(monsters)) return;
        std::vector<Clip> eaters;
        for (auto& m : monsters.childrenNamedLike("monster")) {
            // One monster out of sight stops the whole turn; skipping it would leave its partner
            // to be judged alone.
            if (!s.seen(m)) return;
            if (m.currentFrame() != 1) return;  // arriving, eating or sulking: let it finish
            eaters.push_back(m);
        }
        if (eaters.size() != 2) return;
        std::vector<Clip> items;
        std::vector<std::string> texts;
        for (auto& o : monsters.childrenNamedLike("obj")) {
            if (s.seen(o)) {
                items.push_back(o);
                texts.push_back(o.child("txt").text());
            }
        }
        if (items.empty()) return;
        std::sort(texts.begin(), texts.end());
        std::string shown = fmt::format("{}", fmt::join(texts, ","));
        // Eaten items change the texts too, but they also bring the count below four, so the flag
        // lasts for the rest of the round.
        if (shown != lastShown_ && items.size() == 4) wrongTried_ = false;  // a new round
        lastShown_ = shown;

        std::string labels[2] = {eaters[0].at("idle.stomach.Qtext").text(),
                                 eaters[1].at("idle.stomach.Qtext").text()};
        const Clip& item = items.front();
        std::string text = item.child("txt").text();
        std::optional<int> home;
        // Both labels are tried even after a match, to catch an unclear round: 12 between ">5" and
        // "Even" fits both and fails.
        for (int j = 0; j < 2; ++j) {
            if (belongs(text, labels[j])) {
                if (home)
                    return s.fail(
                        fmt::format("{} fits both {} and {}", text, labels[0], labels[1]));
                home = j;
            }
        }
        if (!home)
            return s.fail(fmt::format("{} fits neither {} nor {}", text, labels[0], labels[1]));
        int target = *home;
        bool right = !s.mistakes() || wrongTried_;
        wrongTried_ = true;
        // Exactly one label fits by now, so the other monster is surely wrong. Only the first drag
        // of a round can be swapped this way.
        if (!right) target = 1 - target;
        verdict_.expect(s, right, fmt::format("{} onto {}", text, labels[target]));
        s.drag(item, eaters[size_t(target)].child("hitobject").bounds(Clip()).centre());
    }

  private:
    // What a child knows: numbers by counting, categories by the lists that teach them.
    bool belongs(const std::string& item, const std::string& label) const
    {
        if (numeric(item)) {
            int n = std::stoi(item);
            // Strictly more or less: 20 belongs neither to ">20" nor to "<20".
            if (label.starts_with(">")) return n > std::stoi(label.substr(1));
            if (label.starts_with("<")) return n < std::stoi(label.substr(1));
            if (label == "Odd") return n % 2 == 1;
            if (label == "Even") return n % 2 == 0;
            // A bare number as label stands for the nearest ten, with fives going up: 34 gives 39
            // / 10 * 10 = 30, and 35 gives 40.
            if (numeric(label)) return (n + 5) / 10 * 10 == std::stoi(label);
        }
        for (auto& l : lists_) {
            // The first entry names the category. The search goes on past a list without the item,
            // as several lists may carry the same name. A number that no rule above settled is
            // looked up here too.
            if (l.empty() || l[0] != label) continue;
            if (std::find(l.begin() + 1, l.end(), item) != l.end()) return true;
        }
        return false;
    }

    bool learnt_ = false, wrongTried_ = false;
    std::vector<std::vector<std::string>> lists_;
    std::string lastShown_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_FeedTheShapes, FeedPlayer)

}  // namespace rz::play
