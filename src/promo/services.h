#pragma once

// What the promotion code talks to outside the app: the network, the device, the advert,
// remote-configuration and analytics services, web views and the settings. The app hands them in
// once, before the shell starts; without them every outside service counts as absent, and each
// surface stays empty as it does offline.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/settings.h"

namespace rz::platform {
class Http;
class Device;
class AdService;
class RemoteConfig;
class Analytics;
class WebView;
}  // namespace rz::platform

namespace rz::promo {

struct Services
{
    platform::Http* http = nullptr;
    platform::Device* device = nullptr;
    platform::AdService* ads = nullptr;
    platform::RemoteConfig* remoteConfig = nullptr;
    platform::Analytics* analytics = nullptr;
    std::function<std::unique_ptr<platform::WebView>()> makeWebView;
    Settings::Promo promo;
    Settings::Ads adUnits;
    std::filesystem::path storeDir;  // the named local stores; empty: the storage folder
};

// Keeps the services for the run and moves the network and the advert service on from the
// engine's loop, so that their answers arrive between frames like every other event.
void connect(Engine& engine, Services services);
// Forgets them (the app's end, or a test's).
void disconnect();
const Services& services();
Engine* engine();

// A transfer is in flight (tests let the network settle before they move the clock).
bool networkBusy();

// The folder of the named local stores, and the top of the storage folder.
std::filesystem::path storeDir();
void setStoreDir(std::filesystem::path dir);
std::filesystem::path storageDir();

// Only web and app-store links leave the app; anything else a server sends is refused.
bool isWebOrStoreLink(std::string_view url);
bool openLink(std::string_view url, std::string_view windowName = "_blank");

// Sets the clip's height to `h`, its width following with the aspect kept.
void fitHeight(const Clip& c, double h);

// Where traces go when a service fails: the debug log only.
void trace(std::string_view what);

}  // namespace rz::promo
