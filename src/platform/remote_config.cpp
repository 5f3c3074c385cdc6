/*
 * Fetches a JSON object of flags through Http and answers lookups from it, then from the defaults,
 * then with false. fetchAndActivate() only starts the request; its answer is handled later, inside
 * the Http's poll(). The Http must outlive this object, which cancels its pending request through
 * it.
 */
#include "platform/remote_config.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "platform/url.h"

namespace rz::platform {

HttpRemoteConfig::HttpRemoteConfig(Http& http, std::string url) : http_(http), url_(std::move(url))
{}

HttpRemoteConfig::~HttpRemoteConfig()
{
    // The handler captures `this`, so it must not run once the object is gone.
    if (request_) http_.cancel(request_);
}

void HttpRemoteConfig::setDefaults(std::map<std::string, bool> defaults)
{
    defaults_ = std::move(defaults);
}

void HttpRemoteConfig::fetchAndActivate(std::function<void(bool ok)> done)
{
    // A newer fetch replaces the pending one, whose `done` is then never called.
    if (request_) http_.cancel(request_);
    HttpRequest req;
    req.url = url_;
    req.maxBytes = 64 << 10;
    req.timeoutSeconds = 30;
    req.allowRedirect = [](std::string_view to) { return fetchableUrl(to); };
    request_ = http_.get(std::move(req), {.onDone = [this, done = std::move(done)](HttpResult r) {
                             // Cleared before `done` runs, so that a fetch started from there
                             // keeps its own id.
                             request_ = 0;
                             bool ok = false;
                             if (r.ok()) {
                                 // Malformed text gives a discarded value instead of throwing, and
                                 // that is not an object either.
                                 auto doc = nlohmann::json::parse(r.body, nullptr,
                                                                  /*allow_exceptions=*/false);
                                 if (doc.is_object()) {
                                     std::map<std::string, bool> values;
                                     for (const auto& [key, value] : doc.items()) {
                                         // From {"a": true, "b": 1} only "a" is kept; "b" falls
                                         // back to its default.
                                         if (value.is_boolean()) values[key] = value.get<bool>();
                                     }
                                     // Replaced whole, not merged: a flag the new document lacks
                                     // returns to its default. A failed fetch leaves the earlier
                                     // values active.
                                     active_ = std::move(values);
                                     ok = true;
                                 } else {
                                     spdlog::debug("remote config {}: not a JSON object", url_);
                                 }
                             } else {
                                 spdlog::debug("remote config {}: {} {}", url_, r.status, r.error);
                             }
                             if (done) done(ok);
                         }});
}

bool HttpRemoteConfig::getBoolean(const std::string& key) const
{
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return false;
}

}  // namespace rz::platform
