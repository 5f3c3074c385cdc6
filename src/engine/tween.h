#pragma once

// Tweens: what a tween moves, how it eases, and the handle that pauses or kills it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace rz {

enum class Easing
{
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackOut,
    ElasticOut,
    SineInOut,
};
double applyEasing(Easing e, double t);

struct TweenProps
{
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha, width, height;
    static TweenProps scale(double s) { return {.scaleX = s, .scaleY = s}; }
    static TweenProps at(Point p) { return {.x = p.x, .y = p.y}; }
};

struct TweenOptions
{
    Easing ease = Easing::QuadOut;
    double delay = 0;                 // seconds
    int repeat = 0;                   // extra runs from the start value; -1 repeats for ever
    std::vector<TweenProps> through;  // a curve through these points before the end value
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

// A handle that does not keep the tween alive: once it has ended, every call does nothing.
class Tween
{
  public:
    Tween() = default;
    void pause() const;
    void resume() const;
    void kill() const;  // no callback
    bool active() const;

    struct State;

  private:
    friend class Engine;
    explicit Tween(const std::shared_ptr<State>& s) : s_(s) {}
    std::weak_ptr<State> s_;
};

}  // namespace rz
