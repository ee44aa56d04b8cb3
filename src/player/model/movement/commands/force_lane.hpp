#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// A move to this lane, whatever the state; a lane outside -1..1 is ignored.
struct ForceLane {
    std::int32_t Lane = 0;
};

}  // namespace zarn::tubeway2
