#pragma once

// Setting an analog clock by dragging its hands. The minute hand moves in steps of a minute and
// pulls the hour hand along; the hour hand moves freely and sets the minute it passes. Letting go
// snaps the minute to five and judges the time against the round's target.

#include <filesystem>
#include <functional>

#include "engine/engine.h"

namespace rz::games::clock {

// The clockwise angle from 12 of a screen point around the pivot, in [0, 360); 90 on the pivot.
double pointerAngle(Point p, Point pivot);

// Where both hands stand after a move, and the hour and minute they show.
struct HandReading
{
    double hourAngle = 0, minuteAngle = 0;
    int h = 0;  // 1 to 12
    int m = 0;  // 0 to 59
};
HandReading moveMinuteHand(double hourAngle, double pointer);
HandReading moveHourHand(double pointer);

// The minute rounded to five on release; 58 and 59 carry into the next hour.
struct HourMinute
{
    int h = 0, m = 0;
    friend bool operator==(const HourMinute&, const HourMinute&) = default;
};
HourMinute snapToFive(HourMinute t);

class HandDrag
{
  public:
    struct Reactions
    {
        std::function<void()> pressed;  // a hand was grabbed
        std::function<void()> snapped;  // the minute was snapped, before the judgement
        std::function<void()> right, wrong;
    };

    HandDrag(Engine& engine, const Owner& owner) : engine_(engine), owner_(owner) {}

    void setHands(Clip hourHand, Clip minHand, Point pivot);
    void setTicking(std::filesystem::path file) { ticking_ = std::move(file); }
    void setReactions(Reactions r) { reactions_ = std::move(r); }

    void takePresses();  // both hands can be grabbed
    void refusePresses();
    // The reset pose: five past twelve on the dial while both values are 0, which no target is.
    void resetTime();
    void setTarget(int hour, int minute);
    void clearValues();  // hour, minute and target to 0
    // Ends a drag without judging it.
    void cancel();

    Clip hourHand() const { return hourHand_; }
    Clip minHand() const { return minHand_; }
    int h() const { return h_; }
    int m() const { return m_; }

  private:
    void onDown(const Clip& hand);
    void onMove(Point p);
    void onUp();
    void startTicking();
    void stopTicking();

    Engine& engine_;
    const Owner& owner_;
    Clip hourHand_, minHand_, moving_;
    Point pivot_;
    std::filesystem::path ticking_;
    Channel tick_;
    bool isHandMoving_ = false;
    int h_ = 0, m_ = 0, hTarget_ = 0, mTarget_ = 0;
    Reactions reactions_;
};

}  // namespace rz::games::clock
