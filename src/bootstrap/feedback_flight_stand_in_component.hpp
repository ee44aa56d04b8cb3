#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// A feedback entity's flight as the completer stand-in counts it.
struct FeedbackFlightStandInComponent {
    std::int32_t FramesLeft = 0;
};

}  // namespace zarn::tubeway2
