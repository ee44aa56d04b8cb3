/*
 * Holds what is needed to move one piece and to undo that move. Setup() records the handles, the
 * motion settings and the authored placement; AutoReset() later writes that placement back. The
 * initial values must therefore be the authored ones, read before the graphics or collider are
 * changed.
 */
#include "level/model/affectors/relative_graphics_collider_position_component.hpp"

#include <utility>

#include "platform/physics/collider.hpp"

namespace zarn::tubeway2 {

void RelativeGraphicsColliderPositionComponent::Setup(RelativeGraphicsColliderPositionTransformType transformType,
                                                      tubeway2::Axis axis, plat::Handle<plat::Transform> transform,
                                                      plat::Handle<plat::Collider> collider, float speed,
                                                      float initialWorldPositionZ,
                                                      const plat::Vec3& initialLocalPosition,
                                                      const plat::Vec3& initialColliderScale,
                                                      const plat::Vec3& initialColliderLocalPosition) {
    TransformType = transformType;
    Axis = axis;
    Transform = std::move(transform);
    Collider = std::move(collider);
    Speed = speed;
    InitialWorldPositionZ = initialWorldPositionZ;
    InitialLocalPosition = initialLocalPosition;
    InitialColliderScale = initialColliderScale;
    InitialColliderLocalPosition = initialColliderLocalPosition;
    // A component cancelled in earlier use starts out uncancelled when it is set up again.
    Cancelled = false;
}

void RelativeGraphicsColliderPositionComponent::AutoReset() {
    plat::Transform* graphics = Transform.try_get();
    plat::Collider* collider = Collider.try_get();
    // Both objects must still exist; if either is gone, neither is restored.
    if (!graphics || !collider) return;
    // These are local values, so the piece returns to its place under its parent wherever that
    // parent now stands.
    graphics->set_local_position(InitialLocalPosition);
    collider->transform().set_local_scale(InitialColliderScale);
    collider->transform().set_local_position(InitialColliderLocalPosition);
}

}  // namespace zarn::tubeway2
