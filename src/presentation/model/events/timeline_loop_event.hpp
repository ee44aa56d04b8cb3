#pragma once

#include <cstdint>

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

enum class TimelineLoopType : std::int32_t { Start = 0, Loop = 1, SkipToEnd = 2 };

// Timeline bus: make the loop with this id active (Start), send the timelines in it back to its
// start (Loop), or move them past it (SkipToEnd).
struct TimelineLoopEvent {
    common::DataTag Id{};
    TimelineLoopType Type = TimelineLoopType::Start;
};

}  // namespace zarn::tubeway2
