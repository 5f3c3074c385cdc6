/*
 * Builds the local services as members of one object and hands pointers to them to connect() for
 * the promotion code, so the object must stay alive until its destructor ends that connection.
 */
#include "promo/local_services.h"

namespace rz::promo {

LocalServices::LocalServices(Engine& engine, platform::Device& device, const Settings& settings,
                             std::filesystem::path storeDir)
    : views(engine),
      ads(views, engine.appDir() / "ads"),
      remoteConfig(http, settings.remoteConfig.url)
{
    Services s;
    s.http = &http;
    s.device = &device;
    s.ads = &ads;
    s.remoteConfig = &remoteConfig;
    s.analytics = &analytics;
    s.makeWebView = [this] {
        auto page = std::make_unique<platform::PageView>(http, views, platform::view::webPage);
        lastPage = page.get();
        return std::unique_ptr<platform::WebView>(std::move(page));
    };
    s.promo = settings.promo;
    s.adUnits = settings.ads;
    s.storeDir = std::move(storeDir);
    connect(engine, std::move(s));
}

LocalServices::~LocalServices()
{
    // Runs before the members are destroyed, so the connection ends while the objects it points to
    // still exist.
    disconnect();
}

}  // namespace rz::promo
