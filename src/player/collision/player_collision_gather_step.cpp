#include "player/collision/player_collision_gather_step.hpp"

#include "player/interactions/player_interaction_fixed_jump_step.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "player/movement/player_move_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerCollisionGatherStep::RunOrder() {
    // The fixed jump is the last of the level-object interactions; the analysis follows them all.
    return {{}, {common::EcsRunAfter::Of<PlayerMoveStep>(), common::EcsRunAfter::Of<PlayerInteractionFixedJumpStep>()}};
}

void PlayerCollisionGatherStep::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        std::vector<HitData>& hits = _collisions->get(e).Hits;
        hits.clear();
        // Without its scene object the player has no collider and so no hits.
        RunnerCharacterControllerCollider* collider = _characters->get(e).Collisions.try_get();
        if (!collider) continue;
        collider->AddHits(hits);
        collider->Clear();
    }
}

}  // namespace zarn::tubeway2
