/*
 * Declares the step that turns a stomp on a touched object into an EnabledComponent, a sound and
 * an event; it keeps no state of its own between runs, only injected pools and two borrowed
 * pointers.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/level/enabled_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/interactions/stompable_component.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/triggers/player_triggers_component.hpp"

namespace zarn::tubeway2 {

struct SharedData;
class AudioConfig;

// Breaks (enables) the first stompable object a stomping player touches, once per object, with
// its sound and a StompEvent.
class PlayerInteractionStompableStep final : public common::EcsSystem<PlayerInteractionStompableStep>,
                                             public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerInteractionStompableStep";
    static common::EcsSystemOrdering RunOrder();

    // Stores the addresses of both arguments, so they must outlive the step.
    PlayerInteractionStompableStep(SharedData& shared, const AudioConfig& audio) : _shared(&shared), _audio(&audio) {}

    void run(plat::ecs::Systems& systems) override;

private:
    SharedData* _shared;
    const AudioConfig* _audio;
    plat::ecs::InjectData<MovementHelper> _movement{this};
    // The filter requires PlayerTriggersComponent, so run can fetch it for each player without
    // testing for it.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerTriggersComponent>> _players{this};
    plat::ecs::InjectPool<PlayerTriggersComponent> _triggers{this};
    plat::ecs::InjectPool<StompableComponent> _stompables{this};
    // Presence alone counts here: run reads no value from it.
    plat::ecs::InjectPool<EnabledComponent> _enabled{this};
};

}  // namespace zarn::tubeway2
