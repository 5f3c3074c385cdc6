#pragma once

// What the app asks of the device it runs on. The phone builds answer from the system; this
// desktop build answers as an Android device, and FakeDevice plays any device in tests.

#include <string>
#include <string_view>
#include <vector>

namespace rz::platform {

struct Resolution
{
    int width = 0;
    int height = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Device
{
  public:
    virtual ~Device() = default;
    virtual std::string platformName() const = 0;  // "ANDROID", "IOS" or "AMAZON"
    virtual std::string manufacturer() const = 0;
    virtual std::string appVersion() const = 0;
    virtual Resolution screenResolution() const = 0;  // pixels of the whole screen
    virtual int localYear() const = 0;
    virtual bool supportsImmersive() const = 0;  // full screen without system bars
    // Opens a link outside the app. Only http, https, mailto and store (market, amzn) links are
    // opened; others are refused and logged. `windowName` names the browser window where that means
    // anything.
    virtual bool openUrl(std::string_view url, std::string_view windowName) = 0;
};

// True for links the app may hand to the system: an http, https, mailto, market or amzn scheme
// (the last two are the app stores) and no blanks or control characters.
bool openableUrl(std::string_view url);

class DesktopDevice final : public Device
{
  public:
    // `opener` is the program that receives the link as its one argument.
    explicit DesktopDevice(std::string opener = "xdg-open");
    ~DesktopDevice() override;

    std::string platformName() const override { return "ANDROID"; }
    std::string manufacturer() const override;
    std::string appVersion() const override;
    Resolution screenResolution() const override;  // 0x0 before a window exists
    int localYear() const override;
    bool supportsImmersive() const override { return false; }
    bool openUrl(std::string_view url, std::string_view windowName) override;

  private:
    void reap();
    std::string opener_;
    std::vector<int> children_;
};

class FakeDevice final : public Device
{
  public:
    std::string platform = "ANDROID";
    std::string maker = "Fake";
    std::string version = "2.0.0";
    Resolution resolution{1920, 1080};
    int year = 2024;
    bool immersive = true;
    std::vector<std::string> opened;  // links accepted by openUrl, in order

    std::string platformName() const override { return platform; }
    std::string manufacturer() const override { return maker; }
    std::string appVersion() const override { return version; }
    Resolution screenResolution() const override { return resolution; }
    int localYear() const override { return year; }
    bool supportsImmersive() const override { return immersive; }
    bool openUrl(std::string_view url, std::string_view windowName) override;
};

}  // namespace rz::platform
