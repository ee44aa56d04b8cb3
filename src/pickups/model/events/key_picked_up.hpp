#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Keys were collected.
struct KeyPickedUp {
    std::int32_t Amount = 0;
};

}  // namespace zarn::tubeway2
