/*
 * Moves a pickup from where it was caught to a target that may itself be moving. Catching, by
 * radius or by force, stores the start position and a duration; Update then advances T from 0 to
 * 1, and Finished reads it. All state lives in the component, so the functions can be called for
 * any number of pickups.
 */
#include "pickups/magnet/magnetizable_exntension.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "level/model/affectors/relative_graphics_collider_position_child_data.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::tubeway2::MagnetizableExntension {

namespace {

// The pull ends with the collider, not the pickup's root, on the target.
plat::Vec3 ColliderOffset(const MagnetizableComponent& component) {
    // Only the local z counts; without a collider the offset is zero and the root itself is aimed
    // at the target.
    const plat::Transform* collider = component.ColliderTransform.try_get();
    return plat::Vec3(0.0f, 0.0f, collider ? collider->local_position().z : 0.0f);
}

// Distance over speed, so Speed must not be zero: 6 units at 12 per second take 0.5 seconds.
float PullDuration(const MagnetizableComponent& component, const plat::Transform& target, const plat::Transform& self) {
    return glm::length(target.position() - self.position() - ColliderOffset(component)) / component.Speed;
}

// A pickup that an affector drives leaves it once its collider has caught up with its graphics.
void CancelAffector(plat::Transform& self) {
    auto* child = self.owner().get_component<RelativeGraphicsColliderPositionChildData>();
    if (!child) return;
    const plat::Collider* collider = child->Collider();
    const plat::Transform* graphics = child->Transform();
    if (!collider || !graphics) return;
    if (collider->transform().position().z >= graphics->position().z) child->AffectorCancelled.invoke(child);
}

}  // namespace

bool IsMagnetized(MagnetizableComponent& component, const plat::Transform& target, plat::Transform& self, float radius,
                  bool findNew) {
    if (component.Magnetized) return true;
    if (!findNew) return false;
    const plat::Transform* collider = component.ColliderTransform.try_get();
    const plat::Vec3 offset = target.position() - (collider ? collider->position() : self.position());
    // Squared lengths avoid a square root: at radius 5, a distance of 4 passes as 16 <= 25.
    component.Magnetized = glm::dot(offset, offset) <= radius * radius;
    if (!component.Magnetized) return false;
    // Comes before the start position is read, so the path begins wherever the pickup stands after
    // the cancellation.
    CancelAffector(self);
    component.StartPosition = self.position();
    component.Duration = PullDuration(component, target, self);
    return true;
}

void Update(MagnetizableComponent& component, const plat::Transform& target, plat::Transform& self, float deltaTime) {
    if (!component.Magnetized || !(component.T < 1.0f)) return;
    component.T += deltaTime / component.Duration;
    // Squaring makes the pull start slowly: at T 0.5 a quarter of the path is covered. The clamp
    // stops a last step to, say, 1.2 from overshooting.
    const float eased = std::clamp(component.T * component.T, 0.0f, 1.0f);
    // Recomputed on each call, so the pickup still meets a target that has moved. The duration
    // stays as set at the catch, so the real speed varies.
    const plat::Vec3 destination = target.position() - ColliderOffset(component);
    self.set_position(component.StartPosition + (destination - component.StartPosition) * eased);
}

// Unlike IsMagnetized it resets T, so a pickup caught before starts its pull afresh, and it leaves
// any affector alone.
void SetMagnetized(MagnetizableComponent& component, const plat::Transform& target, const plat::Transform& self,
                   float speed) {
    component.Magnetized = true;
    component.Speed = speed;
    component.StartPosition = self.position();
    component.T = 0.0f;
    component.Duration = PullDuration(component, target, self);
}

bool Finished(const MagnetizableComponent& component) { return component.T >= 1.0f; }

}  // namespace zarn::tubeway2::MagnetizableExntension
