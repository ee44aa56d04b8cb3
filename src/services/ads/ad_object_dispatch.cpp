#include "services/ads/ad_object_dispatch.hpp"

#include <exception>

#include "services/ads/ad_dispatcher.hpp"
#include "services/ads/ad_request_manager.hpp"

namespace zarn::ads {

std::shared_ptr<AdDispatcher> CurrentAdDispatcher() {
    AdRequestManager* manager = AdRequestManager::Instance();
    return manager ? manager->Dispatcher : nullptr;
}

void EnqueueOnAdDispatcher(AdDispatcher* dispatcher, const common::Log& logger, std::function<void()> action) {
    if (!dispatcher) {
        logger.Error("An ad's listener call was dropped: the ad was made without an initialized AdRequestManager.");
        return;
    }
    // A provider's reporting thread must not be unwound by the full queue; the error says
    // which call went.
    try {
        dispatcher->Enqueue(std::move(action));
    } catch (...) {
        logger.Exception(std::current_exception());
    }
}

}  // namespace zarn::ads
