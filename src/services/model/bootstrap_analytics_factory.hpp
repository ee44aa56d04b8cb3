#pragma once

#include <functional>
#include <memory>

#include "services/model/i_bootstrap_analytics.hpp"

namespace zarn::tubeway2 {

// Where start-up gets its analytics from. The analytics subsystem is built above start-up, so
// the composition root installs its factory here; until then every caller gets the null one.
// Thread-safe.
class BootstrapAnalyticsFactory {
public:
    using Function = std::function<std::shared_ptr<IBootstrapAnalytics>(bool logsEnabled)>;

    // Returns the factory it replaces (empty when none was set); an empty one puts the null
    // analytics back.
    static Function Set(Function factory);

    // Never null: no factory, or a factory that returns none, gives a NullBootstrapAnalytics.
    // A factory that throws lets the failure through to the caller.
    static std::shared_ptr<IBootstrapAnalytics> Create(bool logsEnabled);
};

}  // namespace zarn::tubeway2
