#pragma once

// Touch scrolling of a clip inside a fixed window: drag, fling with friction, a spring past the
// edges, and scrolling to a point at once or animated. While the clip moves, taps do not reach
// its buttons; at rest they do. The window is the content's scroll rectangle: the content is
// never moved, only the region of it that shows.

#include <optional>

#include "engine/engine.h"

namespace rz::shell {

// The transparent filled rectangle that holds a scroll area's content and catches the finger
// everywhere over it, between the buttons too.
class RectangleSprite
{
  public:
    RectangleSprite(Engine& engine, uint32_t rgb, int x, int y, int width, int height,
                    double opacity = 1);
    Clip clip() const { return clip_; }
    operator Clip() const { return clip_; }  // NOLINT: used where a container is wanted

  private:
    Clip clip_;
};

class ScrollController
{
  public:
    static constexpr double SCROLLING_MIN_AMPLITUDE = 1;
    static constexpr double SCROLLING_MIN_SPEED = 0.01;
    static constexpr double SCROLLING_MAX_SPEED = 4;
    static constexpr double FREE_SCROLLING_FRICTION_COEF = 0.0005;
    static constexpr double BOUNCING_FRICTION_COEF = 3;
    static constexpr double BOUNCING_SPRING_RATE = 0.03;
    static constexpr double BOUNCING_FINGER_SLOW_DOWN_COEF = 0.5;
    static constexpr double SPRING_REST_OFFSET = 10;
    static constexpr double FORCED_ANIMATED_SCROLLING_MIN_DURATION = 3000;
    static constexpr double FORCED_ANIMATED_SCROLLING_MAX_SPEED = 1;
    static constexpr double SCROLLBAR_THICKNESS = 10;
    static constexpr double SCROLLBAR_CORNER_RADIUS = 10;
    static constexpr double SCROLLBAR_MIN_LENGTH_WHEN_FREE = 100;
    static constexpr double SCROLLBAR_MIN_LENGTH_WHEN_BOUNCING = 10;
    static constexpr double SCROLLBAR_SIDE_MARGIN = 2;
    static constexpr double SCROLLBAR_ALPHA = 0.5;
    static constexpr double SCROLLBAR_FADEOUT_DELAY = 250;
    static constexpr double SCROLLBAR_FADE_STEP = 0.2;

    explicit ScrollController(Engine& engine);
    ~ScrollController();
    ScrollController(const ScrollController&) = delete;
    ScrollController& operator=(const ScrollController&) = delete;

    bool horizontalScrollingEnabled = true;
    bool verticalScrollingEnabled = true;
    bool displayHorizontalScrollbar = true;
    bool displayVerticalScrollbar = true;
    double scrollUpto = 1;

    // The content must be on the display inside the container: its extent is measured here.
    void addScrollControll(const Clip& content, const Clip& container, Rect viewport,
                           std::optional<Rect> contentRect = std::nullopt, double scaleRatio = 1,
                           double scrollExtentRatio = 1);
    void removeScrollControll();
    void scrollTo(Point p, bool animated = false);
    void scrollToLeft(bool animated = false);
    void scrollToRight(bool animated = false);
    void scrollToTop(bool animated = false);
    Point givescrollPosition() const;
    Point scrollPosition() const { return givescrollPosition(); }

    bool attached() const { return bool(_content); }
    bool moving() const { return stepping_; }
    Rect extent() const { return _cachedContentBounds; }
    Rect window() const { return window_; }

  private:
    double relative(double pos, double start, double extentLen, double windowLen) const;
    double relX() const;
    double relY() const;
    bool inside() const;

    void onPress(const PointerEvent& ev);
    void onRelease(Point p);
    void listenWhileTouching();
    void stopListeningWhileTouching();
    void startStepping();
    void stopStepping();
    void step();
    void fingerStep(double dt);
    void freeStep(double dt);
    void animatedStep(double dt);
    void moveBy(Point delta, double dt, Point caps, bool stop);
    void stopMovement();
    void shift(Point delta);
    void showBars();
    void layoutBars();
    void drawBar(const Clip& bar, double w, double h);
    void startFade();

    Engine& engine_;
    Owner owner_;       // press listener and everything of one attach
    Owner touchOwner_;  // move, leave and release while a finger is down
    Owner stepOwner_;   // the per-frame step
    Owner fadeOwner_;   // the fade timer and the fade

    Clip _content;
    Clip _container;
    Rect _containerViewport;
    Rect _cachedContentBounds;
    Clip _verticalScrollBar, _horizontalScrollBar;
    bool _touchingScreen = false;
    bool _pendingTouch = false;
    double _timeOfLastFrame = 0;
    double _timeOfLastMouseDown = 0;
    // Whether a step ran after the last press. An event carries the clock of the turn before it,
    // so a press that comes first after a frame bears that frame's very time: comparing the two
    // times cannot tell whether the frame came before or after it.
    bool steppedSincePress_ = false;
    Point _previousFingerPosition, _currentFingerPosition;
    Point _speed;
    Point P1, P2;
    bool _forcedAnimatedScrolling = false;
    Point _forcedAnimatedScrollingTarget;
    Point _forcedAnimatedScrollingSpeed;
    bool stepping_ = false;
    Rect window_;  // the content's scroll rectangle
};

}  // namespace rz::shell
