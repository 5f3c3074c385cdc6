/*
 * Turns a clock time into text, voice file names and hand angles, and reads a time back from two
 * drawn hands. Angles are degrees clockwise from the top; reading a dial and laying out an arc
 * both first bring them into the range from 0 up to 360. Ears holds one awaited announcement:
 * expect arms it, and check has to be called on the frames after that, until both sounds are found
 * in order or the wait runs out and fails the play test.
 */
#include "playtest/players/Gen/clock/dial.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace rz::play::clock {

namespace {
double normalised(double a)
{
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}
// The shorter way round between two angles: 359 and 1 are 2 apart, not 358, so a hand just short
// of twelve still passes the tolerances in readDial.
double gap(double a, double b)
{
    double d = std::fabs(normalised(a) - normalised(b));
    return std::min(d, 360 - d);
}
// The drawing that a hand clip shows: its topmost child, down to the art.
Clip artOf(Clip c)
{
    while (c.kind() == ClipKind::Clip && c.numChildren() > 0) c = c.childAt(c.numChildren() - 1);
    return c;
}
}  // namespace

std::string text(Time t)
{
    return fmt::format("{:02}:{:02}", t.hour, t.minute);
}

Time timeIn(std::string_view s)
{
    Time t;
    // A blank in the format matches any run of spaces, even none. A part that can't be parsed
    // keeps its 0.
    std::sscanf(std::string(s).c_str(), "%d : %d", &t.hour, &t.minute);
    return t;
}

std::array<std::string, 2> saying(Time t)
{
    auto hour = [](int h) { return std::to_string(h) + ".mp3"; };
    if (t.minute == 15) return {"quarter past.mp3", hour(t.hour)};
    if (t.minute == 30) return {"half past.mp3", hour(t.hour)};
    // The hour named is the coming one: 7:45 gives "8.mp3" and 12:45 wraps to "1.mp3".
    if (t.minute == 45) return {"quarter to.mp3", hour(t.hour == 12 ? 1 : t.hour + 1)};
    return {hour(t.hour), "oclock.mp3"};
}

Point pivotOf(const Clip& hand)
{
    return hand.localToGlobal({0, 0});
}

double drawnAngle(const Clip& hand)
{
    // Measured against the dial the hand lies on, so that a clock that sways still reads true.
    Clip art = artOf(hand), dial = hand.parent();
    // Both points go through the screen into the dial's space, so the turn of every clip nested
    // between art and dial counts.
    Point base = dial.globalToLocal(art.localToGlobal({0, 0}));
    Point tip = dial.globalToLocal(art.localToGlobal({0, -100}));
    // Screen y grows downwards, hence base.y - tip.y; with x as the first argument, up is 0 and
    // right is 90.
    return normalised(std::atan2(tip.x - base.x, base.y - tip.y) * 180 / M_PI);
}

std::optional<Time> readDial(Screen& s, const Clip& hourHand, const Clip& minuteHand,
                             std::string_view which)
{
    double minuteAngle = drawnAngle(minuteHand), hourAngle = drawnAngle(hourHand);
    // The remainder wraps the top: 359 degrees rounds to 60, which is minute 0.
    int minute = int(std::lround(minuteAngle / 6)) % 60;
    if (minute % 5 != 0 || gap(minuteAngle, minute * 6) > 1) {
        s.fail(fmt::format("{}: the minute hand points between the marks ({:.1f} degrees)", which,
                           minuteAngle));
        return std::nullopt;
    }
    // The hour hand creeps half a degree a minute. At 7:30 it stands at 225; less 15 that is 210,
    // and 210 / 30 gives 7.
    int hour = int(std::lround(normalised(hourAngle - minute * 0.5) / 30)) % 12;
    if (gap(hourAngle, hour * 30 + minute * 0.5) > 1.5) {
        s.fail(fmt::format("{}: at {} minutes past, the hour hand stands at {:.1f} degrees", which,
                           minute, hourAngle));
        return std::nullopt;
    }
    return Time{hour == 0 ? 12 : hour, minute};
}

std::vector<Point> arc(Point pivot, double radius, double from, double to)
{
    double turn = normalised(to - from);
    // From 30 to 350 the turn is 320, which becomes -40: four steps of 10 degrees back. The
    // starting point is left out and the end is included.
    if (turn > 180) turn -= 360;
    int steps = std::max(2, int(std::ceil(std::fabs(turn) / 12)));
    std::vector<Point> out;
    for (int i = 1; i <= steps; ++i) {
        double a = (from + turn * i / steps) * M_PI / 180;
        out.push_back({pivot.x + radius * std::sin(a), pivot.y - radius * std::cos(a)});
    }
    return out;
}

void Ears::expect(Screen& s, Time t, std::optional<size_t> since)
{
    words_ = saying(t);
    from_ = since.value_or(s.heard().size());
    since_ = s.frame();
    waiting_ = true;
}

void Ears::check(Screen& s)
{
    if (!waiting_) return;
    auto heard = s.heard();
    auto first = std::find(heard.begin() + long(from_), heard.end(), words_[0]);
    // The second sound is looked for only from the first one on, so the order counts, but other
    // sounds may lie between them.
    if (first != heard.end() && std::find(first, heard.end(), words_[1]) != heard.end()) {
        waiting_ = false;
    } else if (s.frame() > since_ + 24 * 10) {
        s.fail(fmt::format("the time was not said as {} {}", words_[0], words_[1]));
        waiting_ = false;
    }
}

}  // namespace rz::play::clock
