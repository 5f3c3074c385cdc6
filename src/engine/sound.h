#pragma once

// Sounds as games see them: a channel per sound played, and how to play it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/millis.h"
#include "engine/owner.h"

namespace rz {

class Channel
{
  public:
    Channel() = default;
    void stop() const;
    bool playing() const;
    Millis position() const;
    Millis length() const;  // 0 until known
    // Runs once when the sound has played to its end; a stopped channel never completes.
    // A sound that cannot be played completes on a later turn.
    void onComplete(const Owner& owner, std::function<void()> f) const;
    explicit operator bool() const { return s_ != nullptr; }

    struct State;

  private:
    friend class Engine;
    explicit Channel(std::shared_ptr<State> s) : s_(std::move(s)) {}
    std::shared_ptr<State> s_;
};

struct PlayOptions
{
    Millis start = 0;
    double volume = 1;
};

// A sound asked for, with whether it could be played (for the play test).
struct SoundRecord
{
    std::string file;
    bool found;
    uint64_t frame;
};

}  // namespace rz
