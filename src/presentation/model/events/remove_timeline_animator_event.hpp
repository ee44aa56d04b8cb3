#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Timeline bus: forget the animator registered under the tag.
struct RemoveTimelineAnimatorEvent {
    common::DataTag Tag{};
};

}  // namespace zarn::tubeway2
