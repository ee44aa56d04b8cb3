#pragma once

#include <cstdint>

#include "ui/model/events/context.hpp"

namespace zarn::tubeway2 {

// Opens the dasher unlock screen for the dasher whose tag id is Value.
class DasherUnlockContext final : public Context {
public:
    std::int32_t Value = 0;
};

}  // namespace zarn::tubeway2
