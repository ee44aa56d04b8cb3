/*
 * Ignores the start, step and end reports; having no state, it accepts them in any order.
 */
#include "services/model/null_bootstrap_analytics.hpp"

namespace zarn::tubeway2 {

void NullBootstrapAnalytics::ReportBootstrapStarted(std::string_view) {}

void NullBootstrapAnalytics::ReportBootstrapStep(const BootstrapStepInfo&, std::string_view, plat::Duration) {}

void NullBootstrapAnalytics::ReportBootstrapEnd(std::string_view, plat::Duration) {}

}  // namespace zarn::tubeway2
