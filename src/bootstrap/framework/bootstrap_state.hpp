#pragma once

#include <cstdint>
#include <string_view>

namespace zarn::tubeway2 {

// Every start-up node goes Pending -> Completed or Pending -> Failed; a node that never
// started stays Pending.
enum class BootstrapState : std::int32_t {
    Pending = 0,
    Completed = 1,
    Failed = 2,
};

std::string_view enum_name(BootstrapState state);

}  // namespace zarn::tubeway2
