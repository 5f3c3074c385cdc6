#include "promo/ads.h"

#include <spdlog/spdlog.h>

#include "engine/engine.h"
#include "platform/store.h"

namespace rz::promo {

namespace {
Owner& owner()
{
    static Owner o;
    return o;
}
}  // namespace

Engine* AdsHandler::engine_ = nullptr;
bool AdsHandler::banner_ = false;
int AdsHandler::asked_ = 0;

// No advertising service is connected: the banner is only a state, and no interstitial is ever
// loaded, so each request reports its error on the next turn.
void AdsHandler::init(Engine& engine)
{
    engine_ = &engine;
    banner_ = false;
    asked_ = 0;
}

void AdsHandler::showBannerAd()
{
    banner_ = true;
}
void AdsHandler::hideBannerAd()
{
    banner_ = false;
}
void AdsHandler::destroyBannerAd()
{
    banner_ = false;
}
bool AdsHandler::bannerShown()
{
    return banner_;
}
int AdsHandler::interstitialsAsked()
{
    return asked_;
}

void AdsHandler::showAdFn(std::string_view type, std::string_view)
{
    if (!engine_ || type != "INTERSTETIAL") return;
    ++asked_;
    Engine* e = engine_;
    e->delay(owner(), 0, [e] { e->dispatch(interstitialError); });
}

void AdsHandler::loadInterstitialAd() {}

std::filesystem::path FBRemoteConfig::storeDir_;

// The fetch belongs to the promotion code's own engineer; the stored switch of the last run
// stands, and the event still arrives.
void FBRemoteConfig::setup(Engine& engine, const std::filesystem::path& storeDir)
{
    storeDir_ = storeDir;
    Engine* e = &engine;
    engine.delay(owner(), 0, [e] { e->dispatch(valueFetched); });
}

bool FBRemoteConfig::canShowAds()
{
    if (storeDir_.empty()) return false;
    try {
        auto store = platform::NamedStore::open(storeDir_, "UserDetails");
        return store.getBool("canShowAds").value_or(false);
    } catch (const std::exception& e) {
        spdlog::debug("UserDetails: {}", e.what());
        return false;
    }
}

void FirebaseHandler::init() {}
void MoreApps::init() {}
bool MoreApps::isLoadingDone()
{
    return false;
}

moreAppIconData::moreAppIconData(Engine&) {}

}  // namespace rz::promo
