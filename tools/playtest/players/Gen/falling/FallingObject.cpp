// A child steering falling items into crates. It reads the crates' labels and what the item
// shows (its words, its picture, the hands of its clock), knows sums and rounding as a child
// counts and the words, categories, capitals and continents as the activities' lists teach them,
// and taps beside the item, a lane at a time, until it stands over the crate it fits. With
// mistakes it lets some items fall into a wrong crate.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "playtest/player.h"

namespace rz::play {
namespace {

std::string lower(std::string s)
{
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool numeric(std::string_view s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

int sumOf(const std::string& s)
{
    int total = 0;
    for (auto& part : splitAt(s, '+')) total += std::atoi(part.c_str());
    return total;
}

// The angle of a hand, clockwise from twelve, in [0, 360).
double turned(const Clip& hand)
{
    double r = std::fmod(hand.rotation(), 360.0);
    return r < 0 ? r + 360 : r;
}

class FallingObjectPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) learn(s);
        for (auto& h : s.newlyHeard())
            verdict_.heard(s, h == "2_RightAnswerSound.mp3", h == "7_WrongAnswerSound.mp3");
        if (Clip v = s.findDeep("victoryAnimation"); v && s.seen(v)) return;

        Clip item;
        for (auto& o : s.findAllNamedLike("object")) {
            if (s.seen(o)) item = o;
        }
        std::vector<Clip> boxes;
        for (int i = 0; i < 3; ++i) {
            Clip b = s.findDeep(fmt::format("target{}", i));
            if (!b) return;
            boxes.push_back(b);
        }
        if (!item) {
            item_ = Clip();
            return;
        }
        Point at = item.localToGlobal({0, 0});
        std::string shows = contentOf(item);
        if (!(item == item_) || shows != shows_) {
            // A new item: where does it belong?
            item_ = item;
            shows_ = shows;
            done_ = false;
            target_.reset();
            std::vector<std::string> labels;
            for (auto& b : boxes) labels.push_back(labelOf(b));
            for (size_t i = 0; i < labels.size(); ++i) {
                if (fits(s, shows, labels[i])) {
                    target_ = int(i);
                    break;
                }
            }
            if (!target_) {
                s.fail(fmt::format("{} fits none of {}, {}, {}", shows, labels[0], labels[1],
                                   labels[2]));
                return;
            }
            int lane = laneOf(boxes, at.x);
            bool wrong = s.mistakes() && mistakes_ < 3 && items_++ % 2 == 0;
            if (wrong) {
                ++mistakes_;
                // The item never starts over its crate; the first must be moved to start falling.
                int other = 3 - *target_ - lane;
                target_ = first_ ? other : lane;
            }
            first_ = false;
            verdict_.expect(s, !wrong, fmt::format("{} into {}", shows, labels[size_t(*target_)]));
        }
        if (done_ || !target_) return;
        int lane = laneOf(boxes, at.x);
        if (lane == *target_) return;
        // Beside the item, farther than a swipe needs.
        double dx = s.width() / 10 * (*target_ < lane ? -1 : 1);
        if (at.y > s.height() / 1.3) {
            done_ = true;
            return;
        }
        if (++waited_ < 3) return;
        waited_ = 0;
        s.tapAt({at.x + dx, at.y});
    }

  private:
    void learn(Screen& s)
    {
        learnt_ = true;
        for (auto& g : gameElements(s)) {
            for (auto& child : g.children) {
                for (auto& [name, value] : child.attributes) {
                    std::string category = name;
                    if (category.starts_with("OPTIONS") && category.size() > 7)
                        category = category.substr(7);
                    for (auto& w : splitAt(value, ',')) {
                        words_.insert(w);
                        if (name != "OPTIONS" && name != "word")
                            categories_[lower(category)].insert(w);
                        if (w.find('-') != std::string::npos) pairs_.insert(w);
                    }
                }
            }
        }
    }

    static int laneOf(const std::vector<Clip>& boxes, double x)
    {
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            double d = std::abs(boxes[size_t(i)].localToGlobal({0, 0}).x - x);
            if (d < std::abs(boxes[size_t(best)].localToGlobal({0, 0}).x - x)) best = i;
        }
        return best;
    }

    // What the item shows: the time on its clock, its picture's name, or its words.
    static std::string contentOf(const Clip& item)
    {
        if (Clip small = item.find("small")) {
            double minuteAngle = turned(item.child("big"));
            int minutes = int(std::lround(minuteAngle / 6)) % 60;
            int hours = int(std::lround((turned(small) - 0.5 * minutes) / 30)) % 12;
            return fmt::format("{}:{:02}", hours == 0 ? 12 : hours, minutes);
        }
        if (auto label = item.frameLabel()) return *label;
        return textOf(item.child("txt"));
    }

    static std::string labelOf(const Clip& box)
    {
        if (auto label = box.frameLabel()) return *label;
        return textOf(box.child("txt"));
    }

    bool fits(Screen& s, const std::string& content, const std::string& label) const
    {
        if (content.empty() || label.empty()) return false;
        if (content.find('+') != std::string::npos || label.find('+') != std::string::npos)
            return sumOf(content) == sumOf(label);
        if (numeric(content) && numeric(label)) {
            int n = std::stoi(content);
            return (n + 5) / 10 * 10 == std::stoi(label);
        }
        if (size_t blank = label.find('_'); blank != std::string::npos) {
            std::string word = label;
            word.replace(blank, 1, content);
            return words_.count(word) > 0;
        }
        if (content == label) return true;
        if (pairs_.count(label + "-" + content)) return true;
        Clip question = s.findDeep("question");
        std::string header = question ? lower(textOf(question)) : std::string();
        if (label.size() == 2 && header.find("famil") != std::string::npos)
            return content.size() >= 2 && content.ends_with(label);
        if (label.size() == 2 && header.find("blend") != std::string::npos)
            return content.starts_with(label);
        // A category, or a vowel sound written "Long a" and taught as "LongA".
        std::string key = lower(label);
        key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
        auto c = categories_.find(key);
        return c != categories_.end() && c->second.count(content) > 0;
    }

    bool learnt_ = false, done_ = false, first_ = true;
    std::set<std::string> words_, pairs_;
    std::map<std::string, std::set<std::string>> categories_;
    Clip item_;
    std::string shows_;
    std::optional<int> target_;
    int items_ = 0, mistakes_ = 0, waited_ = 0;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_FallingObject, FallingObjectPlayer)

}  // namespace rz::play
