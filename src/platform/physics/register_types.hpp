#pragma once

namespace plat {

class TypeRegistry;

// "Collider", "BoxCollider", "SphereCollider", "CapsuleCollider", "CharacterController".
void register_physics_types(TypeRegistry& registry);

}  // namespace plat
