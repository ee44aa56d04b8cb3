#pragma once

#include "services/model/i_bootstrap_analytics.hpp"

namespace zarn::tubeway2 {

// Reports nowhere: what start-up gets until the analytics subsystem installs its factory.
class NullBootstrapAnalytics final : public IBootstrapAnalytics {
public:
    void ReportBootstrapStarted(std::string_view rootId) override;
    void ReportBootstrapStep(const BootstrapStepInfo& step, std::string_view rootId, plat::Duration total) override;
    void ReportBootstrapEnd(std::string_view rootId, plat::Duration time) override;
};

}  // namespace zarn::tubeway2
