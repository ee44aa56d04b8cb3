#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/interactions/checkpoint_component.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/rewind_checkpoint.hpp"
#include "player/model/movement/states/rewind_enabled.hpp"

namespace zarn::tubeway2 {

// Rewind zones switch the player's rewinding on or off; checkpoints inside one record where a
// rewind returns to, rewritten every step while triggered (the last processed wins).
class PlayerInteractionRewindStep final : public common::EcsSystem<PlayerInteractionRewindStep>,
                                          public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerInteractionRewindStep";
    static common::EcsSystemOrdering RunOrder();

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<RewindMechanicsComponent, TriggeredComponent>> _mechanics{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CheckpointComponent, TriggeredComponent>> _checkpoints{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    plat::ecs::InjectPool<RewindMechanicsComponent> _mechanicsPool{this};
    plat::ecs::InjectPool<CheckpointComponent> _checkpointPool{this};
    plat::ecs::InjectPool<RewindEnabled> _enabled{this};
    plat::ecs::InjectPool<RewindCheckpoint> _recorded{this};
};

}  // namespace zarn::tubeway2
