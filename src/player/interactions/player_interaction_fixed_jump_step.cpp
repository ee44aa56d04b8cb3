/*
 * For each player, picks one touched element, checks that it is enabled and unfired, marks it
 * fired and hands its height, distance and arc shape to the movement helper.
 */
#include "player/interactions/player_interaction_fixed_jump_step.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/triggers/player_triggers_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerInteractionFixedJumpStep::RunOrder() {
    return {{}, {common::EcsRunAfter::Of<PlayerTriggersStep>()}};
}

void PlayerInteractionFixedJumpStep::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity player : _players) {
        // Only this one element is considered: if it is disabled or already fired, no other
        // touched element is tried in this run.
        const plat::ecs::Entity element =
            _triggers->get(player).FirstEntityInPoolByStateMask(TouchingTriggerStates, *_elements);
        if (element == plat::ecs::kNoEntity || !_enabled->has(element)) continue;
        FireStateComponent& fire = common::EcsPoolExtensions::GetOrAdd(*_fireStates, element);
        if (fire.State != FireState::None) continue;
        fire.State = FireState::Fired;
        const FixedJumpElementComponent& jump = _elements->get(element);
        _movement->ForceTransitionCurve(player, jump.Height, jump.Distance, jump.IsHalfArc);
    }
}

}  // namespace zarn::tubeway2
