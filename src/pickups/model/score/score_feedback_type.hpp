#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// What a feedback entity credits when its flight completes, and where the run screen flies it.
enum class ScoreFeedbackType : std::int32_t { Score = 0, Multiplier = 1, SecretStar = 2 };

}  // namespace zarn::tubeway2
