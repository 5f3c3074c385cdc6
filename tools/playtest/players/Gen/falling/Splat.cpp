// A child splatting falling objects. It reads the question, looks at the objects that have come
// down into view (their words and numbers, the pictures they show, the hands of the clocks, the
// slices of the pizzas, the shapes) and taps one that fits. What it knows of categories it has
// learnt from the activities' lists; numbers, clocks and fractions it reads for itself.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "playtest/player.h"

namespace rz::play {
namespace {

bool numeric(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<std::string> wordsOf(const std::string& text)
{
    return splitAt(text, ' ');
}

bool has(const std::vector<std::string>& l, const std::string& w)
{
    return std::find(l.begin(), l.end(), w) != l.end();
}

// Degrees turned clockwise from 12, from 0 to 360.
double turned(const Clip& hand)
{
    double r = std::fmod(hand.rotation(), 360.0);
    return r < 0 ? r + 360 : r;
}

class SplatPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) learn(s);
        for (auto& h : s.newlyHeard())
            verdict_.heard(s, h == "SfxBalloonPop.mp3", h == "7_WrongAnswerSound.mp3");
        if (Clip end = s.findDeep("finalconfity"); end && s.seen(end)) return;
        // One answer at a time: the last one's sound is heard out first.
        if (s.hearing("SfxBalloonPop") || s.hearing("7_WrongAnswerSound")) return;
        if (waitFrames_ > 0 && --waitFrames_ > 0) return;
        Clip header = s.findDeep("topPanell");
        Clip bg = s.findDeep("bg");
        if (!header || !bg) return;
        std::string question = header.child("txt").text();
        if (question.empty()) return;

        double top = header.bounds(Clip()).bottom();
        std::vector<Clip> right, wrong;
        for (auto& o : bg.childrenNamedLike("object")) {
            if (!s.seen(o) || o.scaleX() < 0.9) continue;
            Rect b = o.bounds(Clip());
            // Well inside the screen, below the question, so that the tap lands before it leaves.
            if (b.y < top + 4 || b.bottom() > s.height() * 0.9) continue;
            std::optional<bool> fits = judge(s, question, o);
            if (!fits) return;
            (*fits ? right : wrong).push_back(o);
        }
        bool mistake = s.mistakes() && !wrongTried_ && !wrong.empty();
        std::vector<Clip>& pick = mistake ? wrong : right;
        if (pick.empty()) return;
        const Clip& o = pick.front();
        if (!s.tap(o)) return;
        wrongTried_ = mistake;
        if (!mistake) {
            if (Clip box = s.findDeep("box"); box && s.seen(box)) splatted_ = textOf(box);
        }
        verdict_.expect(s, !mistake, fmt::format("{} for \"{}\"", describe(o), question));
        waitFrames_ = 4;
    }

  private:
    void learn(Screen& s)
    {
        learnt_ = true;
        for (auto& g : gameElements(s)) {
            // The splat quizzes name their sounds in their first child.
            if (g.children.empty() || !g.children[0].has("rightwrongfinal")) continue;
            for (auto& c : g.children) {
                for (auto& [name, value] : c.attributes) {
                    if (name == "rightwrongfinal") continue;
                    auto& l = lists_[name];
                    for (auto& w : splitAt(value, ',')) l.push_back(w);
                }
            }
        }
    }

    const std::vector<std::string>& list(const std::string& name) const
    {
        static const std::vector<std::string> none;
        auto it = lists_.find(name);
        return it == lists_.end() ? none : it->second;
    }

    static std::string text(const Clip& o)
    {
        Clip t = o.find("txt");
        return t ? t.text() : std::string();
    }

    static std::string label(const Clip& o) { return o.currentLabel().value_or(""); }

    std::string describe(const Clip& o) const
    {
        std::string t = text(o);
        return t.empty() ? label(o) : t;
    }

    // What the clock's hands say, as "h:mm".
    static std::string timeOn(const Clip& o)
    {
        int minutes = int(std::lround(turned(o.child("big")) / 6)) % 60;
        int hours = int(std::floor((turned(o.child("small")) + 0.01) / 30)) % 12;
        if (hours == 0) hours = 12;
        return fmt::format("{}:{:02}", hours, minutes);
    }

    // The fraction the pizza's slices show: topped slices over all slices.
    static std::string fractionOn(const Clip& o)
    {
        Clip pizza = o.child("pizza");
        int topped = int(pizza.childrenNamedLike("topped").size());
        int all = topped + int(pizza.childrenNamedLike("plain").size());
        return fmt::format("{}/{}", topped, all);
    }

    // Whether the object fits the question; none when the player cannot tell.
    std::optional<bool> judge(Screen& s, const std::string& q, const Clip& o)
    {
        auto w = wordsOf(q);
        std::string t = text(o), l = label(o);
        if (q.starts_with("splat which ")) {
            auto parts = splitAt(t, '+');
            if (parts.size() != 2 || !numeric(parts[0]) || !numeric(parts[1])) return std::nullopt;
            return std::stoi(parts[0]) + std::stoi(parts[1]) == std::stoi(w.back());
        }
        if (q == "Tap on the even numbers" || q == "Tap on the odd numbers") {
            if (!numeric(t)) return std::nullopt;
            return (std::stoi(t) % 2 == 0) == (q == "Tap on the even numbers");
        }
        if (q.starts_with("Tap on the words with blend '")) {
            std::string blend = q.substr(q.find('\'') + 1, 2);
            return t.starts_with(blend);
        }
        if (q.starts_with("Tap on the word from the word family ") ||
            q.starts_with("Splat all the words which belong to the family of "))
            return t.ends_with(w.back());
        if (q == "Tap on all the sight words") return has(list("word"), t);
        if (q == "Tap on all the common nouns" || q == "Tap on all the proper nouns") {
            // Proper nouns are names, and names begin with a capital letter.
            bool proper = !t.empty() && std::isupper(uint8_t(t[0]));
            return proper == (w[4] == "proper");
        }
        if (q == "Tap on all the singular words" || q == "Tap on all the plural words")
            return has(list(w[4] == "plural" ? "Plural" : "Singular"), t);
        if (q.starts_with("Tap on the words which rhyme with ")) {
            for (auto& [name, l2] : lists_) {
                if (name.starts_with("OPTIONS") && has(l2, w.back())) return has(l2, t);
            }
            return std::nullopt;
        }
        if (w.size() == 7 && w[6] == "words" && (w[4] == "long" || w[4] == "short")) {
            std::string name = w[4] == "long" ? "Long" : "Short";
            name += char(std::toupper(uint8_t(w[5][0])));
            return has(list(name), t);
        }
        if (q.starts_with("Tap on the countries in ")) {
            std::string place = q.substr(std::string_view("Tap on the countries in ").size());
            place.erase(std::remove(place.begin(), place.end(), ' '), place.end());
            return has(list(place), t);
        }
        if (q.starts_with("Find the missing letter: ")) {
            std::string masked = w.back();
            if (masked.find('_') == std::string::npos) return std::nullopt;  // the next one comes
            for (auto& word : list("words")) {
                if (word.size() != masked.size()) continue;
                bool same = true;
                for (size_t i = 0; i < word.size(); ++i)
                    same = same && (masked[i] == '_' || masked[i] == word[i]);
                if (same) return t == std::string(1, word[masked.find('_')]);
            }
            return std::nullopt;
        }
        if (q == "Tap on the fraction given in the green box") {
            Clip box = s.findDeep("box");
            if (!box || !s.seen(box)) return std::nullopt;
            // While the box slides out and back it still shows the fraction before.
            bool still = box.x() == boxX_;
            boxX_ = box.x();
            if (!still || box.bounds(Clip()).right() > s.width()) return std::nullopt;
            // The fraction just splatted stays in the box until the next one comes.
            if (textOf(box) == splatted_) return std::nullopt;
            return fractionOn(o) == textOf(box);
        }
        if (q.starts_with("Tap on the clock which shows: ")) return timeOn(o) == w.back();
        if (q == "Tap on all the 2D shapes" || q == "Tap on all the 3D shapes") {
            static const std::vector<std::string> flat = {
                "circle", "square",  "rectangle", "triangle", "pentagon",   "hexagon",   "octagon",
                "oval",   "rhombus", "star",      "heart",    "semicircle", "trapezium", "kite"};
            return has(flat, l) == (q == "Tap on all the 2D shapes");
        }
        // The picture questions: "Tap on all the healthy food items", "... hot items", "... gases".
        if (q.starts_with("Tap on all the ")) {
            std::string category = w[4];
            if (category == "gases")
                category = "gas";
            else if (category.ends_with("s") && w.size() == 5)
                category.pop_back();
            if (!lists_.contains(category)) return std::nullopt;
            return has(list(category), l);
        }
        s.fail("a question the player does not know: " + q);
        return std::nullopt;
    }

    bool learnt_ = false, wrongTried_ = false;
    int waitFrames_ = 0;
    double boxX_ = 0;
    std::string splatted_;
    std::map<std::string, std::vector<std::string>> lists_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_Splat, SplatPlayer)

}  // namespace rz::play
