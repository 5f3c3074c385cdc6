#pragma once

// The advertising service: one adaptive banner at the bottom centre and full-screen
// interstitials. Notices arrive later, from poll(), never inside the call that asked.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rz::platform {

class NativeViews;

// What every request tells the ad network about its audience.
struct AdRequest
{
    bool childDirected = true;
    std::string maxContentRating = "G";
    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

class BannerAd
{
  public:
    virtual ~BannerAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;

    std::function<void()> onLoaded;
    std::function<void(int errorCode)> onFailed;
    std::function<void()> onOpened;  // the user tapped the banner
};

class InterstitialAd
{
  public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool loaded() const = 0;
    // False when it has not loaded or was shown already.
    virtual bool show() = 0;

    std::function<void()> onLoaded;
    std::function<void(int errorCode)> onFailed;
    std::function<void()> onShown;
    std::function<void()> onDismissed;
};

class AdService
{
  public:
    virtual ~AdService() = default;
    virtual bool supported() const = 0;
    // `onInitialised` runs once, from a later poll().
    virtual void initialise(std::function<void()> onInitialised) = 0;
    // Tags every later request; a request that says less is raised to this.
    virtual void setRequestConfiguration(const AdRequest& request) = 0;
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& unitId) = 0;
    virtual bool supportsInterstitials() const = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual void poll() = 0;
    // Runs whenever a notice starts waiting for poll(), so that a loop can poll only while there
    // is something to deliver. It must not call back into the service.
    virtual void onNoticeQueued(std::function<void()> f) = 0;
};

// Our own adverts, with no network: the creatives are two SVG pictures of the app's folder
// ("banner.svg", "interstitial.svg" in `creatives`), drawn through the device's views. A missing
// or broken picture fails the load. The interstitial carries a close button in its top-right
// corner; a tap there dismisses it.
class LocalAdService final : public AdService
{
  public:
    struct Sent
    {
        std::string unitId;
        AdRequest request;
    };

    LocalAdService(NativeViews& views, std::filesystem::path creatives);
    ~LocalAdService() override;

    bool supported() const override { return true; }
    void initialise(std::function<void()> onInitialised) override;
    void setRequestConfiguration(const AdRequest& request) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& unitId) override;
    bool supportsInterstitials() const override { return true; }
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    void poll() override;
    void onNoticeQueued(std::function<void()> f) override;

    // Every request as it went out, in order.
    const std::vector<Sent>& requests() const;
    // The banner's box on screen, for the size the device gives it.
    static constexpr double bannerHeight = 90;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace rz::platform
