#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// A board ride starts for the entity.
struct ActivateBoardEvent {
    std::int32_t Entity = 0;
};

}  // namespace zarn::tubeway2
