/*
 * Registers the collider component types under fixed string names; the four shape classes each
 * pass Collider as a second type argument, so a shape class added here should follow the same
 * pattern to match them.
 */
#include "platform/physics/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace plat {

void register_physics_types(TypeRegistry& registry) {
    registry.component<Collider>("Collider");
    registry.component<BoxCollider, Collider>("BoxCollider");
    registry.component<SphereCollider, Collider>("SphereCollider");
    registry.component<CapsuleCollider, Collider>("CapsuleCollider");
    registry.component<CharacterController, Collider>("CharacterController");
}

}  // namespace plat
