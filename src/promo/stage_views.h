#pragma once

// The device's own views drawn on the display root, above everything the app puts there: what
// the local advert service and web view show on a desktop or in a test.

#include <map>

#include "engine/engine.h"
#include "platform/native_views.h"

namespace rz::promo {

class StageViews final : public platform::NativeViews
{
  public:
    explicit StageViews(Engine& engine);
    ~StageViews() override;

    double width() const override;
    double height() const override;
    void present(int view, std::string png, platform::ViewBox box, TapHandler onTap) override;
    void withdraw(int view) override;

    Clip clipOf(int view) const;  // empty when not shown

  private:
    struct Shown
    {
        Clip clip;
        std::unique_ptr<Owner> owner;
    };
    Engine& engine_;
    std::map<int, Shown> shown_;
};

}  // namespace rz::promo
