#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rz {

// Everything an object installs (listeners, frame scripts, tweens, timers, loads, sounds) belongs
// to an Owner. Ending the owner cancels all of it at once, so a teardown cannot forget anything.
struct OwnerToken
{
    bool alive = true;
    std::vector<std::function<void()>> onCancel;  // eager clean-ups (stopping sounds, drags)
};

class Owner
{
  public:
    Owner() : token_(std::make_shared<OwnerToken>()) {}
    ~Owner() { cancelAll(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Cancels everything registered so far; the owner can take new registrations afterwards.
    void cancelAll()
    {
        auto old = std::exchange(token_, std::make_shared<OwnerToken>());
        old->alive = false;
        auto cleanups = std::move(old->onCancel);
        for (auto& f : cleanups) {
            if (f) f();
        }
    }
    const std::shared_ptr<OwnerToken>& token() const { return token_; }

  private:
    std::shared_ptr<OwnerToken> token_;
};

// What registrations keep: alive while its owner has not cancelled.
class OwnerRef
{
  public:
    OwnerRef() = default;
    OwnerRef(const Owner& o) : token_(o.token()) {}  // NOLINT: implicit on purpose
    bool alive() const
    {
        auto t = token_.lock();
        return t && t->alive;
    }
    void onCancel(std::function<void()> f) const
    {
        if (auto t = token_.lock(); t && t->alive) t->onCancel.push_back(std::move(f));
    }
    bool operator==(const OwnerRef& o) const
    {
        return !token_.owner_before(o.token_) && !o.token_.owner_before(token_);
    }

  private:
    std::weak_ptr<OwnerToken> token_;
};

}  // namespace rz
