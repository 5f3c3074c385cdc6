#pragma once

// Adverts: one banner at the bottom centre and one interstitial at a time, with at least 90 s
// between two interstitials that were shown. The shell asks for them only while its ads flag is
// set; the handler itself never reads it. Answers come as plain events on the display root.

#include <memory>
#include <string_view>

#include "engine/engine.h"

namespace rz::promo {

inline constexpr std::string_view interstitialClosed = "INTERSTITIAL_CLOSED";
inline constexpr std::string_view interstitialError = "INTERSTITIAL_ERROR";
inline constexpr std::string_view interstitialOpened = "INTERSTITIAL_OPENED";

class AdsHandler
{
  public:
    AdsHandler() = delete;

    static constexpr Millis timerTime = 90000;

    // Sets the service up once; requests open when it reports itself initialised.
    static void init(Engine& engine);
    static void showBannerAd();
    static void hideBannerAd();
    static void destroyBannerAd();
    // Discards the current interstitial, even a ready one, and loads a fresh one.
    static void loadInterstitialAd();
    static void showInterstitialAd();
    // "INTERSTETIAL" and "REWARDED" show the ready interstitial; "BACK" answers
    // "INTERSTITIAL_ERROR" at once; "BANNER" and anything else do nothing. While requests are
    // closed every type answers "INTERSTITIAL_ERROR". An error is sent before this returns.
    static void showAdFn(std::string_view typ, std::string_view screenName = {});
    static void resetADTimer();

    static bool bannerShown();
    static bool bannerExists();
    static bool requestsOpen();
    static int interstitialsAsked();  // requests of the shell, answered or not
    static int interstitialsShown();

    // Back to the state before init, for a new run in the same process.
    static void reset();

  private:
    static void createBanner();
    static void dispatch(std::string_view event);
    struct State;
    static State& state();
};

}  // namespace rz::promo
