/*
 * Turns pointer positions into hand angles and a clock time, and judges that time when the hand is
 * let go. A press in onDown starts listening on the stage, onMove works out both angles and the
 * values h_ and m_, and onUp ends the drag, snaps the minute and calls the right or the wrong
 * reaction. setHands must come before takePresses, and setTarget before a release is judged.
 */
#include "games/Gen/clock/hand_drag.h"

#include <cmath>

namespace rz::games::clock {

namespace {
constexpr std::string_view dragTag = "hand drag";

int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

double normalised(double degrees)
{
    double a = std::fmod(degrees, 360);
    return a < 0 ? a + 360 : a;
}

// The hour read from an hour position: 0 reads 12, and a hand just short of 12 reads 11.
int hourOf(double p)
{
    int h = int(std::floor(p));
    return h <= 0 ? h + 12 : h;
}
}  // namespace

double pointerAngle(Point p, Point pivot)
{
    // Screen y grows downwards, so straight up is -90 for atan2; adding 450 makes it 360, which
    // fmod turns into 0. The sum lies between 270 and 630, so it needs no correction for negative
    // angles.
    double a = 450 + std::atan2(p.y - pivot.y, p.x - pivot.x) * 180 / M_PI;
    return std::fmod(a, 360);
}

HandReading moveMinuteHand(double hourAngle, double pointer)
{
    double p = normalised(hourAngle) / 30;
    int m = roundHalfUp(pointer / 6);
    if (m == 60) m = 0;
    if (m == 0) {
        p = roundHalfUp(p);
    } else if (m > 30) {
        // From exactly 7:00, minute 59 gives 7 - 1/60, which reads 6:59, while minute 1 gives 7 +
        // 1/60, which reads 7:01. So crossing 12 changes the hour in either direction.
        p = std::ceil(p) - (60 - m) / 60.0;
    } else {
        p = std::floor(p) + m / 60.0;
    }
    return {30 * p, 6.0 * m, hourOf(p), m};
}

HandReading moveHourHand(double pointer)
{
    double p = pointer / 30;
    int m = roundHalfUp(60 * (p - std::floor(p)));
    HandReading r{30 * p, 6.0 * m, hourOf(p), m};
    // At 359.9 degrees p is about 11.997 and m rounds to 60, so the reading becomes 12:00; after
    // 12 the hour wraps to 1.
    if (r.m == 60) {
        r.m = 0;
        r.h = r.h % 12 + 1;
    }
    return r;
}

HourMinute snapToFive(HourMinute t)
{
    int r = t.m % 5;
    if (r != 0) t.m = r >= 3 ? t.m + 5 - r : t.m - r;
    if (t.m == 60) {
        t.m = 0;
        t.h = t.h % 12 + 1;
    }
    return t;
}

void HandDrag::setHands(Clip hourHand, Clip minHand, Point pivot)
{
    hourHand_ = std::move(hourHand);
    minHand_ = std::move(minHand);
    pivot_ = pivot;
}

void HandDrag::takePresses()
{
    for (const Clip& hand : {hourHand_, minHand_}) {
        hand.on(
            Pointer::Press, owner_, [this](const PointerEvent& e) { onDown(e.current); }, dragTag);
    }
}

void HandDrag::refusePresses()
{
    for (const Clip& hand : {hourHand_, minHand_}) hand.off(Pointer::Press, owner_, dragTag);
}

void HandDrag::resetTime()
{
    hourHand_.setRotation(0);
    minHand_.setRotation(30);
    h_ = 0;
    m_ = 0;
}

void HandDrag::setTarget(int hour, int minute)
{
    hTarget_ = hour;
    mTarget_ = minute;
}

void HandDrag::clearValues()
{
    h_ = m_ = hTarget_ = mTarget_ = 0;
}

void HandDrag::cancel()
{
    Clip stage = engine_.stage();
    for (Pointer k : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(k, owner_, dragTag);
    stopTicking();
    moving_ = Clip();
}

void HandDrag::onDown(const Clip& hand)
{
    moving_ = hand;
    if (reactions_.pressed) reactions_.pressed();
    // Listening on the stage keeps the drag going when the pointer slips off the hand.
    Clip stage = engine_.stage();
    stage.on(
        Pointer::Move, owner_, [this](const PointerEvent& e) { onMove(e.stage); }, dragTag);
    for (Pointer k : {Pointer::Release, Pointer::ReleaseOutside})
        stage.on(
            k, owner_, [this](const PointerEvent&) { onUp(); }, dragTag);
}

void HandDrag::onMove(Point p)
{
    if (!moving_) {
        stopTicking();
        return;
    }
    double a = pointerAngle(p, pivot_);
    HandReading r = moving_ == minHand_ ? moveMinuteHand(hourHand_.rotation(), a) : moveHourHand(a);
    hourHand_.setRotation(r.hourAngle);
    minHand_.setRotation(r.minuteAngle);
    h_ = r.h;
    m_ = r.m;
    if (!isHandMoving_) startTicking();
}

void HandDrag::onUp()
{
    // cancel empties moving_, so whether a hand was held has to be read first.
    bool held = bool(moving_);
    cancel();
    if (!held) return;
    HourMinute snapped = snapToFive({h_, m_});
    h_ = snapped.h;
    m_ = snapped.m;
    minHand_.setRotation(6.0 * m_);
    if (reactions_.snapped) reactions_.snapped();
    bool right = h_ == hTarget_ && m_ == mTarget_;
    // Refused before the reaction runs, so a reaction that calls takePresses is not undone.
    if (right) refusePresses();
    auto& react = right ? reactions_.right : reactions_.wrong;
    if (react) react();
}

void HandDrag::startTicking()
{
    isHandMoving_ = true;
    tick_ = engine_.play(owner_, ticking_);
    // A ticking that cannot be played stays silent rather than starting again at once for ever.
    if (tick_.length() <= 0) return;
    tick_.onComplete(owner_, [this] {
        if (isHandMoving_) startTicking();
    });
}

void HandDrag::stopTicking()
{
    tick_.stop();
    isHandMoving_ = false;
}

}  // namespace rz::games::clock
