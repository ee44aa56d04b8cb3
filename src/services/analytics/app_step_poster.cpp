/*
 * Fills one parameter set from the caller's values and posts it. The setters run in the order the
 * keys are to have, so keep that order.
 */
#include "services/analytics/app_step_poster.hpp"

#include <utility>

#include "services/model/analytics_post_event_helper.hpp"

namespace zarn::tubeway2 {

void PostInGameAppStep(std::string type, std::string subType, std::int32_t stepNo, std::int32_t steps) {
    AppStepParameters parameters;
    parameters.Type(std::move(type));
    parameters.SubType(std::move(subType));
    parameters.StepNo(stepNo);
    parameters.Steps(steps);
    parameters.TotalMs(0);
    AnalyticsPostEventHelper::PostAppStepEvent(parameters);
}

}  // namespace zarn::tubeway2
