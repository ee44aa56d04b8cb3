/*
 * Fills the parameters of the consent steps' analytics events and hands them to the post helper.
 * Age and data events go through one shared builder, while the ads event fills its own because its
 * fields are written in another order.
 */
#include "services/consent/consent_app_steps.hpp"

#include <utility>

#include "services/model/analytics_post_event_helper.hpp"

namespace zarn::tubeway2 {

namespace {

// Sent as the total with each event, so step 2 reads as 2 of 3.
constexpr std::int32_t kSteps = 3;

void PostNumbersFirst(std::string type, std::string subType, std::int32_t stepNo) {
    AppStepParameters parameters;
    parameters.StepNo(stepNo);
    parameters.Steps(kSteps);
    parameters.Type(std::move(type));
    parameters.SubType(std::move(subType));
    AnalyticsPostEventHelper::PostAppStepEvent(parameters);
}

}  // namespace

void PostAgeConsentStep(std::string subType, std::int32_t stepNo) {
    PostNumbersFirst("age_gate", std::move(subType), stepNo);
}

void PostDataConsentStep(std::string subType, std::int32_t stepNo) {
    PostNumbersFirst("data_handling", std::move(subType), stepNo);
}

// The setter order is the difference from PostNumbersFirst; merging the two would reorder the
// fields.
void PostAdsConsentStep(std::string subType, std::int32_t stepNo) {
    AppStepParameters parameters;
    parameters.Type("advertising_consent");
    parameters.SubType(std::move(subType));
    parameters.StepNo(stepNo);
    parameters.Steps(kSteps);
    AnalyticsPostEventHelper::PostAppStepEvent(parameters);
}

}  // namespace zarn::tubeway2
