#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// A stretch of a timeline between a loop start and a loop end marker, in seconds.
struct TimelineLoop {
    std::int32_t Id = 0;  // the loop tag's value
    double StartTime = 0.0;
    double EndTime = 0.0;
};

}  // namespace zarn::tubeway2
