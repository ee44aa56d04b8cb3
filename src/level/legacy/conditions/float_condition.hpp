#pragma once

#include "level/legacy/conditions/numeric_condition.hpp"
#include "level/legacy/data/data_kinds.hpp"

namespace zarn::gamecore {

constexpr float AddFloats(float a, float b) { return a + b; }

// The comparison over FloatData records.
class FloatCondition : public NumericCondition<FloatData, float, &AddFloats> {};

}  // namespace zarn::gamecore
