/*
 * Fetches one boolean switch from the remote service and keeps it in a named local store. setup
 * starts the fetch, and fetchResponse takes its outcome: it writes the value on success and
 * dispatches the event either way. canShowAds reads the store and not the service, so it can
 * answer before a fetch ends or when there is no service.
 */
#include "promo/remote_config.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "promo/services.h"

namespace rz::promo {

namespace {

constexpr std::string_view userDetails = "UserDetails";
constexpr std::string_view canShowAdsKey = "canShowAds";

Engine* fetchEngine = nullptr;

Owner& owner()
{
    static Owner o;
    return o;
}

}  // namespace

void FBRemoteConfig::setup(Engine& engine, const std::filesystem::path& storeDir)
{
    fetchEngine = &engine;
    // An empty path keeps the folder that was in force before.
    if (!storeDir.empty()) setStoreDir(storeDir);
    platform::RemoteConfig* service = services().remoteConfig;
    if (!service) {
        trace("no remote configuration service");
        // Failure is reported through a zero delay and not by a direct call, so the caller gets
        // control back from setup before the event goes out.
        engine.delay(owner(), 0, [] { fetchResponse(false); });
        return;
    }
    try {
        service->setDefaults({{std::string(SHOW_ADS), false}});
        service->fetchAndActivate([](bool ok) { fetchResponse(ok); });
    } catch (const std::exception& e) {
        trace(fmt::format("remote configuration: {}", e.what()));
        engine.delay(owner(), 0, [] { fetchResponse(false); });
    }
}

void FBRemoteConfig::fetchResponse(bool ok)
{
    if (ok) {
        try {
            const bool value = services().remoteConfig->getBoolean(std::string(SHOW_ADS));
            auto store = platform::NamedStore::open(storeDir(), userDetails);
            store.setBool(canShowAdsKey, value);
            store.flush();
        } catch (const std::exception& e) {
            trace(fmt::format("cannot keep the ads switch: {}", e.what()));
        }
    } else {
        trace("the remote configuration could not be fetched; the stored switch stands");
    }
    // Dispatched after the store is flushed, so that a listener calling canShowAds reads the new
    // value.
    if (fetchEngine) fetchEngine->dispatch(valueFetched);
}

bool FBRemoteConfig::canShowAds()
{
    try {
        auto store = platform::NamedStore::open(storeDir(), userDetails);
        return store.getBool(canShowAdsKey).value_or(false);
    } catch (const std::exception& e) {
        trace(fmt::format("{}: {}", userDetails, e.what()));
        return false;
    }
}

}  // namespace rz::promo
