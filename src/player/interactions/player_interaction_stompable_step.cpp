/*
 * Takes one touched stompable object per stomping player, marks it with an EnabledComponent, then
 * queues its sound and a StompEvent. The marker is also the step's memory: while the object keeps
 * it, further contact does nothing.
 */
#include "player/interactions/player_interaction_stompable_step.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "player/interactions/player_interaction_fixed_jump_step.hpp"
#include "player/model/events/stomp_event.hpp"
#include "player/triggers/player_triggers_step.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerInteractionStompableStep::RunOrder() {
    return {{common::EcsRunBefore::Of<PlayerInteractionFixedJumpStep>()},
            {common::EcsRunAfter::Of<PlayerTriggersStep>()}};
}

void PlayerInteractionStompableStep::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity player : _players) {
        if (!_movement->IsStomping(player)) continue;
        const plat::ecs::Entity object =
            _triggers->get(player).FirstEntityInPoolByStateMask(TouchingTriggerStates, *_stompables);
        // The marker is tested before it is added; without this test, sound and event would repeat
        // on each run while the contact lasts.
        if (object == plat::ecs::kNoEntity || _enabled->has(object)) continue;
        _enabled->add(object);
        FxEventObjectHelper::PushAudioEvent(_shared->Events, _audio->StompEventObject, false);
        _shared->Events.Push(StompEvent{});
    }
}

}  // namespace zarn::tubeway2
