// Plays the card-sorting games as a child would: once the cards lie still face up and the two
// targets stand in their places, it works out the value of a card's sum or difference and drags
// the card onto the target that shows it. A card the game takes is hidden; one it refuses comes
// back with the buzz; one dropped before the cards take presses just stays and is tried again.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/math/cards/SortTheCards.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

constexpr std::string_view buzz = "SfxComputerError3";
// After a refused card a child watches the friend droop, a second and a half, before trying again.
constexpr int lookAtTheFriend = 36;

Point middle(const Clip& c)
{
    return c.bounds(Clip()).centre();
}

class SortTheCardsPlayer : public TurnPlayer<Drop>
{
  private:
    void look(Screen& s) override
    {
        for (const std::string& name : s.newlyHeard()) {
            if (name.find(buzz) != std::string::npos) buzzed_ = true;
        }
    }

    bool ready(Screen& s) override { return !s.busy(); }

    void judge(Screen& s) override
    {
        Drop d = *pending_;
        pending_.reset();
        if (d.taken()) {
            if (d.meantRight) {
                s.right();
            } else {
                s.fail("a card was taken by a target it does not equal");
            }
        } else if (!d.back()) {
            s.fail("a card that was not taken did not go back");
        } else if (buzzed_ && d.meantRight) {
            s.fail("a card was refused by the target it equals");
        } else if (buzzed_) {
            s.wrong();
            erred_ = true;
            wait_ = lookAtTheFriend;
        }
        // Neither taken nor refused: the cards took no presses yet.
        buzzed_ = false;
    }

    // The targets on screen, each with the number it shows.
    struct Target
    {
        Clip clip;
        int number = 0;
    };

    void act(Screen& s) override
    {
        std::vector<Target> targets;
        double figure = 0;
        std::string key;
        for (const Clip& q : s.findAllNamedLike("ques")) {
            Clip number = q.find("card1");
            if (!number || !s.seen(q)) continue;
            std::optional<int> n = numberIn(textOf(number));
            if (!n) return;
            targets.push_back({q, *n});
            figure += q.x();
            key += std::to_string(*n) + "|";
        }
        std::vector<Clip> faces;
        for (const Clip& c : s.findAllNamedLike("card")) {
            Clip face = c.find("card");
            if (!face || !s.seen(c) || textOf(face).empty()) continue;
            faces.push_back(c);
            figure += c.x() + c.y();
        }
        if (!still_.settled(figure, 6) || targets.size() != 2 || faces.empty()) return;
        if (key != round_) {
            round_ = key;
            erred_ = false;
        }
        const Clip& card = faces.front();
        std::optional<int> value = valueOf(textOf(card.find("card")));
        if (!value) {
            s.fail("a card shows no sum or difference");
            return;
        }
        const auto equal = [&](const Target& t) { return t.number == *value; };
        if (std::count_if(targets.begin(), targets.end(), equal) != 1) {
            s.fail("not exactly one target equals a card");
            return;
        }
        const Target& right = *std::find_if(targets.begin(), targets.end(), equal);
        const Target& other = right.clip == targets[0].clip ? targets[1] : targets[0];
        bool mistake = s.mistakes() && !erred_;
        Point home = card.position();
        if (s.drag(card, middle(mistake ? other.clip : right.clip))) {
            pending_ = Drop{card, home, !mistake};
            buzzed_ = false;
            wait_ = 12;
            still_.restart();
        }
    }

    Stillness<double> still_;
    std::string round_;
    bool erred_ = false, buzzed_ = false;
};

const bool registered = registerPlayers<SortTheCardsPlayer>(games::math::sortTheCardsVariants());

}  // namespace
}  // namespace rz::play
