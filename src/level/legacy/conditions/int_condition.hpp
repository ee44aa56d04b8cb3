#pragma once

#include <cstdint>

#include "level/legacy/conditions/numeric_condition.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/wrapping_add.hpp"

namespace zarn::gamecore {

// The comparison over IntData records; the reference's sum wraps at the int limits.
class IntCondition : public NumericCondition<IntData, std::int32_t, &WrappingAdd> {};

}  // namespace zarn::gamecore
