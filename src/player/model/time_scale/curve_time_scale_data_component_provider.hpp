/*
 * Binds MonoProvider to CurveTimeScaleDataComponent as a concrete, final type and adds nothing of
 * its own.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "player/model/time_scale/curve_time_scale_data_component.hpp"

namespace zarn::tubeway2 {

class CurveTimeScaleDataComponentProvider final : public MonoProvider<CurveTimeScaleDataComponent> {};

}  // namespace zarn::tubeway2
