#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/late_triggered_component.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/magnet/magnet_activate_component.hpp"
#include "pickups/model/magnet/magnet_config_component.hpp"
#include "pickups/model/magnet/magnetizable_component.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"

namespace zarn::tubeway2 {

// Runs the player's magnet: starts and restarts it on request, counts it down, puts the magnet
// into the hand and takes it out, and pulls caught pickups to the player until they count as
// touched. The whole system pauses while the player is dying.
class MagnetProcessSystem final : public common::EcsSystem<MagnetProcessSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "MagnetProcessSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    void Pull(const plat::Transform& target, const PlayerMagnetComponent& magnet);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<
        plat::ecs::Inc<PlayerAnimationValuesComponent, PlayerMagnetComponent, PlayerReferencesComponent>>
        _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<MagnetActivateComponent>> _requests{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggerComponent, MagnetizableComponent>> _pullables{this};
    plat::ecs::InjectPool<PlayerAnimationValuesComponent> _animationValues{this};
    plat::ecs::InjectPool<PlayerMagnetComponent> _magnets{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
    plat::ecs::InjectPool<MagnetConfigComponent> _configs{this};
    plat::ecs::InjectPool<MagnetActivateComponent> _requestPool{this};
    plat::ecs::InjectPool<Dying> _dying{this};
    plat::ecs::InjectPool<Reviving> _reviving{this};
    plat::ecs::InjectPool<TriggerComponent> _triggers{this};
    plat::ecs::InjectPool<MagnetizableComponent> _magnetizables{this};
    plat::ecs::InjectPool<TriggeredComponent> _triggered{this};
    plat::ecs::InjectPool<LateTriggeredComponent> _lateTriggered{this};
};

}  // namespace zarn::tubeway2
