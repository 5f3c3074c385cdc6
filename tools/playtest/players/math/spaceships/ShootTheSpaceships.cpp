// Plays the spaceship games as a child would: reads the number the heading asks for and the sum
// on each saucer, and taps a saucer whose sum is that number; with mistakes, a wrong one first in
// each round. While the hint hand shows, it taps a saucer the hand could be pointing at.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/math/spaceships/ShootTheSpaceships.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

struct Shot
{
    Clip ship;
    bool meantRight = false;
    bool ballSeen = false, answered = false;
    std::string friendBefore;
    int frames = 0, framesSinceAnswer = 0;
};

// The friend's pose as the screen shows it: the label its clip plays.
std::string poseOf(Screen& s)
{
    Clip buddy = s.findDeep("buddy");
    if (!buddy || !s.seen(buddy)) return {};
    return buddy.currentLabel().value_or("");
}

class ShootTheSpaceshipsPlayer : public TurnPlayer<Shot>
{
  private:
    // After each answer the child watches the reaction for a second before the next tap.
    static constexpr int watchFrames = 24;

    static Clip plateOf(const Clip& ship) { return ship.find("innermc"); }

    std::vector<Clip> ships(Screen& s) const
    {
        std::vector<Clip> out;
        for (int k = 1; k <= games::math::spaceshipCount; ++k) {
            Clip c = s.findDeep("spaceship" + std::to_string(k));
            if (c) out.push_back(c);
        }
        return out;
    }

    // A shot counts once the game has answered it: a right ship's plate bursts, or the friend
    // droops while the ball falls away from a wrong one. The child then watches the reaction,
    // and a struck ship must go away before the next tap.
    void judge(Screen& s) override
    {
        Shot& d = *pending_;
        ++d.frames;
        Clip ball = s.findDeep("blackBall1");
        bool flying = ball && s.seen(ball);
        if (!d.ballSeen) {
            d.ballSeen = flying;
            // The tap fired nothing: the ships were not armed yet, or a shot was under way.
            if (!flying && d.frames > 6) pending_.reset();
            return;
        }
        Clip plate = plateOf(d.ship);
        bool bursting = plate && plate.currentFrame() != 1;
        bool gone = !d.ship.visible();
        std::string pose = poseOf(s);
        // A wrong ball drops off fading; a friend who was drooping already droops on.
        bool falling = flying && ball.alpha() < 0.95;
        bool drooping = pose == "droop" && (d.friendBefore != "droop" || falling);
        if (!d.answered) {
            if (bursting || gone) {
                if (!d.meantRight) return fail(s, "a wrong spaceship was struck");
                s.right();
            } else if (drooping) {
                if (d.meantRight) return fail(s, "the friend drooped at a right spaceship");
                s.wrong();
                erred_ = true;
            } else {
                if (d.frames > 120) fail(s, "a shot was never answered");
                return;
            }
            d.answered = true;
            return;
        }
        ++d.framesSinceAnswer;
        if (d.meantRight && !gone) {
            if (d.framesSinceAnswer > 120) fail(s, "a struck spaceship never went away");
            return;
        }
        if (flying && d.framesSinceAnswer < 120) return;
        pending_.reset();
        wait_ = std::max(0, watchFrames - d.framesSinceAnswer);
    }

    void fail(Screen& s, const std::string& why)
    {
        s.fail(why);
        pending_.reset();
    }

    void act(Screen& s) override
    {
        Clip heading = s.findDeep("headingText");
        if (!heading || !s.seen(heading)) return;
        std::string asked = textOf(heading.find("textMc"));
        size_t space = asked.rfind(' ');
        std::optional<int> target =
            space == std::string::npos ? std::nullopt : numberIn(asked.substr(space + 1));
        if (!target) return;
        std::vector<Clip> all = ships(s);
        if (all.size() != size_t(games::math::spaceshipCount)) return;
        Clip ball = s.findDeep("blackBall1");
        if (ball && s.seen(ball)) return;
        // The scene has come to rest: the heading has dropped in and the ships have faded in.
        double figure = heading.y() + heading.alpha();
        std::string key = asked;
        std::vector<Clip> rights, wrongs;
        int rightTexts = 0;
        for (const Clip& ship : all) {
            Clip plate = plateOf(ship);
            std::string text = plate ? textOf(plate.find("noText")) : "";
            key += "|" + text;
            std::optional<int> value = valueOf(text);
            if (value == *target) ++rightTexts;
            figure += ship.alpha() + (ship.visible() ? 1 : 0) + plate.currentFrame();
            if (!s.seen(ship) || ship.alpha() < 0.99 || plate.currentFrame() != 1) continue;
            (value == *target ? rights : wrongs).push_back(ship);
        }
        if (!still_.settled(figure, 4)) return;
        if (key != problem_) {
            problem_ = key;
            erred_ = false;
            if (rightTexts != 2) {
                s.fail("the round shows " + std::to_string(rightTexts) + " right spaceships");
                return;
            }
        }
        if (rights.empty()) return;
        Clip hand = s.findDeep("tapHand");
        bool hinted = hand && s.seen(hand);
        bool mistake = s.mistakes() && !erred_ && !wrongs.empty() && !hinted;
        Clip target_ship = mistake ? wrongs.front() : rights.front();
        if (s.tap(target_ship)) {
            pending_ = Shot{.ship = target_ship, .meantRight = !mistake, .friendBefore = poseOf(s)};
            wait_ = 1;
        }
    }

    Stillness<double> still_;
    std::string problem_;
    bool erred_ = false;
};

const bool registered =
    registerPlayers<ShootTheSpaceshipsPlayer>(games::math::shootTheSpaceshipsVariants());

}  // namespace
}  // namespace rz::play
