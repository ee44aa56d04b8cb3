/*
 * Describes the pull component to the type registry. The four fields of a running pull are marked
 * NotAuthored, which leaves Speed and ColliderTransform as the two values that content supplies.
 */
#include "pickups/model/magnet/magnetizable_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void MagnetizableComponent::reflect(plat::TypeBuilder<MagnetizableComponent>& t) {
    t.field("Magnetized", &MagnetizableComponent::Magnetized, plat::NotAuthored)
        .field("T", &MagnetizableComponent::T, plat::NotAuthored)
        .field("StartPosition", &MagnetizableComponent::StartPosition, plat::NotAuthored)
        .field("Duration", &MagnetizableComponent::Duration, plat::NotAuthored)
        .field("Speed", &MagnetizableComponent::Speed)
        .field("ColliderTransform", &MagnetizableComponent::ColliderTransform);
}

}  // namespace zarn::tubeway2
