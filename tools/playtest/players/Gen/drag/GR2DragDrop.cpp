// A child playing the rozuv-2 card game. It listens to the question, looks at what the slots, the
// word, the picture or the grid show, knows the pairs that the activities teach (a big letter and
// its small one, a picture and its word, an animal and its facts), counts and compares numbers,
// and drags each card where it belongs.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "playtest/player.h"

namespace rz::play {
namespace {

std::string innerText(const Clip& c)
{
    Clip inner = c.find("_inner");
    Clip t = inner ? inner.find("txt") : Clip();
    return t ? t.text() : std::string();
}

// What a card shows: its word, or the picture on its face.
std::string faceOf(const Clip& card)
{
    if (std::string t = innerText(card); !t.empty()) return t;
    Clip inner = card.find("_inner");
    if (inner && inner.frameLabel()) return *inner.frameLabel();
    return card.frameLabel().value_or("");
}

struct Facts
{
    std::vector<std::string> lists[2];  // per answer slot, parallel to the animals
};

class CardPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) learn(s);
        for (auto& h : s.newlyHeard())
            verdict_.heard(s, h == "4_RightAnswerSound.mp3", h == "7_WrongAnswerSound.mp3");
        bg_ = s.findDeep("bg");
        if (!bg_) return;
        for (auto& c : bg_.childrenNamedLike("mainChar")) {
            if (c.currentLabel() != "idle") return;  // watch the reaction to its end
        }
        if (s.hearing("_Pryl")) return;  // listen to the question and to the answer's word
        std::vector<Clip> cards;
        std::vector<std::string> faces;
        for (auto& c : bg_.childrenNamedLike("optn")) {
            if (!s.seen(c)) continue;
            cards.push_back(c);
            faces.push_back(faceOf(c));
        }
        if (cards.empty()) return;
        std::sort(faces.begin(), faces.end());
        std::string shown = fmt::format("{}", fmt::join(faces, ","));
        if (shown != lastShown_ && cards.size() == bg_.childrenNamedLike("optn").size())
            wrongTried_ = false;
        lastShown_ = shown;

        std::vector<Move> moves = bg_.find("grid")        ? grid(cards)
                                  : bg_.find("clipQues")  ? picture(cards)
                                  : bg_.find("clipImage") ? facts(cards)
                                  : blanks()              ? word(s, cards)
                                                          : slots(cards);
        if (moves.empty()) return;
        Move m = moves.front();
        bool right = true;
        if (s.mistakes() && !wrongTried_) {
            wrongTried_ = true;
            if (auto w = wrongMove(moves, cards, places())) {
                m = *w;
                right = false;
            }
        }
        verdict_.expect(s, right, faceOf(m.card) + " onto " + m.onto.name());
        s.drag(m.card, m.at.value_or(m.onto.bounds(Clip()).centre()));
        s.wait(3);
    }

  private:
    struct Move
    {
        Clip card, onto;
        std::optional<Point> at;  // where the card's middle is let go; else the place's middle
    };

    void learn(Screen& s)
    {
        learnt_ = true;
        std::ifstream in(s.stage().engine().appDir() / "generalgamesData.xml");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto& g : parseXml(text).children) {
            auto options = g.childrenNamed("OPTION");
            if (options.empty()) continue;
            std::vector<std::string> animals;
            for (auto& set : splitAt(options[0]->attr("ARR"), '$')) {
                for (auto& e : splitAt(set)) {
                    size_t hash = e.find('#');
                    if (hash == std::string::npos) continue;
                    std::string frame = e.substr(0, hash), rest = e.substr(hash + 1);
                    pairs_.insert({frame, rest.substr(0, rest.find('#'))});
                    // A third part is the sound the animal makes, as the child knows.
                    if (size_t more = rest.find('#'); more != std::string::npos)
                        makes_[rest.substr(more + 1)] = rest.substr(0, more);
                    words_.insert(rest.substr(0, rest.find('#')));
                    animals.push_back(frame);
                }
            }
            if (options.size() >= 4) {
                for (size_t i = 0; i < animals.size(); ++i) {
                    Facts& f = facts_[animals[i]];
                    for (size_t j = 0; j < 2; ++j)
                        f.lists[j].push_back(splitAt(options[j + 1]->attr("ARR")).at(i + 1));
                }
            }
        }
    }

    // Slots in a row: a card fits the empty answer slot under the question slot it pairs with.
    std::vector<Move> slots(const std::vector<Clip>& cards)
    {
        std::vector<Move> out;
        for (auto& c : cards) {
            for (int k = 1;; ++k) {
                Clip q = bg_.find(fmt::format("query{}", k)), a = bg_.find(fmt::format("ans{}", k));
                if (!q || !a) break;
                if (a.currentFrame() != 1 || !q.visible()) continue;
                std::string shownOnQuery = innerText(q);
                if (shownOnQuery.empty()) shownOnQuery = q.frameLabel().value_or("");
                if (pairs_.count({shownOnQuery, faceOf(c)})) out.push_back({c, a});
            }
        }
        return out;
    }

    bool blanks() const
    {
        for (auto& q : bg_.childrenNamedLike("query")) {
            if (q.visible() && q.currentFrame() == 1) return true;
        }
        return false;
    }

    // A word with letters left out: the word whose letters fit the shown ones, and whose missing
    // letters lie among the cards.
    std::vector<Move> word(Screen& s, const std::vector<Clip>& cards)
    {
        std::vector<Clip> tiles;
        for (int k = 1;; ++k) {
            Clip q = bg_.find(fmt::format("query{}", k));
            if (!q) break;
            if (q.visible()) tiles.push_back(q);
        }
        std::multiset<std::string> faces;
        for (auto& c : cards) faces.insert(faceOf(c));
        std::vector<std::string> fits;
        for (auto& w : words_) {
            if (w.size() != tiles.size()) continue;
            bool ok = true;
            std::multiset<std::string> need;
            for (size_t i = 0; i < w.size() && ok; ++i) {
                Clip t = tiles[i].at("_inner.txt");
                bool blank = tiles[i].currentFrame() == 1;
                if (blank)
                    need.insert(std::string(1, w[i]));
                else if (tiles[i].currentFrame() == 2 && t.visible())
                    ok = t.text() == std::string(1, w[i]);
            }
            for (auto& n : need) ok = ok && faces.count(n) > 0;
            if (ok) fits.push_back(w);
        }
        if (fits.size() != 1) {
            if (fits.size() > 1)
                s.fail("the letters fit more than one word: " +
                       fmt::format("{}", fmt::join(fits, ",")));
            return {};
        }
        std::vector<Move> out;
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i].currentFrame() != 1) continue;
            for (auto& c : cards) {
                if (faceOf(c) == std::string(1, fits[0][i])) out.push_back({c, tiles[i]});
            }
        }
        return out;
    }

    // The question picture: a sign between two numbers, or two numbers missing from a row.
    std::vector<Move> picture(const std::vector<Clip>& cards)
    {
        Clip q = bg_.child("clipQues");
        std::vector<Move> out;
        if (Clip num1 = q.find("num1")) {
            std::vector<int> shown;
            for (auto& c : q.children()) {
                if (c.name() == "number") shown.push_back(std::stoi(c.text()));
            }
            if (shown.size() != 3) return {};
            int step = (shown[1] - shown[0]) / 2;
            std::string missing[2] = {std::to_string(shown[0] + step),
                                      std::to_string(shown[1] + step)};
            for (int i = 0; i < 2; ++i) {
                if (!q.child(i ? "num4" : "num3").text().empty()) continue;
                for (auto& c : cards) {
                    if (faceOf(c) == missing[i]) out.push_back({c, q.child(i ? "num2" : "num1")});
                }
            }
            return out;
        }
        if (q.find("sound")) {
            // Which animal says what the bubble shows; the answered picture takes no card.
            if (q.find("answer")) return {};
            std::string shout = q.child("sound").text();
            for (char& ch : shout) ch = char(std::tolower(uint8_t(ch)));
            auto it = makes_.find(shout.substr(0, shout.find('!')));
            if (it == makes_.end()) return {};
            for (auto& c : cards) {
                if (faceOf(c) == it->second) out.push_back({c, q.child("txt")});
            }
            return out;
        }
        if (q.find("symbol")) return {};  // answered: the next question is coming
        int l = std::stoi(q.child("left").text()), r = std::stoi(q.child("right").text());
        std::string sign = l > r ? ">" : l < r ? "<" : "=";
        for (auto& c : cards) {
            if (faceOf(c) == sign) out.push_back({c, q.child("txt")});
        }
        return out;
    }

    std::vector<Move> grid(const std::vector<Clip>& cards)
    {
        Clip g = bg_.child("grid");
        std::vector<Move> out;
        for (auto& c : cards) {
            std::string pic = c.frameLabel().value_or("");
            for (auto& q : bg_.childrenNamedLike("query")) {
                if (q.frameLabel() != pic) continue;
                if (Clip cell = g.find("grid_" + q.child("txt").text())) out.push_back({c, cell});
            }
        }
        return out;
    }

    // An animal and its facts: each fact slot takes the card that is true of it.
    std::vector<Move> facts(const std::vector<Clip>& cards)
    {
        auto it = facts_.find(innerText(bg_.child("query1")));
        if (it == facts_.end()) return {};
        std::vector<Move> out;
        for (size_t j = 0; j < 2; ++j) {
            Clip slot = bg_.find(fmt::format("ans{}", j + 1));
            if (!slot || slot.currentFrame() != 1 || it->second.lists[j].empty()) continue;
            for (auto& c : cards) {
                if (faceOf(c) == it->second.lists[j].front()) out.push_back({c, slot});
            }
        }
        return out;
    }

    // A move that is surely wrong: a right card onto the place furthest from its own, or, with
    // one place only, a card that no right move puts there. The card lands where the drag leaves
    // it, and there it must touch none of the places it would be right on, or the game rightly
    // takes it; so the drop point slides off the place's middle when it has to.
    std::optional<Move> wrongMove(const std::vector<Move>& right, const std::vector<Clip>& cards,
                                  const std::vector<Clip>& places) const
    {
        auto isRight = [&](const Clip& c, const Clip& onto) {
            return std::any_of(right.begin(), right.end(), [&](const Move& r) {
                return r.onto == onto && (r.card == c || faceOf(r.card) == faceOf(c));
            });
        };
        auto landing = [&](const Clip& c, const Clip& onto) -> std::optional<Point> {
            Rect card = c.bounds(Clip()), place = onto.bounds(Clip());
            for (Point d : {Point{0, 0}, Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1},
                            Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
                Point at{place.centre().x + d.x * (place.w + card.w) * 0.4,
                         place.centre().y + d.y * (place.h + card.h) * 0.4};
                Rect there{at.x - card.w / 2, at.y - card.h / 2, card.w, card.h};
                if (!there.intersects(place)) continue;
                bool touchesRight = std::any_of(right.begin(), right.end(), [&](const Move& r) {
                    return isRight(c, r.onto) && there.intersects(r.onto.bounds(Clip()));
                });
                if (!touchesRight) return at;
            }
            return std::nullopt;
        };
        const Move& m = right.front();
        Point home = m.onto.bounds(Clip()).centre();
        std::vector<std::pair<double, Clip>> byDistance;
        for (auto& p : places) {
            Point at = p.bounds(Clip()).centre();
            if (!isRight(m.card, p))
                byDistance.push_back({std::hypot(at.x - home.x, at.y - home.y), p});
        }
        std::sort(byDistance.begin(), byDistance.end(),
                  [](auto& a, auto& b) { return a.first > b.first; });
        for (auto& [d, p] : byDistance) {
            if (auto at = landing(m.card, p)) return Move{m.card, p, *at};
        }
        for (auto& c : cards) {
            if (isRight(c, m.onto) || faceOf(c) == faceOf(m.card)) continue;
            if (auto at = landing(c, m.onto)) return Move{c, m.onto, *at};
        }
        return std::nullopt;
    }

    // Where a card can be let go in this activity.
    std::vector<Clip> places() const
    {
        std::vector<Clip> out;
        if (Clip g = bg_.find("grid")) return g.childrenNamedLike("grid_");
        if (Clip q = bg_.find("clipQues")) {
            if (q.find("num1")) return {q.child("num1"), q.child("num2")};
            return {};
        }
        for (auto* prefix : {"ans", "query"}) {
            for (auto& c : bg_.childrenNamedLike(prefix)) {
                bool open = c.visible() && c.currentFrame() == 1;
                if (open && (std::string_view(prefix) == "ans" || !bg_.find("ans1")))
                    out.push_back(c);
            }
        }
        return out;
    }

    bool learnt_ = false, wrongTried_ = false;
    Clip bg_;
    std::set<std::pair<std::string, std::string>> pairs_;
    std::set<std::string> words_;
    std::map<std::string, std::string> makes_;  // a sound and the animal that makes it
    std::map<std::string, Facts> facts_;
    std::string lastShown_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_GR2DragDrop, CardPlayer)

}  // namespace rz::play
