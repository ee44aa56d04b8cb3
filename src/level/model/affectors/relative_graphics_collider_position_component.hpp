#pragma once

#include "core/utils/axis.hpp"
#include "level/model/affectors/relative_graphics_collider_position_transform_type.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
class Collider;
}

namespace zarn::tubeway2 {

// Drives one piece's graphics along an axis as the player approaches; going away puts the
// graphics and the collider back where they were authored.
struct RelativeGraphicsColliderPositionComponent {
    RelativeGraphicsColliderPositionTransformType TransformType = RelativeGraphicsColliderPositionTransformType::Player;
    tubeway2::Axis Axis = tubeway2::Axis::X;
    float Speed = 0.0f;
    // Where the affector's first piece stood; every piece moves with it as one body.
    float InitialWorldPositionZ = 0.0f;
    plat::Vec3 InitialLocalPosition{0.0f};
    plat::Handle<plat::Transform> Transform;
    // The graphics stay where they were last set.
    bool Cancelled = false;
    plat::Handle<plat::Collider> Collider;
    plat::Vec3 InitialColliderScale{0.0f};
    plat::Vec3 InitialColliderLocalPosition{0.0f};

    void Setup(RelativeGraphicsColliderPositionTransformType transformType, tubeway2::Axis axis,
               plat::Handle<plat::Transform> transform, plat::Handle<plat::Collider> collider, float speed,
               float initialWorldPositionZ, const plat::Vec3& initialLocalPosition,
               const plat::Vec3& initialColliderScale, const plat::Vec3& initialColliderLocalPosition);
    void AutoReset();
};

}  // namespace zarn::tubeway2
