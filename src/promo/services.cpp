/*
 * Holds the one connection between the promotion code and its outside services, and drives those
 * that need polling. connect stores the services and starts a timer; each round polls them and
 * then stops the timer if nothing is left to wait for. New work starts it again through the hooks
 * that connect installs and disconnect removes. The other functions look up the same shared
 * connection on each call, so they follow whatever is connected at that moment.
 */
#include "promo/services.h"

#include <spdlog/spdlog.h>

#include "platform/ads.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/url.h"
#include "promo/ads.h"
#include "promo/more_apps.h"

namespace rz::promo {

namespace {

// The network and the advert service are moved on this often, in engine time.
constexpr Millis pollEvery = 20;

struct Connection
{
    Engine* engine = nullptr;
    Services services;
    std::unique_ptr<Owner> owner;
    // Runs only while a transfer or a notice waits, so that a still screen is not woken for them.
    Timer poller;
    bool asked = false;  // work came in since the poll began
};

Connection& connection()
{
    static Connection c;
    return c;
}

void wantPoll()
{
    Connection& c = connection();
    // Set even while the timer runs: a poll may itself bring in new work, and this mark keeps that
    // round from stopping the timer.
    c.asked = true;
    c.poller.start();
}

}  // namespace

void connect(Engine& engine, Services s)
{
    // The earlier connection's hooks and users are released while its service pointers are still
    // in place.
    disconnect();
    Connection& c = connection();
    c.engine = &engine;
    c.services = std::move(s);
    c.owner = std::make_unique<Owner>();
    c.poller = engine.timer(*c.owner, pollEvery, 0, [] {
        Connection& now = connection();
        // Cleared before the polls, so that after them it tells only of work that came in
        // meanwhile. networkBusy looks at transfers alone, so a queued advert notice keeps the
        // timer going through this mark.
        now.asked = false;
        if (now.services.http) now.services.http->poll();
        if (now.services.ads) now.services.ads->poll();
        if (!now.asked && !networkBusy()) now.poller.stop();
    });
    if (c.services.http) c.services.http->onTransferAdded(wantPoll);
    if (c.services.ads) c.services.ads->onNoticeQueued(wantPoll);
    c.poller.start();
}

void disconnect()
{
    // What holds on to the services goes with them.
    AdsHandler::reset();
    MoreApps::reset();
    Connection& c = connection();
    c.owner.reset();
    c.poller = Timer{};
    // The hooks are taken out before the pointers are dropped below, or the services would go on
    // calling wantPoll.
    if (c.services.http) c.services.http->onTransferAdded({});
    if (c.services.ads) c.services.ads->onNoticeQueued({});
    c.services = Services{};
    c.engine = nullptr;
}

const Services& services()
{
    return connection().services;
}

Engine* engine()
{
    return connection().engine;
}

bool networkBusy()
{
    const Services& s = services();
    return s.http && s.http->active() > 0;
}

std::filesystem::path storageDir()
{
    Engine* e = engine();
    return e ? e->storageDir() : std::filesystem::path();
}

std::filesystem::path storeDir()
{
    const Services& s = services();
    return s.storeDir.empty() ? storageDir() : s.storeDir;
}

void setStoreDir(std::filesystem::path dir)
{
    // Kept in the connected services, so disconnect forgets it and connect replaces it.
    connection().services.storeDir = std::move(dir);
}

bool isWebOrStoreLink(std::string_view url)
{
    auto parts = platform::parseUrl(url);
    // Both checks must pass before the scheme is compared with the four allowed ones; a "file"
    // address, for example, is refused here or below.
    if (!parts || !platform::openableUrl(url)) return false;
    return parts->scheme == "https" || parts->scheme == "http" || parts->scheme == "market" ||
           parts->scheme == "amzn";
}

bool openLink(std::string_view url, std::string_view windowName)
{
    if (!isWebOrStoreLink(url)) {
        trace(fmt::format("refused to open {:?}", std::string(url)));
        return false;
    }
    platform::Device* device = services().device;
    if (!device) {
        trace("no device to open a link with");
        return false;
    }
    return device->openUrl(url, windowName);
}

void fitHeight(const Clip& c, double h)
{
    const double now = c.height();
    // Written as a negation so that NaN is turned away along with zero and negative heights,
    // before the division.
    if (!(now > 0)) return;
    // The factor multiplies the present scale: a clip 200 high at scale 1.5, fitted to 100, gets k
    // = 0.5 and scale 0.75.
    const double k = h / now;
    c.setScaleX(c.scaleX() * k);
    c.setScaleY(c.scaleY() * k);
}

void trace(std::string_view what)
{
    spdlog::debug("promo: {}", what);
}

}  // namespace rz::promo
