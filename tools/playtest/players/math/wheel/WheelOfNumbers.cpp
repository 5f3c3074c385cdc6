// Plays the wheel-of-numbers games as a child would: waits for the wheels to stop, reads the number
// under each wheel's marker and the sign between the wheels, works the answer out and taps the
// button that carries it.

#include <optional>

#include "games/math/wheel/WheelOfNumbers.h"
#include "playtest/player.h"
#include "playtest/players/math/reading.h"

namespace rz::play {
namespace {

class WheelOfNumbersPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (wait_ > 0) {
            --wait_;
            return;
        }
        Clip bg = s.findDeep("bg");
        if (!bg) return;
        std::vector<Clip> buttons;
        for (auto& c : bg.childrenNamedLike("opt")) {
            if (s.seen(c)) buttons.push_back(c);
        }
        if (buttons.size() != 4) {
            // The buttons have gone: the next problem is a new one.
            if (!open_) ++problem_;
            open_ = true;
            return;
        }
        if (!open_) return;
        Clip wheel1 = bg.find("wheel1"), wheel2 = bg.find("wheel2");
        if (!wheel1 || !wheel2) return;
        // The wheels and the buttons have come to rest.
        double figure = wheel1.child("wheel_ins").rotation() + wheel2.child("wheel_ins").rotation();
        for (auto& b : buttons) figure += b.scaleX() * 1000 + b.x();
        if (!still_.settled(figure, 4)) return;
        auto a = underMarker(s, wheel1, "Q1txt"), b = underMarker(s, wheel2, "Q2txt");
        if (!a || !b) return;
        std::string sign = textOf(bg.child("sign"));
        auto answer = valueOf(std::to_string(*a) + sign + std::to_string(*b));
        if (!answer) {
            s.fail("the sign between the wheels reads '" + sign + "'");
            return;
        }
        taps_.problem(std::to_string(problem_));
        auto tapped = taps_.tap(
            s, buttons, *answer, [](const Clip& c) { return textOf(c.find("txt")); }, "buttons");
        if (tapped == AnswerTaps::Tapped::Right) open_ = false;
        wait_ = tapped == AnswerTaps::Tapped::Wrong ? 18 : 6;
        still_.restart();
    }

  private:
    // The number on the one label whose box meets the marker's, as the picture shows them.
    std::optional<int> underMarker(Screen& s, const Clip& wheel, std::string_view labels)
    {
        Rect marker = wheel.child("hit").bounds(Clip());
        std::optional<int> value;
        int under = 0;
        for (auto& l : wheel.child("wheel_ins").child("wheel_txt").childrenNamedLike(labels)) {
            if (!s.seen(l) || !l.bounds(Clip()).intersects(marker)) continue;
            ++under;
            value = numberIn(textOf(l));
        }
        if (under != 1) {
            s.fail(wheel.name() + " shows " + std::to_string(under) + " labels under its marker");
            return std::nullopt;
        }
        return value;
    }

    AnswerTaps taps_;
    Stillness<double> still_;
    int problem_ = 0, wait_ = 0;
    bool open_ = true;
};

const bool registered =
    registerPlayers<WheelOfNumbersPlayer>(games::math::wheelOfNumbersVariants());

}  // namespace
}  // namespace rz::play
