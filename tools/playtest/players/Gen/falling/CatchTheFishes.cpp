// A child fishing. It reads the question bar and the answers on the fishes, works numbers out as
// a child counts (less, more, ten more or less, the nearest ten), knows the words as the
// activities' lessons teach them, and drags the hook onto the fish it means.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <optional>
#include <set>

#include "playtest/player.h"

namespace rz::play {
namespace {

bool numeric(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Takes its argument by value, so the caller's string keeps its case.
std::string lower(std::string s)
{
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (auto& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

// The number that follows `start` in the question, when it does.
std::optional<int> numberAfter(const std::string& question, std::string_view start)
{
    if (!question.starts_with(start)) return std::nullopt;
    std::string rest = question.substr(start.size());
    // With no space left, find gives npos and substr takes the whole rest, so a number that ends
    // the question works too. "45 to" gives 45, while "45?" is not all digits and gives none.
    std::string digits = rest.substr(0, rest.find(' '));
    if (!numeric(digits)) return std::nullopt;
    return std::stoi(digits);
}

// "3 + 4" or "8 - 3" after the start, worked out.
std::optional<int> equation(const std::string& question, std::string_view start)
{
    if (!question.starts_with(start)) return std::nullopt;
    std::vector<std::string> parts = splitAt(question.substr(start.size()), ' ');
    // Exactly three parts are accepted, so "3 + 4" passes and "3 + 4 = 7" gives none.
    if (parts.size() != 3 || !numeric(parts[0]) || !numeric(parts[2])) return std::nullopt;
    int a = std::stoi(parts[0]), b = std::stoi(parts[2]);
    if (parts[1] == "+") return a + b;
    if (parts[1] == "-") return a - b;
    return std::nullopt;
}

// One question taught by the activities. The member order matters, because learning fills it by
// position.
struct Lesson
{
    std::string question, word;
    std::set<std::string> options;
    std::vector<std::string> right;
};

// Makes at most one drag per frame call, and only once the hook has come to rest. Each throw is
// judged afresh from the question and the fishes in view; between throws it keeps just the
// lessons, the last heard word and what marks a new question.
class FishingPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) {
            learnt_ = true;
            for (auto& g : gameElements(s)) {
                if (!g.has("COUNTGAMENO")) continue;
                for (auto& o : g.children) {
                    auto options = splitAt(o.attr("OPTIONS"));
                    lessons_.push_back({o.text,
                                        lower(o.attr("FULLANS")),
                                        {options.begin(), options.end()},
                                        splitAt(o.attr("RIGHTANS"))});
                }
            }
        }
        // Handled before the early returns below, so the verdict also gets sounds that play while
        // the hook is moving.
        for (auto& h : s.newlyHeard()) {
            verdict_.heard(s, h == "whitestaranimationnew.mp3", h == "7_WrongAnswerSound.mp3");
            for (auto& l : lessons_) {
                // Without the check for an empty word, a lesson with no FULLANS would match a
                // sound named just "_Tovian.mp3".
                if (!l.word.empty() && h == l.word + "_Tovian.mp3") heardWord_ = l.word;
            }
        }
        for (auto* name : {"victoryAnimation", "confity"}) {
            Clip c = s.findDeep(name);
            if (c && s.seen(c)) return;
        }
        Clip player = s.findDeep("player");
        if (!player || !s.seen(player) || player.currentLabel() != "Idle") {
            still_.restart();
            return;
        }
        Clip hook = player.at("an.pnt2");
        Clip panel = s.findDeep("question");
        if (!panel || !s.seen(panel.child("txt"))) return;
        Point at = hook.bounds(Clip()).centre();
        if (!still_.settled(std::pair(at.x, at.y), 4)) return;
        std::string question = panel.child("txt").text();

        std::vector<Clip> fishes;
        std::vector<std::string> texts;
        for (auto& f : s.findDeep("mainAct").childrenNamedLike("fish")) {
            if (!s.seen(f)) continue;
            fishes.push_back(f);
            // Kept in step with fishes: texts[i] is what fishes[i] shows. The sorting below
            // therefore works on a copy.
            texts.push_back(f.at("text.txt").text());
        }
        if (fishes.empty()) return;
        std::vector<std::string> sorted = texts;
        std::sort(sorted.begin(), sorted.end());
        std::string shown = fmt::format("{}|{}", question, fmt::join(sorted, ","));
        // Catching fishes only lowers the count, so a rise means a new row even under the same
        // question. The "|" keeps "less than 5" from passing as the start of "less than 50".
        if (!lastShown_.starts_with(question + "|") || fishes.size() > lastCount_) {
            wrongTried_ = false;  // a new question
            heardWord_.clear();
        }
        lastShown_ = shown;
        lastCount_ = fishes.size();

        // A word that is only heard: wait for it.
        if (question == "Complete the Spelling: " && heardWord_.empty()) return;
        std::vector<bool> right(fishes.size());
        bool any = false, anyWrong = false;
        for (size_t i = 0; i < fishes.size(); ++i) {
            auto r = isRight(question, texts[i], texts);
            if (!r)
                return s.fail(
                    fmt::format("cannot tell whether {} answers \"{}\"", texts[i], question));
            right[i] = *r;
            any = any || *r;
            anyWrong = anyWrong || !*r;
        }
        if (!any)
            return s.fail(
                fmt::format("no fish answers \"{}\": {}", question, fmt::join(texts, ",")));
        // With mistakes on, the first throw at a question is wrong on purpose. For "less than 5"
        // and fishes 3, 8, 12 it picks 8 first, then 3.
        bool meanRight = !s.mistakes() || wrongTried_ || !anyWrong;
        wrongTried_ = true;
        // The search below always ends: a right fish exists by now, and a wrong one is sought only
        // when anyWrong is set.
        size_t pick = 0;
        while (right[pick] != meanRight) ++pick;
        verdict_.expect(s, meanRight, fmt::format("{} for \"{}\"", texts[pick], question));
        s.drag(hook, fishes[pick].bounds(Clip()).centre());
        still_.restart();
    }

  private:
    // None means the player cannot tell, which fails the run; false is just a wrong fish.
    std::optional<bool> isRight(const std::string& q, const std::string& fish,
                                const std::vector<std::string>& shown) const
    {
        // A word counts as -1, so "less than" must also ask for n >= 0.
        int n = numeric(fish) ? std::stoi(fish) : -1;
        if (auto m = numberAfter(q, "Fish the numbers less than ")) return n >= 0 && n < *m;
        if (auto m = numberAfter(q, "Fish the numbers greater than ")) return n > *m;
        if (auto m = numberAfter(q, "What is 10 less than ")) return n == *m - 10;
        if (auto m = numberAfter(q, "What is 10 more than ")) return n == *m + 10;
        // Integer division rounds halves up: 44 gives 49 / 10 * 10 = 40, and 45 gives 50.
        if (auto m = numberAfter(q, "Round the number ")) return n == (*m + 5) / 10 * 10;
        if (auto sum = equation(q, "Solve Equation: ")) return n == *sum;
        if (q == "Complete the Spelling: ") {
            // The word is only heard: its next letter is the first whose fish still swims.
            if (heardWord_.empty()) return std::nullopt;
            // For "cat" with a, t and x swimming, c has no fish, so a is the answer.
            for (char c : heardWord_) {
                std::string letter(1, c);
                if (std::find(shown.begin(), shown.end(), letter) != shown.end())
                    return fish == letter;
            }
            return false;
        }
        // A word question: the lesson whose question the bar asks and whose answers are these.
        for (auto& l : lessons_) {
            if (q.find(l.question) == std::string::npos) continue;
            // Lessons may share a question, so every fish shown must be among this one's options.
            bool all = std::all_of(shown.begin(), shown.end(),
                                   [&](const std::string& t) { return l.options.count(t) > 0; });
            if (!all) continue;
            // Only the first two entries of RIGHTANS count as answers.
            for (size_t i = 0; i < l.right.size() && i < 2; ++i) {
                if (lower(l.right[i]) == lower(fish)) return true;
            }
            return false;
        }
        return std::nullopt;
    }

    bool learnt_ = false, wrongTried_ = false;
    std::vector<Lesson> lessons_;
    std::string lastShown_, heardWord_;
    size_t lastCount_ = 0;
    Stillness<std::pair<double, double>> still_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_CatchTheFishes, FishingPlayer)

}  // namespace rz::play
