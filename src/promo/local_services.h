#pragma once

// The local forms of every outside service, put together: what the desktop app and the tests
// connect when no real advert, configuration or analytics service is there.

#include <memory>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/remote_config.h"
#include "platform/web_view.h"
#include "promo/services.h"
#include "promo/stage_views.h"

namespace rz::promo {

struct LocalServices
{
    // The adverts' pictures lie in the app folder's "ads/".
    LocalServices(Engine& engine, platform::Device& device, const Settings& settings,
                  std::filesystem::path storeDir = {});
    ~LocalServices();

    platform::Http http;
    StageViews views;
    platform::LocalAdService ads;
    platform::HttpRemoteConfig remoteConfig;
    platform::SilentAnalytics analytics;
    platform::PageView* lastPage = nullptr;  // the web view made last, for tests
};

}  // namespace rz::promo
