/*
 * Scrolls a clip by moving its scroll rectangle, window_, over a measured extent, both in the
 * content's own units. A press starts a per-frame step(), which picks one of three moves: toward a
 * target set by scrollTo(), after the finger, or free with friction and springs. All three move
 * through moveBy(), which limits the change, applies it and keeps the speed and the last two
 * positions for the next free step. Stepping ends when the window rests inside its extent with no
 * finger down, and a later press or animated scrollTo() starts it again.
 */
#include "shell/scroll_controller.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>

namespace rz::shell {

RectangleSprite::RectangleSprite(Engine& engine, uint32_t rgb, int x, int y, int width, int height,
                                 double opacity)
{
    clip_ = engine.createClip("RectangleSprite");
    Clip shape = engine.createClip("rect");
    shape.drawRect({0, 0, double(width), double(height)},
                   Color::rgb(rgb, uint8_t(std::lround(std::clamp(opacity, 0.0, 1.0) * 255))));
    clip_.addChild(shape);
    clip_.moveTo({double(x), double(y)});
}

namespace {

double sign(double v)
{
    return v < 0 ? -1 : 1;
}

}  // namespace

ScrollController::ScrollController(Engine& engine) : engine_(engine) {}

ScrollController::~ScrollController()
{
    // The listeners and frame callbacks hold this, so they must be cancelled before the object
    // goes.
    removeScrollControll();
}

// Where the window stands

double ScrollController::relative(double pos, double start, double extentLen,
                                  double windowLen) const
{
    // 0 is the start edge and 1 the end edge: with a start of 0, an extent of 1000 and a window of
    // 400, position 300 gives 0.5 and 660 gives 1.1, past the end.
    if (extentLen > windowLen) return (pos - start) / (extentLen - windowLen);
    // Content no longer than the window is at rest only at its start; -1 and 2 count as past an
    // edge. Equal lengths also come here, which avoids a division by zero.
    if (pos == start) return 0;
    return pos < start ? -1 : 2;
}

double ScrollController::relX() const
{
    return relative(window_.x, _cachedContentBounds.x, _cachedContentBounds.w, window_.w);
}

double ScrollController::relY() const
{
    return relative(window_.y, _cachedContentBounds.y, _cachedContentBounds.h, window_.h);
}

bool ScrollController::inside() const
{
    double rx = relX(), ry = relY();
    return rx >= 0 && rx <= 1 && ry >= 0 && ry <= 1;
}

Point ScrollController::givescrollPosition() const
{
    if (!_content) return {0, 0};
    return {window_.x, window_.y};
}

// Attach and detach

void ScrollController::addScrollControll(const Clip& content, const Clip& container, Rect viewport,
                                         std::optional<Rect> contentRect, double scaleRatio,
                                         double scrollExtentRatio)
{
    (void)scaleRatio;
    scrollUpto = scrollExtentRatio;
    if (_content || _container) {
        spdlog::debug("ScrollController Error - This controller is already in use.");
        return;
    }
    if (!content || !container) {
        spdlog::debug("ScrollController Error - content and container can't be null.");
        return;
    }
    _content = content;
    _container = container;

    Rect onStage = content.bounds(Clip());
    double w = std::max(0.0, onStage.w), h = std::max(0.0, onStage.h);
    // The extent is a length in content units, so the converted origin is taken off. At scale 2,
    // 800 on the stage with a scrollUpto of 1.5 gives 1200 / 2 = 600.
    Point origin = content.globalToLocal({0, 0});
    double extentW = std::trunc(content.globalToLocal({w * scrollUpto, 0}).x - origin.x);
    double extentH = std::trunc(content.globalToLocal({0, h * scrollUpto}).y - origin.y);
    _cachedContentBounds = contentRect.value_or(Rect{0, 0, extentW, extentH});

    _containerViewport = viewport;
    Point tl = content.globalToLocal(container.localToGlobal({viewport.x, viewport.y}));
    Point br =
        content.globalToLocal(container.localToGlobal({viewport.right(), viewport.bottom()}));
    window_ = {_cachedContentBounds.x, _cachedContentBounds.y, std::trunc(br.x - tl.x),
               std::trunc(br.y - tl.y)};
    content.setScrollRect(window_);
    P1 = P2 = {window_.x, window_.y};
    _speed = {0, 0};

    for (Clip* bar : {&_verticalScrollBar, &_horizontalScrollBar}) {
        *bar = engine_.createClip("scrollBar");
        bar->setAlpha(0);
        bar->setMouseEnabled(false);
        bar->setMouseChildren(false);
        container.addChild(*bar);
    }
    layoutBars();

    container.on(
        Pointer::Press, owner_, [this](const PointerEvent& ev) { onPress(ev); }, "scroll");
}

void ScrollController::removeScrollControll()
{
    if (!_content && !_container) return;
    if (_content) _content.setScrollRect(std::nullopt);
    owner_.cancelAll();
    touchOwner_.cancelAll();
    stepOwner_.cancelAll();
    fadeOwner_.cancelAll();
    stepping_ = false;
    // step() turns the container's buttons off while the window moves, so a detach in mid-glide
    // would otherwise leave them off.
    if (_container) _container.setMouseChildren(true);
    for (Clip* bar : {&_verticalScrollBar, &_horizontalScrollBar}) {
        if (*bar && _container && bar->parent() == _container) _container.removeChild(*bar);
        *bar = Clip();
    }
    _content = Clip();
    _container = Clip();
    _containerViewport = {};
    _forcedAnimatedScrolling = false;
    _touchingScreen = _pendingTouch = false;
}

// Pointer

void ScrollController::onPress(const PointerEvent& ev)
{
    _touchingScreen = true;
    _timeOfLastMouseDown = engine_.now();
    steppedSincePress_ = false;
    _previousFingerPosition = _currentFingerPosition = ev.stage;
    listenWhileTouching();
    startStepping();
}

void ScrollController::listenWhileTouching()
{
    touchOwner_.cancelAll();
    _container.on(Pointer::Move, touchOwner_, [this](const PointerEvent& ev) {
        _currentFingerPosition = ev.stage;
        _pendingTouch = true;
    });
    _container.on(Pointer::Leave, touchOwner_, [this](const PointerEvent& ev) {
        // A leave with the finger still within the container's bounds does not end the touch.
        if (!_container.bounds(Clip()).contains(ev.stage)) onRelease(ev.stage);
    });
    auto release = [this](const PointerEvent& ev) { onRelease(ev.stage); };
    _container.on(Pointer::Release, touchOwner_, release);
    _container.on(Pointer::ReleaseOutside, touchOwner_, release);
}

void ScrollController::stopListeningWhileTouching()
{
    touchOwner_.cancelAll();
}

void ScrollController::onRelease(Point p)
{
    // Leave, release and release outside all come here; the first to arrive ends the touch and the
    // rest do nothing.
    if (!_touchingScreen) return;
    _touchingScreen = false;
    stopListeningWhileTouching();
    // No step since the press: a tap, which halts any glide; a finger that moved on the way
    // gives the window its own step, also when the release shares the press's clock.
    if (!steppedSincePress_) {
        stopMovement();
        if (p != _currentFingerPosition) {
            _currentFingerPosition = p;
            // If no time has passed, step() returns at once, and this flag leaves the move to the
            // next frame's step.
            _pendingTouch = true;
            step();
        }
    }
}

// The per-frame step

void ScrollController::startStepping()
{
    if (stepping_) return;
    stepping_ = true;
    fadeOwner_.cancelAll();
    engine_.onFrame(stepOwner_, [this] { step(); });
}

void ScrollController::stopStepping()
{
    stepOwner_.cancelAll();
    stepping_ = false;
}

void ScrollController::step()
{
    if (!_content) return;
    double now = engine_.now();
    double dt = now - _timeOfLastFrame;
    // The moves below divide by dt, so a second step at the same clock time is put off.
    if (dt <= 0) return;
    _timeOfLastFrame = now;
    steppedSincePress_ = true;
    if (_forcedAnimatedScrolling)
        animatedStep(dt);
    else if (_touchingScreen || _pendingTouch)
        fingerStep(dt);
    else
        freeStep(dt);
    if (!_content) return;
    // A window at zero speed but past an edge keeps stepping, because the spring still has to
    // bring it back.
    if (!_forcedAnimatedScrolling && !_touchingScreen && inside() && _speed.x == 0 &&
        _speed.y == 0) {
        stopStepping();
        startFade();
    }
    // Also runs in the step that ends the stepping, where the speed is zero; without it the
    // buttons would stay off, since no later step follows.
    _container.setMouseChildren(_speed.x == 0 && _speed.y == 0);
}

void ScrollController::fingerStep(double dt)
{
    Point prev = _content.globalToLocal(_previousFingerPosition);
    Point cur = _content.globalToLocal(_currentFingerPosition);
    // Previous minus current, as the window goes against the finger: from 500 to 460 at scale 2
    // gives +20, and the content follows the finger to the left.
    Point delta = prev - cur;
    if (!horizontalScrollingEnabled) delta.x = 0;
    if (!verticalScrollingEnabled) delta.y = 0;
    double rx = relX(), ry = relY();
    if (rx < 0 || rx > 1) delta.x *= BOUNCING_FINGER_SLOW_DOWN_COEF;
    if (ry < 0 || ry > 1) delta.y *= BOUNCING_FINGER_SLOW_DOWN_COEF;
    moveBy(delta, dt, {SCROLLING_MAX_SPEED, SCROLLING_MAX_SPEED}, false);
    _previousFingerPosition = _currentFingerPosition;
    _pendingTouch = false;
}

void ScrollController::freeStep(double dt)
{
    bool stop = false;
    auto axis = [&](double p1, double p2, double rel, double start, double len, double win) {
        double f = FREE_SCROLLING_FRICTION_COEF, k = 0, x0 = 0;
        if (rel < 0) {
            f = BOUNCING_FRICTION_COEF;
            k = BOUNCING_SPRING_RATE;
            // The spring aims 10 inside the edge, so its pull does not fade to nothing there. With
            // start 0, from rest at -2 and a dt of 16, the step is about 1.6; aimed at the edge
            // itself it would be about 0.3, which moveBy() drops, and the window would hang
            // outside.
            x0 = start + SPRING_REST_OFFSET;
        } else if (rel > 1) {
            f = BOUNCING_FRICTION_COEF;
            k = BOUNCING_SPRING_RATE;
            x0 = start + len - win - SPRING_REST_OFFSET;
        }
        // One implicit step of a damped spring: x solves (x - 2*p1 + p2)/dt^2 + f*(x - p1)/dt +
        // k*(x - x0) = 0. Inside the extent k is 0 and friction alone is left: with p1 100, p2 90
        // and dt 16, the last step of 10 is divided by 1 + 0.0005 * 16 and x is about 109.92.
        double x = (p1 * (f / dt + 2 / (dt * dt)) - p2 / (dt * dt) + k * x0) /
                   (1 / (dt * dt) + f / dt + k);
        double end = start + len;
        if (p1 < start && x > start) {
            x = start;
            stop = true;
        }
        // A step that would carry the window back over the edge is cut there: with end 1000 and a
        // window of 400, p1 603 and x 598 give 600. stop is shared, so landing on one axis halts
        // the other as well.
        if (p1 + win > end && x + win < end) {
            x = end - win;
            stop = true;
        }
        return x;
    };
    const Rect& e = _cachedContentBounds;
    double x = axis(P1.x, P2.x, relX(), e.x, e.w, window_.w);
    double y = axis(P1.y, P2.y, relY(), e.y, e.h, window_.h);
    moveBy({x - window_.x, y - window_.y}, dt, {SCROLLING_MAX_SPEED, SCROLLING_MAX_SPEED}, stop);
}

void ScrollController::animatedStep(double dt)
{
    Point delta = _forcedAnimatedScrollingTarget - Point{window_.x, window_.y};
    if (delta.x == 0 && delta.y == 0) {
        stopMovement();
        _forcedAnimatedScrolling = false;
        return;
    }
    moveBy(delta, dt, _forcedAnimatedScrollingSpeed, false);
}

void ScrollController::moveBy(Point delta, double dt, Point caps, bool stop)
{
    const Rect& e = _cachedContentBounds;
    if (!_forcedAnimatedScrolling) {
        auto drop = [](double d, double pos, double a, double b) {
            // A step under 1 is dropped so that a glide ends instead of creeping, but one that
            // lands exactly on an edge is kept. Animated moves skip this, or their last short step
            // would be lost.
            if (std::fabs(d) < SCROLLING_MIN_AMPLITUDE && pos + d != a && pos + d != b) return 0.0;
            return d;
        };
        delta.x = drop(delta.x, window_.x, e.x, e.right() - window_.w);
        delta.y = drop(delta.y, window_.y, e.y, e.bottom() - window_.h);
    }
    // Each axis is capped by itself: a delta of 100 in a dt of 16 is a speed of 6.25, over a cap
    // of 4, and becomes 64.
    if (std::fabs(delta.x) / dt > caps.x) delta.x = sign(delta.x) * caps.x * dt;
    if (std::fabs(delta.y) / dt > caps.y) delta.y = sign(delta.y) * caps.y * dt;
    bool moved = delta.x != 0 || delta.y != 0;
    if (moved && _touchingScreen) showBars();
    if (moved) shift(delta);
    if (stop) {
        stopMovement();
    } else {
        auto smooth = [&](double d, double prev) {
            // Averaging with the former speed lets it die away over several steps: without
            // movement 0.03 becomes 0.015, then 0.0075, which is under the minimum and counts as
            // 0.
            double v = 0.5 * (d / dt + prev);
            return std::fabs(v) < SCROLLING_MIN_SPEED ? 0.0 : v;
        };
        _speed = {smooth(delta.x, _speed.x), smooth(delta.y, _speed.y)};
        P2 = P1;
        P1 = {window_.x, window_.y};
    }
    layoutBars();
}

void ScrollController::stopMovement()
{
    _speed = {0, 0};
    P1 = P2 = {window_.x, window_.y};
}

void ScrollController::shift(Point delta)
{
    window_.x += delta.x;
    window_.y += delta.y;
    _content.setScrollRect(window_);
}

// Moves asked for by code

void ScrollController::scrollTo(Point p, bool animated)
{
    if (!_content) return;
    if (!animated) {
        window_.x = p.x;
        window_.y = p.y;
        _content.setScrollRect(window_);
        // The target is taken as given, not clamped to the extent. Setting both positions to it
        // keeps the next free step from reading the jump as speed.
        P1 = P2 = p;
        layoutBars();
        return;
    }
    _forcedAnimatedScrollingTarget = p;
    // A distance of 1500 gets speed 0.5 and takes 3000; one of 6000 would need 2, is capped at 1
    // and takes 6000.
    auto speed = [](double d) {
        return std::min(FORCED_ANIMATED_SCROLLING_MAX_SPEED,
                        std::fabs(d) / FORCED_ANIMATED_SCROLLING_MIN_DURATION);
    };
    _forcedAnimatedScrollingSpeed = {speed(p.x - window_.x), speed(p.y - window_.y)};
    _forcedAnimatedScrolling = true;
    // Without this the first step would count the idle time as dt: after 2000 at speed 0.5 it
    // could jump 1000 units at once.
    _timeOfLastFrame = engine_.now();
    startStepping();
}

void ScrollController::scrollToLeft(bool animated)
{
    scrollTo({_cachedContentBounds.x, window_.y}, animated);
}

void ScrollController::scrollToRight(bool animated)
{
    scrollTo({_cachedContentBounds.right() - window_.w, window_.y}, animated);
}

void ScrollController::scrollToTop(bool animated)
{
    scrollTo({window_.x, _cachedContentBounds.y}, animated);
}

// Bars: laid out like real bars, but kept at opacity 0

void ScrollController::showBars()
{
    fadeOwner_.cancelAll();
    for (Clip* bar : {&_verticalScrollBar, &_horizontalScrollBar}) {
        if (*bar) bar->setAlpha(0);
    }
}

void ScrollController::startFade()
{
    fadeOwner_.cancelAll();
    engine_.delay(fadeOwner_, SCROLLBAR_FADEOUT_DELAY, [this] {
        engine_.onFrame(fadeOwner_, [this] {
            bool done = true;
            for (Clip* bar : {&_verticalScrollBar, &_horizontalScrollBar}) {
                if (!*bar) continue;
                bar->setAlpha(std::max(0.0, bar->alpha() - SCROLLBAR_FADE_STEP));
                if (bar->alpha() > 0) done = false;
            }
            // Ended here, in the fade's own frame: a deferred end would outlive a controller
            // that goes later in the same turn.
            if (done) fadeOwner_.cancelAll();
        });
    });
}

void ScrollController::drawBar(const Clip& bar, double w, double h)
{
    bar.clearDrawing();
    bar.drawRect({0, 0, w, h}, Color{0, 0, 0, uint8_t(SCROLLBAR_ALPHA * 255)}, std::nullopt, 1,
                 SCROLLBAR_CORNER_RADIUS);
}

void ScrollController::layoutBars()
{
    if (!_content) return;
    const Rect& e = _cachedContentBounds;
    const Rect& vp = _containerViewport;
    bool showV = verticalScrollingEnabled && displayVerticalScrollbar && e.h > window_.h;
    bool showH = horizontalScrollingEnabled && displayHorizontalScrollbar && e.w > window_.w;
    _verticalScrollBar.setVisible(showV);
    _horizontalScrollBar.setVisible(showH);
    if (!showV && !showH) return;
    auto length = [](double win, double ext, double rel) {
        // The bar is to the window as the window is to the extent: 400 * 400 / 1000 = 160. Past an
        // edge it shrinks by the overshoot: at a rel of 1.1 it is 160 - 400 * 0.1 = 120.
        double len = std::max(SCROLLBAR_MIN_LENGTH_WHEN_FREE, win * win / ext);
        double over = rel < 0 ? -rel : rel > 1 ? rel - 1 : 0;
        if (over > 0) len = std::max(SCROLLBAR_MIN_LENGTH_WHEN_BOUNCING, len - win * over);
        return len;
    };
    double sx = _content.scaleX(), sy = _content.scaleY();
    if (showV) {
        double rel = relY(), len = length(window_.h, e.h, rel);
        drawBar(_verticalScrollBar, SCROLLBAR_THICKNESS, len);
        _verticalScrollBar.setScaleX(sx);
        _verticalScrollBar.setScaleY(sy);
        // The scale is set first because width() is read here. With a viewport height of 800, a
        // length of 160 and scale 2, the bar travels 480, and the clamp holds it within that when
        // the window is past an edge.
        _verticalScrollBar.moveTo({vp.right() - _verticalScrollBar.width() - SCROLLBAR_SIDE_MARGIN,
                                   vp.y + (vp.h - len * sy) * std::clamp(rel, 0.0, 1.0)});
    }
    if (showH) {
        double rel = relX(), len = length(window_.w, e.w, rel);
        drawBar(_horizontalScrollBar, len, SCROLLBAR_THICKNESS);
        _horizontalScrollBar.setScaleX(sx);
        _horizontalScrollBar.setScaleY(sy);
        _horizontalScrollBar.moveTo(
            {vp.x + (vp.w - len * sx) * std::clamp(rel, 0.0, 1.0),
             vp.bottom() - _horizontalScrollBar.height() - SCROLLBAR_SIDE_MARGIN});
    }
}

}  // namespace rz::shell
