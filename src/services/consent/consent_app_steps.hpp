#pragma once

#include <cstdint>
#include <string>

namespace zarn::tubeway2 {

// The consent steps' "app_step" events, each of 3 steps. The age and data steps write
// "step_no", "steps", "type", "sub_type"; the ads step and screen "type", "sub_type", "step_no",
// "steps".
void PostAgeConsentStep(std::string subType, std::int32_t stepNo);
void PostDataConsentStep(std::string subType, std::int32_t stepNo);
void PostAdsConsentStep(std::string subType, std::int32_t stepNo);

}  // namespace zarn::tubeway2
