#pragma once

#include <algorithm>

#include "pickups/model/score/score_feedback_type.hpp"

namespace zarn::tubeway2 {

// Score or multiplier credit that waits for its feedback flight. The factors are those of the
// moment it was made, so a later multiplier change does not alter the credit.
struct ScoreFeedbackComponent {
    ScoreFeedbackType FeedbackType = ScoreFeedbackType::Score;
    float BaseValue = 0.0f;  // 0 for multiplier and secret-star feedback
    float AdditiveMultiplier = 0.0f;
    float MultiplicativeMultiplier = 0.0f;

    // Each factor clamped on its own, unlike the run statistics' clamped product.
    float Multiplier() const { return std::max(1.0f, AdditiveMultiplier) * std::max(1.0f, MultiplicativeMultiplier); }
    float Value() const { return BaseValue * Multiplier(); }
};

}  // namespace zarn::tubeway2
