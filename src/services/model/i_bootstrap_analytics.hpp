#pragma once

#include <string_view>

#include "platform/base/time.hpp"
#include "services/model/bootstrap_step_info.hpp"

namespace zarn::tubeway2 {

// Start-up timings for analytics. Called on the main thread while the start-up tree runs.
class IBootstrapAnalytics {
public:
    virtual ~IBootstrapAnalytics() = default;

    virtual void ReportBootstrapStarted(std::string_view rootId) = 0;
    // total: the non-user-input time of the run up to and including this item.
    virtual void ReportBootstrapStep(const BootstrapStepInfo& step, std::string_view rootId, plat::Duration total) = 0;
    // time: the whole run's non-user-input time.
    virtual void ReportBootstrapEnd(std::string_view rootId, plat::Duration time) = 0;
};

}  // namespace zarn::tubeway2
