#include "presentation/model/animation/attach_point.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/animation/rig_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void AttachPoint::reflect(plat::TypeBuilder<AttachPoint>& t) {
    t.field("ReferenceTag", &AttachPoint::ReferenceTag)
        .field("Transform", &AttachPoint::Transform)
        .field("LockedTransform", &AttachPoint::LockedTransform)
        .field("AnchorToLane", &AttachPoint::AnchorToLane)
        .field("LockX", &AttachPoint::LockX)
        .field("LaneAnchor", &AttachPoint::LaneAnchor)
        .field("FollowY", &AttachPoint::FollowY)
        .field("LockRotation", &AttachPoint::LockRotation)
        .field("Offset", &AttachPoint::Offset)
        .field("Rotation", &AttachPoint::Rotation);
}

plat::Transform* AttachPointsComponent::GetAttachPoint(common::DataTag tag) const {
    for (const AttachPoint& point : _attachPoints)
        if (point.ReferenceTag == tag) return point.Transform.try_get();
    return nullptr;
}

void AttachPointsComponent::reflect(plat::TypeBuilder<AttachPointsComponent>& t) {
    t.field("_attachPoints", &AttachPointsComponent::_attachPoints);
}

plat::Transform* RigComponent::GetAttachPoint(common::DataTag tag) const {
    const AttachPointsComponent* points = _attachPointsComponent.try_get();
    return points ? points->GetAttachPoint(tag) : nullptr;
}

void RigComponent::reflect(plat::TypeBuilder<RigComponent>& t) {
    t.field("_animator", &RigComponent::_animator)
        .field("_attachPointsComponent", &RigComponent::_attachPointsComponent);
}

}  // namespace zarn::tubeway2
