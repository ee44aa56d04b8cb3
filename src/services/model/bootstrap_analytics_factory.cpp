/*
 * Keeps one process-wide factory behind a mutex and builds an analytics object from it on request.
 * Set affects later Create calls only; objects already handed out stay as they are.
 */
#include "services/model/bootstrap_analytics_factory.hpp"

#include <mutex>
#include <utility>

#include "services/model/null_bootstrap_analytics.hpp"

namespace zarn::tubeway2 {
namespace {

struct Slot {
    std::mutex mutex;
    BootstrapAnalyticsFactory::Function factory;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

BootstrapAnalyticsFactory::Function BootstrapAnalyticsFactory::Set(Function factory) {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    // The old factory leaves through the return value, so whatever it captured is not destroyed
    // under the lock.
    return std::exchange(slot.factory, std::move(factory));
}

std::shared_ptr<IBootstrapAnalytics> BootstrapAnalyticsFactory::Create(bool logsEnabled) {
    // A copy, so that a Set during the call cannot destroy the function while it runs.
    Function factory;
    {
        Slot& slot = TheSlot();
        std::lock_guard lock(slot.mutex);
        factory = slot.factory;
    }
    // Called outside the lock: a factory may well build things that ask for analytics again.
    std::shared_ptr<IBootstrapAnalytics> analytics = factory ? factory(logsEnabled) : nullptr;
    if (!analytics) analytics = std::make_shared<NullBootstrapAnalytics>();
    return analytics;
}

}  // namespace zarn::tubeway2
