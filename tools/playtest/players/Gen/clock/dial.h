#pragma once

// What a child who can tell the time does with a dial: reads it from where its hands point, and
// turns a hand to a time. Shared by the clock players.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"

namespace rz::play::clock {

struct Time
{
    int hour = 0, minute = 0;
    friend bool operator==(const Time&, const Time&) = default;
};

std::string text(Time t);         // "07:30"
Time timeIn(std::string_view s);  // "07:30", "07 : 30"
// The voices that say a time, as anyone would say it: "seven", "o'clock"; "quarter to", "eight".
std::array<std::string, 2> saying(Time t);

// Where the hand turns about, on screen, and where its art points on its dial, clockwise from 12.
Point pivotOf(const Clip& hand);
double drawnAngle(const Clip& hand);
// Reads a dial. A minute hand between the five-minute marks, or an hour hand that is not where the
// minute hand puts it, is a false dial and fails the play test.
std::optional<Time> readDial(Screen& s, const Clip& hourHand, const Clip& minuteHand,
                             std::string_view which);
// Points along the circle of `radius` about the pivot from one angle to another, the short way.
std::vector<Point> arc(Point pivot, double radius, double from, double to);

// Listens for a time to be said, within a while of when it should be.
class Ears
{
  public:
    // From now, or from the given count of sounds heard, when the time may already be under way.
    void expect(Screen& s, Time t, std::optional<size_t> since = std::nullopt);
    void check(Screen& s);
    bool waiting() const { return waiting_; }

  private:
    std::array<std::string, 2> words_;
    size_t from_ = 0;
    uint64_t since_ = 0;
    bool waiting_ = false;
};

}  // namespace rz::play::clock
