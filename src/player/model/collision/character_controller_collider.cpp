/*
 * Answers shape questions from the character controller, looked up through a cached handle.
 */
#include "player/model/collision/character_controller_collider.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/physics/character_controller.hpp"

namespace zarn::tubeway2 {

// Fills the cache early; a controller not found yet is looked up again by the next query.
void CharacterControllerCollider::awake() { Controller(); }

plat::CharacterController* CharacterControllerCollider::Controller() const {
    // A handle that no longer resolves falls through to a new lookup, so callers must still handle
    // null.
    if (plat::CharacterController* controller = _characterController.try_get()) return controller;
    _characterController = get_component<plat::CharacterController>();
    return _characterController.try_get();
}

float CharacterControllerCollider::Height() const {
    // Read on each call, so a resized controller shows at once.
    const plat::CharacterController* controller = Controller();
    return controller ? controller->height() : 0.0f;
}

plat::Vec3 CharacterControllerCollider::Center() const {
    const plat::CharacterController* controller = Controller();
    return controller ? controller->center() : plat::Vec3(0.0f);
}

void CharacterControllerCollider::reflect(plat::TypeBuilder<CharacterControllerCollider>& t) {
    t.field("_bottomSafeHeight", &CharacterControllerCollider::_bottomSafeHeight);
}

}  // namespace zarn::tubeway2
