// A child playing the rozuv-2 labelling game. It looks at the board: the plant part each place
// points at, the temperature each thermometer's red column reaches against its scale, the thing
// or the animal each picture shows, and knows which group an animal belongs to. Then it drags
// each label onto its place, after one wrong try per round when asked for mistakes.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "playtest/player.h"

namespace rz::play {
namespace {

// What a child of the age knows of animals.
const std::map<std::string, std::string>& groupOf()
{
    static const std::map<std::string, std::string> m = {
        {"lion", "mammal"},     {"cow", "mammal"},       {"whale", "mammal"},
        {"bat", "mammal"},      {"rabbit", "mammal"},    {"eagle", "bird"},
        {"penguin", "bird"},    {"owl", "bird"},         {"parrot", "bird"},
        {"shark", "fish"},      {"blowfish", "fish"},    {"snake", "reptile"},
        {"lizard", "reptile"},  {"turtle", "reptile"},   {"crocodile", "reptile"},
        {"frog", "amphibian"},  {"butterfly", "insect"}, {"honeybee", "insect"},
        {"ant", "insect"},      {"ladybird", "insect"},  {"snail", "mollusc"},
        {"octopus", "mollusc"}, {"spider", "arachnid"},  {"worm", "worm"}};
    return m;
}

bool hasBackbone(const std::string& animal)
{
    static const std::set<std::string> with = {"mammal", "bird", "fish", "reptile", "amphibian"};
    auto g = groupOf().find(animal);
    return g != groupOf().end() && with.count(g->second);
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point centre(const Clip& c)
{
    return c.bounds(Clip()).centre();
}

// The whole degrees that a thermometer's red column reaches, read against its scale's numbers.
std::optional<int> reading(const Clip& thermometer)
{
    Clip level = thermometer.find("level");
    if (!level) return std::nullopt;
    double top = level.bounds(Clip()).y;
    std::vector<std::pair<double, double>> marks;  // value, height on screen
    for (auto& m : thermometer.childrenNamedLike("mark")) {
        std::string t = textOf(m);
        if (t.empty()) continue;
        marks.push_back({std::atof(t.c_str()), centre(m).y});
    }
    if (marks.size() < 2) return std::nullopt;
    auto [v0, y0] = marks.front();
    auto [v1, y1] = marks.back();
    return int(std::lround(v0 + (top - y0) * (v1 - v0) / (y1 - y0)));
}

class LabelPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        for (auto& h : s.newlyHeard()) {
            bool right = h == "SfxWindChime4.mp3", wrong = false;
            for (auto& p : games::oopsArrayPhrases) wrong |= h == games::lowerCase(p) + "_Pryl.mp3";
            if (right || wrong) waiting_ = 0;
            verdict_.heard(s, right, wrong);
        }
        if (s.busy()) return;
        if (waiting_ > 0) {
            --waiting_;
            return;
        }
        Clip bg = s.findDeep("bg");
        if (!bg) return;
        Clip budha = bg.find("budha");
        // The friend's round-end celebration: the labels wait for the next round.
        if (budha && budha.hasLabel("PS") && budha.currentFrame() != 1) return;
        if (s.hearing("_Pryl")) return;

        std::vector<Clip> targets = bg.childrenNamedLike("_target_"), open;
        for (auto& t : targets) {
            if (t.visible()) open.push_back(t);
        }
        std::vector<Clip> labels;
        std::set<std::string> texts;
        for (auto& o : bg.childrenNamedLike("_object_")) {
            if (!o.visible() || !s.seen(o)) continue;
            bool placed = std::any_of(targets.begin(), targets.end(), [&](const Clip& t) {
                return !t.visible() && distance(t.position(), o.position()) < 2;
            });
            if (placed) continue;
            labels.push_back(o);
            texts.insert(textOf(o));
        }
        if (labels.empty() || open.empty()) return;
        if (texts != lastTexts_) wrongTried_ = false;
        lastTexts_ = texts;

        std::map<std::string, Clip> placeOf = answers(bg, open);
        for (auto& o : labels) {
            auto it = placeOf.find(games::lowerCase(textOf(o)));
            if (it == placeOf.end()) continue;
            Clip onto = it->second;
            bool right = true;
            if (s.mistakes() && !wrongTried_) {
                wrongTried_ = true;
                for (auto& t : open) {
                    if (t == onto) continue;
                    onto = t;
                    right = false;
                    break;
                }
            }
            verdict_.expect(s, right, fmt::format("{} onto {}", textOf(o), onto.name()));
            s.drag(o, centre(onto.child("hit")));
            waiting_ = 90;
            return;
        }
    }

  private:
    // The open places and the label text that belongs on each.
    std::map<std::string, Clip> answers(const Clip& bg, const std::vector<Clip>& open) const
    {
        std::map<std::string, Clip> out;
        auto nearest = [&](Point p) {
            Clip best;
            double d = std::numeric_limits<double>::max();
            for (auto& t : open) {
                double dt = distance(centre(t), p);
                if (dt < d) d = dt, best = t;
            }
            return best;
        };
        if (Clip plant = bg.find("plant")) {
            // Each place points at a part: the dot at the pointer's end lies on it.
            for (auto& p : bg.childrenNamedLike("pointer")) {
                Rect bar = p.bounds(Clip());
                Point tip = centre(p.childAt(1));
                Point start{std::abs(bar.x - tip.x) > std::abs(bar.x + bar.w - tip.x)
                                ? bar.x
                                : bar.x + bar.w,
                            tip.y};
                Clip place = nearest(start);
                if (!place || distance(centre(place), start) > 200) continue;
                // The smallest part under the dot: a leaf's bounds may reach over the stem.
                Clip on;
                for (auto& part : plant.childrenNamedLike("part_")) {
                    Rect b = part.bounds(Clip());
                    if (b.contains(tip) &&
                        (!on || b.w * b.h < on.bounds(Clip()).w * on.bounds(Clip()).h))
                        on = part;
                }
                if (on) out[on.name().substr(5)] = place;
            }
            return out;
        }
        for (auto& mc : bg.childrenNamedLike("_mc_")) {
            Clip place = nearest(centre(mc));
            if (!place) continue;
            std::string answer;
            if (Clip th = mc.find("thermometer")) {
                if (auto v = reading(th)) answer = std::to_string(*v);
            } else if (Clip inner = mc.find("insideMC")) {
                std::string animal = inner.frameLabel().value_or("");
                bool vertebrates = false;
                for (auto& o : bg.childrenNamedLike("_object_"))
                    vertebrates |= textOf(o).find("vertebrate") != std::string::npos;
                if (vertebrates)
                    answer = hasBackbone(animal) ? "vertebrate" : "invertebrate";
                else if (auto g = groupOf().find(animal); g != groupOf().end())
                    answer = g->second;
            } else {
                answer = mc.frameLabel().value_or("");
            }
            // The place nearest a picture is under it, unless another picture stands nearer.
            answer = games::lowerCase(answer);
            if (!answer.empty() && !out.count(answer)) out[answer] = place;
        }
        return out;
    }

    int waiting_ = 0;
    bool wrongTried_ = false;
    std::set<std::string> lastTexts_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_GR2Labelling, LabelPlayer)

}  // namespace rz::play
