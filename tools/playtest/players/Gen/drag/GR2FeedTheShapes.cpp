// A child playing the rozuv-2 feeding game. It reads the keys on the boxes or boards and the
// options' words, knows which belong together from the activity's lists, drags each option onto
// its target and leaves alone the options that belong nowhere.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <set>

#include "playtest/player.h"

namespace rz::play {
namespace {

std::string innerText(const Clip& c)
{
    Clip inner = c.find("_inner");
    Clip txt = inner ? inner.find("txt") : Clip();
    return txt ? txt.text() : std::string();
}

class GR2FeedPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) learn(s);
        for (auto& h : s.newlyHeard()) verdict_.heard(s, h == "4_RightAnswerSound.mp3", oops(h));
        Clip area = s.findDeep("mainAct");
        if (!area || area.currentFrame() != 2) return;
        std::vector<Clip> targets, options;
        bool boards = false;
        for (auto& c : area.children()) {
            std::string n = c.name();
            if (n.find("board") != std::string::npos) boards = true;
        }
        for (auto& c : area.children()) {
            std::string n = c.name();
            if (n.find(boards ? "board" : "box") != std::string::npos) targets.push_back(c);
            if (n.find("optn") != std::string::npos && s.seen(c)) options.push_back(c);
            // Let every reaction play to its end before the next move, as a child watches.
            if (n.find("monster") != std::string::npos && c.currentFrame() != 1) return;
            if (Clip m = c.find("monster"); m && m.currentFrame() != 1) return;
        }
        std::vector<std::string> faces;
        for (auto& o : options) faces.push_back(innerText(o));
        std::sort(faces.begin(), faces.end());
        std::string shown = fmt::format("{}", fmt::join(faces, ","));
        // A new round shows a whole new row of options.
        if (options.size() == area.childrenNamedLike("optn").size() && shown != lastShown_)
            wrongTried_ = false;
        lastShown_ = shown;
        for (auto& o : options) {
            std::optional<size_t> home;
            for (size_t t = 0; t < targets.size(); ++t) {
                if (belongs(innerText(o), innerText(targets[t]))) home = t;
            }
            if (!home) continue;  // it belongs nowhere this round
            size_t to = *home;
            bool right = !s.mistakes() || wrongTried_ || targets.size() < 2;
            wrongTried_ = true;
            if (!right) to = (to + 1) % targets.size();
            verdict_.expect(s, right, innerText(o) + " onto " + innerText(targets[to]));
            s.drag(o, targets[to].bounds(Clip()).centre());
            s.wait(2);
            return;
        }
    }

  private:
    // Whether an option goes onto a target: a category and its member, or two halves of an
    // entry; a word with a blank takes the letter that fills it.
    bool belongs(const std::string& face, const std::string& key) const
    {
        if (face.empty() || key.empty()) return false;
        for (auto& l : lists_) {
            if (l[0] == key && std::find(l.begin() + 1, l.end(), face) != l.end()) return true;
            for (auto& e : l) {
                if (e == key + "#" + face || e == face + "#" + key) return true;
            }
        }
        return false;
    }

    // The lists of the activity whose question the screen shows, as a child knows what the
    // game in front of it is about.
    void learn(Screen& s)
    {
        Clip question = s.findDeep("question");
        std::string asked = question ? textOf(question) : std::string();
        if (asked.empty()) return;
        learnt_ = true;
        for (auto& g : gameElements(s)) {
            if (g.attr("QUESTION") == asked) lists_ = listsOf(g, "ARR");
        }
        if (lists_.empty()) s.fail("no activity asks " + asked);
    }

    static bool oops(const std::string& name)
    {
        static const std::set<std::string> phrases = {
            "good try!_Pryl.mp3",     "have another go!_Pryl.mp3", "look carefully!_Pryl.mp3",
            "oops!_Pryl.mp3",         "try again!_Pryl.mp3",       "uh oh!_Pryl.mp3",
            "you can do it!_Pryl.mp3"};
        return phrases.count(name) > 0;
    }

    bool learnt_ = false, wrongTried_ = false;
    std::vector<std::vector<std::string>> lists_;
    std::string lastShown_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_GR2FeedTheShapes, GR2FeedPlayer)

}  // namespace rz::play
