// A child playing the labelling game. It reads the question and the picture as the scene's
// reading says, drags a label onto its place, with mistakes tries a wrong one first in each
// round, and waits for the answer before it moves again.

#include <fmt/format.h>
#include <cmath>

#include "reading.h"

namespace rz::play::label {

namespace {
std::vector<Reading>& readings()
{
    static std::vector<Reading> all;
    return all;
}
}  // namespace

void addReading(Reading r)
{
    readings().push_back(std::move(r));
}

std::string labelText(const Clip& label)
{
    Clip t = label.find("txt");
    return t ? t.text() : std::string();
}

std::vector<Clip> seenLabels(Screen& s, const Clip& bg)
{
    std::vector<Clip> out;
    for (auto& c : bg.childrenNamedLike("object")) {
        if (s.seen(c)) out.push_back(c);
    }
    return out;
}

// What a picture shows: the name of its child that is not its card.
std::string shownIn(const Clip& picture)
{
    for (const Clip& c : picture.children())
        if (!c.name().empty() && c.name() != "card") return c.name();
    return {};
}

// A label still to place: seen and not lying on a filled place.
std::vector<Clip> freeLabels(Screen& s, const Clip& bg)
{
    std::vector<Clip> filled;
    for (const Clip& t : bg.childrenNamedLike("target"))
        if (!t.visible()) filled.push_back(t);
    std::vector<Clip> out;
    for (const Clip& l : seenLabels(s, bg)) {
        bool placed = false;
        for (const Clip& t : filled)
            placed = placed || (std::abs(t.x() - l.x()) < 1 && std::abs(t.y() - l.y()) < 1);
        if (!placed) out.push_back(l);
    }
    return out;
}

// The labels whose text is `wanted`, each onto `target`.
void onto(Screen& s, const Clip& bg, const std::string& wanted, const Clip& target,
          std::vector<Move>& out)
{
    if (wanted.empty() || !target || !target.visible()) return;
    for (const Clip& l : freeLabels(s, bg))
        if (labelText(l) == wanted) out.push_back({l, target});
}

// A wrong move for a child who tries one first: a label that no right move uses onto a place,
// else a label onto a place that is not its own.
std::optional<Move> wrongOf(Screen& s, const Clip& bg, const std::vector<Move>& right)
{
    if (right.empty()) return std::nullopt;
    auto isRight = [&](const Clip& l, const Clip* t) {
        for (const Move& m : right)
            if (m.label == l && (!t || m.onto == *t)) return true;
        return false;
    };
    std::vector<Clip> places;
    for (const Clip& t : bg.childrenNamedLike("target"))
        if (s.seen(t)) places.push_back(t);
    for (bool anyLabel : {false, true})
        for (const Clip& l : freeLabels(s, bg)) {
            if (!anyLabel && isRight(l, nullptr)) continue;
            for (const Clip& t : places)
                if (!isRight(l, &t)) return Move{l, t};
        }
    return std::nullopt;
}

namespace {

class LabellingPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        for (auto& h : s.newlyHeard()) {
            bool right = h == "2_RightAnswerSound.mp3", wrong = h == "1_WrongAnswerSound.mp3";
            if (right || wrong) waiting_ = false;
            verdict_.heard(s, right, wrong);
        }
        // A celebration ends a round: the next one earns its own wrong try, also where every
        // round asks the same question.
        for (auto* name : {"miniconfity", "finalconfity"}) {
            Clip c = s.findDeep(name);
            if (c && s.seen(c)) {
                wrongTried_ = false;
                return;
            }
        }
        Clip bg = s.findDeep("BG");
        // A drop is answered by a sound; one that a sound still playing keeps silent is given up
        // on after a while.
        if (waiting_ && s.frame() < waitingSince_ + 90) return;
        waiting_ = false;
        if (!bg || !s.seen(bg)) return;
        // A right or wrong sound is not started again while it plays, so the next label waits
        // for its end: only then does each move get its own answer.
        if (s.hearing("2_RightAnswerSound") || s.hearing("1_WrongAnswerSound")) return;
        // Each scene is one reading's: two that both know it would play it by chance.
        const Reading* reading = nullptr;
        for (auto& r : readings()) {
            if (!r.knows(s, bg)) continue;
            if (reading)
                return s.fail(
                    fmt::format("a labelling scene that both the {} and the {} reading know",
                                reading->name, r.name));
            reading = &r;
        }
        if (!reading) return s.fail("a labelling scene that no reading knows");
        Clip question = s.findDeep("question");
        std::string round = question ? question.text() : std::string();
        if (round != round_) {
            round_ = round;
            wrongTried_ = false;
        }
        std::vector<Move> moves = reading->moves(s, bg);
        if (moves.empty()) return;
        Move m = moves.front();
        bool right = true;
        if (s.mistakes() && !wrongTried_) {
            wrongTried_ = true;
            if (reading->wrong) {
                if (auto w = reading->wrong(s, bg)) {
                    m = *w;
                    right = false;
                }
            } else {
                for (auto& l : seenLabels(s, bg)) {
                    if (l == m.label) continue;
                    m.label = l;
                    right = false;
                    break;
                }
            }
        }
        verdict_.expect(s, right, fmt::format("{} onto {}", labelText(m.label), m.onto.name()));
        waiting_ = s.drag(m.label, m.onto.bounds(Clip()).centre());
        waitingSince_ = s.frame();
    }

  private:
    bool waiting_ = false, wrongTried_ = false;
    uint64_t waitingSince_ = 0;
    std::string round_;
    Verdict verdict_;
};

}  // namespace

ROZUV_PLAYER(Gen_Labelling, LabellingPlayer)

}  // namespace rz::play::label
