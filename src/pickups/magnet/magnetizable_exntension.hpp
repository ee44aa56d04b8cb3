#pragma once

#include "pickups/model/magnet/magnetizable_component.hpp"

namespace plat {
class Transform;
}

namespace zarn::tubeway2::MagnetizableExntension {

// Whether the pickup is being pulled. A caught pickup stays caught; with findNew a free one is
// caught when its collider is within radius of the target, and its pull starts from here.
bool IsMagnetized(MagnetizableComponent& component, const plat::Transform& target, plat::Transform& self, float radius,
                  bool findNew);
// Moves a caught pickup along its eased path towards the target's current position.
void Update(MagnetizableComponent& component, const plat::Transform& target, plat::Transform& self, float deltaTime);
// Catches the pickup whatever the distance, pulling it at speed.
void SetMagnetized(MagnetizableComponent& component, const plat::Transform& target, const plat::Transform& self,
                   float speed);
// The pull has arrived.
bool Finished(const MagnetizableComponent& component);

}  // namespace zarn::tubeway2::MagnetizableExntension
