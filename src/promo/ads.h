#pragma once

// Adverts, the remote ads switch, analytics and cross-promotion, as the shell calls them. Every
// request for an advert is made only while the shell's ads flag is set.

#include <filesystem>
#include <string>
#include <string_view>

namespace rz {
class Engine;
}

namespace rz::promo {

inline constexpr std::string_view interstitialClosed = "INTERSTITIAL_CLOSED";
inline constexpr std::string_view interstitialError = "INTERSTITIAL_ERROR";
inline constexpr std::string_view interstitialOpened = "INTERSTITIAL_OPENED";
inline constexpr std::string_view valueFetched = "Value_Fetched";

class AdsHandler
{
  public:
    static void init(Engine& engine);
    static void showBannerAd();
    static void hideBannerAd();
    static void destroyBannerAd();
    // "INTERSTETIAL": shows the loaded interstitial, or reports "INTERSTITIAL_ERROR".
    static void showAdFn(std::string_view type, std::string_view screen = {});
    static void loadInterstitialAd();

    static bool bannerShown();
    static int interstitialsAsked();

  private:
    static Engine* engine_;
    static bool banner_;
    static int asked_;
};

// The remote switch "show_ads", kept in the named store "UserDetails" between runs.
class FBRemoteConfig
{
  public:
    // Its one fetch ends, successful or not, in "Value_Fetched" on the display root.
    static void setup(Engine& engine, const std::filesystem::path& storeDir);
    static bool canShowAds();

  private:
    static std::filesystem::path storeDir_;
};

class FirebaseHandler
{
  public:
    static void init();
};

class MoreApps
{
  public:
    static void init();
    static bool isLoadingDone();
};

// The promotion list of the maker's other apps.
class moreAppIconData  // NOLINT: the name the promotion code knows
{
  public:
    explicit moreAppIconData(Engine& engine);
    int getLatestVersion() const { return version_; }

  private:
    int version_ = -1;
};

}  // namespace rz::promo
