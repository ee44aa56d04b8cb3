#pragma once

#include <cstdint>
#include <string>

namespace zarn::tubeway2 {

// The in-game systems' "app_step": the keys "type", "sub_type", "step_no", "steps" and
// "total_ms" (always 0), in that order.
void PostInGameAppStep(std::string type, std::string subType, std::int32_t stepNo, std::int32_t steps);

}  // namespace zarn::tubeway2
