/*
 * Passes events to the platform's analytics service and owns the two vocabulary tables, which init
 * creates and events and params lend out. A failure is traced and never reaches the caller.
 */
#include "promo/analytics.h"

#include <fmt/format.h>

#include <memory>

#include "platform/analytics.h"
#include "promo/services.h"

namespace rz::promo {

namespace {

std::unique_ptr<Events> eventTable;
std::unique_ptr<Params> paramTable;

}  // namespace

void FirebaseHandler::init()
{
    // The tables come before the service, so they exist even when it fails to start. Pointers from
    // events and params are null before init and stop being valid when init runs again.
    eventTable = std::make_unique<Events>();
    paramTable = std::make_unique<Params>();
    platform::Analytics* service = services().analytics;
    try {
        // A missing service and one that refuses to start share the trace below.
        if (!service || !service->start()) throw std::runtime_error("no analytics service");
        if (service->supported()) {
            for (const auto& [key, value] : service->options())
                trace(fmt::format("analytics option {} = {}", key, value));
        }
    } catch (const std::exception& e) {
        trace(fmt::format("analytics: {}", e.what()));
    }
}

void FirebaseHandler::fireEvent(std::string_view eventName,
                                const std::map<std::string, std::string>& firebaseParams)
{
    try {
        platform::Analytics* service = services().analytics;
        if (!service) throw std::runtime_error("no analytics service");
        service->logEvent(std::string(eventName), firebaseParams);
    } catch (const std::exception& e) {
        trace(fmt::format("analytics event {}: {}", eventName, e.what()));
    }
}

const Events* FirebaseHandler::events()
{
    return eventTable.get();
}

const Params* FirebaseHandler::params()
{
    return paramTable.get();
}

}  // namespace rz::promo
