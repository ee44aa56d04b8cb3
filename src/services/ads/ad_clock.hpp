#pragma once

#include <cstdint>

#include "platform/base/time.hpp"

namespace zarn::ads {

// The time the ads framework measures in: the running engine's (virtual in tests), else real.
const plat::Clock& AdClock();

// A small number for the current thread, for log lines that say where a report came from.
std::int32_t CurrentThreadNumber();

}  // namespace zarn::ads
