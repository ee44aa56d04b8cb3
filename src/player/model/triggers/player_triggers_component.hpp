#pragma once

#include <cstdint>

#include "core/ecs/ecs_packed_entity_mapping.hpp"
#include "platform/ecs/world.hpp"
#include "player/model/triggers/trigger_state.hpp"

namespace zarn::tubeway2 {

// The trigger entities the player's capsule touches, in the order they were first met.
struct PlayerTriggersComponent {
    common::EcsPackedEntityMapping<TriggerState> Entities;

    // The first live entity, in mapping order, whose state has no bit outside the mask and that
    // has a component in the pool; kNoEntity when there is none.
    plat::ecs::Entity FirstEntityInPoolByStateMask(TriggerState mask, const plat::ecs::PoolBase& pool) const {
        const auto allowed = static_cast<std::int32_t>(mask);
        for (std::int32_t i = 0; i < Entities.Count(); ++i) {
            const auto& [packed, state] = Entities.GetIndex(i);
            if ((static_cast<std::int32_t>(state) & ~allowed) != 0) continue;
            plat::ecs::Entity e = plat::ecs::kNoEntity;
            if (packed.unpack(pool.world(), e) && pool.has(e)) return e;
        }
        return plat::ecs::kNoEntity;
    }
};

}  // namespace zarn::tubeway2
