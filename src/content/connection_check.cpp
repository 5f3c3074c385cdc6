#include "content/connection_check.h"

#include <spdlog/spdlog.h>

namespace rz::content {

ConnectionCheck::ConnectionCheck(platform::Http& http, std::array<std::string, 3> sites,
                                 double timeoutSeconds)
    : http_(http), sites_(std::move(sites)), timeout_(timeoutSeconds)
{}

ConnectionCheck::~ConnectionCheck()
{
    stop();
}

void ConnectionCheck::CheckConnection(std::function<void(bool)> done)
{
    stop();
    done_ = std::move(done);
    probe();
}

void ConnectionCheck::stop()
{
    if (monitor_) http_.cancel(monitor_);
    monitor_ = 0;
    done_ = nullptr;
}

void ConnectionCheck::probe()
{
    platform::HttpRequest req;
    req.url = sites_[size_t(serverfornetcheck - 1)];
    req.maxBytes = 1u << 20;
    req.timeoutSeconds = timeout_;
    req.stallSeconds = timeout_;
    // A site may send us to its own front page; any answer there still proves the way out.
    req.allowRedirect = [](std::string_view) { return true; };
    monitor_ =
        http_.get(std::move(req), {.onDone = [this](platform::HttpResult r) { checkStatus(r); }});
}

void ConnectionCheck::checkStatus(const platform::HttpResult& r)
{
    monitor_ = 0;
    // A page too large for us still arrived: the site is there.
    bool available = r.ok() || r.outcome == platform::HttpResult::Outcome::TooLarge;
    if (!available && serverfornetcheck < 3) {
        ++serverfornetcheck;
        return probe();
    }
    if (!available) spdlog::info("no connection: {}", r.error);
    auto done = std::exchange(done_, nullptr);
    if (done) done(available);
}

}  // namespace rz::content
