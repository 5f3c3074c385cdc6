#pragma once

// The analytics service. This edition starts it and logs nothing through it.

#include <map>
#include <string>

namespace rz::platform {

class Analytics
{
  public:
    virtual ~Analytics() = default;
    virtual bool start() = 0;  // false when it could not start
    virtual bool supported() const = 0;
    virtual std::map<std::string, std::string> options() const = 0;
    virtual void logEvent(const std::string& name,
                          const std::map<std::string, std::string>& params) = 0;
};

// Keeps nothing and sends nothing: no analytics service is connected.
class SilentAnalytics final : public Analytics
{
  public:
    bool start() override { return true; }
    bool supported() const override { return true; }
    std::map<std::string, std::string> options() const override { return {{"sends", "nothing"}}; }
    void logEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

}  // namespace rz::platform
