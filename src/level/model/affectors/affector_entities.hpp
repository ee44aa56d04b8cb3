#pragma once

#include <vector>

#include "platform/ecs/entity.hpp"

namespace zarn::tubeway2 {

// Deletes the entity when it is still the incarnation that was packed.
void DeleteAffectorEntity(const plat::ecs::PackedEntityWithWorld& packed);
// Deletes each recorded entity that is still the same incarnation, then forgets them all.
void DeleteAffectorEntities(std::vector<plat::ecs::PackedEntityWithWorld>& entities);

}  // namespace zarn::tubeway2
