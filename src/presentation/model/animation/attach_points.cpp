/*
 * Finds and drives attach points. start moves lane-anchored points directly under the hierarchy's
 * root, update places them on their lane and applies the x lock, and on_destroy removes their
 * objects, since after the move they may no longer lie below this component's object. A rig passes
 * its lookups on to its attach points component.
 */
#include "presentation/model/animation/attach_point.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/animation/rig_component.hpp"

#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/movement/lanes.hpp"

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
    // The first match ends the search, even when its transform no longer resolves and null is
    // returned.
    for (const AttachPoint& point : _attachPoints)
        if (point.ReferenceTag == tag) return point.Transform.try_get();
    return nullptr;
}

void AttachPointsComponent::start() {
    plat::Transform& top = transform().root();
    for (const AttachPoint& point : _attachPoints) {
        if (!point.AnchorToLane) continue;
        plat::Transform* anchored = point.Transform.try_get();
        // A point that is itself the root is skipped, as it cannot become its own child.
        if (!anchored || anchored == &top) continue;
        anchored->set_parent(&top, false);
        anchored->set_local_position(point.Offset);
        anchored->set_local_rotation(plat::quat_from_euler(point.Rotation));
    }
}

void AttachPointsComponent::update() {
    for (const AttachPoint& point : _attachPoints) {
        plat::Transform* t = point.Transform.try_get();
        if (!t) continue;
        if (point.AnchorToLane) {
            const plat::Transform* parent = t->parent();
            // After start the parent is the hierarchy's root, whose height FollowY takes; a point
            // without a parent is put at 0.
            const float y = point.FollowY && parent ? parent->position().y : 0.0f;
            t->set_position(plat::Vec3(Lanes::Center(point.LaneAnchor), y, t->position().z));
            if (point.LockRotation) t->set_rotation(plat::quat_from_euler(point.Rotation));
        }
        // Runs after the lane anchor, so with both flags set the locked x replaces the lane's.
        const plat::Transform* locked = point.LockX ? point.LockedTransform.try_get() : nullptr;
        if (locked) {
            plat::Vec3 p = t->position();
            p.x = locked->position().x;
            t->set_position(p);
            // The world x is written first so that local_position gives its equivalent under the
            // parent; local y and z are then cleared, which also replaces a height set by the lane
            // anchor.
            t->set_local_position(plat::Vec3(t->local_position().x, 0.0f, 0.0f));
        }
    }
}

void AttachPointsComponent::on_destroy() {
    // Points that are not anchored are left alone, and an object already marked for destruction is
    // not destroyed again.
    for (const AttachPoint& point : _attachPoints)
        if (plat::Transform* t = point.AnchorToLane ? point.Transform.try_get() : nullptr)
            if (!t->owner().is_destroy_pending()) t->owner().destroy();
}

void AttachPointsComponent::reflect(plat::TypeBuilder<AttachPointsComponent>& t) {
    t.field("_attachPoints", &AttachPointsComponent::_attachPoints);
}

plat::Transform* RigComponent::GetAttachPoint(common::DataTag tag) const {
    const AttachPointsComponent* points = _attachPointsComponent.try_get();
    // Null means either no component or no point found for the tag.
    return points ? points->GetAttachPoint(tag) : nullptr;
}

void RigComponent::reflect(plat::TypeBuilder<RigComponent>& t) {
    t.field("_animator", &RigComponent::_animator)
        .field("_attachPointsComponent", &RigComponent::_attachPointsComponent);
}

}  // namespace zarn::tubeway2
