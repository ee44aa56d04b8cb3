#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Feedback of a collected power-up; it carries no score.
struct PowerupFeedbackComponent {
    common::DataTag PowerupTag{};
};

}  // namespace zarn::tubeway2
