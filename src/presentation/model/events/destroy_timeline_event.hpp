#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Timeline bus: stop and destroy the tagged timeline.
struct DestroyTimelineEvent {
    common::DataTag DataTag{};
};

}  // namespace zarn::tubeway2
