#pragma once

#include <memory>
#include <utility>

namespace rz {

// A one-shot or repeating timer; the engine makes them (Engine::timer, Engine::delay).
class Timer
{
  public:
    Timer() = default;
    void start() const;  // no effect while running
    void stop() const;
    void reset() const;  // stops and sets the count to 0
    bool running() const;
    int count() const;

    struct State;

  private:
    friend class Engine;
    explicit Timer(std::shared_ptr<State> s) : s_(std::move(s)) {}
    std::shared_ptr<State> s_;
};

}  // namespace rz
