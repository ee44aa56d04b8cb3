/*
 * Lists all five data members of CurveTimeScaleDataComponent to the type builder, each as a name
 * and a member pointer.
 */
#include "player/model/time_scale/curve_time_scale_data_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CurveTimeScaleDataComponent::reflect(plat::TypeBuilder<CurveTimeScaleDataComponent>& t) {
    // The compiler checks the member pointer but not the string, so renaming a member leaves its
    // string as it was.
    t.field("Curve", &CurveTimeScaleDataComponent::Curve)
        .field("Duration", &CurveTimeScaleDataComponent::Duration)
        .field("TimeScaleResetGesture", &CurveTimeScaleDataComponent::TimeScaleResetGesture)
        .field("BlockOtherGestures", &CurveTimeScaleDataComponent::BlockOtherGestures)
        .field("ResetWithGesture", &CurveTimeScaleDataComponent::ResetWithGesture);
}

}  // namespace zarn::tubeway2
